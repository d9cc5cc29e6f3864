/*
 * Turns the facing data of the project into ready-made texts with units for the notation note. The
 * dialog only shows these values and writes nothing back to the project.
 */
#include "results/Notation_Up_Down.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

CNotation_Up_Down::CNotation_Up_Down(CWnd* parent)
    : CHelpNoteDialog(IDD, Look{.caption = "NOTATION"}, parent) {}

void CNotation_Up_Down::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, 1002, m_unitWeightText);
  DDX_Text(dx, 1008, m_depthText);
  DDX_Text(dx, 1141, m_heightText);
  DDX_Text(dx, 1142, m_adhesionBB);
  DDX_Text(dx, 1143, m_frictionBB);
  DDX_Text(dx, 1144, m_fsAdhesionBB);
  DDX_Text(dx, 1145, m_fsFrictionBB);
  DDX_Text(dx, 1146, m_adhesionBF);
  DDX_Text(dx, 1160, m_frictionBF);
  DDX_Text(dx, 1022, m_fsAdhesionBF);
  DDX_Text(dx, 1023, m_fsFrictionBF);
}

BOOL CNotation_Up_Down::OnInitDialog() {
  const COmvikApp& a = theApp;
  // The texts are filled before the base initialises (and reads the factors itself).
  const DisplayFactors units = DisplayFactors::Current();
  const bool english = units.english;
  // Must come before the texts, which multiply by the factors set here.
  units.SetMembers(*this);
  const char* length = english ? " ft" : " m";
  const char* pressure = english ? " lb/ft \xC2\xB2" : " kPa";
  auto f = [](const char* format, double v) { return CString::Formatted(format, v); };
  m_unitWeightText = "= " + f("%.2f", a.m_facingUnitWeight * m_unitWeightFactor) +
                     (english ? " lb/ft \xC2\xB3" : " kN/m \xC2\xB3");
  // The stored dimensions are converted before rounding to two decimals: a depth of 0.3 with a
  // factor of 3.28 is 0.984 and reads 0.98 ft.
  m_depthText = " " + f("%.2f", a.m_facingUnitDepth * m_lengthFactor) + length;
  m_heightText = " " + f("%.2f", a.m_facingUnitHeight * m_lengthFactor) + length;
  m_adhesionBB = "= " + f("%.2f", a.m_facingAdhesionBB * m_pressureFactor) + pressure;
  // Friction angles are in degrees in both unit systems, and safety factors have no unit, so
  // neither is multiplied by a factor.
  m_frictionBB = "= " + f("%.1f", a.m_facingFrictionBB) + " \xC2\xB0";
  m_fsAdhesionBB = "= " + f("%.1f", a.m_facingFsAdhesionBB);
  m_fsFrictionBB = "= " + f("%.1f", a.m_facingFsFrictionBB);
  m_adhesionBF = "= " + f("%.2f", a.m_facingAdhesionBF * m_pressureFactor) + pressure;
  m_frictionBF = "= " + f("%.1f", a.m_facingFrictionBF) + " \xC2\xB0";
  m_fsAdhesionBF = "= " + f("%.1f", a.m_facingFsAdhesionBF);
  m_fsFrictionBF = "= " + f("%.1f", a.m_facingFsFrictionBF);
  // Called last so that the texts are already in place when the base class sets up the dialog.
  return CHelpNoteDialog::OnInitDialog();
}
