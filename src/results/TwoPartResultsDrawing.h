// The picture of the two-part (translational) results dialog, painted anew on every paint: the
// slope (the simplified slope with its three soils, or the soil layers of the general and tiered
// geometry) with water, loads, crack and reinforcement, drawn by the slope pictures of the search
// domains; over it the trial points of the search, the analysed wedges, the safety map with its
// legend, the wedge at toe elevation, the available tensile resistance of the selected layer,
// the critical wedge of the selected surface with its slices, stresses, line of thrust and water
// pressure, the Fs distribution along the surface, the scale bar, the exclusion zone, the facing
// and the implied bearing load.
//
// Pixels are those of the client area (y downwards); every coordinate is computed in double
// precision and truncated toward zero when it is handed to the device. The safety map marks the
// trials it has drawn in a copy of the working Fs array made for this paint, so every paint shows
// the whole map.
#pragma once

#include "CString.h"
#include "DC.h"
#include "results/ResultsCanvas.h"
#include "results/ResultsPicture.h"

class COmvikApp;
class CResultsDS_2Part;

class TwoPartResultsDrawing : private ResultsCanvas {
 public:
  // Paints `dlg`'s picture for a client area of width x height onto `dc`. The drawing writes the
  // dialog's client size and, once the Fs distribution is drawn, its top capped at 3.0.
  TwoPartResultsDrawing(CDC& dc, const COmvikApp& app, CResultsDS_2Part& dlg, int width, int height);
  ~TwoPartResultsDrawing();

  void PaintSimplified();
  void PaintGeneral();

 private:
  struct Tools;

  // A point relative to the toe, in pixels.
  double X(double fromToe) const { return m_tx + fromToe * m_s; }
  double Y(double aboveToe) const { return m_ty - aboveToe * m_s; }
  CPoint P(double fromToe, double aboveToe) const;

  // Elements of both pictures, in the order the pictures call them.
  void Background();
  void Gridlines();
  void TrialPoints();
  void SampleWedges();
  void SafetyMap();
  void ToeWedge();
  void SelectedLayerNumber();
  void TensileResistance();
  void CriticalWedge();
  void Slices();
  void ScaleBar();
  void FsDistribution();
  void EffectiveStress();
  void ToeWedgeStress();
  void StressArrows(const double* x, const double* baseY, const double* stress, const double* water, double scale);
  void LineOfThrust();
  void WaterPressure();
  void ExclusionZone();
  // The stresses, the line of thrust, the water pressure and the exclusion zone, which both
  // pictures draw in this order.
  void Stresses();
  void BearingLoad();

  // The reinforcement layers: the simplified picture in the pens of their types; the general
  // picture also remembers each layer's front and rear offsets.
  void Layers();
  // The selected surface is one whose critical wedge can be shown.
  bool SurfaceShown() const;
  bool LayerSelected() const;

  const COmvikApp& m_app;
  CResultsDS_2Part& m_dlg;
  bool m_general = false;
  ResultsFrame m_frame;       // the ground, trials and wedges of the paint all stand in it
  double m_s = 0;             // pixels per metre
  double m_tx = 0, m_ty = 0;  // toe
  bool m_usable = false;
  double m_front[100] = {}, m_rear[100] = {};  // general: offsets of the layers from the toe, pixels
  Tools* m_tools = nullptr;
};
