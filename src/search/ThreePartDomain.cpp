/*
 * Edits the left and right zones of a three-part wedge search, either as point meshes or as lines,
 * in the general or the simplified geometry as m_kind says. The constructor loads both zones from
 * the project, OnInitDialog turns their coordinates into display units, and the fields, the pick
 * buttons and DEFAULT then change the same two Zone members. OnPaint converts them back to lengths
 * from the toe and draws the slope with an overlay of zones and wedges. OK runs all its refusals
 * before it writes anything to the zone data, and then rebuilds the analysis profile.
 */
#include "search/ThreePartDomain.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "DialogInput.h"
#include "App.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/SlopeProfiles.h"
#include "app/SearchDomainFit.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"
#include "search/DomainCommon.h"
#include "search/DomainCompanions.h"
#include "search/ThreePartDomainPicture.h"
#include "shell/Question3PartLines.h"
#include "shell/Question3PartMesh.h"
#include "ui/SlopeDrawing.h"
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

// The order matches m_bitmapButtons, which OnInitDialog fills by index with a bound of 14.
constexpr int kButtonIds[14] = {kPickLeftEnd,   kPickLeftStart, kPickRightStart, kPickRightEnd, kQuestionLeft,
                                kQuestionRight, kZoomIn,        kZoomOut,        kTruncate,     kFitScreen,
                                kMoveL,         kMoveR,         kMoveU,          kMoveD};
// The point counts are left out because they have their own handler, which also checks their
// limits.
constexpr int kCoordinateFields[14] = {kLeftXs,  kLeftXe,  kLeftYs,  kLeftYe,  kLeftFrom,  kLeftTo,  kLeftStep,
                                       kRightXs, kRightXe, kRightYs, kRightYe, kRightFrom, kRightTo, kRightStep};

// The Enter-key cycle of the fields.
constexpr FocusStep kMeshCycle[18] = {{kLeftXs, kLeftXe},     {kLeftXe, kLeftYs},     {kLeftYs, kLeftYe},
                                 {kLeftYe, kLeftFrom},   {kLeftFrom, kLeftTo},   {kLeftTo, kLeftStep},
                                 {kLeftStep, kLeftNx},   {kLeftNx, kLeftNy},     {kLeftNy, kRightXs},
                                 {kRightXs, kRightXe},   {kRightXe, kRightYs},   {kRightYs, kRightYe},
                                 {kRightYe, kRightFrom}, {kRightFrom, kRightTo}, {kRightTo, kRightStep},
                                 {kRightStep, kRightNx}, {kRightNx, kRightNy},   {kRightNy, kLeftXs}};
// Two steps shorter than the mesh cycle: there are no row counts, so each zone goes from its N
// straight on.
constexpr FocusStep kLinesCycle[16] = {
    {kLeftXs, kLeftXe},     {kLeftXe, kLeftYs},     {kLeftYs, kLeftYe},     {kLeftYe, kLeftFrom},
    {kLeftFrom, kLeftTo},   {kLeftTo, kLeftStep},   {kLeftStep, kLeftNx},   {kLeftNx, kRightXs},
    {kRightXs, kRightXe},   {kRightXe, kRightYs},   {kRightYs, kRightYe},   {kRightYe, kRightFrom},
    {kRightFrom, kRightTo}, {kRightTo, kRightStep}, {kRightStep, kRightNx}, {kRightNx, kLeftXs}};

const COLORREF kStripPens[3] = {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)};
const COLORREF kLoadPen = RGB(212, 255, 255);

// The fields of one zone.
struct ZoneIds {
  // kLeftIds and kRightIds fill these by position, so the order here is fixed: both start
  // coordinates come before the end coordinates, unlike the order of the fields on screen.
  int xs, ys, xe, ye, from, to, step, nx, ny;
};
constexpr ZoneIds kLeftIds{kLeftXs, kLeftYs, kLeftXe, kLeftYe, kLeftFrom, kLeftTo, kLeftStep, kLeftNx, kLeftNy};
constexpr ZoneIds kRightIds{kRightXs, kRightYs,   kRightXe, kRightYe, kRightFrom,
                            kRightTo, kRightStep, kRightNx, kRightNy};

// The block of the project a dialog edits: the mesh block or the lines block (no rows).
struct Block {
  double *xs, *ys, *xe, *ye, *from, *to, *step;
  // The pointers lead into the project itself, so writing through them changes it. ny is null for
  // a lines block and must be tested or skipped before use.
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

// Copies the values, so later edits to the zone do not touch the project. A lines block has no row
// count and gets 1.
CThreePartDomainDialog::Zone ZoneOf(const Block& b) {
  return {*b.xs, *b.ys, *b.xe, *b.ye, *b.from, *b.to, *b.step, *b.nx, b.ny ? *b.ny : 1};
}
void StoreZone(const CThreePartDomainDialog::Zone& z, const Block& b, bool mesh) {
  *b.from = z.zetaFrom, *b.to = z.zetaTo, *b.step = z.zetaStep, *b.nx = z.nx;
  // The coordinates are not written here: OnOkClicked stores them one by one, and only those whose
  // field has changed. The mesh test also keeps the null ny of a lines block from being used.
  if (mesh) *b.ny = z.ny;
}

// The seven number fields of a zone, with the counts after them.
using ZoneValue = double CThreePartDomainDialog::Zone::*;
// Pairs each control with its member through member pointers, so the checked exchange and the
// quiet read go through the same list and cannot drift apart.
constexpr std::pair<int ZoneIds::*, ZoneValue> kZoneNumbers[7] = {
    {&ZoneIds::xs, &CThreePartDomainDialog::Zone::xs},         {&ZoneIds::ys, &CThreePartDomainDialog::Zone::ys},
    {&ZoneIds::xe, &CThreePartDomainDialog::Zone::xe},         {&ZoneIds::ye, &CThreePartDomainDialog::Zone::ye},
    {&ZoneIds::from, &CThreePartDomainDialog::Zone::zetaFrom}, {&ZoneIds::to, &CThreePartDomainDialog::Zone::zetaTo},
    {&ZoneIds::step, &CThreePartDomainDialog::Zone::zetaStep}};

void ExchangeZone(CDataExchange* dx, const ZoneIds& id, CThreePartDomainDialog::Zone& z, bool mesh) {
  for (const auto& [field, value] : kZoneNumbers) DDX_Text(dx, id.*field, z.*value);
  DDX_Text(dx, id.nx, z.nx);
  if (mesh) DDX_Text(dx, id.ny, z.ny);
}

void ReadZoneQuietly(const CDialog& dlg, const ZoneIds& id, CThreePartDomainDialog::Zone& z, bool mesh) {
  for (const auto& [field, value] : kZoneNumbers) ReadNumberQuietly(dlg, id.*field, z.*value);
  ReadIntQuietly(dlg, id.nx, z.nx);
  if (mesh) ReadIntQuietly(dlg, id.ny, z.ny);
}

}  // namespace

// The zones are loaded in project units from the toe, and OnInitDialog converts them later. The
// initialisers use the argument kind rather than m_kind, so they do not depend on the order in
// which the members are declared.
CThreePartDomainDialog::CThreePartDomainDialog(UINT idd, const Kind& kind, CWnd* parent)
    : COmvikDialog(idd, parent,
                   Look{kind.general ? "Search Domain for  3-PART WEDGE FAILURE -- General Geometry"
                                     : "Search Domain for  3-PART WEDGE FAILURE -- Simplified Geometry",
                        kind.mesh ? "3PART_A.htm" : "3PART_LINES.htm", INPUT_DIALOG_GREY}),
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
      m_hitX(0),
      m_hitY(0),
      m_inadmissibleFound(0),
      m_showAllWedges(0),
      m_left(ZoneOf(LeftBlock(theApp, kind.mesh))),
      m_right(ZoneOf(RightBlock(theApp, kind.mesh))),
      m_showGridlines(0),
      m_kind(kind),
      m_shownAtOpening{} {

  OnCommandId(IDOK, [this] { OnOkClicked(); });
  for (int id : kCoordinateFields) OnKillFocusId(id, [this] { OnFieldKillFocus(); });
  for (int id : {kLeftNx, kLeftNy, kRightNx, kRightNy}) OnKillFocusId(id, [this, id] { OnCountKillFocus(id); });
  // The position gives the corner number: 1 and 2 are the left start and end, 3 and 4 the right
  // start and end. The table in OnLButtonUp relies on the same order.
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
  OnPictureCheck(*this, kGridlines, m_showGridlines, [this] { RedrawPicture(); });
  OnPictureCheck(*this, kAllWedges, m_showAllWedges, [this] { RedrawPicture(); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kExclusionZone, [this] { OnExclusionZone(); });
  OnCommandId(kQuestionLeft, [this] { OnTerminology(); });
  OnCommandId(kQuestionRight, [this] { OnTerminology(); });
}

void CThreePartDomainDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  ExchangeZone(dx, kLeftIds, m_left, m_kind.mesh);
  ExchangeZone(dx, kRightIds, m_right, m_kind.mesh);
  DDX_Text(dx, kUnitLeftX, m_unitLabelLeftX);
  DDX_Text(dx, kUnitLeftY, m_unitLabelLeftY);
  DDX_Text(dx, kUnitRightX, m_unitLabelRightX);
  DDX_Text(dx, kUnitRightY, m_unitLabelRightY);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
  DDX_Check(dx, kAllWedges, m_showAllWedges);
  DDX_Check(dx, kGridlines, m_showGridlines);
}

// Links each coordinate field to its project value and tells whether the toe's X or Y applies to
// it. The order, Xs, Ys, Xe, Ye on the left and then on the right, must match the ids in
// OnInitDialog and the entries of m_shownAtOpening, which are paired with it by index.
std::vector<CThreePartDomainDialog::Coordinate> CThreePartDomainDialog::Coordinates() {
  const Block l = LeftBlock(theApp, m_kind.mesh), r = RightBlock(theApp, m_kind.mesh);
  return {{&m_left.xs, l.xs, true},  {&m_left.ys, l.ys, false},  {&m_left.xe, l.xe, true},  {&m_left.ye, l.ye, false},
          {&m_right.xs, r.xs, true}, {&m_right.ys, r.ys, false}, {&m_right.xe, r.xe, true}, {&m_right.ye, r.ye, false}};
}

// The offset is in project units here, so it is added before multiplying by m_lengthFactor and
// subtracted after dividing.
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
    // The ground must exist before ToeOffset is called, as the general toe is read from it.
    m_ground.Make(theApp);
    m_numSoilLayers = m_ground.layers;
  } else {
    // Fills m_slopeHeight, by which ToeMapping divides in the simplified geometry.
    CopySimplifiedSlope(theApp);
  }
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  // With a project value of 10, a toe at 5 and a factor of 2 the field shows 30, and OK gets back
  // 30 / 2 - 5 = 10. This changes the members in place, so it must run once only.
  for (const Coordinate& c : Coordinates()) *c.field = (*c.field + (c.isX ? xt : yt)) * m_lengthFactor;

  // The button needs an opener registered with the companions; OnExclusionZone tests for the same
  // one.
  if (!SearchDomainCompanions::Get().exclusionZone3P)
    if (CWnd* w = GetDlgItem(kExclusionZone)) w->EnableWindow(FALSE);
  UpdateData(FALSE);
  // The values as the fields show them: an untouched field stores its project value unchanged.
  const std::vector<Coordinate> coords = Coordinates();
  const int ids[8] = {kLeftXs, kLeftYs, kLeftXe, kLeftYe, kRightXs, kRightYs, kRightXe, kRightYe};
  // Text can carry fewer digits than the member, so the value is read back from the field. OK
  // compares with this reading, and a difference that comes from formatting alone does not count
  // as an edit.
  for (int k = 0; k < 8; ++k) {
    m_shownAtOpening[k] = *coords[k].field;
    ReadNumberQuietly(*this, ids[k], m_shownAtOpening[k]);
  }
  return TRUE;
}

// --- Fields --------------------------------------------------------------------------------------

void CThreePartDomainDialog::ReadFieldsQuietly() {
  ReadZoneQuietly(*this, kLeftIds, m_left, m_kind.mesh);
  ReadZoneQuietly(*this, kRightIds, m_right, m_kind.mesh);
}

// Leaving a coordinate field also cancels a pending corner pick.
void CThreePartDomainDialog::OnFieldKillFocus() {
  m_selectedCorner = 0;
  ReadFieldsQuietly();
  RedrawPicture();
}

// Checks the count held in the member, so the fields must have been read before. Lines allow up to
// 20 points, a mesh up to 5 columns and 4 rows: 20 passes for a line and 21 is refused, while 5
// passes as a column count and is refused as a row count. A refusal shows its message, puts the
// focus back on the field and returns true.
bool CThreePartDomainDialog::CountRefused(int id) {
  const int value = id == kLeftNx ? m_left.nx : id == kLeftNy ? m_left.ny : id == kRightNx ? m_right.nx : m_right.ny;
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
  // CountRefused works on the members, so the text just typed has to be read first.
  ReadFieldsQuietly();
  CountRefused(id);
  RedrawPicture();
}

// --- OK ------------------------------------------------------------------------------------------

std::vector<ZonePoint> CThreePartDomainDialog::ZonePoints(const Zone& z) const {
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const double f = m_lengthFactor;
  // Points are generated in project units from the toe, the reverse of the conversion in
  // OnInitDialog.
  const double xs = z.xs / f - xt, ys = z.ys / f - yt, xe = z.xe / f - xt, ye = z.ye / f - yt;
  // The last arguments repeat the limits of CountRefused: 5 columns and 4 rows for a mesh, 20
  // points for a line. They have to be changed together.
  if (m_kind.mesh) return MeshZonePoints(xs, ys, xe, ye, z.nx, z.ny, 5, 4);
  return LineZonePoints(xs, ys, xe, ye, z.nx, 20);
}

void CThreePartDomainDialog::IntersectRayWithGround(double x, double y, double angle, int) {
  // The point is passed on as given, so the caller supplies absolute coordinates here, whereas the
  // simplified version takes them from the toe.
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
  // The zone points are measured from the toe. The general ground expects absolute coordinates, so
  // the toe is added for it; the simplified slope takes the point as it is.
  auto hit = [&](double x, double y, double a) {
    return general ? GroundRayHit(theApp, x + xt, y + yt, a) : DomainSimpleSlopeRayHit(theApp, x, y, a);
  };
  // The leading :: selects the free function. Without it the name would resolve to this member,
  // which takes no arguments.
  return ::AnyPointAboveGround(
      LeftPoints(), RightPoints(), RightZetaWalk(m_right.zetaFrom, m_right.zetaTo, m_right.zetaStep),
      LeftDirectionWalk(m_left.zetaFrom, m_left.zetaTo, m_left.zetaStep), hit, [](const ZonePoint& p) { return p.y; });
}

void CThreePartDomainDialog::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  m_selectedCorner = 0;
  // A field that is not a number has been reported and holds the focus.
  if (!read) return;
  // Enter in a field follows the cycle for this kind of dialog; the checks below run only when the
  // OK button has the focus.
  if (!OkButtonFocused(*this, m_kind.mesh ? std::span<const FocusStep>(kMeshCycle) : kLinesCycle)) return;

  // Both ends of the left zone must lie at or to the left of both ends of the right zone,
  // whichever end was typed as the start. Left -5 to 0 with right 5 to 10 passes; left 0 to 6 with
  // right 5 to 10 is refused because 6 > 5. Equal values are allowed.
  if (m_left.xs > m_right.xs || m_left.xe > m_right.xs || m_left.xs > m_right.xe || m_left.xe > m_right.xe) {
    ShowPolicing([](CPolicing& box) { box.SetError2223(); });
    return;
  }
  if (m_kind.general) {
    // The result is a zero-based index and the message counts from 1, hence layer + 1. A negative
    // result lets the check pass.
    const int layer =
        FirstLayerNotEmbedded(theApp, m_ground.x, m_ground.y[0], m_ground.count, m_ground.ToeX(), m_ground.ToeY());
    if (layer >= 0) {
      ShowPolicing([layer](CPolicing& box) { box.SetError26071(layer + 1); });
      return;
    }
  }
  // Written as a negated range so that a value that is not a number is refused too. The lower
  // limit is included and 90 is not: for the left zone -45 passes and 90 is refused.
  auto outside = [](double v, double lo) { return !(v >= lo && v < 90.0); };
  if (outside(m_left.zetaFrom, -45.0) || outside(m_left.zetaTo, -45.0)) {
    ShowPolicing([](CPolicing& box) { box.SetError2225(); });
    // If both bounds are out of range, the focus goes to the first one.
    GotoDlgCtrlId(outside(m_left.zetaFrom, -45.0) ? kLeftFrom : kLeftTo);
    return;
  }
  if (outside(m_right.zetaFrom, 1.0) || outside(m_right.zetaTo, 1.0)) {
    ShowPolicing([](CPolicing& box) { box.SetError2226(); });
    GotoDlgCtrlId(outside(m_right.zetaFrom, 1.0) ? kRightFrom : kRightTo);
    return;
  }
  // A count its field refused when it was left, or a step that would not advance a Zeta walk,
  // would otherwise reach the project and the run.
  for (int id : {kLeftNx, kLeftNy, kRightNx, kRightNy}) {
    // A lines dialog has no row fields, so their counts are not checked.
    if ((id == kLeftNy || id == kRightNy) && !m_kind.mesh) continue;
    if (CountRefused(id)) return;
  }
  for (int id : {kLeftStep, kRightStep}) {
    // The test is for a positive step, so zero and negative steps both fall through to the
    // message.
    if ((id == kLeftStep ? m_left.zetaStep : m_right.zetaStep) > 0.0) continue;
    AfxMessageBox("The increment of Zeta should be greater than 0 degrees.\nPlease correct.");
    GotoDlgCtrlId(id);
    return;
  }
  // The walk over Zeta starts at the larger bound: a step beyond the distance between two
  // different bounds searches that bound alone, never the range that was typed.
  for (const Zone* z : {&m_left, &m_right}) {
    // From 75 to 30 the range is 45: a step of 45 still passes and a step of 50 is refused. Equal
    // bounds give a range of 0 and skip the check, since a single angle is then what was asked
    // for.
    const double range = std::fabs(z->zetaFrom - z->zetaTo);
    if (!(range > 0.0) || !(z->zetaStep > range)) continue;
    const bool left = z == &m_left;
    AfxMessageBox(CString(left ? "Zeta (Left): \"Left: from\" " : "Zeta (Right): \"Right: from\" ") +
                      FormatDoubleText(z->zetaFrom) + " \"to\" " + FormatDoubleText(z->zetaTo) +
                      " \"by increments of\" " + FormatDoubleText(z->zetaStep) + " degrees would search Zeta = " +
                      FormatDoubleText(std::max(z->zetaFrom, z->zetaTo)) +
                      " alone: the increment is larger than the range.\nPlease correct.",
                  MB_ICONEXCLAMATION);
    GotoDlgCtrlId(left ? kLeftStep : kRightStep);
    return;
  }
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const double lf = m_lengthFactor;
  // Every X is passed in project units from the toe. A true result ends OK here with nothing
  // stored in the zones.
  if (RefuseDomainOffSlope(ThreePartDomainMiss(theApp, m_left.xs / lf - xt, m_left.xe / lf - xt,
                                               m_right.xs / lf - xt, m_right.xe / lf - xt)))
    return;
  // This is a warning and not a refusal: the domain is stored all the same.
  if (AnyPointAboveGround()) ShowPolicing([](CPolicing& box) { box.SetWarning2224(); });
  m_inadmissibleFound = 0;

  const std::vector<Coordinate> coords = Coordinates();
  for (size_t k = 0; k < coords.size(); ++k) {
    const Coordinate& c = coords[k];
    // The comparison is exact on purpose. An untouched field gives the same number as at opening
    // and its project value stays as it was, without the digits lost in the text; a changed one is
    // converted back and stored.
    if (*c.field != m_shownAtOpening[k]) *c.stored = *c.field / m_lengthFactor - (c.isX ? xt : yt);
  }
  // Adds the Zeta bounds, the steps and the counts, which need no unit conversion and are written
  // whether they changed or not.
  StoreZone(m_left, LeftBlock(theApp, m_kind.mesh), m_kind.mesh);
  StoreZone(m_right, RightBlock(theApp, m_kind.mesh), m_kind.mesh);
  // The view reaches the project only here, so zooming and moving are dropped when the dialog is
  // cancelled.
  StoreDomainView(m_kind.general, m_viewScale, m_viewShiftY, m_viewShiftX);
  // The rebuild follows all the stores above, so it runs with the new domain in the project.
  RebuildAnalysisProfile(m_kind.general);
  EndDialog(IDOK);
}

// --- Buttons -------------------------------------------------------------------------------------

void CThreePartDomainDialog::Zoom(bool in) {
  if (in)
    m_viewScale *= 1.1;
  else
    m_viewScale /= 1.1;
  // The general picture redraws its frame and keeps a pending corner pick; the simplified one
  // drops the pick and repaints the whole client area.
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
  // The shift is in pixels, added to the picture's origin, so a step looks the same at any zoom. A
  // dy of -1 moves the picture up.
  const double step = m_kind.general ? 5.0 : 10.0;
  m_viewShiftX += dx * step;
  m_viewShiftY += dy * step;
  if (!m_kind.general) UpdateData(FALSE);
  RedrawPicture();
}

void CThreePartDomainDialog::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  // The eight coordinates are rounded, while angles and counts stay as they are. A coordinate that
  // changes here differs from its value at opening, so OK will store it.
  for (const Coordinate& c : Coordinates()) *c.field = RoundToDecimals(*c.field, 3);
  UpdateData(FALSE);
}

void CThreePartDomainDialog::OnDefault() {
  m_selectedCorner = 0;
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const double f = m_lengthFactor;
  auto r1 = [](double v) { return RoundToDecimals(v, 1); };
  auto onGround = [&](double shown) { return ShownXOntoGround(theApp, shown, xt, f); };
  // The distances are project lengths from the toe, converted and rounded to one decimal in
  // display units. With the toe at 0 and a factor of 1, before the X values are fitted to the
  // ground, the left zone runs from (-5, -2) to (0, -4) and the right zone from (5, -2) to (10,
  // -4).
  m_left.xs = onGround(r1((xt - 5.0) * f)), m_left.ys = r1((yt - 2.0) * f);
  m_left.xe = onGround(r1(xt * f)), m_left.ye = r1((yt - 4.0) * f);
  m_left.zetaFrom = 10.0, m_left.zetaTo = 45.0, m_left.zetaStep = 5.0;
  m_right.xs = onGround(r1((xt + 5.0) * f)), m_right.ys = r1((yt - 2.0) * f);
  m_right.xe = onGround(r1((xt + 10.0) * f)), m_right.ye = r1((yt - 4.0) * f);
  m_right.zetaFrom = 75.0, m_right.zetaTo = 30.0, m_right.zetaStep = 5.0;
  m_left.nx = m_right.nx = 5;
  // In a lines dialog these row counts have no field, and StoreZone does not write them.
  m_left.ny = m_right.ny = 4;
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

// ToeMapping and OnPaint share this transform, so that mouse positions, the overlay and the ground
// agree.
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
  // At view scale 1 the slope height covers a quarter of the client height: h = 600 and a slope
  // height of 6 give 0.25 * 600 / 6 = 25 pixels per unit.
  return {w * m_originXRatio + m_viewShiftX, h * m_originYRatio + m_viewShiftY, 0.25 * h * m_viewScale / m_slopeHeight};
}

CRect CThreePartDomainDialog::PictureRect() const {
  return DomainFrameRect(*this, m_clientWidth, m_clientHeight, m_frameLeftRatio, m_frameTopRatio, m_frameRightRatio,
                         m_frameBottomRatio);
}

// Turns a pixel into display units. With x0 = 490, s = 25, a toe X of 3 and a factor of 2, a click
// at 615 gives (125 / 25 + 3) * 2 = 16. Without a valid scale it returns false and leaves x and y
// untouched.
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
  // DisplayPointAt comes last, so x and y stay 0 while the cursor is outside the frame.
  const bool inside = r.left < pt.x && pt.x < r.right && r.top < pt.y && pt.y < r.bottom && DisplayPointAt(pt, x, y);
  // The general geometry reads to a tenth in coarse and medium precision.
  const bool tenth = m_kind.general && theApp.m_displayPrecision != PRECISION_FINE;
  ShowDomainReadout(*this, inside, x, y, m_isEnglish != 0, m_cursorXText, m_cursorYText, tenth ? 1 : 2);
}

void CThreePartDomainDialog::OnLButtonUp(UINT, CPoint pt) {
  GotoDlgCtrlId(kFrame);
  // The typed values are read before the picked corner is set; afterwards UpdateData(FALSE) shows
  // both. Reading later would replace the corner with the old text.
  UpdateDataQuietly(*this);
  double x = 0, y = 0;
  // Zero means that no corner is armed. The selection is cleared at the end in either case, so a
  // pick button serves one click.
  if (m_selectedCorner >= 1 && m_selectedCorner <= 4 && DisplayPointAt(pt, x, y)) {
    double* fields[4][2] = {
        {&m_left.xs, &m_left.ys}, {&m_left.xe, &m_left.ye}, {&m_right.xs, &m_right.ys}, {&m_right.xe, &m_right.ye}};
    *fields[m_selectedCorner - 1][0] = RoundToDecimals(x, 1);
    *fields[m_selectedCorner - 1][1] = RoundToDecimals(y, 1);
  }
  UpdateData(FALSE);
  RedrawPicture();
  m_selectedCorner = 0;
}

void CThreePartDomainDialog::OnPaint() {
  // Created before the early return so that the update region is validated even when nothing is
  // drawn; otherwise WM_PAINT would be sent again and again.
  CPaintDC dc(this);
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  m_zoomChanged = 0;
  m_inadmissibleFound = 0;
  // A slope or red frame without height has no scale: only the background shows.
  if (!Scaled()) return;
  const double w = m_clientWidth, h = m_clientHeight;
  const double L = w * m_frameLeftRatio, R = w * m_frameRightRatio, T = h * m_frameTopRatio, B = h * m_frameBottomRatio;
  // Stays in scope until the end, so it covers the slope, the overlay and the facing note.
  const FrameClip clip(dc, ToPixelRect(L, T, R, B));
  const DomainMapping map = ToeMapping();
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);

  // The overlay works in project units from the toe, so the field values are divided by the factor
  // and lose the toe offset before they are handed over.
  ThreePartOverlay o;
  o.map = map;
  o.mesh = m_kind.mesh;
  o.left = LeftPoints();
  o.right = RightPoints();
  const double f = m_lengthFactor;
  o.leftStart = {m_left.xs / f - xt, m_left.ys / f - yt};
  o.leftEnd = {m_left.xe / f - xt, m_left.ye / f - yt};
  o.rightStart = {m_right.xs / f - xt, m_right.ys / f - yt};
  o.rightEnd = {m_right.xe / f - xt, m_right.ye / f - yt};
  // A count can exceed its limit here, since painting uses whatever was last read from the fields.
  // The caps equal those that ZonePoints passes for a mesh: 7 columns are drawn as 5.
  o.leftColumns = std::min(m_left.nx, 5);
  o.leftRows = std::min(m_left.ny, 4);
  o.rightColumns = std::min(m_right.nx, 5);
  o.rightRows = std::min(m_right.ny, 4);
  o.rightZeta = RightZetaWalk(m_right.zetaFrom, m_right.zetaTo, m_right.zetaStep);
  o.leftDirections = LeftDirectionWalk(m_left.zetaFrom, m_left.zetaTo, m_left.zetaStep);
  o.showAllWedges = m_showAllWedges == 1;
  o.selectedCorner = m_selectedCorner;
  // The hits of the last ray stay in m_hitX / m_hitY, as the intersection members leave them.
  o.hit = [this, xt, yt](double x, double y, double a) {
    // The overlay supplies points from the toe, so the toe is added for the general ground, as in
    // AnyPointAboveGround.
    const RayHit hit =
        m_kind.general ? GroundRayHit(theApp, x + xt, y + yt, a) : DomainSimpleSlopeRayHit(theApp, x, y, a);
    m_hitX = hit.x;
    m_hitY = hit.y;
    return hit;
  };

  // Over the slope: the wedges, the zones, the note on RED points and the exclusion zone.
  auto overlay = [&] {
    // The wedges are drawn first because their result decides whether the note on RED points
    // appears. The flag is cleared again right after the note, so it does not outlast this paint.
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
    // The overlay comes after both layers of the general picture, so zones and wedges lie on top
    // of the ground.
    picture.DrawAbove();
    overlay();
  } else {
    SimplifiedPictureParams p = SlopePictureParamsOf(*this);
    // Hands over the scale and origin of ToeMapping, so that the slope and the overlay share the
    // same pixels.
    p.PlacePixels(map.s, map.x0, map.y0, L, R, T, B, w, h);
    p.longestReinfLength = m_maxReinfLength;
    p.facingOn = theApp.m_facingOn;
    // The lines dialog replaces the three strip colours; the mesh dialog keeps those the
    // parameters came with.
    if (!m_kind.mesh) std::copy(kStripPens, kStripPens + 3, p.stripPens);
    SimplifiedSlopePicture picture(dc, theApp, p);
    DrawThreePartSimpleSlope(dc, picture, m_showGridlines == 1, L, T, R, B);
    // The RED rings take the brush the legend leaves selected.
    const bool legend = theApp.m_reinforcementChoice != REINF_NONE;
    if (legend) picture.DrawSoilLegend(m_frameLeftRatio, m_frameRightRatio, m_frameBottomRatio);
    picture.DrawHeightDimension();
    picture.DrawBelowToeLayers();
    // The fill follows the legend: the colour of soil 2 when one was drawn, white when there is no
    // reinforcement.
    o.redFill = legend ? SoilColour(theApp, 2) : RGB(255, 255, 255);
    overlay();
    // Drawn after the overlay, so the facing stays visible over zones and wedges.
    picture.DrawFacing();
  }
  DrawFacingNote(dc, theApp, w, h, m_frameLeftRatio, m_frameBottomRatio);
}
