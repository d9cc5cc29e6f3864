/*
 * Breaks text into lines of a given width and shrinks fonts until text fits. Text is split at line
 * feeds into paragraphs and those into words, where a bracketed part counts as one word; lines are
 * then filled greedily using the caller's measuring function. The font half searches for the
 * largest height that fits and leaves that font selected in the device context, which
 * DrawFittedText then draws with and puts back.
 */
#include "TextFit.h"

#include "DC.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

struct Span {
  size_t begin, end;  // [begin, end) in the paragraph
};

// The words of one paragraph (no line breaks in it) as spans; `units` joins a bracketed part
// into one word.
std::vector<Span> WordSpans(const std::wstring& para, bool units = true) {
  // "ab [c d] e" gives "ab", "[c d]" and "e"; without units the middle part becomes "[c" and "d]".
  std::vector<Span> words;
  size_t i = 0;
  while (i < para.size()) {
    while (i < para.size() && para[i] == L' ') ++i;
    if (i >= para.size()) break;
    const size_t begin = i;
    int depth = 0;
    for (; i < para.size(); ++i) {
      const wchar_t c = para[i];
      if (c == L'[' && units) ++depth;
      else if (c == L']' && depth > 0) --depth;
      else if (c == L' ' && depth == 0) break;
    }
    // An unclosed bracket does not swallow the rest of the text: the word ends at its first blank.
    if (depth > 0) {
      // For "[a b" the scan ran to the end, so it goes back to the blank: "[a" is the word and "b"
      // is scanned next.
      const size_t blank = para.find(L' ', begin);
      i = blank == std::wstring::npos ? para.size() : blank;
    }
    words.push_back({begin, i});
  }
  return words;
}

// There is always at least one paragraph, and a trailing line feed adds an empty one: "a\n" gives
// "a" and "".
std::vector<std::wstring> Paragraphs(const std::wstring& all) {
  std::vector<std::wstring> out;
  size_t start = 0;
  while (true) {
    const size_t end = all.find(L'\n', start);
    out.push_back(all.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace

std::vector<CString> TextWords(const CString& text) {
  std::vector<CString> words;
  for (const std::wstring& para : Paragraphs(text.wstr()))
    for (const Span& s : WordSpans(para)) words.emplace_back(para.substr(s.begin, s.end - s.begin));
  return words;
}

namespace {

void BreakParagraph(const std::wstring& para, bool units, int width, const TextMeasure& measure, LongWord longWord,
                    std::vector<CString>& out) {
  const std::vector<Span> words = WordSpans(para, units);
  if (words.empty()) {
    // An empty or blank paragraph still takes up a line.
    out.emplace_back();
    return;
  }
  size_t first = 0;  // first word of the line being set
  while (first < words.size()) {
    // A line takes its first word unmeasured, so the loop always moves on, even when that word is
    // too wide.
    size_t last = first;  // the line holds words first..last
    while (last + 1 < words.size() &&
           measure(CString(para.substr(words[first].begin, words[last + 1].end - words[first].begin))) <= width)
      ++last;
    CString line(para.substr(words[first].begin, words[last].end - words[first].begin));
    if (longWord == LongWord::Cut && last == first && measure(line) > width) {
      // A unit wider than the line breaks at its own blanks before any word is cut.
      if (units && line.wstr().find(L' ') != std::wstring::npos) {
        // With units off this cannot recurse again. The word after the unit starts a new line.
        BreakParagraph(line.wstr(), false, width, measure, longWord, out);
        first = last + 1;
        continue;
      }
      // Cuts off the longest piece that fits, but at least one character, so it ends for any
      // width. At 10 a character and width 35, "abcdefgh" becomes "abc", "def" and the rest "gh".
      while (line.GetLength() > 1 && measure(line) > width) {
        int n = line.GetLength() - 1;
        while (n > 1 && measure(line.Left(n)) > width) --n;
        out.push_back(line.Left(n));
        line = line.Mid(n);
        while (line.GetLength() > 1 && line[0] == L' ') line = line.Mid(1);
      }
    }
    out.push_back(line);
    first = last + 1;
  }
}

}  // namespace

std::vector<CString> BreakLines(const CString& text, int width, const TextMeasure& measure, LongWord longWord) {
  std::vector<CString> out;
  for (const std::wstring& para : Paragraphs(text.wstr())) BreakParagraph(para, true, width, measure, longWord, out);
  return out;
}

int WidestWord(const CString& text, const TextMeasure& measure) {
  int widest = 0;
  for (const CString& w : TextWords(text)) widest = std::max(widest, measure(w));
  return widest;
}

// Assumes that if a size fits, the smaller ones do too. With size 20, smallest 8 and 13 the
// largest that fits, it tries 14, 11, 12 and 13. The smallest is returned even if it does not fit.
int LargestFittingSize(int size, int smallest, const std::function<bool(int)>& fits) {
  if (size <= smallest || fits(size)) return std::max(size, smallest);
  int lo = smallest, hi = size;  // fits(hi) is false; lo is the answer unless something above fits
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid;
  }
  return lo;
}

int FitSelectedFont(CDC& dc, CFont& font, const CString& text, CSize room, UINT format, int minHeight) {
  LOGFONT lf = dc.State().font;
  // A font height of 0 names no size, so the measured line height is used to start the search.
  const int height = std::abs(lf.lfHeight) > 0 ? std::abs(lf.lfHeight) : dc.GetTextExtent(CString("Hg")).cy;
  const int sign = lf.lfHeight > 0 ? 1 : -1;
  const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  auto select = [&](int h) {
    lf.lfHeight = sign * h;
    font.CreateFontIndirect(lf);
    dc.SelectObject(&font);
  };
  auto fits = [&](int h) {
    select(h);
    // Without wrapping only the width counts; the height of the room is not looked at.
    if (!wrap) return dc.GetTextExtent(text).cx <= room.cx;
    CRect box(0, 0, room.cx, 0);
    dc.DrawText(text, &box, format | DT_CALCRECT);
    return box.Width() <= room.cx && box.Height() <= room.cy;
  };
  const LOGFONT before = dc.State().font;
  // Capping the minimum at the current height keeps the text from being enlarged.
  const int fitted = LargestFittingSize(height, std::min(height, minHeight), fits);
  if (fitted == height) {
    // The search leaves its last trial font selected, so the original description is put back,
    // including a height of 0.
    font.CreateFontIndirect(before);
    dc.SelectObject(&font);
  } else {
    select(fitted);
  }
  return fitted;
}

int DrawFittedText(CDC& dc, const CString& text, CRect* r, UINT format, int minHeight) {
  CFont font;
  font.CreateFontIndirect(dc.State().font);
  CFont* old = dc.SelectObject(&font);
  FitSelectedFont(dc, font, text, CSize(r->Width(), r->Height()), format, minHeight);
  const int drawn = dc.DrawText(text, r, format);
  // The local font must be out of the device context before it is destroyed on return.
  dc.SelectObject(old);
  return drawn;
}
