/*
 * Turns one stored Spencer solution into the texts of a results dialog. OnInitDialog picks either
 * the two-part entry of m_layer or the three-part critical wedge, converts the values to display
 * units and formats them into the text members, which UpdateData then sends through DoDataExchange
 * to the controls. The caller has to set m_layer before the dialog opens, because it is read only
 * during initialisation.
 */
#include "results/SpencerRun.h"

#include <algorithm>

#include "App.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsIds.h"
#include "results/TwoPartResultReader.h"

namespace {

using namespace results_ids;

// The seven quantities the report shows.
struct SpencerValues {
  int iterations;
  double theta, forceImbalance, momentImbalance, forceTolerance, momentTolerance, fsChange;
};

}  // namespace

CSpencerRun::CSpencerRun(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{nullptr, "Results_Direct_Sliding_3Part_Wedge.htm", RGB(255, 255, 255)}),
      m_layer(-1),
      m_isEnglish(0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0) {}

void CSpencerRun::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, 1312, m_iterationsText);
  DDX_Text(dx, 1313, m_thetaText);
  DDX_Text(dx, 1314, m_forceImbalanceText);
  DDX_Text(dx, 1315, m_momentImbalanceText);
  DDX_Text(dx, 1316, m_forceToleranceText);
  DDX_Text(dx, 1317, m_momentToleranceText);
  DDX_Text(dx, 1117, m_fsChangeText);
}

BOOL CSpencerRun::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  const COmvikApp& a = theApp;
  const bool twoPart = a.m_translationalMode == TRANS_MODE_TWO_PART;
  CString caption;
  if (twoPart) {
    // Layers are stored from 0 but captioned from 1, so m_layer 4 reads "#5"; DS_FOUNDATION gets a
    // name instead of a number.
    caption = "Spencer's Run for " + (m_layer == DS_FOUNDATION ? CString("Foundation-Reinforced Soil Interface")
                                                               : "Reinforcement Layer #" +
                                                                     CString::Formatted("%d", m_layer + 1));
    if (a.m_isGermanText) caption += "(G)";
  } else {
    caption = a.m_isGermanText ? "Spencer's Analysis Run(G)" : "Spencer's Analysis Run";
  }
  SetWindowText(caption);

  m_isEnglish = m_units.english ? 1 : 0;
  m_lineLoadFactor = m_units.lineLoad;
  m_forceFactor = m_units.force;

  SpencerValues v{a.m_ds3CritIterations,      a.m_ds3CritTheta,           a.m_ds3CritForceImbalance,
                  a.m_ds3CritMomentImbalance, a.m_ds3CritForceTolerance,  a.m_ds3CritMomentTolerance,
                  a.m_ds3CritFsChange};
  if (twoPart) {
    // The clamp keeps the index within 0 .. DS_FOUNDATION; the constructor's -1 would otherwise
    // read before the arrays.
    const int L = std::clamp(m_layer, 0, DS_FOUNDATION);
    // All seven values are replaced together, so no three-part value is left in a two-part report.
    v = {a.m_dsLayerIterations[L],      a.m_dsLayerTheta[L],           a.m_dsLayerForceImbalance[L],
         a.m_dsLayerMomentImbalance[L], a.m_dsLayerForceTolerance[L],  a.m_dsLayerMomentTolerance[L],
         a.m_dsLayerFsChange[L]};
  }
  if (CWnd* w = GetDlgItem(kNotConverged))
    w->ShowWindow(TwoPartResultReader::NotConverged(v.iterations) ? SW_SHOW : SW_HIDE);

  const char* force = m_isEnglish ? "lb / ft" : "kN / m";
  const char* moment = m_isEnglish ? "ft x lb / ft" : "m x kN / m";
  m_iterationsText = CString::Formatted("%d", v.iterations);
  m_thetaText = CString::Formatted("%.2f", v.theta) + "    degrees.";
  m_forceImbalanceText = CString::Formatted("%.2f", v.forceImbalance * m_lineLoadFactor) + "     " + force;
  // A moment per unit length has the dimension of a force, hence the force factor here and the
  // line-load factor for the forces.
  m_momentImbalanceText = CString::Formatted("%.2f", v.momentImbalance * m_forceFactor) + "     " + moment;
  m_forceToleranceText = "+/- ( " + CString::Formatted("%.2f", v.forceTolerance * m_lineLoadFactor) + " )    " + force;
  m_momentToleranceText = "+/- ( " + CString::Formatted("%.2f", v.momentTolerance * m_forceFactor) + " )    " + moment;
  m_fsChangeText = "Difference in Fs calculated in last two\n                 successive iterations:  +/- ( " +
                   CString::Formatted("%.4f", v.fsChange) + " )";

  // FALSE copies from members to controls, so every text must be complete by now.
  UpdateData(FALSE);
  return TRUE;
}
