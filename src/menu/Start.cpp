// The Main Menu: construction, state, enabling, the geometry, material and language choices, the
// Input Data and Project Identification buttons. The analysis panels are in StartPanels.cpp, the
// re-run loop in StartRerun.cpp.
#include "menu/Start.h"

#include <initializer_list>

#include "App.h"
#include "DialogInput.h"
#include "DialogKeys.h"
#include "DialogTemplate.h"
#include "shell/ModifyGeneralInfo.h"
#include "menu/ModifyInputAnalysis.h"
#include "shell/ModifyUnits.h"
#include "app/DiscardResults.h"
#include "app/OmvikApp.h"
#include "menu/OmvikDoc.h"
#include "messages/Policing.h"
#include "app/SlopeProfiles.h"
#include "menu/StartControls.h"
#include "res/ControlIds.h"

using namespace start_controls;

namespace {

const COLORREF kBackground = RGB(208, 236, 255);

// Controls whose texts follow the language, in caption-index order.
constexpr int kCaptionControls[20] = {kProjectIdLabel, kGeometryLabel, kSimplified, kGeneral, kTiered,
                                      kMaterialLabel,  kGeosynthetic,  kMetallic,   kInputData, kRotDomain,
                                      kRotRun,         kRotResults,    kTransDomain, kTransRun, kTransResults,
                                      kThreePartLabel, kMesh,          kLines,      k3pRun,     k3pResults};

// Entry i is the text of control kCaptionControls[i], so an entry moved here must move in that
// table and in the German one too. An ampersand marks the access key and \n breaks the line on the
// button.
const char* const kEnglishCaptions[20] = {
    "Project Identification",
    "Geometry",
    "&SIMPLIFIED",
    "&GENERAL",
    "&TIERED",
    "Reinforcing Material",
    "&GEOSYNTHETIC",
    "&METALLIC",
    "&Input Data",
    "&Define search domain for \nGlobal Stability",
    "&RUN",
    "&VIEW RESULTS",
    "Define search domain for\nTRANS&LATIONAL FAILURE MODE\n(Direct Sliding)",
    "R&UN",
    "VIE&W RESULTS",
    "Define search domain for THREE-PART WEDGE Failure Mechanism using:",
    "Points on\na Mesh",
    "Points Along\na Line",
    "RU&N",
    "VIEW R&ESULTS",
};

// Same order and length as the English table. SetCaptions copies one of the two as a whole, and
// index 12, the translational domain button, can then be replaced by the separate text below.
const char* const kGermanCaptions[20] = {
    "Project(G) Identification",
    "Geometrie",
    "SIMPLIFIED(G)",
    "&GENERAL(G)",
    "TIERED(G)",
    "Bewehrungsmaterial",
    "&Geokunststoff",
    "&Metall",
    "&Dateneingabe",
    "&Define search domain for \nGlobal Stability",
    "S&tart",
    "Er&gebnisse",
    "Definition Suchbereich\nGerade Gleitlinien\n(2-teilig)",
    "St&art",
    "Erge&bnisse",
    "Definition Suchbereich Gerade Gleitlinien (3-teilig):",
    "Points on\na Mesh(G)",
    "Points Along\na Line(G)",
    "Sta&rt",
    "Ergebn&isse",
};
// The German caption of the translational domain button when the German radio is chosen.
constexpr const char* kGermanTransDomainFromRadio = "Definition Suchbereich\nGera&de Gleitlinien\n(2-teilig)";

// Shown by OnInputData when the geometry or the material has not been chosen yet.
void ShowConfirmation110() {
  CPolicing box;
  box.SetConfirmation110();
  box.DoModal();
}

}  // namespace

// The radio members start from the application's values, so those values must match the button
// order in each group, with -1 for no choice. m_previousGeometryKind is initialised from
// m_geometryKind, which therefore has to be declared before it in the class.
CStart::CStart(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{nullptr, "START.htm", kBackground}),
      m_inputModified(theApp.m_inputModified),
      m_panelGeometryKind(-1),
      m_panelMaterialKind(-1),
      m_steepSegment(0),
      m_pendingRerunLayer(-1),
      m_pendingGlobalRerun(0),
      m_geometryKind(theApp.m_geometryMode),
      m_previousGeometryKind(m_geometryKind),
      m_materialKind(theApp.m_reinforcementMaterial),
      m_languageKind(theApp.m_isGermanText),
      m_analysisKind(theApp.m_topDownMode),
      m_designCodeKind(theApp.m_designCode) {
  // A pending re-run starts at a movement anywhere over the menu, its buttons included, or at a
  // key pressed in it.
  SetMovesOverControls(*this);
  SetKeyPreview(*this, [this](UINT) { return TakeKeyForRerun(); });
  for (int i = 0; i < 20; ++i) m_captions[i] = kEnglishCaptions[i];
  // These two start blank. SetCaptions in OnInitDialog fills all twenty before the last UpdateData
  // there.
  m_captions[9] = CString();
  m_captions[12] = CString();

  // Every handler ends by keeping the buttons of missing dialogs disabled.
  auto on = [this](int id, void (CStart::*handler)()) {
    // The inner lambda copies the handler pointer, because it is called long after this
    // constructor has returned.
    OnCommandId(id, [this, handler] {
      (this->*handler)();
      // This has to run after the handler: DialogAvailable depends on the geometry mode, which the
      // handler may have changed, and the handler may not have touched each button the change
      // affects. The loop can only disable, so a button the handler switched off stays off.
      for (int button : kAnalysisButtons) {
        if (!DialogAvailable(button)) Enable(button, false);
      }
    });
  };
  on(kSimplified, &CStart::OnSimplified);
  on(kGeneral, &CStart::OnGeneral);
  on(kTiered, &CStart::OnTiered);
  on(kGeosynthetic, &CStart::OnGeosynthetic);
  on(kMetallic, &CStart::OnMetallic);
  on(kEnglish, &CStart::OnEnglish);
  on(kGerman, &CStart::OnGerman);
  on(kInputData, &CStart::OnInputData);
  on(kProjectId, &CStart::OnProjectIdentification);
  on(kRotDomain, &CStart::OnRotationalDomain);
  on(kRotRun, &CStart::OnRotationalRun);
  on(kRotResults, &CStart::OnRotationalResults);
  on(kTransDomain, &CStart::OnTranslationalDomain);
  on(kTransRun, &CStart::OnTranslationalRun);
  on(kTransResults, &CStart::OnTranslationalResults);
  on(kMesh, &CStart::OnThreePartMesh);
  on(kLines, &CStart::OnThreePartLines);
  on(k3pRun, &CStart::OnThreePartRun);
  on(k3pResults, &CStart::OnThreePartResults);
  on(kGlobalStability, &CStart::OnGlobalStability);
  on(kBaselineSolution, &CStart::OnBaselineSolution);
  on(kTdDomain, &CStart::OnTopDownDomain);
  on(kTdRun, &CStart::OnTopDownRun);
  on(kTdResults, &CStart::OnTopDownResults);
  on(kFhwa, &CStart::OnFhwa);
  on(kNcma, &CStart::OnNcma);
  on(kWorkingWithOmvik, &CStart::OnWorkingWithOmvik);
  on(kShowTest, &CStart::OnShowTest);
}

// The leading :: selects the free function that takes the application object. Without it the name
// lookup would stop at this member.
void CStart::BuildProfileSimplified() { ::BuildProfileSimplified(theApp); }

void CStart::BuildProfileGeneral() { ::BuildProfileGeneral(theApp); }

// UpdateData(FALSE) writes every member listed here to its control. A handler must therefore store
// a new choice in its member first, or the radio buttons jump back to the old one. DDX_Radio
// counts from the first button of the group: 0, 1, 2, and -1 for none.
void CStart::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kSimplified, m_geometryKind);
  DDX_Radio(dx, kGeosynthetic, m_materialKind);
  DDX_Text(dx, kFileVersionLabel, m_fileVersionText);
  DDX_Radio(dx, kEnglish, m_languageKind);
  DDX_Radio(dx, kGlobalStability, m_analysisKind);
  DDX_Radio(dx, kFhwa, m_designCodeKind);
  for (int i = 0; i < 20; ++i) DDX_Text(dx, kCaptionControls[i], m_captions[i]);
}

// The base call comes first because the controls must exist before they are enabled or shown.
// After that, unset project values get defaults, the buttons are set from the stored choices, old
// results are discarded, and the captions are written last.
BOOL CStart::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_projectIdButton.AutoLoad(kProjectId, this);

  // The design code stored with the project is overridden on each opening. The member is set as
  // well so that the final UpdateData shows the same choice.
  theApp.m_designCode = DESIGN_CODE_FHWA;
  m_designCodeKind = DESIGN_CODE_FHWA;
  // The default units of the user replace those stored with the project.
  ReadUnitsFile(theApp.m_unitSystem);

  // Written as a negated comparison so that NaN gets the default too, not only zero and negative
  // values.
  if (!(theApp.m_simpleViewScale > 0.0)) theApp.m_simpleViewScale = 0.82645;
  // A first colour of 0, which is also black, counts as not set, and then all five colours are
  // replaced together.
  if (theApp.m_reinforcementColour[0] == 0) {
    const COLORREF colours[5] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(128, 0, 128), RGB(0, 0, 255), RGB(255, 128, 64)};
    for (int i = 0; i < 5; ++i) theApp.m_reinforcementColour[i] = colours[i];
  }
  // The last bound decides for the whole array. The defaults rise in steps of 0.5: 0.0 at index 0,
  // 0.5 at index 1, up to 5.0 at index 10.
  if (!(theApp.m_safetyMapBound[10] > 0.0)) {
    for (int k = 0; k < 11; ++k) theApp.m_safetyMapBound[k] = 0.5 * k;
  }
  // The value 100 marks switches that were never set. Here the first entry speaks for all of them,
  // whereas the m_tdTensionClassOn loop further down tests each entry by itself.
  if (theApp.m_safetyMapClassOn[0] == 100) {
    for (int& on : theApp.m_safetyMapClassOn) on = 1;
  }
  if (theApp.m_numReinfTypes == 0) theApp.m_numReinfTypes = 1;

  m_steepSegment = 0;
  if (theApp.m_mainMenuShown == 0) theApp.m_mainMenuShown = 1;
  // The panel members record the geometry and material the buttons were last prepared for. They
  // come from the confirmed input, not from the radios, so the two can differ, and the handlers
  // compare them to decide what must be reset.
  m_panelGeometryKind = theApp.m_confirmedGeometryMode;
  m_panelMaterialKind = theApp.m_confirmedMaterial;
  m_fileVersionText = theApp.m_savedByVersionText;
  for (int& on : theApp.m_tdTensionClassOn) {
    if (on == 100) on = 1;
  }

  const int g = m_geometryKind;
  const int m = m_materialKind;
  const int a = m_analysisKind;
  const int p = m_panelGeometryKind;
  for (int id : {kInputData, kProjectId, kWorkingWithOmvik}) Enable(id, true);
  for (int id : {kRotRun, kRotResults, kTransRun, kTransResults, k3pRun, k3pResults, kTdRun, kTdResults}) Enable(id, false);
  // In the general geometry the rotational and the Top-Down domain exclude each other. With a
  // equal to 1 and a geosynthetic material this button is off and kTdDomain is on; with a equal to
  // 0 it is the reverse.
  Enable(kRotDomain, a == 0 || (g != GEOMETRY_GENERAL && p != -1));
  // The two-part and three-part domains need both a geometry and a material, and are not offered
  // with the Top-Down method.
  const bool wedgeDomains = g != -1 && m != -1 && a == 0;
  for (int id : {kTransDomain, kMesh, kLines}) Enable(id, wedgeDomains);
  Enable(kTdDomain, g == GEOMETRY_GENERAL && a == 1 && m != MATERIAL_METALLIC);
  for (int id : {kGlobalStability, kBaselineSolution}) Show(id, g == GEOMETRY_GENERAL);
  for (int id : {kMeshMark, kLinesMark}) Show(id, false);
  UpdateRerunMark();
  DiscardAllResults(theApp);

  // The second argument is false because no radio was clicked, so a German project opens with the
  // table's own text at index 12.
  SetCaptions(m_languageKind == 1, false);
  UpdateData(FALSE);
  return TRUE;
}

// The Main Menu stays open for the whole project: Enter and Escape do not end it.
void CStart::OnOK() {}
void CStart::OnCancel() {}

// ---------------------------------------------------------------------------------------------
// Panel terms and control helpers

void CStart::Enable(int id, bool on) {
  // The request is combined with DialogAvailable, so asking for true still disables a button whose
  // dialog is missing. Since that test reads theApp.m_geometryMode, the mode must be up to date
  // before this is called.
  if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on && DialogAvailable(id));
}

void CStart::Show(int id, bool show) {
  if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// IsWindowVisible also looks at the parents, so the result is false for any control while the menu
// itself is hidden.
bool CStart::IsShown(int id) const {
  const CWnd* w = GetDlgItem(id);
  return w && w->IsWindowVisible();
}

void CStart::ShowRerunMark(bool show, bool translational) {
  if (CWnd* mark = GetDlgItem(kRerunMark); mark && show) {
    // The same place in either group: below the buttons, 84 units in from the group's left side.
    const int left = translational ? 386 : 90, top = 214, width = 120, height = 50;
    // Width and height are differences of two converted edges, not converted lengths, so rounding
    // cannot shift the right or bottom edge away from its own dialog position.
    mark->MoveWindow(DluToPixelX(left), DluToPixelY(top), DluToPixelX(left + width) - DluToPixelX(left),
                     DluToPixelY(top + height) - DluToPixelY(top));
  }
  Show(kRerunMark, show);
}

// Decides from theApp.m_geometryMode, not from m_geometryKind. Any mode other than the simplified
// one, including none chosen, is answered with the complex dialogs.
bool CStart::DialogAvailable(int id) const {
  const AnalysisDialogs& d = Dialogs();
  const bool simplified = theApp.m_geometryMode == GEOMETRY_SIMPLIFIED;
  switch (id) {
    case kRotDomain: return static_cast<bool>(simplified ? d.globalSimpleDomain : d.globalComplexDomain);
    // A run button needs the results dialog as well as the run dialog; with only one of them
    // present it stays disabled.
    case kRotRun: return d.runGlobal && d.resultsGlobal;
    case kRotResults: return static_cast<bool>(d.resultsGlobal);
    case kTransDomain: return static_cast<bool>(simplified ? d.directslideSimpleDomain : d.directslideComplexDomain);
    case kTransRun: return d.runDirectslid && d.resultsDS2Part;
    case kTransResults: return static_cast<bool>(d.resultsDS2Part);
    case kMesh: return static_cast<bool>(simplified ? d.threePartSimpleMesh : d.threePartComplexMesh);
    case kLines: return static_cast<bool>(simplified ? d.threePartSimpleLines : d.threePartComplexLines);
    case k3pRun: return d.runDirectslid && d.resultsDS3Part;
    case k3pResults: return static_cast<bool>(d.resultsDS3Part);
    case kTdDomain: return static_cast<bool>(d.globalComplexDomUpDown);
    case kTdRun: return d.runGlobalUpDown && d.largerFigureUpDown;
    case kTdResults: return static_cast<bool>(d.largerFigureUpDown);
    // Controls that open no analysis dialog, such as kInputData, are not restricted.
    default: return true;
  }
}

// Puts a panel at its starting point: a domain can be defined, but nothing can be run or viewed.
// The rotational and Top-Down panels share RESULTS_ROTATIONAL, so preparing either one discards
// the results of both.
void CStart::PreparePanel(Panel panel) {
  // The domain buttons on, run and results off, and the panel's results no longer valid.
  auto prepare = [this](std::initializer_list<int> domains, int run, int results, ResultsKind kind) {
    for (int id : domains) Enable(id, true);
    Enable(run, false);
    Enable(results, false);
    DiscardResults(theApp, kind);
  };
  switch (panel) {
    case PANEL_ROTATIONAL: prepare({kRotDomain}, kRotRun, kRotResults, RESULTS_ROTATIONAL); break;
    case PANEL_TOP_DOWN: prepare({kTdDomain}, kTdRun, kTdResults, RESULTS_ROTATIONAL); break;
    case PANEL_TRANSLATIONAL:
      prepare({kTransDomain}, kTransRun, kTransResults, RESULTS_TWO_PART);
      break;
    case PANEL_THREE_PART: prepare({kMesh, kLines}, k3pRun, k3pResults, RESULTS_THREE_PART); break;
  }
}

// Goes further than PreparePanel by switching the domain buttons off too, so the panel cannot be
// used until a later Enable or PreparePanel opens it again.
void CStart::ClearPanel(Panel panel) {
  switch (panel) {
    case PANEL_ROTATIONAL:
      for (int id : {kRotDomain, kRotRun, kRotResults}) Enable(id, false);
      DiscardResults(theApp, RESULTS_ROTATIONAL);
      break;
    case PANEL_TOP_DOWN:
      for (int id : {kTdDomain, kTdRun, kTdResults}) Enable(id, false);
      DiscardResults(theApp, RESULTS_ROTATIONAL);
      break;
    case PANEL_TRANSLATIONAL:
      for (int id : {kTransDomain, kTransRun, kTransResults}) Enable(id, false);
      DiscardResults(theApp, RESULTS_TWO_PART);
      break;
    case PANEL_THREE_PART:
      for (int id : {kMesh, kLines, k3pRun, k3pResults}) Enable(id, false);
      DiscardResults(theApp, RESULTS_THREE_PART);
      break;
  }
}

// Changes only the members; the caller must follow with UpdateData(FALSE) to bring the texts to
// the screen.
void CStart::SetCaptions(bool german, bool fromLanguageRadio) {
  for (int i = 0; i < 20; ++i) m_captions[i] = german ? kGermanCaptions[i] : kEnglishCaptions[i];
  if (german && fromLanguageRadio) m_captions[12] = kGermanTransDomainFromRadio;
}

// ---------------------------------------------------------------------------------------------
// Geometry and material

void CStart::OnSimplified() { OnGeometryRadio(GEOMETRY_SIMPLIFIED); }
void CStart::OnGeneral() { OnGeometryRadio(GEOMETRY_GENERAL); }
void CStart::OnTiered() { OnGeometryRadio(GEOMETRY_TIERED); }

// First the panels are adapted to the new geometry, then the Top-Down choice is dropped where it
// does not apply, and finally a real change of geometry is reported and the domain buttons are
// locked until the input has been gone through again.
void CStart::OnGeometryRadio(int kind) {
  // Which search-domain dialogs exist depends on the new geometry; nothing else reads the mode
  // before it is set again below.
  theApp.m_geometryMode = kind;
  theApp.m_canPrint = 0;
  MarkProjectModified();
  // Both are copied before the switch, because m_panelGeometryKind and m_analysisKind are changed
  // further down.
  const int p = m_panelGeometryKind;
  const int a = m_analysisKind;

  Show(kGlobalStability, kind == GEOMETRY_GENERAL);
  Show(kBaselineSolution, kind == GEOMETRY_GENERAL);

  switch (kind) {
    case GEOMETRY_SIMPLIFIED:
      // Nothing is reset when the panels already stand for this geometry, or when p is -1 because
      // no input has been confirmed.
      if (p == GEOMETRY_GENERAL || p == GEOMETRY_TIERED) {
        PreparePanel(PANEL_ROTATIONAL);
        PreparePanel(PANEL_TRANSLATIONAL);
        PreparePanel(PANEL_THREE_PART);
        m_panelGeometryKind = GEOMETRY_SIMPLIFIED;
      }
      break;
    case GEOMETRY_GENERAL:
      // Coming from another geometry, the analysis choice selects which of the two domain buttons
      // opens. The shared rotational results are discarded separately, as PreparePanel is not used
      // for either of those panels here.
      if (p == GEOMETRY_SIMPLIFIED || p == GEOMETRY_TIERED) {
        Enable(kRotDomain, a == 0);
        Enable(kTdDomain, a != 0);
        for (int id : {kRotRun, kRotResults, kTdRun, kTdResults}) Enable(id, false);
        PreparePanel(PANEL_TRANSLATIONAL);
        PreparePanel(PANEL_THREE_PART);
        DiscardResults(theApp, RESULTS_ROTATIONAL);
        m_panelGeometryKind = GEOMETRY_GENERAL;
      } else if (a == 0) {
        for (int id : {kTdDomain, kTdRun, kTdResults}) Enable(id, false);
        Enable(kRotDomain, true);
        for (int id : {kRotRun, kRotResults}) Enable(id, false);
      } else {
        Enable(kTdDomain, true);
        for (int id : {kTdRun, kTdResults, kRotDomain, kRotRun, kRotResults}) Enable(id, false);
      }
      break;
    case GEOMETRY_TIERED:
      if (p == GEOMETRY_SIMPLIFIED || p == GEOMETRY_GENERAL) {
        for (int id : {kTdDomain, kTdRun, kTdResults}) Enable(id, false);
        PreparePanel(PANEL_ROTATIONAL);
        PreparePanel(PANEL_TRANSLATIONAL);
        PreparePanel(PANEL_THREE_PART);
        m_panelGeometryKind = GEOMETRY_TIERED;
      }
      break;
  }

  // Only the general geometry offers the Top-Down method.
  if (kind != GEOMETRY_GENERAL) {
    // Member and application value are reset together, and before the UpdateData below, so that
    // the radio group shows the change.
    if (m_analysisKind == 1) {
      m_analysisKind = 0;
      theApp.m_topDownMode = 0;
    }
    if (kind == GEOMETRY_SIMPLIFIED) {
      for (int id : {kTdDomain, kTdRun, kTdResults}) Enable(id, false);
    }
    DiscardResults(theApp, RESULTS_ROTATIONAL);
  }

  m_geometryKind = kind;
  UpdateData(FALSE);
  theApp.m_geometryMode = kind;

  const int previous = m_previousGeometryKind;
  // A first choice, with previous equal to -1, and a second click on the same radio both pass
  // without a message.
  if (previous != -1 && previous != kind) {
    // The message names the geometry that is left.
    CPolicing box;
    // Going from general to tiered, for example, gives variant 2, since the number belongs to the
    // old geometry.
    box.SetError2601(previous == GEOMETRY_SIMPLIFIED ? 1 : previous == GEOMETRY_GENERAL ? 2 : 3);
    box.DoModal();
    // This deliberately comes after the switch and overrides what PreparePanel enabled there.
    // OnInputData enables these buttons again.
    for (int id : {kRotDomain, kTransDomain, kMesh, kLines}) Enable(id, false);
    DiscardAllResults(theApp);
  }
  m_previousGeometryKind = m_geometryKind;
}

void CStart::OnGeosynthetic() { OnMaterialRadio(MATERIAL_GEOSYNTHETIC); }
void CStart::OnMetallic() { OnMaterialRadio(MATERIAL_METALLIC); }

// The panels are cleared only if they stood for the other material; with -1 there is nothing to
// clear. Switching from geosynthetic to metallic and back clears them twice and does not restore
// the domain buttons, which OnInputData has to reopen.
void CStart::OnMaterialRadio(int material) {
  theApp.m_canPrint = 0;
  MarkProjectModified();
  const int other = material == MATERIAL_GEOSYNTHETIC ? MATERIAL_METALLIC : MATERIAL_GEOSYNTHETIC;
  if (m_panelMaterialKind == other) {
    ClearPanel(PANEL_ROTATIONAL);
    ClearPanel(PANEL_TOP_DOWN);
    ClearPanel(PANEL_TRANSLATIONAL);
    ClearPanel(PANEL_THREE_PART);
    m_panelMaterialKind = material;
  }
  m_materialKind = material;
  theApp.m_reinforcementMaterial = material;
}

// ---------------------------------------------------------------------------------------------
// Language, Input Data, project identification

void CStart::OnEnglish() {
  // The member must be set before UpdateData, which writes the language radios along with the
  // captions.
  m_languageKind = 0;
  theApp.m_isGermanText = 0;
  SetCaptions(false, true);
  UpdateData(FALSE);
}

void CStart::OnGerman() {
  m_languageKind = 1;
  theApp.m_isGermanText = 1;
  SetCaptions(true, true);
  UpdateData(FALSE);
}

void CStart::OnInputData() {
  theApp.m_canPrint = 0;
  // Without both choices the input menu does not open, and the project is not marked as modified.
  if (m_geometryKind == -1 || m_materialKind == -1) {
    ShowConfirmation110();
    return;
  }
  MarkProjectModified();
  {
    // The result of DoModal is not used: the buttons are refreshed however the menu was closed,
    // and what was confirmed is read from the application object. The block ends the dialog
    // object's life before that.
    CModifyInputAnalysis menu;
    menu.DoModal();
  }

  // Input just confirmed for the general geometry fits it too: after an import the radios show
  // the new geometry while the panels were last prepared for the old one, and the buttons follow
  // the radios.
  const int p = m_panelGeometryKind;
  // p still holds the value from before the menu was opened. If the panels stood for the
  // simplified geometry and the general one was just confirmed, the domain button opens; if the
  // confirmed geometry is still the simplified one, it stays off.
  const bool panelsFitGeneral =
      p == GEOMETRY_GENERAL || p == -1 || theApp.m_confirmedGeometryMode == GEOMETRY_GENERAL;
  if (m_geometryKind == GEOMETRY_GENERAL && theApp.m_topDownMode == 0) {
    Show(kGlobalStability, true);
    Show(kBaselineSolution, true);
    for (int id : {kTdDomain, kTdRun, kTdResults}) Enable(id, false);
    Enable(kRotDomain, panelsFitGeneral);
    for (int id : {kRotRun, kRotResults}) Enable(id, false);
  } else if (m_geometryKind == GEOMETRY_GENERAL) {
    Show(kGlobalStability, true);
    Show(kBaselineSolution, true);
    Enable(kTdDomain, panelsFitGeneral);
    for (int id : {kTdRun, kTdResults}) Enable(id, false);
    // Clearing the rotational panel leaves kTdDomain as set above, because PANEL_ROTATIONAL covers
    // only its own three buttons.
    ClearPanel(PANEL_ROTATIONAL);
    ClearPanel(PANEL_TRANSLATIONAL);
    ClearPanel(PANEL_THREE_PART);
  } else {
    Show(kGlobalStability, false);
    Show(kBaselineSolution, false);
    for (int id : {kTdDomain, kTdRun, kTdResults}) Enable(id, false);
    Enable(kRotDomain, true);
    for (int id : {kRotRun, kRotResults}) Enable(id, false);
  }
  DiscardResults(theApp, RESULTS_ROTATIONAL);
  // With the Top-Down method on, the wedge panels stay as cleared above; otherwise both start
  // again from their domain buttons.
  if (theApp.m_topDownMode != 1) {
    PreparePanel(PANEL_TRANSLATIONAL);
    PreparePanel(PANEL_THREE_PART);
    Show(kMeshMark, false);
    Show(kLinesMark, false);
  }
  // Updated last, since panelsFitGeneral needs the earlier value. From here on the radio handlers
  // compare against the input confirmed most recently.
  m_panelGeometryKind = theApp.m_confirmedGeometryMode;
  m_panelMaterialKind = theApp.m_confirmedMaterial;
}

void CStart::OnProjectIdentification() {
  CModifyGeneralInfo info;
  info.DoModal();
}

// ---------------------------------------------------------------------------------------------
// Creation by the document

void InstallMainMenu() {
  // Must run before the document first uses these hooks. The menu is a modeless dialog on the
  // heap: whoever calls create owns the pointer and has to give it back through destroy.
  auto& hooks = COmvikDoc::MainMenu();
  hooks.create = [] {
    auto* menu = new CStart;
    menu->Create(CStart::IDD, AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    return menu;
  };
  hooks.destroy = [](CStart* menu) {
    // The window is destroyed first, while the CStart object is still complete and can handle the
    // messages this sends.
    menu->DestroyWindow();
    delete menu;
  };
  hooks.window = [](CStart* menu) -> CWnd* { return menu; };
}
