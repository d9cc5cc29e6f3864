// The figure of the two reinforcement dialogs of the Top-Down method: the general geometry with
// its water, loads and crack, the toe point, and the reinforcement layers as they are being
// entered, each from where it meets the face of the slope. The red frame of the project fills the
// drawing area (the left fL of the client width to its right edge, the top to fB of its height),
// the view's shifts acting once, in metres.
#pragma once

#include <vector>

#include "CString.h"
#include "DC.h"
#include "ui/GeneralDomainPicture.h"

class COmvikApp;

struct TopDownLayoutLayer {
  double elevation = 0;  // m above the toe
  double length = 0;     // m
  int type = 1;          // 1 to 5; another number is drawn in black
  double rearPullout = 0;  // Tr-o in the units shown: a tick marks the rear end above 0.0001
};

struct TopDownLayoutView {
  int width = 0, height = 0;
  double areaLeft = 0.44, areaBottom = 0.74;  // fL, fB
  double zoom = 1.0, shiftX = 0.0, shiftY = 0.0;
  double lineLoadFactor = 1.0;   // strips are drawn when force x factor > 0.001
  double stripCaptionX = 0.49;   // "Strip load" at (x W, 0.01 H)
  CString text;                  // the layer count line, black
  double textX = 0.69, textY = 0.776;
};

GeneralDomainTransform TopDownLayoutTransform(const COmvikApp& app, const TopDownLayoutView& view);

// Where a layer `elevation` metres above the toe meets the face: the first ground segment from
// the toe on that rises through the layer's level. False when none does (the layer is in the
// air); `frontX` (m from the toe) is then 0.
bool LayerMeetsFace(const COmvikApp& app, double elevation, double* frontX);

// Nothing is drawn when the red frame has no height.
void DrawTopDownLayoutFigure(CDC& dc, const COmvikApp& app, const TopDownLayoutView& view,
                             const std::vector<TopDownLayoutLayer>& layers);
