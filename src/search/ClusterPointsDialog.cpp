/*
 * Edits five clusters of points through one dialog whose controls and project arrays come from a
 * layout table. The members are working copies: limits are reordered on loading, multiplied by the
 * length factor for display, and divided by it again on OK. The project's arrays are written only
 * after OnOkClicked has passed its checks, so the pointers in the layout must stay valid as long
 * as the dialog is used.
 */
#include "search/ClusterPointsDialog.h"

#include <cmath>

#include "app/NumericHelpers.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"

CClusterPointsDialog::CClusterPointsDialog(UINT templateId, const ClusterDialogLayout& layout, CWnd* parent)
    : COmvikDialog(templateId, parent, Look{layout.caption, layout.helpTopic, INPUT_DIALOG_GREY}),
      m_layout(layout),
      m_lengthFactor(1.0) {
  for (int k = 0; k < 5; ++k) {
    m_considered[k] = layout.used[k];
    m_sizes[k] = layout.sizes[k];
  }
  // With storedIndex[3] = 5, field 3 shows limits[5], and OK writes it back to the same place.
  for (int i = 0; i < 10; ++i) m_limits[i] = layout.limits[layout.storedIndex[i]];
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  for (int k = 0; k < 5; ++k) OnCommandId(layout.considered[k], [this, k] { OnConsidered(k); });
  if (layout.hasTruncate) OnCommandId(kTruncate, [this] { OnTruncate(); });
}

void CClusterPointsDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int k = 0; k < 5; ++k) DDX_Check(dx, m_layout.considered[k], m_considered[k]);
  for (int i = 0; i < 10; ++i) DDX_Text(dx, m_layout.limit[i], m_limits[i]);
  // Every Ne is checked, also where its cluster is not considered: its size is stored too.
  for (int k = 0; k < 5; ++k) {
    DDX_Text(dx, m_layout.size[k], m_sizes[k]);
    DDV_MinMaxInt(dx, m_sizes[k], 1, 50);
  }
}

BOOL CClusterPointsDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_lengthFactor = m_units.length;
  if (m_layout.hasTruncate) m_truncateButton.AutoLoad(kTruncate, this);
  for (int& flag : m_considered)
    if (flag != 0 && flag != 1) flag = 0;
  // A tiny residue such as 1e-12 becomes 100, while an exact zero is kept. This comes before the
  // scaling, so both numbers are in stored units.
  for (double& limit : m_limits)
    if (std::fabs(limit) < 1e-10 && limit != 0.0) limit = 100.0;
  for (int& size : m_sizes)
    if (size < 1 || size > 50) size = 2;
  for (double& limit : m_limits) limit *= m_lengthFactor;
  for (int k = 0; k < 5; ++k)
    if (m_considered[k] == 0) EnableCluster(k, false);
  UpdateData(FALSE);
  return TRUE;
}

void CClusterPointsDialog::EnableCluster(int cluster, bool on) {
  for (int id : m_layout.edits[cluster])
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

void CClusterPointsDialog::OnConsidered(int cluster) {
  // A field that cannot be read has been reported; its text stays as typed.
  const bool read = UpdateData(TRUE) != FALSE;
  // The box itself is asked, so the fields follow it even when another field could not be read.
  EnableCluster(cluster, IsDlgButtonChecked(m_layout.considered[cluster]) != 0);
  if (read) UpdateData(FALSE);
}

void CClusterPointsDialog::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  for (double& limit : m_limits) limit = RoundToDecimals(limit, 3);
  UpdateData(FALSE);
}

void CClusterPointsDialog::OnOkClicked() {
  // A refused Ne holds the focus, so nothing further happens.
  if (!UpdateData(TRUE)) return;
  // With the focus on the first check box the command only moves on to the first limit, and from
  // other controls except OK it does nothing, so Enter in an edit does not store the clusters.
  const int focus = FocusId();
  if (focus == m_layout.considered[0]) {
    GotoDlgCtrlId(m_layout.limit[0]);
    return;
  }
  if (focus != IDOK) return;
  int clusters = 0, total = 0;
  for (int k = 0; k < 5; ++k) {
    // Only considered clusters count: 20, 20 and 15 make 55 and are refused, while an unchecked
    // cluster of 30 adds nothing.
    if (m_considered[k] == 1) {
      ++clusters;
      total += m_sizes[k];
    }
  }
  if (clusters == 0) {
    ShowPolicing([](CPolicing& box) { box.SetError2621(); });
    return;
  }
  if (total > 50) {
    ShowPolicing([](CPolicing& box) { box.SetError2622(); });
    return;
  }
  // All checks lie above this line, so a refused entry leaves the project untouched.
  for (int i = 0; i < 10; ++i) m_layout.limits[m_layout.storedIndex[i]] = m_limits[i] / m_lengthFactor;
  for (int k = 0; k < 5; ++k) {
    m_layout.used[k] = m_considered[k];
    m_layout.sizes[k] = m_sizes[k];
  }
  *m_layout.pointCount = total;
  // The point table is rebuilt by the search-domain dialog from the new clusters.
  for (int i = 0; i <= 50; ++i) {
    // Fills 51 placeholders, with x from 10000 to 10500 in steps of 10.
    theApp.m_clusterPointX[i] = 10000.0 + 10.0 * i;
    theApp.m_clusterPointY[i] = 10000.0;
  }
  EndDialog(IDOK);
}
