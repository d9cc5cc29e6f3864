/*
 * Supplies the maker page with its printout and its web link. The constructor hands PrintMakerPage
 * to the printable base, which runs it when Print is pressed, and wires the open button to the
 * desktop's handler.
 */
#include "shell/Tavin.h"

#include "App.h"
#include "res/MakerInfo.h"
#include "messages/Policing.h"
#include "shell/SimplePrinting.h"

namespace {
constexpr int kOpen = 1330;
}  // namespace

void PrintMakerPage(CDC& dc) {
  // At 600 dots per inch this gives a height of 111 and a line step of 138 device units.
  const PrintoutFont font(dc, 54);
  const int line = font.line;
  const CString rule(L'-', 60);
  // Text is aligned on its baseline, so the first row sits one step below the origin. Rows 6, 8
  // and 10 stay blank to separate the contact lines.
  dc.TextOut(300, line, rule);
  dc.TextOut(500, 2 * line, MAKER_NAME);
  dc.TextOut(500, 3 * line, MAKER_STREET);
  dc.TextOut(500, 4 * line, MAKER_CITY);
  dc.TextOut(500, 5 * line, MAKER_COUNTRY);
  dc.TextOut(500, 7 * line, MAKER_PHONE_LINE);
  dc.TextOut(500, 9 * line, MAKER_EMAIL_LINE);
  dc.TextOut(500, 11 * line, MAKER_WEB_LINE);
  dc.TextOut(300, 12 * line, rule);
}

CTavin::CTavin(CWnd* parent)
    : CPrintablePageDialog(IDD, parent, Look{nullptr, nullptr, RGB(255, 255, 255)}, "Disclaimer", PrintMakerPage) {
  OnCommandId(kOpen, [this] { OnOpenWebSite(); });
}

BOOL CTavin::OnInitDialog() {
  // Calls COmvikDialog directly because CPrintablePageDialog declares no OnInitDialog; its Print
  // button is already wired in its constructor.
  COmvikDialog::OnInitDialog();
  return TRUE;
}

void CTavin::OnOpenWebSite() {
  platform::OpenWithDesktop(MAKER_HOME_PAGE);  // a page that cannot be opened is not reported
}

