/*
 * Carries documents through creation, loading, saving and closing. A CDocTemplate makes a document
 * with its factory, has it start empty or read a file, and lists it only once that succeeded;
 * closing takes it off again through RemoveDocument. One open list, shared by the templates, is
 * kept in step with each template's own list, and changes to it refresh the frame title. Saving
 * runs from DoFileSave through DoSave to OnSaveDocument, where a FALSE from any step stops the
 * callers above it. The recent file list is fed by SetPathName and written to the application's
 * profile at each change.
 */
#include "Document.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "App.h"
#include "Archive.h"
#include "CommonDialogs.h"
#include "Files.h"
#include "Frame.h"
#include "Wnd.h"

namespace {

CString FileNameOf(const CString& path) {
  const int slash = path.ReverseFind(L'/');
  return slash < 0 ? path : path.Mid(slash + 1);
}

// An absolute path comes back as it is, and so does a relative one when the current directory
// cannot be told.
CString FullPath(const CString& path) {
  if (path.IsEmpty() || path[0] == L'/') return path;
  CString folder = platform::CurrentDirectory();
  if (folder.IsEmpty()) return path;
  return folder + "/" + path;
}

std::vector<CDocument*>& OpenList() {
  static std::vector<CDocument*> open;
  return open;
}

std::unique_ptr<CRecentFileList>& RecentList() {
  static std::unique_ptr<CRecentFileList> list;
  return list;
}

// A save that the file system refused: the framework's text for the cause, then why. A pipe or a
// folder at the name is no file-system failure the framework names; its own save failure stands
// for it, with the path.
CString SaveFailureText(const CString& path, int error) {
  if (error == ENXIO || error == EISDIR)
    return platform::WithWriteFailure(CString(AFX_TEXT_FAILED_TO_SAVE_DOC) + "\n" + path, error);
  const CFileException failure(CFileException::OsErrorToException(error), error, path);
  // The framework's text for a full disk says it all.
  if (failure.m_cause == CFileException::diskFull) return failure.GetErrorMessage();
  return platform::WithWriteFailure(failure.GetErrorMessage(), error);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDocument

CDocument::CDocument() = default;

CDocument::~CDocument() {
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
  // A template that goes deletes its documents without removing them first.
  auto& open = OpenList();
  if (std::find(open.begin(), open.end(), this) != open.end()) {
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    platform::UpdateFrameTitle();
  }
}

void CDocument::SetTitle(const CString& title) {
  m_strTitle = title;
  platform::UpdateFrameTitle();
}

// The path is stored in full, so that it and the recent entry still hold after the current
// directory changes. With "/work" current, "a.dat" is kept as "/work/a.dat" and titled "a.dat".
void CDocument::SetPathName(const CString& path, BOOL addToMru) {
  m_strPathName = FullPath(path);
  SetTitle(FileNameOf(m_strPathName));
  if (addToMru) {
    if (CRecentFileList* list = platform::RecentFileList()) list->Add(m_strPathName);
  }
}

// The title is left alone, because OpenDocumentFile has already set the untitled name before it
// calls this.
BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const CString& path) {
  CFileException openError;
  CFile file;
  // The file is opened before DeleteContents, so a file that cannot be opened leaves the present
  // contents and modified flag untouched.
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &openError)) {
    ReportSaveLoadException(path, &openError, FALSE, AFX_TEXT_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag(TRUE);  // raised while the file is read
  // Half-read contents are thrown away and the flag lowered before the message appears, so the
  // document is already empty and unmodified while the user reads it.
  auto fail = [&](const std::exception& e) {
    file.Abort();
    DeleteContents();
    SetModifiedFlag(FALSE);
    ReportSaveLoadException(path, &e, FALSE, AFX_TEXT_FAILED_TO_OPEN_DOC);
    return FALSE;
  };
  try {
    // An empty file holds no document; it is refused as any file that ends too soon.
    if (file.GetLength() == 0) throw CArchiveException(CArchiveException::endOfFile, path);
    // If Serialize throws, the archive is destroyed during unwinding and must not flush then; the
    // good path closes it explicitly instead.
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    Serialize(ar);
    ar.Close();
    file.Close();
  } catch (const CException& e) {
    return fail(e);
  } catch (const std::bad_alloc& e) {
    return fail(e);
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const CString& path) {
  try {
    // The whole file is composed first, so that a failure while composing touches no file.
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
      Serialize(ar);
      ar.Close();
    }
    // Taken after the archive is closed, since until then part of the data may still sit in the
    // archive's buffer.
    const std::vector<BYTE> bytes = file.Data();
    int error = 0;
    if (!platform::WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                      &error)) {
      AfxMessageBox(SaveFailureText(path, error), MB_ICONEXCLAMATION);
      return FALSE;
    }
  } catch (const CException& e) {
    ReportSaveLoadException(path, &e, TRUE, AFX_TEXT_FAILED_TO_SAVE_DOC);
    return FALSE;
  } catch (const std::bad_alloc& e) {
    ReportSaveLoadException(path, &e, TRUE, AFX_TEXT_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  // Reached only after the file was written, so a failed save keeps the document marked as
  // modified.
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  const BOOL autoDelete = m_bAutoDelete;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
  DeleteContents();
  // With m_bAutoDelete set the object is gone after this, so neither this method nor its caller
  // may touch the document afterwards.
  if (autoDelete) delete this;
}

void CDocument::OnFileClose() {
  if (!SaveModified()) return;
  OnCloseDocument();
}

// TRUE means the caller may go on and drop the document, not that it was saved: a No answer gives
// TRUE and leaves the modified flag up. A save that fails or is cancelled gives FALSE and so stops
// the close.
BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString prompt(AFX_TEXT_ASK_TO_SAVE);
  prompt.Replace("%1", m_strPathName.IsEmpty() ? m_strTitle : m_strPathName);
  switch (AfxMessageBox(prompt, MB_YESNOCANCEL)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;  // Cancel, Escape and the close box keep the document
  }
}

// An empty `path` asks the user for a name, suggesting the current path. With `replace` FALSE the
// file is written but the document keeps its own path and title.
BOOL CDocument::DoSave(const CString& path, BOOL replace) {
  CString newName = path;
  if (newName.IsEmpty()) {
    newName = m_strPathName;
    if (replace && newName.IsEmpty()) {
      newName = m_strTitle;
      // A title may hold characters that do not belong in a file name, so the suggestion stops
      // before the first of them: "Plan: draft" becomes "Plan", and an extension of ".dat" makes
      // it "Plan.dat".
      for (int i = 0; i < newName.GetLength(); ++i) {
        const wchar_t c = newName[i];
        if (c == L':' || c == L'/' || c == L'\\') {
          newName = newName.Left(i);
          break;
        }
      }
      CString ext;
      if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty()) newName += ext;
    }
    if (!AfxDoPromptFileName(newName, AFX_TEXT_SAVE_FILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
      return FALSE;
  }
  // A failed save leaves every file as it was: nothing is removed here.
  if (!OnSaveDocument(newName)) return FALSE;
  if (replace) SetPathName(newName);
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  const std::string path = m_strPathName.Utf8();
  // Testing W_OK alone would also fail for a file that does not exist. With F_OK beside it, a
  // missing file is written again under its old name, while one that exists but cannot be written
  // makes DoSave ask for another.
  const bool readOnly = !path.empty() && ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0;
  if (m_strPathName.IsEmpty() || readOnly) return DoSave(CString());
  return DoSave(m_strPathName);
}

void CDocument::ReportSaveLoadException(const CString& path, const std::exception* e, BOOL saving,
                                        const CString& defaultText) {
  CString text;
  if (const auto* fileError = dynamic_cast<const CFileException*>(e); fileError && fileError->m_lOsError == EISDIR) {
    // The framework has no cause for a folder at the name; its own failure stands, with the path
    // and why.
    text = defaultText + "\n" + path + "\nThe name belongs to a folder, not to a file.";
  } else if (fileError) {
    // The exception is const, so a copy takes the path when the thrower gave no file name.
    CFileException named = *fileError;
    if (named.m_strFileName.IsEmpty()) named.m_strFileName = path;
    text = named.GetErrorMessage();
  } else if (const auto* error = dynamic_cast<const CException*>(e)) {
    text = error->GetErrorMessage();
  }
  // A std::bad_alloc matches none of the casts above and arrives here with no text, so it is
  // reported with the default.
  if (text.IsEmpty()) text = defaultText;
  AfxMessageBox(text, MB_ICONEXCLAMATION);
}

// ---------------------------------------------------------------------------------------------
// CDocTemplate

CDocTemplate::CDocTemplate(UINT resourceId, const CString& docStrings, DocumentFactory factory)
    : m_resourceId(resourceId), m_factory(std::move(factory)) {
  // Fields are found by position, so empty ones must be kept: "a\n\nb" gives "a", "" and "b". A
  // string without a line break gives one field.
  CString field;
  for (int i = 0; i < docStrings.GetLength(); ++i) {
    if (docStrings[i] == L'\n') {
      m_strings.push_back(field);
      field.Empty();
    } else {
      field += docStrings[i];
    }
  }
  m_strings.push_back(field);
}

CDocTemplate::~CDocTemplate() {
  std::vector<CDocument*> documents;
  // The list is emptied and each back pointer cleared before deleting, so that ~CDocument does not
  // call RemoveDocument on a template being destroyed. Documents without m_bAutoDelete live on
  // with no template and stay in the open list until they are destroyed.
  documents.swap(m_documents);
  for (CDocument* doc : documents) {
    doc->m_pDocTemplate = nullptr;
    if (doc->m_bAutoDelete) delete doc;
  }
}

// `out` is overwritten in either case. TRUE only says that the field exists; it may still be
// empty, which is why callers test both.
BOOL CDocTemplate::GetDocString(CString& out, DocStringIndex index) const {
  const auto i = static_cast<size_t>(index);
  out = i < m_strings.size() ? m_strings[i] : CString();
  return i < m_strings.size();
}

CDocument* CDocTemplate::OpenDocumentFile(const CString& path) {
  CDocument* doc = m_factory ? m_factory() : nullptr;
  if (!doc) return nullptr;
  doc->m_pDocTemplate = this;
  // The document is not in any list yet, so clearing the back pointer lets its destructor skip
  // RemoveDocument. It is deleted whatever its m_bAutoDelete says.
  auto discard = [&] {
    doc->m_pDocTemplate = nullptr;
    delete doc;
    return nullptr;
  };
  if (path.IsEmpty()) {
    CString name;
    GetDocString(name, fileNewName);
    if (name.IsEmpty()) name = "Untitled";
    // The number is only tried here and counted after OnNewDocument succeeds, so a refused
    // document uses none up. From a count of 0 the default name gives "Untitled1".
    doc->SetTitle(name + CString::Formatted("%d", m_untitledCount + 1));
    if (!doc->OnNewDocument()) return discard();
    ++m_untitledCount;
  } else {
    if (!doc->OnOpenDocument(path)) return discard();
    doc->SetPathName(path);
  }
  AddDocument(doc);
  return doc;
}

CDocument* CDocTemplate::OnFileOpen() {
  CString name;
  if (!AfxDoPromptFileName(name, AFX_TEXT_OPEN_FILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, this)) return nullptr;
  return OpenDocumentFile(name);
}

CDocument* CDocTemplate::OpenRecentFile(int index) {
  CRecentFileList* list = platform::RecentFileList();
  if (!list || index < 0 || index >= list->GetSize() || (*list)[index].IsEmpty()) return nullptr;
  // Copied, because a successful open may reorder the list through SetPathName and a reference
  // into it would then name another entry.
  const CString path = (*list)[index];
  CDocument* doc = OpenDocumentFile(path);
  // A failed open returns before SetPathName, so `index` still points at the entry that did not
  // open.
  if (!doc) list->Remove(index);
  return doc;
}

void CDocTemplate::AddDocument(CDocument* doc) {
  // Both lists gain the document together and only once, so adding it again merely refreshes the
  // back pointer and the title.
  if (std::find(m_documents.begin(), m_documents.end(), doc) == m_documents.end()) {
    m_documents.push_back(doc);
    OpenList().push_back(doc);
  }
  doc->m_pDocTemplate = this;
  platform::UpdateFrameTitle();
}

// Harmless for a document that is no longer listed, which happens in a normal close:
// OnCloseDocument calls this, then the destructor calls it again. Only a real removal refreshes
// the title.
void CDocTemplate::RemoveDocument(CDocument* doc) {
  const auto before = m_documents.size();
  m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), doc), m_documents.end());
  OpenList().erase(std::remove(OpenList().begin(), OpenList().end(), doc), OpenList().end());
  if (m_documents.size() != before) platform::UpdateFrameTitle();
}

BOOL CDocTemplate::SaveAllModified() {
  // Walks a copy, so a change to m_documents during a save cannot upset the loop. Documents saved
  // before a refusal stay saved.
  const std::vector<CDocument*> documents = m_documents;
  for (CDocument* doc : documents) {
    if (!doc->SaveModified()) return FALSE;
  }
  return TRUE;
}

// Nothing is asked about unsaved changes here; a caller that wants to offer saving runs
// SaveAllModified first.
void CDocTemplate::CloseAllDocuments() {
  while (!m_documents.empty()) {
    CDocument* doc = m_documents.back();
    doc->OnCloseDocument();
    // `doc` may already be deleted at this point; RemoveDocument only compares the pointer. The
    // call also guarantees that the loop ends.
    RemoveDocument(doc);  // a document that does not delete itself still leaves the list
  }
}

BOOL AfxDoPromptFileName(CString& fileName, const CString& title, DWORD flags, BOOL openFileDialog,
                         CDocTemplate* tmpl) {
  CString filter;
  CString defExt;
  CString name, ext;
  // Both strings are needed for a filter entry. "Plans" with ".dat" gives "Plans|*.dat|" and the
  // default extension "dat", without its dot.
  if (tmpl && tmpl->GetDocString(name, CDocTemplate::filterName) && !name.IsEmpty() &&
      tmpl->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty()) {
    filter += name + "|*" + ext + "|";
    defExt = ext[0] == L'.' ? ext.Mid(1) : ext;
  }
  filter += AFX_TEXT_ALL_FILES_FILTER;
  filter += "|";
  CFileDialog dialog(openFileDialog, defExt.IsEmpty() ? OptionalText() : OptionalText(defExt),
                     fileName.IsEmpty() ? OptionalText() : OptionalText(fileName),
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | flags, filter);
  dialog.m_ofn.lpstrTitle = title;
  // On Cancel `fileName` keeps what the caller passed in.
  if (dialog.DoModal() != IDOK) return FALSE;
  fileName = dialog.GetPathName();
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// CRecentFileList

CRecentFileList::CRecentFileList(UINT start, const CString& section, const CString& entryFormat, int size)
    : m_start(start), m_section(section), m_entryFormat(entryFormat), m_names(static_cast<size_t>(std::max(size, 0))) {}

// The number of slots stays fixed: a known path is moved, a new one pushes out the last. With a,
// b, c, adding b gives b, a, c, while adding d gives d, a, b. A list of size 0 stays empty.
void CRecentFileList::Add(const CString& path) {
  if (m_names.empty() || path.IsEmpty()) return;
  auto it = std::find(m_names.begin(), m_names.end(), path);
  if (it != m_names.end()) m_names.erase(it);
  else m_names.pop_back();
  m_names.insert(m_names.begin(), path);
  WriteList();
}

void CRecentFileList::Remove(int index) {
  if (index < 0 || index >= GetSize()) return;
  m_names.erase(m_names.begin() + index);
  // An empty slot at the end makes up for the erased one, so the list keeps its length.
  m_names.emplace_back();
  WriteList();
}

void CRecentFileList::ReadList() {
  CWinAppEx* app = AfxGetApp();
  if (!app) return;
  for (size_t i = 0; i < m_names.size(); ++i) {
    // The entry format is filled by text replacement: "File%d" with a start of 1 makes slot 0
    // "File1". A slot with no stored entry gets the empty default.
    CString entry = m_entryFormat;
    entry.Replace("%d", CString::Formatted("%u", static_cast<unsigned>(i + m_start)));
    m_names[i] = app->GetProfileString(m_section, entry, CString());
  }
}

void CRecentFileList::WriteList() const {
  CWinAppEx* app = AfxGetApp();
  if (!app) return;
  // Empty slots are written too; otherwise a removed path would stay in the profile and return at
  // the next ReadList.
  for (size_t i = 0; i < m_names.size(); ++i) {
    CString entry = m_entryFormat;
    entry.Replace("%d", CString::Formatted("%u", static_cast<unsigned>(i + m_start)));
    app->WriteProfileString(m_section, entry, m_names[i]);
  }
}

namespace platform {

void LoadRecentFileList(int size) {
  // A repeated call destroys the earlier list, so pointers got from RecentFileList must not be
  // kept across it. Before the first call that function returns null.
  RecentList() = std::make_unique<CRecentFileList>(1, "Recent File List", "File%d", size);
  RecentList()->ReadList();
}

CRecentFileList* RecentFileList() { return RecentList().get(); }

const std::vector<CDocument*>& OpenDocuments() { return OpenList(); }

void UpdateFrameTitle() {
  CWinAppEx* app = AfxGetApp();
  // Documents can change while there is no application or main window yet, or its frame is not
  // created; the title is then left alone.
  if (auto* frame = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr; frame && frame->IsCreated())
    frame->OnUpdateFrameTitle();
}

}  // namespace platform
