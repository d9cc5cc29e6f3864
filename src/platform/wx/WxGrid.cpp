#include "WxGrid.h"

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "DialogKeys.h"
#include "Grid.h"
#include "TextFit.h"

namespace {

wxColour Colour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

wxString WxText(const CString& s) { return wxString(s.wstr()); }

int WxAlign(long halign) {
  switch (halign) {
    case GRID_HALIGN_RIGHT: return wxALIGN_RIGHT;
    case GRID_HALIGN_CENTER: return wxALIGN_CENTRE;
    default: return wxALIGN_LEFT;
  }
}

// Room a picture cell keeps around its picture, in pixels, and the grid line that the cell's size
// includes but its drawing rectangle does not: a cell this much larger shows its picture 1:1.
constexpr int kPictureMargin = 2, kGridLine = 1;

// Draws a picture cell: the picture centred, scaled down when the cell is smaller; a picture
// known only by its name shows the name, so that a missing picture is seen.
class PictureRenderer : public wxGridCellRenderer {
 public:
  PictureRenderer(std::shared_ptr<PixelImage> image, const wxString& name) : m_image(std::move(image)), m_name(name) {}

  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col, bool selected) override {
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, selected);
    if (m_image && m_image->width > 0 && m_image->height > 0) {
      if (!m_bitmap.IsOk()) {
        wxImage img(m_image->width, m_image->height, false);
        for (int y = 0; y < m_image->height; ++y)
          for (int x = 0; x < m_image->width; ++x) {
            COLORREF c = m_image->Get(x, y);
            img.SetRGB(x, y, GetRValue(c), GetGValue(c), GetBValue(c));
          }
        m_source = img;
        m_bitmap = wxBitmap(img);
      }
      wxBitmap bmp = m_bitmap;
      int w = m_image->width, h = m_image->height;
      double scale = std::min({1.0, (rect.width - kPictureMargin) / static_cast<double>(w),
                               (rect.height - kPictureMargin) / static_cast<double>(h)});
      if (scale < 1.0 && scale > 0) {
        w = std::max(1, static_cast<int>(w * scale));
        h = std::max(1, static_cast<int>(h * scale));
        bmp = wxBitmap(m_source.Scale(w, h, wxIMAGE_QUALITY_HIGH));
      }
      dc.DrawBitmap(bmp, rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, false);
    } else if (!m_name.empty()) {
      dc.SetTextForeground(attr.GetTextColour());
      dc.SetFont(attr.GetFont());
      grid.DrawTextRectangle(dc, m_name, rect, wxALIGN_CENTRE, wxALIGN_CENTRE);
    }
  }

  wxSize GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) override {
    return m_image ? wxSize(m_image->width + kPictureMargin, m_image->height + kPictureMargin) : wxSize(20, 20);
  }

  wxGridCellRenderer* Clone() const override { return new PictureRenderer(m_image, m_name); }

 private:
  std::shared_ptr<PixelImage> m_image;
  wxString m_name;
  wxImage m_source;
  wxBitmap m_bitmap;
};

class WxGridView : public wxGrid {
 public:
  WxGridView(wxWindow* parent, const wxRect& rect)
      : wxGrid(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxWANTS_CHARS | wxBORDER_SUNKEN), m_observer(this) {
    CreateGrid(0, 0, wxGrid::wxGridSelectCells);
    DisableDragGridSize();
    SetTabBehaviour(wxGrid::Tab_Leave);  // Tab at the last cell moves on to the next control
    SetDefaultCellFont(parent->GetFont());
    SetLabelFont(parent->GetFont());
    SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    wxClientDC dc(this);
    dc.SetFont(GetDefaultCellFont());
    m_charWidth = std::max(1, dc.GetCharWidth());
    m_lineHeight = std::max(1, dc.GetCharHeight());
    SetDefaultRowSize(m_lineHeight + 6, true);
    ShowCursor(false);

    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &WxGridView::OnClick, this);
    Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &WxGridView::OnLabelClick, this);
    Bind(wxEVT_GRID_CELL_CHANGING, &WxGridView::OnChanging, this);
    Bind(wxEVT_GRID_CELL_CHANGED, &WxGridView::OnChanged, this);
    Bind(wxEVT_GRID_EDITOR_HIDDEN, &WxGridView::OnEditorHidden, this);
    Bind(wxEVT_GRID_SELECT_CELL, &WxGridView::OnSelect, this);
    Bind(wxEVT_GRID_TABBING, &WxGridView::OnTabbing, this);
    Bind(wxEVT_KEY_DOWN, &WxGridView::OnKey, this);
    Bind(wxEVT_CHAR_HOOK, &WxGridView::OnCharHook, this);
    Bind(wxEVT_CHILD_FOCUS, &WxGridView::OnChildFocus, this);
    GetGridWindow()->Bind(wxEVT_SET_FOCUS, &WxGridView::OnFocusIn, this);
  }

  ~WxGridView() override {
    if (m_hiddenEditor) m_hiddenEditor->DecRef();
    if (m_model && m_model->View() == &m_observer) m_model->SetView(nullptr);
  }

  void SetModel(CFpspread1* model) {
    if (m_model == model) return;
    if (m_model && m_model->View() == &m_observer) m_model->SetView(nullptr);
    m_model = model;
    if (m_model) m_model->SetView(&m_observer);
    EnableEditing(m_model != nullptr);
    Sync();
  }

  void SetFocus() override { GetGridWindow()->SetFocus(); }

  wxArrayString HeaderLines(long col, int k) {
    long cols = 1, rows = 1;
    if (!m_model || k < 0 || k >= static_cast<int>(m_headerHeights.size()) || !HeaderCell(col, k, &cols, &rows))
      return wxArrayString();
    wxClientDC dc(this);
    dc.SetFont(GetLabelFont());
    return WrapLines(dc, WxText(m_model->DisplayText(col, GRID_HEADER_ROW + k)), HeaderWidth(col, cols) - 6);
  }

 private:
  class Observer : public GridView {
   public:
    explicit Observer(WxGridView* v) : m_v(v) {}
    void Refresh(unsigned changes) override {
      // The keyboard's moves show at once: the next key goes to the cell they reached.
      if (changes & GRID_CHANGED_CURSOR) m_v->FollowCursor();
      if (changes & ~GRID_CHANGED_CURSOR) m_v->Schedule(changes & ~GRID_CHANGED_CURSOR);
    }
    void RowsMoved(long first, const std::vector<long>& from) override { m_v->RowsMoved(first, from); }
    void ModelDestroyed() override {
      m_v->m_model = nullptr;
      m_v->EnableEditing(false);
    }

   private:
    WxGridView* m_v;
  };

  // The program changes a table in many small calls: redo the view once, after them.
  void Schedule(unsigned changes) {
    m_changes |= changes;
    if (m_scheduled) return;
    m_scheduled = true;
    CallAfter([this] {
      m_scheduled = false;
      Sync();
    });
  }

  // The wx grid holds the data cells: wx row r is data row r + 1, wx column c data column
  // c + 1. The row labels are the row-number column; the column labels, drawn here, are the
  // header rows with their spans. Both stay in place while the cells scroll.
  static long ModelRow(int wxRow) { return wxRow + 1; }
  static long ModelCol(int wxCol) { return wxCol + 1; }

  // The model columns the cells show: the model may have grown or shrunk since the last Sync,
  // and a paint in between must not reach a column the grid does not have yet.
  long ShownColCount() const { return m_model ? std::min<long>(m_model->ColCount(), GetNumberCols()) : 0; }

  int ColPixels(long col) const {
    return static_cast<int>(m_model->ColWidth(col) * m_charWidth + 0.5) + 8;
  }

  static TextMeasure Measure(wxDC& dc) {
    return [&dc](const CString& s) { return dc.GetTextExtent(WxText(s)).x; };
  }

  // The lines a header text shows at `width` pixels (BreakLines). A word wider than `width`
  // stands alone on its line (its column is widened to hold it).
  static wxArrayString WrapLines(wxDC& dc, const wxString& text, int width) {
    wxArrayString out;
    for (const CString& line : BreakLines(CString(text.ToStdWstring()), width, Measure(dc))) out.Add(WxText(line));
    if (out.empty()) out.Add(wxString());
    return out;
  }

  // Width of the widest word of a text (a bracketed unit is one word), in pixels.
  static int WidestWord(wxDC& dc, const wxString& text) {
    return ::WidestWord(CString(text.ToStdWstring()), Measure(dc));
  }

  // Columns widened where a header word would not fit its cell: the last column of a span takes
  // what the span lacks.
  void WidenForHeaderWords() {
    wxClientDC dc(this);
    dc.SetFont(GetLabelFont());
    for (int k = 0; k < static_cast<int>(m_headerHeights.size()); ++k) {
      for (long c = 0; c <= ShownColCount(); ++c) {
        long cols = 1, rows = 1;
        if (!HeaderCell(c, k, &cols, &rows)) continue;
        const int need = WidestWord(dc, WxText(m_model->DisplayText(c, GRID_HEADER_ROW + k))) + kHeaderPadding;
        const int lack = need - HeaderWidth(c, cols);
        if (lack <= 0) continue;
        if (c == GRID_ROW_NUMBER_COL) SetRowLabelSize(GetRowLabelSize() + lack);
        else SetColSize(static_cast<int>(c + cols - 2), GetColSize(static_cast<int>(c + cols - 2)) + lack);
      }
    }
  }

  // The header cell drawn at model column `col`, header row index k, with its extent in
  // columns and rows; false for a cell covered by another one's span.
  bool HeaderCell(long col, int k, long* cols, long* rows) const {
    const long row = GRID_HEADER_ROW + k;
    *cols = 1;
    *rows = 1;
    if (const GridSpan* s = m_model->SpanAt(col, row)) {
      if (s->col != col || s->row != row) return false;
      const long lastCol = col == GRID_ROW_NUMBER_COL ? 0 : ShownColCount();
      *cols = std::max(1L, std::min(s->col + s->cols - 1, lastCol) - col + 1);
      *rows = std::max(1L, std::min<long>(s->rows, m_headerHeights.size() - k));
    }
    return true;
  }

  int HeaderWidth(long col, long cols) const {
    if (col == GRID_ROW_NUMBER_COL) return GetRowLabelSize();
    int w = 0;
    for (long c = col; c < col + cols; ++c) w += GetColSize(static_cast<int>(c - 1));
    return w;
  }

  int HeaderTop(int k) const {
    int y = 0;
    for (int i = 0; i < k; ++i) y += m_headerHeights[static_cast<size_t>(i)];
    return y;
  }

  // Pixels a header cell keeps free beside its widest word: the text's margins (3 px a side, as
  // drawn) and a pixel of each border.
  static constexpr int kHeaderPadding = 8;

  int HeaderHeight(int k, long rows) const { return HeaderTop(k + static_cast<int>(rows)) - HeaderTop(k); }

  // Heights of the header rows: each row as high as one line of text, grown where a cell's
  // text needs more lines than its rows give it.
  void LayOutHeaders() {
    const int headers = static_cast<int>(m_model->HeaderRowCount());
    m_headerHeights.assign(static_cast<size_t>(headers), m_lineHeight + 6);
    WidenForHeaderWords();
    wxClientDC dc(this);
    dc.SetFont(GetLabelFont());
    for (int k = 0; k < headers; ++k) {
      for (long c = 0; c <= ShownColCount(); ++c) {
        long cols = 1, rows = 1;
        if (!HeaderCell(c, k, &cols, &rows)) continue;
        wxString text = WxText(m_model->DisplayText(c, GRID_HEADER_ROW + k));
        if (text.empty()) continue;
        int need = static_cast<int>(WrapLines(dc, text, std::max(1, HeaderWidth(c, cols) - 6)).size()) * m_lineHeight + 6;
        int have = HeaderHeight(k, rows);
        if (need > have) m_headerHeights[static_cast<size_t>(k + rows - 1)] += need - have;
      }
    }
    SetColLabelSize(headers > 0 ? HeaderTop(headers) : 0);
  }

  void DrawHeaderCell(wxDC& dc, long col, int k, int x) {
    long cols = 1, rows = 1;
    if (!HeaderCell(col, k, &cols, &rows)) return;
    wxRect rect(x, HeaderTop(k), HeaderWidth(col, cols), HeaderHeight(k, rows));
    GridCellLook look = m_model->Look(col, GRID_HEADER_ROW + k);
    dc.SetPen(wxPen(GetGridLineColour()));
    dc.SetBrush(wxBrush(Colour(look.back)));
    dc.DrawRectangle(rect.x - 1, rect.y - 1, rect.width + 1, rect.height + 1);
    dc.SetTextForeground(Colour(look.fore));
    dc.SetFont(GetLabelFont());
    wxRect inner = rect;
    inner.Deflate(3, 2);
    DrawTextRectangle(dc, WrapLines(dc, WxText(m_model->DisplayText(col, GRID_HEADER_ROW + k)), inner.width), inner,
                      wxALIGN_CENTRE, wxALIGN_CENTRE);
  }

  void DrawColLabels(wxDC& dc, const wxArrayInt&) override {
    if (!m_model) return;
    for (int k = 0; k < static_cast<int>(m_headerHeights.size()); ++k)
      for (long c = 1; c <= ShownColCount(); ++c) DrawHeaderCell(dc, c, k, GetColLeft(static_cast<int>(c - 1)));
  }

  void DrawCornerLabel(wxDC& dc) override {
    if (!m_model) return;
    for (int k = 0; k < static_cast<int>(m_headerHeights.size()); ++k) DrawHeaderCell(dc, GRID_ROW_NUMBER_COL, k, 0);
  }

  void Sync() {
    if (IsCellEditControlShown()) {
      m_syncAfterEdit = true;
      return;
    }
    unsigned changes = m_changes;
    m_changes = 0;
    m_shownToModel.clear();
    BeginBatch();
    const int rows = m_model ? static_cast<int>(m_model->RowCount()) : 0;
    const int cols = m_model ? static_cast<int>(m_model->ColCount()) : 0;
    if (GetNumberRows() < rows) AppendRows(rows - GetNumberRows());
    else if (GetNumberRows() > rows) DeleteRows(rows, GetNumberRows() - rows);
    if (GetNumberCols() < cols) AppendCols(cols - GetNumberCols());
    else if (GetNumberCols() > cols) DeleteCols(cols, GetNumberCols() - cols);
    if (!m_model) {
      m_headerHeights.clear();
      EndBatch();
      return;
    }

    SetRowLabelSize(ColPixels(GRID_ROW_NUMBER_COL));
    // A picture shows at its own size: its column as wide and its row as high as it needs.
    std::vector<int> colPx(static_cast<size_t>(cols)), rowPx(static_cast<size_t>(rows), GetDefaultRowSize());
    for (int c = 0; c < cols; ++c) colPx[static_cast<size_t>(c)] = ColPixels(ModelCol(c));
    for (int r = 0; r < rows; ++r) {
      const long mr = ModelRow(r);
      for (int c = 0; c < cols; ++c) {
        const long mc = ModelCol(c);
        GridCellLook look = m_model->Look(mc, mr);
        auto* attr = new wxGridCellAttr;
        attr->SetBackgroundColour(Colour(look.back));
        attr->SetTextColour(Colour(look.fore));
        attr->SetAlignment(WxAlign(look.halign), wxALIGN_CENTRE);
        attr->SetReadOnly(!m_model->CanUserEdit(mc, mr));
        attr->SetOverflow(false);
        if (look.type == GRID_CELL_TYPE_PICTURE) {
          attr->SetRenderer(new PictureRenderer(look.picture, WxText(look.pictureName)));
          if (look.picture) {
            int& w = colPx[static_cast<size_t>(c)];
            int& h = rowPx[static_cast<size_t>(r)];
            w = std::max(w, look.picture->width + kPictureMargin + kGridLine);
            h = std::max(h, look.picture->height + kPictureMargin + kGridLine);
          }
        }
        SetAttr(r, c, attr);
        SetCellValue(r, c, WxText(m_model->DisplayText(mc, mr)));
      }
    }
    for (int c = 0; c < cols; ++c) SetColSize(c, colPx[static_cast<size_t>(c)]);
    for (int r = 0; r < rows; ++r) SetRowSize(r, rowPx[static_cast<size_t>(r)]);
    // Spans among the data rows; the cells they cover show nothing of their own.
    for (const GridSpan& s : m_model->Spans()) {
      if (s.row < 1 || s.col < 1 || s.row > rows || s.col > cols) continue;
      const int r1 = static_cast<int>(s.row - 1), c1 = static_cast<int>(s.col - 1);
      const int r2 = std::min(r1 + static_cast<int>(s.rows), rows) - 1;
      const int c2 = std::min(c1 + static_cast<int>(s.cols), cols) - 1;
      if (r2 == r1 && c2 == c1) continue;
      for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
          if (r != r1 || c != c1) SetCellValue(r, c, wxString());
      SetCellSize(r1, c1, r2 - r1 + 1, c2 - c1 + 1);
    }
    LayOutHeaders();

    // The cursor shows once the user picks a cell; a program that addresses a header row
    // leaves no data cell current.
    if ((changes & GRID_CHANGED_ACTIVE) && m_model->IsHeaderRow(m_model->GetRow()) && !HasFocusWithin()) ShowCursor(false);
    EndBatch();
    if (m_cursorPending) FollowCursor();
    ForceRefresh();
    GetGridColLabelWindow()->Refresh();
    GetGridCornerLabelWindow()->Refresh();
  }

  void ShowCursor(bool show) {
    SetCellHighlightPenWidth(show ? 2 : 0);
    SetCellHighlightROPenWidth(show ? 1 : 0);
  }

  bool HasFocusWithin() const {
    for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == this) return true;
    return false;
  }

  // The model's cursor, moved by the keyboard, becomes the grid's current cell; a cell the grid
  // does not have yet (rows the program adds) is reached after the next Sync.
  void FollowCursor() {
    if (!m_model) return;
    const int r = static_cast<int>(m_model->CursorRow() - 1), c = static_cast<int>(m_model->CursorCol() - 1);
    m_cursorPending = r >= GetNumberRows() || c >= GetNumberCols();
    if (m_cursorPending || r < 0 || c < 0) return;
    ShowCursor(true);
    if (GetGridCursorRow() != r || GetGridCursorCol() != c) {
      if (IsCellEditControlEnabled()) DisableCellEditControl();
      SelectFromModel(r, c);
    }
    Reveal(r, c);
  }

  // Scrolls cell (r, c) into view. The cells' window must not scroll while an editor hidden there
  // is still its child: GTK refuses to move a hidden child (a Gtk-CRITICAL on
  // gtk_widget_set_allocation). Such an editor goes first, once the event that hid it is over.
  void Reveal(int r, int c) {
    if (!m_hiddenEditor) {
      MakeCellVisible(r, c);
      return;
    }
    CallAfter([this, r, c] {
      DropHiddenEditor();
      if (r < GetNumberRows() && c < GetNumberCols()) MakeCellVisible(r, c);
    });
  }

  // The editor of an edit that is over loses its control; the next edit makes a new one.
  void DropHiddenEditor() {
    if (!m_hiddenEditor) return;
    if (!IsCellEditControlEnabled() && m_hiddenEditor->IsCreated()) m_hiddenEditor->Destroy();
    m_hiddenEditor->DecRef();
    m_hiddenEditor = nullptr;
  }

  // A move of the current cell made here rather than by the grid's own handling of a key or click.
  void SelectFromModel(int r, int c) {
    const bool was = m_following;
    m_following = true;
    SetGridCursor(r, c);
    m_following = was;
  }

  // The model sorted rows: an edit still open goes with its record, text and all, so that what is
  // being typed lands on the record it was begun on. The moves are remembered for a cell picked
  // while the edit was open (OnSelect) and for clicks on cells that do not show them yet (OnClick).
  void RowsMoved(long first, const std::vector<long>& from) {
    m_movedFirst = first;
    m_movedFrom = from;
    std::map<long, long> went;
    for (size_t i = 0; i < from.size(); ++i) went[from[i]] = first + static_cast<long>(i);
    for (auto& [shown, model] : m_shownToModel)
      if (const auto it = went.find(model); it != went.end()) model = it->second;
    for (const auto& [before, after] : went) m_shownToModel.emplace(before, after);
    if (!IsCellEditControlEnabled()) return;
    const int r = GetGridCursorRow(), c = GetGridCursorCol();
    const long to = RowAfterMoves(ModelRow(r));
    if (to == ModelRow(r)) return;
    wxGridCellEditor* editor = GetCellEditor(r, c);
    const wxString typed = editor->GetValue();
    editor->Reset();  // the cell it leaves keeps its text
    DisableCellEditControl();
    editor->DecRef();
    SelectFromModel(static_cast<int>(to - 1), c);
    EnableCellEditControl();
    wxGridCellEditor* moved = GetCellEditor(static_cast<int>(to - 1), c);
    if (auto* text = dynamic_cast<wxTextCtrl*>(moved->GetControl())) {
      text->ChangeValue(typed);
      text->SetInsertionPointEnd();
    }
    moved->DecRef();
  }

  // Where the record of model row `row` stands after the last sort reported.
  long RowAfterMoves(long row) const {
    const auto at = std::find(m_movedFrom.begin(), m_movedFrom.end(), row);
    return at == m_movedFrom.end() ? row : m_movedFirst + static_cast<long>(at - m_movedFrom.begin());
  }

  // A key that ends an edit by moving on (Tab, Enter, Up, Down): the value typed is committed first,
  // and the table may sort it to another row, the current cell going with it; the key then moves
  // on from there, so that the next value goes to the same record or its neighbour.
  void OnCharHook(wxKeyEvent& e) {
    const int key = e.GetKeyCode();
    const bool moves = key == WXK_TAB || key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_UP || key == WXK_DOWN;
    if (!m_model || !moves || !IsCellEditControlEnabled() || e.ControlDown() || e.AltDown()) {
      e.Skip();
      return;
    }
    m_userActs = true;
    DisableCellEditControl();
    GetGridWindow()->SetFocus();
    if (key == WXK_TAB) {
      if (m_model->OwnerDialog()) RouteTab(*m_model->OwnerDialog(), !e.ShiftDown());
      return;
    }
    const int r = GetGridCursorRow() + (key == WXK_UP ? -1 : 1), c = GetGridCursorCol();
    if (r < 0 || r >= GetNumberRows()) return;
    SetGridCursor(r, c);
    Reveal(r, c);
  }

  // Tab and Shift+Tab: the cell being edited keeps what was typed, then the dialog's tab order
  // decides, which walks the cells that take input before it leaves the grid.
  void OnTabbing(wxGridEvent& e) {
    if (IsCellEditControlEnabled()) DisableCellEditControl();
    if (m_model && m_model->OwnerDialog()) RouteTab(*m_model->OwnerDialog(), !e.ShiftDown());
  }

  // The current cell shows while the grid has the focus; a grid that gets the focus on a cell
  // that takes no input moves to its first one that does.
  void OnFocusIn(wxFocusEvent& e) {
    e.Skip();
    if (!m_model || !m_model->HasInputCell()) return;
    ShowCursor(true);
    if (!m_model->TakesInput(ModelCol(GetGridCursorCol()), ModelRow(GetGridCursorRow()))) m_model->EnterByTab(true);
  }

  void Click(long col, long row) {
    CallAfter([this, col, row] {
      if (m_model) m_model->UserClickCell(col, row);
    });
  }

  // A click picks the record the user saw under the pointer: an edit still open is committed first,
  // and where the table has sorted since it was last shown, the record is reached where it went.
  void OnClick(wxGridEvent& e) {
    ShowCursor(true);
    const bool editing = m_model && IsCellEditControlEnabled();
    if (editing) DisableCellEditControl();
    const long row = ShownToModel(ModelRow(e.GetRow()));
    if (editing || row != ModelRow(e.GetRow())) {
      // Not skipped: the grid would pick the cell by where it stands now.
      SelectFromModel(static_cast<int>(row - 1), e.GetCol());
      Click(ModelCol(e.GetCol()), row);
      return;
    }
    e.Skip();
    Click(ModelCol(e.GetCol()), row);
  }

  // The model row that holds the record shown at model row `row` (the cells shown lag the model's
  // sorts until the next Sync).
  long ShownToModel(long row) const {
    const auto it = m_shownToModel.find(row);
    return it == m_shownToModel.end() ? row : it->second;
  }

  // A click on a row number reports column 0 and makes its row current; a click on the
  // header reports the header cell under the mouse.
  void OnLabelClick(wxGridEvent& e) {
    if (!m_model) return;
    if (e.GetRow() >= 0) {
      // The numeral deletes its row: the row of the record shown there, after any edit is in.
      if (IsCellEditControlEnabled()) DisableCellEditControl();
      const long row = ShownToModel(ModelRow(e.GetRow()));
      if (GetNumberCols() > 0) {
        ShowCursor(true);
        SelectFromModel(static_cast<int>(row - 1), 0);
      }
      Click(GRID_ROW_NUMBER_COL, row);
      return;
    }
    const int y = e.GetPosition().y;
    for (int k = 0; k < static_cast<int>(m_headerHeights.size()); ++k) {
      if (y < HeaderTop(k + 1)) {
        Click(e.GetCol() >= 0 ? ModelCol(e.GetCol()) : GRID_ROW_NUMBER_COL, GRID_HEADER_ROW + k);
        return;
      }
    }
  }

  void OnSelect(wxGridEvent& e) {
    // Another cell picked while one is edited: the edit is committed first, and the cell picked
    // is reached where its record went if the commit sorted the table.
    if (m_model && !m_following && IsCellEditControlEnabled()) {
      e.Veto();
      m_movedFrom.clear();
      DisableCellEditControl();
      SelectFromModel(static_cast<int>(RowAfterMoves(ModelRow(e.GetRow())) - 1), e.GetCol());
      return;
    }
    e.Skip();
    if (m_model) m_model->SetUserCursor(ModelCol(e.GetCol()), ModelRow(e.GetRow()));
    if (m_userActs) ShowCursor(true);
  }

  void OnChanging(wxGridEvent& e) {
    if (!m_model || !m_model->AcceptsUserText(ModelCol(e.GetCol()), ModelRow(e.GetRow()), CString(e.GetString().ToStdWstring()))) {
      e.Veto();
      wxBell();
    }
  }

  void OnChanged(wxGridEvent& e) {
    if (!m_model) return;
    CString text(GetCellValue(e.GetRow(), e.GetCol()).ToStdWstring());
    m_model->UserEditCell(ModelCol(e.GetCol()), ModelRow(e.GetRow()), text);
  }

  void OnEditorHidden(wxGridEvent& e) {
    e.Skip();
    // Dropped once this event is over (Reveal), before anything scrolls the cells.
    if (m_hiddenEditor) m_hiddenEditor->DecRef();
    m_hiddenEditor = GetCellEditor(e.GetRow(), e.GetCol());
    CallAfter([this] { DropHiddenEditor(); });
    if (m_syncAfterEdit) {
      m_syncAfterEdit = false;
      Schedule(0);
    }
  }

  // Enter outside editing belongs to the dialog, as from any other control.
  void OnKey(wxKeyEvent& e) {
    m_userActs = true;
    int key = e.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !IsCellEditControlShown() && m_model && m_model->OwnerDialog()) {
      CallAfter([this] {
        if (m_model && m_model->OwnerDialog()) m_model->OwnerDialog()->RouteEnter();
      });
      return;
    }
    e.Skip();
  }

  void OnChildFocus(wxChildFocusEvent& e) {
    e.Skip();
    if (m_model && m_model->OwnerDialog() && m_model->IsControl()) {
      int id = m_model->GetDlgCtrlID();
      if (m_model->OwnerDialog()->FocusId() != id) m_model->OwnerDialog()->RouteFocus(id);
    }
  }

  Observer m_observer;
  CFpspread1* m_model = nullptr;
  unsigned m_changes = 0;
  bool m_scheduled = false;
  bool m_syncAfterEdit = false;
  bool m_cursorPending = false;  // the model's cursor waits for rows the view has not yet
  bool m_userActs = false;  // the user has used the keyboard in the grid
  bool m_following = false;  // the view moves its current cell where the model has it
  wxGridCellEditor* m_hiddenEditor = nullptr;  // an editor hidden, its control not yet dropped
  long m_movedFirst = 1;     // the last sort the model reported (RowsMoved)
  std::vector<long> m_movedFrom;
  std::map<long, long> m_shownToModel;  // rows moved by sorts the cells do not show yet
  std::vector<int> m_headerHeights;  // pixels, one per header row
  int m_charWidth = 6;
  int m_lineHeight = 13;
};

}  // namespace

wxWindow* CreateWxGridView(wxWindow* parent, CFpspread1* model, const wxRect& rect) {
  auto* view = new WxGridView(parent, rect);
  view->SetModel(model);
  return view;
}

void SetWxGridModel(wxWindow* view, CFpspread1* model) {
  if (auto* v = dynamic_cast<WxGridView*>(view)) v->SetModel(model);
}

bool IsWxGridCellEditor(const wxWindow* focus) {
  for (const wxWindow* w = focus; w; w = w->GetParent())
    if (const auto* grid = dynamic_cast<const wxGrid*>(w)) return grid->IsCellEditControlShown();
  return false;
}

std::vector<CString> WxGridHeaderLines(wxWindow* view, long col, int k) {
  std::vector<CString> lines;
  if (auto* v = dynamic_cast<WxGridView*>(view))
    for (const wxString& line : v->HeaderLines(col, k)) lines.emplace_back(line.ToStdWstring());
  return lines;
}

CSize WxGridCellSize(wxWindow* view, long col, long row) {
  auto* v = dynamic_cast<wxGrid*>(view);
  if (!v || col < 0 || row < 1 || col > v->GetNumberCols() || row > v->GetNumberRows()) return CSize();
  const int height = v->GetRowSize(static_cast<int>(row - 1));
  return CSize(col == 0 ? v->GetRowLabelSize() : v->GetColSize(static_cast<int>(col - 1)), height);
}

namespace {

// Scrolls the rows of `grid` so that the row at `top`, `height` pixels high, shows whole.
void RevealRow(wxGrid& grid, int top, int height) {
  int x = 0, y = 0;
  grid.CalcScrolledPosition(0, top, &x, &y);
  const int shown = grid.GetGridWindow()->GetClientSize().y;
  int unitX = 0, unitY = 0;
  grid.GetScrollPixelsPerUnit(&unitX, &unitY);
  if ((y >= 0 && y + height <= shown) || unitY <= 0) return;
  grid.Scroll(-1, y < 0 ? top / unitY : (std::max(0, top + height - shown) + unitY - 1) / unitY);
}

}  // namespace

CRect WxGridCellScreenRect(wxWindow* view, long col, long row) {
  auto* v = dynamic_cast<wxGrid*>(view);
  if (!v || col < 0 || row < 1 || col > v->GetNumberCols() || row > v->GetNumberRows()) return CRect();
  const int r = static_cast<int>(row - 1);
  // The cell alone, not the span it may belong to. A row number is a row label: it needs no data
  // column, and a grid of row numbers alone has none.
  wxRect cell(0, 0, 0, v->GetRowSize(r));
  for (int i = 0; i < r; ++i) cell.y += v->GetRowSize(i);
  if (col > 0) {
    const int c = static_cast<int>(col - 1);
    v->MakeCellVisible(r, c);
    cell.width = v->GetColSize(c);
    for (int i = 0; i < c; ++i) cell.x += v->GetColSize(i);
  } else {
    RevealRow(*v, cell.y, cell.height);
  }
  int x = 0, y = 0;
  v->CalcScrolledPosition(cell.x, cell.y, &x, &y);
  // The row number is a row label: its window does not scroll sideways.
  wxWindow* holder = col > 0 ? v->GetGridWindow() : v->GetGridRowLabelWindow();
  const wxPoint origin = holder->GetScreenPosition();
  const int left = col > 0 ? origin.x + x : origin.x;
  const int width = col > 0 ? cell.width : v->GetRowLabelSize();
  return CRect(left, origin.y + y, left + width, origin.y + y + cell.height);
}
