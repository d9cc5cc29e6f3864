// Setting words into a box: where a text breaks into lines and how small it may be set to fit.
// Every place that fits text (the DC's DrawText, owner-drawn faces and pictures, grid headers on
// screen and on paper, button captions) goes through these, so they all break and shrink alike.
#pragma once

#include <functional>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

class CDC;
class CFont;

// The width a text takes, in whatever units the caller lays out in.
using TextMeasure = std::function<int(const CString&)>;

// What happens to a word wider than the line: it stands alone on its line (and runs past), or it
// is cut at the width and goes on in the next line.
enum class LongWord { Whole, Cut };

// The words of a text: runs of non-blanks, where a bracketed part ("[ degrees ]", "[ kN/m ]")
// with its blanks is one word, since a unit in brackets never breaks.
std::vector<CString> TextWords(const CString& text);

// The lines `text` takes at `width`: its own line breaks kept, a line broken only between words,
// blanks inside a line kept as written and dropped where the line breaks.
std::vector<CString> BreakLines(const CString& text, int width, const TextMeasure& measure,
                                LongWord longWord = LongWord::Whole);

// The widest word of `text` (TextWords), so that a box can be made wide enough for it.
int WidestWord(const CString& text, const TextMeasure& measure);

// The largest size from `size` down to `smallest` at which fits(size) holds; `smallest` when
// none does. Sizes are tried by halving the interval, so a size in twips costs few measures.
int LargestFittingSize(int size, int smallest, const std::function<bool(int)>& fits);

// Makes `font`, the font selected into `dc`, smaller (not below `minHeight` logical units) until
// `text` set with `format` fits `room`: one line within room.cx, or with DT_WORDBREAK its lines
// (CDC::DrawText) within room. The font stays selected. Returns its height.
int FitSelectedFont(CDC& dc, CFont& font, const CString& text, CSize room, UINT format, int minHeight);

// DrawText with the selected font set smaller, not below `minHeight`, until the text fits r (as
// FitSelectedFont); the DC's font is left as it was.
int DrawFittedText(CDC& dc, const CString& text, CRect* r, UINT format, int minHeight);
