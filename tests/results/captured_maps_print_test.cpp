// The safety maps captured for the printout from the three results windows, as the print selection
// of a general project then offers them.
#include <gtest/gtest.h>

#include <functional>

#include "ResultsTestSupport.h"
#include "ThreePartResultsSupport.h"
#include "TwoPartResultsSupport.h"
#include "app/SettingsFolderGuard.h"
#include "report/PrintSelectComplex.h"

namespace {

struct Capture {
  const char* name;
  int box;
  int section;
  const char* file;
  // Fills the results.
  std::function<void()> fill;
  // Opens their window, shows the map and captures it for the printout.
  std::function<void()> take;
};

void CaptureFromMenu(headless::Driver& d) {
  headless::ExpectPress("CPolicing_2Lines", IDOK);  // the note on captures
  d.Dialog().RouteCommand(32800);
}

TEST(CapturedMapsInPrintSelection, EveryCapturedMapIsOfferedTicked) {
  const Capture captures[] = {
      {"rotational", 1123, PRINT_SAFETY_MAP_ROTATIONAL, "Veldor1.bmp",
       [] {
         results_test::ConfigureSmallSearch(theApp);
         ASSERT_TRUE(RunRotationalAnalysis(theApp));
         theApp.m_rotationalAnalysisDone = 1;
       },
       [] {
         results_test::OpenResults([](headless::Driver& d, CResultsGlobal&) {
           results_test::ExpectSafetyMapSettings(3.0);
           d.Dialog().RouteCommand(32784);
           CaptureFromMenu(d);
         });
       }},
      {"two-part", 1126, PRINT_SAFETY_MAP_TRANSLATIONAL, "Veldor2.bmp",
       [] {
         ds_test::FillStore(theApp);
         theApp.m_slidingAnalysisDone = 1;
       },
       [] {
         ds_test::OpenResults([](headless::Driver& d, CResultsDS_2Part&) {
           headless::ExpectPress("CSafetyMap", IDOK);
           d.Dialog().RouteCommand(32784);
           CaptureFromMenu(d);
         });
       }},
      {"three-part", 1127, PRINT_SAFETY_MAP_THREE_PART, "Veldor3.bmp",
       [] {
         ds3_test::FillStore(theApp);
         theApp.m_threePartAnalysisDone = 1;
       },
       [] {
         ds3_test::OpenResults([](headless::Driver& d, CResultsDS_3Part&) {
           headless::ExpectPress("CPolicing", IDOK);  // warning 3300: more wedges than the map holds
           headless::ExpectPress("CSafetyMap", IDOK);
           d.Dialog().RouteCommand(32804);
           CaptureFromMenu(d);
         });
       }},
  };
  for (const Capture& c : captures) {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_isGermanText = theApp.m_hideDialogIdLabel = 0;
    theApp.m_unitSystem = UNITS_SI;
    c.fill();
    // The map was never chosen in an earlier print of the project.
    ASSERT_EQ(theApp.m_printSection[c.section], 0);
    SettingsFolderGuard folder;
    c.take();
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    bool enabled = false, ticked = false;
    headless::Expect("CPrintSelectComplex", [&](headless::Driver& d) {
      enabled = d.Enabled(c.box);
      ticked = d.Checked(c.box) == 1;
      d.Escape();
    });
    CPrintSelectComplex selection;
    selection.DoModal();
    EXPECT_TRUE(enabled) << c.name;
    EXPECT_TRUE(ticked) << c.name;
    EXPECT_TRUE(folder.Exists(c.file)) << c.name;
    EXPECT_EQ(headless::Reset(), 0u) << c.name << ": a queued script was never used";
  }
  theApp.ResetProjectData();
}

}  // namespace
