/*
 * Sets up help-note dialog 616, with the base class doing the work.
 */
#include "shell/QuestionRfRf.h"

CQuestionRfRf::CQuestionRfRf(CWnd* parent) : CHelpNoteDialog(IDD, Look{.caption = "NOTE"}, parent) {}
