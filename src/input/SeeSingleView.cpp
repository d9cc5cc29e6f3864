/*
 * Common base of the two single-type layout views: it keeps the view's scale and shifts, wires the
 * buttons and draws the layer lines. The constructor loads the stored view, the buttons change it,
 * and View combines it with the client size and the derived class's SetArea. Derived Draw and
 * ReadOut methods both start from View, which keeps the picture and the cursor readout on one
 * mapping. The opener sets the layer values before the dialog runs.
 */
#include "input/SeeSingleView.h"

#include <cmath>

#include "input/InputDialogCommon.h"
#include "input/LayoutViewButtons.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinforcementIds.h"
#include "input/ProjectFrameView.h"
#include "ui/SceneGround.h"

using namespace reinforcement_ids;

namespace {
struct ViewButton {
  int id;
  const char* tip;
};
// The index is shared with m_buttons and m_tooltips, so all three must keep the same length.
const ViewButton kViewButtons[7] = {
    {FRAME_ID_ZOOM_IN, "Zoom In"},           {FRAME_ID_ZOOM_OUT, "Zoom out"},
    {FRAME_ID_FIT_SCREEN, "Fit to screen"},  {FRAME_ID_MOVE_L, "Move drawing left"},
    {FRAME_ID_MOVE_R, "Move drawing right"}, {FRAME_ID_MOVE_U, "Move drawing up"},
    {FRAME_ID_MOVE_D, "Move drawing down"},
};

}  // namespace

CSeeSingleView::CSeeSingleView(UINT templateId, bool general, const char* caption, CWnd* parent)
    : CReadoutFigureDialog(templateId, parent, Look{caption, "See_Manual_Input.htm"}),
      m_spacingMode(0), m_numEquallySpaced(0), m_spacing(0), m_firstElevation(0),
      m_lengthMode(0), m_uniformLength(0), m_typeNumber(1), m_availableStrength(0), m_rearPullout(0),
      m_layersBelowToe(0), m_showGridlines(0), m_isEnglish(0), m_lengthFactor(1.0), m_general(general) {
  LoadProjectFrameView(general, m_viewScale, m_viewShiftX, m_viewShiftY);
  // The id is copied into the handler because the loop variable is gone by the time a button is
  // pressed.
  for (const ViewButton& b : kViewButtons) OnCommandId(b.id, [this, id = b.id] { OnViewButton(id); });
  WireGridlinesAndColours(*this, m_showGridlines, [this] { Invalidate(); });
  OnCommandId(IDC_SOIL_DATA, [this] { OnSoilData(); });
}

void CSeeSingleView::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_AVAILABLE, m_availableText);
  DDX_Text(dx, FRAME_ID_READOUT_X, m_cursorXText);
  DDX_Text(dx, FRAME_ID_READOUT_Y, m_cursorYText);
  DDX_Check(dx, FRAME_ID_GRIDLINES, m_showGridlines);
}

BOOL CSeeSingleView::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int i = 0; i < 7; ++i) {
    m_buttons[i].AutoLoad(kViewButtons[i].id, this);
    m_tooltips[i].Create(this);
    m_tooltips[i].AddTool(GetDlgItem(kViewButtons[i].id), CaptionByTextMode(kViewButtons[i].tip));
    m_tooltips[i].Activate(TRUE);
  }
  const DisplayFactors& f = m_units;
  m_isEnglish = f.english ? 1 : 0;
  // The derived drawings multiply metres by this factor for display. The strength below is printed
  // as handed over, without conversion.
  m_lengthFactor = f.length;
  m_availableText = CString("Tavailable = ") + CString::Formatted("%.2f", m_availableStrength) +
                    (f.english ? " [lb/ft]" : " [kN/m]");
  const bool metal = theApp.m_reinforcementMaterial == MATERIAL_METALLIC;
  if (CWnd* w = GetDlgItem(IDC_PICTURE_GEO)) w->ShowWindow(metal ? SW_HIDE : SW_SHOW);
  if (CWnd* w = GetDlgItem(IDC_PICTURE_METAL)) w->ShowWindow(metal ? SW_SHOW : SW_HIDE);
  UpdateData(FALSE);
  return TRUE;
}

FrameView CSeeSingleView::View() const {
  FrameView v;
  v.zoom = m_viewScale;
  v.shiftX = m_viewShiftX;
  v.shiftY = m_viewShiftY;
  v.clientWidth = m_clientWidth;
  v.clientHeight = m_clientHeight;
  // SetArea comes last, so a derived class can set the drawing area and, for the simplified slope,
  // the toe position on top of the common fields.
  SetArea(v);
  return v;
}

void CSeeSingleView::OnViewButton(int id) {
  const bool move = ApplyFrameViewButtonTo(id, m_general, m_viewScale, m_viewShiftX, m_viewShiftY);
  // The text fields are refreshed only for a move in the simplified view; the repaint follows for
  // any button.
  if (!m_general && move) UpdateData(FALSE);
  Invalidate();
}


double CSeeSingleView::LayerLength(int i) const {
  // The index is zero-based and not checked here, so the caller must keep it within the stored
  // lengths.
  return m_lengthMode == LENGTH_PER_LAYER ? theApp.m_reinfUserLength[i] : m_uniformLength;
}

void CSeeSingleView::DrawLayers(CDC& dc, const PixelFronts& map, const std::vector<ReinfLine>& lines, int width,
                                bool stubs) {
  DrawTickedReinfLines(dc, theApp, map, lines, width, stubs, RGB(0, 0, 0),
                       [this](size_t) { return m_rearPullout > 0.0001; });
}
