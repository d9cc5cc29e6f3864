// The program: the application object under the wxWidgets backend.
#include "app/OmvikApp.h"
#include "wx/WxBackend.h"

int main(int argc, char** argv) {
  return platform::RunWxApplication(argc, argv, [] {
    CreateTheApp();
    return static_cast<CWinAppEx*>(&theApp);
  });
}
