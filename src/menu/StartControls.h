// Control ids of the Main Menu (dialog 590), shared by its source files.
#pragma once

namespace start_controls {

constexpr int kEnglish = 1000;
constexpr int kGerman = 1001;
constexpr int kInputData = 1003;
constexpr int kSimplified = 1015;
constexpr int kGeneral = 1016;
constexpr int kTiered = 1017;
constexpr int kGlobalStability = 1095;
constexpr int kBaselineSolution = 1096;
constexpr int kLines = 1098;
// The three-part domain handler shows this mark or kLinesMark and hides the other, following the
// domain kind just chosen. A cancelled domain dialog puts both back as they were, and an accepted
// Top-Down choice hides both.
constexpr int kMeshMark = 1099;
constexpr int kLinesMark = 1100;
constexpr int kFhwa = 1101;
constexpr int kNcma = 1102;
constexpr int kShowTest = 1119;
constexpr int kFileVersionLabel = 1120;
constexpr int kProjectIdLabel = 1121;
constexpr int kGeometryLabel = 1122;
constexpr int kMaterialLabel = 1123;
constexpr int kGeosynthetic = 1130;
constexpr int kMetallic = 1131;
constexpr int kMesh = 1255;
constexpr int k3pRun = 1256;
constexpr int k3pResults = 1257;
constexpr int kRotDomain = 1282;
constexpr int kRotRun = 1283;
constexpr int kRotResults = 1284;
constexpr int kTransDomain = 1285;
constexpr int kTransRun = 1286;
constexpr int kTransResults = 1287;
// The three Top-Down buttons are an alternative to the other analysis panels: choosing global
// stability disables them, while choosing the baseline solution leaves this one as the only
// analysis button that may be enabled, so a search domain has to come first.
constexpr int kTdDomain = 1288;
constexpr int kTdRun = 1289;
constexpr int kTdResults = 1290;
constexpr int kRerunMark = 1303;
constexpr int kThreePartLabel = 1338;
constexpr int kProjectId = 1420;

// The buttons that open dialogs of the analysis subsystems.
constexpr int kAnalysisButtons[] = {kRotDomain, kRotRun,      kRotResults,   kTransDomain, kTransRun,
                                    kTransResults, kMesh,     kLines,        k3pRun,       k3pResults,
                                    kTdDomain,  kTdRun,       kTdResults};

}  // namespace start_controls
