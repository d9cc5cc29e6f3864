/*
 * Fills and closes the two-choice warning boxes. A setter stores the label and text in members,
 * and they reach the controls when DoModal opens the box and the DoDataExchange overrides below
 * run. Both buttons end in Answer, which records the choice in m_result before the box closes, so
 * a caller runs the setter first and reads m_result after DoModal. The two boxes differ in their
 * colours and in whether the text is one field or ten fixed lines.
 */
#include "messages/PoliceWarning.h"

#include "app/OmvikApp.h"
#include "messages/Policing.h"

namespace {
constexpr int kReturnButton = 1059;
// The ten text lines of CPoliceWarning2, top to bottom.
constexpr int kLineIds[10] = {1117, 1118, 1002, 1003, 1009, 1004, 1005, 1006, 1007, 1010};

// The warning boxes end their German caption with a point, unlike CPolicing.
const char* const kGermanCaption = "Konflikt . . . .";
}  // namespace

CPoliceWarningBox::CPoliceWarningBox(UINT idd, CWnd* parent, COLORREF background)
    : CPolicingBox(idd, parent, background, kGermanCaption) {
  // Continue stores 0 explicitly, because the caller may have preset m_result to 1.
  OnCommandId(IDOK, [this] { Answer(0); });
  OnCommandId(kReturnButton, [this] { Answer(1); });
}

// Both answers close the box through CDialog::OnOK, so the way it closes does not tell them apart;
// m_result does.
void CPoliceWarningBox::Answer(int result) {
  m_result = result;
  CDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------
// CPoliceWarning1

CPoliceWarning1::CPoliceWarning1(CWnd* parent) : CPoliceWarningBox(IDD, parent, POLICING_BACK_COLOR) {}

// The setter does not pick the smaller angle. It prints both in degrees with one decimal, 34 as
// "34.0", and leaves the comparison to the reader.
void CPoliceWarning1::SetWarning1119(double phiReinforced, double phiBackfill) {
  m_number = "Warning No.1119";
  m_message = "\nGenerally, backslope should not exceed Phi of reinforced soil (" +
              CString::Formatted("%.1f", phiReinforced) + " °) or\n backfill soil (" +
              CString::Formatted("%.1f", phiBackfill) + " °), whichever is smaller."
              "\nPlease be aware.";
}

// Any value but 1 and 2, 0 included, is reported as the foundation soil.
void CPoliceWarning1::SetWarning1234(int soil) {
  m_number = "Warning No.1234";
  CString text = "\nSpecified Cohesion of ";
  if (soil == 1) text += "Reinforced Soil";
  else if (soil == 2) text += "Retained Soil";
  else text += "Foundation Soil";
  text += " is greater than zero."
          "\nPlease be aware.";
  m_message = text;
}

// The count comes first and the layer second, the reverse of CPolicing::SetError1182. Both are
// int, so swapped arguments compile unnoticed.
void CPoliceWarning1::SetWarning1380(int count, int layer) {
  m_number = "Warning No.1380";
  CString text;
  if (count == 1) text = "\nLength of at least one layer is ZERO.";
  else text = "\nLength of " + CString::Formatted("%d", count) + " layers is ZERO.";
  text += "\n(See layer #" + CString::Formatted("%d", layer) + ")"
          "\nPlease be aware.";
  m_message = text;
}

void CPoliceWarning1::SetWarning3009() {
  m_number = "Warning No.3009";
  m_message =
      "\nYou specified Ao>0.5.  This value may signify a substantial earthquake.\n"
      "You may want to conduct seismic analysis that is not pseudo-static";
}

// Here Continue (0) is the choice that loses the geometry. As m_result starts at 0, a caller that
// wants Escape to keep the geometry must preset 1.
void CPoliceWarning1::SetWarning3119() {
  m_number = "Warning No.3119";
  m_message =
      "Pressing the Plot Template Button retrieves built-in profile "
      "which can serve as a template when starting a new "
      "project.  It represents a simple slope defined by four arbitrary sections. \n\n"
      "If you are already in the process of inputting geometry, clicking on  CONTINUE  will "
      "destroy your specified geometry.  Click on  RETURN  to continue "
      "building the geometry.";
}

void CPoliceWarning1::DoDataExchange(CDataExchange* dx) {
  CPolicingBox::DoDataExchange(dx);
  DDX_Text(dx, kMessageText, m_message);
}

// ---------------------------------------------------------------------------------------------
// CPoliceWarning2

CPoliceWarning2::CPoliceWarning2(CWnd* parent) : CPoliceWarningBox(IDD, parent, RGB(255, 255, 255)) {}

// Sentences run on from one field to the next, so changed wording has to be divided by hand over
// the ten elements.
void CPoliceWarning2::SetWarning1230() {
  m_number = "Warning No.1230";
  m_line[0] = "Your data invokes interblocks strength and connection strength values that are greater than zero.  ";
  m_line[1] = "Consideration of interblocks strength simultaneously with frictionally-derived connection strength might not ";
  m_line[2] = "be physically feasible as both are associated with resistance developing along similar interfaces.  ";
  m_line[3] = "That is, strength between two stacked blocks or block-geosynthetic, Rh, occurs along one common interface.  ";
  m_line[4] = "However, strength of frictional connection is associated with pullout of geosyntheic layer that is ";
  m_line[5] = "‘sandwiched’ between two stacked facing units and therefore, its strength is derived by overcoming ";
  m_line[6] = "resistance along two interfaces.  Roughly, this value can be as much as twice Rh.  Specifying combined ";
  m_line[7] = "strengths should be carefully considered as it depends on the connection system used.";
  m_line[8] = "Note that Omvik+ is not using hinge height method in calculating frictional connection strength but ";
  m_line[9] = "rather considers the weight fo stacked facing units above a given elevation – see Help in Facing.";
}

void CPoliceWarning2::DoDataExchange(CDataExchange* dx) {
  CPolicingBox::DoDataExchange(dx);
  // The ids follow the screen order, not the numeric one: m_line[4] goes to control 1009 and
  // m_line[5] to 1004.
  for (int i = 0; i < 10; ++i) DDX_Text(dx, kLineIds[i], m_line[i]);
}

// The base class would put dark blue behind the letters; here the text background has to match the
// white brush made by the constructor.
CBrush* CPoliceWarning2::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  if (ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC) {
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkColor(RGB(255, 255, 255));
    return m_brush;
  }
  return nullptr;
}
