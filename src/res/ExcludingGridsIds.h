// The control id of the box of reinforcement layer `layer` (1..100) in the advanced options of the
// two-part wedge search.
#pragma once

inline int ExcludingGridsLayerBoxId(int layer) {
  if (layer <= 10) return 1172 + layer;
  if (layer == 11) return 1191;
  if (layer == 12) return 1192;
  if (layer <= 20) return 1170 + layer;
  if (layer <= 32) return 1180 + layer;
  if (layer <= 39) return 1161 + layer;
  if (layer == 40) return 1193;
  return 1172 + layer;
}
