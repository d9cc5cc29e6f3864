/*
 * Supplies the re-run dialog with the ranges of the general geometry. LoadCurrent turns the stored
 * metres from the toe into absolute display values for all 101 surfaces; the figure and the crack
 * check read those arrays, and StoreRange converts the edited surface back. The later conversions
 * use the m_toeX set in LoadCurrent, so it has to run first. DefaultRange reads the project rather
 * than the arrays, which discards the edits made since opening.
 */
#include "search/RerunDirectSlideComplex.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "ui/GeneralDomainPicture.h"

CRerunDirectSlideComplex::CRerunDirectSlideComplex(CWnd* parent)
    : CRerunDirectSlideDialog(IDD, true, theApp.m_generalViewZoom, theApp.m_generalViewShiftY,
                              theApp.m_generalViewShiftX, parent),
      m_layerX1{},
      m_layerX2{},
      m_layerSegments{},
      m_numSoilLayers(1) {}

void CRerunDirectSlideComplex::LoadCurrent() {
  m_ground.Make(theApp);
  m_toeX = m_ground.ToeX();
  m_toeY = m_ground.ToeY();
  const double f = m_lengthFactor;
  for (int s = 0; s < 101; ++s) {
    // A stored X1 of 2 m with the toe at 10 m becomes 6.56168 + 32.8084 = 39.37008 in feet.
    m_layerX1[s] = theApp.m_dsTrialX1General[s] * f + m_toeX * f;
    m_layerX2[s] = theApp.m_dsTrialX2General[s] * f + m_toeX * f;
    // A stored N above the largest count is lowered at once, in the project too.
    if (theApp.m_dsTrialSegments[s] > 50) theApp.m_dsTrialSegments[s] = 50;
    m_layerSegments[s] = theApp.m_dsTrialSegments[s];
  }
  m_numSoilLayers = theApp.m_numSoilLayers;
}

double CRerunDirectSlideComplex::FrontEnd(int i) const { return theApp.m_reinfFrontX[i]; }

void CRerunDirectSlideComplex::DefaultRange(double& x1, double& x2, int& n) const {
  const int i = m_rerunLayer;
  const double f = m_lengthFactor;
  x1 = theApp.m_dsTrialX1General[i] * f + m_toeX * f;
  x2 = theApp.m_dsTrialX2General[i] * f + m_toeX * f;
  n = theApp.m_dsTrialSegments[i];
}

bool CRerunDirectSlideComplex::Mapping(DomainMapping& toe) const { return GeneralMapping(m_ground, toe); }

void CRerunDirectSlideComplex::PaintFigure(CDC& dc, const DomainMapping& toe) {
  m_ground.Make(theApp);
  const GeneralDomainTransform t = GeneralTransform();
  GeneralPicturePens pens = GeneralPicturePens::DirectSliding();
  pens.surcharge[0] = RGB(0, 128, 0);
  pens.surcharge[1] = RGB(255, 0, 0);
  pens.surcharge[2] = RGB(128, 0, 128);
  GeneralDomainPicture picture(dc, theApp, m_ground, t, 0, m_lineLoadFactor, m_clientWidth, m_clientHeight, pens);
  // The order of drawing decides what covers what: the trial points lie over this lower part, the
  // edited range over the points, and DrawAbove over both.
  picture.DrawBeneath([&] { DrawGridlines(dc); });
  // Every layer's trial points (the foundation has none here), the surface being re-run with the
  // N of its field.
  const double f = m_lengthFactor;
  // The mapping expects metres from the toe, so absolute display values are converted back first:
  // 39.37008 ft is 12 m, and 12 - 10 = 2 m.
  auto x = [&](double display) { return toe.X(display / f - m_toeX); };
  for (int i = 0; i < m_numReinfLayers; ++i)
    DrawTrialPoints(dc, x(m_layerX1[i]), x(m_layerX2[i]), toe.Y(theApp.m_reinfElevation[i]),
                    i == m_rerunLayer ? m_segments : m_layerSegments[i]);
  const int i = m_rerunLayer;
  // The foundation interface lies at the level of the toe, hence elevation 0 instead of an entry
  // in the layer table.
  DrawEditedRange(dc, x(m_layerX1[i]), x(m_layerX2[i]),
                  toe.Y(i == FOUNDATION_INTERFACE ? 0.0 : theApp.m_reinfElevation[i]), true);
  picture.DrawAbove();
}

CrackZone CRerunDirectSlideComplex::Crack() { return GeneralCrackZone(theApp); }

void CRerunDirectSlideComplex::RangesForCrack(double* x1, double* x2) const {
  for (int j = 0; j < m_numReinfLayers; ++j) {
    // Only the unit factor is removed and the toe offset stays, unlike in StoreRange, so the
    // results are absolute metres. Entries from m_numReinfLayers on are left untouched.
    x1[j] = m_layerX1[j] / m_lengthFactor;
    x2[j] = m_layerX2[j] / m_lengthFactor;
  }
}

void CRerunDirectSlideComplex::StoreRange(bool x1, bool x2) {
  const int i = m_rerunLayer;
  // The reverse of the conversion in LoadCurrent, applied to this one surface.
  if (x1) theApp.m_dsTrialX1General[i] = m_layerX1[i] / m_lengthFactor - m_toeX;
  if (x2) theApp.m_dsTrialX2General[i] = m_layerX2[i] / m_lengthFactor - m_toeX;
}

void CRerunDirectSlideComplex::BuildProfile() {
  BuildProfileGeneral(theApp);
}
