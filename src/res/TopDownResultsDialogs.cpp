// Dialog template of the Top-Down results window and its menu. Positions and sizes in dialog
// units; the controls stand in two columns along the top left over the figure, which covers the
// whole client area, and leave free the band below them where the figure writes the selected
// layer's number and values (from 450 pixels down, 50 pixels from the left).
#include <iterator>

#include "DialogTemplate.h"
#include "Frame.h"

namespace {

// Builds the results window and its menu, then registers both during start-up. The two are tied
// only by the number 598: the template names it as its menu and the menu carries it as its id, so
// both must change together. Many menu entries also reuse the number of a check box or button in
// the window, so the same command number can come from either place. The style below joins the
// frame, system menu, resizing and maximised flags for this one template.
constexpr UINT kMaximised = DS_MODALFRAME | DS_SYSMENU | DS_RESIZABLE | DS_MAXIMIZE;

// The template is first made with its plain fields and an empty control list, which is filled from
// a local array before the return. The controls are copied into the template, so it does not
// depend on the array once the function has ended.
DialogTemplate LargeFigureTemplate() {
  DialogTemplate t{.id = 771, .name = "IDD_LARGE_FIGURE", .cx = 598, .cy = 368, .caption = "Large Figure",
                   .style = kMaximised, .controls = {}, .menu = 598};
  // The left column spans x = 5 to 122 and the right one 130 to 251. The two-line boxes at y =
  // 111, 17 high, are centred on their 10-high neighbours at 114: 119.5 against 119. The
  // safety-factor formula at x = 390 is put together from separate controls: a frame 1 unit high
  // at y = 24 is the fraction bar, with the numerator at 15 and the denominator at 27. All its
  // parts and the note under it start with CS_HIDDEN, so they have to be shown and hidden
  // together.
  const ControlTemplate controls[] = {
      {CtlKind::PushButton, 1009, "R E F R E S H", 5, 5, 117, 16},
      {CtlKind::Static, IDC_STATIC, "Display Results for Layer:", 5, 25, 110, 8},
      {CtlKind::Edit, 1054, "", 5, 35, 24, 12, CS_BORDER},
      {CtlKind::PushButton, 1003, "+", 32, 35, 14, 12},
      {CtlKind::PushButton, 1008, "\xE2\x80\x93", 48, 35, 14, 12},
      {CtlKind::Static, 1058, "(Max 99 layers)", 65, 37, 57, 8},
      {CtlKind::Static, IDC_STATIC, "Set Graphic Scale of Results:", 5, 52, 110, 8},
      {CtlKind::PushButton, 1001, "+", 5, 62, 14, 12},
      {CtlKind::PushButton, 1002, "\xE2\x80\x93", 21, 62, 14, 12},
      {CtlKind::PushButton, 1018, "Save Settings", 62, 61, 60, 14},
      {CtlKind::CheckBox, 1007, "T-req.", 5, 80, 50, 10},
      {CtlKind::CheckBox, 1020, "Critical Circle", 58, 80, 64, 10},
      {CtlKind::Static, IDC_STATIC, "Design Distribution (Fs-po=const.) of Pullout Resistance:", 5, 94, 117, 16,
       CS_MULTILINE},
      // The check boxes are wide enough for their words at the dialog's font: narrower, their
      // captions would be set smaller than their neighbours'.
      {CtlKind::CheckBox, 1053, "Rear", 5, 114, 32, 10},
      {CtlKind::CheckBox, 1004, "Front", 37, 114, 32, 10},
      {CtlKind::CheckBox, 1005, "Adjusted\nFront", 72, 111, 50, 17, CS_MULTILINE},
      {CtlKind::Static, IDC_STATIC, "Actual distribution of Fs-po(X) on Pullout Resistance:", 5, 132, 117, 16,
       CS_MULTILINE},
      {CtlKind::CheckBox, 1057, "Rear", 5, 152, 32, 10},
      {CtlKind::CheckBox, 1011, "Front", 37, 152, 32, 10},
      {CtlKind::CheckBox, 1019, "Adjusted\nFront", 72, 149, 50, 17, CS_MULTILINE},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 22, 172, 11, 11},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 8, 184, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 22, 184, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 36, 184, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 22, 196, 11, 11},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 62, 182, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 82, 182, 18, 15},
      {CtlKind::Static, 1178, "X = ", 5, 212, 58, 8},
      {CtlKind::Static, 1177, "Y = ", 64, 212, 58, 8},
      {CtlKind::GroupBox, IDC_STATIC, "Results:", 130, 24, 121, 56},
      {CtlKind::CheckBox, 1012, "All T-req.", 135, 35, 52, 10},
      {CtlKind::CheckBox, 1107, "Locus of Tmax", 187, 35, 63, 10},
      {CtlKind::CheckBox, 1108, "Critical Circles", 135, 47, 70, 10},
      {CtlKind::PushButton, 1115, "Tabulated Results", 135, 60, 112, 15},
      {CtlKind::GroupBox, IDC_STATIC, "Pullout:", 130, 83, 121, 38},
      {CtlKind::CheckBox, 1055, "All Rears", 135, 94, 52, 10},
      {CtlKind::CheckBox, 1056, "All Fronts", 189, 94, 58, 10},
      {CtlKind::CheckBox, 1006, "All Adjusted Fronts", 135, 106, 100, 10},
      {CtlKind::GroupBox, IDC_STATIC, "Display:", 130, 124, 121, 28},
      {CtlKind::CheckBox, 1010, "Tension  Map", 135, 136, 62, 10},
      {CtlKind::PushButton, 1093, "Show Values", 199, 134, 48, 14, CS_HIDDEN},
      {CtlKind::PushButton, 1094, "Tmax, To for all layers", 130, 156, 121, 14, CS_HIDDEN},
      {CtlKind::PushButton, 1095, "Details: min(Fs) Front / Rear", 130, 172, 121, 14, CS_HIDDEN},
      {CtlKind::PushButton, 1276, "Horizontal Displacements", 130, 188, 121, 14, CS_HIDDEN},
      {CtlKind::PushButton, 1123, "About To: Important", 132, 5, 80, 15},
      {CtlKind::PushButton, IDCANCEL, "Essential", 217, 5, 50, 15},
      {CtlKind::DefPushButton, IDOK, "&OK", 272, 5, 50, 15},
      {CtlKind::Static, 1021, "Factor  of  Safety  against  pullout :", 390, 5, 160, 8, CS_HIDDEN},
      {CtlKind::Static, 1120, "Fs(x) =", 390, 21, 30, 8, CS_HIDDEN},
      {CtlKind::Static, 1121, "Pullout Resistance at X", 422, 15, 100, 8, CS_CENTER | CS_HIDDEN},
      {CtlKind::Frame, 1338, "", 422, 24, 100, 1, CS_HIDDEN},
      {CtlKind::Static, 1122, "Treq. (X)", 422, 27, 100, 8, CS_CENTER | CS_HIDDEN},
      {CtlKind::Static, 1339,
       "NOTE: In calculating Fs(X) pullout at the front, the impact of connection strength (CoSt) and/or force "
       "between stacked facing units (Rh) is ignored.  That is, pullout resistance at location X does not "
       "consider CoSt and/or Rh.",
       390, 40, 200, 34, CS_MULTILINE | CS_HIDDEN},
      {CtlKind::Static, 1154, "IDD_LARGE_FIGURE", 5, 224, 80, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

const auto Command = MenuItem::Command;
const auto Popup = MenuItem::Popup;

// Seven of the thirteen entries carry the number of a control in the window, for example 1012 and
// 1055. The other six have numbers of their own, even where a button has a like caption: the
// tabulated results are 32773 here but 1115 on the button, and the horizontal displacements 32871
// against 1276. Code that reacts to these commands must know both numbers.
MenuTemplate Menu598() {
  MenuTemplate t;
  t.id = 598;
  t.popups = {
      Popup("RESULTS", {Command("Ta&bulated Results", 32773), Command("All T-required", 1012),
                        Command("All Locus points", 1107), Command("All Critical Circles", 32874),
                        Command("Pullout at Rear", 1055), Command("Pullout at Front", 1056),
                        Command("Adjusted pullout at Front", 1006)}),
      Popup("DISPLAY", {Command("Show Tension Map", 1010), Command("Tmax, To for all layers", 1094),
                        Command("Min. Pullout Front and Rear", 32872), Command("Horizontal Displacement", 32871)}),
      Popup("SETTINGS", {Command("Setting of Soil &Colors", 32843), Command("Setting of Reinforcement Colors", 32844)}),
  };
  return t;
}

// The builders run here, at start-up, and each registrar follows the constant it takes.
const DialogTemplate kLargeFigure = LargeFigureTemplate();
const DialogTemplateRegistrar kRegisterLargeFigure(kLargeFigure);
const MenuTemplate kMenu598 = Menu598();
const MenuTemplateRegistrar kRegisterMenu598(kMenu598);

}  // namespace
