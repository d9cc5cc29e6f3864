/*
 * Keeps the default note look, so the resource's own caption stays.
 */
#include "shell/HowPrintReport.h"

CHowPrintReport::CHowPrintReport(CWnd* parent) : CHelpNoteDialog(IDD, Look{}, parent) {}
