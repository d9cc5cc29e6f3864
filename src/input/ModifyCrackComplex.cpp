/*
 * Fits the tension crack dialog to a ground surface given point by point. Opening copies the
 * number of soil layers, and Scene adds that copy to the base scene for Draw. CheckValues looks up
 * the crack position in the common grid before it ends with the water ratio check.
 */
#include "input/ModifyCrackComplex.h"

#include <algorithm>

#include "input/InputDialogCommon.h"

CModifyCrackComplex::CModifyCrackComplex(CWnd* parent)
    : CTensionCrackDialog(IDD, true, Look{"Tension Crack -- General Geometry", "Modify_Crack_Complex.htm"}, parent),
      m_numLayers(1) {}

BOOL CModifyCrackComplex::OnInitDialog() {
  CTensionCrackDialog::OnInitDialog();
  AddTooltips({{FRAME_ID_ZOOM_IN, "Zoom In"},
               {FRAME_ID_ZOOM_OUT, "Zoom out"},
               {FRAME_ID_FIT_SCREEN, "Fit to screen"},
               {FRAME_ID_MOVE_L, "Move drawing left"},
               {FRAME_ID_MOVE_R, "Move drawing right"},
               {FRAME_ID_MOVE_U, "Move drawing up"},
               {FRAME_ID_MOVE_D, "Move drawing down"}});
  m_areaRight = 1.0;
  m_areaLeft = 0.28;
  m_areaBottom = 0.7;
  m_areaTop = 0.0;
  m_numLayers = theApp.m_numSoilLayers;
  return TRUE;
}

FrameScene CModifyCrackComplex::Scene() const {
  FrameScene scene = CTensionCrackDialog::Scene();
  scene.numLayers = m_numLayers;
  return scene;
}

void CModifyCrackComplex::Draw(CDC& dc) { DrawGroundFigure(dc, Scene(), FigureOptions(m_showPoints != 0), &m_gridCopy); }

// The first grid point beyond the crack must come after the toe. With the toe at index 3 and X 10,
// a distance of -2 gives xc = 8; if point 2 lies at X 9 it is found first, and 2 <= 3 refuses the
// crack.
bool CModifyCrackComplex::CheckValues() {
  if (m_hasCrack == 1) {
    // The common grid itself: a copy is made only by a paint, and OK may come before any.
    const int n = std::clamp(theApp.m_gridPointCount, 0, 100);
    const int t = theApp.m_toeGridIndex;
    const double xc = m_distance.GetValue() + theApp.m_gridX[std::clamp(t, 0, 149)];
    for (int i = 0; i < n; ++i) {
      if (theApp.m_gridX[i] > xc) {
        if (i <= t) {
          ShowPolicing([](CPolicing& b) { b.SetError1197(); });
          GotoDlgCtrlId(1001);
          return false;
        }
        break;
      }
    }
  }
  return CheckWaterRatio();
}

void CModifyCrackComplex::OnViewChanged(int id) {
  if (id == FRAME_ID_FIT_SCREEN) Invalidate();
  else InvalidateDrawingArea();
}
