/*
 * Supplies the simplified slope's share of the direct-sliding domain dialog: its stored tables,
 * picture, OK checks and default ranges. X runs from the toe, so the working tables are compared
 * with layer positions in metres after multiplying these by the length factor. PaintFigure builds
 * the scene in layers and passes callbacks to the base class, which supplies the trial points and
 * the wedge fan. CheckEntries looks at the working tables and shows at most one message.
 */
#include "search/DirectslideSimpleDomain.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "input/InputDialogCommon.h"
#include "search/DomainCommon.h"
#include "ui/SimplifiedSlopePicture.h"

CDirectslideSimpleDomain::CDirectslideSimpleDomain(CWnd* parent)
    : CDirectslideDomainDialog(IDD,
                               Kind{false, "Search Domain for  TRANSLATIONAL ANALYSIS -- Simplified Geometry",
                                    "Data input for :\nFoundation and\nReinforced Soil\nInterface"},
                               theApp.m_simpleViewScale, theApp.m_simpleViewShiftY, theApp.m_simpleViewShiftX,
                               parent) {}

double* CDirectslideSimpleDomain::StoredX1() const { return theApp.m_dsTrialX1; }
double* CDirectslideSimpleDomain::StoredX2() const { return theApp.m_dsTrialX2; }
double CDirectslideSimpleDomain::FrontEnd(int i) const { return theApp.m_reinfFrontXSimple[i]; }

void CDirectslideSimpleDomain::CopyGeometry() {
  CopySimplifiedSlope(theApp);
}

bool CDirectslideSimpleDomain::Mapping(DomainMapping& toe) const { return SimplifiedMapping(m_slopeHeight, toe); }

void CDirectslideSimpleDomain::FindWedgeGroundPoint(double y0, double xFront, double x0, double angle) {
  // The result goes into members, so each call overwrites the last; PaintFigure copies them out
  // straight after its call.
  const WedgeGroundPoint p = FindWedgeGroundPointSimple(theApp, y0, xFront, x0, angle);
  m_wedgeGroundX = p.x;
  m_wedgeGroundY = p.y;
}

void CDirectslideSimpleDomain::PaintFigure(CDC& dc, const DomainMapping& toe) {
  SimplifiedPictureParams p = SimplifiedPicture(toe);
  p.belowToeSeparately = true;
  SimplifiedSlopePicture picture(dc, theApp, p);

  DrawSlopeUnderPoints(dc, picture);
  // The layers below the toe are held back from the main picture by belowToeSeparately and drawn
  // in this callback, after the trial points of the layers.
  DrawDomainPoints(dc, toe, [&] { picture.DrawBelowToeLayers(); });
  if (theApp.m_reinforcementChoice != REINF_NONE) picture.DrawSoilLegend(m_frameLeft, m_frameRight, m_frameBottom);
  picture.DrawHeightDimension();
  if (m_showAllWedges == 1)
    DrawFan(dc, toe, false, [this](double front, double elevation, double x, double angle) {
      // The fan passes the front before the elevation, while FindWedgeGroundPoint takes the
      // elevation first.
      FindWedgeGroundPoint(elevation, front, x, angle);
      return WedgeGroundPoint{true, m_wedgeGroundX, m_wedgeGroundY};
    });
  dc.SetBkMode(TRANSPARENT);
  DrawExclusionZone2P(dc, toe, theApp);
  picture.DrawFacing();
}

// Scans all entries before choosing a message, so the order of the tests below, not the order of
// the layers, decides which fault is reported. Each index keeps the last offender: if layers 0 and
// 3 both start too far forward, startOut is 3 and the message receives 4.
bool CDirectslideSimpleDomain::CheckEntries() {
  const double f = m_lengthFactor;
  const int layers = std::clamp(m_numReinfLayers, 0, 100);
  int startOut = -1, endOut = -1, order = -1, count = -1;
  for (int i = 0; i < layers; ++i) {
    const double front = theApp.m_reinfFrontXSimple[i] * f;
    const double rear = front + theApp.m_reinfLength[i] * f;
    // The margin is in display units: with a front at 2.0, X1 = 2.0 is refused and 2.02 passes.
    // The rear end has no margin, and X2 may lie exactly on it.
    if (m_trialX1[i] <= front + 0.01) startOut = i;
    if (m_trialX2[i] > rear) endOut = i;
    if (m_trialX2[i] < m_trialX1[i]) order = i;
    if (m_trialSegments[i] < 0 || m_trialSegments[i] > 50) count = i;
  }
  const int e = FOUNDATION_INTERFACE;
  // The foundation is tested after the layers and so takes over `order` or `count` when it fails
  // too. Equal X1 and X2 pass, as do 0 and 50 segments.
  if (m_trialX2[e] < m_trialX1[e]) order = e;
  if (m_trialSegments[e] < 0 || m_trialSegments[e] > 50) count = e;

  if (theApp.m_reinforcementChoice == REINF_NONE) {
    ShowPolicing([](CPolicing& box) { box.SetError2211(); });
  } else if (startOut >= 0) {
    ShowPolicing([startOut](CPolicing& box) { box.SetError2212Start(startOut + 1); });
  } else if (endOut >= 0) {
    ShowPolicing([endOut](CPolicing& box) { box.SetError2212End(endOut + 1); });
  } else if (m_trialX1[e] <= 0.01) {
    // The foundation has no front end of its own, so X1 is measured against the toe at 0 and X2
    // against the longest layer.
    ShowPolicing([](CPolicing& box) { box.SetError2214(); });
  } else if (m_trialX2[e] > m_maxReinfLength * f) {
    ShowPolicing([](CPolicing& box) { box.SetError2215(); });
  } else if (order >= 0) {
    ShowPolicing([order](CPolicing& box) { box.SetError2216(order); });
  } else if (count >= 0) {
    ShowPolicing([count](CPolicing& box) { box.SetError22170(count); });
  } else {
    return true;
  }
  return false;
}

CrackZone CDirectslideSimpleDomain::Crack() { return SimplifiedCrackZone(theApp); }

void CDirectslideSimpleDomain::BuildProfile() {
  BuildProfileSimplified(theApp);
}

// Fills only the working tables; the project's stored ranges are not touched here. Entries beyond
// the layers in use keep their values, and five segments mean six trial points.
void CDirectslideSimpleDomain::DefaultEntries() {
  const double f = m_lengthFactor;
  const int layers = std::clamp(m_numReinfLayers, 0, 100);
  for (int i = 0; i < layers; ++i) {
    SimplifiedLayerDefault(theApp.m_reinfFrontXSimple[i], theApp.m_reinfLength[i], f, 0.1, m_trialX1[i],
                           m_trialX2[i]);
    m_trialSegments[i] = 5;
  }
  const int e = FOUNDATION_INTERFACE;
  SimplifiedFoundationDefault(m_maxReinfLength, f, m_trialX1[e], m_trialX2[e]);
  m_trialSegments[e] = 5;
}
