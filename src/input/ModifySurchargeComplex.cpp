/*
 * Edits three surcharge zones, each with a load, a start, an end and an inclination, beside a
 * drawing that follows the fields. The number fields are CUnitBinder objects: SetValue and
 * GetValue work in project units, SetShownValue and ShownValue in display units. Leaving a load,
 * start or end reads quietly, corrects what cannot stand and redraws; OK reads strictly, refuses
 * what is still wrong and then stores. Until then Scene feeds the drawing with the zone values of
 * the fields, not those of the project.
 */
#include "input/ModifySurchargeComplex.h"

#include <algorithm>

#include "app/InputRanges.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/UsableValues.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "input/InputIds.h"
#include "input/ModifyStripComplex.h"
#include "app/ReinforcementLayout.h"

namespace {

using namespace input_ids;
// Index 0 to 2 stands for zones Q1 to Q3 in each of these tables. Some of the ids skip numbers, so
// they are looked up and not computed.
constexpr int kLoad[3] = {1051, 1052, 1053};
constexpr int kStart[3] = {1101, 1103, 1105};
constexpr int kEnd[3] = {1102, 1104, 1106};
constexpr int kOmega[3] = {1381, 1383, 1384};
constexpr int kPressureUnit[3] = {1055, 1056, 1057};
constexpr int kStartUnit[3] = {1097, 1144, 1146}, kEndUnit[3] = {1098, 1145, 1147};
constexpr int kStripText = 1270;
// Enter visits the fields zone by zone: load, start, end, inclination.
constexpr int kEnterCycle[12] = {1051, 1101, 1102, 1381, 1052, 1103, 1104, 1383, 1053, 1105, 1106, 1384};
// Offsets of the default zones from the toe, m: starts, then ends.
constexpr double kDefaultStart[3] = {10.0, 50.0, 90.0};
constexpr double kDefaultEnd[3] = {30.0, 70.0, 110.0};

// Half away from zero to three decimals.
double RoundThousandths(double v) { return v < 0 ? -TruncateToThousandths(-v) : TruncateToThousandths(v); }
}  // namespace

// m_toeX reads the grid at an index clamped to 0 to 149, so a toe index outside that range still
// gives an abscissa, while m_toeGridIndex keeps the project's value as it is.
CModifySurchargeComplex::CModifySurchargeComplex(CWnd* parent)
    : CFrameInputDialog(IDD, true, Look{"Surcharge", "Modify_Surcharge_Complex_Geometry.htm"}, parent),
      m_load(BindThree(*this, kLoad, shown_units::kPressure, kPressureUnit)),
      m_startX(BindThree(*this, kStart, shown_units::kLengthSpaced, kStartUnit)),
      m_endX(BindThree(*this, kEnd, shown_units::kLengthSpaced, kEndUnit)),
      m_omega(BindThree(*this, kOmega, shown_units::kPlain)),
      m_useStripLoads(theApp.m_useStripLoads),
      m_showPoints(0),
      m_toeX(theApp.m_gridX[std::clamp(theApp.m_toeGridIndex, 0, 149)]),
      m_toeGridIndex(theApp.m_toeGridIndex),
      m_numLayers(1) {
  for (int z = 0; z < 3; ++z) {
    m_load[z].SetValue(theApp.m_surchargeLoad[z]);
    m_startX[z].SetValue(theApp.m_surchargeStartX[z]);
    m_endX[z].SetValue(theApp.m_surchargeEndX[z]);
    m_omega[z].SetValue(theApp.m_surchargeInclination[z]);
  }
  OnCommandId(IDOK, [this] { OnOkCommand(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(kStripButton, [this] { OnViewStripLoads(); });
  OnCommandId(kStripSwitch, [this] { OnStripSwitch(); });
  OnCommandId(kShowPoints, [this] {
    // Read before the redraw, because the drawing works from the members and not from the
    // controls.
    ReadFieldsQuietly();
    InvalidateDrawingArea();
  });
  for (int z = 0; z < 3; ++z) {
    OnKillFocusId(kLoad[z], [this] { OnKillFocusLoad(); });
    OnKillFocusId(kStart[z], [this] { OnKillFocusAbscissa(); });
    OnKillFocusId(kEnd[z], [this] { OnKillFocusAbscissa(); });
    // An inclination is not corrected on leaving the field; OK refuses it instead.
    OnKillFocusId(kOmega[z], [this] {
      ReadFieldsQuietly();
      InvalidateDrawingArea();
    });
  }
}

void CModifySurchargeComplex::DoDataExchange(CDataExchange* dx) {
  CFrameInputDialog::DoDataExchange(dx);
  DDX_Check(dx, kStripSwitch, m_useStripLoads);
  DDX_Check(dx, kShowPoints, m_showPoints);
  DDX_Text(dx, kStripText, m_stripLoadText);
}

BOOL CModifySurchargeComplex::OnInitDialog() {
  CFrameInputDialog::OnInitDialog();
  LoadPictureButtons();
  AddViewTooltips(true);
  for (int z = 0; z < 3; ++z) {
    // The units must be set before CorrectAbscissas below, which compares shown values with the
    // toe in display units.
    for (CUnitBinder* field : {&m_load[z], &m_startX[z], &m_endX[z], &m_omega[z]}) field->SetUnits(m_units);
    // The load and the inclination have the same label in each zone.
    for (CUnitBinder* field : {&m_load[z], &m_omega[z]})
      field->SetLabel(field->Label() + CString::Formatted(" Q%d", z + 1));
    m_load[z].SetMaximum(kUsablePressureLimit);
  }
  m_areaRight = 1.0;
  m_areaLeft = 0.3;
  m_areaBottom = 0.7;
  m_areaTop = 0.0;
  m_numLayers = theApp.m_numSoilLayers;
  ShowStripSwitch();
  // Limits the project holds from another geometry (a simplified project switched to tiered keeps
  // its toe-relative zones) are put right once, here, and told in one box once the dialog shows,
  // so no box breaks into a row being typed.
  const CString told = CorrectAbscissas();
  if (!told.IsEmpty()) CallAfterEvent([this, told] { TellCorrections(told); });
  UpdateData(FALSE);
  return TRUE;
}

// The button changes at once, but the text is only a member here; the caller brings it to the
// control with UpdateData(FALSE) or, in OnStripSwitch, with SetDlgItemText.
void CModifySurchargeComplex::ShowStripSwitch() {
  GetDlgItem(kStripButton)->EnableWindow(m_useStripLoads == 1 ? TRUE : FALSE);
  m_stripLoadText = m_useStripLoads == 1 ? "Strip loads are invoked" : "Strip loads are disabled";
}

void CModifySurchargeComplex::ReadFieldsQuietly() {
  for (int z = 0; z < 3; ++z)
    for (CUnitBinder* field : {&m_load[z], &m_startX[z], &m_endX[z], &m_omega[z]}) field->ReadQuietly();
  // A local exchange that names just the check boxes, so DoDataExchange is not run and the quiet
  // read stays quiet.
  CDataExchange dx(this, TRUE);
  DDX_Check(&dx, kStripSwitch, m_useStripLoads);
  DDX_Check(&dx, kShowPoints, m_showPoints);
  DDX_Check(&dx, FRAME_ID_GRIDLINES, m_showGridlines);
}

// Stops at the first field whose Read fails; the fields after it are not read and keep their
// values.
bool CModifySurchargeComplex::ReadFields() {
  for (int z = 0; z < 3; ++z)
    for (CUnitBinder* field : {&m_load[z], &m_startX[z], &m_endX[z], &m_omega[z]})
      if (!field->Read()) return false;
  return true;
}

void CModifySurchargeComplex::OnKillFocusLoad() {
  // The box that tells a correction takes the focus and can set off another leave handler; this
  // flag, shared with OnKillFocusAbscissa, ends the nested one. On the way to Cancel nothing is
  // corrected, so no box delays leaving.
  FocusHandlerGuard guard(m_inLeaveCorrection);
  if (!guard.Entered() || FocusId() == IDCANCEL) return;
  ReadFieldsQuietly();
  CString told;
  for (int z = 0; z < 3; ++z) {
    if (m_load[z].ShownValue() < 0) Correct(m_load[z], 0, "is negative", told);
  }
  TellCorrections(told);
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnKillFocusAbscissa() {
  FocusHandlerGuard guard(m_inLeaveCorrection);
  if (!guard.Entered() || FocusId() == IDCANCEL) return;
  ReadFieldsQuietly();
  TellCorrections(CorrectAbscissas());
  InvalidateDrawingArea();
}

// Checks all six limits whichever field was left, and returns one line of text for each change.
// The toe is converted to display units, while the upper limit is tested in metres. In metres with
// the toe at 100, a start of 80 becomes 100 and an end of 12000 becomes 9999.
CString CModifySurchargeComplex::CorrectAbscissas() {
  const double toe = m_toeX * m_lengthFactor;
  CString told;
  for (int z = 0; z < 3; ++z) {
    for (int side = 0; side < 2; ++side) {
      CUnitBinder& field = side == 0 ? m_startX[z] : m_endX[z];
      double x = field.ShownValue();
      const char* why = nullptr;
      if (x < toe) {
        x = toe;
        why = "lies left of the toe";
      }
      if (x / m_lengthFactor > 9999.9) {
        x = 9999.0 * m_lengthFactor;
        why = "lies beyond 9999.9 m";
      }
      // With a toe beyond 9999.9 m the two limits contradict each other and the result is 9999 m.
      // The second condition then keeps a field already at that value from being reported again at
      // each leave.
      if (why && x != field.ShownValue()) Correct(field, x, why, told);
    }
  }
  return told;
}

void CModifySurchargeComplex::Correct(CUnitBinder& field, double shown, const char* why, CString& told) {
  const char* unit = field.UnitName();
  const CString tail = unit[0] ? CString(" ") + unit : CString();
  told += field.Label() + ": " + FormatDoubleText(field.ShownValue()) + tail + " " + why + " and becomes " +
          FormatDoubleText(shown) + tail + ".\n";
  // Comes last because the text above quotes the value being replaced.
  field.SetShownValue(shown);
}

void CModifySurchargeComplex::TellCorrections(const CString& told) {
  if (!told.IsEmpty()) AfxMessageBox(told + "Please check.", MB_ICONINFORMATION);
}

void CModifySurchargeComplex::OnStripSwitch() {
  ReadFieldsQuietly();
  ShowStripSwitch();
  SetDlgItemText(kStripText, m_stripLoadText);
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnViewStripLoads() {
  // The strip dialog stores its own values with its own OK.
  CModifyStripComplex strips;
  strips.DoModal();
  // Scene starts from the application object, so a redraw is enough to pick up what the strip
  // dialog stored there.
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnDefault() {
  // Keeps what the defaults leave alone, such as the inclinations and the gridlines switch, from
  // being put back to older values by UpdateData(FALSE).
  ReadFieldsQuietly();
  m_useStripLoads = 0;
  m_showPoints = 0;
  ShowStripSwitch();
  m_load[0].SetShownValue(RoundToDecimals(100.0 * m_pressureFactor, 1));
  m_load[1].SetShownValue(0.0);
  m_load[2].SetShownValue(0.0);
  // The offsets are metres in either unit system, so both give the same zones.
  for (int z = 0; z < 3; ++z) {
    // With the toe at 100 m the zones run from 110 to 130, 150 to 170 and 190 to 210 m.
    m_startX[z].SetShownValue((m_toeX + kDefaultStart[z]) * m_lengthFactor);
    m_endX[z].SetShownValue((m_toeX + kDefaultEnd[z]) * m_lengthFactor);
  }
  UpdateData(FALSE);
  InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnTruncate() {
  // A strict read comes first, so a field without a number stops the rounding before any value
  // changes. The inclinations are read too but not rounded.
  if (!ReadFields() || !UpdateData(TRUE)) return;
  for (int z = 0; z < 3; ++z)
    for (CUnitBinder* field : {&m_load[z], &m_startX[z], &m_endX[z]})
      field->SetShownValue(RoundThousandths(field->ShownValue()));
  UpdateData(FALSE);
}

void CModifySurchargeComplex::OnViewChanged(int id) {
  if (id == FRAME_ID_FIT_SCREEN) Invalidate();
  else InvalidateDrawingArea();
}

void CModifySurchargeComplex::OnOkCommand() {
  // The && skips UpdateData after a failed ReadFields, so one bad field does not go through a
  // second read.
  const bool read = ReadFields() && UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field without a number has been reported and holds the focus.
  if (!read) return;
  if (!OkFromOkButton(*this, kEnterCycle)) return;
  // The inclination is tested in each zone, even one without a load. The loads follow, then the
  // starts and last the ends, and the first failure keeps the dialog open.
  for (int z = 0; z < 3; ++z) {
    const double omega = m_omega[z].ShownValue();
    if (!input_range::kSurchargeInclination.Takes(omega)) {
      ShowPolicing([](CPolicing& b) { b.SetError1203(); });
      GotoDlgCtrlId(kOmega[z]);
      return;
    }
  }
  for (int z = 0; z < 3; ++z)
    if (!m_load[z].CheckRange()) return;
  for (int z = 0; z < 3; ++z) {
    // Both abscissas are in metres here, since m_toeX is unscaled. A zone whose shown load is
    // 0.001 or less is passed over.
    if (m_load[z].ShownValue() > 0.001 && m_startX[z].GetValue() < m_toeX) {
      ShowPolicing([z](CPolicing& b) { b.SetError1202(z + 1); });
      GotoDlgCtrlId(kStart[z]);
      return;
    }
  }
  // A loaded zone that ends before it starts carries no load at all: the user meant another end.
  for (int z = 0; z < 3; ++z) {
    // Only an end strictly before the start is refused: 50 to 40 is reported, 50 to 50 passes.
    if (!(m_load[z].ShownValue() > 0.001) || !(m_endX[z].ShownValue() < m_startX[z].ShownValue())) continue;
    const char* unit = m_endX[z].UnitName();
    AfxMessageBox(CString::Formatted("Surcharge load Q%d: ", z + 1) + m_endX[z].Label() + " = " +
                      FormatDoubleText(m_endX[z].ShownValue()) + " " + unit + " lies before " + m_startX[z].Label() +
                      " = " + FormatDoubleText(m_startX[z].ShownValue()) + " " + unit + ".\nPlease correct.",
                  MB_ICONEXCLAMATION);
    GotoDlgCtrlId(kEnd[z]);
    return;
  }
  // Each test above returns before this point, so the project receives all three zones or none of
  // them.
  for (int z = 0; z < 3; ++z) {
    theApp.m_surchargeLoad[z] = m_load[z].GetValue();
    theApp.m_surchargeStartX[z] = m_startX[z].GetValue();
    theApp.m_surchargeEndX[z] = m_endX[z].GetValue();
    theApp.m_surchargeInclination[z] = m_omega[z].GetValue();
  }
  theApp.m_useStripLoads = m_useStripLoads;
  StoreView();
  EndDialog(IDOK);
}

// Takes the stored project as the base and replaces what this dialog edits: the zones, in project
// units, and the strip-load switch. That way unsaved input is drawn without touching the project.
FrameScene CModifySurchargeComplex::Scene() const {
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.numLayers = m_numLayers;
  scene.lineLoadFactor = m_lineLoadFactor;
  for (int z = 0; z < 3; ++z) {
    m_sceneLoad[z] = m_load[z].GetValue();
    m_sceneStart[z] = m_startX[z].GetValue();
    m_sceneEnd[z] = m_endX[z].GetValue();
    m_sceneOmega[z] = m_omega[z].GetValue();
  }
  scene.surchargeLoad = m_sceneLoad;
  scene.surchargeStartX = m_sceneStart;
  scene.surchargeEndX = m_sceneEnd;
  scene.surchargeInclination = m_sceneOmega;
  scene.useStripLoads = m_useStripLoads;
  return scene;
}

void CModifySurchargeComplex::Draw(CDC& dc) {
  FrameOptions opt = FigureOptions(m_showPoints != 0);
  const COLORREF zones[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
  const COLORREF strips[3] = {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)};
  // One index serves both sets of pens: zones Q1 to Q3 are green, red and purple, while the strips
  // take two blues and a violet, which keeps the two kinds of load apart.
  for (int k = 0; k < 3; ++k) {
    opt.surchargePens[k] = zones[k];
    opt.stripPens[k] = strips[k];
  }
  opt.stripHeadPen = strips[0];
  DrawGroundFigure(dc, Scene(), opt, &m_gridCopy);
}
