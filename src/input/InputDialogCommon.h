// Small pieces every reinforcement dialog uses: the caption by text mode, the resource-name
// label, the display factors of the unit system, the numbered message box, help topics and the
// grey background of the input dialogs.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "App.h"
#include "Wnd.h"
#include "app/AppConstants.h"
#include "ui/DialogColors.h"
#include "ui/DisplayFactors.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"

constexpr COLORREF INPUT_DIALOG_GREY = RGB(192, 192, 192);

// The caption, with "(G)" appended in German text mode.
inline CString CaptionByTextMode(const char* english) {
  CString c(english);
  if (theApp.m_isGermanText) c += "(G)";
  return c;
}

// One tooltip for each control named, its text by text mode, kept alive in `into`.
struct ToolTipText {
  int id;
  const char* text;
};
inline void AddToolTips(CWnd& owner, std::vector<std::unique_ptr<CToolTipCtrl>>& into,
                        std::initializer_list<ToolTipText> tips) {
  for (const ToolTipText& t : tips) {
    auto tip = std::make_unique<CToolTipCtrl>();
    tip->Create(&owner);
    tip->AddTool(owner.GetDlgItem(t.id), CaptionByTextMode(t.text));
    tip->Activate(TRUE);
    into.push_back(std::move(tip));
  }
}

inline void HideDialogIdLabel(CDialog& dlg) {
  if (theApp.m_hideDialogIdLabel == 1)
    if (CWnd* w = dlg.GetDlgItem(kDialogIdLabel)) w->ShowWindow(SW_HIDE);
}

// Shows one numbered message: construct, call the setter, show, destroy.
template <typename Setter>
void ShowPolicing(Setter setter) {
  CPolicing box;
  setter(box);
  box.DoModal();
}

inline void ShowInputHelp(const char* topic) { platform::ShowHelpTopic(topic); }
