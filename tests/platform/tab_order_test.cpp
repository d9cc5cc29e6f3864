// Tab and Shift+Tab walk the controls that take input, in template order: texts, pictures,
// frames and group boxes never take the focus, nor a control hidden, disabled or shrunk to
// nothing while the dialog is open; a radio group is one stop, on its chosen button; a property
// sheet's page and the sheet's buttons make one round.
#include <gtest/gtest.h>

#include <vector>

#include "DialogKeys.h"
#include "Grid.h"
#include "PropertySheet.h"
#include "headless/Headless.h"

namespace {

constexpr UINT IDD_TAB_SOIL = 9651, IDD_TAB_PAGE = 9652;
constexpr int kWeight = 1001, kFriction = 1002, kCohesion = 1003, kColour = 1004, kLoose = 1005,
              kDense = 1006, kTruncate = 1007, kNote = 1008, kHidden = 1009, kDisabled = 1010;

// A soil page in small: a symbol picture between each label and its field, a frame, a hidden
// field, a disabled button, a radio group and a picture button.
const DialogTemplate kSoil{IDD_TAB_SOIL, "IDD_TAB_SOIL", 200, 120, "Soil", "MS Shell Dlg", 8, DS_MODALFRAME, 0, 0,
                           {
                               {CtlKind::Static, IDC_STATIC, "Unit weight,", 7, 9, 39, 8},
                               {CtlKind::Bitmap, IDC_STATIC, "#415", 50, 11, 7, 9},
                               {CtlKind::Edit, kWeight, "", 96, 7, 40, 14},
                               {CtlKind::Static, IDC_STATIC, "angle of friction,", 7, 34, 53, 8},
                               {CtlKind::Bitmap, IDC_STATIC, "#479", 64, 35, 6, 10},
                               {CtlKind::Edit, kFriction, "", 96, 28, 40, 14},
                               {CtlKind::Edit, kHidden, "", 140, 28, 40, 14, CS_HIDDEN},
                               {CtlKind::Edit, kCohesion, "", 96, 48, 40, 14},
                               {CtlKind::Frame, IDC_STATIC, "", 7, 64, 89, 17},
                               {CtlKind::PushButton, kDisabled, "Disabled", 100, 64, 40, 14, CS_DISABLED},
                               {CtlKind::PushButton, kColour, "Change Color", 12, 65, 50, 14},
                               {CtlKind::GroupBox, IDC_STATIC, "Density", 4, 82, 100, 20},
                               {CtlKind::RadioButton, kLoose, "Loose", 9, 88, 40, 10, CS_GROUP},
                               {CtlKind::RadioButton, kDense, "Dense", 50, 88, 40, 10},
                               {CtlKind::OwnerButton, kTruncate, "TRUNCATE", 110, 84, 40, 14},
                               {CtlKind::Edit, kNote, "", 7, 104, 100, 12},
                               {CtlKind::DefPushButton, IDOK, "OK", 110, 102, 40, 14},
                               {CtlKind::PushButton, IDCANCEL, "Cancel", 155, 102, 40, 14},
                           }};
// The page reuses the ids kWeight and kFriction and has no buttons of its own, so a walk past its
// second field must go on to the sheet's buttons.
const DialogTemplate kPage{IDD_TAB_PAGE, "IDD_TAB_PAGE", 160, 60, "Layer #1", "MS Shell Dlg", 8, DS_CHILD, 0, 0,
                           {
                               {CtlKind::Static, IDC_STATIC, "Unit weight,", 7, 9, 39, 8},
                               {CtlKind::Bitmap, IDC_STATIC, "#415", 50, 11, 7, 9},
                               {CtlKind::Edit, kWeight, "", 96, 7, 40, 14},
                               {CtlKind::Edit, kFriction, "", 96, 28, 40, 14},
                           }};
// The radio group comes first here, so the first focus has to choose between its buttons. CS_GROUP
// on kLoose opens the group and kDense, without it, belongs to the same one.
const DialogTemplate kMenu{9653, "IDD_TAB_MENU", 100, 60, "Menu", "MS Shell Dlg", 8, DS_MODALFRAME, 0, 0,
                           {
                               {CtlKind::RadioButton, kLoose, "&SIMPLIFIED", 7, 7, 40, 12, CS_GROUP | CS_PUSHLIKE},
                               {CtlKind::RadioButton, kDense, "&GENERAL", 50, 7, 40, 12, CS_PUSHLIKE},
                               {CtlKind::PushButton, IDOK, "OK", 7, 40, 40, 14},
                           }};
// The two grids differ in the template only by id and place; which of their cells are locked is
// set when the dialog opens.
const DialogTemplate kTables{9654, "IDD_TAB_TABLES", 200, 120, "Tables", "MS Shell Dlg", 8, DS_MODALFRAME, 0, 0,
                             {
                                 {CtlKind::Edit, kWeight, "", 7, 7, 40, 14},
                                 {CtlKind::Grid, 1020, "", 7, 25, 90, 40},
                                 {CtlKind::Grid, 1021, "", 100, 25, 90, 40},
                                 {CtlKind::PushButton, IDOK, "OK", 110, 102, 40, 14},
                             }};
// The dialogs below name their template by id alone, so each is registered here before main runs.
// The line must stay below the templates: objects in one file are initialised in the order they
// are written.
const DialogTemplateRegistrar kRegSoil(kSoil), kRegPage(kPage), kRegMenu(kMenu), kRegTables(kTables);

// The dialog on kSoil that most tests open. Its one exchanged value is the radio choice, counted
// from 0 at kLoose, so m_density = 1 opens the dialog with kDense chosen.
class CTabSoil : public CDialog {
 public:
  CTabSoil() : CDialog(IDD_TAB_SOIL) {}
  int m_density = 1;  // Dense
  void DoDataExchange(CDataExchange* dx) override { DDX_Radio(dx, kLoose, m_density); }
};

// The ids the focus visits from where it is, Tab after Tab (Shift+Tab when not `forward`).
std::vector<int> Walk(headless::Driver& d, int steps, bool forward = true) {
  std::vector<int> ids;
  for (int i = 0; i < steps; ++i) {
    // The focus is read after each move, so the control the walk starts from is not in the list,
    // and a Tab that moves nothing repeats its id.
    RouteTab(d.Dialog(), forward);
    ids.push_back(d.FocusId());
  }
  return ids;
}

class TabOrder : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  // Reset returns the number of scripts still queued. A dialog that failed to open leaves its
  // script behind, and the test fails here instead of passing with no check run.
  void TearDown() override { EXPECT_EQ(headless::Reset(), 0u) << "queued scripts were not used"; }
};

TEST_F(TabOrder, TabVisitsTheInputControlsInTemplateOrderAndSkipsPicturesTextsAndFrames) {
  // The script is queued first and runs inside DoModal. It has to end with Escape to close the
  // dialog and let DoModal return.
  headless::Expect("CTabSoil", [](headless::Driver& d) {
    EXPECT_EQ(d.FocusId(), kWeight);
    // Of the 18 controls in the template nine are stops: kWeight, where the focus starts, and
    // these eight. kHidden and kDisabled are passed by, and kDense stands for both radio buttons.
    EXPECT_EQ(Walk(d, 8), (std::vector<int>{kFriction, kCohesion, kColour, kDense, kTruncate, kNote, IDOK, IDCANCEL}));
    EXPECT_EQ(Walk(d, 1), std::vector<int>{kWeight}) << "the round goes on at the top";
    // The walk is back on kWeight, so the first step backwards wraps from the top to the last
    // button.
    EXPECT_EQ(Walk(d, 3, false), (std::vector<int>{IDCANCEL, IDOK, kNote}));
    d.Escape();
  });
  CTabSoil dlg;
  dlg.DoModal();
}

TEST_F(TabOrder, AControlHiddenDisabledOrShrunkToNothingWhileOpenIsPassedBy) {
  headless::Expect("CTabSoil", [](headless::Driver& d) {
    CDialog& dlg = d.Dialog();
    dlg.GetDlgItem(kFriction)->ShowWindow(SW_HIDE);
    dlg.GetDlgItem(kColour)->EnableWindow(FALSE);
    // The height stays 20: a width of 0 alone is enough to take the button out of the round.
    dlg.GetDlgItem(kTruncate)->MoveWindow(0, 0, 0, 20);
    dlg.GetDlgItem(kHidden)->ShowWindow(SW_SHOW);
    dlg.GetDlgItem(kDisabled)->EnableWindow(TRUE);
    // From kWeight the walk passes kFriction (now hidden), kColour (now disabled) and kTruncate
    // (no width), and stops at kHidden and kDisabled, which were opened up above. Whether a
    // control is a stop is thus judged at each Tab and not once when the dialog opens.
    EXPECT_EQ(Walk(d, 5), (std::vector<int>{kHidden, kCohesion, kDisabled, kDense, kNote}));
    d.Escape();
  });
  CTabSoil dlg;
  dlg.DoModal();
}

TEST_F(TabOrder, ARadioGroupIsOneStopOnItsChosenButton) {
  headless::Expect("CTabSoil", [](headless::Driver& d) {
    // kColour is the last stop before the group, so one Tab from here enters it.
    d.Focus(kColour);
    EXPECT_EQ(Walk(d, 1), std::vector<int>{kDense});
    d.Press(kLoose);
    EXPECT_EQ(Walk(d, 1), std::vector<int>{kTruncate}) << "the group is left as a whole";
    EXPECT_EQ(Walk(d, 1, false), std::vector<int>{kLoose}) << "back into the group on its chosen button";
    // None chosen: the first that may take the focus.
    d.Dialog().GetDlgItem(kLoose)->SetCheck(0);
    // With kLoose disabled as well, the first button that can take the focus is the second of the
    // group.
    d.Dialog().GetDlgItem(kLoose)->EnableWindow(FALSE);
    d.Focus(kColour);
    EXPECT_EQ(Walk(d, 1), std::vector<int>{kDense});
    d.Escape();
  });
  CTabSoil dlg;
  dlg.DoModal();
}

TEST_F(TabOrder, TheFirstFocusIsTheChosenButtonOfARadioGroupThatComesFirst) {
  struct CMenu : CDialog {
    CMenu() : CDialog(9653u) {}
    int m_geometry = 1;
    void DoDataExchange(CDataExchange* dx) override { DDX_Radio(dx, kLoose, m_geometry); }
  } dlg;
  headless::Expect("", [](headless::Driver& d) {
    // No Tab has been sent yet. kLoose stands first in the template, so finding kDense shows that
    // the chosen button outranks template order.
    EXPECT_EQ(d.FocusId(), kDense);
    d.Escape();
  });
  dlg.DoModal();
}

TEST_F(TabOrder, AFieldThatKeepsTheFocusOnItsKillFocusKeepsIt) {
  // The kill-focus handler sends the focus straight back to kWeight, as a field does that rejects
  // its value.
  struct CRefusing : CTabSoil {
    CRefusing() {
      OnKillFocusId(kWeight, [this] { GotoDlgCtrlId(kWeight); });
    }
  } dlg;
  headless::Expect("", [](headless::Driver& d) {
    // The handler runs while the Tab is moving the focus on. Its choice must stand: were the Tab
    // to set its own target afterwards, the list would hold kFriction.
    EXPECT_EQ(Walk(d, 1), std::vector<int>{kWeight});
    d.Escape();
  });
  dlg.DoModal();
}

TEST_F(TabOrder, APageAndItsSheetsButtonsMakeOneRound) {
  // The sheet is given a pointer to the page, so the page is declared first and outlives it.
  CPropertyPage page(IDD_TAB_PAGE);
  CPropertySheet sheet("Soil Profile");
  sheet.AddPage(&page);
  headless::Expect("", [&](headless::Driver& d) {
    EXPECT_EQ(page.FocusId(), kWeight);
    // Apply has nothing to apply yet: disabled, passed by.
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) {
      RouteTab(d.Dialog(), true);
      // Page and sheet each report their own focus, and 0 when it is not on one of their controls,
      // so the id is taken from whichever has it.
      ids.push_back(page.FocusId() != 0 ? page.FocusId() : sheet.FocusId());
    }
    EXPECT_EQ(ids, (std::vector<int>{kFriction, IDOK, IDCANCEL, CPropertySheet::kHelpId, kWeight}));
    EXPECT_EQ(sheet.FocusId(), 0) << "the sheet's button still has the focus";
    // This time the Tab is routed through the page, not the sheet. Going back from kWeight must
    // leave the page for the last of the sheet's buttons.
    RouteTab(page, false);
    EXPECT_EQ(sheet.FocusId(), CPropertySheet::kHelpId) << "Shift+Tab on the page's first field";
    EXPECT_EQ(page.FocusId(), 0);
    d.Escape();
  });
  sheet.DoModal();
}

// A table of results (every cell locked) is passed by; in a table with cells that take input the
// focus comes in on its first such cell and stays on such cells, and a table whose cells are
// locked while it has the focus is left by the next Tab.
TEST_F(TabOrder, ATableIsAStopOnlyWhereSomeCellTakesInput) {
  // Two tables of 2 x 2 cells: m_results is locked throughout, while m_points has only its cell
  // (1, 1) locked.
  struct CTables : CDialog {
    CTables() : CDialog(9654u) {}
    CFpspread1 m_results, m_points;
    void DoDataExchange(CDataExchange* dx) override {
      DDX_Control(dx, 1020, m_results);
      DDX_Control(dx, 1021, m_points);
    }
    BOOL OnInitDialog() override {
      // The base call comes first because it runs the data exchange that ties the two members to
      // their grids; the calls below need them attached.
      CDialog::OnInitDialog();
      for (CFpspread1* g : {&m_results, &m_points}) {
        g->SetMaxCols(2);
        g->SetMaxRows(2);
      }
      m_results.SetBlockMode(TRUE);
      m_results.SetBlockOption97(TRUE);  // the whole sheet
      m_results.SetBlockMode(FALSE);
      // Outside block mode the lock applies to the single cell chosen by column and row.
      m_points.SetCol(1);
      m_points.SetRow(1);
      m_points.SetBlockOption97(TRUE);  // the first cell only
      return TRUE;
    }
  } dlg;
  headless::Expect("", [&dlg](headless::Driver& d) {
    EXPECT_EQ(d.FocusId(), kWeight);
    EXPECT_EQ(Walk(d, 1), std::vector<int>{1021}) << "the locked table is a stop";
    // The pairs are (column, row). Cell (1, 1) is locked, so the focus comes in on (2, 1), the
    // next cell along the row.
    EXPECT_EQ(std::make_pair(dlg.m_points.CursorCol(), dlg.m_points.CursorRow()), std::make_pair(2L, 1L));
    // Tab now moves from cell to cell, to (1, 2) and then (2, 2), so the id stays 1021 for both
    // steps.
    EXPECT_EQ(Walk(d, 2), (std::vector<int>{1021, 1021}));
    EXPECT_EQ(std::make_pair(dlg.m_points.CursorCol(), dlg.m_points.CursorRow()), std::make_pair(2L, 2L));
    // (2, 2) is the last cell, so the next Tab leaves the table.
    EXPECT_EQ(Walk(d, 1), std::vector<int>{IDOK});
    // The first step back from OK enters the table on (2, 2), the second moves to (1, 2).
    EXPECT_EQ(Walk(d, 2, false), (std::vector<int>{1021, 1021}));
    EXPECT_EQ(std::make_pair(dlg.m_points.CursorCol(), dlg.m_points.CursorRow()), std::make_pair(1L, 2L));
    // The whole table is locked while the cursor is on (1, 2). Block mode makes the lock cover all
    // the columns and rows chosen with GRID_ALL.
    dlg.m_points.SetBlockMode(TRUE);
    dlg.m_points.SetCol(GRID_ALL);
    dlg.m_points.SetRow(GRID_ALL);
    dlg.m_points.SetBlockOption97(TRUE);
    dlg.m_points.SetBlockMode(FALSE);
    // (2, 2) would have been the next stop, but it is locked now, so a single Tab goes on to OK.
    EXPECT_EQ(Walk(d, 1), std::vector<int>{IDOK});
    d.Escape();
  });
  dlg.DoModal();
}

}  // namespace
