// How many start points (Ns) and exit points (Ne) the circle search places in its ranges. The
// rotational search-domain dialogs open it; it writes both counts itself when closed with OK.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CSelectNumbers : public COmvikDialog {
 public:
  enum { IDD = 696 };

  explicit CSelectNumbers(CWnd* parent = nullptr);

  int m_startPointCount;  // Ns, edit 1219
  int m_exitPointCount;   // Ne, edit 1220
  int m_exitMode;         // set by the opener; in EXIT_OTHER_POINTS Ne comes from the clusters

  void OnOkClicked();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnDefault();
  void OnQuestion();

  CBitmapButton m_questionButton;
};
