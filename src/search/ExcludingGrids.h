// The advanced options of the two-part wedge search: every layer at one trial point at its rear
// end (Option 1), only the layers checked here (Option 2), both, or none. The choice and the 100
// layer flags are project data; only OK stores them. The boxes of the layers can be ticked only
// under Option 2 or both, and only up to the number of layers; a disabled box keeps its mark.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "res/ExcludingGridsIds.h"

class CExcludingGrids : public COmvikDialog {
 public:
  enum { IDD = 897 };

  explicit CExcludingGrids(CWnd* parent = nullptr);

  // The control id of the box of layer number `layer` (1..100).
  static int LayerBoxId(int layer) { return ExcludingGridsLayerBoxId(layer); }

  void OnOption(int option);
  void OnCheckAll() { SetAll(1); }
  void OnUncheckAll() { SetAll(0); }
  void OnDefault();
  void OnOkClicked();

  int m_slidingOption;
  int m_slidingLayerOn[100];
  int m_numReinfLayers;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 private:
  void ApplyEnablingRule();
  void SetAll(int on);
};
