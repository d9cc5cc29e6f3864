/*
 * Runs two shell dialogs modally; the first screen's exit choice is read after it closes.
 */
#include "shell/AboutDlg.h"
#include "shell/FirstScreen.h"
#include "shell/MainFrame.h"

int ShowFirstScreen() {
  CFirstScreen screen;
  screen.DoModal();
  return screen.m_exitChoice;
}

void ShowAboutBox() {
  CAboutDlg about;
  about.DoModal();
}
