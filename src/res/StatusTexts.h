// The texts of the STATUS pictures of the results tables. The screen draws them; the spreadsheet
// export writes them and the report prints them, so that each says what the screen says.
#pragma once

namespace status_texts {
// Rotational tables (pictures 450 ... 467; 475 is the blank status).
inline constexpr char kOverhanging[] = "Overhanging cliff  Note #10";
inline constexpr char kOutside[] = "Circle outside the slope  Note #20";
inline constexpr char kNotFeasible22[] = "Circle is not feasible  Note #22";
inline constexpr char kNotFeasible25[] = "Circle is not feasible  Note #25";
inline constexpr char kNotConverging[] = "Fs not converging  Note #30";
inline constexpr char kNegative[] = "Negative Fs  Note #40";
inline constexpr char kMAlpha[] = "m-alpha near or below zero  Note #50";
inline constexpr char kShallow[] = "Shallow critical circle  Note #60";
inline constexpr char kParadox[] = "Paradoxical situation  Note #85";
inline constexpr char kUnreinforced[] = "Unreinforced Bishop  Note #95";
inline constexpr char kNotNeeded[] = "Reinforcement not needed  Note #96";
inline constexpr char kThetaExit[] = "theta - exit  (click)  Note #13";
inline constexpr char kThetaEntry[] = "theta - entry at limit  Note #14";
// Two-part tables (pictures 469 ... 476).
inline constexpr char kXbFront[] = "Xb on front boundary of search domain  NOTE 20";
inline constexpr char kXbRear[] = "Xb on rear boundary of search domain  NOTE 25";
inline constexpr char kNoConvergence[] = "No Convergence";
inline constexpr char kNotFeasible[] = "Two part wedge is not feasible";
inline constexpr char kZetaLow[] = "\xCE\xB6 \xE2\x89\xA4 21\xC2\xB0 (on boundary of search)   NOTE 35";
inline constexpr char kZetaHigh[] = "\xCE\xB6 \xE2\x89\xA5 89\xC2\xB0 (on boundary of search)   NOTE 30";
inline constexpr char kWithin[] = "Xb within the limits of X1 and X2";
// The same statuses as the printed table words them, to stay readable in its narrow column; the
// note under that table says what they mean.
inline constexpr char kXbFrontPrinted[] = "Xb = X1  NOTE 20";
inline constexpr char kXbRearPrinted[] = "Xb = X2  NOTE 25";
inline constexpr char kZetaLowPrinted[] = "\xCE\xB6 \xE2\x89\xA4 21\xC2\xB0  NOTE 35";
inline constexpr char kZetaHighPrinted[] = "\xCE\xB6 \xE2\x89\xA5 89\xC2\xB0  NOTE 30";
}  // namespace status_texts

// The text of status picture `id`; empty for the blank status and for any other picture.
constexpr const char* StatusPictureText(unsigned id) {
  using namespace status_texts;
  switch (id) {
    case 450: return kOverhanging;
    case 451: return kThetaExit;
    case 452: return kThetaEntry;
    case 453: return kOutside;
    case 455: return kNotFeasible22;
    case 456: return kNotFeasible25;
    case 459: return kNotConverging;
    case 462: return kNegative;
    case 463: return kMAlpha;
    case 464: return kShallow;
    case 465: return kParadox;
    case 466: return kUnreinforced;
    case 467: return kNotNeeded;
    case 469: return kXbFront;
    case 470: return kXbRear;
    case 471: return kNoConvergence;
    case 472: return kNotFeasible;
    case 473: return kZetaLow;
    case 474: return kZetaHigh;
    case 476: return kWithin;
    default: return "";
  }
}
