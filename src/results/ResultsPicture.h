// What the graphic results dialogs share about their picture: the view transform for a client
// area, the view buttons, the outlines of the three soils of the simplified slope in pixels, and
// the hit tests of the right-click change (a reinforcement layer, a soil) and of the cursor
// shapes. The rotational and the two-part results use them with their own area fractions.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

class CBitmapButton;
struct PrintFrame;
class CCmdUI;
class CDialog;
class COmvikApp;
struct SafetyMapClasses;

// The picture of a results dialog for one client size: pixels per metre (0 when the project
// gives no usable scale), the pixel of the world origin (general geometry; the toe in the
// simplified geometry), the pixel of the toe and the drawing area.
struct ResultsFrame {
  double s = 0.0;
  double ox = 0.0, oy = 0.0;
  double xt = 0.0, yt = 0.0;
  double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;
  bool Usable() const { return s > 0.0; }
  // Strictly inside the drawing area.
  bool Inside(CPoint p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
};

// The drawing area as fractions of the client size and, in the simplified geometry, the toe.
struct ResultsLayout {
  double areaLeft = 0.0, areaRight = 1.0, areaTop = 0.0, areaBottom = 1.0;
  double toeAtX = 0.45, toeAtY = 0.6;
};

// Simplified geometry: s = h / H x 0.25 x zoom, the toe at (toeAtX w + shiftX, toeAtY h + shiftY).
// General and tiered geometry: s = areaBottom h / (frame height) x zoom, the shifts acting once in
// metres and once in pixels.
// Drawn for printing, the picture leaves the safety-map legend a column of its own at its left:
// the drawing area starts right of it, and the slope is drawn smaller by the same proportion.
ResultsFrame ResultsFrameFor(const COmvikApp& app, double slopeHeight, double zoom, double shiftX, double shiftY,
                             const ResultsLayout& layout, int width, int height);
// The left side of the drawing area (a fraction of `width`) of a picture drawn for printing, right
// of the legend's column; `areaLeft` on the screen.
double PrintAreaLeft(double areaLeft, int width);

// How far a chart at the top of a results picture, its top `chartTop` pixels down, stands lowered
// so that it starts a few pixels below the shown controls `ids` of `dlg` (0 when it already does).
int ChartDropBelowControls(const CDialog& dlg, std::initializer_list<int> ids, double chartTop);
// How far a chart standing in `chart` (client pixels, its labels included) is lowered so that it
// keeps a few pixels clear of every control `dlg` shows: the least drop that finds such a place
// above the client area's bottom, and -1 when there is none.
// The picture's own boxes `taken` (client pixels) count as controls.
int ChartDropClearOfControls(const CDialog& dlg, const CRect& chart, std::vector<CRect> taken = {});

// The seven picture buttons of a results window, in the order their faces are loaded: zoom in and
// out, fit, moves left, right, up and down.
extern const int kResultsViewButtons[7];
void LoadResultsViewButtons(CDialog& dlg, CBitmapButton (&buttons)[7]);

// The seven view buttons (zoom by 1.1, fit, moves of 10 pixels or 2 metres); zoom and moves are
// also written to the project's results view. False for any other id.
bool ApplyResultsViewButton(COmvikApp& app, int id, bool simplified, double& zoom, double& shiftX, double& shiftY);

// The simplified slope the outlines are built from (metres, degrees).
struct ZoneSlope {
  double height = 0, faceAngle = 0, crestA = 0, crestB = 0, backslopeAngle = 0, toeSlopeAngle = 0;
  double maxLayerLength = 0;
};

// The three outlines in pixels: 0 the ground surface, 1 the back of the reinforced zone (the
// retained soil), 2 the toe level (the foundation); the entries after an outline's points repeat
// its first point.
struct ZoneOutlines {
  int x[3][30] = {};
  int y[3][30] = {};
  int count[3] = {};
};
void BuildZoneOutlines(const ResultsFrame& f, const ZoneSlope& slope, ZoneOutlines& out);

// The reinforcement layer 0 .. layers - 1 whose line passes within a pixel of the point (the
// highest index wins), or -1.
int ReinforcementLayerAt(const COmvikApp& app, const ResultsFrame& f, int layers, const double* lengths, CPoint pt);

// Simplified geometry: 3 foundation, 2 retained, 1 reinforced soil under the point, else -1.
int SimplifiedSoilAt(const ResultsFrame& f, const ZoneOutlines& zones, CPoint pt);

// General and tiered geometry: the deepest soil boundary above the point, 0-based, or -1. The
// grid copies hold the grid from index 1; their edge entries are set here to the drawing area.
// mouseX and mouseY receive the point in pixels from the world origin, y upwards.
int GeneralSoilAt(const COmvikApp& app, const ResultsFrame& f, double gridX[105], double gridY[25][105], CPoint pt,
                  int& mouseX, int& mouseY);

// The saved view of a geometry kind (zoom, vertical and horizontal shift), which every graphical
// dialog of that kind shares: the simplified one, or the general and tiered one.
void LoadSavedView(const COmvikApp& app, bool simplified, double& zoom, double& shiftY, double& shiftX);
void StoreSavedView(COmvikApp& app, bool simplified, double zoom, double shiftY, double shiftX);

// The captures of a results dialog: its picture written with the `count` controls of `hidden`
// hidden meanwhile, each shown again as it was; true when the file was written.
bool CaptureWithControlsHidden(CDialog& dlg, const int* hidden, std::size_t count, const CString& path,
                               const PrintFrame* print = nullptr);
// "&Capture Screen as Bitmap File": the note on captures, then the file the user chooses; false
// when the user chose none.
bool CaptureToChosenFile(CDialog& dlg, const int* hidden, std::size_t count);
// "Capture Safety Map for Printout": the picture as `fileName` in the settings folder, drawn for
// the report's page and framed to `frame`, the part of the picture that holds the slope, the map
// and its legend; only a written file sets `readyFlag` for the report and shows the note on
// captures.
void CaptureSafetyMapForReport(CDialog& dlg, const int* hidden, std::size_t count, const char* fileName,
                               int& readyFlag, const PrintFrame& frame);

// The text of the DISPLAY item of the normal-stress diagram by water and stress mode.
CString NormalStressItemText(const COmvikApp& app);

// The DISPLAY items the two wedge results menus share: slices, normal stress, water pressure, line
// of thrust, all of the above, the safety map (its command `safetyMapCommand`) and its capture.
// Any other item is left as it is.
struct WedgeMenuState {
  int slices, stress, waterPressure, thrustLine, safetyMap;
};
void UpdateWedgeMenuItem(CCmdUI* ui, const COmvikApp& app, UINT safetyMapCommand, const WedgeMenuState& state);

// The common grid copied one place to the right (slots 1 to 104), as the picks of the general
// geometry take it.
void CopyCommonGridShifted(const COmvikApp& app, double (&x)[105], double (&y)[25][105]);
// Stored safety-map settings that cannot serve: a maximum of exactly 100 becomes 5 x minFs (when
// there is a smallest factor of safety to take), a maximum of 0 or less 5, an increment of 100 or
// more 0.1.
void MendSafetyMapSettings(COmvikApp& app, double minFs, bool hasMinFs);

// What a results picture window prepares as it opens: the safety map's working copy of the trials
// (`refill`) and its stored settings mended, the grid copies for the picks, and in the simplified
// geometry, whose picture has no scale bar, the scale check box hidden and captioned "Hide Scale".
void OpenResultsPicture(CDialog& dlg, COmvikApp& app, void (*refill)(COmvikApp&), double minFs, bool hasMinFs,
                        double (&gridX)[105], double (&gridY)[25][105], CString& scaleCaption);

// The water-pressure diagram can be shown: there is water and the stresses are not total ones.
bool WaterPressureShown(const COmvikApp& app);

// Shows or hides the controls `ids`; the scale check box stays hidden in the simplified geometry,
// whose picture has no scale bar.
void ShowPictureControls(CDialog& dlg, const int* ids, std::size_t count, bool show);

// The available tensile resistance of the first `count` layers copied from the project into the
// dialog's abscissas x[0..3] and values t[0..3]; returns the largest value, at least 0.001.
double CopyAvailableTension(const COmvikApp& app, int count, double* const (&x)[4], double* const (&t)[4]);

// The safety-map classes the project stores (mode, bounds, classes shown) over minFs .. maxFs.
SafetyMapClasses ProjectSafetyMapClasses(const COmvikApp& app, double minFs, double maxFs);

// The safety map switched from the menu: an earlier capture no longer counts for the report
// (`readyFlag`), `shown` flips, a search larger than the store is said (Warning 3300, titled
// `warningTitle` where not 0), and a map switched on refills the working copy of the trials and
// asks for its range: `top` receives the upper end of the ten classes, and a declined map is off.
void SwitchSafetyMap(COmvikApp& app, int& readyFlag, int& shown, bool storeExceeded, int warningTitle,
                     void (*refill)(COmvikApp&), double minFs, double& top);

// Every detail of the critical surface on, or, when the `details` are all on already, all off;
// the water pressure goes with them where it can be shown.
void ToggleAllDetails(const COmvikApp& app, std::initializer_list<int*> details, int& waterPressure);

// The pointer read-out "X = ..", "Y = .." of the two wedge pictures (N/A outside the area).
void ResultsPointerReadout(const COmvikApp& app, const ResultsFrame& f, CPoint pt, double lengthFactor,
                           bool english, CString& xText, CString& yText);
