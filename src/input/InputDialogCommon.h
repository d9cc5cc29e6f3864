// Small pieces every reinforcement dialog uses: the caption by text mode, the resource-name
// label, the display factors of the unit system, the numbered message box, help topics and the
// grey background of the input dialogs.
#pragma once

#include "App.h"
#include "Wnd.h"
#include "app/AppConstants.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"

constexpr COLORREF INPUT_DIALOG_GREY = RGB(192, 192, 192);

// The caption, with "(G)" appended in German text mode.
inline CString CaptionByTextMode(const char* english) {
  CString c(english);
  if (theApp.m_isGermanText) c += "(G)";
  return c;
}

inline void HideDialogIdLabel(CDialog& dlg) {
  if (theApp.m_hideDialogIdLabel == 1)
    if (CWnd* w = dlg.GetDlgItem(kDialogIdLabel)) w->ShowWindow(SW_HIDE);
}

// Display factors: a display value is the stored value times its factor (all 1 in SI units).
struct DisplayFactors {
  bool english = false;
  double length = 1, pressure = 1, lineLoad = 1, force = 1, unitWeight = 1;
  double mm = 1, mpa = 1, mm2 = 1;  // metallic: mm to inch, MPa to ksi, mm2 to in2
  static DisplayFactors Of(int unitSystem) {
    DisplayFactors f;
    if (unitSystem == UNITS_ENGLISH) {
      f.english = true;
      f.length = LENGTH_FACTOR_ENGLISH;
      f.pressure = PRESSURE_FACTOR_ENGLISH;
      f.lineLoad = LINE_FORCE_FACTOR_ENGLISH;
      f.force = FORCE_FACTOR_ENGLISH;
      f.unitWeight = UNIT_WEIGHT_FACTOR_ENGLISH;
      f.mm = METAL_DIMENSION_FACTOR_ENGLISH;
      f.mpa = METAL_STRENGTH_FACTOR_ENGLISH;
      f.mm2 = METAL_AREA_FACTOR_ENGLISH;
    }
    return f;
  }
  static DisplayFactors Current() { return Of(theApp.m_unitSystem); }

  // Sets the unit members of a dialog that keeps them under these names.
  template <class Dialog>
  void SetMembers(Dialog& d) const {
    d.m_isEnglish = english ? 1 : 0;
    d.m_lengthFactor = length;
    d.m_pressureFactor = pressure;
    d.m_lineLoadFactor = lineLoad;
    d.m_forceFactor = force;
    d.m_unitWeightFactor = unitWeight;
  }
};

// Shows one numbered message: construct, call the setter, show, destroy.
template <typename Setter>
void ShowPolicing(Setter setter) {
  CPolicing box;
  setter(box);
  box.DoModal();
}

inline void ShowInputHelp(const char* topic) { platform::ShowHelpTopic(topic); }
