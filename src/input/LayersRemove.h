// Removing layers between the first and the last layer of the general geometry.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CLayersRemove : public COmvikDialog {
 public:
  enum { IDD = 654 };

  explicit CLayersRemove(CWnd* parent = nullptr);

  int m_existingLayers;  // in: the count shown in the layer dialog
  int m_removeCheck[24];  // boxes "Layer 2" to "Layer 25"
  int m_removeFlag[25];   // out: 1 at the 0-based index of each layer to remove
  int m_numRemoved;       // out

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOkClicked();
};

// The check box of `layer` (2 to 25).
constexpr int LayersRemoveCheckId(int layer) { return 1374 + layer; }
