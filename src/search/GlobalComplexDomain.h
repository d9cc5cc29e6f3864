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

#include "Wnd.h"
#include "search/DomainGround.h"
#include "search/GeneralDomainPicture.h"

class CGlobalComplexDomain : public CDialog {
 public:
  enum { IDD = 707 };

  explicit CGlobalComplexDomain(CWnd* parent = nullptr);
  ~CGlobalComplexDomain() override;

  // Ground functions on the dialog's copy of the ground (absolute metres).
  double ProfileElevationAtStart(double x) const { return m_ground.ElevationAtStart(x); }
  double ProfileElevationAt(double x) const { return m_ground.ElevationAt(x); }
  double ProfileXAtElevation(double y) const { return m_ground.XAtElevation(y); }
  // The exit-cluster points into m_clusterPointX / m_clusterPointY (absolute metres).
  void ComputeExitClusterPoints();
  // One circle of the picture (metres from the toe, degrees), into the five circle members.
  void ComputeTrialCircle(double xStart, double xExit, double exitAngle);
  void OnOkClicked();

  double m_startFrom, m_startTo;        // X1, X2: display units, absolute (edits 1188, 1189)
  double m_exitFrom, m_exitTo;          // X3, X4: display units, absolute
  double m_exitFromEdit, m_exitToEdit;  // edits 1186, 1187: X3 and X4, or Y3 and Y4 in exit mode 1
  double m_startFromElevation, m_startToElevation, m_exitFromElevation, m_exitToElevation;
  int m_exitMode;
  CString m_exitFromLabel, m_exitToLabel;
  int m_method;
  CString m_rorCaption;
  int m_showAllCircles, m_showGridlines;
  CString m_unitsNote, m_cursorXText, m_cursorYText;
  int m_facingOn;
  int m_pickTarget;  // 0 none, 1 X3, 2 X4, 3 X1, 4 X2, 33 Y3, 44 Y4
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor, m_forceFactor;
  // Picture.
  GeneralDomainGround m_ground;  // the surface copy (m_surfaceX, m_surfaceY)
  int m_clientWidth, m_clientHeight;
  GeneralDomainFrame m_frame;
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
  void OnMoveDown() { Move(0.0, 5.0); }
  void OnGridlines();
  void OnZoomIn();
  void OnZoomOut();

 private:
  GeneralDomainTransform Transform() const;
  void SetExitMode(int mode);
  void EnableExitControls(bool on);
  void RebuildRorCaption();
  void OpenRorChange(int method);
  void OnKillFocusStart(bool from);
  void OnKillFocusExit(bool from);
  void OnMethod(int method);
  void OnSelectN();
  void OnExclusionZone();
  void OnTruncate();
  void OnDefault();
  void Move(double dx, double dy);
  void RedrawPicture();
  void ReadFieldsQuietly();
  void RecomputeElevations();

  CBrush* m_brush;
  CBitmapButton m_faces[13];
  CToolTipCtrl* m_toolTips[8];
  // What the dialog changed in the project before OK, restored by Cancel.
  double m_rorAtOpening;
  bool m_rorForced;
  double m_clusterXAtOpening[51], m_clusterYAtOpening[51];
  bool m_clustersConfirmed;
};
