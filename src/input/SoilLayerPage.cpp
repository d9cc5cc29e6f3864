/*
 * Edits one soil layer: its soil values through the dialog data exchange, its boundary through a
 * point table that mirrors arrays of the application object. Mouse and table edits run inside
 * ChangeTable, then ReadTable copies the table into the arrays and Redraw has the figure painted
 * from the state that View collects. The soil values are converted to display units once in
 * OnInitDialog, stay so in the members, and are divided back in WritePendingLayer. The point count
 * is held in the page and in the application object, and both must change together.
 */
#include "input/SoilLayerPage.h"

#include <algorithm>
#include <cmath>

#include "CommonDialogs.h"
#include "FieldText.h"
#include "app/InputRanges.h"
#include "app/UsableValues.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "app/ReinforcementLayout.h"
#include "res/ControlIds.h"
#include "ui/DrawingFrame.h"
#include "input/ProjectFrameView.h"

namespace {

constexpr int kUnitWeight = 1198, kFriction = 1199, kCohesion = 1200, kDescription = 1030;
constexpr int kTable = 1003;
constexpr int kDescriptionChars = 50;
// Enter moves the focus around the four fields.
constexpr int kEnterCycle[4] = {kDescription, kUnitWeight, kFriction, kCohesion};
// tan(89.9 degrees): a steeper segment between two points is reported.
constexpr double kMaxSegmentSlope = 572.96;
// Results of CheckPointAboveLine at or below this mean that the point is not above the boundary;
// larger ones are a height on it.
constexpr double kNotAboveBoundary = -1000000.0;

// A value above what any analysis can use is refused as the dialog of the three soils refuses it,
// with the limit in the units shown. A value below its range is reported when the layers are
// confirmed.
void RefuseAbove(CDataExchange* dx, CDialog& page, int id, double value, double most, const char* unit) {
  // Nothing is checked while values go out to the controls. Finiteness is tested apart from the
  // limit because a NaN compares false with every number and could slip past a plain comparison.
  if (!dx->m_bSaveAndValidate || (std::isfinite(value) && !input_rule::Below(most, value))) return;
  AfxMessageBox(page.FieldLabel(id) + " should not exceed " + FormatFieldText(most) + unit + ".\nPlease correct.",
                MB_ICONEXCLAMATION);
  // The field has to be named first, so that Fail knows which control the refusal belongs to.
  dx->PrepareEditCtrl(id);
  dx->Fail();
}

}  // namespace

// The index is clamped before the other initializers use it, which relies on m_layerIndex being
// declared ahead of them in the class; an index of 30 opens layer 24. The factors start at 1 and
// get their real values in OnInitDialog.
CSoilLayerPage::CSoilLayerPage(UINT templateId, int layerIndex)
    : CPropertyPage(templateId),
      m_layerIndex(std::clamp(layerIndex, 0, 24)),
      m_unitWeight(theApp.m_soilUnitWeight[m_layerIndex]),
      m_frictionAngle(theApp.m_soilFrictionAngle[m_layerIndex]),
      m_cohesion(theApp.m_soilCohesion[m_layerIndex]),
      m_description(theApp.m_soilName[m_layerIndex]),
      m_cursorXText("N/A"),
      m_cursorYText("N/A"),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_unitWeightFactor(1.0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_viewScale(1.0),
      m_pointCount(0),
      m_pointMode(POINT_MODE_NONE),
      m_heldPoint(-1),
      m_showGridlines(0),
      m_brush(INPUT_DIALOG_GREY),
      m_table(m_grid) {
  OnCommandId(1010, [this] { OnChangeColor(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  // The three point buttons only arm a mode; the next click on the figure carries it out.
  OnCommandId(1203, [this] { OnPointMode(POINT_MODE_ADD); });
  OnCommandId(1204, [this] { OnPointMode(POINT_MODE_DELETE); });
  OnCommandId(1205, [this] { OnPointMode(POINT_MODE_MOVE); });
  OnCommandId(kGridlines, [this] { OnGridlines(); });
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
  m_grid.OnCellClicked([this](long c, long r) { OnGridClick(c, r); });
}

// The pointer leads into the application object itself, so a write through it changes what the
// figure draws without any further copying.
double* CSoilLayerPage::BoundaryX() { return theApp.m_layerBoundaryXEdit[m_layerIndex]; }
double* CSoilLayerPage::BoundaryY() { return theApp.m_layerBoundaryYEdit[m_layerIndex]; }

// Runs in both directions. The three numbers are fetched before the first limit is tested, and the
// labels and read-outs travel with the fields.
void CSoilLayerPage::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Text(dx, kUnitWeight, m_unitWeight);
  DDX_Text(dx, kFriction, m_frictionAngle);
  DDX_Text(dx, kCohesion, m_cohesion);
  const bool english = m_isEnglish != 0;
  // The limit is stored without a display factor while the member already carries one, so the
  // limit is multiplied by the same factor before the two are compared. The friction angle is in
  // degrees in both unit systems and needs none.
  RefuseAbove(dx, *this, kUnitWeight, m_unitWeight, kUsablePressureLimit * m_unitWeightFactor,
              english ? " lb/ft3" : " kN/m3");
  RefuseAbove(dx, *this, kFriction, m_frictionAngle, input_range::kLayerSoilFriction.hi, "°");
  RefuseAbove(dx, *this, kCohesion, m_cohesion, kUsablePressureLimit * m_pressureFactor, english ? " psf" : " kPa");
  DDX_Text(dx, kDescription, m_description);
  // The length check has to follow the exchange of its own field directly, because it refers to
  // the control exchanged last.
  DDV_MaxChars(dx, m_description, kDescriptionChars);
  DDX_Text(dx, 1042, m_unitWeightLabel);
  DDX_Text(dx, 1045, m_cohesionLabel);
  DDX_Text(dx, FRAME_ID_READOUT_X, m_cursorXText);
  DDX_Text(dx, FRAME_ID_READOUT_Y, m_cursorYText);
  DDX_Control(dx, kTable, m_grid);
  DDX_Check(dx, kGridlines, m_showGridlines);
}

BOOL CSoilLayerPage::OnInitDialog() {
  // The base call comes first: its data exchange attaches m_grid to the control, and the table
  // cannot be set up before that.
  CPropertyPage::OnInitDialog();
  m_addPointButton.AutoLoad(1203, this);
  m_deletePointButton.AutoLoad(1204, this);
  m_movePointButton.AutoLoad(1205, this);
  m_truncateButton.AutoLoad(1058, this);

  const DisplayFactors f = DisplayFactors::Current();
  m_isEnglish = f.english ? 1 : 0;
  m_lengthFactor = f.length;
  m_pressureFactor = f.pressure;
  m_unitWeightFactor = f.unitWeight;
  // This scaling must happen only once per page, since WritePendingLayer divides by the same
  // factor once.
  m_unitWeight *= m_unitWeightFactor;
  m_cohesion *= m_pressureFactor;
  m_unitWeightLabel = m_isEnglish ? "[lb/ft ³]" : "[kN/m ³]";
  m_cohesionLabel = m_isEnglish ? "[lb/ft ²]" : "[kPa]";

  // The working copies have to be loaded before the zoom, the point count and the boundary arrays
  // are taken from the application object below.
  LoadWorkingCopies();
  m_viewScale = theApp.m_soilPageZoom;
  m_pointMode = POINT_MODE_NONE;
  KeepClientSize(*this, m_clientWidth, m_clientHeight);

  m_layout.headerRows = 4;
  // Every point of a layer has its row, and no more than a layer can hold.
  m_layout.rows = SOIL_PAGE_MAX_POINTS;
  m_layout.rowNumberHeader = "Click to delete point";
  m_layout.xHeader = m_isEnglish ? "X\n[ft]" : "X\n[m]";
  m_layout.yHeader = m_isEnglish ? "Y\n[ft]" : "Y\n[m]";
  m_table.SetUp(m_layout);
  // The clamp keeps a stored count outside 0 to 105 from reaching past the arrays or the table
  // rows.
  m_pointCount = std::clamp(theApp.m_layerPointCountEdit[m_layerIndex], 0, SOIL_PAGE_MAX_POINTS);
  m_table.WritePoints(BoundaryX(), BoundaryY(), m_pointCount);
  // The block covers both coordinate columns from the first free row to row 100: with 7 points,
  // rows 8 to 100. From 100 points on there is no such block. Block mode is switched off again so
  // that later calls address single cells.
  if (m_pointCount < 100) {
    m_grid.SetBlockMode(TRUE);
    m_grid.SetCol(1);
    m_grid.SetCol2(2);
    m_grid.SetRow(m_pointCount + 1);
    m_grid.SetRow2(100);
    m_grid.SetBlockOption12(TRUE);
    m_grid.SetBlockOption64(TRUE);
    m_grid.SetBlockMode(FALSE);
  }
  HideDialogIdLabel(*this);
  // Shows the converted values and unit labels; the exchange in the base call ran before the
  // conversion.
  UpdateData(FALSE);
  return TRUE;
}

// Zoom and client size are those last taken by OnPaint or OnInitDialog, so a click is mapped with
// the scale the figure was drawn at. Point count, mode and held point are current.
SoilPageView CSoilLayerPage::View() const {
  SoilPageView v;
  v.layerIndex = m_layerIndex;
  v.pointCount = m_pointCount;
  v.pointMode = m_pointMode;
  v.heldPoint = m_heldPoint;
  v.showGridlines = m_showGridlines == 1;
  v.lengthFactor = m_lengthFactor;
  v.zoom = m_viewScale;
  v.clientWidth = m_clientWidth;
  v.clientHeight = m_clientHeight;
  return v;
}

void CSoilLayerPage::InvalidatePixels(const CRect& r) { InvalidateRect(&r, TRUE); }

void CSoilLayerPage::Redraw() { InvalidatePixels(SoilPageRepaintRect(View())); }

// Called ahead of UpdateData(FALSE), which would otherwise overwrite text just typed with the old
// member values. A description longer than 50 characters is passed over and the former one stays.
void CSoilLayerPage::ReadFieldsQuietly() {
  ReadNumberQuietly(*this, kUnitWeight, m_unitWeight);
  ReadNumberQuietly(*this, kFriction, m_frictionAngle);
  ReadNumberQuietly(*this, kCohesion, m_cohesion);
  const CString description = GetDlgItemTextStr(kDescription);
  if (description.GetLength() <= kDescriptionChars) m_description = description;
}

void CSoilLayerPage::OnPaint() {
  CPaintDC dc(this);
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  // The zoom is taken anew at each paint because it lives in the application object, outside this
  // page.
  m_viewScale = theApp.m_soilPageZoom;
  DrawSoilPageFigure(dc, theApp, View());
}

void CSoilLayerPage::OnMouseMove(UINT, CPoint pt) {
  const SoilPageView view = View();
  const SoilPageMapping map(theApp, view);
  const bool inside = map.Valid() && SoilPageReadoutInside(view, pt);
  // The working copies are in display units already.
  FrameReadout(inside, inside ? map.WorldX(pt.x) : 0.0, inside ? map.WorldY(pt.y) : 0.0, 1.0, m_isEnglish != 0,
               GeneralReadoutDecimals(theApp.m_displayPrecision), m_cursorXText, m_cursorYText);
  // Only the read-out goes to the controls: a field being typed in keeps its text.
  SetDlgItemText(FRAME_ID_READOUT_X, m_cursorXText);
  SetDlgItemText(FRAME_ID_READOUT_Y, m_cursorYText);
}

// Carries out the armed mode. Adding and deleting disarm themselves, a delete click that hits no
// point leaves the mode armed, and a move stays armed until the button is released.
void CSoilLayerPage::OnLButtonDown(UINT, CPoint pt) {
  const SoilPageView view = View();
  const SoilPageMapping map(theApp, view);
  // Without a scale a click places nothing.
  if (!map.Valid()) return;
  // The position is rounded to the display precision before it is stored, so a new point holds the
  // numbers that are shown.
  const double x = theApp.RoundToDisplayPrecision(map.WorldX(pt.x));
  const double y = theApp.RoundToDisplayPrecision(map.WorldY(pt.y));
  const int hit = SoilPageHitPoint(theApp, view, pt);
  if (m_pointMode == POINT_MODE_DELETE && hit >= 0) {
    DeletePoint(hit);
  } else if (m_pointMode == POINT_MODE_ADD) {
    AddPoint(x, y);
  } else if (m_pointMode == POINT_MODE_MOVE) {
    GotoDlgCtrlId(kTable);
    const int grabbed = SoilPageGrabPoint(theApp, view, x, y);
    // A click that grabs nothing leaves m_heldPoint at -1, and the release then moves no point.
    if (grabbed >= 0) m_heldPoint = grabbed;
  }
  // The table is read after the change above, and the typed soil values are taken before
  // UpdateData(FALSE) writes all members back to the controls.
  ReadTable();
  m_table.WriteHeaders(m_layout);
  ReadFieldsQuietly();
  GotoDlgCtrlId(kFriction);
  UpdateData(FALSE);
  Redraw();
}

// The mode is cleared before the limit is tested, so a refused point also needs a new press of the
// button.
void CSoilLayerPage::AddPoint(double x, double y) {
  GotoDlgCtrlId(kTable);
  m_pointMode = POINT_MODE_NONE;
  if (m_pointCount >= SOIL_PAGE_MAX_POINTS) {
    AfxMessageBox("A layer boundary holds at most 105 points.\nThe point was not added.", MB_ICONEXCLAMATION);
    return;
  }
  // Layer 0 has no layer above it to be compared with.
  if (m_layerIndex > 0) {
    // A point added above the boundary of the layer above is put on that boundary.
    const double above = theApp.CheckPointAboveLine(m_layerIndex, x, y);
    if (above > kNotAboveBoundary) {
      CPolicing box;
      box.SetError1307(m_layerIndex, above - 0.005);
      box.DoModal();
      // The point is only ever lowered: with a boundary height of 12.0 a click at 12.4 is placed
      // at 12.0, and one at 11.5 stays.
      if (above < y) y = above;
    }
  }
  ChangeTable([&] {
    // The new point goes behind the last one, and the count is raised before the sort so that the
    // sort includes it. The arrays follow when OnLButtonDown reads the table.
    m_table.WritePoint(m_pointCount, x, y);
    ++m_pointCount;
    theApp.m_layerPointCountEdit[m_layerIndex] = m_pointCount;
    m_table.SortByX(m_pointCount);
  });
}

void CSoilLayerPage::DeletePoint(int k) {
  m_pointMode = POINT_MODE_NONE;
  if (m_pointCount <= 1) {
    AfxMessageBox("The last point of a layer boundary cannot be deleted.", MB_ICONEXCLAMATION);
    return;
  }
  GotoDlgCtrlId(kTable);
  ChangeTable([&] {
    double* X = BoundaryX();
    double* Y = BoundaryY();
    // The points after k and the free slots after the last point move down one place.
    for (int j = k; j <= std::min(m_pointCount + 9, SOIL_PAGE_MAX_POINTS - 2); ++j) {
      // With 7 points and k = 2, j runs from 2 to 16. The upper bound of 103 keeps j + 1 at 104,
      // the last slot of the arrays.
      X[j] = X[j + 1];
      Y[j] = Y[j + 1];
    }
    --m_pointCount;
    theApp.m_layerPointCountEdit[m_layerIndex] = m_pointCount;
    m_table.WritePoints(X, Y, m_pointCount);
    // Grid rows count from 1, so after the decrement this is the row of the former last point:
    // going from 7 points to 6, row 7 is removed.
    m_table.DeleteRow(m_pointCount + 1);
  });
}

// Runs on every release, even when no point is held; then the table is only sorted and read again.
void CSoilLayerPage::OnLButtonUp(UINT, CPoint pt) {
  const SoilPageMapping map(theApp, View());
  m_pointMode = POINT_MODE_NONE;
  ChangeTable([&] {
    if (map.Valid() && m_heldPoint >= 0 && m_heldPoint < m_pointCount)
      m_table.WritePointTexts(m_heldPoint, CString::Formatted("%.2f", map.WorldX(pt.x)),
                              CString::Formatted("%.2f", map.WorldY(pt.y)));
    m_table.SortByX(m_pointCount);
  });
  ReadTable();
  m_table.WriteHeaders(m_layout);
  // The sort may have moved the point to another row, so the held index is no longer valid.
  m_heldPoint = -1;
  Redraw();
}

// An empty table counts 0 rows but still yields 1, so a layer is never left without a point. Call
// it after the rows have changed and before ReadTable, which copies m_pointCount rows.
void CSoilLayerPage::TakeRowCount() {
  m_pointCount = std::clamp(m_table.DataRows(), 1, SOIL_PAGE_MAX_POINTS);
  theApp.m_layerPointCountEdit[m_layerIndex] = m_pointCount;
}

void CSoilLayerPage::ReadTable() { m_table.ReadPoints(BoundaryX(), BoundaryY(), m_pointCount); }

void CSoilLayerPage::CheckBatter() const {
  const double* X = theApp.m_layerBoundaryXEdit[m_layerIndex];
  const double* Y = theApp.m_layerBoundaryYEdit[m_layerIndex];
  for (int j = 1; j < m_pointCount; ++j) {
    // The small offset avoids a division by zero for two points with the same x: a rise of 1 gives
    // -1000000, which is reported since only the magnitude counts. Two identical points give 0 and
    // pass.
    const double slope = (Y[j] - Y[j - 1]) / (X[j] - X[j - 1] - 0.000001);
    if (std::fabs(slope) > kMaxSegmentSlope) ShowPolicing([](CPolicing& box) { box.SetError1221(); });
  }
}

void CSoilLayerPage::OnGridEdit(long col, long row) {
  m_table.CellEdited(col, row);
  // Rows left empty sort last and are no points.
  ChangeTable([this] {
    m_table.SortByX(m_table.DataRows());
    TakeRowCount();
  });
  ReadTable();
  // A table emptied by hand leaves the layer its one point, shown.
  if (m_table.DataRows() == 0) m_table.WritePoint(0, BoundaryX()[0], BoundaryY()[0]);
  // The check works on the arrays, so it has to come after ReadTable.
  CheckBatter();
  ReadFieldsQuietly();
  UpdateData(FALSE);
  Redraw();
}

void CSoilLayerPage::OnGridClick(long col, long row) {
  // Only a click on the row number of a filled row deletes; any other click just takes the table
  // over again.
  const bool onPoint = col == GRID_ROW_NUMBER_COL && row >= 1 && row <= m_table.DataRows();
  if (onPoint && m_table.DataRows() <= 1) {
    AfxMessageBox("The last point of a layer boundary cannot be deleted.", MB_ICONEXCLAMATION);
    return;
  }
  ChangeTable([&] {
    if (onPoint) m_table.DeleteRow(row);
    TakeRowCount();
  });
  ReadTable();
  ReadFieldsQuietly();
  UpdateData(FALSE);
  Redraw();
}

void CSoilLayerPage::OnPointMode(int mode) {
  m_pointMode = mode;
  Redraw();
}

void CSoilLayerPage::OnGridlines() {
  // The member is toggled by itself instead of being read from the check box, so a half-typed
  // field does not stop the switch.
  m_showGridlines = m_showGridlines == 0 ? 1 : 0;
  Redraw();
}

void CSoilLayerPage::OnTruncate() {
  // A field without a number is reported; the rounding goes on with the values held.
  UpdateData(TRUE);
  // The cut is made in the units shown, not in the stored ones. The friction angle has no unit
  // factor and is left as it is.
  m_unitWeight = TruncateToThousandths(m_unitWeight);
  m_cohesion = TruncateToThousandths(m_cohesion);
  UpdateData(FALSE);
}

void CSoilLayerPage::OnChangeColor() {
  CColorDialog colour(RGB(0, 0, 0));
  // A cancelled choice leaves the colour as it was.
  if (colour.DoModal() == IDOK) theApp.m_soilColour[m_layerIndex] = colour.GetColor();
  InvalidatePixels(SoilPageSwatchRect(View()));
  InvalidatePixels(SoilPageFigureRect(View()));
}

// Enter would otherwise act as the default button and confirm the sheet. It is swallowed
// everywhere except on OK, and from the cohesion field the cycle returns to the description: (3 +
// 1) % 4 = 0.
BOOL CSoilLayerPage::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    CWnd* focus = GetFocus();
    const int id = focus ? focus->GetDlgCtrlID() : 0;
    if (id != IDOK) {
      for (int k = 0; k < 4; ++k)
        if (id == kEnterCycle[k]) GotoDlgCtrlId(kEnterCycle[(k + 1) % 4]);
      return TRUE;
    }
  }
  return CPropertyPage::PreTranslateMessage(msg);
}

// Reverses the scaling of OnInitDialog; the friction angle goes over unchanged.
void CSoilLayerPage::WritePendingLayer() {
  theApp.m_pendingSoilWarning = 0;
  theApp.m_layerPointCountEdit[m_layerIndex] = m_pointCount;
  theApp.m_pageSoilUnitWeight[m_layerIndex] = m_unitWeight / m_unitWeightFactor;
  theApp.m_pageSoilPhi[m_layerIndex] = m_frictionAngle;
  theApp.m_pageSoilCohesion[m_layerIndex] = m_cohesion / m_pressureFactor;
  theApp.m_pageSoilName[m_layerIndex] = m_description;
}

void CSoilLayerPage::OnOK() {
  WritePendingLayer();
  CPropertyPage::OnOK();
}

BOOL CSoilLayerPage::OnHelpInfo(HELPINFO*) {
  ShowInputHelp(TemplateId() == IDD_PAGE1 ? "Page1.htm" : "Page2.htm");
  return TRUE;
}

// The brush is a member because it must still exist when the control is painted after this call
// returns.
CBrush* CSoilLayerPage::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, &m_brush); }
