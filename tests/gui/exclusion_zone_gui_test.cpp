// The three exclusion-zone dialogs under the wx backend, in simplified and in general geometry,
// with a zone switched on: each opens and draws the slope with the zone; a real click on "No"
// takes the zone away from the picture, and Cancel leaves the zone switched on in the project.
// The critical circle of the rotational run shows only while its results stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "search/ExclusionZone2P.h"
#include "search/ExclusionZone3P.h"
#include "search/ExclusionZoneGlobal.h"

namespace {

using namespace user;

// A zone of five points from the toe, switched on in all three blocks.
void Zones(double dx, double dy) {
  const double x[5] = {2, 5, 6, 4, 1.5}, y[5] = {2, 1.5, 4, 5.5, 4};
  for (ExclusionZoneBlock z : {GlobalExclusionZone(theApp), TwoPartExclusionZone(theApp), ThreePartExclusionZone(theApp)}) {
    z.used = EXCLUSION_ZONE_YES;
    z.count = 5;
    for (int i = 0; i < 10; ++i) {
      z.x[i] = x[i < 5 ? i : 0] + dx;
      z.y[i] = y[i < 5 ? i : 0] + dy;
    }
  }
}

// A simplified slope 6 m high with reinforcement, a phreatic surface, strip loads, a surcharge
// and the critical circle of a rotational run.
void SimplifiedProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 6;
  for (int i = 0; i < 6; ++i) {
    a.m_reinfElevation[i] = 0.5 + i;
    a.m_reinfFrontXSimple[i] = a.m_reinfElevation[i] / std::tan(a.m_slopeAngle * DEGREES_TO_RADIANS);
    a.m_reinfLength[i] = 5.0;
    a.m_reinfTypeIndex[i] = 0;
  }
  a.m_surchargeLoad[0] = 10.0;
  a.m_useStripLoads = 1;
  for (int k = 0; k < 3; ++k) {
    a.m_stripForce[k] = 20.0;
    a.m_stripWidth[k] = 1.0;
    a.m_stripDistance[k] = 2.0 + 3.0 * k;
  }
  a.m_rotCritXc = -1.0;
  a.m_rotCritYc = 9.0;
  a.m_rotCritRadius = std::hypot(1.5, 9.0);
  a.m_rotCritXDown = 0.5;
  a.m_rotCritYDown = 0.0;
  a.m_rotCritXUp = -1.0 + std::sqrt(a.m_rotCritRadius * a.m_rotCritRadius - 9.0);
  a.m_rotCritYUp = 6.0;
  a.m_rotCritFs = 1.3;
  a.m_rotationalAnalysisDone = 1;
  Zones(0.0, 0.0);
}

// A general slope: level ground in front of the toe at x = 10, a face rising 10 m, a crest, two
// soils below, a phreatic surface and a surcharge on the crest.
void GeneralProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 40.0};
  const double gy[4] = {2.0, 2.0, 12.0, 12.0};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gy[i];
    a.m_gridY[1][i] = -2.0;
    a.m_gridPhreaticY[i] = i < 2 ? 1.0 : 5.0;
  }
  for (int i = 4; i < 150; ++i) a.m_gridX[i] = 1040.0 + 10.0 * i;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
  a.m_generalViewZoom = 0.75;
  a.m_waterOption = WATER_PHREATIC;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_surchargeLoad[0] = 10.0;
  a.m_surchargeStartX[0] = 22.0;
  a.m_surchargeEndX[0] = 32.0;
  Zones(0.0, 0.0);
}

// The zone dialog `dlg` (screenshot `shot`), then "No" (screenshot `shot`_off), then Cancel.
void ZoneOnAndOff(CDialog& dlg, const std::string& shot, ExclusionZoneBlock zone) {
  const std::string off = shot + "_off";
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    ShootTopDialog(shot.c_str());
    ClickControl(dlg, 1103);  // No
    Pause(400);
    ShootTopDialog(off.c_str());
    ClickControl(dlg, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_GT(pixels::Differing(Shot(shot.c_str()), Shot(off.c_str())), 300) << shot << ": the zone's hatching";
  EXPECT_EQ(zone.used, EXCLUSION_ZONE_YES) << shot << ": Cancel keeps the zone";
}

TEST(ExclusionZoneUnderWx, SimplifiedSlope) {
  SimplifiedProject();
  {
    CExclusionZoneGlobal dlg;
    ZoneOnAndOff(dlg, "zone_global_simplified", GlobalExclusionZone(theApp));
  }
  {
    CExclusionZone2P dlg;
    ZoneOnAndOff(dlg, "zone_2p_simplified", TwoPartExclusionZone(theApp));
  }
  {
    CExclusionZone3P dlg;
    ZoneOnAndOff(dlg, "zone_3p_simplified", ThreePartExclusionZone(theApp));
  }
}

// The critical circle shows only while the rotational run's results stand: once a change of the
// input cleared them, the zone dialog draws no circle.
TEST(ExclusionZoneUnderWx, CriticalCircleOnlyWhileTheRotationalResultsStand) {
  SimplifiedProject();
  theApp.m_exclusionZoneGlobalUsed = EXCLUSION_ZONE_NO;
  auto shoot = [](const char* shot) {
    CExclusionZoneGlobal dlg;
    DoModalByHand(dlg, [&] {
      if (!WaitForDialog(dlg)) return;
      ShootTopDialog(shot);
      ClickControl(dlg, IDCANCEL);
    });
  };
  shoot("zone_circle_results");
  theApp.m_rotationalAnalysisDone = 0;
  shoot("zone_circle_cleared");
  theApp.m_rotationalAnalysisDone = 1;
  shoot("zone_circle_again");
  // The circle (its white arc over the soils and its centre dot) is all that tells them apart.
  EXPECT_GT(pixels::Differing(Shot("zone_circle_results"), Shot("zone_circle_cleared")), 150);
  EXPECT_GT(pixels::Differing(Shot("zone_circle_cleared"), Shot("zone_circle_again")), 150);
}

TEST(ExclusionZoneUnderWx, GeneralGeometry) {
  GeneralProject();
  {
    CExclusionZoneGlobal dlg;
    ZoneOnAndOff(dlg, "zone_global_general", GlobalExclusionZone(theApp));
  }
  {
    CExclusionZone2P dlg;
    ZoneOnAndOff(dlg, "zone_2p_general", TwoPartExclusionZone(theApp));
  }
  {
    CExclusionZone3P dlg;
    ZoneOnAndOff(dlg, "zone_3p_general", ThreePartExclusionZone(theApp));
  }
}

}  // namespace
