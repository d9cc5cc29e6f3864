// The disclaimer: shown from the first screen and the About box, and printed on one page.
#pragma once

#include "Wnd.h"
#include "shell/PrintablePageDialog.h"

// Draws the printed disclaimer on a device context prepared by PrepareTextPrinterDC: the heading
// and the text in a 10-point font of the device's resolution, one line every 1.25 font heights,
// an empty line between the paragraphs, the heading indented three times as far as the text.
void PrintDisclaimerPage(CDC& dc);

// The button that shows the disclaimer, on the first screen and in the About box.
constexpr int kDisclaimer = 1314;

class CDisclaimer : public CPrintablePageDialog {
 public:
  enum { IDD = 612 };

  explicit CDisclaimer(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
};
