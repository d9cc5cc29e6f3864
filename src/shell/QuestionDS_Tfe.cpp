/*
 * Hands id 633 and a question as caption to the help-note base.
 */
#include "shell/QuestionDS_Tfe.h"

CQuestionDS_Tfe::CQuestionDS_Tfe(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.caption = "How is Direct Sliding Being Calculated ?"}, parent) {}
