/*
 * Lets the user choose report sections on private copies of the application's print choices. The
 * constructor takes the copies, DoDataExchange moves them to and from the controls through a table
 * that pairs each check box with a section, and WriteBack stores them on OK. Opening and the
 * default button both change the copies first and then push them to the controls with
 * UpdateData(FALSE). Derived classes supply the table and the opening, default and write-back
 * steps; the geometry variant also withholds sections that cannot be printed.
 */
#include "report/PrintSelectDialog.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "App.h"
#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "report/ReportPlan.h"
#include "res/ControlIds.h"
#include "shell/HelpHowSafetyMap.h"

namespace {
constexpr int kLogoNo = 1333, kColour = 1235, kHowTo = 1128, kGeometryDrawing = 1227;
constexpr int kStrength = 1228, kRotational = 1231, kTranslational = 1232, kThreePart = 1281, kLayoutTable = 1229;
constexpr int kMapRotational = 1123, kMapTwoPart = 1126, kMapThreePart = 1127;

// The geometry table's box comes last: the simplified dialog has none.
constexpr CPrintSelectDialog::SectionBox kGeometryBoxes[] = {
    {1225, PRINT_COVER_PAGE},
    {1226, PRINT_INPUT_DATA},
    {kGeometryDrawing, PRINT_GEOMETRY_DRAWING},
    {kStrength, PRINT_STRENGTH_DISTRIBUTION},
    {kRotational, PRINT_ROTATIONAL_RESULTS},
    {kTranslational, PRINT_TRANSLATIONAL_RESULTS},
    {kThreePart, PRINT_THREE_PART_RESULTS},
    {1233, PRINT_CRITICAL_RESULTS},
    {1230, PRINT_LAYOUT_DRAWING},
    {kLayoutTable, PRINT_LAYOUT_TABLE},
    {kMapRotational, PRINT_SAFETY_MAP_ROTATIONAL},
    {kMapTwoPart, PRINT_SAFETY_MAP_TRANSLATIONAL},
    {kMapThreePart, PRINT_SAFETY_MAP_THREE_PART},
    {1237, PRINT_GEOMETRY_TABLE},
};

// Returns null for any other geometry mode, and OnInitDialog then keeps the caption the dialog
// template gives the box.
const char* GeometryDrawingCaption() {
  switch (theApp.m_geometryMode) {
    case GEOMETRY_SIMPLIFIED: return "Drawing of specified geometry -- Simple";
    case GEOMETRY_GENERAL: return "Drawing of specified geometry -- Complex";
    case GEOMETRY_TIERED: return "Drawing of specified geometry -- Semi-Complex";
    default: return nullptr;
  }
}
}  // namespace

// The span only refers to the caller's table, so the table must outlive the dialog; the tables
// passed in are constexpr arrays at namespace scope.
CPrintSelectDialog::CPrintSelectDialog(UINT idd, CWnd* parent, std::span<const SectionBox> boxes)
    : COmvikDialog(idd, parent, Look{"Print Selection", "Print_Select.htm", INPUT_DIALOG_GREY}),
      m_printTopDownTable(theApp.m_printTopDownTable),
      m_printBlackWhite(theApp.m_printBlackWhite),
      m_printLogo(theApp.m_printLogo),
      m_boxes(boxes) {
  // The whole array is copied, not just the offered sections, so m_printSection must be at least
  // as long as the application's array.
  std::copy(std::begin(theApp.m_printSection), std::end(theApp.m_printSection), m_printSection);
  OnCommandId(IDOK, [this] { OnClickedOk(); });
  OnCommandId(kDefault, [this] { OnClickedDefault(); });
}

void CPrintSelectDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // DDX_Radio stores the index of the chosen button in the group that starts at this control: 0 is
  // the first button, 1 the second.
  DDX_Radio(dx, kLogoNo, m_printLogo);
  for (const SectionBox& box : m_boxes) DDX_Check(dx, box.id, m_printSection[box.section]);
}

BOOL CPrintSelectDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  if (const char* caption = GeometryDrawingCaption()) SetDlgItemText(kGeometryDrawing, caption);
  // The opening rules need the controls to exist, so they follow the base call; they change the
  // copies, so they precede the transfer to the controls.
  OnOpening();
  UpdateData(FALSE);
  return TRUE;
}

// Changes only the copy, so the caller must still run UpdateData(FALSE) for the tick to vanish.
// The section is cleared even when the dialog has no such control.
void CPrintSelectDialog::Withhold(int boxId, int section) {
  m_printSection[section] = 0;
  if (CWnd* box = GetDlgItem(boxId)) box->EnableWindow(FALSE);
}

void CPrintSelectDialog::OnClickedOk() {
  // WriteBack reads the copies, so they must first take up what the controls show.
  UpdateData(TRUE);
  MarkProjectModified();
  WriteBack();
  EndDialog(IDOK);
}

void CPrintSelectDialog::OnClickedDefault() {
  // Boxes the default leaves alone keep what the user has set in them.
  UpdateData(TRUE);
  TickDefaults();
  UpdateData(FALSE);
}

void CPrintSelectDialog::OnClickedHowTo() {
  CHelpHowSafetyMap note(this);
  note.DoModal();
}

// ---------------------------------------------------------------------------------------------

CPrintSelectByGeometry::CPrintSelectByGeometry(UINT idd, bool geometryTable, CWnd* parent)
    : CPrintSelectDialog(idd, parent,
                         std::span(kGeometryBoxes).first(std::size(kGeometryBoxes) - (geometryTable ? 0 : 1))),
      m_geometryTable(geometryTable) {
  OnCommandId(kHowTo, [this] { OnClickedHowTo(); });
}

void CPrintSelectByGeometry::DoDataExchange(CDataExchange* dx) {
  CPrintSelectDialog::DoDataExchange(dx);
  DDX_Radio(dx, kColour, m_printBlackWhite);
}

// Runs at opening and again after the defaults are ticked, because ticking sets sections whose
// boxes are disabled.
void CPrintSelectByGeometry::WithholdUnavailable() {
  const std::pair<int, int> analyses[] = {{kRotational, PRINT_ROTATIONAL_RESULTS},
                                          {kTranslational, PRINT_TRANSLATIONAL_RESULTS},
                                          {kThreePart, PRINT_THREE_PART_RESULTS},
                                          {kStrength, PRINT_STRENGTH_DISTRIBUTION},
                                          {kLayoutTable, PRINT_LAYOUT_TABLE}};
  for (const auto& [box, section] : analyses)
    if (!SectionAvailable(theApp, section)) Withhold(box, section);
  if (theApp.m_threePartAnalysisDone != 0)
    SetDlgItemText(kThreePart, theApp.m_wedge3DomainKind != 0 ? "Results of 3-Part Wedge Analysis (Lines)"
                                                               : "Results of 3-Part Wedge Analysis (Mesh)");
  else
    SetDlgItemText(kThreePart, "Results of 3-Part Wedge Analysis");
}

void CPrintSelectByGeometry::OnOpening() {
  WithholdUnavailable();
  const std::pair<int, int> maps[] = {{kMapRotational, PRINT_SAFETY_MAP_ROTATIONAL},
                                      {kMapTwoPart, PRINT_SAFETY_MAP_TRANSLATIONAL},
                                      {kMapThreePart, PRINT_SAFETY_MAP_THREE_PART}};
  for (const auto& [box, section] : maps)
    if (!SectionAvailable(theApp, section)) Withhold(box, section);
  // These sections have no box here and WriteBack stores only sections in the table, so clearing
  // the copies would have no effect; the application's own values are cleared instead.
  for (int section : {PRINT_TOPDOWN_ALL_TREQ, PRINT_TOPDOWN_TMAX_LOCUS, PRINT_TOPDOWN_TENSION_MAP})
    theApp.m_printSection[section] = 0;
}

void CPrintSelectByGeometry::TickDefaults() {
  // Relies on the numeric order of the section constants. An entry set here that has no box stays
  // in the copy and is not written back.
  for (int section = PRINT_COVER_PAGE; section <= PRINT_LAYOUT_TABLE; ++section) m_printSection[section] = 1;
  m_printSection[PRINT_THREE_PART_RESULTS] = 1;
  if (m_geometryTable) m_printSection[PRINT_GEOMETRY_TABLE] = 1;
  // Must follow the ticks above, or an analysis that has not run would be selected behind a
  // disabled box.
  WithholdUnavailable();
  m_printBlackWhite = 0;
}

// Goes through the box table, so the simplified dialog, whose span leaves out the last entry, does
// not touch the stored choice for the geometry table.
void CPrintSelectByGeometry::WriteBack() {
  for (const SectionBox& box : m_boxes) theApp.m_printSection[box.section] = m_printSection[box.section];
  theApp.m_printBlackWhite = m_printBlackWhite;
  theApp.m_printLogo = m_printLogo;
}
