// Removing layers between the first and the last layer of the general geometry.
#pragma once

#include "Wnd.h"

class CLayersRemove : public CDialog {
 public:
  enum { IDD = 654 };

  explicit CLayersRemove(CWnd* parent = nullptr);
  ~CLayersRemove() override;

  int m_existingLayers;  // in: the count shown in the layer dialog
  int m_removeCheck[24];  // boxes "Layer 2" to "Layer 25"
  int m_removeFlag[25];   // out: 1 at the 0-based index of each layer to remove
  int m_numRemoved;       // out

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;
  void OnOkClicked();

  CBrush* m_brush;
};

// The check box of `layer` (2 to 25).
constexpr int LayersRemoveCheckId(int layer) { return 1374 + layer; }
