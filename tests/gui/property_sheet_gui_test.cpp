// A property sheet under the wx backend, driven by real input: a click on a tab shows its page, a
// click in the page reaches its control, a drop-down list picks an item, Enter in a field goes to
// the page first, and OK takes the values of the pages that were shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ByHand.h"
#include "PropertySheet.h"
#include "UserInput.h"

namespace {

using namespace user;

constexpr UINT IDD_GUI_PAGE_1 = 9701, IDD_GUI_PAGE_2 = 9702, IDD_GUI_PAGE_3 = 9703;
constexpr int IDC_VALUE = 1001;
constexpr int IDC_DRAINED = 1002;
constexpr int IDC_LAYERS = 1025;
constexpr int IDC_NOTE = 1003;

const DialogTemplate kPage1{IDD_GUI_PAGE_1, "IDD_GUI_PAGE_1", 220, 90, "Layer #1", "MS Shell Dlg", 8, DS_CHILD, 0, 0,
                            {
                                {CtlKind::Static, IDC_STATIC, "Unit weight", 10, 12, 60, 8},
                                {CtlKind::Edit, IDC_VALUE, "", 80, 10, 50, 12},
                            }};
const DialogTemplate kPage2{IDD_GUI_PAGE_2, "IDD_GUI_PAGE_2", 220, 90, "Layer #2", "MS Shell Dlg", 8, DS_CHILD, 0, 0,
                            {
                                {CtlKind::Static, IDC_STATIC, "Unit weight", 10, 12, 60, 8},
                                {CtlKind::Edit, IDC_VALUE, "", 80, 10, 50, 12},
                                {CtlKind::Static, IDC_STATIC, "Note", 10, 30, 60, 8},
                                {CtlKind::Edit, IDC_NOTE, "", 80, 28, 100, 12},
                                {CtlKind::CheckBox, IDC_DRAINED, "Drained", 10, 48, 60, 10},
                                {CtlKind::Static, IDC_STATIC, "Layers", 10, 68, 60, 8},
                                {CtlKind::ComboBox, IDC_LAYERS, "", 80, 66, 80, 100},
                            }};
const DialogTemplate kPage3{IDD_GUI_PAGE_3, "IDD_GUI_PAGE_3", 220, 90, "Layer #3", "MS Shell Dlg", 8, DS_CHILD, 0, 0,
                            {{CtlKind::Edit, IDC_VALUE, "", 80, 10, 50, 12}}};
const DialogTemplateRegistrar kReg1(kPage1), kReg2(kPage2), kReg3(kPage3);
// The index into this list is the page index passed to the click helpers, so its order must match
// the order of the AddPage calls: 1 means the second tab and IDD_GUI_PAGE_2.
const std::vector<const char*> kPages = {"IDD_GUI_PAGE_1", "IDD_GUI_PAGE_2", "IDD_GUI_PAGE_3"};

// Grey pages with black labels, as the soil-layer pages are.
class CGuiPage : public CPropertyPage {
 public:
  // Both handlers are registered on every page, though only the second template has the list. They
  // append to one vector, so the order of the two notifications is kept as well as their number.
  explicit CGuiPage(UINT id) : CPropertyPage(id) {
    OnSelChangeId(IDC_LAYERS, [this] { m_listCodes.push_back(CBN_SELCHANGE); });
    OnCloseUpId(IDC_LAYERS, [this] { m_listCodes.push_back(CBN_CLOSEUP); });
  }
  std::vector<UINT> m_listCodes;
  // The starting values differ from what the test enters (18 against 12.5, 0 against 1, TWO
  // against THREE), so a value that was never transferred shows up as a failure.
  double m_value = 18.0;
  int m_drained = 0;
  CString m_layers = "TWO";
  bool m_okRan = false;
  int m_enters = 0;

  // The items go in before the base call, because that call runs DoDataExchange to load the
  // controls and "TWO" must already be in the list to be selected. On pages without the list
  // GetDlgItem gives null and the filling is skipped.
  BOOL OnInitDialog() override {
    if (auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_LAYERS))) {
      for (const char* n : {"ONE", "TWO", "THREE"}) list->AddString(n);
    }
    return CPropertyPage::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_VALUE, m_value);
    // The check box stands for the list too: the templates have both or neither.
    if (FindControl(IDC_DRAINED)) {
      DDX_Check(dx, IDC_DRAINED, m_drained);
      DDX_CBString(dx, IDC_LAYERS, m_layers);
    }
  }
  void OnOK() override { m_okRan = true; }
  // Enter in a field moves on to the next one.
  BOOL PreTranslateMessage(MSG* msg) override {
    // FALSE lets every other message take its normal way. TRUE below marks Enter as handled, so it
    // does not go on to the sheet's default button.
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN) return FALSE;
    ++m_enters;
    NextDlgCtrl();
    return TRUE;
  }
  // Edit fields keep their default colours. For the rest, the text background equals the brush
  // colour, so labels show no box, and the brush is a member because it must outlive this call.
  CBrush* OnCtlColor(CDC* dc, CWnd*, UINT kind) override {
    if (kind == CTLCOLOR_EDIT) return nullptr;
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkColor(RGB(192, 192, 192));
    return &m_grey;
  }

 private:
  CBrush m_grey{RGB(192, 192, 192)};
};

class CGuiSheet : public CPropertySheet {
 public:
  // The pages are members, so they are already constructed when the body hands out their
  // addresses.
  CGuiSheet() : CPropertySheet("Sheet test") {
    AddPage(&p1);
    AddPage(&p2);
    AddPage(&p3);
  }
  CGuiPage p1{IDD_GUI_PAGE_1}, p2{IDD_GUI_PAGE_2}, p3{IDD_GUI_PAGE_3};
  BOOL OnInitDialog() override {
    // The base call comes first, since the two buttons destroyed next must exist by then.
    CPropertySheet::OnInitDialog();
    GetDlgItem(kApplyId)->DestroyWindow();
    GetDlgItem(kHelpId)->DestroyWindow();
    return TRUE;
  }
};

TEST(PropertySheetUnderWx, TabsPagesEnterAndOkByRealInput) {
  CGuiSheet sheet;
  // Neither starting value can pass the checks below, so a script that returns early fails the
  // test.
  int activeAfterTab = -1;
  int focusAfterEnter = 0;
  bool shotFirst = false, shotSecond = false;
  const int result = DoModalByHand(sheet, [&] {
    const std::string window = WaitForWindow("^Sheet test$");
    if (window.empty()) return;
    shotFirst = ShootTopDialog("property_sheet_first_page");
    ClickTab(window, kPages, 1);
    activeAfterTab = WaitForValue([&] { return sheet.GetActiveIndex(); }, 1);
    ClickInPage(window, kPages, 1, IDC_DRAINED);
    ClickInPage(window, kPages, 1, IDC_LAYERS);  // opens the list
    Pause(400);
    // From "TWO" one step down gives "THREE", and Return takes it.
    Keys("Down Return");  // the item below the one shown
    ClickInPage(window, kPages, 1, IDC_VALUE);
    // Selects the old text so that 12.5 replaces it.
    Keys("ctrl+a");
    Type("12.5");
    Keys("Return");
    focusAfterEnter = WaitForValue([&] { return sheet.p2.FocusId(); }, IDC_NOTE);
    shotSecond = ShootTopDialog("property_sheet_second_page");
    ClickSheetButton(window, kPages, IDOK);
  });

  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(shotFirst);
  EXPECT_TRUE(shotSecond);
  EXPECT_EQ(activeAfterTab, 1);
  EXPECT_EQ(sheet.p2.m_drained, 1);
  EXPECT_DOUBLE_EQ(sheet.p2.m_value, 12.5);
  // Two Returns were sent, but the one that picked the list item must not count as Enter in a
  // field.
  EXPECT_EQ(sheet.p2.m_enters, 1);
  EXPECT_EQ(sheet.p2.m_layers, "THREE");
  EXPECT_EQ(sheet.p2.m_listCodes, (std::vector<UINT>{CBN_SELCHANGE, CBN_CLOSEUP}));
  EXPECT_EQ(focusAfterEnter, IDC_NOTE);
  EXPECT_TRUE(sheet.p1.m_okRan);
  EXPECT_TRUE(sheet.p2.m_okRan);
  // The third tab was never opened, so OK must pass this page by.
  EXPECT_FALSE(sheet.p3.m_okRan);
}

// As many pages as soil layers can be: every tab can be reached with the mouse.
TEST(PropertySheetUnderWx, TwentyFiveTabsAreAllReachable) {
  constexpr int kCount = 25;
  // Owns the pages while the sheet holds plain pointers. Growing the vector moves only the
  // unique_ptrs, and being declared before the sheet, the pages outlive it.
  std::vector<std::unique_ptr<CGuiPage>> pages;
  CPropertySheet sheet("Sheet test");
  const std::vector<const char*> names(kCount, "IDD_GUI_PAGE_3");
  for (int i = 0; i < kCount; ++i) {
    pages.push_back(std::make_unique<CGuiPage>(IDD_GUI_PAGE_3));
    sheet.AddPage(pages.back().get());
    // Without this all the tabs would share one template's title; i = 24 gives "Layer #25".
    sheet.SetTabText(i, CString::Formatted("Layer #%d", i + 1));
  }
  int active = -1;
  bool shot = false;
  const int result = DoModalByHand(sheet, [&] {
    const std::string window = WaitForWindow("^Sheet test$");
    if (window.empty()) return;
    ClickTab(window, names, kCount - 1);
    active = WaitForValue([&] { return sheet.GetActiveIndex(); }, kCount - 1);
    shot = ShootTopDialog("property_sheet_25_tabs");
    Keys("Escape");
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(active, kCount - 1);
  EXPECT_TRUE(shot);
}

}  // namespace
