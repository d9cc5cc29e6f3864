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
