// CResultsDS_3Part: the results dialog of the three-part wedge analysis. It draws the slope with
// the critical three-part wedge of the run, the safety map of the stored trials, the search
// zones and every examined wedge, the slices of the critical wedge with their stresses and line
// of thrust, and the available tensile resistance of a layer picked in the layer list; it opens
// the tables, the Spencer report and the captures, and offers the re-run of a single wedge and
// the change of reinforcement or soil by a right click.
//
// The dialog never starts a run. The Main Menu may set m_rerunLayer to 9988 before showing it
// (the results of a single-wedge re-run) and reads it afterwards: 9988 when a single wedge was
// chosen for a re-run, else -1. A confirmed change of reinforcement or soil leaves its request in
// the application object (m_rerunDs3Reinf, m_rerunDs3Soil) and closes the dialog.
#pragma once

#include "Grid.h"
#include "results/ResultsPictureDialog.h"
#include "search/ThreePartGround.h"

class CResultsDS_3Part : public CResultsPictureDialog {
 public:
  enum { IDD = 745 };

  explicit CResultsDS_3Part(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // The OK button: saves the view of the geometry kind, then closes.
  void OnOK() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnRButtonUp(UINT flags, CPoint pt) override;

  // The state each item of menu 596 shows when its popup opens.
  void UpdateMenuCommand(CCmdUI* ui) const override;

  ResultsFrame FrameFor(int width, int height) const override;
  // Where the line from (x, y) (m from the toe) at zeta degrees meets the ground of the simplified
  // slope, or of the general geometry's grid; into m_groundHitX, m_groundHitY (0 when it meets
  // none). Both return the hit as well.
  RayHit IntersectGroundSimplified(double x, double y, double zeta);
  RayHit IntersectGroundGeneral(double x, double y, double zeta);

  // The critical wedge of the run is a result: its wedge, slices and diagrams can be shown.
  bool HasCriticalWedge() const;

  int m_rerunLayer;  // in and out: 9988 a single-wedge re-run, -1 none

  // --- View.
  double m_viewScale;
  double m_figureRight, m_figureLeft, m_figureBottom, m_figureTop;
  double m_originXFraction, m_originYFraction;
  double m_infoBoxLeft, m_infoBoxTop, m_infoBoxWidth, m_infoBoxHeight;

  // --- Units.
  int m_isEnglish;
  double m_lengthFactor, m_pressureFactor, m_lineLoadFactor;

  // --- Display switches.
  int m_showAllWedges;   // 1150
  int m_showGridlines;   // 1086
  int m_showScale;       // 1131
  int m_showSlices, m_showStress, m_showWaterPressure, m_showThrustLine, m_showSafetyMap;

  // --- Layers: the shown count (above and below the toe), the selected one (-1 or 101: none),
  // their lengths and available tensile resistance.
  int m_layerCount;
  int m_selectedLayer;
  int m_showTavail;
  double m_layerLength[100];
  double m_maxReinfLength;
  double m_tavailX1[100], m_tavailX2[100], m_tavailX3[100], m_tavailX4[100];
  double m_tavailT1[100], m_tavailT2[100], m_tavailT3[100], m_tavailT4[100];
  double m_maxTavail;

  // --- Copy of the simplified slope (m, degrees, kPa).
  double m_height, m_faceAngle, m_crestWidth, m_backslopeWidth, m_backslopeAngle, m_surcharge[3], m_toeAngle;

  // --- Results.
  int m_caseCount;  // rows of the run's results table
  double m_runMinFs;
  double m_maxEffectiveStress;
  double m_minFs, m_maxFsRoundedUp, m_mapUpperFs;
  double m_groundHitX, m_groundHitY;  // the last ground hit of a base line

  // --- Pointer: the outlines of the simplified soils, the cursor of the last pick (client pixels,
  // or pixels from the drawing origin in the general geometry) and the grid copies (from slot 1).
  ZoneOutlines m_outlines;
  int m_cursorX, m_cursorY;
  double m_gridXCopy[105];
  double m_boundaryYCopy[25][105];

  // --- Texts of the controls.
  CString m_cursorXText;   // 1178
  CString m_cursorYText;   // 1177
  CString m_rerunCaption;  // 1301
  CString m_minFsText;     // 1304
  CString m_scaleCaption;  // 1131

  CFpspread1 m_grid;  // 1133, the layer list

  void OnGridClick(long col, long row);

 protected:
  void OnViewButton(int id);
  void OnToggle(int& flag);
  void OnShowScale();
  void OnDisplayAll();
  void OnDisplaySafetyMap();
  void OnRerun();
  void OnTabulatedResults();
  void OnCaptureScreen();
  void OnCaptureSafetyMap();

  bool Simplified() const;
  bool WaterPressureAvailable() const;
  void RedrawFrame();
  void RedrawStrip(double left, double top, double right, double bottom);
  void BuildSoilOutlines();
  int LayerAt(CPoint pt) const;
  int SoilAt(CPoint pt);
};
