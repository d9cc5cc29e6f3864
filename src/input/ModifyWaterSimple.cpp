/*
 * Enters the water surface of the simplified slope and keeps it in the project. The constructor
 * and OnInitDialog take the water state and the slope height from theApp; the base dialog handles
 * the points and calls the overrides here. Draw and MousePoint both start from Scene(), so a click
 * is turned back into coordinates with the same slope height that the figure was drawn with. Only
 * Store writes to the project.
 */
#include "input/ModifyWaterSimple.h"

#include <algorithm>

#include "input/InputDialogCommon.h"
#include "input/ModifyWaterMixSimple.h"

CModifyWaterSimple::CModifyWaterSimple(CWnd* parent)
    : CPhreaticSurfaceDialog(IDD, false, Look{"Water Pressure -- Simplified Geometry"}, parent), m_slopeHeight(theApp.m_slopeHeight) {
  // Any stored option but none shows as water present.
  m_waterPresent = theApp.m_waterOption != WATER_NONE ? 1 : 0;
}

BOOL CModifyWaterSimple::OnInitDialog() {
  // Read again before the base class sets up, so that whatever it draws through Scene() has the
  // present height.
  m_slopeHeight = theApp.m_slopeHeight;
  return CPhreaticSurfaceDialog::OnInitDialog();
}

int CModifyWaterSimple::DefaultPoints(double* xs, double* ys) const {
  for (int i = 0; i < 5; ++i) {
    xs[i] = 2.0 * i;
    ys[i] = i;
  }
  return 5;
}

bool CModifyWaterSimple::MousePoint(CPoint pt, CString& x, CString& y) const {
  const SimplifiedMapping map(Scene(), View());
  if (!map.Valid()) return false;
  // The mapping works in metres; the factor brings the result to the units shown in the table.
  const double px = theApp.RoundToDisplayPrecision(map.WorldX(pt.x) * m_lengthFactor);
  const double py = theApp.RoundToDisplayPrecision(map.WorldY(pt.y) * m_lengthFactor);
  x = CString::Formatted("%.2f", px);
  y = CString::Formatted("%.1f", py);
  return true;
}

int CModifyWaterSimple::EnterMovesTo(int focusId) const { return focusId == IDC_YES ? IDC_UNIT_WEIGHT : 0; }

void CModifyWaterSimple::Store(const double* xs, const double* ys, int n) {
  theApp.m_waterOption = m_waterPresent == 1 ? WATER_PHREATIC : WATER_NONE;
  theApp.m_phreaticDefined = m_waterPresent == 1 ? 1 : 0;
  // Without points (water not present) the slots keep what they hold.
  for (int i = 0; n > 0 && i < PHREATIC_TABLE_POINTS; ++i) {
    // Slots past the last point repeat it: with n = 3, slots 3 and up all hold point 3.
    theApp.m_simplePhreaticX[i] = xs[std::min(i, n - 1)];
    theApp.m_simplePhreaticY[i] = ys[std::min(i, n - 1)];
  }
  theApp.m_simplePhreaticPointCount = n;
  StoreUnitWeightAndAnalysis();
}

FrameScene CModifyWaterSimple::Scene() const {
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.slopeHeight = m_slopeHeight;
  return scene;
}

void CModifyWaterSimple::Draw(CDC& dc) {
  FrameScene scene = Scene();
  // These arrays are lent to the scene and must live until DrawGroundFigure returns.
  double xs[PHREATIC_TABLE_POINTS], ys[PHREATIC_TABLE_POINTS];
  WorkingPointsInMetres(xs, ys);
  scene.waterOption = m_waterPresent == 1 && m_pointCount > 0 ? WATER_PHREATIC : WATER_NONE;
  scene.simplePhreaticX = xs;
  scene.simplePhreaticY = ys;
  FrameOptions opt = FigureOptions(false);
  opt.crackWaterLine = false;
  DrawGroundFigure(dc, scene, opt, nullptr);
}

INT_PTR CModifyWaterSimple::OpenMixedAnalysis() {
  CModifyWaterMixSimple mixed;
  return mixed.DoModal();
}
