// What every numbered message box does alike: its caption from the title code (one German caption
// for all codes), the resource-name label hidden when the application asks, the number label,
// and a background brush of its own that lives until the window is destroyed.
#pragma once

#include "Wnd.h"

class CPolicingBox : public CDialog {
 public:
  int m_titleCode = 0;
  CString m_number;  // the number label, control 1039

 protected:
  CPolicingBox(UINT idd, CWnd* parent, COLORREF background, const char* germanCaption);
  // A box that was never shown still owns its brush.
  ~CPolicingBox() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Black on the background for the dialog, yellow for statics.
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;

  CBrush* m_brush;

 private:
  const char* m_germanCaption;
};
