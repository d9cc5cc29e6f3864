// The entry points of the wxWidgets backend. The toolkit itself stays inside src/platform/wx;
// this header names none of its types beyond a forward declaration.
#pragma once

#include <functional>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"
#include "Gdi.h"

class CWinAppEx;
class wxWindow;
class CWnd;
class CFrameWnd;
class CDialog;

namespace platform {

// Runs the program under wxWidgets: initialises the toolkit, installs the backend, makes the
// application object through `makeApp`, runs its InitInstance and, while a main window exists,
// the event loop; returns the process exit code.
int RunWxApplication(int argc, char** argv, const std::function<CWinAppEx*()>& makeApp);

// Initialises the toolkit and installs the backend without running a loop (GUI tests).
bool InitWxBackend(int argc, char** argv);
void ShutdownWxBackend();

// The wx window of a platform window (nullptr when it has none).
wxWindow* WxWindowOf(CWnd* wnd);

// The window a modal window opened now belongs to: the innermost modal dialog that is up, else
// the Main Menu, else the main window; never one that is hidden, being deleted or waiting for
// deletion (nullptr when none is left). The modal window is kept above it, and so above every
// window of the program it blocks.
wxWindow* ModalParent();

// `text` with every word too wide for a message box on the screen (a long path, a long name)
// broken into lines, so that the box fits the screen; other words are left to the toolkit.
CString MessageTextFittingScreen(const CString& text);

// Saves a screenshot of a window (with its children) as a PNG file.
bool SaveWindowScreenshot(CWnd* wnd, const char* pngPath);
// Saves a screenshot of the open print preview's frame; false when no preview is open.
bool SavePrintPreviewScreenshot(const char* pngPath);

// What GUI tests compare a screenshot with the screen by: the colour of a pixel of a PNG file,
// and the colour the screen shows at a screen point; kNoPixel where there is none.
constexpr COLORREF kNoPixel = 0xFFFFFFFF;
COLORREF PngPixel(const char* pngPath, CPoint p);
COLORREF ScreenPixel(CPoint p);
// The pixels of a PNG file (GUI tests compare two screenshots); false when it cannot be read.
bool ReadPng(const char* pngPath, PixelImage& image);

// Whether the screen and images take an indexed image (on unless turned off): GUI tests turn it
// off to see the same picture drawn by primitives.
void SetIndexedImagesTaken(bool taken);

// The modal dialog shown last and still open (GUI tests drive it), or nullptr.
::CDialog* TopModalDialog();

// Runs the toolkit's event loop until the last top-level window is gone.
void RunEventLoop();

// Delivers a key press to a window as the toolkit would (GUI tests).
void SimulateKeyPress(CWnd* wnd, int keyCode);

// Runs `fn` from the event loop after `ms` milliseconds.
void CallLater(int ms, std::function<void()> fn);

// The help window's page, as its file and as the text a reader sees (GUI tests); empty when no
// help window is open.
CString HelpWindowPage();
CString HelpWindowText();
bool SaveHelpWindowScreenshot(const char* pngPath);
void CloseHelpWindow();

// The screen rectangle of the first link to `href` on the help window's page; empty when none.
CRect HelpLinkScreenRect(const CString& href);

// The screen rectangle of a window or control (GUI tests click its centre).
CRect ScreenRectOf(CWnd* wnd);
// The text a pane of the frame's status bar shows now.
CString StatusPaneText(CFrameWnd* frame, int pane);
// Whether the frame's menu bar shows the item of command `id` with a check mark.
bool MenuItemChecked(CFrameWnd* frame, UINT id);
// Where the item of command `id` of the frame's menu bar shows on the screen while its menu is
// open; empty when it does not show.
CRect MenuItemScreenRect(CFrameWnd* frame, UINT id);

// The rectangle of a control in the window that holds it, in pixels, as shown (GUI tests).
CRect ControlRectOf(CWnd* control);

// The caption help button ("?") of a dialog in its client area, and a window's client size, in
// pixels as shown (GUI tests); empty when there is none.
CRect CaptionHelpButtonRect(CWnd* dialog);
CSize ClientSizeOf(CWnd* wnd);
// The point size a button's, check box's or radio button's caption is drawn at (GUI tests).
double LabelPointSize(CWnd* control);

// Where the toolkit cuts a control's text (GUI tests): empty when every label of the control shows
// whole inside it, else what the cut label needs and what it has.
CString TextClipping(CWnd* control);

// What a grid control shows (GUI tests), in its model's numbering: the lines of a header cell
// (header row k, 0 the first) as drawn, and the size of a data cell in pixels (column 0: its row
// number).
std::vector<CString> GridHeaderLines(CWnd* grid, long col, int k);
CSize GridCellSize(CWnd* grid, long col, long row);
// Where a data cell (column 0: its row number) shows on the screen, scrolled into view first.
CRect GridCellScreenRect(CWnd* grid, long col, long row);

// Whether a check box or radio button shows checked on the screen (GUI tests).
bool ShowsChecked(CWnd* control);

// Moves the pointer to a screen point and clicks the left button there: real input through the
// X server (GUI tests).
void ClickAtScreen(CPoint p);

}  // namespace platform
