/*
 * Supplies what the phreatic surface dialog needs for the general geometry: default points, mouse
 * coordinates, the check of the points, their storing and the drawing. Points are checked by
 * placing them in the project for a moment and counting the abscissas of the resulting common
 * grid. The drawing uses the points being edited over the layer profile held by the project.
 */
#include "input/ModifyWaterQuick.h"

#include <algorithm>

#include "app/CommonGrid.h"
#include "app/WaterSurface.h"
#include "input/InputDialogCommon.h"
#include "input/ModifyWaterMixComplex.h"

namespace {

// The number of distinct grid abscissas the layers and these phreatic points would give. The
// points stand in the project only while they are counted.
int GridAbscissasWith(const double* xs, const double* ys, int n) {
  COmvikApp& a = theApp;
  const int count = a.m_phreaticPointCount, defined = a.m_phreaticDefined;
  // The whole table is saved, though only the first n entries are overwritten, so the restore does
  // not depend on n. n must not exceed PHREATIC_TABLE_POINTS.
  double oldX[PHREATIC_TABLE_POINTS], oldY[PHREATIC_TABLE_POINTS];
  std::copy_n(a.m_phreaticX, PHREATIC_TABLE_POINTS, oldX);
  std::copy_n(a.m_phreaticY, PHREATIC_TABLE_POINTS, oldY);
  std::copy_n(xs, n, a.m_phreaticX);
  std::copy_n(ys, n, a.m_phreaticY);
  a.m_phreaticPointCount = n;
  a.m_phreaticDefined = 1;
  // Both the rule and the count read the project, so they must run between placing the trial
  // points and restoring the old ones.
  const int sets = CountCommonGridAbscissas(a, PhreaticGridRule(a));
  std::copy_n(oldX, PHREATIC_TABLE_POINTS, a.m_phreaticX);
  std::copy_n(oldY, PHREATIC_TABLE_POINTS, a.m_phreaticY);
  a.m_phreaticPointCount = count;
  a.m_phreaticDefined = defined;
  return sets;
}

}  // namespace

CModifyWaterQuick::CModifyWaterQuick(CWnd* parent)
    : CPhreaticSurfaceDialog(IDD, true, Look{"Water Pressure -- General Geometry", "Modify_Water_Quick_Geometry.htm"},
                             parent) {}

// A level line of two points in display units, starting at the toe and running 2.0 to the right: a
// toe at (10.0, 5.0) gives (10.0, 5.0) and (12.0, 5.0).
int CModifyWaterQuick::DefaultPoints(double* xs, double* ys) const {
  const int toe = std::clamp(theApp.m_toePointIndex, 0, 104);
  const double xt = theApp.m_layerBoundaryX[0][toe] * m_lengthFactor;
  const double yt = theApp.m_layerBoundaryY[0][toe] * m_lengthFactor;
  xs[0] = xt;
  ys[0] = yt;
  xs[1] = xt + 2.0;
  ys[1] = yt;
  return 2;
}

bool CModifyWaterQuick::MousePoint(CPoint pt, CString& x, CString& y) const {
  const GeneralMapping map(FrameScene::FromApp(theApp), View());
  // Without a valid mapping x and y are left untouched.
  if (!map.Valid()) return false;
  x = CString::Formatted("%.1f", map.WorldX(pt.x) * m_lengthFactor);
  y = CString::Formatted("%.1f", map.WorldY(pt.y) * m_lengthFactor);
  return true;
}

int CModifyWaterQuick::EnterMovesTo(int focusId) const { return focusId == IDC_UNIT_WEIGHT ? IDC_TABLE : 0; }

bool CModifyWaterQuick::CheckPoints(const double* xs, const double* ys, int n) {
  const int sets = GridAbscissasWith(xs, ys, n);
  // A count equal to MAX_GRID_ABSCISSAS is still accepted.
  if (sets <= MAX_GRID_ABSCISSAS) return true;
  ShowPolicing([sets](CPolicing& b) { b.SetError1304(sets); });
  return false;
}

void CModifyWaterQuick::Store(const double* xs, const double* ys, int n) {
  StoreUnitWeightAndAnalysis();
  StorePhreaticSurface(theApp, xs, ys, n);
}

void CModifyWaterQuick::Draw(CDC& dc) {
  const FrameView view = View();
  FrameScene scene = FrameScene::FromApp(theApp);
  scene.numLayers = theApp.m_numProfileLayers;
  scene.layerPointCount = theApp.m_layerPointCount;
  scene.layerBoundaryX = theApp.m_layerBoundaryX;
  scene.layerBoundaryY = theApp.m_layerBoundaryY;
  scene.toePointIndex = theApp.m_toePointIndex;
  // The scene refers to these arrays, so they have to live until the last drawing call below.
  double xs[PHREATIC_TABLE_POINTS], ys[PHREATIC_TABLE_POINTS];
  WorkingPointsInMetres(xs, ys);
  scene.waterOption = WATER_PHREATIC;
  scene.phreaticPointX = xs;
  scene.phreaticPointY = ys;
  scene.phreaticPointCount = m_pointCount;
  FrameOptions opt;
  opt.showGridlines = m_showGridlines != 0;
  opt.showPredefinedPoints = m_showPoints != 0;
  opt.toeLabel = true;
  opt.crackWaterLine = false;
  GeneralFramePainter frame(dc, scene, view, opt, m_gridCopy);
  if (!frame.Valid()) return;
  // Later calls paint over earlier ones, so the water lines lie on the slope and the markers stay
  // on top.
  frame.DrawSlope();
  frame.DrawWaterLines();
  frame.DrawCrack();
  frame.DrawMarkers();
}

INT_PTR CModifyWaterQuick::OpenMixedAnalysis() {
  CModifyWaterMixComplex mixed;
  // The same layer count as Draw uses; it has to be set before DoModal, which enables the layer
  // buttons by it.
  mixed.m_numLayers = theApp.m_numProfileLayers;
  return mixed.DoModal();
}
