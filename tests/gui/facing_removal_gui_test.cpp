// The removal of facing between the extreme predefined points, by real keys and clicks from the
// Top-Down facing dialog: a facing of two segments leaves none to remove and the refusal says so
// under its numbered text; a wider facing typed in the open facing dialog takes a pair typed
// Between, Tab, and, and OK writes it into the project. Screenshots go to
// build/screenshots/facing_removal_*.png.
#include <gtest/gtest.h>

#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/FacingElementExcept.h"
#include "input/FacingElements_UpDown.h"

namespace {

using namespace user;

constexpr const char* kFacing = "IDD_FACING_ELEMENTS_UP_DOWN";
constexpr const char* kRemoval = "IDD_FACING_ELEMENT_EXCEPT";
constexpr const char* kRemovalTitle = "^Possible Removal of Facing Between Extreme Predefined Points";
constexpr int kFrom = 1049, kTo = 1050, kRemovalButton = 1155, kBetween1 = 1156, kBetween2 = 1157;

// A general slope on a common grid of ten points, its toe at the second.
void TenPointSlope() {
  theApp.ResetProjectData();
  theApp.m_geometryMode = theApp.m_dataGeometryMode = GEOMETRY_GENERAL;
  theApp.m_numSoilLayers = 1;
  theApp.m_gridPointCount = 10;
  for (int i = 0; i < 10; ++i) {
    theApp.m_gridX[i] = 10.0 * i;
    theApp.m_gridY[0][i] = i < 2 ? 0.0 : 2.0 * (i - 1);
  }
  theApp.m_toeGridIndex = 1;
  theApp.m_frameUpperY = 25;
  theApp.m_frameLowerY = -8;
  theApp.m_frameLeftX = -5;
  theApp.m_generalViewZoom = 0.75;
}

// The text of the numbered message box open on top.
std::string TopMessageText() {
  return OnMain([] {
    CDialog* top = platform::TopModalDialog();
    CString text;
    if (top && top->GetDlgItem(1040)) top->GetDlgItem(1040)->GetWindowText(text);
    return std::string(text.Utf8());
  });
}

TEST(FacingRemovalByHand, TheFacingTypedInTheOpenDialogTakesAPairAndANarrowOneSaysWhy) {
  TenPointSlope();
  CFacingElements_UpDown facing;
  std::string refusal;
  const int rc = DoModalByHand(facing, [&] {
    const std::string window = WaitForWindow("^Facing Elements");
    if (window.empty()) return;
    TypeInto(window, kFacing, kFrom, "3");
    TypeInto(window, kFacing, kTo, "5");
    Click(window, kFacing, kRemovalButton);
    std::string removal = WaitForWindow(kRemovalTitle);
    if (removal.empty()) return;
    TypeInto(removal, kRemoval, kBetween1, "3");
    Keys("Tab");
    if (!WaitForWindow("^Conflict").empty()) {
      refusal = TopMessageText();
      Screenshot("facing_removal_01_no_segment");
      Keys("Return");
      WaitUntilGone("^Conflict");
    }
    Click(removal, kRemoval, IDCANCEL);
    WaitUntilGone(kRemovalTitle);

    TypeInto(window, kFacing, kTo, "8");
    Click(window, kFacing, kRemovalButton);
    removal = WaitForWindow(kRemovalTitle);
    if (removal.empty()) return;
    TypeInto(removal, kRemoval, kBetween1, "4");
    Keys("Tab");
    Keys("ctrl+a");
    Type("6");
    Screenshot("facing_removal_02_pair");
    Click(removal, kRemoval, IDOK);
    EXPECT_TRUE(WaitUntilGone(kRemovalTitle)) << "OK refused the pair 4 to 6";
    Click(window, kFacing, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_EQ(refusal,
            "\nPoint number assigned is not legitimate. Larger number required.\nPlease correct.\n"
            "Row (1): the facing from point 3 to point 5 leaves no segment between its extreme points.");
  // Written by the removal dialog's own OK, whatever the facing dialog does after it.
  EXPECT_EQ(theApp.m_facingRemovalFrom[0], 3);
  EXPECT_EQ(theApp.m_facingRemovalTo[0], 5);
  theApp.ResetProjectData();
}

TEST(FacingRemovalByHand, ARefusedStartStaysTypedWithTheKeyboardInItsField) {
  TenPointSlope();
  CFacingElementExcept removal;
  removal.m_facingFromPoint = 3;
  removal.m_facingToPoint = 8;
  std::string refusal, kept, corrected;
  int focus = 0;
  const int rc = DoModalByHand(removal, [&] {
    const std::string window = WaitForWindow(kRemovalTitle);
    if (window.empty()) return;
    TypeInto(window, kRemoval, kBetween1, "4");
    Keys("Tab");
    Keys("Tab");
    Keys("ctrl+a");
    Type("7");
    Keys("Tab");  // row (2) starts past the last point a row may start at
    if (WaitForWindow("^Conflict").empty()) return;
    refusal = TopMessageText();
    Keys("Return");
    WaitUntilGone("^Conflict");
    WaitForFocus(window);
    kept = TextOf(removal, kBetween2);
    focus = OnMain([&] { return removal.FocusId(); });
    Screenshot("facing_removal_03_kept");
    Keys("BackSpace");
    Type("5");
    corrected = WaitForValue([&] { return ShownText(removal, kBetween2); }, std::string("5"));
    Click(window, kRemoval, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_NE(refusal.find("Smaller number required."), std::string::npos) << refusal;  // Error No.1149
  EXPECT_EQ(kept, "7") << "the typed number stays to be corrected";
  EXPECT_EQ(focus, kBetween2) << "the focus stays in the field the message names";
  EXPECT_EQ(corrected, "5") << "the keys typed next correct that field";
  theApp.ResetProjectData();
}

}  // namespace
