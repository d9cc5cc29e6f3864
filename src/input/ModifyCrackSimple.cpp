/*
 * Fits the tension crack dialog to a slope given by height and angle. Opening copies the slope
 * height, and both the scene and the checks work from that copy. CheckValues tests the distance,
 * then the depth, then the water ratio, and stops at the first failure.
 */
#include "input/ModifyCrackSimple.h"

#include <cmath>

#include "input/InputDialogCommon.h"

CModifyCrackSimple::CModifyCrackSimple(CWnd* parent)
    : CTensionCrackDialog(IDD, false, Look{"Tension Crack -- Simplified Geometry", "Modify_Crack_Simple.htm"},
                          parent),
      m_slopeHeightCopy(0.0) {}

BOOL CModifyCrackSimple::OnInitDialog() {
  CTensionCrackDialog::OnInitDialog();
  m_slopeHeightCopy = theApp.m_slopeHeight;
  m_areaRight = 0.999;
  m_areaLeft = 0.3;
  m_areaBottom = 0.7;
  m_areaTop = 0.0;
  return TRUE;
}

FrameScene CModifyCrackSimple::Scene() const {
  FrameScene scene = CTensionCrackDialog::Scene();
  scene.slopeHeight = m_slopeHeightCopy;
  return scene;
}

void CModifyCrackSimple::Draw(CDC& dc) { DrawGroundFigure(dc, Scene(), FigureOptions(false), nullptr); }

// The crack may not drop within the slope face: a height of 5 m at 45 degrees needs a distance of
// at least 5 m. That test is in metres, while the depth is compared in display units, hence the
// length factor on the height.
bool CModifyCrackSimple::CheckValues() {
  // The checks run with the crack switched off too.
  const double faceLength = m_slopeHeightCopy / std::tan(theApp.m_slopeAngle * DEGREES_TO_RADIANS);
  if (m_distance.GetValue() < faceLength) {
    ShowPolicing([faceLength](CPolicing& b) { b.SetError1196(faceLength); });
    GotoDlgCtrlId(1001);
    return false;
  }
  if (m_slopeHeightCopy * m_lengthFactor < m_depth.ShownValue()) {
    const double h = m_slopeHeightCopy;
    ShowPolicing([h](CPolicing& b) { b.SetError1195(h); });
    GotoDlgCtrlId(1212);
    return false;
  }
  return CheckWaterRatio();
}

void CModifyCrackSimple::OnViewChanged(int id) {
  if (id == FRAME_ID_MOVE_L || id == FRAME_ID_MOVE_R || id == FRAME_ID_MOVE_U || id == FRAME_ID_MOVE_D) {
    // The members go back to the fields: take what is being typed first.
    ReadFieldsQuietly();
    UpdateData(FALSE);
  }
  InvalidateCrackBand();
}
