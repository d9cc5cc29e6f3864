#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PropertySheet.h"
#include "headless/Headless.h"

namespace {

constexpr UINT IDD_PAGE_A = 9501, IDD_PAGE_B = 9502, IDD_PAGE_C = 9503;
constexpr int IDC_VALUE = 1001;
constexpr int IDC_NOTE = 1002;
constexpr int IDC_RESET = 1003;

// Three pages of different sizes: the sheet's page area is the largest (B's width, C's height).
const DialogTemplate kPageA{IDD_PAGE_A, "IDD_PAGE_A", 160, 60, "Alpha", "MS Shell Dlg", 8, DS_CHILD, 0, 0,
                            {
                                {CtlKind::Static, IDC_STATIC, "Value", 7, 9, 40, 8},
                                {CtlKind::Edit, IDC_VALUE, "", 60, 7, 40, 12},
                                {CtlKind::PushButton, IDC_RESET, "Reset", 60, 25, 40, 14},
                            }};
const DialogTemplate kPageB{IDD_PAGE_B, "IDD_PAGE_B", 200, 50, "Beta", "MS Shell Dlg", 8, DS_CHILD, 0, 0,
                            {
                                {CtlKind::Edit, IDC_VALUE, "", 60, 7, 40, 12},
                                {CtlKind::Edit, IDC_NOTE, "", 60, 25, 80, 12},
                            }};
const DialogTemplate kPageC{IDD_PAGE_C, "IDD_PAGE_C", 120, 90, "Gamma", "MS Shell Dlg", 8, DS_CHILD, 0, 0,
                            {{CtlKind::Edit, IDC_VALUE, "", 7, 7, 40, 12}}};
const DialogTemplateRegistrar kRegA(kPageA), kRegB(kPageB), kRegC(kPageC);

// What the pages did, in order: "A init", "B exchange", "A ok", ...
std::vector<std::string> g_log;

class CTestPage : public CPropertyPage {
 public:
  CTestPage(UINT id, const char* name) : CPropertyPage(id), m_name(name) {
    OnCommandId(IDC_RESET, [this] { Log("reset"); });
    OnKillFocusId(IDC_VALUE, [this] { Log("kill-focus"); });
  }
  double m_value = 1.0;
  bool m_consumeEnter = false;  // Enter moves on to the next field, as the input pages do
  bool m_refuseActivation = false;
  bool m_leaveUnchecked = false;
  CPoint m_lastDown{-1, -1};

  BOOL OnInitDialog() override {
    Log("init");
    return CPropertyPage::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    if (dx->m_bSaveAndValidate) Log("exchange");
    DDX_Text(dx, IDC_VALUE, m_value);
  }
  BOOL OnSetActive() override {
    Log("set-active");
    return m_refuseActivation ? FALSE : CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    Log("kill-active");
    return m_leaveUnchecked ? TRUE : CPropertyPage::OnKillActive();
  }
  void OnOK() override { Log("ok"); }
  void OnCancel() override { Log("cancel"); }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN) Log(msg->wParam == VK_RETURN ? "enter" : msg->wParam == VK_ESCAPE ? "escape" : "key");
    if (m_consumeEnter && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
      NextDlgCtrl();
      return TRUE;
    }
    return FALSE;
  }
  BOOL OnHelpInfo(HELPINFO* info) override {
    Log("help " + std::to_string(info->iCtrlId));
    return TRUE;
  }
  void OnLButtonDown(UINT, CPoint pt) override { m_lastDown = pt; }
  void OnPaint() override {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.Rectangle(r.left, r.top, r.right, r.bottom);
  }

 private:
  void Log(const std::string& what) { g_log.push_back(m_name + " " + what); }
  std::string m_name;
};

// A sheet as the program derives one: the Apply and Help buttons removed, OK and Cancel renamed,
// the tabs named by the program.
class CTestSheet : public CPropertySheet {
 public:
  explicit CTestSheet(UINT selectPage = 0) : CPropertySheet("Layers", nullptr, selectPage) {
    AddPage(&a);
    AddPage(&b);
    AddPage(&c);
  }
  CTestPage a{IDD_PAGE_A, "A"}, b{IDD_PAGE_B, "B"}, c{IDD_PAGE_C, "C"};
  bool m_trimButtons = true;

  BOOL OnInitDialog() override {
    BOOL r = CPropertySheet::OnInitDialog();
    if (m_trimButtons) {
      GetDlgItem(kApplyId)->DestroyWindow();
      GetDlgItem(kHelpId)->DestroyWindow();
      GetDlgItem(IDOK)->SetWindowText("Done");
      GetDlgItem(IDCANCEL)->SetWindowText("Back");
      SetTabText(2, "Layer #3");
    }
    return r;
  }
};

class PropertySheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    g_log.clear();
  }
  void TearDown() override { EXPECT_EQ(headless::Reset(), 0u) << "queued scripts were not used"; }
  using Log = std::vector<std::string>;
};

TEST_F(PropertySheetTest, OpensOnTheSelectedPageAndCreatesOthersWhenFirstShown) {
  CTestSheet sheet(1);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);  // before it is shown: the page it opens on
  headless::Expect("CTestSheet", [&](headless::Driver& d) {
    EXPECT_EQ(g_log, (Log{"B init", "B set-active"}));
    EXPECT_TRUE(sheet.b.IsPageCreated());
    EXPECT_FALSE(sheet.a.IsPageCreated());
    EXPECT_EQ(sheet.GetActivePage(), &sheet.b);
    EXPECT_EQ(d.Checked(CPropertySheet::kFirstTabId + 1), 1);
    EXPECT_EQ(d.Page().FocusId(), IDC_VALUE);  // the page's first field, not the sheet's OK
    EXPECT_EQ(sheet.b.GetSheet(), &sheet);

    g_log.clear();
    d.SelectPage(0);
    EXPECT_EQ(g_log, (Log{"B kill-focus", "B kill-active", "B exchange", "A init", "A set-active"}));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_FALSE(sheet.b.IsWindowVisible());
    EXPECT_TRUE(sheet.a.IsWindowVisible());
    EXPECT_EQ(d.Checked(CPropertySheet::kFirstTabId + 0), 1);
    EXPECT_EQ(d.Checked(CPropertySheet::kFirstTabId + 1), 0);

    g_log.clear();
    d.SelectPage(1);  // created once only
    EXPECT_EQ(g_log, (Log{"A kill-focus", "A kill-active", "A exchange", "B set-active"}));
    d.SelectPage(1);  // the page already shown: the tab takes the focus, nothing more
    EXPECT_EQ(g_log.size(), 5u);
    EXPECT_EQ(g_log.back(), "B kill-focus");
    EXPECT_EQ(d.Checked(CPropertySheet::kFirstTabId + 1), 1);
    d.Escape();
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_FALSE(sheet.a.IsPageCreated());  // the windows went with the sheet
  const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->who, "CTestSheet");
  EXPECT_EQ(r->caption, "Layers");
  EXPECT_EQ(r->tabs, (std::vector<CString>{"Alpha", "Beta", "Layer #3"}));
  EXPECT_EQ(r->texts.at(IDOK), "Done");
  EXPECT_EQ(r->texts.count(CPropertySheet::kApplyId), 0u);
  EXPECT_EQ(r->answer, IDCANCEL);
}

TEST_F(PropertySheetTest, OkExchangesEveryShownPageBeforeAnyTakesItsValues) {
  CTestSheet sheet;
  headless::Expect("CTestSheet", [&](headless::Driver& d) {
    d.Page().Type(IDC_VALUE, "2.5");
    d.SelectPage(1);
    d.Page().Type(IDC_VALUE, "7");
    g_log.clear();
    d.Press(IDOK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // Page C was never shown: it neither exchanges nor takes its values.
  EXPECT_EQ(g_log, (Log{"B kill-focus", "A exchange", "B exchange", "A ok", "B ok"}));
  EXPECT_DOUBLE_EQ(sheet.a.m_value, 2.5);
  EXPECT_DOUBLE_EQ(sheet.b.m_value, 7.0);
  EXPECT_DOUBLE_EQ(sheet.c.m_value, 1.0);
}

TEST_F(PropertySheetTest, ARefusedExchangeKeepsTheSheetOpenOnThatPage) {
  CTestSheet sheet;
  sheet.a.m_leaveUnchecked = true;  // lets the user leave A with a bad value
  headless::Expect("CTestSheet", [&](headless::Driver& d) {
    d.Page().Type(IDC_VALUE, "abc");
    d.SelectPage(1);
    d.Page().Type(IDC_VALUE, "3");
    headless::ExpectMessageBox(IDOK, "Enter a number.");
    g_log.clear();
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(g_log, (Log{"B kill-focus", "A exchange", "A set-active"}));  // no page took its values
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(sheet.a.IsWindowVisible());
    EXPECT_FALSE(sheet.b.IsWindowVisible());
    EXPECT_EQ(d.Page().FocusId(), IDC_VALUE);
    EXPECT_EQ(d.FocusId(), 0);  // the sheet's OK no longer holds the focus
    d.Page().Type(IDC_VALUE, "4");
    d.Press(IDOK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(sheet.a.m_value, 4.0);
}

TEST_F(PropertySheetTest, AFieldThatRefusesItsExchangeKeepsItsPageOnATabClick) {
  CTestSheet sheet;
  headless::Expect("CTestSheet", [&](headless::Driver& d) {
    d.Page().Type(IDC_VALUE, "x");
    headless::ExpectMessageBox(IDOK, "Enter a number.");
    d.SelectPage(2);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_FALSE(sheet.c.IsPageCreated());
    EXPECT_EQ(d.Checked(CPropertySheet::kFirstTabId + 0), 1);
    EXPECT_EQ(d.Checked(CPropertySheet::kFirstTabId + 2), 0);
    EXPECT_EQ(d.Page().FocusId(), IDC_VALUE);
    headless::ExpectMessageBox(IDOK, "Enter a number.");
    EXPECT_FALSE(sheet.SetActivePage(2));  // the program's own request is refused alike
    sheet.c.m_refuseActivation = true;  // a page may refuse to be shown
    d.Page().Type(IDC_VALUE, "5");
    EXPECT_FALSE(sheet.SetActivePage(2));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_FALSE(sheet.SetActivePage(3));
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheetTest, CancelEscapeAndCloseBoxCancelOnlyThePagesShown) {
  const std::vector<std::function<void(headless::Driver&)>> ways = {
      [](headless::Driver& d) { d.Press(IDCANCEL); },
      [](headless::Driver& d) { d.Escape(); },
      [](headless::Driver& d) { d.Page().Escape(); },
      [](headless::Driver& d) { d.Close(); },
  };
  for (size_t i = 0; i < ways.size(); ++i) {
    g_log.clear();
    CTestSheet sheet;
    headless::Expect("CTestSheet", [&](headless::Driver& d) {
      d.SelectPage(2);
      d.Page().Type(IDC_VALUE, "9");
      ways[i](d);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL) << i;
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "A cancel"), 1) << i;
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "B cancel"), 0) << i;
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "C cancel"), 1) << i;
    EXPECT_DOUBLE_EQ(sheet.c.m_value, 1.0) << i;
  }
}

TEST_F(PropertySheetTest, EnterInAPageGoesToThePageFirstThenToTheDefaultButton) {
  CTestSheet sheet;
  sheet.a.m_consumeEnter = true;
  headless::Expect("CTestSheet", [&](headless::Driver& d) {
    headless::Driver page = d.Page();
    page.Type(IDC_VALUE, "6");
    g_log.clear();
    page.Enter();  // the page takes it: the focus moves on, the sheet stays open
    EXPECT_EQ(g_log, (Log{"A enter", "A kill-focus"}));
    EXPECT_EQ(page.FocusId(), IDC_RESET);
    EXPECT_FALSE(d.Ended());

    sheet.a.m_consumeEnter = false;
    g_log.clear();
    d.Enter();  // the page's focused push button takes Enter, its fields taken quietly first
    EXPECT_EQ(g_log, (Log{"A enter", "A exchange", "A reset"}));
    EXPECT_FALSE(d.Ended());

    page.Focus(IDC_VALUE);
    g_log.clear();
    d.Enter();  // left by the page: the sheet's default button
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(g_log, (Log{"A enter", "A exchange", "A ok"}));
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(sheet.a.m_value, 6.0);
}

TEST_F(PropertySheetTest, EnterOnTheSheetsOwnButtonsPressesThem) {
  for (int button : {IDOK, IDCANCEL}) {
    g_log.clear();
    CTestSheet sheet;
    sheet.a.m_consumeEnter = true;  // never asked: the key is not the page's
    headless::Expect("CTestSheet", [&](headless::Driver& d) {
      d.Focus(button);
      EXPECT_EQ(d.Page().FocusId(), 0);
      d.Enter();
    });
    EXPECT_EQ(sheet.DoModal(), button);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "A enter"), 0);
  }
}

TEST_F(PropertySheetTest, TheFrameworkButtonsAndTabTexts) {
  CTestSheet sheet;
  sheet.m_trimButtons = false;
  EXPECT_EQ(sheet.GetTabText(1), "Beta");
  EXPECT_TRUE(sheet.SetTabText(1, "Layer #2"));  // before the sheet is shown
  EXPECT_FALSE(sheet.SetTabText(3, "Layer #4"));
  EXPECT_FALSE(sheet.SetTabText(-1, "Layer #0"));
  EXPECT_EQ(sheet.GetTabText(3), "");
  headless::Expect("CTestSheet", [&](headless::Driver& d) {
    EXPECT_EQ(d.Text(IDOK), "OK");
    EXPECT_EQ(d.Text(IDCANCEL), "Cancel");
    EXPECT_EQ(d.Text(CPropertySheet::kApplyId), "&Apply");
    EXPECT_EQ(d.Text(CPropertySheet::kHelpId), "Help");
    EXPECT_EQ(d.Text(CPropertySheet::kFirstTabId + 1), "Layer #2");
    EXPECT_TRUE(sheet.SetTabText(0, "Layer #1"));  // while shown
    EXPECT_EQ(d.Text(CPropertySheet::kFirstTabId + 0), "Layer #1");

    // A removed button is gone for good: not found, not pressed, not focused.
    CWnd* apply = sheet.GetDlgItem(CPropertySheet::kApplyId);
    EXPECT_TRUE(apply->DestroyWindow());
    EXPECT_FALSE(apply->DestroyWindow());
    EXPECT_FALSE(apply->IsWindowVisible());
    EXPECT_EQ(sheet.GetDlgItem(CPropertySheet::kApplyId), nullptr);
    EXPECT_THROW(d.Press(CPropertySheet::kApplyId), headless::ScriptError);
    d.Focus(CPropertySheet::kHelpId);
    sheet.GetDlgItem(CPropertySheet::kHelpId)->DestroyWindow();
    EXPECT_NE(d.FocusId(), CPropertySheet::kHelpId);
    EXPECT_EQ(sheet.GetDlgItem(CPropertySheet::kHelpId), nullptr);
    d.Press(IDCANCEL);
  });
  sheet.DoModal();
  EXPECT_EQ(headless::LastRecord(headless::Record::DIALOG)->tabs, (std::vector<CString>{"Alpha", "Layer #2", "Gamma"}));
}

TEST_F(PropertySheetTest, TheSheetIsLaidOutAroundTheLargestPage) {
  CTestSheet sheet;
  headless::Expect("CTestSheet", [&](headless::Driver& d) {
    const SheetLayout& l = sheet.Layout();
    // Widest page B (200), tallest page C (90); 200 dialog units hold four 48-unit tabs.
    EXPECT_EQ(l.page.Width(), 200);
    EXPECT_EQ(l.page.Height(), 90);
    ASSERT_EQ(l.tabs.size(), 3u);
    EXPECT_EQ(l.tabs[0].top, l.tabs[2].top);
    EXPECT_LE(l.tabs[2].bottom, l.page.top);
    EXPECT_GE(l.ok.top, l.page.bottom);
    EXPECT_EQ(l.help.right, l.client.cx - 7);
    EXPECT_LT(l.ok.right, l.cancel.left);

    CRect client;
    sheet.a.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, DluToPixelX(207) - DluToPixelX(7), sheet.PageAreaPx().Height()));
    headless::Driver page = d.Page();
    page.Click(12, 30);  // in the page's own client coordinates
    EXPECT_EQ(sheet.a.m_lastDown, CPoint(12, 30));
    RecordingSurface shot = page.Paint();
    ASSERT_EQ(shot.OfKind(DrawOp::RECTANGLE).size(), 1u);
    EXPECT_EQ(shot.OfKind(DrawOp::RECTANGLE)[0]->pts, (std::vector<CPoint>{client.TopLeft(), client.BottomRight()}));

    g_log.clear();
    page.Focus(IDC_VALUE);
    d.Help();  // F1 anywhere in the sheet: the active page's help
    d.Focus(IDCANCEL);
    d.Help();
    EXPECT_EQ(g_log, (Log{"A help 1001", "A kill-focus", "A help 0"}));
    d.Escape();
  });
  sheet.DoModal();
}

TEST(SheetLayout, TwentyFiveTabsWrapIntoRowsThatFitThePage) {
  // A page 300 units wide holds six 48-unit tabs a row: 25 tabs take five rows.
  const SheetLayout l = LayoutPropertySheet(CSize(300, 150), 25);
  ASSERT_EQ(l.tabs.size(), 25u);
  EXPECT_EQ(l.tabs[5].top, l.tabs[0].top);
  EXPECT_EQ(l.tabs[6].top, l.tabs[0].bottom);
  EXPECT_EQ(l.tabs[6].left, l.tabs[0].left);
  EXPECT_EQ(l.tabs[24].top, l.tabs[0].top + 4 * l.tabs[0].Height());
  for (const CRect& t : l.tabs) {
    EXPECT_LE(t.right, l.page.right);
    EXPECT_LE(t.bottom, l.page.top);
    EXPECT_EQ(t.Size(), l.tabs[0].Size());
  }
  EXPECT_EQ(l.page.Size(), CSize(300, 150));
  // A page narrower than one tab still gets one tab a row; a page narrower than the buttons
  // widens the sheet instead.
  const SheetLayout narrow = LayoutPropertySheet(CSize(30, 20), 3);
  EXPECT_EQ(narrow.tabs[1].left, narrow.tabs[0].left);
  EXPECT_GE(narrow.ok.left, 7);
  EXPECT_EQ(narrow.help.right, narrow.client.cx - 7);
}

}  // namespace
