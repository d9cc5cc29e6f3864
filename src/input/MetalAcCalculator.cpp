/*
 * Computes the steel area left in corroding bars and hands it to the opener for one type. Each
 * change of an input runs through OnInputChanged, which reads the fields, recomputes and refreshes
 * only the results. Range checks stay out of that path: they run from one table when a field is
 * left and again, for all fields, at Transfer. A refused leave sets m_leaveRefused, which makes
 * the click or key that caused it do nothing more. The opener sets m_mode first and afterwards
 * reads m_transferType, where 0 means that nothing is to be transferred.
 */
#include "input/MetalAcCalculator.h"

#include <iterator>

#include "app/NumericHelpers.h"
#include "DialogInput.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"

namespace {
constexpr int IDC_T = 1164, IDC_D = 1165, IDC_Y = 1166, IDC_Z1 = 1169, IDC_Z2 = 1170, IDC_DN = 1173,
              IDC_Z3 = 1174, IDC_N = 1178, IDC_TYPE = 1183;
constexpr int IDC_TZ = 1172, IDC_DSTAR = 1177, IDC_AC_MM = 1180, IDC_AC_IN = 1181;
constexpr int IDC_ECHO_D = 1167, IDC_ECHO_Y = 1168, IDC_ECHO_T = 1175, IDC_ECHO_TZ = 1176, IDC_ECHO_DSTAR = 1179;
constexpr int IDC_TRANSFER = 1182, IDC_TYPE_LABEL = 1184;
// RETURN walks the inputs in this order, and a change in one of them recomputes the result. The
// type number is left out because the area does not depend on it.
constexpr int kInputs[] = {IDC_T, IDC_D, IDC_Y, IDC_Z1, IDC_Z2, IDC_DN, IDC_Z3, IDC_N};

// A typed field, its name in messages and its range; checked in the order of the exchange.
struct AcField {
  int id;
  const char* name;
  bool whole;  // an integer field
  double min, max;
};
// The type number takes any integer here; OnTransfer limits it, and only in multi mode. Since an
// integer is always inside this range, FieldPrompt never converts these bounds to int, where they
// would not fit.
constexpr double kOpen = 1e300;
constexpr AcField kChecked[] = {
    {IDC_T, "Service life, t", true, 0, 1000},
    {IDC_N, "Number of longitudinal bars, n", true, 1, 100},
    {IDC_DN, "Nominal diameter, Dn", false, 2, 1000},
    {IDC_Z3, "Rate for residual carbon steel, Z3", false, 2, 50},
    {IDC_D, "Galvanization thickness, d", false, 0, 1000},
    {IDC_Y, "Years of the first zinc rate, Y", true, 0, 1000},
    {IDC_Z1, "Rate for zinc in the first years, Z1", true, 0, 50},
    {IDC_Z2, "Rate for zinc thereafter, Z2", true, 1, 50},
    {IDC_TYPE, "Transfer to type number", true, -kOpen, kOpen},
};

const AcField* CheckedField(int id) {
  for (const AcField& f : kChecked)
    if (f.id == id) return &f;
  return nullptr;
}

// The framework's prompt for the field, led by the field's name; empty when the text passes.
CString FieldPrompt(const AcField& f, const CString& text) {
  double v = 0;
  int n = 0;
  const bool number = f.whole ? ParseIntText(text, &n) : ParseDoubleText(text, &v);
  // Copied so that the one range test below serves whole and fractional fields alike.
  if (f.whole) v = n;
  CString prompt;
  if (!number) prompt = f.whole ? "Enter an integer." : "Enter a number.";
  else if (v >= f.min && v <= f.max) return CString();
  else if (f.whole) prompt = CString::Formatted("Enter an integer between %d and %d.", int(f.min), int(f.max));
  else prompt = CString::Formatted("Enter a number between %g and %g.", f.min, f.max);
  return CString(f.name) + ": " + prompt;
}
}  // namespace

AcCalculation CalculateMetalAc(int serviceLife, double galvanization, int firstYears, int zincRate1, int zincRate2,
                               double nominalDiameter, double steelRate, int bars) {
  AcCalculation c;
  // Keeps a rate of 0, which can be there while the field is being typed, from dividing by zero.
  const int rate2 = zincRate2 > 0 ? zincRate2 : 1;
  // With the dialog's initial values, 86 micrometres lose 2 * 15 = 30 in the first years and the
  // remaining 56 at 4 a year: 2 + 56 / 4 = 16 years.
  c.zincLife = firstYears + (galvanization - firstYears * zincRate1) / rate2;
  if (c.zincLife < 0) c.zincLife = 0;
  double rest = serviceLife - c.zincLife;
  // Zinc that outlasts the service life leaves no years of steel loss, so the bar keeps its
  // nominal diameter.
  if (rest < 0) rest = 0;
  // The rate is in micrometres per year and acts on both sides, hence 1000 and 2. After 16 years
  // of zinc, 75 - 16 = 59 years at 12 take 1.416 mm off 10 mm and leave 8.584 mm.
  c.corrodedDiameter = nominalDiameter - 2.0 * steelRate / 1000.0 * rest;
  if (c.corrodedDiameter < 0) c.corrodedDiameter = 0;
  // Four bars of 8.584 mm give about 231.49 mm2, or 0.359 in2.
  c.areaMm2 = bars * 3.14159265 * c.corrodedDiameter * c.corrodedDiameter / 4.0;
  c.areaIn2 = c.areaMm2 * 0.00155;
  return c;
}

CMetalAcCalculator::CMetalAcCalculator(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Calculating Ac", "Metal_Ac_Calculator.htm"}),
      m_mode(AC_CALCULATOR_SINGLE), m_transferType(0), m_acMm2(0), m_acIn2(0),
      m_serviceLife(75), m_galvanization(86.0), m_firstYears(2), m_zincRate1(15), m_zincRate2(4),
      m_nominalDiameter(10.0), m_steelRate(12.0), m_bars(4), m_typeNumber(0), m_zincLifeShown(0),
      m_diameterShown(0), m_zincLife(0), m_diameter(0), m_ready(false) {
  for (int id : kInputs) OnChangeId(id, [this, id] { OnInputChanged(id); });
  for (const AcField& f : kChecked) OnKillFocusId(f.id, [this, id = f.id] { OnFieldLeft(id); });
  OnCommandId(IDC_TRANSFER, [this] { OnTransfer(); });
}

void CMetalAcCalculator::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The checks of the typed values are CheckField's: here the fields are only read.
  DDX_Text(dx, IDC_T, m_serviceLife);
  DDX_Text(dx, IDC_N, m_bars);
  DDX_Text(dx, IDC_DN, m_nominalDiameter);
  DDX_Text(dx, IDC_Z3, m_steelRate);
  DDX_Text(dx, IDC_D, m_galvanization);
  DDX_Text(dx, IDC_Y, m_firstYears);
  DDX_Text(dx, IDC_Z1, m_zincRate1);
  DDX_Text(dx, IDC_Z2, m_zincRate2);
  DDX_Text(dx, IDC_TYPE, m_typeNumber);
  if (dx->m_bSaveAndValidate) return;  // the results are shown, never read back
  ShowResults(dx);
}

void CMetalAcCalculator::ShowResults(CDataExchange* dx) {
  DDX_Text(dx, IDC_TZ, m_zincLifeShown);
  DDX_Text(dx, IDC_DSTAR, m_diameterShown);
  DDX_Text(dx, IDC_AC_MM, m_areaMm2Text);
  DDX_Text(dx, IDC_AC_IN, m_areaIn2Text);
  DDX_Text(dx, IDC_ECHO_D, m_echoD);
  DDX_Text(dx, IDC_ECHO_Y, m_echoY);
  DDX_Text(dx, IDC_ECHO_T, m_echoT);
  DDX_Text(dx, IDC_ECHO_TZ, m_echoTz);
  DDX_Text(dx, IDC_ECHO_DSTAR, m_echoDiameter);
}

// Only the zinc thickness, the service life and the first years have an echo of the input; any
// other id leaves the echoes alone.
void CMetalAcCalculator::SetEcho(int id) {
  if (id == IDC_D) m_echoD = CString::Formatted("%.1f", m_galvanization);
  else if (id == IDC_T) m_echoT = CString::Formatted("%d", m_serviceLife);
  else if (id == IDC_Y) m_echoY = CString::Formatted("%d", m_firstYears);
}

void CMetalAcCalculator::Compute() {
  const AcCalculation c = CalculateMetalAc(m_serviceLife, m_galvanization, m_firstYears, m_zincRate1, m_zincRate2,
                                           m_nominalDiameter, m_steelRate, m_bars);
  // The opener gets the unrounded areas; rounding is for display only. A diameter of 8.584 mm is
  // shown as 8.58 and echoed as 8.6.
  m_zincLife = c.zincLife;
  m_diameter = c.corrodedDiameter;
  m_acMm2 = c.areaMm2;
  m_acIn2 = c.areaIn2;
  m_zincLifeShown = RoundToDecimals(c.zincLife, 2);
  m_diameterShown = RoundToDecimals(c.corrodedDiameter, 2);
  m_echoTz = CString::Formatted("%.1f", c.zincLife);
  m_echoDiameter = CString::Formatted("%.1f", c.corrodedDiameter);
  m_areaMm2Text = CString::Formatted("%.2f", c.areaMm2);
  m_areaIn2Text = CString::Formatted("%.3f", c.areaIn2);
}

BOOL CMetalAcCalculator::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  const bool multi = m_mode != AC_CALCULATOR_SINGLE;
  if (CWnd* w = GetDlgItem(IDC_TYPE_LABEL)) w->ShowWindow(multi ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(IDC_TYPE)) w->ShowWindow(multi ? SW_SHOW : SW_HIDE);
  SetEcho(IDC_D);
  SetEcho(IDC_T);
  SetEcho(IDC_Y);
  // Results must exist before UpdateData shows them. m_ready is set only after that, so the change
  // events raised by the filling are ignored.
  Compute();
  UpdateData(FALSE);
  m_ready = true;
  return TRUE;
}

void CMetalAcCalculator::OnInputChanged(int id) {
  m_leaveRefused = false;  // a refusal is answered by typing
  // Filling the fields at opening raises change events before every field holds its value.
  if (!m_ready) return;
  // While typing, the fields are only read: the field typed into keeps its text, and only the
  // results follow it.
  UpdateDataQuietly(*this);
  SetEcho(id);
  Compute();
  CDataExchange dx(this, FALSE);
  ShowResults(&dx);
}

bool CMetalAcCalculator::CheckField(int id) {
  const AcField* f = CheckedField(id);
  if (!f) return true;
  const CString prompt = FieldPrompt(*f, GetDlgItemTextStr(id));
  if (prompt.IsEmpty()) return true;
  AfxMessageBox(prompt, MB_ICONEXCLAMATION);
  GotoDlgCtrlId(id);
  return false;
}

void CMetalAcCalculator::OnFieldLeft(int id) {
  // The message box and the return of the focus in CheckField can themselves make a field lose the
  // focus. The guard turns such a nested call away before it can clear m_leaveRefused or start a
  // second check.
  FocusHandlerGuard guard(m_inLeaveCheck);
  if (!guard.Entered()) return;
  m_leaveRefused = false;
  // RETURN and Cancel close without using any value: they are not held up.
  const int to = FocusId();
  if (to == IDOK || to == IDCANCEL) return;
  m_leaveRefused = !CheckField(id);
}

// Reading the refusal also clears it, so one refused leave stops one action and the next attempt
// goes through.
bool CMetalAcCalculator::LeaveJustRefused() {
  const bool refused = m_leaveRefused;
  m_leaveRefused = false;
  return refused;
}

void CMetalAcCalculator::OnOK() {
  // The click or key that left a refused field was answered by its message.
  if (LeaveJustRefused()) return;
  const int focus = FocusId();
  // RETURN in an input moves to the next one, and from the last, n, back to t. Only with the focus
  // on the OK button does the dialog close, and then with nothing to transfer.
  for (size_t i = 0; i < std::size(kInputs); ++i) {
    if (kInputs[i] == focus) {
      GotoDlgCtrlId(kInputs[(i + 1) % std::size(kInputs)]);
      return;
    }
  }
  if (focus != IDOK) return;
  m_transferType = 0;
  EndDialog(IDOK);
}

void CMetalAcCalculator::OnCancel() {
  m_transferType = 0;
  CDialog::OnCancel();
}

void CMetalAcCalculator::OnTransfer() {
  if (LeaveJustRefused()) return;
  // Only an area computed from values that all pass their checks is transferred.
  for (const AcField& f : kChecked)
    if (!CheckField(f.id)) return;
  UpdateDataQuietly(*this);
  Compute();
  // A type number of 0 has a message of its own; together with the next test only 1 to 5 get
  // through.
  if (m_mode == AC_CALCULATOR_MULTI && m_typeNumber == 0) {
    ShowPolicing([](CPolicing& b) { b.SetError2201(); });
    GotoDlgCtrlId(IDC_TYPE);
    return;
  }
  if (m_mode == AC_CALCULATOR_MULTI && (m_typeNumber > 5 || m_typeNumber < 0)) {
    ShowPolicing([](CPolicing& b) { b.SetError2202(); });
    GotoDlgCtrlId(IDC_TYPE);
    return;
  }
  // Single mode has just one type to receive the area, so the hidden type number is not used.
  m_transferType = m_mode == AC_CALCULATOR_MULTI ? m_typeNumber : 1;
  EndDialog(IDOK);
}
