// The three soils of the simplified and the tiered geometry (reinforced, retained, foundation:
// friction angle, cohesion, unit weight) and the strength reduction factors of all soils. The
// two dialogs share layout, checks and buttons; they differ in where the soils are stored, in
// their caption and in the check that refuses a soil without strength.
#pragma once

#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"

class CSoilInputDialog : public COmvikDialog, public UnitMembers {
 public:
  struct SoilValues {
    double frictionAngle = 0;  // degrees
    double cohesion = 0;       // display units
    double unitWeight = 0;     // display units
  };

  SoilValues m_soil[3];  // reinforced, retained, foundation
  CString m_cohesionUnitText[3];
  CString m_unitWeightUnitText[3];
  double m_rfCohesion, m_rfFriction;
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
  void DoDataExchange(CDataExchange* dx) override;

  void OnOkClicked();
  void OnDefault();
  void OnTruncate();
  void OnQuestion();

 private:
  Variant m_variant;
};
