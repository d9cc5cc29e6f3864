/*
 * Works out which controls Tab can reach and moves the focus among them. TabStops passes a
 * dialog's controls through IsTabStop and folds each radio group into one stop. RouteTab joins the
 * stops of the dialogs in the round, finds where the focus stands among them and hands the move to
 * the target dialog's RouteFocus; a focused grid gets the key first and may use it up on its own
 * cells. Key previews live apart in one table keyed by the dialog's address, so an entry has to be
 * dropped before that address can belong to another dialog.
 */
#include "DialogKeys.h"

#include <map>
#include <utility>

#include "Backend.h"
#include "Grid.h"
#include "PropertySheet.h"

bool IsTabStop(const ControlState& c) {
  if (!c.enabled || !c.visible || (c.tpl.style & CS_NOTABSTOP)) return false;
  if (c.rectPx.Width() <= 0 || c.rectPx.Height() <= 0) return false;
  // Tab stops at a grid's cells that take input: a grid with none is passed by.
  if (const auto* grid = dynamic_cast<const CFpspread1*>(c.attached); grid && !grid->HasInputCell()) return false;
  switch (c.tpl.kind) {
    case CtlKind::PushButton: case CtlKind::DefPushButton: case CtlKind::CheckBox:
    case CtlKind::PushLikeCheck: case CtlKind::RadioButton: case CtlKind::Edit:
    case CtlKind::OwnerButton: case CtlKind::ComboBox: case CtlKind::ListBox: case CtlKind::Grid:
      return true;
    default:
      return false;
  }
}

std::vector<ControlState*> TabStops(const CDialog& dlg) {
  const auto& ctls = dlg.Controls();
  std::vector<ControlState*> stops;
  for (size_t i = 0; i < ctls.size(); ++i) {
    ControlState* c = ctls[i].get();
    if (c->tpl.kind != CtlKind::RadioButton) {
      if (IsTabStop(*c)) stops.push_back(c);
      continue;
    }
    // The group is handled whole at the first member met. With buttons A, B and C and C checked,
    // `stop` goes from A to C; if C is checked but disabled, it is skipped and A stands in.
    const auto [first, end] = dlg.RadioGroupAround(i);
    ControlState* stop = nullptr;
    for (size_t k = first; k < end; ++k) {
      ControlState* r = ctls[k].get();
      if (!IsTabStop(*r)) continue;
      if (!stop || r->checked) stop = r;
      if (r->checked) break;
    }
    if (stop) stops.push_back(stop);
    // The loop's own ++i then lands on `end`, the first control past the group.
    i = end - 1;
  }
  return stops;
}

namespace {

// Where control `c` stands in its dialog's tab order: its index, or its radio group's first.
size_t TabPlace(const CDialog& dlg, const ControlState* c) {
  // The focused radio button may differ from the one TabStops picked, so both are given the
  // group's first index and compare as equal.
  const auto& ctls = dlg.Controls();
  for (size_t i = 0; i < ctls.size(); ++i) {
    if (ctls[i].get() != c) continue;
    return c->tpl.kind == CtlKind::RadioButton ? dlg.RadioGroupAround(i).first : i;
  }
  return 0;
}

// The dialogs one round of Tab walks, in order.
std::vector<CDialog*> TabChain(CDialog& dlg) {
  CDialog* top = &dlg;
  if (auto* page = dynamic_cast<CPropertyPage*>(&dlg); page && page->GetSheet()) top = page->GetSheet();
  if (auto* sheet = dynamic_cast<CPropertySheet*>(top)) {
    CPropertyPage* page = sheet->GetActivePage();
    if (page && page->IsPageCreated()) return {page, sheet};
  }
  return {top};
}

std::map<const CDialog*, std::function<bool(UINT)>>& KeyPreviews() {
  static std::map<const CDialog*, std::function<bool(UINT)>> previews;
  return previews;
}

}  // namespace

void RouteTab(CDialog& dlg, bool forward, bool ownStopsOnly) {
  struct Stop {
    CDialog* dlg;
    ControlState* ctl;
    std::pair<size_t, size_t> place;  // the dialog's rank in the round, the control's place in it
  };
  const std::vector<CDialog*> chain = ownStopsOnly ? std::vector<CDialog*>{&dlg} : TabChain(dlg);
  std::vector<Stop> stops;
  std::pair<size_t, size_t> from{0, 0};
  bool focused = false;
  for (size_t rank = 0; rank < chain.size(); ++rank) {
    CDialog* d = chain[rank];
    for (ControlState* c : TabStops(*d)) stops.push_back({d, c, {rank, TabPlace(*d, c)}});
    if (const ControlState* f = d->FindControl(d->FocusId()); f && !focused) {
      from = {rank, TabPlace(*d, f)};
      focused = true;
    }
  }
  // Inside a grid, Tab walks its cells first.
  for (CDialog* d : chain) {
    if (ControlState* f = d->FindControl(d->FocusId())) {
      if (auto* grid = dynamic_cast<CFpspread1*>(f->attached); grid && grid->TabWithin(forward)) return;
      break;
    }
  }
  if (stops.empty()) return;
  const Stop* to = forward ? &stops.front() : &stops.back();
  if (focused) {
    if (forward) {
      for (const Stop& s : stops) {
        // Pairs compare by rank first: a sheet button at (1, 0) comes after a page control at (0,
        // 7). If nothing lies beyond the focus, `to` keeps the first stop and the walk wraps.
        if (s.place > from) {
          to = &s;
          break;
        }
      }
    } else {
      for (auto it = stops.rbegin(); it != stops.rend(); ++it) {
        if (it->place < from) {
          to = &*it;
          break;
        }
      }
    }
  }
  const int id = to->ctl->tpl.id;
  to->dlg->RouteFocus(id);
  // When the focus ended up elsewhere, entering the grid or syncing the backend would act on a
  // control that does not have it.
  if (to->dlg->FocusId() != id) return;
  if (auto* grid = dynamic_cast<CFpspread1*>(to->ctl->attached)) grid->EnterByTab(forward);
  GetBackend().SyncFocus(to->dlg, to->ctl);
}

// A second call for the same dialog replaces the first. `take` must hold a callable, as PreviewKey
// calls it untested.
void SetKeyPreview(const CDialog& dlg, std::function<bool(UINT)> take) { KeyPreviews()[&dlg] = std::move(take); }

bool PreviewKey(const CDialog& dlg, UINT key) {
  auto it = KeyPreviews().find(&dlg);
  return it != KeyPreviews().end() && it->second(key);
}

void ForgetKeyPreview(const CDialog& dlg) { KeyPreviews().erase(&dlg); }
