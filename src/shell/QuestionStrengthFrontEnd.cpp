/*
 * Passes id 628 and the front-end strength caption to the help-note base.
 */
#include "shell/QuestionStrengthFrontEnd.h"

CQuestionStrengthFrontEnd::CQuestionStrengthFrontEnd(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.caption = "Strength at Front-End of Reinforcement"}, parent) {}
