// CNumOfSoilLayers: where the general geometry is entered. The user chooses the number of soil
// layers and the mouse sensitivity and opens the sheet of soil-layer pages; when the sheet closes
// with OK the pending layer block (the pages' working copies) is committed into the layer arrays,
// the common grid is rebuilt and the committed soils are checked.
//
// Pending states. A soil check that fails leaves its code in m_pendingSoilWarning until the sheet
// is confirmed again. Boundaries with more than 100 distinct abscissas are pending too, without a
// member of their own: the committed boundaries themselves say so, counted by the grid rule. While
// either is pending, OK shows its message and stays open, and Cancel shows it and closes.
#pragma once

#include <functional>

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CNumOfSoilLayers : public COmvikDialog {
 public:
  enum { IDD = 644 };

  // The sheet of soil-layer pages, shown modally with the given caption; returns IDOK or IDCANCEL.
  // While it is not provided, "Define Geometry of Layers" stays disabled.
  struct Dialogs {
    std::function<INT_PTR(const CString& caption)> modifySoils;  // CModifySoils
  };
  static Dialogs& SheetDialogs();

  explicit CNumOfSoilLayers(CWnd* parent = nullptr);

  // "ONE" to "TWENTY-FIVE" give 1 to 25 (case-sensitive); any other text gives 1.
  static int GetLayerCountFromText(const CString& text);
  // Sets m_layerCountText from a count; a count outside 1 to 25 gives "ONE".
  void SetLayerCountText(int count);
  static CString LayerCountText(int count);

  // Copies the pending layer block into the committed arrays of layers 0 .. count - 1.
  void CommitPendingBlock(int count);
  // Leaves the code of the last failing soil test of layers 0 .. count - 1 in
  // m_pendingSoilWarning (it is not cleared first).
  static void CheckLayerSoils(int count);
  // Error 1302 for a code 401 to 425, Error 1303 for 101 to 325.
  static void ShowPendingSoilWarning(int code);
  // Moves the per-layer data of indices a + 1 .. 24 down by one.
  static void RemoveLayerAt(int a);

  CString m_layerCountText;
  int m_precision;
  double m_lengthFactor;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnOK() override;
  void OnCancel() override;
  void OnLayerCountCloseUp();
  void OnDefineGeometry();
  void OnSetGraphicScale();
  void OnSetSoilColors();
  void OnAddLayers();
  void OnRemoveLayers();
  // Asks a `Box` told the layer count for a change of the layers; on OK `apply(box, count)` makes
  // it in the project and returns the new count, which the list, the project and the buttons take.
  template <class Box, class Apply>
  void ChangeLayers(Apply apply);
  void OnTip();
  void OnReductionFactors();

  CComboBox m_layerCountList;

 private:
  // Writes the dialog's count, its text, the precision and the input form into the project.
  void WriteCount(int count);
  // The count, the arrays and the grid change together: writes the count, rebuilds the grid from
  // the committed boundaries of that many layers and renumbers a pending soil code.
  void TakeLayerCount(int count);
  void EnableAddRemove();
  // More than 100 distinct abscissas among `layers` committed boundaries: Error 1304, true.
  static bool ShowGridLimitIfExceeded(int layers);
};
