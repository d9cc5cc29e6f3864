/*
 * Edits the fill colours of the three soils on a private copy and paints that copy as three
 * swatches. The copy is taken from the application object when the dialog opens, and only OK
 * writes it back, so choosing, restoring defaults or retrieving saved colours can still be
 * cancelled. Saving writes the copy to the settings file at once, whether or not OK follows. The
 * swatch rectangles are scaled from the client size recorded while painting.
 */
#include "input/SimpleSoilColors.h"

#include <vector>

#include "App.h"
#include "CommonDialogs.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "app/SettingsFiles.h"
#include "ui/SceneGround.h"
#include "input/ProjectFrameView.h"
#include "input/SoilColourFile.h"

namespace {

// Swatch rows as fractions of the client height (the hidden frames' places).
constexpr double kSwatchTop[3] = {0.10416666666666667, 0.17916666666666667, 0.25416666666666665};
constexpr double kSwatchBottom[3] = {0.16666666666666666, 0.24166666666666667, 0.31666666666666665};
constexpr double kSwatchLeft = 0.2916666666666667, kSwatchRight = 0.625;

// A line as the colour reader takes it: a decimal number, with nothing but blanks around it,
// of a colour the colour dialog can give.
bool ParseColour(const CString& line, COLORREF* colour) {
  if (line.GetLength() > 98) return false;
  int value = 0;
  // A colour reference keeps red, green and blue in its low three bytes, so 16777215 (0xFFFFFF) is
  // the largest value accepted, and 16777216 makes the line invalid.
  if (!ParseIntText(line, &value) || value < 0 || value > 0xFFFFFF) return false;
  *colour = static_cast<COLORREF>(value);
  return true;
}

}  // namespace

bool WriteSimpleSoilColors(const COLORREF colours[3], int* error) {
  return WriteSoilColourLines(SOIL_COLORS_FILE_NAME, colours, 3, error);
}

SoilColorsRead ReadSimpleSoilColors(COLORREF colours[3]) {
  std::vector<CString> lines;
  if (!ReadSettingsLines(SettingsFilePath(SOIL_COLORS_FILE_NAME), lines)) return SoilColorsRead::MISSING;
  if (lines.size() < 3) return SoilColorsRead::INVALID;
  // The lines are parsed into a local array first, so a bad third line cannot leave the caller
  // with two new colours and one old one.
  COLORREF read[3];
  for (int k = 0; k < 3; ++k)
    if (!ParseColour(lines[k], &read[k])) return SoilColorsRead::INVALID;
  for (int k = 0; k < 3; ++k) colours[k] = read[k];
  return SoilColorsRead::OK;
}

CSimpleSoilColors::CSimpleSoilColors(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Soil Colors", "Modify_Soil_Colors.htm"}),
      m_clientWidth(0),
      m_clientHeight(0),
      m_pendingColour{0, 0, 0} {
  OnCommandId(1041, [this] { OnChooseColor(0); });
  OnCommandId(1042, [this] { OnChooseColor(1); });
  OnCommandId(1043, [this] { OnChooseColor(2); });
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1108, [this] { OnSaveForNewProjects(); });
  OnCommandId(1109, [this] { OnRetrieveSavedColors(); });
}

BOOL CSimpleSoilColors::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // Works on a copy from here on; closing without OK simply drops it.
  for (int k = 0; k < 3; ++k) m_pendingColour[k] = theApp.m_soilColour[k];
  return TRUE;
}

// Scales the fractions to the client area and cuts to whole pixels. In a client area of 400 by
// 500, the first swatch runs from 116 to 250 across and from 52 to 83 down. Before a client size
// is known the rectangle is empty.
CRect CSimpleSoilColors::SwatchRect(int soil) const {
  const double w = m_clientWidth, h = m_clientHeight;
  return CRect(static_cast<int>(kSwatchLeft * w), static_cast<int>(kSwatchTop[soil] * h),
               static_cast<int>(kSwatchRight * w), static_cast<int>(kSwatchBottom[soil] * h));
}

void CSimpleSoilColors::OnPaint() {
  CPaintDC dc(this);
  // Has to come before the loop, because SwatchRect scales by these two members.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  for (int k = 0; k < 3; ++k) {
    CBrush brush(RebuiltColour(theApp, m_pendingColour[k]));
    dc.FillRect(SwatchRect(k), &brush);
  }
}

void CSimpleSoilColors::InvalidateSwatches() {
  // One rectangle from the first swatch's top left corner to the third's bottom right covers all
  // three, since they share their left and right edges and are ordered downwards. The gaps between
  // them are repainted too.
  const CRect r(SwatchRect(0).left, SwatchRect(0).top, SwatchRect(2).right, SwatchRect(2).bottom);
  InvalidateRect(&r, TRUE);
}

void CSimpleSoilColors::OnChooseColor(int soil) {
  CColorDialog colour(RGB(0, 0, 0), 0);
  // Cancelling the colour dialog keeps the pending colour; the repaint below then shows the same
  // swatch again.
  if (colour.DoModal() == IDOK) m_pendingColour[soil] = colour.GetColor();
  const CRect r = SwatchRect(soil);
  InvalidateRect(&r, TRUE);
}

void CSimpleSoilColors::OnOkClicked() {
  for (int k = 0; k < 3; ++k) theApp.m_soilColour[k] = m_pendingColour[k];
  EndDialog(IDOK);
}

void CSimpleSoilColors::OnDefault() {
  for (int k = 0; k < 3; ++k) m_pendingColour[k] = DEFAULT_SIMPLE_SOIL_COLOURS[k];
  InvalidateSwatches();
}

void CSimpleSoilColors::OnSaveForNewProjects() {
  int error = 0;
  // Saves the pending colours, not those of the open project, which may still differ until OK.
  if (!WriteSimpleSoilColors(m_pendingColour, &error)) ShowSoilColoursNotSaved(SOIL_COLORS_FILE_NAME, error);
}

void CSimpleSoilColors::OnRetrieveSavedColors() {
  // The reader fills the pending colours only when it returns OK, so the other two cases start
  // from the colours shown before.
  switch (ReadSimpleSoilColors(m_pendingColour)) {
    case SoilColorsRead::OK:
      break;
    case SoilColorsRead::MISSING:
      // With no saved file the built-in defaults take the place of the saved colours, and no
      // message appears.
      for (int k = 0; k < 3; ++k) m_pendingColour[k] = DEFAULT_SIMPLE_SOIL_COLOURS[k];
      break;
    case SoilColorsRead::INVALID:
      // A damaged file changes nothing.
      AfxMessageBox(CString("The saved colours in ") + SOIL_COLORS_FILE_NAME + " cannot be read.", MB_ICONEXCLAMATION);
      break;
  }
  InvalidateSwatches();
}
