// The metallic single-type dialog: its type checks, the front ends on the simplified face, the
// English display of the mat, DEFAULT, and the cross-section calculator's transfer.
#include <gtest/gtest.h>

#include <cmath>

#include "ReinfTestSupport.h"
#include "input/ModifyReinfMetalSingle.h"

namespace {

using reinf_test::Cell;
using reinf_test::EditCell;
using reinf_test::ExpectNumbered;

// Column 1 is the type name, 3 the area, 4 the width b and 7 Rc; row 1 is type 1.
constexpr int kGrid = 1003;

class MetalSingleTest : public reinf_test::ProjectTest {
 protected:
  // The first layer at 3 m with a spacing of 1 m gives layers at 3, 4 and 5 m; one at 6 m would
  // lie on the crest and is left out.
  void SetUp() override {
    ProjectTest::SetUp();
    theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
    theApp.m_infoBoxDisplay[4] = "NOSHOW";
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 6.0;
    theApp.m_slopeAngle = 45.0;
    theApp.m_reinfSpacingMode = SPACING_FIXED;
    theApp.m_reinfSpacing = 1.0;
    theApp.m_firstReinfElevation = 3.0;
  }
  INT_PTR Run(headless::Script script) {
    headless::Expect("CModifyReinfMetalSingle", std::move(script));
    CModifyReinfMetalSingle dlg;
    return dlg.DoModal();
  }
};

TEST_F(MetalSingleTest, FrontEndsLieOnTheSimplifiedFace) {
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Metal Reinforcement -- Single Type"));
    d.Press(IDOK);
  });
  ASSERT_EQ(theApp.m_numReinfLayers, 3);  // 3, 4 and 5 m
  // On a 45-degree face the front end is as far back as the layer is high: 3 / tan 45 = 3.0.
  EXPECT_NEAR(theApp.m_reinfFrontXSimple[0], 3.0, 1e-9);
  EXPECT_NEAR(theApp.m_reinfRearXSimple[0], 3.0 + theApp.m_uniformReinfLength, 1e-9);

  // A vertical face is computed as 89.999 degrees.
  theApp.m_slopeAngle = 90.0;
  Run([](headless::Driver& d) { d.Press(IDOK); });
  // At 89.999 degrees the front end is about 0.00005 m rather than 0. The tolerance of 1e-12 is
  // tight enough to tell the two apart.
  EXPECT_NEAR(theApp.m_reinfFrontXSimple[0], 3.0 / std::tan(89.999 * 0.017453292519444445), 1e-12);
}

TEST_F(MetalSingleTest, TypeChecksNameTheFirstFailingRule) {
  struct Case {
    long col;
    const char* value;
    long col2;
    const char* value2;
    const char* text;
  } cases[] = {
      {7, "0.04", 7, "0.04", "Rc should not be smaller than 0.05"},
      {3, "-1", 7, "0.03", "Ac should not be negative"},
      {3, "0.5", 7, "0.03", "Rc should not be smaller than 0.05"},
      // A width of 0 would divide the available resistance: refused like a negative one.
      {4, "0", 4, "0", "\"b\" should not be negative"},
  };
  // Each case makes two edits; where both name the same cell, the second changes nothing. With
  // area -1 and Rc 0.03 the area is reported, and with a valid area of 0.5 the same Rc is, so the
  // area is tested first.
  for (const Case& c : cases) {
    Run([&](headless::Driver& d) {
      ExpectNumbered("Error No.11792", c.text);
      EditCell(d.Dialog(), kGrid, c.col, 1, c.value);
      EditCell(d.Dialog(), kGrid, c.col2, 1, c.value2);
      d.Press(IDOK);
      d.Press(IDCANCEL);
    });
  }
  // An area of 0 passes.
  Run([](headless::Driver& d) {
    EditCell(d.Dialog(), kGrid, 3, 1, "0");
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_metalArea[0], 0.0);
}

TEST_F(MetalSingleTest, EnglishUnitsShowTheMatConvertedAndOkKeepsTheArea) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  // The stored 100 mm2 shows as 0.155 and comes back as 100 mm2.
  Run([](headless::Driver& d) {
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 1), CString("0.155"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 2, 1), CString("65.26"));
    d.Press(IDOK);
  });
  // Exactly 100.0 is required: converting the shown 0.155 back would give 0.155 x 645.16 = 99.9998
  // mm2, so OK must keep the stored value of an unedited cell.
  EXPECT_EQ(theApp.m_metalArea[0], 100.0);
  // DEFAULT shows every number with two decimals, and OK stores the default itself.
  Run([](headless::Driver& d) {
    d.Press(1004);
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 1), CString("Metallic"));
    // Two decimals lose even more here, as 0.15 would convert back to about 96.8 mm2. OK must
    // therefore take the default area itself and not the text in the cell.
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 1), CString("0.15"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 4, 1), CString("17.72"));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_metalArea[0], 100.0);
  EXPECT_EQ(theApp.m_metalTypeName[0], CString("Metallic"));
}

TEST_F(MetalSingleTest, LayoutViewGetsTheAvailableResistanceOfTheMat) {
  Run([](headless::Driver& d) {
    headless::Expect("CSeeSingleSimple", [](headless::Driver& v) {
      EXPECT_EQ(v.Text(1237), CString("Tavailable = 21.63 [kN/m]"));
      v.Escape();
    });
    // DEFAULT is pressed first so that the resistance in the view comes from the default mat,
    // whatever the project held before.
    d.Press(1004);
    d.Press(1166);
    d.Press(IDCANCEL);
  });
}

TEST_F(MetalSingleTest, CalculatorTransfersItsAreaIntoTypeOneOnly) {
  Run([](headless::Driver& d) {
    // Two scripts are queued for the same dialog class and used in order: the first calculator
    // transfers its area with 1182, the second is closed with OK and must leave the cell
    // unchanged.
    headless::Expect("CMetalAcCalculator", [](headless::Driver& c) {
      EXPECT_FALSE(c.Visible(1183));  // single-type mode: the type number is not asked
      c.Press(1182);
    });
    headless::Expect("CMetalAcCalculator", [](headless::Driver& c) { c.Press(IDOK); });
    d.Press(1163);
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 1), CString("231.488"));
    d.Press(1163);  // RETURN: no transfer
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 1), CString("231.488"));
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_metalArea[0], 231.488, 1e-3);
}

TEST_F(MetalSingleTest, InteractionButtonSkipsTheParametersWhenTheMatDataIsCancelled) {
  Run([](headless::Driver& d) {
    // The first press of 1096 meets the cancelled mat data and must stop there. The second gets OK
    // from the mat data and goes on to the design parameters, so their script is queued only once.
    headless::Expect("CMetalMatDataSingle", [](headless::Driver& m) { m.Press(IDCANCEL); });
    headless::Expect("CMetalMatDataSingle", [](headless::Driver& m) { m.Press(IDOK); });
    headless::Expect("CModifyDesignParamMetalSingle", [](headless::Driver& p) { p.Press(IDCANCEL); });
    d.Press(1096);
    d.Press(1096);
    d.Press(IDCANCEL);
  });
}

}  // namespace
