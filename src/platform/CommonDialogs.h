// The common dialogs: file open and save, and colour. The program builds them as the framework
// does (flags, default extension, initial name, bar-separated filter) and reads the answer from
// the object; a backend service shows them (wx), or the headless default takes the answer from
// the test's script queue (headless::ExpectFileDialog, ExpectColorDialog).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

class CWnd;

// File dialog flags.
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// Colour dialog flags.
constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
constexpr DWORD CC_SOLIDCOLOR = 0x00000080;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

// A text argument the framework takes as a pointer that may be null (no text).
struct OptionalText {
  OptionalText() = default;
  OptionalText(std::nullptr_t) {}
  OptionalText(const char* s) : text(s ? CString(s) : CString()) {}
  OptionalText(const wchar_t* s) : text(s ? CString(s) : CString()) {}
  OptionalText(const CString& s) : text(s) {}
  CString text;
};

struct OPENFILENAME {
  DWORD Flags = 0;
  DWORD nFilterIndex = 1;  // 1-based index of the filter shown first
  CString lpstrInitialDir;
  CString lpstrTitle;
};

class CFileDialog {
 public:
  // `filter` is the framework's bar-separated list: "Name|*.ext;*.ex2|Other|*.x||".
  explicit CFileDialog(BOOL bOpenFileDialog, OptionalText defExt = nullptr, OptionalText fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, OptionalText filter = nullptr,
                       CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);
  virtual ~CFileDialog() = default;

  virtual INT_PTR DoModal();  // IDOK with a path, or IDCANCEL

  CString GetPathName() const { return m_path; }
  CString GetFileName() const;   // the name with its extension
  CString GetFileExt() const;    // without the dot
  CString GetFileTitle() const;  // the name without its extension
  CString GetFolderPath() const;

  OPENFILENAME m_ofn;
  BOOL m_bOpenFileDialog;
  CString m_defExt;
  CString m_fileName;
  CString m_filter;
  CWnd* m_pParentWnd;
  // A save whose file can only be read under its own ending (a workbook): a name that ends
  // otherwise gets m_defExt, "tab1.xls" becoming "tab1.xlsx".
  bool m_defExtRequired = false;

 private:
  CString m_path;
};

struct CHOOSECOLOR {
  DWORD Flags = 0;
  COLORREF rgbResult = 0;
  COLORREF* lpCustColors = nullptr;  // 16 colours
};

class CColorDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
  virtual ~CColorDialog() = default;

  virtual INT_PTR DoModal();  // IDOK with a colour, or IDCANCEL
  COLORREF GetColor() const { return m_cc.rgbResult; }
  void SetCurrentColor(COLORREF c) { m_cc.rgbResult = c; m_cc.Flags |= CC_RGBINIT; }
  // The 16 custom colours kept for the session, shared by every colour dialog.
  static COLORREF* GetSavedCustomColors();

  CHOOSECOLOR m_cc;
  CWnd* m_pParentWnd;
};

namespace platform {

// What a file dialog asks for, as the service sees it.
struct FileDialogRequest {
  bool open = true;
  CString defExt;    // without a dot, or a name pattern "*..." (ApplyDefaultExtension)
  bool defExtRequired = false;  // the name must end in defExt (ApplyDefaultExtension)
  CString fileName;  // initial name; with wildcards it is the pattern shown
  DWORD flags = 0;
  std::vector<std::pair<CString, CString>> filters;  // (description, patterns separated by ';')
  int filterIndex = 0;  // 0-based
  CString initialDir;
  CString title;
  CWnd* parent = nullptr;
};

struct ColorDialogRequest {
  COLORREF initial = 0;  // preselected when flags has CC_RGBINIT
  DWORD flags = 0;
  COLORREF custom[16] = {};
  CWnd* parent = nullptr;
};

// The backend part of the common dialogs. The answer is IDOK or IDCANCEL.
class CommonDialogService {
 public:
  virtual ~CommonDialogService() = default;
  // On IDOK `path` is the chosen file, its default extension already added.
  virtual int FileDialog(const FileDialogRequest& request, CString& path) = 0;
  // On IDOK `colour` is the chosen colour and `request.custom` the custom colours as left.
  virtual int ColorDialog(ColorDialogRequest& request, COLORREF& colour) = 0;
};

// Installs the service (not owned); nullptr restores the headless default.
void SetCommonDialogService(CommonDialogService* service);
CommonDialogService& GetCommonDialogService();

// The framework's filter string as (description, patterns) pairs; an entry without patterns
// stands for every file.
std::vector<std::pair<CString, CString>> ParseFileFilter(const CString& filter);
// Adds "." + defExt when the file name has no extension (as the framework does with a name
// typed without one). A defExt that is a name pattern ("*_KIND.TXT") completes the name as the
// pattern names files: "mydb" becomes "mydb_KIND.TXT". With `required`, a name that ends in
// another extension gets defExt too: one that is the start of defExt is completed ("tab1.xls"
// becomes "tab1.xlsx"), any other is kept and defExt added ("tab1.txt.xlsx").
CString ApplyDefaultExtension(const CString& path, const CString& defExt, bool required = false);
bool HasWildcard(const CString& name);

}  // namespace platform
