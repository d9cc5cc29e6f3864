/*
 * Tests modal dialogs end to end on the headless backend, along with the drawing, number parsing,
 * cursor and edit-control code they rest on. A test queues a script with headless::Expect and
 * calls DoModal; the script then types, presses and paints through the Driver while the dialog is
 * open, and the members are checked once it has closed. Message boxes take their answers from a
 * queue too, so an answer has to be queued before the action that opens the box. The DialogTest
 * fixture empties the queues before each test and fails if anything is left after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App.h"
#include "DC.h"
#include "FieldText.h"
#include "Wnd.h"
#include "headless/Headless.h"

namespace {

constexpr UINT IDD_TEST_INPUT = 9001;
constexpr int IDC_HEIGHT = 1001;
constexpr int IDC_ANGLE = 1002;
constexpr int IDC_GRIDLINES = 1003;
constexpr int IDC_RADIO_A = 1004;
constexpr int IDC_RADIO_B = 1005;

// The layout matters to the tests. Both labels share IDC_STATIC and are tied to a field only by
// standing on its line, which is how the refusal message comes to say "Angle". CS_GROUP on the
// first radio button opens the group that DDX_Radio counts through.
const DialogTemplate kTestInput{
    IDD_TEST_INPUT, "IDD_TEST_INPUT", 200, 100, "Test input", "MS Shell Dlg", 8, DS_MODALFRAME, 0, 0,
    {
        {CtlKind::Static, IDC_STATIC, "Height", 7, 9, 40, 8},
        {CtlKind::Edit, IDC_HEIGHT, "", 60, 7, 40, 12},
        {CtlKind::Static, IDC_STATIC, "Angle", 7, 24, 40, 8},
        {CtlKind::Edit, IDC_ANGLE, "", 60, 22, 40, 12},
        {CtlKind::PushLikeCheck, IDC_GRIDLINES, "Gridlines", 110, 7, 47, 12},
        {CtlKind::RadioButton, IDC_RADIO_A, "A", 110, 24, 30, 10, CS_GROUP},
        {CtlKind::RadioButton, IDC_RADIO_B, "B", 110, 36, 30, 10},
        {CtlKind::DefPushButton, IDOK, "&OK", 90, 80, 50, 14},
        {CtlKind::PushButton, IDCANCEL, "&Cancel", 145, 80, 50, 14},
    }};
const DialogTemplateRegistrar kReg(kTestInput);

// A small input dialog in the program's pattern: Enter moves along the fields, OK checks.
class CTestInput : public CDialog {
 public:
  CTestInput() : CDialog(IDD_TEST_INPUT) {
    OnKillFocusId(IDC_ANGLE, [this] { ++m_angleKillFocus; });
  }
  double m_height = 2.0;
  double m_angle = 45.0;
  int m_choice = 1;
  int m_angleKillFocus = 0;
  int m_paints = 0;

  // The radio value is the position within the group that starts at IDC_RADIO_A: 0 is A, and the
  // initial 1 is B.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_HEIGHT, m_height);
    DDX_Text(dx, IDC_ANGLE, m_angle);
    DDX_Radio(dx, IDC_RADIO_A, m_choice);
  }

  // Runs both for Enter in a field and for the OK button, and tells them apart by the focus. Enter
  // leaves it in the edit, so the dialog only moves to the other field and returns; pressing OK
  // has taken it out of the edits, so the values are checked.
  void OnOK() override {
    CWnd* focus = GetFocus();
    if (focus == GetDlgItem(IDC_HEIGHT)) {
      GotoDlgCtrl(GetDlgItem(IDC_ANGLE));
      return;
    }
    if (focus == GetDlgItem(IDC_ANGLE)) {
      GotoDlgCtrl(GetDlgItem(IDC_HEIGHT));
      return;
    }
    // A failed exchange has already shown its message and put the focus on the bad field, so there
    // is nothing to add here and the dialog stays open.
    if (!UpdateData(TRUE)) return;
    // The exchange has already stored the value, so m_height holds the refused number until the
    // field is corrected or the dialog is left.
    if (m_height < 1.0) {
      AfxMessageBox(CString("Error No.1110: height below 1.0"));
      GotoDlgCtrl(GetDlgItem(IDC_HEIGHT));
      return;
    }
    EndDialog(IDOK);
  }

  void OnPaint() override {
    CPaintDC dc(this);
    ++m_paints;
    CPen pen(PS_DASH, 1, RGB(255, 0, 0));
    CBrush brush(RGB(0, 0, 153));
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(10, 20);
    dc.LineTo(110, 70);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(5, 5, 50, 40);
    // The old pen and brush go back before the function ends, because the local ones are destroyed
    // before dc, which would otherwise still have them selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetTextAlign(TA_CENTER);
    dc.TextOut(60, 80, CString("H = 10.0"));
  }
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  void TearDown() override { EXPECT_EQ(headless::Reset(), 0u) << "queued scripts were not used"; }
};

// The member 2.0 is shown as "2", without a trailing ".0". The first control in the template is a
// label, which takes no focus, so it lands on the height field.
TEST_F(DialogTest, InitialisationFillsFieldsAndFocusesFirstTabStop) {
  CTestInput dlg;
  headless::Expect("CTestInput", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(IDC_HEIGHT), CString("2"));
    EXPECT_EQ(d.Text(IDC_ANGLE), CString("45"));
    EXPECT_EQ(d.Checked(IDC_RADIO_B), 1);
    EXPECT_EQ(d.FocusId(), IDC_HEIGHT);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, OkShowsMessageAndReturnsFocusToOffendingField) {
  CTestInput dlg;
  // A script can name its dialog by the template name, as here, or by the class name, as most of
  // the others do.
  headless::Expect("IDD_TEST_INPUT", [](headless::Driver& d) {
    d.Type(IDC_HEIGHT, "0.99");
    // Queued inside the script because the box opens and is answered during the Press below.
    headless::ExpectMessageBox(IDOK, "Error No.1110");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.FocusId(), IDC_HEIGHT);
    d.Type(IDC_HEIGHT, "1.0");
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_height, 1.0);
  auto boxes = headless::RecordsOf(headless::Record::MESSAGE_BOX);
  // One box in all: 0.99 raised it, and 1.0 passes because the limit itself is allowed.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, CString("Error No.1110: height below 1.0"));
}

TEST_F(DialogTest, EnterInAFieldMovesAlongTheCycleWithoutChecking) {
  CTestInput dlg;
  headless::Expect("CTestInput", [&dlg](headless::Driver& d) {
    d.Type(IDC_HEIGHT, "0.5");  // invalid, but Enter does not check
    d.Enter();
    EXPECT_EQ(d.FocusId(), IDC_ANGLE);
    EXPECT_FALSE(d.Ended());
    d.Enter();
    EXPECT_EQ(d.FocusId(), IDC_HEIGHT);
    // Two Enters but one count: only the second moved out of the angle field.
    EXPECT_EQ(dlg.m_angleKillFocus, 1);  // leaving the field reported its kill-focus
    EXPECT_EQ(headless::RecordsOf(headless::Record::MESSAGE_BOX).size(), 0u);
    d.Escape();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(dlg.m_height, 2.0);  // Cancel keeps the member
}

TEST_F(DialogTest, DataExchangeRefusesTextThatIsNotANumber) {
  CTestInput dlg;
  headless::Expect("CTestInput", [](headless::Driver& d) {
    d.Type(IDC_ANGLE, "12a");
    // Named by the label on its line, and the typed text stays to be corrected.
    headless::ExpectMessageBox(IDOK, "Angle: Enter a number.");
    d.Press(IDOK);
    EXPECT_EQ(d.FocusId(), IDC_ANGLE);
    EXPECT_EQ(d.Text(IDC_ANGLE), CString("12a"));
    // Spaces around a number are accepted, so this reads as 30.
    d.Type(IDC_ANGLE, " 30 ");
    d.Press(IDC_RADIO_A);
    d.Press(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_angle, 30.0);
  EXPECT_EQ(dlg.m_choice, 0);
}

TEST_F(DialogTest, CheckBoxesToggleAndRadiosExcludeEachOther) {
  CTestInput dlg;
  headless::Expect("CTestInput", [](headless::Driver& d) {
    d.Press(IDC_GRIDLINES);
    EXPECT_EQ(d.Checked(IDC_GRIDLINES), 1);
    d.Press(IDC_GRIDLINES);
    EXPECT_EQ(d.Checked(IDC_GRIDLINES), 0);
    d.Press(IDC_RADIO_A);
    EXPECT_EQ(d.Checked(IDC_RADIO_A), 1);
    EXPECT_EQ(d.Checked(IDC_RADIO_B), 0);
    // Closing the window ends the dialog the same way as Cancel.
    d.Close();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// No Reset stands between the steps, so the zero count in TearDown also requires each refused or
// unfinished script to have left the queue.
TEST_F(DialogTest, ScriptErrors) {
  CTestInput dlg;
  EXPECT_THROW(dlg.DoModal(), headless::ScriptError);  // nothing queued
  headless::Expect("CSomethingElse", [](headless::Driver& d) { d.Escape(); });
  EXPECT_THROW(dlg.DoModal(), headless::ScriptError);  // wrong dialog
  headless::Expect("CTestInput", [](headless::Driver&) {});
  EXPECT_THROW(dlg.DoModal(), headless::ScriptError);  // left open
}

TEST_F(DialogTest, PaintIsRecordedWithCoordinatesPenAndBrush) {
  CTestInput dlg;
  headless::Expect("CTestInput", [&dlg](headless::Driver& d) {
    RecordingSurface rec = d.Paint();
    // Only drawing calls are recorded, each with the pen and brush selected at that moment;
    // selecting objects and setting the alignment add no entry of their own.
    ASSERT_EQ(rec.ops.size(), 3u);
    const DrawOp& line = rec.ops[0];
    EXPECT_EQ(line.kind, DrawOp::LINE);
    EXPECT_EQ(line.pts[0], CPoint(10, 20));
    EXPECT_EQ(line.pts[1], CPoint(110, 70));
    EXPECT_EQ(line.pen.m_style, PS_DASH);
    EXPECT_EQ(line.pen.m_color, RGB(255, 0, 0));
    const DrawOp& rect = rec.ops[1];
    EXPECT_EQ(rect.kind, DrawOp::RECTANGLE);
    EXPECT_EQ(rect.pts[0], CPoint(5, 5));
    EXPECT_EQ(rect.pts[1], CPoint(50, 40));
    EXPECT_EQ(rect.brush.m_color, RGB(0, 0, 153));
    // OnPaint still has the red pen selected when it draws the rectangle, so the outline is red
    // although the fill is blue.
    EXPECT_EQ(rect.pen.m_color, RGB(255, 0, 0));
    const DrawOp& text = rec.ops[2];
    EXPECT_EQ(text.kind, DrawOp::TEXT);
    EXPECT_EQ(text.text, CString("H = 10.0"));
    EXPECT_EQ(text.textAlign, TA_CENTER);
    // The count of one comes from d.Paint() above; opening the dialog did not call OnPaint.
    EXPECT_EQ(dlg.m_paints, 1);
    d.Escape();
  });
  dlg.DoModal();
}

TEST(DCMapping, TwipsMapToDevicePixelsWithYUp) {
  CRecordingDC dc(CSize(1000, 1000), 96);
  dc.SetMapMode(MM_TWIPS);
  // A twip is 1/1440 inch, so at 96 dots per inch 1440 becomes 96. The logical y axis points up
  // and the device axis down, so -1440 also becomes +96.
  CPoint p(1440, -1440);  // one inch right, one inch down
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(96, 96));
  // The origin is in device pixels and is added after scaling, so logical (0, 0) lands on (10,
  // 20), and DPtoLP takes it off again.
  dc.SetViewportOrg(10, 20);
  CPoint q(0, 0);
  dc.LPtoDP(&q);
  EXPECT_EQ(q, CPoint(10, 20));
  dc.DPtoLP(&q);
  EXPECT_EQ(q, CPoint(0, 0));
}

TEST(DataExchangeParsing, NumbersAndIntegers) {
  struct Case { const char* text; bool ok; double value; };
  // The whole text has to be one finite number: "1.2.3" is refused despite its valid start, and so
  // is "inf", which strtod would accept.
  const Case cases[] = {{"1.5", true, 1.5}, {" -2 ", true, -2.0}, {"1e3", true, 1000.0}, {"", false, 0},
                        {"abc", false, 0}, {"1.2.3", false, 0}, {"inf", false, 0}};
  for (const auto& c : cases) {
    double v = 0;
    EXPECT_EQ(ParseDoubleText(CString(c.text), &v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
  int i = 0;
  EXPECT_TRUE(ParseIntText(CString("42"), &i));
  EXPECT_EQ(i, 42);
  EXPECT_FALSE(ParseIntText(CString("4.2"), &i));
  // Well formed, but larger than a 32-bit int can hold, so it is refused and not cut down.
  EXPECT_FALSE(ParseIntText(CString("99999999999"), &i));
  EXPECT_EQ(FormatDoubleText(0.1), CString("0.1"));
  EXPECT_EQ(FormatDoubleText(2.5), CString("2.5"));
  // A field shows seven significant digits, a whole number too long for them in full.
  EXPECT_EQ(FormatFieldText(30 / 3.28084), CString("9.144"));
  EXPECT_EQ(FormatFieldText(18.851245918), CString("18.85125"));
  EXPECT_EQ(FormatFieldText(-0.000123456789), CString("-0.0001234568"));
  EXPECT_EQ(FormatFieldText(123456789.0), CString("123456789"));
}

}  // namespace

TEST(Cursors, SetCursorReturnsThePreviousShape) {
  // Sets a known shape first, since the cursor is global state and an earlier test may have
  // changed it.
  SetCursor(IDC_ARROW);
  EXPECT_EQ(SetCursor(IDC_CROSS), IDC_ARROW);
  EXPECT_EQ(platform::CurrentCursor(), IDC_CROSS);
  // Works with or without an application object: when there is none, the number itself is passed,
  // and the current cursor is expected to be 591 either way.
  EXPECT_EQ(SetCursor(AfxGetApp() ? AfxGetApp()->LoadCursor(591) : 591), IDC_CROSS);
  EXPECT_EQ(platform::CurrentCursor(), 591);
}

namespace {
constexpr UINT IDD_TEST_NOTES = 9002;
const DialogTemplate kTestNotes{IDD_TEST_NOTES, "IDD_TEST_NOTES", 200, 100, "Notes", "MS Shell Dlg", 8,
                                DS_MODALFRAME, 0, 0,
                                {
                                    {CtlKind::Edit, 1001, "", 7, 7, 100, 30, CS_MULTILINE},
                                    {CtlKind::Edit, 1002, "", 7, 40, 100, 30, CS_MULTILINE | CS_WANTRETURN},
                                    {CtlKind::DefPushButton, IDOK, "&OK", 90, 80, 50, 14},
                                }};
const DialogTemplateRegistrar kNotesReg(kTestNotes);

class CTestNotes : public CDialog {
 public:
  CTestNotes() : CDialog(IDD_TEST_NOTES) {}
  BOOL OnInitDialog() override {
    // The controls already exist before the base call, so the limit can be set here. The cast is
    // unchecked and relies on 1001 being an edit in the template.
    static_cast<CEdit*>(GetDlgItem(1001))->SetLimitText(5);
    return CDialog::OnInitDialog();
  }
};
}  // namespace

TEST(EditControls, TypedTextIsLimitedAndOnlyWantReturnEditsKeepEnter) {
  // This test does not use the DialogTest fixture, so it clears the queues itself before and
  // after.
  headless::Reset();
  CTestNotes dlg;
  headless::Expect("CTestNotes", [](headless::Driver& d) {
    d.Type(1001, "abcdefgh");
    EXPECT_EQ(d.Text(1001), CString("abcde"));
    // Both edits are multi-line, and only CS_WANTRETURN on 1002 makes the difference: there Enter
    // stays in the text, while from 1001 it reaches the default OK button and ends the dialog.
    d.Focus(1002);
    d.Enter();  // a line break for this edit: the dialog stays
    EXPECT_FALSE(d.Ended());
    d.Focus(1001);
    d.Enter();  // a plain multi-line edit passes Enter to the default button
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  headless::Reset();
}

namespace {

// A paint that asks for a call after itself, as a dialog that must not open a box inside a paint.
class CPostingInput : public CTestInput {
 public:
  std::vector<std::string> log;
  // Replaces the base painting and draws nothing; it only logs. The posted call captures this, so
  // the dialog has to live until the event has been handled.
  void OnPaint() override {
    log.push_back("paint");
    CallAfterEvent([this] { log.push_back("after"); });
    log.push_back("paint done");
  }
};

TEST_F(DialogTest, ACallAfterTheEventRunsOnceTheEventIsHandled) {
  CPostingInput dlg;
  headless::Expect("CPostingInput", [&dlg](headless::Driver& d) {
    // The posted call has run by the time Paint returns. "after" comes behind "paint done", which
    // shows that it waited for OnPaint to finish and did not run at the point where it was posted.
    d.Paint();
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"paint", "paint done", "after"}));
    d.Press(IDCANCEL);
  });
  dlg.DoModal();
}

}  // namespace
