// The safety-map pages: the picture a results dialog captured into the settings folder, stretched
// onto the page under its title.
#include <algorithm>
#include <cmath>

#include "Bmp.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ResultsPage.h"
#include "ui/PictureCapture.h"

namespace {

struct SafetyMapPage {
  const char* title;
  const char* file;
};

constexpr SafetyMapPage kSafetyMaps[] = {
    {"SAFETY MAP:  BISHOP ROTATIONAL ANALYSIS MODE", "Veldor1.bmp"},
    {"SAFETY MAP:  SPENCER TRANSLATIONAL, 2-PART WEDGE", "Veldor2.bmp"},
    {"SAFETY MAP:  SPENCER TRANSLATIONAL, 3-PART WEDGE", "Veldor3.bmp"},
};

}  // namespace

void COmvikView::PrintSafetyMap(CDC* dc, CPrintInfo* /*info*/, int kind) {
  const SafetyMapPage& map = kSafetyMaps[std::clamp(kind, SAFETY_MAP_ROTATIONAL, SAFETY_MAP_THREE_PART)];
  ResultsPage page(dc, 0, false);
  page.Title(1200, -1050, map.title, true);
  // A missing or unreadable capture leaves the page with its title alone.
  CDIBSectionLite picture;
  if (!picture.Load(CaptureFilePath(theApp.m_settingsDirectory, map.file))) return;
  // The picture keeps its proportions inside the box from (800, -4000), 10155 by 6510 twips
  // (inside the page frame); stretched to the box, a capture of another shape was distorted.
  const CSize pixels = picture.GetSize();
  if (pixels.cx <= 0 || pixels.cy <= 0) return;
  const double scale = std::min(10155.0 / pixels.cx, 6510.0 / pixels.cy);
  picture.Stretch(dc, CPoint(800, -4000),
                  CSize(static_cast<int>(std::lround(pixels.cx * scale)), static_cast<int>(std::lround(pixels.cy * scale))));
}
