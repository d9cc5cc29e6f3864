/*
 * Lets the user edit the points of one exclusion zone in a table and on a picture of the slope.
 * The zone's project block is reached through the kind given to the constructor; opening copies it
 * into m_pointX and m_pointY, shifted by the toe and turned into display units, and OK reverses
 * both steps. In between, the table leads: an edit or click changes it first, then the arrays are
 * read back from it, the shown count follows and the picture is repainted. A point picked with the
 * mouse is mapped from pixels to metres and then written into the table.
 */
#include "search/ExclusionZoneDialog.h"

#include <algorithm>

#include "DialogInput.h"
#include "App.h"
#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"
#include "search/DomainCommon.h"
#include "ui/PaintClient.h"

namespace {

constexpr int kTable = 1003, kCountEdit = 1102, kNo = 1103, kYes = 1104, kPointA = 1203;
constexpr int kCountLabel = 1021, kDeleteArrow = 1002, kDeleteNote = 1008;
// Shown only while the zone is switched on.
constexpr int kZoneControls[6] = {kCountEdit, kPointA, kCountLabel, kTable, kDeleteArrow, kDeleteNote};

// Decides the toe offset, the view loaded and stored, the mapping and the drawing routine, so the
// geometry mode must stay the same while the dialog is up.
bool Simplified() { return theApp.m_geometryMode == GEOMETRY_SIMPLIFIED; }

}  // namespace

CExclusionZoneDialog::CExclusionZoneDialog(UINT idd, const Kind& kind, CWnd* parent)
    : COmvikDialog(idd, parent, Look{kind.caption, "Exclusion_Zone.htm", INPUT_DIALOG_GREY}),
      m_zoneUsed(kind.zone(theApp).used),
      m_pointCount(kind.zone(theApp).count),
      m_pointX{},
      m_pointY{},
      m_shownPointCount(0),
      m_showGridlines(0),
      m_addingPoint(0),
      m_viewScale(Simplified() ? theApp.m_simpleViewScale : theApp.m_generalViewZoom),
      m_viewShiftY(Simplified() ? theApp.m_simpleViewShiftY : theApp.m_generalViewShiftY),
      m_viewShiftX(Simplified() ? theApp.m_simpleViewShiftX : theApp.m_generalViewShiftX),
      m_figureRight(1.0),
      m_figureLeft(0.3),
      m_figureBottom(0.78),
      m_figureTop(0.0),
      m_originXFraction(0.5),
      m_originYFraction(0.6),
      m_maxReinfLength(0.01),
      m_clientWidth(0),
      m_clientHeight(0),
      m_kind(kind),
      m_table(m_grid),
      m_tipMoveDown(nullptr),
      m_tipMoveUp(nullptr),
      m_tipMoveRight(nullptr),
      m_tipMoveLeft(nullptr),
      m_tipFit(nullptr),
      m_tipZoomOut(nullptr),
      m_tipZoomIn(nullptr) {
  OnCommandId(kYes, [this] { OnClickedYes(); });
  OnCommandId(kNo, [this] { OnClickedNo(); });
  OnCommandId(kDefault, [this] { OnClickedDefault(); });
  OnCommandId(kPointA, [this] { OnClickedPointA(); });
  OnCommandId(FRAME_ID_ZOOM_IN, [this] { OnZoomIn(); });
  OnCommandId(FRAME_ID_ZOOM_OUT, [this] { OnZoomOut(); });
  OnCommandId(FRAME_ID_MOVE_L, [this] { OnMoveLeft(); });
  OnCommandId(FRAME_ID_MOVE_R, [this] { OnMoveRight(); });
  OnCommandId(FRAME_ID_MOVE_U, [this] { OnMoveUp(); });
  OnCommandId(FRAME_ID_MOVE_D, [this] { OnMoveDown(); });
  OnCommandId(FRAME_ID_FIT_SCREEN, [this] { OnFitScreen(); });
  OnCommandId(FRAME_ID_GRIDLINES, [this] { OnGridlines(); });
  m_grid.OnCellEdited([this](long col, long row) { OnGridEdit(col, row); });
  m_grid.OnCellClicked([this](long col, long row) { OnGridClick(col, row); });
}

CExclusionZoneDialog::~CExclusionZoneDialog() {
  // The dialog owns its tool tips. They are still null if OnInitDialog never ran, and deleting
  // null does nothing.
  for (CToolTipCtrl* tip : {m_tipMoveDown, m_tipMoveUp, m_tipMoveRight, m_tipMoveLeft, m_tipFit, m_tipZoomOut, m_tipZoomIn})
    delete tip;
}

void CExclusionZoneDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kNo, m_zoneUsed);
  DDX_Text(dx, FRAME_ID_READOUT_X, m_cursorXText);
  DDX_Text(dx, FRAME_ID_READOUT_Y, m_cursorYText);
  DDX_Text(dx, kCountEdit, m_shownPointCount);
  DDX_Check(dx, FRAME_ID_GRIDLINES, m_showGridlines);
  DDX_Control(dx, kTable, m_grid);
}

// --- Initialisation ------------------------------------------------------------------------------

BOOL CExclusionZoneDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_btnTruncate.AutoLoad(kTruncate, this);
  m_btnZoomIn.AutoLoad(FRAME_ID_ZOOM_IN, this);
  m_btnZoomOut.AutoLoad(FRAME_ID_ZOOM_OUT, this);
  m_btnPointA.AutoLoad(kPointA, this);
  m_btnFit.AutoLoad(FRAME_ID_FIT_SCREEN, this);
  m_btnMoveLeft.AutoLoad(FRAME_ID_MOVE_L, this);
  m_btnMoveRight.AutoLoad(FRAME_ID_MOVE_R, this);
  m_btnMoveUp.AutoLoad(FRAME_ID_MOVE_U, this);
  m_btnMoveDown.AutoLoad(FRAME_ID_MOVE_D, this);
  m_tipMoveDown = CreateViewToolTip(*this, FRAME_ID_MOVE_D);
  m_tipMoveUp = CreateViewToolTip(*this, FRAME_ID_MOVE_U);
  m_tipMoveRight = CreateViewToolTip(*this, FRAME_ID_MOVE_R);
  m_tipMoveLeft = CreateViewToolTip(*this, FRAME_ID_MOVE_L);
  m_tipFit = CreateViewToolTip(*this, FRAME_ID_FIT_SCREEN);
  m_tipZoomOut = CreateViewToolTip(*this, FRAME_ID_ZOOM_OUT);
  m_tipZoomIn = CreateViewToolTip(*this, FRAME_ID_ZOOM_IN);

  // Must come before the table headers and FillFrom, which depend on m_isEnglish and
  // m_lengthFactor.
  m_units.SetMembers(*this);

  // A count beyond the table is cut here; the project keeps its own until OK.
  m_pointCount = std::clamp(m_pointCount, 0, EXCLUSION_ZONE_MAX_POINTS);

  m_figureRight = 1.0;
  m_figureLeft = 0.3;
  m_figureBottom = 0.78;
  m_figureTop = 0.0;
  m_originXFraction = 0.5;
  m_originYFraction = 0.6;

  CopySlopeAsStored(theApp);

  // Finds the longest reinforcement, passing over lengths of 99999 and more. Lengths of 4, 6.5 and
  // 99999 give 6.5; without layers the starting 0.01 stays, so the result is never zero.
  m_maxReinfLength = 0.01;
  const int layers = std::clamp(theApp.m_numReinfLayers, 0, 100);
  for (int i = 0; i < layers; ++i) {
    const double length = theApp.m_reinfLength[i];
    if (length > m_maxReinfLength && length < 99999.0) m_maxReinfLength = length;
  }

  m_shownPointCount = m_pointCount;
  PointTable::Layout layout;
  layout.xHeader = m_isEnglish ? "X [i]\n[ft]" : "X[i]\n[m]";
  layout.yHeader = m_isEnglish ? "Y [i]\n[ft]" : "Y [i]\n[m]";
  m_table.SetUp(layout);
  const ExclusionZoneBlock zone = m_kind.zone(theApp);
  FillFrom(m_pointCount, zone.x, zone.y);

  ShowZoneControls(m_zoneUsed == 1);
  UpdateData(FALSE);
  return TRUE;
}

// --- The working copy and the table --------------------------------------------------------------

void CExclusionZoneDialog::ToeOffset(double& x, double& y) const {
  x = y = 0.0;
  if (Simplified()) return;
  const int toe = std::clamp(theApp.m_toeGridIndex, 0, 149);
  x = theApp.m_gridX[toe];
  y = theApp.m_gridY[0][toe];
}

// Replaces the whole working set with points given in metres from the toe. A count outside the
// table's range is clamped. The shown count and the repaint are left to the caller.
void CExclusionZoneDialog::FillFrom(int count, const double* x, const double* y) {
  m_pointCount = std::clamp(count, 0, EXCLUSION_ZONE_MAX_POINTS);
  double toeX = 0, toeY = 0;
  ToeOffset(toeX, toeY);
  for (int i = 0; i < m_pointCount; ++i) {
    m_pointX[i] = (x[i] + toeX) * m_lengthFactor;
    m_pointY[i] = (y[i] + toeY) * m_lengthFactor;
  }
  m_table.WritePoints(m_pointX, m_pointY, m_pointCount);
  // Unused entries repeat the first point, and their rows are blanked so that nothing of a longer
  // earlier list stays behind. Point i sits in row i + 1: after four points, blanking starts at
  // row 5.
  for (int i = m_pointCount; i < EXCLUSION_ZONE_MAX_POINTS; ++i) {
    m_pointX[i] = m_pointX[0];
    m_pointY[i] = m_pointY[0];
    for (long col = 1; col <= 2; ++col) {
      m_grid.SetCol(col);
      m_grid.SetCol2(col);
      m_grid.SetRow(i + 1);
      m_grid.SetRow2(i + 1);
      m_grid.SetValue(CString());
    }
  }
}

// m_pointCount must be right beforehand, as it tells how many rows to read. The entries behind it
// repeat the first point again, because OK stores the full arrays.
void CExclusionZoneDialog::ReadTable() {
  m_table.ReadPoints(m_pointX, m_pointY, m_pointCount);
  for (int i = m_pointCount; i < EXCLUSION_ZONE_MAX_POINTS; ++i) {
    m_pointX[i] = m_pointX[0];
    m_pointY[i] = m_pointY[0];
  }
}

// Common end of a cell edit and a row deletion. The count is taken from the table before the rows
// are read, and it replaces whatever stood in the count field.
void CExclusionZoneDialog::TableChanged() {
  UpdateDataQuietly(*this);
  m_pointCount = std::clamp(m_table.DataRows(), 0, EXCLUSION_ZONE_MAX_POINTS);
  ReadTable();
  m_shownPointCount = m_pointCount;
  UpdateData(FALSE);
  RedrawFigure();
}

void CExclusionZoneDialog::OnGridEdit(long col, long row) {
  m_table.CellEdited(col, row);
  TableChanged();
}

void CExclusionZoneDialog::OnGridClick(long col, long row) {
  m_table.ClickDeletesRow(col, row);
  TableChanged();
}

void CExclusionZoneDialog::OnClickedDefault() {
  // A square of 2 m beginning 2 m right of and above the toe.
  const double x[4] = {2.0, 4.0, 4.0, 2.0}, y[4] = {2.0, 2.0, 4.0, 4.0};
  // The square takes the same path as a stored zone, toe offset included; the Yes/No switch is
  // left as it is.
  FillFrom(4, x, y);
  m_shownPointCount = m_pointCount;
  UpdateData(FALSE);
  RedrawFigure();
}

// Takes over only the points of another analysis, and only into the working copy; the switch stays
// as it is and the project's own zone changes at OK.
void CExclusionZoneDialog::LoadZoneOf(ExclusionZoneBlock (*zone)(COmvikApp&)) {
  const ExclusionZoneBlock other = zone(theApp);
  FillFrom(other.count, other.x, other.y);
  m_shownPointCount = m_pointCount;
  UpdateData(FALSE);
  RedrawFigureArea();
}

// --- The switch ----------------------------------------------------------------------------------

void CExclusionZoneDialog::ShowZoneControls(bool show) {
  for (int id : kZoneControls)
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Switching off hides the controls but keeps the points: they come back with Yes, and OK stores
// them along with the flag.
void CExclusionZoneDialog::SetZoneUsed(int used) {
  m_zoneUsed = used;
  ShowZoneControls(used == 1);
  UpdateData(FALSE);
  RedrawFigure();
}

// --- OK ------------------------------------------------------------------------------------------

void CExclusionZoneDialog::OnOK() {
  UpdateData(TRUE);
  MarkProjectModified();
  // Enter pressed in another control ends here.
  if (FocusId() != IDOK) return;
  ReadTable();
  double toeX = 0, toeY = 0;
  ToeOffset(toeX, toeY);
  const double tx = toeX * m_lengthFactor, ty = toeY * m_lengthFactor;
  // The block's members refer into the project, so writing to them changes the project although
  // the block itself is const. Every slot is written, the unused ones too. The shown (12, 7) of a
  // toe at (10, 5) goes back to (2, 2).
  const ExclusionZoneBlock zone = m_kind.zone(theApp);
  for (int i = 0; i < EXCLUSION_ZONE_MAX_POINTS; ++i) {
    zone.x[i] = (m_pointX[i] - tx) / m_lengthFactor;
    zone.y[i] = (m_pointY[i] - ty) / m_lengthFactor;
  }
  zone.used = m_zoneUsed;
  zone.count = m_pointCount;
  // Zoom and shifts have lived in members until here, so the project's view changes only on OK.
  StoreDomainView(!Simplified(), m_viewScale, m_viewShiftY, m_viewShiftX);
  CDialog::OnOK();
}

// --- Figure, mouse and view ----------------------------------------------------------------------

FrameView CExclusionZoneDialog::View() const {
  // Built afresh on each call, so that painting, mouse mapping and invalidation all work with the
  // current zoom, shifts and client size.
  FrameView v;
  v.zoom = m_viewScale;
  v.shiftX = m_viewShiftX;
  v.shiftY = m_viewShiftY;
  v.areaLeft = m_figureLeft;
  v.areaRight = m_figureRight;
  v.areaTop = m_figureTop;
  v.areaBottom = m_figureBottom;
  v.toeX = m_originXFraction;
  v.toeY = m_originYFraction;
  DomainPictureSize(*this, m_clientWidth, m_clientHeight, v.clientWidth, v.clientHeight);
  return v;
}

// The dialog's own slope and loads are laid over the project's scene, so they have to be set after
// FromApp.
FrameScene CExclusionZoneDialog::Scene() const {
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.numLayers = theApp.m_numProfileLayers;
  scene.lineLoadFactor = m_lineLoadFactor;
  CopySlopeTo(scene);
  scene.surchargeLoad = m_surchargeLoad;
  return scene;
}

// Gives metres; callers apply the length factor themselves. Without a valid mapping it returns
// false and leaves x and y untouched.
bool CExclusionZoneDialog::PixelToDrawing(CPoint pt, double& x, double& y) const {
  const FrameScene scene = Scene();
  const FrameView view = View();
  if (Simplified()) {
    const SimplifiedMapping map(scene, view);
    if (!map.Valid()) return false;
    x = map.WorldX(pt.x);
    y = map.WorldY(pt.y);
  } else {
    const GeneralMapping map(scene, view);
    if (!map.Valid()) return false;
    x = map.WorldX(pt.x);
    y = map.WorldY(pt.y);
  }
  return true;
}

void CExclusionZoneDialog::OnPaint() {
  CPaintDC dc(this);
  // The client size has to be kept before View() is called, since View() works from it.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const FrameView view = View();
  {
    // The clip object lives only in this block and is gone when the outline is drawn.
    const FrameClip clip(dc, view.AreaRect());
    if (Simplified()) DrawZoneFigureSimplified(dc);
    else DrawZoneFigureGeneral(dc);
  }
  DrawFrameOutline(dc, view.AreaRect(), view.clientWidth, view.clientHeight);
}

void CExclusionZoneDialog::OnMouseMove(UINT, CPoint pt) {
  UpdateData(TRUE);
  double x = 0, y = 0;
  // Outside the picture the mapping is not run and x and y stay 0.
  const bool inside = View().Inside(pt) && PixelToDrawing(pt, x, y);
  FrameReadout(inside, x, y, m_lengthFactor, m_isEnglish != 0, GeneralReadoutDecimals(theApp.m_displayPrecision),
               m_cursorXText, m_cursorYText);
  UpdateData(FALSE);
}

// Arms the next mouse release to add a point. A full table disarms at once and gets the focus
// instead.
void CExclusionZoneDialog::OnClickedPointA() {
  m_addingPoint = 1;
  if (m_pointCount >= EXCLUSION_ZONE_MAX_POINTS) {
    m_addingPoint = 0;
    GotoDlgCtrlId(kTable);
  }
  RedrawFigure();
}

void CExclusionZoneDialog::OnLButtonUp(UINT, CPoint pt) {
  UpdateDataQuietly(*this);
  double x = 0, y = 0;
  const bool mapped = PixelToDrawing(pt, x, y);
  if (m_addingPoint == 1) {
    GotoDlgCtrlId(kTable);
    // One release uses up the arming, even when no point can be added.
    m_addingPoint = 0;
    // Without a scale there is no point under the mouse; a table filled while armed is full.
    if (mapped && m_pointCount < EXCLUSION_ZONE_MAX_POINTS) {
      double xd = x * m_lengthFactor, yd = y * m_lengthFactor;
      // Only the simplified geometry rounds a picked point to the display precision.
      if (Simplified()) {
        xd = theApp.RoundToDisplayPrecision(xd);
        yd = theApp.RoundToDisplayPrecision(yd);
      }
      // The old count is the index of the new point, so it may grow only after both writes: with 4
      // points, the fifth goes to index 4.
      m_pointX[m_pointCount] = xd;
      m_pointY[m_pointCount] = yd;
      m_table.WritePoint(m_pointCount, xd, yd);
      ++m_pointCount;
      m_shownPointCount = m_pointCount;
      UpdateData(FALSE);
    }
  }
  // Runs for unarmed clicks too, and leaves the arrays with what the table holds.
  ReadTable();
  RedrawFigure();
}

// The inverse of OnZoomOut: 0.75 becomes 0.825, and one step out brings it back.
void CExclusionZoneDialog::OnZoomIn() {
  m_viewScale *= 1.1;
  RedrawFigure();
}

void CExclusionZoneDialog::OnZoomOut() {
  m_viewScale /= 1.1;
  RedrawFigure();
}

// Shifts add up from call to call until OnFitScreen clears them.
void CExclusionZoneDialog::MoveView(double dx, double dy) {
  m_viewShiftX += dx;
  m_viewShiftY += dy;
  RedrawFigure();
}

void CExclusionZoneDialog::OnFitScreen() {
  m_viewScale = 0.75;
  m_viewShiftY = 0.0;
  m_viewShiftX = 0.0;
  Invalidate(TRUE);
}

void CExclusionZoneDialog::OnGridlines() {
  // The flag is flipped here and not read from the check box, so this must run exactly once per
  // click.
  m_showGridlines = m_showGridlines == 0 ? 1 : 0;
  RedrawFigureArea();
}

// Covers slightly more than the picture, with two pixels to spare at the left and bottom for the
// outline. A client area of 1000 by 600 gives x from 298 to 1000 and y from 0 to 470.
void CExclusionZoneDialog::RedrawFigure() {
  const FrameView v = View();
  const CRect r(static_cast<int>(m_figureLeft * v.clientWidth - 2), 0, v.clientWidth,
                static_cast<int>(m_figureBottom * v.clientHeight + 2));
  InvalidateRect(&r, TRUE);
}

// Repaints the picture area alone, without the margin RedrawFigure adds.
void CExclusionZoneDialog::RedrawFigureArea() {
  const CRect r = View().AreaRect();
  InvalidateRect(&r, TRUE);
}

