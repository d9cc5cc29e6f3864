// A project the program saved opens again: projects made through the input dialogs, with values
// at and next to their limits, in SI and English units and across a change of units each way,
// are saved, opened and saved once more, and the two files are equal byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Grid.h"
#include "ProjectFileSupport.h"
#include "SettingsFolderGuard.h"
#include "app/InputRanges.h"
#include "input/ModifyGeometrySemiComplex.h"
#include "input/ModifyGeometrySimple.h"
#include "input/ModifySoilSimple.h"
#include "input/ModifySoilSemiComplex.h"
#include "input/ModifyStripSimple.h"
#include "input/NumOfSoilLayers.h"
#include "shell/ModifyUnits.h"

namespace {

using namespace project_file_test;

constexpr int kTierTable = 1037, kToeAngle = 1050, kTierDefault = 1004;
constexpr int kStripWidth[3] = {1255, 1256, 1257}, kStripDistance[3] = {1258, 1259, 1260};
constexpr int kSoilUnitWeight[3] = {1095, 1099, 1103}, kSoilFriction[3] = {1093, 1097, 1101},
              kSoilCohesion[3] = {1094, 1098, 1102};
constexpr int kSlopeHeight = 1043, kFaceAngle = 1044, kBackslope = 1049;
constexpr int kPageUnitWeight = 1198, kPageFriction = 1199, kPageCohesion = 1200, kDefineLayers = 1100;

// What the user does: the units chosen and the dialogs confirmed, in order.
using Steps = std::function<void()>;

class SavedProjectsOpen : public ProjectTest {
 protected:
  // Makes a project with `steps`, saves it, opens it and saves it again; the dialogs refuse
  // nothing the steps do not expect.
  void RoundTrip(const char* what, const Steps& steps) {
    SCOPED_TRACE(what);
    ASSERT_NE(NewProject(), nullptr);
    // Every project starts in SI units, whatever an earlier one left as the default.
    theApp.m_unitSystem = UNITS_SI;
    steps();
    EXPECT_EQ(headless::PendingScripts(), 0u) << "a dialog the steps expected did not open";
    COmvikDoc* doc = COmvikDoc::GetProjectDocument();
    ASSERT_NE(doc, nullptr);
    const CString first = Path("first.QRDp"), second = Path("second.QRDp");
    ASSERT_TRUE(doc->OnSaveDocument(first));
    m_template->CloseAllDocuments();
    COmvikDoc* opened = nullptr;
    try {
      opened = Open(first);
    } catch (const headless::ScriptError& e) {
      ADD_FAILURE() << "the saved project was refused: " << e.what();
    }
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->OnSaveDocument(second));
    m_template->CloseAllDocuments();
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
    headless::Reset();
  }

  // The units dialog, confirmed with `units`.
  static void ChooseUnits(int units) {
    headless::Expect("CModifyUnits", [units](headless::Driver& d) {
      d.Press(units == UNITS_ENGLISH ? 1011 : 1010);
      d.Press(IDOK);
    });
    CModifyUnits dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
  }

  // The tiered geometry: DEFAULT, then each cell (column, row, text) typed; OK takes it.
  struct Cell {
    long col, row;
    const char* text;
  };
  static void TieredGeometry(const std::vector<Cell>& cells, const char* toeAngle = nullptr) {
    theApp.m_geometryMode = GEOMETRY_TIERED;
    headless::Expect("CModifyGeometrySemiComplex", [cells, toeAngle](headless::Driver& d) {
      if (cells.empty() && !toeAngle) {
        d.Press(IDOK);
        return;
      }
      d.Press(kTierDefault);
      CFpspread1& table = *GridOf(d.Dialog(), kTierTable);
      for (const Cell& c : cells) ASSERT_TRUE(table.UserEditCell(c.col, c.row, CString(c.text))) << c.text;
      if (toeAngle) d.Type(kToeAngle, toeAngle);
      d.Press(IDOK);
    });
    CModifyGeometrySemiComplex dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  // Tiers flush at the rear: top offset of tier 1, rear distances of tier 2 and rear distances of
  // tier 1 (their sum).
  static void FlushTiers(const char* offset, const char* back2, const char* back1) {
    TieredGeometry({{3, 1, offset}, {4, 2, back2}, {5, 2, back2}, {4, 1, back1}, {5, 1, back1}});
  }

  // The strip loads of the simplified geometry: each field (id, text) typed; OK takes them.
  static void StripLoads(const std::vector<std::pair<int, const char*>>& fields) {
    theApp.m_useStripLoads = 1;
    headless::Expect("CModifyStripSimple", [fields](headless::Driver& d) {
      for (const auto& [id, text] : fields) d.Type(id, text);
      d.Press(IDOK);
    });
    CModifyStripSimple dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }

  // The simplified slope: height and face angle typed, no backslope; OK takes them.
  static void SimplifiedSlope(const char* height, const char* faceAngle) {
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    headless::Expect("CModifyGeometrySimple", [=](headless::Driver& d) {
      d.Type(kSlopeHeight, height);
      d.Type(kFaceAngle, faceAngle);
      d.Type(kBackslope, "0");
      d.Press(IDOK);
    });
    CModifyGeometrySimple dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }

  // The three soils of the tiered or the simplified geometry, all three given `unitWeight`,
  // `friction` and `cohesion`; a cohesion asks for its warning, which is passed.
  static void TieredSoils(const char* unitWeight, const char* friction, const char* cohesion) {
    Soils<CModifySoilSemiComplex>("CModifySoilSemiComplex", unitWeight, friction, cohesion);
  }
  template <class Dialog>
  static void Soils(const char* who, const char* unitWeight, const char* friction, const char* cohesion) {
    headless::Expect(who, [=](headless::Driver& d) {
      for (int k = 0; k < 3; ++k) {
        d.Type(kSoilUnitWeight[k], unitWeight);
        d.Type(kSoilFriction[k], friction);
        d.Type(kSoilCohesion[k], cohesion);
      }
      if (CString(cohesion) != "0")
        headless::Expect("CPoliceWarning1", [](headless::Driver& w) { w.Press(IDOK); });
      d.Press(IDOK);
    });
    Dialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }

  // The soils of layer 1 of the general geometry, typed on its page; each value in `refused` is
  // typed first and refused at OK with a message naming its limit.
  struct Typed {
    int id;
    const char* text;
    const char* refusedText;  // nullptr: nothing is refused first
    const char* limit;
  };
  static void GeneralSoils(const std::vector<Typed>& typed) {
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    headless::Expect("CNumOfSoilLayers", [typed](headless::Driver& d) {
      headless::Expect("CModifySoils", [typed](headless::Driver& sheet) {
        headless::Driver page = sheet.Page();
        for (const Typed& t : typed) {
          if (t.refusedText) {
            page.Type(t.id, t.refusedText);
            headless::ExpectMessageBox(IDOK, CString("should not exceed ") + t.limit);
            sheet.Press(IDOK);
            EXPECT_FALSE(sheet.Ended()) << t.refusedText;
            EXPECT_EQ(page.FocusId(), t.id);
          }
          page.Type(t.id, t.text);
        }
        sheet.Press(IDOK);
        EXPECT_TRUE(sheet.Ended());
      });
      d.Press(kDefineLayers);
      d.Press(IDOK);
    });
    CNumOfSoilLayers dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }

  SettingsFolderGuard m_settings;
};

TEST_F(SavedProjectsOpen, TiersFlushAtTheRearInEitherUnitsAndAcrossAChange) {
  // Whole feet whose sum in metres falls short of the third by rounding, and metres that are
  // whole feet.
  RoundTrip("English 1 + 5 = 6 ft", [] {
    ChooseUnits(UNITS_ENGLISH);
    FlushTiers("1", "5", "6");
  });
  for (const auto& [a, b, c] : std::vector<std::array<const char*, 3>>{{"3", "15", "18"}, {"2", "10", "12"},
                                                                         {"1", "28", "29"}}) {
    RoundTrip(c, [a = a, b = b, c = c] {
      ChooseUnits(UNITS_ENGLISH);
      FlushTiers(a, b, c);
    });
  }
  RoundTrip("English tiers confirmed again after a change to SI", [] {
    ChooseUnits(UNITS_ENGLISH);
    FlushTiers("1", "5", "6");
    ChooseUnits(UNITS_SI);
    TieredGeometry({});
  });
  RoundTrip("SI tiers of whole feet confirmed again after a change to English", [] {
    FlushTiers("0.3048", "1.524", "1.8288");
    ChooseUnits(UNITS_ENGLISH);
    TieredGeometry({});
  });
  RoundTrip("SI tiers flush, the toe angle at its limits", [] {
    FlushTiers("0.1", "0.2", "0.3");
    TieredGeometry({{1, 1, "5"}}, "-30");
  });
  RoundTrip("the toe angle at its upper limit in English units", [] {
    ChooseUnits(UNITS_ENGLISH);
    TieredGeometry({{1, 1, "5"}}, "89.9");
  });
}

TEST_F(SavedProjectsOpen, StripLoadsAtTheirLimitsAndAcrossAChangeOfUnits) {
  RoundTrip("English 4 ft wide at 2.5 ft, then 1.524 m wide in SI", [] {
    ChooseUnits(UNITS_ENGLISH);
    StripLoads({{kStripWidth[0], "4"}, {kStripDistance[0], "2.5"}});
    ChooseUnits(UNITS_SI);
    StripLoads({{kStripWidth[0], "1.524"}});
  });
  RoundTrip("SI 1.524 m wide at 0.762 m, then 5 ft wide in English", [] {
    StripLoads({{kStripWidth[0], "1.524"}, {kStripDistance[0], "0.762"}});
    ChooseUnits(UNITS_ENGLISH);
    StripLoads({{kStripWidth[0], "5"}});
  });
  RoundTrip("the least sizes in SI", [] {
    // Leaving a width field refuses 0.001 already; OK takes it.
    StripLoads({{kStripWidth[0], "0.0011"}, {kStripDistance[0], "0.001"}, {kStripWidth[1], "0.002"},
                {kStripDistance[1], "0.001"}});
  });
  RoundTrip("the least sizes in English, then SI", [] {
    ChooseUnits(UNITS_ENGLISH);
    StripLoads({{kStripWidth[0], "0.0011"}, {kStripDistance[0], "0.001"}, {kStripWidth[1], "0.002"},
                {kStripDistance[1], "0.001"}});
    ChooseUnits(UNITS_SI);
  });
  RoundTrip("the largest sizes in SI", [] {
    StripLoads({{kStripWidth[0], "10000"}, {kStripDistance[0], "10000"}, {kStripWidth[1], "9999.999"},
                {kStripDistance[1], "9999.999"}});
  });
}

TEST_F(SavedProjectsOpen, SoilsOfTheTieredGeometryAtTheirLimits) {
  RoundTrip("SI: the least unit weight, friction 0, no cohesion", [] {
    FlushTiers("2", "5", "5");
    TieredSoils("0.1", "0", "0");
  });
  RoundTrip("SI: friction 60 and the largest values", [] {
    FlushTiers("2", "5", "5");
    TieredSoils("1000000", "60", "1000000");
  });
  RoundTrip("English: the least unit weight as shown, then SI", [] {
    ChooseUnits(UNITS_ENGLISH);
    FlushTiers("2", "5", "5");
    TieredSoils("0.6365628", "59.999", "0.001");
    ChooseUnits(UNITS_SI);
  });
  RoundTrip("SI values next to the limits, then English", [] {
    FlushTiers("2", "5", "5");
    TieredSoils("0.101", "0.001", "999999.999");
    ChooseUnits(UNITS_ENGLISH);
  });
}

TEST_F(SavedProjectsOpen, SimplifiedSlopeAndSoilsAtTheirLimits) {
  RoundTrip("SI: the least height and face angle, the least soils", [] {
    SimplifiedSlope("1", "10");
    Soils<CModifySoilSimple>("CModifySoilSimple", "0.1", "0.001", "0");
  });
  RoundTrip("SI: the greatest height and face angle, the greatest soils", [] {
    SimplifiedSlope("50", "90");
    Soils<CModifySoilSimple>("CModifySoilSimple", "1000000", "60", "1000000");
  });
  // 3 ft is below 1 m: only English units take it, and a change to SI keeps it.
  RoundTrip("English: the least height, then SI", [] {
    ChooseUnits(UNITS_ENGLISH);
    SimplifiedSlope("3", "10.001");
    Soils<CModifySoilSimple>("CModifySoilSimple", "0.6365628", "59.999", "0.001");
    ChooseUnits(UNITS_SI);
  });
  RoundTrip("English: the greatest height, next to the least", [] {
    ChooseUnits(UNITS_ENGLISH);
    SimplifiedSlope("150", "89.999");
    SimplifiedSlope("3.001", "89.999");
  });
  RoundTrip("SI: next to the limits, then English", [] {
    SimplifiedSlope("1.001", "10.001");
    SimplifiedSlope("49.999", "10.001");
    ChooseUnits(UNITS_ENGLISH);
  });
}

TEST_F(SavedProjectsOpen, SoilsOfTheGeneralLayersBeyondAnyAnalysisAreRefusedAtOk) {
  RoundTrip("friction 95, then 90", [] {
    GeneralSoils({{kPageFriction, "90", "95", "90°"}});
  });
  RoundTrip("friction 300, then 89.999; unit weight and cohesion above 1e6, then at it", [] {
    GeneralSoils({{kPageFriction, "89.999", "300", "90°"},
                  {kPageUnitWeight, "1000000", "1000002", "1000000 kN/m3"},
                  {kPageCohesion, "1000000", "2e6", "1000000 kPa"}});
  });
  RoundTrip("English: unit weight and cohesion at the limit as shown, then SI", [] {
    ChooseUnits(UNITS_ENGLISH);
    GeneralSoils({{kPageUnitWeight, "6365627", "6365640", "6365627 lb/ft3"},
                  {kPageCohesion, "20885.43", nullptr, nullptr}});
    ChooseUnits(UNITS_SI);
  });
}

// Every flush whole-foot triple up to 60 ft, held in metres, opens; a tier that overhangs by a
// hundredth of a foot, or a strip a hundredth of a foot too wide, is still refused.
TEST(SavedTierRules, WholeFeetFlushAtTheRearAreNoOverhang) {
  theApp.ResetProjectData();
  const double L = LENGTH_FACTOR_ENGLISH;
  theApp.m_geometryMode = GEOMETRY_TIERED;
  theApp.m_numTiers = 2;
  for (int t = 0; t < 2; ++t) {
    theApp.m_tierHeight[t] = 5;
    theApp.m_tierSlope[t] = 75;
  }
  int flush = 0;
  for (int offset = 0; offset <= 60; ++offset) {
    for (int back = 0; offset + back <= 60; ++back) {
      theApp.m_tierTopOffset[0] = offset / L;
      theApp.m_tierBackBottom[1] = back / L;
      theApp.m_tierBackTop[0] = theApp.m_tierBackBottom[0] = (offset + back) / L;
      theApp.m_tierBackTop[1] = back / L;
      if (theApp.m_tierTopOffset[0] + theApp.m_tierBackBottom[1] < theApp.m_tierBackTop[0]) ++flush;
      EXPECT_EQ(ValueOutsideInputRanges(theApp), std::nullopt) << offset << " + " << back;
    }
  }
  EXPECT_GT(flush, 100);  // the sums in metres that fall short by rounding
  theApp.m_tierTopOffset[0] = 1 / L;
  theApp.m_tierBackBottom[1] = 5 / L;
  theApp.m_tierBackTop[0] = theApp.m_tierBackBottom[0] = 6.01 / L;
  EXPECT_EQ(ValueOutsideInputRanges(theApp), std::optional<CString>("Tier 2 overhangs the tier below it"));

  theApp.ResetProjectData();
  theApp.m_useStripLoads = 1;
  theApp.m_stripWidth[0] = 5.02 / L;
  theApp.m_stripDistance[0] = 2.5 / L;
  EXPECT_EQ(ValueOutsideInputRanges(theApp),
            std::optional<CString>("Half the width of strip load 1 is more than its distance"));
  theApp.ResetProjectData();
}

}  // namespace
