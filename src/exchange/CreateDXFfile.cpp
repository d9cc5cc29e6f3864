/*
 * Runs the dialog that exports the slope as a DXF drawing: the user picks the parts, and the text
 * is built in memory and written to disk in one step. OnInitDialog sets the options from what the
 * project holds, and OnOkClicked asks for a path and runs the writer for the geometry mode. The
 * helpers append pairs of code and value to m_dxfFile, while Extend gathers the extents and
 * WriteRealGroup notes any number that is not finite. FinishFile then closes the drawing, puts the
 * header in front and writes the file, or refuses it.
 */
#include "exchange/CreateDXFfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "CommonDialogs.h"
#include "Files.h"
#include "app/CommonGrid.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"

namespace {
constexpr int IDC_SOIL_LAYERS = 1283;
constexpr int IDC_REINFORCEMENT = 1284;
constexpr int IDC_CRITICAL_3PART = 1286;
constexpr int IDC_CRITICAL_2PART = 1287;
constexpr int IDC_CRITICAL_CIRCLE = 1288;
constexpr int IDC_TENSION_CRACK = 1289;
constexpr int IDC_WATER = 1290;
constexpr COLORREF kGrey = RGB(192, 192, 192);
}  // namespace

// Six significant digits, with a decimal point whatever the locale, since to_chars ignores it.
// 0.00001 comes out of to_chars as 1e-05 and leaves as 1e-005; 1234567 becomes 1.23457e+006.
std::string FormatDxfReal(double value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
  std::string text(buf, r.ptr);
  // The exponent has at least three digits.
  const size_t e = text.find('e');
  if (e != std::string::npos) {
    // Skips the 'e' and the sign, which to_chars writes for positive exponents too, so `digits` is
    // the first digit of the exponent.
    const size_t digits = e + 2;
    if (text.size() - digits < 3) text.insert(digits, 3 - (text.size() - digits), '0');
  }
  return text;
}

CCreateDXFfile::CCreateDXFfile(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Create .DXF File", "Create_DXF_File.htm", kGrey}),
      m_isEnglish(0), m_clientWidth(0), m_clientHeight(0),
      m_exportSoilLayers(1), m_exportReinforcement(1), m_exportCriticalCircle(1), m_exportCritical2PartWedge(1),
      m_exportCritical3PartWedge(1), m_exportTensionCrack(1), m_exportWater(1) {
  OnCommandId(kDefault, [this] { OnDefaultClicked(); });
  for (int id : {IDC_SOIL_LAYERS, IDC_REINFORCEMENT, IDC_TENSION_CRACK, IDC_WATER, IDC_CRITICAL_CIRCLE,
                 IDC_CRITICAL_2PART, IDC_CRITICAL_3PART})
    OnCommandId(id, [this] { OnOptionClicked(); });
}

void CCreateDXFfile::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_SOIL_LAYERS, m_exportSoilLayers);
  DDX_Check(dx, IDC_REINFORCEMENT, m_exportReinforcement);
  DDX_Check(dx, IDC_CRITICAL_CIRCLE, m_exportCriticalCircle);
  DDX_Check(dx, IDC_CRITICAL_2PART, m_exportCritical2PartWedge);
  DDX_Check(dx, IDC_CRITICAL_3PART, m_exportCritical3PartWedge);
  DDX_Check(dx, IDC_TENSION_CRACK, m_exportTensionCrack);
  DDX_Check(dx, IDC_WATER, m_exportWater);
}

BOOL CCreateDXFfile::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // A general geometry just imported has no common grid yet; the drawing is made from it.
  if (theApp.m_xGridBuilt == 0) BuildCommonGrid(theApp);
  // Each row binds a member flag by reference, so the loop below sets the members themselves. The
  // soil layers have no row: their flag keeps the 1 from the constructor.
  const struct {
    int& flag;
    int id;
    bool exists;
  } options[] = {
      {m_exportCriticalCircle, IDC_CRITICAL_CIRCLE, theApp.m_rotationalAnalysisDone != 0},
      {m_exportCritical2PartWedge, IDC_CRITICAL_2PART, theApp.m_slidingAnalysisDone != 0},
      {m_exportCritical3PartWedge, IDC_CRITICAL_3PART, theApp.m_threePartAnalysisDone != 0},
      {m_exportWater, IDC_WATER, theApp.m_waterOption != WATER_NONE},
      {m_exportTensionCrack, IDC_TENSION_CRACK, theApp.m_hasTensionCrack != 0},
      {m_exportReinforcement, IDC_REINFORCEMENT, theApp.m_reinforcementChoice != REINF_NONE},
  };
  for (const auto& o : options) {
    o.flag = o.exists ? 1 : 0;
    GetDlgItem(o.id)->EnableWindow(o.exists ? TRUE : FALSE);
  }
  // Carries the flags just changed to the check boxes; without it a later UpdateData(TRUE) would
  // read the old box states back.
  UpdateData(FALSE);
  return TRUE;
}

void CCreateDXFfile::OnPaint() {
  if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED) DrawPreviewSimplified();
  else DrawPreviewGeneral();
}

void CCreateDXFfile::OnOptionClicked() {
  // The flags must be read before the repaint. Only the right half of the window, which holds the
  // preview, is invalidated.
  UpdateData(TRUE);
  const CRect preview(static_cast<int>(m_clientWidth * 0.5), 0, m_clientWidth, m_clientHeight);
  InvalidateRect(&preview, TRUE);
}

void CCreateDXFfile::OnDefaultClicked() {
  m_exportSoilLayers = m_exportReinforcement = m_exportCriticalCircle = m_exportCritical2PartWedge =
      m_exportCritical3PartWedge = m_exportTensionCrack = m_exportWater = 1;
  UpdateData(FALSE);
}

// Replaces the MFC default, which would close the dialog at once; here it closes only after the
// file has been written.
void CCreateDXFfile::OnOK() { OnOkClicked(); }

void CCreateDXFfile::OnOkClicked() {
  const bool simplified = theApp.m_geometryMode == GEOMETRY_SIMPLIFIED;
  // The point count matters for the general geometry alone, since the simplified one does not need
  // the grid to be drawn.
  if (theApp.m_geometryMode == GEOMETRY_NONE || (!simplified && theApp.m_gridPointCount <= 0)) {
    AfxMessageBox("The project has no slope geometry yet, so there is nothing to draw.\nNo DXF file was written.",
                  MB_ICONEXCLAMATION);
    return;
  }
  CFileDialog dlg(FALSE, "DXF", "*.DXF", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Files may be:  *.DXF  ||", this);
  if (dlg.DoModal() != IDOK) return;
  const CString path = dlg.GetPathName();
  if (simplified) WriteSimplifiedGeometry(path);
  else WriteGeneralGeometry(path);
  // A refused or failed file leaves the dialog open with its options as they are.
  if (!FinishFile()) return;
  UpdateData(TRUE);
  EndDialog(IDOK);
}

// The header needs the final extents but stands first in the file, so it is made last. The end
// marks are appended to the drawing, the swap empties m_dxfFile for the header, and the two are
// joined in file order. Both ways of failing show their own message and return false.
bool CCreateDXFfile::FinishFile() {
  WriteGroupPair("0", "ENDSEC", "0", "EOF");
  // The header gives the extents of what was drawn, so that a CAD program's "zoom extents"
  // shows the drawing; an empty drawing keeps the small default window.
  std::string drawing;
  drawing.swap(m_dxfFile);
  if (m_hasExtent)
    WriteHeaderSection(m_extentMinX, m_extentMinY, m_extentMaxX, m_extentMaxY);
  else
    WriteHeaderSection(-3, -3, 15, 15);
  std::string text;
  text.swap(m_dxfFile);
  text += drawing;
  // Tested before the disk is touched, so an existing file at the path stays as it was.
  if (m_nonFinite) {
    AfxMessageBox("The geometry gives no finite coordinates (a slope angle or a frame of zero?), so it cannot be "
                  "drawn.\nNo DXF file was written.",
                  MB_ICONEXCLAMATION);
    return false;
  }
  int error = 0;
  if (!platform::WriteFileReplacing(m_dxfPath, text, &error)) {
    AfxMessageBox(platform::WithWriteFailure(CString("The DXF file could not be written:\n") + m_dxfPath, error),
                  MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Writer

void CCreateDXFfile::WriteGroup(const char* code, const std::string& value) {
  // Every line ends with CR LF, as the text-mode stream of the drawing's readers expects.
  m_dxfFile += code;
  m_dxfFile += "\r\n";
  m_dxfFile += value;
  m_dxfFile += "\r\n";
}

void CCreateDXFfile::WriteGroupPair(const char* code1, const std::string& value1, const char* code2,
                                    const std::string& value2) {
  WriteGroup(code1, value1);
  WriteGroup(code2, value2);
}

// A number that is not finite is only noted here, and writing goes on until FinishFile refuses the
// result. Counts and colours pass through as well: 7 is written as plain 7.
void CCreateDXFfile::WriteRealGroup(const char* code, double value) {
  if (!std::isfinite(value)) m_nonFinite = true;
  WriteGroup(code, FormatDxfReal(value));
}

void CCreateDXFfile::WriteRealGroups2(const char* code1, double a, const char* code2, double b) {
  WriteRealGroup(code1, a);
  WriteRealGroup(code2, b);
}

void CCreateDXFfile::WriteRealGroups3(const char* code1, double a, const char* code2, double b, const char* code3,
                                      double c) {
  WriteRealGroups2(code1, a, code2, b);
  WriteRealGroup(code3, c);
}

void CCreateDXFfile::WriteHeaderSection(double minX, double minY, double maxX, double maxY) {
  WriteGroupPair("0", "SECTION", "2", "HEADER");
  WriteGroup("9", "$EXTMIN");
  WriteRealGroups2("10", minX, "20", minY);
  WriteGroup("9", "$EXTMAX");
  WriteRealGroups2("10", maxX, "20", maxY);
  WriteGroup("0", "ENDSEC");
}

// Leaves the LAYER table open. The caller adds its layers with WriteLayer, then BeginViewTable
// closes that table and opens the next, and EndTablesSection closes the last table and the
// section.
void CCreateDXFfile::BeginTablesSection(int layerCount) {
  WriteGroupPair("0", "SECTION", "2", "TABLES");
  WriteLineTypeTable();
  WriteStyleTable();
  WriteGroupPair("0", "TABLE", "2", "LAYER");
  WriteRealGroup("70", layerCount);
}

void CCreateDXFfile::WriteLineTypeTable() {
  // In a pattern a positive length is a dash and a negative one a gap. `elements` must equal the
  // number of entries and `length` the sum of their absolute values: DASHED has 2 entries and 0.5
  // + 0.3 = 0.8.
  static const struct {
    const char* name;
    const char* description;
    const char* elements;
    const char* length;
    std::initializer_list<const char*> pattern;
  } kTypes[] = {
      {"CONTINUOUS", "Solid line", "0", "0.0", {}},
      {"DASHED", "Dashed line", "2", "0.8", {"0.5", "-0.3"}},
      {"DOT", "Dotted line", "2", "0.2", {"0.1", "-0.1"}},
      {"DASHDOT", "Dotted line", "4", "1", {"0.5", "-0.2", "0.1", "-0.2"}},
      {"SMALLDOT", "Small dotted", "2", "0.1", {"0", "-0.1"}},
      {"CENTER", "Centerline", "4", "1.1", {"0.8", "-0.1", "0.1", "-0.1"}},
  };
  WriteGroupPair("0", "TABLE", "2", "LTYPE");
  WriteGroup("70", "4");
  for (const auto& t : kTypes) {
    WriteGroupPair("0", "LTYPE", "2", t.name);
    WriteGroupPair("70", "64", "3", t.description);
    WriteGroupPair("72", "65", "73", t.elements);
    WriteGroup("40", t.length);
    for (const char* e : t.pattern) WriteGroup("49", e);
  }
  WriteGroup("0", "ENDTAB");
}

void CCreateDXFfile::WriteStyleTable() {
  static const struct {
    const char* name;
    const char* font;
  } kStyles[] = {{"STANDARD", "TXT"}, {"ROMAN", "ROMANS.SHX"}, {"TECHNIC", "te______.pfb"}, {"BLUEPRINT", "cibt____.pfb"}};
  WriteGroupPair("0", "TABLE", "2", "STYLE");
  WriteGroup("70", "2");
  for (const auto& s : kStyles) {
    WriteGroupPair("0", "STYLE", "2", s.name);
    WriteGroupPair("70", "64", "40", "0");
    WriteGroupPair("41", "1", "50", "0");
    WriteGroupPair("71", "0", "3", s.font);
    WriteGroupPair("42", "1", "4", "");
  }
  WriteGroup("0", "ENDTAB");
}

void CCreateDXFfile::WriteLayer(const std::string& name, int colour) {
  WriteGroupPair("0", "LAYER", "2", name);
  WriteGroup("70", "0");
  WriteRealGroup("62", colour);
  WriteGroup("6", "CONTINUOUS");
}

// The first ENDTAB belongs to the LAYER table that BeginTablesSection left open.
void CCreateDXFfile::BeginViewTable(int viewCount) {
  WriteGroup("0", "ENDTAB");
  WriteGroupPair("0", "TABLE", "2", "VIEW");
  WriteRealGroup("70", viewCount);
}

void CCreateDXFfile::EndTablesSection() { WriteGroupPair("0", "ENDTAB", "0", "ENDSEC"); }

void CCreateDXFfile::BeginBlocksSection() { WriteGroupPair("0", "SECTION", "2", "BLOCKS"); }

void CCreateDXFfile::BeginBlock(double x, double y, double z, const std::string& name) {
  WriteGroup("0", "BLOCK");
  WriteRealGroups3("10", x, "20", y, "30", z);
  WriteGroupPair("70", "0", "2", name);
}

void CCreateDXFfile::EndBlock() { WriteGroup("0", "ENDBLK"); }

void CCreateDXFfile::EndSection() { WriteGroup("0", "ENDSEC"); }

void CCreateDXFfile::BeginEntitiesSection() { WriteGroupPair("0", "SECTION", "2", "ENTITIES"); }

void CCreateDXFfile::Extend(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;  // FinishFile refuses the drawing anyway
  // The first point sets all four limits, since starting from 0 would pull the origin into the
  // extents. Points (5, 2) and (9, -1) give x from 5 to 9 and y from -1 to 2.
  if (!m_hasExtent) {
    m_extentMinX = m_extentMaxX = x;
    m_extentMinY = m_extentMaxY = y;
    m_hasExtent = true;
    return;
  }
  m_extentMinX = std::min(m_extentMinX, x);
  m_extentMaxX = std::max(m_extentMaxX, x);
  m_extentMinY = std::min(m_extentMinY, y);
  m_extentMaxY = std::max(m_extentMaxY, y);
}

void CCreateDXFfile::WriteLine(double x1, double y1, double z1, double x2, double y2, double z2,
                               const std::string& layer) {
  // Both ends count towards the extents, in x and y only; z is written but not tracked.
  Extend(x1, y1);
  Extend(x2, y2);
  WriteGroupPair("0", "LINE", "8", layer);
  WriteRealGroups3("10", x1, "20", y1, "30", z1);
  WriteRealGroups3("11", x2, "21", y2, "31", z2);
}

// The 66 group announces that vertices follow, so WriteVertex calls and a closing EndPolyline must
// come next. Extents grow with the vertices, not here.
void CCreateDXFfile::BeginPolyline(const std::string& layer, double width) {
  WriteGroupPair("0", "POLYLINE", "8", layer);
  WriteRealGroups2("40", width, "41", width);
  WriteGroup("66", "1");
}

void CCreateDXFfile::WriteVertex(double x, double y, double z, double startWidth, double endWidth,
                                 const std::string& layer) {
  Extend(x, y);
  WriteGroupPair("0", "VERTEX", "8", layer);
  WriteRealGroups3("10", x, "20", y, "30", z);
  WriteRealGroups2("40", startWidth, "41", endWidth);
}

void CCreateDXFfile::EndPolyline() { WriteGroup("0", "SEQEND"); }
