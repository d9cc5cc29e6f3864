// What the two dialogs that replace the reinforcement of one layer between runs share: the
// layer's current type and length, a read-only table of the types offered, the checks of the new
// type number and length, and the re-run request of the analysis that opened them. The opener
// takes the accepted type and length into the layer tables and closes its results.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "input/ReinfTypeGrid.h"
#include "ui/OmvikDialog.h"

class CChangeReinfMidRun : public COmvikDialog {
 public:
  int m_layerIndex;      // in: 0-based layer
  int m_callerAnalysis;  // in: 1 rotational, 2 two-part wedge, 3 three-part wedge results
  int m_confirmed;       // out: 1 when the change was accepted
  int m_newType;         // 2327: 1-based type number
  double m_newLength;    // 2329: display units
  CString m_typeText;    // 1063
  CString m_lengthText;  // 1064
  CString m_unitText;    // 1065
  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor, m_forceFactor;

  // Number of types offered: 1 for a single type, m_numReinfTypes for multiple types, else 0.
  static int TypesOffered();

 protected:
  CChangeReinfMidRun(UINT templateId, CWnd* parent, const char* helpTopic);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;

  // The extra unit factors and the table of the dialog's own kind.
  virtual void SetExtraFactors() {}
  virtual void FillTable(int types) = 0;
  // Grid set-up shared by both tables: five header rows, titles spanning them (a column with
  // a unit in `units` spans four and shows its unit in the fifth), widths, colours.
  void SetUpGrid(const char* nameHeader, const TypeGridHeader& header);
  void WriteCell(long col, long row, const CString& text, long type, long decimals);
  void OnTruncate();

  CFpspread1 m_grid;  // 1003
  CBitmapButton m_truncate;
};
