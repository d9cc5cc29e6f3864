/*
 * Checks the printed disclaimer and maker pages by the positions of their texts, and drives the
 * dialogs that show and print them. The page tests draw straight into a recording device context
 * at 600 and 300 dpi, which separates distances that scale from those that stay fixed. The dialog
 * tests queue a script before DoModal, let it press the buttons, and afterwards read what was
 * opened or printed from the headless records. Nested dialogs and print dialogs need their answer
 * queued before the press that opens them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/AboutDlg.h"
#include "shell/Disclaimer.h"
#include "res/MakerInfo.h"
#include "app/OmvikApp.h"
#include "shell/SimplePrinting.h"
#include "shell/Tavin.h"
#include "headless/Headless.h"

namespace {

// The application object is global, so the two settings the tests change are saved and put back.
// Clearing the queue first keeps leftovers of an earlier test out, and the count at the end
// catches a dialog that never opened.
class AboutDisclaimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    m_german = theApp.m_isGermanText;
    m_hide = theApp.m_hideDialogIdLabel;
  }
  void TearDown() override {
    theApp.m_isGermanText = m_german;
    theApp.m_hideDialogIdLabel = m_hide;
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
  }
  int m_german = 0, m_hide = 0;
};

// Keeps the drawing order, which the tests rely on when they take index 0 as the first line of a
// page.
std::vector<const DrawOp*> TextOps(const RecordingSurface& rec) { return rec.OfKind(DrawOp::TEXT); }

TEST_F(AboutDisclaimerTest, PrintedDisclaimerIndentsTheHeadingThreeTimesAndSeparatesParagraphs) {
  for (int dpi : {600, 300}) {
    // A page of 8.5 by 11 inches in dots: 5100 x 6600 at 600 dpi and 2550 x 3300 at 300 dpi. The
    // width is written as 85 / 10 to stay in integers.
    CRecordingDC dc(CSize(85 * dpi / 10, 11 * dpi), dpi);
    PrepareTextPrinterDC(&dc);
    // The origin is 100 dots at both resolutions, so the margin does not scale with the device.
    EXPECT_EQ(dc.State().viewportOrg, CPoint(100, 100));
    EXPECT_EQ(dc.State().mapMode, MM_TEXT);
    EXPECT_EQ(dc.State().textAlign, TA_BASELINE);
    PrintDisclaimerPage(dc);

    // 10 points at the device's resolution: 83 dots at 600 dpi, 42 at 300 dpi.
    const int height = dpi == 600 ? 83 : 42;
    // Before truncation the values are 103.75 and 52.5 for the line, and 311.25 and 157.5 for the
    // indent; rounding would move every row.
    const int line = dpi == 600 ? 103 : 52;     // 1.25 x height, truncated
    const int indent = dpi == 600 ? 311 : 157;  // 3.75 x height, truncated
    auto texts = TextOps(dc.Rec());
    ASSERT_EQ(texts.size(), 24u);  // the heading and 23 lines
    EXPECT_EQ(texts[0]->text, CString("D I S C L A I M E R"));
    EXPECT_EQ(texts[0]->pts[0], CPoint(3 * indent, line));
    // A negative lfHeight asks Windows for the character height without the internal leading, so
    // the sign matters as much as the number.
    EXPECT_EQ(texts[0]->font.lfHeight, -height);
    EXPECT_EQ(texts[0]->font.lfFaceName, CString("MS Sans Serif"));
    EXPECT_EQ(texts[0]->textAlign, TA_BASELINE);

    // Rows (in lines) of the 23 text lines: 8, then an empty line, 10, an empty line, 5.
    std::vector<int> rows;
    // Row 1 is the heading. Rows 10 and 21 are left out as the empty lines between the paragraphs,
    // which draw no text.
    for (int r = 2; r <= 9; ++r) rows.push_back(r);
    for (int r = 11; r <= 20; ++r) rows.push_back(r);
    for (int r = 22; r <= 26; ++r) rows.push_back(r);
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(texts[i + 1]->pts[0], CPoint(indent, rows[i] * line)) << "line " << i << " at " << dpi << " dpi";
      EXPECT_FALSE(texts[i + 1]->text.IsEmpty());
    }
  }
}

TEST_F(AboutDisclaimerTest, PrintButtonPrintsOnePageOrNothingWhenCancelled) {
  CDisclaimer disclaimer;
  headless::Expect("CDisclaimer", [](headless::Driver& d) {
    // The answers are queued in the order of the presses: the first print dialog is cancelled, the
    // second accepted. This gives two dialog records but a single job.
    headless::ExpectPrintDialogCancel();
    d.Press(1315);
    headless::ExpectPrintDialog();
    d.Press(1315);
    d.Press(IDOK);
  });
  disclaimer.DoModal();
  auto dialogs = headless::RecordsOf(headless::Record::PRINT_DIALOG);
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[1].details.at("minPage"), CString("1"));
  EXPECT_EQ(dialogs[1].details.at("maxPage"), CString("1"));
  auto jobs = headless::RecordsOf(headless::Record::PRINT_JOB);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].who, CString("test"));
  ASSERT_EQ(jobs[0].pages.size(), 1u);
  auto texts = TextOps(jobs[0].pages[0]);
  ASSERT_EQ(texts.size(), 24u);
  EXPECT_EQ(texts[0]->text, CString("D I S C L A I M E R"));
}

TEST_F(AboutDisclaimerTest, MakerPagePrintKeepsItsOffsetsAndScalesItsLines) {
  for (int dpi : {600, 300}) {
    CRecordingDC dc(CSize(85 * dpi / 10, 11 * dpi), dpi);
    PrepareTextPrinterDC(&dc);
    PrintMakerPage(dc);
    // At 600 dpi 6000 / 54 rounds to 111 and 1.25 x 111 = 138.75 is cut to 138; at 300 dpi 3000 /
    // 54 rounds to 56, which gives exactly 70.
    const int line = dpi == 600 ? 138 : 70;  // 1.25 x MulDiv(10, dpi, 54): 111 and 56
    auto texts = TextOps(dc.Rec());
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0]->pts[0], CPoint(300, line));
    EXPECT_EQ(texts[0]->text, CString(std::string(60, '-')));
    // Rows of the seven lines between the first text on row 1 and the last on row 12; rows 6, 8
    // and 10 stay empty. The left offsets 300 and 500 are the same at both resolutions.
    const int rows[] = {2, 3, 4, 5, 7, 9, 11};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(texts[i + 1]->pts[0], CPoint(500, rows[i] * line));
    EXPECT_EQ(texts[1]->text, CString(MAKER_NAME));
    EXPECT_EQ(texts[8]->pts[0], CPoint(300, 12 * line));
  }
}

TEST_F(AboutDisclaimerTest, MakerPageOpensTheWebSiteAndPrints) {
  // Hides the label with the resource name, which the script checks as control 1154.
  theApp.m_hideDialogIdLabel = 1;
  CTavin page;
  headless::Expect("CTavin", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("About Tavin Engineering"));
    EXPECT_FALSE(d.Visible(1154));
    d.Press(1330);
    headless::ExpectPrintDialog();
    d.Press(1315);
    d.Press(IDOK);
  });
  page.DoModal();
  const headless::Record* shell = headless::LastRecord(headless::Record::SHELL);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->who, CString(MAKER_HOME_PAGE));
  const headless::Record* job = headless::LastRecord(headless::Record::PRINT_JOB);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->who, CString("Disclaimer"));
}

TEST_F(AboutDisclaimerTest, AboutBoxShowsTheVersionAndOpensTheMakerPageAndDisclaimer) {
  // Both text modes are run, as the captions of the box and of the disclaimer it opens get a (G)
  // in German mode.
  for (int german : {0, 1}) {
    theApp.m_isGermanText = german;
    CAboutDlg about;
    headless::Expect("CAboutDlg", [german](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString(german ? "About Omvik(G)" : "About Omvik"));
      EXPECT_EQ(d.Text(1278), theApp.m_programVersionText);
      EXPECT_EQ(d.Text(1121), CString(MAKER_NAME));
      CDialog::CtlColors colours = d.Dialog().QueryCtlColors(d.Dialog().FindControl(1278));
      EXPECT_EQ(colours.text, RGB(0, 0, 192));
      EXPECT_EQ(colours.back, RGB(193, 224, 255));
      headless::ExpectPress("CTavin", IDOK);
      d.Press(1313);
      // Queued from inside the outer script, just before the press that opens the disclaimer on
      // top of the still open box.
      headless::Expect("CDisclaimer", [german](headless::Driver& inner) {
        EXPECT_EQ(inner.Caption(), CString(german ? "D I S C L A I M E R(G)" : "D I S C L A I M E R"));
        inner.Press(IDOK);
      });
      d.Press(1314);
      d.Press(IDOK);
    });
    EXPECT_EQ(about.DoModal(), IDOK);
  }
}

}  // namespace
