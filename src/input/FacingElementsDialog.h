// What the two facing dialogs share: the facing parameters (type, unit weight, depth and height
// of a unit, the strength of the interfaces between stacked units and with the foundation) as
// working copies in display units, their eleven checks and write-back on OK, the Enter chain,
// TRUNCATE, DEFAULT, the two notes, the hidden "Blocks"/"Panels" choice that shows or hides the
// unit height, the cursor read-out and the figure beside the fields. The simplified-geometry
// dialog and the Top-Down dialog differ in their figure, the extent of the facing and its checks.
#pragma once

#include <array>

#include "Wnd.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "res/ControlIds.h"
#include "ui/FacingFigures.h"

class CFacingElementsDialog : public COmvikDialog, public UnitMembers {
 public:
  int m_clientWidth, m_clientHeight;
  // The view of the figure, set by the opener and never written back.
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  double m_frameRight, m_frameLeft, m_frameBottom, m_frameTop, m_originX, m_originY;
  int m_numReinfLayers;
  CString m_cursorXText, m_cursorYText;  // 1178, 1177
  int m_facingType;                      // radios 1025 / 1026
  double m_unitWeight, m_unitDepth, m_unitHeight;  // Gamma-u, Wu, Hu in display units
  CString m_unitText[5];                 // 1041, 1042, 1043, 1051, 1057
  double m_stackedUnits[4];              // C b-b (display units), Delta b-b, Fs on C b-b, Fs on Delta b-b
  double m_unitFoundation[4];            // C b-f (display units), Delta b-f, Fs on C b-f, Fs on Delta b-f

  static constexpr int IDC_UNIT_WEIGHT = 1023;
  static constexpr int IDC_UNIT_DEPTH = 1024;
  static constexpr int IDC_UNIT_HEIGHT = 1028;
  static constexpr int IDC_UNIT_HEIGHT_CAPTION = 1044;
  static constexpr int IDC_UNIT_HEIGHT_UNIT = 1043;
  static constexpr int IDC_BLOCKS = 1025;
  static constexpr int IDC_PANELS = 1026;
  static constexpr int IDC_STACKED_FIRST = 1045;     // 1045 .. 1048
  static constexpr int IDC_FOUNDATION_FIRST = 1053;  // 1053 .. 1056
  static constexpr int IDC_NOTE_STACKED = 1060;
  static constexpr int IDC_NOTE_FOUNDATION = 1320;

 protected:
  CFacingElementsDialog(UINT templateId, const char* caption, CWnd* parent);

  // What the two dialogs add.
  virtual double FrameBottom() const = 0;
  // Enter moves the focus from Gamma-u through Wu, Hu and the four b-b fields; from the last of
  // them on, each dialog has its own chain. 0 when Enter does nothing in `id`.
  int NextField(int id) const;
  virtual int NextFieldAfterStackedUnits(int id) const = 0;
  // Checks after the eleven value checks; false after one showed its message.
  virtual bool CheckExtent() { return true; }
  // Writes what the dialog adds after the facing parameters.
  virtual void WriteExtent() {}
  virtual void DefaultExtent() {}
  virtual void DrawFigure(CDC& dc, const FacingFigureView& view) = 0;
  // Metres under the pixel, in the figure's frame; false outside the drawing area or without a
  // scale.
  virtual bool PointUnder(CPoint pt, double* x, double* y) const = 0;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;

  // OK and Enter: the fields are read and the project marked modified whatever follows.
  virtual void OnOkCommand();
  // Reads the numbers of the fields without a prompt for a field that holds none.
  void ReadFieldsQuietly();
  void InvalidateDrawingArea();
  // The figure's view with the units as typed, Wu and Hu in metres.
  FacingFigureView FigureView() const;
  // Strictly inside the drawing area, each bound truncated to whole pixels.
  bool InsideDrawingArea(CPoint pt) const;

 private:
  void OnFacingType(int type);
  void OnTruncate();
  void OnDefault();
  // The eleven checks in their order; false after one showed its message and moved the focus.
  bool CheckValues();
  void WriteValues();
  // The eleven values: field, working copy, project member and display factor.
  struct Value {
    int id;
    double* shown;
    double* stored;
    double factor;
  };
  std::array<Value, 11> Values();

  CBitmapButton m_truncateButton;
  // Each field's number as it stood after the opening: a field the user did not change gives
  // back the project's value exactly.
  double m_shownAtOpening[11] = {};
};
