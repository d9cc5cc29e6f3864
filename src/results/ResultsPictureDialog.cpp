/*
 * Gives the graphic results dialogs their opening steps and turns right clicks into picks and
 * changes. Each pick builds its frame afresh from the current client size through the derived
 * dialog's FrameFor, then hands it to the shared hit tests.
 */
#include "results/ResultsPictureDialog.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/MidRunChange.h"

BOOL CResultsPictureDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  if (m_opensMaximised) ShowWindow(SW_SHOWMAXIMIZED);
  LoadResultsViewButtons(*this, m_viewButtons);
  return TRUE;
}

ResultsFrame CResultsPictureDialog::ClientFrame() const {
  CRect client;
  GetClientRect(&client);
  return FrameFor(client.Width(), client.Height());
}

int CResultsPictureDialog::PickLayer(CPoint pt, int layers, const double* lengths) const {
  return ReinforcementLayerAt(theApp, ClientFrame(), layers, lengths, pt);
}

int CResultsPictureDialog::PickSoil(CPoint pt, const ZoneOutlines& outlines, double (&gridX)[105],
                                    double (&gridY)[25][105], int& mouseX, int& mouseY) const {
  const ResultsFrame f = ClientFrame();
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED) return SimplifiedSoilAt(f, outlines, pt);
  return GeneralSoilAt(theApp, f, gridX, gridY, pt, mouseX, mouseY);
}

void CResultsPictureDialog::ChangeOnClick(int caller, int layer, int soil, double lengthFactor, double* lengths) {
  // Without a confirmed change the dialog stays open.
  if (!ChangeBetweenRuns(theApp, caller, layer, soil, lengthFactor, lengths)) return;
  if (layer >= 0) Invalidate(TRUE);
  // Naming CDialog explicitly bypasses any OnOK override in a derived dialog.
  CDialog::OnOK();
}
