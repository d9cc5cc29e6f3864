// Menu 128 and the toolbar of the main frame.
#include "Frame.h"
#include "app/MainFrame.h"

namespace {
using K = MenuItem::Kind;

const MenuTemplate kMenu128{
    IDR_MAINFRAME,
    {
        {K::POPUP, "&File", 0,
         {{K::COMMAND, "&New\tCtrl+N", ID_FILE_NEW},
          {K::COMMAND, "&Open...\tCtrl+O", ID_FILE_OPEN},
          {K::SEPARATOR},
          {K::COMMAND, "P&rint Setup...", ID_FILE_PRINT_SETUP},
          {K::SEPARATOR},
          {K::COMMAND, "Recent File", ID_FILE_MRU_FILE1},
          {K::SEPARATOR},
          {K::COMMAND, "E&xit", ID_APP_EXIT}}},
        {K::POPUP, "&View", 0,
         {{K::COMMAND, "&Status Bar", ID_VIEW_STATUS_BAR}, {K::COMMAND, "&Toolbar", ID_VIEW_TOOLBAR}}},
        {K::POPUP, "&Help Options", 0,
         {{K::COMMAND, "A&ccess to Help", ID_HELP_FINDER},
          {K::SEPARATOR},
          {K::COMMAND, "&Working with Omvik+...", ID_WORKING_WITH_OMVIK},
          {K::SEPARATOR},
          {K::COMMAND, "&About Omvik+", ID_APP_ABOUT}}},
    }};
const MenuTemplateRegistrar kMenu128Reg(kMenu128);

const ToolbarTemplate kToolbar{
    IDR_MAINFRAME_256,
    {{ID_FILE_NEW, "NEW", "New"},
     {ID_FILE_OPEN, "OPEN", "Open"},
     {ID_FILE_CLOSE, "CLOSE", "Close"},
     {ID_FILE_SAVE, "SAVE", "Save"},
     {0},
     {ID_FILE_PRINT, "PRINT", "Print"},
     {ID_FILE_PRINT_PREVIEW, "PREVIEW", "Print Preview"},
     {0},
     {ID_DXF_EXPORT, "DXF", "DXF export"},
     {ID_IMPORT, "IMPORT", "Import"},
     {0},
     {ID_APP_ABOUT, "ABOUT", "About"},
     {ID_CONTEXT_HELP, "QUESTION", "Help"},
     {0},
     {ID_APP_EXIT, "EXIT", "Exit"}}};
const ToolbarTemplateRegistrar kToolbarReg(kToolbar);
}  // namespace

namespace {
// The plain-colour toolbar has the same buttons.
const ToolbarTemplate kToolbar128{IDR_MAINFRAME, kToolbar.buttons};
const ToolbarTemplateRegistrar kToolbar128Reg(kToolbar128);
}  // namespace
