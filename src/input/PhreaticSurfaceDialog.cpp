/*
 * Runs the table of phreatic-surface points shared by two dialogs, which supply their own
 * defaults, click positions, checks and storage through virtual methods. The table is the master:
 * each edit, deletion or added point changes it first, then the count, the point arrays and the
 * drawing are refreshed from it. The arrays hold display units, while the project keeps metres.
 * Nothing but an excessive stored point count is corrected in the project before OK, which reads
 * the table once more, tests its order and then hands the points to Store.
 */
#include "input/PhreaticSurfaceDialog.h"

#include <algorithm>

#include "DialogInput.h"
#include "app/ProjectDocument.h"
#include "input/EnterWalk.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"

namespace {

// Controls shown only while water is present, and those enabled only then.
constexpr int kShownWithWater[] = {1003, 1203, 1002, 1008, 1021, 1020};
constexpr int kEnabledWithWater[] = {1122, 1092, 1250, 1251, 1252, 1253};

}  // namespace

int CPhreaticSurfaceDialog::LoadStoredPoints(double* xs, double* ys) {
  COmvikApp& a = theApp;
  int& count = m_general ? a.m_phreaticPointCount : a.m_simplePhreaticPointCount;
  const double* storedX = m_general ? a.m_phreaticX : a.m_simplePhreaticX;
  const double* storedY = m_general ? a.m_phreaticY : a.m_simplePhreaticY;
  // The count is a reference into the project, so this limit takes effect there. A negative count
  // is left as it is and merely treated as zero below.
  if (count > PHREATIC_TABLE_POINTS) count = PHREATIC_TABLE_POINTS;
  const int n = std::max(count, 0);
  std::copy_n(storedX, n, xs);
  std::copy_n(storedY, n, ys);
  return n;
}

CPhreaticSurfaceDialog::CPhreaticSurfaceDialog(UINT templateId, bool general, const Look& look, CWnd* parent)
    : CWaterInputDialog(templateId, general, 0.78, look, parent),
      m_waterPresent(1),
      m_pointCount(0),
      m_pointX{},
      m_pointY{},
      m_countShown(0),
      m_addArmed(0),
      m_table(m_grid) {
  OnCommandId(IDOK, [this] { OnOkCommand(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(IDC_POINT_ADD, [this] { OnPointAdd(); });
  OnCommandId(IDC_NO, [this] { OnWaterPresent(0); });
  OnCommandId(IDC_YES, [this] { OnWaterPresent(1); });
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdited(c, r); });
  m_grid.OnCellClicked([this](long c, long r) { OnGridClicked(c, r); });
}

void CPhreaticSurfaceDialog::DoDataExchange(CDataExchange* dx) {
  CWaterInputDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_TABLE, m_grid);
  DDX_Radio(dx, IDC_NO, m_waterPresent);
  DDX_Text(dx, IDC_COUNT, m_countShown);
}

// The grid must be attached by the base class's data exchange before the table is set up.
// Afterwards the arrays are read back from the table, so that drawing and table start from the
// same values.
BOOL CPhreaticSurfaceDialog::OnInitDialog() {
  CWaterInputDialog::OnInitDialog();
  m_pointButton.AutoLoad(IDC_POINT_ADD, this);
  double xs[PHREATIC_TABLE_POINTS] = {}, ys[PHREATIC_TABLE_POINTS] = {};
  m_pointCount = LoadStoredPoints(xs, ys);
  m_countShown = m_pointCount;
  PointTable::Layout layout;
  layout.xHeader = m_isEnglish ? "Xw\n[ft]" : "Xw\n[m]";
  layout.yHeader = m_isEnglish ? "Yw\n[ft]" : "Yw\n[m]";
  m_table.SetUp(layout);
  // The stored values go in with their full precision. A cell showing 3.14 for a stored 3.14159
  // gives 3.14159 back on OK if nobody edits it.
  m_table.WriteStoredPoints(xs, ys, m_pointCount, m_lengthFactor);
  // With a full table this asks for rows 11 to 10, which clears nothing.
  m_table.ClearRows(m_pointCount + 1, PHREATIC_TABLE_POINTS);
  m_table.ReadPoints(m_pointX, m_pointY, m_pointCount);
  ShowWaterPresent();
  UpdateData(FALSE);
  return TRUE;
}

void CPhreaticSurfaceDialog::ShowWaterPresent() {
  const bool present = m_waterPresent == 1;
  for (int id : kShownWithWater)
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(present ? SW_SHOW : SW_HIDE);
  for (int id : kEnabledWithWater)
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(present ? TRUE : FALSE);
  // The count is shown, never typed into.
  if (CWnd* w = GetDlgItem(IDC_COUNT)) w->EnableWindow(FALSE);
}

void CPhreaticSurfaceDialog::WorkingPointsInMetres(double* xs, double* ys) const {
  const int n = std::clamp(m_pointCount, 0, PHREATIC_TABLE_POINTS);
  for (int i = 0; i < PHREATIC_TABLE_POINTS; ++i) {
    // With three points, slots 3 to 9 take index 2. With none, the index is -1 and the slots
    // become zero instead of reading before the array.
    const int k = std::min(i, n - 1);
    xs[i] = k >= 0 ? m_pointX[k] / m_lengthFactor : 0.0;
    ys[i] = k >= 0 ? m_pointY[k] / m_lengthFactor : 0.0;
  }
}

void CPhreaticSurfaceDialog::OnLButtonDown(UINT, CPoint pt) {
  UpdateDataQuietly(*this);
  if (m_addArmed == 1) {
    GotoDlgCtrlId(IDC_TABLE);
    // One press of the add button is good for one click, even if that click places no point.
    m_addArmed = 0;
    CString x, y;
    if (m_pointCount < PHREATIC_TABLE_POINTS && MousePoint(pt, x, y)) {
      // The count doubles as the 0-based index of the next free row. It has to grow before the
      // sort, or the new point would stay out of order at the end.
      m_table.WritePointTexts(m_pointCount, x, y);
      ++m_pointCount;
      m_table.SortByX(m_pointCount);
      m_countShown = m_pointCount;
      UpdateData(FALSE);
    }
  }
  m_table.ReadPoints(m_pointX, m_pointY, m_pointCount);
  RedrawArea();
}

// Arms the next click in the drawing. A full table disarms it at once and sends the focus there,
// where a row can be deleted.
void CPhreaticSurfaceDialog::OnPointAdd() {
  m_addArmed = 1;
  if (m_pointCount >= PHREATIC_TABLE_POINTS) {
    m_addArmed = 0;
    GotoDlgCtrlId(IDC_TABLE);
  }
  RedrawArea();
}

void CPhreaticSurfaceDialog::AfterTableChange(bool sort) {
  // Entries in the other fields are taken in before UpdateData(FALSE) below writes the members
  // back over them.
  UpdateDataQuietly(*this);
  // The table's own row count decides, so a point typed into a new row is counted and a deleted
  // one drops out. Sorting and reading back both depend on this count.
  m_pointCount = std::min(m_table.DataRows(), PHREATIC_TABLE_POINTS);
  if (sort) m_table.SortByX(m_pointCount);
  m_table.ReadPoints(m_pointX, m_pointY, m_pointCount);
  m_countShown = m_pointCount;
  UpdateData(FALSE);
  RedrawArea();
}

void CPhreaticSurfaceDialog::OnGridEdited(long col, long row) {
  // The cell has to be marked as typed before the read-back; otherwise the value written earlier
  // would still count.
  m_table.CellEdited(col, row);
  AfterTableChange(true);
}

void CPhreaticSurfaceDialog::OnGridClicked(long col, long row) {
  m_table.ClickDeletesRow(col, row);
  // Removing a row cannot disturb the order of the others, so no sort is needed.
  AfterTableChange(false);
}

// Switching water off only hides or disables controls; the points stay in the table and return
// with "Yes".
void CPhreaticSurfaceDialog::OnWaterPresent(int present) {
  m_waterPresent = present;
  ShowWaterPresent();
  UpdateData(FALSE);
  RedrawArea();
}

void CPhreaticSurfaceDialog::OnDefault() {
  m_unitWeight.SetShownValue(DefaultUnitWeight());
  double xs[PHREATIC_TABLE_POINTS] = {}, ys[PHREATIC_TABLE_POINTS] = {};
  // The defaults arrive in display units, hence WritePoints here, where OnInitDialog uses
  // WriteStoredPoints for metres. They reach the project only through OK.
  m_pointCount = DefaultPoints(xs, ys);
  m_table.WritePoints(xs, ys, m_pointCount, m_lengthFactor);
  m_table.ClearRows(m_pointCount + 1, PHREATIC_TABLE_POINTS);
  m_table.ReadPoints(m_pointX, m_pointY, m_pointCount);
  m_countShown = m_pointCount;
  m_analysisType = STRESS_EFFECTIVE;
  ShowModifyMixed(false);
  UpdateData(FALSE);
  RedrawArea();
}

void CPhreaticSurfaceDialog::OnOkCommand() {
  const bool taken = ReadForm();
  MarkProjectModified();
  // The focus test stands first so that Enter can move on to the next field even when the form was
  // not accepted; only storing requires both.
  if (!OkButtonFocused(*this, [this](int id) { return EnterMovesTo(id); }) || !taken) return;
  if (UnitWeightRefused()) return;
  // The table in display units for its order, in metres for the store. An empty table
  // describes no surface: refused while water is present.
  const int n = m_pointCount;
  double shownX[PHREATIC_TABLE_POINTS] = {}, shownY[PHREATIC_TABLE_POINTS] = {};
  m_table.ReadPoints(shownX, shownY, n);
  bool complete = n > 0 || m_waterPresent != 1;
  // Sorting orders the points but keeps equal X values, so they are refused here: 0, 5, 5 fails
  // and 0, 5, 6 passes. The order is tested without water too.
  for (int i = 1; i < n && complete; ++i) complete = shownX[i - 1] < shownX[i];
  if (!complete) {
    ShowPolicing([](CPolicing& b) { b.SetError1141(); });
    return;
  }
  double xs[PHREATIC_TABLE_POINTS] = {}, ys[PHREATIC_TABLE_POINTS] = {};
  m_table.ReadStoredPoints(xs, ys, n, m_lengthFactor);
  if (!CheckPoints(xs, ys, n)) return;
  Store(xs, ys, n);
  EndDialog(IDOK);
}
