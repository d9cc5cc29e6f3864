/*
 * Supplies the caption and F1 topic of a plain help note.
 */
#include "shell/HelpHowSafetyMap.h"

CHelpHowSafetyMap::CHelpHowSafetyMap(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.caption = "How To Print Safety Maps?", .helpTopic = "Print_Select.htm"}, parent) {
}
