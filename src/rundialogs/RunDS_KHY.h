// CRunDS_KHY: the modal dialog of the search for the seismic yield coefficient Kh_y. It looks
// like the translational run dialog and shows the same picture, but nothing happens until OK:
// OK sets the run up, walks the coefficient of the foundation interface and of every layer
// (TranslationalRun::SearchYieldCoefficient), leaves the values in m_khyCaptured and closes the
// dialog. Cancel closes it without a search.
#pragma once

#include "rundialogs/RunDirectslid.h"

class CRunDS_KHY : public CTranslationalRunDialog {
 public:
  enum { IDD = 802 };

  explicit CRunDS_KHY(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // The set-up, the search and its store; ends the dialog with IDOK.
  void SearchYieldCoefficient();

  int m_rerunLayer = -1;  // its opener never sets it
  int m_runCompleted = 0;  // 1 once the search left a coefficient

 private:
  bool m_searchStarted = false;

 protected:
  bool WritesFacingNote() const override { return false; }
};
