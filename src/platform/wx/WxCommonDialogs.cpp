// The common dialogs over the toolkit's file and colour dialogs.
#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/wx.h>

#include <set>

#include "App.h"
#include "CommonDialogs.h"
#include "WxBackend.h"
#include "wx/WxSurface.h"

namespace platform {

namespace {

// Text crosses to and from the toolkit as UTF-8, so names outside ASCII survive in both
// directions.
wxString ToWxText(const CString& s) { return wxString::FromUTF8(s.Utf8()); }
CString FromWxText(const wxString& s) { return CString(std::string(s.utf8_str())); }

// File systems here tell upper from lower case; the framework's patterns do not. Every pattern
// is offered as written, in lower case and in upper case.
wxString CaseInsensitivePatterns(const CString& patterns) {
  // Holds the spellings already written, so none is offered twice: "*.txt" yields "*.txt;*.TXT",
  // while "*.Txt" yields all three forms.
  std::set<std::wstring> seen;
  wxString out;
  CString rest = patterns.IsEmpty() ? CString("*") : patterns;
  int start = 0;
  while (start <= rest.GetLength()) {
    int semi = rest.Find(L';', start);
    CString one = (semi < 0 ? rest.Mid(start) : rest.Mid(start, semi - start));
    one.Trim();
    if (!one.IsEmpty()) {
      CString lower = one, upper = one;
      lower.MakeLower();
      upper.MakeUpper();
      for (const CString& v : {one, lower, upper}) {
        if (!seen.insert(v.wstr()).second) continue;
        if (!out.empty()) out += ";";
        out += ToWxText(v);
      }
    }
    if (semi < 0) break;
    start = semi + 1;
  }
  // A list of nothing but separators and blanks, such as " ; ", leaves no pattern, so it falls
  // back to matching everything, as an empty list does.
  return out.empty() ? wxString("*") : out;
}

class WxDialogs : public CommonDialogService {
 public:
  // Writes path only when it returns IDOK; on IDCANCEL the caller's value stays as it was.
  int FileDialog(const FileDialogRequest& req, CString& path) override {
    auto filters = req.filters;
    int index = req.filterIndex;
    CString name = req.fileName;
    // The wildcard becomes an extra first filter, serving as both label and pattern, and index 0
    // selects it. The name is then cleared so the pattern is not offered as a file name.
    if (HasWildcard(name)) {
      // A wildcard as the initial name lists the files it matches, as the framework's dialog does.
      filters.insert(filters.begin(), {name, name});
      name.Empty();
      index = 0;
    }
    if (filters.empty()) filters.emplace_back(CString("All files (*)"), CString("*"));
    wxString wildcard;
    // Label and patterns alternate, split by "|", while ";" separates patterns within one filter:
    // "Text|*.txt;*.TXT|All|*".
    for (const auto& f : filters) {
      if (!wildcard.empty()) wildcard += "|";
      wildcard += ToWxText(f.first) + "|" + CaseInsensitivePatterns(f.second);
    }
    long style = req.open ? wxFD_OPEN : wxFD_SAVE;
    if (!req.open && (req.flags & OFN_OVERWRITEPROMPT)) style |= wxFD_OVERWRITE_PROMPT;
    if (req.open && (req.flags & OFN_FILEMUSTEXIST)) style |= wxFD_FILE_MUST_EXIST;
    const wxString title = req.title.IsEmpty() ? wxString(req.open ? "Open" : "Save As") : ToWxText(req.title);
    wxString dir = ToWxText(req.initialDir);
    // Only a refused overwrite goes round again, with a new dialog built from the updated dir,
    // name and index.
    for (;;) {
      wxFileDialog dlg(ModalParent(), title, dir, ToWxText(name), wildcard, style);
      if (index >= 0 && index < static_cast<int>(filters.size())) dlg.SetFilterIndex(index);
      if (dlg.ShowModal() != wxID_OK) return IDCANCEL;
      const CString chosen = FromWxText(dlg.GetPath());
      if (chosen.IsEmpty()) return IDCANCEL;
      const CString final = ApplyDefaultExtension(chosen, req.defExt, req.defExtRequired);
      // The toolkit asked about the name as typed; a name that gained its extension is asked
      // about here.
      if (!req.open && final != chosen && (req.flags & OFN_OVERWRITEPROMPT) && FileExists(final)) {
        // Without a slash ReverseFind gives -1, so Mid starts at 0 and keeps the whole name.
        const CString shown = final.Mid(final.ReverseFind(L'/') + 1);
        int answer = wxMessageBox(ToWxText(MessageTextFittingScreen(shown + " already exists.\nDo you want to replace it?")), title,
                                  wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, ModalParent());
        if (answer != wxYES) {
          // The dialog reopens where the user left it, with the name as chosen before the
          // extension was added.
          dir = dlg.GetDirectory();
          name = chosen.Mid(chosen.ReverseFind(L'/') + 1);
          index = dlg.GetFilterIndex();
          continue;
        }
      }
      path = final;
      return IDOK;
    }
  }

  // Cancelling returns before colour or req.custom is written, so changes to the custom colours
  // are kept only on OK.
  int ColorDialog(ColorDialogRequest& req, COLORREF& colour) override {
    wxColourData data;
    data.SetChooseFull((req.flags & CC_FULLOPEN) != 0);
    data.SetColour((req.flags & CC_RGBINIT) ? ToWx(req.initial) : *wxBLACK);
    for (int i = 0; i < 16; ++i) data.SetCustomColour(i, ToWx(req.custom[i]));
    wxColourDialog dlg(ModalParent(), &data);
    if (dlg.ShowModal() != wxID_OK) return IDCANCEL;
    const wxColourData& out = dlg.GetColourData();
    const wxColour c = out.GetColour();
    colour = RGB(c.Red(), c.Green(), c.Blue());
    for (int i = 0; i < 16; ++i) {
      const wxColour k = out.GetCustomColour(i);
      // A slot without a valid colour keeps the caller's earlier value.
      if (k.IsOk()) req.custom[i] = RGB(k.Red(), k.Green(), k.Blue());
    }
    return IDOK;
  }
};

}  // namespace

CommonDialogService* WxCommonDialogs() {
  // Built on the first call and shared by all callers, who must not delete it. It has no fields,
  // so nothing carries over between dialogs.
  static WxDialogs s;
  return &s;
}

}  // namespace platform
