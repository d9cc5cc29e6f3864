// One numeric field of a dialog tied to its label and its unit label: the value is kept in SI units
// and shown in the project's unit system. Leaving the field takes a number quietly (a half-typed
// value is neither reported nor reset); OK reads every field and refuses, naming the field by its
// label, a text that is not a number or a value outside the field's bounds.
#pragma once

#include <array>
#include <limits>

#include "Wnd.h"
#include "ui/DisplayFactors.h"

// A kind of value as the dialogs show it: its factor among the project's display factors, the
// unit label beside the field and the unit's name in messages, each in SI and English units.
struct ShownUnit {
  double DisplayFactors::*factor = nullptr;  // none: shown as stored (angles, ratios)
  const char* label[2] = {nullptr, nullptr};
  const char* name[2] = {"", ""};
};

namespace shown_units {
inline constexpr ShownUnit kPlain{};
inline constexpr ShownUnit kLength{&DisplayFactors::length, {"[m]", "[ft]"}, {"m", "ft"}};
inline constexpr ShownUnit kLengthSpaced{&DisplayFactors::length, {"[ m ]", "[ ft ]"}, {"m", "ft"}};
inline constexpr ShownUnit kPressure{&DisplayFactors::pressure, {"[kPa]", "[lb/ft ²]"}, {"kPa", "psf"}};
inline constexpr ShownUnit kLineLoad{&DisplayFactors::lineLoad, {"[kN/m]", "[lb/ft]"}, {"kN/m", "lb/ft"}};
inline constexpr ShownUnit kUnitWeight{&DisplayFactors::unitWeight, {"[kN/m ³]", "[lb/ft ³]"}, {"kN/m3", "lb/ft3"}};
}  // namespace shown_units

class CUnitBinder {
 public:
  // `unitLabelId` 0: the field has no unit label of its own (or shares one another binder writes).
  CUnitBinder(CDialog& dlg, int valueId, const ShownUnit& unit, int unitLabelId = 0);

  // Takes the factor of the unit system and writes the unit label; the value is shown again.
  void SetUnits(const DisplayFactors& factors);
  // Stores `si` and shows it.
  void SetValue(double si);
  // Stores the value given in the units shown and shows it.
  void SetShownValue(double shown);
  double GetValue() const { return m_value; }       // SI
  // A value the dialog derives from other fields and shows read-only: from now on shown to
  // `decimals` places at most, as values of its kind are printed, while the value keeps its
  // precision. -1 shows it as typed values are shown.
  void SetDerivedDecimals(int decimals);
  double ShownValue() const { return m_shown; }     // as typed or shown

  // Takes the number the field holds; a field without one keeps its value and its text. False
  // when the field holds no number.
  bool ReadQuietly();
  // At OK: as ReadQuietly, but a field without a number is reported by its label and gets the
  // focus. False then.
  bool Read();
  // Bounds in SI units, either end open; CheckRange reports a value outside them by the label
  // and the bound in the units shown, and gives the field the focus.
  void SetRange(double minSi, double maxSi) {
    m_min = minSi;
    m_max = maxSi;
  }
  void SetMaximum(double maxSi) { SetRange(-std::numeric_limits<double>::infinity(), maxSi); }
  bool CheckRange();
  bool Validate() { return Read() && CheckRange(); }

  // The field's name in messages: the label set here, or the text of the static that stands
  // nearest to the left of the field on its row (a unit label in brackets not counted).
  void SetLabel(const CString& text) { m_label = text; }
  CString Label() const;
  int ValueId() const { return m_id; }
  const char* UnitName() const { return m_unit.name[m_english ? 1 : 0]; }

 private:
  void Show(double shown);

  CDialog& m_dlg;
  int m_id;
  ShownUnit m_unit;
  int m_unitLabelId;
  bool m_english = false;
  double m_factor = 1.0;
  double m_value = 0.0, m_shown = 0.0;
  // The text last written: while the field holds it, the value keeps its full precision.
  CString m_written;
  bool m_hasWritten = false;
  int m_derivedDecimals = -1;
  double m_min = -std::numeric_limits<double>::infinity();
  double m_max = std::numeric_limits<double>::infinity();
  CString m_label;
};

// Three fields of one kind (the columns of a row, the zones or soils of a form), each with its unit
// label or none (0).
std::array<CUnitBinder, 3> BindThree(CDialog& dlg, const int (&ids)[3], const ShownUnit& unit,
                                     const int (&unitLabels)[3] = {0, 0, 0});

