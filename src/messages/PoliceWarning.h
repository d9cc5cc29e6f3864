// Two-choice warning boxes for input that is admissible but doubtful. The caller presets
// m_result to what closing the box without a button should mean, calls one setter, shows the
// box with DoModal and reads m_result: 0 goes on with the input, 1 returns to correct it.
// Enter presses the return button (the default); Escape and the close box leave m_result alone.
#pragma once

#include "Wnd.h"

class CPoliceWarning1 : public CDialog {
 public:
  enum { IDD = 606 };

  explicit CPoliceWarning1(CWnd* parent = nullptr);
  ~CPoliceWarning1() override;

  // Each setter stores the label in m_number and the text in m_message.
  void SetWarning1119(double phiReinforced, double phiBackfill);
  void SetWarning1234(int soil);
  void SetWarning1380(int count, int layer);
  void SetWarning3009();
  void SetWarning3119();

  // The answer: 0 = Continue, 1 = Return to Correct. It hides the framework's modal result,
  // which only DoModal's return value reports and no caller reads.
  int m_result;
  int m_titleCode;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;
  void OnContinue();
  void OnReturnToCorrect();

  CBrush* m_brush;  // dark blue, deleted when the window is destroyed

 public:
  CString m_number;   // control 1039
  CString m_message;  // control 1040
};

class CPoliceWarning2 : public CDialogEx {
 public:
  enum { IDD = 790 };

  explicit CPoliceWarning2(CWnd* parent = nullptr);
  ~CPoliceWarning2() override;

  void SetWarning1230();

  // The answer: 0 = Continue, 1 = Return to Modify (see CPoliceWarning1::m_result).
  int m_result;
  int m_titleCode;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;
  void OnContinue();
  void OnReturnToModify();

  CBrush* m_brush;  // white, deleted when the window is destroyed

 public:
  CString m_number;  // control 1039

 protected:
  CString m_line[10];  // controls 1117, 1118, 1002, 1003, 1009, 1004, 1005, 1006, 1007, 1010
};
