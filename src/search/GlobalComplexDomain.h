// The search domain of the rotational analysis for the general and tiered geometry: the range
// X1..X2 of circle start points, the range of exit points (X3..X4, elevations Y3..Y4, or the
// exit clusters), the method of analysis, and through companion dialogs the numbers of points,
// the clusters, the ROR and the exclusion zone. The slope is drawn beside the fields with the
// points and, on request, the trial circles; interval ends can be picked in the picture.
//
// The project stores the ranges relative to the toe point (abscissas from the toe abscissa,
// elevations from the toe elevation); the dialog shows and edits absolute abscissas and
// elevations of the general geometry in display units. OK converts back and builds the analysis
// profile; Cancel leaves the project as it was when the dialog opened, apart from what the
// companion dialogs wrote on their own OK.
#pragma once

#include "search/DomainCommon.h"
#include "ui/DomainGround.h"
#include "ui/GeneralDomainPicture.h"

class CGlobalComplexDomain : public CRotationalDomainDialog {
 public:
  enum { IDD = 707 };

  explicit CGlobalComplexDomain(CWnd* parent = nullptr);
  ~CGlobalComplexDomain() override;

  // Ground functions on the dialog's copy of the ground (absolute metres).
  double ProfileElevationAtStart(double x) const override { return m_ground.ElevationAtStart(x); }
  double ProfileElevationAt(double x) const override { return m_ground.ElevationAt(x); }
  double ProfileXAtElevation(double y) const override { return m_ground.XAtElevation(y); }
  // The exit-cluster points into m_clusterPointX / m_clusterPointY (absolute metres).
  void ComputeExitClusterPoints() override;
  // One circle of the picture (metres from the toe, degrees), into the five circle members.
  void ComputeTrialCircle(double xStart, double xExit, double exitAngle) override;
  void OnOkClicked();

  // Picture.
  GeneralDomainGround m_ground;  // the surface copy (m_surfaceX, m_surfaceY)
  GeneralDomainFrame m_frame;

 protected:
  BOOL OnInitDialog() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void RedrawPicture() override;

 public:
  void OnFitScreen() { FitScreen(0.75); }
  void OnMoveDown() { Move(0.0, 5.0); }
  void OnGridlines();

 private:
  GeneralDomainTransform Transform() const;
  void OnExclusionZone();
  void OnDefault();
  void Move(double dx, double dy);

  CBitmapButton m_faces[13];
  CToolTipCtrl* m_toolTips[8];
};
