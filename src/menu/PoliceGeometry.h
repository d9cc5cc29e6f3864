// CPoliceGeometry: the numbered message box that also draws the cross-section of the general (or
// tiered) geometry, with soils, loads, water and tension crack, and marks the grid point where the
// upper boundary of a soil layer rises above that of the layer above it. The view can be zoomed
// and moved and shows the coordinates under the mouse; nothing of the view is written back.
//
// The caller sets m_pointNumber (1 to m_gridPointCount), m_layerNumber (2 to m_numSoilLayers),
// m_number and m_message before DoModal.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CPoliceGeometry : public COmvikDialog {
 public:
  enum { IDD = 619 };

  explicit CPoliceGeometry(CWnd* parent = nullptr);
  ~CPoliceGeometry() override;

  // Ground-surface elevation at the abscissa x (metres) on the box's working copy of the grid:
  // linear between grid points, level beyond the last one and left of the first one.
  double InterpolateGroundElevation(double x) const;

  // The text of Error 1301 for this box: point P of the upper boundary of layer N lies above the
  // upper boundary of layer N - 1.
  static CString Error1301Text(int point, int layer);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;

 public:
  void OnZoomIn();
  void OnZoomOut();
  void OnFitScreen();
  void OnMoveLeft();
  void OnMoveRight();
  void OnMoveUp();
  void OnMoveDown();

 private:
  // Screen transform of the current view: pixels per metre and the origin, from the client size.
  struct Transform {
    double scale;
    double x0;
    double y0;
  };
  Transform CurrentTransform() const;
  void RepaintDrawingArea();
  // A zoom, fit or move button applied to the view, as in the general input frame.
  void OnViewButton(int id);
  void Paint(CDC& dc);

  int m_unitSystem;
  double m_lengthFactor;
  double m_pressureFactor;
  double m_lineLoadFactor;
  double m_forceFactor;
  double m_unitWeightFactor;
  int m_clientWidth;
  int m_clientHeight;
  double m_areaRight;
  double m_areaLeft;
  double m_areaBottom;
  double m_areaTop;
  double m_zoom;
  double m_shiftY;
  double m_shiftX;
  double m_gridXCopy[150];
  double m_gridYCopy[25][150];
  int m_numSoilLayers;
  int m_toeGridIndex;

 public:
  int m_pointNumber;
  int m_layerNumber;

  CString m_number;   // static 1039
  CString m_message;  // static 1040

 private:
  CString m_cursorXText;  // static 1178
  CString m_cursorYText;  // static 1177
  CToolTipCtrl* m_toolTips[7];
  CBitmapButton m_zoomInButton;
  CBitmapButton m_zoomOutButton;
  CBitmapButton m_fitButton;
  CBitmapButton m_moveLeftButton;
  CBitmapButton m_moveRightButton;
  CBitmapButton m_moveUpButton;
  CBitmapButton m_moveDownButton;
};
