// Editing, row buttons and deletion on the building-model page of the attribute tool
// window, on the sample: what each row hands the attribute control, the guarded rows, the
// protection rows' remembered text, the dock bars and commands of the buttons, and the
// deletions by row label.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "afx/AfxMessageQueue.h"
#include "afx/CUserDriver.h"
#include "db/CClassAwop.h"
#include "db/CClassMasg.h"
#include "db/CClassPtld.h"
#include "db/CClassSltp.h"
#include "db/CClassThik.h"
#include "db/CClassTwop.h"
#include "db/T_DOCKBAR_PARAM.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/AttrRowText.h"
#include "tools/CToolsDlg.h"
#include "tools/CToolsPrePage.h"
#include "ui/INumberFieldSet.h"
#include "view/CDockDlgBarBase.h"

namespace {

std::vector<std::string> g_bars;
void BarHook(int nMode, const void* pParam) {
  g_bars.push_back(std::to_string(nMode) + " " + CDockDlgBarBase::Describe(nMode, pParam).c_str());
}

class PrePageEditTest : public ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    memb = Table<CClassMemb>();
    pont = Table<CClassPont>();
    AddCorners();
    if (HasFatalFailure()) return;
    StoryGivesC35();
    if (HasFatalFailure()) return;
    int mode = CMD_TOOL_BY_MENU;
    ASSERT_EQ(ICmdDialog::DoModeless("CToolsDlg", nullptr, &mode), 1);
    previousHook = CDockDlgBarBase::SetHook(&BarHook);
    g_bars.clear();
  }
  void TearDown() override {
    CDockDlgBarBase::SetHook(previousHook);
    ToolsFixture::TearDown();
  }
  UINT AddMemb(int type, UINT sect, UINT thik = 0, UINT dsgn = 0) {
    return AddMember(type, std::vector<UINT>(pts.begin(), pts.begin() + (type == MembType::Slab ? 4 : 2)),
                     sect, 0, thik, dsgn);
  }
  void Assign(UINT key, T_MASG_D rec) {
    rec.key = key;
    auto* t = Table<CClassMasg>();
    ASSERT_TRUE(t->Exist(key) ? t->TR_Modify(key, rec) : t->TR_Add(key, rec));
  }
  // Shows the object with the log and the main window's commands emptied.
  void Show(char type, UINT key) {
    Page()->ShowObjectAttr(type, key);
    CMembDataCtrl::ClearCalls();
    app->GetHostMainWnd().ClearCommands();
  }
  CToolsPrePage* Page() { return CToolsDlg::GetMySelf()->GetPrePage(); }
  CPropList& List() { return Page()->GetPropList(); }
  CCmbBtnProp* Row(const char* key) {
    CCmbBtnProp* r = RowIn(List(), key);
    EXPECT_TRUE(r) << key;
    return r;
  }
  std::string Value(const char* key) { return ValueOf(RowIn(List(), key)); }
  BOOL Choose(const char* rowKey, const char* choiceKey) {
    return List().UserCommitText(Row(rowKey), CString(Text(choiceKey).c_str()));
  }
  // The calls asked of the attribute control since Show, "OP ARG ARG =R".
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (int i = 0; i < CMembDataCtrl::GetCallCount(); ++i) {
      const T_ATTR_CALL* c = CMembDataCtrl::GetCall(i);
      std::string s = c->op;
      for (const std::string& a : c->args) s += " " + a;
      out.push_back(s + " =" + std::to_string(c->result));
    }
    return out;
  }
  void Press(const char* rowKey, int index) { ASSERT_TRUE(List().UserPressButton(Row(rowKey), index)); }
  // Wall-opening type 1, "W1".
  void AddOpeningType() {
    T_TWOP_D t;
    t.name = "W1", t.dim1 = 1, t.dim2 = 2, t.dim3 = 0.5;
    t.key = 1;
    ASSERT_TRUE(Table<CClassTwop>()->TR_Add(t));
  }
  void Delete(CCmbBtnProp* row) {
    ASSERT_TRUE(row);
    ASSERT_TRUE(List().UserSelect(row));
    Page()->SendMessage(CToolsPrePage::WM_PROPLIST_PRE_DEL, 0, (LPARAM)row);
  }
  // The record of key as the table dumps it, empty when there is none.
  template <class T>
  std::string Dump(UINT key) {
    CString out;
    auto* t = Table<T>();
    typename T::Rec r;
    if (t->Get(key, r)) DB_DumpRecord(T::Rec::Desc(), &r, out);
    return out.c_str();
  }
  UINT AutoDesign() {
    T_MBTP_D d;
    for (int& f : d.autoFlag) f = 1;
    EXPECT_TRUE(AddRecord<CClassMbtp>(d, d.key));
    return d.key;
  }
  T_MBTP_D Design(UINT membKey) {
    T_MEMB_D m;
    T_MBTP_D d;
    d.Initialize();
    if (memb->Get(membKey, m)) Table<CClassMbtp>()->Get(m.dsgnKey, d);
    return d;
  }

  CClassMemb* memb = nullptr;
  CClassPont* pont = nullptr;
  CDockDlgBarBase::HOOK previousHook = nullptr;
};

// ---- value editing ---------------------------------------------------------------------

TEST_F(PrePageEditTest, DesignAndGradeRowsWriteWhatTheModelStoresAndTheRefillShowsIt) {
  struct Case {
    int type;
    UINT sect, thik;
    const char* row;
    const char* choice;
    const char* call;
  } cases[] = {
      // Design value 2 of a beam: AUTO 0, YES 1, NO 2; the block goes whole.
      {MembType::Beam, 2, 0, "IDS_CMD_ATTR_MEMB_BEAM_CANTILEVER", "IDS_CMD_ATTR_NO", "ModifyMembDType 1,0,2,0,0,1,0 -1 =1"},
      {MembType::SecondaryBeam, 2, 0, "IDS_CMD_ATTR_MEMB_BEAM_MIDDLE", "IDS_CMD_ATTR_MR", "ModifyMembDType 1,0,0,0,3,1,0 -1 =1"},
      {MembType::Column, 1, 0, "IDS_CMD_ATTR_MEMB_COL_CORNER", "IDS_CMD_ATTR_YES", "ModifyMembDType 1,0,1,0,1,0,0 -1 =1"},
      // The wall's base protection in both codings: IBBOB is value 0, list position 5.
      {MembType::Wall, 0, 2, "IDS_CMD_ATTR_MEMB_WALL_PROT_BASE", "IDS_CMD_ATTR_IBBOB", "ModifyMembDType 1,0,0,0,0,0,0 5 =1"},
      {MembType::Wall, 0, 2, "IDS_CMD_ATTR_MEMB_WALL_PROT_BASE", "IDS_CMD_ATTR_IBMB", "ModifyMembDType 1,0,0,0,5,0,0 3 =1"},
      {MembType::Slab, 0, 2, "IDS_CMD_ATTR_MEMB_SLAB_PROTECT", "IDS_CMD_ATTR_IBLP", "ModifyMembDType 1,2,0,0,0,0,0 -1 =1"},
      {MembType::Column, 1, 0, "IDS_CMD_ATTR_MEMB_LVL", "IDS_CMD_ATTR_GRADE2", "ModifyMembLVL 302 =1"},
      {MembType::Beam, 2, 0, "IDS_CMD_ATTR_MEMB_RELEASE", "IDS_CMD_ATTR_PINEDFIXED", "ModifyMembRelease 1 =1"},
      {MembType::Brace, 3, 0, "IDS_CMD_ATTR_MEMB_RELEASE", "IDS_CMD_ATTR_FIXEDPINED", "ModifyMembRelease 2 =1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.choice);
    // Every automatic flag set: AUTO is shown wherever the row offers it.
    const UINT key = AddMemb(c.type, c.sect, c.thik, AutoDesign());
    Show('m', key);
      ASSERT_TRUE(Choose(c.row, c.choice));
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front(), c.call);
    EXPECT_EQ(Value(c.row), Text(c.choice)) << "the refill shows what was stored";
  }
}

TEST_F(PrePageEditTest, ProtectionRowsRememberTheAcceptedTextAndShowItAgainAfterARefusal) {
  const UINT col = AddMemb(MembType::Column, 1);
  Show('m', col);
  ASSERT_TRUE(Choose("IDS_CMD_ATTR_MEMB_COL_PROTECT", "IDS_CMD_ATTR_YES"));
  EXPECT_EQ(Page()->GetProtectText().str(), Text("IDS_CMD_ATTR_YES"));
  EXPECT_EQ(Design(col).value[4], 1);

  // The control refuses (set on an object it cannot change): nothing is written, and the
  // row and the page's record keep the accepted choice.
  const T_DMTP_D block = Page()->GetAttrRecord().dmtp;
  Page()->GetAttrCtrl().m_nObjClass = CMembDataCtrl::OBJ_PONT;
  CMembDataCtrl::ClearCalls();
  ASSERT_TRUE(Choose("IDS_CMD_ATTR_MEMB_COL_PROTECT", "IDS_CMD_ATTR_NO"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifyMembDType 1,2,1,1,1,2,0 -1 =0"}));
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_COL_PROTECT"), Text("IDS_CMD_ATTR_YES"));
  EXPECT_EQ(Page()->GetProtectText().str(), Text("IDS_CMD_ATTR_YES"));
  EXPECT_TRUE(Page()->GetAttrRecord().dmtp == block) << "the page's block keeps the stored values";

  // A refused design row (not a protection row) leaves the page's block too.
  Page()->GetAttrCtrl().m_nObjClass = CMembDataCtrl::OBJ_PONT;
  ASSERT_TRUE(Choose("IDS_CMD_ATTR_MEMB_COL_TRANS", "IDS_CMD_ATTR_YES"));
  EXPECT_TRUE(Page()->GetAttrRecord().dmtp == block);

  // The member gone behind the page's back (the window no longer follows the model): the
  // refused write shows what the model holds, which is no such member.
  CToolsDlg::GetMySelf()->Disconnect();
  ASSERT_TRUE(memb->TR_Del(col));
  ASSERT_TRUE(Choose("IDS_CMD_ATTR_MEMB_COL_PROTECT", "IDS_CMD_ATTR_NO"));
  EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), Text("IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY"));
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_MEMB_EMPTY);
  EXPECT_EQ(RowIn(List(), "IDS_CMD_ATTR_MEMB_COL_PROTECT"), nullptr);
}

TEST_F(PrePageEditTest, AColumnsSupportRowWritesNothingAndShowsTheStoredChoiceAgain) {
  const UINT col = AddMemb(MembType::Column, 1);
  T_MASG_D a;
  a.support = "2";
  Assign(col, a);
  Show('m', col);
  ASSERT_EQ(Value("IDS_CMD_PJST_SUPPORT"), Text("IDS_CMD_ATTR_HINGE"));
  ASSERT_TRUE(Choose("IDS_CMD_PJST_SUPPORT", "IDS_CMD_ATTR_FIXED"));
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Value("IDS_CMD_PJST_SUPPORT"), Text("IDS_CMD_ATTR_HINGE"));
}

// A value the model did not take never stays on a row: a refused write (here the control
// set on an object it cannot change), a row that stores nothing (the column's support),
// the field's own refusal (told by the field alone). The row shows what is stored again
// and the user is told once; a write the model takes is shown and not told.
TEST_F(PrePageEditTest, ARowShowsWhatIsStoredAfterAnEditThatDidNotStay) {
  const std::string notWritten = Text("IDS_CMD_ATTR_VALUE_NOT_WRITTEN");
  const char* const kField = "field";  // the field's own message
  struct Case {
    const char* name;
    int type;             // MembType, or 0 for a point
    const char* row;
    std::string commit;   // "key:KEY" a choice by its text key, else the text
    bool refuse;          // the control is set on an object it cannot change
    const char* told;     // nullptr: nothing told
  };
  const Case cases[] = {
      {"support", MembType::Column, "IDS_CMD_PJST_SUPPORT", "key:IDS_CMD_ATTR_FIXED", false, "not written"},
      {"material", MembType::Column, "IDS_CMD_ATTR_MEMB_MATERIAL", "C40", true, "not written"},
      {"section", MembType::Beam, "IDS_CMD_ATTR_MEMB_SECTION", "C300x600", true, "not written"},
      {"thickness", MembType::Wall, "IDS_CMD_ATTR_MEMB_THICK", "120", true, "not written"},
      {"design", MembType::Beam, "IDS_CMD_ATTR_MEMB_BEAM_CANTILEVER", "key:IDS_CMD_ATTR_YES", true, "not written"},
      {"protection", MembType::Column, "IDS_CMD_ATTR_MEMB_COL_PROTECT", "key:IDS_CMD_ATTR_YES", true, "not written"},
      {"release", MembType::Beam, "IDS_CMD_ATTR_MEMB_RELEASE", "key:IDS_CMD_ATTR_FIXEDFIXED", true, "not written"},
      {"grade", MembType::Column, "IDS_CMD_ATTR_MEMB_LVL", "key:IDS_CMD_ATTR_GRADE2", true, "not written"},
      {"wall detail", MembType::Wall, "IDS_CMD_ATTR_MEMB_WALL_DETAIL", "key:IDS_CMD_ATTR_YES", true, "not written"},
      {"beta", MembType::Beam, "IDS_CMD_ATTR_MEMB_BETA_ANGLE", "30", true, "not written"},
      {"beta beyond a turn", MembType::Beam, "IDS_CMD_ATTR_MEMB_BETA_ANGLE", "400", false, kField},
      {"slab load", MembType::Slab, "IDS_CMD_ATTR_MEMB_SLAB_LOAD", "1.5, 2", true, "not written"},
      {"point x", 0, "IDS_CMD_ATTR_PONT_COORD_X", "2.5", true, "not written"},
      {"written", MembType::Beam, "IDS_CMD_ATTR_MEMB_BEAM_CANTILEVER", "key:IDS_CMD_ATTR_YES", false, nullptr},
  };
  // A slab load of the catalogue to choose.
  T_SLTP_D office;
  office.key = 1, office.name = "Office", office.dead = 1.5, office.live = 2.0;
  ASSERT_TRUE(db->Table<CClassSltp>()->TR_Add(office));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UINT key = c.type ? AddMemb(c.type, c.type == MembType::Wall || c.type == MembType::Slab ? 0 : 1,
                                      c.type == MembType::Wall || c.type == MembType::Slab ? 2 : 0)
                            : pts[1];
    if (c.type == MembType::Slab) {
      T_MASG_D own;  // a load of its own: the catalogue is offered beside it
      own.slabLoadFlag = 1, own.slabDead = 3, own.slabLive = 1;
      Assign(key, own);
    }
    Show(c.type ? 'm' : 'p', key);
    const std::string stored = Value(c.row);
    const std::string dump = c.type ? Dump<CClassMemb>(key) + Dump<CClassMasg>(key) : Dump<CClassPont>(key);
    if (c.refuse) Page()->GetAttrCtrl().m_nObjClass = c.type ? CMembDataCtrl::OBJ_PONT : CMembDataCtrl::OBJ_COLUMN;
    const int boxes = AfxGetMessageCount(), undo = (int)db->GetUndoCount();
    const std::string text = c.commit.rfind("key:", 0) == 0 ? Text(c.commit.substr(4).c_str()) : c.commit;
    ASSERT_TRUE(List().UserCommitText(Row(c.row), CString(text.c_str())));
    if (!c.told) {
      EXPECT_EQ(Value(c.row), text);
      EXPECT_EQ(AfxGetMessageCount(), boxes);
      EXPECT_EQ((int)db->GetUndoCount(), undo + 1);
      continue;
    }
    EXPECT_EQ(Value(c.row), stored) << "the row shows what is stored";
    ASSERT_EQ(AfxGetMessageCount(), boxes + 1) << "told once";
    const std::string said = AfxGetLastMessage()->text.c_str();
    EXPECT_EQ(said == notWritten, c.told != kField) << said;
    EXPECT_EQ((int)db->GetUndoCount(), undo);
    EXPECT_EQ(c.type ? Dump<CClassMemb>(key) + Dump<CClassMasg>(key) : Dump<CClassPont>(key), dump);
  }
}

TEST_F(PrePageEditTest, TheRepeatNoticeIsIgnoredByGuardedRowsOnly) {
  const UINT col = AddMemb(MembType::Column, 1);
  Show('m', col);
  // The material shown is chosen again: the list says so with wParam 1.
  CCmbBtnProp* matl = Row("IDS_CMD_ATTR_MEMB_MATERIAL");
  ASSERT_TRUE(List().UserCommitChoice(matl, matl->GetSelected()));
  EXPECT_TRUE(Calls().empty());
  // The same notice on the beta-angle row (whose label carries the unit) is applied.
  CCmbBtnProp* beta = nullptr;
  for (int i = 0; i < List().GetRowCount(); ++i)
    if (std::string(List().GetRow(i)->GetName().c_str()).rfind(Text("IDS_CMD_ATTR_MEMB_BETA_ANGLE"), 0) == 0)
      beta = List().GetRow(i);
  ASSERT_TRUE(beta);
  ASSERT_TRUE(List().UserCommitText(beta, "0"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifyMembBetaAngle 0 =1", "UpdatePostBetaAngle =1"}));

  // A secondary beam's release row is not guarded, a beam's is.
  for (int type : {MembType::Beam, MembType::SecondaryBeam}) {
    T_MASG_D a;
    a.release = "3";
    const UINT key = AddMemb(type, 2);
    Assign(key, a);
    Show('m', key);
    CCmbBtnProp* rel = Row("IDS_CMD_ATTR_MEMB_RELEASE");
    ASSERT_TRUE(List().UserCommitChoice(rel, 3));
    EXPECT_EQ(Calls().size(), type == MembType::SecondaryBeam ? 1u : 0u) << type;
  }
}

// The beta-angle row takes an angle within a full turn either way, in degrees under any
// unit system; any other text is refused with the row's one message (as its page lists
// it), the member untouched.
TEST_F(PrePageEditTest, ABetaAngleBeyondAFullTurnIsRefused) {
  const UINT col = AddMemb(MembType::Column, 1);
  struct Case {
    const char* text;
    const char* length;
    double stored;
    bool refused;
  };
  const Case cases[] = {
      {"30", "mm", 30, false},       {"-360", "m", -360, false},  {"360", "mm", 360, false},
      {"12.5", "m", 12.5, false},    {"360.001", "m", 0, true},   {"-400", "mm", 0, true},
      {"1e300", "m", 0, true},       {"1e400", "mm", 0, true},    {"1e-400", "m", 0, true},
      {"abc", "mm", 0, true},        {"", "m", 0, true},
  };
  auto betaRow = [&]() -> CCmbBtnProp* {
    for (int i = 0; i < List().GetRowCount(); ++i)
      if (std::string(List().GetRow(i)->GetName().c_str()).rfind(Text("IDS_CMD_ATTR_MEMB_BETA_ANGLE"), 0) == 0)
        return List().GetRow(i);
    return nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" " + c.length);
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", c.length));
    T_MEMB_D m;
    ASSERT_TRUE(memb->Get(col, m));
    m.beta = 45;
    ASSERT_TRUE(memb->TR_Modify(col, m));
    Show('m', col);
    CCmbBtnProp* row = betaRow();
    ASSERT_TRUE(row);
    std::string want;
    for (const CNumberFieldInfo& f : UiNumberFields(Page()))
      if (f.kind == CNumberFieldInfo::PROP_ROW && f.pControl == &List() && List().GetRow(f.row) == row)
        want = f.pSet->GetNumberFieldRefusal(f.index, c.text).c_str();
    EXPECT_EQ(want.empty(), !c.refused);
    AfxClearMessageLog();
    List().UserCommitText(row, c.text);
    ASSERT_TRUE(memb->Get(col, m));
    if (c.refused) {
      EXPECT_EQ(m.beta, 45.0);
      EXPECT_TRUE(Calls().empty());
      ASSERT_EQ(AfxGetMessageCount(), 1);
      EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), want);
    } else {
      EXPECT_EQ(m.beta, c.stored);
      EXPECT_EQ(AfxGetMessageCount(), 0);
    }
  }
}

TEST_F(PrePageEditTest, MaterialSectionThicknessAndCoordinatesGoToTheControl) {
  const UINT col = AddMemb(MembType::Column, 1);
  Show('m', col);
  CCmbBtnProp* matl = Row("IDS_CMD_ATTR_MEMB_MATERIAL");
  const int other = matl->GetSelected() == 0 ? 1 : 0;
  const UINT otherKey = matl->GetItemDataArray()[other];
  ASSERT_TRUE(List().UserCommitChoice(matl, other));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifyMembMaterial " + std::to_string(otherKey) + " =1"}));
  T_MEMB_D m;
  ASSERT_TRUE(memb->Get(col, m));
  EXPECT_EQ(m.matlKey, otherKey);

  const UINT wall = AddMemb(MembType::Wall, 0, 2);
  Show('m', wall);
  CCmbBtnProp* thik = Row("IDS_CMD_ATTR_MEMB_THICK");
  const int pick = thik->GetSelected() == 0 ? 1 : 0;
  const UINT thikKey = thik->GetItemDataArray()[pick];
  ASSERT_TRUE(List().UserCommitChoice(thik, pick));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifyMembThickness " + std::to_string(thikKey) + " =1"}));

  Show('p', pts[1]);
  CCmbBtnProp* x = List().FindRow(CString(Text("IDS_CMD_ATTR_PONT_COORD_X").c_str()));
  CCmbBtnProp* y = List().FindRow(CString(Text("IDS_CMD_ATTR_PONT_COORD_Y").c_str()));
  ASSERT_TRUE(x && y);
  ASSERT_TRUE(List().UserCommitText(x, "7.5"));
  ASSERT_TRUE(List().UserCommitText(List().FindRow(CString(Text("IDS_CMD_ATTR_PONT_COORD_Y").c_str())), "-2"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifyPontCoordX 7.5 =1", "ModifyPontCoordY -2 =1"}));
  T_PONT_D p;
  ASSERT_TRUE(pont->Get(pts[1], p));
  EXPECT_DOUBLE_EQ(p.x, 7.5);
  EXPECT_DOUBLE_EQ(p.y, -2.0);
}

// A change the page did not write (another window, an undo, a redo) shows the object
// again as the model holds it; an object that goes empties the list and its highlight.
TEST_F(PrePageEditTest, ModelChangesAndUndoShowTheObjectAsTheModelHoldsIt) {
  const UINT col = AddMemb(MembType::Column, 1);
  Show('m', col);
  I_ModelBase::MEMBKEY = col;
  const std::string before = Value("IDS_CMD_ATTR_MEMB_MATERIAL");
  CCmbBtnProp* matl = Row("IDS_CMD_ATTR_MEMB_MATERIAL");
  const int other = matl->GetSelected() == 0 ? 1 : 0;
  T_MEMB_D m;
  ASSERT_TRUE(memb->Get(col, m));
  m.matlKey = matl->GetItemDataArray()[other];
  ASSERT_TRUE(memb->TR_Modify(col, m));
  const std::string after = Value("IDS_CMD_ATTR_MEMB_MATERIAL");
  EXPECT_NE(after, before);
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MATERIAL"), before);
  ASSERT_TRUE(db->Redo());
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MATERIAL"), after);
  // The page's own change is shown once, by its control's notice.
  ASSERT_TRUE(List().UserCommitChoice(Row("IDS_CMD_ATTR_MEMB_MATERIAL"), other == 0 ? 1 : 0));
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MATERIAL"), before);

  ASSERT_TRUE(memb->TR_Del(col));
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MATERIAL"), "<no row>");
  EXPECT_EQ(Page()->GetShownKey(), 0u);
  EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);

  // A point moved elsewhere shows its new coordinate.
  Show('p', pts[1]);
  T_PONT_D p;
  ASSERT_TRUE(pont->Get(pts[1], p));
  p.x = 9.25;
  ASSERT_TRUE(pont->TR_Modify(pts[1], p));
  EXPECT_EQ(Value("IDS_CMD_ATTR_PONT_COORD_X"), "9.25");
}

// An emptied list shows nothing and stays so: whatever emptied it (the Point radio with
// nothing picked, the window opened again from the menu, a number that names nothing, a
// member without rows), no later transaction or undo fills it again, the highlight
// stays off, and the number edit is not given a number back.
TEST_F(PrePageEditTest, AnEmptiedListStaysEmptyAfterModelChanges) {
  const UINT col = AddMemb(MembType::Column, 1);
  const UINT lintel = AddMemb(MembType::Lintel, 1);
  struct Case {
    const char* what;
    std::function<void()> empty;
    int kind;
  };
  CUserDriver user(Page());
  const Case cases[] = {
      {"the Point radio", [&] { ASSERT_TRUE(user.Check(IDC_TOOLS_PONT_RADIO, 1)); }, CToolsPrePage::LIST_PONT},
      {"the menu again",
       [&] {
         int mode = CMD_TOOL_BY_MENU;
         ASSERT_EQ(ICmdDialog::DoModeless("CToolsDlg", nullptr, &mode), 1);
       },
       CToolsPrePage::LIST_PONT},
      {"a number naming nothing",
       [&] {
         Page()->GetNumberEdit().SetWindowText("9999");
         Page()->ApplyInputNumber();
       },
       CToolsPrePage::LIST_MEMB_EMPTY},
      {"a member without rows",
       [&] {
         I_ModelBase::MEMBKEY = lintel;  // as the window's pick does
         Show('m', lintel);
       },
       CToolsPrePage::LIST_MEMB_EMPTY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show('m', col);
    I_ModelBase::MEMBKEY = col;
    ASSERT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_COLUMN);
    c.empty();
    ASSERT_EQ(Page()->GetShownListKind(), c.kind);
    const std::vector<std::string> emptied = ItemLines(List(), ITEM_CLOSED);
    CString number;
    Page()->GetNumberEdit().GetWindowText(number);
    T_MEMB_D m;
    ASSERT_TRUE(memb->Get(col, m));
    m.beta += 15;
    ASSERT_TRUE(memb->TR_Modify(col, m));
    ASSERT_TRUE(db->Undo());
    ASSERT_TRUE(db->Redo());
    EXPECT_EQ(Page()->GetShownListKind(), c.kind);
    EXPECT_EQ(ItemLines(List(), ITEM_CLOSED), emptied);
    EXPECT_EQ(Page()->GetShownKey(), 0u);
    EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);
    CString after;
    Page()->GetNumberEdit().GetWindowText(after);
    EXPECT_EQ(after, number);
    // Nothing the page edits reaches a member now.
    EXPECT_FALSE(Page()->GetAttrCtrl().ModifyMembBetaAngle(45));
    ASSERT_TRUE(db->Undo());
  }
}

// A number typed into the number edit and not entered stays through a refill of the object
// shown: a unit switch and back, a change of the object undone and redone, the hints the
// window hears, the object's going; entered, the edit shows the object's number again.
TEST_F(PrePageEditTest, ANumberTypedAndNotEnteredStaysThroughARefill) {
  const UINT col = AddMemb(MembType::Column, 1);
  CUserDriver user(Page());
  T_MEMB_D m;
  ASSERT_TRUE(memb->Get(col, m));
  struct Case {
    const char* what;
    std::function<void()> refill;
  };
  const Case cases[] = {
      {"a unit switch and back", [&] {
         doc->ChangeUnitSystem("N", "mm");
         doc->ChangeUnitSystem("kN", "m");
       }},
      {"a change undone and redone", [&] {
         T_MEMB_D changed = m;
         changed.beta += 15;
         ASSERT_TRUE(memb->TR_Modify(col, changed));
         ASSERT_TRUE(db->Undo());
         ASSERT_TRUE(db->Redo());
         ASSERT_TRUE(db->Undo());
       }},
      {"hints 0, 1, 3, 7 and 8", [&] {
         for (int hint : {0, 1, 3, 7, 8}) doc->UpdateAllViews(nullptr, hint);
       }},
      {"the object deleted", [&] { ASSERT_TRUE(memb->TR_Del(col)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show('m', col);
    ASSERT_EQ(Page()->GetShownKey(), col);
    ASSERT_TRUE(user.Type(IDC_TOOLS_NUMBER, "77"));
    c.refill();
    CString number;
    Page()->GetNumberEdit().GetWindowText(number);
    EXPECT_EQ(number, "77");
    if (!memb->Exist(col)) {
      ASSERT_TRUE(db->Undo());
    }
  }
  // Entered: the object's number shows again.
  Show('m', col);
  CString shown;
  Page()->GetNumberEdit().GetWindowText(shown);
  EXPECT_NE(shown, "77");
}

// A stair slab's or landing's thickness row writes the chosen thickness in one undoable
// step; a choice that cannot be written shows the stored thickness again.
TEST_F(PrePageEditTest, AStairsThicknessRowWritesTheChoiceOrShowsTheStoredOne) {
  for (int kind : {1, 2}) {  // stair slab, landing
    SCOPED_TRACE(kind);
    T_MBTP_D d;
    d.value[1] = kind;
    ASSERT_TRUE(AddRecord<CClassMbtp>(d, d.key));
    const UINT stair = AddMemb(MembType::Slab, 0, 1, d.key);
    Show('m', stair);
    CCmbBtnProp* row = Row("IDS_CMD_PURE_THICK");
    ASSERT_NE(row, nullptr);
    const int pick = row->GetSelected() == 0 ? 1 : 0;
    const UINT chosen = row->GetItemDataArray()[pick];
    const int undo = db->GetUndoCount();
    ASSERT_TRUE(List().UserCommitChoice(row, pick));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifyMembThickness " + std::to_string(chosen) + " =1"}));
    T_MEMB_D m;
    ASSERT_TRUE(memb->Get(stair, m));
    EXPECT_EQ(m.thikKey, chosen);
    EXPECT_EQ(db->GetUndoCount(), undo + 1);
    EXPECT_EQ(Row("IDS_CMD_PURE_THICK")->GetCmbItemData(), chosen);
    ASSERT_TRUE(db->Undo());
    EXPECT_EQ(Row("IDS_CMD_PURE_THICK")->GetCmbItemData(), 1u) << "the undo shows the stored thickness";
    // The member went a thickness it cannot hold: the row shows what is stored.
    Page()->GetAttrCtrl().m_nObjClass = CMembDataCtrl::OBJ_PONT;
    row = Row("IDS_CMD_PURE_THICK");
    ASSERT_TRUE(List().UserCommitChoice(row, pick));
    EXPECT_EQ(Row("IDS_CMD_PURE_THICK")->GetCmbItemData(), 1u);
    ASSERT_TRUE(memb->Get(stair, m));
    EXPECT_EQ(m.thikKey, 1u);
  }
}

// Esc with the focus in the page's number edit is Esc on the window: the highlight goes
// and the window ends.
TEST_F(PrePageEditTest, EscapeInTheNumberEditIsEscapeOnTheWindow) {
  const UINT col = AddMemb(MembType::Column, 1);
  Show('m', col);
  I_ModelBase::MEMBKEY = col;
  Page()->GetNumberEdit().SetFocus();
  CUserDriver user(Page());
  user.Key(IDC_TOOLS_NUMBER, VK_ESCAPE);
  AfxPumpMessages();
  EXPECT_EQ(I_ModelBase::MEMBKEY, 0u);
  EXPECT_EQ(CToolsDlg::GetMySelf(), nullptr);
}

TEST_F(PrePageEditTest, WallDetailAndSlabLoadRows) {
  const UINT wall = AddMemb(MembType::Wall, 0, 2);
  Show('m', wall);
  // YES writes 1 while the flag is 0; the refill shows YES; YES again writes nothing.
  ASSERT_TRUE(Choose("IDS_CMD_ATTR_MEMB_WALL_DETAIL", "IDS_CMD_ATTR_YES"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifyMembWDtail 1 =1"}));
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_WALL_DETAIL"), Text("IDS_CMD_ATTR_YES"));
  // YES noticed again as a new value (wParam 0) while the flag is set: nothing.
  CMembDataCtrl::ClearCalls();
  ASSERT_TRUE(List().UserSelect(Row("IDS_CMD_ATTR_MEMB_WALL_DETAIL")));
  Page()->SendMessage(CPropList::WM_PROPLIST_CHANGE_VALUE, 0, (LPARAM)Row("IDS_CMD_ATTR_MEMB_WALL_DETAIL"));
  EXPECT_TRUE(Calls().empty());
  ASSERT_TRUE(Choose("IDS_CMD_ATTR_MEMB_WALL_DETAIL", "IDS_CMD_ATTR_NO"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifyMembWDtail 0 =1"}));

  // A slab's load from the catalogue.
  T_SLTP_D t;
  t.name = "Office", t.dead = 1.5, t.live = 2.0;
  t.key = 1;
  auto* sltp = db->Table<CClassSltp>();
  ASSERT_TRUE(sltp->TR_Add(t));
  const UINT slab = AddMemb(MembType::Slab, 0, 2);
  T_MASG_D a;
  a.slabLoadFlag = 1, a.slabDead = 3, a.slabLive = 1;
  Assign(slab, a);
  Show('m', slab);
  ASSERT_TRUE(List().UserCommitText(Row("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), "1.5, 2"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifySlabLoad 1.5, 2 =1"}));
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), "1.5, 2");

  // Shown in the current unit of an area load (N/mm^2 = 1000 kN/m^2); an entry chosen
  // hands over the loads it stands for, in kN/m^2, bit for bit (not its rounded text).
  T_SLTP_D fine;
  fine.name = "Fine", fine.dead = 1.23456789, fine.live = 0.1;
  fine.key = 2;
  ASSERT_TRUE(sltp->TR_Add(fine));
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("N", "mm"));
  Show('m', slab);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), "0.0015, 0.002");
  ASSERT_TRUE(List().UserCommitText(Row("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), "0.00123456789, 0.0001"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ModifySlabLoad 1.23456789, 0.1 =1"}));
}

// A slab-load text read from the current unit of an area load into kN/m^2: two numbers
// the loads' rule takes, a comma between; anything else is refused.
TEST_F(PrePageEditTest, SlabLoadTextsAreTwoAreaLoadsInTheCurrentUnit) {
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("N", "mm"));
  struct Case {
    const char* text;
    const char* stored;  // nullptr: refused
  };
  for (const Case& c : {Case{"0.003, 0.0012", "3, 1.2"}, Case{" 0.0015 ,0.002 ", "1.5, 2"}, Case{"-0, 0", "0, 0"},
                        Case{"abc", nullptr}, Case{"0.003", nullptr}, Case{"0.003, x", nullptr},
                        Case{"1e400, 1", nullptr}, Case{"nan, 1", nullptr}, Case{"1, 2, 3", nullptr},
                        Case{", 1", nullptr}}) {
    SCOPED_TRACE(c.text);
    CString stored = "unchanged";
    EXPECT_EQ(AttrSlabLoadIn(c.text, stored), c.stored ? TRUE : FALSE);
    EXPECT_EQ(std::string(stored.c_str()), c.stored ? c.stored : "unchanged");
  }
  EXPECT_EQ(std::string(AttrSlabLoadText(1.5, -0.0001).c_str()), "0.0015, -1e-07");
}

TEST_F(PrePageEditTest, NothingChangesWithoutARowAKnownTextOrAnEditableKind) {
  const UINT col = AddMemb(MembType::Column, 1);
  Show('m', col);
  // No current row: every handler does nothing.
  ASSERT_EQ(List().GetCurSel(), nullptr);
  Page()->SendMessage(CPropList::WM_PROPLIST_CHANGE_VALUE, 0, 0);
  Page()->SendMessage(CPropList::WM_PROPLIST_COMMAND, 0, 0);
  Page()->SendMessage(CToolsPrePage::WM_PROPLIST_PRE_DEL, 0, 0);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(g_bars.empty());

  // A design row or a material row whose value no converter knows (nothing selected).
  for (const char* key : {"IDS_CMD_ATTR_MEMB_COL_TRANS", "IDS_CMD_ATTR_MEMB_MATERIAL", "IDS_CMD_ATTR_MEMB_LVL"}) {
    CCmbBtnProp* r = Row(key);
    ASSERT_TRUE(List().UserSelect(r));
    r->SetValue(CPropVariant(CString("no such text")));
    ASSERT_EQ(r->GetCmbItemData(), 0u);
    Page()->SendMessage(CPropList::WM_PROPLIST_CHANGE_VALUE, 0, (LPARAM)r);
    EXPECT_TRUE(Calls().empty()) << key;
  }

  // A line member's rows change nothing.
  const UINT line = AddMemb(MembType::Line, 0);
  Show('m', line);
  for (int i = 0; i < List().GetRowCount(); ++i) {
    CCmbBtnProp* r = List().GetRow(i);
    if (r->IsChoiceRow() && r->GetChoices().GetSize() > 0) List().UserCommitChoice(r, 0);
    ASSERT_TRUE(List().UserSelect(List().GetRow(i)));
    Page()->SendMessage(CPropList::WM_PROPLIST_CHANGE_VALUE, 0, (LPARAM)List().GetRow(i));
  }
  EXPECT_TRUE(Calls().empty());
}

// ---- buttons -----------------------------------------------------------------------------

TEST_F(PrePageEditTest, ButtonsSendTheirCommandsButNeverAnEmptyPlaceOrTheDeleteMessage) {
  const UINT col = AddMemb(MembType::Column, 1);
  Show('m', col);
  Press("IDS_CMD_ATTR_MEMB_TEMPERATURE", 0);  // no dock-bar row: the id goes
  Press("IDS_CMD_ATTR_MEMB_TEMPERATURE", 1);  // the empty middle place
  Press("IDS_CMD_ATTR_MEMB_TEMPERATURE", 2);
  EXPECT_EQ(Commands(), (std::vector<UINT>{32989, 34515}));
  EXPECT_TRUE(g_bars.empty());

  Show('p', pts[0]);
  Press("IDS_CMD_ATTR_PONT_SUPPORT", 0);  // nothing on a point row
  Press("IDS_CMD_ATTR_PONT_SUPPORT", 1);
  Press("IDS_CMD_ATTR_PONT_SUPPORT", 3);
  EXPECT_EQ(Commands(), (std::vector<UINT>{34448}));
  Press("IDS_CMD_ATTR_PONT_SUPPORT", 2);  // the delete button: no command
  EXPECT_EQ(Commands(), (std::vector<UINT>{34448}));

  const UINT line = AddMemb(MembType::Line, 0);
  Show('m', line);
  Press("IDS_CMD_ATTR_MEMB_LINE_LOAD", 0);
  EXPECT_EQ(Commands(), (std::vector<UINT>{32912}));
}

TEST_F(PrePageEditTest, TheFirstButtonOpensTheRowsDockBarPresetWithItsValue) {
  struct Case {
    int type;
    UINT sect, thik;
    const char* row;
    const char* choice;  // NULL: the row as shown
    const char* bar;
  } cases[] = {
      {MembType::SecondaryBeam, 2, 0, "IDS_CMD_ATTR_MEMB_BEAM_MIDDLE", "IDS_CMD_ATTR_MR", "27111 membtype=1,0,3,0,0,0,3"},
      {MembType::Beam, 2, 0, "IDS_CMD_ATTR_MEMB_BEAM_CANTILEVER", "IDS_CMD_ATTR_NO", "27111 membtype=1,0,1,0,0,0,1"},
      {MembType::Column, 1, 0, "IDS_CMD_ATTR_MEMB_COL_VOLUNTARY", "IDS_CMD_ATTR_YES", "27110 membtype=0,3,0,0,0,0,0"},
      {MembType::Column, 1, 0, "IDS_CMD_ATTR_MEMB_COL_PROTECT", "IDS_CMD_ATTR_AUTO", "27118 membtype=0,0,0,0,0,0,2"},
      {MembType::Wall, 0, 2, "IDS_CMD_ATTR_MEMB_WALL_GJRJ", "IDS_CMD_ATTR_YES", "27112 membtype=2,0,0,2,0,0,0"},
      {MembType::Wall, 0, 2, "IDS_CMD_ATTR_MEMB_WALL_PROT_BASE", "IDS_CMD_ATTR_IBBOB", "27120 membtype=2,0,0,0,0,0,5"},
      {MembType::Slab, 0, 2, "IDS_CMD_ATTR_MEMB_SLAB_PROTECT", "IDS_CMD_ATTR_IBJP", "27121 membtype=3,0,0,0,0,0,1"},
      // A slab under its story's loads: the dock bar starts from them.
      {MembType::Slab, 0, 2, "IDS_CMD_ATTR_MEMB_SLAB_LOAD", nullptr, "1406 text \"5, 3.5\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const UINT key = AddMemb(c.type, c.sect, c.thik);
    Show('m', key);
    if (c.choice) {
      ASSERT_TRUE(Choose(c.row, c.choice));
    }
    g_bars.clear();
    app->GetHostMainWnd().ClearCommands();
    Press(c.row, 0);
    EXPECT_EQ(g_bars, (std::vector<std::string>{c.bar}));
    EXPECT_TRUE(Commands().empty());
  }

  // The beta angle of a column: the member-change bar with kind 5 and the angle stored,
  // not the row's rounded text.
  T_MEMB_D m;
  const UINT col = AddMemb(MembType::Column, 1);
  ASSERT_TRUE(memb->Get(col, m));
  m.beta = 45.123456789012;
  ASSERT_TRUE(memb->TR_Modify(col, m));
  Show('m', col);
  g_bars.clear();
  for (int i = 0; i < List().GetRowCount(); ++i)
    if (std::string(List().GetRow(i)->GetName().c_str()).rfind(Text("IDS_CMD_ATTR_MEMB_BETA_ANGLE"), 0) == 0) {
      ASSERT_TRUE(List().UserPressButton(List().GetRow(i), 0));
    }
  EXPECT_EQ(g_bars, (std::vector<std::string>{"1124 change kind=5 angle=45.123456789012"}));

  // A beta stored beyond a full turn (a model saved before the row took a range): the row
  // shows it, and its button asks for an angle in range with the row's message, opening no
  // bar, until one is typed.
  ASSERT_TRUE(StoreUnchecked("MEMB", col, "beta", "400"));
  Show('m', col);
  auto betaRow = [&]() -> CCmbBtnProp* {
    for (int i = 0; i < List().GetRowCount(); ++i)
      if (std::string(List().GetRow(i)->GetName().c_str()).rfind(Text("IDS_CMD_ATTR_MEMB_BETA_ANGLE"), 0) == 0)
        return List().GetRow(i);
    return nullptr;
  };
  ASSERT_TRUE(betaRow());
  EXPECT_EQ(std::string(betaRow()->FormatProperty().c_str()), "400");
  std::string refusal;
  for (const CNumberFieldInfo& f : UiNumberFields(Page()))
    if (f.kind == CNumberFieldInfo::PROP_ROW && f.pControl == &List() && List().GetRow(f.row) == betaRow())
      refusal = f.pSet->GetNumberFieldRefusal(f.index, "400").c_str();
  ASSERT_NE(refusal, "");
  g_bars.clear();
  AfxClearMessageLog();
  ASSERT_TRUE(List().UserPressButton(betaRow(), 0));
  EXPECT_TRUE(g_bars.empty()) << "no bar for an angle out of range";
  ASSERT_EQ(AfxGetMessageCount(), 1);
  EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), refusal);
  ASSERT_TRUE(List().UserCommitText(betaRow(), "30"));
  ASSERT_TRUE(List().UserPressButton(betaRow(), 0));
  EXPECT_EQ(g_bars, (std::vector<std::string>{"1124 change kind=5 angle=30"}));
}

// ---- deletion ----------------------------------------------------------------------------

TEST_F(PrePageEditTest, DeletionByRowLabelWithTheStiffnessCodeOfTheKind) {
  T_MASG_D a;
  a.tempFlag = 1, a.temp[0] = 10, a.temp[1] = 20;
  a.stiffFlag = 1;
  a.stiff[0] = 0.5;
  a.wallStiff[0] = 0.5;
  const UINT beam = AddMemb(MembType::Beam, 2);
  Assign(beam, a);
  const UINT wall = AddMemb(MembType::Wall, 0, 2);
  Assign(wall, a);

  Show('m', beam);
  Delete(Row("IDS_CMD_ATTR_MEMB_STIFF_FACT"));
  Delete(Row("IDS_CMD_ATTR_MEMB_TEMPERATURE"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"DeleteMembData 215 0 =1", "DeleteMembData 208 0 =1"}));
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_TEMPERATURE"), Text("IDS_CMD_ATTR_NONE"));

  Show('m', wall);
  Delete(Row("IDS_CMD_ATTR_MEMB_STIFF_FACT"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"DeleteMembData 216 0 =1"}));
  CMembDataCtrl::ClearCalls();
  Delete(Row("IDS_CMD_ATTR_MEMB_MATERIAL"));  // no deletion row
  EXPECT_TRUE(Calls().empty());

  // A point's loads.
  T_PTLD_D l;
  l.pont = pts[0], l.loadCase = 1, l.kind = 0, l.n = 1;
  auto* ptld = Table<CClassPtld>();
  l.key = ptld->GetNewKey();
  ASSERT_TRUE(ptld->TR_Add(l));
  Show('p', pts[0]);
  Delete(Row("IDS_CMD_ATTR_PONT_POINT_LOAD"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"DeletePontData 102 =1"}));
  EXPECT_FALSE(ptld->Exist(l.key));
}

// Every row a deletion reaches, of every kind of object, shows what is stored once the
// deletion is done: the list after it equals a fresh fill of the object.
TEST_F(PrePageEditTest, EveryDeletionLeavesTheListAsAFreshFillShowsIt) {
  AddOpeningType();
  T_MASG_D full;
  full.slabLoadFlag = 1, full.slabDead = 1.5, full.slabLive = 2;
  full.tempFlag = 1, full.temp[0] = 10, full.temp[1] = 20;
  full.release = "1", full.offset = "0.1, 0.2", full.slabEdge = "E2";
  full.stiffFlag = 1, full.stiff[0] = 0.5, full.wallStiff[0] = 0.5, full.decFact = 0.8;
  full.momFlag = full.torFlag = full.seisFlag = full.effFlag = 1;
  full.unbraced[0] = 2, full.unbraced[1] = 3, full.limRatio[0] = 100, full.limRatio[1] = 200;
  full.equivMom = 0.9, full.uncertFact = 1.1;
  struct Case {
    const char* what;
    int type;
    UINT sect, thik;
  };
  const Case cases[] = {
      {"column", MembType::Column, 1, 0}, {"beam", MembType::Beam, 2, 0},   {"secondary beam", MembType::SecondaryBeam, 2, 0},
      {"wall", MembType::Wall, 0, 2},     {"slab", MembType::Slab, 0, 2},   {"brace", MembType::Brace, 2, 0},
      {"line member", MembType::Line, 0, 0},
  };
  auto* awop = Table<CClassAwop>();
  for (const Case& c : cases) {
    const UINT key = AddMemb(c.type, c.sect, c.thik);
    auto fill = [&] {
      Assign(key, full);
      if (c.type != MembType::Wall) return;
      T_AWOP_D o;
      o.key = key;
      for (double pos : {1.0, 2.0}) o.twop.Add(1), o.pos.Add(pos);
      ASSERT_TRUE(awop->Exist(key) ? awop->TR_Modify(key, o) : awop->TR_Add(o));
    };
    fill();
    Show('m', key);
    std::vector<CString> labels;
    for (int i = 0; i < List().GetRowCount(); ++i) labels.push_back(List().GetRow(i)->GetName());
    for (const CString& label : labels) {
      fill();
      Show('m', key);
      Delete(List().FindRow(label));
      const std::vector<std::string> after = ItemLines(List(), ITEM_SEL);
      Show('m', key);
      EXPECT_EQ(after, ItemLines(List(), ITEM_SEL)) << c.what << ": " << label.c_str();
    }
  }
  // A point's rows.
  T_PASG_D s;
  s.key = pts[0], s.support = "111000", s.link = 3;
  ASSERT_TRUE(Table<CClassPasg>()->TR_Add(pts[0], s));
  T_PTLD_D l;
  l.pont = pts[0], l.loadCase = 1, l.kind = 0, l.n = 1;
  ASSERT_TRUE(Table<CClassPtld>()->TR_Add(l));
  Show('p', pts[0]);
  for (const char* row : {"IDS_CMD_ATTR_PONT_POINT_LOAD", "IDS_CMD_ATTR_PONT_SUPPORT", "IDS_CMD_ATTR_PONT_ELASTIC_LINK"}) {
    Delete(Row(row));
    const std::vector<std::string> after = ItemLines(List(), ITEM_SEL);
    Show('p', pts[0]);
    EXPECT_EQ(after, ItemLines(List(), ITEM_SEL)) << row;
  }
}

TEST_F(PrePageEditTest, AnOpeningRowDeletesTheOpeningItsNumberNames) {
  AddOpeningType();
  const UINT wall = AddMemb(MembType::Wall, 0, 2);
  T_AWOP_D o;
  o.key = wall;
  for (double pos : {1.0, 2.0, 3.0}) o.twop.Add(1), o.pos.Add(pos);
  ASSERT_TRUE(Table<CClassAwop>()->TR_Add(o));
  Show('m', wall);
  const std::string opening = Text("IDS_CMD_ATTR_MEMB_WALL_OPENING");
  Delete(List().FindRow(CString((opening + " : 3").c_str())));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"DeleteMembData 212 2 =1"}));
  T_AWOP_D left;
  ASSERT_TRUE(Table<CClassAwop>()->Get(wall, left));
  EXPECT_EQ(left.pos.vec(), (std::vector<double>{1.0, 2.0}));

  // Labels whose number is not above 0, or no number, delete nothing.
  CMembDataCtrl::ClearCalls();
  CUIntArray strip;
  strip.Add(CToolsPrePage::WM_PROPLIST_PRE_DEL);
  for (const std::string& label : {opening + " : 0", opening + " : -1", opening + " : x"}) {
    CCmbBtnProp* r = List().AddItem(CString(label.c_str()), PROP_COL_TEXT_CMD, CString(""), strip, 0);
    Delete(r);
  }
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
