/*
 * Holds the printed text of the disclaimer, lays it out on one page, and colours the dialog that
 * shows it. The constructor hands PrintDisclaimerPage to the printable-page base class as its
 * drawing routine. The text is broken into lines by hand, and the page places each paragraph at a
 * fixed row, so the arrays and the row numbers must be changed together.
 */
#include "shell/Disclaimer.h"

#include "app/OmvikApp.h"
#include "shell/SimplePrinting.h"

namespace {

// The disclaimer as printed: three paragraphs of 8, 10 and 5 lines (the dialog shows the same
// text in lines of its own width).
const char* const kFirstParagraph[] = {
    "Omvik+ is intended solely to assist experienced engineers in the analysis",
    "of reinforced and unreinforced earth slopes; it is not a substitute for",
    "engineering judgement. The user, who must be an experienced engineer, is",
    "solely responsible for the appropriateness and the accuracy of all input",
    "data, for the choice of the analysis options, and for verifying the results",
    "computed by the program by independent means. Tavin Engineering accepts no",
    "liability whatsoever for any damages, direct, indirect, incidental or",
    "consequential, arising from the use or misuse of Omvik+ or of its results.",
};
const char* const kSecondParagraph[] = {
    "Omvik+ does not consider settlement. Settlement of the reinforced",
    "soil mass, of the retained soil and of the foundation, and its",
    "effect on the structure and on the reinforcement, should be assessed",
    "separately by appropriate methods. Although Omvik+ has been tested",
    "with care, Tavin Engineering does not warrant that the program is",
    "free of errors or omissions, nor that it meets the requirements of",
    "every user or is fit for any particular purpose. Tavin Engineering",
    "is not responsible for providing corrections of errors or omissions",
    "that may be found in the program, in its documentation or in its",
    "results, nor for notifying users of such errors or omissions.",
};
const char* const kThirdParagraph[] = {
    "All data, results, documentation and related material of",
    "Omvik+ are provided \"as is\", without warranty of any kind,",
    "either expressed or implied, including warranties of",
    "merchantability and of fitness for a particular purpose. By",
    "using Omvik+ the user accepts the terms of this disclaimer.",
};

// N is deduced from the array, so the loop follows the number of lines in a paragraph; line i is
// drawn at firstY + i * lineStep.
template <size_t N>
void PrintLines(CDC& dc, const char* const (&lines)[N], int x, int firstY, int lineStep) {
  for (size_t i = 0; i < N; ++i) dc.TextOut(x, firstY + static_cast<int>(i) * lineStep, lines[i]);
}

}  // namespace

void PrintDisclaimerPage(CDC& dc) {
  const PrintoutFont font(dc, 72);
  const int line = font.line;
  // The cast drops the fraction: a font height of 50 gives 187, and the heading then starts at
  // 561.
  const int indent = static_cast<int>(3.75 * font.height);
  dc.TextOut(3 * indent, line, "D I S C L A I M E R");
  // Rows count in line steps. The heading is on row 1, the 8 lines here fill rows 2 to 9, the next
  // 10 fill rows 11 to 20 and the last 5 rows 22 to 26, which leaves rows 10 and 21 empty. A line
  // added to a paragraph would use up the gap below it unless the later rows move down.
  PrintLines(dc, kFirstParagraph, indent, 2 * line, line);
  PrintLines(dc, kSecondParagraph, indent, 11 * line, line);
  PrintLines(dc, kThirdParagraph, indent, 22 * line, line);
}

CDisclaimer::CDisclaimer(CWnd* parent)
    : CPrintablePageDialog(IDD, parent, Look{"D I S C L A I M E R", nullptr, RGB(255, 255, 255)}, "test",
                           PrintDisclaimerPage) {}

BOOL CDisclaimer::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

CBrush* CDisclaimer::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) {
  if (ctlColor == CTLCOLOR_DLG) {
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkColor(RGB(255, 255, 255));
    return m_brush;
  }
  // Static texts get the same white background and brush as the dialog, so their boxes do not
  // stand out; their text colour is left as the device context has it.
  if (ctlColor == CTLCOLOR_STATIC) {
    dc->SetBkColor(RGB(255, 255, 255));
    return m_brush;
  }
  return nullptr;
}
