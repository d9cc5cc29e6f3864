// The program: the application object under the wxWidgets backend.
#include "app/OmvikApp.h"
#include "WxBackend.h"

int main(int argc, char** argv) {
  return platform::RunWxApplication(argc, argv, [argc, argv] {
    CreateTheApp();
    for (int i = 1; i < argc; ++i) theApp.m_commandLine.emplace_back(argv[i]);
    return static_cast<CWinAppEx*>(&theApp);
  });
}
