/*
 * Writes and removes the two files that tell the desktop about the project file type. The desktop
 * entry and the MIME package share the type name application/x-omvik-project, which links a
 * project file to the program, so a change of that name must be made in both texts. Registering
 * and unregistering take their paths from the same two functions.
 */
#include "shell/DesktopRegistration.h"

#include <cstdio>

#include "App.h"

namespace {
bool WriteWhole(const CString& path, const std::string& text) {
  int slash = path.ReverseFind(L'/');
  // The folder is created first; a path without a slash, or with its only slash in front, skips
  // this step.
  if (slash > 0 && !platform::EnsureDirectory(path.Left(slash))) return false;
  return platform::WriteFileReplacing(path, text);
}

// The Exec line quotes the path as the desktop entry format asks: backslash, quote, backtick
// and dollar are escaped inside double quotes.
std::string QuoteExec(const std::string& path) {
  // For example, /opt/a$b becomes "/opt/a\$b", with the quotes as part of the result.
  std::string out = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
}  // namespace

CString DesktopEntryPath(const CString& dataHome) { return dataHome + "/applications/omvik.desktop"; }
CString MimePackagePath(const CString& dataHome) { return dataHome + "/mime/packages/omvik.xml"; }

bool RegisterProjectFileType(const CString& dataHome, const CString& exePath) {
  // An empty data folder would turn the paths into /applications and /mime at the file system's
  // root.
  if (dataHome.IsEmpty() || exePath.IsEmpty()) return false;
  std::string entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Omvik+\n"
      "Comment=Stability analysis of reinforced and unreinforced slopes and walls\n"
      "Exec=" + QuoteExec(exePath.Utf8()) + " %f\n"
      "MimeType=application/x-omvik-project;\n"
      "Categories=Science;Engineering;\n"
      "Terminal=false\n"
      "Actions=Print;\n"
      "\n"
      "[Desktop Action Print]\n"
      "Name=Print\n"
      "Exec=" + QuoteExec(exePath.Utf8()) + " /p %f\n";
  std::string mime =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"application/x-omvik-project\">\n"
      "    <comment>Omvik Files</comment>\n"
      "    <glob pattern=\"*.QRDp\"/>\n"
      "    <glob pattern=\"*.qrdp\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n";
  bool ok = WriteWhole(DesktopEntryPath(dataHome), entry);
  // The write stands before `ok`, so the MIME file is attempted even when the desktop entry
  // failed.
  return WriteWhole(MimePackagePath(dataHome), mime) && ok;
}

bool UnregisterProjectFileType(const CString& dataHome) {
  if (dataHome.IsEmpty()) return false;
  bool ok = true;
  for (const CString& p : {DesktopEntryPath(dataHome), MimePackagePath(dataHome)}) {
    // A file that does not exist counts as removed, and a failure on the first does not keep the
    // second.
    if (platform::FileExists(p) && std::remove(p.Utf8().c_str()) != 0) ok = false;
  }
  return ok;
}
