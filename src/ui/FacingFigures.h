// The figures of the two facing dialogs: the slope with its soils, water, loads, crack and
// reinforcement, and the facing units as the dialog's fields describe them (so the user sees what
// the unit depth and height mean), drawn into the dialog's client area.
//
// The simplified figure places the toe at (originX W + shiftX, originY H + shiftY) with
// H / Hs x 0.25 x zoom pixels per metre and draws the facing on the whole face. The Top-Down
// figure maps the project's red frame into the drawing area (GeneralDomainTransform, the shifts
// acting in metres and again in pixels), adds the numbered predefined points and draws the facing
// segment by segment with the project's removal segments. Neither changes the project.
#pragma once

#include "DC.h"
#include "ui/GeneralDomainPicture.h"
#include "ui/FacingUnits.h"

class COmvikApp;

// What a facing dialog hands its figure: the client size, the saved view, the drawing area as
// fractions of the client, and the units as typed (Wu and Hu in metres).
struct FacingFigureView {
  int width = 0, height = 0;
  double viewScale = 1.0, viewShiftX = 0.0, viewShiftY = 0.0;
  double frameLeft = 0.276, frameRight = 0.983, frameTop = 0.03, frameBottom = 0.7383;
  double originX = 0.45, originY = 0.5;
  FacingUnitStyle units;  // the figure sets the scale
};

// The simplified slope. `numReinfLayers` layers of the computed layout are drawn (none with
// REINF_NONE); the retained soil begins `maxReinfLength` metres behind the face. A slope without
// height has no scale: nothing is drawn.
void DrawSimplifiedFacingFigure(CDC& dc, const COmvikApp& app, const FacingFigureView& view, int numReinfLayers,
                                double maxReinfLength);
// Metres from the toe under the pixel (x, y) of the simplified figure; false without a scale.
bool SimplifiedFacingFigurePoint(const COmvikApp& app, const FacingFigureView& view, double x, double y, double* mx,
                                 double* my);

// The general geometry with the facing from predefined point `fromPoint` over `segmentCount`
// segments; the numbers of the predefined points, their plumb lines and the "Toe point" label
// when `showPoints`. A red frame without height has no scale: nothing is drawn.
// The mapping of the Top-Down figure: its drawing area, scale and origin.
GeneralDomainTransform TopDownFacingTransform(const COmvikApp& app, const FacingFigureView& view);
void DrawTopDownFacingFigure(CDC& dc, const COmvikApp& app, const FacingFigureView& view, bool showPoints,
                             int fromPoint, int segmentCount);
