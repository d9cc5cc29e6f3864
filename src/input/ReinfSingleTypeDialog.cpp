/*
 * Edits the layout of regularly spaced layers with a single reinforcement type and generates the
 * computed layers from it. Layout members hold display units from OnInitDialog on and are divided
 * by the unit factors again when they are stored or handed to the layout view. LayerRule turns the
 * current spacing fields into a count and a spacing, on which the checks, the marking of layers
 * and the generation on OK all rely. The type lives in the grid until ReadTypeRow fetches it, so
 * that call has to come before anything that uses its name, values or strength. General and tiered
 * geometries share one path, the simplified geometry takes the other.
 */
#include "input/ReinfSingleTypeDialog.h"

#include <cmath>

#include "app/ProjectDocument.h"
#include "input/EnterWalk.h"
#include "input/ReinforcementIds.h"
#include "res/ControlIds.h"
#include "shell/QuestionStrengthFrontEnd.h"
#include "input/ModifyBelowToe.h"
#include "input/SingleLayoutFields.h"
#include "input/SeeSingleComplex.h"
#include "input/SeeSingleSimple.h"

using namespace reinforcement_ids;

// The layout members start as plain copies in project units; OnInitDialog converts them.
// m_checksAboveToeOnLeaving starts off, and a derived dialog that wants the check has to switch it
// on.
CReinfSingleTypeDialog::CReinfSingleTypeDialog(UINT templateId, const Look& look, const ReinfMaterial& material,
                                               CWnd* parent)
    : CReinfTypeDialog(templateId, look, material, parent), m_frontPercent(theApp.m_frontEndStrengthPercent),
      m_rearPullout(theApp.m_rearPulloutResistance), m_spacingMode(theApp.m_reinfSpacingMode),
      m_numEqual(theApp.m_numEquallySpacedReinf), m_spacing(theApp.m_reinfSpacing),
      m_numAboveToe(theApp.m_numReinfAboveToe), m_firstElevation(theApp.m_firstReinfElevation),
      m_lengthMode(theApp.m_reinfLengthMode), m_uniformLength(theApp.m_uniformReinfLength),
      m_belowToe(theApp.m_hasLayersBelowToe), m_typeValue{}, m_typeStored{}, m_layerMarked{},
      m_lastMarkedLayer(0), m_checksAboveToeOnLeaving(false) {
  OnCommandId(kDefault, [this] { OnDefault(); });
  m_grid.OnCellEdited([this](long c, long r) { m_cells.Edited(c, r); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  single_layout::ConnectChoices(
      *this, [this](int mode) { OnSpacingMode(mode); }, [this] { OnUniformLength(); }, [this] { OnLengths(); });
  OnCommandId(IDC_RADIO_BELOW_NO, [this] { OnBelowToeChoice(); });
  OnCommandId(IDC_RADIO_BELOW_YES, [this] { OnBelowToeChoice(); });
  OnCommandId(IDC_BELOW_TOE, [this] { OnBelowToe(); });
  OnKillFocusId(IDC_ABOVE_TOE, [this] { OnAboveToeKillFocus(); });
  OnCommandId(IDC_DATABASE, [this] { OnDatabase(); });
  OnCommandId(IDC_LAYOUT_VIEW, [this] { OnLayoutView(); });
  OnCommandId(IDC_QUESTION, [] {
    CQuestionStrengthFrontEnd note;
    note.DoModal();
  });
}

// Splits the dialog in two: when this is false, the code follows the rules of the simplified
// geometry, with one slope height and angle.
bool CReinfSingleTypeDialog::General() const {
  return theApp.m_geometryMode == GEOMETRY_GENERAL || theApp.m_geometryMode == GEOMETRY_TIERED;
}

void CReinfSingleTypeDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID, m_grid);
  DDX_Text(dx, IDC_PERCENT, m_frontPercent);
  // A percentage outside 0 to 100 makes UpdateData fail, which is how OnOK learns that it must
  // stop.
  DDV_MinMaxInt(dx, m_frontPercent, 0, 100);
  single_layout::Exchange(dx, *this);
}

BOOL CReinfSingleTypeDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_truncate.AutoLoad(kTruncate, this);
  m_question.AutoLoad(IDC_QUESTION, this);
  m_database.AutoLoad(IDC_DATABASE, this);
  // The conversion must happen exactly once and before UpdateData(FALSE) fills the fields; a
  // second pass would apply the factor twice.
  m_rearPullout *= m_units.lineLoad;
  m_spacing *= m_units.length;
  m_firstElevation *= m_units.length;
  m_uniformLength *= m_units.length;
  // General geometries work with a fixed spacing and a given number of layers, so a stored
  // equal-count mode is replaced and its radio disabled below.
  if (General()) m_spacingMode = SPACING_FIXED;
  if (CWnd* w = GetDlgItem(IDC_BELOW_TOE)) w->ShowWindow(m_belowToe != 0 ? SW_SHOW : SW_HIDE);
  ShowSpacingControls();
  ShowLengthControls();
  if (General()) {
    if (CWnd* w = GetDlgItem(IDC_RADIO_NUMBER)) w->EnableWindow(FALSE);
  } else {
    if (CWnd* w = GetDlgItem(IDC_ABOVE_TOE_LABEL)) w->ShowWindow(SW_HIDE);
    if (CWnd* w = GetDlgItem(IDC_ABOVE_TOE)) w->ShowWindow(SW_HIDE);
  }
  const char* length = m_units.english ? "[ft]" : "[m]";
  SetDlgItemText(1042, length);
  SetDlgItemText(1045, length);
  SetDlgItemText(1047, length);
  SetDlgItemText(1111, m_units.english ? "[lb/ft.]" : "[kN/m.]");
  SetUpTypeGrid();
  UpdateData(FALSE);
  return TRUE;
}

void CReinfSingleTypeDialog::ShowSpacingControls() { single_layout::ShowSpacingField(*this, m_spacingMode); }

void CReinfSingleTypeDialog::ShowLengthControls() { single_layout::ShowLengthFields(*this, m_lengthMode); }

// Both branches work in display units, which is why the slope height is converted before it is
// passed along with the spacing and first elevation.
SingleLayerRule CReinfSingleTypeDialog::LayerRule() const {
  if (General()) return GeneralLayerRule(m_numAboveToe, m_spacing);
  return SimplifiedLayerRule(m_spacingMode, m_numEqual, m_spacing, m_firstElevation,
                             theApp.m_slopeHeight * m_units.length);
}

// Index i is 0-based, so layer 0 lies at the first elevation. With metres shown, a first elevation
// of 0.2 and a spacing of 0.5, i = 3 gives 0.2 + 3 * 0.5 = 1.7.
double CReinfSingleTypeDialog::LayerElevationM(const SingleLayerRule& rule, int i) const {
  return (m_firstElevation + i * rule.spacing) / m_units.length;
}

// A layer is marked when FindLayerFrontX finds no front for its elevation. The result is the
// highest marked layer, counted from 1: if indexes 2 and 4 are marked, it is 5. Flags past the
// current count are left from earlier calls, so read m_layerMarked only up to that count.
int CReinfSingleTypeDialog::MarkLayers(const SingleLayerRule& rule) {
  int last = 0;
  for (int i = 0; i < rule.count && i < MAX_REINF_LAYERS; ++i) {
    double front = 0;
    m_layerMarked[i] = FindLayerFrontX(theApp, LayerElevationM(rule, i), &front) ? 0 : 1;
    if (m_layerMarked[i]) last = i + 1;
  }
  return last;
}

// The fields form a ring that skips the ones not in use. For a general geometry with fixed spacing
// and uniform length it runs percent, spacing, first elevation, length, number above toe and back
// to percent; with per-layer lengths the length field drops out.
int CReinfSingleTypeDialog::NextField(int id) const {
  const bool simplified = !General();
  switch (id) {
    case IDC_PERCENT: return m_spacingMode == SPACING_EQUAL_COUNT ? IDC_NUMBER : IDC_SPACING;
    case IDC_NUMBER: return IDC_FIRST;
    case IDC_SPACING: return IDC_FIRST;
    case IDC_FIRST:
      if (m_lengthMode == LENGTH_UNIFORM) return IDC_LENGTH;
      return simplified ? IDC_PERCENT : IDC_ABOVE_TOE;
    case IDC_LENGTH: return simplified ? IDC_PERCENT : IDC_ABOVE_TOE;
    case IDC_ABOVE_TOE: return IDC_PERCENT;
    default: return 0;
  }
}

// Columns 2 to 7 map to values 0 to 5. Stored is given the unit factor so that it can supply a
// project number for a cell the user has typed in.
void CReinfSingleTypeDialog::ReadTypeRow() {
  m_grid.SetRow(1);
  m_grid.SetCol(1);
  m_typeName = m_grid.GetValue();
  for (long c = 2; c <= 7; ++c) {
    m_grid.SetCol(c);
    m_typeValue[c - 2] = m_cells.Shown(m_grid, c, 1);
    m_typeStored[c - 2] = m_cells.Stored(m_grid, c, 1, ValueFactor(static_cast<int>(c) - 2));
  }
}

void CReinfSingleTypeDialog::WriteTypeCell(int i, const char* format, double shown, double stored) {
  m_grid.SetRow(1);
  m_grid.SetCol(i + 2);
  m_cells.Write(m_grid, CString::Formatted(format, shown), shown, stored);
}

void CReinfSingleTypeDialog::WriteTypeName(const CString& name) {
  m_grid.SetRow(1);
  m_grid.SetCol(1);
  m_cells.WriteText(m_grid, name);
}

// Runs from project to display units and keeps the given numbers exactly; StoreShownType goes the
// other way.
void CReinfSingleTypeDialog::SetTypeStored(const double stored[6]) {
  for (int i = 0; i < 6; ++i) {
    m_typeStored[i] = stored[i];
    m_typeValue[i] = stored[i] * ValueFactor(i);
  }
}

// Makes the project numbers follow the displayed ones, which is needed after m_typeValue has been
// set or rounded directly.
void CReinfSingleTypeDialog::StoreShownType() {
  for (int i = 0; i < 6; ++i) m_typeStored[i] = m_typeValue[i] / ValueFactor(i);
}

// Tests m_typeName, not the cell, so ReadTypeRow must have run. A name of exactly
// MAX_TYPE_NAME_CHARS is accepted.
bool CReinfSingleTypeDialog::RefuseLongName() {
  if (m_typeName.GetLength() <= MAX_TYPE_NAME_CHARS) return false;
  AfxMessageBox(CString::Formatted("\nThe designated name of type #1 is longer than %d characters.\nPlease shorten it.",
                                   MAX_TYPE_NAME_CHARS),
                MB_ICONEXCLAMATION);
  return true;
}

void CReinfSingleTypeDialog::OnOK() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  m_lastMarkedLayer = 0;
  // A refused field has been reported and keeps the focus.
  if (!read) return;
  // Enter in a field also ends up in OnOK; NextField supplies the field to go to, and the checks
  // start only when the OK button has the focus.
  if (!OkButtonFocused(*this, [this](int id) { return NextField(id); })) return;

  // A. Count and lengths.
  if (General()) {
    // The count is limited before LayerRule uses it, and the field is rewritten so that the user
    // sees the number that is applied.
    m_numAboveToe = CutInto(m_numAboveToe, 1, MAX_REINF_LAYERS);
    SetDlgItemText(IDC_ABOVE_TOE, CString::Formatted("%d", m_numAboveToe));
  }
  const SingleLayerRule rule = LayerRule();
  int zeros = 0;
  // Per-layer lengths are read from the project in project units and counted one by one. The
  // uniform length is a single display value, so zeros is then just 0 or 1.
  if (m_lengthMode == LENGTH_PER_LAYER) {
    for (int i = 0; i < rule.count; ++i)
      if (theApp.m_reinfUserLength[i] < 0.001) ++zeros;
  } else if (m_uniformLength < 0.0001) {
    zeros = 1;
  }
  // B. Layers that meet no ground segment.
  if (General()) m_lastMarkedLayer = MarkLayers(rule);
  // C. Checks.
  const double height = theApp.m_slopeHeight * m_units.length;
  if (!General() && m_spacingMode == SPACING_FIXED && m_spacing > height) {
    ShowPolicing([height](CPolicing& b) { b.SetError1168(height); });
    GotoDlgCtrlId(IDC_SPACING);
    return;
  }
  if (!General() && m_firstElevation > height) {
    ShowPolicing([height](CPolicing& b) { b.SetError1174(height); });
    GotoDlgCtrlId(IDC_FIRST);
    return;
  }
  if (zeros >= 1) {
    ShowPolicing([zeros](CPolicing& b) { b.SetError1180ZeroLength(zeros); });
    return;
  }
  if (m_lastMarkedLayer > 0) {
    const int layer = m_lastMarkedLayer;
    ShowPolicing([layer](CPolicing& b) { b.SetError2608(layer); });
    return;
  }
  // E, first half: the type is checked before anything is written, so that a refused type
  // leaves the layout of the project as it was.
  ReadTypeRow();
  if (RefuseLongName()) return;
  if (const int rule6 = m_material.singleTypeRule(m_typeValue)) {
    ShowReinfTypeError(m_material, rule6, m_typeName);
    return;
  }

  // D. Layout parameters, then the computed layout in every slot.
  theApp.m_reinfSpacingMode = m_spacingMode;
  theApp.m_numEquallySpacedReinf = m_numEqual;
  theApp.m_reinfSpacing = m_spacing / m_units.length;
  theApp.m_firstReinfElevation = m_firstElevation / m_units.length;
  theApp.m_reinfLengthMode = m_lengthMode;
  theApp.m_uniformReinfLength = m_uniformLength / m_units.length;
  theApp.m_frontEndStrengthPercent = m_frontPercent;
  theApp.m_rearPulloutResistance = m_rearPullout / m_units.lineLoad;
  theApp.m_numReinfAboveToe = m_numAboveToe;
  theApp.m_hasLayersBelowToe = m_belowToe;
  // Front and rear ends go into one of two pairs of arrays. The simplified pair is used only when
  // the material asks for it and the geometry is simplified; clearing and filling both go through
  // these pointers, so they stay on the same pair.
  const bool faceFront = m_material.frontOnSimplifiedFace && !General();
  double* frontX = faceFront ? theApp.m_reinfFrontXSimple : theApp.m_reinfFrontX;
  double* rearX = faceFront ? theApp.m_reinfRearXSimple : theApp.m_reinfRearX;
  ClearComputedLayout(theApp, frontX, rearX);
  double angle = theApp.m_slopeAngle;
  // Keeps the tangent finite for a vertical face. At 90 degrees the angle becomes 89.999 and the
  // tangent about 57296, so a layer at elevation 5 gets a front of roughly 0.00009, practically at
  // the toe.
  if (angle > 89.999) angle = 89.999;
  double tanFace = std::tan(angle * DEGREES_TO_RADIANS);
  // The negated comparison also catches a tangent that is not a number, which a plain <= would let
  // through.
  if (!(std::fabs(tanFace) > 1e-9)) tanFace = 1e-9;  // a flat face cannot divide
  // Limits the loop to the size of the layer arrays, whatever count the rule gives.
  const int count = CutInto(rule.count, 0, MAX_REINF_LAYERS);
  for (int i = 0; i < count; ++i) {
    const double e = LayerElevationM(rule, i);
    // User lengths are already in project units; only the uniform length comes from a display
    // field and has to be divided.
    const double length = m_lengthMode == LENGTH_PER_LAYER ? theApp.m_reinfUserLength[i] : m_uniformLength / m_units.length;
    theApp.m_reinfElevation[i] = e;
    theApp.m_reinfFrontPercent[i] = m_frontPercent;
    theApp.m_reinfLength[i] = length;
    double front = 0;
    // On a plane face rising from the toe, the horizontal distance is the elevation over the
    // tangent: at 45 degrees a layer at 3 starts at 3.
    if (faceFront) front = e / tanFace;
    else FindLayerFrontX(theApp, e, &front);  // no rising segment: the front stays at the toe
    frontX[i] = front;
    rearX[i] = front + length;
  }
  theApp.m_numReinfLayers = count;

  // E, second half: the type and the layers' type.
  StoreReinfType(m_material, 0, m_typeName, m_typeStored);
  // The type number counts from 1 and the index from 0; both refer to the single type in slot 0.
  for (int i = 0; i < theApp.m_numReinfLayers; ++i) {
    theApp.m_reinfTypeNumber[i] = 1;
    theApp.m_reinfTypeName[i] = m_typeName;
    theApp.m_reinfTypeIndex[i] = 0;
  }
  // A first value of 0.01 or less, in display units, is passed on as a reminder only; everything
  // is already stored.
  RemindAtOk(m_typeValue[0] <= 0.01);
  CDialog::OnOK();
}

// Cancel can be refused as well: with a general geometry the dialog stays open while the highest
// marked layer is reported. A simplified geometry closes at once.
void CReinfSingleTypeDialog::OnCancel() {
  if (General()) {
    // With the values last taken from the fields.
    SingleLayerRule rule = GeneralLayerRule(m_numAboveToe, m_spacing);
    const int last = MarkLayers(rule);
    if (last > 0) {
      ShowPolicing([last](CPolicing& b) { b.SetError2608(last); });
      return;
    }
  }
  EndDialog(IDCANCEL);
}

void CReinfSingleTypeDialog::OnSpacingMode(int mode) { single_layout::ChooseSpacing(*this, mode); }

void CReinfSingleTypeDialog::OnUniformLength() { single_layout::ChooseUniformLength(*this); }

void CReinfSingleTypeDialog::OnLengths() {
  single_layout::EditLayerLengths(*this, [this] { return LayerRule(); });
}

void CReinfSingleTypeDialog::OnBelowToeChoice() {
  // Fetches the new radio state first, since the visibility of the below-toe button depends on it.
  UpdateData(TRUE);
  if (CWnd* w = GetDlgItem(IDC_BELOW_TOE)) w->ShowWindow(m_belowToe != 0 ? SW_SHOW : SW_HIDE);
  UpdateData(FALSE);
}

void CReinfSingleTypeDialog::OnBelowToe() {
  CModifyBelowToe below;
  // This dialog defines type #1 only, so the below-toe layers are offered no other type.
  below.m_typeApplicable[0] = 1;
  for (int k = 1; k < 5; ++k) below.m_typeApplicable[k] = 0;
  below.DoModal();
}

// Unlike OnOK, which cuts the number to the limit, this reports it and returns the focus to the
// field with the number unchanged.
void CReinfSingleTypeDialog::OnAboveToeKillFocus() {
  if (!m_checksAboveToeOnLeaving) return;
  UpdateData(TRUE);
  if (m_numAboveToe > MAX_REINF_LAYERS) {
    ShowPolicing([](CPolicing& b) { b.SetError1188(); });
    GotoDlgCtrlId(IDC_ABOVE_TOE);
  }
}

void CReinfSingleTypeDialog::OnTruncate() { single_layout::Truncate(*this); }

// Sets members and control visibility but does not call UpdateData(FALSE), so the caller has to
// bring the values into the fields. The numbers are display units, 1.5 ft or 0.5 m for the
// spacing. Length mode, uniform length and number above the toe keep their values.
void CReinfSingleTypeDialog::DefaultLayout() {
  m_numEqual = 10;
  m_spacing = m_units.english ? 1.5 : 0.5;
  m_firstElevation = m_units.english ? 0.6 : 0.2;
  m_spacingMode = General() ? SPACING_FIXED : SPACING_EQUAL_COUNT;
  m_frontPercent = 100;
  m_rearPullout = 0;
  if (General()) {
    if (CWnd* w = GetDlgItem(IDC_RADIO_NUMBER)) w->EnableWindow(FALSE);
    if (CWnd* w = GetDlgItem(IDC_ABOVE_TOE_LABEL)) w->ShowWindow(SW_SHOW);
    if (CWnd* w = GetDlgItem(IDC_ABOVE_TOE)) w->ShowWindow(SW_SHOW);
  } else {
    if (CWnd* w = GetDlgItem(IDC_NUMBER)) w->ShowWindow(SW_SHOW);
    if (CWnd* w = GetDlgItem(IDC_SPACING)) w->ShowWindow(SW_HIDE);
    if (CWnd* w = GetDlgItem(IDC_ABOVE_TOE_LABEL)) w->ShowWindow(SW_HIDE);
    if (CWnd* w = GetDlgItem(IDC_ABOVE_TOE)) w->ShowWindow(SW_HIDE);
  }
}

void CReinfSingleTypeDialog::OnLayoutView() {
  UpdateData(TRUE);
  // ViewStrength works from m_typeStored, so the row must be read first to include the latest
  // edits.
  ReadTypeRow();
  const double strength = ViewStrength();
  const double lf = m_units.length;
  // Shared by both views. Lengths and the rear pullout go over in project units, whereas the
  // available strength is passed in display units.
  auto open = [&](CSeeSingleView& view) {
    view.m_spacingMode = m_spacingMode;
    view.m_numEquallySpaced = CutInto(m_numEqual, 1, MAX_REINF_LAYERS);
    view.m_spacing = m_spacing / lf;
    view.m_firstElevation = m_firstElevation / lf;
    view.m_lengthMode = m_lengthMode;
    view.m_uniformLength = m_uniformLength / lf;
    view.m_typeNumber = 1;
    view.m_rearPullout = m_rearPullout / m_units.lineLoad;
    view.m_availableStrength = strength;
    view.m_layersBelowToe = m_belowToe;
    view.DoModal();
  };
  if (General()) {
    m_numAboveToe = CutInto(m_numAboveToe, 1, MAX_REINF_LAYERS);
    SetDlgItemText(IDC_ABOVE_TOE, CString::Formatted("%d", m_numAboveToe));
    CSeeSingleComplex view;
    // Set before open, because open runs the modal view and returns only after it has closed.
    view.m_numLayersAboveToe = m_numAboveToe;
    open(view);
  } else {
    CSeeSingleSimple view;
    open(view);
  }
}

// WriteTypeName selects row 1, which is why the branch for an empty name only has to set the
// column. Without a name the numbers are blanked in the grid but remain in the members.
void CReinfSingleTypeDialog::WriteTypeRow(const char* const formats[6]) {
  WriteTypeName(m_typeName);
  for (int i = 0; i < 6; ++i) {
    if (m_typeName.IsEmpty()) {
      m_grid.SetCol(i + 2);
      m_cells.WriteText(m_grid, CString());
    } else {
      WriteTypeCell(i, formats[i], m_typeValue[i], m_typeStored[i]);
    }
  }
}

// Fills the grid straight from the project and leaves m_typeName, m_typeValue and m_typeStored
// alone; they receive the type at the next ReadTypeRow.
void CReinfSingleTypeDialog::WriteStoredType() {
  CString name;
  double stored[6];
  LoadReinfType(m_material, 0, name, stored);
  WriteTypeName(ShownTypeName(name));
  for (int i = 0; i < 6; ++i) WriteTypeCell(i, m_material.singleFormat[i], stored[i] * ValueFactor(i), stored[i]);
}

// The material's formula works in project units; only its result is converted.
double CReinfSingleTypeDialog::ViewStrength() const {
  return ReinfTypeStrength(m_material, m_typeStored) * m_units.lineLoad;
}

// The picked type is read back from slot 0 of the project. When the pick reports false, the grid
// and the members stay as they are.
void CReinfSingleTypeDialog::OnDatabase() {
  if (!PickReinfTypeFromDatabase(m_material, 0)) return;
  double stored[6];
  LoadReinfType(m_material, 0, m_typeName, stored);
  for (int i = 0; i < 6; ++i) m_typeValue[i] = ReloadRounded(stored[i] * ValueFactor(i));
  // Must follow the rounding and precede WriteTypeRow: the project numbers are derived from the
  // rounded display values and then handed to the cells together with them.
  StoreShownType();
  WriteTypeRow(m_material.singleFormat);
}
