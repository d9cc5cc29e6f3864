// CLargerFigure_UpDown: the maximised results window of the Top-Down method. When it opens it
// derives the per-layer results of the last run (tension per unit width, To, Tmax and where it
// lies), then shows them over the slope (TopDownResultsFigure) for one selected layer or all
// layers, and opens the result tables and charts from its buttons and menu 598.
//
// The window closes only by OK: Escape and the close box open the Essential note instead. Zoom
// and moves are written to the project's results view at once; only Save Settings writes the
// general view and the force scale that the next opening starts from.
#pragma once

#include <functional>

#include "Wnd.h"
#include "ui/OmvikDialog.h"
#include "results/TopDownResultsFigure.h"

class CLargerFigure_UpDown : public COmvikDialog, public TopDownFigureState {
 public:
  enum { IDD = 771 };

  // The tables and charts the window opens (wired by the composition root); a dialog not wired
  // leaves its command without effect.
  struct TableDialogs {
    std::function<void()> resultsTabulated;         // CResultsTabulatedUp_Down
    std::function<void()> tmaxToChart;              // CGlobalUpDownTvsH
    std::function<void()> pullouts;                 // CResultsTabulated_Pullouts
    std::function<void()> horizDisplacement;        // CResultsHorizDisplacement
    std::function<void(double maxTmax)> modifyIncrements;  // CModifyInc_UpDown
    std::function<void()> showIncrements;           // CShowInc_UpDown
  };
  static TableDialogs& Tables();

  explicit CLargerFigure_UpDown(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;

  int m_layerNumber = 0;  // edit 1054, 1-based; 0 selects no layer
  CString m_maxLayersText, m_readoutX, m_readoutY;

 private:
  void OnLayerPlus();
  void OnLayerMinus();
  void OnLayerChanged();
  void OnForceScale(bool larger);
  void OnSaveSettings();
  // A display switch from its check box or menu item: the members go to the controls first.
  void OnToggle(int& flag);
  void OnActualToggle(int& flag, bool withNote);
  void OnTensionMap();
  void OnViewButton(int id);
  void OnSoilColors();
  void OnReinfColors();
  // The per-layer results of the last run, derived again from its forces, and the window's
  // copies of each layer's Tmax.
  void DeriveResults();
  void ShowLegend(bool show);
  void Redraw();
  void RedrawFigure();
  // The layer edit as a mouse movement reads it: a text that is no integer leaves the number.
  void ReadLayerQuietly();

  CBitmapButton m_viewButtons[7];  // in the order of kResultsViewButtons
};
