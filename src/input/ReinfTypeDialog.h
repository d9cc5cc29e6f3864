// What the single- and the multiple-type reinforcement dialogs share: the material they
// describe, the type grid, the reminder of the interaction parameters and the quantities button.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "input/ReinfMaterial.h"
#include "input/WrittenGridCells.h"
#include "ui/OmvikDialog.h"

class CReinfTypeDialog : public COmvikDialog {
 public:
  int m_interactionReminder;  // 1 until "Interaction Parameters" is pressed

 protected:
  static constexpr int IDC_GRID = 1003;

  CReinfTypeDialog(UINT templateId, const Look& look, const ReinfMaterial& material, CWnd* parent);

  virtual void SetUpTypeGrid() = 0;
  virtual void OnInteraction() = 0;

  // Display units per project unit of type value i.
  double ValueFactor(int i) const { return ReinfValueFactor(m_material, m_units, i); }
  // The last words of OK: the reminder of the interaction parameters, then the notice of a
  // type without strength.
  void RemindAtOk(bool zeroStrength);

  const ReinfMaterial& m_material;
  CFpspread1 m_grid;
  WrittenGridCells m_cells;
};
