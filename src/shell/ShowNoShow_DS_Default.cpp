/*
 * Binds dialog 798 to the sliding-domain entry as a one-way notice: OK can write NOSHOW but not
 * SHOW.
 */
#include "shell/ShowNoShow_DS_Default.h"

#include "app/AppConstants.h"

CShowNoShow_DS_Default::CShowNoShow_DS_Default(CWnd* parent)
    : CShowNoShowNotice(IDD,
                        Look{.background = RGB(255, 178, 128), .caption = "IMPORTANT", .germanCaption = "Wichtig"},
                        INFO_BOX_SLIDING_DEFAULT_DOMAIN, false, parent) {}
