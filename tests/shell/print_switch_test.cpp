// The print switch of the command line ("/p file"), as the desktop's print action starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "App.h"
#include "app/ProjectFileSupport.h"
#include "headless/Headless.h"
#include "shell/DesktopRegistration.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "shell/StartedProgramGuard.h"

namespace {

// A file that cannot be opened reads as an empty text, so the searches for the desktop entry's
// lines then fail as they should.
std::string ReadAll(const CString& path) {
  std::ifstream in(path.Utf8(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PrintSwitch, PrintsTheStoredSelectionOfTheNamedProjectBesideItAndEnds) {
  StartedProgramGuard started;
  headless::Reset();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "omvik-print-switch";
  std::filesystem::create_directories(folder);
  const std::string project = (folder / "bank.QRDp").string();
  // Start from reset data, then set just what the print needs: the title to look for and the cover
  // page as the stored selection.
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_projectTitle = "Bank";
  theApp.m_printSection[PRINT_COVER_PAGE] = 1;
  {
    const project_file_test::Bytes bytes = project_file_test::SaveToBytes();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the program opens it.
    std::ofstream(project, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
  }
  // With the title gone from memory, a "Bank" on the printed page can only have come from the
  // file.
  theApp.ResetProjectData();

  headless::ExpectPress("CFirstScreen", 1116);  // the first screen still comes first
  theApp.m_commandLine = {CString("/p"), CString(project.c_str())};
  // InitInstance returns false, yet the main window exists and stays hidden; the test has to
  // delete it below.
  EXPECT_FALSE(theApp.InitInstance()) << "the program ends after the print";
  ASSERT_NE(theApp.m_pMainWnd, nullptr);
  EXPECT_FALSE(theApp.m_pMainWnd->IsWindowVisible());
  EXPECT_EQ(g_splashWnd, nullptr);
  const auto jobs = headless::RecordsOf(headless::Record::PRINT_JOB);
  ASSERT_EQ(jobs.size(), 1u) << "printed without any dialog";
  // The output takes the project's folder and name with the extension changed: bank.QRDp gives
  // bank.pdf.
  EXPECT_EQ(jobs.front().details.at("file"), CString((folder / "bank.pdf").string().c_str()));
  ASSERT_GE(jobs.front().pages.size(), 1u);
  EXPECT_FALSE(jobs.front().pages.front().Texts(CString("Bank")).empty());
  EXPECT_EQ(COmvikDoc::GetProjectDocument(), nullptr) << "the project is closed again";

  // The desktop entry offers the same print as an action.
  EXPECT_NE(ReadAll(DesktopEntryPath(platform::DataHome())).find("[Desktop Action Print]"), std::string::npos);
  // %f is the place where the desktop puts the chosen file's path.
  EXPECT_NE(ReadAll(DesktopEntryPath(platform::DataHome())).find(" /p %f\n"), std::string::npos);

  // theApp is shared with later tests, which would otherwise start with the print switch still
  // set.
  theApp.m_commandLine.clear();
  delete theApp.m_pMainWnd;
  theApp.m_pMainWnd = nullptr;
  std::filesystem::remove_all(folder);
  EXPECT_EQ(headless::Reset(), 0u);
}
