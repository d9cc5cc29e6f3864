// The part the direct-sliding search-domain dialogs and the re-run dialogs share: a figure of
// the slope drawn at fractions of the client area, its view (zoom and shifts), the gridlines,
// the read-out under the cursor, and the pick of X1 or X2 with the mouse. Each dialog gives the
// mapping of its geometry, draws the figure and takes a picked value.
#pragma once

#include <functional>

#include "Wnd.h"
#include "search/DirectslideCommon.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"
#include "ui/GeneralDomainPicture.h"
#include "ui/SimplifiedSlopePicture.h"

class CDirectslideFigureDialog : public COmvikDialog, public UnitMembers {
 public:
  enum { PICK_NONE = 0, PICK_X1 = 1, PICK_X2 = 2 };

  int m_pickEnd;
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  int m_showGridlines;
  CString m_cursorXText, m_cursorYText;
  int m_numReinfLayers;
  double m_maxReinfLength;  // metres
  int m_clientWidth, m_clientHeight;
  double m_frameLeft, m_frameRight, m_frameTop, m_frameBottom, m_originXFraction, m_originYFraction;
  // The range being edited: X1 and X2 (display units) and N.
  double m_x1, m_x2;
  int m_segments;
  CString m_layerTitle, m_unitX1, m_unitX2;

 protected:
  CDirectslideFigureDialog(int idd, const char* caption, const char* helpTopic, double viewScale, double viewShiftY,
                           double viewShiftX, CWnd* parent);

  // The range's fields, the read-outs and the gridlines; each dialog exchanges its own after them.
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;

  // The mapping of metres from the toe to pixels for the client size of the last paint; false
  // when the geometry gives no scale (only the gridlines are drawn then, and nothing is read or
  // picked).
  virtual bool Mapping(DomainMapping& toe) const = 0;
  virtual void PaintFigure(CDC& dc, const DomainMapping& toe) = 0;
  // The fields as they stand, without a prompt.
  virtual void ReadFieldsQuietly() = 0;
  // Leaving X1 or N, and leaving X2.
  virtual void OnKillFocusX1() = 0;
  virtual void OnKillFocusX2() = 0;
  // X1 (PICK_X1) or X2 picked, display units rounded to a tenth.
  virtual void TakePick(int end, double x) = 0;
  virtual int ReadoutDecimals() const { return 2; }
  // The gridlines start at the whole pixel above the area's top.
  virtual bool GridFromWholeTop() const = 0;

  // The crack zone in the frame of the layers' ranges.
  virtual CrackZone Crack() = 0;
  // With a tension crack, the layers' ranges about to be stored (filled by `ranges`) looked at
  // against the crack zone: true when a point lies in it (its message shown), and OK stores nothing.
  bool RangesHitCrackZone(const std::function<void(double* x1, double* x2)>& ranges);

  // Display factors and unit labels of the unit system; the largest layer length.
  void ReadUnitsAndLayers();
  // Repaints the drawing area (before the first paint: the whole dialog).
  void RedrawFrame();
  // The 15-pixel gridlines of the drawing area, when shown.
  void DrawGridlines(CDC& dc) const;
  // The mapping of a simplified slope of height `slopeHeight` (metres), and of the general
  // geometry's picture with the toe of `ground`; false without a scale.
  bool SimplifiedMapping(double slopeHeight, DomainMapping& toe) const;
  bool GeneralMapping(const GeneralDomainGround& ground, DomainMapping& toe) const;
  // The transform of the general geometry's picture in the drawing area.
  GeneralDomainTransform GeneralTransform() const;
  // The simplified slope under the trial points: ground, gridlines, loads, layers and axes.
  void DrawSlopeUnderPoints(CDC& dc, SimplifiedSlopePicture& picture) const;
  // The picture of the simplified slope placed in the drawing area with the mapping `toe`.
  SimplifiedPictureParams SimplifiedPicture(const DomainMapping& toe) const;

  // The toe of the display frame (metres): absolute in the general geometry, 0 in the simplified.
  double m_toeX, m_toeY;
};
