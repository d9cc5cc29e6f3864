/*
 * Draws 25 colour swatches and moves the colour set between the application object, the working
 * copy m_colour and a settings file. The constructor copies the project's colours in and OK copies
 * them out; picking, Default and Retrieve change only the working copy. Saving writes the working
 * copy to the file and does not depend on OK. OnPaint draws the swatches straight onto the dialog,
 * so a new colour shows only after an invalidation.
 */
#include "input/ModifySoilColors.h"

#include <algorithm>
#include <vector>

#include "CommonDialogs.h"
#include "app/AppGeneralMembers.h"
#include "app/SettingsFiles.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"
#include "ui/SceneGround.h"
#include "input/ProjectFrameView.h"
#include "input/SoilColourFile.h"

namespace {

constexpr int kSave = 1108, kRetrieve = 1109;
constexpr int kSwatchHeight = 25;
// Fractions of the client area: ten rows 0.072 apart and three columns, each 0.2 wide.
constexpr double kRowTop[10] = {0.1, 0.172, 0.244, 0.316, 0.388, 0.46, 0.532, 0.604, 0.676, 0.748};
constexpr double kColumnLeft[3] = {0.05, 0.38, 0.71};
constexpr double kColumnRight[3] = {0.25, 0.58, 0.91};

// The number at the start of a line, as a colour; false when the line holds none or the number
// is no colour.
bool ParseColourLine(const CString& line, COLORREF* colour) {
  int value = 0;
  // A COLORREF uses 24 bits for its colour, so 0 to 16777215 are accepted. On false the caller's
  // colour stays untouched, which ReadLayerColors relies on.
  if (!ScanLeadingInteger(line, &value) || value < 0 || value > 0xFFFFFF) return false;
  *colour = static_cast<COLORREF>(value);
  return true;
}

}  // namespace

int SoilColorButtonId(int layer) {
  // Id 1051 is passed over: layer 10 has 1050 and layer 11 has 1052.
  if (layer <= 10) return 1040 + layer;
  return 1041 + layer;  // 1052 for layer 11 to 1066 for layer 25
}

bool WriteLayerColors(const COLORREF colours[25], int* error) {
  return WriteSoilColourLines(LAYER_COLORS_FILE_NAME, colours, 25, error);
}

bool ReadLayerColors(COLORREF colours[25]) {
  std::vector<CString> lines;
  if (!ReadSettingsLines(SettingsFilePath(LAYER_COLORS_FILE_NAME), lines)) return false;
  // Carried from line to line. Lines "255", "x" and "65280" give layers 1 to 3 the colours 255,
  // 255 and 65280, and layers 4 to 25 repeat 65280. A first line without a colour gives black.
  COLORREF value = 0;
  for (int k = 0; k < 25; ++k) {
    if (k < static_cast<int>(lines.size())) ParseColourLine(lines[static_cast<size_t>(k)], &value);
    colours[k] = value;
  }
  return true;
}

CModifySoilColors::CModifySoilColors(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Soil Colors", "Modify_Soil_Colors.htm"}), m_clientWidth(0), m_clientHeight(0) {
  std::copy(theApp.m_soilColour, theApp.m_soilColour + 25, m_colour);
  for (int layer = 1; layer <= 25; ++layer) OnCommandId(SoilColorButtonId(layer), [this, layer] { OnPickColour(layer); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kSave, [this] { OnSaveForNewProjects(); });
  OnCommandId(kRetrieve, [this] { OnRetrieveSavedColors(); });
  OnCommandId(IDOK, [this] { OnOkClicked(); });
}

BOOL CModifySoilColors::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  return TRUE;
}

void CModifySoilColors::OnPaint() {
  CPaintDC dc(this);
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const double w = m_clientWidth, h = m_clientHeight;
  for (int k = 0; k < 25; ++k) {
    // Filled column by column: k = 13, layer 14, lands in column 1, row 3, and the last column
    // holds only layers 21 to 25.
    const int column = k / 10, row = k % 10;
    const int top = static_cast<int>(kRowTop[row] * h);
    const CRect r(static_cast<int>(kColumnLeft[column] * w), top, static_cast<int>(kColumnRight[column] * w),
                  top + kSwatchHeight);
    CBrush brush(RebuiltColour(theApp, m_colour[k]));
    dc.FillRect(r, &brush);
  }
}

void CModifySoilColors::InvalidateSwatches() {
  // Reaches past the last column, which ends at 0.91 of the width, and the last row, which starts
  // at 0.748 of the height.
  const CRect r(0, 0, static_cast<int>(0.99 * m_clientWidth), static_cast<int>(0.95 * m_clientHeight));
  InvalidateRect(&r, TRUE);
}

void CModifySoilColors::OnPickColour(int layer) {
  CColorDialog colour(RGB(0, 0, 0), 0);
  if (colour.DoModal() == IDOK) m_colour[layer - 1] = colour.GetColor();
  InvalidateSwatches();
}

void CModifySoilColors::OnDefault() {
  std::copy(DEFAULT_SOIL_LAYER_COLOURS, DEFAULT_SOIL_LAYER_COLOURS + 25, m_colour);
  Invalidate(TRUE);
}

void CModifySoilColors::OnSaveForNewProjects() {
  int error = 0;
  if (!WriteLayerColors(m_colour, &error)) ShowSoilColoursNotSaved(LAYER_COLORS_FILE_NAME, error);
}

void CModifySoilColors::OnRetrieveSavedColors() {
  if (!ReadLayerColors(m_colour)) {
    // Without a saved set: the first ten default colours, then 11000 to 25000 in steps of 1000.
    std::copy(DEFAULT_SOIL_LAYER_COLOURS, DEFAULT_SOIL_LAYER_COLOURS + 10, m_colour);
    for (int layer = 11; layer <= 25; ++layer) m_colour[layer - 1] = static_cast<COLORREF>(11000 + 1000 * (layer - 11));
  }
  InvalidateSwatches();
}

void CModifySoilColors::OnOkClicked() {
  std::copy(m_colour, m_colour + 25, theApp.m_soilColour);
  EndDialog(IDOK);
}
