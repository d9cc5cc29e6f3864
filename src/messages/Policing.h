// The numbered message box and its three-field variant. Every validation error, warning,
// note and confirmation of the system is shown by CPolicing: the caller constructs the box on
// the stack, may set m_titleCode, calls exactly one setter (which composes the label and the
// text) and shows it with DoModal. The box informs; it never asks.
#pragma once

#include "Wnd.h"
#include "messages/PolicingBox.h"

// Title codes: which caption a message box shows in English text mode.
constexpr int TITLE_NOTE = 50;
constexpr int TITLE_BEWARE = 77;
constexpr int TITLE_BEWARE_OLD_FILE = 1110;
constexpr int TITLE_SLIP_LIMIT_MAP = 3300;
constexpr int TITLE_SLIP_LIMIT_SEARCH = 3301;

// Colours of the message boxes: yellow text on dark blue.
constexpr COLORREF POLICING_BACK_COLOR = 0x990000;
constexpr COLORREF POLICING_TEXT_COLOR = 0x00FFFF;

// The English caption for a title code; a code not in the table gives "Conflict . . . ".
CString PolicingCaption(int titleCode);

// The colour answer shared by CPolicing, CPolicing_2Lines and CPoliceWarning1: black on dark
// blue for the dialog, yellow on dark blue for statics, defaults (nullptr) for other controls.
CBrush* PolicingCtlColor(CDC* dc, UINT ctlColor, CBrush* brush);

// The label that shows a dialog's resource name, in every dialog of the program.
constexpr int kDialogIdLabel = 1154;
// The number and text of a message box, in each dialog of this family.
constexpr int kNumberLabel = 1039;
constexpr int kMessageText = 1040;

// Hides the resource-name label of a message box when the application asks for it.
void PolicingHideDialogIdLabel(CDialog& dlg);

class CPolicing : public CPolicingBox {
 public:
  enum { IDD = 598 };

  explicit CPolicing(CWnd* parent = nullptr);

  // One setter per message: each stores the label in m_number and the text in m_message.
  // Confirmations.
  void SetConfirmation100();
  void SetConfirmation101();
  void SetConfirmation102();
  void SetConfirmation103();
  void SetConfirmation110();

  // Errors 1110 to 1166: slope geometry, loads, facing, search domains, water, soils.
  void SetError1110();
  void SetError1111();
  void SetError1112();
  void SetError1113();
  void SetError1114(int which);
  void SetError1115();
  void SetError1116();
  void SetError1117();
  void SetError1118();
  void SetError1121();
  void SetError1122();
  void SetError1123();
  void SetError1124();
  void SetError1125();
  void SetError1126(int footing);
  void SetError1127();
  void SetError1128();
  void SetError1129();
  void SetError1130();
  void SetError1131();
  void SetError1132();
  void SetError1133();
  void SetError1134();
  void SetError1135();
  void SetError1136();
  void SetError1137();
  void SetError1138(int point);
  void SetError1139();
  void SetError1140(int point, int line);
  void SetError1141();
  void SetError1142();
  void SetError1143();
  void SetError1144(int point, int line);
  void SetError1145();
  void SetError1147();
  void SetError1148();
  void SetError1149();
  void SetError1150();
  void SetError1151();
  void SetError1152();
  void SetError1153();
  void SetError1154(int soil);
  void SetError1155();
  void SetError1156();
  void SetError1157();
  void SetError1158();
  void SetError1160();
  void SetError1161();
  void SetError1162();
  void SetError1163();
  void SetError1164();
  void SetError1165();
  void SetError1166();

  // Errors 1168 to 1309: reinforcement, Main Menu panels, crack, surcharge, re-runs,
  // general geometry.
  void SetError1168(double height);
  void SetError1169(double height);
  void SetError1170(double height);
  void SetError1171();
  void SetError1172();
  void SetError1173(double height);
  void SetError1174(double height);
  void SetError1176();
  void SetError1177();
  void SetError1178();
  void SetError1179();
  void SetError11791(int rule, const CString& typeName);
  void SetError11792(int rule, const CString& typeName);
  void SetError1180TopDown();
  void SetError1180ZeroLength(int count);
  void SetError1181(int layer, int show);
  void SetError1182(int layer, int count);
  void SetError1183(int layer, int show);
  void SetError1184(int layer, int show);
  void SetError1185(int layer, int show);
  void SetError1186();
  void SetError1187();
  void SetError1188();
  void SetError1189();
  void SetError1190();
  void SetError1191(int layer, int show);
  void SetError1192(int layer, int show);
  void SetError1193(int layer, int show);
  void SetError1194(int layer, int show);
  void SetError1195(double height);
  void SetError1196(double distance);
  void SetError1197();
  void SetError1198();
  void SetError1199();
  void SetError1202(int load);
  void SetError1203();
  void SetError1204();
  void SetError1211();
  void SetError1212();
  void SetError1213();
  void SetError1214();
  void SetError1215();
  void SetError1217();
  void SetError1218();
  void SetError1221();
  void SetError1280(int layer);
  void SetError1301(int point, int layer);
  void SetError1302(int layer);
  void SetError1303(int code);
  void SetError1304(int sets);
  void SetError1305(double x, double y, int layer);
  void SetError1306(double yEntered, double yMax);
  void SetError1307(int index, double y);
  void SetError1308();
  void SetError1309(int existing);

  // Errors and warnings 2000 and above: reinforcement databases, wedge searches, tiers,
  // geometry changes, pre-run checks, the surface limit, imports.
  void SetError2000();
  void SetError2002();
  void SetError2011(int line);
  void SetError2012(int line);
  void SetError2013(int line);
  void SetError2014(int line);
  void SetError2015(int line);
  void SetError2016(int line);
  void SetError2111(int line);
  void SetError2112(int line);
  void SetError2113(int line);
  void SetError2114(int line);
  void SetError2201();
  void SetError2202();
  void SetError2206(int index);
  void SetError2210();
  void SetError2211();
  void SetError2212Start(int layer);
  void SetError2212End(int layer);
  void SetError2214();
  void SetError2215();
  void SetError2216(int index);
  void SetError22170(int index);
  void SetError22171(int index);
  void SetError22172();
  void SetError2220(int code);
  void SetError2221();
  void SetError2222();
  void SetError2223();
  void SetWarning2224();
  void SetError2225();
  void SetError2226();
  void SetError2227();
  void SetError2228();
  void SetError2229();
  void SetError2230(int tiers);
  void SetError2231(int tier);
  void SetError2232(int tier);
  void SetError2236();
  void SetError2237();
  void SetError2238();
  void SetError2500();
  void SetError2501();
  void SetError2502();
  void SetError2601(int from);
  void SetError2604(int which);
  void SetError2605(int total);
  void SetError2606();
  void SetError26070(int layer, double x2, double xe, double length);
  void SetError26071(int layer);
  void SetError2608(int layer);
  void SetError2610(double height);
  void SetError2621();
  void SetError2622();
  void SetError2627();
  void SetError2686();
  void SetError3001(int maxType);
  void SetError3002();
  void SetWarning3300();
  void SetError3301(int circles);
  void SetError9988();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  // Reads the application's unit system into m_isEnglish and m_lengthFactor.
  void TakeUnitSystem();
  static CString FormatInt(int value);      // "%d"
  static CString FormatReal(double value);  // "%.2f"
  CString UnitText(const char* si, const char* english) const;
  void Store(const char* label, const CString& text);

  int m_isEnglish;        // 1 when the unit system is English
  double m_lengthFactor;  // metres to display units: 3.28084 in English units, else 1.0

 public:
  CString m_message;  // the message text, control 1040
};

// A variant of CPolicing with three text fields one below the other; it shares the caption
// rules, the colours and the brush handling of CPolicing.
class CPolicing_2Lines : public CPolicingBox {
 public:
  enum { IDD = 749 };

  explicit CPolicing_2Lines(CWnd* parent = nullptr);

  void SetError2629();
  void SetNote2629();

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  CString m_line1;  // control 1000
  CString m_line2;  // control 1001
  CString m_line3;  // control 1002
};
