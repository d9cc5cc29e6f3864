// CResultsTabulatedUp_Down: the internal-stability table of the Top-Down method, one row per
// reinforcement layer: LTDS, Tmax and where it lies, the factors of safety on reinforcement and
// connection strength, the connection load To, the rear end, the coverage ratio and, with facing
// elements, the forces between stacked units. Its buttons open the notation, the Tmax/To chart,
// the pullout details, the displacements and the manual.
#pragma once

#include "results/GridTableDialog.h"

class CResultsTabulatedUp_Down : public CGridTableDialog {
 public:
  enum { IDD = 780 };

  explicit CResultsTabulatedUp_Down(CWnd* parent = nullptr);

  double m_layerLtds[100];  // kN/m

  void ComputeLayerLtds();

 protected:
  void FillTables() override;
  void FillHeader(int cols, double widthBase);
  void FillRow(int i);
};
