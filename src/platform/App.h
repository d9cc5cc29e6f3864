// The application base, the settings profile, folders and desktop services.
#pragma once

#include <string_view>

#include <map>

#include "AfxTypes.h"
#include "CString.h"
#include "Files.h"

class CWnd;

// Cursors: standard shapes by their classic ids, the program's own by resource id.
using HCURSOR = int;
constexpr HCURSOR IDC_ARROW = 32512;
constexpr HCURSOR IDC_IBEAM = 32513;
constexpr HCURSOR IDC_WAIT = 32514;
constexpr HCURSOR IDC_CROSS = 32515;
constexpr HCURSOR IDC_SIZEALL = 32646;
constexpr HCURSOR IDC_HAND = 32649;
// Sets the pointer shape; returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);

// Restart-manager support flags (kept as values; Linux has no restart manager).
constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS = 0x7F;

class CWinAppEx {
 public:
  CWinAppEx();
  virtual ~CWinAppEx();
  CWinAppEx(const CWinAppEx&) = delete;
  CWinAppEx& operator=(const CWinAppEx&) = delete;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  // Offered every key and mouse-button press before it is dispatched; TRUE consumes it.
  virtual BOOL PreTranslateMessage(struct MSG* msg) { return FALSE; }

  CWnd* m_pMainWnd = nullptr;
  CString m_pszAppName = "Omvik+";
  CString m_pszHelpFilePath;
  CString m_pszRegistryKey;
  CString m_appUserModelId;
  DWORD m_dwRestartManagerSupportFlags = 0;

  void SetAppID(const CString& id) { m_appUserModelId = id; }
  HCURSOR LoadStandardCursor(HCURSOR id) const { return id; }
  HCURSOR LoadCursor(UINT resourceId) const { return static_cast<HCURSOR>(resourceId); }
  void SetRegistryKey(const CString& key);

  // Settings profile: a key-value file in the user's configuration folder.
  int GetProfileInt(const CString& section, const CString& entry, int defaultValue);
  BOOL WriteProfileInt(const CString& section, const CString& entry, int value);
  CString GetProfileString(const CString& section, const CString& entry, const CString& defaultValue = CString());
  BOOL WriteProfileString(const CString& section, const CString& entry, const CString& value);
};

CWinAppEx* AfxGetApp();

namespace platform {
// Folders of the desktop conventions: $XDG_CONFIG_HOME (or ~/.config) and $XDG_DATA_HOME
// (or ~/.local/share). Empty when neither the variable nor HOME is set.
CString ConfigHome();
CString DataHome();
CString CurrentDirectory();
// The running program's own file.
CString ExecutablePath();

// The folder of help topics (help/ beside the program, or in the source tree).
CString HelpFolder();
void SetHelpFolder(const CString& folder);
// Shows a help topic (a file name such as "START.htm"); a topic without its file shows a page that
// says so.
void ShowHelpTopic(const CString& topic);
// Help mode: the help pointer shows; the next click on a menu item, tool button or dialog opens
// its help, and Escape leaves the mode.
void EnterHelpMode();
// Opens an existing file or a web address with the desktop's default program.
bool OpenWithDesktop(const CString& target);

// Size of the screen in pixels (headless: 1280 by 1024).
CSize ScreenSize();

// The pointer shape last set (tests read it).
HCURSOR CurrentCursor();

// The settings file used by the profile; tests point it elsewhere.
CString ProfilePath();
void SetProfilePath(const CString& path);
}  // namespace platform
