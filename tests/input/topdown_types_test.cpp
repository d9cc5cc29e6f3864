// The reinforcement types of the Top-Down method: the rows the table opens with (up to the last
// defined type), the check of Rc before anything is written, deleting a row, and what OK gives
// the layers of the stored table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReinfTestSupport.h"
#include "input/ReinfTypes_Up_Down.h"

namespace {

using reinf_test::Cell;
using reinf_test::EditCell;
using reinf_test::ExpectNumbered;

constexpr int kGrid = 1028;

class TopDownTypesTest : public reinf_test::ProjectTest {
 protected:
  // Fills all five slots, those beyond the lists with an empty name and a ratio of 1.0, so that
  // nothing of an earlier case is left in the project.
  static void Types(const std::vector<const char*>& names, const std::vector<double>& ratios) {
    for (int k = 0; k < 5; ++k) {
      theApp.m_geoTypeName[k] = k < static_cast<int>(names.size()) ? names[k] : "";
      theApp.m_geoCoverageRatio[k] = k < static_cast<int>(ratios.size()) ? ratios[k] : 1.0;
    }
  }
  static INT_PTR Run(headless::Script script, const std::function<void()>& then = [] {}) {
    headless::Expect("CReinfTypes_Up_Down", std::move(script));
    then();
    CReinfTypes_Up_Down dlg;
    return dlg.DoModal();
  }
  // Reads the flags from the open dialog, not from the project. The cast is unchecked and fits
  // because Run opens just this class.
  static std::vector<int> Flags(headless::Driver& d) {
    const auto& dlg = static_cast<const CReinfTypes_Up_Down&>(d.Dialog());
    return std::vector<int>(dlg.m_typeDefined, dlg.m_typeDefined + 5);
  }
};

TEST_F(TopDownTypesTest, OpensWithTheRowsUpToTheLastDefinedType) {
  struct Case {
    std::vector<const char*> names;
    int rows;
    std::vector<int> flags;
  };
  // Names made of spaces count as blank. The number of rows is the place of the last defined type,
  // so A, blank, C gives 3 rows with the middle flag 0; without any type one row remains and is
  // flagged as defined.
  const Case cases[] = {
      {{"A", "B", "", " ", "      "}, 2, {1, 1, 0, 0, 0}},
      {{"A", "", "C"}, 3, {1, 0, 1, 0, 0}},  // a type after a blank one is kept
      {{"", ""}, 1, {1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Types(c.names, {0.5, 0.6, 0.7, 0.8, 0.9});
    Run([&](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString("Reinforcement types Top Down Method"));
      EXPECT_EQ(static_cast<CReinfTypes_Up_Down&>(d.Dialog()).m_typeCount, c.rows);
      EXPECT_EQ(Flags(d), c.flags);
      // Column 1 holds the name and column 2 the ratio. The last row has to show its own ratio,
      // for 3 rows 0.5 + 0.1 x 2 = "0.70".
      EXPECT_EQ(Cell(d.Dialog(), kGrid, 2, c.rows), CString::Formatted("%.2f", 0.5 + 0.1 * (c.rows - 1)));
      EXPECT_TRUE(Cell(d.Dialog(), kGrid, 2, c.rows + 1).IsEmpty());
      d.Press(IDCANCEL);
    });
    // Opening clears the types after the last row at once.
    for (int k = c.rows; k < 5; ++k) {
      // The dialog was left by Cancel, so this clearing does not depend on OK.
      EXPECT_TRUE(theApp.m_geoTypeName[k].IsEmpty()) << k;
      EXPECT_EQ(theApp.m_geoCoverageRatio[k], 1.0) << k;
    }
    EXPECT_EQ(theApp.m_geoCoverageRatio[c.rows - 1], 0.5 + 0.1 * (c.rows - 1));
  }
}

TEST_F(TopDownTypesTest, EveryRcIsCheckedBeforeAnythingIsWritten) {
  // 0.049 is refused and 0.05 accepted, so the limit itself is allowed. The message names the type
  // of the offending row, here B.
  Types({"A", "B", "C"}, {0.5, 0.5, 0.5});
  Run(
      [](headless::Driver& d) {
        EditCell(d.Dialog(), kGrid, 1, 1, "Renamed");
        EditCell(d.Dialog(), kGrid, 2, 2, "0.049");
        d.Press(IDOK);
        EXPECT_FALSE(d.Ended());
        EditCell(d.Dialog(), kGrid, 2, 2, "0.05");
        d.Press(IDOK);
      },
      [] { ExpectNumbered("Error No.11791", "Rc should not be smaller than 0.05\n( See B )"); });
  EXPECT_EQ(theApp.m_geoTypeName[0], CString("Renamed"));
  EXPECT_EQ(theApp.m_geoCoverageRatio[1], 0.05);
  EXPECT_EQ(theApp.m_numReinfTypes, 3);

  // The first run stored its new name, so the types are set up afresh. Cancel after the refusal
  // then shows whether row 1 had been written before row 2 was checked.
  Types({"A", "B"}, {0.5, 0.5});
  Run(
      [](headless::Driver& d) {
        EditCell(d.Dialog(), kGrid, 1, 1, "Renamed");
        EditCell(d.Dialog(), kGrid, 2, 2, "0.049");
        d.Press(IDOK);
        d.Press(IDCANCEL);
      },
      [] { ExpectNumbered("Error No.11791"); });
  EXPECT_EQ(theApp.m_geoTypeName[0], CString("A")) << "row 1 is not written before row 2 is refused";
}

TEST_F(TopDownTypesTest, DeletingARowMovesTheTypesBelowItUp) {
  Types({"A", "B", "C"}, {0.5, 0.6, 0.7});
  theApp.m_numReinfLayers = 3;
  // Type 1 stays A. Type 3 was C, which moves to place 2 and leaves place 3 empty. Type 7 lies
  // outside the five places.
  const int tableTypes[3] = {1, 3, 7};
  for (int i = 0; i < 3; ++i) theApp.m_reinfTableType[i] = tableTypes[i];
  Run([](headless::Driver& d) {
    // A click in column 0, the row number, deletes that row, here B.
    GridOf(d.Dialog(), kGrid)->UserClickCell(0, 2);
    EXPECT_EQ(Flags(d), (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 2), CString("C"));
    d.Press(IDOK);
  });
  const COmvikApp& a = theApp;
  EXPECT_EQ(a.m_geoTypeName[1], CString("C"));
  EXPECT_EQ(a.m_geoCoverageRatio[1], 0.7) << "an untouched ratio comes back exactly";
  EXPECT_TRUE(a.m_geoTypeName[2].IsEmpty());
  EXPECT_EQ(a.m_geoCoverageRatio[2], 1.0);
  EXPECT_EQ(a.m_numReinfTypes, 2);
  EXPECT_EQ(a.m_reinfTypeName[0], CString("A"));
  EXPECT_TRUE(a.m_reinfTypeName[1].IsEmpty()) << "a layer of table type 3 names an empty type";
  EXPECT_TRUE(a.m_reinfTypeName[2].IsEmpty()) << "type 7 names no type";
  // Deleting a type does not renumber the layers: they keep the table's numbers, and
  // m_reinfTypeIndex is the number less one, so 3 gives 2.
  EXPECT_EQ(a.m_reinfTypeNumber[2], 7);
  EXPECT_EQ(a.m_reinfTypeIndex[1], 2);
}

TEST_F(TopDownTypesTest, LongNamesAreShownAndWrittenCut) {
  // A name of 35 characters is shown with its first 30, and OK writes the cut name although the
  // cell was not edited.
  Types({std::string(35, 'N').c_str()}, {0.5});
  Run([](headless::Driver& d) {
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 1), CString(std::string(30, 'N').c_str()));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_geoTypeName[0], CString(std::string(30, 'N').c_str()));
}

}  // namespace
