// Dialog templates of the three-part wedge results: the results dialog and its menu, the
// tabulated results, the slice information and the additional slice details. Positions and sizes
// in dialog units.
#include <iterator>

#include "DialogTemplate.h"
#include "Frame.h"

namespace {

// Three-part counterpart of dialog 747. Controls with the same job keep their ids, for example
// 1304 for the minimum Fs, 1301 for the rerun and 1013 to 1017 for the movement buttons. Gridlines
// (1086) and Show Scale (1131) are PushLikeCheck controls here but CheckBox controls there.
DialogTemplate ResultsDS3PartTemplate() {
  DialogTemplate t{.id = 745, .name = "IDD_RESULTS_DS_3PART", .cx = 526, .cy = 319,
                   .caption = "Results of  3-Part Wedge Analysis",
                   .style = DS_MODALFRAME | DS_SYSMENU | DS_RESIZABLE, .controls = {}, .menu = 596};
  // Some frames are borders around other controls and must move with them: the one at (188, 297),
  // 169 by 15, encloses the minimum Fs text, which spans x 193 to 352 and y 300 to 308. The frame
  // 499 wide and 1 high is a plain line along the top.
  const ControlTemplate controls[] = {
      {CtlKind::DefPushButton, IDOK, "&OK", 469, 298, 50, 14},
      {CtlKind::Frame, IDC_STATIC, "", 138, 53, 381, 221},
      {CtlKind::Static, 1304, "Fs minimum found in this run = No convergence", 193, 300, 159, 8, CS_CENTER},
      {CtlKind::Static, 1178, "124567890", 368, 281, 60, 8},
      {CtlKind::Static, 1177, "12345678", 368, 291, 60, 8},
      {CtlKind::Frame, IDC_STATIC, "", 188, 297, 169, 15},
      {CtlKind::Frame, IDC_STATIC, "", 0, 0, 499, 1},
      {CtlKind::PushLikeCheck, 1150, "Display all examined wedges", 214, 277, 126, 15},
      {CtlKind::Static, 1154, "IDD_RESULTS_DS_3PART", 430, 280, 95, 8},
      {CtlKind::Static, IDC_STATIC, "Click to display distribution of available tensile resistance", 9, 8, 99, 16,
       CS_MULTILINE},
      {CtlKind::Bitmap, IDC_STATIC, "#369", 11, 27, 9, 15},
      {CtlKind::Frame, IDC_STATIC, "", 4, 7, 105, 21},
      {CtlKind::Grid, 1133, "", 5, 48, 20, 264},
      {CtlKind::PushButton, 1301, "&Rerun...\n.....\n..\nabcd", 45, 218, 63, 35, CS_MULTILINE},
      {CtlKind::PushLikeCheck, 1086, "Gridlines", 135, 291, 47, 12},
      {CtlKind::OwnerButton, 1181, "ZOOM_OUT", 55, 297, 17, 15},
      {CtlKind::OwnerButton, 1180, "ZOOM_IN", 73, 297, 18, 15},
      {CtlKind::OwnerButton, 1013, "MOVE_L", 53, 267, 11, 11},
      {CtlKind::OwnerButton, 1014, "MOVE_R", 81, 267, 11, 11},
      {CtlKind::OwnerButton, 1015, "MOVE_D", 67, 279, 11, 11},
      {CtlKind::OwnerButton, 1016, "MOVE_U", 67, 255, 11, 11},
      {CtlKind::OwnerButton, 1017, "FIT_SCREEN", 67, 267, 11, 11},
      {CtlKind::Bitmap, 1119, "#366", 45, 173, 78, 30, CS_HIDDEN},
      {CtlKind::PushLikeCheck, 1131, "Show Scale", 135, 277, 47, 12},
  };
  // This has to come before the push_back calls, since assign replaces the whole content of the
  // list and would drop frames added earlier.
  t.controls.assign(std::begin(controls), std::end(controls));
  // Ten hidden frames in a column, 12 units apart and 9 high, which leaves gaps of 3: k = 0 gives
  // y 67 and k = 9 gives y 175, ending at 184. They share IDC_STATIC, so an id lookup cannot tell
  // one from another.
  for (int k = 0; k < 10; ++k) t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", 49, 67 + 12 * k, 18, 9, CS_HIDDEN});
  // Three more hidden frames complete the list: two of equal size at the same x, level with the
  // top of the column and just below its end, and one above the column at y 42.
  t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", 72, 191, 34, 7, CS_HIDDEN});
  t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", 72, 67, 34, 7, CS_HIDDEN});
  t.controls.push_back({CtlKind::Frame, IDC_STATIC, "", 30, 42, 29, 14, CS_HIDDEN});
  return t;
}

const auto Command = MenuItem::Command;
const auto Separator = MenuItem::Separator;
const auto Popup = MenuItem::Popup;

// The id must match the menu field of the results template above. Compared with menu 595, RESULTS
// has no Fs Distribution, T-available or Sample of Analyzed Wedges entry.
MenuTemplate Menu596() {
  MenuTemplate t;
  t.id = 596;
  t.popups = {
      Popup("&RESULTS", {Command("&Tabulated Results", 32773), Separator(), Command("S&how Spencer's Run", 32778),
                         Separator(), Command("Sli&ce Information", 32780), Separator()}),
      Popup("&DISPLAY", {Command("&Slices", 32785), Command("&Effective normal stress", 32787),
                         Command("&Water Pressure", 32789), Command("&Line of Thrust", 32791), Separator(),
                         Command("&All of the Above", 32793), Separator(), Command("Display Safety &Map", 32804)}),
      Popup("  &PLOT / PRINT", {Command("&Capture Screen as Bitmap File", 32796), Separator(),
                                Command("How to Print Rep&ort", 32798)}),
      Popup("CAPTURE SAFETY MAP", {Command("Capture Safety Map for Printout", 32800)}),
  };
  return t;
}

DialogTemplate TabulatedTemplate() {
  DialogTemplate t{.id = 753, .name = "IDD_RESULTS_TABULATED_DS_3PART", .cx = 500, .cy = 330,
                   .caption = "Tabulated Results -- 3-Part Wedge", .controls = {}};
  // Sketches 1100 and 1101 occupy the same rectangle, so one covers the other while both are
  // visible; their own ids let code address them singly. They span x 72 to 430, between QUESTION
  // ending at 66 and RETURN starting at 438, and end at y 326 in a height of 330. As in the
  // two-part tables, the print and EXCEL ids swap order between the grids (1043 and 1044, then
  // 2386 and 2385).
  const ControlTemplate controls[] = {
      {CtlKind::Bitmap, IDC_STATIC, "#397", 174, 3, 163, 11},
      {CtlKind::OwnerButton, 1043, "PRINT_TABLE", 399, 3, 12, 11},
      {CtlKind::OwnerButton, 1044, "EXCEL", 421, 3, 12, 11},
      {CtlKind::Grid, 2376, "", 16, 16, 469, 55},
      {CtlKind::Bitmap, IDC_STATIC, "#396", 134, 75, 243, 12},
      {CtlKind::OwnerButton, 2386, "PRINT_TABLE", 399, 76, 12, 11},
      {CtlKind::OwnerButton, 2385, "EXCEL", 421, 76, 12, 11},
      {CtlKind::Grid, 2377, "", 16, 89, 469, 127},
      {CtlKind::Static, 1154, "IDD_RESULTS_TABULATED_DS_3PART", 85, 219, 134, 9},
      // The sketches lie between the QUESTION button on their left and RETURN on their right, so
      // neither button covers what they show, and end above the dialog's lower edge.
      {CtlKind::Bitmap, 1100, "#528", 72, 236, 358, 90},
      {CtlKind::Bitmap, 1101, "#529", 72, 236, 358, 90},
      {CtlKind::OwnerButton, 1238, "QUESTION", 51, 247, 15, 13},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 438, 309, 50, 15},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate SliceTemplate() {
  DialogTemplate t{.id = 758, .name = "IDD_RESULTS_DS_SLICE_3PART", .cx = 470, .cy = 320,
                   .caption = "Slice Information", .controls = {}};
  // The ids equal those of the two-part slice dialog 760, but the layout differs. More Tabulated
  // Details is 98 wide and 15 high without CS_MULTILINE, so its caption has to fit on one line,
  // whereas the other button breaks its caption with a newline and needs the flag.
  const ControlTemplate controls[] = {
      {CtlKind::Grid, 1042, "", 21, 7, 427, 252},
      {CtlKind::Bitmap, IDC_STATIC, "#511", 43, 269, 53, 50},
      {CtlKind::PushButton, 1120, "More\nSlice Details", 117, 269, 50, 29, CS_MULTILINE},
      {CtlKind::PushButton, 1121, "More Tabulated Details", 185, 269, 98, 15},
      {CtlKind::OwnerButton, 1093, "PRINT_TABLE", 366, 269, 12, 11},
      {CtlKind::OwnerButton, 1094, "EXCEL", 388, 269, 12, 11},
      {CtlKind::Static, 1154, "IDD_RESULTS_DS_SLICE_3PART", 355, 285, 108, 9},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 413, 298, 50, 15},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

DialogTemplate SliceMoreTemplate() {
  DialogTemplate t{.id = 763, .name = "IDD_RESULTS_DS_SLICE_MORE_3PART", .cx = 420, .cy = 320,
                   .caption = "Additional Tabulated Details", .controls = {}};
  // The picture ends at y 316 in a dialog 320 high, so there are only 4 units to spare below it.
  const ControlTemplate controls[] = {
      {CtlKind::Grid, 1092, "", 16, 7, 385, 252},
      {CtlKind::Bitmap, IDC_STATIC, "#511", 41, 266, 53, 50},
      {CtlKind::PushButton, 1120, "More\nSlice Details", 113, 269, 50, 29, CS_MULTILINE},
      {CtlKind::OwnerButton, 1095, "PRINT_TABLE", 295, 269, 12, 11},
      {CtlKind::OwnerButton, 1096, "EXCEL", 317, 269, 12, 11},
      {CtlKind::Static, 1154, "IDD_RESULTS_DS_SLICE_MORE_3PART", 281, 284, 132, 9},
      {CtlKind::DefPushButton, IDOK, "&RETURN", 363, 299, 50, 15},
  };
  t.controls.assign(std::begin(controls), std::end(controls));
  return t;
}

// Templates come first and registrars after them, so each registrar receives a finished object. A
// new dialog needs both: a template constant and, below it, a registrar.
const DialogTemplate kResults = ResultsDS3PartTemplate();
const DialogTemplate kTabulated = TabulatedTemplate();
const DialogTemplate kSlice = SliceTemplate();
const DialogTemplate kSliceMore = SliceMoreTemplate();
const DialogTemplateRegistrar kRegisterResults(kResults);
const DialogTemplateRegistrar kRegisterTabulated(kTabulated);
const DialogTemplateRegistrar kRegisterSlice(kSlice);
const DialogTemplateRegistrar kRegisterSliceMore(kSliceMore);
// Calls Menu596, which uses the Command, Separator and Popup constants, so it has to stay below
// them.
const MenuTemplate kMenu596 = Menu596();
const MenuTemplateRegistrar kRegisterMenu596(kMenu596);

}  // namespace
