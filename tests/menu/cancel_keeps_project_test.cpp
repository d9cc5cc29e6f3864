// Leaving a dialog of the Input Data Menu or a search domain by Cancel, Escape or the close box
// leaves the project file as it was, byte for byte, whatever the dialog and the dialogs it
// opened and confirmed stored on the way; a program setting changed on the way stays.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Grid.h"
#include "app/ProjectFileSupport.h"
#include "menu/MainMenuSupport.h"

namespace {

using namespace main_menu_test;

// Input Data Menu buttons.
constexpr int kUnits = 1017, kGeneralInfo = 1020, kGeometry = 1041, kSurcharge = 1099, kWater = 1085;
constexpr int kCrack = 1086, kSoils = 1087, kSeismic = 1124, kReinforcement = 1125, kFacing = 1094;
// Reinforcement Types Choice.
constexpr int kSingle = 1011, kMultiple = 1012, kNone = 1014;
// Buttons shared by the type dialogs.
constexpr int kInteraction = 1096, kQuantities = 1119, kDatabase = 1161;

using project_file_test::SaveToBytes;

// The saved project, and its stored values for a failure that names the items that differ.
struct Saved {
  std::vector<BYTE> bytes = SaveToBytes();
  std::vector<project_file_test::StoredValue> values = project_file_test::SnapshotAllItems();
};

void ExpectSavedAsBefore(const Saved& before) {
  EXPECT_TRUE(SaveToBytes() == before.bytes)
      << project_file_test::SameValues(before.values, project_file_test::SnapshotAllItems()).message();
}

// The project as the case found it.
Saved& Before() {
  static Saved before;
  return before;
}

// The nested dialogs confirmed so far did store something: the Cancel has something to undo.
void ExpectStoredOnTheWay() { EXPECT_FALSE(SaveToBytes() == Before().bytes) << "nothing was stored on the way"; }

using Script = void (*)(headless::Driver&);

struct Leave {
  const char* what;
  Script leave;
};
// A dialog without a Cancel button (the project identification) is left by Escape for it.
const Leave kLeaves[] = {{"Cancel",
                          [](headless::Driver& d) {
                            if (d.Dialog().GetDlgItem(IDCANCEL)) d.Press(IDCANCEL);
                            else d.Escape();
                          }},
                         {"Escape", [](headless::Driver& d) { d.Escape(); }},
                         {"close box", [](headless::Driver& d) { d.Close(); }}};

// A nested dialog that `change` edits and then confirms.
void Confirm(const char* who, std::function<void(headless::Driver&)> change) {
  headless::Expect(who, [change](headless::Driver& d) {
    change(d);
    d.Press(IDOK);
  });
}

void MakeTiered() {
  MakeGeneralProject();
  theApp.m_geometryMode = GEOMETRY_TIERED;
  theApp.m_dataGeometryMode = GEOMETRY_TIERED;
}

void MakeMetallic() {
  MakeSimplifiedProject();
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
}

void MakeWithFacing() {
  MakeSimplifiedProject();
  theApp.m_facingOn = 1;
}

void MakeGeneralWithFacing() {
  MakeGeneralProject();
  theApp.m_facingOn = 1;
}

void MakeBaseline() {
  MakeGeneralProject();
  theApp.m_topDownMode = 1;
}

// What a single-type dialog of either material can have its nested dialogs store: the
// quantities and the interaction parameters.
void QuantitiesAndParameters(headless::Driver& t, const char* parameters) {
  Confirm("CQuantitiesChange", [](headless::Driver& q) {
    q.Press(1121);
    q.Type(1122, "2.5");
  });
  t.Press(kQuantities);
  Confirm(parameters, [](headless::Driver&) {});
  t.Press(kInteraction);
}

struct Case {
  const char* what;
  void (*make)();
  int button;          // of the Input Data Menu
  const char* dialog;  // the dialog it opens, left by Cancel, Escape or the close box
  Script change;       // inside that dialog: its fields and its nested dialogs, confirmed
};

class CancelKeepsProjectTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CModifyInputAnalysis::Dialogs() = m_savedInput;
    m_fakes.Install();
    CStart::Dialogs() = m_savedStart;
  }

  // The project as `make` builds it, its input confirmed by a search domain.
  static void Fresh(void (*make)()) {
    theApp.ResetProjectData();
    make();
    theApp.m_inputModified = 0;
  }

  // The Main Menu over the project `make` builds, the Baseline Solution chosen when asked.
  void OpenMenuOn(void (*make)(), bool baseline) {
    Fresh(make);
    OpenMenu();
    if (baseline) Menu().Press(kBaseline);
  }

  FakeAnalysisDialogs m_fakes;
};

TEST_F(CancelKeepsProjectTest, InputDialogsLeaveTheProjectAsTheyFoundIt) {
  const Case cases[] = {
      {"units", MakeSimplifiedProject, kUnits, "CModifyUnits", [](headless::Driver& d) { d.Press(1011); }},
      {"project identification", MakeSimplifiedProject, kGeneralInfo, "CModifyGeneralInfo",
       [](headless::Driver& d) { d.Type(1026, "Another title"); }},
      {"simplified geometry and strip loads", MakeSimplifiedProject, kGeometry, "CModifyGeometrySimple",
       [](headless::Driver& d) {
         d.Type(1043, "12");
         d.Press(1254);
         Confirm("CModifyStripSimple", [](headless::Driver& s) {
           s.Type(1255, "2");
           s.Type(1258, "4");
         });
         d.Press(1253);
         headless::ExpectColorDialog(RGB(1, 2, 3));
         d.Press(1019);
       }},
      {"tiered geometry", MakeTiered, kGeometry, "CModifyGeometrySemiComplex",
       [](headless::Driver& d) { d.Type(1258, "7"); }},
      {"general geometry, its sheet and companions", [] { MakeGeneralProject(); }, kGeometry, "CNumOfSoilLayers",
       [](headless::Driver& d) {
         Confirm("CModifySoils", [](headless::Driver& sheet) {
           sheet.SelectPage(1);
           sheet.Page().Type(1198, "21.5");
         });
         d.Press(1100);
         Confirm("CModifyRfRfComplex", [](headless::Driver& f) { f.Type(1110, "1.5"); });
         d.Press(1107);
         Confirm("CModifySoilColors", [](headless::Driver&) {});
         d.Press(1040);
       }},
      {"surcharge and strip loads", [] { MakeGeneralProject(); }, kSurcharge, "CModifySurchargeComplex",
       [](headless::Driver& d) {
         d.Type(1051, "10");
         d.Press(1254);
         Confirm("CModifyStripComplex", [](headless::Driver& s) {
           s.Type(1255, "2");
           s.Type(1258, "4");
         });
         d.Press(1253);
       }},
      {"simplified water and mixed analysis", MakeSimplifiedProject, kWater, "CModifyWaterSimple",
       [](headless::Driver& d) {
         d.Press(1060);
         Confirm("CModifyWaterMixSimple", [](headless::Driver& m) { m.Press(1213); });
         d.Press(1253);
       }},
      {"water choice with phreatic surface and piezometric lines", [] { MakeGeneralProject(); }, kWater,
       "CModifyWaterComplexInterm",
       [](headless::Driver& d) {
         Confirm("CModifyWaterQuick", [](headless::Driver&) {});
         d.Press(1136);
         d.Press(1137);
         d.Type(1140, "2");
         Confirm("CModifyWaterComplexPiezo", [](headless::Driver&) {});
         d.Press(1141);
       }},
      {"simplified tension crack", MakeSimplifiedProject, kCrack, "CModifyCrackSimple",
       [](headless::Driver& d) {
         d.Press(1217);
         d.Type(1212, "1.5");
       }},
      {"general tension crack", [] { MakeGeneralProject(); }, kCrack, "CModifyCrackComplex",
       [](headless::Driver& d) { d.Press(1217); }},
      {"simplified soils", MakeSimplifiedProject, kSoils, "CModifySoilSimple",
       [](headless::Driver& d) { d.Type(1093, "33"); }},
      {"tiered soils", MakeTiered, kSoils, "CModifySoilSemiComplex", [](headless::Driver& d) { d.Type(1093, "33"); }},
      {"seismicity", MakeSimplifiedProject, kSeismic, "CModifySeismicity",
       [](headless::Driver& d) {
         d.Press(1127);
         d.Type(1126, "0.2");
       }},
      {"no reinforcement used", MakeSimplifiedProject, kReinforcement, "CModifyReinforcement",
       [](headless::Driver& d) { d.Press(kNone); }},
      {"single geosynthetic type, its quantities, parameters and layers below the toe", MakeSimplifiedProject,
       kReinforcement, "CModifyReinforcement",
       [](headless::Driver& d) {
         headless::Expect("CModifyReinfGeoSingle", [](headless::Driver& t) {
           QuantitiesAndParameters(t, "CModifyDesignParamGeoSingle");
           t.Press(1330);
           Confirm("CModifyBelowToe", [](headless::Driver&) {});
           t.Press(1326);
           ExpectStoredOnTheWay();
           t.Press(IDCANCEL);
         });
         d.Press(kSingle);
       }},
      {"multiple geosynthetic types", MakeSimplifiedProject, kReinforcement, "CModifyReinforcement",
       [](headless::Driver& d) {
         headless::Expect("CModifyReinfGeoMulti", [](headless::Driver& t) {
           QuantitiesAndParameters(t, "CModifyDesignParamGeoMulti");
           ExpectStoredOnTheWay();
           t.Escape();
         });
         d.Press(kMultiple);
       }},
      {"single metallic type", MakeMetallic, kReinforcement, "CModifyReinforcement",
       [](headless::Driver& d) {
         headless::Expect("CModifyReinfMetalSingle", [](headless::Driver& t) {
           Confirm("CQuantitiesChange", [](headless::Driver& q) { q.Press(1121); });
           t.Press(kQuantities);
           Confirm("CMetalMatDataSingle", [](headless::Driver& m) { m.Type(1203, "12.5"); });
           Confirm("CModifyDesignParamMetalSingle", [](headless::Driver&) {});
           t.Press(kInteraction);
           ExpectStoredOnTheWay();
           t.Close();
         });
         d.Press(kSingle);
       }},
      {"multiple metallic types", MakeMetallic, kReinforcement, "CModifyReinforcement",
       [](headless::Driver& d) {
         headless::Expect("CModifyReinfMetalMulti", [](headless::Driver& t) {
           Confirm("CQuantitiesChange", [](headless::Driver& q) { q.Type(1122, "1.5"); });
           t.Press(kQuantities);
           ExpectStoredOnTheWay();
           t.Press(IDCANCEL);
         });
         d.Press(kMultiple);
       }},
      {"Top-Down single type", MakeBaseline, kReinforcement, "CModifyReinforcement",
       [](headless::Driver& d) {
         headless::Expect("CReinfGeoSingle_UpDown", [](headless::Driver& t) {
           Confirm("CModifyDesignParamGeoSingle", [](headless::Driver& p) { p.Type(1215, "2"); });
           t.Press(kInteraction);
           ExpectStoredOnTheWay();
           t.Press(IDCANCEL);
         });
         d.Press(kSingle);
       }},
      {"Top-Down multiple types and their types table", MakeBaseline, kReinforcement, "CModifyReinforcement",
       [](headless::Driver& d) {
         headless::Expect("CReinfComplex_Up_Down", [](headless::Driver& t) {
           Confirm("CReinfTypes_Up_Down", [](headless::Driver& types) {
             CFpspread1* grid = GridOf(types.Dialog(), 1028);
             ASSERT_TRUE(grid->UserEditCell(1, 2, "Weak"));
             ASSERT_TRUE(grid->UserEditCell(2, 2, "0.8"));
           });
           t.Press(1094);
           Confirm("CModifyDesignParamGeoMulti", [](headless::Driver& p) { p.Type(1215, "2.5"); });
           t.Press(kInteraction);
           Confirm("CModifyReinfColors", [](headless::Driver& c) { c.Press(1004); });
           t.Press(1026);
           ExpectStoredOnTheWay();
           t.Press(IDCANCEL);
         });
         d.Press(kMultiple);
       }},
      {"simplified facing elements", MakeWithFacing, kFacing, "CFacingElements_Simple",
       [](headless::Driver& d) { d.Type(1023, "130"); }},
      {"general facing elements and a removal", MakeGeneralWithFacing, kFacing, "CFacingElements_UpDown",
       [](headless::Driver& d) {
         d.Type(1049, "2");
         d.Type(1050, "5");
         Confirm("CFacingElementExcept", [](headless::Driver& r) { r.Type(1156, "3"); });
         d.Press(1155);
       }},
  };
  for (const Case& c : cases) {
    for (const Leave& how : kLeaves) {
      SCOPED_TRACE(std::string(c.what) + ", left by " + how.what);
      Fresh(c.make);
      const Saved& before = Before() = Saved();
      headless::Expect("CModifyInputAnalysis", [&c, &how](headless::Driver& menu) {
        headless::Expect(c.dialog, [&c, &how](headless::Driver& d) {
          c.change(d);
          how.leave(d);
        });
        menu.Press(c.button);
        menu.Escape();
      });
      CModifyInputAnalysis menu;
      menu.DoModal();
      ExpectSavedAsBefore(before);
      EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    }
  }
}

struct DomainCase {
  const char* what;
  void (*make)();
  bool baseline;       // the Baseline Solution chosen on the Main Menu first
  int button;          // of the Main Menu
  const char* dialog;  // the search domain it opens
  Script change;
};

// The clusters of exit points, one more considered.
void ExitClusters(headless::Driver& d) {
  Confirm("COtherPoints", [](headless::Driver& o) {
    o.Press(1372);
    o.Type(1358, "3");
  });
  d.Press(1348);
}

TEST_F(CancelKeepsProjectTest, SearchDomainsLeaveTheProjectAsTheyFoundIt) {
  const auto rotational = [](headless::Driver& d) {
    d.Type(1188, "8");
    ExitClusters(d);
    Confirm("CSelectNumbers", [](headless::Driver& n) { n.Type(1219, "3"); });
    d.Press(1218);
    Confirm("CROR_Change", [](headless::Driver& r) { r.Type(1318, "0.25"); });
    d.Press(1316);
    ExpectStoredOnTheWay();
  };
  const DomainCase cases[] = {
      {"rotational, simplified", MakeSimplifiedProject, false, kRotDomain, "CGlobalSimpleDomain", rotational},
      {"rotational, general", [] { MakeGeneralProject(); }, false, kRotDomain, "CGlobalComplexDomain", rotational},
      {"two-part wedges", MakeSimplifiedProject, false, kTransDomain, "CDirectslideSimpleDomain",
       [](headless::Driver& d) {
         Confirm("CExcludingGrids", [](headless::Driver& x) { x.Press(1277); });
         d.Press(1172);
         ExpectStoredOnTheWay();
       }},
      {"two-part wedges, general", [] { MakeGeneralProject(); }, false, kTransDomain, "CDirectslideComplexDomain",
       [](headless::Driver& d) {
         Confirm("CExcludingGrids", [](headless::Driver& x) { x.Press(1277); });
         d.Press(1172);
         ExpectStoredOnTheWay();
       }},
      {"three-part wedges on a mesh", MakeSimplifiedProject, false, kMesh, "C3PartSimpleDomain_Mesh",
       [](headless::Driver& d) { d.Type(1258, "-3"); }},
      {"three-part wedges on lines", [] { MakeGeneralProject(); }, false, kLines, "C3PartComplexDomain_Lines",
       [](headless::Driver& d) { d.Type(1264, "16"); }},
      {"Top-Down", [] { MakeGeneralProject(); }, true, kTdDomain, "CGlobalComplexDomUpDown",
       [](headless::Driver& d) {
         d.Type(1219, "7");
         Confirm("CUpDown_OtherPoints", [](headless::Driver& o) {
           o.Press(1375);
           o.Type(1062, "12");
         });
         d.Press(1346);
         Confirm("CFacingElements_UpDown", [](headless::Driver& f) { f.Type(1050, "4"); });
         d.Press(1022);
         d.Press(1021);
         ExpectStoredOnTheWay();
       }},
  };
  for (const DomainCase& c : cases) {
    for (const Leave& how : kLeaves) {
      SCOPED_TRACE(std::string(c.what) + ", left by " + how.what);
      OpenMenuOn(c.make, c.baseline);
      const Saved& before = Before() = Saved();
      headless::Expect(c.dialog, [&c, &how](headless::Driver& d) {
        c.change(d);
        how.leave(d);
      });
      Menu().Press(c.button);
      ExpectSavedAsBefore(before);
      EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    }
  }
}

// The "other points" radio opens the clusters; when they are not confirmed, the range chosen
// before is shown again, its fields as typed (whatever the picture behind laid out meanwhile), and
// is what the domain's OK stores: the exit range of the rotational domain, the start range of the
// Top-Down domain.
TEST_F(CancelKeepsProjectTest, CancelledClustersLeaveTheEarlierRange) {
  struct Case {
    const char* what;
    void (*make)();
    bool baseline;
    int button;
    const char* domain;
    const char* clusters;
    int radioRange, radioOther, rangeFrom, rangeTo;
    const char *typedFrom, *typedTo;
    const int& stored;
  } cases[] = {
      {"rotational exit", MakeSimplifiedProject, false, kRotDomain, "CGlobalSimpleDomain", "COtherPoints", 1347, 1348,
       1186, 1187, "-4.5", "-1.5", theApp.m_circleExitMode},
      {"Top-Down start", [] { MakeGeneralProject(); }, true, kTdDomain, "CGlobalComplexDomUpDown",
       "CUpDown_OtherPoints", 1347, 1346, 1188, 1189, "13.5", "18.5", theApp.m_topDownStartMode},
  };
  for (const Case& c : cases) {
    for (const Leave& how : kLeaves) {
      SCOPED_TRACE(std::string(c.what) + ", clusters left by " + how.what);
      OpenMenuOn(c.make, c.baseline);
      headless::Expect(c.domain, [&c, &how](headless::Driver& d) {
        ASSERT_EQ(d.Checked(c.radioRange), 1);
        d.Type(c.rangeFrom, c.typedFrom);
        d.Type(c.rangeTo, c.typedTo);
        headless::Expect(c.clusters, [&how, &d](headless::Driver& o) {
          d.Paint();  // the domain repaints behind the clusters
          how.leave(o);
        });
        d.Press(c.radioOther);
        EXPECT_EQ(d.Checked(c.radioRange), 1);
        EXPECT_EQ(d.Checked(c.radioOther), 0);
        EXPECT_TRUE(d.Visible(c.rangeFrom) && d.Enabled(c.rangeFrom)) << "the range fields are offered again";
        EXPECT_EQ(d.Text(c.rangeFrom), CString(c.typedFrom));
        EXPECT_EQ(d.Text(c.rangeTo), CString(c.typedTo));
        d.Press(IDOK);
      });
      Menu().Press(c.button);
      EXPECT_EQ(c.stored, 0) << "the range, not the clusters";
    }
  }
}

// A notice answered "do not show again" inside a dialog that is then left without OK stays away:
// the answer is the user's choice about notices, not input. The rest of the project is as the
// dialog found it.
void ExpectOnlyTheAnswerKept(int notice, const Saved& before) {
  EXPECT_EQ(theApp.m_infoBoxDisplay[notice], CString("NOSHOW"));
  theApp.m_infoBoxDisplay[notice] = "SHOW";
  ExpectSavedAsBefore(before);
}

TEST_F(CancelKeepsProjectTest, ShowAgainAnswersOutliveTheDialogTheyWereGivenIn) {
  constexpr int kRetrieveLogo = 1336, kDoNotShowAgain = 1318;
  const auto doNotShowAgain = [](const char* notice) {
    headless::Expect(notice, [](headless::Driver& n) {
      n.Press(kDoNotShowAgain);
      n.Press(IDOK);
    });
  };
  for (const Leave& how : kLeaves) {
    SCOPED_TRACE(std::string("left by ") + how.what);
    // The logo notice of the project identification, from the Input Data Menu.
    Fresh(MakeSimplifiedProject);
    theApp.m_infoBoxDisplay[INFO_BOX_LOGO] = "SHOW";
    const Saved identification;
    headless::Expect("CModifyInputAnalysis", [&](headless::Driver& menu) {
      headless::Expect("CModifyGeneralInfo", [&](headless::Driver& d) {
        doNotShowAgain("CShowNoshowLogo");
        headless::ExpectFileDialogCancel();
        d.Press(kRetrieveLogo);
        how.leave(d);
      });
      menu.Press(kGeneralInfo);
      menu.Escape();
    });
    CModifyInputAnalysis input;
    input.DoModal();
    ExpectOnlyTheAnswerKept(INFO_BOX_LOGO, identification);

    // The notice of the default two-part domain after a geometry change, from the Main Menu.
    OpenMenuOn(MakeSimplifiedProject, false);
    theApp.m_geometryChangedForSliding = 1;
    theApp.m_infoBoxDisplay[INFO_BOX_SLIDING_DEFAULT_DOMAIN] = "SHOW";
    const Saved domain;
    headless::Expect("CDirectslideSimpleDomain", [&](headless::Driver& d) {
      doNotShowAgain("CShowNoShow_DS_Default");
      d.Paint();
      how.leave(d);
    });
    Menu().Press(kTransDomain);
    ExpectOnlyTheAnswerKept(INFO_BOX_SLIDING_DEFAULT_DOMAIN, domain);
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
  }
}

// A database file located from a type dialog is a program setting: a Cancel there and in the
// choice keeps it.
TEST_F(CancelKeepsProjectTest, DatabaseLocatedInACancelledTypeDialogIsStillKnown) {
  char folder[] = "/tmp/omvik_cancel_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string geosynthetic = std::string(folder) + "/geo_GEOSYNTHETIC.TXT";
  const std::string made = std::string(folder) + "/made_METALLIC.TXT";
  {
    std::ofstream out(geosynthetic, std::ios::binary);
    out << "3001\r\n1\r\nGeo A\r\n       50.00000        1.20000        1.10000        1.67000        0.90000"
           "        1.05000\r\n";
  }
  Fresh(MakeMetallic);
  // A file of the other material is remembered: the metallic database asks for one of its own.
  theApp.m_databaseFilePath = CString(geosynthetic);
  const Saved before;
  headless::Expect("CModifyInputAnalysis", [&made](headless::Driver& menu) {
    headless::Expect("CModifyReinforcement", [&made](headless::Driver& choice) {
      headless::Expect("CModifyReinfMetalSingle", [&made](headless::Driver& t) {
        headless::Expect("CDataBaseMetallics", [](headless::Driver& db) { db.Press(IDCANCEL); });
        headless::ExpectMessageBox(IDOK, "is a database of GEOSYNTHETIC products");
        headless::Expect("CDatabaseProblem", [](headless::Driver& p) { p.Press(1340); });
        headless::ExpectFileDialog(CString(made));
        t.Press(kDatabase);
        EXPECT_EQ(theApp.m_databaseFilePath, CString(made));
        t.Press(IDCANCEL);
      });
      choice.Press(kSingle);
      choice.Escape();
    });
    menu.Press(kReinforcement);
    menu.Escape();
  });
  CModifyInputAnalysis menu;
  menu.DoModal();
  EXPECT_EQ(theApp.m_databaseFilePath, CString(made));
  ExpectSavedAsBefore(before);
  std::remove(made.c_str());
  std::remove(geosynthetic.c_str());
  std::remove(folder);
}

}  // namespace
