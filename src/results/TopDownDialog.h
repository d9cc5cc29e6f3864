// What the Top-Down chart and tension-map dialogs share: a solid background brush, the caption in
// both text modes, the unit factors and the resource-name label.
#pragma once

#include "Wnd.h"

class CTopDownDialog : public CDialog {
 public:
  ~CTopDownDialog() override;

  int m_isEnglish = 0;
  double m_lengthFactor = 1.0, m_pressureFactor = 1.0, m_lineLoadFactor = 1.0, m_forceFactor = 1.0;

 protected:
  CTopDownDialog(UINT templateId, CWnd* parent, const char* caption, COLORREF background);

  // Caption and factors, then Prepare, then the label and the controls.
  BOOL OnInitDialog() override;
  virtual void Prepare() {}
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;

  const char* m_caption;
  CBrush* m_brush;
};
