// Control data kept with the window: items, selection, checks, ranges; what survives a
// C++ object being attached later.
#include <climits>
#include <functional>
#include <string>

#include "WndTestSupport.h"

namespace {
class ControlsTest : public WndTest {
 protected:
  void SetUp() override {
    WndTest::SetUp();
    ASSERT_TRUE(dlg.Create(IDD_TEST_ALL));
    dlg.ShowWindow(SW_SHOW);
    user.SetDialog(&dlg);
  }
  void TearDown() override {
    dlg.DestroyWindow();
    WndTest::TearDown();
  }
  template <class T>
  T* Ctl(int id) {
    return static_cast<T*>(dlg.GetDlgItem(id));
  }
  CRecordingDlg dlg;
  CUserDriver user;
};

TEST_F(ControlsTest, ComboItemsSelectionAndSearch) {
  auto* c = Ctl<CComboBox>(IDC_DROPDOWN);
  EXPECT_EQ(0, c->AddString("Beam"));
  EXPECT_EQ(1, c->AddString("column"));
  EXPECT_EQ(1, c->InsertString(1, "Brace"));
  c->SetItemData(2, 101);
  EXPECT_EQ(2, c->SetCurSel(2));
  CString t;
  c->GetWindowText(t);
  EXPECT_EQ("column", t) << "a drop-down shows the chosen item in its edit";
  EXPECT_EQ(2, c->FindString(-1, "COL"));
  EXPECT_EQ(1, c->FindString(0, "b")) << "search starts after the index given";
  EXPECT_EQ(0, c->FindString(1, "b")) << "and wraps";
  EXPECT_EQ(CB_ERR, c->FindStringExact(-1, "Bea"));
  EXPECT_EQ(1, c->DeleteString(0) - 1);
  EXPECT_EQ(1, c->GetCurSel()) << "the selection follows its item";
  EXPECT_EQ(101u, c->GetItemData(1));
  EXPECT_EQ(CB_ERR, c->SetCurSel(9));
  EXPECT_EQ(-1, c->GetCurSel());
  c->ResetContent();
  EXPECT_EQ(0, c->GetCount());
  c->GetWindowText(t);
  EXPECT_EQ("", t);
}

// A drop-down's edit part keeps a modify flag as an edit does: what the user does sets it,
// what the code does clears it.
TEST_F(ControlsTest, ADropDownsModifyFlagSaysTheUserChangedItsText) {
  auto* c = Ctl<CComboBox>(IDC_DROPDOWN);
  c->AddString("0");
  c->AddString("45");
  c->AddString("90");
  auto modified = [&] { return c->SendMessage(EM_GETMODIFY) != 0; };
  struct Step {
    const char* what;
    std::function<void()> act;
    bool modified;
  };
  const Step steps[] = {
      {"created", [] {}, false},
      {"typed", [&] { user.Type(IDC_DROPDOWN, "30"); }, true},
      {"text set by code", [&] { c->SetWindowText("30"); }, false},
      {"item chosen", [&] { user.Choose(IDC_DROPDOWN, "45"); }, true},
      {"selection set by code", [&] { c->SetCurSel(2); }, false},
      {"the same text typed again", [&] { user.Type(IDC_DROPDOWN, "90"); }, true},
      {"flag cleared", [&] { c->SendMessage(EM_SETMODIFY, FALSE); }, false},
      {"wheel", [&] { c->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0); }, true},
      {"emptied by code", [&] { c->ResetContent(); }, false},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(modified(), s.modified) << s.what;
  }
  // A drop-list has no edit part: choosing sets no flag.
  auto* list = Ctl<CComboBox>(IDC_DROPLIST);
  list->AddString("a");
  list->AddString("b");
  user.Choose(IDC_DROPLIST, "b");
  EXPECT_EQ(list->SendMessage(EM_GETMODIFY), 0);
}

TEST_F(ControlsTest, SortedStylesInsertInOrder) {
  CListBox sorted;
  ASSERT_TRUE(sorted.Create(WS_VISIBLE | LBS_SORT | LBS_NOTIFY, CRect(0, 0, 50, 50), &dlg, 500));
  for (const char* s : {"c", "A", "b"}) sorted.AddString(s);
  CString t;
  for (int i = 0; i < 3; ++i) {
    sorted.GetText(i, t);
    EXPECT_EQ(std::string(1, "Abc"[i]), t.c_str());
  }
}

TEST_F(ControlsTest, MultipleSelectionListBox) {
  CListBox multi;
  ASSERT_TRUE(multi.Create(WS_VISIBLE | LBS_MULTIPLESEL | LBS_NOTIFY, CRect(0, 0, 50, 50), &dlg, 501));
  for (const char* s : {"1", "2", "3", "4"}) multi.AddString(s);
  EXPECT_EQ(LB_ERR, multi.SetCurSel(1)) << "single-selection call";
  multi.SetSel(1);
  multi.SetSel(3);
  EXPECT_EQ(2, multi.GetSelCount());
  int items[4] = {};
  ASSERT_EQ(2, multi.GetSelItems(4, items));
  EXPECT_EQ(1, items[0]);
  EXPECT_EQ(3, items[1]);
  ASSERT_EQ(1, user.SelectRows(501, {0, 2}));
  ASSERT_EQ(2, multi.GetSelItems(4, items));
  EXPECT_EQ(0, items[0]);
  EXPECT_EQ(2, items[1]);
  multi.SetSel(-1, FALSE);
  EXPECT_EQ(0, multi.GetSelCount());
}

TEST_F(ControlsTest, CheckListBoxAttachedLaterSeesTheItems) {
  auto* plain = Ctl<CListBox>(IDC_LISTBOX);
  plain->AddString("一层");
  plain->AddString("二层");
  CCheckListBox checks;
  ASSERT_TRUE(checks.SubclassDlgItem(IDC_LISTBOX, &dlg));
  EXPECT_EQ(2, checks.GetCount());
  checks.SetCheck(1, 1);
  ASSERT_EQ(1, user.CheckItem(&checks, 0, 1));
  EXPECT_EQ(1, checks.GetCheck(0));
  checks.Enable(1, FALSE);
  EXPECT_EQ(0, user.CheckItem(&checks, 1, 0)) << "a disabled item";
  std::string line = AfxDescribeWindow(&checks).c_str();
  EXPECT_NE(std::string::npos, line.find("checks=1,1")) << line;
  checks.UnsubclassWindow();
}

// Vetoes LVN_ITEMCHANGING for row 0.
class CVetoDlg : public CDialog {
 public:
  CVetoDlg() : CDialog(IDD_TEST_ALL) {}
  int changed = 0;

 protected:
  void OnChanging(NMHDR* h, LRESULT* r) { *r = reinterpret_cast<NMLISTVIEW*>(h)->iItem == 0; }
  void OnChanged(NMHDR*, LRESULT*) { ++changed; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CVetoDlg, CDialog)
  ON_NOTIFY(LVN_ITEMCHANGING, IDC_LISTCTRL, &CVetoDlg::OnChanging)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_LISTCTRL, &CVetoDlg::OnChanged)
END_MESSAGE_MAP()

TEST_F(ControlsTest, ListControlStatesChecksAndVeto) {
  CVetoDlg v;
  ASSERT_TRUE(v.Create(IDD_TEST_ALL));
  auto* list = static_cast<CListCtrl*>(v.GetDlgItem(IDC_LISTCTRL));
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  list->InsertColumn(0, "A");
  for (int i = 0; i < 3; ++i) list->InsertItem(i, "x");
  list->SetItemData(1, 77);
  EXPECT_FALSE(list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED)) << "vetoed";
  EXPECT_TRUE(list->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_FALSE(list->GetCheck(1));
  list->SetCheck(1);
  EXPECT_TRUE(list->GetCheck(1));
  POSITION pos = list->GetFirstSelectedItemPosition();
  ASSERT_NE(nullptr, pos);
  EXPECT_EQ(2, list->GetNextSelectedItem(pos));
  EXPECT_EQ(nullptr, pos);
  EXPECT_EQ(77u, list->GetItemData(1));
  int before = v.changed;
  list->DeleteItem(1);
  EXPECT_EQ(before, v.changed);
  EXPECT_EQ(1, list->GetNextItem(-1, LVNI_SELECTED)) << "rows below move up";
  v.DestroyWindow();
}

TEST_F(ControlsTest, SpinSetsItsBuddyAndReadsItBack) {
  auto* spin = Ctl<CSpinButtonCtrl>(IDC_SPIN);
  EXPECT_EQ(dlg.GetDlgItem(IDC_SCROLLBAR), spin->GetBuddy()) << "UDS_AUTOBUDDY: the control before it";
  spin->SetBuddy(dlg.GetDlgItem(IDC_EDIT));
  spin->SetRange32(1, 100);
  spin->SetPos32(5);
  CString t;
  dlg.GetDlgItemText(IDC_EDIT, t);
  EXPECT_EQ("5", t);
  dlg.SetDlgItemText(IDC_EDIT, "42");
  EXPECT_EQ(42, spin->GetPos32());
  ASSERT_EQ(1, user.Spin(spin, 1));
  dlg.GetDlgItemText(IDC_EDIT, t);
  EXPECT_EQ("43", t);
  spin->SetPos32(500);
  EXPECT_EQ(100, spin->GetPos32()) << "clamped to the range";
}

// A click on an arrow steps from the number the buddy shows, whoever wrote it there; a
// text that is no whole number in the range leaves the spin the position it had (5 here).
TEST_F(ControlsTest, SpinStepsFromTheNumberItsBuddyShows) {
  auto* spin = Ctl<CSpinButtonCtrl>(IDC_SPIN);
  spin->SetBuddy(dlg.GetDlgItem(IDC_EDIT));
  spin->SetRange32(1, 100);
  struct Case {
    const char* text;
    bool typed;   // by the user, else written by the code
    bool counts;  // the text gives the position
    int from;     // the position the step starts from
    int delta;
    const char* after;
  } cases[] = {
      {"50", false, true, 50, 1, "51"},
      {"50", false, true, 50, -1, "49"},
      {"12", true, true, 12, -1, "11"},
      {" 7 ", true, true, 7, 1, "8"},
      {"100", false, true, 100, 1, "100"},  // at the top: stays
      {"1", true, true, 1, -1, "1"},
      {"abc", true, false, 5, 1, "6"},
      {"", true, false, 5, -1, "4"},
      {"12x", true, false, 5, 1, "6"},
      {"2.5", true, false, 5, 1, "6"},
      {"0", false, false, 5, 1, "6"},    // below the range
      {"500", true, false, 5, -1, "4"},  // above it
      {"99999999999", true, false, 5, 1, "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    spin->SetPos32(5);
    if (c.typed) {
      ASSERT_EQ(1, user.Type(IDC_EDIT, c.text));
    } else {
      dlg.SetDlgItemText(IDC_EDIT, c.text);
    }
    CString pos;
    ASSERT_TRUE(AfxDescribedAttr(AfxDescribeWindow(spin), "pos", pos));
    EXPECT_EQ(std::to_string(c.from), pos.c_str()) << "described as the position it would step from";
    dlg.log.clear();
    ASSERT_EQ(1, user.Spin(spin, c.delta));
    ASSERT_FALSE(dlg.log.empty());
    EXPECT_EQ("UDN_DELTAPOS:" + std::to_string(c.from) + ":" + std::to_string(c.delta), dlg.log.front());
    CString t;
    dlg.GetDlgItemText(IDC_EDIT, t);
    EXPECT_EQ(std::string(c.after), t.c_str());

    // GetPos reads the text the same way and says when it did not count.
    spin->SetPos32(5);
    dlg.SetDlgItemText(IDC_EDIT, c.text);
    BOOL error = FALSE;
    EXPECT_EQ(c.from, spin->GetPos32(&error));
    EXPECT_EQ(!c.counts, error != FALSE);
  }
}

// A step of any size holds to the range, the whole int range included: no delta overflows
// (an inverted range steps the other way; UDS_WRAP goes round past an end).
TEST_F(ControlsTest, ASpinStepOfAnySizeHoldsToTheRange) {
  auto* spin = Ctl<CSpinButtonCtrl>(IDC_SPIN);
  spin->SetBuddy(dlg.GetDlgItem(IDC_EDIT));
  struct Case {
    int lo, hi;
    bool wrap;
    int from, delta;
    const char* after;
  } cases[] = {
      {INT_MIN, INT_MAX, false, INT_MAX, 1, "2147483647"},
      {INT_MIN, INT_MAX, false, INT_MAX, INT_MAX, "2147483647"},
      {INT_MIN, INT_MAX, false, INT_MIN, -1, "-2147483648"},
      {INT_MIN, INT_MAX, false, INT_MIN, INT_MIN, "-2147483648"},
      {INT_MIN, INT_MAX, false, 0, INT_MIN, "-2147483648"},
      {INT_MAX, INT_MIN, false, INT_MIN, INT_MIN, "0"},  // inverted: the step is -delta, 2^31
      {0, 1000, false, 999, INT_MAX, "1000"},
      {0, 1000, false, 1, INT_MIN, "0"},
      {0, 1000, true, 1000, INT_MAX, "0"},
      {INT_MIN, INT_MAX, true, INT_MAX, 1, "-2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.delta));
    spin->ModifyStyle(UDS_WRAP, c.wrap ? UDS_WRAP : 0);
    spin->SetRange32(c.lo, c.hi);
    spin->SetPos32(c.from);
    ASSERT_EQ(1, user.Spin(spin, c.delta));
    CString t;
    dlg.GetDlgItemText(IDC_EDIT, t);
    EXPECT_EQ(std::string(c.after), t.c_str());
  }
}

TEST_F(ControlsTest, ButtonsAndStaticsKeepTheirImages) {
  auto* pic = Ctl<CStatic>(IDC_PICTURE);
  pic->SetBitmap(AfxHandleFromResId<HBITMAP>(IDB_TEST));
  EXPECT_EQ(IDB_TEST, pic->GetBitmapId());
  auto* btn = Ctl<CButton>(IDC_BUTTON);
  btn->SetIcon(AfxHandleFromResId<HICON>(14184));
  EXPECT_EQ(14184, AfxResIdFromHandle(btn->GetIcon()));
  EXPECT_EQ(nullptr, btn->GetBitmap());
}
}  // namespace
