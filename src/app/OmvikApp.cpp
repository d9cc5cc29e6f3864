#include "app/OmvikApp.h"

#include <cstdlib>
#include <new>

#include "app/DataFolder.h"

namespace {

constexpr const char* kProgramVersionText = "Omvik+:  Update #0.175 ";
constexpr const char* kNotSavedYet = "Not Saved yet";

// Storage for theApp: reserved at load time (the trial stores make the object far too large
// for a stack), constructed by CreateTheApp once the backend exists.
union AppStorage {
  constexpr AppStorage() : none() {}
  ~AppStorage() {}
  char none;
  COmvikApp app;
};
constinit AppStorage g_storage;
bool g_created = false;

void DestroyTheApp() { g_storage.app.~COmvikApp(); }

}  // namespace

COmvikApp& theApp = g_storage.app;

void CreateTheApp() {
  if (g_created) return;
  new (&g_storage.app) COmvikApp();
  g_created = true;
  std::atexit(DestroyTheApp);
}

COmvikApp::COmvikApp() {
  // Framework settings.
  m_hiColorIcons = 1;
  m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS;
  SetAppID("Omvik.AppID.NoVersion");

  m_hideDialogIdLabel = 1;
  m_reservedFileText.Empty();
  m_startupDirectory = platform::CurrentDirectory();
  FindSettingsDirectory();
  m_mainMenuDialog = nullptr;
  m_savedByVersionText = kNotSavedYet;
  m_programVersionText = kProgramVersionText;

  SetAllDefaults();
}

COmvikApp::~COmvikApp() = default;

void COmvikApp::SetAllDefaults(bool keepLastTopDownRun) {
  AppStateMembers::SetDefaults();
  AppSimplifiedMembers::SetDefaults();
  AppReinforcementMembers::SetDefaults();
  AppDomainMembers::SetDefaults();
  AppGeneralMembers::SetDefaults();
  AppResultMembers::SetDefaults();
  AppRerunMembers::SetDefaults();
  AppSettingsMembers::SetDefaults(keepLastTopDownRun);
}

void COmvikApp::FindSettingsDirectory() {
  if (!EnsureDataDirectory(m_settingsDirectory, !m_dataFolderFailureShown)) m_dataFolderFailureShown = true;
}

void COmvikApp::ResetProjectData() {
  m_reservedFileText.Empty();
  FindSettingsDirectory();
  m_savedByVersionText = kNotSavedYet;

  // What survives a closed project: the text language, the report-branding switch and the
  // per-point Top-Down tables of the last run. Framework state, folders, version texts, the
  // Main Menu pointer and m_loadedFileVersion are not written by the defaults at all.
  const int isGermanText = m_isGermanText;
  const int suppressReportBranding = m_suppressReportBranding;
  SetAllDefaults(/*keepLastTopDownRun=*/true);
  m_hideDialogIdLabel = 1;
  m_isGermanText = isGermanText;
  m_suppressReportBranding = suppressReportBranding;
}

COmvikApp::ProgramLifecycle& COmvikApp::Lifecycle() {
  static ProgramLifecycle lifecycle;
  return lifecycle;
}

BOOL COmvikApp::InitInstance() {
  const auto& init = Lifecycle().initInstance;
  return init ? init() : FALSE;
}

int COmvikApp::ExitInstance() {
  const auto& exit = Lifecycle().exitInstance;
  return exit ? exit() : 0;
}

BOOL COmvikApp::PreTranslateMessage(MSG* msg) {
  const auto& pre = Lifecycle().preTranslateMessage;
  return pre ? pre(msg) : FALSE;
}
