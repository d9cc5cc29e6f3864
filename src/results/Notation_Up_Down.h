// CNotation_Up_Down: what X, To, Tr-o, Rv and Rh of the Top-Down table mean, with a sketch, and
// the facing input the forces between stacked units come from.
#pragma once

#include "input/UnitMembers.h"
#include "shell/HelpNoteDialog.h"

class CNotation_Up_Down : public CHelpNoteDialog, public UnitMembers {
 public:
  enum { IDD = 794 };

  explicit CNotation_Up_Down(CWnd* parent = nullptr);

  CString m_unitWeightText, m_depthText, m_heightText;
  CString m_adhesionBB, m_frictionBB, m_fsAdhesionBB, m_fsFrictionBB;
  CString m_adhesionBF, m_frictionBF, m_fsAdhesionBF, m_fsFrictionBF;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
