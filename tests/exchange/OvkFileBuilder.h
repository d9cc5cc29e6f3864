// Writes sibling-program data files for the tests and the fuzz target's seeds: every field at the
// columns the format's tables give it, numbers right-aligned in their fields, names from their
// first column. Written from the format, not from the reader.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace ovk_build {

// One line of fixed columns.
class Line {
 public:
  // Puts `text` into columns first..last (from 1): right-aligned, or from the first column.
  Line& Put(int first, int last, const std::string& text, bool fromFirst = false) {
    const size_t width = static_cast<size_t>(last - first + 1);
    std::string field = text.substr(0, width);
    if (!fromFirst) field.insert(0, width - field.size(), ' ');
    const size_t at = static_cast<size_t>(first - 1);
    if (m_text.size() < at) m_text.resize(at, ' ');
    m_text.replace(at, std::min(field.size(), m_text.size() - at), field);
    return *this;
  }
  Line& Num(int first, int last, double v) { return Put(first, last, Fixed(v)); }
  Line& Int(int first, int last, int v) { return Put(first, last, std::to_string(v)); }
  std::string Text() const { return m_text; }

  static std::string Fixed(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
  }

 private:
  std::string m_text;
};

// What a file describes, in the file's units.
struct Data {
  std::string header = "4S";
  struct Soil {
    double unitWeight = 19, frictionAngle = 30, cohesion = 0;
    std::string name;
    std::vector<std::pair<double, double>> points;
  } soils[3];
  int material = 1;
  struct Type {
    double values[5] = {1, 1, 1, 1, 1};       // Tult, RFid, RFd, RFc, Rc (metallic: Fy, Ac, b, 1/RFy, Rc)
    double interaction[5] = {1, 1, 1, 1, 1};  // geosynthetic: the first four
    std::string name;
  };
  std::vector<Type> types;
  struct Layer {
    double elevation = 0, length = 0;
    int type = 1, percent = 100;
    double coverage = 1;
  };
  std::vector<Layer> layers;
  int seismic = 1;
  double ao = 0;
  double surcharge[3] = {0, 0, 0};
  int stripSwitch = 0;
  double strips[3][4] = {};
  double ror = 0;
  int method = 0;
  std::vector<std::string> tail;  // lines after the orientation-and-method line, as they are

  bool Geosynthetic() const { return material == 1 || material == 2; }
};

inline std::vector<std::string> Lines(const Data& d) {
  std::vector<std::string> out{d.header};
  for (const auto& s : d.soils)
    out.push_back(Line()
                      .Int(1, 5, static_cast<int>(s.points.size()))
                      .Num(6, 15, s.unitWeight)
                      .Num(16, 25, s.frictionAngle)
                      .Num(26, 35, s.cohesion)
                      .Put(36, 65, s.name, true)
                      .Text());
  for (const auto& s : d.soils)
    for (const auto& p : s.points) out.push_back(Line().Num(1, 10, p.first).Num(11, 20, p.second).Text());
  out.push_back(Line()
                    .Int(1, 4, static_cast<int>(d.layers.size()))
                    .Int(5, 8, static_cast<int>(d.types.size()))
                    .Int(9, 12, d.material)
                    .Text());
  const bool metallicTypes = !d.Geosynthetic() && d.header.substr(0, 1) == "4";
  if (d.Geosynthetic() || metallicTypes) {
    for (const auto& t : d.types) {
      Line first;
      for (int k = 0; k < 5; ++k) first.Num(1 + 10 * k, 10 + 10 * k, t.values[k]);
      first.Put(d.Geosynthetic() ? 53 : 51, d.Geosynthetic() ? 82 : 80, t.name, true);
      out.push_back(first.Text());
      Line second;
      for (int k = 0; k < (d.Geosynthetic() ? 4 : 5); ++k) second.Num(1 + 10 * k, 10 + 10 * k, t.interaction[k]);
      out.push_back(second.Text());
    }
  }
  for (const auto& l : d.layers)
    out.push_back(Line()
                      .Num(1, 10, l.elevation)
                      .Num(11, 20, l.length)
                      .Int(21, 30, l.type)
                      .Int(31, 40, l.percent)
                      .Num(41, 50, l.coverage)
                      .Text());
  out.push_back(Line().Int(1, 10, d.seismic).Num(11, 20, d.ao).Text());
  out.push_back(Line().Num(1, 10, d.surcharge[0]).Num(11, 20, d.surcharge[1]).Num(21, 30, d.surcharge[2]).Text());
  out.push_back(Line().Int(1, 10, d.stripSwitch).Text());
  for (const auto& s : d.strips) {
    Line l;
    for (int k = 0; k < 4; ++k) l.Num(1 + 10 * k, 10 + 10 * k, s[k]);
    out.push_back(l.Text());
  }
  out.push_back(Line().Num(1, 10, d.ror).Int(11, 20, d.method).Text());
  out.insert(out.end(), d.tail.begin(), d.tail.end());
  return out;
}

// The file's bytes, each line ended by CR LF.
inline std::string Build(const Data& d) {
  std::string bytes;
  for (const std::string& l : Lines(d)) bytes += l + "\r\n";
  return bytes;
}

// A typical file: a 6 m wall on a toe at (0, 0), two geosynthetic types, three layers and a tail.
inline Data Example() {
  Data d;
  d.soils[0] = {19, 34, 0, "Reinforced fill", {{-20, 0}, {-10, 0}, {0, 0}, {0, 6}, {30, 6}}};
  d.soils[1] = {18, 30, 5, "Retained soil", {{-20, -2}, {40, -2}}};
  d.soils[2] = {20, 28, 10, "Foundation", {{-20, -8}, {40, -8}}};
  d.types = {{{60, 1.1, 1.2, 1.5, 1}, {0.8, 0, 0.8, 0.6, 1}, "Grid A"}, {{90, 1.1, 1.2, 1.5, 1}, {0.8, 0, 0.8, 0.6, 1}, "Grid B"}};
  d.layers = {{0.5, 5, 1, 100, 1}, {2.5, 5, 2, 100, 1}, {4.5, 5, 1, 100, 0.8}};
  d.ao = 0.1;
  d.surcharge[0] = 10;
  d.surcharge[1] = 2;
  d.surcharge[2] = 30;
  d.strips[0][0] = 1.5;
  d.strips[0][1] = 3;
  d.ror = 1;
  d.tail = {"1984", "Wall at km 12", "1985", "P-17", "b", "County", "12+300", "Wall behind the depot",
            "1986", "1", Line().Num(1, 10, -20).Num(11, 20, 2).Text(), Line().Num(1, 10, 30).Num(11, 20, 3).Text()};
  return d;
}

}  // namespace ovk_build
