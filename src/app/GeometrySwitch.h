// What changes in the project when its geometry data is first defined in another geometry.
#pragma once

class COmvikApp;

// Records that the geometry data now describes `mode` (m_dataGeometryMode). Data whose meaning
// depends on the geometry it was entered in does not carry over from the simplified geometry:
// strip loads there stand at a distance from the slope edge, in the general and tiered
// geometries from the toe, so the strips of a simplified project are switched off (their values
// stay, to be placed again in the strip dialog).
void SetDataGeometryMode(COmvikApp& app, int mode);
