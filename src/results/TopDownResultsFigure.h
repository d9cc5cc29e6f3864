// The figure of the Top-Down results window: the general slope with its loads, water, crack,
// axes, layers and facing, and over it the results of the run along every reinforcement layer
// (tension map, required force, pullout diagrams, factor of safety against pullout, the locus of
// Tmax, the circles that gave it) and the values of the selected layer.
//
// Transform: the project's red frame fills the figure area (frameLeft .. frameRight of the
// client width, frameTop .. frameBottom of its height) times the zoom, the shifts acting once in
// metres and once in pixels. Results given from the toe are drawn at (R + X s, S - Y s), (R, S)
// being the toe's pixel. A red frame without height leaves only the background.
#pragma once

#include "DC.h"
#include "ui/GeneralDomainPicture.h"

class COmvikApp;

// What the window shows and how: its view, display switches, selected layer and its copies of
// each layer's Tmax. The results window keeps these members itself; a test can fill one.
struct TopDownFigureState {
  int m_isEnglish = 0;
  double m_lengthFactor = 1.0, m_pressureFactor = 1.0, m_lineLoadFactor = 1.0, m_forceFactor = 1.0;
  int m_clientWidth = 0, m_clientHeight = 0;
  double m_viewScale = 0.75, m_viewShiftY = 0.0, m_viewShiftX = 0.0;
  double m_frameRight = 0.98, m_frameLeft = 0.02, m_frameBottom = 0.98, m_frameTop = 0.0;
  double m_forceScale = 1.0;  // pixels per kN/m of the force diagrams
  int m_layerIndex = -1;      // selected layer, 0-based; -1 none
  int m_showTensionMap = 0, m_showRearDesign = 0, m_showAllRears = 0, m_showFrontDesign = 0, m_showAllFronts = 0,
      m_showAdjustedFrontDesign = 0, m_showAllAdjustedFronts = 0, m_showTreq = 0, m_showCriticalCircle = 0;
  int m_layerCount = 0;
  double m_layerTmax[101] = {}, m_layerTmaxX[101] = {}, m_layerTmaxAngle[101] = {};
  int m_showRearActual = 0, m_showFrontActual = 0, m_showAdjustedFrontActual = 0, m_showAllTreq = 0,
      m_showTmaxLocus = 0, m_showAllCriticalCircles = 0;
  double m_maxTmax = 0.0;
};

GeneralDomainTransform TopDownFigureTransform(const COmvikApp& app, const TopDownFigureState& state, int width,
                                              int height);

// The whole figure for a client area of width x height (stored in the state). Drawing the rear
// diagrams of all layers of a single-type layout also copies the rear pullout resistance into
// each drawn layer's m_reinfSingleTypeRearPullout.
void PaintTopDownResultsFigure(CDC& dc, COmvikApp& app, TopDownFigureState& state, int width, int height);
