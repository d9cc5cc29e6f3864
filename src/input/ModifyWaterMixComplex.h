// Mixed analysis of the general geometry: effective or total stresses for each soil layer, up to
// 25; the pairs of the layers that exist are enabled. Opened by the phreatic-surface and the
// piezometric-lines dialogs, which set the number of layers first; its OK stores all 25 choices at
// once, whatever the opener does afterwards.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CModifyWaterMixComplex : public COmvikDialog {
 public:
  enum { IDD = 630 };

  explicit CModifyWaterMixComplex(CWnd* parent = nullptr);

  // STRESS_EFFECTIVE (upper button) or STRESS_TOTAL (lower button) per layer.
  int m_layerMode[25];
  // Set by the opener to the number of soil layers before the dialog is shown.
  int m_numLayers;

  // Radio buttons of layer k (1-based): the upper (effective) and the lower (total) one.
  static int UpperButton(int k) { return k <= 10 ? 1212 + 2 * (k - 1) : 1231 + 2 * (k - 11); }
  static int LowerButton(int k) { return k <= 10 ? 1211 + 2 * (k - 1) : 1232 + 2 * (k - 11); }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnDefault();

 private:
};
