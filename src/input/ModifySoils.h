// The sheet of soil-layer pages of the general geometry: page 1 and the pages of layers 2 to the
// number of soil layers, each tab "Layer #" and its number. The sheet edits nothing itself; the
// pages that were shown write their layers into the pending block when it closes with OK.
#pragma once

#include <array>
#include <memory>

#include "PropertySheet.h"
#include "input/SoilLayerPage.h"

class CModifySoils : public CPropertySheet {
 public:
  CModifySoils(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

  int m_numLayers;
  // The pages of all 25 layers, whatever the count; page k edits layer k + 1.
  std::array<std::unique_ptr<CSoilLayerPage>, 25> m_pages;

 protected:
  BOOL OnInitDialog() override;
};
