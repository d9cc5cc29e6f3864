// What the three print selection dialogs share: the copies of the print choices they offer, the
// caption rules, the help topic, "How To?" and the grey colours. The dialogs of the simplified
// and the general geometry offer only what can be printed: sections of analyses that have not
// run and maps not captured are unticked and disabled. Only OK writes the choices back (and
// marks the project modified); the clearings made at opening hold however the dialog closes.
#pragma once

#include <span>

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CPrintSelectDialog : public COmvikDialog {
 public:
  // Copies of the offered members, taken at construction.
  int m_printSection[30];
  int m_printTopDownTable;
  int m_printBlackWhite;
  int m_printLogo;

  void OnClickedOk();
  void OnClickedDefault();
  void OnClickedHowTo();

  // A check box the dialog offers, with the section it holds.
  struct SectionBox {
    int id;
    int section;
  };

 protected:
  CPrintSelectDialog(UINT idd, CWnd* parent, std::span<const SectionBox> boxes);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // The check boxes this dialog offers.
  const std::span<const SectionBox> m_boxes;
  // Opening rules after the common captions; the default's own ticks; what OK writes back.
  virtual void OnOpening() = 0;
  virtual void TickDefaults() = 0;
  virtual void WriteBack() = 0;

  // Unticks and disables the box of a section in the copy.
  void Withhold(int boxId, int section);

 private:
};

// The dialogs of the simplified (680) and the general geometry (681).
class CPrintSelectByGeometry : public CPrintSelectDialog {
 protected:
  CPrintSelectByGeometry(UINT idd, bool geometryTable, CWnd* parent);
  void DoDataExchange(CDataExchange* dx) override;
  void OnOpening() override;
  void TickDefaults() override;
  void WriteBack() override;

 private:
  // Withholds the sections whose analysis has not run or that need reinforcement.
  void WithholdUnavailable();
  bool m_geometryTable;
};
