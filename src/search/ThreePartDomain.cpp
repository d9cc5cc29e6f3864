#include "search/ThreePartDomain.h"

#include <algorithm>
#include <cmath>

#include "DialogInput.h"
#include "App.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/SlopeProfiles.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"
#include "search/DomainCommon.h"
#include "search/DomainCompanions.h"
#include "search/ThreePartDomainPicture.h"
#include "shell/Question3PartLines.h"
#include "shell/Question3PartMesh.h"
#include "ui/SimplifiedSlopePicture.h"
#include "ui/PaintClient.h"
#include "ui/SceneGround.h"

namespace {

constexpr int kLeftXs = 1258, kLeftXe = 1259, kLeftNx = 1260, kLeftYs = 1261, kLeftYe = 1262, kLeftNy = 1263;
constexpr int kRightXs = 1264, kRightXe = 1265, kRightNx = 1266, kRightYs = 1267, kRightYe = 1268, kRightNy = 1269;
constexpr int kLeftFrom = 1273, kLeftTo = 1274, kLeftStep = 1275, kRightFrom = 1276, kRightTo = 1277, kRightStep = 1278;
constexpr int kUnitLeftX = 1197, kUnitLeftY = 1206, kUnitRightX = 1198, kUnitRightY = 1207;
constexpr int kPickLeftStart = 1271, kPickLeftEnd = 1270, kPickRightStart = 1290, kPickRightEnd = 1292;
constexpr int kQuestionLeft = 1213, kQuestionRight = 1238;

constexpr int kButtonIds[14] = {kPickLeftEnd,   kPickLeftStart, kPickRightStart, kPickRightEnd, kQuestionLeft,
                                kQuestionRight, kZoomIn,        kZoomOut,        kTruncate,     kFitScreen,
                                kMoveL,         kMoveR,         kMoveU,          kMoveD};
constexpr int kCoordinateFields[14] = {kLeftXs,  kLeftXe,  kLeftYs,  kLeftYe,  kLeftFrom,  kLeftTo,  kLeftStep,
                                       kRightXs, kRightXe, kRightYs, kRightYe, kRightFrom, kRightTo, kRightStep};

// The Enter-key cycle of the fields.
struct Step {
  int from, to;
};
constexpr Step kMeshCycle[18] = {{kLeftXs, kLeftXe},     {kLeftXe, kLeftYs},     {kLeftYs, kLeftYe},
                                 {kLeftYe, kLeftFrom},   {kLeftFrom, kLeftTo},   {kLeftTo, kLeftStep},
                                 {kLeftStep, kLeftNx},   {kLeftNx, kLeftNy},     {kLeftNy, kRightXs},
                                 {kRightXs, kRightXe},   {kRightXe, kRightYs},   {kRightYs, kRightYe},
                                 {kRightYe, kRightFrom}, {kRightFrom, kRightTo}, {kRightTo, kRightStep},
                                 {kRightStep, kRightNx}, {kRightNx, kRightNy},   {kRightNy, kLeftXs}};
constexpr Step kLinesCycle[16] = {
    {kLeftXs, kLeftXe},     {kLeftXe, kLeftYs},     {kLeftYs, kLeftYe},     {kLeftYe, kLeftFrom},
    {kLeftFrom, kLeftTo},   {kLeftTo, kLeftStep},   {kLeftStep, kLeftNx},   {kLeftNx, kRightXs},
    {kRightXs, kRightXe},   {kRightXe, kRightYs},   {kRightYs, kRightYe},   {kRightYe, kRightFrom},
    {kRightFrom, kRightTo}, {kRightTo, kRightStep}, {kRightStep, kRightNx}, {kRightNx, kLeftXs}};

const COLORREF kStripPens[3] = {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)};
const COLORREF kLoadPen = RGB(212, 255, 255);

// The block of the project a dialog edits: the mesh block or the lines block (no rows).
struct Block {
  double *xs, *ys, *xe, *ye, *from, *to, *step;
  int *nx, *ny;
};
Block LeftBlock(COmvikApp& a, bool mesh) {
  if (mesh)
    return {&a.m_wedge3MeshLeftXs,       &a.m_wedge3MeshLeftYs,       &a.m_wedge3MeshLeftXe,
            &a.m_wedge3MeshLeftYe,       &a.m_wedge3MeshLeftZetaFrom, &a.m_wedge3MeshLeftZetaTo,
            &a.m_wedge3MeshLeftZetaStep, &a.m_wedge3MeshLeftNx,       &a.m_wedge3MeshLeftNy};
  return {&a.m_wedge3LineLeftXs,       &a.m_wedge3LineLeftYs,       &a.m_wedge3LineLeftXe,
          &a.m_wedge3LineLeftYe,       &a.m_wedge3LineLeftZetaFrom, &a.m_wedge3LineLeftZetaTo,
          &a.m_wedge3LineLeftZetaStep, &a.m_wedge3LineLeftN,        nullptr};
}
Block RightBlock(COmvikApp& a, bool mesh) {
  if (mesh)
    return {&a.m_wedge3MeshRightXs,       &a.m_wedge3MeshRightYs,       &a.m_wedge3MeshRightXe,
            &a.m_wedge3MeshRightYe,       &a.m_wedge3MeshRightZetaFrom, &a.m_wedge3MeshRightZetaTo,
            &a.m_wedge3MeshRightZetaStep, &a.m_wedge3MeshRightNx,       &a.m_wedge3MeshRightNy};
  return {&a.m_wedge3LineRightXs,       &a.m_wedge3LineRightYs,       &a.m_wedge3LineRightXe,
          &a.m_wedge3LineRightYe,       &a.m_wedge3LineRightZetaFrom, &a.m_wedge3LineRightZetaTo,
          &a.m_wedge3LineRightZetaStep, &a.m_wedge3LineRightN,        nullptr};
}

}  // namespace

CThreePartDomainDialog::CThreePartDomainDialog(UINT idd, const Kind& kind, CWnd* parent)
    : COmvikDialog(idd, parent,
                   Look{kind.general ? "Search Domain for  3-PART WEDGE FAILURE -- General Geometry"
                                     : "Search Domain for  3-PART WEDGE FAILURE -- Simplified Geometry",
                        kind.mesh ? "3PART_A.htm" : "3PART_LINES.htm", INPUT_DIALOG_GREY}),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_selectedCorner(0),
      m_maxReinfLength(0),
      m_numReinfLayers(0),
      m_zoomChanged(0),
      m_viewScale(kind.general ? theApp.m_generalViewZoom : theApp.m_simpleViewScale),
      m_viewShiftY(kind.general ? theApp.m_generalViewShiftY : theApp.m_simpleViewShiftY),
      m_viewShiftX(kind.general ? theApp.m_generalViewShiftX : theApp.m_simpleViewShiftX),
      m_frameRightRatio(kind.general ? 0.981 : 0.985),
      m_frameLeftRatio(0.3),
      m_frameBottomRatio(0.77),
      m_frameTopRatio(0.03),
      m_originXRatio(0.49),
      m_originYRatio(0.5),
      m_numSoilLayers(1),
      m_slopeHeight(0),
      m_slopeAngle(0),
      m_crestWidthA(0),
      m_crestWidthB(0),
      m_backslopeAngle(0),
      m_surchargeLoad{},
      m_toeSlopeAngle(0),
      m_hitX(0),
      m_hitY(0),
      m_inadmissibleFound(0),
      m_showAllWedges(0),
      m_showGridlines(0),
      m_kind(kind),
      m_shownAtOpening{} {
  const Block l = LeftBlock(theApp, kind.mesh), r = RightBlock(theApp, kind.mesh);
  m_leftXs = *l.xs, m_leftYs = *l.ys, m_leftXe = *l.xe, m_leftYe = *l.ye;
  m_leftZetaFrom = *l.from, m_leftZetaTo = *l.to, m_leftZetaStep = *l.step;
  m_leftNx = *l.nx, m_leftNy = l.ny ? *l.ny : 1;
  m_rightXs = *r.xs, m_rightYs = *r.ys, m_rightXe = *r.xe, m_rightYe = *r.ye;
  m_rightZetaFrom = *r.from, m_rightZetaTo = *r.to, m_rightZetaStep = *r.step;
  m_rightNx = *r.nx, m_rightNy = r.ny ? *r.ny : 1;

  OnCommandId(IDOK, [this] { OnOkClicked(); });
  for (int id : kCoordinateFields) OnKillFocusId(id, [this] { OnFieldKillFocus(); });
  for (int id : {kLeftNx, kLeftNy, kRightNx, kRightNy}) OnKillFocusId(id, [this, id] { OnCountKillFocus(id); });
  const int picks[4] = {kPickLeftStart, kPickLeftEnd, kPickRightStart, kPickRightEnd};
  for (int k = 0; k < 4; ++k) {
    OnCommandId(picks[k], [this, k] {
      m_selectedCorner = k + 1;
      RedrawPicture();
    });
  }
  OnCommandId(kZoomIn, [this] { OnZoomIn(); });
  OnCommandId(kZoomOut, [this] { OnZoomOut(); });
  OnCommandId(kFitScreen, [this] { OnFitScreen(); });
  OnCommandId(kMoveL, [this] { OnMove(-1, 0); });
  OnCommandId(kMoveR, [this] { OnMove(1, 0); });
  OnCommandId(kMoveU, [this] { OnMove(0, -1); });
  OnCommandId(kMoveD, [this] { OnMove(0, 1); });
  OnCommandId(kGridlines, [this] {
    m_showGridlines = m_showGridlines == 1 ? 0 : 1;
    RedrawPicture();
  });
  OnCommandId(kAllWedges, [this] {
    m_showAllWedges = m_showAllWedges == 1 ? 0 : 1;
    RedrawPicture();
  });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kExclusionZone, [this] { OnExclusionZone(); });
  OnCommandId(kQuestionLeft, [this] { OnTerminology(); });
  OnCommandId(kQuestionRight, [this] { OnTerminology(); });
}

void CThreePartDomainDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kLeftXs, m_leftXs);
  DDX_Text(dx, kLeftYs, m_leftYs);
  DDX_Text(dx, kLeftXe, m_leftXe);
  DDX_Text(dx, kLeftYe, m_leftYe);
  DDX_Text(dx, kLeftFrom, m_leftZetaFrom);
  DDX_Text(dx, kLeftTo, m_leftZetaTo);
  DDX_Text(dx, kLeftStep, m_leftZetaStep);
  DDX_Text(dx, kLeftNx, m_leftNx);
  if (m_kind.mesh) DDX_Text(dx, kLeftNy, m_leftNy);
  DDX_Text(dx, kRightXs, m_rightXs);
  DDX_Text(dx, kRightYs, m_rightYs);
  DDX_Text(dx, kRightXe, m_rightXe);
  DDX_Text(dx, kRightYe, m_rightYe);
  DDX_Text(dx, kRightFrom, m_rightZetaFrom);
  DDX_Text(dx, kRightTo, m_rightZetaTo);
  DDX_Text(dx, kRightStep, m_rightZetaStep);
  DDX_Text(dx, kRightNx, m_rightNx);
  if (m_kind.mesh) DDX_Text(dx, kRightNy, m_rightNy);
  DDX_Text(dx, kUnitLeftX, m_unitLabelLeftX);
  DDX_Text(dx, kUnitLeftY, m_unitLabelLeftY);
  DDX_Text(dx, kUnitRightX, m_unitLabelRightX);
  DDX_Text(dx, kUnitRightY, m_unitLabelRightY);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
  DDX_Check(dx, kAllWedges, m_showAllWedges);
  DDX_Check(dx, kGridlines, m_showGridlines);
}

std::vector<CThreePartDomainDialog::Coordinate> CThreePartDomainDialog::Coordinates() {
  const Block l = LeftBlock(theApp, m_kind.mesh), r = RightBlock(theApp, m_kind.mesh);
  return {{&m_leftXs, l.xs, true},  {&m_leftYs, l.ys, false},  {&m_leftXe, l.xe, true},  {&m_leftYe, l.ye, false},
          {&m_rightXs, r.xs, true}, {&m_rightYs, r.ys, false}, {&m_rightXe, r.xe, true}, {&m_rightYe, r.ye, false}};
}

void CThreePartDomainDialog::ToeOffset(double& xt, double& yt) const {
  xt = m_kind.general ? m_ground.ToeX() : 0.0;
  yt = m_kind.general ? m_ground.ToeY() : 0.0;
}

// --- Initialisation ------------------------------------------------------------------------------

BOOL CThreePartDomainDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int k = 0; k < 14; ++k) m_bitmapButtons[k].AutoLoad(kButtonIds[k], this);

  m_units.SetMembersButUnitWeight(*this);
  m_selectedCorner = 0;
  const CString unit = m_isEnglish ? "ft." : "m.";
  m_unitLabelLeftX = m_unitLabelLeftY = m_unitLabelRightX = m_unitLabelRightY = unit;

  m_numReinfLayers = theApp.m_numReinfLayers;
  m_maxReinfLength = LongestReinforcementLength(theApp);

  if (m_kind.general) {
    m_ground.Make(theApp);
    m_numSoilLayers = m_ground.layers;
  } else {
    CopySimplifiedSlope(*this, theApp);
  }
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  for (const Coordinate& c : Coordinates()) *c.field = (*c.field + (c.isX ? xt : yt)) * m_lengthFactor;

  if (!SearchDomainCompanions::Get().exclusionZone3P)
    if (CWnd* w = GetDlgItem(kExclusionZone)) w->EnableWindow(FALSE);
  UpdateData(FALSE);
  // The values as the fields show them: an untouched field stores its project value unchanged.
  const std::vector<Coordinate> coords = Coordinates();
  const int ids[8] = {kLeftXs, kLeftYs, kLeftXe, kLeftYe, kRightXs, kRightYs, kRightXe, kRightYe};
  for (int k = 0; k < 8; ++k) {
    m_shownAtOpening[k] = *coords[k].field;
    ReadNumberQuietly(*this, ids[k], m_shownAtOpening[k]);
  }
  return TRUE;
}

// --- Fields --------------------------------------------------------------------------------------

void CThreePartDomainDialog::ReadFieldsQuietly() {
  ReadNumberQuietly(*this, kLeftXs, m_leftXs);
  ReadNumberQuietly(*this, kLeftYs, m_leftYs);
  ReadNumberQuietly(*this, kLeftXe, m_leftXe);
  ReadNumberQuietly(*this, kLeftYe, m_leftYe);
  ReadNumberQuietly(*this, kLeftFrom, m_leftZetaFrom);
  ReadNumberQuietly(*this, kLeftTo, m_leftZetaTo);
  ReadNumberQuietly(*this, kLeftStep, m_leftZetaStep);
  ReadIntQuietly(*this, kLeftNx, m_leftNx);
  ReadNumberQuietly(*this, kRightXs, m_rightXs);
  ReadNumberQuietly(*this, kRightYs, m_rightYs);
  ReadNumberQuietly(*this, kRightXe, m_rightXe);
  ReadNumberQuietly(*this, kRightYe, m_rightYe);
  ReadNumberQuietly(*this, kRightFrom, m_rightZetaFrom);
  ReadNumberQuietly(*this, kRightTo, m_rightZetaTo);
  ReadNumberQuietly(*this, kRightStep, m_rightZetaStep);
  ReadIntQuietly(*this, kRightNx, m_rightNx);
  if (m_kind.mesh) {
    ReadIntQuietly(*this, kLeftNy, m_leftNy);
    ReadIntQuietly(*this, kRightNy, m_rightNy);
  }
}

void CThreePartDomainDialog::OnFieldKillFocus() {
  m_selectedCorner = 0;
  ReadFieldsQuietly();
  RedrawPicture();
}

bool CThreePartDomainDialog::CountRefused(int id) {
  const int value = id == kLeftNx ? m_leftNx : id == kLeftNy ? m_leftNy : id == kRightNx ? m_rightNx : m_rightNy;
  const bool rows = id == kLeftNy || id == kRightNy;
  const int limit = !m_kind.mesh ? 20 : (rows ? 4 : 5);
  if (value <= 0) {
    ShowPolicing([](CPolicing& box) { box.SetError2222(); });
  } else if (value > limit) {
    ShowPolicing([&](CPolicing& box) {
      if (!m_kind.mesh)
        box.SetError2228();
      else if (rows)
        box.SetError2227();
      else
        box.SetError2221();
    });
  } else {
    return false;
  }
  GotoDlgCtrlId(id);
  return true;
}

void CThreePartDomainDialog::OnCountKillFocus(int id) {
  // Giving the focus back leaves another field, whose own check must not answer a second time.
  FocusHandlerGuard guard(m_inCountCheck);
  if (!guard.Entered()) return;
  m_selectedCorner = 0;
  ReadFieldsQuietly();
  CountRefused(id);
  RedrawPicture();
}

// --- OK ------------------------------------------------------------------------------------------

std::vector<ZonePoint> CThreePartDomainDialog::LeftPoints() const {
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const double f = m_lengthFactor;
  const double xs = m_leftXs / f - xt, ys = m_leftYs / f - yt, xe = m_leftXe / f - xt, ye = m_leftYe / f - yt;
  if (m_kind.mesh) return MeshZonePoints(xs, ys, xe, ye, m_leftNx, m_leftNy, 5, 4);
  return LineZonePoints(xs, ys, xe, ye, m_leftNx, 20);
}

std::vector<ZonePoint> CThreePartDomainDialog::RightPoints() const {
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const double f = m_lengthFactor;
  const double xs = m_rightXs / f - xt, ys = m_rightYs / f - yt, xe = m_rightXe / f - xt, ye = m_rightYe / f - yt;
  if (m_kind.mesh) return MeshZonePoints(xs, ys, xe, ye, m_rightNx, m_rightNy, 5, 4);
  return LineZonePoints(xs, ys, xe, ye, m_rightNx, 20);
}

void CThreePartDomainDialog::IntersectRayWithGround(double x, double y, double angle, int) {
  const RayHit h = GroundRayHit(theApp, x, y, angle);
  m_hitX = h.x;
  m_hitY = h.y;
}

void CThreePartDomainDialog::IntersectRayWithSimpleSlope(double x, double y, double angle) {
  const RayHit h = DomainSimpleSlopeRayHit(theApp, x, y, angle);
  m_hitX = h.x;
  m_hitY = h.y;
}

bool CThreePartDomainDialog::AnyPointAboveGround() const {
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const bool general = m_kind.general;
  auto hit = [&](double x, double y, double a) {
    return general ? GroundRayHit(theApp, x + xt, y + yt, a) : DomainSimpleSlopeRayHit(theApp, x, y, a);
  };
  return ::AnyPointAboveGround(
      LeftPoints(), RightPoints(), RightZetaWalk(m_rightZetaFrom, m_rightZetaTo, m_rightZetaStep),
      LeftDirectionWalk(m_leftZetaFrom, m_leftZetaTo, m_leftZetaStep), hit, [](const ZonePoint& p) { return p.y; });
}

void CThreePartDomainDialog::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  m_selectedCorner = 0;
  // A field that is not a number has been reported and holds the focus.
  if (!read) return;
  const int focus = FocusId();
  const Step* cycle = m_kind.mesh ? kMeshCycle : kLinesCycle;
  const int steps = m_kind.mesh ? 18 : 16;
  for (int k = 0; k < steps; ++k) {
    if (cycle[k].from == focus) {
      GotoDlgCtrlId(cycle[k].to);
      return;
    }
  }
  if (focus != IDOK) return;

  if (m_leftXs > m_rightXs || m_leftXe > m_rightXs || m_leftXs > m_rightXe || m_leftXe > m_rightXe) {
    ShowPolicing([](CPolicing& box) { box.SetError2223(); });
    return;
  }
  if (m_kind.general) {
    const int layer =
        FirstLayerNotEmbedded(theApp, m_ground.x, m_ground.y[0], m_ground.count, m_ground.ToeX(), m_ground.ToeY());
    if (layer >= 0) {
      ShowPolicing([layer](CPolicing& box) { box.SetError26071(layer + 1); });
      return;
    }
  }
  auto outside = [](double v, double lo) { return !(v >= lo && v < 90.0); };
  if (outside(m_leftZetaFrom, -45.0) || outside(m_leftZetaTo, -45.0)) {
    ShowPolicing([](CPolicing& box) { box.SetError2225(); });
    GotoDlgCtrlId(outside(m_leftZetaFrom, -45.0) ? kLeftFrom : kLeftTo);
    return;
  }
  if (outside(m_rightZetaFrom, 1.0) || outside(m_rightZetaTo, 1.0)) {
    ShowPolicing([](CPolicing& box) { box.SetError2226(); });
    GotoDlgCtrlId(outside(m_rightZetaFrom, 1.0) ? kRightFrom : kRightTo);
    return;
  }
  // A count its field refused when it was left, or a step that would not advance a Zeta walk,
  // would otherwise reach the project and the run.
  for (int id : {kLeftNx, kLeftNy, kRightNx, kRightNy}) {
    if ((id == kLeftNy || id == kRightNy) && !m_kind.mesh) continue;
    if (CountRefused(id)) return;
  }
  for (int id : {kLeftStep, kRightStep}) {
    if ((id == kLeftStep ? m_leftZetaStep : m_rightZetaStep) > 0.0) continue;
    AfxMessageBox("The increment of Zeta should be greater than 0 degrees.\nPlease correct.");
    GotoDlgCtrlId(id);
    return;
  }
  if (AnyPointAboveGround()) ShowPolicing([](CPolicing& box) { box.SetWarning2224(); });
  m_inadmissibleFound = 0;

  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const std::vector<Coordinate> coords = Coordinates();
  for (size_t k = 0; k < coords.size(); ++k) {
    const Coordinate& c = coords[k];
    if (*c.field != m_shownAtOpening[k]) *c.stored = *c.field / m_lengthFactor - (c.isX ? xt : yt);
  }
  const Block l = LeftBlock(theApp, m_kind.mesh), r = RightBlock(theApp, m_kind.mesh);
  *l.from = m_leftZetaFrom, *l.to = m_leftZetaTo, *l.step = m_leftZetaStep, *l.nx = m_leftNx;
  *r.from = m_rightZetaFrom, *r.to = m_rightZetaTo, *r.step = m_rightZetaStep, *r.nx = m_rightNx;
  if (m_kind.mesh) *l.ny = m_leftNy, *r.ny = m_rightNy;
  if (m_kind.general) {
    theApp.m_generalViewZoom = m_viewScale;
    theApp.m_generalViewShiftY = m_viewShiftY;
    theApp.m_generalViewShiftX = m_viewShiftX;
  } else {
    theApp.m_simpleViewScale = m_viewScale;
    theApp.m_simpleViewShiftY = m_viewShiftY;
    theApp.m_simpleViewShiftX = m_viewShiftX;
  }
  RebuildAnalysisProfile(m_kind.general);
  EndDialog(IDOK);
}

// --- Buttons -------------------------------------------------------------------------------------

void CThreePartDomainDialog::OnZoomIn() {
  m_viewScale *= 1.1;
  if (m_kind.general) {
    RedrawPicture();
    return;
  }
  m_selectedCorner = 0;
  m_zoomChanged = 1;
  Invalidate(TRUE);
}

void CThreePartDomainDialog::OnZoomOut() {
  m_viewScale /= 1.1;
  if (m_kind.general) {
    RedrawPicture();
    return;
  }
  m_selectedCorner = 0;
  m_zoomChanged = 1;
  Invalidate(TRUE);
}

void CThreePartDomainDialog::OnFitScreen() {
  if (!m_kind.general) m_selectedCorner = 0;
  m_viewScale = m_kind.general ? 0.75 : 0.82645;
  m_viewShiftX = m_viewShiftY = 0.0;
  Invalidate(TRUE);
}

void CThreePartDomainDialog::OnMove(int dx, int dy) {
  const double step = m_kind.general ? 5.0 : 10.0;
  m_viewShiftX += dx * step;
  m_viewShiftY += dy * step;
  if (!m_kind.general) UpdateData(FALSE);
  RedrawPicture();
}

void CThreePartDomainDialog::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  for (const Coordinate& c : Coordinates()) *c.field = RoundToDecimals(*c.field, 3);
  UpdateData(FALSE);
}

void CThreePartDomainDialog::OnDefault() {
  m_selectedCorner = 0;
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const double f = m_lengthFactor;
  auto r1 = [](double v) { return RoundToDecimals(v, 1); };
  m_leftXs = r1((xt - 5.0) * f), m_leftYs = r1((yt - 2.0) * f);
  m_leftXe = r1(xt * f), m_leftYe = r1((yt - 4.0) * f);
  m_leftZetaFrom = 10.0, m_leftZetaTo = 45.0, m_leftZetaStep = 5.0;
  m_rightXs = r1((xt + 5.0) * f), m_rightYs = r1((yt - 2.0) * f);
  m_rightXe = r1((xt + 10.0) * f), m_rightYe = r1((yt - 4.0) * f);
  m_rightZetaFrom = 75.0, m_rightZetaTo = 30.0, m_rightZetaStep = 5.0;
  m_leftNx = m_rightNx = 5;
  m_leftNy = m_rightNy = 4;
  UpdateData(FALSE);
  Invalidate(TRUE);
}

void CThreePartDomainDialog::OnExclusionZone() {
  if (const auto& open = SearchDomainCompanions::Get().exclusionZone3P) open();
  RedrawPicture();
}

void CThreePartDomainDialog::OnTerminology() {
  m_selectedCorner = 0;
  if (m_kind.mesh) {
    CQuestion3PartMesh note;
    note.DoModal();
  } else {
    CQuestion3PartLines note;
    note.DoModal();
  }
}

// --- Picture -------------------------------------------------------------------------------------

namespace {

GeneralDomainTransform GeneralTransform(const CThreePartDomainDialog& d, int w, int h) {
  const GeneralDomainFrame frame{d.m_frameLeftRatio, d.m_frameRightRatio, d.m_frameTopRatio, d.m_frameBottomRatio};
  return GeneralDomainTransform(theApp, frame, d.m_viewScale, d.m_viewShiftX, d.m_viewShiftY, w, h, false);
}

}  // namespace

bool CThreePartDomainDialog::Scaled() const { return ToeMapping().Valid(); }

DomainMapping CThreePartDomainDialog::ToeMapping() const {
  int w = 0, h = 0;
  DomainPictureSize(*this, m_clientWidth, m_clientHeight, w, h);
  if (m_kind.general) {
    const GeneralDomainTransform t = GeneralTransform(*this, w, h);
    return t.Valid() ? t.FromToe(m_ground) : DomainMapping{};
  }
  return {w * m_originXRatio + m_viewShiftX, h * m_originYRatio + m_viewShiftY, 0.25 * h * m_viewScale / m_slopeHeight};
}

CRect CThreePartDomainDialog::PictureRect() const {
  return DomainFrameRect(*this, m_clientWidth, m_clientHeight, m_frameLeftRatio, m_frameTopRatio, m_frameRightRatio,
                         m_frameBottomRatio);
}

bool CThreePartDomainDialog::DisplayPointAt(CPoint pt, double& x, double& y) const {
  if (!Scaled()) return false;
  const DomainMapping m = ToeMapping();
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  x = ((pt.x - m.x0) / m.s + xt) * m_lengthFactor;
  y = ((m.y0 - pt.y) / m.s + yt) * m_lengthFactor;
  return true;
}

void CThreePartDomainDialog::RedrawPicture() { RedrawDomainFrame(*this, m_clientWidth, m_clientHeight, PictureRect()); }

void CThreePartDomainDialog::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  const CRect r = PictureRect();
  double x = 0, y = 0;
  const bool inside = r.left < pt.x && pt.x < r.right && r.top < pt.y && pt.y < r.bottom && DisplayPointAt(pt, x, y);
  // The general geometry reads to a tenth in coarse and medium precision.
  const bool tenth = m_kind.general && theApp.m_displayPrecision != PRECISION_FINE;
  ShowDomainReadout(*this, inside, x, y, m_isEnglish != 0, m_cursorXText, m_cursorYText, tenth ? 1 : 2);
}

void CThreePartDomainDialog::OnLButtonUp(UINT, CPoint pt) {
  GotoDlgCtrlId(kFrame);
  UpdateDataQuietly(*this);
  double x = 0, y = 0;
  if (m_selectedCorner >= 1 && m_selectedCorner <= 4 && DisplayPointAt(pt, x, y)) {
    double* fields[4][2] = {
        {&m_leftXs, &m_leftYs}, {&m_leftXe, &m_leftYe}, {&m_rightXs, &m_rightYs}, {&m_rightXe, &m_rightYe}};
    *fields[m_selectedCorner - 1][0] = RoundToDecimals(x, 1);
    *fields[m_selectedCorner - 1][1] = RoundToDecimals(y, 1);
  }
  UpdateData(FALSE);
  RedrawPicture();
  m_selectedCorner = 0;
}

void CThreePartDomainDialog::OnPaint() {
  CPaintDC dc(this);
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  m_zoomChanged = 0;
  m_inadmissibleFound = 0;
  // A slope or red frame without height has no scale: only the background shows.
  if (!Scaled()) return;
  const double w = m_clientWidth, h = m_clientHeight;
  const double L = w * m_frameLeftRatio, R = w * m_frameRightRatio, T = h * m_frameTopRatio, B = h * m_frameBottomRatio;
  const DomainMapping map = ToeMapping();
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);

  ThreePartOverlay o;
  o.map = map;
  o.mesh = m_kind.mesh;
  o.left = LeftPoints();
  o.right = RightPoints();
  const double f = m_lengthFactor;
  o.leftStart = {m_leftXs / f - xt, m_leftYs / f - yt};
  o.leftEnd = {m_leftXe / f - xt, m_leftYe / f - yt};
  o.rightStart = {m_rightXs / f - xt, m_rightYs / f - yt};
  o.rightEnd = {m_rightXe / f - xt, m_rightYe / f - yt};
  o.leftColumns = std::min(m_leftNx, 5);
  o.leftRows = std::min(m_leftNy, 4);
  o.rightColumns = std::min(m_rightNx, 5);
  o.rightRows = std::min(m_rightNy, 4);
  o.rightZeta = RightZetaWalk(m_rightZetaFrom, m_rightZetaTo, m_rightZetaStep);
  o.leftDirections = LeftDirectionWalk(m_leftZetaFrom, m_leftZetaTo, m_leftZetaStep);
  o.showAllWedges = m_showAllWedges == 1;
  o.selectedCorner = m_selectedCorner;
  // The hits of the last ray stay in m_hitX / m_hitY, as the intersection members leave them.
  o.hit = [this, xt, yt](double x, double y, double a) {
    const RayHit hit =
        m_kind.general ? GroundRayHit(theApp, x + xt, y + yt, a) : DomainSimpleSlopeRayHit(theApp, x, y, a);
    m_hitX = hit.x;
    m_hitY = hit.y;
    return hit;
  };

  // Over the slope: the wedges, the zones, the note on RED points and the exclusion zone.
  auto overlay = [&] {
    if (DrawThreePartWedges(dc, theApp, o)) m_inadmissibleFound = 1;
    DrawThreePartZones(dc, o);
    if (m_inadmissibleFound == 1) DrawRedPointNote(dc, w, h);
    m_inadmissibleFound = 0;
    DrawExclusionZone3P(dc, map, theApp);
  };
  if (m_kind.general) {
    const GeneralDomainTransform t = GeneralTransform(*this, m_clientWidth, m_clientHeight);
    GeneralDomainPicture picture(dc, theApp, m_ground, t, theApp.m_facingOn, m_lineLoadFactor, m_clientWidth,
                                 m_clientHeight);
    picture.SetPens(GeneralPicturePens::OwnStripColours());
    picture.DrawBeneath([&] {
      if (m_showGridlines == 1) DrawDomainGrid(dc, L, T, R, B, 15, false);
    });
    picture.DrawAbove();
    overlay();
  } else {
    SimplifiedPictureParams p = SlopePictureParamsOf(*this);
    p.PlacePixels(map.s, map.x0, map.y0, L, R, T, B, w, h);
    p.longestReinfLength = m_maxReinfLength;
    p.facingOn = theApp.m_facingOn;
    if (!m_kind.mesh) std::copy(kStripPens, kStripPens + 3, p.stripPens);
    SimplifiedSlopePicture picture(dc, theApp, p);
    picture.DrawGround();
    if (m_showGridlines == 1) DrawDomainGrid(dc, L, T, R, B, 15, false);
    picture.DrawLoads();
    picture.DrawReinforcementLayers();
    picture.DrawAxes();
    // The RED rings take the brush the legend leaves selected.
    const bool legend = theApp.m_reinforcementChoice != REINF_NONE;
    if (legend) picture.DrawSoilLegend(m_frameLeftRatio, m_frameRightRatio, m_frameBottomRatio);
    picture.DrawHeightDimension();
    picture.DrawBelowToeLayers();
    o.redFill = legend ? SoilColour(theApp, 2) : RGB(255, 255, 255);
    overlay();
    picture.DrawFacing();
  }
  DrawFacingNote(dc, theApp, w, h, m_frameLeftRatio, m_frameBottomRatio);
}
