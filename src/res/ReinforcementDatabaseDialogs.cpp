// Dialog templates of the reinforcement databases and of the question asked when no database
// file is known yet. Positions and sizes in dialog units.
#include <vector>

#include "DialogTemplate.h"

namespace {

// Builds the control list shared by the two database dialogs, which differ in grid id, material
// text and the name shown in the corner, and defines a third dialog that asks for a database file.
// Both shared lists are created by calls made while the constant templates are initialized, and
// the registrars below then receive the finished templates. The callers pass string literals, so
// the text pointers stay valid for the whole run.
std::vector<ControlTemplate> DatabaseControls(int gridId, const char* material, const char* idLabel) {
  // Two sets of controls share the same space. The hint 1120 lies over the bitmap 1342 and the
  // text 1339, and "SAVE and Exit" (IDOK) has the same rectangle as 1337. None of them carries
  // CS_HIDDEN, so the template does not settle which set is seen. Move both members of a pair
  // together.
  return {
      {CtlKind::Static, IDC_STATIC, "File :", 7, 8, 22, 8},
      {CtlKind::Static, 1386, "", 30, 8, 424, 8},
      {CtlKind::Static, 1120,
       "To add a line in table, simply fill in the next empty line.\nTo delete a line in table, click the numeral "
       "on the left (of table) for that line.",
       7, 20, 440, 16, CS_MULTILINE},
      {CtlKind::Bitmap, 1342, "#370", 7, 20, 24, 16},
      {CtlKind::Static, 1339, material, 34, 20, 200, 16, CS_MULTILINE},
      {CtlKind::Grid, gridId, "", 7, 40, 446, 204},
      {CtlKind::Static, 1121,
       "To create or modify database, close the input dialogs, then move mouse to menu (above toolbar), click on "
       "'Settings', and select 'Modify / Create Database'.",
       7, 248, 446, 16, CS_CENTER | CS_MULTILINE},
      {CtlKind::DefPushButton, IDOK, "SAVE and Exit", 150, 266, 70, 16},
      {CtlKind::PushButton, 1337, "&OK", 150, 266, 70, 16},
      {CtlKind::PushButton, IDCANCEL, "&Cancel", 240, 266, 70, 16},
      {CtlKind::Static, 1154, idLabel, 350, 278, 104, 8},
  };
}

// No style is given, so the default of DialogTemplate applies.
const DialogTemplate kDataBaseGeosynthetic{
    .id = 690,
    .name = "IDD_DATABASE_GEOSYNTHETICS",
    .cx = 460,
    .cy = 290,
    .caption = "Database for GEOSYNTHETIC",
    .controls = DatabaseControls(1003, "Click on numeral to replace data of\ngeosynthetic type #123",
                                 "IDD_DATABASE_GEOSYNTHETICS"),
};

// The grid is 1039 here and 1003 in the geosynthetic dialog, so code serving both must be told
// which id to use.
const DialogTemplate kDataBaseMetallics{
    .id = 693,
    .name = "IDD_DATABASE_METALLICS",
    .cx = 460,
    .cy = 290,
    .caption = "Database for METALLICS",
    .controls = DatabaseControls(1039, "Click on numeral to replace data of\nmetallic type #123", "IDD_DATABASE_METALLICS"),
};

// The buttons give three answers: IDOK means locate a file, 1340 means create one, and IDCANCEL
// means neither. IDOK is thus a choice between actions and not a plain confirmation.
const DialogTemplate kDatabaseProblem{
    .id = 692,
    .name = "IDD_DATA_PROBLEM",
    .cx = 300,
    .cy = 196,
    .caption = "Database File . . .",
    .controls =
        {
            {CtlKind::Static, 1341, "File need to be located or created. Would you like to:", 7, 8, 286, 16,
             CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC, "1.   Locate a File", 24, 34, 80, 8},
            {CtlKind::DefPushButton, IDOK, "&Locate File", 110, 31, 70, 14},
            {CtlKind::Static, IDC_STATIC, "2.   Create a File", 24, 54, 80, 8},
            {CtlKind::PushButton, 1340, "Create &File", 110, 51, 70, 14},
            {CtlKind::PushButton, IDCANCEL, "&Cancel", 206, 41, 60, 14},
            {CtlKind::GroupBox, IDC_STATIC, "", 7, 70, 286, 74},
            {CtlKind::Static, IDC_STATIC,
             "Locating a File:  Only files with TXT extension can be read.  To be compatible, such files should be "
             "created by Tesk.  Note that there could be incompatible files with TXT extension; trying to retrieve \n"
             "such a file will result in error and may crush the program.",
             12, 78, 276, 32, CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC,
             "Creating a File: You can create a database file for metallic, geosynthetics, or NCMA while in the "
             "respective selected option when running Tesk.  Database file is a text file with INF extension.",
             12, 112, 276, 28, CS_MULTILINE},
            {CtlKind::Static, IDC_STATIC, "Last database used with this input data file:", 7, 150, 200, 8},
            {CtlKind::Edit, 2442, "", 7, 160, 286, 12, CS_BORDER},
            {CtlKind::Static, 1154, "IDD_DATA_PROBLEM", 200, 182, 92, 8},
        },
};

// These follow the templates because initialization runs from top to bottom, and the control lists
// must exist first.
const DialogTemplateRegistrar kRegisterGeosynthetic(kDataBaseGeosynthetic);
const DialogTemplateRegistrar kRegisterMetallics(kDataBaseMetallics);
const DialogTemplateRegistrar kRegisterProblem(kDatabaseProblem);

}  // namespace
