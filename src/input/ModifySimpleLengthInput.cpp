/*
 * Shows layer elevations and lengths in a grid in display units and stores the lengths in metres.
 * The opener must set the layer count and the elevations between construction and DoModal, since
 * the constructor zeroes them and OnInitDialog fills the rows from them. Grid rows count from 1,
 * the arrays from 0.
 */
#include "input/ModifySimpleLengthInput.h"

#include "app/ProjectDocument.h"
#include "messages/PoliceWarning.h"
#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"
#include "res/ControlIds.h"

namespace {
constexpr int IDC_GRID = 1030;
constexpr COLORREF kLockedBack = RGB(220, 220, 220);
constexpr COLORREF kLockedText = RGB(100, 100, 100);
}  // namespace

CModifySimpleLengthInput::CModifySimpleLengthInput(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Manual Input of Lengths", "Simple_Geometry_Length_Input.htm"}),
      m_numLayers(0), m_elevation{}, m_lengthRead{}, m_lengthFactor(1.0) {
  OnCommandId(kDefault, [this] { OnDefault(); });
  m_grid.OnCellEdited([this](long c, long r) { m_cells.Edited(c, r); });
}

void CModifySimpleLengthInput::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID, m_grid);
}

// The loops over the layers take their count from here and not from m_numLayers, so the limits 0
// and MAX_REINF_LAYERS apply to them.
int CModifySimpleLengthInput::LayerCount() const { return CutInto(m_numLayers, 0, MAX_REINF_LAYERS); }

// The length goes to m_cells with its shown and its metre value beside the two-decimal text; 5 m
// in feet appears as 16.40.
void CModifySimpleLengthInput::WriteRow(int row, double elevation, double length, double storedLength) {
  m_grid.SetRow(row);
  m_grid.SetCol(1);
  m_cells.WriteText(m_grid, CString::Formatted("%.2f", elevation));
  m_grid.SetCol(2);
  m_cells.Write(m_grid, CString::Formatted("%.2f", length), length, storedLength);
}

BOOL CModifySimpleLengthInput::OnInitDialog() {
  // m_grid must be attached by DDX_Control before the grid calls below, so the base call comes
  // first.
  COmvikDialog::OnInitDialog();
  m_lengthFactor = m_units.length;
  const bool english = m_units.english;
  const int n = LayerCount();

  m_grid.SetColHeaderRows(3);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 3);
  m_grid.AddCellSpan(1, GRID_HEADER_ROW, 1, 3);
  m_grid.AddCellSpan(2, GRID_HEADER_ROW, 1, 3);
  m_grid.SetRow(GRID_HEADER_ROW);
  m_grid.SetCol(1);
  m_grid.SetText(english ? "Elevation\n[ft]" : "Elevation\n[m]");
  m_grid.SetCol(2);
  m_grid.SetText(english ? "Length\n[ft]" : "Length\n[m]");
  m_grid.SetColWidth(1, 8);
  m_grid.SetColWidth(2, 8);
  m_grid.SetMaxCols(2);
  m_grid.SetMaxRows(15);
  SelectEveryCellAsNumber(m_grid, 2);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));

  for (int i = 0; i < n; ++i)
    WriteRow(i + 1, m_elevation[i] * m_lengthFactor, theApp.m_reinfUserLength[i] * m_lengthFactor,
             theApp.m_reinfUserLength[i]);

  // Elevations are shown only; rows beyond the layers cannot take a length.
  auto lock = [this](long c1, long r1, long c2, long r2) {
    // Block mode applies the settings to the whole range; it is switched off again because SetRow
    // and SetCol elsewhere address single cells.
    m_grid.SetBlockMode(TRUE);
    m_grid.SetCol(c1);
    m_grid.SetRow(r1);
    m_grid.SetCol2(c2);
    m_grid.SetRow2(r2);
    m_grid.SetBlockOption97(TRUE);
    m_grid.SetBackColor(kLockedBack);
    m_grid.SetForeColor(kLockedText);
    m_grid.SetBlockMode(FALSE);
  };
  lock(1, 1, 1, 100);
  // With 12 layers the length column is locked from row 13; with 100 no row is left to lock.
  if (n < 100) lock(2, n + 1, 2, 100);
  UpdateData(FALSE);
  return TRUE;
}

// Gives each layer 5 m in either unit system, in the grid only; the project changes with OK.
void CModifySimpleLengthInput::OnDefault() {
  const int n = LayerCount();
  for (int i = 0; i < n; ++i) WriteRow(i + 1, m_elevation[i] * m_lengthFactor, 5.0 * m_lengthFactor, 5.0);
}

void CModifySimpleLengthInput::OnOK() {
  UpdateData(TRUE);
  MarkProjectModified();
  const int n = LayerCount();
  int zeros = 0, lastZero = 0;
  for (int i = 1; i <= n; ++i) {
    m_grid.SetRow(i);
    m_grid.SetCol(2);
    const double value = m_cells.Shown(m_grid, 2, i);
    m_lengthRead[i - 1] = value;
    // Stored while reading, before the question about zero lengths, so going back to correct does
    // not undo it.
    theApp.m_reinfUserLength[i - 1] = m_cells.Stored(m_grid, 2, i, m_lengthFactor);
    // Compared in display units. Zeros in rows 3 and 7 give zeros = 2 and lastZero = 7.
    if (value < 0.001) {
      ++zeros;
      lastZero = i;
    }
  }
  if (zeros == 0) {
    EndDialog(IDOK);
    return;
  }
  CPoliceWarning1 warning;
  warning.m_result = 1;
  warning.SetWarning1380(zeros, lastZero);
  warning.DoModal();
  if (warning.m_result == 0) EndDialog(IDOK);
}
