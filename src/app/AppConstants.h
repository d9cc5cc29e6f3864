// Named values shared by the application object and everything that reads it: the values
// of its enumerated members, the factor-of-safety markers of the result stores, the table
// sizes, the indexes of the show-again and print-selection tables and the unit factors.
#pragma once

// --- Enumerated member values ---------------------------------------------------------

// m_geometryMode, m_confirmedGeometryMode, m_dataGeometryMode
constexpr int GEOMETRY_NONE = -1;  // none chosen yet
constexpr int GEOMETRY_SIMPLIFIED = 0;
constexpr int GEOMETRY_GENERAL = 1;
constexpr int GEOMETRY_TIERED = 2;

// m_reinforcementMaterial, m_confirmedMaterial
constexpr int MATERIAL_GEOSYNTHETIC = 0;
constexpr int MATERIAL_METALLIC = 1;

// m_topDownMode
constexpr int ANALYSIS_GLOBAL_STABILITY = 0;   // "Global Stability"
constexpr int ANALYSIS_BASELINE_TOP_DOWN = 1;  // "Baseline Solution"

// m_designCode
constexpr int DESIGN_CODE_FHWA = 0;
constexpr int DESIGN_CODE_NCMA = 1;

// m_facingType
constexpr int FACING_BLOCKS = 0;
constexpr int FACING_PANELS = 1;

// m_translationalMode
constexpr int TRANS_MODE_DEFINING = 0;
constexpr int TRANS_MODE_TWO_PART = 3;
constexpr int TRANS_MODE_THREE_PART = 4;

// m_unitSystem
constexpr int UNITS_SI = 0;
constexpr int UNITS_ENGLISH = 1;

// m_waterOption
constexpr int WATER_NONE = 0;
constexpr int WATER_PHREATIC = 1;
constexpr int WATER_PIEZOMETRIC = 2;  // general geometry only

// m_analysisStressMode; each m_soilStressMode entry uses the first two only
constexpr int STRESS_EFFECTIVE = 0;
constexpr int STRESS_TOTAL = 1;
constexpr int STRESS_MIXED = 2;

// m_stripLoadInput
constexpr int STRIP_INPUT_FOOTING_LOAD = 0;      // "Load applied to footing"
constexpr int STRIP_INPUT_CONTACT_PRESSURE = 1;  // "Uniform contact pressure"

// m_seismicChoice
constexpr int SEISMIC_YES = 0;
constexpr int SEISMIC_NO = 1;

// m_kvDirection
constexpr int KV_DOWN = 0;
constexpr int KV_UP = 1;

// m_reinforcementChoice
constexpr int REINF_NOT_CHOSEN = -1;
constexpr int REINF_SINGLE_TYPE = 0;
constexpr int REINF_MULTIPLE_TYPES = 1;
constexpr int REINF_NONE = 2;

// m_reinfSpacingMode
constexpr int SPACING_EQUAL_COUNT = 0;
constexpr int SPACING_FIXED = 1;

// m_reinfLengthMode
constexpr int LENGTH_UNIFORM = 0;
constexpr int LENGTH_PER_LAYER = 1;

// m_exclusionZoneGlobalUsed, m_exclusionZone2PUsed, m_exclusionZone3PUsed
constexpr int EXCLUSION_ZONE_NO = 0;
constexpr int EXCLUSION_ZONE_YES = 1;

// m_circleExitMode
constexpr int EXIT_RANGE_X = 0;       // "X3 to X4"
constexpr int EXIT_RANGE_Y = 1;       // "Y3 to Y4"
constexpr int EXIT_OTHER_POINTS = 2;  // "Other..."

// m_topDownStartMode
constexpr int START_RANGE_X1_X2 = 0;   // "X1 to X2"
constexpr int START_OTHER_POINTS = 1;  // "Other..."

// m_globalMethod
constexpr int METHOD_AASHTO_FHWA_BISHOP = 0;
constexpr int METHOD_COMPREHENSIVE_BISHOP = 1;

// m_displayPrecision
constexpr int PRECISION_COARSE = 0;  // 0.5 m / 1.0 ft
constexpr int PRECISION_MEDIUM = 1;  // 0.1 m / 0.5 ft
constexpr int PRECISION_FINE = 2;    // 0.01 m / 0.1 ft

// m_geometryInputKind
constexpr int GEOMETRY_INPUT_POINTS = 0;    // each boundary by its own points
constexpr int GEOMETRY_INPUT_SECTIONS = 1;  // boundaries at common sections

// Entries of the per-layer tables of the translational search (m_dsTrial*): 0..99 the
// reinforcement layers, then the foundation interface at toe level.
constexpr int FOUNDATION_INTERFACE = 100;

// m_dsSlidingOption
constexpr int SLIDING_OPTION_1 = 0;         // each layer at its rear end only
constexpr int SLIDING_OPTION_2 = 1;         // only the layers flagged in m_dsSlidingLayerOn
constexpr int SLIDING_OPTIONS_1_AND_2 = 2;  // both
constexpr int SLIDING_OPTION_NONE = 3;

// m_wedge3DomainKind
constexpr int WEDGE3_DOMAIN_MESH = 0;   // points on a mesh
constexpr int WEDGE3_DOMAIN_LINES = 1;  // points along a line

// --- Indexes of m_infoBoxDisplay (each entry "SHOW" or "NOSHOW") ----------------------

constexpr int INFO_BOX_ESSENTIALS = 0;
constexpr int INFO_BOX_SLIDING_DEFAULT_DOMAIN = 1;
constexpr int INFO_BOX_REINF_PARAMETERS = 4;
constexpr int INFO_BOX_LOGO = 8;

// --- Indexes of m_printSection (1 = print) --------------------------------------------

constexpr int PRINT_COVER_PAGE = 0;
constexpr int PRINT_INPUT_DATA = 1;
constexpr int PRINT_GEOMETRY_DRAWING = 2;
constexpr int PRINT_STRENGTH_DISTRIBUTION = 3;
constexpr int PRINT_ROTATIONAL_RESULTS = 4;
constexpr int PRINT_TRANSLATIONAL_RESULTS = 5;
constexpr int PRINT_CRITICAL_RESULTS = 6;
constexpr int PRINT_LAYOUT_DRAWING = 7;
constexpr int PRINT_LAYOUT_TABLE = 8;
constexpr int PRINT_GEOMETRY_TABLE = 11;
constexpr int PRINT_THREE_PART_RESULTS = 12;
constexpr int PRINT_SAFETY_MAP_ROTATIONAL = 13;
constexpr int PRINT_SAFETY_MAP_TRANSLATIONAL = 14;
constexpr int PRINT_SAFETY_MAP_THREE_PART = 15;
constexpr int PRINT_TOPDOWN_ALL_TREQ = 16;
constexpr int PRINT_TOPDOWN_TMAX_LOCUS = 17;
constexpr int PRINT_TOPDOWN_TENSION_MAP = 18;

// --- Factor-of-safety markers ---------------------------------------------------------
// A stored factor of safety above FS_NOT_FEASIBLE is a marker, not a result.

constexpr double FS_NOT_FEASIBLE = 999999.0;  // threshold only; never stored itself
constexpr double FS_NO_RESULT = 1000000.0;
constexpr double FS_REJECTED = 1000005.0;
constexpr double FS_NOT_ANALYSED = 1000999.0;
constexpr double FS_DRAWN = 1999999.0;

// --- Other fixed values ---------------------------------------------------------------

constexpr int TRIAL_STORE_SIZE = 120000;  // entries of each trial-store array
constexpr double FS_BEST_INIT = 10000000.9;
constexpr double KHY_UNSET = 123456.0;
constexpr double FS_CHANGE_UNSET = -1000.0;
// The largest exit angle, 50 degrees, plus the 1-degree loop step.
constexpr double THETA_EXIT_LOOP_START_DEFAULT = 51.0;

// Degrees to radians, with the program's own digits (not pi / 180 to the last bit).
constexpr double DEGREES_TO_RADIANS = 0.017453292519444445;

// --- Unit factors: an English value is the SI value times its factor ------------------

constexpr double LENGTH_FACTOR_ENGLISH = 3.28084;              // m -> ft
constexpr double PRESSURE_FACTOR_ENGLISH = 20.8846;            // kPa -> psf
constexpr double LINE_FORCE_FACTOR_ENGLISH = 68.519;           // kN/m -> lb/ft
constexpr double FORCE_FACTOR_ENGLISH = 224.8;                 // kN -> lb
constexpr double UNIT_WEIGHT_FACTOR_ENGLISH = 6.365627;        // kN/m3 -> pcf
constexpr double METAL_DIMENSION_FACTOR_ENGLISH = 0.03937;     // mm -> in
constexpr double METAL_STRENGTH_FACTOR_ENGLISH = 0.145032;     // MPa -> ksi
constexpr double METAL_AREA_FACTOR_ENGLISH = 0.00155;          // mm2 -> in2
