// Every picture and owner-drawn face a dialog template names is drawn by our own code: a name
// without a drawing would show up on screen as its bare name.
#include <gtest/gtest.h>

#include "ButtonFaces.h"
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
