// The three soils of the simplified and the tiered geometry (reinforced, retained, foundation:
// friction angle, cohesion, unit weight) and the strength reduction factors of all soils. The
// two dialogs share layout, checks and buttons; they differ in where the soils are stored, in
// their caption and in the check that refuses a soil without strength.
#pragma once

#include <array>

#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "ui/UnitBinder.h"

class CSoilInputDialog : public COmvikDialog, public UnitMembers {
 public:
  // A soil as the project stores it (SI).
  struct SoilValues {
    double frictionAngle = 0;  // degrees
    double cohesion = 0;
    double unitWeight = 0;
  };
  using Soils = std::array<CUnitBinder, 3>;

  SoilValues m_soil[3];  // reinforced, retained, foundation: what is loaded and stored
  Soils m_unitWeight, m_friction, m_cohesion;  // the fields of each soil
  CUnitBinder m_rfCohesion, m_rfFriction;
  CBitmapButton m_truncateButton;
  CBitmapButton m_questionButton;

 protected:
  struct Variant {
    bool setsCaption;     // "Soil Data" / "Soil Data(G)"; otherwise the resource caption stays
    bool refusesNoStrength;  // Error 1154 for a soil with neither friction nor cohesion
  };
  CSoilInputDialog(UINT templateId, const Variant& variant, CWnd* parent);

  // Copies the nine soil values (SI) from the project into m_soil, and back.
  virtual void LoadSoils() = 0;
  virtual void StoreSoils() = 0;

  BOOL OnInitDialog() override;

  void OnOkClicked();
  void OnDefault();
  void OnTruncate();
  void OnQuestion();

 private:
  // The eleven fields in the order of the form.
  std::array<CUnitBinder*, 11> Fields();
  bool ReadFields();

  Variant m_variant;
};
