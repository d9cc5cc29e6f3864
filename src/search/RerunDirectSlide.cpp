/*
 * Runs the re-run dialog for one surface, while the derived class supplies the range, the default
 * values and the storing through virtual methods. OnInitDialog loads the current values and shows
 * them; from then on TakeFields carries the fields into the current values and ShowCurrent carries
 * them back. OK passes through number parsing, focus order, CheckValues, the crack zone and the
 * slope test, and a failure in any of these returns before a value is stored. BuildProfile follows
 * the storing so that it finds the new values in the project.
 */
#include "search/RerunDirectSlide.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"
#include "search/DirectslideCommon.h"
#include "search/DomainCommon.h"
#include "ui/ViewCommands.h"

namespace {

using namespace directslide_ids;

constexpr int kZetaFrom = 1114, kZetaTo = 1115, kZetaStep = 1118;
constexpr int kFaceIds[10] = {kPickX1, kPickX2, kTruncate, kZoomIn, kZoomOut, kMoveL, kMoveR, kMoveD, kMoveU, kFitScreen};

}  // namespace

CRerunDirectSlideDialog::CRerunDirectSlideDialog(int idd, bool general, double viewScale, double viewShiftY,
                                                 double viewShiftX, CWnd* parent)
    : CDirectslideFigureDialog(idd, nullptr, "Directslide_Rerun_Simple.htm", viewScale, viewShiftY, viewShiftX, parent),
      m_rerunLayer(FOUNDATION_INTERFACE),
      m_zetaFrom(0),
      m_zetaTo(0),
      m_zetaStep(0),
      m_curZetaFrom(0),
      m_curZetaTo(0),
      m_curZetaStep(0),
      m_general(general),
      m_openedX1(0),
      m_openedX2(0) {
  m_frameLeft = 0.233;
  m_frameTop = 0.018;
  m_frameRight = 0.982;
  m_frameBottom = 0.75;
  m_originXFraction = 0.45;
  m_originYFraction = 0.5;
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  // One handler serves the three angle fields, since TakeFields reads all six fields whichever one
  // was left.
  for (int id : {kZetaFrom, kZetaTo, kZetaStep}) OnKillFocusId(id, [this] { OnKillFocusZeta(); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kGridlines, [this] { OnGridlines(); });
  WireViewCommands(*this);
}

void CRerunDirectSlideDialog::DoDataExchange(CDataExchange* dx) {
  CDirectslideFigureDialog::DoDataExchange(dx);
  DDX_Text(dx, kZetaFrom, m_zetaFrom);
  DDX_Text(dx, kZetaTo, m_zetaTo);
  DDX_Text(dx, kZetaStep, m_zetaStep);
}

BOOL CRerunDirectSlideDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // A surface outside the tables is taken as the foundation interface.
  if (m_rerunLayer < 0 || m_rerunLayer > FOUNDATION_INTERFACE) m_rerunLayer = FOUNDATION_INTERFACE;
  const int i = m_rerunLayer;
  const bool foundation = i == FOUNDATION_INTERFACE;
  SetWindowText(foundation ? CString("ReRun input for Foundation-Reinforced Soil Interface")
                           : CString::Formatted("ReRun input for Reinforcement Layer #%d", i + 1));
  for (int k = 0; k < 10; ++k) m_faces[k].AutoLoad(kFaceIds[k], this);

  // LoadCurrent converts with m_lengthFactor, so the units have to be read first.
  ReadUnitsAndLayers();
  LoadCurrent();
  // Taken right after loading, before a field can alter the current values. OnOkClicked compares
  // against these two to decide whether X1 and X2 are stored again.
  m_openedX1 = CurX1();
  m_openedX2 = CurX2();
  m_curZetaFrom = theApp.m_dsTrialZetaFrom[i];
  m_curZetaTo = theApp.m_dsTrialZetaTo[i];
  m_curZetaStep = theApp.m_dsTrialZetaStep[i];
  m_unitX1 = m_unitX2 = m_isEnglish ? "ft." : "m.";
  m_layerTitle =
      foundation ? CString("Data input for :\nFoundation and\nReinforced Soil\nInterface")
                 : CString::Formatted("Data input for :\nReinf.Layer #%d\nand Reinforced Soil\nInterface", i + 1);
  ShowCurrent();
  return TRUE;
}

// --- Fields and current values -------------------------------------------------------------------

void CRerunDirectSlideDialog::ShowCurrent() {
  m_x1 = CurX1();
  m_x2 = CurX2();
  m_segments = CurSegments();
  m_zetaFrom = m_curZetaFrom;
  m_zetaTo = m_curZetaTo;
  m_zetaStep = m_curZetaStep;
  UpdateData(FALSE);
}

void CRerunDirectSlideDialog::ReadFieldsQuietly() {
  ReadNumberQuietly(*this, kX1, m_x1);
  ReadNumberQuietly(*this, kX2, m_x2);
  int n = 0;
  // Parsed into a local first, so that a text that is no whole number leaves m_segments as it was.
  if (ParseIntText(GetDlgItemTextStr(kN), &n)) m_segments = n;
  ReadNumberQuietly(*this, kZetaFrom, m_zetaFrom);
  ReadNumberQuietly(*this, kZetaTo, m_zetaTo);
  ReadNumberQuietly(*this, kZetaStep, m_zetaStep);
}

void CRerunDirectSlideDialog::TakeFields() {
  // A field left with a text that is no number keeps its value until OK reports it.
  ReadFieldsQuietly();
  // The Cur methods return references, so these assignments write the derived class's own entries
  // for the surface.
  CurX1() = m_x1;
  CurX2() = m_x2;
  CurSegments() = m_segments;
  m_curZetaFrom = m_zetaFrom;
  m_curZetaTo = m_zetaTo;
  m_curZetaStep = m_zetaStep;
}

void CRerunDirectSlideDialog::OnKillFocusX1() {
  TakeFields();
  RedrawFrame();
}

void CRerunDirectSlideDialog::OnKillFocusX2() {
  OnKillFocusX1();
  // Only a warning: the values are already taken and drawn, and the reversed range stays until OK
  // refuses it. With N = 0 the order of X1 and X2 is not checked, here or in CheckValues.
  if (m_x1 > m_x2 && m_segments != 0) ShowPolicing([](CPolicing& box) { box.SetError1215(); });
}

void CRerunDirectSlideDialog::OnKillFocusZeta() { TakeFields(); }

// --- OK --------------------------------------------------------------------------------------------

bool CRerunDirectSlideDialog::CheckValues() {
  // The comparisons are made in display units and absolute X, so project lengths in metres are
  // shifted by the toe and multiplied by f.
  const double f = m_lengthFactor;
  const int i = m_rerunLayer;
  const bool layer = i != FOUNDATION_INTERFACE;
  const double x1 = CurX1(), x2 = CurX2();
  const int n = CurSegments();
  const double z1 = m_curZetaFrom, z2 = m_curZetaTo, dz = m_curZetaStep;
  const double toe = m_toeX * f;
  // In metres, a toe at 10, a front end at 0.5 and a length of 6 give front = 10.5 and rear =
  // 16.5. X1 must then exceed 10.51 and, unless the geometry is general, X2 may not exceed 16.5.
  const double front = layer ? (m_toeX + FrontEnd(i)) * f : 0.0;
  const double rear = layer ? front + theApp.m_reinfLength[i] * f : 0.0;
  if (layer && x1 <= front + 0.01) {
    ShowPolicing([](CPolicing& box) { box.SetError1211(); });
  } else if (layer && !m_general && x2 > rear) {
    ShowPolicing([](CPolicing& box) { box.SetError1212(); });
  } else if (!layer && x1 <= toe + 0.01) {
    ShowPolicing([](CPolicing& box) { box.SetError1213(); });
  } else if (!layer && !m_general && x2 > toe + m_maxReinfLength * f) {
    ShowPolicing([](CPolicing& box) { box.SetError1214(); });
  } else if (x2 < x1 && n != 0) {
    ShowPolicing([](CPolicing& box) { box.SetError1215(); });
  } else if (n > 50 || n < 0) {
    ShowPolicing([](CPolicing& box) { box.SetError22172(); });
  } else if (layer && z1 < z2) {
    ShowPolicing([](CPolicing& box) { box.SetError1217(); });
  } else if (z1 >= 90.0 || (layer ? z2 < 10.0 : z2 <= 10.0) || dz <= 0.0) {
    // The lower limit of 10 degrees is itself allowed for a layer but not for the foundation. A
    // layer that gets here already has Zeta1 >= Zeta2, so passing means 10 <= Zeta2 <= Zeta1 < 90.
    ShowPolicing([](CPolicing& box) { box.SetError1218(); });
  } else {
    return true;
  }
  return false;
}

void CRerunDirectSlideDialog::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  if (!read) return;
  TakeFields();
  // Each pair names a field and the one that follows it. From X1 the next field is normally X2,
  // but N when N is 0.
  const FocusStep cycle[6] = {{kZetaStep, kX1}, {kX1, m_segments != 0 ? kX2 : kN}, {kX2, kN},
                               {kN, kZetaFrom},  {kZetaFrom, kZetaTo},            {kZetaTo, kZetaStep}};
  if (!OkButtonFocused(*this, cycle)) return;
  if (!CheckValues()) return;
  if (RangesHitCrackZone([this](double* x1, double* x2) { RangesForCrack(x1, x2); })) return;
  const int i = m_rerunLayer;
  if (i >= 0 && i <= FOUNDATION_INTERFACE) {
    // The run searches the stored domain with this surface's range in it.
    const bool general = theApp.m_geometryMode != GEOMETRY_SIMPLIFIED;
    // The slope test works on copies of the stored ranges with only this surface's entries
    // replaced, so a refusal leaves nothing in the project to undo.
    double x1[101], x2[101];
    std::copy_n(general ? theApp.m_dsTrialX1General : theApp.m_dsTrialX1, 101, x1);
    std::copy_n(general ? theApp.m_dsTrialX2General : theApp.m_dsTrialX2, 101, x2);
    // From absolute display units to metres from the toe: 65.6168 ft with the toe at 10 m gives 20
    // - 10 = 10 m.
    x1[i] = CurX1() / m_lengthFactor - m_toeX;
    x2[i] = CurX2() / m_lengthFactor - m_toeX;
    if (RefuseDomainOffSlope(TwoPartDomainMiss(theApp, x1, x2))) return;
  }
  // X1 and X2 go through a conversion that need not return exactly the stored number, hence the
  // two flags. N and the angles have no conversion and are stored unconditionally.
  StoreRange(CurX1() != m_openedX1, CurX2() != m_openedX2);
  theApp.m_dsTrialSegments[i] = CurSegments();
  theApp.m_dsTrialZetaFrom[i] = m_curZetaFrom;
  theApp.m_dsTrialZetaTo[i] = m_curZetaTo;
  theApp.m_dsTrialZetaStep[i] = m_curZetaStep;
  BuildProfile();
  CDialog::OnOK();
}

// --- Commands --------------------------------------------------------------------------------------

void CRerunDirectSlideDialog::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  // The typed values have to become the current ones first, because ShowCurrent overwrites the
  // fields at the end. N and the angle step are not rounded.
  TakeFields();
  CurX1() = RoundToDecimals(CurX1(), 3);
  CurX2() = RoundToDecimals(CurX2(), 3);
  m_curZetaFrom = RoundToDecimals(m_curZetaFrom, 3);
  m_curZetaTo = RoundToDecimals(m_curZetaTo, 3);
  ShowCurrent();
}

void CRerunDirectSlideDialog::OnDefault() {
  // The results land directly in the current values through the references; the project receives
  // them only on OK.
  DefaultRange(CurX1(), CurX2(), CurSegments());
  m_curZetaFrom = 75.0;
  m_curZetaTo = 30.0;
  m_curZetaStep = DefaultZetaStep();
  ShowCurrent();
  Invalidate(TRUE);
}

// --- View ----------------------------------------------------------------------------------------

void CRerunDirectSlideDialog::OnZoomIn() {
  m_viewScale *= 1.1;
  theApp.m_resultsViewScale = m_viewScale;
  RedrawFrame();
}

void CRerunDirectSlideDialog::OnZoomOut() {
  m_viewScale /= 1.1;
  theApp.m_resultsViewScale = m_viewScale;
  RedrawFrame();
}

void CRerunDirectSlideDialog::OnFitScreen() {
  // Unlike zooming and moving, this changes the dialog's view only and leaves the project's
  // results view as it is.
  m_viewScale = FitZoom();
  m_viewShiftX = m_viewShiftY = 0.0;
  RedrawFrame();
}

void CRerunDirectSlideDialog::Move(double dx, double dy) {
  // Each axis is written on its own, because the two views can differ. After OnFitScreen the
  // vertical shift here is 0 while the project may still hold 20; a move to the left then leaves
  // that 20 alone.
  if (dx != 0.0) {
    m_viewShiftX += dx;
    theApp.m_resultsViewShiftX = m_viewShiftX;
  }
  if (dy != 0.0) {
    m_viewShiftY += dy;
    theApp.m_resultsViewShiftY = m_viewShiftY;
  }
  RedrawFrame();
}

void CRerunDirectSlideDialog::OnGridlines() {
  m_showGridlines = 1 - m_showGridlines;
  RedrawFrame();
}

void CRerunDirectSlideDialog::TakePick(int end, double x) {
  // The field member and the current value are set together so that fields and figure agree. An
  // end other than PICK_X1 counts as X2.
  if (end == PICK_X1) m_x1 = CurX1() = x;
  else m_x2 = CurX2() = x;
}

