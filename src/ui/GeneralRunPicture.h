// The picture of a general or tiered slope that the run dialogs show while a run works: soils,
// water, the toe, loads, tension crack, reinforcement and, for the rotational run, the facing.
// It is made of project data only and shows nothing of the search. The rotational and the
// translational run dialogs draw the same elements in their own order, with their own frame,
// water and strip pens and layer rules; each calls the elements in its order.
//
// Model: metres in the common grid's own frame (some inputs measured from the toe grid point),
// x right, y up. The frame: `m_frameLowerY` on the bottom edge of the client area, its height
// `heightFraction` of the client height, `m_frameLeftX` at `leftFraction` of the client width,
// the same scale both ways. Every coordinate is truncated toward zero at the device.
//
// Use: construct (selects the 8-point font, a grey brush and a black pen), check HasScale(),
// draw; the destructor selects back what was selected before.
#pragma once

#include "CString.h"
#include "DC.h"
#include "ui/PainterTools.h"
#include "ui/SceneWater.h"

class COmvikApp;

struct GeneralRunPictureParams {
  double width = 0, height = 0;   // the client area, pixels
  double heightFraction = 0.852;  // of the client height that the frame's height fills
  double leftFraction = 0.0;      // of the client width where the frame's left edge stands
  COLORREF waterOutline = RGB(0, 0, 255);  // the ponded water's outline
  COLORREF stripHead = RGB(0, 0, 255);     // the strips' arrowheads
  COLORREF crackWater = RGB(0, 0, 255);    // the water in the tension crack
  double surchargeLoad[3] = {};            // Q1..Q3, kPa
  double lineLoadFactor = 1.0;             // a strip is drawn when force x factor > 0.001
};

class GeneralRunPicture {
 public:
  GeneralRunPicture(CDC& dc, const COmvikApp& app, const GeneralRunPictureParams& params);

  // False when the frame has no height or the grid no point: nothing can be drawn to scale.
  bool HasScale() const { return m_scaled; }

  // Ponded water: the hatch below the phreatic surface, which the soils then cover.
  void DrawWater();
  // Soil layers, each from its upper boundary down to the bottom edge, cut at the left edge.
  void DrawSoils();
  // The toe as a black disc; with the label, also "Toe point" and an arrow pointing at it.
  void DrawToe(bool withLabel);
  // Reinforcement layers 0 .. count - 1 at the toe-relative fronts, with `lengths` (m). A pen
  // width of 0 takes 3, 2 or 1 pixels by the count; `stubs` shows a layer of no length as a
  // black stub 0.1 m long pointing towards the face.
  void DrawLayers(int count, const double* lengths, int penWidth, bool stubs);
  // Layers below the toe (absolute fronts, depths below the toe), 1 pixel.
  void DrawBelowToeLayers();
  void DrawSurcharges();
  void DrawStrips();
  void DrawWaterLines();
  // The water in the tension crack, then the crack.
  void DrawCrack();
  // Facing units or panels along the ground.
  void DrawFacing();
  // The note that the translational runs leave the facing out.
  void DrawFacingNote();

  double Scale() const { return m_s; }
  CPoint Toe() const;

 private:
  double X(double x) const { return m_ox + x * m_s; }
  double Y(double y) const { return m_oy - y * m_s; }
  WaterEdges Edges() const;

  CDC& m_dc;
  const COmvikApp& m_app;
  GeneralRunPictureParams m_p;
  PainterTools m_tools;
  bool m_scaled = false;
  double m_s = 0, m_ox = 0, m_oy = 0;
  int m_n = 0, m_t = 0, m_boundaries = 0;
};

// The picture both run dialogs of the general geometry show while they work: water, soils, the
// toe, loads, crack, water lines, the reinforcement at `layerLengths` (the run's working copy,
// m) with 1-pixel pens, the layers below the toe and the facing, over the client area
// width x height. Nothing is drawn without a scale.
void DrawGeneralRunPicture(CDC& dc, const COmvikApp& app, int width, int height, const double* layerLengths,
                           double lineLoadFactor);
