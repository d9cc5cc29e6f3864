/*
 * Turns the ticked boxes of layers 2 to 25 into a count and an array of removal flags. Opening
 * enables only boxes between the first and the last layer, so m_existingLayers must be set before.
 * The results are filled at OK.
 */
#include "input/LayersRemove.h"

#include <algorithm>

#include "input/InputDialogCommon.h"

CLayersRemove::CLayersRemove(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Remove in Between Layers", "Layers_Remove.htm"}),
      m_existingLayers(0), m_removeCheck{}, m_removeFlag{}, m_numRemoved(0) {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
}

void CLayersRemove::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int layer = 2; layer <= 25; ++layer) DDX_Check(dx, LayersRemoveCheckId(layer), m_removeCheck[layer - 2]);
}

BOOL CLayersRemove::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // The first and the last layer stay.
  for (int layer = 2; layer <= 25; ++layer)
    GetDlgItem(LayersRemoveCheckId(layer))->EnableWindow(layer <= m_existingLayers - 1 && layer < 25);
  UpdateData(FALSE);
  return TRUE;
}

void CLayersRemove::OnOkClicked() {
  UpdateData(TRUE);
  m_numRemoved = 0;
  std::fill(std::begin(m_removeFlag), std::end(m_removeFlag), 0);
  for (int layer = 2; layer <= 25; ++layer) {
    if (m_removeCheck[layer - 2] != 1) continue;
    ++m_numRemoved;
    // Boxes count from layer 2 and flags from layer 1: layer 4 is m_removeCheck[2] but
    // m_removeFlag[3].
    m_removeFlag[layer - 1] = 1;
  }
  EndDialog(IDOK);
}
