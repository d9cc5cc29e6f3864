// The commands of the project menu (menu 130), which the open project's document answers, and
// the document type's resources.
#pragma once

#include "AfxTypes.h"

// The document type's resources: menu 130 and its template strings.
constexpr UINT IDR_OMVIK_DOC = 130;
constexpr const char* OMVIK_DOC_STRINGS = "\nOmvik\nOmvik\nOmvik Files (*.QRDp)\n.QRDp\nOmvik.Document\nOmvik.Document";

struct DocumentCommands {
  enum Command : UINT {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_HELP_FINDER = 57667,  // "Structure of Help"
    ID_HELP_EXAMPLE_SAFETY_MAP = 32784,
    ID_CREATE_DXF_FILE = 32831,
    ID_IMPORT_FILE = 32833,
    ID_SOIL_PROPERTIES = 32836,
    ID_INFO_BOXES_ON = 32838,
    ID_INFO_BOXES_OFF = 32840,
    ID_GRAPHIC_SCALE = 32842,
    ID_SOIL_COLORS = 32843,
    ID_REINFORCEMENT_COLORS = 32844,
    ID_UNITS = 32845,
    ID_DATABASE = 32846,
    ID_MANUAL_NHI_00_044 = 32849,
    ID_HELP_WORKING_WITH = 32850,
    ID_HELP_EXAMPLE_COMPLEX = 32851,
    ID_MANUAL_NHI_00_043 = 32863,
    ID_MANUAL_HIF_17_004 = 32868,
    ID_MANUAL_DESIGN_FRAMEWORK = 32869,
  };
};
