// CResultsDS_2Part: the maximised results dialog of the translational (two-part wedge, direct
// sliding) analysis. It shows the slope with the critical two-part wedge of a chosen surface
// (a reinforcement layer or the foundation interface), its stresses, slices and line of thrust,
// the Fs distribution along the surface, the safety map of the stored trials, and the wedge at
// toe elevation with its implied bearing load; it opens the tables, the slice details and the
// Spencer report, and offers the re-run of one surface, the change of reinforcement or soil by
// a right click, the captures and the seismic yield coefficient.
//
// The dialog never starts a run. The Main Menu shows it modally and then reads m_rerunLayer: the
// surface chosen for a re-run, or -1. A confirmed change of reinforcement or soil leaves its
// request in the application object (m_rerunDsReinf, m_rerunDsSoil) and closes the dialog.
#pragma once

#include <functional>

#include "results/ResultsPictureDialog.h"

class CResultsDS_2Part : public CResultsPictureDialog {
 public:
  enum { IDD = 747 };

  // The seismic yield coefficient dialogs of the translational run (CRunDS_KHY, whose OK runs
  // the search, and CDirectSlideCapture_KHY, the captured values), as the program wires them.
  // runKhy returns true when the search completed with coefficients to show.
  struct KhyDialogs {
    std::function<bool()> runKhy;
    std::function<void()> captureKhy;
  };
  static KhyDialogs& Khy();

  explicit CResultsDS_2Part(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnRButtonUp(UINT flags, CPoint pt) override;

  // The state each item of menu 595 shows when its popup opens.
  void UpdateMenuCommand(CCmdUI* ui) const override;

  // The ground surface of the common grid at the abscissa x (m).
  double InterpolateGroundElevation(double x) const;

  ResultsFrame FrameFor(int width, int height) const override;

  // --- Units.
  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_forcePerLengthFactor, m_forceFactor;

  // --- View.
  double m_viewZoom;
  double m_areaRightFraction, m_areaLeftFraction, m_areaBottomFraction, m_areaTopFraction;
  double m_toeXFraction, m_toeYFraction;

  // --- Layers and the selected surface.
  double m_layerLength[100];
  double m_maxLayerLength;
  int m_selectedLayer;  // -1 none, 0..m_layerCount-1 a layer, 100 the foundation, -10 toggled off
  double m_trialX1[101], m_trialX2[101];
  int m_trialSegments[101];
  double m_layerTavailX1[100], m_layerTavailX2[100], m_layerTavailX3[100], m_layerTavailX4[100];
  double m_layerTavailT1[100], m_layerTavailT2[100], m_layerTavailT3[100], m_layerTavailT4[100];

  // --- Results shown.
  int m_showFsDistribution;
  double m_minFsAlong, m_maxFsAlong;
  int m_minFsPosition[101];
  double m_maxEffectiveStress;
  int m_showEffectiveStress, m_showWaterPressure, m_showLineOfThrust, m_allOfTheAboveChecked;
  int m_showSampleWedges, m_showSafetyMap;
  int m_minFsLayer, m_minFsPos;
  double m_trialFsTop, m_trialFsMin, m_safetyMapTop;

  // --- Pointer: the last right click, the simplified soil outlines, the grid copies (from index
  // 1) for the general hit tests, and the pointer from the world origin (general geometry).
  int m_clickX, m_clickY;
  ZoneOutlines m_zoneOutline;
  int m_mouseX, m_mouseY;
  double m_gridXCopy[105];
  double m_gridYCopy[25][105];
  double m_slopeCopy[9];  // H, face angle, A, B, backslope angle, Q1, Q2, Q3, toe slope angle

  int m_rerunLayer;  // read by the Main Menu after DoModal
  double m_bandTopFraction, m_bandHeightFraction;
  double m_maxTavail;
  int m_showSlices, m_showTavail;
  int m_layerCount;
  double m_eccentricity;
  bool m_hasEccentricity;
  int m_khyComputed;

  // --- Texts and switches of the controls.
  CString m_maxLayersText;          // 1058
  CString m_bearingButtonCaption;   // 1094
  CString m_toeWedgeButtonCaption;  // 1122
  CString m_minFsText;              // 1210
  CString m_readoutXText;           // 1178
  CString m_readoutYText;           // 1177
  int m_foundationView;             // 1285 check
  CString m_rerunCaption;           // 1301
  CString m_runMinFsText;           // 1304
  CString m_foundationViewCaption;  // 1285 text
  int m_layerEdit;                  // 1054
  int m_showGridlines;              // 1086
  int m_showScale;                  // 1131
  CString m_showScaleCaption;       // 1131 text
  int m_showBearing;                // 1094
  int m_showToeWedgeStress;         // 1122
  CString m_bearingText;            // 1120

  // How far the Fs distribution chart of a picture `width` x `height` pixels stands lowered from
  // its place at the top, so that no control lies over it or its labels; where the picture has no
  // such place, below the OK button and the result boxes.
  int FsChartDrop(double width, double height) const;
  // The chart with its labels at its place at the top, client pixels.
  CRect FsChartBox(double width, double height) const;
  // The box of the selected layer's available tensile resistance, client pixels.
  CRect TavailBoxRect() const;

 protected:
  void OnViewButton(int id);
  void OnGridlines();
  void OnShowScale();
  void OnRefresh();
  void OnToeFoundationLevel();
  void OnNextLayer();
  void OnPreviousLayer();
  void OnLayerNumberChange();
  void OnRerun();
  void OnCaptureKhy();
  void OnBearingLoad();
  void OnToeWedges();
  void OnHideStatement();
  void OnTabulatedResults();
  void OnFsDistribution();
  void OnShowTavailable();
  void OnSpencerRun();
  void OnSliceInformation();
  void OnToggle(int& flag);
  void OnAllDetails();
  void OnDisplaySafetyMap();
  void OnCaptureScreen();
  void OnCaptureSafetyMap();
  void OnHowToPrintReport();

  bool WaterPressureAvailable() const;
  bool SurfaceSelected() const { return m_selectedLayer >= 0 && m_selectedLayer <= 100; }
  // A layer 0..m_layerCount-1 or the foundation interface.
  bool ValidSurface() const;
  // The minimum-Fs text, the re-run caption and its enabling for the layer m_layerEdit.
  void ShowLayerChoice();
  void ShowMapHiddenControls(bool show);
  void ShowStatement(bool show);
  void RepaintArea();
  void RepaintBand();
  void RepaintAll();
  void RefreshOutlines();
  int LayerAt(CPoint pt) const;
  int SoilAt(CPoint pt);
  // The Fs read-out over the strip; false when the pointer is not over it.
  bool FsReadout(CPoint pt, CString& text) const;
};
