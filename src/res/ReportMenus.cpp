/*
 * Builds the report view's popup menu, one Edit submenu with cut, copy and paste, and registers it
 * during static initialisation.
 */
#include "res/ReportMenus.h"

#include "Frame.h"

namespace {
const MenuTemplate kReportViewPopup{
    IDR_REPORT_VIEW_POPUP,
    {MenuItem::Popup("Edit", {MenuItem::Command("Cu&t\tCtrl+X", ID_EDIT_CUT),
                              MenuItem::Command("&Copy\tCtrl+C", ID_EDIT_COPY),
                              MenuItem::Command("&Paste\tCtrl+V", ID_EDIT_PASTE)})}};
const MenuTemplateRegistrar kReportViewPopupReg(kReportViewPopup);
}  // namespace
