/*
 * Answers, with abscissas measured on the ground grid, what the shared sliding dialog leaves open:
 * where the ranges are stored, where a layer starts, how the picture is stacked, which entries are
 * refused and what the defaults are. CopyGeometry has to run first, because painting, checks and
 * defaults build on the ground copy and the toe offsets it sets. Trial ranges are held in display
 * units with the toe's abscissa included, while the project's front ends and lengths are metres
 * from the toe, so both the factor and the toe enter the comparisons.
 */
#include "search/DirectslideComplexDomain.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "app/SearchDomainFit.h"
#include "input/InputDialogCommon.h"
#include "ui/GeneralDomainPicture.h"

CDirectslideComplexDomain::CDirectslideComplexDomain(CWnd* parent)
    : CDirectslideDomainDialog(IDD,
                               Kind{true, "Search Domain for  TRANSLATIONAL ANALYSIS -- General Geometry",
                                    "Data input for :\nInterface at\nToe elevation"},
                               theApp.m_generalViewZoom, theApp.m_generalViewShiftY, theApp.m_generalViewShiftX,
                               parent) {}

double* CDirectslideComplexDomain::StoredX1() const { return theApp.m_dsTrialX1General; }
double* CDirectslideComplexDomain::StoredX2() const { return theApp.m_dsTrialX2General; }
double CDirectslideComplexDomain::FrontEnd(int i) const { return theApp.m_reinfFrontX[i]; }

void CDirectslideComplexDomain::CopyGeometry() {
  // The toe is read from the fresh copy, so Make has to come first.
  m_ground.Make(theApp);
  m_toeX = m_ground.ToeX();
  m_toeY = m_ground.ToeY();
}

bool CDirectslideComplexDomain::Mapping(DomainMapping& toe) const { return GeneralMapping(m_ground, toe); }

// The elevation comes before the abscissa, as in the function called; both are doubles, so a swap
// would compile unnoticed.
void CDirectslideComplexDomain::FindWedgeGroundPoint(double y0, double x0, double angle) {
  const WedgeGroundPoint p = FindWedgeGroundPointGeneral(theApp, y0, x0, angle);
  m_wedgeGroundX = p.x;
  m_wedgeGroundY = p.y;
}

// Later calls draw over earlier ones, so their order decides what stays visible; the facing comes
// last. The ray search on the grid does not need a layer's front end, hence the unnamed first
// argument of the fan's callback.
void CDirectslideComplexDomain::PaintFigure(CDC& dc, const DomainMapping& toe) {
  const GeneralDomainTransform t = GeneralTransform();
  GeneralDomainPicture picture(dc, theApp, m_ground, t, m_facingOn, m_lineLoadFactor, m_clientWidth, m_clientHeight,
                               GeneralPicturePens::DirectSliding());
  picture.DrawBeneath();
  DrawDomainPoints(dc, toe, [] {});
  DrawGridlines(dc);
  picture.DrawAbove();
  if (m_showAllWedges == 1)
    DrawFan(dc, toe, true, [](double, double elevation, double x, double angle) {
      return FindWedgeGroundPointGeneral(theApp, elevation, x, angle);
    });
  dc.SetBkMode(TRANSPARENT);
  DrawExclusionZone2P(dc, toe, theApp);
  picture.DrawFacing();
}

// Finds the first grid point beyond the front end, and from there the first one below the layer;
// the piece of ground before it gives the abscissa xc where the surface passes the layer's level.
// With points (10, 5) and (14, 3) and a layer at elevation 4, xc = 10 + 4 * 1 / 2 = 12, so a layer
// starting at 3 may be 9 long: a rear end exactly at xc still passes.
bool CDirectslideComplexDomain::Embedded(int i) const {
  const GeneralDomainGround& g = m_ground;
  const double xf = m_toeX + theApp.m_reinfFrontX[i];
  const double e = theApp.m_reinfElevation[i] + m_toeY;
  const int n = g.count + 5;
  int j = 0;
  while (j < n && !(g.x[j] > xf)) ++j;
  while (j < n && !(g.y[0][j] < e)) ++j;
  // Beyond the front end the ground never drops below the layer, so there is nowhere for it to
  // come out.
  if (j >= n) return true;
  // The ground comes down through the layer's level between points j - 1 and j.
  double xc = g.x[j];
  if (j > 0) {
    const double x0 = g.x[j - 1], y0 = g.y[0][j - 1], y1 = g.y[0][j];
    // A nearly level piece would bring the divisor close to zero, so its left end serves as the
    // crossing.
    xc = std::fabs(y0 - y1) < 0.0001 ? x0 : x0 + (g.x[j] - x0) * (y0 - e) / (y0 - y1);
  }
  return !(xf + theApp.m_reinfLength[i] > xc);
}

bool CDirectslideComplexDomain::CheckEntries() {
  const double f = m_lengthFactor;
  const double toe = m_toeX * f;
  const int layers = std::clamp(m_numReinfLayers, 0, 100);
  int startOut = -1, order = -1, count = -1, loose = -1;
  for (int i = 0; i < layers; ++i) {
    const double front = theApp.m_reinfFrontX[i] * f;
    // With the toe at 10 and a front end of 2, both in display units, an X1 of 12.005 is refused
    // and 12.02 passes.
    if (m_trialX1[i] - toe <= front + 0.01) startOut = i;
    if (m_trialX2[i] < m_trialX1[i]) order = i;
    if (m_trialSegments[i] < 0 || m_trialSegments[i] > 50) count = i;
    // Layers past the first one that leaves the ground are not looked at.
    if (!Embedded(i)) {
      loose = i;
      break;
    }
  }
  // Tested after the layers, so a failing foundation entry replaces the layer noted in order or
  // count.
  const int e = FOUNDATION_INTERFACE;
  if (m_trialX2[e] < m_trialX1[e]) order = e;
  if (m_trialSegments[e] < 0 || m_trialSegments[e] > 50) count = e;

  // One message per attempt, by precedence: a bad count is reported only when nothing else is
  // wrong.
  if (startOut >= 0) {
    ShowPolicing([startOut](CPolicing& box) { box.SetError2212Start(startOut + 1); });
  } else if (m_trialX1[e] <= toe + 0.01) {
    ShowPolicing([](CPolicing& box) { box.SetError2210(); });
  } else if (order >= 0) {
    ShowPolicing([order](CPolicing& box) { box.SetError2206(order); });
  } else if (loose >= 0) {
    ShowPolicing([loose](CPolicing& box) { box.SetError26071(loose + 1); });
  } else if (count >= 0) {
    ShowPolicing([count](CPolicing& box) { box.SetError22171(count); });
  } else {
    return true;
  }
  return false;
}

CrackZone CDirectslideComplexDomain::Crack() { return GeneralCrackZone(theApp); }

void CDirectslideComplexDomain::BuildProfile() {
  BuildProfileGeneral(theApp);
}

void CDirectslideComplexDomain::DefaultEntries() {
  const double f = m_lengthFactor, t = m_toeX;
  auto onGround = [&](double shown) { return ShownXOntoGround(theApp, shown, t, f); };
  const int layers = std::clamp(m_numReinfLayers, 0, 100);
  for (int i = 0; i < layers; ++i) {
    // X2 is built on the rounded X1 before that is moved onto the ground, so the order of these
    // lines matters. With toe 10, front end 1.53, length 6 and factor 1, X1 is trunc(117.8) / 10 =
    // 11.7 and X2 is trunc(175.5) / 10 = 17.5, just short of the rear end at 17.53 (before
    // onGround).
    m_trialX1[i] = std::trunc(((t + theApp.m_reinfFrontX[i] + 0.2) * f + 0.05) * 10.0) / 10.0;
    m_trialX2[i] = onGround(std::trunc(((theApp.m_reinfLength[i] - 0.1) * f + m_trialX1[i] - 0.05) * 10.0) / 10.0);
    m_trialX1[i] = onGround(m_trialX1[i]);
    m_trialSegments[i] = 5;
  }
  const int e = FOUNDATION_INTERFACE;
  m_trialX1[e] = onGround(t * f + 0.2);
  // Without layers the range is a tenth long. Otherwise toe 10 and a longest layer of 6 at factor
  // 1 give trunc(158.5) / 10 = 15.8.
  m_trialX2[e] = onGround(m_maxReinfLength < 0.001
                              ? t * f + 0.3
                              : std::trunc(((t + m_maxReinfLength) * f + 0.05 - 0.2) * 10.0) / 10.0);
  m_trialSegments[e] = 5;
}
