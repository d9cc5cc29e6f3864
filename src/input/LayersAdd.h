// Inserting layers between existing layers of the general geometry: up to five at a time, each a
// copy of the layer above it.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CLayersAdd : public COmvikDialog {
 public:
  enum { IDD = 653 };

  explicit CLayersAdd(CWnd* parent = nullptr);

  int m_existingLayers;  // in: the count shown in the layer dialog
  int m_numToAdd;        // 1 to 5
  int m_upperLayer[5];   // row i + 1 inserts a layer below this existing layer (1-based)
  int m_lowerLayer[5];   // shown only: m_upperLayer + 1

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnCountChange();
  void OnCountLeft();
  void OnUpperLayerChange(int row);
  void OnUpperLayerLeft(int row);
  void OnOkClicked();

 private:
  bool CountAllowed() const { return m_numToAdd >= 1 && m_numToAdd <= 5; }
  bool UpperLayerAllowed(int row) const { return m_upperLayer[row] >= 1 && m_upperLayer[row] <= m_existingLayers - 1; }
  void EnableRows();
};

// The upper edit of row `row` (0-based).
int LayersAddUpperId(int row);
