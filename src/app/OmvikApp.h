// COmvikApp: the one application object. Every project value, run result and display
// setting is a public member, in the member groups of ProjectMembers. A value a run writes
// belongs in a group, never beside them: a stopped run gives back the groups whole.
#pragma once

#include <functional>

#include <vector>

#include "App.h"
#include "Frame.h"
#include "app/AppConstants.h"
#include "app/ProjectMembers.h"

class COmvikApp : public CWinAppEx, public ProjectMembers {
 public:
  COmvikApp();
  ~COmvikApp() override;

  // Start-up and shut-down of the program, as the program installs them in Lifecycle(); an
  // application object without them starts nothing.
  BOOL InitInstance() override;
  int ExitInstance() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  struct ProgramLifecycle {
    std::function<BOOL()> initInstance;
    std::function<int()> exitInstance;
    std::function<BOOL(MSG*)> preTranslateMessage;
  };
  static ProgramLifecycle& Lifecycle();
  // The command line as start-up reads it (set by main before InitInstance).
  std::vector<CString> m_commandLine;

  // Restores the defaults after a project is closed; keeps the text language, the version
  // texts, the folders, the Main Menu pointer and the per-point Top-Down tables of the last run.
  void ResetProjectData();

  // A coordinate in display units (m or ft) rounded half away from zero to the step of the
  // unit system and display precision; any other precision returns it unchanged.
  double RoundToDisplayPrecision(double value) const;
  // Component 1 (red), 2 (green) or 3 (blue) of a colour; 0 for any other component.
  int GetColorComponent(int component, COLORREF colour) const;
  // Tests (x, y), display units, against the working copy of the boundary of layer `layer` - 1.
  // Returns that boundary's height at x when the point lies strictly above it (the caller says
  // so); otherwise -1000001, also where no segment holds x.
  double CheckPointAboveLine(int layer, double x, double y) const;

 private:
  void SetAllDefaults(bool keepLastTopDownRun = false);
  void FindSettingsDirectory();

  // The data-folder failure is reported once; later resets fail quietly.
  bool m_dataFolderFailureShown = false;
};

// The one instance. Its storage exists before any other code of the program runs; main()
// constructs it with CreateTheApp() first thing, once the platform backend that its messages
// need is in place. Calling CreateTheApp() again does nothing.
extern COmvikApp& theApp;
void CreateTheApp();
