// The help window and help mode under wxWidgets.
#pragma once

#include <functional>

#include "CString.h"

class wxEvent;
class wxFrame;
class wxHtmlWindow;
class wxWindow;

namespace platform::wxhelp {

// Shows `topic` (a file name in the help folder) in the help window, made beside `beside` (the
// dialog the user works in, or nullptr) when it is not open yet. A topic without its file shows a
// page that says so.
void ShowTopic(const CString& topic, wxWindow* beside);

// The help window and its page; nullptr while it is closed.
wxFrame* Window();
wxHtmlWindow* View();

// Help mode: the help pointer shows and the next click asks the clicked window for its help.
void EnterHelpMode();
void LeaveHelpMode();
bool InHelpMode();

// Who answers a click in help mode: each resolver gets the window under the click and returns
// true when it opened that window's help.
void AddHelpClickResolver(std::function<bool(wxWindow*)> resolver);

// Help mode's part of the application's event filter: -1 to let the event go on, 1 when help mode
// took it (the click that asked for help, the Escape that left the mode).
int FilterEvent(wxEvent& e);

}  // namespace platform::wxhelp
