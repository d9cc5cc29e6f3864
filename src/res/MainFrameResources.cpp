// Menu 128 and the toolbar of the main frame.
#include "Frame.h"
#include "shell/MainFrame.h"
#include "app/OmvikDoc.h"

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
          {K::RECENT_FILES, "Recent File", ID_FILE_MRU_FILE1},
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

namespace {
// Menu 130: shown while a project is open.
const MenuTemplate kMenu130{
    IDR_OMVIK_DOC,
    {
        {K::POPUP, "&File", 0,
         {{K::COMMAND, "&New\tCtrl+N", ID_FILE_NEW},
          {K::COMMAND, "&Open...\tCtrl+O", ID_FILE_OPEN},
          {K::COMMAND, "&Close", ID_FILE_CLOSE},
          {K::COMMAND, "&Save\tCtrl+S", ID_FILE_SAVE},
          {K::COMMAND, "Save &As...", COmvikDoc::ID_FILE_SAVE_AS},
          {K::SEPARATOR},
          {K::COMMAND, "&Print...\tCtrl+P", ID_FILE_PRINT},
          {K::COMMAND, "Print Pre&view", ID_FILE_PRINT_PREVIEW},
          {K::COMMAND, "P&rint Setup...", ID_FILE_PRINT_SETUP},
          {K::SEPARATOR},
          {K::COMMAND, "Create \".D&XF\" file", COmvikDoc::ID_CREATE_DXF_FILE},
          {K::COMMAND, "Import a OVK created by Tesk and Varnoke", COmvikDoc::ID_IMPORT_FILE},
          {K::SEPARATOR},
          {K::RECENT_FILES, "Recent File", ID_FILE_MRU_FILE1},
          {K::SEPARATOR},
          {K::COMMAND, "E&xit", ID_APP_EXIT}}},
        {K::POPUP, "&Settings", 0,
         {{K::COMMAND, "Soil &Properties", COmvikDoc::ID_SOIL_PROPERTIES},
          {K::COMMAND, "Set &Graphic Scale", COmvikDoc::ID_GRAPHIC_SCALE},
          {K::COMMAND, "Setting of Soil &Colors", COmvikDoc::ID_SOIL_COLORS},
          {K::COMMAND, "Setting of Reinforcement Colors", COmvikDoc::ID_REINFORCEMENT_COLORS},
          {K::COMMAND, "Setting &Units", COmvikDoc::ID_UNITS},
          {K::SEPARATOR},
          {K::COMMAND, "&Turn on all info boxes", COmvikDoc::ID_INFO_BOXES_ON},
          {K::COMMAND, "Turn &Off all info boxes", COmvikDoc::ID_INFO_BOXES_OFF},
          {K::SEPARATOR},
          {K::COMMAND, "&Modify / Create Database", COmvikDoc::ID_DATABASE}}},
        {K::POPUP, "&View", 0,
         {{K::COMMAND, "&Status Bar", ID_VIEW_STATUS_BAR}, {K::COMMAND, "&Toolbar", ID_VIEW_TOOLBAR}}},
        {K::POPUP, "&Help Options", 0,
         {{K::COMMAND, "&Structure of Help", COmvikDoc::ID_HELP_FINDER},
          {K::COMMAND, "Working with &Omvik+...", COmvikDoc::ID_HELP_WORKING_WITH},
          {K::COMMAND, "&Example: General Geometry", COmvikDoc::ID_HELP_EXAMPLE_COMPLEX},
          {K::COMMAND, "E&xample: Safety Map", COmvikDoc::ID_HELP_EXAMPLE_SAFETY_MAP},
          {K::SEPARATOR},
          {K::COMMAND, "&FHWA Manual  (FHWA-NHI-00-043.pdf)", COmvikDoc::ID_MANUAL_NHI_00_043},
          {K::COMMAND, "F&HWA Manual  (FHWA-NHI-00-044.pdf)", COmvikDoc::ID_MANUAL_NHI_00_044},
          {K::COMMAND, "FH&WA Manual (FHWA-HIF-17-004.pdf)", COmvikDoc::ID_MANUAL_HIF_17_004},
          {K::COMMAND, "DesignFrameworkManuscript.pdf", COmvikDoc::ID_MANUAL_DESIGN_FRAMEWORK},
          {K::SEPARATOR},
          {K::COMMAND, "&About Omvik+", ID_APP_ABOUT}}},
    }};
const MenuTemplateRegistrar kMenu130Reg(kMenu130);
}  // namespace
