// What the two direct-sliding search-domain dialogs have in common. For every reinforcement
// layer and for the foundation interface at toe level (entry FOUNDATION_INTERFACE) the user
// sets the range X1..X2 of trial points and the number N of segments between them; the entry is
// picked on a narrow grid (or with the Toe button) and edited in three fields. DEFAULT derives
// the ranges from the reinforcement layout, OK checks them in a fixed order, looks at the
// tension-crack zone and only then stores the tables and the view and rebuilds the analysis
// profile. The picture beside the fields shows the slope, the layers, the trial points and, on
// request, the fan of trial wedges; X1 or X2 can be picked in it.
//
// The dialogs work in display units: X times the length factor, from the toe in the simplified
// geometry and absolute in the general one (the project stores both from the toe). Each
// geometry gives its stored tables, its picture and its checks.
#pragma once

#include <functional>

#include "Grid.h"
#include "search/DirectslideCommon.h"
#include "search/DirectslideFigure.h"

class CDirectslideDomainDialog : public CDirectslideFigureDialog {
 public:

  void OnOkClicked();
  void OnToe();
  void OnGridClick(long col, long row);
  void OnKillFocusX1() override;
  void OnKillFocusX2() override;
  void OnTruncate();
  void OnTabulatedInput();
  void OnExcludingLayers();
  void OnZoomIn();
  void OnZoomOut();
  void OnFitScreen();
  void OnMoveLeft() { Move(-MoveStep(), 0.0); }
  void OnMoveRight() { Move(MoveStep(), 0.0); }
  void OnMoveUp() { Move(0.0, -MoveStep()); }
  void OnMoveDown() { Move(0.0, MoveStep()); }
  void OnDefault();

  double m_trialX1[101], m_trialX2[101];  // display units
  int m_trialSegments[101];
  int m_selectedLayer;
  CString m_slidingOptionText;
  int m_showAllWedges;
  CFpspread1 m_grid;
  int m_facingOn;
  double m_wedgeGroundX, m_wedgeGroundY;

 protected:
  // Which geometry, as the dialogs differ.
  struct Kind {
    bool general;
    const char* title;
    const char* foundationTitle;
  };
  CDirectslideDomainDialog(int idd, const Kind& kind, double viewScale, double viewShiftY, double viewShiftX,
                           CWnd* parent);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnPaint() override;
  void ReadFieldsQuietly() override;
  void TakePick(int end, double x) override;
  bool GridFromWholeTop() const override { return false; }

  // The geometry's own parts. Stored tables of X (metres from the toe).
  virtual double* StoredX1() const = 0;
  virtual double* StoredX2() const = 0;
  // The front end of layer i, metres from the toe.
  virtual double FrontEnd(int i) const = 0;
  // The copies the picture works on, taken at opening.
  virtual void CopyGeometry() = 0;
  // DEFAULT's ranges of the layers in use and of the foundation, in the working tables.
  virtual void DefaultEntries() = 0;
  // The checks of OK in their order: false after the first failing one showed its message.
  virtual bool CheckEntries() = 0;
  virtual void BuildProfile() = 0;
  virtual double MoveStep() const = 0;
  // Zoom repaints the frame (general) or the whole client area (simplified).
  virtual bool ZoomRepaintsFrame() const = 0;
  virtual double FitZoom() const = 0;

  // X1 and X2 are shown as (stored + toe X) x factor. Metres from the toe of a working abscissa.
  double FromToe(double display) const { return display / m_lengthFactor - m_toeX; }
  double Elevation(int entry) const;
  void ShowEntry();
  void Move(double dx, double dy);
  // Trial points of every layer and of the foundation, then the entry being edited; `between`
  // draws what comes after the layers' points.
  void DrawDomainPoints(CDC& dc, const DomainMapping& toe, const std::function<void()>& between);
  // The fan of every layer (grey) and of the foundation (black); `ground` (front, elevation, x,
  // angle) ends a wedge line.
  using GroundOfLine = std::function<WedgeGroundPoint(double front, double elevation, double x, double angle)>;
  void DrawFan(CDC& dc, const DomainMapping& toe, bool pixelStart, const GroundOfLine& ground);

  Kind m_kind;
  // The working X as the dialog opened: an entry left as it was keeps its stored value exactly.
  double m_openedX1[101], m_openedX2[101];
  CBitmapButton m_faces[11];
};
