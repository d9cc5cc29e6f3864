/*
 * Configures help-note dialog 712 with a caption and its own help topic.
 */
#include "shell/QuestionDirectSlide.h"

CQuestionDirectSlide::CQuestionDirectSlide(CWnd* parent)
    : CHelpNoteDialog(
          IDD, Look{.caption = "Two-part wedge analysis procedure", .helpTopic = "Question_Direct_Sliding.htm"},
          parent) {}
