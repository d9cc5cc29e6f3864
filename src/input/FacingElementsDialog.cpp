/*
 * Carries the work common to both facing dialogs. The constructor takes the project's values, and
 * OnInitDialog turns them into display units. From then on the table built by Values() ties field,
 * working copy, project member and factor together for exchange, quiet reading and write-back.
 * Fields feed the copies, and FigureView hands those the figure needs to the derived class's
 * drawing and pixel conversion. On OK, CheckValues and the derived CheckExtent must both pass
 * before WriteValues and WriteExtent touch the project.
 */
#include "input/FacingElementsDialog.h"

#include "app/InputRanges.h"
#include "app/ProjectDocument.h"
#include "input/EnterWalk.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "app/ReinforcementLayout.h"
#include "res/ControlIds.h"
#include "shell/NoteFs_Up_Down2.h"
#include "shell/NoteFs_Up_Down3.h"
#include "ui/DrawingFrame.h"
#include "input/ProjectFrameView.h"

// The copies are still in project units here; OnInitDialog scales them. Both interface groups are
// filled in the order adhesion, friction, Fs on adhesion, Fs on friction, which Values(),
// OnDefault and CheckValues rely on by index.
CFacingElementsDialog::CFacingElementsDialog(UINT templateId, const char* caption, CWnd* parent)
    : COmvikDialog(templateId, parent, Look{caption, "IDD_FACING_ELEMENTS_UP_DOWN.htm"}),
      m_clientWidth(0),
      m_clientHeight(0),
      m_viewScale(1.0),
      m_viewShiftY(1.0),
      m_viewShiftX(1.0),
      m_frameRight(0.983),
      m_frameLeft(0.276),
      m_frameBottom(0.7383),
      m_frameTop(0.03),
      m_originX(0.45),
      m_originY(0.5),
      m_numReinfLayers(0),
      m_facingType(theApp.m_facingType),
      m_unitWeight(theApp.m_facingUnitWeight),
      m_unitDepth(theApp.m_facingUnitDepth),
      m_unitHeight(theApp.m_facingUnitHeight),
      m_stackedUnits{theApp.m_facingAdhesionBB, theApp.m_facingFrictionBB, theApp.m_facingFsAdhesionBB,
                     theApp.m_facingFsFrictionBB},
      m_unitFoundation{theApp.m_facingAdhesionBF, theApp.m_facingFrictionBF, theApp.m_facingFsAdhesionBF,
                       theApp.m_facingFsFrictionBF} {
  OnCommandId(IDOK, [this] { OnOkCommand(); });
  OnCommandId(IDC_BLOCKS, [this] { OnFacingType(FACING_BLOCKS); });
  OnCommandId(IDC_PANELS, [this] { OnFacingType(FACING_PANELS); });
  // Of the typed values, FigureView passes only depth and height to the figure, so only these two
  // fields cause a repaint when left.
  for (int id : {IDC_UNIT_DEPTH, IDC_UNIT_HEIGHT})
    OnKillFocusId(id, [this] {
      ReadFieldsQuietly();
      InvalidateDrawingArea();
    });
  OnCommandId(kTruncate, [this] { OnTruncate(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(IDC_NOTE_STACKED, [] {
    CNoteFs_Up_Down2 note;
    note.DoModal();
  });
  OnCommandId(IDC_NOTE_FOUNDATION, [] {
    CNoteFs_Up_Down3 note;
    note.DoModal();
  });
}

// Built afresh at each call because the factors are copied by value: a table kept from before
// SetMembers would hold old ones. Shown equals stored times factor, and angles and safety factors
// use 1.0. The row order must stay fixed while the dialog is open, as m_shownAtOpening is matched
// by position.
std::array<CFacingElementsDialog::Value, 11> CFacingElementsDialog::Values() {
  COmvikApp& a = theApp;
  return {{{IDC_UNIT_WEIGHT, &m_unitWeight, &a.m_facingUnitWeight, m_unitWeightFactor},
           {IDC_UNIT_DEPTH, &m_unitDepth, &a.m_facingUnitDepth, m_lengthFactor},
           {IDC_UNIT_HEIGHT, &m_unitHeight, &a.m_facingUnitHeight, m_lengthFactor},
           {IDC_STACKED_FIRST, &m_stackedUnits[0], &a.m_facingAdhesionBB, m_pressureFactor},
           {IDC_STACKED_FIRST + 1, &m_stackedUnits[1], &a.m_facingFrictionBB, 1.0},
           {IDC_STACKED_FIRST + 2, &m_stackedUnits[2], &a.m_facingFsAdhesionBB, 1.0},
           {IDC_STACKED_FIRST + 3, &m_stackedUnits[3], &a.m_facingFsFrictionBB, 1.0},
           {IDC_FOUNDATION_FIRST, &m_unitFoundation[0], &a.m_facingAdhesionBF, m_pressureFactor},
           {IDC_FOUNDATION_FIRST + 1, &m_unitFoundation[1], &a.m_facingFrictionBF, 1.0},
           {IDC_FOUNDATION_FIRST + 2, &m_unitFoundation[2], &a.m_facingFsAdhesionBF, 1.0},
           {IDC_FOUNDATION_FIRST + 3, &m_unitFoundation[3], &a.m_facingFsFrictionBF, 1.0}}};
}

void CFacingElementsDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (const Value& v : Values()) DDX_Text(dx, v.id, *v.shown);
  // The exchange gives the zero-based position in the radio group that starts at IDC_BLOCKS, so
  // the facing type constants must follow the order of the buttons.
  DDX_Radio(dx, IDC_BLOCKS, m_facingType);
  const int unitLabels[5] = {1041, 1042, 1043, 1051, 1057};
  for (int k = 0; k < 5; ++k) DDX_Text(dx, unitLabels[k], m_unitText[k]);
  DDX_Text(dx, FRAME_ID_READOUT_X, m_cursorXText);
  DDX_Text(dx, FRAME_ID_READOUT_Y, m_cursorYText);
}

BOOL CFacingElementsDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_truncateButton.AutoLoad(kTruncate, this);
  // The factors must be set before the loop below uses them, and that loop may run only once per
  // opening, since a second pass would scale the copies again.
  m_units.SetMembers(*this);
  for (const Value& v : Values()) *v.shown *= v.factor;
  const char* const units[2][5] = {{"[kN/m ³]", "[m]", "[m]", "[kPa]", "[kPa]"},
                                   {"[lb/ft ³]", "[ft]", "[ft]", "[lb/ft²]", "[lb/ft²]"}};
  // m_isEnglish is the row index here, so it has to be 0 or 1.
  for (int k = 0; k < 5; ++k) m_unitText[k] = units[m_isEnglish][k];
  m_numReinfLayers = theApp.m_numReinfLayers;
  if (m_facingType == FACING_PANELS)
    for (int id : {IDC_UNIT_HEIGHT_CAPTION, IDC_UNIT_HEIGHT, IDC_UNIT_HEIGHT_UNIT})
      if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
  m_frameRight = 0.983;
  m_frameLeft = 0.276;
  // FrameBottom is pure virtual in this class, so the constructor could not call it and set
  // 0.7383; the dialog's own fraction, such as 0.725 for Top-Down, arrives here.
  m_frameBottom = FrameBottom();
  m_frameTop = 0.03;
  m_originX = 0.45;
  m_originY = 0.5;
  UpdateData(FALSE);
  const auto values = Values();
  for (size_t k = 0; k < values.size(); ++k) {
    // The baseline is read back from the field's text, which may hold fewer digits than the copy.
    // Taken from the copy itself, it could differ from an untouched field read on OK, and
    // WriteValues would take that for an edit.
    m_shownAtOpening[k] = *values[k].shown;
    ReadNumberQuietly(*this, values[k].id, m_shownAtOpening[k]);
  }
  return TRUE;
}

void CFacingElementsDialog::ReadFieldsQuietly() {
  for (const Value& v : Values()) ReadNumberQuietly(*this, v.id, *v.shown);
}

FacingFigureView CFacingElementsDialog::FigureView() const {
  FacingFigureView v;
  v.width = m_clientWidth;
  v.height = m_clientHeight;
  v.viewScale = m_viewScale;
  v.viewShiftX = m_viewShiftX;
  v.viewShiftY = m_viewShiftY;
  v.frameLeft = m_frameLeft;
  v.frameRight = m_frameRight;
  v.frameTop = m_frameTop;
  v.frameBottom = m_frameBottom;
  v.originX = m_originX;
  v.originY = m_originY;
  v.units.facingType = m_facingType;
  // Dividing undoes the display scaling, because the figure works in metres whatever units the
  // fields show.
  v.units.unitDepth = m_unitDepth / m_lengthFactor;
  v.units.unitHeight = m_unitHeight / m_lengthFactor;
  v.units.designCode = theApp.m_designCode;
  return v;
}

// The bounds are fractions of the client size and are themselves excluded. With a width of 801,
// 221.076 and 787.383 become 221 and 787, so x from 222 to 786 is inside. While the size is still
// 0, no point is.
bool CFacingElementsDialog::InsideDrawingArea(CPoint pt) const {
  const double w = m_clientWidth, h = m_clientHeight;
  return FramePx(w * m_frameLeft) < pt.x && pt.x < FramePx(w * m_frameRight) && FramePx(h * m_frameTop) < pt.y &&
         pt.y < FramePx(h * m_frameBottom);
}

void CFacingElementsDialog::InvalidateDrawingArea() {
  const double w = m_clientWidth, h = m_clientHeight;
  const CRect area(FramePx(m_frameLeft * w), FramePx(m_frameTop * h), FramePx(m_frameRight * w),
                   FramePx(m_frameBottom * h));
  InvalidateRect(&area, TRUE);
}

void CFacingElementsDialog::OnPaint() {
  CPaintDC dc(this);
  // The size members come first, since the clip below, FigureView and InsideDrawingArea all scale
  // by them.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const double w = m_clientWidth, h = m_clientHeight;
  const FrameClip clip(dc, CRect(FramePx(m_frameLeft * w), FramePx(m_frameTop * h), FramePx(m_frameRight * w),
                                 FramePx(m_frameBottom * h)));
  DrawFigure(dc, FigureView());
}

// The fields are read first because the pixel conversion goes through FigureView, which depends on
// the typed depth and height. Only the two read-outs are written; a full UpdateData(FALSE) would
// overwrite a number being typed.
void CFacingElementsDialog::OnMouseMove(UINT, CPoint pt) {
  ReadFieldsQuietly();
  double x = 0, y = 0;
  const bool inside = PointUnder(pt, &x, &y);
  FrameReadout(inside, x, y, m_lengthFactor, m_isEnglish != 0, 2, m_cursorXText, m_cursorYText);
  SetDlgItemText(FRAME_ID_READOUT_X, m_cursorXText);
  SetDlgItemText(FRAME_ID_READOUT_Y, m_cursorYText);
}

void CFacingElementsDialog::OnFacingType(int type) {
  // Collects the typed numbers before UpdateData(FALSE) rewrites every field. The type is assigned
  // afterwards, as this exchange sets m_facingType too.
  UpdateData(TRUE);
  m_facingType = type;
  const int show = type == FACING_BLOCKS ? SW_SHOW : SW_HIDE;
  for (int id : {IDC_UNIT_HEIGHT_CAPTION, IDC_UNIT_HEIGHT, IDC_UNIT_HEIGHT_UNIT})
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show);
  UpdateData(FALSE);
  InvalidateDrawingArea();
}

// Works on the numbers in display units and leaves the interface strengths alone. A number changed
// here no longer equals its baseline, so OK stores the truncated one.
void CFacingElementsDialog::OnTruncate() {
  UpdateData(TRUE);
  for (double* v : {&m_unitWeight, &m_unitDepth, &m_unitHeight}) *v = TruncateToThousandths(*v);
  UpdateData(FALSE);
}

// The numbers are entered directly in display units, with separate round values for each system:
// 0.3 m would be 0.984 ft, but the English default is 1.0. The project stays unchanged until OK.
// DefaultExtent has to run before UpdateData(FALSE) so that its point numbers reach the fields
// too.
void CFacingElementsDialog::OnDefault() {
  const bool english = m_isEnglish != 0;
  m_unitWeight = english ? 127.0 : 20.0;
  m_unitDepth = english ? 1.0 : 0.3;
  m_unitHeight = english ? 0.67 : 0.2;
  m_facingType = FACING_BLOCKS;
  for (double* group : {m_stackedUnits, m_unitFoundation}) {
    group[0] = 0.0;
    group[1] = 20.0;
    group[2] = 1.0;
    group[3] = 1.0;
  }
  DefaultExtent();
  UpdateData(FALSE);
  InvalidateDrawingArea();
}

void CFacingElementsDialog::OnOkCommand() {
  if (!OkButtonPressed(*this, [this](int id) { return NextField(id); })) return;
  if (!CheckValues() || !CheckExtent()) return;
  WriteValues();
  WriteExtent();
  EndDialog(IDOK);
}

int CFacingElementsDialog::NextField(int id) const {
  const int chain[7] = {IDC_UNIT_WEIGHT, IDC_UNIT_DEPTH, IDC_UNIT_HEIGHT, IDC_STACKED_FIRST, IDC_STACKED_FIRST + 1,
                        IDC_STACKED_FIRST + 2, IDC_STACKED_FIRST + 3};
  // The last entry has no successor in the table, so 1048 falls through to the derived dialog,
  // while 1024 leads to 1028.
  for (int k = 0; k + 1 < 7; ++k)
    if (id == chain[k]) return chain[k + 1];
  return NextFieldAfterStackedUnits(id);
}

bool CFacingElementsDialog::CheckValues() {
  struct Check {
    bool fails;
    void (CPolicing::*message)();
    int focus;
  };
  const double* bb = m_stackedUnits;
  const double* bf = m_unitFoundation;
  const double fsLeast = input_range::kLeastFacingSafetyFactor;
  // All conditions are evaluated while the table is built, but only the first failing row is
  // reported, so row order is message order. The values are in display units, hence the factor on
  // the unit weight limit. A weight equal to its limit fails; a safety factor equal to the least
  // one passes.
  const Check checks[] = {
      {m_unitWeight <= input_range::kFacingUnitWeightAboveSi * m_unitWeightFactor, &CPolicing::SetError1153, IDC_UNIT_WEIGHT},
      {m_unitDepth <= 0, &CPolicing::SetError1123, IDC_UNIT_DEPTH},
      {m_unitHeight <= 0, &CPolicing::SetError1125, IDC_UNIT_DEPTH},
      {bb[0] < 0, &CPolicing::SetError1128, IDC_STACKED_FIRST + 2},
      {bf[0] < 0, &CPolicing::SetError1128, IDC_FOUNDATION_FIRST + 2},
      {!input_range::kFacingFriction.Takes(bb[1]), &CPolicing::SetError1129, IDC_STACKED_FIRST + 3},
      {!input_range::kFacingFriction.Takes(bf[1]), &CPolicing::SetError1129, IDC_FOUNDATION_FIRST + 3},
      {bb[2] < fsLeast, &CPolicing::SetError1127, IDC_STACKED_FIRST + 2},
      {bb[3] < fsLeast, &CPolicing::SetError1127, IDC_STACKED_FIRST + 3},
      {bf[2] < fsLeast, &CPolicing::SetError1127, IDC_FOUNDATION_FIRST + 2},
      {bf[3] < fsLeast, &CPolicing::SetError1127, IDC_FOUNDATION_FIRST + 3},
  };
  for (const Check& c : checks) {
    if (!c.fails) continue;
    ShowPolicing([&c](CPolicing& box) { (box.*c.message)(); });
    GotoDlgCtrlId(c.focus);
    return false;
  }
  return true;
}

void CFacingElementsDialog::WriteValues() {
  theApp.m_facingType = m_facingType;
  const auto values = Values();
  for (size_t k = 0; k < values.size(); ++k) {
    const Value& v = values[k];
    // Exact comparison works because both numbers come from the same field text. An untouched
    // field keeps the stored value bit for bit, where dividing rounded text by the factor could
    // shift it. Typing the opening number again also counts as no change.
    if (*v.shown != m_shownAtOpening[k]) *v.stored = *v.shown / v.factor;
  }
}
