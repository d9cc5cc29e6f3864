/*
 * Runs the table of top-down layers from input to project. The rows are held in display units and
 * divided by the length factor wherever the face or the figure needs metres. Painting and OK both
 * recompute where the rows meet the face. OK then reads the fields and the grid, checks the rows
 * and writes them to theApp, in that order, because the written fronts are those the check has
 * just computed.
 */
#include "input/ReinfComplex_Up_Down.h"

#include <cmath>

#include "app/ProjectDocument.h"
#include "input/ComplexSoilData10.h"
#include "input/EnterWalk.h"
#include "input/InputDialogCommon.h"
#include "input/ModifyDesignParamGeoMulti.h"
#include "input/ModifyReinfColors.h"
#include "input/ReinfTypes_Up_Down.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinforcementIds.h"

using namespace reinforcement_ids;

CReinfComplex_Up_Down::CReinfComplex_Up_Down(CWnd* parent)
    : CLayerTableDialog(IDD, true, false, Look{"Reinforcement Input of Top Down Method", "IDD_REINF_COMPLEX_UP_DOWN.htm"},
                        parent), m_typeDefined{}, m_layerFrontX{}, m_layerInAir{} {
  // The flags are taken over however the types dialog was closed, as CheckRows tests the type
  // number of each row against them.
  OnCommandId(IDC_TYPES, [this] {
    CReinfTypes_Up_Down types;
    types.DoModal();
    std::copy(types.m_typeDefined, types.m_typeDefined + 5, m_typeDefined);
  });
  OnCommandId(IDC_INTERACTION, [this] {
    CModifyDesignParamGeoMulti parameters;
    // The flags must be handed over before DoModal, so that the dialog opens knowing which types
    // are present.
    std::copy(m_typeDefined, m_typeDefined + 5, parameters.m_typePresent);
    parameters.DoModal();
  });
  OnCommandId(IDC_SOIL_DATA, [] { ViewComplexSoilData(); });
  OnCommandId(IDC_COLOURS, [this] {
    CModifyReinfColors colours;
    colours.DoModal();
    InvalidateDrawing();
  });
}

BOOL CReinfComplex_Up_Down::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int k = 0; k < 7; ++k) m_viewButtons[k].AutoLoad(FRAME_VIEW_BUTTONS[k], this);
  TakeUnits();
  // Type 1 counts as defined whatever its name; the other types count only when the project holds
  // a name for them that is not an unused one.
  m_typeDefined[0] = 1;
  for (int k = 1; k < MAX_REINF_TYPES; ++k) m_typeDefined[k] = IsUnusedTypeName(theApp.m_geoTypeName[k]) ? 0 : 1;
  const bool english = m_units.english;
  const char* length = english ? "[ ft ]" : "[ m ]";
  const Column columns[4] = {{"Elevation\nfrom\nToe", length, 8.0, 3},
                             {"Length", length, 8.0, 3},
                             {"Type\n#", "", 6.0, 4},
                             {"Pullout resistance at rear-end, Tr-o", english ? "[ lb/ft.]" : "[ kN/m.]", 10.0, 3}};
  SetUpGrid(columns, 4);
  LoadTable();
  UpdateData(FALSE);
  return TRUE;
}

// The count is cut to the table's limits first, since it may be out of range while the user is
// still typing and a paint can come before OK checks it.
void CReinfComplex_Up_Down::FindFaceIntersections() {
  const int n = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  for (int i = 0; i < n; ++i)
    m_layerInAir[i] = LayerMeetsFace(theApp, m_layerElevation[i] / m_lengthFactor, &m_layerFrontX[i]) ? 0 : 1;
}

// Draw and ReadOut both take their view from here, so the coordinates under the mouse belong to
// the picture on the screen.
TopDownLayoutView CReinfComplex_Up_Down::FigureView() const {
  TopDownLayoutView v;
  v.width = m_clientWidth;
  v.height = m_clientHeight;
  v.areaLeft = m_areaLeft;
  v.areaBottom = m_areaBottom;
  v.zoom = m_viewZoom;
  v.shiftX = m_viewShiftX;
  v.shiftY = m_viewShiftY;
  v.lineLoadFactor = m_lineLoadFactor;
  v.stripCaptionX = 0.49;
  v.text = CString("Number of layers at or above the Toe = ") + CString::Formatted("%d", m_layerCount);
  v.textX = 0.69;
  v.textY = 0.776;
  return v;
}

void CReinfComplex_Up_Down::Draw(CDC& dc) {
  FindFaceIntersections();
  std::vector<TopDownLayoutLayer> layers;
  const int n = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  // Elevation and length go to the figure in metres, but the pullout resistance stays in display
  // units, with its factor passed in the view.
  for (int i = 0; i < n; ++i)
    layers.push_back({m_layerElevation[i] / m_lengthFactor, m_layerLength[i] / m_lengthFactor, m_layerType[i],
                      m_layerRearPullout[i]});
  DrawTopDownLayoutFigure(dc, theApp, FigureView(), layers);
}

void CReinfComplex_Up_Down::ReadOut(CPoint pt) {
  const FrameView area = FrameViewNow();
  const GeneralDomainTransform t = TopDownLayoutTransform(theApp, FigureView());
  // The transform is used only when it is valid and the mouse is inside the drawing area;
  // otherwise zeros are passed along with a false flag.
  const bool inside = t.Valid() && area.Inside(pt);
  FrameReadout(inside, inside ? t.WorldX(pt.x) : 0, inside ? t.WorldY(pt.y) : 0, m_lengthFactor,
               DisplayFactors::Current().english, GeneralReadoutDecimals(theApp.m_displayPrecision), m_readoutX,
               m_readoutY);
}

bool CReinfComplex_Up_Down::CheckRows() {
  if (m_layerCount < 1 || m_layerCount > MAX_REINF_LAYERS) {
    ShowPolicing([](CPolicing& b) { b.SetError1188(); });
    return false;
  }
  // Comparing neighbours is enough because the table is sorted by elevation. The index of the
  // upper row equals the number, from 1, of the lower one: if rows 3 and 4 coincide, i is 3. The
  // last such pair is reported.
  int samePair = 0;
  for (int i = 1; i < m_layerCount; ++i)
    if (std::fabs(m_layerElevation[i] - m_layerElevation[i - 1]) < 0.001) samePair = i;
  if (samePair > 0) {
    ShowPolicing([samePair](CPolicing& b) { b.SetError1181(samePair, 1); });
    return false;
  }
  // The rows as they stand now, whether or not the figure was drawn since they changed.
  FindFaceIntersections();
  int lastAir = 0, zeros = 0, lastZero = 0;
  for (int i = 0; i < m_layerCount; ++i) {
    if (m_layerInAir[i]) lastAir = i + 1;
    // Negative lengths are counted here too. The message gets the number of the last such row and
    // how many there are.
    if (m_layerLength[i] < 0.001) {
      ++zeros;
      lastZero = i + 1;
    }
    const int type = m_layerType[i];
    // This test must come before the next one, which uses type - 1 as an index into the five
    // flags.
    if (type < 1 || type > 5) {
      ShowPolicing([](CPolicing& b) { b.SetError1183(0, 2); });
      return false;
    }
    if (type > 1 && m_typeDefined[type - 1] == 0) {
      ShowPolicing([type](CPolicing& b) {
        if (type == 2) b.SetError1191(0, 2);
        else if (type == 3) b.SetError1192(0, 2);
        else if (type == 4) b.SetError1193(0, 2);
        else b.SetError1194(0, 2);
      });
      return false;
    }
  }
  // These two do not exclude each other: a table with a zero length and a layer off the face shows
  // both messages before OK is refused.
  if (zeros > 0) ShowPolicing([&](CPolicing& b) { b.SetError1182(lastZero, zeros); });
  if (lastAir > 0) ShowPolicing([&](CPolicing& b) { b.SetError1185(lastAir, 1); });
  return zeros == 0 && lastAir == 0;
}

void CReinfComplex_Up_Down::WriteLayout() {
  WriteTableHead();
  const int n = CutInto(m_layerCount, 0, MAX_REINF_LAYERS);
  theApp.m_numReinfLayers = n;
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    theApp.m_reinfFrontX[i] = m_layerFrontX[i];
    // The index counts from 0 and the number from 1, so type 3 is stored as index 2 and number 3.
    theApp.m_reinfTypeIndex[i] = m_layerType[i] - 1;
    theApp.m_reinfTypeNumber[i] = m_layerType[i];
    theApp.m_reinfElevation[i] = StoredElevation(row);
    theApp.m_reinfLength[i] = StoredLength(row);
  }
  WriteTableRows();
}

void CReinfComplex_Up_Down::OnOK() {
  // A refused field has been reported and keeps the focus.
  if (!UpdateData(TRUE)) return;
  // The grid is read separately from the fields, and before the checks, so that they see the rows
  // as typed.
  ReadGrid(m_layerCount);
  // Enter in the table leaves it for the first field of "Click to add top layer".
  if (!OkButtonFocused(*this, [](int id) { return id == IDC_GRID ? IDC_ADD_SPACING : 0; })) return;
  if (!CheckRows()) return;
  WriteLayout();
  CDialog::OnOK();
}
