// Interaction parameters (geosynthetic and metallic), metal mat data and the cross-section
// calculator: their ranges, the ROR check, the Enter order over the present types, the Top-Down
// rule, the DEFAULT values and the calculator's worked values.
#include <gtest/gtest.h>

#include "ReinfTestSupport.h"
#include "input/MetalAcCalculator.h"
#include "input/MetalMatDataMulti.h"
#include "input/MetalMatDataSingle.h"
#include "input/ModifyDesignParamGeoMulti.h"
#include "input/ModifyDesignParamGeoSingle.h"
#include "input/ModifyDesignParamMetalMulti.h"
#include "input/ModifyDesignParamMetalSingle.h"

namespace {

using reinf_test::ExpectNumbered;

constexpr int kRor = 1142, kFsPo = 1215;

class ParametersTest : public reinf_test::ProjectTest {};

TEST_F(ParametersTest, RorMustLieBetweenZeroAndOne) {
  struct Case {
    const char* ror;
    bool accepted;
  } cases[] = {{"0", true}, {"1", true}, {"1.01", false}, {"-0.01", false}};
  for (const Case& c : cases) {
    headless::Expect("CModifyDesignParamGeoSingle", [&](headless::Driver& d) {
      if (!c.accepted) ExpectNumbered("Error No.1130", "Values of ROR should be between 0.0 and 1.0.");
      d.Type(kRor, c.ror).Press(IDOK);
      if (!c.accepted) {
        EXPECT_EQ(d.FocusId(), kRor);
        d.Press(IDCANCEL);
      }
    });
    CModifyDesignParamGeoSingle dlg;
    EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.ror;
    if (c.accepted) {
      EXPECT_EQ(theApp.m_reinforcementForceOrientation, std::stod(c.ror));
    }
  }
}

TEST_F(ParametersTest, OutOfRangeFieldShowsTheRangeAndWritesNothing) {
  headless::Expect("CModifyDesignParamGeoMulti", [](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "Enter a number between 1 and 1000.");
    EXPECT_EQ(d.Caption(), CString("Interaction Parameters -- Simplified Geometry"));
    d.Type(1107, "0.5").Type(kFsPo, "0.5").Press(IDOK);
    EXPECT_EQ(d.FocusId(), kFsPo);
    d.Press(IDCANCEL);
  });
  CModifyDesignParamGeoMulti dlg;
  dlg.DoModal();
  EXPECT_EQ(theApp.m_pulloutSafetyFactor, 1.5);
  EXPECT_EQ(theApp.m_geoSlidingFrictionCoef[0], 0.8);
}

TEST_F(ParametersTest, EnterVisitsThePresentTypesOnlyAndWrapsToTypeOne) {
  headless::Expect("CModifyDesignParamGeoMulti", [](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(1110));  // Cds-phi of type #4
    EXPECT_TRUE(d.Enabled(1109));
    d.Focus(1107).Enter();
    EXPECT_EQ(d.FocusId(), 1143);
    d.Enter();
    EXPECT_EQ(d.FocusId(), 1102);
    d.Enter();
    EXPECT_EQ(d.FocusId(), 1112);
    d.Enter();
    EXPECT_EQ(d.FocusId(), 1108);  // Cds-phi of type #2
    d.Focus(1114).Enter();         // alpha of type #3
    EXPECT_EQ(d.FocusId(), 1107);
    d.Press(1004).Press(IDOK);
  });
  CModifyDesignParamGeoMulti dlg;
  dlg.m_typePresent[3] = dlg.m_typePresent[4] = 0;
  theApp.m_geoSlidingFrictionCoef[4] = 0.5;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // DEFAULT sets all five types, the disabled ones too.
  EXPECT_EQ(theApp.m_geoSlidingFrictionCoef[4], 0.8);
}

TEST_F(ParametersTest, TopDownModeSetsRorToZeroEvenWhenCancelled) {
  theApp.m_topDownMode = 1;
  theApp.m_reinforcementForceOrientation = 0.7;
  headless::Expect("CModifyDesignParamMetalSingle", [](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(kRor));
    EXPECT_EQ(d.Text(1204), CString("6 m and below"));
    d.Press(IDCANCEL);
  });
  CModifyDesignParamMetalSingle dlg;
  dlg.DoModal();
  EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.0);
}

TEST_F(ParametersTest, MetalDefaultTakesThePulloutFactorsFromTheTransverseBars) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_metalBarThickness[1] = 15;
  theApp.m_metalBarSpacing[1] = 150;
  theApp.m_metalBarSpacing[2] = 0;  // no factor can be formed: the fields keep their values
  headless::Expect("CModifyDesignParamMetalMulti", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1204), CString("19.7 ft and below"));
    d.Press(1004);
    EXPECT_EQ(d.Text(1185), CString("0.666"));
    EXPECT_EQ(d.Text(1190), CString("0.333"));
    EXPECT_EQ(d.Text(1186), CString("2"));
    EXPECT_EQ(d.Text(1191), CString("1"));
    EXPECT_EQ(d.Text(1187), CString("0.667"));
    d.Press(IDOK);
  });
  CModifyDesignParamMetalMulti dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_metalPulloutFactorTop[1], 2.0);
  EXPECT_EQ(theApp.m_metalPulloutFactorTop[2], 0.667);
}

TEST_F(ParametersTest, MetalDefaultAboveTheRangeIsRefusedOnReadBack) {
  theApp.m_metalBarSpacing[0] = 50;
  headless::Expect("CModifyDesignParamMetalSingle", [](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "Enter a number between 0.01 and 2.");
    d.Press(1004);
    EXPECT_EQ(d.Text(1185), CString("4"));
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  CModifyDesignParamMetalSingle dlg;
  dlg.DoModal();
}

TEST_F(ParametersTest, MatDataDefaultsInInchAreStoredInMillimetres) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  headless::Expect("CMetalMatDataMulti", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1196), CString("[ inch ]"));
    EXPECT_FALSE(d.Enabled(1199));  // type #2 absent
    d.Focus(1203).Enter();           // St of type #1: on to t of type #3
    EXPECT_EQ(d.FocusId(), 1200);
    d.Focus(1205).Enter();  // St of type #3: back to type #1
    EXPECT_EQ(d.FocusId(), 1198);
    d.Press(1004).Press(IDOK);
  });
  CMetalMatDataMulti dlg;
  dlg.m_typePresent[1] = dlg.m_typePresent[3] = dlg.m_typePresent[4] = 0;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_NEAR(theApp.m_metalBarThickness[0], 9.906, 1e-3);
  EXPECT_NEAR(theApp.m_metalBarSpacing[1], 299.72, 1e-2);  // absent types are written too
}

TEST_F(ParametersTest, MatDataRefusesABarSpacingOfZero) {
  headless::Expect("CMetalMatDataSingle", [](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "must be greater than zero");
    d.Type(1203, "0").Press(IDOK);
    EXPECT_EQ(d.FocusId(), 1203);
    d.Type(1198, "0.39370").Type(1203, "12.3456").Press(1058);
    EXPECT_EQ(d.Text(1198), CString("0.394"));
    EXPECT_EQ(d.Text(1203), CString("12.346"));
    d.Press(IDOK);
  });
  CMetalMatDataSingle dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_metalBarSpacing[0], 12.346);
  EXPECT_EQ(theApp.m_metalBarSpacing[1], 300.0);
}

TEST(AcCalculation, WorkedValues) {
  AcCalculation c = CalculateMetalAc(75, 86.0, 2, 15, 4, 10.0, 12.0, 4);
  EXPECT_DOUBLE_EQ(c.zincLife, 16.0);
  EXPECT_NEAR(c.corrodedDiameter, 8.584, 1e-12);
  EXPECT_EQ(CString::Formatted("%.2f", c.areaMm2), CString("231.49"));
  EXPECT_EQ(CString::Formatted("%.3f", c.areaIn2), CString("0.359"));
  // Service life shorter than the coating: no steel is lost.
  EXPECT_EQ(CString::Formatted("%.2f", CalculateMetalAc(10, 86.0, 2, 15, 4, 10.0, 12.0, 4).areaMm2), CString("314.16"));
  // A loss larger than the bar leaves nothing.
  EXPECT_EQ(CalculateMetalAc(1000, 86.0, 2, 15, 4, 2.0, 12.0, 4).areaMm2, 0.0);
  // Less zinc than the first years consume: the coating lasts 0 years.
  EXPECT_EQ(CalculateMetalAc(75, 20.0, 2, 15, 4, 10.0, 12.0, 4).zincLife, 0.0);
  // A rate of 0 cannot divide.
  EXPECT_DOUBLE_EQ(CalculateMetalAc(75, 86.0, 2, 15, 0, 10.0, 12.0, 4).zincLife, 58.0);
}

TEST_F(ParametersTest, CalculatorShowsItsResultsAndRecomputesOnEveryChange) {
  headless::Expect("CMetalAcCalculator", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1172), CString("16"));
    EXPECT_EQ(d.Text(1176), CString("16.0"));
    EXPECT_EQ(d.Text(1177), CString("8.58"));
    EXPECT_EQ(d.Text(1179), CString("8.6"));
    EXPECT_EQ(d.Text(1180), CString("231.49"));
    EXPECT_EQ(d.Text(1181), CString("0.359"));
    EXPECT_EQ(d.Text(1175), CString("75"));
    d.Type(1164, "10");
    EXPECT_EQ(d.Text(1180), CString("314.16"));
    EXPECT_EQ(d.Text(1175), CString("10"));
    d.Focus(1178).Enter();  // the Enter cycle wraps to the service life
    EXPECT_EQ(d.FocusId(), 1164);
    ExpectNumbered("Error No.2202");
    ExpectNumbered("Error No.2201");
    d.Type(1183, "7").Press(1182);
    EXPECT_FALSE(d.Ended());
    d.Type(1183, "0").Press(1182);
    EXPECT_FALSE(d.Ended());
    d.Type(1183, "3").Press(1182);
  });
  CMetalAcCalculator dlg;
  dlg.m_mode = AC_CALCULATOR_MULTI;
  dlg.DoModal();
  EXPECT_EQ(dlg.m_transferType, 3);
  EXPECT_NEAR(dlg.m_acMm2, 314.159265, 1e-6);
}

// While typing, a field is only read; its range is checked when it is left and again at Transfer,
// each refusal naming the field; a value that failed its check is never transferred.
TEST_F(ParametersTest, CalculatorChecksAFieldWhenLeftAndTransfersOnlyCheckedValues) {
  constexpr int kZ3 = 1174, kZ2 = 1170, kDn = 1173, kType = 1183, kTransfer = 1182;
  const CString z3Prompt("Rate for residual carbon steel, Z3: Enter a number between 2 and 50.");
  headless::Expect("CMetalAcCalculator", [&](headless::Driver& d) {
    d.Type(kDn, "8.");
    EXPECT_EQ(d.Text(kDn), CString("8.")) << "a number half typed is not rewritten";
    d.Type(kDn, "10");
    d.Type(kZ2, "0");
    EXPECT_EQ(d.Text(kZ2), CString("0")) << "not silently made 1";
    headless::ExpectMessageBox(IDOK, "Rate for zinc thereafter, Z2: Enter an integer between 1 and 50.");
    d.Focus(kType);
    EXPECT_EQ(d.FocusId(), kZ2);
    d.Type(kZ2, "4");
    d.Type(kType, "2");
    d.Type(kZ3, "1");  // the first key of 12: no message, the text stays
    EXPECT_EQ(d.Text(kZ3), CString("1"));
    headless::ExpectMessageBox(IDOK, z3Prompt);  // left by the click on Transfer Ac
    d.Press(kTransfer);
    EXPECT_FALSE(d.Ended()) << "one message, no transfer";
    EXPECT_EQ(d.FocusId(), kZ3);
    d.Type(kZ3, "12");
    d.Press(kTransfer);
  });
  CMetalAcCalculator dlg;
  dlg.m_mode = AC_CALCULATOR_MULTI;
  dlg.DoModal();
  EXPECT_EQ(dlg.m_transferType, 2);
  EXPECT_EQ(CString::Formatted("%.2f", dlg.m_acMm2), CString("231.49"));
  EXPECT_EQ(headless::Reset(), 0u);

  // Leaving for RETURN checks nothing, as RETURN uses nothing; Transfer Ac still refuses the value
  // it was not told of, and RETURN then closes without a transfer.
  headless::Expect("CMetalAcCalculator", [&](headless::Driver& d) {
    d.Type(kType, "2").Type(kZ3, "1").Focus(IDOK);
    headless::ExpectMessageBox(IDOK, z3Prompt);
    d.Press(kTransfer);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.FocusId(), kZ3);
    d.Press(IDOK);
  });
  CMetalAcCalculator returned;
  returned.m_mode = AC_CALCULATOR_MULTI;
  returned.DoModal();
  EXPECT_EQ(returned.m_transferType, 0);
}

}  // namespace
