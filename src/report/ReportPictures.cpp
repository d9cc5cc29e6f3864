#include "report/ReportPictures.h"

#include <algorithm>
#include <memory>

#include "Bmp.h"
#include "ButtonFaces.h"
#include "report/ReportFrame.h"
#include "res/KeyPictures.h"

namespace {

// The key pictures of the results pages, drawn line by line onto the page, so that they print as
// sharp as the text around them, with the words the page writes over them.
struct KeyPicture {
  int id;
  CSize canvas;
  const PictureWord* words;
  size_t count;
};

template <size_t N>
KeyPicture Key(int id, int w, int h, const PictureWord (&words)[N]) {
  return {id, CSize(w, h), words, N};
}

const KeyPicture* KeyPictureOf(int id) {
  namespace kp = key_pictures;
  static const KeyPicture pictures[] = {
      Key(REPORT_PICTURE_TWO_PART, kp::kTwoPartWidth, kp::kTwoPartHeight, kp::kTwoPartWords),
      Key(REPORT_PICTURE_THREE_PART_LINES, kp::kThreePartWidth, kp::kThreePartHeight, kp::kThreePartWords),
      Key(REPORT_PICTURE_THREE_PART_MESH, kp::kThreePartWidth, kp::kThreePartHeight, kp::kThreePartWords),
      Key(REPORT_PICTURE_STRENGTH, kp::kStrengthWidth, kp::kStrengthHeight, kp::kStrengthWords),
  };
  for (const KeyPicture& p : pictures)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace

CSize ReportPictureSize(int id) {
  if (const KeyPicture* key = KeyPictureOf(id)) return key->canvas;
  return id == REPORT_PICTURE_WRAPPED_FACE ? CSize(590, 98) : CSize(0, 0);  // 5 twips a pixel at its printed size
}

void DrawReportPicture(CDC& dc, int id, CPoint topLeft, CSize size) {
  const CSize pixels = ReportPictureSize(id);
  CString name;
  name.Format("#%d", id);
  if (pixels.cx <= 0 || !HasButtonFace(name)) return;
  if (const KeyPicture* key = KeyPictureOf(id)) {
    const int saved = dc.SaveDC();
    DrawButtonFace(dc, name, CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y - size.cy), false, true);
    dc.RestoreDC(saved);
    // The canvas as the picture laid it out: kept in proportion, centred in the box.
    const double unit = std::min(static_cast<double>(size.cx) / pixels.cx, static_cast<double>(size.cy) / pixels.cy);
    const CPoint origin(topLeft.x + static_cast<int>((size.cx - pixels.cx * unit) / 2),
                        topLeft.y - static_cast<int>((size.cy - pixels.cy * unit) / 2));
    DrawPictureWords(dc, origin, unit, key->words, key->count, REPORT_PICTURE_WORD_HEIGHT);
    return;
  }
  PixelImage image;
  image.Resize(pixels.cx, pixels.cy);
  {
    std::unique_ptr<DCSurface> surface = platform::CreateImageSurface(image);
    CDC pictureDc(surface.get(), false);
    DrawButtonFace(pictureDc, name, CRect(0, 0, pixels.cx, pixels.cy), false, true);
  }  // the surface completes the pixels here
  platform::StretchImage(dc, image, topLeft, size);
}

void DrawPictureWords(CDC& dc, CPoint origin, double unit, const PictureWord* words, size_t count, int height) {
  CFont upright, italic;
  CreateReportFont(upright, height, REPORT_WEIGHT_NORMAL);
  LOGFONT lf{};
  upright.GetLogFont(&lf);
  lf.lfItalic = 1;
  italic.CreateFontIndirect(lf);
  CFont* before = dc.SelectObject(&upright);
  const int mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF colour = dc.GetTextColor();
  for (size_t k = 0; k < count; ++k) {
    const PictureWord& w = words[k];
    dc.SelectObject(w.italic ? &italic : &upright);
    dc.SetTextColor(w.colour);
    dc.TextOut(origin.x + static_cast<int>(w.x * unit), origin.y - static_cast<int>(w.y * unit), CString(w.text));
  }
  dc.SelectObject(before);
  dc.SetTextColor(colour);
  dc.SetBkMode(mode);
}
