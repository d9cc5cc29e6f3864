// The search domain of the rotational analysis for the simplified slope: the range X1..X2 of
// circle start points, the range of exit points (X3..X4, elevations Y3..Y4, or the exit
// clusters), the method of analysis, and through companion dialogs the numbers of points, the
// clusters, the ROR and the exclusion zone. The slope is drawn beside the fields with the points
// and, on request, the trial circles; interval ends can be picked in the picture.
//
// Values are shown in display units (length factor 1 or 3.28084) from the toe, which is the
// origin of the simplified slope. OK writes the domain back in metres and builds the analysis
// profile; Cancel leaves the project as it was when the dialog opened, apart from what the
// companion dialogs wrote on their own OK.
#pragma once

#include "search/DomainCommon.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"
#include "search/SlopeCopyMembers.h"

class CGlobalSimpleDomain : public CRotationalDomainDialog, public SlopeCopyMembers {
 public:
  enum { IDD = 695 };

  explicit CGlobalSimpleDomain(CWnd* parent = nullptr);

  // Ground of the dialog's copy of the slope (metres from the toe).
  double ProfileElevationAt(double x) const override;
  double ProfileElevationAtStart(double x) const override;
  double ProfileXAtElevation(double y) const override;
  // The exit-cluster points into m_clusterPointX / m_clusterPointY (metres from the toe).
  void ComputeExitClusterPoints() override;
  // One circle of the picture (metres from the toe, degrees), into the five circle members.
  void ComputeTrialCircle(double xStart, double xExit, double exitAngle) override;
  void OnOkClicked();

  double m_longestReinfLength;
  // Picture.
  double m_frameLeft, m_frameRight, m_frameTop, m_frameBottom;
  double m_originX, m_originY;

 protected:
  BOOL OnInitDialog() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void RedrawPicture() override;

 public:
  void OnFitScreen() { FitScreen(0.82645); }
  void OnMoveLeft() { Move(-10.0, 0.0); }
  void OnMoveRight() { Move(10.0, 0.0); }
  void OnMoveUp() { Move(0.0, -10.0); }
  void OnMoveDown() { Move(0.0, 10.0); }

 private:
  SimplifiedDomainGround Ground() const;
  DomainMapping Mapping() const;
  void OnExclusionZone();
  void OnFitAll();
  void OnDefault();
  void Move(double dx, double dy);

  CBitmapButton m_faces[13];
};
