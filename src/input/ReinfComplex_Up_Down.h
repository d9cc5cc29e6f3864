// The reinforcement layout of the Top-Down method with several types: a table of layers
// (elevation above the toe, length, type number, Tr-o at the rear end) kept sorted by elevation,
// "Click to add top layer", a figure of the slope with the layers as entered, and the buttons to
// the types and coverage ratios, the interaction parameters and the soil table. OK checks the
// table and writes it with the computed layout.
#pragma once

#include "input/LayerTableDialog.h"
#include "input/ReinforcementIds.h"
#include "ui/TopDownLayoutFigure.h"

class CReinfComplex_Up_Down : public CLayerTableDialog {
 public:
  enum { IDD = 772 };

  explicit CReinfComplex_Up_Down(CWnd* parent = nullptr);

  int m_typeDefined[5];   // 1 when the type is defined (type 1 always)
  double m_layerFrontX[100];  // where each row meets the face, m from the toe
  int m_layerInAir[100];      // 1 when a row meets no rising part of the face

  static constexpr int IDC_TYPES = 1094;

  // The face intersection of every row of the working table.
  void FindFaceIntersections();

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void Draw(CDC& dc) override;
  void ReadOut(CPoint pt) override;

 private:
  TopDownLayoutView FigureView() const;
  // The first check of OK that fails shows its message; false then.
  bool CheckRows();
  void WriteLayout();

  CBitmapButton m_viewButtons[7];
};
