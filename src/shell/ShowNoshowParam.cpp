/*
 * Binds dialog 623 to the reinforcement-parameter entry, one-way, with the same caption in both
 * languages.
 */
#include "shell/ShowNoshowParam.h"

#include "app/AppConstants.h"

CShowNoshowParam::CShowNoshowParam(CWnd* parent)
    : CShowNoShowNotice(
          IDD, Look{.background = RGB(255, 178, 128), .caption = "IMPORTANT", .germanCaption = "IMPORTANT"},
          INFO_BOX_REINF_PARAMETERS, false, parent) {}
