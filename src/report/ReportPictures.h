// The report's own pictures (the figures of the results and layout pages), drawn by code at their
// pixel size and stretched onto the page like a bitmap.
#pragma once

#include "DC.h"

// Report picture resources.
constexpr int REPORT_PICTURE_TWO_PART = 480;
constexpr int REPORT_PICTURE_THREE_PART_LINES = 481;
constexpr int REPORT_PICTURE_THREE_PART_MESH = 482;
constexpr int REPORT_PICTURE_STRENGTH = 483;
constexpr int REPORT_PICTURE_WRAPPED_FACE = 489;

// Pixel size of a picture; empty for an unknown one.
CSize ReportPictureSize(int id);
// Draws picture `id` with its top-left corner at `topLeft`, stretched to `size` (twips on a
// report page); nothing for an unknown picture.
void DrawReportPicture(CDC& dc, int id, CPoint topLeft, CSize size);
