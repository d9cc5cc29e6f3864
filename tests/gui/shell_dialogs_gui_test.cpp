// The shell's dialogs under the real wx backend: each opens from its template and closes by the
// real key or click a user would give, with the answer it stands for.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <functional>
#include <memory>
#include <string>

#include "shell/AboutDlg.h"
#include "shell/DefenitionsSemiComplex.h"
#include "shell/Disclaimer.h"
#include "shell/FirstScreen.h"
#include "shell/HelpHowSafetyMap.h"
#include "shell/HelpSteepSlope.h"
#include "shell/HowPrintReport.h"
#include "shell/ModifyGeneralInfo.h"
#include "shell/ModifyUnits.h"
#include "shell/Note13Extra.h"
#include "app/OmvikApp.h"
#include "shell/Question3PartLines.h"
#include "shell/Question3PartMesh.h"
#include "shell/QuestionDirectSlide.h"
#include "shell/QuestionFstar.h"
#include "shell/QuestionRfRf.h"
#include "shell/ShowNoshowLogo.h"
#include "shell/SliceDetails.h"
#include "shell/SliceNotation.h"
#include "shell/Tavin.h"
#include "WxBackend.h"

namespace {

using namespace user;

// Shows the dialog, takes its screenshot, then lets the person close it with `close` (real keys
// or clicks); returns what DoModal returned.
int ShowAndShoot(CDialog& dlg, const char* name, const std::function<void()>& close) {
  // The lambda plays the user while DoModalByHand has the dialog open. If the dialog never comes
  // up it returns at once, so neither the screenshot nor the keys go to some other window.
  return DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    // An EXPECT, not an ASSERT: an ASSERT that failed would leave the lambda before close() and
    // the dialog would not get its key or click. The picture comes first because close() takes the
    // dialog away.
    EXPECT_TRUE(ShootTopDialog(name)) << name;
    close();
  });
}

// Keys names no dialog, unlike ClickControl, so these two count on ShowAndShoot having waited for
// the dialog first.
void Enter() { Keys("Return"); }
void Escape() { Keys("Escape"); }

TEST(ShellDialogsUnderWx, FirstScreenAcceptsAndEscapeLeaves) {
  CFirstScreen screen;
  // The answer is read from m_exitChoice, 0 for the click on 1116 and 1 for Escape, so what
  // DoModal returned is dropped.
  ShowAndShoot(screen, "first_screen", [&] { ClickControl(screen, 1116); });
  EXPECT_EQ(screen.m_exitChoice, 0);

  // A second object, so that the 1 expected below cannot be confused with the state the click left
  // in the first.
  CFirstScreen again;
  ShowAndShoot(again, "first_screen_escape", Escape);
  EXPECT_EQ(again.m_exitChoice, 1);
}

TEST(ShellDialogsUnderWx, AboutMakerPageAndDisclaimer) {
  CAboutDlg about;
  EXPECT_EQ(ShowAndShoot(about, "about_box", Enter), IDOK);
  CTavin maker;
  EXPECT_EQ(ShowAndShoot(maker, "maker_page", Enter), IDOK);
  CDisclaimer disclaimer;
  EXPECT_EQ(ShowAndShoot(disclaimer, "disclaimer", Enter), IDOK);
}

TEST(ShellDialogsUnderWx, IdentificationAndUnits) {
  CModifyGeneralInfo info;
  EXPECT_EQ(ShowAndShoot(info, "project_identification", Escape), IDCANCEL);
  CModifyUnits units;
  EXPECT_EQ(ShowAndShoot(units, "units", Escape), IDCANCEL);
}

TEST(ShellDialogsUnderWx, HelpAndNotices) {
  CHelpSteepSlope steep;
  // As with the first screen, the click's result is a member, m_continueToResults, and not the
  // return value.
  ShowAndShoot(steep, "steep_slope", [&] { ClickControl(steep, 1059); });
  EXPECT_EQ(steep.m_continueToResults, 1);
  CQuestionFstar fstar;
  EXPECT_EQ(ShowAndShoot(fstar, "question_fstar", Enter), IDOK);
  CShowNoshowLogo logo;
  EXPECT_EQ(ShowAndShoot(logo, "notice_logo", Escape), IDCANCEL);
}

template <class T>
void ShootHelp(const char* name) {
  T dlg;
  // All the instantiations share this line, so the name in the message tells which dialog failed.
  EXPECT_EQ(ShowAndShoot(dlg, name, Enter), IDOK) << name;
}

// The dialogs open one after another, each closed before the next; a failed expectation does not
// stop the rest.
TEST(ShellDialogsUnderWx, HelpDialogsShowAndCloseWithEnter) {
  ShootHelp<CDefenitionsSemiComplex>("help_definitions");
  ShootHelp<CHelpHowSafetyMap>("help_safety_map");
  ShootHelp<CHowPrintReport>("help_print_report");
  ShootHelp<CNote13Extra>("help_theta_exit");
  ShootHelp<CQuestion3PartLines>("help_three_part_lines");
  ShootHelp<CQuestion3PartMesh>("help_three_part_mesh");
  ShootHelp<CQuestionDirectSlide>("help_direct_slide");
  ShootHelp<CQuestionRfRf>("help_reduction_factors");
  ShootHelp<CSliceDetails>("help_slice_details");
  ShootHelp<CSliceNotation>("help_slice_notation");
}

}  // namespace
