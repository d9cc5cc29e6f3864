/*
 * Turns the settings of the file and colour dialog objects into a request, passes it to the common
 * dialog service, and stores the answer back when the user confirms. Callers fill in m_ofn or m_cc
 * before DoModal and read the results after IDOK. Two things outlive a single dialog: the folder
 * of the last file chosen and the sixteen custom colours.
 */
#include "CommonDialogs.h"

#include <cstdlib>

#include "App.h"
#include "Document.h"

namespace platform {

namespace {

int LastSeparator(const CString& path) { return path.ReverseFind(L'/'); }

// Gives the folder without its trailing slash: "/home/u/a.txt" gives "/home/u". For "/a.txt" the
// slash is at 0 and the root must be named outright, as Left(0) would look like "no folder". A
// bare name gives an empty string.
CString FolderOf(const CString& path) {
  const int slash = LastSeparator(path);
  if (slash < 0) return CString();
  return slash == 0 ? CString("/") : path.Left(slash);
}

// Returned by reference so that CFileDialog::DoModal can store into it; it starts empty.
CString& LastFolderUsed() {
  static CString folder;
  return folder;
}

// Where a file dialog opens when its caller names no folder: the folder of the open project,
// else the folder of the last file chosen, else the user's home (never the working directory,
// which is wherever the program happened to be started).
CString DefaultDialogFolder() {
  const std::vector<CDocument*>& open = OpenDocuments();
  // Goes from the end of the list backwards. A document without a folder in its path, or whose
  // folder no longer exists, is passed over.
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    const CString folder = FolderOf((*it)->GetPathName());
    if (!folder.IsEmpty() && DirectoryExists(folder)) return folder;
  }
  if (!LastFolderUsed().IsEmpty() && DirectoryExists(LastFolderUsed())) return LastFolderUsed();
  const char* home = std::getenv("HOME");
  return home && *home ? CString(home) : CString();
}

}  // namespace

// "Text|*.txt|All|*||" splits into "Text", "*.txt", "All", "*" and an empty part, which gives two
// pairs.
std::vector<std::pair<CString, CString>> ParseFileFilter(const CString& filter) {
  std::vector<CString> parts;
  CString cur;
  for (int i = 0; i < filter.GetLength(); ++i) {
    wchar_t c = filter[i];
    if (c == L'|') {
      parts.push_back(cur);
      cur.Empty();
    } else {
      cur += c;
    }
  }
  // The last part needs no closing bar.
  if (!cur.IsEmpty()) parts.push_back(cur);
  std::vector<std::pair<CString, CString>> out;
  // Pairs of description and patterns; the list ends at the first empty description ("||").
  for (size_t i = 0; i < parts.size(); i += 2) {
    if (parts[i].IsEmpty()) break;
    // A description without a partner gets empty patterns.
    CString patterns = i + 1 < parts.size() ? parts[i + 1] : CString();
    patterns.Trim();
    out.emplace_back(parts[i], patterns);
  }
  return out;
}

bool HasWildcard(const CString& name) { return name.Find(L'*') >= 0 || name.Find(L'?') >= 0; }

// With "txt" as extension, "a" becomes "a.txt" and "a.dat" stays. If the extension is required,
// "a.dat" becomes "a.dat.txt", "a.tx" is completed to "a.txt", and "a.TXT" stays as typed.
CString ApplyDefaultExtension(const CString& path, const CString& defExt, bool required) {
  CString ext = defExt;
  while (!ext.IsEmpty() && ext[0] == L'.') ext = ext.Mid(1);
  if (ext.IsEmpty() || path.IsEmpty()) return path;
  // Looks at the name alone, so a dot in a folder name is not taken for an extension. Without a
  // separator, -1 + 1 starts at 0.
  CString name = path.Mid(LastSeparator(path) + 1);
  if (name.IsEmpty()) return path;
  const int dot = name.ReverseFind(L'.');
  if (required && dot >= 0 && ext[0] != L'*') {
    const CString typed = name.Mid(dot + 1);
    if (typed.CompareNoCase(ext) == 0) return path;
    // A typed beginning of the extension is completed, not doubled. This also covers "a.", where
    // the typed part is empty.
    if (typed.GetLength() < ext.GetLength() && typed.CompareNoCase(ext.Left(typed.GetLength())) == 0)
      return path.Left(path.GetLength() - typed.GetLength()) + ext;
    return path + "." + ext;
  }
  if (dot >= 0) return path;
  // For an extension such as "*.txt" the star is dropped and ".txt" added; a lone "*" adds
  // nothing.
  if (ext[0] == L'*') return path + ext.Mid(1);
  return path + "." + ext;
}

}  // namespace platform

// ---------------------------------------------------------------------------------------------

CFileDialog::CFileDialog(BOOL bOpenFileDialog, OptionalText defExt, OptionalText fileName, DWORD flags,
                         OptionalText filter, CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_defExt(defExt.text),
      m_fileName(fileName.text),
      m_filter(filter.text),
      m_pParentWnd(parent) {
  m_ofn.Flags = flags;
}

INT_PTR CFileDialog::DoModal() {
  platform::FileDialogRequest req;
  req.open = m_bOpenFileDialog != FALSE;
  req.defExt = m_defExt;
  req.defExtRequired = m_defExtRequired;
  req.fileName = m_fileName;
  req.flags = m_ofn.Flags;
  req.filters = platform::ParseFileFilter(m_filter);
  // nFilterIndex counts from 1 and the request from 0, so 2 becomes 1; 0 selects the first filter.
  req.filterIndex = m_ofn.nFilterIndex > 0 ? static_cast<int>(m_ofn.nFilterIndex) - 1 : 0;
  if (req.filterIndex >= static_cast<int>(req.filters.size())) req.filterIndex = 0;
  req.initialDir = m_ofn.lpstrInitialDir;
  if (req.initialDir.IsEmpty()) {
    // A name with a folder opens in that folder.
    req.initialDir = platform::FolderOf(req.fileName);
    // The default is used only if the name brought no folder. Otherwise the folder moves out of
    // the name: "docs/a.txt" opens in "docs" with "a.txt".
    if (req.initialDir.IsEmpty()) req.initialDir = platform::DefaultDialogFolder();
    else req.fileName = req.fileName.Mid(platform::LastSeparator(req.fileName) + 1);
  }
  req.title = m_ofn.lpstrTitle;
  req.parent = m_pParentWnd;
  CString path;
  int r = platform::GetCommonDialogService().FileDialog(req, path);
  // A confirmed dialog without a path counts as cancelled; m_path and the last folder keep their
  // earlier values.
  if (r != IDOK || path.IsEmpty()) return IDCANCEL;
  m_path = platform::ApplyDefaultExtension(path, m_defExt, m_defExtRequired);
  platform::LastFolderUsed() = platform::FolderOf(m_path);
  return IDOK;
}

// Without a slash the search gives -1, so Mid starts at 0 and returns the whole path.
CString CFileDialog::GetFileName() const { return m_path.Mid(m_path.ReverseFind(L'/') + 1); }

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

// Cuts at the last dot: "a.tar.gz" has the title "a.tar" and the extension "gz".
CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const {
  int slash = m_path.ReverseFind(L'/');
  if (slash < 0) return CString();
  return slash == 0 ? CString("/") : m_path.Left(slash);
}

// ---------------------------------------------------------------------------------------------

COLORREF* CColorDialog::GetSavedCustomColors() {
  // As the framework starts them: all white.
  static COLORREF colours[16] = {
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
  // The array is static, so the pointer stays valid and dialogs that keep it share their custom
  // colours.
  return colours;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_pParentWnd(parent) {
  m_cc.Flags = flags;
  m_cc.rgbResult = initial;
  m_cc.lpCustColors = GetSavedCustomColors();
  // An initial value of 0 does not set the flag, so a caller who wants to start from black passes
  // CC_RGBINIT in flags.
  if (initial != 0) m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
  platform::ColorDialogRequest req;
  // Keeps the 24 colour bits and drops the high byte.
  req.initial = m_cc.rgbResult & 0xFFFFFF;
  req.flags = m_cc.Flags;
  req.parent = m_pParentWnd;
  // A caller's own array must have 16 entries, as all are read here and written after IDOK.
  if (m_cc.lpCustColors)
    for (int i = 0; i < 16; ++i) req.custom[i] = m_cc.lpCustColors[i];
  COLORREF chosen = 0;
  int r = platform::GetCommonDialogService().ColorDialog(req, chosen);
  // Cancelling leaves both the colour and the custom colours as they were.
  if (r != IDOK) return IDCANCEL;
  m_cc.rgbResult = chosen & 0xFFFFFF;
  if (m_cc.lpCustColors)
    for (int i = 0; i < 16; ++i) m_cc.lpCustColors[i] = req.custom[i] & 0xFFFFFF;
  return IDOK;
}
