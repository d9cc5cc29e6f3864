// Control and menu-command ids that the result windows share: the picture windows of the
// rotational, two-part and three-part results, the larger Top-Down figure, their slice tables
// and the increment dialogs.
#pragma once

#include "AfxTypes.h"

namespace results_ids {

constexpr int kLayerPlus = 1003, kLayerMinus = 1008, kRefresh = 1009;
constexpr int kLayerEdit = 1054, kMaxLayers = 1058;
constexpr int kScale = 1131, kRerun = 1301;
constexpr int kNotConverged = 1119;
constexpr int kPullouts = 1095;
constexpr int kMoreSliceDetails = 1120, kMoreTabulated = 1121;
constexpr int kFirstCheck = 1060, kSelectAll = 1094;

// Commands of the result windows' menus.
constexpr UINT kCmdTabulated = 32773;
constexpr UINT kCmdSpencerRun = 32778;
constexpr UINT kCmdSliceInformation = 32780;
constexpr UINT kCmdSlices = 32785;
constexpr UINT kCmdNormalStress = 32787;
constexpr UINT kCmdWaterPressure = 32789;
constexpr UINT kCmdThrustLine = 32791;
constexpr UINT kCmdAllOfTheAbove = 32793;
constexpr UINT kCmdCaptureScreen = 32796;
constexpr UINT kCmdHowToPrint = 32798;
constexpr UINT kCmdCaptureSafetyMap = 32800;

}  // namespace results_ids
