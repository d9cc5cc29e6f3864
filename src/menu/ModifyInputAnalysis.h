// CModifyInputAnalysis: the Input Data Menu, the hub from which every input dialog of the current
// geometry mode is opened. Its RETURN checks the input as a whole, computes the final
// reinforcement layout and only then closes the menu; after an import it first builds the common
// grid of the general geometry.
#pragma once

#include <functional>

#include "Wnd.h"
#include "ui/OmvikDialog.h"

struct PreRunMessage;

// The Input Data Menu's caption in the current geometry mode ("(G)" added for German text);
// `fallback` where the mode has none.
CString InputDataMenuCaption(const CString& fallback);

class CModifyInputAnalysis : public COmvikDialog {
 public:
  enum { IDD = 599 };

  // The input dialogs of other subsystems, each shown modally and returning how it ended. A
  // button whose dialog is not provided stays disabled.
  struct InputDialogs {
    std::function<INT_PTR()> modifyGeometrySimple;       // CModifyGeometrySimple
    std::function<INT_PTR()> numOfSoilLayers;            // CNumOfSoilLayers
    std::function<INT_PTR()> modifyGeometrySemiComplex;  // CModifyGeometrySemiComplex
    std::function<INT_PTR()> modifySurchargeComplex;     // CModifySurchargeComplex
    std::function<INT_PTR()> modifyWaterSimple;          // CModifyWaterSimple
    std::function<INT_PTR()> modifyWaterComplexInterm;   // CModifyWaterComplexInterm
    std::function<INT_PTR()> modifyCrackSimple;          // CModifyCrackSimple
    std::function<INT_PTR()> modifyCrackComplex;         // CModifyCrackComplex
    std::function<INT_PTR()> modifySoilSimple;           // CModifySoilSimple
    std::function<INT_PTR()> modifySoilSemiComplex;      // CModifySoilSemiComplex
    std::function<INT_PTR()> modifySeismicity;           // CModifySeismicity
    std::function<INT_PTR()> modifyReinforcement;        // CModifyReinforcement
    // CFacingElements_Simple and CFacingElements_UpDown, given the view to start from.
    std::function<INT_PTR(double scale, double shiftY, double shiftX)> facingElementsSimple;
    std::function<INT_PTR(double scale, double shiftY, double shiftX)> facingElementsUpDown;
  };
  static InputDialogs& Dialogs();

  explicit CModifyInputAnalysis(CWnd* parent = nullptr);

  // Builds the common grid from the boundaries an import left (see BuildCommonGrid).
  void BuildCommonGrid();
  // RETURN: the pre-run checks; the menu closes with IDOK only when every one passes.
  void OnReturn();

  int m_isEnglish;
  double m_lengthFactor;
  int m_layersWithinH;
  int m_useFacing;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void OnUnits();
  void OnGeneralInformation();
  void OnSlopeGeometry();
  void OnSurcharge();
  void OnWaterPressure();
  void OnTensionCrack();
  void OnSoilData();
  void OnSeismicParameters();
  void OnReinforcement();
  void OnFacingCheck();
  void OnFacingElements();

 private:
  // The dialog button `id` opens in the current geometry mode, if it is provided.
  bool HasDialog(int id) const;
  // Opens that dialog, if it is provided, the input marked modified first.
  void OpenInputDialog(int id);
  // Opens a dialog of this menu; a dialog that is not confirmed leaves the project as it was,
  // the input not marked modified.
  INT_PTR Open(const std::function<INT_PTR()>& dialog, bool marksInputModified = true);
  void TakeUnitSystem();

  CString m_geometryButtonText;
};

// Shows the message that a pre-run check found: its numbered box (for Error 1301 the
// geometry-mismatch box), or a message box with a text of its own.
void ShowPreRunMessage(const PreRunMessage& message);
