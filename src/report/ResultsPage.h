// The set-up the results and layout pages share: the text font (190 twips) selected, the title
// font (200 twips, semibold) at hand, optionally a black pen and a white brush of their own, and
// an opaque white text background; everything restored as it was when the page ends.
#pragma once

#include "CString.h"
#include "DC.h"


class ResultsPage {
 public:
  // penWidth 0 keeps the pen the page header left selected; whiteBrush selects a white brush.
  ResultsPage(CDC* dc, int penWidth, bool whiteBrush);
  ~ResultsPage();
  ResultsPage(const ResultsPage&) = delete;
  ResultsPage& operator=(const ResultsPage&) = delete;

  void TextFont() { m_dc->SelectObject(&m_text); }
  void TitleFont() { m_dc->SelectObject(&m_title); }
  // A title or heading in the title font, then the text font again; a caption unless `always`.
  void Title(int x, int y, const CString& text, bool always = false);
  // A rule of the selected pen.
  void Rule(int x1, int y1, int x2, int y2);
  // A number "%.2f" ending at `rightX`.
  void Number(int rightX, int y, double value);
  // The shade of a critical row: a grey band from x = 800 as wide as a full stop, 164 blanks and
  // a full stop. The background stays grey for the cells of the row until Unshade.
  void Shade(int y);
  void Unshade();

  CDC* dc() const { return m_dc; }

 private:
  CDC* m_dc;
  CFont m_text, m_title;
  CPen m_pen;
  CBrush m_brush;
  CFont* m_oldFont = nullptr;
  CPen* m_oldPen = nullptr;
  CBrush* m_oldBrush = nullptr;
  bool m_ownPen = false, m_ownBrush = false;
  int m_oldBkMode = OPAQUE;
  COLORREF m_oldBkColor = RGB(255, 255, 255);
};

class COmvikApp;
// The toe's position added to printed coordinates: the toe's grid abscissa and ground elevation
// times the length factor in the general and tiered geometry, none in the simplified one.
struct ToeOffset {
  double x = 0.0, y = 0.0;
};
ToeOffset ReportToeOffset(const COmvikApp& app, double lengthFactor);
