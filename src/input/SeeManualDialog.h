// The common part of the two "Manual Input of Height and Length" dialogs: the layer table of the
// multiple-type layout on a five-column grid (with % of T-available at the front end), the type
// strengths, the view buttons with their tooltips, the side buttons (below toe, colours, soil
// data, the note on the front end) and the write-back of the table on OK. The drawing and its
// mapping differ between the general and the simplified geometry.
#pragma once

#include "input/LayerTableDialog.h"
#include "input/ReinforcementIds.h"
#include "ui/SceneReinforcement.h"

class CSeeManualDialog : public CLayerTableDialog {
 public:
  // Handed over by the opener.
  double m_typeStrength[5];
  int m_typeDefined[5];
  int m_belowToeEnabled;

  int m_showGridlines;
  CString m_typeStrengthText[5];

 protected:
  static constexpr int IDC_STRENGTH1 = 1237;
  static constexpr int IDC_TYPE_LABEL1 = 1242;  // "Type #1" .. "Type #5", beside their strengths
  static constexpr int IDC_QUESTION = 1213;
  static constexpr int IDC_SOIL_DATA_GENERAL = 1231;  // "Click to view Soil data"
  static constexpr int IDC_SOIL_DATA_SIMPLE = 1025;

  CSeeManualDialog(UINT templateId, bool general, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  virtual void OnSoilData() = 0;
  virtual double TypeColumnWidth() const = 0;

  void OnBelowToe();
  void WriteBack() { WriteTableBack(); }
  // The pen of a type's layers (black for a type outside 1..5).
  static COLORREF TypeColour(int type);
  // Type k (0..4) is listed in the legend: type 1 always, another when it is defined.
  bool TypeInLegend(int k) const;
  // The colour of each listed type beside its place in the legend.
  void DrawLegend(CDC& dc, double firstHeight);
  // The first `count` layers below the toe in 1-pixel pens of their types, with their rear
  // pull-out ticks; `frontPx` places a front given in metres.
  void DrawBelowToeLines(CDC& dc, const PixelFronts& rows, const std::function<double(double)>& frontPx, int count);
  // Under the drawing from xText: the count of layers at or above the toe and, where the
  // layers below the toe are on, theirs.
  void DrawLayerCounts(FramePainter& frame, double xText, int count, int below);
  // Table row i: reports a type outside 1..5, a type not yet defined or a front percentage
  // outside 0..100, naming `layer` with `named` as the messages take them; true when reported.
  bool RefuseLayerRow(int i, int layer, int named);
  // Two neighbouring rows of the first n at the same elevation: reports the last such pair; true
  // when reported.
  bool RefuseSameElevation(int n);

  CBitmapButton m_bitmapButtons[8];
  CButton m_colourButton;
  CToolTipCtrl m_tooltips[9];
};
