// Value statics of soil `layer` (1 to 25) in both general soil tables: soils 1 to 10 have the
// same ids in both.
#pragma once

inline int SoilData25UnitWeightId(int layer) { return layer <= 10 ? 1086 + layer : 1460 + layer; }
inline int SoilData25FrictionId(int layer) { return layer <= 10 ? 1066 + layer : 1400 + layer; }
inline int SoilData25CohesionId(int layer) { return layer <= 10 ? 1076 + layer : 1430 + layer; }
