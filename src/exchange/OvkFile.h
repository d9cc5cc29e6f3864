// Data files of the sibling design programs Tesk and Varnoke (".OVK"): 8-bit fixed-column text
// describing one slope with the toe at (0, 0): three soils with their upper boundaries, the
// reinforcement types and layers, seismicity, one surcharge, three strip loads, the orientation
// of the reinforcement force and the design method, and an optional tail of project title,
// identification and a two-point phreatic line.
//
// The whole file is read into an OvkRecord first and checked against the tables it will fill;
// only a record read in full is applied to a project, so a refused file changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CString.h"

class COmvikApp;
struct ProjectMembers;

// The values of one file as it holds them (file units; the rounded fields already rounded to
// three decimals, names as the file's bytes).
struct OvkRecord {
  int fileKind = 1;
  bool si = false;  // "S" in column 2 of the header; anything else is an English-unit file

  struct Soil {
    int pointCount = 0;
    double unitWeight = 0, frictionAngle = 0, cohesion = 0;
    std::string name;
    std::vector<std::pair<double, double>> points;  // single-precision values as read
  } soils[3];

  int layerCount = 0;
  int typeCount = 0;
  int material = 0;  // 1 or 2: geosynthetic; anything else: metallic
  bool Geosynthetic() const { return material == 1 || material == 2; }

  struct GeoType {
    double ultimateStrength = 1, rfInstallation = 1, rfDurability = 1, rfCreep = 1, coverage = 1;
    std::string name;
    double slidingFriction = 1, slidingAdhesion = 1, pullout = 1, scaleEffect = 1;
  };
  struct MetalType {
    double yieldStrength = 10, area = 1, matWidth = 1, rfYield = 1, coverage = 1;
    std::string name;
    double slidingFriction = 1, slidingAdhesion = 1, pulloutTop = 1, pulloutDeep = 1, scaleEffect = 1;
  };
  std::vector<GeoType> geoTypes;      // geosynthetic files
  std::vector<MetalType> metalTypes;  // metallic files of kind 4
  struct Layer {
    double elevation = 0, length = 0;
    int type = 1, frontPercent = 0;
    double coverage = 0;
  };
  std::vector<Layer> layers;

  int seismicChoice = 0;
  double groundAcceleration = 0;
  double surcharge = 0, surchargeStart = 0, surchargeEnd = 0;
  int stripSwitch = 0;
  double strips[3][4] = {};  // width, distance, force, pressure
  double orientation = 0;
  int method = 0;

  bool hasTitle = false;
  std::string title;
  bool hasIdentification = false;
  std::string identification[5];  // number, suffix, client, station, description
  bool hasWater = false;
  int waterOption = 0;
  double phreatic[2][2] = {};  // (x, y) of the two points
};

enum class OvkStatus {
  Ok,
  CannotOpen,     // no regular file that can be read
  TooLarge,       // far larger than any such file
  Truncated,      // the file ends before the orientation-and-method line (or inside the water block)
  CountOutside,   // a count or type number outside the tables it fills
  NotANumber,     // a numeric field without a number where the format gives no default
  NotFinite,      // a number too large for single precision
  ChoiceOutside,  // a seismic, method or water choice the project cannot hold
  MetallicKind3,  // metallic data of a kind-3 file (Error 9988)
};

struct OvkReadResult {
  OvkStatus status = OvkStatus::Ok;
  int line = 0;          // 1-based line of the fault
  std::string what;      // what was wrong there
};

// The largest file read: every line of a full file, each of 200 characters.
constexpr std::size_t OVK_MAX_FILE_BYTES = 1 << 20;

// Reads the bytes of a file; `currentLayerRows` is the project's number of layer rows, which a
// blank layer count keeps. `record` is complete only when Ok is returned.
OvkReadResult ParseOvkFile(std::string_view bytes, int currentLayerRows, OvkRecord& record);
OvkReadResult ReadOvkFile(const CString& path, int currentLayerRows, OvkRecord& record);
// The message that tells the user why a file was refused (not for MetallicKind3).
CString OvkRefusalText(const OvkReadResult& result, const CString& path);

// Replaces the input data of the project with the record: a general geometry of three layers whose
// toe lands on (toeX, toeY), metres. Clears the analysis-done, print and map-ready flags. The
// application object also gets what the dialogs' OK derive from those values (the common grid,
// the water), so it runs as it does after they were confirmed; the members alone get only what
// the file holds.
void ApplyOvkRecord(const OvkRecord& record, double toeX, double toeY, COmvikApp& app);
void ApplyOvkRecord(const OvkRecord& record, double toeX, double toeY, ProjectMembers& project);

// Whether every point of the slope the record gives, its toe placed at (toeX, toeY) metres, lies
// within the coordinates a project computes with; a toe that fails would leave no usable geometry.
bool OvkToeKeepsGeometryUsable(const OvkRecord& record, double toeX, double toeY);
