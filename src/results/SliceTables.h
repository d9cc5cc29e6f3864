// What the slice tables of the two-part and the three-part results share: the forces on both sides
// of every slice with the line of thrust and the normal stress on its base, and the geometry,
// weight and seismic force of every slice, both read from one stored critical wedge.
#pragma once

#include "results/GridTableDialog.h"

// One critical wedge as stored: boundaries 0 .. slices; slice i (0-based) lies between boundary
// i + 1 (its left side) and boundary i (its right side); its total normal stress and unit weight
// stand at entry i + 1, the water pressure on its base at entry i.
struct StoredSlices {
  int slices = 0;
  const double* x = nullptr;
  const double* topY = nullptr;
  const double* baseY = nullptr;
  const double* t = nullptr;
  const double* e = nullptr;
  const double* thrustY = nullptr;
  const double* normalStress = nullptr;
  const double* waterPressure = nullptr;
  const double* unitWeight = nullptr;
};

// One row of the geometry table, in display units.
struct SliceMoreRow {
  double leftX = 0, rightX = 0, deltaX = 0, alpha = 0, baseLength = 0, unitWeight = 0, weight = 0, seismic = 0;
};
// Slice i of `w` with the display factors and toeX added; a slice narrower than 0.0001 (display
// units) is taken as that wide.
SliceMoreRow SliceGeometryRow(const StoredSlices& w, int i, double toeX, double lengthFactor, double unitWeightFactor);

// A slice table: one grid, its print and export buttons, and the slice-details picture.
class CSliceTableDialog : public CGridTableDialog {
 protected:
  CSliceTableDialog(UINT templateId, CWnd* parent, const char* caption, const char* helpTopic,
                    const Controls& controls);

  // "Slice #", T and E on both sides, "Y" of the line of thrust, normal stress Total, Water and
  // Effective; "---" on the sides without a neighbour.
  void FillSliceForces(CFpspread1& grid, const StoredSlices& w, double pressureFactor);
  // Left and right X, Delta X, Alpha, base length, unit weight, weight and Am x W ("---" without
  // seismicity).
  void FillSliceGeometry(CFpspread1& grid, const StoredSlices& w, double unitWeightFactor);
};
