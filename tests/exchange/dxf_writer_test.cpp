// The DXF writer: the number format, and the fixed frame of every file byte for byte against a
// file composed here from the format's tables (groups, line types, text styles, layers, block).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DxfTestSupport.h"

namespace {

using namespace dxf_test;

// FormatDxfReal is held to six significant digits with trailing zeros dropped. Rounding comes
// before the choice of form: 999999.5 rounds to 1000000, which needs seven digits, so it is
// written 1e+006, while 123456.4 stays plain. Small values take an exponent below 0.0001, as
// 0.000012 does.
TEST(DxfNumberFormat, SixSignificantDigitsAndThreeDigitExponents) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {19.6850394, "19.685"},      {1234567.8, "1.23457e+006"}, {0.000012, "1.2e-005"},
      {123456.4, "123456"},        {2.0 / 3.0, "0.666667"},     {1e6, "1e+006"},
      {10, "10"},                  {6, "6"},                    {-3, "-3"},
      {0.0001, "0.0001"},          {0.1, "0.1"},                {-10.0 / 3.0, "-3.33333"},
      {999999.5, "1e+006"},        {1.5e-123, "1.5e-123"},      {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDxfReal(c.value), c.text) << c.value;
}

// The groups of the file up to the open ENTITIES section, from the format's tables.
std::vector<std::string> ExpectedFrame(const std::vector<std::pair<std::string, int>>& layers) {
  // Group codes and values alternate, each on a line of its own. The extents are literals, so a
  // test using this frame must set up a project for which the writer gives -3 and 15.
  std::vector<std::string> g{"0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "-3", "20", "-3",
                             "9", "$EXTMAX", "10", "15", "20", "15", "0", "ENDSEC",
                             "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LTYPE", "70", "4"};
  // The count is the number of pattern entries and the length is the sum of their sizes without
  // sign: DASHDOT has 4 entries and 0.5 + 0.2 + 0.1 + 0.2 = 1. They are kept as text because bytes
  // are compared, and 0.0 differs from 0.
  const struct {
    const char *name, *description, *count, *length;
    std::vector<const char*> pattern;
  } types[] = {{"CONTINUOUS", "Solid line", "0", "0.0", {}},
               {"DASHED", "Dashed line", "2", "0.8", {"0.5", "-0.3"}},
               {"DOT", "Dotted line", "2", "0.2", {"0.1", "-0.1"}},
               {"DASHDOT", "Dotted line", "4", "1", {"0.5", "-0.2", "0.1", "-0.2"}},
               {"SMALLDOT", "Small dotted", "2", "0.1", {"0", "-0.1"}},
               {"CENTER", "Centerline", "4", "1.1", {"0.8", "-0.1", "0.1", "-0.1"}}};
  for (const auto& t : types) {
    g.insert(g.end(), {"0", "LTYPE", "2", t.name, "70", "64", "3", t.description, "72", "65", "73", t.count, "40", t.length});
    for (const char* e : t.pattern) g.insert(g.end(), {"49", e});
  }
  g.insert(g.end(), {"0", "ENDTAB", "0", "TABLE", "2", "STYLE", "70", "2"});
  const char* styles[4][2] = {{"STANDARD", "TXT"}, {"ROMAN", "ROMANS.SHX"}, {"TECHNIC", "te______.pfb"}, {"BLUEPRINT", "cibt____.pfb"}};
  // The empty string after group 4 is still a line of the file. Crlf turns it into a bare line
  // end; without it, the codes and values that follow would swap places.
  for (const auto& s : styles)
    g.insert(g.end(), {"0", "STYLE", "2", s[0], "70", "64", "40", "0", "41", "1", "50", "0", "71", "0", "3", s[1], "42", "1", "4", ""});
  g.insert(g.end(), {"0", "ENDTAB", "0", "TABLE", "2", "LAYER", "70", "6"});
  for (const auto& [name, colour] : layers)
    g.insert(g.end(), {"0", "LAYER", "2", name, "70", "0", "62", std::to_string(colour), "6", "CONTINUOUS"});
  // The block NORTH is one line from (0, 0) to (0, 5). The list stops inside ENTITIES, so the
  // caller must append ENDSEC and EOF.
  g.insert(g.end(), {"0", "ENDTAB", "0", "TABLE", "2", "VIEW", "70", "0", "0", "ENDTAB", "0", "ENDSEC",
                     "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "10", "0", "20", "0", "30", "0", "70", "0", "2", "NORTH",
                     "0", "LINE", "8", "LINES", "10", "0", "20", "0", "30", "0", "11", "0", "21", "5", "31", "0",
                     "0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"});
  return g;
}

// The last line gets its line end too, so the expected file finishes with CR LF after EOF.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

class DxfFrame : public ExportTest {};

TEST_F(DxfFrame, SimplifiedFileWithoutElementsIsTheFrameByteForByte) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6;
  theApp.m_slopeAngle = 45;
  // The order matters as well as the contents, since the layers are compared as one run of bytes.
  const std::vector<std::pair<std::string, int>> layers{
      {"LINES", 1}, {"TEXT", 7},   {"ARC", 1},     {"SOLID", 5},   {"POLY1", 3},   {"POLY2", 4},      {"POLY3", 5},
      {"POLY_C", 2}, {"POLY_W", 5}, {"POLY_GL", 1}, {"POLY_DS", 1}, {"POLY_3P", 1}, {"BACKGROUND", 3}};
  std::vector<std::string> expected = ExpectedFrame(layers);
  expected.insert(expected.end(), {"0", "ENDSEC", "0", "EOF"});
  const std::string bytes = ReadBytes(Export("frame.dxf", 0));
  EXPECT_EQ(bytes, Crlf(expected));
  // The lengths include the line ends: 1 + 2 + 7 + 2 = 12 here and 1 + 2 + 3 + 2 = 8 for the end
  // of the file.
  EXPECT_EQ(bytes.substr(0, 12), "0\r\nSECTION\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "0\r\nEOF\r\n");
  // Every line feed follows a carriage return, and no carriage return stands alone.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at byte " << i;
    }
    if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "at byte " << i;
    }
  }
}

TEST_F(DxfFrame, GeneralFileDeclaresItsFiftyFourLayers) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  std::vector<std::pair<std::string, int>> layers{{"LINES", 1}, {"TEXT", 7}, {"ARC", 1}, {"SOLID", 5}};
  // The colours run from 3 to 11, then 2, and start again at 3: POLY10 has 2, POLY11 has 3 and
  // POLY25 has 7.
  const int polyColours[25] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 4, 5, 6, 7};
  for (int n = 1; n <= 25; ++n) layers.push_back({"POLY" + std::to_string(n), polyColours[n - 1]});
  layers.push_back({"POLY_C", 2});
  const char* water[20] = {"POLY_W01", "POLY_W02", "POLY_W03", "POLY_W04", "POLY_W05", "POLY_W06", "POLY_W07",
                           "POLY_W08", "POLY_W09", "POLY_W10", "POLY_W11", "POLY_W12", "POLY_W13", "POLY_W14",
                           "POLY_W15", "POLY_W16", "POLY_W17", "POLY_W18", "POLY_W19", "POLY_W20"};
  // Four colours are taken in turn, so POLY_W05 is back at 5 and POLY_W20 has 9.
  const int waterColours[4] = {5, 7, 8, 9};
  for (int n = 0; n < 20; ++n) layers.push_back({water[n], waterColours[n % 4]});
  layers.insert(layers.end(), {{"POLY_GL", 1}, {"POLY_DS", 1}, {"POLY_3P", 1}, {"BACKGROUND", 3}});
  // 4 + 25 + 1 + 20 + 4 layers. This checks the list built above before the file is compared with
  // it.
  ASSERT_EQ(layers.size(), 54u);
  // A grid of two points so that the geometry exists; no element is chosen.
  theApp.m_gridPointCount = 2;
  theApp.m_gridX[1] = 10;
  std::vector<std::string> expected = ExpectedFrame(layers);
  expected.insert(expected.end(), {"0", "ENDSEC", "0", "EOF"});
  EXPECT_EQ(ReadBytes(Export("frame.dxf", 0)), Crlf(expected));
}

}  // namespace
