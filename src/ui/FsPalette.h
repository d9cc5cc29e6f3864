// The factor-of-safety palette of the graphic results dialogs: ten colour classes from red
// (class 0, the lowest factors of safety) to blue (class 9), their pens and brushes, the safety-map
// legend and the rule that sorts a trial's factor of safety into a class.
#pragma once

#include <vector>

#include "CString.h"
#include "DC.h"
#include "app/AppConstants.h"

constexpr int FS_CLASS_COUNT = 10;
constexpr int FS_CLASS_PEN_WIDTH = 3;  // pixels

// The colour of class k (0..9); classes outside the range take the nearest end.
COLORREF FsClassColour(int k);

// The ten classes of one safety map. Modes 0 and 1 divide [minFs, maxFs] into ten equal classes;
// any other mode takes the eleven bounds and the ten switches.
struct SafetyMapClasses {
  int mode = 0;
  double minFs = 0.0, maxFs = 1.0;
  const double* bounds = nullptr;  // [11], mode 2
  const int* classOn = nullptr;    // [10], mode 2
  bool Uniform() const { return mode == 0 || mode == 1; }
  double Width() const { return (maxFs - minFs) / 10.0; }
  // Lower limit a factor of safety must exceed to be drawn in class k (uniform classes).
  double UniformLower(int k) const { return maxFs - (10 - k) * Width(); }
  // Whether a trial of factor of safety `fs` is drawn in the pass of class k; a trial is offered
  // to the passes from class 9 down and drawn in the first that takes it.
  bool Takes(int k, double fs) const;
  // The class a trial of factor of safety `fs` is drawn in, the first from class 9 down whose
  // pass takes it; -1 for none.
  int ClassOf(double fs) const;
};

// Pens (3 pixels, class 3 `class3Width`) and brushes of the ten classes, made for one paint.
struct FsPaletteTools {
  explicit FsPaletteTools(int class3Width = 3);
  CPen pens[FS_CLASS_COUNT];
  CBrush brushes[FS_CLASS_COUNT];
};

// Where the legend stands: class k's box spans boxLeft..boxRight and from base - k boxHeight up by
// boxHeight; its value stands at labelX, labelRise above the box's lower edge, and the upper value
// of a class at the place of the next box's value; the title stands titleRise above the top of the
// ten boxes. The default is the fixed legend below.
struct SafetyMapLegendPlace {
  double boxLeft = 50, boxRight = 100, base = 450, boxHeight = 30;
  double labelX = 120, labelRise = 7;
  double titleX = 50, titleRise = 23;
};

// The legend at fixed pixels: ten boxes from x 50 to 100, 30 high, class 0 from y 420 to 450 up
// to class 9 from 150 to 180; the class values at x 120, 7 pixels above their row lines; `title` at
// (titleX, 127). Uniform classes write ">" and the upper value at (120, 143). In mode 2 a class that is
// switched off is an empty grey box outlined with its pen, without values. Texts take the DC's
// current text colour; the grey brush is left selected after a switched-off class. The values
// have 2 decimals, or as many more (up to 6) as tell classes of a narrow range apart.
void DrawSafetyMapLegend(CDC& dc, const SafetyMapClasses& classes, const CString& title, int titleX,
                         FsPaletteTools& tools, CBrush& greyBrush);
void DrawSafetyMapLegend(CDC& dc, const SafetyMapClasses& classes, const CString& title,
                         const SafetyMapLegendPlace& place, FsPaletteTools& tools, CBrush& greyBrush);

// The trials of a safety map, from class 9 down so that the lowest factors of safety lie on top:
// each trial k < n whose factor of safety in `fs` the class takes is drawn by draw(k) in the class's
// pen and marked FS_DRAWN in `fs`, so it is drawn once; endClass() follows each class's pass. The
// caller's pen is selected again at the end.
template <typename Draw, typename EndClass>
void DrawSafetyMapTrials(CDC& dc, const SafetyMapClasses& classes, FsPaletteTools& tools, double* fs, int n,
                         Draw draw, EndClass endClass) {
  CPen* old = nullptr;
  for (int k = FS_CLASS_COUNT - 1; k >= 0; --k) {
    if (!classes.Uniform() && (!classes.classOn || classes.classOn[k] != 1)) continue;
    CPen* was = dc.SelectObject(&tools.pens[k]);
    if (!old) old = was;
    for (int i = 0; i < n; ++i) {
      if (!classes.Takes(k, fs[i])) continue;
      fs[i] = FS_DRAWN;
      draw(i);
    }
    endClass();
  }
  if (old) dc.SelectObject(old);
}
template <typename Draw>
void DrawSafetyMapTrials(CDC& dc, const SafetyMapClasses& classes, FsPaletteTools& tools, double* fs, int n,
                         Draw draw) {
  DrawSafetyMapTrials(dc, classes, tools, fs, n, draw, [] {});
}

// Polylines of a few points in batches, one PolyPolyline each: a surface strokes a batch at once,
// hard-edged as a pixel display draws them.
class PolylineBatch {
 public:
  explicit PolylineBatch(CDC& dc) : m_dc(dc) {}
  ~PolylineBatch() { Flush(); }
  // Room for the next polyline of up to `most` points; Add(count) takes the count written.
  CPoint* Next(int most) {
    m_pts.resize(m_used + static_cast<size_t>(most));
    return m_pts.data() + m_used;
  }
  void Add(int count) {
    m_used += static_cast<size_t>(count);
    m_counts.push_back(static_cast<DWORD>(count));
    if (m_counts.size() >= 4096) Flush();
  }
  void Flush() {
    if (!m_counts.empty()) m_dc.PolyPolyline(m_pts.data(), m_counts.data(), static_cast<int>(m_counts.size()));
    m_counts.clear();
    m_used = 0;
  }

 private:
  CDC& m_dc;
  std::vector<CPoint> m_pts;
  std::vector<DWORD> m_counts;
  size_t m_used = 0;
};
