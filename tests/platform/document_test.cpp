/*
 * Exercises document saving, opening, closing prompts, the recent file list, the frame caption and
 * the folder file dialogs start in, using real files in a temporary folder. No window is shown: a
 * test queues the answer to a message box or file dialog first, then calls the document or
 * template method that asks for it, and can inspect the recorded dialog afterwards. The fixture
 * gives each test its own folder, settings profile and document template, and at the end fails the
 * test if a queued answer was left over. Queue order matters where one call asks several
 * questions.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "App.h"
#include "Archive.h"
#include "Document.h"
#include "Frame.h"
#include "headless/Headless.h"
#include "platform/HostileTargets.h"

namespace {

std::string ReadAll(const CString& path) {
  std::ifstream in(path.Utf8(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A document of one number; it can be told to fail in the middle of writing or reading.
class NumberDoc : public CDocument {
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << value;
      // Throwing between the two writes leaves exactly half a document, one number out of two, so
      // a save that wrote straight into the target would visibly damage it.
      if (failWhileWriting) throw CArchiveException(CArchiveException::genericException);
      ar << value;
    } else {
      int a = 0, b = 0;
      ar >> a >> b;
      // Assigned only after both reads succeed, so a file that ends early leaves the value as it
      // was.
      value = a;
      ++reads;
    }
  }
  int value = 0;
  int reads = 0;
  bool failWhileWriting = false;
};

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    std::string pattern = (std::filesystem::temp_directory_path() / "omvik-doc-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why it gets the string's writable
    // buffer and why m_folder is copied only afterwards.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    m_folder = pattern;
    // The profile path has to be set before the list is loaded, because the list is read from that
    // profile.
    platform::SetProfilePath(Path("settings.ini"));
    platform::LoadRecentFileList(6);
  }
  void TearDown() override {
    m_template.CloseAllDocuments();
    platform::SetProfilePath(CString());
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing out of TearDown.
    std::filesystem::remove_all(m_folder, ec);
    // Reset returns the number of answers still queued. A leftover means that a dialog the test
    // expected never appeared.
    EXPECT_EQ(headless::Reset(), 0u) << "a queued answer was never used";
  }
  CString Path(const char* name) const { return CString(m_folder + "/" + name); }
  size_t FilesInFolder() const {
    // Counts directory entries, hidden ones included, so a leftover temporary file shows up
    // whatever its name.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(m_folder), {}));
  }
  // The cast holds because the template's factory below creates nothing but NumberDoc.
  NumberDoc* NewDoc() { return static_cast<NumberDoc*>(m_template.OnFileNew()); }

  CWinAppEx m_app;  // the settings profile belongs to the application
  std::string m_folder;
  CDocTemplate m_template{130, "\nNumber\nNumber\nNumber Files (*.num)\n.num\nNumber.Document\nNumber.Document",
                          [] { return new NumberDoc; }};
};

}  // namespace

TEST_F(DocumentTest, NewDocumentsAreNamedFromTheTemplateAndSaveAsAsksForAName) {
  NumberDoc* doc = NewDoc();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetTitle(), CString("Number1"));
  EXPECT_EQ(static_cast<NumberDoc*>(m_template.OnFileNew())->GetTitle(), CString("Number2"));

  doc->value = 42;
  doc->SetModifiedFlag();
  headless::ExpectFileDialog(Path("first"));  // the default extension is added
  doc->OnFileSave();
  const headless::Record* dialog = headless::LastRecord(headless::Record::FILE_DIALOG);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption, CString("Save As"));
  EXPECT_EQ(dialog->details.at("mode"), CString("save"));
  EXPECT_EQ(dialog->details.at("fileName"), CString("Number1.num"));
  EXPECT_EQ(dialog->details.at("filter"), CString("Number Files (*.num)|*.num|All Files (*.*)|*.*|"));
  EXPECT_EQ(doc->GetPathName(), Path("first.num"));
  EXPECT_EQ(doc->GetTitle(), CString("first.num"));
  EXPECT_FALSE(doc->IsModified());
  // Two ints of four bytes each, with no header around them.
  EXPECT_EQ(ReadAll(Path("first.num")).size(), 8u);

  // Save again goes to the same file without asking.
  doc->value = 43;
  doc->OnFileSave();
  // The low byte comes first in the file, so 43 is found in byte 0. The expected string is one
  // character with code 43, not the text "43".
  EXPECT_EQ(ReadAll(Path("first.num")).substr(0, 1), std::string(1, 43));
}

TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  NumberDoc* doc = NewDoc();
  doc->value = 1;
  ASSERT_TRUE(doc->DoSave(Path("kept.num")));
  const std::string before = ReadAll(Path("kept.num"));
  // Counted after the first good save, so kept.num itself is included and any increase later is a
  // leftover.
  const size_t files = FilesInFolder();

  doc->value = 2;
  doc->SetModifiedFlag();
  doc->failWhileWriting = true;
  headless::ExpectMessageBox(IDOK, "Failed to save document.");
  EXPECT_FALSE(doc->DoSave(Path("kept.num")));
  EXPECT_EQ(ReadAll(Path("kept.num")), before);
  EXPECT_EQ(FilesInFolder(), files);
  EXPECT_TRUE(doc->IsModified());

  // A folder that does not exist is reported with the file's name.
  doc->failWhileWriting = false;
  // The expected text need only be part of the message: the full one also gives a reason on a
  // second line.
  headless::ExpectMessageBox(IDOK, Path("none/x.num") + " was not found.");
  EXPECT_FALSE(doc->DoSave(Path("none/x.num")));
}

TEST_F(DocumentTest, ASaveWritesOnlyItsTargetWhateverLiesInTheWay) {
  NumberDoc* doc = NewDoc();
  doc->value = 7;
  hostile::CheckHostileTargets([&](const std::string& path, bool expectWritten) {
    // An answer is queued only for targets that must be refused. Queued for a successful save, it
    // would remain unused and fail TearDown.
    if (!expectWritten) headless::ExpectMessageBox(IDOK, CString(path));
    return doc->OnSaveDocument(CString(path)) != FALSE;
  });
}

// The framework's text where it names the cause, then why the save was refused; the file at the
// name stays as it was.
TEST_F(DocumentTest, ARefusedSaveSaysWhy) {
  NumberDoc* doc = NewDoc();
  doc->value = 9;
  ASSERT_EQ(::mkfifo(Path("pipe.num").Utf8().c_str(), 0600), 0);
  std::filesystem::create_directory(Path("folder.num").Utf8());
  // The temporary stream closes at the end of this statement, so the content is on disk before the
  // file is made read-only.
  std::ofstream(Path("kept.num").Utf8(), std::ios::binary) << "old";
  std::filesystem::permissions(Path("kept.num").Utf8(), std::filesystem::perms::owner_read);
  const struct {
    const char* name;
    CString text;
  } cases[] = {
      {"pipe.num", "Failed to save document.\n" + Path("pipe.num") +
                       "\nThe name belongs to something that is not a file (a pipe or a device)."},
      {"folder.num", "Failed to save document.\n" + Path("folder.num") + "\nA folder of that name is in the way."},
      {"kept.num", "Access to " + Path("kept.num") + " was denied.\nThe file or its folder is write-protected."},
      {"none/x.num", Path("none/x.num") + " was not found.\nThe folder does not exist."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    headless::ExpectMessageBox(IDOK, c.text);
    EXPECT_FALSE(doc->OnSaveDocument(Path(c.name)));
    // Compares the whole text, since the queued expectation is satisfied by a part of it.
    EXPECT_EQ(headless::LastRecord(headless::Record::MESSAGE_BOX)->text, c.text);
  }
  EXPECT_EQ(ReadAll(Path("kept.num")), "old");
}

TEST_F(DocumentTest, OpeningReadsTheFileAndReportsFailures) {
  NumberDoc* writer = NewDoc();
  writer->value = 7;
  ASSERT_TRUE(writer->DoSave(Path("seven.num")));

  auto* doc = static_cast<NumberDoc*>(m_template.OpenDocumentFile(Path("seven.num")));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->value, 7);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->GetTitle(), CString("seven.num"));

  // A file of length 0 holds no document: refused as a file that ends too soon.
  const size_t open = m_template.GetDocuments().size();
  std::ofstream(Path("empty.num").Utf8()).close();
  headless::ExpectMessageBox(IDOK, "Unexpected file format.");
  EXPECT_EQ(m_template.OpenDocumentFile(Path("empty.num")), nullptr);

  // Three bytes are fewer than the first int needs, so reading fails inside Serialize.
  std::ofstream(Path("short.num").Utf8(), std::ios::binary) << "abc";
  headless::ExpectMessageBox(IDOK, "Unexpected file format.");
  EXPECT_EQ(m_template.OpenDocumentFile(Path("short.num")), nullptr);
  headless::ExpectMessageBox(IDOK, Path("gone.num") + " was not found.");
  EXPECT_EQ(m_template.OpenDocumentFile(Path("gone.num")), nullptr);
  // A failed open must not leave its half-made document in the template's list.
  EXPECT_EQ(m_template.GetDocuments().size(), open);
}

TEST_F(DocumentTest, SaveModifiedAsksYesNoOrCancel) {
  NumberDoc* doc = NewDoc();
  EXPECT_TRUE(doc->SaveModified());  // not modified: no question

  doc->SetModifiedFlag();
  headless::ExpectMessageBox(IDCANCEL, "Save changes to Number1?");
  EXPECT_FALSE(doc->SaveModified());
  // The mask strips icon and default-button bits, leaving only the set of buttons.
  EXPECT_EQ(headless::LastRecord(headless::Record::MESSAGE_BOX)->type & MB_TYPEMASK, MB_YESNOCANCEL);

  // No means carry on without saving: the result is TRUE but nothing is written.
  headless::ExpectMessageBox(IDNO);
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_FALSE(std::filesystem::exists(Path("Number1.num").Utf8()));

  // The flag is not set again here: answering No left the document modified, so it asks once more.
  // Having no path yet, it needs the file dialog as well.
  headless::ExpectMessageBox(IDYES);
  headless::ExpectFileDialog(Path("answer.num"));
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_TRUE(std::filesystem::exists(Path("answer.num").Utf8()));

  // With a name, Yes saves without a dialog.
  doc->SetModifiedFlag();
  headless::ExpectMessageBox(IDYES, Path("answer.num"));
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_FALSE(doc->IsModified());

  // Yes, then Cancel in the save dialog, keeps the document open and modified.
  NumberDoc* other = NewDoc();
  other->SetModifiedFlag();
  headless::ExpectMessageBox(IDYES);
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(other->SaveModified());
  EXPECT_TRUE(other->IsModified());
}

TEST_F(DocumentTest, SaveAsCancelledChangesNothing) {
  NumberDoc* doc = NewDoc();
  doc->SetModifiedFlag();
  headless::ExpectFileDialogCancel();
  // An empty path makes DoSave ask for a name.
  EXPECT_FALSE(doc->DoSave(CString()));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(doc->GetPathName().IsEmpty());
}

TEST_F(DocumentTest, QuittingAsksEveryModifiedDocument) {
  NumberDoc* a = NewDoc();
  NumberDoc* b = NewDoc();
  a->SetModifiedFlag();
  b->SetModifiedFlag();
  headless::ExpectMessageBox(IDNO, "Number1");
  // Documents are asked in order of creation. No for Number1 moves on to Number2, where Cancel
  // stops the whole round and gives FALSE.
  headless::ExpectMessageBox(IDCANCEL, "Number2");
  EXPECT_FALSE(m_template.SaveAllModified());
  // Both are asked again, as the earlier No did not clear Number1's modified flag.
  headless::ExpectMessageBox(IDNO);
  headless::ExpectMessageBox(IDNO);
  EXPECT_TRUE(m_template.SaveAllModified());
}

TEST_F(DocumentTest, RecentFilesKeepSixEntriesInTheProfile) {
  CRecentFileList* list = platform::RecentFileList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetSize(), 6);
  NumberDoc* doc = NewDoc();
  // Seven saves into six places: the newest goes first and 1.num drops out, leaving 7, 6, 5, 4, 3,
  // 2.
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(doc->DoSave(Path(std::to_string(i).append(".num").c_str())));
  EXPECT_EQ((*list)[0], Path("7.num"));
  EXPECT_EQ((*list)[5], Path("2.num"));
  // Saving an entry again moves it to the top.
  ASSERT_TRUE(doc->DoSave(Path("4.num")));
  EXPECT_EQ((*list)[0], Path("4.num"));
  EXPECT_EQ((*list)[1], Path("7.num"));
  // The order is now 4, 7, 6, 5, 3, 2. The entry moved rather than being added twice, so 2.num is
  // not pushed out.
  EXPECT_EQ((*list)[5], Path("2.num"));

  // The list lives in the profile.
  EXPECT_EQ(m_app.GetProfileString("Recent File List", "File1"), Path("4.num"));
  platform::LoadRecentFileList(6);
  list = platform::RecentFileList();
  EXPECT_EQ((*list)[2], Path("6.num"));

  // An entry that no longer opens leaves the list.
  std::filesystem::remove(Path("6.num").Utf8());
  headless::ExpectMessageBox(IDOK, "was not found.");
  EXPECT_EQ(m_template.OpenRecentFile(2), nullptr);
  // Removing 6.num closes the gap to 4, 7, 5, 3, 2 and leaves the last place empty.
  EXPECT_EQ((*list)[2], Path("5.num"));
  EXPECT_TRUE((*list)[5].IsEmpty());
  EXPECT_NE(m_template.OpenRecentFile(0), nullptr);
}

TEST_F(DocumentTest, TheFrameCaptionNamesTheActiveDocumentBeforeTheApplicationTitle) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.LoadFrame(0, "Numbers"));
  // The caption follows the active document through the application's main window, so this is set
  // before the first document is created.
  m_app.m_pMainWnd = &frame;
  EXPECT_EQ(frame.GetWindowTextStr(), CString("Numbers"));
  NumberDoc* doc = NewDoc();
  EXPECT_EQ(frame.GetWindowTextStr(), CString("Number1 - Numbers"));
  headless::ExpectFileDialog(Path("first"));
  doc->OnFileSaveAs();
  EXPECT_EQ(frame.GetWindowTextStr(), CString("first.num - Numbers"));
  doc->OnFileClose();
  EXPECT_EQ(frame.GetWindowTextStr(), CString("Numbers"));
  // A document opened from a file is named after it.
  ASSERT_NE(m_template.OpenDocumentFile(Path("first.num")), nullptr);
  EXPECT_EQ(frame.GetWindowTextStr(), CString("first.num - Numbers"));
  m_template.CloseAllDocuments();
  EXPECT_EQ(frame.GetWindowTextStr(), CString("Numbers"));
  // The frame is a local and is destroyed before TearDown closes documents, so the application
  // must not keep pointing at it.
  m_app.m_pMainWnd = nullptr;
}

TEST_F(DocumentTest, FileDialogsOpenInTheProjectFolderElseTheLastFolderUsedElseHome) {
  const char* savedHome = std::getenv("HOME");
  const std::string home = m_folder + "/home", projects = m_folder + "/projects";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(projects);
  setenv("HOME", home.c_str(), 1);
  // Reads the most recent dialog record, so it has to be called after each dialog and before the
  // next.
  auto initialDir = [] { return headless::LastRecord(headless::Record::FILE_DIALOG)->details.at("initialDir"); };

  NumberDoc* doc = NewDoc();
  // The chosen file lies in projects while the dialog itself opens in home, which lets the next
  // dialog show that the folder was picked up.
  headless::ExpectFileDialog(CString(projects + "/first"));
  doc->OnFileSaveAs();
  EXPECT_EQ(initialDir(), CString(home));  // nothing chosen yet in this process (earlier folders are gone)
  headless::ExpectFileDialogCancel();
  doc->OnFileSaveAs();
  EXPECT_EQ(initialDir(), CString(projects));  // the open project's folder
  // With the document closed there is no project folder to use, so the next dialog depends on the
  // remembered one.
  doc->OnFileClose();
  headless::ExpectFileDialogCancel();
  m_template.OnFileOpen();
  EXPECT_EQ(initialDir(), CString(projects));  // the last folder used
  std::filesystem::remove_all(projects);
  headless::ExpectFileDialogCancel();
  m_template.OnFileOpen();
  EXPECT_EQ(initialDir(), CString(home));  // that folder is gone

  if (savedHome) setenv("HOME", savedHome, 1);
  else unsetenv("HOME");
}
