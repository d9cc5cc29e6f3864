// The wx view of a spreadsheet grid model (CFpspread1): a wxGrid whose cells are the data
// cells, whose row labels are the row-number column and whose column-label area is drawn as
// the model's header rows with their spans, so headers and row numbers stay in place while
// the data scrolls. The user's edits and clicks go back to the model, which
// raises CellEdited and CellClicked for the owning dialog. The view follows the model through
// the GridView interface and redraws after the program's changes, once they are done.
//
// Keys: outside cell editing, Enter goes to the owning dialog (RouteEnter) as it does from any
// other control; while a cell is edited, Escape drops the edit, and Tab, Enter, Up and Down commit
// it before they move: a table that sorts itself on the edit has moved the current cell with the
// record (CFpspread1::SortBlockRows), and the key goes on from there. A click commits an edit the
// same way and picks the record that was shown under the pointer. The view also tells the dialog
// when the grid takes the focus (RouteFocus).
#pragma once

#include <vector>

#include "AfxTypes.h"
#include "CString.h"

class wxWindow;
class wxRect;
class CFpspread1;

// Creates the view as a child of `parent` at `rect` (pixels). `model` may be null and given
// later with SetWxGridModel (for a control created before the dialog's DDX_Control bound it).
wxWindow* CreateWxGridView(wxWindow* parent, CFpspread1* model, const wxRect& rect);
void SetWxGridModel(wxWindow* view, CFpspread1* model);
// True when `focus` (the window with the keyboard focus) is the cell editor of a grid view: the
// dialog's own Enter and Escape then leave the key to the editor.
bool IsWxGridCellEditor(const wxWindow* focus);

// What a view shows (GUI tests), in the model's numbering: the lines of the header cell of
// column `col` in header row `k` (0 the first), as drawn; the size in pixels of a data cell.
std::vector<CString> WxGridHeaderLines(wxWindow* view, long col, int k);
CSize WxGridCellSize(wxWindow* view, long col, long row);
CRect WxGridCellScreenRect(wxWindow* view, long col, long row);
