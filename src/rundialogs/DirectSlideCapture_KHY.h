// CDirectSlideCapture_KHY: the seismic yield coefficients that the last Kh_y search captured
// (m_khyCaptured): a table of every layer's value, the value at toe elevation, a plot of Kh_y
// against the elevation of each layer, a selector of one layer or the toe elevation with its
// value and note, printing and export of the table, and the references. It changes nothing.
#pragma once

#include "Grid.h"
#include "ui/ResultTable.h"

class COmvikApp;

class CDirectSlideCapture_KHY : public CResultTableDialog {
 public:
  enum { IDD = 801 };

  explicit CDirectSlideCapture_KHY(CWnd* parent = nullptr);

  void OnPaint() override;

  void OnNextLayer();
  void OnPreviousLayer();
  void OnToeElevation();
  void OnLayerNumberChange();
  void OnReferences();
  void OnPrintTable();
  void OnExportTable();

  // How one captured value shows: its table text, the selector's text (`layerNumber` names a
  // layer not calculated) and which notes change.
  enum Note { NOTE_UNCHANGED, NOTE_NO_CONVERGENCE, NOTE_STATIC_BELOW_ONE, NOTE_NONE };
  struct Shown {
    CString table;
    CString selector;
    Note note = NOTE_UNCHANGED;
  };
  static Shown Show(double v, int layerNumber);

  // The height in metres above the toe that the top of the plot stands below (the plot reaches
  // one metre higher): the first ground point above the top layer, else the top of the ground.
  static double PlotGroundHeight(const COmvikApp& app, int layerCount);

  CString m_khyText;
  CString m_toeText;
  int m_selectedLayer = 0;
  int m_toeSelected = 0;
  CFpspread1 m_grid;
  CBitmapButton m_excel, m_print;
  int m_clientWidth = 0, m_clientHeight = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void FillTables() override;
  BOOL OnHelpInfo(HELPINFO*) override { return TRUE; }

 private:
  int LayerCount() const;
  // Shows the selected layer's value (a typed number shows the coefficient itself above 2.0).
  void ShowLayer(bool typed);
  void ApplyNote(Note note);
  void Refresh();

  bool m_exchanging = false;
};
