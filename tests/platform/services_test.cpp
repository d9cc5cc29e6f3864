/*
 * Checks three platform services without a real desktop: button faces drawn on a recording DC,
 * settings kept in a profile file, and help and shell requests. Each test calls the service and
 * then reads back what it left: drawing operations, stored values or headless records. The profile
 * path and the headless records outlive a single test, so the tests that use them set them up
 * before the first call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "App.h"
#include "ButtonFaces.h"
#include "DC.h"
#include "headless/Headless.h"

TEST(ButtonFaces, ArrowsPointTheirWayAndMagnifiersAreRound) {
  struct Case { const char* name; DrawOp::Kind kind; };
  const Case cases[] = {{"MOVE_L", DrawOp::POLYGON}, {"MOVE_R", DrawOp::POLYGON}, {"MOVE_U", DrawOp::POLYGON},
                        {"MOVE_D", DrawOp::POLYGON}, {"ZOOM_IN", DrawOp::ELLIPSE}, {"ZOOM_OUT", DrawOp::ELLIPSE},
                        {"TRUNCATE", DrawOp::TEXT}};
  for (const auto& c : cases) {
    CRecordingDC dc;
    DrawButtonFace(dc, CString(c.name), CRect(0, 0, 22, 22), false, true);
    EXPECT_FALSE(dc.Rec().OfKind(c.kind).empty()) << c.name;
  }
  // The tip of the left arrow is its leftmost point; of the right arrow its rightmost.
  CRecordingDC left, right;
  DrawButtonFace(left, CString("MOVE_L"), CRect(0, 0, 22, 22), false, true);
  DrawButtonFace(right, CString("MOVE_R"), CRect(0, 0, 22, 22), false, true);
  // The face is 22 wide, so its middle is x = 11. The check takes the polygon's first point as the
  // tip.
  EXPECT_LT(left.Rec().OfKind(DrawOp::POLYGON)[0]->pts[0].x, 11);
  EXPECT_GT(right.Rec().OfKind(DrawOp::POLYGON)[0]->pts[0].x, 11);
  // Zoom in carries a plus (two strokes across the lens), zoom out only a minus.
  CRecordingDC in, out;
  DrawButtonFace(in, CString("ZOOM_IN"), CRect(0, 0, 22, 22), false, true);
  DrawButtonFace(out, CString("ZOOM_OUT"), CRect(0, 0, 22, 22), false, true);
  // Comparing the two counts leaves out of account any strokes that both faces share.
  EXPECT_EQ(in.Rec().OfKind(DrawOp::LINE).size(), out.Rec().OfKind(DrawOp::LINE).size() + 1);
}

TEST(SettingsProfile, ValuesSurviveARoundTripThroughTheFile) {
  std::string path = testing::TempDir() + "omvik-profile-test.ini";
  // A file left by an earlier run would already hold 215, and the check for the default 210 would
  // fail.
  std::remove(path.c_str());
  platform::SetProfilePath(CString(path));
  CWinAppEx app;
  EXPECT_EQ(app.GetProfileInt("Settings", "ApplicationLook", 210), 210);
  EXPECT_TRUE(app.WriteProfileInt("Settings", "ApplicationLook", 215));
  EXPECT_TRUE(app.WriteProfileString("Recent File List", "File1", "/tmp/a b.QRDp"));
  // The default passed is still 210, so 215 can come only from the stored value.
  EXPECT_EQ(app.GetProfileInt("Settings", "ApplicationLook", 210), 215);
  EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), CString("/tmp/a b.QRDp"));
  EXPECT_EQ(app.GetProfileString("Recent File List", "File2", "none"), CString("none"));
  platform::SetProfilePath(CString());
}

TEST(DesktopServices, HelpAndShellRequestsAreRecorded) {
  headless::Reset();
  platform::ShowHelpTopic("START.htm");
  platform::OpenWithDesktop("/nonexistent/manual.pdf");
  auto help = headless::RecordsOf(headless::Record::HELP);
  auto shell = headless::RecordsOf(headless::Record::SHELL);
  // This stops the test on a wrong count, since help[0] is read next.
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].who, CString("START.htm"));
  ASSERT_EQ(shell.size(), 1u);
  headless::Reset();
}
