// CResultsGlobalSlices1: the slices of the critical circle of the last rotational run, with the
// global force balances, the ponding-water forces, the force of water in the tension crack and the
// iterations of the Bishop solution. Opens the reinforcement table and the notation picture.
#pragma once

#include "results/GridTableDialog.h"

class CResultsGlobalSlices1 : public CGridTableDialog {
 public:
  enum { IDD = 730 };

  explicit CResultsGlobalSlices1(CWnd* parent = nullptr);

  CString m_crackForceText;        // 1338
  CString m_pondingText[4];        // 1120 .. 1123
  CString m_horizontalText;        // 1021
  CString m_verticalText;          // 1022
  CString m_momentText;            // 1023 (stays empty)
  int m_iterations;                // 1354
  // The force balances in display units, as the labels show them.
  double m_horizontalImbalance, m_verticalImbalance, m_crackForce;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void FillTables() override;
};
