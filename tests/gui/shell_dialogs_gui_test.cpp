// The shell's dialogs under the real wx backend: each opens from its template, shows its texts and
// closes; screenshots are kept for review.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include <sys/stat.h>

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

// Shows the dialog, takes its screenshot, then closes it with `close`.
void ShowAndShoot(CDialog& dlg, const char* name, std::function<void()> close) {
  const std::string path = Shot(name);
  bool saved = false;
  platform::CallLater(400, [&] {
    saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
    close();
  });
  dlg.DoModal();
  EXPECT_TRUE(saved) << name;
  EXPECT_TRUE(NonEmptyFile(path)) << name;
}

TEST(ShellDialogsUnderWx, FirstScreenAcceptsAndEscapeLeaves) {
  CFirstScreen screen;
  ShowAndShoot(screen, "first_screen", [&] { screen.RouteButtonClick(1116); });
  EXPECT_EQ(screen.m_exitChoice, 0);

  CFirstScreen again;
  platform::CallLater(300, [&] { again.RouteEscape(); });
  again.DoModal();
  EXPECT_EQ(again.m_exitChoice, 1);
}

TEST(ShellDialogsUnderWx, AboutMakerPageAndDisclaimer) {
  CAboutDlg about;
  ShowAndShoot(about, "about_box", [&] { about.RouteEnter(); });
  CTavin maker;
  ShowAndShoot(maker, "maker_page", [&] { maker.RouteEnter(); });
  CDisclaimer disclaimer;
  ShowAndShoot(disclaimer, "disclaimer", [&] { disclaimer.RouteEnter(); });
}

TEST(ShellDialogsUnderWx, IdentificationAndUnits) {
  CModifyGeneralInfo info;
  ShowAndShoot(info, "project_identification", [&] { info.RouteEscape(); });
  CModifyUnits units;
  ShowAndShoot(units, "units", [&] { units.RouteEscape(); });
}

TEST(ShellDialogsUnderWx, HelpAndNotices) {
  CHelpSteepSlope steep;
  ShowAndShoot(steep, "steep_slope", [&] { steep.RouteButtonClick(1059); });
  EXPECT_EQ(steep.m_continueToResults, 1);
  CQuestionFstar fstar;
  ShowAndShoot(fstar, "question_fstar", [&] { fstar.RouteEnter(); });
  CShowNoshowLogo logo;
  ShowAndShoot(logo, "notice_logo", [&] { logo.RouteEscape(); });
}

template <class T>
void ShootHelp(const char* name) {
  T dlg;
  ShowAndShoot(dlg, name, [&] { dlg.RouteEnter(); });
  EXPECT_EQ(dlg.ModalResult(), IDOK) << name;
}

TEST(ShellDialogsUnderWx, HelpDialogsWithPictures) {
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
