/*
 * Passes its dialog resource and a default Look to CHelpNoteDialog.
 */
#include "app/HowPrintReport.h"

CHowPrintReport::CHowPrintReport(CWnd* parent) : CHelpNoteDialog(IDD, Look{}, parent) {}
