// Analysis profiles: the slope as the analyses read it, built from the current input into the
// 150-entry profile arrays of the application object.
//
// Frames. Toe frame: x = X - Xtoe, y = Y - Ytoe (the simplified geometry is already given in it,
// x growing towards the crest). Analysis frame: the toe frame turned 180 degrees about the toe,
// x' = -x, y' = -y: the crest side has negative x', elevations are positive below the toe, and
// every array runs from the far crest side (index 0) past the toe to the far side in front of
// it, x' ascending. Fixed values: 10000 = no water at a point, 10001 = a row not in use.
//
// Each call rebuilds all of its outputs from the input and reports nothing. Both builders keep
// every read and write inside the 150 entries: a tension crack that falls too near the end of
// the profile to insert its two points is left out, and counts are clipped to their tables.
#pragma once

class COmvikApp;

// The general (and tiered) geometry: writes m_profileX, m_profileLayerY, m_profilePhreaticY,
// m_profilePiezoY, m_profileCrackBaseY and the translational copy m_wedgeProfileX,
// m_wedgeProfileY, m_wedgeProfileCrackY (toe frame, not turned).
void BuildProfileGeneral(COmvikApp& app);

// The simplified geometry: writes m_simpleProfileX, m_simpleProfileY (rows 0 to 2: ground, top
// of the retained soil, top of the foundation soil; rows 3 to 9 hold 10001),
// m_simpleProfilePhreaticY and m_profileCrackBaseY.
void BuildProfileSimplified(COmvikApp& app);

// Working profile of the simplified builder: toe frame, x descending.
struct SimplifiedWorkingProfile {
  static constexpr int kSize = 150;
  double x[kSize]{};
  double rows[3][kSize]{};  // ground, top of the retained soil, top of the foundation soil
  double phreatic[kSize]{};
  bool hasWater = false;  // phreatic holds a value at every point
};

// Merges the simplified phreatic points (m_simplePhreaticX / m_simplePhreaticY, toe frame, all
// ten slots whatever m_simplePhreaticPointCount says) into the working profile and fills its
// phreatic row. toeIndex and crackIndex (-1 without a crack) locate the toe and the first crack point;
// returns the new toe index and moves crackIndex with the inserted points.
int MergeSimplifiedPhreaticPoints(const COmvikApp& app, SimplifiedWorkingProfile& profile,
                                  int toeIndex, int& crackIndex);
