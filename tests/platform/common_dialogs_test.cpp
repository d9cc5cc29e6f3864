// The common file and colour dialogs on the headless backend: answers from the script queue,
// requests recorded, and the framework's conventions (default extension, filters, custom colours).
#include <gtest/gtest.h>

#include "CommonDialogs.h"
#include "Wnd.h"
#include "headless/Headless.h"

namespace {

class CommonDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  // An answer that no dialog asked for is still in the queue here and fails the test.
  void TearDown() override { EXPECT_EQ(headless::Reset(), 0u) << "answers left unused"; }
};

TEST_F(CommonDialogTest, SaveDialogAddsTheDefaultExtensionAndRecordsTheRequest) {
  // The answer has to be queued before DoModal, which takes it instead of showing a dialog. It has
  // no extension, so the dialog adds "bmp", and the name, title and folder are all derived from
  // the completed path.
  headless::ExpectFileDialog("/home/u/maps/capture");
  CFileDialog dlg(FALSE, "bmp", "*.bmp", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetPathName(), CString("/home/u/maps/capture.bmp"));
  EXPECT_EQ(dlg.GetFileName(), CString("capture.bmp"));
  EXPECT_EQ(dlg.GetFileExt(), CString("bmp"));
  EXPECT_EQ(dlg.GetFileTitle(), CString("capture"));
  EXPECT_EQ(dlg.GetFolderPath(), CString("/home/u/maps"));

  const headless::Record* r = headless::LastRecord(headless::Record::FILE_DIALOG);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->details.at("mode"), CString("save"));
  EXPECT_EQ(r->details.at("defExt"), CString("bmp"));
  // This is the initial name passed to the constructor; the chosen file is under "path", already
  // with its extension.
  EXPECT_EQ(r->details.at("fileName"), CString("*.bmp"));
  EXPECT_EQ(r->details.at("path"), CString("/home/u/maps/capture.bmp"));
  EXPECT_EQ(r->type, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_EQ(r->answer, IDOK);
}

TEST_F(CommonDialogTest, OpenDialogKeepsAnExtensionGivenAndCancelGivesNoPath) {
  // Only the last dot splits the name: "old.project.OVK" gives the title "old.project", and "OVK"
  // counts as an extension, so nothing is added.
  headless::ExpectFileDialog("/data/old.project.OVK");
  CFileDialog open(TRUE, "OVK", "*.OVK", OFN_HIDEREADONLY);
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), CString("/data/old.project.OVK"));
  EXPECT_EQ(open.GetFileTitle(), CString("old.project"));
  EXPECT_EQ(headless::LastRecord(headless::Record::FILE_DIALOG)->details.at("mode"), CString("open"));

  headless::ExpectFileDialogCancel();
  CFileDialog cancelled(TRUE, "OVK", "*.OVK");
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_TRUE(cancelled.GetPathName().IsEmpty());
}

TEST(FileDialogRules, FiltersAndDefaultExtensions) {
  // Bars separate labels from patterns. Here a label stands with no pattern after it: the pair is
  // kept, with an empty second part and the label's spaces untouched.
  auto one = platform::ParseFileFilter(CString("Files may be:  *.TXT  ||"));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].first, CString("Files may be:  *.TXT  "));
  EXPECT_TRUE(one[0].second.IsEmpty());
  auto two = platform::ParseFileFilter(CString("Omvik Files (*.QRDp)|*.QRDp|Spreadsheets|*.xlsx;*.xls||"));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].first, CString("Spreadsheets"));
  EXPECT_EQ(two[1].second, CString("*.xlsx;*.xls"));
  EXPECT_TRUE(platform::ParseFileFilter(CString()).empty());

  // A dot in a folder name does not count as an extension, a leading dot in ext is not doubled,
  // and an empty path stays empty. With a pattern such as "*_METALLIC.TXT", what follows the star
  // is appended, but only to a name that has no extension yet.
  struct Case {
    const char* path;
    const char* ext;
    const char* want;
  } cases[] = {
      {"/a/report", "xlsx", "/a/report.xlsx"},   {"/a/report.xlsx", "xlsx", "/a/report.xlsx"},
      {"/a/report.txt", "xlsx", "/a/report.txt"}, {"/a.dir/report", ".bmp", "/a.dir/report.bmp"},
      {"/a/report", "", "/a/report"},             {"", "bmp", ""},
      {"/a/mydb", "*_METALLIC.TXT", "/a/mydb_METALLIC.TXT"},
      {"/a/mydb.TXT", "*_METALLIC.TXT", "/a/mydb.TXT"},
      {"/a/mydb", "*.TXT", "/a/mydb.TXT"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::ApplyDefaultExtension(CString(c.path), CString(c.ext)), CString(c.want)) << c.path;
  // A workbook's save: whatever the name ends in, the file ends in what it holds.
  const Case required[] = {
      {"/a/tab1.xls", "xlsx", "/a/tab1.xlsx"},   {"/a/tab1.XLS", "xlsx", "/a/tab1.xlsx"},
      {"/a/tab1.XLSX", "xlsx", "/a/tab1.XLSX"},  {"/a/tab1.txt", "xlsx", "/a/tab1.txt.xlsx"},
      {"/a/tab1", "xlsx", "/a/tab1.xlsx"},       {"/a/tab1.", "xlsx", "/a/tab1.xlsx"},
      {"/a.xls/tab1", "xlsx", "/a.xls/tab1.xlsx"}, {"/a/tab1.xlsm", "xlsx", "/a/tab1.xlsm.xlsx"},
  };
  // The third argument insists on the extension. "tab1.xls" becomes "tab1.xlsx", but other endings
  // are kept and added to, as in "tab1.txt.xlsx"; a bare final dot is reused, and "XLSX" in
  // capitals already satisfies it.
  for (const Case& c : required)
    EXPECT_EQ(platform::ApplyDefaultExtension(CString(c.path), CString(c.ext), true), CString(c.want)) << c.path;
  EXPECT_TRUE(platform::HasWildcard(CString("*.bmp")));
  EXPECT_FALSE(platform::HasWildcard(CString("a.bmp")));
}

TEST_F(CommonDialogTest, ColourDialogReturnsTheChosenColour) {
  headless::ExpectColorDialog(RGB(12, 34, 56));
  CColorDialog dlg;  // no initial colour, no flags, no owner
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetColor(), RGB(12, 34, 56));
  const headless::Record* r = headless::LastRecord(headless::Record::COLOR_DIALOG);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->details.count("initial"), 0u);
  // A COLORREF holds red in its lowest byte, so the hex text reads blue, green, red: 56, 34, 12
  // become 38, 22, 0C.
  EXPECT_EQ(r->details.at("color"), CString("38220C"));

  headless::ExpectColorDialogCancel();
  // Passing a colour sets CC_RGBINIT and adds an "initial" entry to the record, which the dialog
  // above, built without one, lacks.
  CColorDialog preset(RGB(1, 2, 3));
  EXPECT_EQ(preset.DoModal(), IDCANCEL);
  EXPECT_EQ(preset.GetColor(), RGB(1, 2, 3));  // unchanged by a cancel
  EXPECT_NE(preset.m_cc.Flags & CC_RGBINIT, 0u);
  EXPECT_EQ(headless::LastRecord(headless::Record::COLOR_DIALOG)->details.at("initial"), CString("030201"));
}

TEST_F(CommonDialogTest, CustomColoursAreSharedForTheSession) {
  CColorDialog a, b;
  ASSERT_EQ(a.m_cc.lpCustColors, b.m_cc.lpCustColors);
  EXPECT_EQ(a.m_cc.lpCustColors[0], RGB(255, 255, 255));
  a.m_cc.lpCustColors[3] = RGB(9, 8, 7);
  EXPECT_EQ(CColorDialog::GetSavedCustomColors()[3], RGB(9, 8, 7));
  // The table is shared and outlives both dialogs, so the white entry is put back for whichever
  // test reads it next.
  CColorDialog::GetSavedCustomColors()[3] = RGB(255, 255, 255);
}

TEST_F(CommonDialogTest, AnswerForAnotherDialogIsAScriptError) {
  headless::ExpectColorDialog(RGB(1, 1, 1));
  CFileDialog dlg(FALSE, "bmp");
  EXPECT_THROW(dlg.DoModal(), headless::ScriptError);
  // Clears whatever the failed call left queued, so that the next step meets only its own answer
  // and TearDown finds nothing.
  headless::Reset();

  // A common dialog's answer is no script for an ordinary dialog, nor an answer for a message box.
  headless::ExpectFileDialog("/x");
  EXPECT_THROW(AfxMessageBox(CString("Proceed?"), MB_YESNO), headless::ScriptError);
  headless::Reset();

  // With nothing queued, DoModal throws instead of falling back to a cancel.
  CFileDialog unanswered(TRUE);
  EXPECT_THROW(unanswered.DoModal(), headless::ScriptError);
}

}  // namespace
