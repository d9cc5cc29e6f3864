// The shared behaviour of the two cluster dialogs: up to five clusters of points on the ground
// surface, three given by two abscissas and two by two elevations, each with its own number of
// points and together at most 50. COtherPoints edits the exit clusters of the rotational search,
// CUpDown_OtherPoints the entry clusters of the Top-Down search; each writes its clusters into the
// application object itself when closed with OK.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

// Where one kind of cluster lives: control ids, the order of the limits and the project members.
struct ClusterDialogLayout {
  int considered[5];    // check boxes of clusters 1..5
  int limit[10];        // edits of the limits in the dialog's own order
  int size[5];          // Ne edits of clusters 1..5
  int edits[5][3];      // the three edits of each cluster (both limits and Ne)
  int storedIndex[10];  // for each dialog limit, its index in the stored table
  const char* caption;
  const char* helpTopic;
  bool hasTruncate;
  // Project members.
  int* used;
  double* limits;
  int* sizes;
  int* pointCount;
};

class CClusterPointsDialog : public COmvikDialog {
 public:
  CClusterPointsDialog(UINT templateId, const ClusterDialogLayout& layout, CWnd* parent);

  int m_considered[5];  // "Considered" flags
  double m_limits[10];  // display units, in the dialog's own order
  int m_sizes[5];       // points of each cluster

  void OnOkClicked();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnConsidered(int cluster);
  void OnTruncate();
  void EnableCluster(int cluster, bool on);

  ClusterDialogLayout m_layout;
  double m_lengthFactor;
  CBitmapButton m_truncateButton;
};
