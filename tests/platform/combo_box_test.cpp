/*
 * Checks drop-down lists inside a modal dialog: data exchange by text and by index, the order of
 * notices a pick raises, and inserting, searching and clearing items. Each test builds a
 * CComboTest, queues a script with headless::Expect, then calls DoModal, which runs the script
 * while the dialog is open. The script works the controls through the Driver and reads the
 * dialog's members directly, so the dialog has to outlive DoModal. Handlers append to m_log, which
 * keeps the order of events for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Wnd.h"
#include "headless/Headless.h"

namespace {

constexpr UINT IDD_COMBO_TEST = 9601;
constexpr int IDC_NAME = 1001;
constexpr int IDC_COUNT = 1025;
constexpr int IDC_SECOND = 1026;

const DialogTemplate kComboDialog{IDD_COMBO_TEST, "IDD_COMBO_TEST", 200, 80, "Layers", "MS Shell Dlg", 8,
                                  DS_MODALFRAME, 0, 0,
                                  {
                                      {CtlKind::Edit, IDC_NAME, "", 7, 7, 80, 12},
                                      {CtlKind::ComboBox, IDC_COUNT, "", 7, 25, 80, 120},
                                      {CtlKind::ComboBox, IDC_SECOND, "", 100, 25, 80, 120},
                                      {CtlKind::DefPushButton, IDOK, "OK", 90, 60, 50, 14},
                                      {CtlKind::PushButton, IDCANCEL, "Cancel", 145, 60, 50, 14},
                                  }};
// Has to stay below kComboDialog: objects in one file are constructed in the order they are
// defined, and this one reads the template.
const DialogTemplateRegistrar kReg(kComboDialog);

const char* const kNumbers[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE"};

// The layer-count pattern: a list filled at start, bound to a string, acting when it closes.
class CComboTest : public CDialog {
 public:
  CComboTest() : CDialog(IDD_COMBO_TEST) {
    OnKillFocusId(IDC_NAME, [this] { m_log.push_back("kill-focus"); });
    OnSelChangeId(IDC_COUNT, [this] {
      m_log.push_back("selchange " + std::to_string(m_count.GetCurSel()));
    });
    // The exchange comes first, so the entry logged here shows the newly picked text and not the
    // old value of m_layers.
    OnCloseUpId(IDC_COUNT, [this] {
      UpdateData(TRUE);
      m_log.push_back("closeup " + m_layers.Utf8());
    });
  }
  CComboBox m_count;
  CString m_layers = "THREE";
  int m_second = 1;
  std::vector<std::string> m_log;

  // As in MFC, the base call makes the first data exchange, which attaches m_count, so AddString
  // has to follow it. The lists are still empty at that point, hence the second UpdateData(FALSE):
  // only now can "THREE" be found, at index 2, and index 1 select "right".
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    for (const char* n : kNumbers) m_count.AddString(n);
    auto* second = static_cast<CComboBox*>(GetDlgItem(IDC_SECOND));
    second->AddString("left");
    second->AddString("right");
    UpdateData(FALSE);
    return TRUE;
  }
  // m_layers travels as item text but m_second as a position, so 0 means "left" only while
  // OnInitDialog adds the items in that order.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_COUNT, m_count);
    DDX_CBString(dx, IDC_COUNT, m_layers);
    DDX_CBIndex(dx, IDC_SECOND, m_second);
  }
};

class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  // Reset returns the number of scripts still queued, so a test whose dialog never opened fails
  // here.
  void TearDown() override { EXPECT_EQ(headless::Reset(), 0u) << "queued scripts were not used"; }
};

TEST_F(ComboBoxTest, DataExchangeSelectsByTextAndIndexBothWays) {
  CComboTest dlg;
  headless::Expect("CComboTest", [&](headless::Driver& d) {
    EXPECT_EQ(dlg.m_count.GetCurSel(), 2);
    EXPECT_EQ(d.Text(IDC_COUNT), "THREE");  // a drop-down list shows its selection
    EXPECT_EQ(d.Text(IDC_SECOND), "right");

    dlg.m_layers = "four";  // the whole text, in any case
    dlg.UpdateData(FALSE);
    EXPECT_EQ(dlg.m_count.GetCurSel(), 3);
    dlg.m_layers = "FOU";  // no item has that text: none is selected
    // The second list has two items, so index 7 selects nothing and is read back below as -1.
    dlg.m_second = 7;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(dlg.m_count.GetCurSel(), CB_ERR);
    EXPECT_EQ(d.Text(IDC_COUNT), "");
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.m_layers, "");
    EXPECT_EQ(dlg.m_second, -1);

    d.Select(IDC_SECOND, "left");
    d.Select(IDC_COUNT, "FIVE");
    // OK stores the picks in the members, which is why they can be checked after the dialog has
    // closed.
    d.Press(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_layers, "FIVE");
  EXPECT_EQ(dlg.m_second, 0);
}

TEST_F(ComboBoxTest, PickingAnItemFocusesTheListSelectsThenReportsChangeAndCloseUp) {
  CComboTest dlg;
  headless::Expect("CComboTest", [&](headless::Driver& d) {
    // Typing puts the focus in the name field, so the pick that follows has a focus to take away
    // and "kill-focus" is logged first.
    d.Type(IDC_NAME, "clay");
    d.Select(IDC_COUNT, "TWO");
    EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"kill-focus", "selchange 1", "closeup TWO"}));
    EXPECT_EQ(d.FocusId(), IDC_COUNT);
    // Three picks are refused: text that is not in the list, a control that is not a list, and a
    // disabled list.
    EXPECT_THROW(d.Select(IDC_COUNT, "SIX"), headless::ScriptError);
    EXPECT_THROW(d.Select(IDC_NAME, "TWO"), headless::ScriptError);
    dlg.GetDlgItem(IDC_COUNT)->EnableWindow(FALSE);
    EXPECT_THROW(d.Select(IDC_COUNT, "ONE"), headless::ScriptError);
    d.Press(IDCANCEL);
  });
  dlg.DoModal();
}

TEST_F(ComboBoxTest, ItemsSelectionAndSearches) {
  CComboTest dlg;
  headless::Expect("CComboTest", [&](headless::Driver& d) {
    CComboBox& box = dlg.m_count;  // ONE TWO THREE FOUR FIVE, THREE selected
    EXPECT_EQ(box.GetCount(), 5);
    EXPECT_EQ(box.InsertString(0, "ZERO"), 0);  // the selection stays on its item
    EXPECT_EQ(box.GetCurSel(), 3);
    // Six items are present, so 9 is past the end and refused, while -1 appends and returns the
    // new last index, 6.
    EXPECT_EQ(box.InsertString(9, "X"), CB_ERR);
    EXPECT_EQ(box.InsertString(-1, "SIX"), 6);
    CString text;
    box.GetLBText(6, text);
    EXPECT_EQ(text, "SIX");

    struct Case {
      int start;
      const char* text;
      int prefix, exact;  // SelectString, FindStringExact
    };
    // ZERO ONE TWO THREE FOUR FIVE SIX
    const Case cases[] = {
        {-1, "t", 2, CB_ERR},   // first item that begins with it, any case
        {2, "t", 3, CB_ERR},    // after the start item
        {3, "t", 2, CB_ERR},    // wrapping round
        {-1, "four", 4, 4},     // whole text, any case
        {4, "FOUR", 4, 4},      // wraps round to the start item itself
        {-1, "FOURTH", CB_ERR, CB_ERR},
        {-1, "", 0, CB_ERR},    // every item begins with nothing
    };
    for (const Case& c : cases) {
      // Starts each case from FIVE, so a failed search can be seen to leave the selection at 5.
      box.SetCurSel(5);
      EXPECT_EQ(box.FindStringExact(c.start, c.text), c.exact) << c.start << " " << c.text;
      EXPECT_EQ(box.SelectString(c.start, c.text), c.prefix) << c.start << " " << c.text;
      EXPECT_EQ(box.GetCurSel(), c.prefix == CB_ERR ? 5 : c.prefix) << c.start << " " << c.text;
    }
    // Seven items end at index 6, so 7 is refused, and the refusal also clears the selection and
    // the text shown.
    EXPECT_EQ(box.SetCurSel(7), CB_ERR);
    EXPECT_EQ(d.Text(IDC_COUNT), "");
    // Selects an item again so that ResetContent has a selection to drop.
    box.SetCurSel(1);
    box.ResetContent();
    EXPECT_EQ(box.GetCount(), 0);
    EXPECT_EQ(box.GetCurSel(), CB_ERR);
    EXPECT_EQ(d.Text(IDC_COUNT), "");
    EXPECT_EQ(box.SelectString(-1, "ONE"), CB_ERR);
    d.Press(IDCANCEL);
  });
  dlg.DoModal();
}

}  // namespace
