// The re-run of one surface's two-part search, opened from the two-part results for a
// reinforcement layer or the foundation interface (m_rerunLayer, FOUNDATION_INTERFACE for the
// latter): its range X1..X2, the number N of segments and the wedge angles Zeta1, Zeta2 and their
// step. OK checks the six values in a fixed order and the layers against the tension-crack zone,
// and only then stores the surface's values and rebuilds the analysis profile; IDOK is the
// request to re-run that surface. The figure beside the fields follows the fields; the zoom and
// move buttons also write the results view of the project at once.
//
// The values are the fields and, as the figure draws them and OK checks them, the current
// values, which follow the fields when a field is left, on DEFAULT, TRUNCATE and a pick.
#pragma once

#include "search/DirectslideCommon.h"
#include "search/DirectslideFigure.h"

class CRerunDirectSlideDialog : public CDirectslideFigureDialog {
 public:

  void OnOkClicked();
  void OnKillFocusX1() override;
  void OnKillFocusX2() override;
  void OnKillFocusZeta();
  void OnTruncate();
  void OnDefault();
  void OnZoomIn();
  void OnZoomOut();
  void OnFitScreen();
  void OnMoveLeft() { Move(-5.0, 0.0); }
  void OnMoveRight() { Move(5.0, 0.0); }
  void OnMoveUp() { Move(0.0, -5.0); }
  void OnMoveDown() { Move(0.0, 5.0); }
  void OnGridlines();

  int m_rerunLayer;
  double m_zetaFrom, m_zetaTo, m_zetaStep;
  double m_curZetaFrom, m_curZetaTo, m_curZetaStep;

 protected:
  CRerunDirectSlideDialog(int idd, bool general, double viewScale, double viewShiftY, double viewShiftX,
                          CWnd* parent);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void ReadFieldsQuietly() override;
  void TakePick(int end, double x) override;
  bool GridFromWholeTop() const override { return true; }

  // The geometry's own parts. The current X1, X2 and N of the surface (display units).
  virtual double& CurX1() = 0;
  virtual double& CurX2() = 0;
  virtual int& CurSegments() = 0;
  // The current values from the project, and the copies the figure needs.
  virtual void LoadCurrent() = 0;
  // The front end of layer i, metres from the toe.
  virtual double FrontEnd(int i) const = 0;
  // X1, X2 and N of DEFAULT, display units.
  virtual void DefaultRange(double& x1, double& x2, int& n) const = 0;
  virtual double DefaultZetaStep() const = 0;
  // The layers' ranges in the frame of the crack zone (metres), the surface's current values in
  // place of its stored ones.
  virtual void RangesForCrack(double* x1, double* x2) const = 0;
  // The surface's X1 and X2 into the project (metres from the toe), each only when changed since
  // the opening, so that an untouched value keeps its stored value exactly.
  virtual void StoreRange(bool x1, bool x2) = 0;
  virtual void BuildProfile() = 0;
  virtual double FitZoom() const = 0;

  // The six fields become the current values.
  void TakeFields();
  void ShowCurrent();
  void Move(double dx, double dy);
  // The checks of OK in their order: false after the first failing one showed its message.
  bool CheckValues();

  bool m_general;
  double m_openedX1, m_openedX2;
  CBitmapButton m_faces[10];
};
