// Every dialog template of the program as the platform builds it: Tab, from the first focus round
// the dialog, visits each control that takes input once, in template order, and nothing else; a
// stop hidden, another disabled and a third shrunk to nothing while the dialog is open are passed
// by on the next round. Each grid holds a table of cells some of which take no input: Tab walks
// the others row after row before it moves on, and Shift+Tab comes back into the grid at its last.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DialogKeys.h"
#include "DialogTemplate.h"
#include "Grid.h"
#include "headless/Headless.h"

namespace {

bool TakesInput(CtlKind k) {
  return k != CtlKind::Static && k != CtlKind::Bitmap && k != CtlKind::Frame && k != CtlKind::GroupBox &&
         k != CtlKind::Custom;
}

size_t IndexOf(const CDialog& dlg, const ControlState* c) {
  for (size_t i = 0; i < dlg.Controls().size(); ++i)
    if (dlg.Controls()[i].get() == c) return i;
  return dlg.Controls().size();
}

// A table of 4 columns and 3 rows in every grid: column 2 is locked, column 3 a picture, and the
// last row's first two columns are one spanned cell; a cell (col, row) takes input as listed.
constexpr long kGridCols = 4, kGridRows = 3;
const std::vector<std::pair<long, long>> kInputCells = {{1, 1}, {4, 1}, {1, 2}, {4, 2}, {1, 3}, {4, 3}};

void FillGrid(CFpspread1& g) {
  g.SetMaxCols(kGridCols);
  g.SetMaxRows(kGridRows);
  g.SetBlockMode(TRUE);
  g.SetCol(2);
  g.SetCol2(2);
  g.SetRow(1);
  g.SetRow2(kGridRows);
  g.SetBlockOption97(TRUE);
  g.SetCol(3);
  g.SetCol2(3);
  g.SetCellType(GRID_CELL_TYPE_PICTURE);
  g.SetBlockMode(FALSE);
  g.AddCellSpan(1, 3, 2, 1);
}

// Where Tab stood after each step: the control, and within a grid its current cell.
struct Step {
  const ControlState* ctl;
  std::pair<long, long> cell;
};

const CFpspread1* GridIn(const ControlState* c) { return c ? dynamic_cast<const CFpspread1*>(c->attached) : nullptr; }

// One round of Tab from the control that has the focus; what is wrong with it, one line each. A
// grid is one entry of the round; the cells Tab walked in it go to `cells`.
std::vector<const ControlState*> Round(CDialog& dlg, std::vector<std::string>& problems,
                                       std::vector<Step>* cells = nullptr) {
  std::vector<const ControlState*> visited;
  const ControlState* start = dlg.FindControl(dlg.FocusId());
  const std::string name = dlg.Template().name.Utf8();
  const ControlState* last = start;
  bool left = false;  // Tab has left the first control
  std::pair<long, long> lastCell{0, 0};  // (row, col) of the grid cell reached last
  for (size_t step = 0; step <= dlg.Controls().size() * (kInputCells.size() + 1); ++step) {
    RouteTab(dlg, true);
    const ControlState* c = dlg.FindControl(dlg.FocusId());
    if (!c) {
      problems.push_back(name + ": Tab left no control focused");
      break;
    }
    if (const CFpspread1* g = GridIn(c)) {
      const std::pair<long, long> cell{g->CursorCol(), g->CursorRow()};
      if (!g->TakesInput(cell.first, cell.second))
        problems.push_back(name + " grid " + std::to_string(c->tpl.id) + ": Tab stops on cell (" +
                           std::to_string(cell.first) + ", " + std::to_string(cell.second) + "), which takes no input");
      if (cells) cells->push_back({c, cell});
      // Still in the grid, unless Tab left it and came straight back in (it is the only stop).
      const bool reentered = c == last && std::make_pair(cell.second, cell.first) <= lastCell;
      lastCell = {cell.second, cell.first};
      if (c == last && !reentered) continue;
      left = left || reentered;
    }
    left = left || c != start;
    last = c;
    const std::string what = name + " control " + std::to_string(c->tpl.id) + " \"" + c->tpl.text.Utf8() + "\"";
    if (!c->visible) problems.push_back(what + " takes the focus while hidden");
    if (!c->enabled) problems.push_back(what + " takes the focus while disabled");
    if (c->rectPx.Width() <= 0 || c->rectPx.Height() <= 0) problems.push_back(what + " takes the focus with no size");
    if (!TakesInput(c->tpl.kind)) problems.push_back(what + " takes the focus but takes no input");
    // Back at the first focus (a grid there is left first, then come back to).
    if (c == start && (left || !GridIn(c))) return visited;
    visited.push_back(c);
  }
  problems.push_back(name + ": Tab does not come round to the first focus");
  return visited;
}

TEST(DialogTabOrder, EveryTemplatesRoundVisitsEachInputControlOnceInOrderAndPassesByWhatCannotTakeIt) {
  headless::Reset();
  std::vector<std::string> problems;
  int walked = 0;
  int gridsWalked = 0;
  for (const DialogTemplate* t : AllDialogTemplates()) {
    CDialog dlg(t->id);
    std::vector<std::unique_ptr<CFpspread1>> grids;
    headless::Expect("", [&](headless::Driver& d) {
      CDialog& w = d.Dialog();
      const std::string name = t->name.Utf8();
      for (const auto& c : w.Controls()) {
        if (c->tpl.kind != CtlKind::Grid) continue;
        grids.push_back(std::make_unique<CFpspread1>());
        grids.back()->AttachControl(&w, c.get());
        c->attached = grids.back().get();
        FillGrid(*grids.back());
        // The table came after the first focus: a grid that has it stands on its first input cell.
        if (w.FocusId() == c->tpl.id) grids.back()->EnterByTab(true);
      }
      if (w.FocusId() != 0) {
        ++walked;
        std::vector<Step> cells;
        std::vector<const ControlState*> round = Round(w, problems, &cells);
        round.insert(round.begin(), w.FindControl(w.FocusId()));
        // Each grid of the round: every cell that takes input, in reading order, from its first.
        for (const ControlState* g : round) {
          if (!GridIn(g) || !g->visible || !g->enabled) continue;
          ++gridsWalked;
          std::vector<std::pair<long, long>> walkedCells;
          for (const Step& s : cells)
            if (s.ctl == g) walkedCells.push_back(s.cell);
          // A grid that had the first focus started on its first cell; Tab came back to it last.
          if (g == round.front() && !walkedCells.empty())
            std::rotate(walkedCells.begin(), walkedCells.end() - 1, walkedCells.end());
          if (walkedCells != kInputCells)
            problems.push_back(name + " grid " + std::to_string(g->tpl.id) + ": Tab walks " +
                               std::to_string(walkedCells.size()) + " cells, not the six that take input in order");
          // Shift+Tab from the stop after the grid comes back to the grid's last cell that takes input.
          size_t k = 0;
          while (k < round.size() && round[k] != g) ++k;
          if (k + 1 < round.size()) {
            w.RouteFocus(round[k + 1]->tpl.id);
            RouteTab(w, false);
            const CFpspread1* grid = GridIn(g);
            if (w.FocusId() != g->tpl.id || grid->CursorCol() != 4 || grid->CursorRow() != 3)
              problems.push_back(name + " grid " + std::to_string(g->tpl.id) +
                                 ": Shift+Tab from the next control does not come back to the grid's last input cell");
            w.RouteFocus(round.front()->tpl.id);
          }
        }
        // From the first stop on in template order, each input control that may take the focus
        // once (a radio group counts once).
        std::set<const ControlState*> seen;
        for (size_t i = 1; i < round.size(); ++i) {
          if (IndexOf(w, round[i]) <= IndexOf(w, round[i - 1]))
            problems.push_back(name + ": Tab goes back from control " + std::to_string(round[i - 1]->tpl.id) +
                               " to " + std::to_string(round[i]->tpl.id));
          if (!seen.insert(round[i]).second) problems.push_back(name + ": a control is visited twice");
        }
        for (const auto& c : w.Controls()) {
          if (c->tpl.kind == CtlKind::RadioButton || !TakesInput(c->tpl.kind) || !c->visible || !c->enabled ||
              (c->tpl.style & CS_NOTABSTOP) || c->rectPx.IsRectEmpty() || round.front() == c.get())
            continue;
          if (!seen.count(c.get()))
            problems.push_back(name + ": Tab never reaches control " + std::to_string(c->tpl.id) + " \"" +
                               c->tpl.text.Utf8() + "\"");
        }
        // Three stops of the round taken away while the dialog is open.
        if (round.size() >= 4) {
          std::vector<ControlState*> gone;
          for (size_t k = 1; k <= 3; ++k) gone.push_back(const_cast<ControlState*>(round[k]));
          gone[0]->visible = false;
          gone[1]->enabled = false;
          gone[2]->rectPx.right = gone[2]->rectPx.left;
          for (const ControlState* c : Round(w, problems)) {
            for (const ControlState* g : gone)
              if (c == g) problems.push_back(name + ": control " + std::to_string(c->tpl.id) + " taken away, still visited");
          }
        }
      }
      w.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
  }
  EXPECT_GT(walked, 100);
  EXPECT_GT(gridsWalked, 20);
  for (const std::string& p : problems) ADD_FAILURE() << p;
  EXPECT_EQ(headless::Reset(), 0u);
}

// The pick button beside each field of the rotational search domain keeps the place its template
// gives it, right after its field: a push button the keyboard may press, which shows the focus.
TEST(DialogTabOrder, EachPickButtonOfTheRotationalDomainFollowsItsField) {
  headless::Reset();
  CDialog dlg(FindDialogTemplate(CString("IDD_GLOBAL_COMPLEX_DOMAIN"))->id);
  std::vector<int> ids;
  headless::Expect("", [&](headless::Driver& d) {
    d.Focus(1188);  // X1
    for (int i = 0; i < 8; ++i) {
      RouteTab(d.Dialog(), true);
      ids.push_back(d.FocusId());
    }
    d.Dialog().EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_EQ(ids, (std::vector<int>{1192, 1189, 1193, 1347, 1186, 1190, 1187, 1191}));
  EXPECT_EQ(headless::Reset(), 0u);
}

}  // namespace
