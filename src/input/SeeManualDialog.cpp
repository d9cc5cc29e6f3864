#include "input/SeeManualDialog.h"

#include <algorithm>

#include "shell/QuestionStrengthFrontEnd.h"
#include "input/InputDialogCommon.h"
#include "input/ModifyBelowToe.h"
#include "input/ModifyReinfColors.h"
#include "input/ReinforcementLayout.h"

namespace {
constexpr int kBitmapButtons[8] = {1213, FRAME_ID_ZOOM_IN, FRAME_ID_ZOOM_OUT, FRAME_ID_FIT_SCREEN,
                                   FRAME_ID_MOVE_L, FRAME_ID_MOVE_R, FRAME_ID_MOVE_U, FRAME_ID_MOVE_D};
struct Tip {
  int id;
  const char* text;
};
constexpr Tip kTips[9] = {
    {FRAME_ID_MOVE_D, "Move drawing down"},
    {FRAME_ID_MOVE_U, "Move drawing up"},
    {FRAME_ID_MOVE_R, "Move drawing right"},
    {FRAME_ID_MOVE_L, "Move drawing left"},
    {FRAME_ID_FIT_SCREEN, "Fit to screen"},
    {FRAME_ID_ZOOM_OUT, "Zoom out"},
    {FRAME_ID_ZOOM_IN, "Zoom In"},
    {1213, "Strength at fron-end"},
    {1026, "Change color of Reinforced layers (1 through 5)"},
};
}  // namespace

CSeeManualDialog::CSeeManualDialog(UINT templateId, bool general, CWnd* parent)
    : CDialog(templateId, parent), m_layerCount(5), m_layerElevation{}, m_layerLength{}, m_layerType{},
      m_layerFrontPercent{}, m_layerRearPullout{}, m_typeStrength{}, m_typeDefined{}, m_belowToeEnabled(0),
      m_addSpacing(theApp.m_manualAddSpacing), m_addLength(theApp.m_manualAddLength),
      m_addType(theApp.m_manualAddType), m_addFrontPercent(theApp.m_manualAddFrontPercent),
      m_addRearPullout(theApp.m_manualAddRearPullout), m_lengthFactor(1.0), m_lineLoadFactor(1.0),
      m_spacingFactor(0.01), m_showGridlines(0), m_areaLeft(0.44), m_areaRight(1.0), m_areaTop(0.0),
      m_areaBottom(0.74), m_clientWidth(0), m_clientHeight(0), m_general(general),
      m_initialCount(theApp.m_numReinfTableRows), m_brush(new CBrush(INPUT_DIALOG_GREY)) {
  if (general) {
    m_viewZoom = theApp.m_generalViewZoom;
    m_viewShiftY = theApp.m_generalViewShiftY;
    m_viewShiftX = theApp.m_generalViewShiftX;
  } else {
    m_viewZoom = theApp.m_simpleViewScale;
    m_viewShiftY = theApp.m_simpleViewShiftY;
    m_viewShiftX = theApp.m_simpleViewShiftX;
  }
  m_grid.OnCellEdited([this](long c, long r) { OnGridEdit(c, r); });
  m_grid.OnCellClicked([this](long c, long r) { OnGridClick(c, r); });
  OnCommandId(IDC_ADD_LAYER, [this] { OnAddTopLayer(); });
  for (int id : {FRAME_ID_ZOOM_IN, FRAME_ID_ZOOM_OUT, FRAME_ID_FIT_SCREEN, FRAME_ID_MOVE_L, FRAME_ID_MOVE_R,
                 FRAME_ID_MOVE_U, FRAME_ID_MOVE_D})
    OnCommandId(id, [this, id] { OnViewButton(id); });
  OnCommandId(FRAME_ID_GRIDLINES, [this] {
    m_showGridlines = m_showGridlines ? 0 : 1;
    InvalidateDrawing();
  });
  OnCommandId(IDC_COLOURS, [this] {
    CModifyReinfColors colours;
    colours.DoModal();
    InvalidateDrawing();
  });
  OnCommandId(IDC_BELOW_TOE, [this] { OnBelowToe(); });
  OnCommandId(general ? IDC_SOIL_DATA_GENERAL : IDC_SOIL_DATA_SIMPLE, [this] { OnSoilData(); });
  OnCommandId(IDC_QUESTION, [] {
    CQuestionStrengthFrontEnd note;
    note.DoModal();
  });
}

CSeeManualDialog::~CSeeManualDialog() { delete m_brush; }

void CSeeManualDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID, m_grid);
  for (int k = 0; k < 5; ++k) DDX_Text(dx, IDC_STRENGTH1 + k, m_typeStrengthText[k]);
  DDX_Text(dx, FRAME_ID_READOUT_X, m_readoutX);
  DDX_Text(dx, FRAME_ID_READOUT_Y, m_readoutY);
  DDX_Text(dx, IDC_ADD_SPACING, m_addSpacing);
  DDX_Text(dx, IDC_ADD_LENGTH, m_addLength);
  DDX_Text(dx, IDC_ADD_TYPE, m_addType);
  DDX_Text(dx, IDC_ADD_PERCENT, m_addFrontPercent);
  DDX_Text(dx, IDC_ADD_PULLOUT, m_addRearPullout);
  DDX_Check(dx, FRAME_ID_GRIDLINES, m_showGridlines);
  DDX_Control(dx, IDC_COLOURS, m_colourButton);
}

BOOL CSeeManualDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(CaptionByTextMode("Manual Input of Height and Length"));
  for (int i = 0; i < 8; ++i) m_bitmapButtons[i].AutoLoad(kBitmapButtons[i], this);
  for (int i = 0; i < 9; ++i) {
    m_tooltips[i].Create(this);
    m_tooltips[i].AddTool(GetDlgItem(kTips[i].id), CaptionByTextMode(kTips[i].text));
    m_tooltips[i].Activate(TRUE);
  }
  const DisplayFactors f = DisplayFactors::Current();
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
  for (int k = 0; k < 5; ++k) {
    m_typeStrengthText[k] = (k > 0 && m_typeDefined[k] == 0)
                                ? CString("N/A")
                                : CString::Formatted("%.2f", m_typeStrength[k]) + (f.english ? " [lb/ft]" : " [kN/m]");
  }
  const bool metal = theApp.m_reinforcementMaterial == MATERIAL_METALLIC;
  if (CWnd* w = GetDlgItem(IDC_PICTURE_GEO)) w->ShowWindow(metal ? SW_HIDE : SW_SHOW);
  if (CWnd* w = GetDlgItem(IDC_PICTURE_METAL)) w->ShowWindow(metal ? SW_SHOW : SW_HIDE);

  m_grid.SetColHeaderRows(4);
  const long spans[6][2] = {{0, 4}, {1, 3}, {2, 3}, {3, 4}, {4, 4}, {5, 3}};
  for (const auto& s : spans) m_grid.AddCellSpan(s[0], GRID_HEADER_ROW, 1, s[1]);
  const char* headers[5] = {"Elevation\nfrom\nToe", "Length", "Type\n#", "% of\nTavail\nat\nfront-end",
                            "Pullout resistance at back-end, Tr-o"};
  const char* units[5] = {f.english ? "[ ft ]" : "[ m ]", f.english ? "[ ft ]" : "[ m ]", "", "",
                          f.english ? "[ lb/ft.]" : "[ kN/m.]"};
  for (long c = 1; c <= 5; ++c) {
    m_grid.SetCol(c);
    m_grid.SetRow(GRID_HEADER_ROW);
    m_grid.SetText(headers[c - 1]);
    if (*units[c - 1]) {
      m_grid.SetRow(GRID_HEADER_ROW + 3);
      m_grid.SetText(units[c - 1]);
    }
  }
  const double widths[5] = {7.0, 7.0, TypeColumnWidth(), 7.0, 10.0};
  for (long c = 1; c <= 5; ++c) m_grid.SetColWidth(c, widths[c - 1]);
  m_grid.SetMaxCols(5);
  m_grid.SetMaxRows(10);
  SelectEveryCellAsNumber(m_grid, 2);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));

  for (int i = 0; i < m_layerCount; ++i) {
    m_layerElevation[i] = theApp.m_reinfTableElevation[i] * m_lengthFactor;
    m_layerLength[i] = theApp.m_reinfTableLength[i] * m_lengthFactor;
    m_layerType[i] = theApp.m_reinfTableType[i];
    m_layerFrontPercent[i] = theApp.m_reinfTableFrontPercent[i];
    m_layerRearPullout[i] = theApp.m_reinfTableRearPullout[i] * m_lineLoadFactor;
    WriteRow(i + 1, theApp.m_reinfTableElevation[i], theApp.m_reinfTableLength[i], theApp.m_reinfTableRearPullout[i]);
  }
  WriteFillValues();
  ShowRows();
  HideDialogIdLabel(*this);
  UpdateData(FALSE);
  return TRUE;
}

void CSeeManualDialog::WriteRow(int row, double storedElevation, double storedLength, double storedPullout) {
  const int i = row - 1;
  const struct {
    long decimals;
    CString text;
    double shown, stored;  // numbers of columns 1, 2 and 5
  } cells[5] = {{2, CString::Formatted("%.2f", m_layerElevation[i]), m_layerElevation[i], storedElevation},
                {2, CString::Formatted("%.2f", m_layerLength[i]), m_layerLength[i], storedLength},
                {0, CString::Formatted("%d", m_layerType[i]), 0, 0},
                {0, CString::Formatted("%d", m_layerFrontPercent[i]), 0, 0},
                {2, CString::Formatted("%.2f", m_layerRearPullout[i]), m_layerRearPullout[i], storedPullout}};
  m_grid.SetRow(row);
  m_grid.SetRow2(row);
  for (long c = 1; c <= 5; ++c) {
    m_grid.SetCol(c);
    m_grid.SetCol2(c);
    m_grid.SetCellHAlign(2);
    m_grid.SetCellDecimals(cells[c - 1].decimals);
    if (c == 3 || c == 4) m_cells.WriteText(m_grid, cells[c - 1].text);
    else m_cells.Write(m_grid, cells[c - 1].text, cells[c - 1].shown, cells[c - 1].stored);
  }
}

void CSeeManualDialog::ReadGrid(int rows) {
  const int n = CutInto(rows, 0, MAX_REINF_LAYERS);
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    m_grid.SetRow(row);
    auto cell = [this](long c) {
      m_grid.SetCol(c);
      return m_grid.GetValue();
    };
    m_layerElevation[i] = m_cells.Shown(m_grid, 1, row);
    m_layerLength[i] = m_cells.Shown(m_grid, 2, row);
    m_layerType[i] = ParseCellInt(cell(3));
    m_layerFrontPercent[i] = ParseCellInt(cell(4));
    m_layerRearPullout[i] = m_cells.Shown(m_grid, 5, row);
    m_grid.SetCol(5);
  }
}

void CSeeManualDialog::WriteFillValues() {
  for (int i = std::max(m_layerCount, 0); i < MAX_REINF_LAYERS; ++i) {
    m_layerElevation[i] = 100000.0 + i;
    m_layerLength[i] = 1.0;
    m_layerType[i] = 1;
    m_layerFrontPercent[i] = 0;
    m_layerRearPullout[i] = 0.0;
  }
}

void CSeeManualDialog::ShowRows() {
  m_grid.SetMaxRows(std::max(10, std::min(m_layerCount + 1, MAX_REINF_LAYERS)));
}

void CSeeManualDialog::InvalidateDrawing() {
  CRect area(static_cast<int>(m_areaLeft * m_clientWidth), static_cast<int>(m_areaTop * m_clientHeight),
             static_cast<int>(m_areaRight * m_clientWidth), static_cast<int>(m_areaBottom * m_clientHeight));
  InvalidateRect(&area, TRUE);
  CRect band(static_cast<int>(0.5 * m_clientWidth), static_cast<int>(0.76 * m_clientHeight), m_clientWidth,
             static_cast<int>(0.83 * m_clientHeight));
  InvalidateRect(&band, TRUE);
}

void CSeeManualDialog::OnGridEdit(long col, long row) {
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(2);
  m_cells.Edited(col, row);
  m_layerCount = CutInto(static_cast<int>(m_grid.GetDataRowCount()), 0, MAX_REINF_LAYERS);
  m_grid.SetSortKey(1, 1);
  m_grid.SetSortKeyOrder(1, GRID_SORT_ASCENDING);
  m_cells.FollowRows(m_grid, 1, m_layerCount, 5,
                     [this] { m_grid.SortBlock(1, 1, 5, m_layerCount, GRID_SORT_BY_ROW); });
  ReadGrid(m_layerCount);
  m_grid.SetCol(col);
  m_grid.SetRow(row);
  m_grid.SetCellHAlign(2);
  m_grid.SetCellDecimals((col == 1 || col == 2 || col == 5) ? 2 : 0);
  ShowRows();
  UpdateData(FALSE);
  InvalidateDrawing();
}

void CSeeManualDialog::OnGridClick(long col, long row) {
  if (col == GRID_ROW_NUMBER_COL && row >= 0 && m_grid.DeleteRows(row, 1)) m_cells.RowDeleted(row);
  m_layerCount = CutInto(static_cast<int>(m_grid.GetDataRowCount()), 0, MAX_REINF_LAYERS);
  ReadGrid(m_layerCount);
  WriteFillValues();
  ShowRows();
  UpdateData(FALSE);
  InvalidateDrawing();
}

void CSeeManualDialog::OnAddTopLayer() {
  if (m_layerCount >= MAX_REINF_LAYERS) {
    // The table holds 100 layers: a layer more would run past it.
    ShowPolicing([](CPolicing& b) { b.SetError1188(); });
    return;
  }
  const int i = std::max(m_layerCount, 0);
  m_layerCount = i + 1;
  const double below = i > 0 ? m_layerElevation[i - 1] : 0.0;
  m_layerElevation[i] = below + m_addSpacing * m_spacingFactor;
  m_layerLength[i] = m_addLength;
  m_layerType[i] = m_addType;
  m_layerFrontPercent[i] = m_addFrontPercent;
  m_layerRearPullout[i] = m_addRearPullout;
  WriteRow(i + 1, m_layerElevation[i] / m_lengthFactor, m_layerLength[i] / m_lengthFactor,
           m_layerRearPullout[i] / m_lineLoadFactor);
  WriteFillValues();
  ShowRows();
  UpdateData(FALSE);
  InvalidateDrawing();
}

FrameView CSeeManualDialog::FrameViewNow() const {
  FrameView v;
  v.zoom = m_viewZoom;
  v.shiftX = m_viewShiftX;
  v.shiftY = m_viewShiftY;
  v.areaLeft = m_areaLeft;
  v.areaRight = m_areaRight;
  v.areaTop = m_areaTop;
  v.areaBottom = m_areaBottom;
  v.clientWidth = m_clientWidth;
  v.clientHeight = m_clientHeight;
  return v;
}

void CSeeManualDialog::OnViewButton(int id) {
  FrameView v;
  v.zoom = m_viewZoom;
  v.shiftX = m_viewShiftX;
  v.shiftY = m_viewShiftY;
  ApplyFrameViewButton(v, id, m_general);
  m_viewZoom = v.zoom;
  m_viewShiftX = v.shiftX;
  m_viewShiftY = v.shiftY;
  const bool move = id == FRAME_ID_MOVE_L || id == FRAME_ID_MOVE_R || id == FRAME_ID_MOVE_U || id == FRAME_ID_MOVE_D;
  if (!m_general && move) UpdateData(FALSE);
  if (m_general && id == FRAME_ID_FIT_SCREEN) Invalidate();
  else InvalidateDrawing();
}

void CSeeManualDialog::OnBelowToe() {
  CModifyBelowToe below;
  for (int k = 0; k < 5; ++k) below.m_typeApplicable[k] = m_typeDefined[k];
  below.DoModal();
  InvalidateDrawing();
}

void CSeeManualDialog::WriteBack() {
  const int n = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  for (int j = n; j < MAX_REINF_LAYERS; ++j) theApp.m_reinfTableType[j] = 1;
  theApp.m_manualAddSpacing = m_addSpacing;
  theApp.m_manualAddLength = m_addLength;
  theApp.m_manualAddType = m_addType;
  theApp.m_manualAddFrontPercent = m_addFrontPercent;
  theApp.m_manualAddRearPullout = m_addRearPullout;
  if (m_general) {
    theApp.m_generalViewZoom = m_viewZoom;
    theApp.m_generalViewShiftY = m_viewShiftY;
    theApp.m_generalViewShiftX = m_viewShiftX;
  } else {
    theApp.m_simpleViewScale = m_viewZoom;
    theApp.m_simpleViewShiftY = m_viewShiftY;
    theApp.m_simpleViewShiftX = m_viewShiftX;
  }
  // The grid holds what ReadGrid just read: an untouched number goes back as the project had it.
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    theApp.m_reinfTableElevation[i] = m_cells.Stored(m_grid, 1, row, m_lengthFactor);
    theApp.m_reinfTableLength[i] = m_cells.Stored(m_grid, 2, row, m_lengthFactor);
    theApp.m_reinfTableType[i] = m_layerType[i];
    theApp.m_reinfTableFrontPercent[i] = m_layerFrontPercent[i];
    theApp.m_reinfTableRearPullout[i] = m_cells.Stored(m_grid, 5, row, m_lineLoadFactor);
  }
  theApp.m_numReinfTableRows = n;
}

void CSeeManualDialog::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  Draw(dc);
}

void CSeeManualDialog::OnMouseMove(UINT, CPoint pt) {
  UpdateData(TRUE);
  ReadOut(pt);
  UpdateData(FALSE);
}

COLORREF CSeeManualDialog::TypeColour(int type) {
  if (type < 1 || type > 5) return RGB(0, 0, 0);
  const COLORREF c = theApp.m_reinforcementColour[type - 1];
  return RGB(theApp.GetColorComponent(1, c), theApp.GetColorComponent(2, c), theApp.GetColorComponent(3, c));
}

void CSeeManualDialog::DrawLegend(CDC& dc, double firstHeight) {
  for (int k = 1; k <= 5; ++k) {
    CPen pen(PS_SOLID, 3, TypeColour(k));
    CPen* old = dc.SelectObject(&pen);
    const int y = FramePx((firstHeight + 0.03 * (k - 1)) * m_clientHeight);
    dc.MoveTo(FramePx(0.083 * m_clientWidth), y);
    dc.LineTo(FramePx(0.116 * m_clientWidth), y);
    dc.SelectObject(old);
  }
}

CBrush* CSeeManualDialog::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CSeeManualDialog::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}

BOOL CSeeManualDialog::OnHelpInfo(HELPINFO*) {
  ShowInputHelp("See_Manual_Input.htm");
  return TRUE;
}
