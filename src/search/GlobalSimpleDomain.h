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

#include "Wnd.h"
#include "search/DomainGround.h"
#include "search/DomainOverlay.h"

class CGlobalSimpleDomain : public CDialog {
 public:
  enum { IDD = 695 };

  explicit CGlobalSimpleDomain(CWnd* parent = nullptr);
  ~CGlobalSimpleDomain() override;

  // Ground of the dialog's copy of the slope (metres from the toe).
  double ProfileElevationAt(double x) const;
  double ProfileElevationAtStart(double x) const;
  double ProfileXAtElevation(double y) const;
  // The exit-cluster points into m_clusterPointX / m_clusterPointY (metres from the toe).
  void ComputeExitClusterPoints();
  // One circle of the picture (metres from the toe, degrees), into the five circle members.
  void ComputeTrialCircle(double xStart, double xExit, double exitAngle);
  void OnOkClicked();

  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor, m_forceFactor;
  int m_pickTarget;  // 0 none, 1 X3, 2 X4, 3 X1, 4 X2, 33 Y3, 44 Y4
  double m_longestReinfLength;
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  // The dialog's copy of the slope, metres and degrees.
  double m_slopeHeight, m_slopeAngle, m_crestWidthA, m_crestWidthB, m_backslopeAngle;
  double m_surchargeLoad[3];
  double m_toeSlopeAngle;
  // Interval values, display units.
  double m_exitFrom, m_exitTo;          // X3, X4
  double m_exitFromEdit, m_exitToEdit;  // edits 1186, 1187: X3 and X4, or Y3 and Y4 in exit mode 1
  double m_startFrom, m_startTo;        // X1, X2 (edits 1188, 1189)
  double m_exitFromElevation, m_exitToElevation, m_startFromElevation, m_startToElevation;
  int m_method;          // radios 1144 / 1145
  int m_exitMode;        // radios 1347 / 1346 / 1348
  int m_showAllCircles;  // check 1147
  int m_showGridlines;   // check 1086
  int m_facingOn;
  CString m_cursorXText, m_cursorYText, m_unitsNote, m_rorCaption, m_exitFromLabel, m_exitToLabel;
  // Picture.
  int m_clientWidth, m_clientHeight;
  double m_frameLeft, m_frameRight, m_frameTop, m_frameBottom;
  double m_originX, m_originY;
  int m_pressX, m_pressY, m_releaseX, m_releaseY;
  double m_circleCentreX, m_circleCentreY, m_circleRadius, m_circleStartY, m_circleExitY;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;

 public:
  void OnFitScreen();
  void OnMoveLeft() { Move(-10.0, 0.0); }
  void OnMoveRight() { Move(10.0, 0.0); }
  void OnMoveUp() { Move(0.0, -10.0); }
  void OnMoveDown() { Move(0.0, 10.0); }
  void OnZoomIn();
  void OnZoomOut();

 private:
  SimplifiedDomainGround Ground() const;
  DomainMapping Mapping() const;
  void SetExitMode(int mode);
  void EnableExitControls(bool on);
  void RebuildRorCaption();
  void OpenRorChange(int method);
  void OnKillFocusStart(bool from);
  void OnKillFocusExit(bool from);
  void OnPickButton(int target);
  void OnMethod(int method);
  void OnSelectN();
  void OnExclusionZone();
  void OnFitAll();
  void OnTruncate();
  void OnDefault();
  void Move(double dx, double dy);
  void RedrawPicture();
  void ReadFieldsQuietly();

  CBrush* m_brush;
  CBitmapButton m_faces[13];
  // What the dialog changed in the project before OK, restored by Cancel.
  double m_rorAtOpening;
  bool m_rorForced;
  double m_clusterXAtOpening[51], m_clusterYAtOpening[51];
  bool m_clustersConfirmed;
};
