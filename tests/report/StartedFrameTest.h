// Base of the report tests that drive the started program: the first screen accepted and a new
// project open from File > New; at the end File > Exit, an unsaved project left unsaved.
#pragma once

#include <gtest/gtest.h>

#include "headless/Headless.h"
#include "menu/OmvikDoc.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "shell/StartedProgramGuard.h"

class StartedFrameTest : public ::testing::Test {
 protected:
  void StartWithNewProject() {
    headless::Reset();
    headless::ExpectPress("CFirstScreen", 1116);
    ASSERT_TRUE(theApp.InitInstance());
    m_frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
    ASSERT_NE(m_frame, nullptr);
    CSplashWnd::HideSplashScreen();
    ASSERT_TRUE(m_frame->RouteFrameCommand(ID_FILE_NEW));
  }
  void ExitProgram() {
    if (!m_frame) return;
    if (COmvikDoc* doc = COmvikDoc::GetProjectDocument(); doc && doc->IsModified())
      headless::ExpectMessageBox(IDNO, "Save changes");
    m_frame->RouteFrameCommand(ID_APP_EXIT);
    theApp.ExitInstance();
    theApp.m_pMainWnd = nullptr;
    delete m_frame;
    m_frame = nullptr;
  }

  StartedProgramGuard m_started;
  CMainFrame* m_frame = nullptr;
};
