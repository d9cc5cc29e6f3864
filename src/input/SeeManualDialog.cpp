/*
 * Holds what the two manual layout dialogs share: side buttons, grid set-up, type strengths, row
 * checks, legend and the layers below the toe. The derived class supplies the soil data dialog and
 * the width of the type column through virtual methods called from here. The opener has to fill
 * m_typeStrength, m_typeDefined and m_belowToeEnabled before the dialog starts, because
 * OnInitDialog turns them into texts and visible fields. The Refuse methods show their own message
 * and return true, so a caller only has to stop.
 */
#include "input/SeeManualDialog.h"

#include <cmath>
#include <vector>

#include "input/ReinforcementIds.h"
#include "shell/QuestionStrengthFrontEnd.h"
#include "input/InputDialogCommon.h"
#include "input/ModifyBelowToe.h"
#include "input/LayoutViewButtons.h"
#include "ui/SceneGround.h"

using namespace reinforcement_ids;

namespace {
// Entry i is loaded into m_bitmapButtons[i], so this list, that array and the loop in OnInitDialog
// must keep the same length.
constexpr int kBitmapButtons[8] = {1213, FRAME_ID_ZOOM_IN, FRAME_ID_ZOOM_OUT, FRAME_ID_FIT_SCREEN,
                                   FRAME_ID_MOVE_L, FRAME_ID_MOVE_R, FRAME_ID_MOVE_U, FRAME_ID_MOVE_D};
struct Tip {
  int id;
  const char* text;
};
// Each entry carries its own control id, so the order need not match kBitmapButtons, but the count
// must match m_tooltips.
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
    : CLayerTableDialog(templateId, general, true, Look{"Manual Input of Height and Length", "See_Manual_Input.htm"},
                        parent), m_typeStrength{}, m_typeDefined{}, m_belowToeEnabled(0),
      m_showGridlines(0) {
  WireGridlinesAndColours(*this, m_showGridlines, [this] { InvalidateDrawing(); });
  OnCommandId(IDC_BELOW_TOE, [this] { OnBelowToe(); });
  // OnSoilData is pure virtual in this class. The call is made only when the command arrives, by
  // which time the derived object is complete.
  OnCommandId(general ? IDC_SOIL_DATA_GENERAL : IDC_SOIL_DATA_SIMPLE, [this] { OnSoilData(); });
  OnCommandId(IDC_QUESTION, [] {
    CQuestionStrengthFrontEnd note;
    note.DoModal();
  });
}

void CSeeManualDialog::DoDataExchange(CDataExchange* dx) {
  CLayerTableDialog::DoDataExchange(dx);
  // The five strength fields must have consecutive ids, 1237 to 1241; their labels follow in the
  // same way from 1242.
  for (int k = 0; k < 5; ++k) DDX_Text(dx, IDC_STRENGTH1 + k, m_typeStrengthText[k]);
  DDX_Check(dx, FRAME_ID_GRIDLINES, m_showGridlines);
  DDX_Control(dx, IDC_COLOURS, m_colourButton);
}

BOOL CSeeManualDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int i = 0; i < 8; ++i) m_bitmapButtons[i].AutoLoad(kBitmapButtons[i], this);
  for (int i = 0; i < 9; ++i) {
    m_tooltips[i].Create(this);
    m_tooltips[i].AddTool(GetDlgItem(kTips[i].id), CaptionByTextMode(kTips[i].text));
    m_tooltips[i].Activate(TRUE);
  }
  const DisplayFactors& f = m_units;
  TakeUnits();
  // The legend lists the defined types only (type 1 always).
  for (int k = 0; k < 5; ++k) {
    // An undefined type gets an empty text, and both its label and its strength field are hidden.
    const bool defined = TypeInLegend(k);
    m_typeStrengthText[k] =
        defined ? CString::Formatted("%.2f", m_typeStrength[k]) + (f.english ? " [lb/ft]" : " [kN/m]") : CString();
    for (int id : {IDC_TYPE_LABEL1 + k, IDC_STRENGTH1 + k})
      if (CWnd* w = GetDlgItem(id)) w->ShowWindow(defined ? SW_SHOW : SW_HIDE);
  }
  const bool metal = theApp.m_reinforcementMaterial == MATERIAL_METALLIC;
  if (CWnd* w = GetDlgItem(IDC_PICTURE_GEO)) w->ShowWindow(metal ? SW_HIDE : SW_SHOW);
  if (CWnd* w = GetDlgItem(IDC_PICTURE_METAL)) w->ShowWindow(metal ? SW_SHOW : SW_HIDE);

  const char* length = f.english ? "[ ft ]" : "[ m ]";
  const Column columns[5] = {{"Elevation\nfrom\nToe", length, 7.0, 3},
                             {"Length", length, 7.0, 3},
                             {"Type\n#", "", TypeColumnWidth(), 4},
                             {"% of\nTavail\nat\nfront-end", "", 7.0, 4},
                             {"Pullout resistance at back-end, Tr-o", f.english ? "[ lb/ft.]" : "[ kN/m.]", 10.0, 3}};
  // The columns are set up before the table is loaded into them. UpdateData(FALSE) comes last so
  // that the strength texts built above reach their fields.
  SetUpGrid(columns, 5);
  LoadTable();
  UpdateData(FALSE);
  return TRUE;
}

void CSeeManualDialog::OnBelowToe() {
  CModifyBelowToe below;
  // The child dialog needs to know which types are defined before it opens. The drawing reads the
  // layers below the toe from theApp, so a repaint afterwards is enough to show changes made
  // there.
  for (int k = 0; k < 5; ++k) below.m_typeApplicable[k] = m_typeDefined[k];
  below.DoModal();
  InvalidateDrawing();
}

COLORREF CSeeManualDialog::TypeColour(int type) {
  // The range test protects the index type - 1, which must stay within 0..4.
  if (type < 1 || type > 5) return RGB(0, 0, 0);
  return RebuiltColour(theApp, theApp.m_reinforcementColour[type - 1]);
}

void CSeeManualDialog::DrawLayerCounts(FramePainter& frame, double xText, int count, int below) {
  frame.Text(xText, 0.776 * m_clientHeight,
             CString("Number of layers at or above the Toe = ") + CString::Formatted("%d", count), RGB(0, 0, 0), true);
  if (m_belowToeEnabled == 1)
    frame.Text(xText, 0.806 * m_clientHeight,
               CString("Number of layers below the Toe = ") + CString::Formatted("%d", below), RGB(0, 0, 0), true);
}

// The type range is tested first because the next test assumes a number from 1 to 5. Type 1 needs
// no definition, which agrees with TypeInLegend. Only the first problem of a row is reported, and
// percentages of exactly 0 and 100 pass.
bool CSeeManualDialog::RefuseLayerRow(int i, int layer, int named) {
  const int type = m_layerType[i];
  if (type < 1 || type > 5) {
    ShowPolicing([=](CPolicing& b) { b.SetError1183(layer, named); });
    return true;
  }
  if ((type == 2 && m_typeDefined[1] == 0) || (type == 3 && m_typeDefined[2] == 0) ||
      (type == 4 && m_typeDefined[3] == 0) || (type == 5 && !(m_typeDefined[4] > 0))) {
    ShowPolicing([=](CPolicing& b) {
      if (type == 2) b.SetError1191(layer, named);
      else if (type == 3) b.SetError1192(layer, named);
      else if (type == 4) b.SetError1193(layer, named);
      else b.SetError1194(layer, named);
    });
    return true;
  }
  if (m_layerFrontPercent[i] < 0 || m_layerFrontPercent[i] > 100) {
    ShowPolicing([=](CPolicing& b) { b.SetError1184(layer, named); });
    return true;
  }
  return false;
}

bool CSeeManualDialog::RefuseSameElevation(int n) {
  // Holds the 1-based number of the first row of the pair. For elevations 1, 2, 2, 3 the match is
  // at i = 2, which is row 2 paired with row 3. The loop starts at 1, so 0 can stand for "no
  // pair", also when n is below 2.
  int samePair = 0;
  for (int i = 1; i < n; ++i)
    if (std::fabs(m_layerElevation[i] - m_layerElevation[i - 1]) < 0.001) samePair = i;
  if (samePair == 0) return false;
  ShowPolicing([&](CPolicing& b) { b.SetError1181(samePair, 1); });
  return true;
}

void CSeeManualDialog::DrawBelowToeLines(CDC& dc, const PixelFronts& rows, const std::function<double(double)>& frontPx,
                                         int count) {
  std::vector<ReinfLine> lines;
  // The stored values are already in metres and are not divided by m_lengthFactor. Negating the
  // absolute value puts a depth of 1.5 or -1.5 alike at -1.5, below the toe.
  for (int j = 0; j < count; ++j)
    lines.push_back({frontPx(theApp.m_belowToeFrontX[j]), -std::fabs(theApp.m_belowToeDepth[j]),
                     theApp.m_belowToeLength[j], theApp.m_belowToeType[j] - 1});
  DrawTickedReinfLines(dc, theApp, rows, lines, 1, false, RGB(0, 0, 0),
                       [this](size_t j) { return theApp.m_belowToeRearPullout[j] * m_lineLoadFactor > 0.0001; });
}

bool CSeeManualDialog::TypeInLegend(int k) const { return k == 0 || (k > 0 && k < 5 && m_typeDefined[k] != 0); }

void CSeeManualDialog::DrawLegend(CDC& dc, double firstHeight) {
  for (int k = 1; k <= 5; ++k) {
    if (!TypeInLegend(k - 1)) continue;
    CPen pen(PS_SOLID, 3, TypeColour(k));
    CPen* old = dc.SelectObject(&pen);
    // The height depends on the type number, not on how many types were listed before it. From a
    // first height of 0.839, type 3 stands at 0.899 even when type 2 is skipped, so the remaining
    // lines keep their places.
    const int y = FramePx((firstHeight + 0.03 * (k - 1)) * m_clientHeight);
    dc.MoveTo(FramePx(0.083 * m_clientWidth), y);
    dc.LineTo(FramePx(0.116 * m_clientWidth), y);
    // The old pen goes back before the local one is destroyed at the end of the pass, since GDI
    // must not delete a pen that is still selected.
    dc.SelectObject(old);
  }
}
