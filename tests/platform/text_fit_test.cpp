// Breaking text into lines and setting it smaller to fit: the one routine that DrawText, the
// owner-drawn faces, the pictures, grid headers on screen and on paper and button captions use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DC.h"
#include "TextFit.h"

namespace {

// One unit per character: widths are counts of characters.
int Chars(const CString& s) { return s.GetLength(); }

std::vector<std::string> Utf8(const std::vector<CString>& lines) {
  std::vector<std::string> out;
  for (const CString& l : lines) out.push_back(l.Utf8());
  return out;
}

using Lines = std::vector<std::string>;

// A recording DC with a font of 12 units selected: a character 6 units wide.
void Select12(CDC& dc, CFont& font) {
  LOGFONT lf;
  lf.lfHeight = -12;
  font.CreateFontIndirect(lf);
  dc.SelectObject(&font);
}

TEST(TextFit, BreaksBetweenWordsAndKeepsABracketedUnitWhole) {
  struct Case {
    const char* text;
    int width;
    LongWord longWord;
    Lines lines;
  } cases[] = {
      // The unit of a header never splits into "[ degrees" and "]".
      {"Theta\n[ degrees ]", 9, LongWord::Whole, {"Theta", "[ degrees ]"}},
      {"Zeta(L) [ degrees ]", 12, LongWord::Whole, {"Zeta(L)", "[ degrees ]"}},
      {"Zeta(L) [ degrees ]", 19, LongWord::Whole, {"Zeta(L) [ degrees ]"}},
      {"Xa [ m ] and Xb [ m ]", 8, LongWord::Whole, {"Xa [ m ]", "and Xb", "[ m ]"}},
      // Blanks inside a line stay as written; those at a break go.
      {"Tension  Map of  all", 12, LongWord::Whole, {"Tension  Map", "of  all"}},
      {"a\n\nb", 5, LongWord::Whole, {"a", "", "b"}},
      {"", 5, LongWord::Whole, {""}},
      // A word longer than the line stands alone, or on paper is cut at the edge.
      {"No Convergence here", 6, LongWord::Whole, {"No", "Convergence", "here"}},
      {"No Convergence", 6, LongWord::Cut, {"No", "Conver", "gence"}},
      // On paper a unit wider than the whole line breaks at its own blanks before a word is cut.
      {"Zeta [ degrees ]", 9, LongWord::Cut, {"Zeta", "[ degrees", "]"}},
      {"Zeta [ degrees ]", 11, LongWord::Cut, {"Zeta", "[ degrees ]"}},
      // An unclosed bracket does not join the rest of the text into one word.
      {"[ open bracket", 6, LongWord::Whole, {"[ open", "bracket"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8(BreakLines(CString(c.text), c.width, Chars, c.longWord)), c.lines) << c.text << " at " << c.width;
}

TEST(TextFit, WidestWordCountsABracketedUnitAsOneWord) {
  EXPECT_EQ(WidestWord(CString("Zeta\n[ degrees ]"), Chars), 11);
  EXPECT_EQ(WidestWord(CString("Factor of Safety"), Chars), 6);
}

TEST(TextFit, LargestFittingSizeFindsTheLargestThatFitsAndStopsAtTheSmallest) {
  auto below = [](int limit) { return [limit](int s) { return s <= limit; }; };
  EXPECT_EQ(LargestFittingSize(12, 7, below(20)), 12);
  EXPECT_EQ(LargestFittingSize(12, 7, below(9)), 9);
  EXPECT_EQ(LargestFittingSize(12, 7, below(3)), 7);
  EXPECT_EQ(LargestFittingSize(2400, 100, below(1234)), 1234);  // twips: found by halving
}

// The recording DC measures a character as half the font height: at 12 units a character is 6.
TEST(TextFit, DrawTextWithWordBreakSetsLinesAsABlockInsideTheBox) {
  CRecordingDC dc;
  CFont font;
  Select12(dc, font);
  CRect box(0, 0, 66, 60);  // 11 characters a line
  dc.DrawText(CString("Zeta(R) [ degrees ]"), &box, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
  const auto texts = dc.Rec().OfKind(DrawOp::TEXT);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, CString("Zeta(R)"));
  EXPECT_EQ(texts[1]->text, CString("[ degrees ]"));
  EXPECT_EQ(texts[0]->pts[0].y, 18);  // a block of 24 centred in 60
  EXPECT_EQ(texts[1]->pts[0].y, 30);
  EXPECT_EQ(texts[1]->pts[0].x, 0);  // 66 wide, centred in 66

  CRect calc(0, 0, 66, 0);
  EXPECT_EQ(dc.DrawText(CString("Zeta(R) [ degrees ]"), &calc, DT_WORDBREAK | DT_CALCRECT), 24);
  EXPECT_EQ(calc.Width(), 66);
  EXPECT_EQ(calc.Height(), 24);
}

TEST(TextFit, DrawFittedTextShrinksUntilTheTextFitsAndNotBelowTheSmallest) {
  struct Case {
    const char* text;
    CRect box;
    UINT format;
    int smallest, height;  // the letters' height as drawn
  } cases[] = {
      {"TRUNCATE", CRect(0, 0, 48, 20), DT_SINGLELINE | DT_CENTER, 7, 12},    // fits at 12
      {"TRUNCATE", CRect(0, 0, 40, 20), DT_SINGLELINE | DT_CENTER, 7, 10},    // 8 characters of 5
      {"TRUNCATE", CRect(0, 0, 10, 20), DT_SINGLELINE | DT_CENTER, 7, 7},     // no size fits: the smallest
      {"Direct sliding ?", CRect(0, 0, 60, 30), DT_WORDBREAK | DT_CENTER, 6, 12},  // two lines of 12 fit
      {"Direct sliding ?", CRect(0, 0, 60, 20), DT_WORDBREAK | DT_CENTER, 6, 10},  // two lines of 10
  };
  for (const Case& c : cases) {
    CRecordingDC dc;
    CFont font;
    Select12(dc, font);
    CRect box = c.box;
    DrawFittedText(dc, CString(c.text), &box, c.format, c.smallest);
    const auto texts = dc.Rec().OfKind(DrawOp::TEXT);
    ASSERT_FALSE(texts.empty()) << c.text;
    EXPECT_EQ(std::abs(texts[0]->font.lfHeight), c.height) << c.text << " in " << c.box.Width() << "x" << c.box.Height();
    EXPECT_EQ(dc.State().font.lfHeight, -12) << "the DC's font is left as selected";
  }
}

}  // namespace
