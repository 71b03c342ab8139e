// The dialog bases: placement (CDlgMove), the modeless base bound to a document
// (CDBDlgBase) with the document's modeless-dialog manager, and the update connector
// connected while a dialog's window lives.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "afx/AfxScript.h"
#include "afx/CUserDriver.h"
#include "db/CClassMdul.h"
#include "db/CEditUnit.h"
#include "db/CUnitCtrl.h"
#include "ui/CDBDlgBase.h"
#include "ui/CDlgChild.h"
#include "ui/CDlgTabCtrl.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgModelessMgr.h"

namespace {

using DialogBases = UiTest;

// The main window's client area in screen coordinates, the area that PlaceRect's placement types
// measure from.
CRect MainClient(CWnd* main) {
  CRect r;
  main->GetClientRect(&r);
  main->ClientToScreen(&r);
  return r;
}

TEST_F(DialogBases, PlacementTypes) {
  const CRect area = MainClient(mainWnd.get());
  // The current rectangle is 300 x 200 at (10, 20); each case keeps that size and checks only the
  // top-left corner.
  const CRect now(10, 20, 310, 220);  // 300 x 200
  struct Case {
    int type, x, y;
    CPoint topLeft;
  } cases[] = {
      {0, 4, 86, CPoint(10, 20)},
      {7, 4, 86, CPoint(10, 20)},
      {1, 4, 86, CPoint(area.left + 4, area.top + 86)},
      {1, 0, 0, area.TopLeft()},
      {2, 0, 0, CPoint(area.left + (area.Width() - 300) / 2, area.top + (area.Height() - 200) / 2)},
      {2, 5, -5, CPoint(area.left + (area.Width() - 300) / 2 + 5, area.top + (area.Height() - 200) / 2 - 5)},
      {3, 4, 86, CPoint(area.right - 4 - 300, area.top + 86)},
      // Kept within the screen.
      {1, 5000, 5000, CPoint(AFX_SCREEN_CX - 300, AFX_SCREEN_CY - 200)},
      {1, -5000, -5000, CPoint(0, 0)},
      {3, 5000, 0, CPoint(0, area.top)},
  };
  // Types 0 and 7 keep the current position; 1 offsets from the area's top-left corner; 2 centers
  // in the area and then offsets; 3 measures x from the area's right edge, so x=4 gives
  // right-4-300. Results are clamped to the screen, so {3, 5000, 0} gives a negative left that
  // becomes 0.
  for (const Case& c : cases) {
    CRect r = CDlgMove::PlaceRect(c.type, c.x, c.y, now);
    EXPECT_EQ(r.TopLeft(), c.topLeft) << c.type << " " << c.x << " " << c.y;
    EXPECT_EQ(r.Size(), now.Size());
  }
  // A window larger than the screen keeps its top-left corner on it.
  CRect huge = CDlgMove::PlaceRect(1, 50, 50, CRect(0, 0, 3000, 2000));
  // At 3000 x 2000 the window is larger than the screen, so the clamp sets the corner to (0, 0)
  // rather than (50, 50).
  EXPECT_EQ(huge.TopLeft(), CPoint(0, 0));
}

TEST_F(DialogBases, PlacementWithoutMainWindowIsOnTheScreen) {
  // With no main window the screen itself is the area: type 3 with x=4 gives AFX_SCREEN_CX-4-100,
  // and y stays 86. The main window is restored for the tests that follow.
  AfxSetMainWnd(nullptr);
  CRect r = CDlgMove::PlaceRect(3, 4, 86, CRect(0, 0, 100, 50));
  EXPECT_EQ(r.TopLeft(), CPoint(AFX_SCREEN_CX - 4 - 100, 86));
  AfxSetMainWnd(mainWnd.get());
}

TEST_F(DialogBases, ModalDialogIsPlacedBeforeItShows) {
  CDlgMove dlg(IDD_UI_POPUP, nullptr);
  dlg.SetInitPos(1, 4, 86);
  CRect seen;
  BOOL visible = TRUE;
  // The queued script runs while the modal dialog is up; finding it visible at the placed spot
  // shows that placement happened before the dialog was shown.
  AfxQueueDialogScript([&](CDialog& d) {
    d.GetWindowRect(&seen);
    visible = d.IsWindowVisible();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  CRect area = MainClient(mainWnd.get());
  EXPECT_EQ(seen.TopLeft(), CPoint(area.left + 4, area.top + 86));
  EXPECT_TRUE(visible);
}

// ---- modeless dialogs on a document -----------------------------------------------------

int g_alive = 0;
// Counts live objects in g_alive so tests can tell whether a dialog object was deleted;
// m_bEndInInit makes the window end during its own initialization.
class Modeless : public CDBDlgBase {
 public:
  Modeless() { ++g_alive; }
  ~Modeless() override { --g_alive; }
  BOOL m_bEndInInit = FALSE;
  BOOL OnInitDialog() override {
    CDBDlgBase::OnInitDialog();
    if (m_bEndInInit) DestroyWindow();
    return TRUE;
  }
};

TEST_F(DialogBases, CreateEntersTheDialogUntilItsWindowEnds) {
  g_alive = 0;
  CDlgModelessMgr* mgr = doc->GetDlgCtrl();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->GetDoc(), doc.get());
  auto* dlg = new Modeless();
  // No document is given, so the dialog binds to the current one and is entered in that document's
  // manager under id 55.
  ASSERT_TRUE(dlg->Create(55, IDD_UI_POPUP, nullptr));
  EXPECT_EQ(dlg->m_pDBDoc, doc.get()) << "no document given: the current one";
  EXPECT_EQ(mgr->GetDlg(55), dlg);
  EXPECT_EQ(dlg->GetDlgID(), 55u);
  EXPECT_EQ(dlg->GetTemplateID(), IDD_UI_POPUP);

  auto* second = new Modeless();
  // A second dialog with the same id on the same document is refused before it gets a window; the
  // caller still owns it and deletes it.
  EXPECT_FALSE(second->Create(55, IDD_UI_POPUP, nullptr)) << "one dialog per id and document";
  EXPECT_EQ(second->m_hWnd, nullptr);
  delete second;

  dlg->ShowWindow(SW_SHOW);
  // Cancel ends the window and the object (g_alive drops to 0), and the manager no longer has an
  // entry for id 55.
  CUserDriver(dlg).Click(IDCANCEL);
  EXPECT_EQ(g_alive, 0) << "Cancel ended the window and the object";
  EXPECT_EQ(mgr->GetDlg(55), nullptr);
}

TEST_F(DialogBases, OkReadsThenEnds) {
  g_alive = 0;
  auto* dlg = new Modeless();
  ASSERT_TRUE(dlg->Create(56, IDD_UI_POPUP, nullptr));
  dlg->ShowWindow(SW_SHOW);
  CUserDriver(dlg).Click(IDOK);
  EXPECT_EQ(g_alive, 0);
}

TEST_F(DialogBases, FailedCreateLeavesTheObjectToTheCaller) {
  g_alive = 0;
  auto* missing = new Modeless();
  // Template 12345 does not exist: Create fails, nothing is entered, and the object stays alive
  // for the caller to delete.
  EXPECT_FALSE(missing->Create(57, 12345, nullptr));
  EXPECT_EQ(doc->GetDlgCtrl()->GetDlg(57), nullptr);
  EXPECT_EQ(g_alive, 1);
  delete missing;

  auto* quitter = new Modeless();
  quitter->m_bEndInInit = TRUE;
  // A window that ends inside OnInitDialog makes Create fail, yet the object is left undeleted and
  // unregistered for the caller.
  EXPECT_FALSE(quitter->Create(58, IDD_UI_POPUP, nullptr)) << "its window ended while it was made";
  EXPECT_EQ(g_alive, 1) << "not deleted behind the caller's back";
  EXPECT_EQ(doc->GetDlgCtrl()->GetDlg(58), nullptr);
  delete quitter;
  EXPECT_EQ(g_alive, 0);
}

TEST_F(DialogBases, DocumentEndEndsItsModelessDialogs) {
  g_alive = 0;
  // The pointers are not kept; only resetting the document ends these dialogs, as g_alive reaching
  // 0 shows.
  for (UINT id : {60u, 61u}) ASSERT_TRUE((new Modeless())->Create(id, IDD_UI_POPUP, nullptr));
  EXPECT_EQ(doc->GetDlgCtrl()->GetCount(), 2);
  doc.reset();
  EXPECT_EQ(g_alive, 0);
  EXPECT_EQ(CUserDriver::FindDialog(IDD_UI_POPUP), nullptr);
}

TEST_F(DialogBases, NoDocumentNoWindow) {
  // With no current document Create fails before a window exists, so the object on the stack is
  // never self-deleted. The document is restored afterwards.
  CDBDoc::m_pDBDoc = nullptr;
  Modeless dlg;
  EXPECT_FALSE(dlg.Create(62, IDD_UI_POPUP, nullptr));
  CDBDoc::m_pDBDoc = doc.get();
}

// ---- update connector ---------------------------------------------------------------------

int g_updates = 0;
class Follower : public CDBDlgBase, public CDBUpdateConnector {
 public:
  // Counts updates and checks that each one comes from the connected database and carries update
  // records.
  void OnDBUpdate(const DB_CDataBase& db) override {
    ++g_updates;
    EXPECT_EQ(&db, GetConnectedDB());
    EXPECT_TRUE(db.HasUpdateRecords());
  }
  void OnHint(LPARAM, CObject*) override { ++hints; }
  int hints = 0;
};

// Adds one record named name to the document's model database and returns whether TR_Add
// succeeded.
BOOL AddTower(CDBDoc& d, const char* name) {
  CClassMdul mdul;
  mdul.ConnectToDB(d.GetModelDB());
  T_MDUL_D m;
  m.name = name;
  return mdul.TR_Add(m);
}

TEST_F(DialogBases, ConnectorFollowsItsDocumentWhileTheWindowLives) {
  g_updates = 0;
  auto* dlg = new Follower();
  EXPECT_FALSE(dlg->IsConnected()) << "no window yet";
  // A change made before Create is not heard, because the connector connects only once the window
  // exists.
  ASSERT_TRUE(AddTower(*doc, "T2"));
  EXPECT_EQ(g_updates, 0);
  ASSERT_TRUE(dlg->Create(70, IDD_UI_POPUP, nullptr));
  EXPECT_TRUE(dlg->IsConnected());
  ASSERT_TRUE(AddTower(*doc, "T3"));
  EXPECT_EQ(g_updates, 1);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(g_updates, 2) << "undo reaches it too";
  {
    CDBDoc other;  // current now; the dialog stays with its own document
    ASSERT_TRUE(AddTower(other, "T9"));
    EXPECT_EQ(g_updates, 2);
  }
  // Creating other made it current, so the test document is made current again before the steps
  // that follow.
  CDBDoc::m_pDBDoc = doc.get();
  dlg->DestroyWindow();
  ASSERT_TRUE(AddTower(*doc, "T4"));
  EXPECT_EQ(g_updates, 2) << "disconnected with its window";
}


// ---- a change of the unit system --------------------------------------------------------

struct Heard {
  int times = 0;
  std::string before;  // the length unit before
};
// Each page shows 4.5 in length units; after the change from m to mm the edit must read 4500.
class UnitsPage : public CDlgChild {
 public:
  CEditUnit edit;
  Heard heard;
  BOOL OnInitDialog() override {
    CDlgChild::OnInitDialog();
    edit.SubclassDlgItem(IDC_UI_PAGE_EDIT, this);
    edit.SetUnitType(UNIT_LENGTH);
    edit.SetEditUnit(4.5);
    return TRUE;
  }
  // Records the length unit in use before the change, then calls the base so the unit edit
  // converts its value.
  void OnUnitsChanged(const CUnitCtrl& before) override {
    ++heard.times;
    heard.before = before.GetUnitName(UNIT_LENGTH).c_str();
    CDlgChild::OnUnitsChanged(before);
  }
};
class UnitsDlg : public CDBDlgBase, public CDBUpdateConnector {
 public:
  CDlgTabCtrl tab;
  UnitsPage* a = new UnitsPage();
  UnitsPage* b = new UnitsPage();
  Heard heard;
  int hints = 0;
  BOOL OnInitDialog() override {
    CDBDlgBase::OnInitDialog();
    tab.SubclassDlgItem(IDC_UI_TAB, this);
    tab.SetPlaceHolder(IDC_UI_PLACEHOLDER);
    // Both pages use the same template, so each has its own edit with IDC_UI_PAGE_EDIT.
    tab.AddTab(a, "A", IDD_UI_PAGE_A, 1);
    tab.AddTab(b, "B", IDD_UI_PAGE_A, 1);
    return TRUE;
  }
  void OnUnitsChanged(const CUnitCtrl& before) override {
    ++heard.times;
    heard.before = before.GetUnitName(UNIT_LENGTH).c_str();
    CDBDlgBase::OnUnitsChanged(before);
  }
  void OnHint(LPARAM, CObject*) override { ++hints; }
};

// Every dialog hears the change once while its window lives, whether it follows the model
// or not, its pages (a hidden one too) on their own; the unit edits in them show their
// values in the new units. No change, no word; a unit the tables do not know changes
// nothing.
TEST_F(DialogBases, EveryDialogAndPageHearsAChangeOfUnitsOnce) {
  auto* dlg = new UnitsDlg();
  ASSERT_TRUE(dlg->Create(71, IDD_UI_TABS, nullptr));
  ASSERT_TRUE(dlg->tab.ShowTab(0));
  // Showing tab 1 hides page a; the check on the next line makes sure a hidden page is covered
  // too.
  ASSERT_TRUE(dlg->tab.ShowTab(1));
  ASSERT_FALSE(dlg->a->IsWindowVisible());
  ASSERT_TRUE(doc->ChangeUnitSystem("N", "mm"));
  for (const Heard* h : {&dlg->heard, &dlg->a->heard, &dlg->b->heard}) {
    EXPECT_EQ(h->times, 1);
    EXPECT_EQ(h->before, "m");
  }
  // A unit change is not passed on as a connector hint, so OnHint was never called.
  EXPECT_EQ(dlg->hints, 0) << "not a hint of the connector's";
  for (UnitsPage* p : {dlg->a, dlg->b}) {
    CString text;
    p->edit.GetWindowText(text);
    EXPECT_STREQ(text.c_str(), "4500");
  }
  // The same system again is no change and sends no notice; "furlong" is refused, and the length
  // unit stays mm.
  ASSERT_TRUE(doc->ChangeUnitSystem("N", "mm"));
  EXPECT_FALSE(doc->ChangeUnitSystem("N", "furlong"));
  EXPECT_EQ(dlg->heard.times, 1) << "no change, no word";
  EXPECT_STREQ(doc->GetUnitCtrl()->GetLengthName(doc->GetUnitCtrl()->GetLengthUnit()), "mm");
  dlg->DestroyWindow();
  // With the window gone, the change back to kN and m still succeeds.
  EXPECT_TRUE(doc->ChangeUnitSystem("kN", "m")) << "a window gone hears nothing";
}

}  // namespace
