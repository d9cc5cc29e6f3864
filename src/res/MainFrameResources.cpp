// Menu 128 and the toolbar of the main frame.
#include "Frame.h"
#include "res/MainFrameIds.h"
#include "res/MainFramePrompts.h"
#include "res/DocumentIds.h"

namespace {
// Builds the frame's menus and toolbars as constant tables and supplies the status bar's prompts.
// A registrar object follows each table and takes it while static objects are constructed, so
// every table has to stand above its registrar. Command ids tie the parts together: a menu item, a
// tool button and a prompt with the same id mean the same command. The prompts are not registered;
// CommandPrompts() builds their map when it is first called. The short names below only spare the
// tables the MenuItem:: prefix.
const auto Command = MenuItem::Command;
const auto Separator = MenuItem::Separator;
// Takes a caption and the first id of the recent-file range, not a single command;
// CommandPrompts() fills prompts for the sixteen ids from there.
const auto RecentFiles = MenuItem::RecentFiles;
const auto Popup = MenuItem::Popup;

// In an item's text "&" marks the key letter and "\t" sets off the shortcut shown beside it. That
// shortcut is only text here: changing "Ctrl+N" does not change which key works. The menu has no
// Close, Save or Print, which menu 130 adds for an open project.
const MenuTemplate kMenu128{
    IDR_MAINFRAME,
    {
        Popup("&File",
         {Command("&New\tCtrl+N", ID_FILE_NEW),
          Command("&Open...\tCtrl+O", ID_FILE_OPEN),
          Separator(),
          Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
          Separator(),
          RecentFiles("Recent File", ID_FILE_MRU_FILE1),
          Separator(),
          Command("E&xit", ID_APP_EXIT)}),
        Popup("&View",
         {Command("&Status Bar", ID_VIEW_STATUS_BAR), Command("&Toolbar", ID_VIEW_TOOLBAR)}),
        Popup("&Window", {Command("&Windows...", ID_WINDOW_MANAGER)}),
        Popup("&Help Options",
         {Command("A&ccess to Help", ID_HELP_FINDER),
          Separator(),
          Command("&Working with Omvik+...", ID_WORKING_WITH_OMVIK),
          Separator(),
          Command("&About Omvik+", ID_APP_ABOUT)}),
    }};
// Nothing refers to this object by name; constructing it is what registers the menu. The table,
// defined earlier in the same source file, is constructed before it and destroyed after it.
const MenuTemplateRegistrar kMenu128Reg(kMenu128);

// A right click on the toolbar: the toolbar by its name (string 124) and the customise entry
// (string 125).
const MenuTemplate kToolbarMenu{IDR_TOOLBAR_MENU,
                                {Popup("Toolbar", {Command("Standard", ID_VIEW_TOOLBAR), Separator(),
                                                   Command("Customize...", ID_VIEW_CUSTOMIZE)})}};
// "Standard" carries the same id as "&Toolbar" in the View menus, so both entries send one
// command.
const MenuTemplateRegistrar kToolbarMenuReg(kToolbarMenu);

// Each button gives its command id, a short upper-case name and a readable text. The four empty
// entries divide the eleven buttons into groups of 4, 2, 2, 2 and 1; a new button belongs on the
// proper side of them.
const ToolbarTemplate kToolbar{
    IDR_MAINFRAME_256,
    {{ID_FILE_NEW, "NEW", "New"},
     {ID_FILE_OPEN, "OPEN", "Open"},
     {ID_FILE_CLOSE, "CLOSE", "Close"},
     {ID_FILE_SAVE, "SAVE", "Save"},
     {},
     {ID_FILE_PRINT, "PRINT", "Print"},
     {ID_FILE_PRINT_PREVIEW, "PREVIEW", "Print Preview"},
     {},
     {ID_DXF_EXPORT, "DXF", "Creat DXF file"},
     {ID_IMPORT, "IMPORT", "Import"},
     {},
     {ID_APP_ABOUT, "ABOUT", "About"},
     {ID_CONTEXT_HELP, "QUESTION", "Help"},
     {},
     {ID_APP_EXIT, "EXIT", "Exit"}}};
// Registers the set under id 129; the set for id 128 has its own registrar below.
const ToolbarTemplateRegistrar kToolbarReg(kToolbar);
}  // namespace

namespace {
// The plain-colour toolbar has the same buttons.
const ToolbarTemplate kToolbar128{IDR_MAINFRAME, kToolbar.buttons};
// The table above reads kToolbar.buttons during start-up, so it must stay below kToolbar in this
// file. A button changed there changes in both toolbars. Id 128 also names the menu kMenu128,
// which goes through a different registrar type.
const ToolbarTemplateRegistrar kToolbar128Reg(kToolbar128);
}  // namespace

namespace {
// Menu 130: shown while a project is open.
const MenuTemplate kMenu130{
    IDR_OMVIK_DOC,
    {
        Popup("&File",
         {Command("&New\tCtrl+N", ID_FILE_NEW),
          Command("&Open...\tCtrl+O", ID_FILE_OPEN),
          Command("&Close", ID_FILE_CLOSE),
          Command("&Save\tCtrl+S", ID_FILE_SAVE),
          Command("Save &As...", DocumentCommands::ID_FILE_SAVE_AS),
          Separator(),
          Command("&Print...\tCtrl+P", ID_FILE_PRINT),
          Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
          Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
          Separator(),
          Command("Create \".D&XF\" file", DocumentCommands::ID_CREATE_DXF_FILE),
          Command("Import a OVK created by Tesk and Varnoke", DocumentCommands::ID_IMPORT_FILE),
          Separator(),
          RecentFiles("Recent File", ID_FILE_MRU_FILE1),
          Separator(),
          Command("E&xit", ID_APP_EXIT)}),
        Popup("&Settings",
         {Command("Soil &Properties", DocumentCommands::ID_SOIL_PROPERTIES),
          Command("Set &Graphic Scale", DocumentCommands::ID_GRAPHIC_SCALE),
          Command("Setting of Soil &Colors", DocumentCommands::ID_SOIL_COLORS),
          Command("Setting of Reinforcement Colors", DocumentCommands::ID_REINFORCEMENT_COLORS),
          Command("Setting &Units", DocumentCommands::ID_UNITS),
          Separator(),
          Command("&Turn on all info boxes", DocumentCommands::ID_INFO_BOXES_ON),
          Command("Turn &Off all info boxes", DocumentCommands::ID_INFO_BOXES_OFF),
          Separator(),
          Command("&Modify / Create Database", DocumentCommands::ID_DATABASE)}),
        Popup("&View",
         {Command("&Status Bar", ID_VIEW_STATUS_BAR), Command("&Toolbar", ID_VIEW_TOOLBAR)}),
        Popup("&Window", {Command("&Windows...", ID_WINDOW_MANAGER)}),
        Popup("&Help Options",
         {Command("&Structure of Help", DocumentCommands::ID_HELP_FINDER),
          Command("Working with &Omvik+...", DocumentCommands::ID_HELP_WORKING_WITH),
          Command("&Example: General Geometry", DocumentCommands::ID_HELP_EXAMPLE_COMPLEX),
          Command("E&xample: Safety Map", DocumentCommands::ID_HELP_EXAMPLE_SAFETY_MAP),
          Separator(),
          Command("&FHWA Manual  (FHWA-NHI-00-043.pdf)", DocumentCommands::ID_MANUAL_NHI_00_043),
          Command("F&HWA Manual  (FHWA-NHI-00-044.pdf)", DocumentCommands::ID_MANUAL_NHI_00_044),
          Command("FH&WA Manual (FHWA-HIF-17-004.pdf)", DocumentCommands::ID_MANUAL_HIF_17_004),
          Command("DesignFrameworkManuscript.pdf", DocumentCommands::ID_MANUAL_DESIGN_FRAMEWORK),
          Separator(),
          Command("&About Omvik+", ID_APP_ABOUT)}),
    }};
// Entries found in both menus are written out twice, so a change to New, Open or the View items
// has to be made here and in kMenu128.
const MenuTemplateRegistrar kMenu130Reg(kMenu130);
}  // namespace

// A const at namespace scope is normally private to its source file. The extern declaration in
// MainFramePrompts.h gives this one external linkage, so that include has to stay.
const char* const kIdleMessage = "Ready";

// The status bar's one-line prompt for each command of the frame's menus and toolbar.
const std::map<UINT, CString>& CommandPrompts() {
  // The lambda runs once, on the first call, and later calls reuse the map. It works on a
  // non-const copy so that the loop can still add entries before the result becomes const.
  static const std::map<UINT, CString> prompts = [] {
    // Each id can have only one entry: a second line with the same id would not add another
    // prompt.
    std::map<UINT, CString> p{
        {ID_DXF_EXPORT, "Create DXF file. Can be used with AutoCAD"},
        {ID_FILE_NEW, "Start a new slope project"},
        {ID_FILE_OPEN, "Open a saved slope project"},
        {ID_FILE_CLOSE, "Close the project, offering to save its changes"},
        {ID_FILE_SAVE, "Save the project under its name"},
        {DocumentCommands::ID_FILE_SAVE_AS, "Save the project under a new name"},
        {ID_FILE_PRINT, "Print the report of the project"},
        {ID_FILE_PRINT_PREVIEW, "Show the report's pages as they will print"},
        {ID_FILE_PRINT_SETUP, "Choose the printer, the paper and its orientation"},
        {ID_IMPORT, "Import a project file made by another program"},
        {ID_APP_EXIT, "Quit the program, offering to save the project"},
        {ID_SHOW_FULL_MENU, "Show every command of the menus, also those not used yet"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
        {ID_VIEW_CUSTOMIZE, "Change the toolbar's buttons or make a toolbar of your own"},
        {ID_WINDOW_MANAGER, "List the open windows to show or close one"},
        {ID_HELP_FINDER, "Open the help's table of contents"},
        {ID_WORKING_WITH_OMVIK, "How to work with the program, step by step"},
        {ID_APP_ABOUT, "Show the program's version and copyright"},
        {ID_CONTEXT_HELP, "Click here, then on a part of the window to read its help"},
        {ID_HELP, "Show the help on what you are doing"},
        {DocumentCommands::ID_SOIL_PROPERTIES, "Edit the list of soil types and their properties"},
        {DocumentCommands::ID_GRAPHIC_SCALE, "Set the scale of the slope drawings"},
        {DocumentCommands::ID_SOIL_COLORS, "Choose the colour of each soil in the drawings"},
        {DocumentCommands::ID_REINFORCEMENT_COLORS, "Choose the colours of the reinforcement in the drawings"},
        {DocumentCommands::ID_UNITS, "Switch the project between SI and English units"},
        {DocumentCommands::ID_INFO_BOXES_ON, "Show every information box again"},
        {DocumentCommands::ID_INFO_BOXES_OFF, "Stop showing the information boxes"},
        {DocumentCommands::ID_DATABASE, "Edit a database of reinforcement products"},
        {DocumentCommands::ID_HELP_EXAMPLE_COMPLEX, "A worked example of a slope in general geometry"},
        {DocumentCommands::ID_HELP_EXAMPLE_SAFETY_MAP, "A worked example of a safety map"},
        {DocumentCommands::ID_MANUAL_NHI_00_043, "Open the design manual FHWA-NHI-00-043"},
        {DocumentCommands::ID_MANUAL_NHI_00_044, "Open the design manual FHWA-NHI-00-044"},
        {DocumentCommands::ID_MANUAL_HIF_17_004, "Open the design manual FHWA-HIF-17-004"},
        {DocumentCommands::ID_MANUAL_DESIGN_FRAMEWORK, "Open the design framework manuscript"},
    };
    // The recent files share one prompt over sixteen consecutive ids, 57616 (k = 0) to 57631 (k =
    // 15). Assigning through [] would replace a prompt already listed for an id in that range, so
    // other commands with prompts must stay out of it.
    for (UINT k = 0; k < 16; ++k) p[ID_FILE_MRU_FILE1 + k] = "Open this project";
    return p;
  }();
  // The reference stays valid until the program's static objects are destroyed. The map is const,
  // so callers look up with find(), which also copes with an id that has no prompt.
  return prompts;
}
