// CSafetyMap: the range of factors of safety the safety map paints and how it is divided into ten
// classes: from the run's minimum to a maximum, in ten increments from the minimum, or the user's
// own eleven bounds (edited in CModifyIncrements). Opened each time a safety map is switched on;
// the opener reads m_accepted, m_maxFs and m_ownIncrementsMaxFs afterwards.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CSafetyMap : public COmvikDialog {
 public:
  enum { IDD = 735 };

  explicit CSafetyMap(CWnd* parent = nullptr);

  int m_accepted;               // 1 after OK
  double m_minFs;               // set by the opener; 1348 (rounded to two decimals)
  double m_incrementsFromFs;    // 1352
  double m_maxFs;               // 1349
  double m_increment;           // 1353
  int m_rangeMode;              // radios 1350, 1351, 1045
  double m_ownIncrementsMaxFs;  // upper bound of the highest own class switched on

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;

  void OnMode(int mode);
  void OnDefault();
  void OnModifyIncrements();
  void ApplyMode();
};
