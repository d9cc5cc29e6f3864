// The three-part domain buttons of the Main Menu with the program's own dialogs: each opens the
// dialog of the geometry, OK stores the block and offers RUN, Cancel gives the domain kind and
// its marker back; a saved and reopened project holds both blocks and the single wedge exactly.
#include <gtest/gtest.h>

#include "Archive.h"
#include "app/AppConstants.h"
#include "app/ProjectFile.h"
#include "menu/MainMenuSupport.h"

namespace {

using namespace main_menu_test;

class ThreePartMainMenuTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    m_fakes.Install();
    CStart::AnalysisDialogs& d = CStart::Dialogs();
    ASSERT_TRUE(m_savedStart.threePartSimpleMesh);
    ASSERT_TRUE(m_savedStart.threePartComplexLines);
    d.threePartSimpleMesh = m_savedStart.threePartSimpleMesh;
    d.threePartSimpleLines = m_savedStart.threePartSimpleLines;
    d.threePartComplexMesh = m_savedStart.threePartComplexMesh;
    d.threePartComplexLines = m_savedStart.threePartComplexLines;
  }
  FakeAnalysisDialogs m_fakes;
};

TEST_F(ThreePartMainMenuTest, MeshButtonOpensTheGeometrysDialogOkStoresCancelRestoresTheKind) {
  MakeSimplifiedProject();
  OpenMenu();
  ASSERT_TRUE(Menu().Enabled(kMesh));
  headless::Expect("C3PartSimpleDomain_Mesh", [](headless::Driver& d) {
    d.Type(1258, "-3");
    d.Type(1260, "2");
    d.Press(IDOK);
  });
  Menu().Press(kMesh);
  EXPECT_EQ(headless::Reset(), 0u);
  EXPECT_DOUBLE_EQ(theApp.m_wedge3MeshLeftXs, -3.0);
  EXPECT_EQ(theApp.m_wedge3MeshLeftNx, 2);
  EXPECT_EQ(theApp.m_wedge3DomainKind, WEDGE3_DOMAIN_MESH);
  EXPECT_TRUE(Menu().Enabled(k3pRun));
  EXPECT_TRUE(Menu().Visible(kMeshMark));

  // The lines button and Cancel: the lines block untouched, the kind and marker back on the mesh.
  headless::Expect("C3PartSimpleDomain_Lines", [](headless::Driver& d) {
    d.Type(1258, "-4");
    d.Press(IDCANCEL);
  });
  Menu().Press(kLines);
  EXPECT_DOUBLE_EQ(theApp.m_wedge3LineLeftXs, 0.0);
  EXPECT_EQ(theApp.m_wedge3DomainKind, WEDGE3_DOMAIN_MESH);
  EXPECT_TRUE(Menu().Visible(kMeshMark));
  EXPECT_FALSE(Menu().Visible(kLinesMark));
}

TEST_F(ThreePartMainMenuTest, GeneralAndTieredGeometryOpenTheGeneralDialogs) {
  MakeGeneralProject();
  OpenMenu();
  headless::Expect("C3PartComplexDomain_Lines", [](headless::Driver& d) {
    // Absolute: the toe lies at x 10, y 0.
    EXPECT_EQ(d.Text(1264), CString("15"));
    d.Press(IDOK);
  });
  Menu().Press(kLines);
  EXPECT_EQ(headless::Reset(), 0u);
  EXPECT_EQ(theApp.m_wedge3DomainKind, WEDGE3_DOMAIN_LINES);
  theApp.m_geometryMode = GEOMETRY_TIERED;
  headless::ExpectPress("C3PartComplexDomain_Mesh", IDCANCEL);
  Menu().Press(kMesh);
  EXPECT_EQ(theApp.m_wedge3DomainKind, WEDGE3_DOMAIN_LINES);
}

TEST_F(ThreePartMainMenuTest, SaveAndReopenKeepBothBlocksAndTheSingleWedge) {
  COmvikApp& a = theApp;
  a.m_wedge3MeshLeftXs = -0.1;
  a.m_wedge3MeshRightZetaStep = 2.5;
  a.m_wedge3MeshRightNy = 4;
  a.m_wedge3LineLeftYe = 1.0 / 3.0;
  a.m_wedge3LineRightN = 17;
  a.m_wedge3RerunLeftX = -1.234567890123;
  a.m_wedge3RerunLeftZeta = 33.3;
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  CMemFile mem;
  {
    CArchive ar(&mem, CArchive::store);
    WriteProjectFile(ar, a);
    ar.Close();
  }
  const std::vector<BYTE> bytes = mem.Data();
  a.ResetProjectData();
  CMemFile in(bytes.data(), bytes.size());
  CArchive ar(&in, CArchive::load);
  ReadProjectFile(ar, a).TakeOver();
  EXPECT_EQ(a.m_wedge3MeshLeftXs, -0.1);
  EXPECT_EQ(a.m_wedge3MeshRightZetaStep, 2.5);
  EXPECT_EQ(a.m_wedge3MeshRightNy, 4);
  EXPECT_EQ(a.m_wedge3LineLeftYe, 1.0 / 3.0);
  EXPECT_EQ(a.m_wedge3LineRightN, 17);
  EXPECT_EQ(a.m_wedge3RerunLeftX, -1.234567890123);
  EXPECT_EQ(a.m_wedge3RerunLeftZeta, 33.3);
  // The kind is not stored: a reset project searches the mesh.
  EXPECT_EQ(a.m_wedge3DomainKind, WEDGE3_DOMAIN_MESH);
}

}  // namespace
