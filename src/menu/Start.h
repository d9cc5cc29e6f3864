// CStart: the modeless Main Menu from which the user drives a project. It chooses the geometry
// kind and the reinforcing material, opens the Input Data Menu and the project identification,
// and per analysis defines the search domain, runs and shows the results. Re-runs that results
// dialogs ask for are carried out on the next mouse movement over it. The document creates it
// when a project opens and destroys it when the project closes; it exists exactly while a project
// is open, and Enter and Escape never close it.
#pragma once

#include <functional>

#include "Wnd.h"
#include "app/DiscardResults.h"
#include "app/ProjectValuesSnapshot.h"
#include "ui/OmvikDialog.h"

class COmvikApp;

class CStart : public COmvikDialog {
 public:
  enum { IDD = 590 };

  // The dialogs of other subsystems the analysis panels open. A button whose dialog is not
  // provided stays disabled whatever the project state.
  // What a run gives for a run the user stopped, beside m_runCompleted's 0 and 1.
  static constexpr int kRunStopped = -1;
  struct DirectslidRun {
    int runCompleted = 0;        // CRunDirectslid::m_runCompleted, or kRunStopped
    int wedgeMiddleOutside = 0;  // CRunDirectslid::m_wedgeMiddleOutside
  };
  struct AnalysisDialogs {
    // Search domains; IDOK means the domain was confirmed, stored and its profile built.
    std::function<INT_PTR()> globalSimpleDomain;       // CGlobalSimpleDomain
    std::function<INT_PTR()> globalComplexDomain;      // CGlobalComplexDomain
    std::function<INT_PTR()> globalComplexDomUpDown;   // CGlobalComplexDomUpDown
    std::function<INT_PTR()> directslideSimpleDomain;  // CDirectslideSimpleDomain
    std::function<INT_PTR()> directslideComplexDomain; // CDirectslideComplexDomain
    std::function<INT_PTR()> threePartSimpleMesh;      // C3PartSimpleDomain_Mesh
    std::function<INT_PTR()> threePartComplexMesh;     // C3PartComplexDomain_Mesh
    std::function<INT_PTR()> threePartSimpleLines;     // C3PartSimpleDomain_Lines
    std::function<INT_PTR()> threePartComplexLines;    // C3PartComplexDomain_Lines
    // Runs.
    std::function<int()> runGlobal;                           // CRunGlobal: m_runCompleted or kRunStopped
    std::function<DirectslidRun(int rerunLayer)> runDirectslid;  // CRunDirectslid, m_rerunLayer set
    std::function<int()> runGlobalUpDown;                     // CRunGlobalUpDown: the same
    // Results.
    std::function<int()> resultsGlobal;                  // CResultsGlobal: m_rerunRequested
    std::function<int()> resultsDS2Part;                 // CResultsDS_2Part: m_rerunLayer
    std::function<int(int rerunLayer)> resultsDS3Part;   // CResultsDS_3Part: m_rerunLayer in and out
    std::function<void()> largerFigureUpDown;            // CLargerFigure_UpDown
  };
  static AnalysisDialogs& Dialogs();

  explicit CStart(CWnd* parent = nullptr);

  // The analysis profiles, built from the current input (see SlopeProfiles.h).
  void BuildProfileSimplified();
  void BuildProfileGeneral();

  // Mid-run request kinds, in the order they are served.
  enum MidRunAnalysis { MIDRUN_ROTATIONAL, MIDRUN_TWO_PART, MIDRUN_THREE_PART };
  // Runs the analysis completely after a change of reinforcement or soil and shows its results.
  void RerunAfterMidRunChange(MidRunAnalysis analysis, int& requestFlag);

  // Members (the refresh of the controls reads them; the Main Menu never reads its controls).
  int m_inputModified;
  int m_panelGeometryKind;
  int m_panelMaterialKind;
  int m_steepSegment;
  int m_pendingRerunLayer;
  int m_pendingGlobalRerun;
  int m_geometryKind;
  int m_previousGeometryKind;
  int m_materialKind;
  CString m_fileVersionText;
  int m_languageKind;
  int m_analysisKind;
  int m_designCodeKind;
  CString m_captions[20];

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnMouseMove(UINT flags, CPoint pt) override;

  // Geometry, material, language, Input Data, project identification (Start.cpp).
  void OnSimplified();
  void OnGeneral();
  void OnTiered();
  void OnGeosynthetic();
  void OnMetallic();
  void OnEnglish();
  void OnGerman();
  void OnInputData();
  void OnProjectIdentification();

  // Analysis panels (StartPanels.cpp).
  void OnRotationalDomain();
  void OnRotationalRun();
  void OnRotationalResults();
  void OnTranslationalDomain();
  void OnTranslationalRun();
  void OnTranslationalResults();
  void OnThreePartMesh();
  void OnThreePartLines();
  void OnThreePartRun();
  void OnThreePartResults();
  void OnGlobalStability();
  void OnBaselineSolution();
  void OnTopDownDomain();
  void OnTopDownRun();
  void OnTopDownResults();
  void OnFhwa();
  void OnNcma();
  void OnWorkingWithOmvik();
  void OnShowTest();

  // The steep-slope test of the Top-Down method: sets m_steepSegment.
  void IsSteepFace();

 private:
  enum Panel { PANEL_ROTATIONAL, PANEL_TOP_DOWN, PANEL_TRANSLATIONAL, PANEL_THREE_PART };

  // A run the user stopped gives back the project as it was when its button was pressed (the
  // results the user had among it) and the pending re-runs; the buttons stay as they were.
  class StoppableRun {
   public:
    explicit StoppableRun(CStart& menu);
    void GiveBack() const;

   private:
    CStart& m_menu;
    ProjectValuesSnapshot m_values;
    int m_pendingRerunLayer;
    int m_pendingGlobalRerun;
  };

  // Enables a button when `on` and when the dialog it opens is provided.
  void Enable(int id, bool on);
  void Show(int id, bool show);
  bool IsShown(int id) const;
  // The pending re-run mark shows exactly while a re-run waits, in the group of the analysis that
  // the next movement runs: the translational group for a two-part or three-part re-run, the
  // rotational group otherwise. Called wherever what waits may have changed.
  void UpdateRerunMark();
  void ShowRerunMark(bool show, bool translational);
  bool DialogAvailable(int id) const;
  void PreparePanel(Panel panel);
  void ClearPanel(Panel panel);
  void SetCaptions(bool german, bool fromLanguageRadio);
  void OnGeometryRadio(int kind);
  void OnThreePartDomain(int domainKind);
  void OnMaterialRadio(int material);
  // Steps of the domain buttons; false when a message was shown and the handler must stop.
  bool GeometryAndMaterialChosen();
  bool ReinforcementChosen();
  bool SoilLayersConsistent();
  // An opened project reaches the domains without the checks of the Input Data Menu's RETURN.
  bool ValuesUsable();
  // A layer that leaves the ground is nothing the Top-Down search can solve for: its domain refuses
  // it as RETURN does (an opened project reaches the domain without RETURN).
  bool LayersEmbedded();
  void AfterResultsClosed();
  // The re-run loop (StartRerun.cpp): whether a request waits (the group of the one served next: 1
  // translational, 0 rotational, -1 none), and serving the requests waiting.
  int NextRerunGroup() const;
  bool RerunPending() const { return NextRerunGroup() != -1; }
  void ServePendingRerun();
  bool TakeKeyForRerun();
  // A search domain accepted: the input counts as used, its run may start and its earlier results
  // are no longer valid.
  void DomainAccepted(int runButton, int resultsButton, ResultsKind kind);
  // A run that did not complete: its results are not valid and nothing of it can be printed.
  void RunNotCompleted(int resultsButton, ResultsKind kind);

  CBitmapButton m_projectIdButton;
  bool m_servingRerun = false;
};

// The steep-slope test of the Top-Down method on the current geometry: 1 when a ground segment is
// steeper than 50 units of rise per unit of run (simplified: a face above 88.85 degrees), 0 when
// none is, -1 when the general ground surface has fewer than two points.
int FindSteepFace(const COmvikApp& app);

// Connects the Main Menu to the document: File New and Open create it, Close destroys it.
void InstallMainMenu();
