// How many start points (Ns) and exit points (Ne) the circle search places in its ranges. The
// rotational search-domain dialogs open it; it writes both counts itself when closed with OK.
#pragma once

#include "Wnd.h"

class CSelectNumbers : public CDialog {
 public:
  enum { IDD = 696 };

  explicit CSelectNumbers(CWnd* parent = nullptr);
  ~CSelectNumbers() override;

  int m_startPointCount;  // Ns, edit 1219
  int m_exitPointCount;   // Ne, edit 1220
  int m_exitMode;         // set by the opener; in EXIT_OTHER_POINTS Ne comes from the clusters

  void OnOkClicked();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnHelpInfo(HELPINFO* info) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;

 private:
  void OnDefault();
  void OnQuestion();

  CBrush* m_brush;
  CBitmapButton m_questionButton;
};
