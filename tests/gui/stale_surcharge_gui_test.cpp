// Surcharge zones a simplified project leaves behind (toe-relative limits, left of the toe of the
// general geometry), by real keys: the dialog moves them to the toe and says so once, as it opens;
// a row then typed with Tabs meets no box and keeps every key, and OK stores it. Screenshots go
// to build/screenshots/stale_surcharge_*.png.
#include <gtest/gtest.h>

#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "ProjectFiles.h"
#include "app/OmvikApp.h"
#include "input/ModifySurchargeComplex.h"

namespace {

using namespace user;

constexpr const char* kTemplate = "IDD_MODIFY_SURCHARGE_COMPLEX";
constexpr int kLoad1 = 1051, kStart1 = 1101, kEnd1 = 1102;

TEST(StaleSurchargeByHand, OldLimitsAreToldOnceOnOpeningAndATypedRowKeepsItsKeys) {
  ThreeSoilGeneralSlope(theApp);  // the toe at x = 90
  for (int z = 0; z < 3; ++z) {
    theApp.m_surchargeLoad[z] = 11.0 + z;
    theApp.m_surchargeStartX[z] = 10.0 * z;
    theApp.m_surchargeEndX[z] = 10.0 * z + 10.0;
  }
  CModifySurchargeComplex dlg;
  bool toldOnOpening = false, boxWhileTyping = true;
  std::string start, end;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Surcharge$");
    if (window.empty()) return;
    toldOnOpening = !WaitForWindow("^Omvik\\+$").empty();
    Screenshot("stale_surcharge_01_told");
    Keys("Return");
    WaitUntilGone("^Omvik\\+$");
    WaitForFocus(window);
    Click(window, kTemplate, kLoad1);
    Keys("ctrl+a");
    Type("0");
    Keys("Tab");
    Type("140");
    Keys("Tab");
    Type("150");
    Keys("Tab");
    Type("0");
    Keys("Tab");
    start = WaitForValue([&] { return ShownText(dlg, kStart1); }, std::string("140"));
    end = WaitForValue([&] { return ShownText(dlg, kEnd1); }, std::string("150"));
    boxWhileTyping = !FindWindow("^Omvik\\+$").empty();
    Screenshot("stale_surcharge_02_row");
    if (boxWhileTyping) Keys("Return");
    Click(window, kTemplate, IDOK);
    WaitUntilGone("^Surcharge$");
  });
  EXPECT_TRUE(toldOnOpening) << "the moved limits are told as the dialog opens";
  EXPECT_FALSE(boxWhileTyping) << "no box breaks into the typed row";
  EXPECT_EQ(start, "140");
  EXPECT_EQ(end, "150");
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(theApp.m_surchargeLoad[0], 0.0);
  EXPECT_EQ(theApp.m_surchargeStartX[0], 140.0);
  EXPECT_EQ(theApp.m_surchargeEndX[0], 150.0);
  EXPECT_EQ(theApp.m_surchargeStartX[1], 90.0) << "moved to the toe";
  theApp.ResetProjectData();
}

}  // namespace
