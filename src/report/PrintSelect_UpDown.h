// The print selection of the Top-Down report: its own sections, and the three overlays of the
// layout drawing, offered only while the drawing is ticked.
#pragma once

#include "report/PrintSelectDialog.h"

class CPrintSelect_UpDown : public CPrintSelectDialog {
 public:
  enum { IDD = 795 };
  explicit CPrintSelect_UpDown(CWnd* parent = nullptr);

  void OnClickedLayoutDrawing();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOpening() override;
  void TickDefaults() override;
  void WriteBack() override;

 private:
  void EnableOverlays(bool enable);
};
