// The report's own pictures (the figures of the results and layout pages), drawn by code: the key
// pictures of the results pages line by line onto the page, the layout table's one at its pixel
// size and stretched onto the page like a bitmap. Their words are the page's text.
#pragma once

#include "DC.h"
#include "res/PictureWords.h"

// Report picture resources.
constexpr int REPORT_PICTURE_TWO_PART = 480;
constexpr int REPORT_PICTURE_THREE_PART_LINES = 481;
constexpr int REPORT_PICTURE_THREE_PART_MESH = 482;
constexpr int REPORT_PICTURE_STRENGTH = 483;
constexpr int REPORT_PICTURE_WRAPPED_FACE = 489;

// The words of the results pages' key pictures print at the size of the tables under them (twips).
constexpr int REPORT_PICTURE_WORD_HEIGHT = 190;

// Canvas size of a picture (pixels of a bitmap one); empty for an unknown one.
CSize ReportPictureSize(int id);
// Draws picture `id` with its top-left corner at `topLeft`, into `size` (twips on a report page),
// a key picture with its words; nothing for an unknown picture.
void DrawReportPicture(CDC& dc, int id, CPoint topLeft, CSize size);
// Writes `words` in the report's type, `height` twips high, over a picture whose canvas has its
// top-left corner at `origin` and `unit` twips to its unit.
void DrawPictureWords(CDC& dc, CPoint origin, double unit, const PictureWord* words, size_t count, int height);
