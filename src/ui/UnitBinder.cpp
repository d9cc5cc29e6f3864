#include "ui/UnitBinder.h"

#include <string>

#include "DialogTemplate.h"
#include "FieldText.h"

namespace {

// `v` to `decimals` places at most: trailing zeros and a bare point dropped.
CString TrimmedFixed(double v, int decimals) {
  std::string s = CString::Formatted("%.*f", decimals, v).Utf8();
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return CString(s);
}

// A bound as a message shows it: whole numbers without decimals, others to three places.
CString BoundText(double v) { return TrimmedFixed(v, 3); }

}  // namespace

std::array<CUnitBinder, 3> BindThree(CDialog& dlg, const int (&ids)[3], const ShownUnit& unit,
                                     const int (&unitLabels)[3]) {
  return {CUnitBinder(dlg, ids[0], unit, unitLabels[0]), CUnitBinder(dlg, ids[1], unit, unitLabels[1]),
          CUnitBinder(dlg, ids[2], unit, unitLabels[2])};
}

CUnitBinder::CUnitBinder(CDialog& dlg, int valueId, const ShownUnit& unit, int unitLabelId)
    : m_dlg(dlg), m_id(valueId), m_unit(unit), m_unitLabelId(unitLabelId) {}

void CUnitBinder::SetUnits(const DisplayFactors& f) {
  m_english = f.english;
  m_factor = m_unit.factor ? f.*m_unit.factor : 1.0;
  if (m_unitLabelId != 0 && m_unit.label[0]) m_dlg.SetDlgItemText(m_unitLabelId, m_unit.label[m_english ? 1 : 0]);
  SetValue(m_value);
}

void CUnitBinder::SetValue(double si) {
  Show(si * m_factor);
  m_value = si;
}

void CUnitBinder::SetShownValue(double shown) {
  Show(shown);
  m_value = m_shown / m_factor;
}

void CUnitBinder::SetDerivedDecimals(int decimals) {
  m_derivedDecimals = decimals;
  const double value = m_value;
  Show(value * m_factor);
  m_value = value;
}

void CUnitBinder::Show(double shown) {
  m_hasWritten = true;
  m_shown = shown;
  if (m_derivedDecimals >= 0) {
    // Rounded for the eye only: the value behind the text stays as derived.
    m_written = TrimmedFixed(shown, m_derivedDecimals);
  } else {
    m_written = FormatFieldText(shown);
    // The checks see the number the user sees; the SI value keeps its precision.
    ParseDoubleText(m_written, &m_shown);
  }
  // As the data exchange does: an unchanged text is not written again.
  if (m_dlg.GetDlgItem(m_id) && m_dlg.GetDlgItemTextStr(m_id) != m_written) m_dlg.SetDlgItemText(m_id, m_written);
}

bool CUnitBinder::ReadQuietly() {
  const CString text = m_dlg.GetDlgItemTextStr(m_id);
  if (m_hasWritten && text == m_written) return true;
  double v = 0;
  if (!ParseDoubleText(text, &v)) return false;
  m_shown = v;
  m_value = v / m_factor;
  // A number typed over the shown one is taken as typed from now on.
  m_hasWritten = false;
  return true;
}

bool CUnitBinder::Read() {
  if (ReadQuietly()) return true;
  AfxMessageBox(Label() + ": Enter a number.", MB_ICONEXCLAMATION);
  m_dlg.GotoDlgCtrlId(m_id);
  return false;
}

bool CUnitBinder::CheckRange() {
  const char* unit = UnitName();
  const CString tail = CString(unit[0] ? " " : "") + unit + ".\nPlease correct.";
  CString message;
  if (m_value > m_max)
    message = Label() + " should not exceed " + BoundText(m_max * m_factor) + tail;
  else if (m_value < m_min)
    message = Label() + " should not be less than " + BoundText(m_min * m_factor) + tail;
  else
    return true;
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  m_dlg.GotoDlgCtrlId(m_id);
  return false;
}

CString CUnitBinder::Label() const {
  if (!m_label.IsEmpty()) return FieldLabelText(m_label);
  return m_dlg.FieldLabel(m_id, m_unitLabelId);
}
