// The facing elements of the general geometry and the Top-Down method: the facing parameters and
// the extent of the facing between two predefined points, with segments without facing (the
// removal dialog), and a figure of the slope with the numbered predefined points. Opened from the
// Input Data Menu and from the Top-Down search domain.
#pragma once

#include "input/FacingElementsDialog.h"
#include "input/InputIds.h"

class CFacingElements_UpDown : public CFacingElementsDialog {
 public:
  enum { IDD = 774 };

  explicit CFacingElements_UpDown(CWnd* parent = nullptr);

  // The common grid and five points beyond its last one, each boundary at its last elevation.
  double m_surfaceX[150];
  double m_surfaceY[25][150];
  int m_numSoilLayers;
  int m_showPoints;        // 1107 "Show predefined points"
  int m_segmentCount;      // m_toPoint - m_fromPoint
  int m_fromPoint;         // 1049 "From Point #"
  int m_toPoint;           // 1050 "to Point #"
  int m_segmentStart[101]; // grid index of the first point of each facing segment
  int m_segmentEnd[101];   // and of its last point
  CString m_removalButtonText;  // 1155

  static constexpr int IDC_FROM_POINT = 1049;
  static constexpr int IDC_TO_POINT = 1050;
  static constexpr int IDC_REMOVAL = 1155;

  // Ground elevation at the abscissa x (m) on the dialog's copy of the ground surface; left of
  // the first point the first elevation, right of the last one the last elevation.
  double InterpolateGroundElevation(double x) const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  double FrameBottom() const override { return 0.725; }
  int NextFieldAfterStackedUnits(int id) const override;
  bool CheckExtent() override;
  void WriteExtent() override;
  void DefaultExtent() override;
  void DrawFigure(CDC& dc, const FacingFigureView& view) override;
  bool PointUnder(CPoint pt, double* x, double* y) const override;
  void OnOkCommand() override;

 private:
  // The segment tables for the From and To numbers; never beyond their 101 entries.
  void RebuildSegments();
  void OnPointNumberChanged(int id, int& number);
  void OnRemoval();

  int m_surfacePoints;  // predefined points in the copy (1..100)
  int m_infeasiblePoint;  // the first point of the leftmost segment without width, 0 when none
};
