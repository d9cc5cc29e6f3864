// The fill colours of the three soils of the simplified geometry, with a settings file that
// keeps them for later projects.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

// The settings file of the saved colours: three lines, reinforced, retained and foundation,
// each the colour in decimal followed by a carriage return and a line feed.
constexpr const char* SOIL_COLORS_FILE_NAME = "ColorSimple.INF";
constexpr COLORREF DEFAULT_SIMPLE_SOIL_COLOURS[3] = {8454143, 4227327, 28637};

// Writes the three colours; false when the file cannot be written.
bool WriteSimpleSoilColors(const COLORREF colours[3], int* error = nullptr);
// Reads the three colours into `colours` only when the whole file holds three colours.
enum class SoilColorsRead { OK, MISSING, INVALID };
SoilColorsRead ReadSimpleSoilColors(COLORREF colours[3]);

class CSimpleSoilColors : public COmvikDialog {
 public:
  enum { IDD = 614 };

  explicit CSimpleSoilColors(CWnd* parent = nullptr);

  int m_clientWidth, m_clientHeight;
  COLORREF m_pendingColour[3];  // reinforced, retained, foundation

 protected:
  BOOL OnInitDialog() override;
  void OnPaint() override;

  void OnChooseColor(int soil);
  void OnOkClicked();
  void OnDefault();
  void OnSaveForNewProjects();
  void OnRetrieveSavedColors();

 private:
  CRect SwatchRect(int soil) const;
  void InvalidateSwatches();
};
