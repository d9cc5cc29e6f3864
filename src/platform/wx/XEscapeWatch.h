// Escape pressed while a watch lives, seen as the X server delivers it: every press of the key
// while the program is in front, whichever window has the keyboard. A window manager may give
// the keyboard to none of the program's windows for a moment (a busy window answers its offer
// late), and a press then reaches no window at all: the server's raw key events still show it.
// Without an X display (another GDK backend) it sees nothing.
#pragma once

class XEscapeWatch {
 public:
  // `display`: the program's X display, or null.
  explicit XEscapeWatch(void* display);
  ~XEscapeWatch();
  XEscapeWatch(const XEscapeWatch&) = delete;
  XEscapeWatch& operator=(const XEscapeWatch&) = delete;

  bool Pressed() const { return m_pressed; }

 private:
  static int OnXEvent(void* xevent, void* event, void* watch);
  bool m_pressed = false;
};
