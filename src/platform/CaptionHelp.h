// Dialogs whose caption carries a help button. The toolkit's title bars have none, so such a
// dialog shows a small "?" button of its own in a corner of its client area that no control takes.
#pragma once

#include <initializer_list>

#include "AfxTypes.h"
#include "DialogTemplate.h"
#include "Gdi.h"

// Registers the templates, by name, whose dialogs carry the caption help button.
struct CaptionHelpRegistrar {
  CaptionHelpRegistrar(std::initializer_list<const char*> templateNames);
};

bool HasCaptionHelp(const DialogTemplate& t);

// The "?" button in client pixels of the dialog: the first place along the edges (the top from the
// right, the bottom from the right, the right side, the left side) where it covers no visible
// control; the top right corner when there is none. `size` is the button's size as the toolkit
// draws it (at least 16 x 16), so that a place at the bottom or right keeps it whole inside.
// `rightAnchored` tells whether it keeps its distance from the right edge when the dialog is
// resized.
struct CaptionHelpPlace {
  CRect rect;
  bool rightAnchored = true;
  bool clear = true;  // false: no corner was free
};
CaptionHelpPlace PlaceCaptionHelpButton(const DialogTemplate& t, CSize size = CSize(16, 16));
