// Shared pieces of the DXF export tests: a fixture that starts from a fresh project and a scratch
// folder, the export of a drawing through the dialog's bodies, and the drawing as Debian's python
// with ezdxf reads it back (tests/exchange/read_dxf.py).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "app/OmvikApp.h"
#include "exchange/CreateDXFfile.h"
#include "headless/Headless.h"

namespace dxf_test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Vertex {
  double x = 0, y = 0, startWidth = 0, endWidth = 0;
  std::string layer;
};

struct Entity {
  std::string type, layer;
  double startWidth = 0, endWidth = 0;  // POLYLINE
  std::vector<Vertex> vertices;         // POLYLINE vertices; a LINE's two ends
};

// The drawing as a CAD program reads it.
struct Drawing {
  bool read = false;
  int auditErrors = -1;
  bool hasExtents = false;
  double extMin[2] = {0, 0}, extMax[2] = {0, 0};  // the header's $EXTMIN and $EXTMAX
  std::vector<std::pair<std::string, int>> layers;
  std::vector<std::string> blocks;
  std::vector<Entity> entities;

  std::vector<const Entity*> On(const std::string& layer) const {
    std::vector<const Entity*> out;
    for (const Entity& e : entities)
      if (e.layer == layer) out.push_back(&e);
    return out;
  }
};

inline Drawing ReadBack(const std::string& path) {
  Drawing d;
  const std::string cmd = "/usr/bin/python3 " + std::string(SourceDir()) + "/tests/exchange/read_dxf.py '" + path + "'";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return d;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  d.read = pclose(p) == 0;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream f(line);
    std::string kind;
    f >> kind;
    if (kind == "AUDIT") {
      f >> d.auditErrors;
    } else if (kind == "EXTENTS") {
      f >> d.extMin[0] >> d.extMin[1] >> d.extMax[0] >> d.extMax[1];
      d.hasExtents = true;
    } else if (kind == "LAYER") {
      std::pair<std::string, int> l;
      f >> l.first >> l.second;
      d.layers.push_back(l);
    } else if (kind == "BLOCK") {
      std::string name;
      f >> name;
      d.blocks.push_back(name);
    } else if (kind == "LINE") {
      Entity e{"LINE", "", 0, 0, {Vertex{}, Vertex{}}};
      f >> e.layer >> e.vertices[0].x >> e.vertices[0].y >> e.vertices[1].x >> e.vertices[1].y;
      d.entities.push_back(e);
    } else if (kind == "POLYLINE") {
      Entity e{"POLYLINE", "", 0, 0, {}};
      f >> e.layer >> e.startWidth >> e.endWidth;
      d.entities.push_back(e);
    } else if (kind == "VERTEX" && !d.entities.empty()) {
      Vertex v;
      f >> v.x >> v.y >> v.startWidth >> v.endWidth >> v.layer;
      d.entities.back().vertices.push_back(v);
    } else if (kind == "OTHER") {
      Entity e;
      f >> e.type >> e.layer;
      d.entities.push_back(e);
    }
  }
  return d;
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;
    char pattern[] = "/tmp/omvik-dxf-XXXXXX";
    const char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    m_dir = dir;
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  std::string Path(const char* name) const { return m_dir + "/" + name; }

  // Writes the drawing of the current project with the option flags given (all seven by
  // default) through the body of its geometry kind, and returns the file's path.
  std::string Export(const char* name, int flags = 0x7F) {
    CCreateDXFfile dlg;
    int* opts[7] = {&dlg.m_exportSoilLayers, &dlg.m_exportReinforcement, &dlg.m_exportTensionCrack,
                    &dlg.m_exportWater, &dlg.m_exportCriticalCircle, &dlg.m_exportCritical2PartWedge,
                    &dlg.m_exportCritical3PartWedge};
    for (int k = 0; k < 7; ++k) *opts[k] = (flags >> k) & 1;
    const std::string path = Path(name);
    if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED) dlg.WriteSimplifiedGeometry(CString(path));
    else dlg.WriteGeneralGeometry(CString(path));
    EXPECT_TRUE(dlg.FinishFile());
    return path;
  }

  std::string m_dir;
};

// Option bits of Export, in the order of the elements in the drawing.
constexpr int SOIL = 1, REINFORCEMENT = 2, CRACK = 4, WATER = 8, CIRCLE = 16, WEDGE2 = 32, WEDGE3 = 64;

}  // namespace dxf_test
