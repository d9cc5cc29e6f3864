// Dialog templates of the two-part (translational) results: the results dialog and its menu,
// the tabulated results, the slice information, the additional slice details and the Spencer
// report. Positions and sizes in dialog units.
#include <iterator>

#include "DialogTemplate.h"
#include "Frame.h"

namespace {

// Used by the results dialog alone. The three-part results dialog combines the same flags without
// DS_MAXIMIZE, and the other dialogs here name no style, so they keep the default of
// DialogTemplate.
constexpr UINT kMaximised = DS_MODALFRAME | DS_SYSMENU | DS_RESIZABLE | DS_MAXIMIZE;

// Fills the template in two steps, first the header fields and then the control list copied in
// from a local array; the other template functions here work the same way. An id has its meaning
// only within its own dialog: 1120 is a hidden text here but the More Slice Details button in the
// slice dialogs, and 1094 is the bearing load button here but EXCEL in the slice information.
DialogTemplate ResultsDS2PartTemplate() {
  // The menu number must equal the id that Menu595 sets below, so the two change together.
  // Designated initialisers have to follow the order in which DialogTemplate declares its fields.
  DialogTemplate t{.id = 747, .name = "IDD_RESULTS_DS_2PART", .cx = 526, .cy = 393,
                   .caption = "Results of Translational Analysis (Direct Sliding)", .style = kMaximised,
                   .controls = {}, .menu = 595};
  // The movement buttons form a cross around FIT_SCREEN at (171, 123): left and right stand 14
  // units away at x 157 and 185, up and down 12 units away at y 111 and 135. The statement on the
  // right starts hidden and is split into one-line texts 9 units apart, from y 120 to 192, with
  // its Hide button at 202. Its ids run from 1125 to 1130 and from 1135 to 1137; 1131 is the Show
  // Scale box, so a plain loop from 1125 to 1137 would catch that box too.
  const ControlTemplate controls[] = {
      {CtlKind::PushButton, 1009, "R E F R E S H", 44, 7, 180, 16},
      {CtlKind::DefPushButton, IDOK, "&OK", 231, 7, 50, 16},
      {CtlKind::Static, 1304, "Fs minimum found in this run = 1234.56", 290, 7, 170, 8},
      {CtlKind::Static, 1210, "Minimum Fs (reinf. layer #100) = 1234.56", 290, 18, 170, 8},
      {CtlKind::Static, IDC_STATIC, "Results for Layer:", 44, 30, 60, 8},
      {CtlKind::Edit, 1054, "", 105, 28, 27, 13, CS_BORDER},
      {CtlKind::Static, 1058, "(Max. 100 layers)", 136, 30, 70, 8},
      {CtlKind::PushButton, 1003, "+", 105, 44, 19, 13},
      {CtlKind::PushButton, 1008, "\xE2\x80\x93", 127, 44, 19, 13},
      {CtlKind::PushLikeCheck, 1285, "&Toe/Foundation Level", 60, 61, 86, 14},
      {CtlKind::Bitmap, 1119, "#366", 60, 78, 86, 20, CS_HIDDEN},
      {CtlKind::PushButton, 1301, "R&eRun...", 152, 61, 72, 36, CS_MULTILINE | CS_DISABLED},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 159, 148, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 177, 148, 18, 15},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 157, 123, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 185, 123, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 171, 135, 11, 11},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 171, 111, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 171, 123, 11, 11},
      {CtlKind::Static, 1178, "x=12345678", 152, 167, 72, 8},
      {CtlKind::Static, 1177, "y=12345678", 152, 180, 72, 8},
      {CtlKind::CheckBox, 1131, "Show Scale", 152, 196, 60, 12},
      {CtlKind::CheckBox, 1086, "Gridlines", 152, 209, 60, 12},
      {CtlKind::Static, 1121, "Right-click to change Type or Length of reinf. or soil parameters.", 150, 226, 91, 27,
       CS_CENTER},
      {CtlKind::PushButton, 1163, "Capture Kh_y (i.e., seismic coefficient value for which Fs=1.0)", 44, 300, 100, 26,
       CS_MULTILINE},
      {CtlKind::PushButton, 1094, "Show: Implied bearing load and eccentricity", 44, 330, 160, 14},
      {CtlKind::PushButton, 1122, "Show 2-part wedges at toe elevation and respective normal stress distribution", 44,
       347, 160, 22, CS_MULTILINE | CS_HIDDEN},
      {CtlKind::Static, 1120, "", 60, 256, 200, 40, CS_HIDDEN | CS_MULTILINE},
      {CtlKind::Static, 1125, "The wedge at toe elevation acts on the foundation as a footing of width B:", 254, 120,
       260, 8, CS_HIDDEN},
      {CtlKind::Static, 1126, "its base carries the normal stress drawn on it, whose resultant is the", 254, 129, 260,
       8, CS_HIDDEN},
      {CtlKind::Static, 1127, "implied bearing load.  The load acts at the eccentricity e from the", 254, 138, 260,
       8, CS_HIDDEN},
      {CtlKind::Static, 1128, "centre line CL of the footing.", 254, 147, 260, 8, CS_HIDDEN},
      {CtlKind::Static, 1129, "Use the load and its eccentricity to check the bearing capacity", 254, 156, 260, 8,
       CS_HIDDEN},
      {CtlKind::Static, 1130, "of the foundation below the toe.", 254, 165, 260, 8, CS_HIDDEN},
      {CtlKind::Static, 1135, "Fs-sliding is the factor of safety against sliding of that wedge;", 254, 174, 260, 8,
       CS_HIDDEN},
      {CtlKind::Static, 1136, "theta is the inclination of its interslice force.", 254, 183, 260, 8, CS_HIDDEN},
      {CtlKind::Static, 1137, "", 254, 192, 260, 8, CS_HIDDEN},
      {CtlKind::PushButton, 1138, "Hide Statement", 254, 202, 60, 13, CS_HIDDEN},
      {CtlKind::Static, 1154, "IDD_RESULTS_DS_2PART", 7, 380, 100, 8},
  };
  // The array takes its length from its rows and the copy runs from begin to end, so a row can be
  // added or removed with no count to update.
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// Short names for the MenuItem factories used by Menu595. They stand above kMenu595, whose
// initialiser calls that function, because constants in one file are initialised from top to
// bottom.
const auto Command = MenuItem::Command;
const auto Separator = MenuItem::Separator;
const auto Popup = MenuItem::Popup;

// An ampersand marks the keyboard letter of an entry, so letters should differ within one popup;
// RESULTS uses T, F, S, H, C and W. Commands found both here and in menu 596 share their ids,
// except Display Safety Map, which is 32784 here and 32804 there.
MenuTemplate Menu595() {
  MenuTemplate t;
  t.id = 595;
  t.popups = {
      Popup("&RESULTS", {Command("&Tabulated Results", 32773), Separator(), Command("&Fs Distribution", 32775),
                         Command("&Show T-available", 32777), Separator(), Command("S&how Spencer's Run", 32778),
                         Command("Sli&ce Information", 32780), Separator(),
                         Command("Sample of Analyzed &Wedges", 32782)}),
      Popup("&DISPLAY", {Command("&Slices", 32785), Command("&Effective normal stress", 32787),
                         Command("&Water Pressure", 32789), Command("&Line of Thrust", 32791), Separator(),
                         Command("&All of the Above", 32793), Separator(), Command("Display Safety &Map", 32784)}),
      Popup("  &PLOT / PRINT", {Command("&Capture Screen as Bitmap File", 32796), Separator(),
                                Command("How to Print Rep&ort", 32798)}),
      Popup("CAPTURE SAFETY MAP", {Command("Capture Safety Map for Printout", 32800)}),
  };
  return t;
}

DialogTemplate TabulatedTemplate() {
  DialogTemplate t{.id = 751, .name = "IDD_RESULTS_TABULATED_DS_2PART", .cx = 500, .cy = 326,
                   .caption = "Tabulated Results -- 2-Part Wedge", .controls = {}};
  // Each grid has its own button pair, flush with the grid's right edge (24 + 451 = 463 + 12 =
  // 475). The ids of the pairs run in opposite order: PRINT_TABLE is 1043 and EXCEL 1044 for grid
  // 2376, but PRINT_TABLE is 2386 and EXCEL 2385 for grid 2377. Code that took the lower id for
  // printing would swap the two actions on the second table.
  const ControlTemplate controls[] = {
      {CtlKind::DefPushButton, IDOK, "&RETURN", 443, 304, 50, 15},
      {CtlKind::Bitmap, IDC_STATIC, "#411", 24, 5, 70, 12},
      {CtlKind::OwnerButton, 1043, "PRINT_TABLE", 441, 6, 12, 11},
      {CtlKind::OwnerButton, 1044, "EXCEL", 463, 6, 12, 11},
      {CtlKind::Grid, 2376, "", 24, 20, 451, 55},
      {CtlKind::Bitmap, IDC_STATIC, "#497", 24, 85, 130, 12},
      {CtlKind::OwnerButton, 2386, "PRINT_TABLE", 441, 86, 12, 11},
      {CtlKind::OwnerButton, 2385, "EXCEL", 463, 86, 12, 11},
      {CtlKind::Grid, 2377, "", 24, 100, 451, 106},
      {CtlKind::Bitmap, IDC_STATIC, "#527", 24, 214, 200, 100},
      {CtlKind::OwnerButton, 1238, "QUESTION", 7, 254, 16, 16},
      {CtlKind::Static, 1154, "IDD_RESULTS_TABULATED_DS_2PART", 250, 314, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate SliceTemplate() {
  DialogTemplate t{.id = 760, .name = "IDD_RESULTS_DS_SLICE_2PART", .cx = 470, .cy = 320,
                   .caption = "Slice Information", .controls = {}};
  // The grid ends at y 7 + 252 = 259, and the picture and the buttons share the strip below it,
  // down to the dialog height of 320. A taller grid would need that strip moved and cy raised.
  const ControlTemplate controls[] = {
      {CtlKind::DefPushButton, IDOK, "&RETURN", 413, 298, 50, 15},
      {CtlKind::Grid, 1042, "", 20, 7, 427, 252},
      {CtlKind::Bitmap, IDC_STATIC, "#511", 42, 264, 66, 50},
      {CtlKind::PushButton, 1120, "More\nSlice Details", 116, 269, 60, 22, CS_MULTILINE},
      {CtlKind::PushButton, 1121, "More Tabulated Details", 184, 269, 60, 22, CS_MULTILINE},
      {CtlKind::OwnerButton, 1093, "PRINT_TABLE", 365, 269, 12, 11},
      {CtlKind::OwnerButton, 1094, "EXCEL", 387, 269, 12, 11},
      {CtlKind::Static, 1154, "IDD_RESULTS_DS_SLICE_2PART", 250, 304, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate SliceMoreTemplate() {
  DialogTemplate t{.id = 765, .name = "IDD_RESULTS_DS_SLICE_MORE_2PART", .cx = 420, .cy = 320,
                   .caption = "Additional Tabulated Details", .controls = {}};
  // The grid and its two table buttons have other ids than in the slice information (1092, 1095
  // and 1096 instead of 1042, 1093 and 1094), while More Slice Details keeps 1120 in both. There
  // is no button 1121 here.
  const ControlTemplate controls[] = {
      {CtlKind::DefPushButton, IDOK, "&RETURN", 363, 298, 50, 15},
      {CtlKind::Grid, 1092, "", 18, 7, 385, 252},
      {CtlKind::Bitmap, IDC_STATIC, "#511", 41, 262, 66, 50},
      {CtlKind::PushButton, 1120, "More\nSlice Details", 113, 266, 60, 22, CS_MULTILINE},
      {CtlKind::OwnerButton, 1095, "PRINT_TABLE", 295, 266, 12, 11},
      {CtlKind::OwnerButton, 1096, "EXCEL", 317, 266, 12, 11},
      {CtlKind::Static, 1154, "IDD_RESULTS_DS_SLICE_MORE_2PART", 200, 304, 150, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate SpencerTemplate() {
  DialogTemplate t{.id = 750, .name = "IDD_SPENCER_RUN", .cx = 300, .cy = 200, .caption = "Spencer's Run",
                   .controls = {}};
  // The empty texts 1312 to 1317 are the value fields: iterations, inclination, force and moment
  // imbalance, then force and moment tolerance. In the first two rows the label side ends at x 180
  // and the value starts at 184. The inclination row reaches 180 in pieces: the label ends at 29 +
  // 133 = 162, picture #536 spans 164 to 172 and the equals sign 174 to 180. A longer label there
  // would run into the picture.
  const ControlTemplate controls[] = {
      {CtlKind::DefPushButton, IDOK, "&RETUN", 243, 179, 50, 14},
      {CtlKind::Static, IDC_STATIC, "Number of iterations for convergence   =", 37, 9, 143, 8, CS_RIGHT},
      {CtlKind::Static, 1312, "", 184, 9, 100, 8},
      {CtlKind::Static, IDC_STATIC, "Interslice resultant force inclination,", 29, 24, 133, 8, CS_RIGHT},
      {CtlKind::Bitmap, IDC_STATIC, "#536", 164, 22, 8, 11},
      {CtlKind::Static, IDC_STATIC, "=", 174, 24, 6, 8},
      {CtlKind::Static, 1313, "", 184, 24, 100, 8},
      {CtlKind::Static, IDC_STATIC, "Imbalance of resultant force equilibrium equations :", 42, 46, 240, 8},
      {CtlKind::Static, IDC_STATIC, "Force =", 60, 58, 45, 8},
      {CtlKind::Static, 1314, "", 111, 58, 170, 8},
      {CtlKind::Static, IDC_STATIC, "Moment =", 60, 69, 45, 8},
      {CtlKind::Static, 1315, "", 111, 69, 170, 8},
      {CtlKind::Static, IDC_STATIC, "Allowable maximum tolerance for equilibrium imbalance :", 42, 82, 240, 8},
      {CtlKind::Static, IDC_STATIC, "Force =", 60, 97, 45, 8},
      {CtlKind::Static, 1316, "", 109, 97, 170, 8},
      {CtlKind::Static, IDC_STATIC, "Moment =", 60, 108, 45, 8},
      {CtlKind::Static, 1317, "", 109, 108, 170, 8},
      {CtlKind::Static, 1117, "", 42, 125, 240, 18, CS_MULTILINE},
      {CtlKind::Bitmap, 1119, "#365", 21, 151, 256, 20, CS_HIDDEN},
      {CtlKind::Static, 1154, "IDD_SPENCER_RUN", 151, 185, 80, 8},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// Each template is built before the registrar that receives it, because initialisation follows the
// order of definition. Moving a registrar above its template would hand it an object not yet
// constructed. The unnamed namespace lets the three-part file use the same names, such as kSlice
// and SliceTemplate, for its own dialogs.
const DialogTemplate kResults = ResultsDS2PartTemplate();
const DialogTemplate kTabulated = TabulatedTemplate();
const DialogTemplate kSlice = SliceTemplate();
const DialogTemplate kSliceMore = SliceMoreTemplate();
const DialogTemplate kSpencer = SpencerTemplate();
const DialogTemplateRegistrar kRegisterResults(kResults);
const DialogTemplateRegistrar kRegisterTabulated(kTabulated);
const DialogTemplateRegistrar kRegisterSlice(kSlice);
const DialogTemplateRegistrar kRegisterSliceMore(kSliceMore);
const DialogTemplateRegistrar kRegisterSpencer(kSpencer);
// Registered separately from the dialogs; the results dialog refers to this menu only by the
// number 595.
const MenuTemplate kMenu595 = Menu595();
const MenuTemplateRegistrar kRegisterMenu595(kMenu595);

}  // namespace
