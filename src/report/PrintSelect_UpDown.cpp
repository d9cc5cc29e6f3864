/*
 * Adapts the shared print selection to the Top-Down report. The base class carries the section
 * copies between application and controls, while this class adds the table check box and ties
 * three overlay boxes to the layout drawing. Opening with the drawing unticked, or unticking it
 * later, clears and disables the overlays, and WriteBack applies the same dependency once more
 * when storing.
 */
#include "report/PrintSelect_UpDown.h"

#include "report/ReportPlan.h"

#include <iterator>

#include "app/OmvikApp.h"

namespace {
constexpr int kTable = 1115, kLayoutDrawing = 1230;
// Runs parallel to kOverlaySections: EnableOverlays uses one index for both, so the order must
// match. Index 0, for example, pairs box 1150 with PRINT_TOPDOWN_ALL_TREQ.
constexpr int kOverlayBoxes[] = {1150, 1148, 1147};
constexpr int kOverlaySections[] = {PRINT_TOPDOWN_ALL_TREQ, PRINT_TOPDOWN_TMAX_LOCUS, PRINT_TOPDOWN_TENSION_MAP};
constexpr CPrintSelectDialog::SectionBox kBoxes[] = {
    {1225, PRINT_COVER_PAGE},
    {1226, PRINT_INPUT_DATA},
    {1227, PRINT_GEOMETRY_DRAWING},
    {1237, PRINT_GEOMETRY_TABLE},
    {kLayoutDrawing, PRINT_LAYOUT_DRAWING},
    {1150, PRINT_TOPDOWN_ALL_TREQ},
    {1148, PRINT_TOPDOWN_TMAX_LOCUS},
    {1147, PRINT_TOPDOWN_TENSION_MAP},
};
}  // namespace

CPrintSelect_UpDown::CPrintSelect_UpDown(CWnd* parent) : CPrintSelectDialog(IDD, parent, kBoxes) {
  OnCommandId(kLayoutDrawing, [this] { OnClickedLayoutDrawing(); });
}

void CPrintSelect_UpDown::DoDataExchange(CDataExchange* dx) {
  CPrintSelectDialog::DoDataExchange(dx);
  DDX_Check(dx, kTable, m_printTopDownTable);
}

// Enabling only makes the boxes usable again. Ticks cleared by an earlier disabling do not come
// back.
void CPrintSelect_UpDown::EnableOverlays(bool enable) {
  for (size_t i = 0; i < std::size(kOverlayBoxes); ++i) {
    if (enable) {
      if (CWnd* box = GetDlgItem(kOverlayBoxes[i])) box->EnableWindow(TRUE);
    } else {
      Withhold(kOverlayBoxes[i], kOverlaySections[i]);
    }
  }
}

void CPrintSelect_UpDown::OnOpening() {
  // Sections the Top-Down report does not have.
  for (int section : kSectionsOutsideTopDown) theApp.m_printSection[section] = 0;
  if (m_printSection[PRINT_LAYOUT_DRAWING] == 0) EnableOverlays(false);
}

void CPrintSelect_UpDown::OnClickedLayoutDrawing() {
  // Brings the new state of the clicked box into the copy before it is tested; the transfer back
  // then shows any overlays that were cleared.
  UpdateData(TRUE);
  EnableOverlays(m_printSection[PRINT_LAYOUT_DRAWING] != 0);
  UpdateData(FALSE);
}

void CPrintSelect_UpDown::TickDefaults() {
  for (int section : {PRINT_COVER_PAGE, PRINT_INPUT_DATA, PRINT_GEOMETRY_DRAWING, PRINT_GEOMETRY_TABLE,
                      PRINT_LAYOUT_DRAWING})
    m_printSection[section] = 1;
  m_printTopDownTable = 1;
}

void CPrintSelect_UpDown::WriteBack() {
  for (int section : {PRINT_COVER_PAGE, PRINT_INPUT_DATA, PRINT_GEOMETRY_DRAWING, PRINT_GEOMETRY_TABLE})
    theApp.m_printSection[section] = m_printSection[section];
  theApp.m_printTopDownTable = m_printTopDownTable;
  const bool drawing = m_printSection[PRINT_LAYOUT_DRAWING] == 1;
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = m_printSection[PRINT_LAYOUT_DRAWING];
  // Overlays are stored as 0 unless the drawing is ticked, so none can be selected without the
  // drawing that carries it.
  for (int section : kOverlaySections) theApp.m_printSection[section] = drawing ? m_printSection[section] : 0;
  theApp.m_printLogo = m_printLogo;
}
