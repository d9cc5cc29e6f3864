// Asked when no database file is known yet: locate an existing file or create a new one.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

constexpr int DATABASE_LOCATE = 0;
constexpr int DATABASE_CREATE = 1;
constexpr int DATABASE_CANCEL = 2;

class CDatabaseProblem : public COmvikDialog {
 public:
  enum { IDD = 692 };

  explicit CDatabaseProblem(CWnd* parent = nullptr);

  int m_choice;          // DATABASE_LOCATE, DATABASE_CREATE or DATABASE_CANCEL
  CString m_lastFile;    // edit 2442, shown only

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
};
