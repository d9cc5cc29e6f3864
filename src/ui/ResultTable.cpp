/*
 * Gives the results windows their common opening and the grid helpers for filling, locking,
 * colouring, exporting and printing tables. Opening copies the project's unit factors and then
 * fills the tables. The grid works on a current cell or block, so the helpers set row and column
 * first and the value or option after; a helper leaves its selection behind for the next call.
 */
#include "ui/ResultTable.h"

#include <algorithm>
#include <memory>

#include "App.h"
#include "Bmp.h"
#include "ButtonFaces.h"
#include "CommonDialogs.h"
#include "DialogKeys.h"
#include "app/AppConstants.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"

CResultTableDialog::CResultTableDialog(UINT templateId, CWnd* parent, const char* caption, const char* helpTopic,
                                       COLORREF background)
    : COmvikDialog(templateId, parent, Look{caption, helpTopic, background}),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_lineLoadFactor(1.0) {}

BOOL CResultTableDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // The factors are ready once the base has opened, and they must be copied before FillTables,
  // which otherwise would find the constructor's 1.0.
  m_isEnglish = m_units.english ? 1 : 0;
  m_lengthFactor = m_units.length;
  m_lineLoadFactor = m_units.lineLoad;
  FillTables();
  UpdateData(FALSE);
  // Enter closes a results window by its RETURN; where a print or export button comes first, it
  // would print or export instead.
  const std::vector<ControlState*> stops = TabStops(*this);
  if (!stops.empty() && stops.front()->tpl.kind == CtlKind::OwnerButton && GetDlgItem(IDOK)) {
    GotoDlgCtrlId(IDOK);
    // FALSE tells the platform that the focus is already placed; TRUE would move it to the first
    // control again.
    return FALSE;
  }
  return TRUE;
}

// The grid coordinates of the toe, for the general and tiered geometries; the others get 0, 0. The
// clamp keeps an index outside 0..149 from reading beyond that range.
void CResultTableDialog::ToeOffset(double& x0, double& y0) {
  const COmvikApp& a = theApp;
  x0 = y0 = 0.0;
  if (a.m_geometryMode == GEOMETRY_GENERAL || a.m_geometryMode == GEOMETRY_TIERED) {
    const int toe = std::clamp(a.m_toeGridIndex, 0, 149);
    x0 = a.m_gridX[toe];
    y0 = a.m_gridY[0][toe];
  }
}

void CResultTableDialog::WriteCell(CFpspread1& grid, long col, long row, const CString& text) {
  grid.SetRow(row);
  // Both corners are set to the same cell, because a block left by an earlier call such as
  // LockBlock would otherwise stay selected.
  grid.SetRow2(row);
  grid.SetCol(col);
  grid.SetCol2(col);
  grid.SetCellHAlign(GRID_HALIGN_CENTER);
  grid.SetValue(text);
}

void CResultTableDialog::WriteHeader(CFpspread1& grid, long col, long headerRow, const CString& text) {
  // Header rows count from 1 here: 1 is GRID_HEADER_ROW itself, 2 the row after it.
  grid.SetRow(GRID_HEADER_ROW + headerRow - 1);
  grid.SetCol(col);
  grid.SetText(text);
}

void CResultTableDialog::HeaderCells(CFpspread1& grid, long option373) {
  grid.SetCellType(GRID_CELL_TYPE_TEXT);
  grid.SetOption280(0);
  grid.SetCellHAlign(GRID_HALIGN_CENTER);
  grid.SetOption373(option373);
}

void CResultTableDialog::LayerNumberHeader(CFpspread1& grid, bool cellType) {
  if (cellType) grid.SetCellType(GRID_CELL_TYPE_TEXT);
  grid.SetOption280(0);
  grid.SetCellHAlign(GRID_HALIGN_CENTER);
  grid.SetOption373(0);
  WriteHeader(grid, 0, 1, "Layer  No.");
  grid.SetOption373(3);
}

void CResultTableDialog::LockBlock(CFpspread1& grid, long cols, long first, long last) {
  // An empty table gives a range such as 1 to 0; without this return its reversed corners would be
  // selected.
  if (last < first) return;
  grid.SetCol(1);
  grid.SetRow(first);
  grid.SetCol2(cols);
  grid.SetRow2(last);
  grid.SetBlockOption12(TRUE);
  grid.SetBlockOption64(TRUE);
  grid.SetBlockOption97(TRUE);
}

void CResultTableDialog::ColourCell(CFpspread1& grid, long col, long row, COLORREF colour) {
  grid.SetRow(row);
  grid.SetRow2(row);
  grid.SetCol(col);
  grid.SetCol2(col);
  grid.SetBackColor(colour);
}

void CResultTableDialog::RowColours(CFpspread1& grid) {
  grid.SetAlternatingRowColors(RESULT_ROW_COLOUR_1, RGB(0, 0, 0), RESULT_ROW_COLOUR_2, RGB(0, 0, 0));
}

void CResultTableDialog::ExportGrid(CFpspread1& grid, const char* sheetName) {
  CString sheet;
  // This path serves twice, for the copy saved in the settings folder and as the second argument
  // of the export. Without a settings folder it stays empty and no copy is saved.
  if (!theApp.m_settingsDirectory.IsEmpty()) sheet = theApp.m_settingsDirectory + "/" + sheetName;
  CFileDialog save(FALSE, "xlsx", "*.xlsx", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr);
  save.m_defExtRequired = true;
  // Cancelling leaves before anything is written, the copy in the settings folder included.
  if (save.DoModal() != IDOK) return;
  if (!sheet.IsEmpty()) grid.SaveToFile(sheet, TRUE);
  grid.SetExportOption381(1);
  grid.ExportToExcel(save.GetPathName(), sheet);
}

void CResultTableDialog::PrintGrid(CFpspread1& grid, const CString& title, const char* gap) {
  grid.SetPrintHeader("/c" + title + gap + "on  " + "/date" + "  at  " + "/time" + "/n/n");
  grid.SetPrintFooter("/c" + theApp.m_projectFilePath);
  grid.SetPrintOption87(100);
  grid.SetPrintOption88(10);
  grid.SetPrintOption214(0);
  grid.SetPrintOption405(1);
  // Comes last, since the header, footer and options set above have to be in place when the sheet
  // prints.
  grid.PrintSheet(1);
}

void CResultTableDialog::LoadCellPicture(CBitmap& bitmap, UINT id, int width, int height) {
  bitmap.LoadBitmap(id);
  auto image = std::make_shared<PixelImage>();
  // Starting from the first row colour lets the parts that the button face leaves unpainted match
  // such a row.
  image->Resize(width, height, RESULT_ROW_COLOUR_1);
  {
    std::unique_ptr<DCSurface> surface = platform::CreateImageSurface(*image);
    CDC dc(surface.get(), false);
    DrawButtonFace(dc, bitmap.m_name, CRect(0, 0, image->width, image->height), false, true);
  }
  bitmap.m_image = image;
}
