// The document framework: CDocument (path, title, modified flag, new, open, save and close with
// the framework's prompts and failure messages), CDocTemplate (creates documents from the
// template strings, opens files, keeps the open documents) and the recent-file list kept in the
// settings profile.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

class CArchive;
class CDocTemplate;

// The framework's texts.
constexpr const char* AFX_TEXT_FAILED_TO_OPEN_DOC = "Failed to open document.";
constexpr const char* AFX_TEXT_FAILED_TO_SAVE_DOC = "Failed to save document.";
constexpr const char* AFX_TEXT_ASK_TO_SAVE = "Save changes to %1?";
constexpr const char* AFX_TEXT_OPEN_FILE = "Open";
constexpr const char* AFX_TEXT_SAVE_FILE = "Save As";
constexpr const char* AFX_TEXT_ALL_FILES_FILTER = "All Files (*.*)|*.*|";

class CDocument {
 public:
  CDocument();
  virtual ~CDocument();
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  const CString& GetPathName() const { return m_strPathName; }
  // Takes the full path, names the document after its file and adds it to the recent files.
  virtual void SetPathName(const CString& path, BOOL addToMru = TRUE);
  const CString& GetTitle() const { return m_strTitle; }
  // The main frame's caption follows the title.
  virtual void SetTitle(const CString& title);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  // Lifecycle. OnOpenDocument reads the file with Serialize (a file of length 0 is not read);
  // OnSaveDocument writes a temporary file beside the target and renames it over the target
  // only when the whole file was written. Failures are reported in a message box and return
  // FALSE. OnCloseDocument removes the document from its template and deletes it (m_bAutoDelete).
  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(const CString& path);
  virtual BOOL OnSaveDocument(const CString& path);
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  virtual void Serialize(CArchive& ar) {}

  // Asks "Save changes to ...?" (Yes, No, Cancel) when the document is modified; FALSE when the
  // user cancelled or the save failed.
  virtual BOOL SaveModified();
  // Saves to `path`; an empty path asks for a name with the save dialog. With `replace` the
  // document takes the name it was saved under.
  virtual BOOL DoSave(const CString& path, BOOL replace = TRUE);
  // Save: to the document's own path, or through the dialog when it has none or the file is
  // read-only.
  virtual BOOL DoFileSave();

  // The framework's File commands of a document.
  void OnFileSave() { DoFileSave(); }
  void OnFileSaveAs() { DoSave(CString()); }
  void OnFileClose();

  // Shows the message for a failed open or save: the exception's own text where it has one,
  // otherwise `defaultText`.
  virtual void ReportSaveLoadException(const CString& path, const std::exception* e, BOOL saving,
                                       const CString& defaultText);

  BOOL m_bAutoDelete = TRUE;

 protected:
  friend class CDocTemplate;
  CString m_strPathName;
  CString m_strTitle;
  BOOL m_bModified = FALSE;
  CDocTemplate* m_pDocTemplate = nullptr;
};

// One document type: its strings ("\nDocName\nFileNewName\nFilter name\n.ext\nRegId\nRegName",
// the first field being the window title) and how to make its documents.
class CDocTemplate {
 public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
  using DocumentFactory = std::function<CDocument*()>;

  CDocTemplate(UINT resourceId, const CString& docStrings, DocumentFactory factory);
  // Deletes the documents still open without asking.
  virtual ~CDocTemplate();
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  UINT GetResourceId() const { return m_resourceId; }
  BOOL GetDocString(CString& out, DocStringIndex index) const;

  // An empty path makes a new document ("Omvik1", "Omvik2", ...); otherwise the file is opened
  // and the document named after it. Returns nullptr when the document did not open.
  virtual CDocument* OpenDocumentFile(const CString& path);
  // File New; File Open with the open dialog.
  CDocument* OnFileNew() { return OpenDocumentFile(CString()); }
  CDocument* OnFileOpen();
  // Opens entry `index` of the recent-file list; an entry that does not open leaves the list.
  CDocument* OpenRecentFile(int index);

  const std::vector<CDocument*>& GetDocuments() const { return m_documents; }
  void AddDocument(CDocument* doc);
  void RemoveDocument(CDocument* doc);
  // Before quitting: asks each modified document whether to save it; FALSE when cancelled.
  BOOL SaveAllModified();
  void CloseAllDocuments();

 private:
  UINT m_resourceId;
  std::vector<CString> m_strings;
  DocumentFactory m_factory;
  std::vector<CDocument*> m_documents;
  int m_untitledCount = 0;
};

// The file dialog of the document framework: the template's filter first, then every file.
// On IDOK `fileName` holds the chosen path.
BOOL AfxDoPromptFileName(CString& fileName, const CString& title, DWORD flags, BOOL openFileDialog,
                         CDocTemplate* tmpl);

// The list of recently used files, kept in the settings profile under `section` with entries
// named by `entryFormat` ("File%d", counted from 1).
class CRecentFileList {
 public:
  CRecentFileList(UINT start, const CString& section, const CString& entryFormat, int size);
  int GetSize() const { return static_cast<int>(m_names.size()); }
  // The path of entry `index`, empty when unused.
  const CString& operator[](int index) const { return m_names.at(static_cast<size_t>(index)); }
  // Puts `path` first (moving it when present) and writes the list.
  void Add(const CString& path);
  void Remove(int index);
  void ReadList();
  void WriteList() const;

 private:
  UINT m_start;
  CString m_section;
  CString m_entryFormat;
  std::vector<CString> m_names;
};

namespace platform {
// The program's recent-file list ("Recent File List", "File1" to "FileN"), read from the
// profile; the document framework adds every file it opens or saves to it.
void LoadRecentFileList(int size = 6);
CRecentFileList* RecentFileList();
// The open documents of every template, the one opened last at the end.
const std::vector<CDocument*>& OpenDocuments();
// Brings the main frame's caption up to date with the active document.
void UpdateFrameTitle();
}  // namespace platform
