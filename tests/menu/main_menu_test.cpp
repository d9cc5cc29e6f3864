/*
 * Drives the Main Menu without a screen and checks which buttons and marks it shows, which dialogs
 * it opens and what it does to the project state in theApp. Each test builds a project, opens the
 * menu, queues the answers to coming dialogs and messages, and only then presses buttons, because
 * a modal dialog opens and closes inside the press. Fake analysis dialogs stand in for the domain,
 * run and results dialogs: they log their names and return answers a test can change between
 * presses. The panel order is domain, run, results, and each step enables the next. Results may
 * ask for a re-run, which waits with a mark until the next mouse movement serves it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "DialogTemplate.h"
#include "MainMenuSupport.h"
#include "menu/OmvikDoc.h"
#include "report/ReportPlan.h"
#include "messages/Policing.h"
#include "shell/TipGeometry.h"

using namespace main_menu_test;

namespace {

// Fixture for the Main Menu tests, with fakes in place of the analysis dialogs. Menu() drives the
// open menu, while m_menu gives its members directly, for state that no control shows.
class MainMenuTest : public ProjectFixture {
 protected:
  // The base fixture prepares first and the fakes go in last, so that a domain, run or results
  // button pressed in a test reaches a fake.
  void SetUp() override {
    ProjectFixture::SetUp();
    m_fakes.Install();
  }

  // Input Data, then RETURN of the Input Data Menu.
  void ConfirmInput() {
    // The answer must be queued before the press, since the Input Data Menu is modal and has
    // already closed when Press returns.
    headless::ExpectPress("CModifyInputAnalysis", IDOK);
    Menu().Press(kInputData);
  }

  // Gathers the enabled panel buttons as a set, so that one comparison catches a button wrongly
  // enabled as well as one wrongly disabled.
  std::set<int> EnabledButtons() {
    std::set<int> out;
    for (int id : PanelButtons())
      if (Menu().Enabled(id)) out.insert(id);
    return out;
  }

  // Gathers which of the two analysis kind radios and the three marks are visible. An empty set
  // therefore also proves that the radios are hidden, as in the simplified geometry.
  std::set<int> ShownMarksAndKinds() {
    std::set<int> out;
    for (int id : {kGlobalStability, kBaseline, kMeshMark, kLinesMark, kRerunMark})
      if (Menu().Visible(id)) out.insert(id);
    return out;
  }

  // Keeps its answers from press to press until a test changes them. TakeLog hands over the names
  // logged so far and empties the log, so a test takes it once before the step it wants to look at
  // alone.
  FakeAnalysisDialogs m_fakes;
};

// Each row reaches one project state by its own steps and compares the complete sets of enabled
// buttons and visible marks, not just the controls the step is about.
TEST_F(MainMenuTest, ButtonsAreEnabledAndShownByTheProjectState) {
  // The domain buttons of the translational group. They are enabled together, and in a new project
  // they stay disabled while the rotational one is already enabled.
  const std::set<int> wedgeDomains = {kTransDomain, kMesh, kLines};
  auto with = [](std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  // What a simplified project offers before any run: Input Data and the domain buttons, but no run
  // or results button.
  const std::set<int> simplifiedReady = with({kInputData, kRotDomain}, wedgeDomains);

  struct Case {
    const char* state;
    std::function<void()> reach;
    std::set<int> enabled;
    std::set<int> shown;
  };
  // The expected sets are complete, so a new panel button in PanelButtons() that is enabled in
  // some state has to be added to the rows concerned.
  const Case cases[] = {
      {"new project, no geometry", [&] { OpenMenu(); }, {kInputData, kRotDomain}, {}},
      {"geometry chosen in a new project",
       [&] {
         // Choosing the geometry is not enough in a new project: the enabled set is the same as
         // with no geometry, and the wedge domains stay disabled.
         OpenMenu();
         Menu().Press(kSimplified);
       },
       {kInputData, kRotDomain},
       {}},
      {"simplified project opened",
       [&] {
         MakeSimplifiedProject();
         OpenMenu();
       },
       simplifiedReady,
       {}},
      {"general project opened with the Baseline Solution",
       [&] {
         MakeGeneralProject();
         // Set before OpenMenu, because the menu takes the analysis kind from the project as it
         // opens.
         theApp.m_topDownMode = 1;
         OpenMenu();
       },
       {kInputData, kTdDomain},
       {kGlobalStability, kBaseline}},
      {"general project opened with the Baseline Solution and metallic material",
       [&] {
         MakeGeneralProject();
         theApp.m_topDownMode = 1;
         // Metallic material with the Baseline Solution leaves even the Top-Down domain disabled,
         // so that Input Data is the one button left.
         theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
         OpenMenu();
       },
       {kInputData},
       {kGlobalStability, kBaseline}},
      {"input confirmed",
       [&] {
         MakeSimplifiedProject();
         // Takes the geometry away from a project that has its data. The radio followed by RETURN
         // in the Input Data Menu must then enable what opening a complete project enables at
         // once.
         theApp.m_geometryMode = GEOMETRY_NONE;
         OpenMenu();
         Menu().Press(kSimplified);
         ConfirmInput();
       },
       simplifiedReady,
       {}},
      {"rotational analysis run",
       [&] {
         MakeSimplifiedProject();
         OpenMenu();
         Menu().Press(kRotDomain).Press(kRotRun);
       },
       with(simplifiedReady, {kRotRun, kRotResults}),
       {}},
      {"rotational run that did not complete",
       [&] {
         MakeSimplifiedProject();
         OpenMenu();
         // The run dialog closes without having completed. RUN stays enabled for another try, but
         // VIEW RESULTS does not become available.
         m_fakes.runCompleted = 0;
         Menu().Press(kRotDomain).Press(kRotRun);
       },
       with(simplifiedReady, {kRotRun}),
       {}},
      {"translational analysis run",
       [&] {
         MakeSimplifiedProject();
         OpenMenu();
         Menu().Press(kTransDomain).Press(kTransRun);
       },
       with(simplifiedReady, {kTransRun, kTransResults}),
       {}},
      {"three-part analysis run on a mesh",
       [&] {
         MakeSimplifiedProject();
         OpenMenu();
         Menu().Press(kMesh).Press(k3pRun);
       },
       with(simplifiedReady, {k3pRun, k3pResults}),
       {kMeshMark}},
      {"Top-Down analysis run",
       [&] {
         MakeGeneralProject();
         theApp.m_topDownMode = 1;
         OpenMenu();
         Menu().Press(kTdDomain).Press(kTdRun);
       },
       {kInputData, kTdDomain, kTdRun, kTdResults},
       {kGlobalStability, kBaseline}},
      {"translational re-run pending",
       [&] {
         MakeSimplifiedProject();
         OpenMenu();
         // An answer of 3 makes the two-part results ask for a re-run of that layer. Nothing moves
         // the mouse here, so the re-run still waits and its mark is visible.
         m_fakes.twoPartRerunAnswer = 3;
         Menu().Press(kTransDomain).Press(kTransRun);
       },
       with(simplifiedReady, {kTransRun, kTransResults}),
       {kRerunMark}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // The rows share theApp, so the project is cleared before each one builds its own.
    theApp.ResetProjectData();
    theApp.m_hideDialogIdLabel = 0;
    // Drops the answers an earlier row left, such as runCompleted = 0 or a pending layer, which
    // would otherwise change the outcome of the next row.
    m_fakes = FakeAnalysisDialogs{};
    m_fakes.Install();
    c.reach();
    EXPECT_EQ(EnabledButtons(), c.enabled);
    EXPECT_EQ(ShownMarksAndKinds(), c.shown);
    CloseMenu();
  }
}

TEST_F(MainMenuTest, ButtonsOfDialogsNotInTheProgramStayDisabled) {
  // Replaces the installed fakes by a table with no entries, the state of a program in which no
  // analysis dialog is wired.
  CStart::Dialogs() = CStart::AnalysisDialogs{};
  MakeSimplifiedProject();
  OpenMenu();
  EXPECT_EQ(EnabledButtons(), std::set<int>{kInputData});
  // Two messages, because each radio press is a real switch: simplified to general, then general
  // back to simplified.
  ExpectMessages(2);
  Menu().Press(kGeneral).Press(kSimplified);  // the radios re-enable panels only where a dialog exists
  EXPECT_EQ(EnabledButtons(), std::set<int>{kInputData});
}

TEST_F(MainMenuTest, EnterAndEscapeLeaveTheMainMenuOpen) {
  OpenMenu();
  // Made visible first, so that the check below can tell a menu that stayed open from one that was
  // merely hidden.
  m_menu->ShowWindow(SW_SHOW);
  Menu().Enter().Escape().Close();
  EXPECT_FALSE(Menu().Ended());
  EXPECT_TRUE(m_menu->IsWindowVisible());
}

TEST_F(MainMenuTest, InitialisationReadsTheDefaultUnitsAndSetsDisplayDefaults) {
  // The units file names metres and the project is set to English units on the next line, so SI
  // afterwards can only have come from the file.
  m_settings->Write("UNI_VER.TXT", "Units\nM\n");
  // From here on the project gets values that differ from the expected defaults. Without them the
  // checks below would pass even if the menu set nothing.
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_designCode = DESIGN_CODE_NCMA;
  theApp.m_simpleViewScale = 0.0;
  theApp.m_reinforcementColour[0] = 0;
  theApp.m_safetyMapBound[10] = 0.0;
  theApp.m_safetyMapClassOn[0] = 100;
  theApp.m_tdTensionClassOn[3] = 100;
  theApp.m_numReinfTypes = 0;
  theApp.m_savedByVersionText = "Omvik+ 1.2.3";
  // A finished analysis left over in theApp must not survive the opening of the menu. Tests that
  // need this flag set therefore set it after OpenMenu.
  theApp.m_rotationalAnalysisDone = 1;
  OpenMenu();
  EXPECT_EQ(theApp.m_unitSystem, UNITS_SI);
  EXPECT_EQ(theApp.m_designCode, DESIGN_CODE_FHWA);
  EXPECT_EQ(m_menu->m_designCodeKind, DESIGN_CODE_FHWA);
  EXPECT_DOUBLE_EQ(theApp.m_simpleViewScale, 0.82645);
  EXPECT_EQ(theApp.m_reinforcementColour[4], RGB(255, 128, 64));
  EXPECT_DOUBLE_EQ(theApp.m_safetyMapBound[10], 5.0);
  EXPECT_EQ(theApp.m_safetyMapClassOn[9], 1);
  EXPECT_EQ(theApp.m_tdTensionClassOn[3], 1);
  EXPECT_EQ(theApp.m_numReinfTypes, 1);
  EXPECT_EQ(theApp.m_mainMenuShown, 1);
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
  EXPECT_EQ(Menu().Text(1120), CString("Omvik+ 1.2.3"));
  EXPECT_EQ(Menu().Text(kRotRun), CString("&RUN"));  // the caption table replaces the resource text
  EXPECT_TRUE(Menu().Visible(1154));
  // The control gets the version text checked above and stays hidden all the same.
  EXPECT_FALSE(Menu().Visible(1120));
}

// Counterpart of the test before: with no units file written, opening the menu must not fall back
// to a default unit system.
TEST_F(MainMenuTest, AMissingUnitsFileKeepsTheProjectUnits) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  OpenMenu();
  EXPECT_EQ(theApp.m_unitSystem, UNITS_ENGLISH);
}

TEST_F(MainMenuTest, InputDataAsksForAGeometryFirst) {
  OpenMenu();
  ExpectMessages();
  Menu().Press(kInputData);
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Confirmation No.110"});
  EXPECT_EQ(headless::RecordsOf(headless::Record::DIALOG).size(), 1u);  // no Input Data Menu
}

// The message names the geometry that is left, not the one chosen. Each switch shows a message of
// its own, so each press needs its own ExpectMessages before it.
TEST_F(MainMenuTest, SwitchingGeometryNamesTheGeometryLeftAndBlocksTheDomainsUntilInputData) {
  MakeSimplifiedProject();
  OpenMenu();
  ExpectMessages();
  Menu().Press(kGeneral);
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Error No.2601"});
  EXPECT_NE(LastMessageText().find("switching from Simplified Geometry"), std::string::npos);
  // The domains are blocked although the project holds data, because that data was entered for the
  // geometry just left.
  for (int id : {kRotDomain, kTransDomain, kMesh, kLines}) EXPECT_FALSE(Menu().Enabled(id)) << id;
  EXPECT_EQ(theApp.m_geometryMode, GEOMETRY_GENERAL);
  EXPECT_TRUE(Menu().Visible(kGlobalStability));

  ExpectMessages();
  Menu().Press(kSimplified);
  EXPECT_NE(LastMessageText().find("switching from General Geometry"), std::string::npos);

  // The step to the tiered geometry only prepares the next one, whose message must name Tiered as
  // the geometry left.
  ExpectMessages();
  Menu().Press(kTiered);
  ExpectMessages();
  Menu().Press(kGeneral);
  EXPECT_NE(LastMessageText().find("switching from Tiered Geometry"), std::string::npos);

  // Escape instead of RETURN: opening the Input Data Menu is enough to lift the block, whether or
  // not anything is confirmed there.
  headless::Expect("CModifyInputAnalysis", [](headless::Driver& d) { d.Escape(); });
  Menu().Press(kInputData);  // a cancelled menu re-enables the domains all the same
  for (int id : {kRotDomain, kTransDomain, kMesh, kLines}) EXPECT_TRUE(Menu().Enabled(id)) << id;
}

TEST_F(MainMenuTest, ChoosingTheSameGeometryAgainShowsNothingButClearsPrintingAndTheRotationalResults) {
  MakeSimplifiedProject();
  OpenMenu();
  // Both flags are set by hand after opening, since opening the menu clears the rotational one.
  // The radio press is then the only thing that can have cleared them.
  theApp.m_canPrint = 1;
  theApp.m_rotationalAnalysisDone = 1;
  Menu().Press(kSimplified);
  EXPECT_TRUE(ShownMessages().empty());
  EXPECT_EQ(theApp.m_canPrint, 0);
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
}

// The tiered geometry has no choice of analysis kind. A Baseline Solution selected earlier must be
// given up in the menu and in the project alike, or the hidden radios would leave the Top-Down
// mode on.
TEST_F(MainMenuTest, TieredGeometryReturnsToGlobalStability) {
  MakeGeneralProject();
  theApp.m_topDownMode = 1;
  OpenMenu();
  ExpectMessages();
  Menu().Press(kTiered);
  EXPECT_EQ(m_menu->m_analysisKind, 0);
  EXPECT_EQ(theApp.m_topDownMode, 0);
  // The radio is checked although it is not visible, so that the right kind is selected when a
  // switch to the general geometry shows the radios again.
  EXPECT_EQ(Menu().Checked(kGlobalStability), 1);
  EXPECT_FALSE(Menu().Visible(kGlobalStability));
  EXPECT_NE(LastMessageText().find("switching from General Geometry"), std::string::npos);
}

// The deciding value is m_confirmedMaterial, the material the panels were prepared for. While none
// is confirmed, a switch leaves the panels alone; once the other one is confirmed, the switch
// clears them.
TEST_F(MainMenuTest, ChangingMaterialClearsThePanelsOnlyWhenTheyWerePreparedForTheOther) {
  MakeSimplifiedProject();
  OpenMenu();
  Menu().Press(kMetallic);  // no material confirmed yet: only the material changes
  EXPECT_EQ(theApp.m_reinforcementMaterial, MATERIAL_METALLIC);
  EXPECT_TRUE(Menu().Enabled(kRotDomain));

  // Puts the project in the state after a confirmed input with geosynthetic material, then opens
  // the menu again so that it starts from that state.
  theApp.m_confirmedMaterial = MATERIAL_GEOSYNTHETIC;
  theApp.m_confirmedGeometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  OpenMenu();
  Menu().Press(kRotDomain).Press(kRotRun);
  Menu().Press(kMetallic);
  // The domain and run buttons go as well as the results, so the user has to pass through Input
  // Data before any analysis.
  EXPECT_EQ(EnabledButtons(), std::set<int>{kInputData});
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
  // The panels now count as prepared for the new material.
  EXPECT_EQ(m_menu->m_panelMaterialKind, MATERIAL_METALLIC);
}

// What throws results away throws away what was captured from them: the safety maps for the
// report and the Kh_y values; the print selection then offers none of them.
TEST_F(MainMenuTest, WhatDiscardsResultsDiscardsTheirCapturesAndThePrintOffersNone) {
  // One action and which of the three captures must survive it. An action on one analysis may drop
  // only the capture of that analysis, while a change of input, material or geometry drops them
  // all.
  struct Case {
    const char* what;
    std::function<void()> act;
    bool rotationalKept, twoPartKept, threePartKept;
  };
  const Case cases[] = {
      {"input data confirmed", [this] { ConfirmInput(); }, false, false, false},
      {"material switched",
       [this] {
         // Without a confirmed material that differs from the new one, the press would only change
         // the material and keep the results.
         theApp.m_confirmedMaterial = MATERIAL_GEOSYNTHETIC;
         Menu().Press(kMetallic);
       },
       false, false, false},
      {"geometry switched",
       [this] {
         ExpectMessages();
         Menu().Press(kTiered);
       },
       false, false, false},
      {"a new rotational run", [this] { Menu().Press(kRotRun); }, false, true, true},
      {"the two-part domain accepted again", [this] { Menu().Press(kTransDomain); }, true, false, true},
      {"a three-part run that did not complete",
       [this] {
         // Starting the run is what discards the old three-part results, so their capture goes
         // even though the run brings no new ones.
         m_fakes.runCompleted = 0;
         Menu().Press(k3pRun);
       },
       true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    headless::Reset();
    // m_fakes is shared by the rows, and a row may leave this at 0. The three runs that prepare
    // the next row must complete.
    m_fakes.runCompleted = 1;
    MakeSimplifiedProject();
    theApp.m_confirmedGeometryMode = GEOMETRY_SIMPLIFIED;
    OpenMenu();
    // All three analyses are run first, because a section is available only when its capture and
    // its finished analysis are both there.
    Menu().Press(kRotDomain).Press(kRotRun).Press(kTransDomain).Press(kTransRun).Press(kMesh).Press(k3pRun);
    // As the results dialogs' captures leave them.
    theApp.m_rotationalSafetyMapReady = theApp.m_slidingSafetyMapReady = theApp.m_threePartSafetyMapReady = 1;
    // A recognisable value in two places of the table, used below to tell whether the Kh_y values
    // were kept.
    theApp.m_khyCaptured[0] = theApp.m_khyCaptured[100] = 0.123;
    // Without this precondition a section that was never available would pass as one that was
    // discarded.
    for (int section : {PRINT_SAFETY_MAP_ROTATIONAL, PRINT_SAFETY_MAP_TRANSLATIONAL, PRINT_SAFETY_MAP_THREE_PART})
      ASSERT_TRUE(SectionAvailable(theApp, section));

    c.act();
    EXPECT_EQ(theApp.m_rotationalSafetyMapReady == 1, c.rotationalKept);
    EXPECT_EQ(theApp.m_slidingSafetyMapReady == 1, c.twoPartKept);
    EXPECT_EQ(theApp.m_threePartSafetyMapReady == 1, c.threePartKept);
    // The Kh_y values belong to the two-part results: a new rotational run and a three-part run
    // leave them, and accepting the two-part domain again drops them.
    EXPECT_EQ(theApp.m_khyCaptured[0] == 0.123 && theApp.m_khyCaptured[100] == 0.123, c.twoPartKept);
    EXPECT_EQ(SectionAvailable(theApp, PRINT_SAFETY_MAP_ROTATIONAL), c.rotationalKept);
    EXPECT_EQ(SectionAvailable(theApp, PRINT_SAFETY_MAP_TRANSLATIONAL), c.twoPartKept);
    EXPECT_EQ(SectionAvailable(theApp, PRINT_SAFETY_MAP_THREE_PART), c.threePartKept);
  }
}

// The availability of a section depends on two flags together. The capture flag stays 1
// throughout, and only the flag of the finished analysis changes the answer.
TEST_F(MainMenuTest, ACaptureOfResultsNoLongerDoneIsNotOfferedForPrinting) {
  // Whatever path cleared the flag, a capture without its results is not a section.
  theApp.m_rotationalSafetyMapReady = 1;
  theApp.m_rotationalAnalysisDone = 0;
  EXPECT_FALSE(SectionAvailable(theApp, PRINT_SAFETY_MAP_ROTATIONAL));
  theApp.m_rotationalAnalysisDone = 1;
  EXPECT_TRUE(SectionAvailable(theApp, PRINT_SAFETY_MAP_ROTATIONAL));
}

// ---------------------------------------------------------------------------------------------
// Analysis panels

TEST_F(MainMenuTest, DomainButtonsCheckTheirPreconditionsInOrder) {
  OpenMenu();  // no geometry
  // Changes the project behind the menu's back. The press must still ask for a geometry, since no
  // radio is chosen in the menu.
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;  // the Main Menu's own choice decides
  ExpectMessages();
  Menu().Press(kRotDomain);
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Confirmation No.110"});

  // Next in order comes the reinforcement: with a geometry but no choice of reinforcement, each
  // domain button reports Error No.1190 and opens no dialog.
  MakeSimplifiedProject();
  theApp.m_reinforcementChoice = REINF_NOT_CHOSEN;
  OpenMenu();
  headless::ClearRecords();
  // The number must match the presses chained below, one message for each domain button.
  ExpectMessages(3);
  Menu().Press(kRotDomain).Press(kTransDomain).Press(kMesh);
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Error No.1190", "Error No.1190", "Error No.1190"}));
  EXPECT_TRUE(m_fakes.TakeLog().empty());
  // What the mesh button did before its checks stays.
  EXPECT_TRUE(Menu().Visible(kMeshMark));
  EXPECT_EQ(theApp.m_wedge3DomainKind, WEDGE3_DOMAIN_MESH);

  // Last, a value no analysis can use, which an opened project brings past the Input Data Menu.
  MakeGeneralProject();
  // A negative unit weight is set directly in the project, so it never passes a check on entry and
  // has to be caught by the domain buttons.
  theApp.m_soilUnitWeight[0] = -1.0;
  OpenMenu();
  // The Top-Down domain is enabled only under the Baseline Solution, so the test switches there
  // for one press and back again for the other three.
  Menu().Press(kBaseline);
  headless::ClearRecords();
  ExpectMessages();
  Menu().Press(kTdDomain);
  Menu().Press(kGlobalStability);
  ExpectMessages(3);
  Menu().Press(kRotDomain).Press(kTransDomain).Press(kLines);
  // One message from the Top-Down domain and three from the Global Stability domains, all recorded
  // since ClearRecords.
  EXPECT_EQ(ShownMessages(), std::vector<std::string>(4, "Error No.1153"));
  EXPECT_TRUE(m_fakes.TakeLog().empty());
}

TEST_F(MainMenuTest, WedgeDomainsOfTheGeneralGeometryCheckTheSoilLayers) {
  MakeGeneralProject();
  OpenMenu();
  // A boundary 0.004 m above the one above it is raised onto it silently.
  theApp.m_gridY[1][0] = 0.004;
  Menu().Press(kTransDomain);
  // Row 0 is the upper boundary and takes the value 0.004 of row 1, so the two now coincide. The
  // domain dialog then opens with no message.
  EXPECT_DOUBLE_EQ(theApp.m_gridY[0][0], 0.004);
  EXPECT_EQ(m_fakes.TakeLog(), std::vector<std::string>{"CDirectslideComplexDomain"});

  // Larger crossings: the last one, points outer and layers inner, is reported first; a water
  // layer only when no crossing is left.
  theApp.m_numSoilLayers = 3;
  // Gives the third layer a boundary well below the others, so that the crossings set in the next
  // lines are the only ones.
  for (int i = 0; i < 4; ++i) theApp.m_gridY[2][i] = -8.0;
  theApp.m_gridY[1][1] = 0.5;
  // The second crossing. Indexes count from 0 and the message from 1: m_gridY[2][3] is point 4 of
  // layer 3. With points in the outer loop it is found after m_gridY[1][1], which is point 2 of
  // layer 2, and so it is the one named.
  theApp.m_gridY[2][3] = 11.0;
  // No friction and no cohesion make layer 3 count as water. This fault is there from the start
  // but must stay unreported while a crossing exists.
  theApp.m_soilFrictionAngle[2] = 0.0;
  theApp.m_soilCohesion[2] = 0.0;
  headless::ClearRecords();
  ExpectMessages();
  Menu().Press(kMesh);
  EXPECT_NE(LastMessageText().find("Point number 4 defining the upper boundary of soil layer number 3"), std::string::npos);
  // Takes both crossings away, which leaves the water layer as the only thing to report.
  theApp.m_gridY[1][1] = -5.0;
  theApp.m_gridY[2][3] = -8.0;
  ExpectMessages();
  Menu().Press(kLines);
  // Both messages since ClearRecords, in order: the crossing from the mesh button, then the water
  // layer from the lines button.
  EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Error No.1301", "Error No.1302"}));
  EXPECT_NE(LastMessageText().find("check layer number 3"), std::string::npos);
  EXPECT_TRUE(m_fakes.TakeLog().empty());

  // The rotational domain does not check the layers.
  Menu().Press(kRotDomain);
  EXPECT_EQ(m_fakes.TakeLog(), std::vector<std::string>{"CGlobalComplexDomain"});
}

TEST_F(MainMenuTest, AConfirmedDomainPreparesItsRunAndACancelledOneChangesNothing) {
  MakeSimplifiedProject();
  OpenMenu();
  // These values are what a confirmed domain clears, so they show that a cancelled one leaves them
  // alone.
  theApp.m_canPrint = 1;
  theApp.m_inputModified = 1;
  m_fakes.domainResult = IDCANCEL;
  // The mesh button switches the kind to mesh before its dialog opens. Starting from lines makes
  // it visible that a cancel restores the earlier kind.
  theApp.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  Menu().Press(kMesh);
  EXPECT_FALSE(Menu().Enabled(k3pRun));
  EXPECT_EQ(theApp.m_canPrint, 1);
  // A cancelled domain gives the kind and its mark back.
  EXPECT_FALSE(Menu().Visible(kMeshMark));
  EXPECT_EQ(theApp.m_wedge3DomainKind, WEDGE3_DOMAIN_LINES);

  m_fakes.domainResult = IDOK;
  // Pretends that an earlier three-part run is finished. A newly confirmed domain makes those
  // results out of date, so the flag and VIEW RESULTS must go.
  theApp.m_threePartAnalysisDone = 1;
  Menu().Press(kLines);
  EXPECT_TRUE(Menu().Enabled(k3pRun));
  EXPECT_FALSE(Menu().Enabled(k3pResults));
  EXPECT_EQ(theApp.m_threePartAnalysisDone, 0);
  EXPECT_EQ(theApp.m_canPrint, 0);
  EXPECT_EQ(theApp.m_inputModified, 0);
  // The menu keeps its own copy of the flag beside the one in theApp, and the two have to be
  // cleared together.
  EXPECT_EQ(m_menu->m_inputModified, 0);
  EXPECT_FALSE(Menu().Visible(kMeshMark));
  EXPECT_TRUE(Menu().Visible(kLinesMark));
  EXPECT_EQ(theApp.m_wedge3DomainKind, WEDGE3_DOMAIN_LINES);
}

TEST_F(MainMenuTest, ACompletedRunShowsItsResultsAndAllowsPrinting) {
  MakeSimplifiedProject();
  OpenMenu();
  Menu().Press(kTransDomain);
  // Empties the log of the domain dialog, so that the comparison below holds only what RUN opened.
  m_fakes.TakeLog();
  // Wipes a profile coordinate, so that a value other than zero afterwards proves that RUN built
  // the profile again.
  theApp.m_simpleProfileX[0] = 0.0;
  Menu().Press(kTransRun);
  // The value -1 means an ordinary run; a re-run passes its layer or wedge number instead. The
  // results open straight after the run, with no press of VIEW RESULTS.
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunDirectslid -1", "CResultsDS_2Part"}));
  EXPECT_EQ(theApp.m_translationalMode, TRANS_MODE_TWO_PART);
  EXPECT_EQ(theApp.m_slidingRunState, 1);
  EXPECT_EQ(theApp.m_slidingAnalysisDone, 1);
  EXPECT_EQ(theApp.m_canPrint, 1);
  // The run reads the profile the RUN button built.
  EXPECT_NE(theApp.m_simpleProfileX[0], 0.0);
}

// Each analysis completes once before it fails, so the test shows results being withdrawn and not
// just never enabled.
TEST_F(MainMenuTest, ARunThatDidNotCompleteEnablesNoResultsAndNoPrinting) {
  MakeSimplifiedProject();
  OpenMenu();
  for (int domain : {kRotDomain, kTransDomain, kMesh}) Menu().Press(domain);
  Menu().Press(kRotRun).Press(kTransRun).Press(k3pRun);  // completed runs first
  m_fakes.TakeLog();
  m_fakes.runCompleted = 0;
  const std::pair<int, int> runs[] = {{kRotRun, kRotResults}, {kTransRun, kTransResults}, {k3pRun, k3pResults}};
  for (auto [run, results] : runs) {
    // Set again for each run, because the failing run before it has already cleared it.
    theApp.m_canPrint = 1;
    Menu().Press(run);
    EXPECT_FALSE(Menu().Enabled(results)) << run;
    EXPECT_EQ(theApp.m_canPrint, 0) << run;
  }
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
  EXPECT_EQ(theApp.m_slidingAnalysisDone, 0);
  EXPECT_EQ(theApp.m_threePartAnalysisDone, 0);
  // Only run dialogs are logged, no results. The two-part and the three-part analysis share one
  // run dialog, hence the same entry twice.
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunGlobal", "CRunDirectslid -1", "CRunDirectslid -1"}));
}

TEST_F(MainMenuTest, AThreePartWedgeLeavingTheSlopeIsReportedAndItsResultsStillShown) {
  MakeSimplifiedProject();
  OpenMenu();
  Menu().Press(kMesh);
  m_fakes.TakeLog();
  m_fakes.wedgeMiddleOutside = 1;
  // Left over from a single wedge re-run. An ordinary run must clear it, and the -1 logged for the
  // results shows that they open for the full run.
  theApp.m_wedge3SingleRerun = 1;
  ExpectMessages();
  // Unlike a run that did not complete, this one counts as done: the message warns about the
  // wedge, and the results still open.
  Menu().Press(k3pRun);
  EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Error No.2229"});
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunDirectslid -1", "CResultsDS_3Part -1"}));
  EXPECT_EQ(theApp.m_wedge3SingleRerun, 0);
  EXPECT_EQ(theApp.m_threePartRunState, 1);
}

TEST_F(MainMenuTest, ViewResultsDisablesItselfWhenTheResultsDialogInvalidatedThem) {
  MakeSimplifiedProject();
  OpenMenu();
  Menu().Press(kRotDomain).Press(kRotRun);
  // Replaces the fake results dialog by one that withdraws its own results while it is open. The
  // menu has to look at the flag after the dialog closes; RUN stays enabled so that the user can
  // repeat the analysis.
  CStart::Dialogs().resultsGlobal = [] {
    theApp.m_rotationalAnalysisDone = 0;  // a change of reinforcement made in the results
    return 0;
  };
  Menu().Press(kRotResults);
  EXPECT_FALSE(Menu().Enabled(kRotResults));
  EXPECT_TRUE(Menu().Enabled(kRotRun));
}

// ---------------------------------------------------------------------------------------------
// Re-run loop

TEST_F(MainMenuTest, APendingLayerReRunRunsOnTheNextMouseMovementAndChains) {
  // The chain is: results ask for layer 3, the movement runs layer 3, its results ask for 100, the
  // next movement runs 100, its results ask for nothing. Each movement serves one link.
  MakeSimplifiedProject();
  OpenMenu();
  m_fakes.twoPartRerunAnswer = 3;
  Menu().Press(kTransDomain).Press(kTransRun);
  EXPECT_EQ(m_menu->m_pendingRerunLayer, 3);
  m_fakes.TakeLog();

  // Changed before the movement, because the results opened by the re-run read the answer then.
  // Left at 3, they would ask for layer 3 again.
  m_fakes.twoPartRerunAnswer = 100;  // the results of the re-run ask for the foundation interface
  Menu().MouseMove(10, 10);
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunDirectslid 3", "CResultsDS_2Part"}));
  EXPECT_TRUE(Menu().Visible(kRerunMark));

  // The answer -1 asks for no re-run and so ends the chain. Layer 0 is a valid answer, which is
  // why 0 cannot serve for this.
  m_fakes.twoPartRerunAnswer = -1;
  Menu().MouseMove(11, 10);
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunDirectslid 100", "CResultsDS_2Part"}));
  EXPECT_FALSE(Menu().Visible(kRerunMark));
  Menu().MouseMove(12, 10);
  EXPECT_TRUE(m_fakes.TakeLog().empty());
}

TEST_F(MainMenuTest, ASingleWedgeReRunOpensTheThreePartResultsAsSuch) {
  MakeSimplifiedProject();
  OpenMenu();
  // The number 9988 stands for a single wedge instead of a layer. It is passed to the run and on
  // to the results, which an ordinary run opens with -1.
  m_fakes.threePartRerunAnswer = 9988;
  Menu().Press(kMesh).Press(k3pRun);
  m_fakes.TakeLog();
  m_fakes.threePartRerunAnswer = -1;
  Menu().MouseMove(10, 10);
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunDirectslid 9988", "CResultsDS_3Part 9988"}));
  EXPECT_FALSE(Menu().Visible(kRerunMark));
}

// The pending re-run mark stands in the group of the analysis that waits for it: a three-part
// re-run in the translational group, a rotational one in the rotational group.
TEST_F(MainMenuTest, ThePendingReRunMarkStandsInTheGroupOfItsAnalysis) {
  MakeSimplifiedProject();
  OpenMenu();
  // Gives the rectangle of the mark in client coordinates of the menu, the same system as the
  // group sides below.
  auto markRect = [this] {
    CRect r;
    m_menu->GetDlgItem(kRerunMark)->GetWindowRect(&r);
    m_menu->ScreenToClient(&r);
    return r;
  };
  // The groups' sides: rotational from 6 to 296 units, translational from 302 to 591.
  const int rotRight = DluToPixelX(296), transLeft = DluToPixelX(302), transRight = DluToPixelX(591);
  m_fakes.threePartRerunAnswer = 9988;
  Menu().Press(kMesh).Press(k3pRun);
  ASSERT_TRUE(Menu().Visible(kRerunMark));
  CRect r = markRect();
  EXPECT_GE(r.left, transLeft);
  EXPECT_LE(r.right, transRight);
  // Stops the chain, so that the mark is gone before the rotational half of the test looks at the
  // same control.
  m_fakes.threePartRerunAnswer = -1;
  Menu().MouseMove(10, 10);
  EXPECT_FALSE(Menu().Visible(kRerunMark));

  m_fakes.globalRerunAnswer = 1;
  Menu().Press(kRotDomain).Press(kRotRun);
  ASSERT_TRUE(Menu().Visible(kRerunMark));
  r = markRect();
  EXPECT_LE(r.right, rotRight);
}

// The mark shows exactly while a re-run waits, for every kind of re-run: from the results' close
// until the movement that serves it has run it, in the group of its analysis; a run whose results
// ask for none leaves no mark, also after one that did.
TEST_F(MainMenuTest, TheReRunMarkShowsExactlyWhileAReRunWaits) {
  // One way to ask for a re-run. Either a results dialog returns an answer, or it sets one of the
  // m_rerun flags in theApp while it is open; the mark has to treat both alike.
  struct Case {
    const char* kind;
    int domain, run;
    std::function<void(FakeAnalysisDialogs&)> ask;  // what the results of the first run ask for
    bool translational;
    // The log expected from the movement that serves the re-run: first the run, then its results.
    std::vector<std::string> served;
  };
  const Case cases[] = {
      {"rotational Rerun...", kRotDomain, kRotRun, [](FakeAnalysisDialogs& f) { f.globalRerunAnswer = 1; }, false,
       {"CRunGlobal", "CResultsGlobal"}},
      {"two-part layer #1", kTransDomain, kTransRun, [](FakeAnalysisDialogs& f) { f.twoPartRerunAnswer = 0; }, true,
       {"CRunDirectslid 0", "CResultsDS_2Part"}},
      {"two-part foundation interface", kTransDomain, kTransRun,
       [](FakeAnalysisDialogs& f) { f.twoPartRerunAnswer = 100; }, true, {"CRunDirectslid 100", "CResultsDS_2Part"}},
      {"single three-part wedge", kMesh, k3pRun, [](FakeAnalysisDialogs& f) { f.threePartRerunAnswer = 9988; }, true,
       {"CRunDirectslid 9988", "CResultsDS_3Part 9988"}},
      {"reinforcement changed in the two-part results", kTransDomain, kTransRun,
       [](FakeAnalysisDialogs&) { theApp.m_rerunDsReinf = 1; }, true, {"CRunDirectslid -1", "CResultsDS_2Part"}},
      {"soil changed in the three-part results", kMesh, k3pRun,
       [](FakeAnalysisDialogs&) { theApp.m_rerunDs3Soil = 1; }, true, {"CRunDirectslid -1", "CResultsDS_3Part -1"}},
      {"soil changed in the rotational results", kRotDomain, kRotRun,
       [](FakeAnalysisDialogs&) { theApp.m_rerunRotSoil = 1; }, false, {"CRunGlobal", "CResultsGlobal"}},
  };
  const int rotRight = DluToPixelX(296), transLeft = DluToPixelX(302);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    theApp.ResetProjectData();
    MakeSimplifiedProject();
    OpenMenu();
    // Starts from fresh fakes and puts them back in the table, which still holds the wrappers of
    // the previous row.
    m_fakes = FakeAnalysisDialogs{};
    m_fakes.Install();
    // The results of the first run ask; every later one asks for nothing.
    CStart::AnalysisDialogs& d = CStart::Dialogs();
    bool asked = false;
    // Lets the first results dialog ask and no later one. The request is made while the dialog is
    // open, as a change made by the user there would be.
    auto askOnce = [&] {
      if (!asked) c.ask(m_fakes);
      asked = true;
    };
    // Sets the answers back to their values for no re-run: 0 for the rotational results, -1 for
    // the other two, where 0 is a layer.
    auto quiet = [this] {
      m_fakes.globalRerunAnswer = 0;
      m_fakes.twoPartRerunAnswer = m_fakes.threePartRerunAnswer = -1;
    };
    // Copies of the fakes, captured by value in the wrappers below. A reference to the table entry
    // would make a wrapper call itself once it is installed. The other captures refer to variables
    // of this loop pass, so the wrappers must not be called after it.
    const auto global = d.resultsGlobal;
    const auto twoPart = d.resultsDS2Part;
    const auto threePart = d.resultsDS3Part;
    d.resultsGlobal = [&, global] {
      askOnce();
      // The order matters: the answer is set, then read by the fake, and only then cleared.
      // Clearing it earlier would lose the request.
      const int answer = global();
      quiet();
      return answer;
    };
    d.resultsDS2Part = [&, twoPart] {
      askOnce();
      const int answer = twoPart();
      quiet();
      return answer;
    };
    d.resultsDS3Part = [&, threePart](int layer) {
      askOnce();
      const int answer = threePart(layer);
      quiet();
      return answer;
    };
    // What the mark shows while the re-run runs.
    std::vector<bool> markWhileRunning;
    // The run dialogs are wrapped in the same way to sample the mark at the moment a run starts,
    // which cannot be seen from outside the press or the movement.
    const auto runGlobal = d.runGlobal;
    const auto runDirectslid = d.runDirectslid;
    d.runGlobal = [&, runGlobal] {
      markWhileRunning.push_back(Menu().Visible(kRerunMark));
      return runGlobal();
    };
    d.runDirectslid = [&, runDirectslid](int layer) {
      markWhileRunning.push_back(Menu().Visible(kRerunMark));
      return runDirectslid(layer);
    };

    Menu().Press(c.domain).Press(c.run);
    // Drops the entries of the domain and the first run, so that the log compared below belongs to
    // the re-run alone.
    m_fakes.TakeLog();
    ASSERT_TRUE(Menu().Visible(kRerunMark)) << "nothing shows the re-run that waits";
    CRect r;
    m_menu->GetDlgItem(kRerunMark)->GetWindowRect(&r);
    m_menu->ScreenToClient(&r);
    if (c.translational) EXPECT_GE(r.left, transLeft);
    else EXPECT_LE(r.right, rotRight);

    Menu().MouseMove(10, 10);
    EXPECT_EQ(m_fakes.TakeLog(), c.served);
    // False for the first run, as nothing has asked yet, and true for the re-run: the mark must
    // stay until the re-run has finished and not vanish when it starts.
    EXPECT_EQ(markWhileRunning, (std::vector<bool>{false, true})) << "first run, then the re-run";
    EXPECT_FALSE(Menu().Visible(kRerunMark)) << "nothing waits any more";
    Menu().MouseMove(11, 10);
    EXPECT_TRUE(m_fakes.TakeLog().empty());

    // A run whose results ask for nothing shows no mark.
    Menu().Press(c.run);
    EXPECT_FALSE(Menu().Visible(kRerunMark));
    CloseMenu();
  }
}

// A single wedge is an addition to the full three-part results. If its re-run fails, the full
// results are still valid and are kept, unlike those of a failed layer re-run in the next test.
TEST_F(MainMenuTest, ASingleWedgeThatGivesNothingLeavesTheResultsTheUserHad) {
  MakeSimplifiedProject();
  OpenMenu();
  m_fakes.threePartRerunAnswer = 9988;
  Menu().Press(kMesh).Press(k3pRun);
  m_fakes.TakeLog();
  theApp.m_threePartRerunDone = 1;  // the re-run dialog stored its wedge
  // The first run has completed; only the re-run served by the movement fails. Its log therefore
  // ends with the run and shows no results dialog.
  m_fakes.runCompleted = 0;
  Menu().MouseMove(10, 10);
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunDirectslid 9988"}));
  EXPECT_EQ(theApp.m_threePartRerunDone, 0);
  // The results the user had stay: VIEW RESULTS opens them, the re-run is not asked again.
  EXPECT_EQ(theApp.m_threePartAnalysisDone, 1);
  EXPECT_TRUE(Menu().Enabled(k3pResults));
  // The request is dropped although it was not fulfilled, or each later movement would start the
  // failing run again.
  EXPECT_EQ(m_menu->m_pendingRerunLayer, -1);
  Menu().MouseMove(11, 10);
  EXPECT_TRUE(m_fakes.TakeLog().empty());
}

TEST_F(MainMenuTest, AReRunThatFailsIsDroppedInsteadOfOpeningAtEveryMovement) {
  MakeSimplifiedProject();
  OpenMenu();
  // Leaves one re-run pending in each group, so that a single movement finds both.
  m_fakes.twoPartRerunAnswer = 2;
  m_fakes.globalRerunAnswer = 1;
  Menu().Press(kTransDomain).Press(kTransRun).Press(kRotDomain).Press(kRotRun);
  m_fakes.TakeLog();
  m_fakes.runCompleted = 0;
  theApp.m_canPrint = 1;
  Menu().MouseMove(10, 10);  // both pending re-runs in one movement, the layer first
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunDirectslid 2", "CRunGlobal"}));
  EXPECT_EQ(m_menu->m_pendingRerunLayer, -1);
  EXPECT_EQ(m_menu->m_pendingGlobalRerun, 0);
  EXPECT_FALSE(Menu().Visible(kRerunMark));
  // A failed re-run of a layer or of the rotational analysis has replaced the earlier results, so
  // both VIEW RESULTS buttons are disabled, while RUN stays available.
  EXPECT_FALSE(Menu().Enabled(kTransResults));
  EXPECT_FALSE(Menu().Enabled(kRotResults));
  EXPECT_TRUE(Menu().Enabled(kRotRun));
  EXPECT_EQ(theApp.m_canPrint, 0);
  Menu().MouseMove(11, 10);
  EXPECT_TRUE(m_fakes.TakeLog().empty());
}

// The flags are served in a fixed order, whatever order they were set in: rotational
// reinforcement, then three-part reinforcement, then rotational soil. Each movement takes one, so
// the user sees one set of results at a time.
TEST_F(MainMenuTest, MidRunChangesAreServedOnePerMovementInTableOrder) {
  MakeSimplifiedProject();
  OpenMenu();
  // Tells the menu that the translational results in question are the three-part ones, so that the
  // second movement opens those.
  theApp.m_translationalMode = TRANS_MODE_THREE_PART;
  theApp.m_rerunRotSoil = 1;
  theApp.m_rerunRotReinf = 1;
  theApp.m_rerunDs3Reinf = 1;
  m_fakes.globalRerunAnswer = 1;  // a "Rerun..." in these results is not carried out
  Menu().MouseMove(10, 10);
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunGlobal", "CResultsGlobal"}));
  EXPECT_EQ(theApp.m_rerunRotReinf, 0);
  // The answer 1 set above would normally leave a rotational re-run pending. In results opened by
  // a flag it is ignored, which keeps the sequence from growing.
  EXPECT_EQ(m_menu->m_pendingGlobalRerun, 0);
  EXPECT_TRUE(Menu().Visible(kRerunMark)) << "two more wait";
  EXPECT_EQ(theApp.m_canPrint, 1);
  Menu().MouseMove(10, 11);
  // Comes before the soil change although that flag was set first.
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunDirectslid -1", "CResultsDS_3Part -1"}));
  EXPECT_EQ(m_menu->m_pendingRerunLayer, -1);
  Menu().MouseMove(10, 12);
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunGlobal", "CResultsGlobal"}));
  EXPECT_EQ(theApp.m_rerunRotSoil, 0);
  EXPECT_FALSE(Menu().Visible(kRerunMark));
  Menu().MouseMove(10, 13);
  EXPECT_TRUE(m_fakes.TakeLog().empty());
}

TEST_F(MainMenuTest, AMidRunChangeWhoseRunFailsShowsNoEarlierResults) {
  MakeSimplifiedProject();
  OpenMenu();
  // A completed run first, so that there are earlier results which could wrongly be shown.
  Menu().Press(kRotDomain).Press(kRotRun);
  m_fakes.TakeLog();
  m_fakes.runCompleted = 0;
  theApp.m_rerunRotReinf = 1;
  Menu().MouseMove(10, 10);
  EXPECT_EQ(m_fakes.TakeLog(), std::vector<std::string>{"CRunGlobal"});
  // Cleared in spite of the failure, so that the next movement does not try the same run again.
  EXPECT_EQ(theApp.m_rerunRotReinf, 0);
  EXPECT_FALSE(Menu().Enabled(kRotResults));
  EXPECT_EQ(theApp.m_canPrint, 0);
}

// ---------------------------------------------------------------------------------------------
// Analysis kind and Top-Down panel

// A refused choice is not kept: Global Stability comes back with its panels as they were, its
// meshes' mark and results included.
TEST_F(MainMenuTest, BaselineSolutionRefusesWhatTheTopDownMethodCannotAnalyse) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* message;
  };
  const Case cases[] = {
      {"no reinforcement", [] { theApp.m_reinforcementChoice = REINF_NONE; }, "Error No.1179"},
      {"layers below the toe", [] { theApp.m_hasLayersBelowToe = 1; }, "Error No.1180"},
      {"metallic reinforcement", [] { theApp.m_reinforcementMaterial = MATERIAL_METALLIC; }, "Error No.1160"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    MakeGeneralProject();
    // The obstacle is set before the menu opens, as in an opened project, and the refusal comes
    // only with the press of the radio.
    c.make();
    OpenMenu();
    // Gives the Global Stability panels something to lose: a mesh mark and finished three-part
    // results, which a refused switch has to leave in place.
    Menu().Press(kMesh).Press(k3pRun);
    const std::set<int> enabledBefore = EnabledButtons();
    // Makes sure that the comparison below is made with results enabled, not between two sets that
    // lack them.
    ASSERT_TRUE(enabledBefore.count(k3pResults));
    ASSERT_TRUE(Menu().Visible(kMeshMark));
    headless::ClearRecords();
    ExpectMessages();
    Menu().Press(kBaseline);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{c.message});
    EXPECT_EQ(EnabledButtons(), enabledBefore);
    EXPECT_TRUE(Menu().Visible(kMeshMark));
    EXPECT_EQ(theApp.m_topDownMode, 0);
    EXPECT_EQ(m_menu->m_analysisKind, ANALYSIS_GLOBAL_STABILITY);
    EXPECT_TRUE(Menu().Checked(kGlobalStability));
    EXPECT_FALSE(Menu().Checked(kBaseline));
    EXPECT_EQ(theApp.m_threePartAnalysisDone, 1);
    // Back at 0 even in the row that set it to 1 before the menu opened.
    EXPECT_EQ(theApp.m_hasLayersBelowToe, 0);
  }
}

TEST_F(MainMenuTest, SwitchingBackToGlobalStabilityEnablesOnlyTheDomainButtons) {
  MakeGeneralProject();
  OpenMenu();
  // Stands for a finished sliding analysis. An accepted switch to the Baseline Solution discards
  // it, in contrast to the refused switch of the test before.
  theApp.m_slidingAnalysisDone = 1;
  Menu().Press(kBaseline);
  EXPECT_EQ(EnabledButtons(), (std::set<int>{kInputData, kTdDomain}));
  EXPECT_EQ(theApp.m_slidingAnalysisDone, 0);
  EXPECT_FALSE(Menu().Visible(kMeshMark));
  Menu().Press(kGlobalStability);
  // Only domain buttons come back: after a change of kind, each analysis starts again from its
  // domain.
  EXPECT_EQ(EnabledButtons(), (std::set<int>{kInputData, kRotDomain, kTransDomain, kMesh, kLines}));
  EXPECT_EQ(theApp.m_topDownMode, 0);
}

// An import sets the general geometry and the radios without preparing the panels; after Input
// Data > RETURN the buttons follow the radios shown, for either analysis kind.
TEST_F(MainMenuTest, AfterAnImportInputDataLeavesTheDomainOfTheSelectedKindEnabled) {
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind == 0 ? "Global Stability" : "Baseline Solution");
    theApp.ResetProjectData();
    MakeSimplifiedProject();
    CStart& menu = OpenMenu();
    // Confirms the simplified geometry first, so that the panels are prepared for a geometry which
    // the import then replaces.
    ConfirmInput();
    ASSERT_EQ(theApp.m_confirmedGeometryMode, GEOMETRY_SIMPLIFIED);
    MakeGeneralProject();
    theApp.m_topDownMode = kind;
    menu.m_geometryKind = GEOMETRY_GENERAL;
    menu.m_analysisKind = kind;
    // Copies the members set above into the radio controls, which is all an import does to the
    // menu here. The panels are still those of the simplified geometry until RETURN.
    menu.UpdateData(FALSE);
    ConfirmInput();
    EXPECT_TRUE(Menu().Visible(kGlobalStability));
    // The two domain buttons exclude each other: kind 0 must enable only the rotational one and
    // kind 1 only the Top-Down one.
    EXPECT_EQ(Menu().Enabled(kRotDomain), kind == 0);
    EXPECT_EQ(Menu().Enabled(kTdDomain), kind == 1);
  }
}

TEST_F(MainMenuTest, TopDownRunOnASteepFaceAsksBeforeShowingResults) {
  MakeGeneralProject();
  // One segment rising 10.2 m over 0.2 m: steeper than 50 to 1.
  theApp.m_gridX[2] = 10.2;
  theApp.m_gridY[0][2] = 10.2;
  theApp.m_topDownMode = 1;
  OpenMenu();
  Menu().Press(kTdDomain);
  m_fakes.TakeLog();

  // Refusing the results means the run counts for nothing: the log holds the run without its
  // figure, and the analysis is not marked as done.
  headless::ExpectPress("CHelpSteepSlope", 1102);  // "Return and Correct Geometry"
  Menu().Press(kTdRun);
  EXPECT_EQ(m_fakes.TakeLog(), std::vector<std::string>{"CRunGlobalUpDown"});
  EXPECT_FALSE(Menu().Enabled(kTdResults));
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
  EXPECT_EQ(m_menu->m_steepSegment, 1);

  headless::ExpectPress("CHelpSteepSlope", 1059);  // "Continue to Results"
  Menu().Press(kTdRun);
  EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CRunGlobalUpDown", "CLargerFigure_UpDown"}));
  EXPECT_TRUE(Menu().Enabled(kTdResults));
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 1);
  EXPECT_EQ(theApp.m_canPrint, 1);

  // VIEW RESULTS asks every time.
  headless::ExpectPress("CHelpSteepSlope", 1102);
  Menu().Press(kTdResults);
  headless::ExpectPress("CHelpSteepSlope", 1059);
  Menu().Press(kTdResults);
  // Two presses but one entry: the first was answered with the return to the geometry, so only the
  // second opened the figure.
  EXPECT_EQ(m_fakes.TakeLog(), std::vector<std::string>{"CLargerFigure_UpDown"});
}

TEST_F(MainMenuTest, TopDownRunThatDidNotCompleteShowsNoResults) {
  MakeGeneralProject();
  theApp.m_topDownMode = 1;
  OpenMenu();
  Menu().Press(kTdDomain);
  m_fakes.TakeLog();
  m_fakes.runCompleted = 0;
  Menu().Press(kTdRun);
  EXPECT_EQ(m_fakes.TakeLog(), std::vector<std::string>{"CRunGlobalUpDown"});
  EXPECT_FALSE(Menu().Enabled(kTdResults));
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
}

TEST_F(MainMenuTest, SteepSlopeTestBoundaries) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeAngle = 88.85;
  EXPECT_EQ(FindSteepFace(theApp), 0);
  theApp.m_slopeAngle = 88.86;
  EXPECT_EQ(FindSteepFace(theApp), 1);

  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_gridPointCount = 3;
  // The second segment is 0.2 m wide. As doubles, 5.2 - 5.0 comes out slightly above 0.2, which
  // keeps the ratio in the equal case from falling below 1.
  const double x[3] = {0.0, 5.0, 5.2};
  for (int i = 0; i < 3; ++i) theApp.m_gridX[i] = x[i];
  theApp.m_gridY[0][0] = 0.0;
  theApp.m_gridY[0][1] = 0.0;  // a level segment is never steep
  theApp.m_gridY[0][2] = 10.0;  // ratio 0.2 * 50 / 10 = 1: not steep
  EXPECT_EQ(FindSteepFace(theApp), 0);
  // 0.2 * 50 / 10.2 is about 0.98, and a ratio below 1 is steep.
  theApp.m_gridY[0][2] = 10.2;  // ratio 0.98
  EXPECT_EQ(FindSteepFace(theApp), 1);
  // The size of the rise counts and not its sign, or the ratio of a falling face would be
  // negative.
  theApp.m_gridY[0][2] = -10.2;  // falling as steeply
  EXPECT_EQ(FindSteepFace(theApp), 1);
  // A single point forms no segment. The answer -1 keeps this apart from 0, which means that the
  // face was examined and is not steep.
  theApp.m_gridPointCount = 1;
  EXPECT_EQ(FindSteepFace(theApp), -1);
}

// ---------------------------------------------------------------------------------------------
// Small controls

TEST_F(MainMenuTest, HelpTestLanguageAndDesignCodeControls) {
  OpenMenu();
  Menu().Help();
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("START.htm"));
  Menu().Press(1094);
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("Working_with_Omvik.htm"));

  // Hidden controls are reached only through their commands.
  headless::Expect("CTest", [](headless::Driver& d) {
    // The test dialog has to stay open after this button, and RETURN is what closes it.
    d.Press(1094);  // "Button1" does nothing
    EXPECT_FALSE(d.Ended());
    d.Press(IDOK);
  });
  m_menu->RouteCommand(1119);

  // Switches all captions to German at once, multi-line buttons included; command 1000 below must
  // bring the English ones back without reopening the menu.
  m_menu->RouteCommand(1001);
  EXPECT_EQ(theApp.m_isGermanText, 1);
  EXPECT_EQ(Menu().Text(kInputData), CString("&Dateneingabe"));
  EXPECT_EQ(Menu().Text(kTransDomain), CString("Definition Suchbereich\nGera&de Gleitlinien\n(2-teilig)"));
  m_menu->RouteCommand(1000);
  EXPECT_EQ(theApp.m_isGermanText, 0);
  EXPECT_EQ(Menu().Text(kRotResults), CString("&VIEW RESULTS"));

  m_menu->RouteCommand(1102);
  EXPECT_EQ(theApp.m_designCode, DESIGN_CODE_NCMA);
  EXPECT_EQ(Menu().Checked(1102), 1);
}

TEST_F(MainMenuTest, ProfileBuildersKeepTheirNamesOnTheMainMenu) {
  MakeSimplifiedProject();
  OpenMenu();
  // Set to zero so that the value found afterwards must come from the builder, called here
  // directly instead of through a RUN button.
  theApp.m_simpleProfileX[0] = 0.0;
  m_menu->BuildProfileSimplified();
  EXPECT_NE(theApp.m_simpleProfileX[0], 0.0);
}

TEST_F(MainMenuTest, TheDocumentCreatesAndDestroysTheMainMenuThroughItsHooks) {
  // The hooks outlive this test, so they are kept here and put back at the end for the tests that
  // follow.
  const COmvikDoc::MainMenuHooks saved = COmvikDoc::MainMenu();
  InstallMainMenu();
  MakeSimplifiedProject();
  CStart* menu = COmvikDoc::MainMenu().create();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsCreated());
  // The document knows the menu only through the hooks, and this one gives it the menu as a plain
  // window.
  EXPECT_EQ(COmvikDoc::MainMenu().window(menu), static_cast<CWnd*>(menu));
  const headless::Record* shown = headless::LastRecord(headless::Record::MODELESS);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->who, CString("CStart"));
  EXPECT_EQ(shown->caption, CString("Main Menu"));
  // Destroyed before the saved hooks return, so that the menu is released by the same set of hooks
  // that created it.
  COmvikDoc::MainMenu().destroy(menu);
  COmvikDoc::MainMenu() = saved;
}

TEST_F(MainMenuTest, TheGeometryTipMarksOnlyItsCaptionInGermanTextMode) {
  theApp.m_isGermanText = 1;
  headless::Expect("CTipGeometry", [](headless::Driver& d) {
    // The German text mode adds "(G)" to the caption and leaves the English wording unchanged.
    EXPECT_EQ(d.Caption(), CString("How to facilitate input of geometry(G)"));
    d.Help();  // no topic of its own
    d.Escape();
  });
  CTipGeometry tip;
  tip.DoModal();
  // Help was requested in the dialog above and must not have opened a topic, neither one of its
  // own nor that of the Main Menu.
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP), nullptr);
}

}  // namespace
