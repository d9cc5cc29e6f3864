// The search domain of the three-part wedge analysis: one dialog design in four classes, for the
// simplified slope or the general (and tiered) geometry, with the candidate points of each zone
// on a mesh or along a line. Left the two zones (corners, Zeta range, point counts), right the
// slope with the zones and, on request, every trial wedge.
//
// The project keeps both blocks (mesh and lines) in metres from the toe. While the dialog is open
// the fields hold display units: the general geometry shows absolute coordinates (the toe point
// added), the simplified slope coordinates from its toe. Only OK writes the dialog's block and its
// view back and rebuilds the analysis profile; a field the user did not touch gives back the
// stored value exactly. Cancel writes nothing.
#pragma once

#include <vector>

#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"
#include "ui/GeneralDomainPicture.h"
#include "search/ThreePartGround.h"
#include "search/SlopeCopyMembers.h"

class CThreePartDomainDialog : public COmvikDialog, public UnitMembers, public SlopeCopyMembers {
 public:
  // What tells the four dialogs apart.
  struct Kind {
    bool general;  // general and tiered geometry (absolute coordinates, the common grid)
    bool mesh;     // points on a mesh (else along a line)
  };

  int m_clientWidth, m_clientHeight;  // of the last paint
  int m_selectedCorner;               // 0 none, 1 left start, 2 left end, 3 right start, 4 right end
  double m_maxReinfLength;
  int m_numReinfLayers;
  int m_zoomChanged;
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  double m_frameRightRatio, m_frameLeftRatio, m_frameBottomRatio, m_frameTopRatio;
  double m_originXRatio, m_originYRatio;
  // General classes: the copy of the common grid (m_gridX, m_gridY) and its layer count.
  GeneralDomainGround m_ground;
  int m_numSoilLayers;
  double m_hitX, m_hitY;  // the last ground intersection, metres from the toe
  int m_inadmissibleFound;
  CString m_unitLabelLeftX, m_unitLabelLeftY, m_unitLabelRightX, m_unitLabelRightY;
  CString m_cursorXText, m_cursorYText;
  int m_showAllWedges;
  // One zone of the domain, display units and degrees; the lines classes use nx only.
  struct Zone {
    double xs, ys, xe, ye, zetaFrom, zetaTo, zetaStep;
    int nx, ny;
  };
  Zone m_left, m_right;
  int m_showGridlines;

  // Ground intersections of the pre-check and the pictures, into m_hitX / m_hitY. General: the
  // point in absolute metres, `side` 1 left and 2 right (it does not change the result);
  // simplified: the point in metres from the toe.
  void IntersectRayWithGround(double x, double y, double angle, int side);
  void IntersectRayWithSimpleSlope(double x, double y, double angle);

  void OnOkClicked();
  void OnZoomIn() { Zoom(true); }
  void OnZoomOut() { Zoom(false); }
  void OnFitScreen();
  void OnMove(int dx, int dy);  // -1, 0 or 1 steps of 5 m (general) or 10 pixels (simplified)
  void OnDefault();
  void OnTruncate();

  // The view of the picture for the client size of the last paint (before it, of the client
  // area): pixels of a point in metres from the toe, and the picture rectangle.
  bool Scaled() const;
  DomainMapping ToeMapping() const;
  CRect PictureRect() const;
  // The model point under a pixel, display units (general: absolute; simplified: from the toe).
  bool DisplayPointAt(CPoint pt, double& x, double& y) const;

  // The candidate points of each zone in metres from the toe, as the pre-check and the picture
  // take them.
  std::vector<ZonePoint> LeftPoints() const { return ZonePoints(m_left); }
  std::vector<ZonePoint> RightPoints() const { return ZonePoints(m_right); }
  const Kind& GetKind() const { return m_kind; }

 protected:
  CThreePartDomainDialog(UINT idd, const Kind& kind, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;

 private:
  struct Coordinate {
    double* field;
    double* stored;
    bool isX;
  };
  // The eight corner fields with the project's members they come from.
  std::vector<Coordinate> Coordinates();
  void ToeOffset(double& xt, double& yt) const;
  std::vector<ZonePoint> ZonePoints(const Zone& z) const;
  void ReadFieldsQuietly();
  void RedrawPicture();
  void Zoom(bool in);
  void OnFieldKillFocus();
  void OnCountKillFocus(int id);
  // The count check of one field: its message and true when it fails.
  bool CountRefused(int id);
  bool AnyPointAboveGround() const;
  void OnExclusionZone();
  void OnTerminology();

  const Kind& m_kind;
  CBitmapButton m_bitmapButtons[14];
  bool m_inCountCheck = false;
  // The corner fields as shown at opening, to store an untouched field's value unchanged.
  double m_shownAtOpening[8];
};
