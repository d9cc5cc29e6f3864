/*
 * Lets the user place a red frame over a picture of the soil layers, by typing its edges or
 * dragging it, and move the layers themselves. Frame and boundary members hold display units:
 * opening multiplies the project's metres by the length factor, and OK divides again. Painting,
 * mouse readout and dragging share one mapping built from the scale and two origins, which needs a
 * known client size. A drag changes just the working copies until OK, while the shift fields write
 * working copies and project together when left. Saving and retrieving exchange the form with a
 * settings file and leave the project alone.
 */
#include "input/PagesSetting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "DialogInput.h"
#include "Files.h"
#include "app/CommonGrid.h"
#include "app/SettingsFiles.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"
#include "ui/DrawingFrame.h"
#include "ui/SceneGround.h"
#include "ui/SlopeDrawing.h"
#include "input/ProjectFrameView.h"

namespace {

constexpr int kUpperY = 1054, kLowerY = 1055, kLeftX = 1056, kRightX = 1057;
constexpr int kShiftY = 1060, kShiftX = 1061, kUnit = 1042;
constexpr int kRetrieve = 1110, kSave = 1111;
// The project's boundary arrays have 105 columns, while the working copies have 150, so loops that
// touch both must stop here.
constexpr int kPoints = 105;
constexpr COLORREF kAreaColour = RGB(166, 202, 240);

// Drawing area and repaint area as fractions of the client size.
constexpr double kAreaLeft = 0.3, kAreaRight = 0.99, kAreaTop = 0.078, kAreaBottom = 0.85, kRepaintTop = 0.07;

// A value of the settings file: truncated toward zero, held within an int.
int FileValue(double v) {
  // NaN passes through std::clamp unchanged, and converting it to int would be undefined, so it is
  // caught first.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The clamp keeps every loop over a layer's points inside the 105 columns, whatever count the
// project holds; a negative count gives an empty loop.
int PointCount(int layer) { return std::clamp(theApp.m_layerPointCount[layer], 0, kPoints); }

}  // namespace

double CPagesSetting::RoundToWhole(double value) { return std::round(value); }

// The edges start as the project's metres. They become display units in OnInitDialog, once the
// length factor is known, and the right edge stays 0 until it is derived there.
CPagesSetting::CPagesSetting(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"User Defined Coordinates", "Pages_Setting.htm"}),
      m_numLayers(1),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_upperY(theApp.m_frameUpperY),
      m_lowerY(theApp.m_frameLowerY),
      m_leftX(theApp.m_frameLeftX),
      m_rightX(0),
      m_layerShiftY(0),
      m_layerShiftX(0),
      m_viewShiftX(0),
      m_viewShiftY(0),
      m_boundaryX{},
      m_boundaryY{},
      m_pressX(0),
      m_pressY(0),
      m_releaseX(0),
      m_releaseY(0),
      m_pressInsideFrame(0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_boundaryMoved{} {
  // The right edge has no handler of its own, because it is calculated from these three.
  for (int id : {kUpperY, kLowerY, kLeftX}) OnKillFocusId(id, [this] { OnKillFocusFrameEdge(); });
  OnCommandId(kMoveL, [this] { OnViewLeft(); });
  OnCommandId(kMoveR, [this] { OnViewRight(); });
  OnCommandId(kMoveU, [this] { OnViewUp(); });
  OnCommandId(kMoveD, [this] { OnViewDown(); });
  OnKillFocusId(kShiftY, [this] { OnMoveVertical(); });
  OnKillFocusId(kShiftX, [this] { OnMoveHorizontal(); });
  OnCommandId(kRetrieve, [this] { OnRetrieveSettings(); });
  OnCommandId(kSave, [this] { OnSaveSettings(); });
  OnCommandId(IDOK, [this] { OnOkClicked(); });
}

void CPagesSetting::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
  DDX_Text(dx, kUpperY, m_upperY);
  DDX_Text(dx, kLowerY, m_lowerY);
  DDX_Text(dx, kLeftX, m_leftX);
  DDX_Text(dx, kRightX, m_rightX);
  DDX_Text(dx, kShiftY, m_layerShiftY);
  DDX_Text(dx, kShiftX, m_layerShiftX);
  DDX_Text(dx, kUnit, m_unitText);
}

// The factor has to be taken before the edges and boundaries are scaled. Rounding the edges first
// means that the right edge is derived from the whole numbers the user sees.
BOOL CPagesSetting::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  const int moves[4] = {kMoveL, kMoveR, kMoveU, kMoveD};
  for (int k = 0; k < 4; ++k) m_moveButtons[k].AutoLoad(moves[k], this);
  m_isEnglish = m_units.english ? 1 : 0;
  m_lengthFactor = m_units.length;
  const double f = m_lengthFactor;
  m_upperY = RoundToWhole(m_upperY * f);
  m_lowerY = RoundToWhole(m_lowerY * f);
  m_leftX = RoundToWhole(m_leftX * f);
  // The frame is five wide to three high. With edges 150, 100 and 80 the width is 50 * 5 / 3 =
  // 83.33, which puts the right edge at 163.33, rounded to 163.
  m_rightX = RoundToWhole((m_upperY - m_lowerY) * 5.0 / 3.0 + m_leftX);
  m_unitText = m_isEnglish ? "[ft]" : "[m]";
  m_viewShiftX = theApp.m_frameViewShiftX;
  m_viewShiftY = theApp.m_frameViewShiftY;
  // All 25 layers are copied, not just those drawn, and without rounding, so the working copies
  // keep the exact shape of the boundaries.
  for (int k = 0; k < 25; ++k) {
    for (int j = 0; j < kPoints; ++j) {
      m_boundaryX[k][j] = theApp.m_layerBoundaryX[k][j] * f;
      m_boundaryY[k][j] = theApp.m_layerBoundaryY[k][j] * f;
    }
  }
  // The opener sets this count from outside. The limit of 25 matches the rows of the boundary
  // arrays and of the moved flags.
  m_numLayers = std::clamp(m_numLayers, 0, 25);
  UpdateData(FALSE);
  return TRUE;
}

// --- Picture -------------------------------------------------------------------------------------

double CPagesSetting::Scale() const { return 0.5 * 0.772 * m_clientHeight / (151.0 * m_lengthFactor); }

// Screen rows grow downward, so y is subtracted. In a client area of 1000 by 1000 with factor 1
// and no view shift, the point (80, 100) lands near pixel (704.5, 444.4) before rounding. WorldX
// and WorldY are the inverse and must change together with this.
CPoint CPagesSetting::Pixel(double x, double y) const {
  return ToPixel(OriginX() + x * Scale(), OriginY() - y * Scale());
}

CRect CPagesSetting::DrawingArea() const {
  const double w = m_clientWidth, h = m_clientHeight;
  return CRect(ToPixel(kAreaLeft * w), ToPixel(kAreaTop * h), ToPixel(kAreaRight * w), ToPixel(kAreaBottom * h));
}

void CPagesSetting::KeepClientSize() {
  ::KeepClientSize(*this, m_clientWidth, m_clientHeight);
}

// The repainted strip begins slightly above the drawing area, at 0.07 of the height instead of
// 0.078. The size is fetched if no paint has supplied it yet, since a zero size would give an
// empty rectangle.
void CPagesSetting::RedrawPicture() {
  if (m_clientWidth <= 0 || m_clientHeight <= 0) KeepClientSize();
  const double w = m_clientWidth, h = m_clientHeight;
  const CRect r(ToPixel(kAreaLeft * w), ToPixel(kRepaintTop * h), ToPixel(kAreaRight * w), ToPixel(kAreaBottom * h));
  InvalidateRect(&r, TRUE);
}

void CPagesSetting::OnPaint() {
  CPaintDC dc(this);
  // The size is taken anew at each paint, so the mapping follows a resized window; the other
  // handlers fetch it only while it is still zero.
  KeepClientSize();
  const CRect area = DrawingArea();
  dc.FillSolidRect(area, kAreaColour);
  const FrameClip clip(dc, area);

  CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&outline);
  // In the tiered geometry all layers share one row of X values and have a row of Y values each.
  // Otherwise each layer brings its own X and Y.
  const bool tiered = theApp.m_geometryMode == GEOMETRY_TIERED;
  // The tiered geometry shows its common grid, in metres; the working copies, in display units,
  // show soil drags before OK stores them.
  struct Mapping {
    const CPagesSetting& page;
    double factor;
    double X(double x) const { return page.OriginX() + x * factor * page.Scale(); }
    double Y(double y) const { return page.OriginY() - y * factor * page.Scale(); }
  } mapping{*this, tiered ? m_lengthFactor : 1.0};
  const SceneMapOf<Mapping> map(mapping);
  SoilLayerStyle style;
  style.left = area.left;
  style.right = area.right;
  style.bottom = area.bottom;
  style.carry = LayerEdgeCarry::None;
  style.closeAtCorner = false;
  for (int k = 0; k < m_numLayers; ++k) {
    const int count = tiered ? std::clamp(theApp.m_gridPointCount, 0, 150) : PointCount(k);
    if (tiered)
      DrawSoilLayer(dc, map, style, theApp.m_gridX, theApp.m_gridY[k], count, SoilColour(theApp, k));
    else
      DrawSoilLayer(dc, map, style, m_boundaryX[k], m_boundaryY[k], count, SoilColour(theApp, k));
  }

  CPen red(PS_SOLID, 3, RGB(255, 0, 0));
  dc.SelectObject(&red);
  // The first corner is repeated as the fifth point because Polyline does not close the figure.
  // The frame is drawn after the soils so that they cannot cover it.
  const CPoint frame[5] = {Pixel(m_leftX, m_upperY), Pixel(m_rightX, m_upperY), Pixel(m_rightX, m_lowerY),
                           Pixel(m_leftX, m_lowerY), Pixel(m_leftX, m_upperY)};
  dc.Polyline(frame, 5);
  // The old pen goes back before the two local pens are destroyed, as a GDI pen must not be
  // deleted while it is selected.
  dc.SelectObject(oldPen);
}

// --- Mouse ---------------------------------------------------------------------------------------

void CPagesSetting::OnMouseMove(UINT, CPoint pt) {
  // The pointer only reads the fields: a prompt here would come back at every movement.
  const std::pair<int, double*> fields[6] = {{kUpperY, &m_upperY}, {kLowerY, &m_lowerY},         {kLeftX, &m_leftX},
                                             {kRightX, &m_rightX}, {kShiftY, &m_layerShiftY}, {kShiftX, &m_layerShiftX}};
  for (const auto& [id, value] : fields) ReadNumberQuietly(*this, id, *value);
  if (m_clientWidth <= 0 || m_clientHeight <= 0) KeepClientSize();
  const CRect area = DrawingArea();
  const bool inside = pt.x >= area.left && pt.x <= area.right && pt.y >= area.top && pt.y <= area.bottom;
  ShowFrameReadout(*this, inside, WorldX(pt), WorldY(pt), 1.0, m_isEnglish != 0,
                   GeneralReadoutDecimals(theApp.m_displayPrecision), m_cursorXText, m_cursorYText);
}

// Where the button goes down decides what the drag moves: the frame if strictly inside it,
// otherwise the soils. A press exactly on the red line counts as outside.
void CPagesSetting::OnLButtonDown(UINT, CPoint pt) {
  if (m_clientWidth <= 0 || m_clientHeight <= 0) KeepClientSize();
  m_pressX = WorldX(pt);
  m_pressY = WorldY(pt);
  const CPoint topLeft = Pixel(m_leftX, m_upperY), bottomRight = Pixel(m_rightX, m_lowerY);
  m_pressInsideFrame = topLeft.x < pt.x && pt.x < bottomRight.x && topLeft.y < pt.y && pt.y < bottomRight.y ? 1 : 0;
}

void CPagesSetting::OnLButtonUp(UINT, CPoint pt) {
  // Typed but not yet accepted field values are taken in first; otherwise the UpdateData(FALSE) at
  // the end would overwrite them with old members.
  UpdateDataQuietly(*this);
  m_releaseX = WorldX(pt);
  m_releaseY = WorldY(pt);
  const double dx = m_releaseX - m_pressX, dy = m_releaseY - m_pressY;
  if (m_pressInsideFrame == 1) {
    // A drag from y = 100 to y = 112.4 adds 12.4: an upper edge of 150 becomes 162 and a lower
    // edge of 100 becomes 112, so dragged edges stay whole numbers.
    m_upperY = RoundToWhole(m_upperY + dy);
    m_lowerY = RoundToWhole(m_lowerY + dy);
    m_leftX = RoundToWhole(m_leftX + dx);
    m_rightX = RoundToWhole(m_rightX + dx);
  } else {
    // A drag outside the frame moves the soils up or down once, in the working copies that the
    // picture shows and OK stores.
    const double shift = RoundToWhole(dy);
    // A click or a tiny drag, such as 0.4 units, rounds to zero and must not flag the layers,
    // because OK would then write them back and rebuild the grid.
    if (shift != 0) {
      for (int k = 0; k < m_numLayers; ++k) {
        for (int j = 0; j < PointCount(k); ++j) m_boundaryY[k][j] += shift;
        m_boundaryMoved[k] = true;
      }
    }
  }
  UpdateData(FALSE);
  RedrawPicture();
}

// --- Fields and buttons --------------------------------------------------------------------------

bool CPagesSetting::TakeFieldsOnce() { return UpdateData(TRUE) != FALSE; }

void CPagesSetting::OnKillFocusFrameEdge() {
  // Reading the fields can bring up a prompt, which takes the focus and can raise this event
  // again. The guard turns such a nested call away; ShiftLayers uses the same flag.
  FocusHandlerGuard guard(m_focusHandlerBusy);
  if (!guard.Entered()) return;
  TakeFieldsOnce();
  m_rightX = RoundToWhole((m_upperY - m_lowerY) * 5.0 / 3.0 + m_leftX);
  UpdateData(FALSE);
  RedrawPicture();
}

// The picture moves by a tenth of the client size.
void CPagesSetting::MovePicture(double dx, double dy) {
  if (m_clientWidth <= 0 || m_clientHeight <= 0) KeepClientSize();
  // View shifts are pixels and enter the origins directly, without the scale. At a client width of
  // 1000 one press of the left button subtracts 100.
  m_viewShiftX += dx * m_clientWidth;
  m_viewShiftY += dy * m_clientHeight;
  RedrawPicture();
}

void CPagesSetting::OnViewLeft() { MovePicture(-0.1, 0); }
void CPagesSetting::OnViewRight() { MovePicture(0.1, 0); }
void CPagesSetting::OnViewUp() { MovePicture(0, -0.1); }
void CPagesSetting::OnViewDown() { MovePicture(0, 0.1); }

void CPagesSetting::ShiftLayers(double& shiftField, double (*working)[150], double (*model)[105]) {
  FocusHandlerGuard guard(m_focusHandlerBusy);
  if (!guard.Entered()) return;
  TakeFieldsOnce();
  const double shift = shiftField;
  // The field is emptied as soon as its value is taken, so leaving it a second time does not move
  // the layers again.
  shiftField = 0;
  if (shift != 0) {
    for (int k = 0; k < m_numLayers; ++k) {
      for (int j = 0; j < PointCount(k); ++j) {
        // The working copy moves in display units and the project receives the result in metres.
        // This happens at once, without waiting for OK, which is why no moved flag is set here.
        working[k][j] += shift;
        model[k][j] = working[k][j] / m_lengthFactor;
      }
    }
    // The grid is built from the project's boundaries, so it can only follow after all layers have
    // been written.
    RebuildGridIfDefined();
  }
  UpdateData(FALSE);
  RedrawPicture();
}

void CPagesSetting::OnMoveVertical() { ShiftLayers(m_layerShiftY, m_boundaryY, theApp.m_layerBoundaryY); }
void CPagesSetting::OnMoveHorizontal() { ShiftLayers(m_layerShiftX, m_boundaryX, theApp.m_layerBoundaryX); }

// The layers moved in the project: a defined general geometry takes them into its common grid at
// once, so the grid never lags behind its boundaries.
void CPagesSetting::RebuildGridIfDefined() {
  if (theApp.m_geometryMode != GEOMETRY_GENERAL || theApp.m_layerGeometryDefined != 1) return;
  BuildCommonGrid(theApp, CommonGridRule{theApp.m_numProfileLayers});
}

// Fills the form and leaves the project as it is until OK. The file holds whole metres, scaled
// here for display, except for the last two values, which are pixels. A retrieved vertical shift
// only appears in its field; the layers move when that field is left.
void CPagesSetting::OnRetrieveSettings() {
  const double f = m_lengthFactor;
  std::vector<CString> lines;
  if (ReadSettingsLines(SettingsFilePath(FRAME_SETTINGS_FILE_NAME), lines)) {
    // A missing line, or one without a number, repeats the number of the line before it.
    int values[7] = {};
    int value = 0;
    for (int k = 0; k < 7; ++k) {
      if (k < static_cast<int>(lines.size())) ScanLeadingInteger(lines[static_cast<size_t>(k)], &value);
      values[k] = value;
    }
    m_upperY = values[0] * f;
    m_lowerY = values[1] * f;
    m_leftX = values[2] * f;
    m_rightX = values[3] * f;
    m_layerShiftY = values[4] * f;
    m_viewShiftX = values[5];
    m_viewShiftY = values[6];
  } else {
    // Without a readable file a fixed frame in metres is used; its right edge of 163 is the
    // rounded result of the same 5 : 3 rule.
    m_upperY = 150 * f;
    m_lowerY = 100 * f;
    m_leftX = 80 * f;
    m_rightX = 163 * f;
    m_layerShiftY = 0;
    m_layerShiftX = 0;
    m_viewShiftX = 0;
    m_viewShiftY = 0;
  }
  UpdateData(FALSE);
  RedrawPicture();
}

// Writes the seven values in the order in which OnRetrieveSettings reads them, so both lists must
// change together. Edges return to metres and lose their fraction: 162.9 is saved as 162. Refused
// field input leaves the file untouched.
void CPagesSetting::OnSaveSettings() {
  if (!TakeFieldsOnce()) return;
  const double f = m_lengthFactor;
  std::vector<CString> lines;
  for (double v : {m_upperY / f, m_lowerY / f, m_leftX / f, m_rightX / f, m_layerShiftY / f, m_viewShiftX, m_viewShiftY})
    lines.push_back(CString::Formatted("%d\r", FileValue(v)));
  int error = 0;
  if (!WriteSettingsLines(SettingsFilePath(FRAME_SETTINGS_FILE_NAME), lines, &error))
    AfxMessageBox(platform::WithWriteFailure(CString("The settings could not be saved in ") + FRAME_SETTINGS_FILE_NAME + ".", error),
                  MB_ICONEXCLAMATION);
}

void CPagesSetting::OnOkClicked() {
  if (!TakeFieldsOnce()) return;
  CWnd* focus = GetFocus();
  const int focusId = focus ? focus->GetDlgCtrlID() : 0;
  // Enter cycles through the three frame edges.
  if (focusId == kUpperY) return GotoDlgCtrlId(kLeftX);
  if (focusId == kLeftX) return GotoDlgCtrlId(kLowerY);
  if (focusId == kLowerY) return GotoDlgCtrlId(kUpperY);
  // Only with the focus on the OK button does the dialog go on to store and close; Enter in
  // another control ends here.
  if (focusId != IDOK) return;
  // Every figure of the general geometry scales by the frame's height.
  if (!(m_upperY > m_lowerY)) {
    // The negated comparison also refuses equal edges and a NaN, which a plain "less than" test
    // would let through.
    AfxMessageBox("The upper Y of the red frame must lie above its lower Y.\nPlease correct.", MB_ICONEXCLAMATION);
    return GotoDlgCtrlId(kUpperY);
  }
  const double f = m_lengthFactor;
  // The right edge is not stored, since the next opening derives it again from these three.
  theApp.m_frameUpperY = m_upperY / f;
  theApp.m_frameLowerY = m_lowerY / f;
  theApp.m_frameLeftX = m_leftX / f;
  theApp.m_frameViewShiftX = m_viewShiftX;
  theApp.m_frameViewShiftY = m_viewShiftY;
  // Only dragged layers are written back, so the points of the others keep their exact values.
  bool moved = false;
  for (int k = 0; k < 25; ++k) {
    if (!m_boundaryMoved[k]) continue;
    moved = true;
    for (int j = 0; j < PointCount(k); ++j) theApp.m_layerBoundaryY[k][j] = m_boundaryY[k][j] / f;
  }
  // One rebuild after the loop is enough, and it has to see every written boundary. A drag changes
  // Y alone, so no X values need storing here.
  if (moved) RebuildGridIfDefined();
  EndDialog(IDOK);
}
