// The read-only soil tables of the reinforcement layout dialogs: which table "Click to view Soil
// data" opens, the rows the project does not have, the display units and the reduction line.
#include <gtest/gtest.h>

#include "ReinfTestSupport.h"
#include "input/ComplexSoilData10.h"
#include "input/ComplexSoilData25.h"
#include "input/SeeManualComplex.h"
#include "input/SoilDataComplex25.h"

namespace {

using reinf_test::ProjectTest;

// Each test queues a script for the next modal dialog, then opens it; the script reads the cells
// by control id while the dialog is up and must close it, or DoModal would not return. The fixture
// supplies the soil values, and the tests vary only the layer count, the units and the reduction
// factor. A queued script that no dialog uses fails in the base TearDown.
class ComplexSoilDataTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    theApp.m_hideDialogIdLabel = 0;
    // All 25 entries are filled whatever the layer count, so a row that reads N / A does so
    // because of the count and not for lack of data. Friction differs by layer: row r shows 29 + r
    // degrees, so a shifted row is noticed.
    for (int k = 0; k < 25; ++k) {
      theApp.m_soilUnitWeight[k] = 20.0;
      theApp.m_soilFrictionAngle[k] = 30.0 + k;
      theApp.m_soilCohesion[k] = 10.0;
    }
  }
};

TEST_F(ComplexSoilDataTest, TheButtonOpensTheTableThatHoldsEveryLayer) {
  // Ten is the last count the small table can hold and eleven the first that needs the large one.
  for (auto [layers, who] : {std::pair{10, "CComplexSoilData10"}, std::pair{11, "CComplexSoilData25"},
                             std::pair{1, "CComplexSoilData10"}}) {
    theApp.m_numSoilLayers = layers;
    headless::Expect(who, [](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString("Soil Data"));
      d.Press(IDOK);
    });
    ViewComplexSoilData();
  }
}

TEST_F(ComplexSoilDataTest, RowsBeyondTheLayersAreNotAvailable) {
  theApp.m_numSoilLayers = 3;
  headless::Expect("IDD_COMPLEX_SOIL_DATA_10", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(SoilData25FrictionId(3)), CString("32.00 °"));
    EXPECT_EQ(d.Text(SoilData25CohesionId(3)), CString("10.00"));
    EXPECT_EQ(d.Text(SoilData25UnitWeightId(3)), CString("20.00"));
    EXPECT_EQ(d.Text(1097), CString("[kN/m ³]"));
    EXPECT_EQ(d.Text(1098), CString("[kPa]"));
    // Only the friction column carries the placeholder; the other two stay blank.
    for (int row = 4; row <= 10; ++row) {
      EXPECT_EQ(d.Text(SoilData25FrictionId(row)), CString("--- N / A --")) << row;
      EXPECT_TRUE(d.Text(SoilData25CohesionId(row)).IsEmpty()) << row;
      EXPECT_TRUE(d.Text(SoilData25UnitWeightId(row)).IsEmpty()) << row;
    }
    d.Escape();
  });
  CComplexSoilData10 ten;
  ten.DoModal();

  // The 25-row table always fills its first ten rows.
  theApp.m_numSoilLayers = 1;
  headless::Expect("IDD_COMPLEX_SOIL_DATA_25", [](headless::Driver& d) {
    // Row 10 is index 9, so 30 + 9 = 39, although the project has one layer.
    EXPECT_EQ(d.Text(SoilData25FrictionId(10)), CString("39.00 °"));
    EXPECT_EQ(d.Text(SoilData25FrictionId(11)), CString("--- N / A --"));
    EXPECT_EQ(d.Text(SoilData25FrictionId(25)), CString("--- N / A --"));
    d.Press(IDOK);
  });
  CComplexSoilData25 twentyFive;
  twentyFive.DoModal();
}

TEST_F(ComplexSoilDataTest, EnglishUnitsAndTheReductionLine) {
  theApp.m_numSoilLayers = 14;
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_rfCohesion = 1.5;
  headless::Expect("CComplexSoilData25", [](headless::Driver& d) {
    // The stored values stay SI: 10 kPa is shown as 208.85 and 20 kN/m³ as 127.31.
    EXPECT_EQ(d.Text(SoilData25CohesionId(14)), CString("208.85"));
    EXPECT_EQ(d.Text(SoilData25UnitWeightId(14)), CString("127.31"));
    EXPECT_EQ(d.Text(SoilData25FrictionId(14)), CString("43.00 °"));  // never converted
    EXPECT_EQ(d.Text(1144), CString("[lb/ft ³]"));
    EXPECT_EQ(d.Text(1145), CString("[lb/ft ²]"));
    EXPECT_EQ(d.Text(1146),
              CString("Reduction Factor for cohesion = 1.50 and Reduction Factor for friction = 1.00"));
    d.Help();
    d.Press(IDOK);
  });
  ViewComplexSoilData();
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("View_Soils_Data.htm"));

  // At two decimals this factor would print as 1.00, and the line is left out.
  theApp.m_rfCohesion = 1.0005;
  headless::Expect("CComplexSoilData25", [](headless::Driver& d) {
    EXPECT_TRUE(d.Text(1146).IsEmpty());
    d.Close();
  });
  ViewComplexSoilData();
}

TEST_F(ComplexSoilDataTest, TheGeneralManualLayoutShowsTheseTables) {
  reinf_test::SetGround({{0, 0}, {10, 0}, {20, 10}, {40, 10}}, 1);
  theApp.m_frameUpperY = 20;
  theApp.m_frameLowerY = -10;
  headless::Expect("CSeeManualComplex", [](headless::Driver& d) {
    // This press opens the soil table inside the layout's own script, so the answer for the table
    // must already be queued before DoModal. SetGround left one layer, hence the ten-row table.
    d.Press(1231);
    d.Press(IDCANCEL);
  });
  headless::ExpectPress("CComplexSoilData10", IDOK);
  CSeeManualComplex layout;
  layout.DoModal();
}

}  // namespace
