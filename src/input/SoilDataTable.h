// What the read-only soil tables share: the display factors, the number formats, the line of the
// strength reduction factors, the caption, the colours and the help topic.
#pragma once

#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"

class CSoilDataTable : public COmvikDialog, public UnitMembers {
 protected:
  CSoilDataTable(UINT templateId, CWnd* parent);

  // Writes the cell texts from the project; called by the initialisation after the factors.
  virtual void FillCells() = 0;

  BOOL OnInitDialog() override;

  CString FrictionText(double degrees) const;    // "34.00 °"
  CString CohesionText(double kPa) const;        // in display units, "%.2f"
  CString UnitWeightText(double kNm3) const;     // in display units, "%.2f"
  // Empty unless a reduction factor differs from 1 by 0.001 or more.
  static CString ReductionFactorLine();
  // Soil layers of the general tables: unit weight, friction angle and cohesion of layer k, or
  // the not-available mark when the project has fewer layers.
  void FillGeneralSoil(int layer, bool always, CString& unitWeight, CString& friction, CString& cohesion) const;
  // The same into one row of texts: friction angle, cohesion, unit weight.
  void FillSoilRow(int layer, bool always, CString (&texts)[3]) const {
    FillGeneralSoil(layer, always, texts[2], texts[0], texts[1]);
  }
  // The value statics of soil `layer` (1 to 25) of the general tables and one row of texts.
  static void ExchangeSoilRow(CDataExchange* dx, int layer, CString (&texts)[3]);

  CString m_reductionText;  // static 1146
};
