// Two references on the permanent outward displacement of retaining walls in earthquakes, with
// link buttons whose captions are the web pages they open.
#pragma once

#include "shell/HelpNoteDialog.h"

class CHelp_DS_txt : public CHelpNoteDialog {
 public:
  enum { IDD = 803 };

  explicit CHelp_DS_txt(CWnd* parent = nullptr);
};
