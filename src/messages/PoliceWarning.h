// Two-choice warning boxes for input that is admissible but doubtful. The caller presets
// m_result to what closing the box without a button should mean, calls one setter, shows the
// box with DoModal and reads m_result: 0 goes on with the input, 1 returns to correct it.
// Enter presses the return button (the default); Escape and the close box leave m_result alone.
#pragma once

#include "Wnd.h"
#include "messages/PolicingBox.h"

// The two buttons of a warning box: Continue (IDOK) answers 0, the return button answers 1.
class CPoliceWarningBox : public CPolicingBox {
 public:
  // The answer. It hides the framework's modal result, which only DoModal's return value reports
  // and no caller reads.
  int m_result = 0;

 protected:
  CPoliceWarningBox(UINT idd, CWnd* parent, COLORREF background);
  void Answer(int result);
};

// Yellow on dark blue; m_result: 0 = Continue, 1 = Return to Correct.
class CPoliceWarning1 : public CPoliceWarningBox {
 public:
  enum { IDD = 606 };

  explicit CPoliceWarning1(CWnd* parent = nullptr);

  // Each setter stores the label in m_number and the text in m_message.
  void SetWarning1119(double phiReinforced, double phiBackfill);
  void SetWarning1234(int soil);
  void SetWarning1380(int count, int layer);
  void SetWarning3009();
  void SetWarning3119();

  CString m_message;  // control 1040

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// Black on white; m_result: 0 = Continue, 1 = Return to Modify.
class CPoliceWarning2 : public CPoliceWarningBox {
 public:
  enum { IDD = 790 };

  explicit CPoliceWarning2(CWnd* parent = nullptr);

  void SetWarning1230();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;

  CString m_line[10];  // controls 1117, 1118, 1002, 1003, 1009, 1004, 1005, 1006, 1007, 1010
};
