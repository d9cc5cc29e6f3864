// The re-run of one three-part wedge, opened from the three-part results: the left and right
// points where the central base meets the outer bases, and the angles Zeta (Left) and Zeta
// (Right) of the outer bases, starting from the critical wedge of the last run. The slope with
// the wedge is drawn beside the fields; either point can be picked in the picture.
//
// The fields hold display units: absolute coordinates in the general and tiered geometry,
// coordinates from the toe on the simplified slope. OK checks the angles (2236 to 2238), stores
// the wedge in metres from the toe, marks the re-run done and rebuilds the analysis profile. The
// zoom and move buttons write the results view of the project at once, whatever the dialog
// returns.
#pragma once

#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"
#include "search/ThreePartGround.h"

class CRerunDirectSlide_3Part : public COmvikDialog, public UnitMembers {
 public:
  enum { IDD = 755 };

  explicit CRerunDirectSlide_3Part(CWnd* parent = nullptr);

  int m_clientWidth, m_clientHeight;  // of the last paint
  int m_pickMode;                     // 1: the next click sets the left point, 2: the right point
  double m_maxReinfLength;
  int m_reinfLayerCount;
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  double m_frameRightRatio, m_frameLeftRatio, m_frameBottomRatio, m_frameTopRatio;
  double m_originXRatio, m_originYRatio;
  double m_hitX, m_hitY;         // the last ground intersection, metres from the toe
  GeneralDomainGround m_ground;  // the picture's copy of the common grid (general geometry)
  int m_soilLayerCount;
  int m_rayMissesGround;
  double m_leftX, m_leftY, m_rightX, m_rightY;  // edits 1286, 1291, 1287, 1290
  double m_rightZeta, m_leftZeta;               // edits 1114, 1115
  CString m_unitLabelRight, m_unitLabelLeft, m_cursorXText, m_cursorYText;
  int m_showGridlines;

  // The outer end of a base into m_hitX / m_hitY: simplified slope (point from the toe) or the
  // common grid (absolute point, also setting m_rayMissesGround).
  void IntersectRayWithSimpleSlope(double x, double y, double angle);
  void IntersectRayWithGround(double x, double y, double angle);

  void OnOkClicked();
  void OnZoom(bool in);
  void OnMove(int dx, int dy);  // steps of 5
  void OnFitScreen();
  void OnTruncate();

  // The mapping of points in metres from the toe for the client size of the last paint (or of
  // the client area); no scale without slope height or red-frame height.
  bool Scaled() const;
  DomainMapping ToeMapping() const;
  CRect PictureRect() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;

 private:
  bool General() const;
  // The toe in display units: the grid's toe point times the length factor, or the origin.
  void ToeOffset(double& xt, double& yt) const;
  void ReadFieldsQuietly();
  void RedrawPicture();
  // The outer end of the base leaving (x, y), display units, at `angle` degrees, from the toe.
  RayHit BaseEnd(double x, double y, double angle);
  void DrawWedge(CDC& dc, const DomainMapping& map);

  CBitmapButton m_bitmapButtons[10];
  RayHit m_lastHit;
};
