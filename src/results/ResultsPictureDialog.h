// The base of the graphic results dialogs (rotational, two-part and three-part wedges): the menu
// update routed to the dialog's own rule, the picture buttons, the safety map's raster, and the
// picks of the right-click change made through the dialog's mapping of its client area.
#pragma once

#include "Frame.h"
#include "Wnd.h"
#include "results/ResultsPicture.h"
#include "ui/OmvikDialog.h"
#include "ui/SafetyMapRaster.h"

class CResultsPictureDialog : public COmvikDialog {
 public:
  // The mapping of the picture for a client area (the paint, the read-out and the picks share it).
  virtual ResultsFrame FrameFor(int width, int height) const = 0;

  // The state each item of the dialog's menu shows when its popup opens.
  virtual void UpdateMenuCommand(CCmdUI* ui) const = 0;
  void OnUpdateMenuCommand(CCmdUI* ui) override { UpdateMenuCommand(ui); }

  // The safety map as last drawn into the program's own raster, kept for the next paint.
  SafetyMapRaster m_safetyMapRaster;

  // The client area as last painted, and the picture moved by the view buttons.
  int m_clientWidth = 0, m_clientHeight = 0;
  double m_viewShiftY = 0, m_viewShiftX = 0;

 protected:
  using COmvikDialog::COmvikDialog;

  // The window maximised where the dialog opens so, and the picture buttons' faces.
  BOOL OnInitDialog() override;

  // The mapping for the client area as it is now.
  ResultsFrame ClientFrame() const;
  // The layer 0 .. layers - 1 under the point (the highest index wins), or -1.
  int PickLayer(CPoint pt, int layers, const double* lengths) const;
  // The soil under the point (see SimplifiedSoilAt and GeneralSoilAt), or -1.
  int PickSoil(CPoint pt, const ZoneOutlines& outlines, double (&gridX)[105], double (&gridY)[25][105], int& mouseX,
               int& mouseY) const;
  // The change of the layer's reinforcement or the soil's parameters between runs that a right
  // click offers; a confirmed change repaints (a layer's) and closes the dialog.
  void ChangeOnClick(int caller, int layer, int soil, double lengthFactor, double* lengths);

  CBitmapButton m_viewButtons[7];  // in the order of kResultsViewButtons
  bool m_opensMaximised = true;
};
