// The project as its file stores it, taken when a dialog opens, to be put back when that dialog
// is cancelled: whatever its nested dialogs stored on the way goes with it.
//
// The snapshot walks the project file's own item list, so every stored member is in it and
// nothing else is: program settings (database locations, the view, the text language) and the
// results of runs stay as the dialog left them. The answers of the show-again notices are stored
// but are no input: they too stay as the user last gave them.
#pragma once

#include <functional>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

class COmvikApp;

class ProjectInputSnapshot {
 public:
  explicit ProjectInputSnapshot(COmvikApp& app);

  // Every stored member back as it was (the soil-layer pages' working copy of the soil
  // properties with it, as a read of the file sets both).
  void Restore(COmvikApp& app) const;

 private:
  std::vector<int> m_ints;
  std::vector<COLORREF> m_colours;
  std::vector<double> m_reals;
  std::vector<CString> m_texts;
};

// Opens a dialog through `open` and returns how it ended; unless it ended with IDOK, the
// project of `app` is put back as it was before.
INT_PTR KeepProjectUnlessConfirmed(COmvikApp& app, const std::function<INT_PTR()>& open);
