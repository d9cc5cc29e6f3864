// The common behaviour of the small help, note, question and tip dialogs and of the show-again
// notices: a solid background brush, the caption in both text modes, the resource-name label,
// an optional help topic for F1, and RETURN or Escape to close.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CHelpNoteDialog : public COmvikDialog {
 protected:
  // The dialog look in the order the notes name it.
  struct Look {
    COLORREF background = RGB(255, 255, 255);
    // Caption set at initialisation; nullptr keeps the resource's caption in both text modes.
    const char* caption = nullptr;
    // Caption in German text mode; nullptr gives `caption` followed by "(G)".
    const char* germanCaption = nullptr;
    // Topic F1 opens; nullptr leaves F1 to the framework.
    const char* helpTopic = nullptr;
  };

  CHelpNoteDialog(UINT templateId, const Look& look, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
};
