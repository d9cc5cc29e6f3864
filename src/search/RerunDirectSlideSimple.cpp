/*
 * Supplies the simplified-geometry side of the single-surface re-run dialog: it loads one layer's
 * trial range, proposes a default, paints the slope with its trial points and writes an accepted
 * range back. m_rerunLayer picks the entry in the project's trial arrays. The m_cur members and
 * the fields hold display units, so loading multiplies by m_lengthFactor, while drawing and
 * storing divide by it.
 */
#include "search/RerunDirectSlideSimple.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "search/DomainCommon.h"
#include "ui/SimplifiedSlopePicture.h"

CRerunDirectSlideSimple::CRerunDirectSlideSimple(CWnd* parent)
    : CRerunDirectSlideDialog(IDD, false, theApp.m_simpleViewScale, theApp.m_simpleViewShiftY,
                              theApp.m_simpleViewShiftX, parent),
      m_curX1(0),
      m_curX2(0),
      m_curSegments(0) {}

void CRerunDirectSlideSimple::LoadCurrent() {
  const int i = m_rerunLayer;
  const double f = m_lengthFactor;
  m_curX1 = theApp.m_dsTrialX1[i] * f;
  m_curX2 = theApp.m_dsTrialX2[i] * f;
  m_curSegments = theApp.m_dsTrialSegments[i];
  // Mapping scales by m_slopeHeight, which stays 0 until this copy has been made.
  CopySimplifiedSlope(theApp);
}

double CRerunDirectSlideSimple::FrontEnd(int i) const { return theApp.m_reinfFrontXSimple[i]; }

void CRerunDirectSlideSimple::DefaultRange(double& x1, double& x2, int& n) const {
  const int i = m_rerunLayer;
  // The foundation has no front end and length of its own: it gets the search domain's defaults.
  if (i == FOUNDATION_INTERFACE)
    SimplifiedFoundationDefault(m_maxReinfLength, m_lengthFactor, x1, x2);
  else
    SimplifiedLayerDefault(theApp.m_reinfFrontXSimple[i], theApp.m_reinfLength[i], m_lengthFactor, 0.01, x1, x2);
  n = 5;
}

bool CRerunDirectSlideSimple::Mapping(DomainMapping& toe) const { return SimplifiedMapping(m_slopeHeight, toe); }

void CRerunDirectSlideSimple::PaintFigure(CDC& dc, const DomainMapping& toe) {
  SimplifiedPictureParams p = SimplifiedPicture(toe);
  p.belowToeSeparately = true;
  p.layersInRed = true;
  SimplifiedSlopePicture picture(dc, theApp, p);

  DrawSlopeUnderPoints(dc, picture);
  // The project's trial points, the surface being re-run as its fields stand.
  const double f = m_lengthFactor;
  // The edited surface takes its values from the fields, divided back because the mapping expects
  // project lengths: with a factor of 2, a field of 30 is plotted at 15.
  auto points = [&](int e, double y) {
    const bool edited = e == m_rerunLayer;
    const double x1 = edited ? m_x1 / f : theApp.m_dsTrialX1[e];
    const double x2 = edited ? m_x2 / f : theApp.m_dsTrialX2[e];
    DrawTrialPoints(dc, toe.X(x1), toe.X(x2), y, edited ? m_segments : theApp.m_dsTrialSegments[e]);
  };
  for (int i = 0; i < m_numReinfLayers; ++i) points(i, toe.Y(theApp.m_reinfElevation[i]));
  points(FOUNDATION_INTERFACE, toe.Y(0.0));
  const int i = m_rerunLayer;
  // This marks the range held in the m_cur members, which can differ from the fields drawn above.
  DrawEditedRange(dc, toe.X(m_curX1 / f), toe.X(m_curX2 / f),
                  toe.Y(i == FOUNDATION_INTERFACE ? 0.0 : theApp.m_reinfElevation[i]), m_curSegments > 0);
  picture.DrawBelowToeLayers();
  if (theApp.m_reinforcementChoice != REINF_NONE) picture.DrawSoilLegend(m_frameLeft, m_frameRight, m_frameBottom);
  picture.DrawHeightDimension();
}

CrackZone CRerunDirectSlideSimple::Crack() { return SimplifiedCrackZone(theApp); }

// The arrays need room for m_numReinfLayers entries. The re-run layer gets its current range,
// which may not be stored yet.
void CRerunDirectSlideSimple::RangesForCrack(double* x1, double* x2) const {
  for (int j = 0; j < m_numReinfLayers; ++j) {
    x1[j] = j == m_rerunLayer ? m_curX1 / m_lengthFactor : theApp.m_dsTrialX1[j];
    x2[j] = j == m_rerunLayer ? m_curX2 / m_lengthFactor : theApp.m_dsTrialX2[j];
  }
}

// The ends have separate flags, so an end that is not flagged keeps its project value without a
// round trip through display units.
void CRerunDirectSlideSimple::StoreRange(bool x1, bool x2) {
  if (x1) theApp.m_dsTrialX1[m_rerunLayer] = m_curX1 / m_lengthFactor;
  if (x2) theApp.m_dsTrialX2[m_rerunLayer] = m_curX2 / m_lengthFactor;
}

void CRerunDirectSlideSimple::BuildProfile() {
  BuildProfileSimplified(theApp);
}
