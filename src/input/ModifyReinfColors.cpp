/*
 * Edits five reinforcement colours on a working copy. The constructor fills the copy from theApp,
 * the type buttons and DEFAULT change it, and OnOK writes it back. Each change invalidates the
 * right half of the window, where OnPaint draws one sample line per type from the copy.
 */
#include "input/ModifyReinfColors.h"

#include "CommonDialogs.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"
#include "ui/SceneGround.h"
#include "input/ProjectFrameView.h"

namespace {
constexpr int IDC_TYPE1 = 1041;
}  // namespace

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be private to this file.
const COLORREF DEFAULT_REINFORCEMENT_COLOURS[5] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(128, 0, 128), RGB(0, 0, 255),
                                                   RGB(255, 128, 64)};

CModifyReinfColors::CModifyReinfColors(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Reinforcement Colors", "Modify_Reinforcement_Colors.htm"}),
      m_typeColour{}, m_clientWidth(0), m_clientHeight(0) {
  for (int k = 0; k < 5; ++k) m_typeColour[k] = theApp.m_reinforcementColour[k];
  // The five buttons have consecutive ids, 1041 to 1045, so button 1043 changes entry 2, which is
  // type 3.
  for (int k = 0; k < 5; ++k) OnCommandId(IDC_TYPE1 + k, [this, k] { OnChooseColour(k); });
  OnCommandId(kDefault, [this] { OnDefault(); });
}

BOOL CModifyReinfColors::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  return TRUE;
}

void CModifyReinfColors::OnChooseColour(int type) {
  CColorDialog dlg;
  if (dlg.DoModal() == IDOK) m_typeColour[type] = dlg.GetColor();
  // The samples run from 0.60 to 0.90 of the width, inside this rectangle.
  CRect r(static_cast<int>(0.50 * m_clientWidth), 0, static_cast<int>(0.99 * m_clientWidth),
          static_cast<int>(0.95 * m_clientHeight));
  InvalidateRect(&r, TRUE);
}

void CModifyReinfColors::OnDefault() {
  for (int k = 0; k < 5; ++k) m_typeColour[k] = DEFAULT_REINFORCEMENT_COLOURS[k];
  CRect r(static_cast<int>(0.50 * m_clientWidth), 0, m_clientWidth, m_clientHeight);
  InvalidateRect(&r, TRUE);
}

void CModifyReinfColors::OnOK() {
  for (int k = 0; k < 5; ++k) theApp.m_reinforcementColour[k] = m_typeColour[k];
  EndDialog(IDOK);
}

void CModifyReinfColors::OnPaint() {
  CPaintDC dc(this);
  // Must come before w and h are taken. The handlers above use the same stored size.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const double w = m_clientWidth, h = m_clientHeight;
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CBrush brush(INPUT_DIALOG_GREY);
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CFont* oldFont = dc.SelectObject(&font);
  CBrush* oldBrush = dc.SelectObject(&brush);
  CPen* oldPen = dc.SelectObject(&black);
  dc.SetTextColor(RGB(0, 0, 255));
  dc.SetBkColor(INPUT_DIALOG_GREY);
  const double heights[5] = {0.15, 0.27, 0.39, 0.51, 0.63};
  for (int k = 0; k < 5; ++k) {
    CPen pen(PS_SOLID, 5, RebuiltColour(theApp, m_typeColour[k]));
    dc.SelectObject(&pen);
    const int y = static_cast<int>(heights[k] * h);
    dc.MoveTo(static_cast<int>(0.60 * w), y);
    dc.LineTo(static_cast<int>(0.90 * w), y);
    // The pen is destroyed at the end of each pass, and a GDI object must not be deleted while it
    // is selected.
    dc.SelectObject(&black);
  }
  dc.SelectObject(oldFont);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}
