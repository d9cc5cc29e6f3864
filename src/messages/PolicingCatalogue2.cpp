// The message catalogue, second half: the errors and warnings numbered 2000 and above.
// Fragments stand as the catalogue joins them; values go in with "%d" or "%.2f".
#include "messages/Policing.h"

// Builds the wording for each numbered message and passes a title and a body to Store, the single
// call through which these methods deliver their result. No method checks the rule it reports: the
// caller finds the breach and supplies only the number, index or code that the text needs.
// Conditions in the code merely choose between wordings. Arguments named line, layer or tier are
// printed unchanged, so they must already be the number the user sees, while an index counts from
// 0 and is raised by 1. Severity shows here only in the title, which starts with "Error" or
// "Warning".
void CPolicing::SetError2000() {
  Store("Error No.2000",
        "\n"
        "Length of re-embedment should not be negative."
        "\nPlease correct.");
}

void CPolicing::SetError2002() {
  Store("Error No.2002",
        "\n\n"
        "Click on numeral (left edge of table) to chose the substituting data.");
}

// Adjacent literals are merged by the compiler before any + is applied, so the last two pieces
// arrive as one string. The + works only because FormatInt yields a string object; two plain
// literals cannot be added, so keep the formatted value between them when editing.
void CPolicing::SetError2011(int line) {
  Store("Error No.2011",
        "\nT-ultimate for data line #" + FormatInt(line) +
        " should be greater than zero."
        "\nPlease correct.");
}

// The wording allows exactly 1.0, meaning no reduction, and rejects anything below it. The same
// bound is stated for RFd, RFc, RFa and RFy in their own methods, so a change of rule has to reach
// all five texts.
void CPolicing::SetError2012(int line) {
  Store("Error No.2012",
        "\nRFid, strength reduction factor for installation damage, for data line #" + FormatInt(line) +
        " should not be smaller than 1.0."
        "\nPlease correct.");
}

void CPolicing::SetError2013(int line) {
  Store("Error No.2013",
        "\nRFd, strength reduction factor for durability, for data line #" + FormatInt(line) +
        " should not be smaller than 1.0."
        "\nPlease correct.");
}

void CPolicing::SetError2014(int line) {
  Store("Error No.2014",
        "\nRFc, strength reduction factor for creep, for data line #" + FormatInt(line) +
        " should not be smaller than 1.0."
        "\nPlease correct.");
}

void CPolicing::SetError2015(int line) {
  Store("Error No.2015",
        "\nRFa, additional strength reduction factor, for data line #" + FormatInt(line) +
        " should not be smaller than 1.0."
        "\nPlease correct.");
}

// Both ends of the range are covered by one message: 1.0 itself is acceptable and 0 is not. The
// rejected value is not passed in, so the text names only the data line.
void CPolicing::SetError2016(int line) {
  Store("Error No.2016",
        "\nRc, coverage ratio, for data line #" + FormatInt(line) +
        " should not be greater than 1.0 nor smaller or equal to zero."
        "\nPlease correct.");
}

void CPolicing::SetError2111(int line) {
  Store("Error No.2111",
        "\nFy, Yield strength of steel, for data line #" + FormatInt(line) +
        " should be greater than zero."
        "\nPlease correct.");
}

void CPolicing::SetError2112(int line) {
  Store("Error No.2112",
        "\nAc, design Cross-Section area of each mat, for data line #" + FormatInt(line) +
        " should be greater than zero."
        "\nPlease correct.");
}

void CPolicing::SetError2113(int line) {
  Store("Error No.2113",
        "\n'b', gross width of mat, for data line #" + FormatInt(line) +
        " should be greater than zero."
        "\nPlease correct.");
}

void CPolicing::SetError2114(int line) {
  Store("Error No.2114",
        "\nRFy, strength reduction factor of steel, for data line #" + FormatInt(line) +
        " should not be smaller than 1.0."
        "\nPlease correct.");
}

void CPolicing::SetError2201() {
  Store("Error No.2201",
        "\n"
        "Please fill in the type number to which Ac should be transfered.\n"
        "If you do not wish to transfer Ac, just click on \"RETURN\".");
}

// The upper limit of 5 is written into the text twice, once as the bound and once as the list of
// choices. Unlike the limit in SetError3001 it is not a parameter, so both places must change
// together.
void CPolicing::SetError2202() {
  Store("Error No.2202",
        "\n"
        "Type number, to which Ac should be transfered, cannot be greater than 5.\n"
        "Please use numbers 1 or 2 or 3 or 4 or 5.");
}

// One method serves the layers and the toe elevation interface, told apart by the index alone.
// Real layers use indexes from 0, and with the 100-layer limit quoted in SetError2605 the last one
// is 99, so 100 is the first value free to act as a marker. Raising that limit would make a real
// layer read as the interface.
void CPolicing::SetError2206(int index) {
  // Index 100 stands for the interface, not for a layer.
  CString text;
  // The index is raised by 1 for display: 0 gives "layer #1" and 99 gives "layer #100".
  if (index == 100) text = "X1 should be smaller than X2.  (See for toe elevation interface).";
  else text = "X1 should be smaller than X2.  (See layer #" + FormatInt(index + 1) + ").";
  // The hint is appended after the choice, so both wordings end alike and need only one copy of
  // it.
  text += "\n(Hint: Click on Default)"
          "\nPlease correct.";
  Store("Error No.2206", text);
}

void CPolicing::SetError2210() {
  Store("Error No.2210",
        "\n"
        "The starting point X1 (at toe elevation) is away from the TOE."
        "\n(Hint: Click on Default)");
}

void CPolicing::SetError2211() {
  Store("Error No.2211",
        "\n"
        "2-part wedge analysis cannot be invoked without reinforcement."
        "\nUse the 3-part wedge option instead.");
}

// Shares No.2212 with SetError2212End; this one is for X1 and the other for X2, so the number
// alone does not tell which end is wrong. The layer is only an example of possibly several, and it
// is printed without adding 1, unlike the index in SetError2206.
void CPolicing::SetError2212Start(int layer) {
  Store("Error No.2212",
        "Some starting points X1 are outside the slope.\n(e.g., reinforcement layer #" + FormatInt(layer) +
        ")."
        "\n(Hint: Click on Default)");
}

void CPolicing::SetError2212End(int layer) {
  Store("Error No.2212",
        "Some ending points X2 are outside the slope.\n(e.g., reinforcement layer #" + FormatInt(layer) +
        ")."
        "\n(Hint: Click on Default)");
}

void CPolicing::SetError2214() {
  Store("Error No.2214",
        "\nThe starting point X1 for the foundation is away from the slope."
        "\n(Hint: Click on Default)");
}

void CPolicing::SetError2215() {
  Store("Error No.2215",
        "\nThe ending point X2 for the foundation is away from\n the reinforced soil zone."
        "\n(Hint: Click on Default)"
        "\nPlease correct.");
}

// Works as SetError2206 does, but here index 100 means the foundation soil interface instead of
// the toe elevation one. The caller must therefore pick the method that matches the interface,
// since the index cannot say which is meant.
void CPolicing::SetError2216(int index) {
  // Index 100 stands for the interface, not for a layer.
  CString text;
  if (index == 100) text = "X1 should be smaller than X2.  (See for foundation soil interface).";
  else text = "X1 should be smaller than X2.  (See layer #" + FormatInt(index + 1) + ").";
  text += "\n(Hint: Click on Default)"
          "\nPlease correct.";
  Store("Error No.2216", text);
}

// The range 0 through 50 includes both ends. This version names the foundation soil interface for
// index 100, SetError22171 names the toe elevation interface, and SetError22172 gives no location
// at all. The limit is spelled out in each wording, so changing it means editing all of them.
void CPolicing::SetError22170(int index) {
  // Index 100 stands for the interface, not for a layer.
  CString text;
  if (index == 100) text = "N is limited to 0 through 50.\n(Check for foundation soil interface).";
  else text = "N is limited to 0 through 50.\n(Check for layer #" + FormatInt(index + 1) + ").";
  text += "\n(Hint: Click on Default)"
          "\nPlease correct.";
  Store("Error No.22170", text);
}

void CPolicing::SetError22171(int index) {
  // Index 100 stands for the interface, not for a layer.
  CString text;
  if (index == 100) text = "N is limited to 0 through 50.\n(Check for toe elevation interface).";
  else text = "N is limited to 0 through 50.\n(Check for layer #" + FormatInt(index + 1) + ").";
  text += "\n(Hint: Click on Default)"
          "\nPlease correct.";
  Store("Error No.22171", text);
}

void CPolicing::SetError22172() {
  Store("Error No.22172",
        "\n"
        "N is limited to 0 through 50.\n"
        "\nPlease correct.");
}

// Packs two facts into one integer: codes from 1000 mean point X1 and codes from 2000 mean point
// X2, with the layer index added. Nothing checks the lower end, so a code below 1000 would print
// layer 0 or a negative number.
void CPolicing::SetError2220(int code) {
  // The thousands say which end of the layer, the rest is the layer index from 0.
  CString text;
  // Subtracting 1999 rather than 2000 removes the offset and turns the index into a layer number
  // in one step: 2000 gives layer 1 and 2004 gives layer 5. The X1 branch does the same with 999,
  // so 1004 also gives layer 5.
  if (code >= 2000) text = "\nPoint X2 of layer " + FormatInt(code - 1999);
  else text = "\nPoint X1 of layer " + FormatInt(code - 999);
  text += " is within the crack zone.\nOmvik+ cannot evaluate this case.\nPlease correct.";
  Store("Error No.2220", text);
}

// Limits horizontal points to 5, whereas SetError2228 states 20 for the same quantity. The two are
// separate messages, so the caller has to choose the one whose limit it actually applied.
void CPolicing::SetError2221() {
  Store("Error No.2221",
        "\n"
        "Number of horizontal points is limited to 5."
        "\n\nPlease correct.");
}

void CPolicing::SetError2222() {
  Store("Error No.2222",
        "\n"
        "Number of points should be at least 1."
        "\n\nPlease correct.");
}

void CPolicing::SetError2223() {
  Store("Error No.2223",
        "\nThe RIGHT search domain should not overlap the LEFT search domain nor should "
        "it be on its left."
        "\nPlease correct.");
}

// A warning, not an error: the text tells the user that the input has been kept and that
// inadmissible surfaces will be skipped. The caller must therefore have stored the search domain
// for the message to be true.
void CPolicing::SetWarning2224() {
  Store("Warning No.2224",
        "Some specified grid points MAY define inadmissible slip surfaces.  "
        "The search domain is stored: open it again and click on \"Display all specified wedges\" to see the "
        "potentially inadmissible points."
        "\nOmvik+ skips inadmissible surfaces when conducting computations.");
}

void CPolicing::SetError2225() {
  Store("Error No.2225",
        "\nAngle Zeta (Left) should be smaller than 90 degrees or"
        "\ngreater than -45 degrees."
        "\nPlease correct.");
}

void CPolicing::SetError2226() {
  Store("Error No.2226",
        "\nAngle Zeta (Right) should be smaller than 90 degrees or"
        "\ngreater than 1 degree."
        "\nPlease correct.");
}

void CPolicing::SetError2227() {
  Store("Error No.2227",
        "\n"
        "Number of vertical points is limited to 4."
        "\n\nPlease correct.");
}

void CPolicing::SetError2228() {
  Store("Error No.2228",
        "\n"
        "Number of horizontal points is limited to 20."
        "\n\nPlease correct.");
}

void CPolicing::SetError2229() {
  Store("Error No.2229",
        "\n"
        "Middle part of the 3-Part wedge is outside the slope."
        "\nCannot run such a case...."
        "\nPlease correct.");
}

// The count selects the wording but is not printed: 0 gets the lower-bound text and 12 the
// upper-bound one. Every value from 1 up takes the second branch, so call this only with a count
// already found to be out of range.
void CPolicing::SetError2230(int tiers) {
  CString text = tiers < 1 ? "Number of tiers should be greater than 1.\n"
                           : "Number of tiers should be smaller than 10.\n";
  text += "\nPlease correct.";
  Store("Error No.2230", text);
}

void CPolicing::SetError2231(int tier) {
  Store("Error No.2231",
        "Distance of back of slope, at top of tier, should not be smaller than at bottom of tier.  See tier #" + FormatInt(tier) +
        ".\nPlease correct.");
}

void CPolicing::SetError2232(int tier) {
  Store("Error No.2232",
        "Over-hanging of back of slope should not occure.  See top of tier #" + FormatInt(tier) +
        ".\nPlease correct.");
}

void CPolicing::SetError2236() {
  Store("Error No.2236",
        "\n"
        "Left angle Zeta -- is NOT admissible.\n"
        "\nPlease correct.");
}

void CPolicing::SetError2237() {
  Store("Error No.2237",
        "\n"
        "Right angle Zeta -- should be greater than 1 degree.\n"
        "\nPlease correct.");
}

void CPolicing::SetError2238() {
  Store("Error No.2238",
        "\n"
        "Angle Zeta -- should be smaller than 90 degrees.\n"
        "\nPlease correct.");
}

void CPolicing::SetError2500() {
  Store("Error No.2500",
        "\n"
        "Minimum allowable Theta should be smaller than Maximum allowable Theta.\n"
        "\nPlease correct.");
}

// The bound itself is allowed, so -89 passes and -90 does not. SetError2502 treats its limit of 80
// the same way, and SetError2500 covers the order of the two angles.
void CPolicing::SetError2501() {
  Store("Error No.2501",
        "\n"
        "Minimum allowable Theta should not be smaller -89 degrees.\n"
        "\nPlease correct.");
}

void CPolicing::SetError2502() {
  Store("Error No.2502",
        "\nMaximum allowable Theta should not exceed 80 degrees.\n"
        "(which is almost perpendicular down)\n"
        "\nPlease correct.");
}

// The argument is the geometry being left, not the one chosen: 1 is Simplified, 3 is Tiered, and
// any other value falls through to General. The shared ending is added afterwards, which is why
// none of the three wordings ends with punctuation.
void CPolicing::SetError2601(int from) {
  CString text = "\n";
  // 3 names the tiered geometry being left, which the two original texts could not.
  text += from == 1   ? "When switching from Simplified Geometry, to either General or Tiered"
          : from == 3 ? "When switching from Tiered Geometry, to either Simplified or General geometry"
                      : "When switching from General Geometry, to either Tiered or Simplified geometry";
  text += ", all relevant data must be redefined (i.e., Geometry, Reinforcement and other input.).";
  Store("Error No.2601", text);
}

// A value of 1 means only the soil strata points were counted; anything else means the phreatic
// surface points were counted too. The limit of 100 appears in both wordings.
void CPolicing::SetError2604(int which) {
  CString text =
      which == 1
          ? "The number of points describing the soil strata exceeded 100 The program may crash.\n"
          : "The number of points describing the soil strata and phreatic surface exceeded 100 The "
            "program may crash.\n";
  text += "\nPlease correct.";
  Store("Error No.2604", text);
}

// Prints the total the user asked for, while the limit of 100 is fixed text. The marker index 100
// in SetError2206 and its relatives relies on the same limit.
void CPolicing::SetError2605(int total) {
  Store("Error No.2605",
        "Omvik+ is limited to 100 reinforcement layers.  Your specified total number of reinforcement layers is " + FormatInt(total) +
        ".\nPlease correct.");
}

void CPolicing::SetError2606() {
  Store("Error No.2606",
        "\n"
        "In reinforcement below the toe you specified reinforcement types that do not exist."
        "\nPlease correct.");
}

// The relation "Xe > X2" is fixed text and is not tested here, so the caller must pass values for
// which it holds. The doubles are easy to swap unnoticed: the order is exit point, rear end, then
// greatest feasible length.
void CPolicing::SetError26070(int layer, double x2, double xe, double length) {
  Store("Error No.26070",
        "Oops... it seems that a section of reinforcement layer # " + FormatInt(layer) +
        " is not embedded.  Even Omvik+ cannot solve this situation..."
        "\n(Layer exits the soil at X2 = " + FormatReal(x2) +
        "; its rear-end is at Xe = " + FormatReal(xe) +
        "\n==> Xe > X2 ;  maximum feasible length of this layer, L = " + FormatReal(length) +
        ")\nPlease correct.");
}

// Reports the same condition as SetError26070 for callers that have no coordinates to show, and
// sends the user to CANCEL first.
void CPolicing::SetError26071(int layer) {
  Store("Error No.26071",
        "Oops... it seems that a section of reinforcement layer # " + FormatInt(layer) +
        " is not embedded.  Even Omvik+ cannot solve this situation..."
        "\nClick on 'CANCEL'  and then correct.");
}

void CPolicing::SetError2608(int layer) {
  Store("Error No.2608",
        "\n"
        "Some layers extend above H.\n"
        "( See layer # " + FormatInt(layer) +
        " )\nPlease correct.");
}

// UnitText receives both the metre and the foot ending and supplies the one to print. The height
// is not converted in this method, so it must match the unit system that UnitText follows.
void CPolicing::SetError2610(double height) {
  Store("Error No.2610",
        "Reinforcement layer cannot be higher than \"H\"."
        "Height of slope H = " + FormatReal(height) + UnitText(" m.)", " ft.)") +
        "\nPlease correct.");
}

void CPolicing::SetError2621() {
  Store("Error No.2621",
        "\n"
        "No check marks were applied (under \"Considered\").\n"
        "At least one should be checked.");
}

void CPolicing::SetError2622() {
  Store("Error No.2622",
        "\n"
        "Total number of exit points is limited to 50."
        "\nPlease correct.");
}

void CPolicing::SetError2627() {
  Store("Error No.2627",
        "\n"
        "Rerun reinforcement Layer #1. Layer #1 was placed at the foundation interface and therefore, "
        "the reinforced soil and foundation soil do not have a common interface.");
}

void CPolicing::SetError2686() {
  Store("Error No.2686",
        "Reinforcement (or No Reinforcement) must be specified.\n"
        "Please click on \"Reinforcement\" and then click on one of the reinforcement options."
        "\nPlease correct.");
}

// The highest permitted type comes from the caller, so the same text serves tables of different
// sizes; the lower bound of 1 is fixed.
void CPolicing::SetError3001(int maxType) {
  Store("Error No.3001",
        "\n"
        "Type number should not be smaller than 1 nor exceed " + FormatInt(maxType) +
        ".\nPlease correct.");
}

void CPolicing::SetError3002() {
  Store("Error No.3002",
        "\n"
        "Reinforcement length should be greater than zero."
        "\nPlease correct.");
}

// Here exceeding 120,000 surfaces costs only completeness of the safety map, which is drawn from
// the first ones analyzed. SetError3301 quotes the same figure for the search itself, but as an
// error that asks for fewer points. The figure is typed into both texts.
void CPolicing::SetWarning3300() {
  Store("Warning No.3300",
        "In drawing the safety map, Omvik+ considers up to 120,000 slip surfaces.  Your specified search exceeds this "
        "limit.  Hence, only the first analyzed 120,000 surfaces are used to construct the safety map.");
}

// The required number of circles is shown so that the user can judge how far to cut the entry and
// exit points.
void CPolicing::SetError3301(int circles) {
  Store("Error No.3301",
        "In search for the critical slip surface, Omvik+ considers up to 120,000 circles.  "
        "\nYour specified search requires " + FormatInt(circles) +
        " circles.\nReduce the number of entry and/or exit points.");
}

void CPolicing::SetError9988() {
  Store("Error No.9988",
        "\n"
        "This METALIC data cannot be used with Omvik+.");
}
