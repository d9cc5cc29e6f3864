#include "input/FacingElementExcept.h"

#include <algorithm>

#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"

const int CFacingElementExcept::kBetweenIds[9] = {1156, 1157, 1158, 1162, 1164, 1166, 1168, 1170, 1172};
const int CFacingElementExcept::kAndIds[9] = {1159, 1160, 1161, 1163, 1165, 1167, 1169, 1171, 1173};

namespace {
constexpr int kNone = 0;
constexpr int kTooSmall = 1148;
constexpr int kTooLarge = 1149;

// The numbered message, followed by a line that names the row, the field and the points it may
// hold.
void ShowPointMessage(int number, const CString& note) {
  ShowPolicing([number, &note](CPolicing& box) {
    if (number == kTooSmall) box.SetError1148();
    else box.SetError1149();
    box.m_message += "\n" + note;
  });
}
}  // namespace

CString CFacingElementExcept::RangeNote(int row, const char* field, int lowest, int highest) const {
  const CString facing = CString::Formatted("the facing from point %d to point %d", m_facingFromPoint, m_facingToPoint);
  if (lowest > highest)
    return CString::Formatted("Row (%d): ", row + 1) + facing + " leaves no segment between its extreme points.";
  return CString::Formatted("Row (%d), \"%s\": points %d to %d, with ", row + 1, field, lowest, highest) + facing + ".";
}

CString CFacingElementExcept::BetweenNote(int row) const {
  return RangeNote(row, "Between point #", m_facingFromPoint + 1, m_facingToPoint - 2);
}

CString CFacingElementExcept::AndNote(int row, int lowest) const {
  return RangeNote(row, "and point #", lowest, m_facingToPoint - 1);
}

CFacingElementExcept::CFacingElementExcept(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Possible Removal of Facing Between Extreme Predefined Points", nullptr}),
      m_facingFromPoint(0), m_facingToPoint(0) {
  for (int k = 0; k < 9; ++k) {
    m_removalFrom[k] = theApp.m_facingRemovalFrom[k] + 1;
    m_removalTo[k] = theApp.m_facingRemovalTo[k] + 1;
    OnKillFocusId(kBetweenIds[k], [this, k] { OnBetweenLeft(k); });
    OnKillFocusId(kAndIds[k], [this, k] { OnAndLeft(k); });
  }
  OnCommandId(kDefault, [this] { OnDefault(); });
}

void CFacingElementExcept::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int k = 0; k < 9; ++k) {
    DDX_Text(dx, kBetweenIds[k], m_removalFrom[k]);
    DDX_Text(dx, kAndIds[k], m_removalTo[k]);
  }
}

BOOL CFacingElementExcept::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int row = 1; row < 9; ++row) EnableRow(row, m_removalFrom[row - 1] > 0);
  UpdateData(FALSE);
  return TRUE;
}

void CFacingElementExcept::EnableRow(int row, bool enable) {
  for (int id : {kBetweenIds[row], kAndIds[row]})
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable ? TRUE : FALSE);
}

void CFacingElementExcept::EnableRowsAfter(int row) {
  for (int r = row; r < row + 2 && r + 1 < 9; ++r) EnableRow(r + 1, m_removalFrom[r] > 0);
}

int CFacingElementExcept::BetweenRuleBroken(int row) const {
  const int a = m_removalFrom[row];
  if (a == 0) return kNone;
  if (a <= m_facingFromPoint) return kTooSmall;
  if (a > m_facingToPoint - 2) return kTooLarge;
  return kNone;
}

void CFacingElementExcept::OnBetweenLeft(int row) {
  FocusHandlerGuard guard(m_inFocusHandler);
  // Cancel keeps nothing: leaving for it is not held up by a check.
  if (!guard.Entered() || FocusId() == IDCANCEL) return;
  const int previous = m_removalFrom[row];
  ReadIntQuietly(*this, kBetweenIds[row], m_removalFrom[row]);
  // Passing through the field leaves the row, and an "and" value raised since, as it is.
  if (m_removalFrom[row] == previous) return;
  if (const int message = BetweenRuleBroken(row)) {
    // The typed number stays in its field to be corrected; the row keeps its last valid start
    // until then, and OK refuses the text if it is left so.
    ShowPointMessage(message, BetweenNote(row));
    m_removalFrom[row] = previous;
    // Left for OK, the checks of OK refuse it again and give the focus themselves.
    if (FocusId() != IDOK) GotoDlgCtrlId(kBetweenIds[row]);
    return;
  }
  const int a = m_removalFrom[row];
  // An end typed first that fits the new start stays; otherwise the row spans one segment.
  int& b = m_removalTo[row];
  ReadIntQuietly(*this, kAndIds[row], b);
  if (a == 0) b = 0;
  else if (b <= a || b > m_facingToPoint - 1) b = a + 1;
  EnableRowsAfter(row);
  SetDlgItemText(kBetweenIds[row], CString::Formatted("%d", m_removalFrom[row]));
  SetDlgItemText(kAndIds[row], CString::Formatted("%d", m_removalTo[row]));
}

void CFacingElementExcept::OnAndLeft(int row) {
  FocusHandlerGuard guard(m_inFocusHandler);
  // Cancel keeps nothing: leaving for it is not held up by a check.
  if (!guard.Entered() || FocusId() == IDCANCEL) return;
  int b = m_removalTo[row];
  ReadIntQuietly(*this, kAndIds[row], b);
  m_removalTo[row] = b;
  if (b == 0) return;
  const int a = m_removalFrom[row];
  const int lowest = a > 0 ? a + 1 : m_facingFromPoint + 2;
  if (b <= a) ShowPointMessage(kTooSmall, AndNote(row, lowest));
  else if (b > m_facingToPoint - 1) ShowPointMessage(kTooLarge, AndNote(row, lowest));
  else return;
  // Left for OK, the checks of OK decide: the Part accepts there an end equal to the start.
  if (FocusId() != IDOK) GotoDlgCtrlId(kAndIds[row]);
}

void CFacingElementExcept::OnOK() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  if (!read) return;
  const int focus = FocusId();
  for (int k = 0; k < 9; ++k) {
    if (focus == kBetweenIds[k]) {
      GotoDlgCtrlId(kAndIds[k]);
      return;
    }
    if (focus == kAndIds[k]) {
      // On to the next row that is open for input; row 1 always is.
      int next = (k + 1) % 9;
      while (next != 0 && !GetDlgItem(kBetweenIds[next])->IsWindowEnabled()) next = (next + 1) % 9;
      GotoDlgCtrlId(kBetweenIds[next]);
      return;
    }
  }
  if (focus != IDOK) return;
  struct Check {
    int message;
    bool (*fails)(const CFacingElementExcept&, int);
  };
  const Check checks[] = {
      {kTooSmall, [](const CFacingElementExcept& d, int k) { return d.m_removalTo[k] < d.m_removalFrom[k]; }},
      {kTooLarge, [](const CFacingElementExcept& d, int k) { return d.m_removalTo[k] > d.m_facingToPoint - 1; }},
  };
  for (const Check& c : checks) {
    int last = -1;
    for (int k = 0; k < 9; ++k)
      if (c.fails(*this, k)) last = k;
    if (last >= 0) {
      ShowPointMessage(c.message, AndNote(last, std::max(m_removalFrom[last], m_facingFromPoint + 1)));
      GotoDlgCtrlId(kAndIds[last]);
      return;
    }
  }
  // The rule of the "Between" values, for a value typed and never left.
  for (int k = 0; k < 9; ++k) {
    if (const int message = BetweenRuleBroken(k)) {
      ShowPointMessage(message, BetweenNote(k));
      GotoDlgCtrlId(kBetweenIds[k]);
      return;
    }
  }
  for (int k = 0; k < 9; ++k) {
    theApp.m_facingRemovalFrom[k] = m_removalFrom[k] - 1;
    theApp.m_facingRemovalTo[k] = m_removalTo[k] - 1;
  }
  EndDialog(IDOK);
}

void CFacingElementExcept::OnDefault() {
  for (int k = 0; k < 9; ++k) m_removalFrom[k] = m_removalTo[k] = 0;
  for (int row = 1; row < 9; ++row) EnableRow(row, false);
  UpdateData(FALSE);
}
