// Small helpers shared by the input dialogs of the simplified and tiered geometry.
#pragma once

#include <cstddef>

#include "Wnd.h"

// Takes the number in field `id` into `value` when the field holds one, and otherwise leaves
// `value` as it is without a prompt. Paints and pointer moves read the fields this way: a prompt
// there would come back at every repaint or movement of the mouse.
inline void ReadNumberQuietly(const CDialog& dlg, int id, double& value) {
  double v = 0;
  if (ParseDoubleText(dlg.GetDlgItemTextStr(id), &v)) value = v;
}

// The same for a whole number.
inline void ReadIntQuietly(const CDialog& dlg, int id, int& value) {
  int v = 0;
  if (ParseIntText(dlg.GetDlgItemTextStr(id), &v)) value = v;
}

// Refuses at OK a value past a bound of physical sense, beyond which a value only overflows the
// runs (app/UsableValues.h): `shown` in the units shown, `factor` from SI to those units, `limit`
// in SI. Shows a message naming the bound in the units shown and puts the focus back in field
// `id`; true when refused.
inline bool RefusedBeyondBound(CDialog& dlg, int id, const CString& what, double shown, double factor, double limit,
                               const char* unit) {
  if (!(shown > limit * factor)) return false;
  AfxMessageBox(what + CString::Formatted(" should not exceed %.0f %s.\nPlease correct.", limit * factor, unit),
                MB_ICONEXCLAMATION);
  dlg.GotoDlgCtrlId(id);
  return true;
}

// At OK, which Enter presses too: with the focus in a field of the Enter `cycle`, moves it on to
// the next field (from the last to the first). True only with the focus on the OK button itself.
template <std::size_t N>
bool OkFromOkButton(CDialog& dlg, const int (&cycle)[N]) {
  const CWnd* focus = dlg.GetFocus();
  const int focusId = focus ? focus->GetDlgCtrlID() : 0;
  for (std::size_t k = 0; k < N; ++k) {
    if (focusId == cycle[k]) {
      dlg.GotoDlgCtrlId(cycle[(k + 1) % N]);
      return false;
    }
  }
  return focusId == IDOK;
}

// Guards a leave-field handler that may move the focus back: moving the focus out of another
// field with a handler of its own must not start that handler while the first one runs.
class FocusHandlerGuard {
 public:
  explicit FocusHandlerGuard(bool& busy) : m_busy(busy), m_entered(!busy) { m_busy = true; }
  ~FocusHandlerGuard() {
    if (m_entered) m_busy = false;
  }
  FocusHandlerGuard(const FocusHandlerGuard&) = delete;
  FocusHandlerGuard& operator=(const FocusHandlerGuard&) = delete;
  // False when another handler of the dialog is already running.
  bool Entered() const { return m_entered; }

 private:
  bool& m_busy;
  bool m_entered;
};
