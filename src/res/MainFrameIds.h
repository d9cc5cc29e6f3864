// The command ids of the main frame, shared by its menus, toolbar and handlers.
#pragma once

#include "AfxTypes.h"
#include "res/ReportMenus.h"

// Command ids of the frame.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_MAINFRAME_256 = 129;
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP_FINDER = 57667;
constexpr UINT ID_CONTEXT_HELP = 57669;
constexpr UINT ID_HELP = 57670;
constexpr UINT ID_VIEW_TOOLBAR = 59392;
constexpr UINT ID_VIEW_STATUS_BAR = 59393;
constexpr UINT ID_WORKING_WITH_OMVIK = 32850;
constexpr UINT ID_DXF_EXPORT = 32831;
constexpr UINT ID_IMPORT = 32833;
constexpr UINT ID_VIEW_CUSTOMIZE = 126;
constexpr UINT ID_WINDOW_MANAGER = 131;
// The menu of a right click on the toolbar.
constexpr UINT IDR_TOOLBAR_MENU = 124;
