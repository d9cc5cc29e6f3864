// Control ids that dialogs of several families share: the picture's move, fit and zoom buttons
// with the cursor readout beside them, and the buttons the input, search and result dialogs all
// carry. One number, one name, whichever dialog template holds the control.
#pragma once

// The picture area's buttons and cursor readout.
constexpr int kMoveL = 1013;
constexpr int kMoveR = 1014;
constexpr int kMoveD = 1015;
constexpr int kMoveU = 1016;
constexpr int kFitScreen = 1017;
constexpr int kReadoutY = 1177;
constexpr int kReadoutX = 1178;
constexpr int kZoomIn = 1180;
constexpr int kZoomOut = 1181;
constexpr int kGridlines = 1086;
constexpr int kAllWedges = 1150;

constexpr int kDefault = 1004;
constexpr int kTruncate = 1058;

// Opens the help topic on working with the program: the Main Menu and the first screen.
constexpr int kWorkingWithOmvik = 1094;
