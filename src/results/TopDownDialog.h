// What the Top-Down chart and tension-map dialogs share: a solid background brush, the caption in
// both text modes, the unit factors and the resource-name label.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CTopDownDialog : public COmvikDialog {
 public:
  int m_isEnglish = 0;
  double m_lengthFactor = 1.0, m_pressureFactor = 1.0, m_lineLoadFactor = 1.0, m_forceFactor = 1.0;

 protected:
  CTopDownDialog(UINT templateId, CWnd* parent, const char* caption, COLORREF background);

  // The base's caption, label and factors, then Prepare, then the controls.
  BOOL OnInitDialog() override;
  virtual void Prepare() {}
};
