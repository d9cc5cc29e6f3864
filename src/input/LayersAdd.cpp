/*
 * Asks for one to five layers to insert and, for each, the existing layer that will lie above it.
 * The change handlers store a number as it is typed and update the rest of the dialog without a
 * message; the handlers for leaving a field report a number outside its limits. OK reads all
 * fields again, repeats those checks and adds one on the total, so its result does not depend on
 * which events came before. m_existingLayers has to be set before the dialog opens, as it bounds
 * both the upper layer and the total.
 */
#include "input/LayersAdd.h"

#include "input/InputDialogCommon.h"

namespace {

constexpr int kCount = 1178;
constexpr int kRowLabel[5] = {1120, 1121, 1122, 1123, 1021};
constexpr int kAndLabel[5] = {1023, 1024, 1025, 1026, 1027};
constexpr int kMaxLayers = 25;

// Upper and lower edits alternate: row 0 has 1374 and 1375, row 4 has 1382 and 1383.
int LowerId(int row) { return 1375 + 2 * row; }

// The number in an edit as it is being typed; false while it holds none.
bool ReadTyped(const CDialog& dlg, int id, int& value) {
  // The caller's value changes only after a successful parse, so a field emptied while typing
  // leaves the last number in place.
  int v = 0;
  if (!ParseIntText(dlg.GetDlgItemTextStr(id), &v)) return false;
  value = v;
  return true;
}

}  // namespace

int LayersAddUpperId(int row) { return 1374 + 2 * row; }

CLayersAdd::CLayersAdd(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Add Layers in Between", "Layers_Add.htm"}),
      m_existingLayers(0),
      m_numToAdd(1),
      m_upperLayer{1, 1, 1, 1, 1},
      m_lowerLayer{2, 2, 2, 2, 2} {
  OnChangeId(kCount, [this] { OnCountChange(); });
  OnKillFocusId(kCount, [this] { OnCountLeft(); });
  for (int row = 0; row < 5; ++row) {
    OnChangeId(LayersAddUpperId(row), [this, row] { OnUpperLayerChange(row); });
    OnKillFocusId(LayersAddUpperId(row), [this, row] { OnUpperLayerLeft(row); });
  }
  OnCommandId(IDOK, [this] { OnOkClicked(); });
}

void CLayersAdd::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kCount, m_numToAdd);
  for (int row = 0; row < 5; ++row) {
    DDX_Text(dx, LayersAddUpperId(row), m_upperLayer[row]);
    DDX_Text(dx, LowerId(row), m_lowerLayer[row]);
  }
}

BOOL CLayersAdd::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  UpdateData(FALSE);
  EnableRows();
  return TRUE;
}

void CLayersAdd::EnableRows() {
  // Row 0 needs no switching because the count is at least 1. A count of 3 enables rows 1 and 2
  // and disables rows 3 and 4.
  for (int row = 1; row < 5; ++row) {
    const BOOL on = row < m_numToAdd;
    for (int id : {kRowLabel[row], LayersAddUpperId(row), kAndLabel[row]}) GetDlgItem(id)->EnableWindow(on);
  }
}

// While a number is typed the fields are only read; the messages come when the field is left
// and again at OK.
void CLayersAdd::OnCountChange() {
  // A count outside 1 to 5 is stored all the same, but the rows stay enabled as they were.
  if (ReadTyped(*this, kCount, m_numToAdd) && CountAllowed()) EnableRows();
}

void CLayersAdd::OnCountLeft() {
  if (ReadTyped(*this, kCount, m_numToAdd) && !CountAllowed()) ShowPolicing([](CPolicing& box) { box.SetError1308(); });
}

void CLayersAdd::OnUpperLayerChange(int row) {
  if (!ReadTyped(*this, LayersAddUpperId(row), m_upperLayer[row]) || !UpperLayerAllowed(row)) return;
  m_lowerLayer[row] = m_upperLayer[row] + 1;
  SetDlgItemText(LowerId(row), CString::Formatted("%d", m_lowerLayer[row]));
}

void CLayersAdd::OnUpperLayerLeft(int row) {
  if (ReadTyped(*this, LayersAddUpperId(row), m_upperLayer[row]) && !UpperLayerAllowed(row))
    ShowPolicing([this](CPolicing& box) { box.SetError1309(m_existingLayers); });
}

// OK returns only counts and rows within their limits, and never more than 25 layers in all.
void CLayersAdd::OnOkClicked() {
  if (!UpdateData(TRUE)) return;
  if (!CountAllowed()) {
    ShowPolicing([](CPolicing& box) { box.SetError1308(); });
    return GotoDlgCtrlId(kCount);
  }
  // With 23 existing layers a count of 3 makes 26 and is refused; the message then offers at most
  // 2.
  if (m_existingLayers + m_numToAdd > kMaxLayers) {
    AfxMessageBox(CString::Formatted("A slope holds at most %d soil layers: with %d layers, at most %d can be added.",
                                     kMaxLayers, m_existingLayers, kMaxLayers - m_existingLayers),
                  MB_ICONEXCLAMATION);
    return GotoDlgCtrlId(kCount);
  }
  // Rows past the count are not checked. With 6 existing layers an upper layer may be 1 to 5,
  // because layer 6 has none below it.
  for (int row = 0; row < m_numToAdd; ++row) {
    if (!UpperLayerAllowed(row)) {
      ShowPolicing([this](CPolicing& box) { box.SetError1309(m_existingLayers); });
      return GotoDlgCtrlId(LayersAddUpperId(row));
    }
    m_lowerLayer[row] = m_upperLayer[row] + 1;
  }
  EndDialog(IDOK);
}
