// The search domain of the Top-Down method (general geometry): where the trial circles start
// (an evenly spaced range X1..X2 of Ns points, or up to five clusters of entry points), the
// targeted factors of safety on the soil strength, the number of segments of every reinforcement
// layer and whether facing elements are considered. The slope is drawn beside the fields with the
// start points; X1 and X2 can be picked in the picture.
//
// X1 and X2 are stored from the toe and shown as absolute abscissas in display units. OK writes
// the domain back and builds the analysis profile; Cancel leaves the project as it was when the
// dialog opened, apart from what the cluster and facing dialogs wrote on their own OK.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "ui/DomainGround.h"
#include "ui/GeneralDomainPicture.h"

class CGlobalComplexDomUpDown : public COmvikDialog {
 public:
  enum { IDD = 769 };

  explicit CGlobalComplexDomUpDown(CWnd* parent = nullptr);
  ~CGlobalComplexDomUpDown() override;

  void OnOkClicked();

  double m_startFrom, m_startTo;  // X1, X2: display units, absolute (edits 1188, 1189)
  double m_startFromElevation, m_startToElevation;
  int m_startPoints;       // Ns, edit 1219
  double m_targetFs;       // hidden edit 1006, carried through
  double m_fsPhi;          // edit 1050
  double m_fsCohesion;     // edit 1051
  int m_segmentsPerLayer;  // edit 1081
  int m_facingChecked;     // check 1022
  int m_startMode;         // radios 1347 / 1346: START_RANGE_X1_X2, START_OTHER_POINTS
  int m_showGridlines;     // check 1086
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  int m_pickTarget;  // 0 none, 3 X1, 4 X2
  CString m_unitsNote, m_startFromLabel, m_startToLabel, m_cursorXText, m_cursorYText;
  int m_isEnglish;
  double m_lengthFactor;
  // Picture.
  GeneralDomainGround m_ground;
  int m_clientWidth, m_clientHeight;
  GeneralDomainFrame m_frame;
  int m_pressX, m_pressY, m_releaseX, m_releaseY;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;

 private:
  GeneralDomainTransform Transform() const;
  void SetStartMode(int mode);
  void ShowRangeControls(bool on);
  void OnKillFocusStart(bool from);
  void OnKillFocusStartPoints();
  void OnFacing();
  void OnModifyFacing();
  void OnTruncate();
  void OnDefault();
  void Move(double dx, double dy);
  void RedrawPicture();
  void ReadFieldsQuietly();

  CBitmapButton m_faces[10];
  CToolTipCtrl* m_toolTips[8];
  // What the dialog changed in the project before OK, restored by Cancel.
  int m_methodAtOpening;
  double m_rorAtOpening;
  bool m_methodForced;
  double m_clusterXAtOpening[51], m_clusterYAtOpening[51];
  double m_startXAtOpening[50];
  bool m_clustersConfirmed;
};
