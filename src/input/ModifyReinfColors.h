// The drawing colour of each of the five reinforcement types. The colours take effect only when
// OK is pressed; the swatches beside the buttons show the working copy.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CModifyReinfColors : public COmvikDialog {
 public:
  enum { IDD = 627 };

  explicit CModifyReinfColors(CWnd* parent = nullptr);

  COLORREF m_typeColour[5];  // working copy; entry k - 1 belongs to type k
  int m_clientWidth;
  int m_clientHeight;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnPaint() override;

  void OnChooseColour(int type);
  void OnDefault();
};

// The colours of a new project, types 1 to 5.
extern const COLORREF DEFAULT_REINFORCEMENT_COLOURS[5];
