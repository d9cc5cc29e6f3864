#include "report/ReportPictures.h"

#include <memory>

#include "Bmp.h"
#include "ButtonFaces.h"

CSize ReportPictureSize(int id) {
  switch (id) {
    case REPORT_PICTURE_TWO_PART: return CSize(264, 136);
    case REPORT_PICTURE_THREE_PART_LINES:
    case REPORT_PICTURE_THREE_PART_MESH: return CSize(302, 182);
    case REPORT_PICTURE_STRENGTH: return CSize(349, 164);
    case REPORT_PICTURE_WRAPPED_FACE: return CSize(590, 98);  // 5 twips a pixel at its printed size
    default: return CSize(0, 0);
  }
}

void DrawReportPicture(CDC& dc, int id, CPoint topLeft, CSize size) {
  const CSize pixels = ReportPictureSize(id);
  CString name;
  name.Format("#%d", id);
  if (pixels.cx <= 0 || !HasButtonFace(name)) return;
  PixelImage image;
  image.Resize(pixels.cx, pixels.cy);
  {
    std::unique_ptr<DCSurface> surface = platform::CreateImageSurface(image);
    CDC pictureDc(surface.get(), false);
    DrawButtonFace(pictureDc, name, CRect(0, 0, pixels.cx, pixels.cy), false, true);
  }  // the surface completes the pixels here
  platform::StretchImage(dc, image, topLeft, size);
}
