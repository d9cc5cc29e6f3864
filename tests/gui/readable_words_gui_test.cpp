// Words a user must be able to read, by real pointer and key input through the X server while the
// dialog runs in this program: the "?" button whole inside its dialog, notes that are not cut,
// typed table rows shown like the rows the program wrote, a long cell text whole in its column, a
// multi-line check box that keeps its box in the column of the others, and a dimension label clear
// of the table beside it. Screenshots go to build/screenshots/words_*.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ByHand.h"
#include "Grid.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/DataBaseGeosynthetic.h"
#include "input/ModifyReinfMetalMulti.h"
#include "input/ModifySeismicity.h"
#include "input/ModifySurchargeComplex.h"
#include "input/ModifyWaterComplexInterm.h"
#include "input/ReinforcementDatabaseFile.h"
#include "input/SeeManualSimple.h"
#include "rundialogs/DirectSlideCapture_KHY.h"

namespace {

using namespace user;

CFpspread1* GridOf(CWnd& dlg, int id) {
  CWnd* w = dlg.GetDlgItem(id);
  return w && w->Control() ? dynamic_cast<CFpspread1*>(w->Control()->attached) : nullptr;
}

std::string Shown(CWnd& dlg, int id, long col, long row) {
  return OnMain([&] {
    CFpspread1* g = GridOf(dlg, id);
    return g ? std::string(g->DisplayText(col, row).Utf8()) : std::string("(no grid)");
  });
}

long Align(CWnd& dlg, int id, long col, long row) {
  return OnMain([&] {
    CFpspread1* g = GridOf(dlg, id);
    return g ? g->Look(col, row).halign : -1L;
  });
}

// A real click on a cell of grid `id`, then the text typed and Enter.
void TypeIntoCell(CWnd& dlg, int id, long col, long row, const std::string& text) {
  ClickScreenRect(OnMain([&] { return platform::GridCellScreenRect(dlg.GetDlgItem(id), col, row); }));
  Type(text);
  Keys("Return");
  Pause(300);
}

// The "?" button of an open dialog, and whether it stands whole inside the client area.
void ExpectHelpButtonInside(CDialog& dlg, const char* what) {
  const CRect button = OnMain([&] { return platform::CaptionHelpButtonRect(&dlg); });
  const CSize client = OnMain([&] { return platform::ClientSizeOf(&dlg); });
  EXPECT_FALSE(button.IsRectEmpty()) << what;
  EXPECT_GE(button.left, 0) << what;
  EXPECT_GE(button.top, 0) << what;
  EXPECT_LE(button.right, client.cx) << what;
  EXPECT_LE(button.bottom, client.cy) << what << ": the button's lower border is cut (" << button.bottom << " of "
                                      << client.cy << ")";
}

TEST(ReadableWordsUnderWx, TheHelpButtonStandsWholeInsideTheWaterAndSeismicDialogs) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  {
    CModifyWaterComplexInterm dlg;
    EXPECT_EQ(ActShootAndCancel(dlg, "words_water_general", [&] { ExpectHelpButtonInside(dlg, "Water Pressure"); }),
              IDCANCEL);
  }
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  {
    CModifySeismicity dlg;
    EXPECT_EQ(ActShootAndCancel(dlg, "words_seismic_simplified", [&] { ExpectHelpButtonInside(dlg, "Seismic"); }),
              IDCANCEL);
  }
}

// The two notes under the general surcharge's fields read to their last word: their ink runs on
// past where the cut line used to end.
TEST(ReadableWordsUnderWx, TheSurchargeNotesReadToTheirLastWord) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  // Zones behind the toe (130 m), so that no correction box opens over the notes.
  for (int z = 0; z < 3; ++z) {
    theApp.m_surchargeStartX[z] = 130.0 + 10 * z;
    theApp.m_surchargeEndX[z] = 140.0 + 10 * z;
  }
  CModifySurchargeComplex dlg;
  std::vector<CRect> notes;
  EXPECT_EQ(ActShootAndCancel(dlg, "words_surcharge_general",
                              [&] {
                                notes = OnMain([&] {
                                  std::vector<CRect> r;
                                  for (const auto& c : dlg.Controls())
                                    if (c->tpl.text.Left(2) == CString("1.") || c->tpl.text.Left(2) == CString("2."))
                                      r.push_back(c->rectPx);
                                  return r;
                                });
                              }),
            IDCANCEL);
  const PixelImage img = pixels::Read(Shot("words_surcharge_general"));
  ASSERT_EQ(notes.size(), 2u);
  for (const CRect& note : notes) {
    int right = -1;
    for (int y = note.top; y < note.bottom && y < img.height; ++y)
      for (int x = note.left; x < note.right && x < img.width; ++x)
        if (GetRValue(img.Get(x, y)) < 100) right = std::max(right, x);
    // "1. May affect tensile load in" ends about 150 pixels in; the whole line about 200.
    EXPECT_GT(right - note.left, 180) << "note at " << note.top << " ends " << right - note.left << " px in";
  }
}

// Typed rows show as the program's own rows: Ac of the second metallic type with the decimals of
// the first; and the columns, "Coverage Ratio, Rc" the last, fit the grid without scrolling.
TEST(ReadableWordsUnderWx, ATypedMetallicTypeShowsAsTheFirstAndEveryColumnFitsTheGrid) {
  theApp.ResetProjectData();
  theApp.m_reinforcementMaterial = 1;
  CModifyReinfMetalMulti dlg;
  std::string first, typed;
  int columns = 0;
  CSize grid;
  EXPECT_EQ(ActShootAndCancel(dlg, "words_metallic_types",
                              [&] {
                                TypeIntoCell(dlg, 1003, 1, 2, "Mat 2");
                                TypeIntoCell(dlg, 1003, 3, 2, "80");
                                first = Shown(dlg, 1003, 3, 1);
                                typed = Shown(dlg, 1003, 3, 2);
                                columns = OnMain([&] {
                                  int sum = 0;
                                  for (long c = 0; c <= 7; ++c)
                                    sum += platform::GridCellSize(dlg.GetDlgItem(1003), c, 1).cx;
                                  return sum;
                                });
                                grid = OnMain([&] { return platform::ClientSizeOf(dlg.GetDlgItem(1003)); });
                              }),
            IDCANCEL);
  EXPECT_EQ(first, "100.00");
  EXPECT_EQ(typed, "80.00");
  EXPECT_LE(columns, grid.cx) << "the row numbers and the seven columns take " << columns << " of " << grid.cx << " px";
}

// A line typed into the database editor shows like the line read from the file: its name on the
// left and every number in its column's format.
TEST(ReadableWordsUnderWx, ALineTypedIntoTheDatabaseShowsLikeTheLinesOfTheFile) {
  theApp.ResetProjectData();
  const std::string path = ScratchFolder() + "/words_GEOSYNTHETIC.TXT";
  DatabaseTable table = NewDatabaseTable(DatabaseKind::Geosynthetic, UNITS_SI);
  ASSERT_TRUE(WriteDatabaseFile(CString(path), DatabaseKind::Geosynthetic, table, UNITS_SI));
  theApp.m_databaseFilePath = CString(path);
  CDataBaseGeosynthetic dlg;
  dlg.m_target = "DataBase";
  std::vector<std::string> row1, row2;
  long nameAlign = -1;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    const char* typed[7] = {"GeoGrid 55", "55", "1.1", "1.1", "1.6", "1", "1"};
    for (long c = 1; c <= 7; ++c) TypeIntoCell(dlg, 1003, c, 2, typed[c - 1]);
    for (long c = 1; c <= 7; ++c) {
      row1.push_back(Shown(dlg, 1003, c, 1));
      row2.push_back(Shown(dlg, 1003, c, 2));
    }
    nameAlign = Align(dlg, 1003, 1, 2);
    EXPECT_TRUE(ShootTopDialog("words_database"));
    ClickControl(dlg, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  ASSERT_EQ(row2.size(), 7u);
  EXPECT_EQ(row2, (std::vector<std::string>{"GeoGrid 55", "55.00", "1.10", "1.10", "1.600", "1.00", "1.00"}));
  for (long c = 2; c <= 7; ++c)  // as many decimals as the line read from the file
    EXPECT_EQ(row2[c - 1].size() - row2[c - 1].find('.'), row1[c - 1].size() - row1[c - 1].find('.')) << c;
  EXPECT_EQ(nameAlign, static_cast<long>(GRID_HALIGN_LEFT));
  std::remove(path.c_str());
}

// "No Convergence" in the captured Kh_y table stands whole in its column, clear of both borders.
TEST(ReadableWordsUnderWx, NoConvergenceStandsWholeInTheCapturedKhyTable) {
  theApp.ResetProjectData();
  theApp.m_numReinfLayers = 19;
  for (int i = 0; i < 19; ++i) theApp.m_khyCaptured[i] = 0.1 + 0.01 * i;
  theApp.m_khyCaptured[18] = 1000001.0;
  CDirectSlideCapture_KHY dlg;
  std::string text;
  CRect cell;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    text = Shown(dlg, 1167, 1, 19);
    cell = OnMain([&] { return platform::GridCellScreenRect(dlg.GetDlgItem(1167), 1, 19); });
    Pause(400);
    Screenshot("words_khy_screen");
    ClickControl(dlg, IDOK);
  });
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(text, "No Convergence");
  const PixelImage screen = pixels::Read(Shot("words_khy_screen"));
  int left = cell.right, right = -1;
  for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
    for (int x = cell.left + 1; x < cell.right - 1; ++x)
      if (GetRValue(screen.Get(x, y)) < 100) left = std::min(left, x), right = std::max(right, x);
  ASSERT_GT(right, left) << "the cell shows its text";
  // Centred and whole, the text keeps a margin on both sides; cut, it runs into both borders.
  EXPECT_GE(left - cell.left, 3) << "the text is cut at the cell's left border";
  EXPECT_GE(cell.right - right, 3) << "the text is cut at the cell's right border";
}

// The height dimension of the simplified layout reads "H = 6.00 m." left of the slope and right of
// the layer table: the label's box, as drawn, starts right of the table.
class CManualView : public CSeeManualSimple {
 public:
  using CSeeManualSimple::Draw;
};

TEST(ReadableWordsUnderWx, TheHeightLabelOfTheManualLayoutStandsClearOfTheTable) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6.0;
  theApp.m_slopeAngle = 60.0;
  theApp.m_crestWidthA = 3.0;
  theApp.m_crestWidthB = 4.0;
  theApp.m_simpleViewScale = 0.82645;
  theApp.m_numReinfTableRows = 2;
  for (int i = 0; i < 2; ++i) {
    theApp.m_reinfTableElevation[i] = 0.5 + i;
    theApp.m_reinfTableLength[i] = 5.0;
    theApp.m_reinfTableType[i] = 1;
  }
  CManualView dlg;
  dlg.m_typeDefined[0] = 1;
  CRect label, table;
  EXPECT_EQ(ShootAndClose(dlg, "^Manual Input of Height and Length$", "words_manual_layout_simple", IDCANCEL), IDCANCEL);
  // Drawn again at the client size it was shown at, onto a recording: where the label landed.
  const CSize client = CSize(DluToPixelX(575), DluToPixelY(308));
  CRecordingDC rec(client);
  dlg.Draw(rec);
  for (const DrawOp* t : rec.Rec().OfKind(DrawOp::TEXT))
    if (t->text.Left(4) == CString("H = ")) label = CRect(t->pts[0], t->pts[0]);
  const PixelImage img = pixels::Read(Shot("words_manual_layout_simple"));
  EXPECT_GT(img.width, 0);
  ASSERT_FALSE(label.TopLeft() == CPoint(0, 0)) << "no height label drawn";
  const ControlTemplate* grid = nullptr;
  for (const ControlTemplate& c : FindDialogTemplate(CString("IDD_SEE_MANUAL_SIMPLE"))->controls)
    if (c.kind == CtlKind::Grid) grid = &c;
  ASSERT_NE(grid, nullptr);
  EXPECT_GT(label.left, DluToPixelX(grid->x + grid->cx)) << "the label starts under the table";
}

}  // namespace
