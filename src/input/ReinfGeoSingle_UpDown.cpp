/*
 * Edits the rule that places the layers of a single reinforcement type and, on OK, expands it into
 * the layer arrays of theApp. Working lengths are in display units from OnInitDialog on, while
 * theApp, including its per-layer user lengths, stays in metres. General and tiered geometries
 * take a total number of layers at a fixed spacing; the others derive the layers from the slope
 * height. Leaving a field refreshes the figure, OK checks the values before WriteBack stores them,
 * and Cancel has a check of its own for general geometry.
 */
#include "input/ReinfGeoSingle_UpDown.h"

#include "app/ProjectDocument.h"
#include "input/EnterWalk.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "input/ModifyDesignParamGeoSingle.h"
#include "input/ReinforcementIds.h"
#include "input/SingleLayoutFields.h"
#include "res/ControlIds.h"
#include "ui/DrawingFrame.h"
#include "input/ProjectFrameView.h"

using namespace reinforcement_ids;

// The values are copied as the project stores them; they are not in display units until
// OnInitDialog has multiplied them by the factors.
CReinfGeoSingle_UpDown::CReinfGeoSingle_UpDown(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Reinforcement Input of Top Down Method – Single Type", "IDD_REINF_GEO_SINGLE_UP_DOWN.htm"}),
      m_spacingMode(theApp.m_reinfSpacingMode),
      m_numEqual(theApp.m_numEquallySpacedReinf),
      m_spacing(theApp.m_reinfSpacing),
      m_firstElevation(theApp.m_firstReinfElevation),
      m_lengthMode(theApp.m_reinfLengthMode),
      m_uniformLength(theApp.m_uniformReinfLength),
      m_rearPullout(theApp.m_rearPulloutResistance),
      m_numAboveToe(theApp.m_numReinfAboveToe),
      m_belowToe(0),
      m_coverageRatio(TruncateToThousandths(theApp.m_geoCoverageRatio[0])),
      m_typeName(ShownTypeName(theApp.m_geoTypeName[0])),
      m_frontPercent(theApp.m_frontEndStrengthPercent),
      m_lengthFactor(1.0),
      m_lineLoadFactor(1.0),
      m_viewZoom(theApp.m_generalViewZoom),
      m_viewShiftY(theApp.m_generalViewShiftY),
      m_viewShiftX(theApp.m_generalViewShiftX),
      m_clientWidth(0),
      m_clientHeight(0) {
  // The Top-Down method has no layers below the toe.
  theApp.m_hasLayersBelowToe = 0;
  single_layout::ConnectChoices(
      *this, [this](int mode) { OnSpacingMode(mode); }, [this] { OnUniformLength(); }, [this] { OnLengths(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(IDC_INTERACTION, [] {
    CModifyDesignParamGeoSingle parameters;
    parameters.DoModal();
  });
  // These fields shape the drawn layers. Leaving one reads the numbers without the full validation
  // of UpdateData, so an unfinished field elsewhere does not interrupt the user.
  for (int id : {IDC_SPACING, IDC_FIRST, IDC_LENGTH, IDC_PULLOUT})
    OnKillFocusId(id, [this] {
      ReadFieldsQuietly();
      InvalidateFigure();
    });
  OnKillFocusId(IDC_ABOVE_TOE, [this] { OnAboveToeLeft(); });
}

// A tiered slope is treated as general geometry throughout the dialog.
bool CReinfGeoSingle_UpDown::General() const {
  return theApp.m_geometryMode == GEOMETRY_GENERAL || theApp.m_geometryMode == GEOMETRY_TIERED;
}

void CReinfGeoSingle_UpDown::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  single_layout::Exchange(dx, *this);
  DDX_Text(dx, IDC_COVERAGE, m_coverageRatio);
  // A coverage ratio outside 0.1 to 1, such as 0.05, makes UpdateData(TRUE) fail.
  DDV_MinMaxDouble(dx, m_coverageRatio, 0.1, 1);
  DDX_Text(dx, IDC_NAME, m_typeName);
}

BOOL CReinfGeoSingle_UpDown::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_truncateButton.AutoLoad(kTruncate, this);
  const DisplayFactors& f = m_units;
  m_lengthFactor = f.length;
  m_lineLoadFactor = f.lineLoad;
  // The conversion must happen just once, and before UpdateData(FALSE) fills the fields; a second
  // pass would scale the values again.
  m_spacing *= f.length;
  m_firstElevation *= f.length;
  m_uniformLength *= f.length;
  m_rearPullout *= f.lineLoad;
  for (int id : {1042, 1045, 1047}) SetDlgItemText(id, f.english ? "[ft]" : "[m]");
  SetDlgItemText(1111, f.english ? "[lb/ft.]" : "[kN/m.]");
  if (CWnd* w = GetDlgItem(IDC_RADIO_BELOW_YES)) w->EnableWindow(FALSE);
  if (CWnd* w = GetDlgItem(IDC_BELOW_TOE)) w->ShowWindow(SW_HIDE);
  if (General()) {
    // General geometry offers fixed spacing only, with the total number typed in. The other
    // geometries hide that number because their rule does not use it.
    m_spacingMode = SPACING_FIXED;
    if (CWnd* w = GetDlgItem(IDC_RADIO_NUMBER)) w->EnableWindow(FALSE);
  } else {
    for (int id : {IDC_ABOVE_TOE_LABEL, IDC_ABOVE_TOE})
      if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  }
  ShowSpacingControls();
  ShowLengthControls();
  UpdateData(FALSE);
  // Each value is read back from its control, so the array holds what the field shows rather than
  // the unrounded number. Stored relies on this to recognise an untouched field. The order here is
  // the index k that WriteBack passes to Stored.
  const int ids[4] = {IDC_SPACING, IDC_FIRST, IDC_LENGTH, IDC_PULLOUT};
  const double shown[4] = {m_spacing, m_firstElevation, m_uniformLength, m_rearPullout};
  for (int k = 0; k < 4; ++k) {
    m_shownAtOpening[k] = shown[k];
    ReadNumberQuietly(*this, ids[k], m_shownAtOpening[k]);
  }
  return TRUE;
}

void CReinfGeoSingle_UpDown::ReadFieldsQuietly() {
  ReadNumberQuietly(*this, IDC_SPACING, m_spacing);
  ReadNumberQuietly(*this, IDC_FIRST, m_firstElevation);
  ReadNumberQuietly(*this, IDC_LENGTH, m_uniformLength);
  ReadNumberQuietly(*this, IDC_PULLOUT, m_rearPullout);
  ReadIntQuietly(*this, IDC_ABOVE_TOE, m_numAboveToe);
}

void CReinfGeoSingle_UpDown::ShowSpacingControls() { single_layout::ShowSpacingField(*this, m_spacingMode); }

void CReinfGeoSingle_UpDown::ShowLengthControls() { single_layout::ShowLengthFields(*this, m_lengthMode); }

void CReinfGeoSingle_UpDown::InvalidateFigure() {
  // Covers the right 70% and the upper 90% of the client area as of the last paint: for 1000 by
  // 600 pixels, from about x = 300 and down to about y = 540.
  const CRect area(FramePx(0.3 * m_clientWidth), 0, m_clientWidth, FramePx(0.9 * m_clientHeight));
  InvalidateRect(&area, TRUE);
}

SingleLayerRule CReinfGeoSingle_UpDown::LayerRule() const {
  if (General()) return GeneralLayerRule(m_numAboveToe, m_spacing);
  // The slope height is stored in metres and is converted here, because the spacing and first
  // elevation beside it are in display units.
  return SimplifiedLayerRule(m_spacingMode, m_numEqual, m_spacing, m_firstElevation,
                             theApp.m_slopeHeight * m_lengthFactor);
}

double CReinfGeoSingle_UpDown::LayerElevationM(const SingleLayerRule& rule, int i) const {
  // For example, a first elevation of 2 ft and a spacing of 3 ft put layer i = 2 at 8 ft, which is
  // about 2.44 m.
  return (m_firstElevation + i * rule.spacing) / m_lengthFactor;
}

// The scan goes on after a miss, so the highest failing layer is the one returned: if layers 3 and
// 5 miss the face, the result is 5. It applies the general rule without testing the geometry; OnOK
// and OnCancel call it only when General() is true.
int CReinfGeoSingle_UpDown::LastLayerInAir() const {
  const SingleLayerRule rule = GeneralLayerRule(m_numAboveToe, m_spacing);
  int last = 0;
  for (int i = 0; i < rule.count; ++i) {
    double front = 0;
    if (!LayerMeetsFace(theApp, LayerElevationM(rule, i), &front)) last = i + 1;
  }
  return last;
}

void CReinfGeoSingle_UpDown::OnSpacingMode(int mode) { single_layout::ChooseSpacing(*this, mode); }

void CReinfGeoSingle_UpDown::OnUniformLength() {
  single_layout::ChooseUniformLength(*this);
  InvalidateFigure();
}

void CReinfGeoSingle_UpDown::OnLengths() {
  single_layout::EditLayerLengths(*this, [this] { return LayerRule(); });
  InvalidateFigure();
}

void CReinfGeoSingle_UpDown::OnDefault() {
  // Takes in what was typed before the defaults are set, so that the closing UpdateData(FALSE)
  // does not put old values back into the fields that have no default, such as the uniform length.
  UpdateData(TRUE);
  const bool english = m_units.english;
  m_numEqual = 10;
  // The defaults are round numbers in the units shown, not conversions of each other, and need no
  // factor here.
  m_spacing = english ? 1.5 : 0.5;
  m_firstElevation = english ? 0.6 : 0.2;
  m_frontPercent = 100;
  m_rearPullout = 0;
  m_spacingMode = General() ? SPACING_FIXED : SPACING_EQUAL_COUNT;
  if (CWnd* w = GetDlgItem(IDC_RADIO_NUMBER)) w->EnableWindow(General() ? FALSE : TRUE);
  for (int id : {IDC_ABOVE_TOE_LABEL, IDC_ABOVE_TOE})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(General() ? SW_SHOW : SW_HIDE);
  ShowSpacingControls();
  UpdateData(FALSE);
}

void CReinfGeoSingle_UpDown::OnTruncate() { single_layout::Truncate(*this); }

void CReinfGeoSingle_UpDown::OnAboveToeLeft() {
  // The message and the change of focus below can themselves make the field lose focus again, so a
  // nested call has to leave at once.
  FocusHandlerGuard guard(m_inFocusHandler);
  if (!guard.Entered()) return;
  ReadIntQuietly(*this, IDC_ABOVE_TOE, m_numAboveToe);
  if (m_numAboveToe > MAX_REINF_LAYERS) {
    ShowPolicing([](CPolicing& b) { b.SetError1188(); });
    GotoDlgCtrlId(IDC_ABOVE_TOE);
  }
  InvalidateFigure();
}

// The order in which Enter walks the fields: number or spacing, first elevation, the length if it
// is uniform, then the total number for general geometry. It is 0 where no further field follows.
int CReinfGeoSingle_UpDown::NextField(int id) const {
  switch (id) {
    case IDC_NUMBER:
    case IDC_SPACING: return IDC_FIRST;
    case IDC_FIRST:
      if (m_lengthMode == LENGTH_UNIFORM) return IDC_LENGTH;
      return General() ? IDC_ABOVE_TOE : 0;
    case IDC_LENGTH: return General() ? IDC_ABOVE_TOE : 0;
    default: return 0;
  }
}

void CReinfGeoSingle_UpDown::OnOK() {
  if (!OkButtonPressed(*this, [this](int id) { return NextField(id); })) return;
  // The check of leaving the total number, for a number typed and never left.
  if (General() && m_numAboveToe > MAX_REINF_LAYERS) {
    ShowPolicing([](CPolicing& b) { b.SetError1188(); });
    GotoDlgCtrlId(IDC_ABOVE_TOE);
    return;
  }
  const double height = theApp.m_slopeHeight * m_lengthFactor;
  // Both sides are in display units. With a height of 10 a fixed spacing of 12 is refused, while a
  // spacing of exactly 10 passes.
  if (!General() && m_spacingMode == SPACING_FIXED && height < m_spacing) {
    ShowPolicing([height](CPolicing& b) { b.SetError1168(height); });
    GotoDlgCtrlId(IDC_SPACING);
    return;
  }
  if (!General() && height < m_firstElevation) {
    ShowPolicing([height](CPolicing& b) { b.SetError1174(height); });
    GotoDlgCtrlId(IDC_FIRST);
    return;
  }
  const SingleLayerRule rule = LayerRule();
  int zeros = 0;
  // A uniform length is a single value, so it counts as one zero at most; with individual lengths
  // each layer of the rule that has none is counted. The uniform length is in display units and
  // the individual ones are in metres.
  if (m_lengthMode == LENGTH_UNIFORM) {
    if (m_uniformLength < 0.0001) zeros = 1;
  } else {
    for (int i = 0; i < rule.count; ++i)
      if (theApp.m_reinfUserLength[i] < 0.001) ++zeros;
  }
  if (zeros > 0) {
    ShowPolicing([zeros](CPolicing& b) { b.SetError1180ZeroLength(zeros); });
    return;
  }
  if (General()) {
    // The layer number doubles as the condition, 0 meaning that all layers meet the face.
    if (const int layer = LastLayerInAir()) {
      ShowPolicing([layer](CPolicing& b) { b.SetError2608(layer); });
      return;
    }
  }
  WriteBack(rule);
  CDialog::OnOK();
}

double CReinfGeoSingle_UpDown::Stored(int k, double shown, double stored, double factor) const {
  // The exact comparison is intended for values read from the same text. If 0.5 m is shown as 1.64
  // ft, dividing by 3.28084 would give 0.49987; returning the stored value keeps an untouched
  // field from drifting each time the dialog is confirmed.
  return shown == m_shownAtOpening[k] ? stored : shown / factor;
}

// The parameters are stored before the layers, because the loop below takes the uniform length and
// the type name from theApp.
void CReinfGeoSingle_UpDown::WriteBack(const SingleLayerRule& rule) {
  COmvikApp& a = theApp;
  const double k = m_lengthFactor;
  a.m_reinfSpacingMode = m_spacingMode;
  a.m_numEquallySpacedReinf = m_numEqual;
  a.m_reinfSpacing = Stored(0, m_spacing, a.m_reinfSpacing, k);
  a.m_firstReinfElevation = Stored(1, m_firstElevation, a.m_firstReinfElevation, k);
  a.m_reinfLengthMode = m_lengthMode;
  a.m_uniformReinfLength = Stored(2, m_uniformLength, a.m_uniformReinfLength, k);
  a.m_frontEndStrengthPercent = m_frontPercent;
  a.m_rearPulloutResistance = Stored(3, m_rearPullout, a.m_rearPulloutResistance, m_lineLoadFactor);
  a.m_numReinfAboveToe = m_numAboveToe;
  a.m_hasLayersBelowToe = 0;
  a.m_geoCoverageRatio[0] = m_coverageRatio;
  a.m_geoTypeName[0] = m_typeName;

  // Has to come before the loop, which fills the same front and rear arrays anew.
  ClearComputedLayout(a, a.m_reinfFrontX, a.m_reinfRearX);
  const int count = CutInto(rule.count, 0, MAX_REINF_LAYERS);
  double front = 0.0;
  for (int i = 0; i < count; ++i) {
    // Both sources are in metres here, the uniform length having been stored a few lines above.
    const double length = m_lengthMode == LENGTH_PER_LAYER ? a.m_reinfUserLength[i] : a.m_uniformReinfLength;
    a.m_reinfElevation[i] = m_firstElevation / k + i * rule.spacing / k;
    a.m_reinfFrontPercent[i] = m_frontPercent;
    a.m_reinfLength[i] = length;
    // A layer that meets no segment keeps the front of the layer below it.
    double meets = 0.0;
    // The front starts at 0, so layers below the first one that meets the face are placed there.
    // If a layer of length 5 misses and the one below had its front at 1, it gets front 1 and rear
    // 6.
    if (LayerMeetsFace(a, a.m_reinfElevation[i], &meets)) front = meets;
    a.m_reinfFrontX[i] = front;
    a.m_reinfRearX[i] = front + length;
    a.m_reinfTypeNumber[i] = 1;
    a.m_reinfTypeName[i] = a.m_geoTypeName[0];
  }
  a.m_numReinfLayers = count;
  for (int i = 0; i < count; ++i) a.m_reinfTypeIndex[i] = 0;
}

// In general geometry Cancel also refuses to close while a layer misses the face. The fields are
// read into the working values for this test, but nothing is written to theApp. The lower limit of
// 1 means that at least one layer is tested.
void CReinfGeoSingle_UpDown::OnCancel() {
  if (General()) {
    // The layers as the fields stand, the total number cut to what the table holds.
    ReadFieldsQuietly();
    m_numAboveToe = CutInto(m_numAboveToe, 1, MAX_REINF_LAYERS);
    if (const int layer = LastLayerInAir()) {
      ShowPolicing([layer](CPolicing& b) { b.SetError2608(layer); });
      return;
    }
  }
  EndDialog(IDCANCEL);
}

void CReinfGeoSingle_UpDown::OnPaint() {
  CPaintDC dc(this);
  // The size is kept even when no figure follows, since InvalidateFigure works from it.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  // The figure places the layers on the face of the general geometry only.
  if (!General()) return;
  const SingleLayerRule rule = GeneralLayerRule(m_numAboveToe, m_spacing);
  std::vector<TopDownLayoutLayer> layers;
  for (int i = 0; i < rule.count; ++i) {
    // Individual lengths are already in metres; only the uniform one has to be divided.
    const double length =
        m_lengthMode == LENGTH_PER_LAYER ? theApp.m_reinfUserLength[i] : m_uniformLength / m_lengthFactor;
    layers.push_back({LayerElevationM(rule, i), length, 1, m_rearPullout});
  }
  TopDownLayoutView v;
  v.width = m_clientWidth;
  v.height = m_clientHeight;
  // The left edge matches the 0.3 in InvalidateFigure; if the two differ, part of the figure may
  // not be refreshed.
  v.areaLeft = 0.3;
  v.areaBottom = 0.83;
  v.zoom = m_viewZoom;
  v.shiftX = m_viewShiftX;
  v.shiftY = m_viewShiftY;
  v.lineLoadFactor = m_lineLoadFactor;
  v.stripCaptionX = 0.5;
  v.text = CString::Formatted("%d", rule.count) + " layers of reinforcement at/above the Toe.";
  v.textX = 0.42;
  v.textY = 0.85;
  DrawTopDownLayoutFigure(dc, theApp, v, layers);
}
