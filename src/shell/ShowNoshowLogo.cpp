/*
 * Binds dialog 601 to the logo entry; the false argument makes the notice one-way.
 */
#include "shell/ShowNoshowLogo.h"

#include "app/AppConstants.h"

CShowNoshowLogo::CShowNoshowLogo(CWnd* parent)
    : CShowNoShowNotice(IDD,
                        Look{.background = RGB(255, 178, 128), .caption = "IMPORTANT", .germanCaption = "Wichtig"},
                        INFO_BOX_LOGO, false, parent) {}
