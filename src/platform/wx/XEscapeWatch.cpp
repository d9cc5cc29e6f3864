// Kept apart from the wx files: the X headers define names (None, Bool, KeyPress) that clash
// with theirs.
#include "wx/XEscapeWatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/XI2.h>
#include <X11/keysym.h>
#include <dlfcn.h>

namespace {

// Neither the toolkit's nor the input extension's development headers are installed: their
// functions are found by name in the libraries the toolkit loaded, and the two structures of
// the extension that are used are declared as its library lays them out.
struct XIEventMask {
  int deviceid;
  int mask_len;
  unsigned char* mask;
};
struct XIRawEventHead {
  int type;
  unsigned long serial;
  Bool send_event;
  Display* display;
  int extension;
  int evtype;
  Time time;
  int deviceid;
  int sourceid;
  int detail;  // the key code
};

using FilterFn = int (*)(void*, void*, void*);
using FilterChange = void (*)(void* window, FilterFn, void* data);

template <class Fn>
Fn Find(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

constexpr int kFilterContinue = 0;  // GDK_FILTER_CONTINUE

// The extension's number on `display`, once the raw key presses of the keyboards are asked for
// on its root window; -1 when they cannot be.
int RawKeyPressExtension(Display* display) {
  static int extension = -1;
  static bool asked = false;
  if (asked || !display) return extension;
  asked = true;
  const auto select = Find<int (*)(Display*, Window, XIEventMask*, int)>("XISelectEvents");
  const auto query = Find<Bool (*)(Display*, const char*, int*, int*, int*)>("XQueryExtension");
  int opcode = 0, firstEvent = 0, firstError = 0;
  if (!select || !query || !query(display, "XInputExtension", &opcode, &firstEvent, &firstError)) return extension;
  unsigned char bits[XIMaskLen(XI_RawKeyPress)] = {};
  XISetMask(bits, XI_RawKeyPress);
  // The masters' own selection: the toolkit's, for all devices, stays as it is.
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  if (select(display, DefaultRootWindow(display), &mask, 1) == 0) extension = opcode;
  return extension;
}

Display* g_display = nullptr;

}  // namespace

XEscapeWatch::XEscapeWatch(void* display) {
  g_display = static_cast<Display*>(display);
  if (!g_display) return;
  RawKeyPressExtension(g_display);
  // A null window: the filter sees every event of the display.
  static const auto add = Find<FilterChange>("gdk_window_add_filter");
  if (add) add(nullptr, &XEscapeWatch::OnXEvent, this);
}

XEscapeWatch::~XEscapeWatch() {
  if (!g_display) return;
  static const auto remove = Find<FilterChange>("gdk_window_remove_filter");
  if (remove) remove(nullptr, &XEscapeWatch::OnXEvent, this);
}

int XEscapeWatch::OnXEvent(void* xevent, void*, void* watch) {
  const XEvent* e = static_cast<const XEvent*>(xevent);
  if (!e || !g_display) return kFilterContinue;
  static const auto toKeycode = Find<KeyCode (*)(Display*, KeySym)>("XKeysymToKeycode");
  const KeyCode escape = toKeycode ? toKeycode(g_display, XK_Escape) : 0;
  bool pressed = false;
  if (e->type == KeyPress) {
    pressed = e->xkey.keycode == escape;
  } else if (e->type == GenericEvent && e->xcookie.extension == RawKeyPressExtension(g_display) &&
             e->xcookie.evtype == XI_RawKeyPress && e->xcookie.data) {
    // The toolkit fetched the event's data before its filters run.
    pressed = static_cast<const XIRawEventHead*>(e->xcookie.data)->detail == escape;
  }
  if (pressed) static_cast<XEscapeWatch*>(watch)->m_pressed = true;
  return kFilterContinue;
}
