/*
 * Runs two dialogs modally; the first screen's exit choice is returned.
 */
#include "app/AboutDlg.h"
#include "app/FirstScreen.h"
#include "app/MainFrame.h"

int ShowFirstScreen() {
  CFirstScreen screen;
  screen.DoModal();
  return screen.m_exitChoice;
}

void ShowAboutBox() {
  CAboutDlg about;
  about.DoModal();
}
