// Test helper for tests that start the program (theApp.InitInstance): however the start or the
// test ends, the next test finds no document template or open project, no main or splash window,
// no command line, the Main Menu hooks it had (a start installs the real Main Menu, which every
// later new document would then open) and the splash enabled as it was.
#pragma once

#include "App.h"
#include "app/OmvikApp.h"
#include "menu/OmvikDoc.h"
#include "shell/SplashWnd.h"

class StartedProgramGuard {
 public:
  StartedProgramGuard() : m_mainMenu(COmvikDoc::MainMenu()), m_splashEnabled(g_splashEnabled) {}
  ~StartedProgramGuard() {
    theApp.ExitInstance();
    CSplashWnd::HideSplashScreen();
    delete theApp.m_pMainWnd;
    theApp.m_pMainWnd = nullptr;
    theApp.m_commandLine.clear();
    COmvikDoc::MainMenu() = m_mainMenu;
    g_splashEnabled = m_splashEnabled;
  }
  StartedProgramGuard(const StartedProgramGuard&) = delete;
  StartedProgramGuard& operator=(const StartedProgramGuard&) = delete;

 private:
  COmvikDoc::MainMenuHooks m_mainMenu;
  int m_splashEnabled;
};
