// Dialog templates of the help, note, question and tip dialogs. Positions and sizes in dialog
// units.
#include "DialogTemplate.h"

// Terms of the tiered geometry.
static const DialogTemplate kDefinitionsSemiComplex{
    .id = 688,
    .name = "IDD_DEFENITIONS_SEMI_COMPLEX",
    .cx = 340,
    .cy = 284,
    .caption = "Definitions",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 135, 252, 70, 16},
            {CtlKind::Bitmap, IDC_STATIC, "#419", 7, 7, 326, 170},
            {CtlKind::Static, IDC_STATIC, "H :  height of a tier.      i :  inclination of the face of a tier.", 10, 182, 320, 9},
            {CtlKind::Static, IDC_STATIC, "dX-top, dX-bottom, offset :  horizontal distances of the tiers, as the picture shows them.", 10, 194, 320, 18},
            {CtlKind::Static, IDC_STATIC, "Lt :  length of the sloping toe;   toe angle :  its inclination.", 10, 215, 320, 9},
            {CtlKind::Static, IDC_STATIC, "Reinforced soil, retained soil and foundation soil:  the three soils of the tiered geometry.", 10, 227, 320, 18},
            {CtlKind::Static, 1154, "IDD_DEFENITIONS_SEMI_COMPLEX", 7, 272, 150, 8},
        },
};

// The connection load To of the Top-Down method.
static const DialogTemplate kHelpAboutTo{
    .id = 792,
    .name = "IDD_HELP_ABOUT_TO",
    .cx = 340,
    .cy = 130,
    .caption = "About To :  Important",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 196, 98, 70, 16},
            {CtlKind::Static, IDC_STATIC, "The connection load To computed by the Top-Down method is a limit-state value: it is the load at the connection when the same factor of safety, Fs, is mobilised everywhere in the reinforced soil mass.", 10, 7, 320, 27},
            {CtlKind::Static, IDC_STATIC, "The actual connection loads can be higher than To. Movement of the face, construction practices (compaction next to the face, placement of the facing units) and working-load conditions can all produce larger loads at the connections.", 10, 40, 320, 27},
            {CtlKind::Static, IDC_STATIC, "Select the connection strength with this in mind. Section 10.5 of the manual FHWA-HIF-17-004 discusses the connection loads in detail.", 10, 73, 320, 18},
            {CtlKind::PushButton, 1124, "Open FHWA-HIF-17-004", 74, 98, 110, 16},
            {CtlKind::Static, 1154, "IDD_HELP_ABOUT_TO", 7, 118, 150, 8},
        },
};

// Capturing a safety map for the printed report.
static const DialogTemplate kHelpHowSafetyMap{
    .id = 682,
    .name = "IDD_HELP_HOW_SAFETY_MAP",
    .cx = 340,
    .cy = 264,
    .caption = "How To Print Safety Maps?",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 135, 232, 70, 16},
            {CtlKind::Bitmap, IDC_STATIC, "#382", 7, 7, 326, 150},
            {CtlKind::Static, IDC_STATIC, "To include a safety map in the printed report:", 10, 162, 320, 9},
            {CtlKind::Static, IDC_STATIC, "1.  In the rotational results dialog, display the desired safety map.", 18, 174, 304, 9},
            {CtlKind::Static, IDC_STATIC, "2.  Open the menu \"CAPTURE SAFETY MAP\" and choose \"Capture Safety Map for Printout\".", 18, 186, 304, 18},
            {CtlKind::Static, IDC_STATIC, "The captured map is printed with the report when its section is selected for printing.", 10, 207, 320, 18},
            {CtlKind::Static, 1154, "IDD_HELP_HOW_SAFETY_MAP", 7, 252, 150, 8},
        },
};

// A ground-surface segment steeper than 89 degrees.
static const DialogTemplate kHelpSteepSlope{
    .id = 800,
    .name = "IDD_HELP_STEEP_SLOPE",
    .cx = 320,
    .cy = 116,
    .caption = "Steep Slope Segment",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::Static, IDC_STATIC, "The ground surface includes a segment that is steeper than 89 degrees.", 10, 11, 300, 9},
            {CtlKind::Static, IDC_STATIC, "With such a segment the Baseline (Top-Down) solution can underestimate Tmax, the largest reinforcement load.", 10, 26, 300, 18},
            {CtlKind::Static, IDC_STATIC, "Consider flattening the face slightly (for example to 89 degrees), or cross-check the required reinforcement strength with a global stability analysis (Bishop or Spencer).", 10, 50, 300, 27},
            {CtlKind::PushButton, 1102, "Return and Correct Geometry", 34, 84, 120, 16},
            {CtlKind::PushButton, 1059, "Continue to Results", 166, 84, 120, 16},
            {CtlKind::Static, 1154, "IDD_HELP_STEEP_SLOPE", 7, 104, 150, 8},
        },
};

// References on the seismic displacement of retaining walls.
static const DialogTemplate kHelpDsTxt{
    .id = 803,
    .name = "IDD_HELP_DS_TXT",
    .cx = 360,
    .cy = 211,
    .caption = "Some References",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 145, 179, 70, 16},
            {CtlKind::Static, IDC_STATIC, "Two references on the use of the yield seismic coefficient Kh_y in assessing the permanent outward displacement of retaining walls in earthquakes:", 10, 7, 340, 18},
            {CtlKind::Static, IDC_STATIC, "1.  Conference paper: \"Permanent outward displacement of retaining walls during earthquakes\".", 10, 31, 340, 18},
            {CtlKind::Static, IDC_STATIC, "Abstract: the permanent outward displacement of a wall is related to the ratio of the yield seismic coefficient Kh_y, at which the critical wedge starts to slide, to the peak ground acceleration coefficient; simple relations for estimating the displacement in design are proposed.", 22, 52, 316, 36},
            {CtlKind::PushButton, 1170, "https://references.tavin-engineering.example/seismic-wall-displacement", 22, 91, 316, 14},
            {CtlKind::Static, IDC_STATIC, "2.  National highway research report on the seismic analysis and design of retaining walls, slopes and embankments: chapters 7 and 8 treat the seismic displacement of retaining walls.", 10, 111, 340, 27},
            {CtlKind::PushButton, 1096, "https://references.tavin-engineering.example/highway-seismic-report", 22, 141, 316, 14},
            {CtlKind::PushButton, 1097, "https://references.tavin-engineering.example/highway-seismic-report/order", 22, 158, 316, 14},
            {CtlKind::Static, 1154, "IDD_HELP_DS_TXT", 7, 199, 150, 8},
        },
};

// Printing the report from the toolbar.
static const DialogTemplate kHowPrintReport{
    .id = 737,
    .name = "IDD_HOW_PRINT_REPORT",
    .cx = 300,
    .cy = 126,
    .caption = "How to print report . . .",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 115, 94, 70, 16},
            {CtlKind::Bitmap, IDC_STATIC, "#429", 7, 7, 286, 40},
            {CtlKind::Static, IDC_STATIC, "Use toolbar menu to print or preview report.", 10, 52, 280, 9, CS_CENTER},
            {CtlKind::Static, IDC_STATIC, "Note: custom figures can be captured from the screen with any screen-capture tool and added to a PDF of the report.", 10, 69, 280, 18},
            {CtlKind::Static, 1154, "IDD_HOW_PRINT_REPORT", 7, 114, 150, 8},
        },
};

// The limit on the exit angle of critical circles.
static const DialogTemplate kNote13Extra{
    .id = 727,
    .name = "IDD_NOTE13_EXTRA",
    .cx = 340,
    .cy = 223,
    .caption = "Omvik limit on Theta-exit was triggered",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 135, 191, 70, 16},
            {CtlKind::Static, IDC_STATIC, "The angle of the tangent to a critical circle at its exit point, Theta-exit, is limited by Omvik to 50 degrees: circles that exit more steeply give misleading factors of safety.", 10, 7, 320, 27},
            {CtlKind::Static, IDC_STATIC, "With the Theta cell open, a limit of up to 80 degrees can be entered.", 10, 40, 320, 9},
            {CtlKind::Bitmap, IDC_STATIC, "#468", 7, 52, 326, 130},
            {CtlKind::Static, 1154, "IDD_NOTE13_EXTRA", 7, 211, 150, 8},
        },
};

// The target factor of safety on soil strength in the Top-Down method.
static const DialogTemplate kNoteFsUpDown1{
    .id = 777,
    .name = "IDD_NOTE_FS_UP_DOWN_1",
    .cx = 340,
    .cy = 167,
    .caption = "NOTE",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "RETURN", 135, 135, 70, 16},
            {CtlKind::Static, IDC_STATIC, "1.  In the Top-Down method the target factor of safety is applied to the strength of the soil: Fs-phi reduces the friction, tan(phi) / Fs-phi, and Fs-c reduces the cohesion, c / Fs-c.", 10, 7, 320, 27},
            {CtlKind::Static, IDC_STATIC, "2.  The reinforcement loads are those needed to keep the slope in limit equilibrium with the reduced soil strength.", 10, 39, 320, 18},
            {CtlKind::Static, IDC_STATIC, "3.  Fs-phi and Fs-c are normally given the same value; a different value for the cohesion should have a clear reason.", 10, 62, 320, 18},
            {CtlKind::Static, IDC_STATIC, "4.  Use the target factor of safety on soil strength that the design of the structure requires.", 10, 85, 320, 18},
            {CtlKind::Static, IDC_STATIC, "5.  The Top-Down results must be followed by a global stability analysis (Bishop or Spencer) of the final reinforcement layout.", 10, 108, 320, 18},
            {CtlKind::Static, 1154, "IDD_NOTE_FS_UP_DOWN_1", 7, 155, 150, 8},
        },
};

// The factor of safety on the interface strength between facing elements.
static const DialogTemplate kNoteFsUpDown2{
    .id = 778,
    .name = "IDD_NOTE_FS_UP_DOWN_2",
    .cx = 340,
    .cy = 135,
    .caption = "NOTE",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "RETURN", 135, 103, 70, 16},
            {CtlKind::Static, IDC_STATIC, "1.  The shear strength of the interface between stacked facing elements is divided by this factor of safety before the analysis uses it.", 10, 7, 320, 18},
            {CtlKind::Static, IDC_STATIC, "2.  The interface strength should come from tests on the facing units to be used, with the reinforcement between them where it is so placed.", 10, 30, 320, 18},
            {CtlKind::Static, IDC_STATIC, "3.  A value of 1.0 uses the full interface strength; a larger value gives a more conservative design.", 10, 53, 320, 18},
            {CtlKind::Static, IDC_STATIC, "4.  The same factor applies to every interface between facing elements of the wall.", 10, 76, 320, 18},
            {CtlKind::Static, 1154, "IDD_NOTE_FS_UP_DOWN_2", 7, 123, 150, 8},
        },
};

// The factor of safety on the interface that gives the toe resistance.
static const DialogTemplate kNoteFsUpDown3{
    .id = 779,
    .name = "IDD_NOTE_FS_UP_DOWN_3",
    .cx = 340,
    .cy = 144,
    .caption = "NOTE",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "RETURN", 135, 112, 70, 16},
            {CtlKind::Static, IDC_STATIC, "1.  The toe resistance comes from the shear strength of the interface under the lowest facing element (on its leveling pad or on the foundation); that strength is divided by this factor of safety.", 10, 7, 320, 27},
            {CtlKind::Static, IDC_STATIC, "2.  The interface strength should be based on tests, or on conservative values for the materials in contact.", 10, 39, 320, 18},
            {CtlKind::Static, IDC_STATIC, "3.  A value of 1.0 uses the full interface strength; a larger value reduces the toe resistance used in the analysis.", 10, 62, 320, 18},
            {CtlKind::Static, IDC_STATIC, "4.  Where the toe cannot be relied upon (for example where it may be excavated later), the toe resistance should be reduced accordingly.", 10, 85, 320, 18},
            {CtlKind::Static, 1154, "IDD_NOTE_FS_UP_DOWN_3", 7, 132, 150, 8},
        },
};

// Notes on the direct-sliding analysis (the caption is replaced at initialisation).
static const DialogTemplate kNoteDs{
    .id = 793,
    .name = "IDD_NOTE_DS",
    .cx = 360,
    .cy = 181,
    .caption = "Notes Related to Direct Sliding",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "RETURN", 145, 149, 70, 16},
            {CtlKind::Static, IDC_STATIC, "1.  Interface resistance Cds: the shear strength along a reinforcement layer is Cds times the shear strength of the soil; Cds belongs to the reinforcement type.", 10, 7, 340, 18},
            {CtlKind::Static, IDC_STATIC, "2.  The connection strength of the layers enters the limit-equilibrium equations of the two-part wedge as a resisting force.", 10, 30, 340, 18},
            {CtlKind::Static, IDC_STATIC, "3.  Layers that cross the active wedge contribute their available strength to the resistance against sliding.", 10, 53, 340, 18},
            {CtlKind::Static, IDC_STATIC, "4.  Wedges do not all start at the end of a layer: the search also examines surfaces that start away from it, at the interior points between X1 and X2.", 10, 76, 340, 18},
            {CtlKind::Static, IDC_STATIC, "5.  Sliding along the interface with the foundation is examined as well; that interface uses the full strength of the foundation soil (Cds = 1.0).", 10, 99, 340, 18},
            {CtlKind::Static, IDC_STATIC, "6.  Facing units: the resistance that the facing units offer at the front of the sliding mass is included when a facing is specified.", 10, 122, 340, 18},
            {CtlKind::Static, 1154, "IDD_NOTE_DS", 7, 169, 150, 8},
        },
};

// The three-part wedge search along lines.
static const DialogTemplate kQuestion3PartLines{
    .id = 720,
    .name = "IDD_QUESTION_3PART_LINES",
    .cx = 360,
    .cy = 263,
    .caption = "Terminology",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 145, 231, 70, 16},
            {CtlKind::Static, IDC_STATIC, "The three-part wedge search along lines analyses every combination of the points and angles it is given: a point on the left line and a point on the right line define the base of the central block, and for each such base every angle of the active wedge is combined with every angle of the passive wedge.", 10, 7, 340, 36},
            {CtlKind::Static, IDC_STATIC, "nL :  number of points along the left line.        nR :  number of points along the right line.", 10, 48, 340, 18},
            {CtlKind::Static, IDC_STATIC, "Example:  nL = 10, nR = 10, 15 angles of the active wedge and 21 angles of the passive wedge give 10 x 10 x 15 x 21 = 31,500 slip surfaces.", 10, 71, 340, 18},
            {CtlKind::Bitmap, IDC_STATIC, "#364", 7, 92, 346, 130},
            {CtlKind::Static, 1154, "IDD_QUESTION_3PART_LINES", 7, 251, 150, 8},
        },
};

// The three-part wedge search on a mesh.
static const DialogTemplate kQuestion3PartMesh{
    .id = 719,
    .name = "IDD_QUESTION_3PART_MESH",
    .cx = 360,
    .cy = 263,
    .caption = "Terminology",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 145, 231, 70, 16},
            {CtlKind::Static, IDC_STATIC, "The three-part wedge search on a mesh analyses every combination of the points and angles it is given: a point of the left mesh and a point of the right mesh define the base of the central block, and for each such base every angle of the active wedge is combined with every angle of the passive wedge.", 10, 7, 340, 36},
            {CtlKind::Static, IDC_STATIC, "nL, mL :  the left mesh has nL points in each of its mL rows.        nR, mR :  the same for the right mesh.", 10, 48, 340, 18},
            {CtlKind::Static, IDC_STATIC, "Example:  nL = 8, mL = 5, nR = 10, mR = 5, 15 angles of the active wedge and 21 angles of the passive wedge give 40 x 50 x 15 x 21 = 630,000 slip surfaces.", 10, 71, 340, 18},
            {CtlKind::Bitmap, IDC_STATIC, "#363", 7, 92, 346, 130},
            {CtlKind::Static, 1154, "IDD_QUESTION_3PART_MESH", 7, 251, 150, 8},
        },
};

// The two-part wedge search.
static const DialogTemplate kQuestionDirectSlide{
    .id = 712,
    .name = "IDD_QUESTION_DIRECTSLIDE",
    .cx = 380,
    .cy = 204,
    .caption = "Two-part wedge analysis procedure",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 155, 172, 70, 16},
            {CtlKind::Static, IDC_STATIC, "The two-part wedge search starts at X1 and moves through the interior points to X2. At each starting point the inclination Zeta of the rear plane of the wedge is varied from 75 to 30 degrees (from 20 to 90 degrees on a re-run).", 10, 7, 360, 27},
            {CtlKind::Static, IDC_STATIC, "This is done for every reinforcement layer and for the interface with the foundation: the wedge slides along the layer (or along the foundation) and its rear plane rises behind it.", 10, 39, 360, 18},
            {CtlKind::Static, IDC_STATIC, "The result is the minimum factor of safety against sliding for each layer; the lowest of them is the critical one.", 10, 62, 360, 18},
            {CtlKind::Bitmap, IDC_STATIC, "#358", 7, 83, 88, 80},
            {CtlKind::Bitmap, IDC_STATIC, "#359", 99, 83, 88, 80},
            {CtlKind::Bitmap, IDC_STATIC, "#360", 191, 83, 88, 80},
            {CtlKind::Bitmap, IDC_STATIC, "#361", 283, 83, 88, 80},
            {CtlKind::Static, 1154, "IDD_QUESTION_DIRECTSLIDE", 7, 192, 150, 8},
        },
};

// How the strength of the sliding layer enters the two-part wedge.
static const DialogTemplate kQuestionDsTfe{
    .id = 633,
    .name = "IDD_QUESTION_DS_TFE",
    .cx = 380,
    .cy = 160,
    .caption = "How is Direct Sliding Being Calculated ?",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 155, 128, 70, 16},
            {CtlKind::Static, IDC_STATIC, "The two-part wedge slides along the upper or the lower interface of the reinforcement layer examined. The tensile strength of that layer enters the analysis from both of its ends:", 10, 7, 360, 18},
            {CtlKind::Static, IDC_STATIC, "-  at the front end, the strength available at the face (the front-end strength of the layer);", 18, 30, 344, 18},
            {CtlKind::Static, IDC_STATIC, "-  at the rear end, beyond the wedge, the pullout resistance of the embedded length.", 18, 51, 344, 9},
            {CtlKind::Static, IDC_STATIC, "The force the layer contributes is limited by the smaller of the two and by its long-term strength.", 10, 65, 360, 18},
            {CtlKind::Static, IDC_STATIC, "Tavail  =  min ( front-end strength ,  rear-end pullout resistance ,  long-term strength )", 10, 88, 360, 9, CS_CENTER},
            {CtlKind::Static, IDC_STATIC, "The three-part wedge must not be used for direct sliding: its central block does not slide along a reinforcement layer, so it does not represent this mechanism.", 10, 103, 360, 18},
            {CtlKind::Static, 1154, "IDD_QUESTION_DS_TFE", 7, 148, 150, 8},
        },
};

// The default pullout factor F* of metallic reinforcement.
static const DialogTemplate kQuestionFstar{
    .id = 665,
    .name = "IDD_QUESTION_F_STAR",
    .cx = 340,
    .cy = 112,
    .caption = "NOTE",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 135, 80, 70, 16},
            {CtlKind::Static, IDC_STATIC, "Default pullout resistance factor F* of metallic reinforcement:", 10, 7, 320, 9},
            {CtlKind::Static, IDC_STATIC, "F*  =  20 (t / St)", 24, 22, 90, 9},
            {CtlKind::Static, IDC_STATIC, "<--   at the soil surface.", 118, 22, 210, 9},
            {CtlKind::Static, IDC_STATIC, "F*  =  10 (t / St)", 24, 35, 90, 9},
            {CtlKind::Static, 1120, "<--   at depth of 6 m from soil surface and below.", 118, 35, 210, 9},
            {CtlKind::Static, IDC_STATIC, "F* varies linearly in between.", 10, 50, 320, 9},
            {CtlKind::Static, IDC_STATIC, "t :  thickness of the transverse members;    St :  their spacing.", 10, 64, 320, 9},
            {CtlKind::Static, 1154, "IDD_QUESTION_F_STAR", 7, 100, 150, 8},
        },
};

// The reduction factors on cohesion and friction.
static const DialogTemplate kQuestionRfRf{
    .id = 616,
    .name = "IDD_QUESTION_RF_RF",
    .cx = 320,
    .cy = 157,
    .caption = "NOTE",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 125, 125, 70, 16},
            {CtlKind::Bitmap, IDC_STATIC, "#502", 7, 7, 306, 70},
            {CtlKind::Static, IDC_STATIC, "c (analysis)  =  c / RFcoh", 40, 82, 240, 9},
            {CtlKind::Static, IDC_STATIC, "phi (analysis)  =  arctan ( tan phi / RFtan phi )", 40, 94, 240, 9},
            {CtlKind::Static, IDC_STATIC, "RFcoh = RFtan phi = 1.00 is a conventional limit-equilibrium analysis.", 10, 109, 300, 9},
            {CtlKind::Static, 1154, "IDD_QUESTION_RF_RF", 7, 145, 150, 8},
        },
};

// How Ns and Ne place the entry and exit points.
static const DialogTemplate kQuestionSelectN{
    .id = 697,
    .name = "IDD_QUESTION_SELECT_N",
    .cx = 340,
    .cy = 101,
    .caption = "Selecting Ns and Ne",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 135, 69, 70, 16},
            {CtlKind::Static, IDC_STATIC, "Ns = 1 uses only X1 (Ne = 1 uses only X3).", 10, 7, 320, 9},
            {CtlKind::Static, IDC_STATIC, "Ns = 2 uses X1 and X2 (Ne = 2 uses X3 and X4).", 10, 21, 320, 9},
            {CtlKind::Static, IDC_STATIC, "Ns = 3 or more adds intermediate points at equal intervals of (X2 - X1) / (Ns - 1) between X1 and X2; Ne = 3 or more adds them at intervals of (X4 - X3) / (Ne - 1) between X3 and X4.", 10, 35, 320, 27},
            {CtlKind::Static, 1154, "IDD_QUESTION_SELECT_N", 7, 89, 150, 8},
        },
};

// Anchorage lengths and the front-end strength of a reinforcement layer.
static const DialogTemplate kQuestionStrengthFront{
    .id = 628,
    .name = "IDD_QUESTION_STRENGTH_FRONT",
    .cx = 360,
    .cy = 143,
    .caption = "Strength at Front-End of Reinforcement",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 145, 111, 70, 16},
            {CtlKind::Static, IDC_STATIC, "A reinforcement layer needs an embedded length beyond the slip surface at its rear end to anchor it, and a length between the slip surface and the face at its front end to develop its strength there.", 10, 7, 340, 27},
            {CtlKind::Static, IDC_STATIC, "The strength at the front end is given as a percentage of the available long-term strength of the reinforcement:", 10, 39, 340, 18},
            {CtlKind::Static, IDC_STATIC, "-  a layer that ends at the face develops its front-end strength by embedment (pullout) only;", 18, 62, 324, 18},
            {CtlKind::Static, IDC_STATIC, "-  a layer attached to a facia develops the strength of its connection;", 18, 83, 324, 9},
            {CtlKind::Static, IDC_STATIC, "-  a wrapped-around layer can develop its full long-term strength (100 %).", 18, 95, 324, 9},
            {CtlKind::Static, 1154, "IDD_QUESTION_STRENGTH_FRONT", 7, 131, 150, 8},
        },
};

// Forces on a slice of a wedge.
static const DialogTemplate kSliceDetails{
    .id = 762,
    .name = "IDD_SLICE_DETAILS",
    .cx = 360,
    .cy = 271,
    .caption = "Slice Details",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 145, 239, 70, 16},
            {CtlKind::Bitmap, IDC_STATIC, "#512", 7, 7, 346, 150},
            {CtlKind::Static, IDC_STATIC, "Slice i:  weight W, normal force N and shear force S on the base, interslice forces E and T on its sides, water force U on the base.", 10, 162, 340, 18},
            {CtlKind::Static, IDC_STATIC, "sigma  =  N / (dX / cos alpha)        normal stress on the base", 24, 185, 312, 9},
            {CtlKind::Static, IDC_STATIC, "u  =  U / (dX / cos alpha)        water pressure on the base", 24, 197, 312, 9},
            {CtlKind::Static, IDC_STATIC, "sigma'  =  sigma - u        effective normal stress on the base", 24, 209, 312, 9},
            {CtlKind::Static, IDC_STATIC, "alpha:  inclination of the base of the slice; its sign is shown in the picture.", 10, 223, 340, 9},
            {CtlKind::Static, 1154, "IDD_SLICE_DETAILS", 7, 259, 150, 8},
        },
};

// Notation of a slice of a circular slip surface.
static const DialogTemplate kSliceNotation{
    .id = 734,
    .name = "IDD_SLICE_NOTATION",
    .cx = 360,
    .cy = 261,
    .caption = "Slices'  Notation",
    .style = DS_MODALFRAME | DS_SYSMENU | DS_CENTER,
    .controls =
        {
            {CtlKind::DefPushButton, IDOK, "&RETURN", 145, 229, 70, 16},
            {CtlKind::Bitmap, IDC_STATIC, "#510", 7, 7, 346, 150},
            {CtlKind::Static, IDC_STATIC, "b :  width of the slice;   q, qw :  surcharge and water load on its top;   W :  weight;   Sh :  seismic force.", 10, 162, 340, 18},
            {CtlKind::Static, IDC_STATIC, "Sm :  mobilised shear force on the base;   T :  reinforcement force at angle theta;   N' :  effective normal force;   U :  water force.", 10, 183, 340, 18},
            {CtlKind::Static, IDC_STATIC, "The base forces act at the mid-point of the base;  alpha :  inclination of the base, with its sign as shown.", 10, 204, 340, 18},
            {CtlKind::Static, 1154, "IDD_SLICE_NOTATION", 7, 249, 150, 8},
        },
};
// Each line from here on passes one template to a registrar whose constructor runs during static
// initialisation, before main. The templates are static and nothing else in the file uses them, so
// a dialog that lacks its line here is defined but never handed on. Within one file, static
// objects are initialised from top to bottom, which is why the registrars follow all the
// templates. The order between different files is not fixed, so a static object elsewhere must not
// look up a dialog in its own constructor.
static DialogTemplateRegistrar kRegisterDefinitionsSemiComplex(kDefinitionsSemiComplex);
// No symbol here can be named from another file, as both templates and registrars are static. If
// the file is put into a static library, the linker has no reason to pull it in, and these
// constructors would not run; link it directly into the program. In this dialog the two buttons
// are centred as one block: 110 + 12 + 70 = 192 units, and (340 - 192) / 2 = 74 gives the left
// edge of the first. A wider caption on 1124 moves both buttons.
static DialogTemplateRegistrar kRegisterHelpAboutTo(kHelpAboutTo);
// The bottom rows of the dialogs hang from .cy: the buttons start at cy - 32 and the name label
// 1154 at cy - 12. Here that is 264 - 32 = 232 and 264 - 12 = 252. Positions are plain numbers, so
// a change of .cy has to be carried into both rows by hand, or the label is cut off or floats
// above the edge.
static DialogTemplateRegistrar kRegisterHelpHowSafetyMap(kHelpHowSafetyMap);
// This dialog asks for a decision and has no IDOK button. The answer reaches the dialog code as
// command 1102 (go back to the geometry) or 1059 (go on to the results), so the two ids must keep
// their meaning when captions are reworded or the buttons swap places. The 89 degrees in the text
// is only prose: a different threshold in the check that opens the dialog must also be typed in
// here.
static DialogTemplateRegistrar kRegisterHelpSteepSlope(kHelpSteepSlope);
// The three reference buttons show an address as their caption, but a click is reported by control
// id: 1170, 1096 or 1097. Do not expect a new caption alone to change what a button opens; check
// the handler of that id as well. The buttons are indented by 22 units on both sides, 360 - 2 x 22
// = 316, to line up with the abstract above them.
static DialogTemplateRegistrar kRegisterHelpDsTxt(kHelpDsTxt);
// Text boxes are sized by lines. A vertical dialog unit is one eighth of the font height, so a
// line takes 8 units, and the templates allow 9 for one line, 18 for two, 27 for three and 36 for
// four. A static control does not grow with its text: words that wrap past the box are clipped.
// The note about captured figures has 18 units, so a longer wording that needs a third line must
// get 27, and the rows below must move down by 9.
static DialogTemplateRegistrar kRegisterHowPrintReport(kHowPrintReport);
// The 50 and 80 degrees are written into the sentences and are not read from the analysis. Whoever
// changes the limit on Theta-exit, or the largest value its cell accepts, has to change the text
// here too, or the dialog explains a limit that is no longer applied.
static DialogTemplateRegistrar kRegisterNote13Extra(kNote13Extra);
// The notes are stacked with 5 units between them: the first starts at 7 and is 27 high, so the
// second starts at 7 + 27 + 5 = 39, and the two-line notes after it follow in steps of 23 at 62,
// 85 and 108. The last ends at 126, the button comes 9 units lower at 135, and .cy is 135 + 32 =
// 167. Lengthening one note shifts everything after it.
static DialogTemplateRegistrar kRegisterNoteFsUpDown1(kNoteFsUpDown1);
// Four two-line notes end at 76 + 18 = 94, which gives a button at 103 and a height of 135. A
// fifth note of two lines would start at 99 and add 23 units to the button, the label and .cy,
// making the height 158. The division described in note 1 means that a factor of 1.5 turns an
// interface strength of 30 into 20, while 1.0 leaves it as it is.
static DialogTemplateRegistrar kRegisterNoteFsUpDown2(kNoteFsUpDown2);
// Three dialogs, 777 to 779, carry the same caption "NOTE" and deal with different factors: soil
// strength, facing interfaces and toe resistance. On the screen only the text and the name in
// label 1154 tell them apart, so a mixed-up id shows a believable but wrong explanation. This one
// is 9 units taller than 778 because its first note has three lines and not two.
static DialogTemplateRegistrar kRegisterNoteFsUpDown3(kNoteFsUpDown3);
// Six notes of two lines each start at 7 + 23 x k, from 7 for the first to 122 for the last. The
// numbers in front of them are part of the strings, so inserting a note means renumbering the
// later ones as well as moving them. Cds = 1.0 for the foundation interface is stated as text and
// has to be kept in step with the analysis.
static DialogTemplateRegistrar kRegisterNoteDs(kNoteDs);
// The counts multiply, so the work grows quickly: with 20 points on each line in place of 10, the
// example in the text becomes 20 x 20 x 15 x 21 = 126,000 surfaces, four times as many. If one
// factor of the example is edited, the product in the same string has to be worked out again.
static DialogTemplateRegistrar kRegisterQuestion3PartLines(kQuestion3PartLines);
// Here each side contributes rows times points: 8 x 5 = 40 on the left and 10 x 5 = 50 on the
// right, so there are 2,000 bases, each with 15 x 21 = 315 pairs of angles, or 630,000 surfaces.
// That is twenty times the example of the search along lines. The two dialogs share their caption,
// size and layout; what separates them is the id (719 or 720), the wording and the picture (#363
// or #364), so apply a change of layout to both.
static DialogTemplateRegistrar kRegisterQuestion3PartMesh(kQuestion3PartMesh);
// The four pictures form one row: each is 88 wide and the next starts 92 further on, at 7, 99, 191
// and 283, which leaves gaps of 4 and ends at 371 in a dialog 380 wide. A fifth picture would not
// fit without narrowing the others. The ranges of Zeta, 75 to 30 degrees and 20 to 90 on a re-run,
// are prose and must follow any change in the search.
static DialogTemplateRegistrar kRegisterQuestionDirectSlide(kQuestionDirectSlide);
// The formula takes the weakest of three limits. With a front-end strength of 30, a pullout
// resistance of 45 and a long-term strength of 25, Tavail is 25; if the front end drops to 10,
// Tavail is 10 however long the embedded length is. A layer with no strength at the face therefore
// adds nothing, and the wording of the two bullets above the formula should keep agreeing with it.
static DialogTemplateRegistrar kRegisterQuestionDsTfe(kQuestionDsTfe);
// Between the surface and 6 m the factor falls in a straight line. For t / St = 0.05 it is 20 x
// 0.05 = 1.0 at the surface, 0.75 at 3 m and 0.5 at 6 m, and it stays 0.5 further down. The line
// naming the depth has its own id, 1120, so code can find it and set its text; the other lines of
// the note share IDC_STATIC and cannot be told apart by id. Keep 1120 on that line if the rows are
// rearranged.
static DialogTemplateRegistrar kRegisterQuestionFstar(kQuestionFstar);
// The friction factor divides the tangent and not the angle. With RFtan phi = 1.3, a phi of 30
// degrees gives tan phi = 0.577, then 0.444, and so about 24 degrees; dividing the angle itself
// would give 23.1. Cohesion is divided directly: c = 10 with RFcoh = 1.25 becomes 8. Keep the
// arctan in the text when rewording it, since it is what tells the user which of the two is meant.
static DialogTemplateRegistrar kRegisterQuestionRfRf(kQuestionRfRf);
// Both end points are included, which is why the interval divides by Ns - 1 and not by Ns. With X1
// = 10, X2 = 30 and Ns = 5 the step is 20 / 4 = 5 and the points are 10, 15, 20, 25 and 30. For Ns
// = 2 the same formula gives one step from X1 to X2, but for Ns = 1 it would divide by zero, so
// that case is explained on a line of its own. The same holds for Ne with X3 and X4.
static DialogTemplateRegistrar kRegisterQuestionSelectN(kQuestionSelectN);
// The percentage refers to the available long-term strength: 40 % of a strength of 50 gives 20 at
// the front end. The three cases are drawn as an indented list, starting at 18 and 324 wide, so
// that 18 units remain on the right as well; the lists in dialogs 682 and 633 follow the same
// margins. Only the first case has two lines, hence 18 units for it and 9 for the others.
static DialogTemplateRegistrar kRegisterQuestionStrengthFront(kQuestionStrengthFront);
// dX / cos alpha is the length of the inclined base, which turns the forces into stresses. For dX
// = 1 and alpha = 60 degrees the base is 2 long, so N = 100 gives sigma = 50, U = 20 gives u = 10,
// and sigma' is 40. The sign of alpha does not affect these results, as the cosine is the same for
// both signs. When U exceeds N, sigma' comes out negative.
static DialogTemplateRegistrar kRegisterSliceDetails(kSliceDetails);
// The letters differ between the two slice dialogs: T is the reinforcement force here but an
// interslice force in 762, and the normal force here is the effective N', while 762 starts from
// the total N and subtracts the water pressure afterwards. Text copied from one to the other needs
// its symbols checked against the picture. To add another dialog, define its template above the
// first registrar, give it an id and a name that no other template has, and add a line to this
// list.
static DialogTemplateRegistrar kRegisterSliceNotation(kSliceNotation);
