/*
 * Adds the extent of the facing to the shared dialog. The From and To numbers are turned into a
 * table of segments, rebuilt whenever either changes, and checked against a copy of the surface
 * made at opening. On OK the segments are searched for one without width before the base class
 * runs its checks; CheckExtent then reports the finding, and WriteExtent stores the extent only if
 * nothing was refused.
 */
#include "input/FacingElements_UpDown.h"

#include <algorithm>
#include <climits>

#include "app/FacingExtent.h"
#include "app/NumericHelpers.h"
#include "input/FacingElementExcept.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "input/InputIds.h"

using namespace input_ids;

namespace {
// Must equal the length of m_segmentStart and m_segmentEnd. The 100 grid points and five extra
// ones below fill at most 105 of the 150 surface entries.
constexpr int kMostSegments = 101;
constexpr int kMostGridPoints = 100;
constexpr int kPointsBeyondGrid = 5;
constexpr const char* kRemovalCaption =
    "Click to remove facing along segments between the extreme predefined points";
}  // namespace

CFacingElements_UpDown::CFacingElements_UpDown(CWnd* parent)
    : CFacingElementsDialog(IDD, "Facing Elements", parent),
      m_surfaceX{},
      m_surfaceY{},
      m_numSoilLayers(theApp.m_numSoilLayers),
      m_showPoints(1),
      m_segmentCount(1),
      m_fromPoint(GetFacingExtent(theApp).firstPoint),
      m_toPoint(GetFacingExtent(theApp).lastPoint),
      m_segmentStart{},
      m_segmentEnd{},
      m_surfacePoints(1),
      m_infeasiblePoint(0) {
  m_numReinfLayers = theApp.m_numReinfLayers;
  OnCommandId(kShowPoints, [this] {
    ReadFieldsQuietly();
    m_showPoints = IsDlgButtonChecked(kShowPoints) ? 1 : 0;
    InvalidateDrawingArea();
  });
  OnChangeId(IDC_FROM_POINT, [this] { OnPointNumberChanged(IDC_FROM_POINT, m_fromPoint); });
  OnChangeId(IDC_TO_POINT, [this] { OnPointNumberChanged(IDC_TO_POINT, m_toPoint); });
  OnCommandId(IDC_REMOVAL, [this] { OnRemoval(); });
}

void CFacingElements_UpDown::DoDataExchange(CDataExchange* dx) {
  CFacingElementsDialog::DoDataExchange(dx);
  DDX_Check(dx, kShowPoints, m_showPoints);
  DDX_Text(dx, IDC_FROM_POINT, m_fromPoint);
  DDX_Text(dx, IDC_TO_POINT, m_toPoint);
  DDX_Text(dx, IDC_REMOVAL, m_removalButtonText);
}

BOOL CFacingElements_UpDown::OnInitDialog() {
  m_removalButtonText = kRemovalCaption;
  m_numSoilLayers = theApp.m_numSoilLayers;
  RebuildSegments();
  const int n = std::clamp(theApp.m_gridPointCount, 1, kMostGridPoints);
  const int layers = std::clamp(m_numSoilLayers, 1, 25);
  m_surfacePoints = n;
  for (int i = 0; i < n + kPointsBeyondGrid; ++i) {
    const int from = std::min(i, n - 1);
    // With 40 grid points, indices 40 to 44 lie 1040 to 1044 beyond the last abscissa and repeat
    // its elevations. They keep advancing, so segments on them pass the width test in OnOkCommand.
    m_surfaceX[i] = i < n ? theApp.m_gridX[i] : theApp.m_gridX[n - 1] + 1000.0 + i;
    for (int s = 0; s < layers; ++s) m_surfaceY[s][i] = theApp.m_gridY[s][from];
  }
  // Called last because the base class exchanges the fields, which needs the button caption
  // already set.
  return CFacingElementsDialog::OnInitDialog();
}

// Point numbers start at 1 and grid indices at 0: From 3 and To 6 give three segments starting at
// 2, 3 and 4. The subtraction is done in 64 bits, since typed numbers such as -1 and 2147483647
// would overflow an int. The count is not cut to the table size, so that CheckExtent can refuse
// it; readers must therefore respect both limits.
void CFacingElements_UpDown::RebuildSegments() {
  const long long count = static_cast<long long>(m_toPoint) - m_fromPoint;
  m_segmentCount = static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
  for (int k = 0; k < m_segmentCount && k < kMostSegments; ++k) {
    m_segmentStart[k] = m_fromPoint + k - 1;
    m_segmentEnd[k] = m_segmentStart[k] + 1;
  }
}

void CFacingElements_UpDown::OnPointNumberChanged(int id, int& number) {
  // Read at every keystroke, without a prompt that would interrupt a number half typed; only the
  // field that changed, as the others may be being written.
  ReadIntQuietly(*this, id, number);
  RebuildSegments();
  InvalidateDrawingArea();
}

double CFacingElements_UpDown::InterpolateGroundElevation(double x) const {
  // The leading :: reaches the free function; the bare name would find this method instead. Row 0
  // is the ground surface.
  return ::InterpolateGroundElevation(x, m_surfacePoints, m_surfaceX, m_surfaceY[0]);
}

int CFacingElements_UpDown::NextFieldAfterStackedUnits(int id) const {
  switch (id) {
    case IDC_STACKED_FIRST + 3: return IDC_FROM_POINT;
    case IDC_FROM_POINT: return IDC_TO_POINT;
    case IDC_TO_POINT: return IDC_UNIT_WEIGHT;
    default: return 0;
  }
}

void CFacingElements_UpDown::OnOkCommand() {
  // The leftmost facing segment whose points do not advance to the right, found on the numbers
  // as typed; segments off the surface copy are refused by their own checks.
  ReadFieldsQuietly();
  // The two point numbers are not in the Values() table, so ReadFieldsQuietly leaves them out.
  ReadIntQuietly(*this, IDC_FROM_POINT, m_fromPoint);
  ReadIntQuietly(*this, IDC_TO_POINT, m_toPoint);
  RebuildSegments();
  m_infeasiblePoint = 0;
  const int last = m_surfacePoints + kPointsBeyondGrid - 1;
  for (int k = 0; k < m_segmentCount && k < kMostSegments; ++k) {
    const int i = m_segmentStart[k];
    if (i < 0 || i + 1 > last) continue;
    // Equal abscissas count as well: with x of 0, 5 and 5, index 1 has no width and point 2 is
    // reported.
    if (m_surfaceX[i + 1] - m_surfaceX[i] <= 0) {
      m_infeasiblePoint = i + 1;
      break;
    }
  }
  CFacingElementsDialog::OnOkCommand();
}

bool CFacingElements_UpDown::CheckExtent() {
  if (m_fromPoint < 1) {
    ShowPolicing([](CPolicing& box) { box.SetError1148(); });
    GotoDlgCtrlId(IDC_FROM_POINT);
    return false;
  }
  // With 40 surface points, To may reach 45. The second test matters on large grids: with 100
  // points, From 1 and To 105 lie on the surface but make 104 segments, more than the table holds.
  if (m_toPoint > m_surfacePoints + kPointsBeyondGrid || m_segmentCount > kMostSegments) {
    ShowPolicing([](CPolicing& box) { box.SetError1149(); });
    GotoDlgCtrlId(IDC_TO_POINT);
    return false;
  }
  if (m_infeasiblePoint > 0) {
    const int p = m_infeasiblePoint;
    ShowPolicing([p](CPolicing& box) { box.SetError1138(p); });
    return false;
  }
  return true;
}

void CFacingElements_UpDown::WriteExtent() {
  SetFacingExtent(theApp, FacingExtent{m_fromPoint, m_toPoint, m_segmentCount});
}

void CFacingElements_UpDown::DefaultExtent() {
  // The toe index starts at 0, so index 4 gives points 5 to 6, a single segment starting at the
  // toe.
  m_fromPoint = theApp.m_toeGridIndex + 1;
  m_toPoint = theApp.m_toeGridIndex + 2;
  RebuildSegments();
}

void CFacingElements_UpDown::OnRemoval() {
  CFacingElementExcept removal;
  // These members follow each change of their fields, so the removal dialog works with the extent
  // as typed, not the stored one.
  removal.m_facingFromPoint = m_fromPoint;
  removal.m_facingToPoint = m_toPoint;
  removal.DoModal();
  m_removalButtonText = kRemovalCaption;
  UpdateData(FALSE);
  InvalidateDrawingArea();
}

void CFacingElements_UpDown::DrawFigure(CDC& dc, const FacingFigureView& view) {
  DrawTopDownFacingFigure(dc, theApp, view, m_showPoints == 1, m_fromPoint, m_segmentCount);
}

bool CFacingElements_UpDown::PointUnder(CPoint pt, double* x, double* y) const {
  const GeneralDomainTransform t = TopDownFacingTransform(theApp, FigureView());
  // On false, x and y are left untouched, so callers must look at the result first.
  if (!t.Valid() || !InsideDrawingArea(pt)) return false;
  *x = t.WorldX(pt.x);
  *y = t.WorldY(pt.y);
  return true;
}
