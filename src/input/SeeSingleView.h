// The common part of the two layout views of a single reinforcement type: the opener's layout
// values, the view buttons with their tooltips, the T-available line with the formula picture of
// the material, the colour and soil-data buttons, and the reinforcement pens of the drawing.
#pragma once

#include "DC.h"
#include "Wnd.h"
#include "input/ReadoutFigureDialog.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinforcementIds.h"
#include "ui/DrawingFrame.h"
#include "ui/SceneReinforcement.h"

class CSeeSingleView : public CReadoutFigureDialog {
 public:
  // Set by the opener after construction (SI units; T-available in display units).
  int m_spacingMode;
  int m_numEquallySpaced;
  double m_spacing;
  double m_firstElevation;
  int m_lengthMode;
  double m_uniformLength;
  int m_typeNumber;
  double m_availableStrength;
  double m_rearPullout;
  int m_layersBelowToe;

  // View state and display.
  double m_viewScale;
  double m_viewShiftY;
  double m_viewShiftX;
  int m_showGridlines;
  int m_isEnglish;
  double m_lengthFactor;
  CString m_availableText;  // 1237
  CString m_cursorXText;    // 1178
  CString m_cursorYText;    // 1177

 protected:
  static constexpr int IDC_AVAILABLE = 1237;

  CSeeSingleView(UINT templateId, bool general, const char* caption, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  virtual void OnSoilData() = 0;

  // The frame view of the current state and client size.
  FrameView View() const;
  virtual void SetArea(FrameView& view) const = 0;
  void OnViewButton(int id);
  // The length of layer i (m).
  double LayerLength(int i) const;
  // Draws the layers in `width`-pixel pens of their types, each with the dialog's rear pull-out
  // tick; with `stubs`, a layer not longer than 0.1 pixel shows as a black 0.1 m stub out of the face.
  void DrawLayers(CDC& dc, const PixelFronts& map, const std::vector<ReinfLine>& lines, int width, bool stubs);

  bool m_general;
  FrameGridCopy m_gridCopy;
  CBitmapButton m_buttons[7];
  CToolTipCtrl m_tooltips[7];
};
