/*
 * Configures help-note dialog 697 with a caption and a help topic.
 */
#include "shell/QuestionSelectNsNe.h"

CQuestionSelectNsNe::CQuestionSelectNsNe(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.caption = "Selecting Ns and Ne", .helpTopic = "Question_Select_N.htm"}, parent) {}
