// What the search-domain dialogs share. CRotationalDomainDialog holds the state and handlers the
// rotational domain dialogs of the simplified slope and of the general geometry have in common:
// the X1..X2 start range, the X3..X4 / Y3..Y4 / cluster exit range, the method and ROR, the
// picking of interval ends, the checks and write-back of OK and the restore of Cancel. Each
// dialog gives its ground, its picture and the frame in which it shows values.
//
// The free helpers serve every domain dialog with a picture: the client size before the first
// paint, the tool tips of the view buttons and the cursor read-out.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "Wnd.h"
#include "app/SearchDomainFit.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"
#include "input/UnitMembers.h"
#include "ui/OmvikDialog.h"
#include "ui/GeneralDomainPicture.h"

// Shows the message of a domain that misses the slope; true when there was one (OK and RUN then
// stop).
bool RefuseDomainOffSlope(const DomainMiss& miss);

// Control ids the search-domain dialogs share.
constexpr int kStartFromEdit = 1188, kStartToEdit = 1189;
constexpr int kPickExitFrom = 1190, kPickExitTo = 1191, kPickStartFrom = 1192, kPickStartTo = 1193;
constexpr int kFrame = 1194;  // the static that frames the picture
constexpr int kUnitsNote = 1206;
constexpr int kExclusionZone = 1101;

// The size of the picture: the painted one, or before the first paint the client area.
void DomainPictureSize(const CWnd& dlg, int paintedWidth, int paintedHeight, int& width, int& height);

// Repaints the frame of a general-geometry picture; before the first paint, the whole dialog.
void RedrawGeneralDomainFrame(CWnd& dlg, int paintedWidth, int paintedHeight, const GeneralDomainTransform& t);
// The picture frame given as fractions of the client area (left, top, right, bottom), in whole
// pixels of the painted size (before the first paint, of the client area), and its repaint.
CRect DomainFrameRect(const CWnd& dlg, int paintedWidth, int paintedHeight, double left, double top, double right,
                      double bottom);
void RedrawDomainFrame(CWnd& dlg, int paintedWidth, int paintedHeight, const CRect& frame);

// The view (zoom and shifts) of a domain dialog's picture into the project's view of the general
// or the simplified geometry, which the next picture of that geometry opens with.
void StoreDomainView(bool general, double scale, double shiftY, double shiftX);

// Rebuilds the analysis profile of the general (and tiered) or the simplified geometry, through
// the Main Menu when there is one.
void RebuildAnalysisProfile(bool general);

// A check box of the picture (gridlines, every trial surface): its flag flips between 0 and 1
// and `redraw` repaints.
void OnPictureCheck(CWnd& dlg, int id, int& flag, std::function<void()> redraw);

// The eight tool tips of the truncate, move, fit and zoom buttons (any earlier ones replaced).
void CreateViewToolTips(CWnd& dlg, CToolTipCtrl* (&tips)[8]);
// The tool tip of one of these buttons, created and active; the caller owns it.
CToolTipCtrl* CreateViewToolTip(CWnd& dlg, int buttonId);
void DeleteViewToolTips(CToolTipCtrl* (&tips)[8]);

// The X and Y read-outs of the cursor (display units), or "N/A" outside the picture; only the
// read-out controls are written back, so that a field being typed keeps its text.
void ShowDomainReadout(CWnd& dlg, bool inside, double xDisplay, double yDisplay, bool english, CString& xText,
                       CString& yText, int decimals = 2);
// The same for the general-geometry picture: inside its read-out area when the frame has a scale.
void ShowDomainReadout(CWnd& dlg, const GeneralDomainTransform& t, CPoint pt, double lengthFactor, bool english,
                       CString& xText, CString& yText, int decimals = 2);

// OK is the default button, so Enter in a field of `cycle` (field, next) lands on OK: the focus
// moves on to the next field. True only when OK itself has the focus and its checks may run.
struct FocusStep {
  int from, to;
};
bool OkButtonFocused(CDialog& dlg, std::span<const FocusStep> cycle);

// Runs a dialog that a domain dialog opens over its fields (the clusters of an "Other..." radio)
// and tells whether it was confirmed. The values behind the fields, `kept`, may move while it is
// up (the picture lays the clusters out into them); unless it was confirmed they are given back,
// so that the fields read as they did before it opened.
bool ConfirmedKeepingFields(std::initializer_list<double*> kept, const std::function<INT_PTR()>& run);

class COmvikApp;
struct DomainCircle;

// The circle search domain as a dialog shows it (display units, the exit and start abscissas and
// their elevations, each From then To, exit first), stored in metres from the toe (xt, yt).
struct ShownCircleDomain {
  double exitFrom, exitTo, startFrom, startTo;
  double exitFromY, exitToY, startFromY, startToY;
};
void StoreCircleDomain(COmvikApp& app, const ShownCircleDomain& d, double xt, double yt, double lengthFactor);

class CRotationalDomainDialog : public COmvikDialog, public UnitMembers {
 public:
  // Ground of the dialog's copy of the slope, in the frame the dialog keeps its values in.
  virtual double ProfileElevationAt(double x) const = 0;
  virtual double ProfileElevationAtStart(double x) const = 0;
  virtual double ProfileXAtElevation(double y) const = 0;
  // The exit-cluster points into m_clusterPointX / m_clusterPointY.
  virtual void ComputeExitClusterPoints() = 0;
  // One circle of the picture (metres from the toe, degrees), into the five circle members.
  virtual void ComputeTrialCircle(double xStart, double xExit, double exitAngle) = 0;

  void OnZoomIn();
  void OnZoomOut();

  // Interval values, display units.
  double m_startFrom, m_startTo;        // X1, X2 (edits 1188, 1189)
  double m_exitFrom, m_exitTo;          // X3, X4
  double m_exitFromEdit, m_exitToEdit;  // edits 1186, 1187: X3 and X4, or Y3 and Y4 in exit mode 1
  double m_startFromElevation, m_startToElevation, m_exitFromElevation, m_exitToElevation;
  int m_exitMode;        // radios 1347 / 1346 / 1348
  CString m_exitFromLabel, m_exitToLabel;
  int m_method;          // radios 1144 / 1145
  CString m_rorCaption;
  int m_showAllCircles;  // check 1147
  int m_showGridlines;   // check 1086
  CString m_unitsNote, m_cursorXText, m_cursorYText;
  int m_facingOn;
  int m_pickTarget;  // 0 none, 1 X3, 2 X4, 3 X1, 4 X2, 33 Y3, 44 Y4
  double m_viewScale, m_viewShiftY, m_viewShiftX;
  // Picture.
  int m_clientWidth, m_clientHeight;
  int m_pressX, m_pressY, m_releaseX, m_releaseY;
  double m_circleCentreX, m_circleCentreY, m_circleRadius, m_circleStartY, m_circleExitY;

 protected:
  CRotationalDomainDialog(int idd, CWnd* parent, const char* caption, double viewScale, double viewShiftY,
                          double viewShiftX);

  // The base's caption and label, then the unit factors.
  BOOL OnInitDialog() override;

  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;
  void OnLButtonDown(UINT flags, CPoint pt) override;

  // Repaints the picture after a change of the domain.
  virtual void RedrawPicture() = 0;

  // Facing elements need Comprehensive Bishop and ROR 0; the exclusion zone button goes with
  // its companion dialog.
  void ApplyFacingAndCompanions();
  void RecomputeElevations();
  // The circle through the start and exit points becomes the one drawn.
  void TakeTrialCircle(const DomainCircle& c);
  // The exit fields as the exit mode shows them (elevations or abscissas), the points of the exit
  // clusters, and the note on the unit of the X values.
  void ShowExitFields();
  void ReadFieldsQuietly();
  void RebuildRorCaption();
  void OpenRorChange(int method);
  void EnableExitControls(bool on);
  void OnKillFocusStart(bool from);
  void OnKillFocusExit(bool from);
  void OnPickButton(int target);
  void SetExitMode(int mode);
  void OnMethod(int method);
  void OnSelectN();
  void OnTruncate();
  // The zoom `zoom` without shifts, the whole client area repainted.
  void FitScreen(double zoom);
  // The X3..X4 exit range with its labels and Comprehensive Bishop, shown and repainted.
  void ResetExitRangeAndMethod();
  // The focus cycle and the checks of OK (after the fields were read, `read` telling whether
  // they all were numbers), the ranges taken from the toe at xt (display units); true when the
  // domain may be written back.
  bool AcceptDomainOnOk(bool read, double xt);
  // The ranges back into the project, relative to (xt, yt) in display units, with the method
  // and the exit mode.
  void WriteDomainBack(double xt, double yt);
  // The interval end being picked set from the point (xd, yd) of the picture (display units).
  void ApplyPick(double xd, double yd);
  // The start and exit points of the picture, and every trial circle through them when shown,
  // in metres from (xt, yt); the exit points are given back for the markers.
  std::vector<DomainPoint> DrawStartExitPoints(CDC& dc, const DomainMapping& map, double xt, double yt);
  // The X1 and X2 markers and those of the exit range (X3/X4, Y3/Y4, or the first and last of
  // the exit points).
  void DrawIntervalMarkers(CDC& dc, const DomainMapping& map, double xt, double yt,
                           const std::vector<DomainPoint>& exits);

  // What the dialog changed in the project before OK, restored by Cancel.
  double m_rorAtOpening;
  bool m_rorForced;
  double m_clusterXAtOpening[51], m_clusterYAtOpening[51];
  bool m_clustersConfirmed;
};
