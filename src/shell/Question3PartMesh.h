// Terminology of the three-part wedge search on a mesh.
#pragma once

#include "shell/HelpNoteDialog.h"

class CQuestion3PartMesh : public CHelpNoteDialog {
 public:
  enum { IDD = 719 };

  explicit CQuestion3PartMesh(CWnd* parent = nullptr);
};
