/*
 * Runs the search-domain dialog of the sliding analysis for both kinds of geometry, leaving
 * storage, checks, defaults and painting details to overridden methods. OnInitDialog turns the
 * project's ranges, metres from the toe, into display units with the toe added. From then on the
 * working arrays hold an entry per layer plus one for the foundation interface, and m_x1, m_x2 and
 * m_segments mirror the selected entry. Typed values, picks and the table change only these
 * working copies. OK checks them, converts them back, writes the project, rebuilds the profile and
 * closes.
 */
#include "search/DirectslideDomain.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/NumericHelpers.h"
#include "app/ProjectDocument.h"
#include "app/SearchDomainFit.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "res/ControlIds.h"
#include "search/DirectslideCommon.h"
#include "search/DomainCommon.h"
#include "ui/ViewCommands.h"
#include "search/DomainCompanions.h"
#include "search/ExcludingGrids.h"
#include "search/KerrowInput.h"
#include "shell/Note_DS.h"
#include "shell/QuestionDirectSlide.h"
#include "shell/ShowNoShow_DS_Default.h"

namespace {

using namespace directslide_ids;

constexpr int kToe = 1285, kGrid = 1133;
constexpr int kQuestion = 1213, kTabulated = 1079, kExcluding = 1172, kOptionLabel = 1280, kNotes = 1140;
constexpr int kFaceIds[11] = {kPickX1, kPickX2, kQuestion, kTruncate, kZoomIn, kZoomOut,
                              kFitScreen, kMoveL, kMoveR, kMoveU, kMoveD};

// An option code outside the four cases leaves the label as it was, which is why the current text
// is passed in.
CString SlidingOptionText(int option, const CString& unchanged) {
  switch (option) {
    case SLIDING_OPTION_1: return "Option 1";
    case SLIDING_OPTION_2: return "Option 2";
    case SLIDING_OPTIONS_1_AND_2: return "Option 1+2";
    case SLIDING_OPTION_NONE: return "None";
    default: return unchanged;
  }
}

}  // namespace

CDirectslideDomainDialog::CDirectslideDomainDialog(int idd, const Kind& kind, double viewScale, double viewShiftY,
                                                   double viewShiftX, CWnd* parent)
    : CDirectslideFigureDialog(idd, kind.title, "Directslide_Simple_Analysis.htm", viewScale, viewShiftY, viewShiftX,
                               parent),
      m_selectedLayer(FOUNDATION_INTERFACE),
      m_showAllWedges(0),
      m_facingOn(theApp.m_facingOn),
      m_wedgeGroundX(0.0),
      m_wedgeGroundY(0.0),
      m_kind(kind),
      m_openedX1{},
      m_openedX2{} {
  m_frameLeft = 0.3;
  m_frameRight = 0.985;
  m_frameTop = 0.03;
  m_frameBottom = 0.77;
  m_originXFraction = 0.49;
  m_originYFraction = 0.5;
  // Placeholders until OnInitDialog loads the project's values. The 101 entries are room for 100
  // layers and the foundation interface.
  std::fill(m_trialX1, m_trialX1 + 101, 1.0);
  std::fill(m_trialX2, m_trialX2 + 101, 1.1);
  std::fill(m_trialSegments, m_trialSegments + 101, 5);
  m_slidingOptionText = "Option 1+2";
  m_segments = 1;

  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kToe, [this] { OnToe(); });
  OnCommandId(kQuestion, [this] {
    m_pickEnd = PICK_NONE;
    CQuestionDirectSlide note;
    note.DoModal();
  });
  OnCommandId(kTabulated, [this] { OnTabulatedInput(); });
  OnCommandId(kExcluding, [this] { OnExcludingLayers(); });
  OnCommandId(kNotes, [] {
    CNote_DS note;
    note.DoModal();
  });
  OnPictureCheck(*this, kAllWedges, m_showAllWedges, [this] { RedrawFrame(); });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(kExclusionZone, [this] {
    // The companion may be unset; OnInitDialog then disables the button, and this test keeps an
    // empty function from being called.
    if (const auto& open = SearchDomainCompanions::Get().exclusionZone2P) open();
    RedrawFrame();
  });
  OnPictureCheck(*this, kGridlines, m_showGridlines, [this] { RedrawFrame(); });
  WireViewCommands(*this);
  m_grid.OnCellClicked([this](long col, long row) { OnGridClick(col, row); });
}

void CDirectslideDomainDialog::DoDataExchange(CDataExchange* dx) {
  CDirectslideFigureDialog::DoDataExchange(dx);
  DDX_Check(dx, kAllWedges, m_showAllWedges);
  DDX_Control(dx, kGrid, m_grid);
  DDX_Text(dx, kOptionLabel, m_slidingOptionText);
}

// --- Opening -------------------------------------------------------------------------------------

BOOL CDirectslideDomainDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int i = 0; i < 11; ++i) m_faces[i].AutoLoad(kFaceIds[i], this);

  ReadUnitsAndLayers();
  m_pickEnd = PICK_NONE;
  m_unitX1 = m_unitX2 = m_isEnglish ? "ft." : "m.";
  // Has to precede the conversion loop below, which adds the toe's abscissa to the stored ranges.
  CopyGeometry();
  m_slidingOptionText = SlidingOptionText(theApp.m_dsSlidingOption, m_slidingOptionText);

  m_grid.SetUsedRowCount(m_numReinfLayers);
  m_grid.SetColHeaderRows(5);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  m_grid.SetCol(0);
  m_grid.SetRow(GRID_HEADER_ROW);
  m_grid.SetText("Layer No.");
  m_grid.SetOption373(3);
  m_grid.SetColWidth(0, 4.0);

  const double lf = m_lengthFactor;
  const double* x1 = StoredX1();
  const double* x2 = StoredX2();
  // Shown value = (stored + toe) * factor: 2.5 stored with the toe at 10 and factor 1 appears as
  // 12.5. The opened copies keep these exact starting numbers, by which OK later tells a changed
  // entry from an untouched one.
  for (int e = 0; e < 101; ++e) {
    m_trialX1[e] = m_openedX1[e] = x1[e] * lf + m_toeX * lf;
    m_trialX2[e] = m_openedX2[e] = x2[e] * lf + m_toeX * lf;
    // A stored N above the largest count is lowered at once, in the project too.
    if (theApp.m_dsTrialSegments[e] >= 50) theApp.m_dsTrialSegments[e] = 50;
    m_trialSegments[e] = theApp.m_dsTrialSegments[e];
  }
  m_selectedLayer = FOUNDATION_INTERFACE;
  m_layerTitle = m_kind.foundationTitle;
  m_x1 = m_trialX1[FOUNDATION_INTERFACE];
  m_x2 = m_trialX2[FOUNDATION_INTERFACE];
  m_segments = m_trialSegments[FOUNDATION_INTERFACE];

  if (!SearchDomainCompanions::Get().exclusionZone2P)
    if (CWnd* w = GetDlgItem(kExclusionZone)) w->EnableWindow(FALSE);
  UpdateData(FALSE);
  return TRUE;
}

// Metres above the toe. An index that is not a layer's, such as the foundation interface, gives
// toe level.
double CDirectslideDomainDialog::Elevation(int entry) const {
  return entry >= 0 && entry < 100 ? theApp.m_reinfElevation[entry] : 0.0;
}

// --- Selecting and editing an entry --------------------------------------------------------------

void CDirectslideDomainDialog::ShowEntry() {
  // Overwrites the fields from the working arrays, so typed values must have reached their entry
  // before this runs or they are lost. Layers count from 1 on screen and from 0 in the arrays.
  const int e = m_selectedLayer;
  m_x1 = m_trialX1[e];
  m_x2 = m_trialX2[e];
  m_segments = m_trialSegments[e];
  if (e == FOUNDATION_INTERFACE)
    m_layerTitle = m_kind.foundationTitle;
  else
    m_layerTitle = CString::Formatted("Data input for :\nReinf.Layer #%d\nand Reinforced\nSoil Interface", e + 1);
  UpdateData(FALSE);
  RedrawFrame();
}

void CDirectslideDomainDialog::OnGridClick(long, long row) {
  // Rows past the layers in use are not shown; a click there selects nothing.
  if (row > m_numReinfLayers) return;
  m_pickEnd = PICK_NONE;
  // Rows below 1 belong to the header and stand for the foundation interface; row 1 is layer 0,
  // row 3 is layer 2.
  m_selectedLayer = row < 1 ? FOUNDATION_INTERFACE : static_cast<int>(row - 1);
  ShowEntry();
}

void CDirectslideDomainDialog::OnToe() {
  m_grid.SetRow(GRID_HEADER_ROW);
  m_pickEnd = PICK_NONE;
  m_selectedLayer = FOUNDATION_INTERFACE;
  ShowEntry();
}

void CDirectslideDomainDialog::ReadFieldsQuietly() {
  ReadNumberQuietly(*this, kX1, m_x1);
  ReadNumberQuietly(*this, kX2, m_x2);
  ReadIntQuietly(*this, kN, m_segments);
}

void CDirectslideDomainDialog::OnKillFocusX1() {
  m_pickEnd = PICK_NONE;
  // All three fields are committed together to the entry at m_selectedLayer, so the selection must
  // not move while the fields still show the previous entry.
  ReadFieldsQuietly();
  const int e = m_selectedLayer;
  m_trialX1[e] = m_x1;
  m_trialX2[e] = m_x2;
  m_trialSegments[e] = m_segments;
  RedrawFrame();
}

void CDirectslideDomainDialog::OnKillFocusX2() {
  // The values are already in the entry when their order is tested, so a reversed range stays
  // there and the message only warns. In the general dialog CheckEntries refuses it at OK.
  OnKillFocusX1();
  if (m_x1 > m_x2) {
    const int e = m_selectedLayer;
    if (m_kind.general)
      ShowPolicing([e](CPolicing& box) { box.SetError2206(e); });
    else
      ShowPolicing([e](CPolicing& box) { box.SetError2216(e); });
  }
}

// --- OK --------------------------------------------------------------------------------------------

void CDirectslideDomainDialog::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  m_pickEnd = PICK_NONE;
  // A field that is not a number has been reported and holds the focus.
  if (!read) return;
  // The pairs form a ring, X1 to X2 to N and back to X1. A false result ends the handler with the
  // dialog open and no range stored.
  if (!OkButtonFocused(*this, std::initializer_list<FocusStep>{{kX1, kX2}, {kX2, kN}, {kN, kX1}})) return;
  if (!CheckEntries()) return;
  // What OK stores: an entry left as it was keeps its stored value exactly.
  const double lf = m_lengthFactor;
  double x1[101], x2[101];
  for (int e = 0; e < 101; ++e) {
    // Converting to display units and back can shift the last digits of a double, so an untouched
    // entry is copied from the project instead. A changed one goes back through the inverse: 13
    // shown with factor 1 and the toe at 10 is stored as 3.
    x1[e] = m_trialX1[e] != m_openedX1[e] ? m_trialX1[e] / lf - m_toeX : StoredX1()[e];
    x2[e] = m_trialX2[e] != m_openedX2[e] ? m_trialX2[e] / lf - m_toeX : StoredX2()[e];
  }
  // Tests the converted arrays, metres from the toe, which are the very numbers stored further
  // down.
  if (RefuseDomainOffSlope(TwoPartDomainMiss(theApp, x1, x2))) return;
  // The lambda's x1 and x2 are its own parameters and hide the arrays outside, so filling them
  // does not alter what will be stored.
  if (RangesHitCrackZone([this](double* x1, double* x2) {
        // Simplified: from the toe; general: absolute, as the crack's abscissa.
        const int layers = std::clamp(m_numReinfLayers, 0, 100);
        for (int j = 0; j < layers; ++j) {
          x1[j] = m_trialX1[j] / m_lengthFactor;
          x2[j] = m_trialX2[j] / m_lengthFactor;
        }
      }))
    return;

  // Reached only when no check has refused, so a failed OK leaves the stored ranges as they were.
  // The profile is rebuilt after the new ranges are in place.
  for (int e = 0; e < 101; ++e) {
    StoredX1()[e] = x1[e];
    StoredX2()[e] = x2[e];
    theApp.m_dsTrialSegments[e] = m_trialSegments[e];
  }
  StoreDomainView(m_kind.general, m_viewScale, m_viewShiftY, m_viewShiftX);
  BuildProfile();
  EndDialog(IDOK);
}

// --- Other commands ------------------------------------------------------------------------------

void CDirectslideDomainDialog::OnDefault() {
  m_pickEnd = PICK_NONE;
  // In the general dialog this replaces the entries of all layers in use and of the foundation,
  // not just the selected one. The project keeps its ranges until OK.
  DefaultEntries();
  m_x1 = m_trialX1[m_selectedLayer];
  m_x2 = m_trialX2[m_selectedLayer];
  m_segments = m_trialSegments[m_selectedLayer];
  UpdateData(FALSE);
  Invalidate(TRUE);
}

void CDirectslideDomainDialog::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  // Covers entries that were never selected too. One that changes here no longer equals its opened
  // copy, so OK stores the rounded value in place of the exact one.
  for (int e = 0; e < 101; ++e) {
    m_trialX1[e] = RoundToDecimals(m_trialX1[e], 3);
    m_trialX2[e] = RoundToDecimals(m_trialX2[e], 3);
  }
  m_x1 = RoundToDecimals(m_x1, 3);
  m_x2 = RoundToDecimals(m_x2, 3);
  UpdateData(FALSE);
}

void CDirectslideDomainDialog::OnTabulatedInput() {
  if (!UpdateData(TRUE)) return;
  CKerrowInput table;
  table.m_numRows = m_numReinfLayers;
  // The table gets elevations, front ends and rear ends in metres with the toe's offsets added,
  // but the ranges as the working arrays hold them, in display units.
  for (int i = 0; i < m_numReinfLayers; ++i) {
    const double front = m_toeX + FrontEnd(i);
    table.m_elevation[i] = theApp.m_reinfElevation[i] + m_toeY;
    table.m_startX[i] = front;
    table.m_endX[i] = front + theApp.m_reinfLength[i];
    table.m_x1[i] = m_trialX1[i];
    table.m_x2[i] = m_trialX2[i];
    table.m_segments[i] = m_trialSegments[i];
  }
  table.m_foundationX1 = m_trialX1[FOUNDATION_INTERFACE];
  table.m_foundationX2 = m_trialX2[FOUNDATION_INTERFACE];
  table.m_foundationSegments = m_trialSegments[FOUNDATION_INTERFACE];
  table.DoModal();
  // The table's own flag decides whether its values are taken, not the result of DoModal;
  // otherwise the working arrays stay as they were.
  if (table.m_confirmed != 1) return;
  // Layer ranges come back rounded to two decimals, edited or not: 12.3456 becomes 12.35, which OK
  // then treats as a change. The foundation's range is taken over unrounded.
  for (int i = 0; i < m_numReinfLayers; ++i) {
    m_trialX1[i] = RoundToDecimals(table.m_x1[i], 2);
    m_trialX2[i] = RoundToDecimals(table.m_x2[i], 2);
    m_trialSegments[i] = table.m_segments[i];
  }
  m_trialX1[FOUNDATION_INTERFACE] = table.m_foundationX1;
  m_trialX2[FOUNDATION_INTERFACE] = table.m_foundationX2;
  m_trialSegments[FOUNDATION_INTERFACE] = table.m_foundationSegments;
  const int e = m_selectedLayer;
  m_x1 = m_trialX1[e];
  m_x2 = m_trialX2[e];
  m_segments = m_trialSegments[e];
  UpdateData(FALSE);
  RedrawFrame();
}

void CDirectslideDomainDialog::OnExcludingLayers() {
  CExcludingGrids options;
  options.DoModal();
  // Read back from the project however the options dialog was closed.
  m_slidingOptionText = SlidingOptionText(theApp.m_dsSlidingOption, m_slidingOptionText);
  UpdateData(FALSE);
}

// --- View ----------------------------------------------------------------------------------------

void CDirectslideDomainDialog::OnZoomIn() {
  m_pickEnd = PICK_NONE;
  // Zooming out divides by the same factor, so one step each way restores the scale apart from
  // rounding.
  m_viewScale *= 1.1;
  if (ZoomRepaintsFrame()) RedrawFrame();
  else Invalidate(TRUE);
}

void CDirectslideDomainDialog::OnZoomOut() {
  m_pickEnd = PICK_NONE;
  m_viewScale /= 1.1;
  if (ZoomRepaintsFrame()) RedrawFrame();
  else Invalidate(TRUE);
}

void CDirectslideDomainDialog::OnFitScreen() {
  m_pickEnd = PICK_NONE;
  // The shifts are cleared along with the scale, so earlier moves do not carry over. The general
  // dialog fits at 0.75.
  m_viewScale = FitZoom();
  m_viewShiftX = m_viewShiftY = 0.0;
  Invalidate(TRUE);
}

void CDirectslideDomainDialog::Move(double dx, double dy) {
  // A change of view ends a pending pick, here as in the zoom commands.
  m_pickEnd = PICK_NONE;
  m_viewShiftX += dx;
  m_viewShiftY += dy;
  RedrawFrame();
}

// --- Picture -------------------------------------------------------------------------------------

void CDirectslideDomainDialog::OnPaint() {
  // The notice of a changed geometry comes after this paint: no modal loop inside a paint.
  if (theApp.m_geometryChangedForSliding == 1) {
    // Cleared before the notice is queued, and also when the info box is not set to SHOW, so
    // further paints do not announce the same change again.
    theApp.m_geometryChangedForSliding = 0;
    if (theApp.m_infoBoxDisplay[INFO_BOX_SLIDING_DEFAULT_DOMAIN] == "SHOW")
      CallAfterEvent([] {
        CShowNoShow_DS_Default notice;
        notice.DoModal();
      });
  }
  CDirectslideFigureDialog::OnPaint();
}

// Draws the layers first, then whatever the derived dialog passes as `between`, then the
// foundation, and the edited range last so that its marks lie over the trial points of the
// selected entry.
void CDirectslideDomainDialog::DrawDomainPoints(CDC& dc, const DomainMapping& toe,
                                                const std::function<void()>& between) {
  // The clamp keeps the index within the 100 layer entries, so a layer count out of range cannot
  // reach the foundation's entry or run past the arrays.
  const int layers = std::clamp(m_numReinfLayers, 0, 100);
  for (int i = 0; i < layers; ++i)
    DrawTrialPoints(dc, toe.X(FromToe(m_trialX1[i])), toe.X(FromToe(m_trialX2[i])), toe.Y(Elevation(i)),
                    m_trialSegments[i]);
  between();
  const int f = FOUNDATION_INTERFACE;
  DrawTrialPoints(dc, toe.X(FromToe(m_trialX1[f])), toe.X(FromToe(m_trialX2[f])), toe.Y(0.0), m_trialSegments[f]);
  const int e = m_selectedLayer;
  DrawEditedRange(dc, toe.X(FromToe(m_trialX1[e])), toe.X(FromToe(m_trialX2[e])), toe.Y(Elevation(e)), true);
}

// Layers get grey lines and the foundation black ones. DrawWedgeFan knows only abscissa and angle
// when it asks for a line's end, so the inner lambda adds the front end and elevation of the level
// being drawn. With N = 5 a level has 6 trial points and up to 6 * 36 = 216 lines.
void CDirectslideDomainDialog::DrawFan(CDC& dc, const DomainMapping& toe, bool pixelStart,
                                       const GroundOfLine& ground) {
  CPen grey(PS_SOLID, 1, RGB(86, 86, 86));
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc.SelectObject(&grey);
  auto fan = [&](int e, double front) {
    FanLevel level{Elevation(e), front, FromToe(m_trialX1[e]), FromToe(m_trialX2[e]), m_trialSegments[e]};
    DrawWedgeFan(dc, toe, theApp, level, pixelStart,
                 [&](double x, double angle) { return ground(front, level.elevation, x, angle); });
  };
  const int layers = std::clamp(m_numReinfLayers, 0, 100);
  for (int i = 0; i < layers; ++i) fan(i, FrontEnd(i));
  dc.SelectObject(&black);
  fan(FOUNDATION_INTERFACE, 0.0);
  // The previous pen must be selected again before grey and black are destroyed, because a GDI pen
  // must not be deleted while a device context still holds it.
  dc.SelectObject(old);
}

// Takes x in the units of the working arrays, display units with the toe included, and sets field
// member and entry together so that they cannot drift apart. An end other than PICK_X1 counts as
// X2, so callers must rule out PICK_NONE first.
void CDirectslideDomainDialog::TakePick(int end, double x) {
  if (end == PICK_X1) m_x1 = m_trialX1[m_selectedLayer] = x;
  else m_x2 = m_trialX2[m_selectedLayer] = x;
}

