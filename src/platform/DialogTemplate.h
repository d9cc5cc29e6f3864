// Dialog templates: what a dialog resource holds. Controls are listed in tab order with
// positions and sizes in dialog units; templates register themselves by id and name.
#pragma once

#include <initializer_list>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

enum class CtlKind {
  PushButton,
  DefPushButton,
  CheckBox,      // automatic check box
  PushLikeCheck, // check box drawn as a push button
  RadioButton,   // automatic radio button; a control with WS_GROUP starts a new group
  GroupBox,
  Static,        // text; alignment by style
  Edit,
  Frame,         // etched or black frame (no text)
  Bitmap,        // static picture of a named bitmap
  OwnerButton,   // owner-drawn button whose face is the code-drawn bitmap named by its text
  ComboBox,
  ListBox,
  Grid,          // the spreadsheet grid
  Custom,        // an area the dialog paints itself
};

// Style bits of a control.
constexpr UINT CS_LEFT = 0x0;
constexpr UINT CS_CENTER = 0x1;
constexpr UINT CS_RIGHT = 0x2;
constexpr UINT CS_HIDDEN = 0x10;     // not visible initially
constexpr UINT CS_DISABLED = 0x20;   // disabled initially
constexpr UINT CS_GROUP = 0x40;      // starts a group (radio buttons)
constexpr UINT CS_NOTABSTOP = 0x80;
constexpr UINT CS_MULTILINE = 0x100;
constexpr UINT CS_READONLY = 0x200;
constexpr UINT CS_BORDER = 0x400;
constexpr UINT CS_NUMBER = 0x800;
constexpr UINT CS_PASSWORD = 0x1000;
constexpr UINT CS_SUNKEN = 0x2000;
constexpr UINT CS_NOTIFY = 0x4000;   // statics that report clicks
constexpr UINT CS_WANTRETURN = 0x8000;  // multi-line edits that take Enter as a line break
constexpr UINT CS_PUSHLIKE = 0x10000;   // radio buttons drawn as push buttons that stay pressed

struct ControlTemplate {
  CtlKind kind = CtlKind::Static;
  int id = IDC_STATIC;
  CString text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  UINT style = 0;
};

// Dialog frame styles.
constexpr UINT DS_MODALFRAME = 0x1;
constexpr UINT DS_CHILD = 0x2;        // a page or child panel
constexpr UINT DS_CENTER = 0x4;
constexpr UINT DS_SYSMENU = 0x8;
constexpr UINT DS_RESIZABLE = 0x10;
constexpr UINT DS_MAXIMIZE = 0x20;
constexpr UINT DS_NOCAPTION = 0x40;     // a pop-up without caption bar

struct DialogTemplate {
  UINT id = 0;
  CString name;  // the resource name, e.g. "IDD_POLICING"
  int cx = 0, cy = 0;  // dialog units
  CString caption;
  CString fontFace = "MS Shell Dlg";
  int fontPoints = 8;
  UINT style = DS_MODALFRAME | DS_SYSMENU;
  int x = 0, y = 0;
  std::vector<ControlTemplate> controls;
  UINT menu = 0;  // a menu template shown above the client area (0: none)

  const ControlTemplate* Find(int ctlId) const;
};

// Registry of templates, filled at static initialisation by each resource file.
const DialogTemplate* FindDialogTemplate(UINT id);
const DialogTemplate* FindDialogTemplate(const CString& name);
struct DialogTemplateRegistrar {
  explicit DialogTemplateRegistrar(const DialogTemplate& t);
};
// Every registered template, in the order of their ids.
std::vector<const DialogTemplate*> AllDialogTemplates();

// Conversion of dialog units to pixels for the dialog font "8 pt" (Liberation Sans): the
// classic scale of 4 horizontal units per average character width of 6 px and 8 vertical
// units per character height of 13 px.
constexpr int kDluCharWidth = 6;
constexpr int kDluCharHeight = 13;
inline int DluToPixelX(int dlu) { return (dlu * kDluCharWidth + 2) / 4; }
inline int DluToPixelY(int dlu) { return (dlu * kDluCharHeight + 4) / 8; }
