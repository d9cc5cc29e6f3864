/*
 * Keeps a table of reinforcement layers in step between a grid, the m_layer arrays and the
 * project. The arrays hold values in the units shown, with grid row r at index r - 1. TakeUnits
 * must run before LoadTable, which needs its factors and layer count. An edit or a deletion flows
 * from the grid into the arrays through ReadGrid, while an added layer flows from the arrays into
 * the grid through WriteRow. Each path ends by invalidating the drawing, and WriteTableBack
 * carries the result to the project.
 */
#include "input/LayerTableDialog.h"

#include <algorithm>

#include "DialogInput.h"
#include "input/InputDialogCommon.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinforcementIds.h"
#include "input/ProjectFrameView.h"

using namespace reinforcement_ids;

// The layer count of 5 is provisional: TakeUnits replaces it with the project's row count, which
// is captured here in m_initialCount.
CLayerTableDialog::CLayerTableDialog(UINT templateId, bool general, bool frontPercentColumn, const Look& look,
                                     CWnd* parent)
    : CReadoutFigureDialog(templateId, parent, look), m_layerCount(5), m_layerElevation{}, m_layerLength{}, m_layerType{},
      m_layerFrontPercent{}, m_layerRearPullout{}, m_addSpacing(theApp.m_manualAddSpacing),
      m_addLength(theApp.m_manualAddLength), m_addType(theApp.m_manualAddType),
      m_addFrontPercent(theApp.m_manualAddFrontPercent), m_addRearPullout(theApp.m_manualAddRearPullout),
      m_lengthFactor(1.0), m_lineLoadFactor(1.0), m_spacingFactor(0.01), m_areaLeft(0.44), m_areaRight(1.0),
      m_areaTop(0.0), m_areaBottom(0.74), m_general(general),
      m_frontPercentColumn(frontPercentColumn), m_initialCount(theApp.m_numReinfTableRows) {
  LoadProjectFrameView(general, m_viewZoom, m_viewShiftX, m_viewShiftY);
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
  m_grid.OnCellClicked([this](long c, long r) { OnGridClick(c, r); });
  OnCommandId(IDC_ADD_LAYER, [this] { OnAddTopLayer(); });
  for (int id : {FRAME_ID_ZOOM_IN, FRAME_ID_ZOOM_OUT, FRAME_ID_FIT_SCREEN, FRAME_ID_MOVE_L, FRAME_ID_MOVE_R,
                 FRAME_ID_MOVE_U, FRAME_ID_MOVE_D})
    OnCommandId(id, [this, id] { OnViewButton(id); });
}

void CLayerTableDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID, m_grid);
  DDX_Text(dx, FRAME_ID_READOUT_X, m_readoutX);
  DDX_Text(dx, FRAME_ID_READOUT_Y, m_readoutY);
  DDX_Text(dx, IDC_ADD_SPACING, m_addSpacing);
  DDX_Text(dx, IDC_ADD_LENGTH, m_addLength);
  DDX_Text(dx, IDC_ADD_TYPE, m_addType);
  if (m_frontPercentColumn) DDX_Text(dx, IDC_ADD_PERCENT, m_addFrontPercent);
  DDX_Text(dx, IDC_ADD_PULLOUT, m_addRearPullout);
}

// The spacing is typed in cm or inches but elevations are in metres or feet, hence a factor of its
// own: 60 cm * 0.01 = 0.6 m, and 24 inches * 0.0833333 is about 2 ft. The count is held to at
// least 1, so LoadTable shows one row even for a project that has none.
void CLayerTableDialog::TakeUnits() {
  const DisplayFactors& f = m_units;
  m_lengthFactor = f.length;
  m_lineLoadFactor = f.lineLoad;
  m_spacingFactor = f.english ? 0.0833333 : 0.01;
  m_layerCount = CutInto(m_initialCount, 1, MAX_REINF_LAYERS);
  SetDlgItemText(IDC_UNIT_SPACING, f.english ? "[inch]" : "[cm.]");
  SetDlgItemText(IDC_UNIT_LENGTH, f.english ? "[ft.]" : "[m.]");
  SetDlgItemText(IDC_UNIT_PULLOUT, f.english ? "[lb/ft.]" : "[kN/m.]");
  m_areaLeft = 0.44;
  m_areaRight = 1.0;
  m_areaTop = 0.0;
  m_areaBottom = 0.74;
}

// `columns` counts from 0 but grid columns from 1, column 0 being the row numbers, hence the c -
// 1. The header is four rows deep and a unit goes into the fourth, so a column with a unit needs a
// headerSpan of at most 3.
void CLayerTableDialog::SetUpGrid(const Column* columns, long count) {
  m_grid.SetColHeaderRows(4);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 4);
  for (long c = 1; c <= count; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, columns[c - 1].headerSpan);
  for (long c = 1; c <= count; ++c) {
    m_grid.SetCol(c);
    m_grid.SetRow(GRID_HEADER_ROW);
    m_grid.SetText(columns[c - 1].header);
    if (*columns[c - 1].unit) {
      m_grid.SetRow(GRID_HEADER_ROW + 3);
      m_grid.SetText(columns[c - 1].unit);
    }
  }
  for (long c = 1; c <= count; ++c) m_grid.SetColWidth(c, columns[c - 1].width);
  m_grid.SetMaxCols(count);
  m_grid.SetMaxRows(10);
  SelectEveryCellAsNumber(m_grid, 2);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));
}

void CLayerTableDialog::LoadTable() {
  for (int i = 0; i < m_layerCount; ++i) {
    m_layerElevation[i] = theApp.m_reinfTableElevation[i] * m_lengthFactor;
    m_layerLength[i] = theApp.m_reinfTableLength[i] * m_lengthFactor;
    m_layerType[i] = theApp.m_reinfTableType[i];
    m_layerFrontPercent[i] = theApp.m_reinfTableFrontPercent[i];
    m_layerRearPullout[i] = theApp.m_reinfTableRearPullout[i] * m_lineLoadFactor;
    // WriteRow gets the project's own numbers rather than the converted ones, so they can go back
    // without a rounding from the conversion.
    WriteRow(i + 1, theApp.m_reinfTableElevation[i], theApp.m_reinfTableLength[i], theApp.m_reinfTableRearPullout[i]);
  }
  WriteFillValues();
  ShowRows();
}

// Expects the m_layer arrays to hold row - 1 already; the `stored` arguments are the same values
// in project units. The text has two decimals, so a stored 2.3456 m reads 2.35, and passing both
// numbers to m_cells is what lets an untouched cell return 2.3456.
void CLayerTableDialog::WriteRow(int row, double storedElevation, double storedLength, double storedPullout) {
  const int i = row - 1;
  struct Cell {
    long col, decimals;
    CString text;
    double shown, stored;  // numbers of the elevation, length and Tr-o columns
    bool number;
  };
  std::vector<Cell> cells = {
      {1, 2, CString::Formatted("%.2f", m_layerElevation[i]), m_layerElevation[i], storedElevation, true},
      {2, 2, CString::Formatted("%.2f", m_layerLength[i]), m_layerLength[i], storedLength, true},
      {3, 0, CString::Formatted("%d", m_layerType[i]), 0, 0, false}};
  if (m_frontPercentColumn) cells.push_back({4, 0, CString::Formatted("%d", m_layerFrontPercent[i]), 0, 0, false});
  cells.push_back({PulloutColumn(), 2, CString::Formatted("%.2f", m_layerRearPullout[i]), m_layerRearPullout[i],
                   storedPullout, true});
  // Row and Row2, like Col and Col2 below, name the same cell, so each setting applies to one
  // cell.
  m_grid.SetRow(row);
  m_grid.SetRow2(row);
  for (const Cell& c : cells) {
    m_grid.SetCol(c.col);
    m_grid.SetCol2(c.col);
    m_grid.SetCellHAlign(2);
    m_grid.SetCellDecimals(c.decimals);
    if (c.number) m_cells.Write(m_grid, c.text, c.shown, c.stored);
    else m_cells.WriteText(m_grid, c.text);
  }
}

// Entries from `rows` on keep their old contents; a caller that has shortened the table must call
// WriteFillValues itself.
void CLayerTableDialog::ReadGrid(int rows) {
  const int n = CutInto(rows, 0, MAX_REINF_LAYERS);
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    // GridCellInt is given only a column and so depends on this current row.
    m_grid.SetRow(row);
    m_layerElevation[i] = m_cells.Shown(m_grid, 1, row);
    m_layerLength[i] = m_cells.Shown(m_grid, 2, row);
    m_layerType[i] = GridCellInt(m_grid, 3);
    if (m_frontPercentColumn) m_layerFrontPercent[i] = GridCellInt(m_grid, 4);
    m_layerRearPullout[i] = m_cells.Shown(m_grid, PulloutColumn(), row);
    m_grid.SetCol(PulloutColumn());
  }
}

// Gives the unused entries distinct, rising elevations far above any usual layer: with 3 layers,
// index 3 gets 100003 and index 4 gets 100004.
void CLayerTableDialog::WriteFillValues() {
  for (int i = std::max(m_layerCount, 0); i < MAX_REINF_LAYERS; ++i) {
    m_layerElevation[i] = 100000.0 + i;
    m_layerLength[i] = 1.0;
    m_layerType[i] = 1;
    m_layerFrontPercent[i] = 0;
    m_layerRearPullout[i] = 0.0;
  }
}

// Leaves one empty row for typing the next layer, within 10 rows at least and the table's capacity
// at most: 4 layers show 10 rows, 12 show 13, and 100 show 100.
void CLayerTableDialog::ShowRows() {
  m_grid.SetMaxRows(std::max(10, std::min(m_layerCount + 1, MAX_REINF_LAYERS)));
}

// Covers the drawing area and a separate band below it. On a 1000 by 1000 client these are x 440
// to 1000, y 0 to 740, and x 500 to 1000, y 760 to 830.
void CLayerTableDialog::InvalidateDrawing() {
  CRect area(static_cast<int>(m_areaLeft * m_clientWidth), static_cast<int>(m_areaTop * m_clientHeight),
             static_cast<int>(m_areaRight * m_clientWidth), static_cast<int>(m_areaBottom * m_clientHeight));
  InvalidateRect(&area, TRUE);
  CRect band(static_cast<int>(0.5 * m_clientWidth), static_cast<int>(0.76 * m_clientHeight), m_clientWidth,
             static_cast<int>(0.83 * m_clientHeight));
  InvalidateRect(&band, TRUE);
}

void CLayerTableDialog::OnGridEdit(long col, long row) {
  // Takes what is typed in the other fields first, since UpdateData(FALSE) at the end rewrites
  // them from the members.
  UpdateDataQuietly(*this);
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(2);
  // Must come before the sort, while `row` still names the edited layer.
  m_cells.Edited(col, row);
  m_layerCount = CutInto(static_cast<int>(m_grid.GetDataRowCount()), 0, MAX_REINF_LAYERS);
  // An edited elevation can change the order of the layers, so the rows are sorted before the
  // arrays are read from them.
  m_cells.SortByFirstColumn(m_grid, m_layerCount, ColumnCount());
  ReadGrid(m_layerCount);
  // The sort and ReadGrid move the current cell, so it is set back to the position of the edit,
  // which may now hold another layer.
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(2);
  m_grid.SetCellDecimals((col == 1 || col == 2 || col == PulloutColumn()) ? 2 : 0);
  ShowRows();
  UpdateData(FALSE);
  InvalidateDrawing();
}

void CLayerTableDialog::OnGridClick(long col, long row) {
  UpdateDataQuietly(*this);
  // Only a click on a row number deletes, and header rows are excluded by row >= 0. m_cells drops
  // its entry only after the grid really deleted the row, or the two would no longer match.
  if (col == GRID_ROW_NUMBER_COL && row >= 0 && m_grid.DeleteRows(row, 1)) m_cells.RowDeleted(row);
  m_layerCount = CutInto(static_cast<int>(m_grid.GetDataRowCount()), 0, MAX_REINF_LAYERS);
  ReadGrid(m_layerCount);
  // A deletion frees the last entry, which would otherwise still hold the values of a former
  // layer.
  WriteFillValues();
  ShowRows();
  UpdateData(FALSE);
  InvalidateDrawing();
}

void CLayerTableDialog::OnAddTopLayer() {
  // The new layer takes the fields as they stand; a field without a number has been reported.
  if (!UpdateData(TRUE)) return;
  if (m_layerCount >= MAX_REINF_LAYERS) {
    // The table holds 100 layers: a layer more would run past it.
    ShowPolicing([](CPolicing& b) { b.SetError1188(); });
    return;
  }
  const int i = std::max(m_layerCount, 0);
  m_layerCount = i + 1;
  // Takes the last row as the highest. With it at 3.00 m and a spacing of 60 cm the new layer lies
  // at 3.60 m; in an empty table it lies at 0.60 m.
  const double below = i > 0 ? m_layerElevation[i - 1] : 0.0;
  m_layerElevation[i] = below + m_addSpacing * m_spacingFactor;
  m_layerLength[i] = m_addLength;
  m_layerType[i] = m_addType;
  m_layerFrontPercent[i] = m_addFrontPercent;
  m_layerRearPullout[i] = m_addRearPullout;
  // The add fields are in the units shown, so the values are divided back into project units for
  // WriteRow.
  WriteRow(i + 1, m_layerElevation[i] / m_lengthFactor, m_layerLength[i] / m_lengthFactor,
           m_layerRearPullout[i] / m_lineLoadFactor);
  WriteFillValues();
  ShowRows();
  UpdateData(FALSE);
  InvalidateDrawing();
}

FrameView CLayerTableDialog::FrameViewNow() const { return FrameViewOf(*this, m_viewZoom); }

void CLayerTableDialog::OnViewButton(int id) {
  const bool move = ApplyFrameViewButtonTo(id, m_general, m_viewZoom, m_viewShiftX, m_viewShiftY);
  if (!m_general && move) UpdateData(FALSE);
  // Fit to screen on the general frame repaints the whole client area; the other cases need only
  // the two rectangles of InvalidateDrawing.
  if (m_general && id == FRAME_ID_FIT_SCREEN) Invalidate();
  else InvalidateDrawing();
}

void CLayerTableDialog::WriteTableBack() {
  WriteTableHead();
  WriteTableRows();
}

// Resets the type of the unused project rows to 1. The add values go back in the units shown,
// without conversion, just as the constructor takes them.
void CLayerTableDialog::WriteTableHead() {
  const int n = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  for (int j = n; j < MAX_REINF_LAYERS; ++j) theApp.m_reinfTableType[j] = 1;
  theApp.m_manualAddSpacing = m_addSpacing;
  theApp.m_manualAddLength = m_addLength;
  theApp.m_manualAddType = m_addType;
  if (m_frontPercentColumn) theApp.m_manualAddFrontPercent = m_addFrontPercent;
  theApp.m_manualAddRearPullout = m_addRearPullout;
  StoreProjectFrameView(m_general, m_viewZoom, m_viewShiftX, m_viewShiftY);
}

// Types and front percents come from the arrays, the other columns from the grid row in project
// units. Project rows past the new count keep their old elevations and lengths, so
// m_numReinfTableRows alone tells which rows count.
void CLayerTableDialog::WriteTableRows() {
  const int n = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  // The grid holds what ReadGrid just read: an untouched number goes back as the project had it.
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    theApp.m_reinfTableElevation[i] = StoredElevation(row);
    theApp.m_reinfTableLength[i] = StoredLength(row);
    theApp.m_reinfTableType[i] = m_layerType[i];
    if (m_frontPercentColumn) theApp.m_reinfTableFrontPercent[i] = m_layerFrontPercent[i];
    theApp.m_reinfTableRearPullout[i] = StoredRearPullout(row);
  }
  theApp.m_numReinfTableRows = n;
}

