// The DXF export: the user picks which elements of the project go into an ASCII DXF drawing,
// sees them in a preview in the right half of the dialog, and OK writes the file. The drawing
// is composed in memory and saved whole, so a failed save leaves any old file as it was.
#pragma once

#include <string>

#include "Wnd.h"
#include "ui/OmvikDialog.h"

// A real number as the file holds it: six significant digits without trailing zeros, and
// scientific notation below 1e-4 or from 1e6 with a signed exponent of at least three digits
// ("1.23457e+006", "1.2e-005").
std::string FormatDxfReal(double value);

class CCreateDXFfile : public COmvikDialog {
 public:
  enum { IDD = 684 };

  explicit CCreateDXFfile(CWnd* parent = nullptr);

  int m_isEnglish;
  int m_clientWidth;
  int m_clientHeight;
  std::string m_dxfFile;  // the text of the file while OK composes it (the header comes last)
  int m_exportSoilLayers;
  int m_exportReinforcement;
  int m_exportCriticalCircle;
  int m_exportCritical2PartWedge;
  int m_exportCritical3PartWedge;
  int m_exportTensionCrack;
  int m_exportWater;

  // The two export bodies: each starts the file for `path` and writes the frame and the chosen
  // elements within the section's ends (SectionExtent.h), leaving the ENTITIES section open for
  // FinishFile.
  void WriteSimplifiedGeometry(const CString& path);
  void WriteGeneralGeometry(const CString& path);
  // Ends the file and saves it; false, after a message, when nothing was saved.
  bool FinishFile();

  // The preview painters, on the dialog's paint DC.
  void DrawPreviewSimplified();
  void DrawPreviewGeneral();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnPaint() override;
  void OnOK() override;

  void OnOkClicked();
  void OnOptionClicked();
  void OnDefaultClicked();

  // The drawing's extents, widened by every point of an entity written; the header that
  // FinishFile puts in front of the drawing gives them.
  double m_extentMinX = 0.0, m_extentMinY = 0.0, m_extentMaxX = 0.0, m_extentMaxY = 0.0;
  bool m_hasExtent = false;
  void Extend(double x, double y);

  // Writer: group emitters.
  void WriteGroup(const char* code, const std::string& value);
  void WriteGroupPair(const char* code1, const std::string& value1, const char* code2, const std::string& value2);
  void WriteRealGroup(const char* code, double value);
  void WriteRealGroups2(const char* code1, double a, const char* code2, double b);
  void WriteRealGroups3(const char* code1, double a, const char* code2, double b, const char* code3, double c);
  // Writer: constructs.
  void WriteHeaderSection(double minX, double minY, double maxX, double maxY);
  void BeginTablesSection(int layerCount);
  void WriteLineTypeTable();
  void WriteStyleTable();
  void WriteLayer(const std::string& name, int colour);
  void BeginViewTable(int viewCount);
  void EndTablesSection();
  void BeginBlocksSection();
  void BeginBlock(double x, double y, double z, const std::string& name);
  void EndBlock();
  void EndSection();
  void BeginEntitiesSection();
  void WriteLine(double x1, double y1, double z1, double x2, double y2, double z2, const std::string& layer);
  void BeginPolyline(const std::string& layer, double width);
  void WriteVertex(double x, double y, double z, double startWidth, double endWidth, const std::string& layer);
  void EndPolyline();

 private:
  // Starts the file and writes everything up to the open ENTITIES section: the general body
  // declares 54 layers, the simplified one 13.
  void WriteFrame(const CString& path, bool general);
  // A polyline of world points (metres, toe frame) on one layer, each vertex scaled by the unit
  // factor and written once where a point repeats the one before; the vertices carry
  // `vertexLayer` when given, else the polyline's layer.
  template <class Points>
  void WritePolyline(const std::string& layer, const Points& points, const char* vertexLayer = nullptr);
  void WriteCriticalSurfaces(int layerCount);
  double LengthFactor() const;
  // Every paint stores the client size, which the option clicks repaint by.
  void KeepClientSize();

  CString m_dxfPath;
  bool m_nonFinite = false;  // a value without a finite number was composed
};
