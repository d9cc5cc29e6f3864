/*
 * Hands a note's look to COmvikDialog field by field, with named members because the two structs
 * order them differently.
 */
#include "shell/HelpNoteDialog.h"

CHelpNoteDialog::CHelpNoteDialog(UINT templateId, const Look& look, CWnd* parent)
    : COmvikDialog(templateId, parent,
                   COmvikDialog::Look{.caption = look.caption,
                                      .helpTopic = look.helpTopic,
                                      .background = look.background,
                                      .germanCaption = look.germanCaption}) {}

BOOL CHelpNoteDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // FALSE copies member values into the controls.
  UpdateData(FALSE);
  return TRUE;
}
