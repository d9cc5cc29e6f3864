// Printing: the view's print cycle (CView, CPrintInfo), the print dialog with its printer device
// context (CPrintDialog) and print preview. Pages are drawn by the program on a CDC; a print
// service of the backend puts them on paper: the wx backend through the toolkit's printing (and
// to a PDF file for tests), the headless default by drawing every page into a recording surface
// that tests read back (headless::Record::PRINT_JOB).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"
#include "DC.h"
#include "Wnd.h"

// Print dialog flags.
constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_COLLATE = 0x00000010;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_NOWARNING = 0x00000080;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_RETURNIC = 0x00000200;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_DISABLEPRINTTOFILE = 0x00080000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// A printer device context handle: attach it to a CDC (not owned; the dialog keeps it).
using HDC = DCSurface*;

struct PRINTDLG {
  DWORD Flags = 0;
  WORD nFromPage = 0, nToPage = 0, nMinPage = 0, nMaxPage = 0;
  WORD nCopies = 1;
  HDC hDC = nullptr;
};

// The print dialog. DoModal asks for the printer and the pages and, on OK, creates the printer
// device context: attach GetPrinterDC() to a CDC, then StartDoc, StartPage ... EndPage, EndDoc.
// The document goes to the printer at EndDoc (the wx backend shows the toolkit's print dialog
// there, as its dialog is part of printing); a document never ended prints nothing.
class CPrintDialog {
 public:
  explicit CPrintDialog(BOOL bPrintSetupOnly,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                      PD_NOSELECTION,
                        CWnd* parent = nullptr);
  virtual ~CPrintDialog();
  CPrintDialog(const CPrintDialog&) = delete;
  CPrintDialog& operator=(const CPrintDialog&) = delete;

  virtual INT_PTR DoModal();
  HDC GetPrinterDC() const { return m_pd.hDC; }
  HDC CreatePrinterDC();  // the printer device context, made when the dialog did not make one
  int GetCopies() const { return m_pd.nCopies; }
  BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) ? TRUE : FALSE; }
  BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) ? TRUE : FALSE; }
  int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
  int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

  PRINTDLG m_pd;
  BOOL m_bPrintSetupOnly;
  CWnd* m_pParentWnd;

 private:
  std::unique_ptr<DCSurface> m_printer;
};

// What the print cycle knows of a job, handed to every hook of the view.
class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = static_cast<WORD>(page); }
  void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(page); }
  UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
  UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
  UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
  UINT GetToPage() const { return m_pPD->m_pd.nToPage; }

  CPrintDialog* m_pPD;
  BOOL m_bDirect = FALSE;   // print without the print dialog
  BOOL m_bPreview = FALSE;  // drawing for the print preview
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;      // page being drawn
  UINT m_nNumPreviewPages = 1;
  CString m_strPageDesc;
  void* m_lpUserData = nullptr;
  CRect m_rectDraw;  // printable area of the page in logical units
};

class CPreviewView;  // the preview window of the backend; the view never looks inside it
class ViewPrintJob;

// A view: shows nothing of its own here but prints. The standard commands run the cycle:
// OnPreparePrinting (which calls DoPreparePrinting for the print dialog), OnBeginPrinting, for
// every page of the chosen range OnPrepareDC and OnPrint on a fresh page, then OnEndPrinting.
// The preview runs OnPreparePrinting without the print dialog, draws the pages it shows with
// OnPrint, and calls OnEndPrintPreview when it is closed.
class CView : public CWnd {
 public:
  CView() = default;
  ~CView() override;

  virtual void OnDraw(CDC* dc) {}
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) {}
  virtual BOOL OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) {}
  virtual void OnPrint(CDC* dc, CPrintInfo* info) { OnDraw(dc); }
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) {}
  virtual void OnEndPrintPreview(CDC* dc, CPrintInfo* info, CPoint point, CPreviewView* view) {}

  // The standard preparation: raises a last page below the first page to the first page, then
  // (printing only) shows the print dialog. FALSE when the dialog was cancelled.
  BOOL DoPreparePrinting(CPrintInfo* info);

  // The standard commands: Print, Print without the dialog, and Print Preview. A print that
  // fails says so in a message box; a preview that cannot start shows "Command failed.".
  virtual void OnFilePrint();
  virtual void OnFilePrintDirect();
  virtual void OnFilePrintPreview();
  // Where a print without the dialog writes its pages (a PDF file); empty: the default printer.
  virtual CString DirectPrintFile() const { return CString(); }
  // Starts the preview; FALSE (nothing shown, no OnEndPrintPreview) when it could not start.
  BOOL DoPrintPreview();
  BOOL IsPreviewOpen() const;

 private:
  void RunPrint(BOOL direct);
  std::shared_ptr<ViewPrintJob> m_preview;
};

namespace platform {

// A print job: the pages a backend asks for, drawn on a CDC of the device (a fresh CDC for every
// page, so no state carries over from one page to the next).
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  CString title;
  UINT minPage = 1, maxPage = 1;
  UINT fromPage = 0, toPage = 0;  // the range chosen; 0 and 0: every page
  bool prompt = true;             // a backend whose print dialog is part of printing shows it
  // A print without prompt goes into this PDF file when one is named (no printer is asked).
  CString outputFile;
  // Why a backend could not write the job's file (an errno value); 0 when it did or wrote none.
  int writeError = 0;
  // Pages drawn ahead for a device of this resolution and size (CPrintDialog documents); the
  // device scales them to its own. 0: the pages are drawn for the device itself.
  int layoutDpi = 0;
  CSize layoutSize;

  virtual void Begin(CDC& dc) {}
  // The right mouse button released over a page of the preview, at a screen point.
  virtual void RightButtonUp(CPoint screen) {}
  virtual bool HasPage(UINT page) const { return page >= minPage && page <= maxPage; }
  virtual void DrawPage(CDC& dc, UINT page) = 0;
  virtual void End(CDC& dc) {}
  // The range to print: the chosen one within minPage..maxPage. A backend prints the pages in
  // order and stops at the first page HasPage refuses.
  UINT FirstPage() const;
  UINT LastPage() const;
};

// The print dialog's question and answer.
struct PrintChoice {
  UINT minPage = 1, maxPage = 1;
  UINT fromPage = 0, toPage = 0;  // answer: a range, or 0 and 0 for all pages
  DWORD flags = 0;
  int copies = 1;
  CWnd* parent = nullptr;
};

// A page of the device: its printable area in device dots and its resolution.
struct PageSetup {
  CSize dots;
  int dpi = 600;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// The backend part of printing.
class PrintService {
 public:
  virtual ~PrintService() = default;
  // The print dialog asked before anything is drawn; false when cancelled. A backend whose
  // dialog belongs to printing itself answers true and shows it in Print.
  virtual bool ChoosePrinter(PrintChoice& choice) = 0;
  // The page that documents drawn ahead of printing are laid out on, and a surface that
  // measures text as that page will print it.
  virtual PageSetup DefaultPage() = 0;
  virtual std::unique_ptr<DCSurface> CreateTextMeasure(const PageSetup& page) = 0;
  virtual PrintOutcome Print(PrintJob& job) = 0;
  // The page set-up dialog: the paper and orientation chosen there are kept and used by every
  // later print, preview and DefaultPage. False when cancelled or not offered (nothing changes).
  virtual bool SetUpPage(CWnd*) { return false; }
  // Shows the job's pages with page navigation until the user (or ClosePreview) closes the
  // preview; `onClose` runs then. False when the preview cannot be shown.
  virtual bool StartPreview(std::shared_ptr<PrintJob> job, std::function<void()> onClose) = 0;
  // The context menu of a view, whose pages show only in the preview: the first popup of menu
  // template `menuId` at a screen point. An item is enabled only where `owner` maps a handler for
  // its command; the chosen one goes to `owner`. Nothing where menus cannot be shown.
  virtual void ShowContextMenu(UINT menuId, CPoint screen, CWnd* owner) {}
  virtual bool PreviewOpen() const = 0;
  virtual void ClosePreview() = 0;
};

// Installs the service (not owned); nullptr restores the headless default.
void SetPrintService(PrintService* service);
PrintService& GetPrintService();

// Prints the job through the service; a failure (not a cancel) is reported in a message box.
PrintOutcome PrintNow(PrintJob& job);

// The standard Print Setup command: the page set-up dialog of the print service.
void RunPrintSetup(CWnd* parent);

// Print preview control for tests and for closing the program.
bool IsPrintPreviewOpen();
void ClosePrintPreview();

}  // namespace platform
