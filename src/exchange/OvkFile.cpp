/*
 * Reads a fixed-column slope file into an OvkRecord and writes such a record into a project.
 * Parser takes the lines strictly in file order and throws a Refusal at the first fault, which
 * ParseOvkFile turns into an OvkReadResult. Apply then converts units, moves the slope to the toe
 * and fills the project's tables, relying on the bounds Parser has checked. The application also
 * gets derived data through DeriveAsTheDialogs, while OvkToeKeepsGeometryUsable runs the same
 * Apply on a scratch project to test a toe beforehand.
 */
#include "exchange/OvkFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include "Archive.h"
#include "Files.h"
#include "app/AppConstants.h"
#include "app/CommonGrid.h"
#include "app/SearchDomainFit.h"
#include "app/NumericHelpers.h"
#include "app/DiscardResults.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"
#include "app/ReinforcementLayout.h"
#include "app/UsableValues.h"
#include "app/WaterSurface.h"

namespace {

// Thrown by Parser::Refuse and caught in ParseOvkFile, so the reading code needs no error returns.
struct Refusal {
  OvkStatus status;
  int line;
  std::string what;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Columns first..last (from 1) of a line, cut at its end.
std::string_view Columns(std::string_view line, int first, int last) {
  // Columns 11 to 20 of a 14-character line give its last 4 characters. A line that ends before
  // the first column gives an empty view, and that test also keeps the subtraction below from
  // wrapping around.
  const size_t from = static_cast<size_t>(first - 1);
  if (from >= line.size()) return {};
  return line.substr(from, std::min(line.size(), static_cast<size_t>(last)) - from);
}

// The integer a field starts with, as "%d" reads it: blanks skipped, a sign, digits; what
// follows is ignored. A value beyond 32 bits saturates.
std::optional<int> ReadInt(std::string_view f) {
  size_t i = 0;
  while (i < f.size() && IsBlank(f[i])) ++i;
  bool negative = false;
  if (i < f.size() && (f[i] == '+' || f[i] == '-')) negative = f[i++] == '-';
  // A blank field or a lone sign is no number, which lets the caller choose between a default and
  // a refusal.
  if (i >= f.size() || !IsDigit(f[i])) return std::nullopt;
  long long v = 0;
  // Capping at 2^40 after each digit keeps the next multiplication by ten within 64 bits however
  // long the field is. The cap lies beyond the 32-bit range, so the clamp below still saturates
  // such a value.
  for (; i < f.size() && IsDigit(f[i]); ++i) v = std::min(v * 10 + (f[i] - '0'), 1LL << 40);
  v = negative ? -v : v;
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// The real number a field starts with, in single precision, as "%f" reads a decimal number:
// blanks skipped, a sign, digits with one decimal point, an exponent. No infinity, no "nan", no
// hexadecimal. `finite` is false for a number beyond single precision.
std::optional<float> ReadFloat(std::string_view f, bool& finite) {
  finite = true;
  size_t i = 0;
  while (i < f.size() && IsBlank(f[i])) ++i;
  const size_t start = i;
  if (i < f.size() && (f[i] == '+' || f[i] == '-')) ++i;
  size_t digits = 0;
  bool intZeros = true;
  for (; i < f.size() && IsDigit(f[i]); ++i, ++digits) intZeros = intZeros && f[i] == '0';
  if (i < f.size() && f[i] == '.')
    for (++i; i < f.size() && IsDigit(f[i]); ++i) ++digits;
  // A lone sign or point has no digits and counts as no number, while "5." and ".5" both pass.
  if (digits == 0) return std::nullopt;
  bool negativeExponent = false;
  // The exponent is taken only when it has at least one digit. "2e+" therefore reads as 2, with
  // the "e+" ignored like other trailing text.
  if (i < f.size() && (f[i] == 'e' || f[i] == 'E')) {
    size_t j = i + 1;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) negativeExponent = f[j++] == '-';
    if (j < f.size() && IsDigit(f[j])) {
      while (j < f.size() && IsDigit(f[j])) ++j;
      i = j;
    } else {
      negativeExponent = false;
    }
  }
  std::string text(f.substr(start, i - start));
  // std::from_chars accepts a leading minus but no leading plus.
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  float value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars reports the same error for numbers too large and too small and leaves the value
  // unset, so a second reading in double precision tells them apart. 1e-50 is below 1 and becomes
  // 0; 1e50 is not and is reported as not finite.
  if (r.ec == std::errc::result_out_of_range) {
    // Too small for single precision reads as zero; too large has no finite value.
    double wide = 0;
    const auto w = std::from_chars(text.data(), text.data() + text.size(), wide, std::chars_format::general);
    // When double precision fails as well there is no value to compare; a negative exponent, as in
    // 1e-400, then marks the number as tiny.
    const bool tiny = w.ec == std::errc() ? std::fabs(wide) < 1.0 : negativeExponent || intZeros;
    if (!tiny) {
      finite = false;
      return 0.0f;
    }
    value = w.ec == std::errc() ? static_cast<float>(wide) : 0.0f;
  }
  if (!std::isfinite(value)) finite = false;
  return value;
}

// A cursor over the lines of one file. The lines are views into the caller's bytes, which must
// outlive the parser. m_next is the index of the next line, and m_lineNumber is the 1-based number
// of the line last taken, which a refusal reports.
class Parser {
 public:
  Parser(std::string_view bytes, int currentLayerRows) : m_currentRows(currentLayerRows) {
    size_t at = 0;
    // Empty lines inside the file are kept, since position decides what a line means. A final
    // newline adds no extra line, and a last line without one is still taken: "a\r\n\nb" gives
    // "a", "" and "b".
    while (at < bytes.size()) {
      size_t end = bytes.find('\n', at);
      const bool ended = end != std::string_view::npos;
      if (!ended) end = bytes.size();
      std::string_view line = bytes.substr(at, end - at);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      m_lines.push_back(line);
      at = ended ? end + 1 : end;
    }
  }

  // Each Next takes one line, so the order of the statements is the file's layout; moving or
  // skipping one shifts everything after it.
  void Read(OvkRecord& r) {
    const std::string_view header = Next("the header line");
    // Only one column is read, and a header without a digit there counts as kind 1.
    const std::optional<int> kind = ReadInt(Columns(header, 1, 1));
    r.fileKind = kind ? *kind : 1;
    r.si = header.size() >= 2 && header[1] == 'S';

    for (int i = 0; i < 3; ++i) {
      auto& s = r.soils[i];
      const std::string_view line = Next("the soil lines");
      s.pointCount = Int(line, 1, 5, "number of points");
      // The upper bound is the size of the boundary tables. The lower bound matters too: Apply
      // extends each boundary from its last point and needs at least one.
      if (s.pointCount < 1 || s.pointCount > 105)
        Refuse(OvkStatus::CountOutside, "boundary " + std::to_string(i + 1) + " has " + std::to_string(s.pointCount) +
                                            " points; a boundary holds 1 to 105 points");
      s.unitWeight = Rounded(line, 6, 15, "unit weight");
      s.frictionAngle = Rounded(line, 16, 25, "friction angle");
      s.cohesion = Rounded(line, 26, 35, "cohesion");
      s.name = Name(line, 36, 65);
    }
    for (auto& s : r.soils) {
      for (int j = 0; j < s.pointCount; ++j) {
        const std::string_view line = Next("the boundary points");
        const double x = Real(line, 1, 10, "x of the point");
        // Coordinates keep their single-precision value, whereas the soil values above are rounded
        // to three decimals.
        s.points.push_back({x, Real(line, 11, 20, "y of the point")});
      }
    }

    const std::string_view reinf = Next("the reinforcement line");
    // Blank fields do not refuse here: the layer count falls back to the project's own, the type
    // count to 1 and the material to 0, which counts as metallic. The range checks below apply to
    // these fallbacks as well.
    r.layerCount = ReadInt(Columns(reinf, 1, 4)).value_or(m_currentRows);
    r.typeCount = ReadInt(Columns(reinf, 5, 8)).value_or(1);
    r.material = ReadInt(Columns(reinf, 9, 12)).value_or(0);
    if (r.layerCount < 0 || r.layerCount > 100)
      Refuse(OvkStatus::CountOutside, std::to_string(r.layerCount) + " reinforcement layers; 0 to 100 are possible");
    if (r.typeCount < 0 || r.typeCount > 5)
      Refuse(OvkStatus::CountOutside, std::to_string(r.typeCount) + " reinforcement types; 0 to 5 are possible");
    // Type lines follow only for geosynthetic data and for metallic data of kind 4. For metallic
    // data of a kind other than 3 or 4 no type lines are taken, and the layers are read next.
    if (r.Geosynthetic()) {
      for (int t = 0; t < r.typeCount; ++t) {
        OvkRecord::GeoType g;
        const std::string_view first = Next("the reinforcement types");
        g.ultimateStrength = Default(first, 1, 10, 1.0);
        g.rfInstallation = Default(first, 11, 20, 1.0);
        g.rfDurability = Default(first, 21, 30, 1.0);
        g.rfCreep = Default(first, 31, 40, 1.0);
        g.coverage = Default(first, 41, 50, 1.0);
        g.name = Name(first, 53, 82);
        // The addresses are listed in the order of the fields on the type's second line.
        Interaction({&g.slidingFriction, &g.slidingAdhesion, &g.pullout, &g.scaleEffect});
        r.geoTypes.push_back(g);
      }
    } else if (r.fileKind == 3) {
      Refuse(OvkStatus::MetallicKind3, "metallic data of a kind-3 file");
    } else if (r.fileKind == 4) {
      for (int t = 0; t < r.typeCount; ++t) {
        OvkRecord::MetalType m;
        const std::string_view first = Next("the reinforcement types");
        m.yieldStrength = Default(first, 1, 10, 10.0);
        m.area = Default(first, 11, 20, 1.0);
        m.matWidth = Default(first, 21, 30, 1.0);
        // The file holds 1 / RFy; a value below 0.0001 counts as 0.0001.
        const float reciprocal = static_cast<float>(Default(first, 31, 40, 1.0));
        // The floor also catches zero and negative values and bounds the result: 0.5 gives 2, and
        // 0 gives 10000.
        m.rfYield = static_cast<double>(1.0f / std::max(reciprocal, 0.0001f));
        m.coverage = Default(first, 41, 50, 1.0);
        m.name = Name(first, 51, 80);
        Interaction({&m.slidingFriction, &m.slidingAdhesion, &m.pulloutTop, &m.pulloutDeep, &m.scaleEffect});
        r.metalTypes.push_back(m);
      }
    }
    for (int i = 0; i < r.layerCount; ++i) {
      OvkRecord::Layer l;
      const std::string_view line = Next("the reinforcement layers");
      l.elevation = Real(line, 1, 10, "elevation of the layer");
      l.length = Real(line, 11, 20, "length of the layer");
      l.type = Int(line, 21, 30, "type number");
      // The limit is the five entries of the type tables, not the file's own type count. Apply
      // uses the number minus one as an index.
      if (l.type < 1 || l.type > 5)
        Refuse(OvkStatus::CountOutside, "the type number " + std::to_string(l.type) + " is not one of the types 1 to 5");
      l.frontPercent = Int(line, 31, 40, "percentage at the front end");
      l.coverage = Real(line, 41, 50, "coverage ratio");
      r.layers.push_back(l);
    }

    const std::string_view seismic = Next("the seismic line");
    r.seismicChoice = Int(seismic, 1, 10, "seismic choice");
    if (r.seismicChoice != SEISMIC_YES && r.seismicChoice != SEISMIC_NO)
      Refuse(OvkStatus::ChoiceOutside, "the seismic choice " + std::to_string(r.seismicChoice) + " is neither 0 nor 1");
    r.groundAcceleration = Rounded(seismic, 11, 20, "ground acceleration coefficient");
    const std::string_view surcharge = Next("the surcharge line");
    r.surcharge = Rounded(surcharge, 1, 10, "surcharge load");
    r.surchargeStart = Rounded(surcharge, 11, 20, "start of the surcharge");
    r.surchargeEnd = Rounded(surcharge, 21, 30, "end of the surcharge");
    // The three strip lines that follow are present whatever the switch says, so they are read in
    // either case. Apply treats 1 as on and other values as off.
    r.stripSwitch = Int(Next("the strip-load line"), 1, 10, "strip-load switch");
    for (auto& strip : r.strips) {
      const std::string_view line = Next("the strip loads");
      const char* names[4] = {"width of the strip", "distance of the strip", "strip force", "strip pressure"};
      // Fields are ten columns wide: k = 0 reads columns 1 to 10 and k = 3 reads 31 to 40.
      for (int k = 0; k < 4; ++k) strip[k] = Rounded(line, 1 + 10 * k, 10 + 10 * k, names[k]);
    }
    const std::string_view last = Next("the line of the reinforcement orientation and the design method");
    r.orientation = Rounded(last, 1, 10, "orientation of the reinforcement force");
    r.method = Int(last, 11, 20, "design method");
    if (r.method != METHOD_AASHTO_FHWA_BISHOP && r.method != METHOD_COMPREHENSIVE_BISHOP)
      Refuse(OvkStatus::ChoiceOutside, "the design method " + std::to_string(r.method) + " is neither 0 nor 1");

    // The required part ends here; a file that stops at this point is complete.
    ReadTail(r);
  }

  int m_lineNumber = 0;

 private:
  // The tail: three slots, each one line that opens its block when it starts with its marker.
  void ReadTail(OvkRecord& r) {
    // A slot uses up its line even when the marker differs, so the three tests must stay in this
    // order, and an absent block still needs a line of its own if a later block follows.
    if (Slot("1984")) {
      r.hasTitle = true;
      r.title = Text(BlockLine(), 39);
    }
    if (Slot("1985")) {
      r.hasIdentification = true;
      // The first four texts keep at most 39 characters, the description up to 198. A text missing
      // at the end of the file stays empty.
      for (int k = 0; k < 5; ++k) r.identification[k] = Text(BlockLine(), k == 4 ? 198 : 39);
    }
    if (Slot("1986")) {
      r.hasWater = true;
      // Unlike the text blocks, the water block must be complete: Next refuses the file if a line
      // is missing. Both points are read even when the option is none.
      r.waterOption = Int(Next("the water block"), 1, 1, "water option");
      if (r.waterOption < WATER_NONE || r.waterOption > WATER_PIEZOMETRIC)
        Refuse(OvkStatus::ChoiceOutside, "the water option " + std::to_string(r.waterOption) + " is not 0, 1 or 2");
      for (auto& p : r.phreatic) {
        const std::string_view line = Next("the water block");
        p[0] = Rounded(line, 1, 10, "x of the phreatic point");
        p[1] = Rounded(line, 11, 20, "y of the phreatic point");
      }
    }
  }

  bool Slot(std::string_view marker) {
    // The end of the file simply means that the block is absent, so no error is raised.
    if (m_next >= m_lines.size()) return false;
    ++m_lineNumber;
    const std::string_view line = m_lines[m_next++];
    return line.substr(0, 4) == marker;
  }
  // A text line of a block; one that the file does not hold any more is empty.
  std::string_view BlockLine() {
    if (m_next >= m_lines.size()) return {};
    ++m_lineNumber;
    return m_lines[m_next++];
  }
  static std::string Text(std::string_view line, size_t most) {
    line = line.substr(0, std::min(line.size(), most));
    // The text also ends at its first zero byte; without one, find returns npos and the whole text
    // is kept.
    return std::string(line.substr(0, line.find('\0')));
  }

  std::string_view Next(const char* what) {
    if (m_next >= m_lines.size()) {
      m_lineNumber = static_cast<int>(m_lines.size());
      Refuse(OvkStatus::Truncated, std::string("the file ends in ") + what);
    }
    ++m_lineNumber;
    return m_lines[m_next++];
  }

  // It never returns, which is why Int and Real can dereference their optional right after the
  // check.
  [[noreturn]] void Refuse(OvkStatus status, const std::string& what) { throw Refusal{status, m_lineNumber, what}; }

  std::string Where(int first, int last, const char* what) const {
    return std::string("columns ") + std::to_string(first) + " to " + std::to_string(last) + " (" + what + ")";
  }

  int Int(std::string_view line, int first, int last, const char* what) {
    const std::optional<int> v = ReadInt(Columns(line, first, last));
    if (!v) Refuse(OvkStatus::NotANumber, Where(first, last, what) + " hold no number");
    return *v;
  }
  // The result is a float widened to double, so 0.1 arrives as about 0.1000000015. Rounded removes
  // that tail; callers that use Real directly keep it.
  double Real(std::string_view line, int first, int last, const char* what) {
    bool finite = true;
    const std::optional<float> v = ReadFloat(Columns(line, first, last), finite);
    if (!v) Refuse(OvkStatus::NotANumber, Where(first, last, what) + " hold no number");
    if (!finite) Refuse(OvkStatus::NotFinite, Where(first, last, what) + " hold a number too large to read");
    return static_cast<double>(*v);
  }
  double Rounded(std::string_view line, int first, int last, const char* what) {
    return RoundToDecimals(Real(line, first, last, what), 3);
  }
  // A field the format gives a value for when it holds none.
  double Default(std::string_view line, int first, int last, double value, bool rounded = false) {
    bool finite = true;
    const std::optional<float> v = ReadFloat(Columns(line, first, last), finite);
    // Only a field without a number takes the default; a number too large still refuses the file.
    if (!v) return value;
    if (!finite) Refuse(OvkStatus::NotFinite, Where(first, last, "a type value") + " hold a number too large to read");
    return rounded ? RoundToDecimals(static_cast<double>(*v), 3) : static_cast<double>(*v);
  }
  // The second line of a type: its interaction values in fields of ten, rounded, 1.0 where blank.
  void Interaction(std::initializer_list<double*> values) {
    const std::string_view line = Next("the reinforcement types");
    int k = 0;
    // The n-th pointer receives the n-th field, so geosynthetic types use the first four fields
    // and metallic types five.
    for (double* v : values) {
      *v = Default(line, 1 + 10 * k, 10 + 10 * k, 1.0, true);
      ++k;
    }
  }
  // A name field loses its last column; one the line ends inside keeps what the line holds.
  static std::string Name(std::string_view line, int first, int last) { return Text(Columns(line, first, last - 1), 198); }

  std::vector<std::string_view> m_lines;
  size_t m_next = 0;
  // The project's own number of layer rows, used when the file leaves the count blank.
  int m_currentRows;
};

// A template so that the application object and a plain ProjectMembers get the same values. It
// checks nothing itself: a record must have 1 to 105 points per boundary, at most 100 layers and
// type numbers from 1 to 5, as Parser ensures.
template <class Project>
void Apply(const OvkRecord& r, double toeX, double toeY, Project& a) {
  // File values are SI or English; the project keeps SI.
  const bool si = r.si;
  // Each factor is the number of file units in one SI unit, so file values are divided by it; an
  // SI file divides by 1.
  const double length = si ? 1.0 : LENGTH_FACTOR_ENGLISH, pressure = si ? 1.0 : PRESSURE_FACTOR_ENGLISH;
  const double lineLoad = si ? 1.0 : LINE_FORCE_FACTOR_ENGLISH, unitWeight = si ? 1.0 : UNIT_WEIGHT_FACTOR_ENGLISH;
  const double small = si ? 1.0 : METAL_DIMENSION_FACTOR_ENGLISH, stress = si ? 1.0 : METAL_STRENGTH_FACTOR_ENGLISH;
  const double area = si ? 1.0 : METAL_AREA_FACTOR_ENGLISH;

  a.m_geometryInputKind = GEOMETRY_INPUT_POINTS;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_hasLayersBelowToe = 0;
  a.m_numSoilLayers = 3;
  a.m_numSoilLayersText = "THREE";
  // The index counts from 0: the toe is the third point of the top boundary, the one the drawing
  // frame below measures from.
  a.m_toePointIndex = 2;
  a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_toeGridIndex = 2;
  for (int b = 0; b < 3; ++b) {
    const OvkRecord::Soil& s = r.soils[b];
    a.m_layerPointCount[b] = s.pointCount;
    a.m_soilUnitWeight[b] = s.unitWeight / unitWeight;
    a.m_soilFrictionAngle[b] = s.frictionAngle;
    a.m_soilCohesion[b] = s.cohesion / pressure;
    a.m_soilName[b] = platform::FromWindows1252(s.name);
    const int n = s.pointCount;
    for (int j = 0; j < n; ++j) {
      double x = s.points[static_cast<size_t>(j)].first;
      // y is still in file units and measured from the file's toe, so a point at height 0 does not
      // move, while one at height 10 moves by 0.0174533. The shift must therefore come before the
      // conversion and the toe offset.
      const double y = s.points[static_cast<size_t>(j)].second;
      // A vertical face between the toe and the next point leans 0.1 degree back.
      if (b == 0 && (j == 2 || j == 3)) x += 0.00174533 * y;
      a.m_layerBoundaryX[b][j] = x / length + toeX;
      a.m_layerBoundaryY[b][j] = y / length + toeY;
    }
    // The unused entries repeat one point 1000 m beyond the last real one and at its height, so
    // the boundary runs on level. With 4 points, entries 4 to 104 are filled this way.
    for (int j = n; j < 105; ++j) {
      a.m_layerBoundaryX[b][j] = a.m_layerBoundaryX[b][n - 1] + 1000.0;
      a.m_layerBoundaryY[b][j] = a.m_layerBoundaryY[b][n - 1];
    }
  }

  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_numReinfTableRows = r.layerCount;
  a.m_numProfileLayers = 3;
  a.m_reinforcementMaterial = r.Geosynthetic() ? MATERIAL_GEOSYNTHETIC : MATERIAL_METALLIC;
  if (r.Geosynthetic()) {
    // All five entries are written, so no type of the previous project remains behind those of the
    // file.
    for (int t = 0; t < 5; ++t) {
      const bool read = t < static_cast<int>(r.geoTypes.size());
      const OvkRecord::GeoType g = read ? r.geoTypes[static_cast<size_t>(t)] : OvkRecord::GeoType{};
      // The fallback is already in SI and must not be divided, hence the choice here instead of
      // converting the default of the empty type.
      a.m_geoUltimateStrength[t] = read ? g.ultimateStrength / lineLoad : 1.0;
      a.m_geoRfInstallation[t] = g.rfInstallation;
      a.m_geoRfDurability[t] = g.rfDurability;
      a.m_geoRfCreep[t] = g.rfCreep;
      a.m_geoCoverageRatio[t] = g.coverage;
      a.m_geoTypeName[t] = read ? platform::FromWindows1252(g.name) : CString("  ");
      a.m_geoSlidingFrictionCoef[t] = g.slidingFriction;
      a.m_geoSlidingAdhesionCoef[t] = g.slidingAdhesion;
      a.m_geoPulloutFactor[t] = g.pullout;
      a.m_geoScaleEffectFactor[t] = g.scaleEffect;
    }
  } else if (r.fileKind == 4) {
    // Metallic data of another kind brings no types, so these tables then keep what the project
    // held, apart from the coverage ratios that the layers set below.
    for (int t = 0; t < 5; ++t) {
      const bool read = t < static_cast<int>(r.metalTypes.size());
      const OvkRecord::MetalType m = read ? r.metalTypes[static_cast<size_t>(t)] : OvkRecord::MetalType{};
      a.m_metalYieldStrength[t] = read ? m.yieldStrength / stress : 10.0;
      a.m_metalArea[t] = read ? m.area / area : 1.0;
      a.m_metalMatWidth[t] = read ? m.matWidth / small : 1.0;
      a.m_metalRfYield[t] = m.rfYield;
      a.m_metalCoverageRatio[t] = m.coverage;
      a.m_metalTypeName[t] = read ? platform::FromWindows1252(m.name) : CString("  ");
      a.m_metalSlidingFrictionCoef[t] = m.slidingFriction;
      a.m_metalSlidingAdhesionCoef[t] = m.slidingAdhesion;
      a.m_metalPulloutFactorTop[t] = m.pulloutTop;
      a.m_metalPulloutFactorDeep[t] = m.pulloutDeep;
      a.m_metalScaleEffectFactor[t] = m.scaleEffect;
    }
  }
  for (int i = 0; i < r.layerCount; ++i) {
    const OvkRecord::Layer& l = r.layers[static_cast<size_t>(i)];
    // Elevations are converted but not moved by toeY, unlike the boundary points. Each value goes
    // both to the input table and to its working array.
    a.m_reinfTableElevation[i] = a.m_reinfElevation[i] = l.elevation / length;
    a.m_reinfTableLength[i] = a.m_reinfLength[i] = l.length / length;
    a.m_reinfTableType[i] = l.type;
    // The table shows the type counted from 1 and the index counts from 0: type 3 is stored as 3
    // and as 2.
    a.m_reinfTypeIndex[i] = l.type - 1;
    a.m_reinfTableFrontPercent[i] = a.m_reinfFrontPercent[i] = l.frontPercent;
    // The last layer of a type sets the type's coverage ratio.
    const int type = l.type >= 1 && l.type <= 4 ? l.type - 1 : 4;
    (r.Geosynthetic() ? a.m_geoCoverageRatio : a.m_metalCoverageRatio)[type] = l.coverage;
  }

  // The drawing frame from the height of the ground above the toe, at 3 : 5.
  const int last = r.soils[0].pointCount - 1;
  // With fewer than three points, entry 2 is one of the filled-up entries at the last point's
  // height; h is then 0 and the fixed frame below applies.
  const double h = a.m_layerBoundaryY[0][last] - a.m_layerBoundaryY[0][2];
  if (std::fabs(h) < 0.0001) {
    a.m_frameUpperY = toeY + 40;
    a.m_frameLowerY = toeY - 20;
    a.m_frameLeftX = toeX - 20;
  } else {
    // With the toe at (0, 0) and h = 10, the frame runs from -10 to 20 in height and starts at x =
    // -20; the width of 30 * 5 / 3 = 50 puts its right edge at x = 30.
    a.m_frameUpperY = toeY + 2 * h;
    a.m_frameLowerY = toeY - h;
    a.m_frameLeftX = toeX - 2 * h;
  }
  a.m_frameRightX = (a.m_frameUpperY - a.m_frameLowerY) * 1.6666666666666667 + a.m_frameLeftX;

  a.m_seismicChoice = r.seismicChoice;
  a.m_groundAcceleration = r.groundAcceleration;
  a.m_seismicOnPondingWater = 0;
  a.m_surchargeLoad[0] = r.surcharge / pressure;
  // The ends of the surcharge are x coordinates and move with the toe; the strip distances below
  // are only converted.
  a.m_surchargeStartX[0] = r.surchargeStart / length + toeX;
  a.m_surchargeEndX[0] = r.surchargeEnd / length + toeX;
  // The file holds one surcharge, so the other two are cleared rather than left from the previous
  // project.
  a.m_surchargeLoad[1] = a.m_surchargeLoad[2] = 0;
  a.m_useStripLoads = r.stripSwitch == 1 ? 1 : 0;
  for (int k = 0; k < 3; ++k) {
    a.m_stripWidth[k] = r.strips[k][0] / length;
    a.m_stripDistance[k] = r.strips[k][1] / length;
    a.m_stripForce[k] = r.strips[k][2] / lineLoad;
    a.m_stripPressure[k] = r.strips[k][3] / pressure;
    a.m_surchargeInclination[k] = 0;
  }
  a.m_reinforcementForceOrientation = r.orientation;
  a.m_globalMethod = r.method;
  // Water is switched off first, so a file without a water block leaves none of the previous
  // project's water active. The block below must come after this reset.
  a.m_phreaticDefined = a.m_hasTensionCrack = a.m_hasWaterInCrack = a.m_hasLayersBelowToe = 0;
  a.m_waterOption = WATER_NONE;

  // Without these blocks the project keeps its own title and identification.
  if (r.hasTitle) a.m_projectTitle = platform::FromWindows1252(r.title);
  if (r.hasIdentification) {
    CString* ids[5] = {&a.m_projectNumber, &a.m_projectNumberSuffix, &a.m_clientName, &a.m_stationNumber,
                       &a.m_projectDescription};
    for (int k = 0; k < 5; ++k) *ids[k] = platform::FromWindows1252(r.identification[k]);
  }
  if (r.hasWater) {
    a.m_waterOption = r.waterOption;
    a.m_phreaticPointCount = 2;
    // The phreatic points move with the toe, as the boundaries do.
    for (int p = 0; p < 2; ++p) {
      a.m_phreaticX[p] = r.phreatic[p][0] / length + toeX;
      a.m_phreaticY[p] = r.phreatic[p][1] / length + toeY;
    }
    // Keeps the two points at least 0.01 m apart in x, so that the line through them has a finite
    // slope: 5.000 and 5.004 become 5.000 and 5.010.
    if (std::fabs(a.m_phreaticX[1] - a.m_phreaticX[0]) < 0.01) a.m_phreaticX[1] = a.m_phreaticX[0] + 0.01;
    for (int p = 2; p < 10; ++p) a.m_phreaticY[p] = a.m_phreaticY[1];
  }

  // Nothing run before describes the new input.
  DiscardAllResults(a);
  a.m_canPrint = 0;
}

// What the Input Data Menu and the dialogs' OK derive from the values the import set, so that the
// project runs at once as it does after they were confirmed: the common grid of the three
// boundaries, the layout of the multiple types as their dialog stores it, and the water as the
// water dialogs store it; and the new geometry is recorded as the geometry dialogs' OK records it.
void DeriveAsTheDialogs(const OvkRecord& r, COmvikApp& a) {
  // Works on the boundaries and tables Apply has just filled, so it must run after Apply.
  BuildCommonGrid(a);
  RecordGeometryChange(a);
  CString names[MAX_REINF_TYPES];
  for (int t = 0; t < MAX_REINF_TYPES; ++t)
    names[t] = ShownTypeName(r.Geosynthetic() ? a.m_geoTypeName[t] : a.m_metalTypeName[t]);
  StoreMultiTypeLayout(a, r.layerCount, r.typeCount, names);
  // Without water, the state that Apply reset is already complete.
  if (!r.hasWater || r.waterOption == WATER_NONE) return;
  if (r.waterOption == WATER_PHREATIC) {
    // Copies are passed so that the call can write the application's own arrays without changing
    // its input.
    const double xs[2] = {a.m_phreaticX[0], a.m_phreaticX[1]}, ys[2] = {a.m_phreaticY[0], a.m_phreaticY[1]};
    StorePhreaticSurface(a, xs, ys, 2);
  }
  // The water choice holds a line count its field accepts.
  StoreWaterChoice(a, r.waterOption, std::clamp(a.m_numPiezoLines, 2, 20));
}

}  // namespace

OvkReadResult ParseOvkFile(std::string_view bytes, int currentLayerRows, OvkRecord& record) {
  Parser parser(bytes, currentLayerRows);
  // Parsing fills a local record that is moved out only on success, so after a refusal the
  // caller's record is as it was.
  OvkRecord read;
  try {
    parser.Read(read);
  } catch (const Refusal& r) {
    return {r.status, r.line, r.what};
  }
  record = std::move(read);
  return {};
}

OvkReadResult ReadOvkFile(const CString& path, int currentLayerRows, OvkRecord& record) {
  std::string bytes;
  switch (platform::ReadRegularFile(path, OVK_MAX_FILE_BYTES, bytes)) {
    case platform::FileRead::Ok:
      return ParseOvkFile(bytes, currentLayerRows, record);
    case platform::FileRead::TooLarge:
      return {OvkStatus::TooLarge, 0, "the file is larger than any such file can be"};
    case platform::FileRead::Missing:
      break;
  }
  return {OvkStatus::CannotOpen, 0, "the file cannot be read"};
}

CString OvkRefusalText(const OvkReadResult& result, const CString& path) {
  CString text("The file cannot be imported:\n");
  text += path;
  text += "\n\n";
  if (result.line > 0) text += CString::Formatted("Line %d: ", result.line);
  text += CString(result.what);
  text += ".\n\nNothing was changed.";
  return text;
}

// The order matters: the derived data is built from the members that Apply writes.
void ApplyOvkRecord(const OvkRecord& record, double toeX, double toeY, COmvikApp& app) {
  Apply(record, toeX, toeY, app);
  DeriveAsTheDialogs(record, app);
}
void ApplyOvkRecord(const OvkRecord& record, double toeX, double toeY, ProjectMembers& project) {
  Apply(record, toeX, toeY, project);
}

bool OvkToeKeepsGeometryUsable(const OvkRecord& record, double toeX, double toeY) {
  // The points as the import would place them, in a scratch project.
  auto scratch = std::make_unique<ProjectMembers>();
  // Using Apply itself means that the tested points include the unit conversion, the lean of the
  // face and the spacing of the phreatic points, exactly as an import would store them.
  Apply(record, toeX, toeY, *scratch);
  const ProjectMembers& a = *scratch;
  auto usable = [](double v) { return std::isfinite(v) && std::fabs(v) <= kUsableLengthLimit; };
  for (int b = 0; b < 3; ++b) {
    // Only the file's own points count. The entries behind them lie 1000 m farther out and could
    // fail a slope that fits.
    for (int j = 0; j < std::min(record.soils[b].pointCount, 105); ++j)
      if (!usable(a.m_layerBoundaryX[b][j]) || !usable(a.m_layerBoundaryY[b][j])) return false;
  }
  // Without a water block Apply leaves the phreatic coordinates alone, so there is nothing of the
  // file to test.
  if (record.hasWater) {
    for (int p = 0; p < 2; ++p)
      if (!usable(a.m_phreaticX[p]) || !usable(a.m_phreaticY[p])) return false;
  }
  return usable(a.m_surchargeStartX[0]) && usable(a.m_surchargeEndX[0]);
}
