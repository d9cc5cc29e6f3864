// The slope of the simplified geometry: height, face angle, crest and backslope, sloping toe
// and three uniform surcharges, with the strip-load switch, the soil colours and a drawing of
// the slope to scale.
#pragma once

#include <array>

#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "ui/SlopeDrawing.h"
#include "ui/UnitBinder.h"

class CModifyGeometrySimple : public COmvikDialog, public UnitMembers {
 public:
  enum { IDD = 605 };

  explicit CModifyGeometrySimple(CWnd* parent = nullptr);
  ~CModifyGeometrySimple() override;

  int m_clientWidth, m_clientHeight;
  double m_zoom;
  double m_areaRight, m_areaLeft, m_areaBottom, m_areaTop;
  double m_originX, m_originY;
  double m_shiftY, m_shiftX;
  CUnitBinder m_heightH;
  CUnitBinder m_angleI;
  CUnitBinder m_widthA;
  CUnitBinder m_widthB;
  CUnitBinder m_angleBeta;
  CUnitBinder m_toeAngle;
  CUnitBinder m_surchargeQ[3];
  int m_stripLoadSwitch;
  CString m_cursorXText, m_cursorYText;
  CString m_stripLoadText;
  int m_showGridlines;
  CBitmapButton m_truncateButton, m_zoomInButton, m_zoomOutButton, m_fitScreenButton, m_moveLeftButton,
      m_moveRightButton, m_moveUpButton, m_moveDownButton;
  CButton m_reinforcedColorButton, m_retainedColorButton, m_foundationColorButton;
  CToolTipCtrl* m_toolTips[11];

  // The drawing frame and the values being edited, as the shared drawing takes them.
  SlopeViewFrame ViewFrame() const;
  SimplifiedSlopeScene Scene() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;

  void OnOkClicked();
  void OnKillFocusInput();
  void OnDefault();
  void OnTruncate();
  void OnViewStripLoads();
  void OnStripLoadSwitch();
  void OnReinforcedSoilColor() { ChooseSoilColor(0); }
  void OnRetainedSoilColor() { ChooseSoilColor(1); }
  void OnFoundationSoilColor() { ChooseSoilColor(2); }
  void OnZoomIn();
  void OnZoomOut();
  void OnFitScreen();
  void OnMoveLeft() { Move(-1, 0); }
  void OnMoveRight() { Move(1, 0); }
  void OnMoveUp() { Move(0, -1); }
  void OnMoveDown() { Move(0, 1); }
  void OnGridlines();

 private:
  void ChooseSoilColor(int soil);
  void Move(int dx, int dy);
  void SetViewFrame(const SlopeViewFrame& frame);
  // The nine value fields in the order of the form.
  std::array<CUnitBinder*, 9> Fields();
  // Reads the nine values without prompting for a field that holds no number.
  void ReadFieldsQuietly();
  // At OK or TRUNCATE; false when a field holds no number (reported, with the focus on it).
  bool ReadFields();
  void InvalidateFraction(double left, double top, double right, double bottom);
};
