// CResultsGlobal: the maximised results dialog of the rotational (Bishop) analysis. It shows the
// slope with the critical circle and its texts, and offers the overlays (ten most critical circles,
// sample of analysed circles, safety map, Fs distribution, stresses and slices, the tensile
// resistance of one layer), the tables, the captures, a re-run with a wider search and the
// replacement of a layer's reinforcement or a soil's parameters.
//
// The dialog never starts a run. The Main Menu shows it modally and then reads m_rerunRequested:
// 1 after a confirmed re-run (the re-run dialog has stored the new search domain). An accepted
// replacement of reinforcement or soil leaves its request in the application object
// (m_rerunRotReinf or m_rerunRotSoil) and closes the dialog with IDOK.
//
// The commands of menu 597 are routed by their ids (RouteCommand); UpdateMenuCommand gives the
// check mark, enabling and text each item shows when its popup opens.
#pragma once

#include "results/ResultsPictureDialog.h"

class CResultsGlobal : public CResultsPictureDialog {
 public:
  enum { IDD = 597 };

  explicit CResultsGlobal(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnRButtonUp(UINT flags, CPoint pt) override;

  // The state each item of menu 597 shows (check mark, enabling, text).
  void UpdateMenuCommand(CCmdUI* ui) const override;

  // --- Texts and controls.
  CString m_minFsText;     // 1210
  CString m_radiusText;    // 1221
  CString m_cursorXText;   // 1178
  CString m_cursorYText;   // 1177
  CString m_rerunCaption;  // 1301
  CString m_maxLayersText; // 1058
  CString m_scaleCaption;  // 1131
  int m_gridlinesOn;       // 1086
  int m_scaleOn;           // 1131
  int m_layerNumber;       // 1054

  // --- Units.
  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor, m_forceFactor;

  // --- View.
  double m_viewZoom;
  double m_areaRight, m_areaLeft, m_areaBottom, m_areaTop;
  double m_toeAtX, m_toeAtY;

  // --- Safety map range and the shown layers.
  double m_plotTopFs;   // largest trial Fs truncated, plus 1
  double m_plotMinFs;   // smallest positive trial Fs
  double m_plotMaxFs;   // upper end of the uniform classes
  double m_layerLength[100];
  double m_maxLayerLength;
  int m_layerCount;
  int m_selectedLayer;  // 0-based layer whose tensile resistance is drawn; 102 = none
  double m_tavailX1[100], m_tavailX2[100], m_tavailX3[100], m_tavailX4[100];
  double m_tavailT1[100], m_tavailT2[100], m_tavailT3[100], m_tavailT4[100];
  double m_maxTavail;

  // --- Search domain, per-point minima and re-run hints.
  double m_exitFrom, m_exitTo, m_startFrom, m_startTo;
  double m_pointFsLow, m_pointFsHigh;
  int m_critStartIndex, m_critExitIndex;
  int m_rerunStartRange, m_rerunExitRange, m_rerunTheta;
  int m_rerunRequested;  // read by the Main Menu after DoModal

  // --- Copies of the simplified slope and of the common grid.
  double m_slopeHeight, m_slopeAngle, m_crestWidthA, m_crestWidthB, m_backslopeAngle;
  double m_surchargeQ1, m_surchargeQ2, m_surchargeQ3, m_toeSlopeAngle;
  // General geometry: [0] the left edge of the drawing area, [1 .. n] the grid, [n + 1] the
  // right edge (the edges are written by a right click).
  double m_gridX[105];
  double m_gridY[25][105];

  // --- The circle being drawn, the stress scales and the band fractions.
  double m_circleXc, m_circleYc, m_circleRadius;
  double m_maxNormalStress, m_maxShearStress;
  double m_stripFractions[4];

  // --- Display switches (1 = shown).
  int m_showNormalStress, m_showWaterPressure, m_showSlices, m_showFsDistribution;
  int m_showAnalysedSample, m_showTenCritical, m_showSafetyMap, m_showShearStress;
  int m_showAllChecked, m_fsDistributionLocked;

  // --- Pointer handling: the last right click, the zone outlines of the simplified slope in
  // pixels (reinforced soil's ground line, retained soil, foundation) and the pointer position
  // relative to the drawing origin (general geometry, y upwards).
  int m_clickX, m_clickY;
  ZoneOutlines m_zoneOutline;
  int m_mouseX, m_mouseY;

  // --- The view transform for a client area: pixels per metre (0 when the project gives no
  // usable scale), the pixel of the world origin (general geometry; the toe in the simplified
  // geometry) and the pixel of the toe. The picture, the read-out and the hit tests share it.
  using Transform = ResultsFrame;
  ResultsFrame FrameFor(int width, int height) const override;
  Transform TransformFor(int width, int height) const { return FrameFor(width, height); }
  // How far the Fs distribution charts stand lowered (pixels), so that they lie below the OK
  // button and the result boxes at the top of a picture `height` pixels high.
  int FsChartDrop(double height) const;

 protected:
  // Handlers of the buttons and menu commands.
  void OnViewButton(int id);
  void OnLayerPlus();
  void OnLayerMinus();
  void OnLayerChanged();
  void OnRerun();
  void OnGridlines();
  void OnScale();
  void OnRefresh();
  void OnTabulatedResults();
  void OnFsDistribution();
  void OnMoments();
  void OnSliceInformation();
  void OnTenCritical();
  void OnAnalysedSample();
  void OnToggle(int& flag, bool band);
  void OnAllOfTheAbove();
  void OnDisplaySafetyMap();
  void OnCaptureScreen();
  void OnCaptureSafetyMap();
  void OnHowToPrint();
  void OnTableLast10();

  bool WaterPressureAvailable() const;
  void ShowMapHiddenControls(bool show);
  void RepaintAll();
  void RepaintBand();
  // Simplified geometry: the three zone outlines for the current view.
  void BuildZoneOutlines();
  // The layer above the toe under the point (highest index wins), or -1.
  int LayerAt(CPoint pt) const;
  // The soil under the point: general geometry the 0-based layer, simplified 1, 2 or 3; -1 none.
  int SoilAt(CPoint pt);
  // The Fs read-out of the start and end points; false when the pointer is not over the band.
  bool FsReadout(CPoint pt, CString& text) const;
};
