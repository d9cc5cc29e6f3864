/*
 * Sets up a show-again notice with an orange background and one caption for both text modes.
 */
#include "shell/HelpEssentials.h"

#include "app/AppConstants.h"

CHelpEssentials::CHelpEssentials(CWnd* parent)
    : CShowNoShowNotice(
          IDD, Look{.background = RGB(255, 178, 128), .caption = "Essential", .germanCaption = "Essential"},
          INFO_BOX_ESSENTIALS, true, parent) {}
