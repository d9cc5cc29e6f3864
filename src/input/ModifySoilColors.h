// The fill colours of the 25 soil layers of the general geometry, with a settings file that keeps
// a colour set for new projects.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

// The settings file of the saved set: 25 lines, layer 1 first, each the colour in decimal
// followed by a carriage return and a line feed.
constexpr const char* LAYER_COLORS_FILE_NAME = "NewColorSet.INF";

// Writes the 25 colours; false when the file cannot be written.
bool WriteLayerColors(const COLORREF colours[25], int* error = nullptr);
// Reads the saved set into `colours`: false, changing nothing, when the file cannot be read. A
// line without a colour, and every layer past the end of a short file, takes the colour before it.
bool ReadLayerColors(COLORREF colours[25]);

class CModifySoilColors : public COmvikDialog {
 public:
  enum { IDD = 637 };

  explicit CModifySoilColors(CWnd* parent = nullptr);

  COLORREF m_colour[25];
  int m_clientWidth, m_clientHeight;

 protected:
  BOOL OnInitDialog() override;
  void OnPaint() override;

  void OnPickColour(int layer);  // 1-based
  void OnDefault();
  void OnSaveForNewProjects();
  void OnRetrieveSavedColors();
  void OnOkClicked();

 private:
  void InvalidateSwatches();
};

// The button that picks the colour of `layer` (1-based).
int SoilColorButtonId(int layer);
