/*
 * Draws the slope with the reinforcement layers being entered, for the Top-Down dialogs. One
 * transform supplies the scale, the origin and the clip rectangle, so the ground picture and the
 * layers line up. The ground is painted first, the layers over it, then the water lines and crack,
 * and last the caption outside the clip.
 */
#include "ui/TopDownLayoutFigure.h"

#include "app/OmvikApp.h"
#include "app/ReinforcementLayout.h"
#include "ui/DrawingFrame.h"
#include "ui/SceneGround.h"
#include "ui/SceneReinforcement.h"
#include "ui/SlopeDrawing.h"

GeneralDomainTransform TopDownLayoutTransform(const COmvikApp& app, const TopDownLayoutView& v) {
  GeneralDomainFrame frame;
  frame.left = v.areaLeft;
  frame.right = 1.0;
  frame.top = 0.0;
  frame.bottom = v.areaBottom;
  return GeneralDomainTransform(app, frame, v.zoom, v.shiftX, v.shiftY, v.width, v.height, false);
}

// The front is zeroed before the search, so a caller that ignores the result, as the figure does,
// still has a defined value.
bool LayerMeetsFace(const COmvikApp& app, double elevation, double* frontX) {
  *frontX = 0.0;
  return FindLayerFrontX(app, elevation, frontX);
}

void DrawTopDownLayoutFigure(CDC& dc, const COmvikApp& app, const TopDownLayoutView& v,
                             const std::vector<TopDownLayoutLayer>& layers) {
  const GeneralDomainTransform t = TopDownLayoutTransform(app, v);
  // Without a valid transform the caption is left out as well.
  if (!t.Valid()) return;
  GeneralDomainGround ground;
  ground.Make(app);
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  GeneralPicturePens pens;
  for (int k = 0; k < 3; ++k) pens.surcharge[k] = pens.stripBar[k] = white;
  pens.stripHead = white;
  pens.stripCaptionX = v.stripCaptionX;
  pens.stripCaptionY = 0.01;
  pens.piezometricLines = false;
  GeneralDomainPicture picture(dc, app, ground, t, 0, v.lineLoadFactor, v.width, v.height, pens);
  {
    // The layer count line stands below the picture; the rest stays in it.
    const FrameClip clip(dc, ToPixelRect(t.L(), t.T(), t.R(), t.B()));
    picture.Begin();
    picture.DrawWaterRegion();
    picture.DrawSoilLayers();
    picture.DrawSurcharges();
    picture.DrawStripLoads();

    picture.DrawToeMarker();
    const double s = t.S();
    // World heights grow upward and pixels downward, hence the minus sign. With s = 20, X0 = 100
    // and ToeX = 5, xt is 200; with Y0 = 500 and ToeY = 2, yt is 460.
    const double xt = t.X0() + ground.ToeX() * s, yt = t.Y0() - ground.ToeY() * s;
    dc.SetBkMode(TRANSPARENT);
    DrawToePointer(dc, DeviceScene(), xt, yt);

    std::vector<ReinfLine> lines;
    for (const TopDownLayoutLayer& layer : layers) {
      double front = 0.0;
      LayerMeetsFace(app, layer.elevation, &front);
      // The front is already in pixels, while elevation and length stay in metres. Types count
      // from 1 and the line's index from 0. Keep one line per layer in the same order: the tick
      // test below looks up layers[i] by the line's index.
      lines.push_back({xt + front * s, layer.elevation, layer.length, layer.type - 1});
    }
    // A layer of no length shows as a short black stub out of the slope.
    DrawTickedReinfLines(dc, app, PixelFronts{yt, s}, lines, ReinfPenWidthFor(static_cast<int>(lines.size())), true,
                         black, [&](size_t i) { return layers[i].rearPullout > 0.0001; });

    picture.DrawWaterLines();
    picture.DrawCrack();
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(black);
  dc.TextOut(FramePx(v.textX * v.width), FramePx(v.textY * v.height), v.text);
}
