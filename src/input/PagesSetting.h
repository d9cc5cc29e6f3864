// The "Red Frame" of the general geometry: the window of world coordinates its figures take,
// typed or dragged over a picture of the soil layers, kept in a small settings file; and two
// fields that move all soil layers at once.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

// The settings file of the frame: seven lines of one decimal integer each.
constexpr const char* FRAME_SETTINGS_FILE_NAME = "ComplexSet.INF";

class CPagesSetting : public COmvikDialog {
 public:
  enum { IDD = 647 };

  explicit CPagesSetting(CWnd* parent = nullptr);

  // Rounds to a whole number, halves away from zero.
  static double RoundToWhole(double value);

  int m_numLayers;  // set by the opener: the layers drawn and moved
  int m_isEnglish;
  double m_lengthFactor;
  // The frame in display units; the right edge follows from the 3 : 5 proportion.
  double m_upperY, m_lowerY, m_leftX, m_rightX;
  // The two fields that move every layer at once, display units.
  double m_layerShiftY, m_layerShiftX;
  double m_viewShiftX, m_viewShiftY;  // pixels
  // Working copies of the boundaries, display units (columns 0 to 104 used).
  double m_boundaryX[25][150];
  double m_boundaryY[25][150];
  double m_pressX, m_pressY, m_releaseX, m_releaseY;
  int m_pressInsideFrame;
  CString m_cursorXText, m_cursorYText, m_unitText;
  int m_clientWidth, m_clientHeight;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;

  void OnKillFocusFrameEdge();
  void OnViewLeft();
  void OnViewRight();
  void OnViewUp();
  void OnViewDown();
  void OnMoveVertical();
  void OnMoveHorizontal();
  void OnRetrieveSettings();
  void OnSaveSettings();
  void OnOkClicked();

  CBitmapButton m_moveButtons[4];

 private:
  // The picture's scale and origin: pixels per display unit, and where world (0, 0) lies.
  double Scale() const;
  double OriginX() const { return 0.5 * m_clientWidth + m_viewShiftX; }
  double OriginY() const { return 0.7 * m_clientHeight + m_viewShiftY; }
  double WorldX(CPoint pt) const { return (pt.x - OriginX()) / Scale(); }
  double WorldY(CPoint pt) const { return (OriginY() - pt.y) / Scale(); }
  CPoint Pixel(double x, double y) const;
  CRect DrawingArea() const;
  void KeepClientSize();
  void RedrawPicture();
  void MovePicture(double dx, double dy);
  // Leaving a shift field: moves every point of layers 0 .. m_numLayers - 1 by the field's
  // value in the working copy and in the project, and empties the field; the common grid
  // follows while the geometry is defined.
  void ShiftLayers(double& shiftField, double (*working)[150], double (*model)[105]);
  void RebuildGridIfDefined();
  bool TakeFieldsOnce();

  bool m_boundaryMoved[25];  // a soil drag changed the layer's working copy
  bool m_focusHandlerBusy = false;
};
