// The wx part of printing, the common dialogs and off-screen images (no wx header here, so GUI
// tests may include it).
#pragma once

#include "CString.h"
#include "Print.h"

namespace platform {

// Installs the print service (toolkit printing, print dialog, preview), the common dialogs and the
// image surfaces of the wx backend. Called once the toolkit runs.
void InstallWxPrintServices();

// Sends every print to this PDF file, one PDF page per printed page, with no print dialog (tests,
// and printing where no printer exists); an empty path prints to the printer again.
void SetPrintToFile(const CString& pdfPath);

// GUI tests: the items of the context menu open now, one a line, each disabled one marked
// " (disabled)" (empty when none is open); the screen rectangle of the preview's pages.
CString OpenContextMenuItems();
CRect PrintPreviewCanvasScreenRect();

// Prints the chosen pages of a job into a PDF file at 600 dots per inch, on the paper chosen in
// Print Setup (Letter until one is chosen), the origin a quarter inch from the paper's left and top
// edges. False when the file cannot be written.
bool PrintJobToPdf(PrintJob& job, const CString& pdfPath);

}  // namespace platform
