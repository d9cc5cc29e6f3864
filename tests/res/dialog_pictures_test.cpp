// Every picture and owner-drawn face a dialog template names is drawn by our own code: a name
// without a drawing would show up on screen as its bare name.
#include <gtest/gtest.h>

#include "ButtonFaces.h"
#include "DC.h"
#include "DialogTemplate.h"

TEST(DialogPictures, EveryPictureAndFaceNamedByATemplateResolves) {
  const auto templates = AllDialogTemplates();
  ASSERT_GT(templates.size(), 50u);  // the program's templates are linked in
  int named = 0;
  for (const DialogTemplate* t : templates) {
    for (const ControlTemplate& c : t->controls) {
      if (c.kind != CtlKind::Bitmap && c.kind != CtlKind::OwnerButton) continue;
      ++named;
      EXPECT_TRUE(HasButtonFace(c.text)) << t->name.Utf8() << " control " << c.id << " names \"" << c.text.Utf8()
                                         << "\", which nothing draws";
    }
  }
  EXPECT_GT(named, 0);
}

// The status pictures of the rotational point tables: their words fill the cell's two lines
// instead of standing at a third of its height.
TEST(DialogPictures, RotationalStatusWordsUseTheCellsHeight) {
  for (const char* name : {"#450", "#452", "#459", "#467"}) {
    CRecordingDC dc(CSize(130, 22));
    DrawButtonFace(dc, name, CRect(0, 0, 130, 22), false, true);
    const auto texts = dc.Rec().OfKind(DrawOp::TEXT);
    ASSERT_FALSE(texts.empty()) << name;
    for (const DrawOp* t : texts) EXPECT_GE(-t->font.lfHeight, 10) << name << ": " << t->text.Utf8();
  }
}

// The two-part wedge of the re-run dialogs: no line of the sketch runs through the letters of a
// name (its box less a quarter of its height above and below).
TEST(DialogPictures, NoLineOfTheTwoPartWedgeCrossesItsNames) {
  CRecordingDC dc(CSize(220, 124));
  DrawButtonFace(dc, "TWO_PART_WEDGE", CRect(0, 0, 220, 124), false, true);
  const std::vector<DrawOp>& ops = dc.Rec().ops;
  auto meets = [](CPoint a, CPoint b, const CRect& r) {
    for (int k = 0; k <= 200; ++k) {
      const double t = k / 200.0;
      const CPoint p(static_cast<int>(a.x + t * (b.x - a.x)), static_cast<int>(a.y + t * (b.y - a.y)));
      if (r.PtInRect(p)) return true;
    }
    return false;
  };
  int names = 0;
  for (const DrawOp& text : ops) {
    if (text.kind != DrawOp::TEXT) continue;
    ++names;
    const CRect box = text.Visible();
    const CRect letters(box.left + 1, box.top + box.Height() / 4, box.right - 1, box.bottom - box.Height() / 4);
    for (const DrawOp& line : ops) {
      if (line.kind != DrawOp::LINE && line.kind != DrawOp::POLYLINE && line.kind != DrawOp::POLYGON) continue;
      const size_t n = line.pts.size();
      for (size_t k = 0; k + 1 < n + (line.kind == DrawOp::POLYGON ? 1 : 0); ++k)
        EXPECT_FALSE(meets(line.pts[k], line.pts[(k + 1) % n], letters))
            << "\"" << text.text.Utf8() << "\" crossed by " << line.Describe();
    }
  }
  EXPECT_GE(names, 5);
}
