/*
 * Runs the dialog that sets the number of soil layers and moves their geometry between the project
 * and the soil pages. Define Geometry loads the pending soils, opens the sheet and, on OK, commits
 * the pending block, rebuilds the common grid and checks the soils, in that order, because the
 * later steps read the committed arrays. Adding and removing layers shift those arrays directly
 * and then rebuild the grid. All of this state lives in theApp, so the checks in OnOK and OnCancel
 * see what any earlier step left there.
 */
#include "input/NumOfSoilLayers.h"

#include <algorithm>
#include <utility>

#include "app/CommonGrid.h"
#include "app/GeometrySwitch.h"
#include "app/SearchDomainFit.h"
#include "input/InputDialogCommon.h"
#include "input/LayersAdd.h"
#include "input/LayersRemove.h"
#include "input/ModifyRfRfComplex.h"
#include "input/ModifySoilColors.h"
#include "input/PagesSetting.h"
#include "shell/TipGeometry.h"
#include "input/ModifySoils.h"

namespace {

constexpr int kCountList = 1025, kCoarse = 1026, kMedium = 1027, kFine = 1028;
constexpr int kDefineGeometry = 1100, kGraphicScale = 1053, kSoilColors = 1040, kAddLayers = 1371;
constexpr int kRemoveLayers = 1372, kTip = 1238, kReductionFactors = 1107;
constexpr int kLayers = 25, kPoints = 105;

// The position gives the count: entry k stands for k + 1 layers. The list, the text-to-count
// search and the count-to-text lookup all use this table, so its order must not change.
constexpr const char* kCountWords[kLayers] = {
    "ONE",        "TWO",          "THREE",       "FOUR",       "FIVE",     "SIX",       "SEVEN",
    "EIGHT",      "NINE",         "TEN",         "ELEVEN",     "TWELVE",   "THIRTEEN",  "FOURTEEN",
    "FIFTEEN",    "SIXTEEN",      "SEVENTEEN",   "EIGHTEEN",   "NINETEEN", "TWENTY",    "TWENTY-ONE",
    "TWENTY-TWO", "TWENTY-THREE", "TWENTY-FOUR", "TWENTY-FIVE"};

// Copies everything that belongs to a layer and moves with it when layers are added or removed:
// the boundary and the soil. Colours stay with the layer numbers.
void CopyLayer(int from, int to) {
  COmvikApp& a = theApp;
  a.m_layerPointCount[to] = a.m_layerPointCount[from];
  // All 105 slots are copied, not just the counted points, so the filled tail behind the last
  // point moves along too.
  std::copy_n(a.m_layerBoundaryX[from], kPoints, a.m_layerBoundaryX[to]);
  std::copy_n(a.m_layerBoundaryY[from], kPoints, a.m_layerBoundaryY[to]);
  a.m_soilUnitWeight[to] = a.m_soilUnitWeight[from];
  a.m_soilFrictionAngle[to] = a.m_soilFrictionAngle[from];
  a.m_soilCohesion[to] = a.m_soilCohesion[from];
  a.m_soilName[to] = a.m_soilName[from];
}

// The pages write a layer's soil into the pending block only from their OK; a layer whose page is
// not shown must commit the soil it has.
void LoadPendingSoils() {
  COmvikApp& a = theApp;
  // All 25 layers are loaded whatever the count, so each layer that CommitPendingBlock later
  // copies has a soil in the pending block.
  std::copy_n(a.m_soilUnitWeight, kLayers, a.m_pageSoilUnitWeight);
  std::copy_n(a.m_soilFrictionAngle, kLayers, a.m_pageSoilPhi);
  std::copy_n(a.m_soilCohesion, kLayers, a.m_pageSoilCohesion);
  std::copy_n(a.m_soilName, kLayers, a.m_pageSoilName);
}

CommonGridRule LayerDialogRule(int layers, bool zeroCountIsOne = false) {
  // The count is held to 1 to 25, so 0 asks for one layer. Counting and building the grid both
  // take their rule from here, which keeps the limit check in step with the grid that is then
  // built.
  return CommonGridRule{std::clamp(layers, 1, kLayers), zeroCountIsOne, true};
}

}  // namespace

int CNumOfSoilLayers::GetLayerCountFromText(const CString& text) {
  for (int k = 0; k < kLayers; ++k)
    if (text == kCountWords[k]) return k + 1;
  return 1;
}

CString CNumOfSoilLayers::LayerCountText(int count) {
  return CString(count >= 1 && count <= kLayers ? kCountWords[count - 1] : kCountWords[0]);
}

void CNumOfSoilLayers::SetLayerCountText(int count) { m_layerCountText = LayerCountText(count); }

CNumOfSoilLayers::CNumOfSoilLayers(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Number of Soil Layers & Geometry", "Number_of_Soil_Layers.htm"}),
      m_layerCountText(theApp.m_numSoilLayersText),
      m_precision(theApp.m_displayPrecision),
      m_lengthFactor(1.0) {
  OnCloseUpId(kCountList, [this] { OnLayerCountCloseUp(); });
  OnCommandId(kDefineGeometry, [this] { OnDefineGeometry(); });
  OnCommandId(kGraphicScale, [this] { OnSetGraphicScale(); });
  OnCommandId(kSoilColors, [this] { OnSetSoilColors(); });
  OnCommandId(kAddLayers, [this] { OnAddLayers(); });
  OnCommandId(kRemoveLayers, [this] { OnRemoveLayers(); });
  OnCommandId(kTip, [this] { OnTip(); });
  OnCommandId(kReductionFactors, [this] { OnReductionFactors(); });
}

void CNumOfSoilLayers::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kCountList, m_layerCountList);
  DDX_CBString(dx, kCountList, m_layerCountText);
  DDX_Radio(dx, kCoarse, m_precision);
}

BOOL CNumOfSoilLayers::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  UpdateData(FALSE);  // attaches the list before it is filled
  for (const char* word : kCountWords) m_layerCountList.AddString(word);
  const bool english = m_units.english;
  m_lengthFactor = m_units.length;
  SetDlgItemText(kCoarse, english ? "  1.0 ft" : "  0.5 m");
  SetDlgItemText(kMedium, english ? "  0.5 ft" : "  0.1 m");
  SetDlgItemText(kFine, english ? "  0.1 ft" : "  0.01 m");
  GetDlgItem(IDOK)->EnableWindow(theApp.m_layerGeometryDefined == 1);
  EnableAddRemove();
  GetDlgItem(kDefineGeometry)->EnableWindow(static_cast<bool>(SheetDialogs().modifySoils));
  // The first exchange met an empty list; this one sets the text again now that the words are in
  // it.
  UpdateData(FALSE);
  return TRUE;
}

void CNumOfSoilLayers::EnableAddRemove() {
  const int n = GetLayerCountFromText(m_layerCountText);
  // With 25 layers the arrays are full, so nothing can be added.
  GetDlgItem(kAddLayers)->EnableWindow(n != kLayers);
  GetDlgItem(kRemoveLayers)->EnableWindow(n != 2);
}

void CNumOfSoilLayers::OnLayerCountCloseUp() {
  UpdateData(TRUE);
  EnableAddRemove();
  UpdateData(FALSE);
}

void CNumOfSoilLayers::WriteCount(int count) {
  // The text and the precision come from the members, so callers run UpdateData(TRUE) first and
  // derive the count from that same text.
  theApp.m_numProfileLayers = count;
  theApp.m_numSoilLayers = count;
  theApp.m_numSoilLayersText = m_layerCountText;
  theApp.m_displayPrecision = m_precision;
  theApp.m_geometryInputKind = GEOMETRY_INPUT_POINTS;
}

void CNumOfSoilLayers::TakeLayerCount(int count) {
  theApp.m_numProfileLayers = count;
  theApp.m_numSoilLayers = count;
  theApp.m_numSoilLayersText = LayerCountText(count);
  BuildCommonGrid(theApp, LayerDialogRule(count));
  // A pending soil code names a layer by its number, which has just changed.
  if (theApp.m_pendingSoilWarning != 0) {
    // CheckLayerSoils only sets a code, so the old one is cleared first. If layer 5 left 405 and
    // layer 2 is removed, the new check finds the same soil at index 3 and leaves 404; if the
    // failing layer itself was removed, no code remains.
    theApp.m_pendingSoilWarning = 0;
    CheckLayerSoils(count);
  }
}

bool CNumOfSoilLayers::ShowGridLimitIfExceeded(int layers) {
  // This only counts and stores nothing, so it can run before a change is accepted. A count equal
  // to the limit still passes.
  const int sets = CountCommonGridAbscissas(theApp, LayerDialogRule(layers));
  if (sets <= MAX_GRID_ABSCISSAS) return false;
  ShowPolicing([sets](CPolicing& box) { box.SetError1304(sets); });
  return true;
}

void CNumOfSoilLayers::OnDefineGeometry() {
  UpdateData(TRUE);
  const int n = GetLayerCountFromText(m_layerCountText);
  // Kept before WriteCount overwrites them, so that a cancelled sheet can put them back.
  const int foundSoilLayers = theApp.m_numSoilLayers, foundProfileLayers = theApp.m_numProfileLayers;
  const CString foundText = theApp.m_numSoilLayersText;
  // The project needs the new count before the sheet opens: fitting the window on the first page,
  // for one, spans m_numProfileLayers layers.
  WriteCount(n);
  if (theApp.m_geometryMode == GEOMETRY_GENERAL && SheetDialogs().modifySoils) {
    LoadPendingSoils();
    theApp.m_pendingSoilWarning = 0;
    const CString caption = CaptionByTextMode("Soil Profile -- General Structure");
    if (SheetDialogs().modifySoils(caption) == IDOK) {
      // The commit comes first, because the soil check below reads the committed soils and not the
      // pending ones.
      CommitPendingBlock(n);
      const int sets = BuildCommonGrid(theApp, LayerDialogRule(n, true));
      theApp.m_layerGeometryDefined = 1;
      SetDataGeometryMode(theApp, GEOMETRY_GENERAL);
      CheckLayerSoils(n);
      if (theApp.m_pendingSoilWarning != 0) ShowPendingSoilWarning(theApp.m_pendingSoilWarning);
      // The message does not undo the commit. The boundaries stay as entered, and OnOK counts them
      // again and refuses while they exceed the limit.
      if (sets > MAX_GRID_ABSCISSAS) ShowPolicing([sets](CPolicing& box) { box.SetError1304(sets); });
    } else {
      // Nothing was committed: the count goes back to the one the arrays and the grid hold.
      theApp.m_layerGeometryDefined = 0;
      theApp.m_numSoilLayers = foundSoilLayers;
      theApp.m_numProfileLayers = foundProfileLayers;
      theApp.m_numSoilLayersText = foundText;
      m_layerCountText = foundText;
    }
  }
  // After a cancelled sheet the flag is 0, so OK stays disabled until a sheet is confirmed.
  GetDlgItem(IDOK)->EnableWindow(theApp.m_layerGeometryDefined == 1);
  EnableAddRemove();
  UpdateData(FALSE);
}

void CNumOfSoilLayers::CommitPendingBlock(int count) {
  COmvikApp& a = theApp;
  // The pending boundaries are in display units and the committed ones in metres, hence the
  // division: with a factor of 3.28, a pending 32.8 is stored as 10. The soil values are copied as
  // they are.
  const double f = m_lengthFactor;
  a.m_frameUpperY = a.m_pageViewTop;
  a.m_frameLowerY = a.m_pageViewBottom;
  a.m_frameLeftX = a.m_pageViewX;
  a.m_soilPageZoomSaved = a.m_soilPageZoom;
  for (int j = 0; j < std::clamp(count, 0, kLayers); ++j) {
    a.m_soilUnitWeight[j] = a.m_pageSoilUnitWeight[j];
    a.m_soilFrictionAngle[j] = a.m_pageSoilPhi[j];
    a.m_soilCohesion[j] = a.m_pageSoilCohesion[j];
    a.m_soilName[j] = a.m_pageSoilName[j];
    // A boundary holds 1 to 105 points; a count of 0 commits the first slot as one point.
    const int p = std::clamp(a.m_layerPointCountEdit[j], 1, kPoints);
    a.m_layerPointCount[j] = p;
    for (int i = 0; i < p; ++i) {
      a.m_layerBoundaryX[j][i] = a.m_layerBoundaryXEdit[j][i] / f;
      a.m_layerBoundaryY[j][i] = a.m_layerBoundaryYEdit[j][i] / f;
    }
    for (int i = p; i < kPoints; ++i) {
      // The tail runs level to the right of the last point, with the slot index itself added to x.
      // With p = 4 and a last x of 20, slot 4 gets 24 and slot 5 gets 25, so the abscissas keep
      // growing instead of repeating.
      a.m_layerBoundaryX[j][i] = a.m_layerBoundaryXEdit[j][p - 1] / f + i;
      a.m_layerBoundaryY[j][i] = a.m_layerBoundaryYEdit[j][p - 1] / f;
    }
  }
  // Limited by the committed point count of the ground surface, so this has to follow the loop
  // that sets it.
  a.m_toePointIndex = std::clamp(a.m_pageToeIndex, 0, a.m_layerPointCount[0] - 1);
}

void CNumOfSoilLayers::CheckLayerSoils(int count) {
  COmvikApp& a = theApp;
  // Later tests overwrite earlier ones, within a layer and from layer to layer. A third layer with
  // friction angle and cohesion both at -1 passes through 203 and 303 and ends at 403; a failing
  // fourth layer would then replace that.
  for (int j = 0; j < std::clamp(count, 0, kLayers); ++j) {
    if (a.m_soilUnitWeight[j] < 0.1) a.m_pendingSoilWarning = 101 + j;
    if (a.m_soilFrictionAngle[j] < 0) a.m_pendingSoilWarning = 201 + j;
    if (a.m_soilCohesion[j] < 0) a.m_pendingSoilWarning = 301 + j;
    if (a.m_soilFrictionAngle[j] < 0.01 && a.m_soilCohesion[j] < 0.01) a.m_pendingSoilWarning = 401 + j;
  }
}

void CNumOfSoilLayers::ShowPendingSoilWarning(int code) {
  // Codes from 401 carry the layer number in what exceeds 400, so 407 names layer 7. The lower
  // codes are handed over whole, because their hundreds tell which value failed.
  if (code >= 401 && code <= 425) ShowPolicing([code](CPolicing& box) { box.SetError1302(code - 400); });
  else if (code >= 101 && code <= 325) ShowPolicing([code](CPolicing& box) { box.SetError1303(code); });
}

void CNumOfSoilLayers::OnOK() {
  UpdateData(TRUE);
  const int n = GetLayerCountFromText(m_layerCountText);
  // A refused OK stores nothing.
  if (theApp.m_pendingSoilWarning != 0) return ShowPendingSoilWarning(theApp.m_pendingSoilWarning);
  // Checked with the count from the list before WriteCount, so a refusal leaves the project's
  // count alone.
  if (ShowGridLimitIfExceeded(n)) return;
  WriteCount(n);
  RecordGeometryChange(theApp);
  BuildCommonGrid(theApp, LayerDialogRule(n));
  theApp.m_layerGeometryDefined = 1;
  EndDialog(IDOK);
}

void CNumOfSoilLayers::OnCancel() {
  if (theApp.m_pendingSoilWarning != 0) ShowPendingSoilWarning(theApp.m_pendingSoilWarning);
  // Uses the project's count, because the choice in the list is being dropped. Layers already
  // added or removed, or confirmed in the sheet, were written to the project at once and stay
  // there.
  ShowGridLimitIfExceeded(theApp.m_numProfileLayers);
  EndDialog(IDCANCEL);
}

void CNumOfSoilLayers::OnSetGraphicScale() {
  UpdateData(TRUE);
  CPagesSetting setting;
  setting.m_numLayers = GetLayerCountFromText(m_layerCountText);
  setting.DoModal();
}

void CNumOfSoilLayers::OnSetSoilColors() {
  CModifySoilColors colours;
  colours.DoModal();
}

// Each row inserts a copy of its upper layer below it, numbered after the rows before it; the
// count and the grid follow at once.
template <class Box, class Apply>
void CNumOfSoilLayers::ChangeLayers(Apply apply) {
  UpdateData(TRUE);
  const int c = GetLayerCountFromText(m_layerCountText);
  Box box;
  box.m_existingLayers = c;
  if (box.DoModal() != IDOK) return;
  // The arrays are shifted here, before TakeLayerCount rebuilds the grid from them. Leaving the
  // box without OK returns above with nothing changed.
  const int count = apply(box, c);
  SetLayerCountText(count);
  TakeLayerCount(count);
  EnableAddRemove();
  UpdateData(FALSE);
}

void CNumOfSoilLayers::OnAddLayers() {
  ChangeLayers<CLayersAdd>([](const CLayersAdd& add, int c) {
    for (int i = 0; i < add.m_numToAdd; ++i) {
      // The upper layer's number is also the index just below it, and must be at least 1 because
      // slot s - 1 is read. The copy runs from the end so that each slot is read before it is
      // overwritten. With s = 2, old layer 3 moves to slot 3 and slot 2 receives a copy of layer
      // 2, which itself stays in slot 1. What was in slot 24 is lost.
      const int s = add.m_upperLayer[i];
      for (int p = kLayers - 1; p >= s; --p) CopyLayer(p - 1, p);
    }
    return c + add.m_numToAdd;
  });
}

void CNumOfSoilLayers::OnRemoveLayers() {
  ChangeLayers<CLayersRemove>([](const CLayersRemove& remove, int c) {
    // From the highest index down, so the other checked indices stay valid.
    for (int i = kLayers - 2; i >= 1; --i)
      if (remove.m_removeFlag[i] == 1) RemoveLayerAt(i);
    return c - remove.m_numRemoved;
  });
}

void CNumOfSoilLayers::RemoveLayerAt(int a) {
  // Runs upwards so that each slot is read before it is overwritten. Slot 24 has no successor and
  // keeps its data, so afterwards slots 23 and 24 are equal; the reduced count is what takes the
  // last layer out of use.
  for (int j = std::max(a, 0); j < kLayers - 1; ++j) CopyLayer(j + 1, j);
}

void CNumOfSoilLayers::OnTip() {
  CTipGeometry tip;
  tip.DoModal();
}

void CNumOfSoilLayers::OnReductionFactors() {
  CModifyRfRfComplex factors;
  factors.DoModal();
}

// The sheet of soil-layer pages that "Define Geometry of Layers" opens.
CNumOfSoilLayers::Dialogs& CNumOfSoilLayers::SheetDialogs() {
  // Built once, at the first call, and returned by reference, so a caller can replace the function
  // or empty it, and every later dialog sees the change.
  static Dialogs dialogs = [] {
    Dialogs d;
    d.modifySoils = [](const CString& caption) -> INT_PTR {
      CModifySoils sheet(caption);
      return sheet.DoModal();
    };
    return d;
  }();
  return dialogs;
}
