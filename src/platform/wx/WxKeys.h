// Keys that one window of the program passes on to another under wxWidgets.
#pragma once

class wxKeyEvent;
class wxWindow;

namespace platform {

// The main window's menus name their shortcuts (Ctrl+S, the underlined letter of a title, F10 for
// the bar): a key pressed in another window of the program (the Main Menu, the help window) that
// this window does not use itself is offered to them. True when they took it. Nothing is offered
// while a modal dialog is up: it blocks the main window. Called from the window's key hook, while
// the toolkit dispatches the key.
bool OfferKeyToMainWindow(wxWindow* from, const wxKeyEvent& key);

// Whether a modal dialog, the program's or the toolkit's, is up.
bool AnyModalOpen();

}  // namespace platform
