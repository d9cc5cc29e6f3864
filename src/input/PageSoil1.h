// The page of layer 1, whose boundary is the ground surface: besides what every soil-layer
// page holds, the toe point, the window and zoom of the figure that every page shares, fitting
// the window to the layers, the template profile, and the loading of the working copies of all
// 25 boundaries when the sheet opens.
#pragma once

#include "input/SoilLayerPage.h"

class CPageSoil1 : public CSoilLayerPage {
 public:
  enum { IDD = IDD_PAGE1 };
  CPageSoil1();

  CString m_toeLabel;
  int m_toeIndex;
  CBitmapButton m_windowButtons[5];
  CBitmapButton m_zoomButtons[14];

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void LoadWorkingCopies() override;
  void ChangeTable(const std::function<void()>& change) override;
  BOOL OnInitDialog() override;

  void OnStepToe(int step);
  void OnMoveWindow(double dx, double dy);
  void OnFitToScreen();
  void OnZoom(double factor, bool magnify);
  void OnPlotTemplateSlope();

 private:
  void SetToeLabel();
  // The members to the controls, what is being typed taken first, and a redraw.
  void ShowChange();
};
