/*
 * Edits one three-part wedge beside a live picture of the slope and stores it for a single re-run.
 * OnInitDialog turns the critical wedge into field values; typing, picking a point and moving the
 * mouse bring the fields back into the members, and OnPaint draws the wedge from those members.
 * General() decides throughout which geometry supplies the toe, the ground intersection and the
 * pixel mapping. Drawing and the OK checks find the outer ends of the bases through the same
 * BaseEnd, and OK stores the wedge before it rebuilds the analysis profile.
 */
#include "search/RerunDirectSlide_3Part.h"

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
#include "search/ThreePartDomainPicture.h"
#include "ui/SlopeDrawing.h"
#include "ui/GeneralDomainPicture.h"
#include "ui/SimplifiedSlopePicture.h"
#include "ui/PaintClient.h"

namespace {

constexpr int kLeftX = 1286, kLeftY = 1291, kRightX = 1287, kRightY = 1290, kRightZeta = 1114, kLeftZeta = 1115;
constexpr int kUnitRight = 1197, kUnitLeft = 1206;
constexpr int kPickLeft = 1288, kPickRight = 1289;

// The order matches m_bitmapButtons, which OnInitDialog loads by index; a new button needs this
// size, that array and the loop bound changed together.
constexpr int kButtonIds[10] = {kTruncate, kPickLeft, kPickRight, kZoomIn, kZoomOut,
                                kFitScreen,      kMoveL,    kMoveR,     kMoveU,  kMoveD};
// ReadFieldsQuietly pairs this list by index with its own array of members, so both must keep the
// same order, with left Zeta before right Zeta.
constexpr int kFields[6] = {kLeftX, kLeftY, kRightX, kRightY, kLeftZeta, kRightZeta};

}  // namespace

// General() reads theApp and no member, so it can be called here while the members are still being
// initialised.
CRerunDirectSlide_3Part::CRerunDirectSlide_3Part(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Rerun of Single 3-Part Wedge", "3PART_A.htm", INPUT_DIALOG_GREY}),
      m_clientWidth(0),
      m_clientHeight(0),
      m_pickMode(0),
      m_maxReinfLength(0),
      m_reinfLayerCount(0),
      m_viewScale(General() ? theApp.m_generalViewZoom : theApp.m_simpleViewScale),
      m_viewShiftY(General() ? theApp.m_generalViewShiftY : theApp.m_simpleViewShiftY),
      m_viewShiftX(General() ? theApp.m_generalViewShiftX : theApp.m_simpleViewShiftX),
      m_frameRightRatio(0.982),
      m_frameLeftRatio(0.233),
      m_frameBottomRatio(0.75),
      m_frameTopRatio(0.018),
      m_originXRatio(0.45),
      m_originYRatio(0.5),
      m_hitX(0),
      m_hitY(0),
      m_soilLayerCount(1),
      m_rayMissesGround(0),
      m_leftX(0),
      m_leftY(0),
      m_rightX(0),
      m_rightY(0),
      m_rightZeta(0),
      m_leftZeta(0),
      m_showGridlines(0) {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  // Leaving a field takes over its text and redraws, so the picture follows the typing without OK.
  for (int id : kFields)
    OnKillFocusId(id, [this] {
      ReadFieldsQuietly();
      RedrawPicture();
    });
  OnCommandId(kZoomIn, [this] { OnZoom(true); });
  OnCommandId(kZoomOut, [this] { OnZoom(false); });
  OnCommandId(kFitScreen, [this] { OnFitScreen(); });
  OnCommandId(kMoveL, [this] { OnMove(-1, 0); });
  OnCommandId(kMoveR, [this] { OnMove(1, 0); });
  OnCommandId(kMoveU, [this] { OnMove(0, -1); });
  OnCommandId(kMoveD, [this] { OnMove(0, 1); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  // A pick button just arms the mode. The next button release in OnLButtonUp uses it and sets it
  // back to 0.
  OnCommandId(kPickLeft, [this] { m_pickMode = 1; });
  OnCommandId(kPickRight, [this] { m_pickMode = 2; });
  OnPictureCheck(*this, kGridlines, m_showGridlines, [this] { RedrawPicture(); });
}

// Any geometry mode other than the simplified one follows the general path.
bool CRerunDirectSlide_3Part::General() const { return theApp.m_geometryMode != GEOMETRY_SIMPLIFIED; }

void CRerunDirectSlide_3Part::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kLeftX, m_leftX);
  DDX_Text(dx, kLeftY, m_leftY);
  DDX_Text(dx, kRightX, m_rightX);
  DDX_Text(dx, kRightY, m_rightY);
  DDX_Text(dx, kRightZeta, m_rightZeta);
  DDX_Text(dx, kLeftZeta, m_leftZeta);
  DDX_Text(dx, kUnitRight, m_unitLabelRight);
  DDX_Text(dx, kUnitLeft, m_unitLabelLeft);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
  DDX_Check(dx, kGridlines, m_showGridlines);
}

// The result is already in display units, so callers add it after multiplying by m_lengthFactor
// and subtract it before dividing. In the general geometry m_ground must have been made first.
void CRerunDirectSlide_3Part::ToeOffset(double& xt, double& yt) const {
  xt = General() ? m_ground.ToeX() * m_lengthFactor : 0.0;
  yt = General() ? m_ground.ToeY() * m_lengthFactor : 0.0;
}

BOOL CRerunDirectSlide_3Part::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int k = 0; k < 10; ++k) m_bitmapButtons[k].AutoLoad(kButtonIds[k], this);
  // The unit members come first because ToeOffset and the conversions below multiply by
  // m_lengthFactor; the ground comes next because the toe is taken from it.
  m_units.SetMembersButUnitWeight(*this);
  if (General()) m_ground.Make(theApp);
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);

  // The angles of the critical wedge's outer bases; a base level within 0.0001 m gives 0.
  const double* X = theApp.m_wedge3CriticalX;
  const double* Y = theApp.m_wedge3CriticalY;
  // Gives degrees from rise over run: a rise of 2 over a run of 2 gives 45, a rise of -2 over the
  // same run gives -45.
  auto slopeAngle = [](double rise, double run) {
    return std::fabs(rise) < 0.0001 ? 0.0 : std::atan(rise / run) / DEGREES_TO_RADIANS;
  };
  const double lf = m_lengthFactor;
  // Entries 0 and 1 are the left and right ends of the central base; 2 and 3 are the outer ends on
  // the right and on the left. The left run is taken as X[0] - X[3], so a base that rises to the
  // left has a positive angle: from (2, -2) to (0, 0) the rise is 2, the run is 2 and Zeta is 45.
  m_leftX = RoundToDecimals(X[0] * lf + xt, 2);
  m_leftY = RoundToDecimals(Y[0] * lf + yt, 2);
  m_rightX = RoundToDecimals(X[1] * lf + xt, 2);
  m_rightY = RoundToDecimals(Y[1] * lf + yt, 2);
  m_rightZeta = RoundToDecimals(slopeAngle(Y[2] - Y[1], X[2] - X[1]), 2);
  m_leftZeta = RoundToDecimals(slopeAngle(Y[3] - Y[0], X[0] - X[3]), 2);
  m_unitLabelRight = m_unitLabelLeft = m_isEnglish ? "ft." : "m.";

  m_reinfLayerCount = theApp.m_numReinfLayers;
  m_maxReinfLength = LongestReinforcementLength(theApp);
  m_soilLayerCount = theApp.m_numSoilLayers;
  UpdateData(FALSE);
  return TRUE;
}

void CRerunDirectSlide_3Part::ReadFieldsQuietly() {
  double* values[6] = {&m_leftX, &m_leftY, &m_rightX, &m_rightY, &m_leftZeta, &m_rightZeta};
  for (int k = 0; k < 6; ++k) ReadNumberQuietly(*this, kFields[k], *values[k]);
}

// --- Ground --------------------------------------------------------------------------------------

void CRerunDirectSlide_3Part::IntersectRayWithSimpleSlope(double x, double y, double angle) {
  // This path leaves m_rayMissesGround alone; the simplified check in OnOkClicked compares m_hitX
  // instead.
  m_lastHit = RerunSimpleSlopeRayHit(theApp, x, y, angle);
  m_hitX = m_lastHit.x;
  m_hitY = m_lastHit.y;
}

void CRerunDirectSlide_3Part::IntersectRayWithGround(double x, double y, double angle) {
  m_lastHit = GroundRayHit(theApp, x, y, angle);
  m_hitX = m_lastHit.x;
  m_hitY = m_lastHit.y;
  // Only a base that leaves downwards and finds no ground misses it.
  m_rayMissesGround = m_lastHit.noSegment && angle > 180.0 ? 1 : 0;
}

// Takes display units and divides by the length factor without removing the toe, because the
// general ground expects absolute points. Each call overwrites m_lastHit, m_hitX and m_hitY, so a
// caller that needs those members must read them before the next call.
RayHit CRerunDirectSlide_3Part::BaseEnd(double x, double y, double angle) {
  const double lf = m_lengthFactor;
  if (General())
    IntersectRayWithGround(x / lf, y / lf, angle);
  else
    IntersectRayWithSimpleSlope(x / lf, y / lf, angle);
  return m_lastHit;
}

// --- OK ------------------------------------------------------------------------------------------

void CRerunDirectSlide_3Part::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  // The project is marked as modified even when a field could not be read.
  MarkProjectModified();
  if (!read) return;
  // Enter triggers IDOK while a field still has the focus. In that case the focus moves on to the
  // next field of the cycle, and the dialog goes on to the checks only when the OK button itself
  // has the focus.
  const int focus = FocusId();
  const int cycle[6][2] = {{kLeftX, kLeftY},     {kLeftY, kRightX},       {kRightX, kRightY},
                           {kRightY, kLeftZeta}, {kLeftZeta, kRightZeta}, {kRightZeta, kLeftX}};
  for (const auto& step : cycle) {
    if (focus == step[0]) {
      GotoDlgCtrlId(step[1]);
      return;
    }
  }
  if (focus != IDOK) return;

  // Directions turn from the positive x axis, so the left base is measured back from 180: Zeta 30
  // gives 150, up to the left, and Zeta -10 gives 190, down to the left.
  BaseEnd(m_leftX, m_leftY, 180.0 - m_leftZeta);
  // The simplified slope refuses a left base that falls more steeply than the toe slope and whose
  // hit lies to the right of its starting point. With a toe slope of 10, Zeta -20 meets the first
  // condition because 20 exceeds 10. m_hitX is in project units, hence the division of m_leftX.
  // This must directly follow the BaseEnd call, whose results it reads.
  const bool leftRefused =
      General() ? m_rayMissesGround == 1 : -m_leftZeta > theApp.m_toeSlopeAngle && m_hitX > m_leftX / m_lengthFactor;
  if (leftRefused) {
    ShowPolicing([](CPolicing& box) { box.SetError2236(); });
    return;
  }
  // Together with the next check this keeps the right Zeta from 1 up to, but not including, 90.
  if (m_rightZeta < 1.0) {
    ShowPolicing([](CPolicing& box) { box.SetError2237(); });
    return;
  }
  if (m_rightZeta >= 90.0 || m_leftZeta >= 90.0) {
    ShowPolicing([](CPolicing& box) { box.SetError2238(); });
    return;
  }
  // From here on nothing is refused, so the project receives either the whole wedge or none of it.
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const double lf = m_lengthFactor;
  // Reverses the conversion of OnInitDialog: with a field of 42, a toe of 32 in display units and
  // a factor of 2, the stored value is 5.
  theApp.m_wedge3RerunLeftX = (m_leftX - xt) / lf;
  theApp.m_wedge3RerunLeftY = (m_leftY - yt) / lf;
  theApp.m_wedge3RerunRightX = (m_rightX - xt) / lf;
  theApp.m_wedge3RerunRightY = (m_rightY - yt) / lf;
  theApp.m_wedge3RerunRightZeta = m_rightZeta;
  theApp.m_wedge3RerunLeftZeta = m_leftZeta;
  // Only a stored wedge counts as a single-wedge re-run for the report.
  theApp.m_threePartRerunDone = 1;
  // The rebuild comes after the wedge has been stored and before the dialog closes.
  RebuildAnalysisProfile(General());
  EndDialog(IDOK);
}

// --- Buttons -------------------------------------------------------------------------------------

void CRerunDirectSlide_3Part::OnZoom(bool in) {
  // Zooming in and then out returns to the same scale, since one step multiplies by 1.1 and the
  // other divides by it.
  m_viewScale = in ? m_viewScale * 1.1 : m_viewScale / 1.1;
  theApp.m_resultsViewScale = m_viewScale;
  RedrawPicture();
}

// The arguments are -1, 0 or 1. Up is -1 because pixel rows grow downwards. Only the axis that
// moved is written to the project.
void CRerunDirectSlide_3Part::OnMove(int dx, int dy) {
  m_viewShiftX += 5.0 * dx;
  m_viewShiftY += 5.0 * dy;
  if (dx != 0) theApp.m_resultsViewShiftX = m_viewShiftX;
  if (dy != 0) theApp.m_resultsViewShiftY = m_viewShiftY;
  RedrawPicture();
}

void CRerunDirectSlide_3Part::OnFitScreen() {
  m_viewScale = General() ? 0.75 : 0.82645;
  m_viewShiftX = m_viewShiftY = 0.0;
  RedrawPicture();
}

// The values go through RoundToDecimals with 3 places, angles included. If a field cannot be read,
// no value is changed.
void CRerunDirectSlide_3Part::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  for (double* v : {&m_leftX, &m_leftY, &m_rightX, &m_rightY, &m_rightZeta, &m_leftZeta}) *v = RoundToDecimals(*v, 3);
  UpdateData(FALSE);
}

// --- Picture -------------------------------------------------------------------------------------

namespace {

// ToeMapping and OnPaint both build the general transform here, so the wedge and the ground
// beneath it use the same scale and shifts.
GeneralDomainTransform RerunTransform(const CRerunDirectSlide_3Part& d, int w, int h) {
  const GeneralDomainFrame frame{d.m_frameLeftRatio, d.m_frameRightRatio, d.m_frameTopRatio, d.m_frameBottomRatio};
  return GeneralDomainTransform(theApp, frame, d.m_viewScale, d.m_viewShiftX, d.m_viewShiftY, w, h);
}

}  // namespace

DomainMapping CRerunDirectSlide_3Part::ToeMapping() const {
  int w = 0, h = 0;
  DomainPictureSize(*this, m_clientWidth, m_clientHeight, w, h);
  if (General()) {
    const GeneralDomainTransform t = RerunTransform(*this, w, h);
    return t.Valid() ? t.FromToe(m_ground) : DomainMapping{};
  }
  // At view scale 1 the slope height takes a quarter of the client height: with h = 800 and a
  // slope height of 10 the scale is 800 / 10 * 0.25 = 20 pixels per unit. The shifts are added in
  // pixels and do not grow with the zoom.
  return {w * m_originXRatio + m_viewShiftX, h * m_originYRatio + m_viewShiftY,
          h / theApp.m_slopeHeight * 0.25 * m_viewScale};
}

bool CRerunDirectSlide_3Part::Scaled() const { return ToeMapping().Valid(); }

CRect CRerunDirectSlide_3Part::PictureRect() const {
  return DomainFrameRect(*this, m_clientWidth, m_clientHeight, m_frameLeftRatio, m_frameTopRatio, m_frameRightRatio,
                         m_frameBottomRatio);
}

void CRerunDirectSlide_3Part::RedrawPicture() {
  RedrawDomainFrame(*this, m_clientWidth, m_clientHeight, PictureRect());
}

// The fields are read first, so the members hold the typed text before the readout is refreshed.
void CRerunDirectSlide_3Part::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  const CRect r = PictureRect();
  // A point on the border itself counts as outside. Scaled() is part of the test, so the divisions
  // by m.s below run only with a valid scale.
  const bool inside = Scaled() && r.left < pt.x && pt.x < r.right && r.top < pt.y && pt.y < r.bottom;
  const DomainMapping m = ToeMapping();
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  // Inverts the mapping: with x0 = 450, s = 20 and a cursor at 550 the point lies 5 units right of
  // the toe. y is taken as m.y0 - pt.y because pixel rows grow downwards.
  const double x = inside ? (pt.x - m.x0) / m.s * m_lengthFactor + xt : 0.0;
  const double y = inside ? (m.y0 - pt.y) / m.s * m_lengthFactor + yt : 0.0;
  const bool tenth = General() && theApp.m_displayPrecision != PRECISION_FINE;
  ShowDomainReadout(*this, inside, x, y, m_isEnglish != 0, m_cursorXText, m_cursorYText, tenth ? 1 : 2);
}

void CRerunDirectSlide_3Part::OnLButtonUp(UINT, CPoint pt) {
  GotoDlgCtrlId(kFrame);
  // The fields are read before the picked point is set. In the other order the old text would
  // overwrite the new coordinates.
  UpdateDataQuietly(*this);
  if ((m_pickMode == 1 || m_pickMode == 2) && Scaled()) {
    const DomainMapping m = ToeMapping();
    double xt = 0, yt = 0;
    ToeOffset(xt, yt);
    // A picked point is rounded to one decimal in display units, after the toe has been added.
    const double x = RoundToDecimals((pt.x - m.x0) / m.s * m_lengthFactor + xt, 1);
    const double y = RoundToDecimals((m.y0 - pt.y) / m.s * m_lengthFactor + yt, 1);
    (m_pickMode == 1 ? m_leftX : m_rightX) = x;
    (m_pickMode == 1 ? m_leftY : m_rightY) = y;
  }
  // Shows the picked point in the fields; the mode is then cleared, so one press of a pick button
  // serves one click.
  UpdateData(FALSE);
  RedrawPicture();
  m_pickMode = 0;
}

// Draws from the members in display units, converting them to lengths from the toe for the
// mapping. BaseEnd runs for the left base and then for the right, so m_hitX and m_hitY end up with
// the right base's result.
void CRerunDirectSlide_3Part::DrawWedge(CDC& dc, const DomainMapping& map) {
  double xt = 0, yt = 0;
  ToeOffset(xt, yt);
  const double lf = m_lengthFactor;
  const CPoint L = map.P((m_leftX - xt) / lf, (m_leftY - yt) / lf);
  const CPoint R = map.P((m_rightX - xt) / lf, (m_rightY - yt) / lf);
  CPen thick(PS_SOLID, 3, RGB(0, 0, 0));
  CPen cyan(PS_SOLID, 1, RGB(0, 255, 255));
  CBrush cyanFill(RGB(0, 255, 255));
  CPen* oldPen = dc.SelectObject(&thick);
  CBrush* oldBrush = dc.SelectObject(&cyanFill);
  dc.MoveTo(R);
  dc.LineTo(L);
  const RayHit left = BaseEnd(m_leftX, m_leftY, 180.0 - m_leftZeta);
  // A base that finds no ground is left out, while its inner point is still marked.
  if (left.found) {
    dc.MoveTo(L);
    dc.LineTo(map.P(left.x, left.y));
  }
  // The marker is drawn after the lines that meet at this point, so it covers their ends.
  dc.SelectObject(&cyan);
  dc.Ellipse(L.x + 3, L.y + 3, L.x - 3, L.y - 3);
  dc.SelectObject(&thick);
  const RayHit right = BaseEnd(m_rightX, m_rightY, m_rightZeta);
  if (right.found) {
    dc.MoveTo(R);
    dc.LineTo(map.P(right.x, right.y));
  }
  dc.SelectObject(&cyan);
  dc.Ellipse(R.x + 3, R.y + 3, R.x - 3, R.y - 3);
  // The original pen and brush go back before the local ones are destroyed, because a GDI object
  // must not be deleted while it is selected into a device context.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void CRerunDirectSlide_3Part::OnPaint() {
  // The paint context is created before the early return below. Its constructor and destructor
  // validate the update region, and without them Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  // The size is recorded first, since the mapping and the frame limits below work from it.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  // A slope or red frame without height has no scale: only the background shows.
  if (!Scaled()) return;
  const double w = m_clientWidth, h = m_clientHeight;
  const double L = w * m_frameLeftRatio, R = w * m_frameRightRatio, T = h * m_frameTopRatio, B = h * m_frameBottomRatio;
  // The clip is a named local so that it lasts to the end of the function and covers both
  // branches.
  const FrameClip clip(dc, ToPixelRect(L, T, R, B));
  const DomainMapping map = ToeMapping();
  if (General()) {
    const GeneralDomainTransform t = RerunTransform(*this, m_clientWidth, m_clientHeight);
    GeneralDomainPicture picture(dc, theApp, m_ground, t, 0, m_lineLoadFactor, m_clientWidth, m_clientHeight);
    GeneralPicturePens pens = GeneralPicturePens::OwnStripColours();
    const COLORREF zones[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
    // The three surcharge colours are replaced before SetPens hands the set to the picture.
    std::copy(zones, zones + 3, pens.surcharge);
    picture.SetPens(pens);
    // The wedge is drawn between DrawBeneath and DrawAbove, so it covers the ground and whatever
    // DrawAbove adds lies over it. The grid is passed in as a callback to be drawn within the
    // lower part.
    picture.DrawBeneath([&] {
      if (m_showGridlines == 1) DrawDomainGrid(dc, L, T, R, B, 15, false);
    });
    DrawWedge(dc, map);
    picture.DrawAbove();
    return;
  }
  SimplifiedPictureParams p = SimplifiedPictureParams::FromApp(theApp);
  // The picture receives the scale and origin of ToeMapping, so the slope and the wedge drawn over
  // it line up pixel for pixel.
  p.PlacePixels(map.s, map.x0, map.y0, L, R, T, B, w, h);
  p.lengthFactor = m_lengthFactor;
  p.english = m_isEnglish != 0;
  p.lineLoadFactor = m_lineLoadFactor;
  p.longestReinfLength = m_maxReinfLength;
  p.layerPenWidth = 1;
  SimplifiedSlopePicture picture(dc, theApp, p);
  DrawThreePartSimpleSlope(dc, picture, m_showGridlines == 1, L, T, R, B);
  DrawWedge(dc, map);
  if (theApp.m_reinforcementChoice != REINF_NONE)
    picture.DrawSoilLegend(m_frameLeftRatio, m_frameRightRatio, m_frameBottomRatio);
  picture.DrawHeightDimension();
}
