// Every dialog template of the program as the platform builds it: Tab, from the first focus round
// the dialog, visits each control that takes input once, in template order, and nothing else; a
// stop hidden, another disabled and a third shrunk to nothing while the dialog is open are passed
// by on the next round.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DialogKeys.h"
#include "DialogTemplate.h"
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

// One round of Tab from the control that has the focus; what is wrong with it, one line each.
std::vector<const ControlState*> Round(CDialog& dlg, std::vector<std::string>& problems) {
  std::vector<const ControlState*> visited;
  const ControlState* start = dlg.FindControl(dlg.FocusId());
  const std::string name = dlg.Template().name.Utf8();
  for (size_t step = 0; step <= dlg.Controls().size(); ++step) {
    RouteTab(dlg, true);
    const ControlState* c = dlg.FindControl(dlg.FocusId());
    if (!c) {
      problems.push_back(name + ": Tab left no control focused");
      break;
    }
    const std::string what = name + " control " + std::to_string(c->tpl.id) + " \"" + c->tpl.text.Utf8() + "\"";
    if (!c->visible) problems.push_back(what + " takes the focus while hidden");
    if (!c->enabled) problems.push_back(what + " takes the focus while disabled");
    if (c->rectPx.Width() <= 0 || c->rectPx.Height() <= 0) problems.push_back(what + " takes the focus with no size");
    if (!TakesInput(c->tpl.kind)) problems.push_back(what + " takes the focus but takes no input");
    if (c == start) return visited;
    visited.push_back(c);
  }
  problems.push_back(name + ": Tab does not come round to the first focus");
  return visited;
}

TEST(DialogTabOrder, EveryTemplatesRoundVisitsEachInputControlOnceInOrderAndPassesByWhatCannotTakeIt) {
  headless::Reset();
  std::vector<std::string> problems;
  int walked = 0;
  for (const DialogTemplate* t : AllDialogTemplates()) {
    CDialog dlg(t->id);
    headless::Expect("", [&](headless::Driver& d) {
      CDialog& w = d.Dialog();
      const std::string name = t->name.Utf8();
      if (w.FocusId() != 0) {
        ++walked;
        std::vector<const ControlState*> round = Round(w, problems);
        round.insert(round.begin(), w.FindControl(w.FocusId()));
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
