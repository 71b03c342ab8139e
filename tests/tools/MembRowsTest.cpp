// The rows of beams, secondary beams, walls, slabs, braces, line members and points on
// the building-model page of the attribute tool window, on the sample: row order, strips
// and values, design-type selections in both modes, the texts of assigned data, and the
// fills that stop when a record they need is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "db/CClassAwop.h"
#include "db/CClassMasg.h"
#include "db/CClassMatl.h"
#include "db/CClassPtld.h"
#include "db/CClassSltp.h"
#include "db/CClassThik.h"
#include "db/CClassTwop.h"
#include "db/CClassUccf.h"
#include "frame/ICmdDialog.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/AttrRowText.h"
#include "tools/CToolsPrePage.h"

namespace {

// Tests the rows that the building-model page of the attribute tool window fills for beams,
// secondary beams, walls, slabs, braces, line members and points. The fixture builds the test
// points and the story before it opens the tool dialog modelessly. Each test adds records through
// the model tables and calls Show to fill the page for one object, or Refill to resend the
// member-data notice after records change. Rows are then read back through the page's property
// list, found by the text of a string key. The helpers turn rows into one-line strings, labels,
// values and choice lists, so expectations compare plain strings. GAP is the all-ones value that
// marks a gap in a member's point list.
constexpr UINT GAP = 0xFFFFFFFFu;

// Adds member, design and assigned-data helpers to the tools fixture, and row lookups that work on
// the labels the page shows.
class MembRowsTest : public ToolsFixture {
 protected:
  // The order matters: the fixture's tables must exist before the points and story are added, and
  // the dialog opens last so that its first fill sees the sample.
  void SetUp() override {
    ToolsFixture::SetUp();
    memb = Table<CClassMemb>();
    pont = Table<CClassPont>();
    AddCorners();
    // An ASSERT inside a helper returns only from that helper, so the fatal-failure check is
    // needed to stop SetUp before the dialog opens on a half-built model.
    if (HasFatalFailure()) return;
    StoryGivesC35();
    if (HasFatalFailure()) return;
    // Every test reads the page through the open dialog, so a failed open aborts the test here.
    ASSERT_EQ(Open(), 1);
  }
  int Open() {
    // The mode is passed by address, as DoModeless expects, and says the tool was opened from the
    // menu.
    int mode = CMD_TOOL_BY_MENU;
    return ICmdDialog::DoModeless("CToolsDlg", nullptr, &mode);
  }
  // A member on the test points (all four for a slab, the first two otherwise).
  UINT AddMemb(int type, UINT sect, UINT matl = 0, UINT thik = 0, UINT dsgn = 0) {
    // pts must hold at least four entries for a slab and two for any other kind, or the iterator
    // range runs past its end.
    return AddMember(type, std::vector<UINT>(pts.begin(), pts.begin() + (type == MembType::Slab ? 4 : 2)),
                     sect, matl, thik, dsgn);
  }
  // Values and flags are written from index 0 in list order, and entries not given keep T_MBTP_D's
  // defaults. Callers must give no more items than the record's arrays hold. AddRecord fills
  // d.key, which becomes the key members refer to as their design key.
  UINT AddDesign(std::initializer_list<int> values, std::initializer_list<int> flags = {}) {
    T_MBTP_D d;
    int i = 0;
    for (int v : values) d.value[i++] = v;
    i = 0;
    for (int f : flags) d.autoFlag[i++] = f;
    // This is EXPECT rather than ASSERT because gtest's fatal assertions only work in functions
    // returning void, and this helper returns a key.
    EXPECT_TRUE(AddRecord<CClassMbtp>(d, d.key));
    return d.key;
  }
  // Replaces any assigned data already held for the key instead of adding a second record.
  // Repeated calls in a loop therefore each show only their own values.
  void Assign(UINT key, T_MASG_D rec) {
    rec.key = key;
    auto* t = Table<CClassMasg>();
    ASSERT_TRUE(t->Exist(key) ? t->TR_Modify(key, rec) : t->TR_Add(key, rec));
  }
  CToolsPrePage* Page() { return CToolsDlg::GetMySelf()->GetPrePage(); }
  CPropList& List() { return Page()->GetPropList(); }
  void Show(char type, UINT key) { Page()->ShowObjectAttr(type, key); }
  // Re-fills the shown member after its records change by sending the member-data notice with code
  // 201. The point test sends 102 instead.
  void Refill() { Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, 201); }
  // The list one item a line: "[G] TITLE" (closed groups marked) or
  // "LABEL|KIND|VALUE|SEL|BUTTONS@BITMAP".
  std::vector<std::string> Items() { return ItemLines(List(), ITEM_CLOSED | ITEM_SEL | ITEM_BUTTONS); }
  // Gives the labels of the rows in list order. Group headers are not among them, which is why the
  // order tests compare these labels against key lists of rows only.
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (int i = 0; i < List().GetRowCount(); ++i) out.push_back(List().GetRow(i)->GetName().c_str());
    return out;
  }
  // Matches the whole label exactly.
  CCmbBtnProp* Row(const std::string& label) { return List().FindRow(CString(label.c_str())); }
  // Needs the label to equal the key's text exactly, so a label with a suffix such as a unit or an
  // opening number is not found here; RowStarting handles those.
  CCmbBtnProp* RowOf(const char* key) { return Row(Text(key)); }
  // The row whose label begins with the text of the key.
  CCmbBtnProp* RowStarting(const char* key) {
    // rfind(text, 0) == 0 is a prefix test: the search may only match at position 0.
    for (int i = 0; i < List().GetRowCount(); ++i)
      if (std::string(List().GetRow(i)->GetName().c_str()).rfind(Text(key), 0) == 0) return List().GetRow(i);
    return nullptr;
  }
  // The value the row shows, as ValueOf formats it.
  std::string Value(const char* key) { return ValueOf(RowOf(key)); }
  // "A,B,C @SEL" of a choice row.
  std::string Choices(const char* key) { return ChoicesOf(RowOf(key)); }
  // Joins the texts with a bare comma, the separator Choices uses. For example, YES and NO give
  // "Yes,No" if those are their texts.
  std::string Texts(std::initializer_list<const char*> keys) {
    std::string s;
    for (const char* k : keys) s += (s.empty() ? "" : ",") + Text(k);
    return s;
  }
  // Rows print point numbers, not keys, so expectations convert through the point table.
  std::string No(UINT pontKey) { return std::to_string(pont->GetPontNoByKey(pontKey)); }

  // These tables are cached in SetUp and stay valid for the whole test.
  CClassMemb* memb = nullptr;
  CClassPont* pont = nullptr;
};

// ---- beams and secondary beams ---------------------------------------------------------

TEST_F(MembRowsTest, BeamRowsInOrderAndASecondaryBeamShowsTheSameRows) {
  // Section 2 with no material, thickness or design key: a concrete beam with no factor record, as
  // the strip check below says.
  const UINT beam = AddMemb(MembType::Beam, 2);
  Show('m', beam);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_BEAM);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_BEAM);
  // One entry per row, in list order: the label key followed by three numbers that ExpectStripRows
  // compares with the row. Rows with all three at 0 are the plain information rows.
  const std::vector<StripRow> rows = {
      {"IDS_CMD_ATTR_MEMB_ID", 0, 0, 0},
      {"IDS_CMD_ATTR_MEMB_MEMB_TYPE", 0, 0, 0},
      {"IDS_CMD_ATTR_PONT_STORY", 0, 0, 0},
      {"IDS_CMD_ATTR_MEMB_MATERIAL", 5, 32800, 34572},
      {"IDS_CMD_ATTR_MEMB_SECTION", 5, 32808, 34573},
      {"IDS_CMD_ATTR_MEMB_LENGTH", 0, 0, 0},
      {"IDS_CMD_ATTR_MEMB_BETA_ANGLE", 6, 34187, 34574},
      {"IDS_CMD_ATTR_MEMB_CONNECTED_PONTS", 0, 0, 0},
      {"IDS_CMD_ATTR_MEMB_BEAM_FRAME", 5, 34479, 34580},
      {"IDS_CMD_ATTR_MEMB_BEAM_CANTILEVER", 5, 34479, 34581},
      {"IDS_CMD_ATTR_MEMB_BEAM_BJPB", 5, 34479, 34582},
      {"IDS_CMD_ATTR_MEMB_BEAM_MIDDLE", 5, 34479, 34583},
      {"IDS_CMD_ATTR_MEMB_BEAM_TRANS", 5, 34479, 34584},
      {"IDS_CMD_ATTR_MEMB_BEAM_PROTECT", 5, 34481, 34065},
      {"IDS_CMD_ATTR_MEMB_BEAM_LOAD", 5, 33850, 34586},
      {"IDS_CMD_ATTR_MEMB_TEMPERATURE", 3, 32989, 34515},
      {"IDS_CMD_ATTR_MEMB_RELEASE", 5, 32978, 34606},
      {"IDS_CMD_ATTR_MEMB_OFFSET", 3, 34210, 34513},
      {"IDS_CMD_ATTR_MEMB_LVL", 5, 34405, 34498},
      {"IDS_CMD_ATTR_MEMB_STIFF_FACT", 3, 33776, 34506},
      {"IDS_CMD_ATTR_MEMB_DEC_FACT", 3, 34408, 34500},
      {"IDS_CMD_ATTR_MEMB_MOMENT_FACT", 3, 34530, 34502},
      {"IDS_CMD_ATTR_MEMB_TORSION_FACT", 3, 33648, 34609},
      {"IDS_CMD_ATTR_MEMB_SEIS_FACT", 3, 33650, 34504},
      {"IDS_CMD_ATTR_MEMB_EFFECT_FACT", 3, 34674, 34505},
      {"IDS_CMD_ATTR_MEMB_UNBRACED_LENG", 3, 34675, 34671},
      {"IDS_CMD_ATTR_MEMB_LIMITING_RATIO", 3, 34676, 34672},
  };
  // No group of a beam may be closed.
  ASSERT_NO_FATAL_FAILURE(ExpectStripRows(List(), rows, "a concrete beam without a factor record", true));
  const auto beamItems = Items();
  for (const std::string& s : beamItems) EXPECT_EQ(s.find("(closed)"), std::string::npos) << s;

  // The same data on a secondary beam: the same rows, another class and list kind.
  T_MEMB_D m;
  // Only the type changes; the key and every other field stay, so any difference in the rows comes
  // from the kind alone.
  ASSERT_TRUE(memb->Get(beam, m));
  m.type = MembType::SecondaryBeam;
  ASSERT_TRUE(memb->TR_Modify(beam, m));
  Show('m', beam);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_SBEAM);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_SBEAM);
  auto sbeamItems = Items();
  ASSERT_EQ(sbeamItems.size(), beamItems.size());
  // This is the only item allowed to differ; the count and every other item must match the beam's.
  sbeamItems[2] = beamItems[2];  // the type row names the member type
  EXPECT_EQ(sbeamItems, beamItems);
}

TEST_F(MembRowsTest, BeamDesignRowsFollowTheValuesFlagsAndMode) {
  // The choice lists in selection order. A selection index below refers to a position in these
  // joined lists.
  const std::string autoYesNo = Texts({"IDS_CMD_ATTR_AUTO", "IDS_CMD_ATTR_YES", "IDS_CMD_ATTR_NO"});
  const std::string yesNo = Texts({"IDS_CMD_ATTR_YES", "IDS_CMD_ATTR_NO"});
  const std::string frame = Texts({"IDS_CMD_ATTR_AUTO", "IDS_CMD_ATTR_GGR", "IDS_CMD_ATTR_GNR", "IDS_CMD_ATTR_YR"});
  const std::string middle = Texts({"IDS_CMD_ATTR_AUTO", "IDS_CMD_ATTR_BR", "IDS_CMD_ATTR_JR", "IDS_CMD_ATTR_MR"});
  // frame GGR (2), cantilever yes, BJPB no, middle MR (0), transfer yes, protection yes
  const UINT plain = AddMemb(MembType::Beam, 2, 0, 0, AddDesign({2, 1, 0, 0, 1, 1}));
  // the same values with the automatic flags of frame and protection set; middle BR (2)
  const UINT flagged = AddMemb(MembType::Beam, 2, 0, 0, AddDesign({2, 1, 0, 2, 1, 1}, {1, 0, 0, 0, 0, 1}));
  // In the plain beam every automatic flag is 0, so the stored values choose the entries. Frame
  // value 2 selects GGR at @1 after AUTO. Cantilever 1 selects YES at @1, BJPB 0 selects NO at @2,
  // and middle 0 selects MR at @3.
  Show('m', plain);
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_FRAME"), frame + " @1");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_CANTILEVER"), autoYesNo + " @1");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_BJPB"), autoYesNo + " @2");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_MIDDLE"), middle + " @3");
  // The transfer row has no AUTO entry, so its value 1 selects YES at @0.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_TRANS"), yesNo + " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_PROTECT"), autoYesNo + " @1");
  EXPECT_EQ(Page()->GetProtectText(), CString(Text("IDS_CMD_ATTR_YES").c_str()));
  // A set flag selects AUTO at @0 whatever the value holds. Middle has no flag, so its value 2
  // selects BR at @1.
  Show('m', flagged);
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_FRAME"), frame + " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_MIDDLE"), middle + " @1");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_PROTECT"), autoYesNo + " @0");
  EXPECT_EQ(Page()->GetProtectText(), CString(Text("IDS_CMD_ATTR_AUTO").c_str()));

  // Automatic member-type mode: AUTO leaves five lists, the flags no longer count.
  doc->SetAutoMembTypeMode(TRUE);
  Refill();
  // Flags are ignored in this mode and each list loses its AUTO entry, so the indices shift down
  // by one. The flagged beam's frame value 2 now selects GGR at @0, and BJPB 0 selects NO at @1.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_FRAME"),
            Texts({"IDS_CMD_ATTR_GGR", "IDS_CMD_ATTR_GNR", "IDS_CMD_ATTR_YR"}) + " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_CANTILEVER"), yesNo + " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_BJPB"), yesNo + " @1");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_MIDDLE"),
            Texts({"IDS_CMD_ATTR_BR", "IDS_CMD_ATTR_JR", "IDS_CMD_ATTR_MR"}) + " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_TRANS"), yesNo + " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_BEAM_PROTECT"), yesNo + " @0");
  // In this mode the grade row becomes a text-command column instead of a choice.
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_LVL")->GetColType(), PROP_COL_TEXT_CMD);
}

TEST_F(MembRowsTest, BeamFactorsCountWhenTheirFlagIsOneWithinTheTolerance) {
  // With a tolerance below 1, the flag values 0 and 2 are never taken as 1, so both fall back to
  // the defaults.
  ASSERT_LT(Page()->GetTolerance(), 1.0);
  const UINT beam = AddMemb(MembType::Beam, 2);
  T_MASG_D m;
  // The comma operator sets each factor in turn. The flags are set per case in the loop.
  m.momFact = 0.6, m.torFact = 0.7, m.seisFact = 1.3, m.effFact[0] = 1.1, m.effFact[1] = 1.2;
  struct Case {
    int flag;
    const char* moment;
    const char* torsion;
    const char* seismic;
    const char* effect;
  } cases[] = {
      {1, "0.6", "0.7", "1.3", "1.1, 1.2"},
      {0, "0.85", "0.4", "1", "1, 1"},
      {2, "0.85", "0.4", "1", "1, 1"},
  };
  // Assign replaces the whole record on each pass, so each case starts from the same factor values
  // and only the flags differ.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    m.momFlag = m.torFlag = m.seisFlag = m.effFlag = c.flag;
    Assign(beam, m);
    Show('m', beam);
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MOMENT_FACT"), c.moment);
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_TORSION_FACT"), c.torsion);
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SEIS_FACT"), c.seismic);
    // The two effect factors are joined with ", ". A flag that does not count gives the defaults
    // 0.85, 0.4, 1 and "1, 1".
    EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_EFFECT_FACT"), c.effect);
  }
}

// The release row of beams and braces: the leading digits of the code; a code past the
// choices selects nothing and shows nothing.
TEST_F(MembRowsTest, ReleaseCodesSelectTheirEndFixity) {
  // The release row must behave the same on both kinds, so every case runs on each.
  const UINT beam = AddMemb(MembType::Beam, 2), brace = AddMemb(MembType::Brace, 2);
  struct Case {
    const char* code;
    int sel;
    const char* text;
  } cases[] = {
      {"3", 3, "IDS_CMD_ATTR_FIXEDFIXED"}, {"", 0, "IDS_CMD_ATTR_PINEDPINED"}, {"2", 2, "IDS_CMD_ATTR_FIXEDPINED"},
      {"4x", 4, "IDS_CMD_ATTR_MEMB_VALUE"}, {"7", -1, nullptr},
  };
  // Traced cases: "3" selects 3, fixed-fixed. An empty code selects 0, pinned-pinned. "4x" is read
  // by its leading 4, the value entry. "7" is past the choices, so it selects -1 and formats to an
  // empty text.
  for (UINT key : {beam, brace})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(key) + " '" + c.code + "'");
      T_MASG_D m;
      m.release = c.code;
      m.offset = "x";  // keeps the record when the code is empty
      Assign(key, m);
      Show('m', key);
      CCmbBtnProp* r = RowOf("IDS_CMD_ATTR_MEMB_RELEASE");
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->GetSelected(), c.sel);
      // A null text stands for the empty display, so Text is never called with null.
      EXPECT_EQ(std::string(r->FormatProperty().c_str()), c.text ? Text(c.text) : "");
    }
}

// ---- connected points of every member kind ---------------------------------------------

// Every member fill prints the connected points through one text, which leaves out the
// gaps of the list; the model keeps gaps in the outlines of area members.
TEST(AttrRowText, PointNumbersLeaveOutTheGaps) {
  // The gap between 5 and 9 is dropped and the other numbers are joined with ", ".
  CUIntArray numbers;
  for (UINT n : {5u, GAP, 9u}) numbers.Add(n);
  EXPECT_EQ(std::string(AttrPointNumbersText(numbers).c_str()), "5, 9");
  numbers.RemoveAll();
  // An empty list and a list holding only a gap both give an empty text.
  EXPECT_EQ(std::string(AttrPointNumbersText(numbers).c_str()), "");
  numbers.Add(GAP);
  EXPECT_EQ(std::string(AttrPointNumbersText(numbers).c_str()), "");
}

TEST_F(MembRowsTest, ASlabsOutlineGapIsLeftOut) {
  T_MEMB_D m;
  // Story 3 and thickness 1 of the sample. The points are added directly because AddMemb cannot
  // place a gap.
  m.type = MembType::Slab, m.storyKey = 3, m.thikKey = 1;
  // Two outlines split by GAP, sharing pts[0] and pts[2].
  for (UINT p : {pts[0], pts[1], pts[2], GAP, pts[0], pts[2], pts[3]}) m.points.Add(p);
  // The key is taken before TR_Add; the test relies on it being the key the add assigns.
  const UINT slab = memb->GetNewKey();
  ASSERT_TRUE(memb->TR_Add(m));
  Show('m', slab);
  // Only the gap is dropped; the repeated points of the second outline are kept, so six numbers
  // show.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_CONNECTED_PONTS"), No(pts[0]) + ", " + No(pts[1]) + ", " + No(pts[2]) + ", " +
                                                             No(pts[0]) + ", " + No(pts[2]) + ", " + No(pts[3]));
}

// ---- walls -------------------------------------------------------------------------------

class WallRowsTest : public MembRowsTest {
 protected:
  // Each wall test gets two opening types and one wall with thickness 1.
  void SetUp() override {
    MembRowsTest::SetUp();
    // Opening types: 1.2 by 2.1 with 0.9, and 1 by 2 with 0.
    auto* twop = Table<CClassTwop>();
    T_TWOP_D t;
    t.name = "D1", t.dim1 = 1.2, t.dim2 = 2.1, t.dim3 = 0.9;
    // As with members, the new key is read before the add that uses it.
    door = twop->GetNewKey();
    ASSERT_TRUE(twop->TR_Add(t));
    t.name = "W1", t.dim1 = 1, t.dim2 = 2, t.dim3 = 0;
    window = twop->GetNewKey();
    ASSERT_TRUE(twop->TR_Add(t));
    // Design values in record order: shear 1 (yes), reinforcement 0 (no), GJRJ 7, base flag 0 and
    // base kind 2. The test below checks how each of these displays.
    wall = AddMemb(MembType::Wall, 0, 0, 1, AddDesign({1, 0, 7, 0, 2}));
  }
  // Types and positions are parallel lists: the i-th position belongs to the i-th opening type.
  // The record is keyed by the wall and is replaced if it already exists.
  void Openings(std::initializer_list<UINT> types, std::initializer_list<double> positions) {
    T_AWOP_D r;
    r.key = wall;
    for (UINT t : types) r.twop.Add(t);
    for (double p : positions) r.pos.Add(p);
    auto* awop = Table<CClassAwop>();
    ASSERT_TRUE(awop->Exist(wall) ? awop->TR_Modify(wall, r) : awop->TR_Add(wall, r));
  }
  UINT door = 0, window = 0, wall = 0;
};

TEST_F(WallRowsTest, RowsInOrderWithOneRowPerOpening) {
  // The door sits at position 3 and the window at 0.5.
  Openings({door, window}, {3, 0.5});
  Show('m', wall);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_WALL);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_WALL);
  const std::string del = std::to_string(CToolsPrePage::WM_PROPLIST_PRE_DEL);
  const std::string opening = Text("IDS_CMD_ATTR_MEMB_WALL_OPENING");
  const std::vector<std::string> items = Items();
  auto find = [&](const std::string& prefix) {
    for (const std::string& s : items)
      if (s.rfind(prefix, 0) == 0) return s;
    return std::string("<none>");
  };
  // An opening row's value is "dim1 * dim2 _ position, dim3". The door gives 1.2 * 2.1 _ 3, 0.9.
  // Openings are numbered from 1 in record order.
  EXPECT_EQ(find(opening + " : 1|"), opening + " : 1|3|1.2 * 2.1 _ 3, 0.9|32859," + del + ",34508,@14269");
  EXPECT_EQ(find(opening + " : 2|"), opening + " : 2|3|1 * 2 _ 0.5, 0|32859," + del + ",34508,@14269");
  // A wall has three stiffness factors, all 1 without assigned data.
  EXPECT_EQ(find(Text("IDS_CMD_ATTR_MEMB_STIFF_FACT") + "|"),
            Text("IDS_CMD_ATTR_MEMB_STIFF_FACT") + "|2|1, 1, 1|32899,0,34507,@14270");
  EXPECT_EQ(find(Text("IDS_CMD_ATTR_MEMB_WALL_DETAIL") + "|"),
            Text("IDS_CMD_ATTR_MEMB_WALL_DETAIL") + "|5|" + Text("IDS_CMD_ATTR_NO") + "|1|34213,0,0,@14270");
  // Labels are matched as prefixes, because opening labels carry " : n" and some others carry
  // units.
  const std::vector<std::string> labels = Labels();
  const std::vector<std::string> keys = {
      "IDS_CMD_ATTR_MEMB_ID", "IDS_CMD_ATTR_MEMB_MEMB_TYPE", "IDS_CMD_ATTR_PONT_STORY", "IDS_CMD_ATTR_MEMB_MATERIAL",
      "IDS_CMD_ATTR_MEMB_THICK", "IDS_CMD_ATTR_MEMB_LENGTH", "IDS_CMD_ATTR_MEMB_CONNECTED_PONTS",
      "IDS_CMD_ATTR_MEMB_WALL_SHEAR", "IDS_CMD_ATTR_MEMB_WALL_INFORCE", "IDS_CMD_ATTR_MEMB_WALL_GJRJ",
      "IDS_CMD_ATTR_MEMB_WALL_PROT_BASE", "IDS_CMD_ATTR_MEMB_WALL_LOAD", "IDS_CMD_ATTR_MEMB_TEMPERATURE",
      "IDS_CMD_ATTR_MEMB_OFFSET", "IDS_CMD_ATTR_MEMB_WALL_OPENING", "IDS_CMD_ATTR_MEMB_WALL_OPENING",
      "IDS_CMD_ATTR_MEMB_LVL", "IDS_CMD_ATTR_MEMB_STIFF_FACT", "IDS_CMD_ATTR_MEMB_DEC_FACT",
      "IDS_CMD_ATTR_MEMB_SEIS_FACT", "IDS_CMD_ATTR_MEMB_EFFECT_FACT", "IDS_CMD_ATTR_MEMB_WALL_DETAIL"};
  ASSERT_EQ(labels.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(labels[i].rfind(Text(keys[i].c_str()), 0), 0u) << i;
  int groups = 0;
  // Counts the group headers that are open.
  for (const std::string& s : items) groups += s.rfind("[G]", 0) == 0 && s.find("(closed)") == std::string::npos;
  EXPECT_EQ(groups, 7);

  // Design rows: shear yes, reinforcement no, GJRJ a value no entry has (AUTO); base kind 2.
  const std::string autoYesNo = Texts({"IDS_CMD_ATTR_AUTO", "IDS_CMD_ATTR_YES", "IDS_CMD_ATTR_NO"});
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_WALL_SHEAR"), autoYesNo + " @1");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_WALL_INFORCE"), autoYesNo + " @2");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_WALL_GJRJ"), autoYesNo + " @0");
  // Base kind 2 selects entry 1, the same IBOB the page reports as its protect text.
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_WALL_PROT_BASE")->GetSelected(), 1) << "base kind 2: IBOB";
  EXPECT_EQ(Page()->GetProtectText(), CString(Text("IDS_CMD_ATTR_IBOB").c_str()));
  // The six wall grades.
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_LVL")->GetChoices().GetSize(), 6);
}

TEST_F(WallRowsTest, OpeningFlagsListsAndMissingRecords) {
  const std::string del = std::to_string(CToolsPrePage::WM_PROPLIST_PRE_DEL);
  const std::string opening = Text("IDS_CMD_ATTR_MEMB_WALL_OPENING");
  // No openings: one NONE row that still offers deletion.
  Show('m', wall);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_WALL_OPENING"), Text("IDS_CMD_ATTR_NONE"));
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_WALL_OPENING")->GetButtons().vec(),
            (std::vector<UINT>{32859, CToolsPrePage::WM_PROPLIST_PRE_DEL, 34508}));
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_WALL_OPENING")->GetBitmap(), 14269);

  // The flag set with an empty list: the header, no row, then the factors.
  Openings({}, {});
  Refill();
  std::vector<std::string> items = Items();
  auto at = std::find(items.begin(), items.end(), "[G] " + opening);
  ASSERT_NE(at, items.end());
  EXPECT_EQ(*(at + 1), "[G] " + Text("IDS_CMD_ATTR_MEMB_FACT"));

  // An opening type that does not exist is refused.
  {
    T_AWOP_D r;
    r.key = wall;
    for (UINT t : {door, 999u, window}) r.twop.Add(t);
    for (double p : {1.0, 2.0, 3.0}) r.pos.Add(p);
    EXPECT_FALSE(Table<CClassAwop>()->TR_Modify(wall, r));
  }

  // The flag set in the assigned data without an opening record: the list ends with the
  // header.
  ASSERT_TRUE(Table<CClassAwop>()->TR_Del(wall));
  T_MASG_D m;
  m.openFlag = 1;
  Assign(wall, m);
  Refill();
  EXPECT_EQ(Items().back(), "[G] " + opening + " (closed)");
}

TEST_F(WallRowsTest, MaterialsDesignModesAndFactors) {
  // The concrete materials; a steel wall shows its own steel, after them, never the first.
  Show('m', wall);
  CCmbBtnProp* matl = RowOf("IDS_CMD_ATTR_MEMB_MATERIAL");
  ASSERT_NE(matl, nullptr);
  CUIntArray concrete;
  // The material choices are exactly the concrete keys, in the table's order.
  Table<CClassMatl>()->GetKeyListByType(concrete, "C");
  EXPECT_EQ(matl->GetItemDataArray().vec(), concrete.vec());
  EXPECT_EQ(matl->GetCmbItemData(), 2u) << "the applied C35";
  T_MEMB_D m;
  ASSERT_TRUE(memb->Get(wall, m));
  m.matlKey = 4;  // Q235
  ASSERT_TRUE(memb->TR_Modify(wall, m));
  Refill();
  // A material outside the concrete list is appended after it, so its index equals the number of
  // concrete keys.
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_MATERIAL")->GetSelected(), concrete.GetSize());
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_MATERIAL")->GetCmbItemData(), 4u);
  CUIntArray thiks;
  Table<CClassThik>()->GetKeyList(thiks);
  // The thickness choices are every thickness key, with no filtering.
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_THICK")->GetItemDataArray().vec(), thiks.vec());

  // Base flag 1: IBBOB whatever the kind; kind 0: NO. Wall detail 2: YES. Factors.
  struct Case {
    int flag, kind;
    int sel;
  } cases[] = {{1, 3, 5}, {0, 0, 6}, {0, 5, 4}, {0, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flag) + "," + std::to_string(c.kind));
    ASSERT_TRUE(memb->Get(wall, m));
    // Each case creates a new design record and points the wall at it, instead of editing the
    // shared one.
    m.dsgnKey = AddDesign({1, 1, 1, c.flag, c.kind});
    ASSERT_TRUE(memb->TR_Modify(wall, m));
    Refill();
    EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_WALL_PROT_BASE")->GetSelected(), c.sel);
  }
  T_MASG_D a;
  a.wallDetail = 2;
  // Only the second stiffness factor is set, so the row shows 1, 0.5, 1.
  a.stiffFlag = 1, a.wallStiff[1] = 0.5;
  a.seisFlag = 1, a.seisFact = 1.2;
  Assign(wall, a);
  Refill();
  // Wall detail 2 selects entry 0, YES.
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_WALL_DETAIL")->GetSelected(), 0);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_STIFF_FACT"), "1, 0.5, 1");
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_SEIS_FACT"), "1.2");
  // The effect flag is left unset, so the effect factors keep their defaults.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_EFFECT_FACT"), "1, 1");

  // Automatic member-type mode: YES and NO only, the base row keeps its seven, the grade
  // as a text.
  doc->SetAutoMembTypeMode(TRUE);
  Refill();
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_WALL_SHEAR"), Texts({"IDS_CMD_ATTR_YES", "IDS_CMD_ATTR_NO"}) + " @0");
  // Unlike the yes/no rows, the base row keeps all seven choices in automatic mode.
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_WALL_PROT_BASE")->GetChoices().GetSize(), 7);
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_LVL")->GetColType(), PROP_COL_TEXT_CMD);
}

// ---- slabs -------------------------------------------------------------------------------

TEST_F(MembRowsTest, SlabTypeTextsThicknessLabelsAndTheStairsConvertedThickness) {
  // The second design value picks the slab's kind: 3 roof, 2 landing, 1 stair, and none for the
  // plain slab.
  const UINT roof = AddMemb(MembType::Slab, 0, 0, 1, AddDesign({0, 3}));
  const UINT landing = AddMemb(MembType::Slab, 0, 0, 1, AddDesign({0, 2}));
  const UINT stair = AddMemb(MembType::Slab, 0, 0, 1, AddDesign({0, 1}));
  const UINT plain = AddMemb(MembType::Slab, 0, 0, 1);
  Show('m', roof);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_SLAB);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_SLAB);
  T_MATR_D r = Page()->GetAttrRecord();
  // A roof slab shows the record's own type text with the roof kind in parentheses, and keeps the
  // ordinary thickness row.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MEMB_TYPE"), std::string(r.typeText.c_str()) + "(" + Text("IDS_CMD_MEMB_TYPE_ROOF") + ")");
  EXPECT_NE(RowOf("IDS_CMD_ATTR_MEMB_THICK"), nullptr);
  EXPECT_EQ(RowStarting("IDS_CMD_CONV_THICK"), nullptr);

  Show('m', landing);
  // A landing shows the stair-slab text with the landing in parentheses. Its thickness row is the
  // pure-thickness row and the ordinary one is gone.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MEMB_TYPE"),
            Text("IDS_CMD_MEMB_TYPE_STAIR_SLAB") + "(" + Text("IDS_CMD_MEMB_TYPE_STAIR_LSPACE") + ")");
  EXPECT_NE(RowOf("IDS_CMD_PURE_THICK"), nullptr);
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_THICK"), nullptr);
  EXPECT_EQ(RowStarting("IDS_CMD_CONV_THICK"), nullptr);

  // A stair slab 0.12 thick with 0.08 more from its steps 0.28 by 0.16.
  T_STIK_D s;
  // b and h are the step sizes and extra is the added thickness.
  s.key = stair, s.b = 0.28, s.h = 0.16, s.extra = 0.08;
  ASSERT_TRUE(Table<CClassStik>()->TR_Add(stair, s));
  Show('m', stair);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MEMB_TYPE"), Text("IDS_CMD_MEMB_TYPE_STAIR_SLAB"));
  EXPECT_NE(RowOf("IDS_CMD_PURE_THICK"), nullptr);
  CCmbBtnProp* conv = RowStarting("IDS_CMD_CONV_THICK");
  ASSERT_NE(conv, nullptr);
  EXPECT_EQ(std::string(conv->GetName().c_str()), Text("IDS_CMD_CONV_THICK") + ", (b, h) [m]");
  // The converted thickness is 0.12 + 0.08 = 0.2. While flag is 0, the label names b and h and the
  // value appends them.
  EXPECT_EQ(std::string(conv->FormatProperty().c_str()), "0.2, (0.28, 0.16)");
  // On a stair slab the area row follows the converted thickness at row 6.
  EXPECT_EQ(List().GetRow(6), RowStarting("IDS_CMD_ATTR_MEMB_AREA")) << "the area after the converted thickness";
  s.flag = 1;
  ASSERT_TRUE(Table<CClassStik>()->TR_Modify(stair, s));
  Refill();
  conv = RowStarting("IDS_CMD_CONV_THICK");
  ASSERT_NE(conv, nullptr);
  // With flag 1, only the thickness shows, and the label keeps just the unit.
  EXPECT_EQ(std::string(conv->GetName().c_str()), Text("IDS_CMD_CONV_THICK") + " [m]");
  EXPECT_EQ(std::string(conv->FormatProperty().c_str()), "0.2");
  // Without its stair record: the initial values.
  ASSERT_TRUE(Table<CClassStik>()->TR_Del(stair));
  Refill();
  // Without the stair record there is nothing to add: 0.12 with zero steps.
  EXPECT_EQ(std::string(RowStarting("IDS_CMD_CONV_THICK")->FormatProperty().c_str()), "0.12, (0, 0)");

  Show('m', plain);
  r = Page()->GetAttrRecord();
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_MEMB_TYPE"), r.typeText.c_str());
  CCmbBtnProp* area = RowStarting("IDS_CMD_ATTR_MEMB_AREA");
  ASSERT_NE(area, nullptr);
  // The area of the four test points' outline.
  EXPECT_DOUBLE_EQ(area->GetValue().ToDouble(), 30.0);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_CONNECTED_PONTS"),
            No(pts[0]) + ", " + No(pts[1]) + ", " + No(pts[2]) + ", " + No(pts[3]));
}

TEST_F(MembRowsTest, SlabLoadChoicesFromTheCatalogue) {
  const UINT slab = AddMemb(MembType::Slab, 0, 0, 1);
  auto* sltp = Table<CClassSltp>();
  auto type = [&](double dead, double live) {
    T_SLTP_D t;
    t.name = "S", t.dead = dead, t.live = live;
    // Catalogue entries are printed as "dead, live".
    ASSERT_TRUE(sltp->TR_Add(t));
  };
  type(1.5, 2);
  type(3, 2);
  T_MASG_D m;
  m.slabDead = 1.5, m.slabLive = 2;
  m.offset = "x";
  Assign(slab, m);
  Show('m', slab);
  // While the load flag is 0, the row offers only the story's loads, 5 and 3.5, and the slab's own
  // 1.5 and 2 are ignored.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), "5, 3.5 @0") << "flag 0: its story's loads, which apply";
  m.slabLoadFlag = 1;
  Assign(slab, m);
  Refill();
  // With the flag set, the catalogue is offered, and the slab's 1.5, 2 matches the first entry.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), "1.5, 2,3, 2 @0");
  m.slabDead = 5;
  Assign(slab, m);
  Refill();
  // 5, 2 matches no entry, so it is appended after the catalogue and selected.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), "1.5, 2,3, 2,5, 2 @2") << "not in the catalogue: added, selected";
  type(5, 2);
  type(5, 2 + 1e-9);
  Refill();
  // Both new types equal 5, 2 within the tolerance, so the appended entry is no longer needed and
  // the last matching type, at @3, is selected.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), "1.5, 2,3, 2,5, 2,5, 2.000000001 @3") << "the last equal type";
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_SLAB_LOAD")->GetButtons().vec(), (std::vector<UINT>{33672, 0, 34588}));
}

TEST_F(MembRowsTest, SlabProtectionAndFactorGroup) {
  const std::string choices = Texts({"IDS_CMD_ATTR_AUTO", "IDS_CMD_ATTR_IBJP", "IDS_CMD_ATTR_IBLP", "IDS_CMD_ATTR_NO"});
  const UINT slab = AddMemb(MembType::Slab, 0, 0, 1, AddDesign({2}));
  // A steel slab (material 4) whose protection flag is set.
  const UINT steel = AddMemb(MembType::Slab, 0, 4, 1, AddDesign({0}, {1}));
  Show('m', slab);
  // Value 2 selects IBLP at @2 after AUTO; the set flag of the steel slab selects AUTO.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_SLAB_PROTECT"), choices + " @2");
  EXPECT_EQ(Page()->GetProtectText(), CString(Text("IDS_CMD_ATTR_IBLP").c_str()));
  // Without an uncertain-combination record there is no factor group, and the edge row ends the
  // list.
  EXPECT_EQ(Items().back().rfind(Text("IDS_CMD_ATTR_MEMB_SLAB_EDGE"), 0), 0u) << "no factor group";
  Show('m', steel);
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_SLAB_PROTECT"), choices + " @0");
  doc->SetAutoMembTypeMode(TRUE);
  Refill();
  // In automatic mode the flag no longer counts: the steel slab's value 0 selects NO at @2.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_MEMB_SLAB_PROTECT"),
            Texts({"IDS_CMD_ATTR_IBJP", "IDS_CMD_ATTR_IBLP", "IDS_CMD_ATTR_NO"}) + " @2");

  // An uncertain-combination record: the factor group, its row for concrete only.
  for (UINT key : {slab, steel}) {
    T_UCCF_D u;
    u.memb = key, u.factor = 1.4;
    ASSERT_TRUE(Table<CClassUccf>()->TR_Add(u));
  }
  Refill();
  // The steel slab is still shown, so the refill gives its factor group without the row that is
  // for concrete only.
  EXPECT_EQ(Items().back(), "[G] " + Text("IDS_CMD_ATTR_MEMB_FACT")) << "steel: an empty factor group";
  Show('m', slab);
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_UNCERT_LCOM_FCT"), "1.4");
}

// ---- braces and line members -----------------------------------------------------------

TEST_F(MembRowsTest, BraceRowsAndTheirTexts) {
  const UINT brace = AddMemb(MembType::Brace, 2);
  T_MASG_D m;
  // Both unbraced lengths are 4, and the third length is marked as absent.
  m.unbraced[0] = m.unbraced[1] = 4, m.noThird = 1;
  Assign(brace, m);
  Show('m', brace);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_BRACE);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_BRACE);
  const std::vector<std::string> keys = {
      "IDS_CMD_ATTR_MEMB_ID", "IDS_CMD_ATTR_MEMB_MEMB_TYPE", "IDS_CMD_ATTR_PONT_STORY", "IDS_CMD_ATTR_MEMB_MATERIAL",
      "IDS_CMD_ATTR_MEMB_SECTION", "IDS_CMD_ATTR_MEMB_LENGTH", "IDS_CMD_ATTR_MEMB_BETA_ANGLE",
      "IDS_CMD_ATTR_MEMB_CONNECTED_PONTS", "IDS_CMD_ATTR_MEMB_TEMPERATURE", "IDS_CMD_ATTR_MEMB_RELEASE",
      "IDS_CMD_ATTR_MEMB_LVL", "IDS_CMD_ATTR_MEMB_STIFF_FACT", "IDS_CMD_ATTR_MEMB_SEIS_FACT",
      "IDS_CMD_ATTR_MEMB_EFFECT_FACT", "IDS_CMD_ATTR_MEMB_UNBRACED_LENG", "IDS_CMD_ATTR_MEMB_LIMITING_RATIO"};
  const std::vector<std::string> labels = Labels();
  ASSERT_EQ(labels.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(labels[i].rfind(Text(keys[i].c_str()), 0), 0u) << i;
  std::vector<std::string> groups;
  for (const std::string& s : Items())
    if (s.rfind("[G]", 0) == 0) groups.push_back(s);
  EXPECT_EQ(groups, (std::vector<std::string>{"[G] " + Text("IDS_CMD_ATTR_MEMB_GENERAL"),
                                              "[G] " + Text("IDS_CMD_ATTR_MEMB_LOAD"),
                                              "[G] " + Text("IDS_CMD_ATTR_MEMB_BOUNDR_COND"),
                                              "[G] " + Text("IDS_CMD_ATTR_MEMB_FACT")}));
  // An absent third length prints as No.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_UNBRACED_LENG"), "4, 4, No");
  // A brace shows seven stiffness factors, all 1 by default.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_STIFF_FACT"), "1, 1, 1, 1, 1, 1, 1");
  m.noThird = 0, m.unbraced3 = 2.5;
  Assign(brace, m);
  Refill();
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_UNBRACED_LENG"), "4, 4, 2.5");
  ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem("kN", "mm"));
  Refill();
  // Lengths follow the unit system: 4 m shows as 4000 in millimetres.
  EXPECT_EQ(Value("IDS_CMD_ATTR_MEMB_UNBRACED_LENG"), "4000, 4000, 2500") << "lengths in the current unit";
  doc->SetAutoMembTypeMode(TRUE);
  Refill();
  EXPECT_EQ(RowOf("IDS_CMD_ATTR_MEMB_LVL")->GetColType(), PROP_COL_TEXT_CMD);
}

TEST_F(MembRowsTest, LineMemberRows) {
  T_MEMB_D m;
  // Story 3 on the third and fourth test points, added directly like the gapped slab.
  m.type = MembType::Line, m.storyKey = 3;
  m.points.Add(pts[2]);
  m.points.Add(pts[3]);
  const UINT line = memb->GetNewKey();
  ASSERT_TRUE(memb->TR_Add(m));
  Show('m', line);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_LINE);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_LINE);
  const std::vector<std::string> items = Items();
  // Eight items: the general header, five information rows, the load header and the line-load row.
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0], "[G] " + Text("IDS_CMD_ATTR_MEMB_GENERAL"));
  // The length of 6 starts this item, followed by the unit in its label.
  EXPECT_EQ(items[4].rfind(Text("IDS_CMD_ATTR_MEMB_LENGTH") + " [m]|0|6", 0), 0u) << items[4];
  EXPECT_EQ(items[5], Text("IDS_CMD_ATTR_MEMB_CONNECTED_PONTS") + "|0|" + No(pts[2]) + ", " + No(pts[3]));
  EXPECT_EQ(items[6], "[G] " + Text("IDS_CMD_ATTR_MEMB_LOAD"));
  // Without a line load, the row shows NONE.
  EXPECT_EQ(items[7], Text("IDS_CMD_ATTR_MEMB_LINE_LOAD") + "|5|" + Text("IDS_CMD_ATTR_NONE") + "|0|32912,0,34589,@14270");
}

// ---- points ------------------------------------------------------------------------------

TEST_F(MembRowsTest, PointRowsWithTheirLoadsAndDeleteButtons) {
  // The fourth test point has no member on it at first.
  const UINT lone = pts[3];
  Show('p', lone);
  EXPECT_EQ(Page()->GetShownListKind(), CToolsPrePage::LIST_PONT);
  EXPECT_EQ(Page()->GetAttrCtrl().m_nObjClass, CMembDataCtrl::OBJ_PONT);
  // The list remembers the point's key.
  EXPECT_EQ(List().GetKey(), lone);
  const UINT del = CToolsPrePage::WM_PROPLIST_PRE_DEL;
  struct Expected {
    const char* key;
    int kind;
    std::vector<UINT> buttons;
  } rows[] = {
      {"IDS_CMD_ATTR_PONT_ID", 0, {}},
      {"IDS_CMD_ATTR_PONT_STORY", 0, {}},
      {"IDS_CMD_ATTR_PONT_COORD_X", 1, {}},
      {"IDS_CMD_ATTR_PONT_COORD_Y", 1, {}},
      {"IDS_CMD_ATTR_PONT_COORD_Z", 0, {}},
      {"IDS_CMD_ATTR_PONT_CONNECTED_MEMBS", 0, {}},
      {"IDS_CMD_ATTR_PONT_DUPLICATED_PONTS", 0, {}},
      {"IDS_CMD_ATTR_PONT_POINT_LOAD", 5, {32911, 34446, del, 34511}},
      {"IDS_CMD_ATTR_PONT_SPECIFIED_DISP", 5, {32929, 34447, del, 34514}},
      {"IDS_CMD_ATTR_PONT_SUPPORT", 3, {32825, 34448, del, 34516}},
      {"IDS_CMD_ATTR_PONT_ELASTIC_LINK", 3, {33701, 34449, del, 34517}},
  };
  // The point list has exactly these rows, in this order.
  ASSERT_EQ(List().GetRowCount(), (int)std::size(rows));
  for (int i = 0; i < List().GetRowCount(); ++i) {
    CCmbBtnProp* r = List().GetRow(i);
    EXPECT_EQ(std::string(r->GetName().c_str()).rfind(Text(rows[i].key), 0), 0u) << rows[i].key;
    EXPECT_EQ((int)r->GetColType(), rows[i].kind) << rows[i].key;
    EXPECT_EQ(r->GetButtons().vec(), rows[i].buttons) << rows[i].key;
    // Only rows that have buttons carry a bitmap.
    if (!rows[i].buttons.empty()) {
      EXPECT_EQ(r->GetBitmap(), 14228) << rows[i].key;
    }
  }
  EXPECT_EQ(std::string(List().GetRow(2)->GetName().c_str()), Text("IDS_CMD_ATTR_PONT_COORD_X") + " [m]");
  // With no members, the connected-members row shows an empty text.
  EXPECT_EQ(Value("IDS_CMD_ATTR_PONT_CONNECTED_MEMBS"), "") << "no members: an empty text";
  EXPECT_EQ(Value("IDS_CMD_ATTR_PONT_ELASTIC_LINK"), "0");
  // Without loads, the load row has no choices.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_PONT_POINT_LOAD"), " @0");

  // Loads of the load cases DL (1) and LL (2); a displacement; members at the point.
  auto* ptld = Table<CClassPtld>();
  // Each load is added for the point with a load case, a kind and a count.
  auto load = [&](UINT lc, int kind, int n) {
    T_PTLD_D r;
    r.pont = lone, r.loadCase = lc, r.kind = kind, r.n = n;
    ASSERT_TRUE(ptld->TR_Add(r));
  };
  // DL is given two kind-0 loads and LL none. One kind-1 entry for LL goes to the displacement
  // row.
  load(1, 0, 2);
  load(2, 0, 0);
  load(2, 1, 1);
  const UINT beam = AddMemb(MembType::Beam, 2);
  T_MEMB_D m;
  ASSERT_TRUE(memb->Get(beam, m));
  // Moves the beam's first end onto the point, so the point has a connected member.
  m.points[0] = lone;
  ASSERT_TRUE(memb->TR_Modify(beam, m));
  T_PASG_D s;
  s.key = lone, s.support = "111000", s.link = 3;
  ASSERT_TRUE(Table<CClassPasg>()->TR_Add(lone, s));
  // A point refill uses code 102, unlike the member refill.
  Page()->SendMessage(WM_MEMBDATACTRL_CHANGED, 102);
  // A load case with a count of 0 still lists, showing NONE.
  EXPECT_EQ(Choices("IDS_CMD_ATTR_PONT_POINT_LOAD"), "DL : 2,LL : " + Text("IDS_CMD_ATTR_NONE") + " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_PONT_SPECIFIED_DISP"), "LL : 1 @0");
  EXPECT_EQ(Value("IDS_CMD_ATTR_PONT_CONNECTED_MEMBS"), std::to_string(memb->GetMembNoByKey(beam)));
  EXPECT_EQ(Value("IDS_CMD_ATTR_PONT_SUPPORT"), "111000");
  EXPECT_EQ(Value("IDS_CMD_ATTR_PONT_ELASTIC_LINK"), "3");

  // The attribute control deletes the point's loads; the refill follows its notice.
  ASSERT_TRUE(Page()->GetAttrCtrl().DeletePontData(ATRUP_PONT_LOAD));
  EXPECT_EQ(Choices("IDS_CMD_ATTR_PONT_POINT_LOAD"), " @0");
  EXPECT_EQ(Choices("IDS_CMD_ATTR_PONT_SPECIFIED_DISP"), "LL : 1 @0");
  EXPECT_EQ(List().GetKey(), lone);

  // A member fill leaves the list's key as it was.
  Show('m', beam);
  // The key stays the point's because a member fill does not set it.
  EXPECT_EQ(List().GetKey(), lone);
}

TEST_F(MembRowsTest, DuplicatedPointsShowCompactly) {
  T_PONT_D p;
  ASSERT_TRUE(pont->Get(pts[0], p));
  // Number 0 and key 0 leave the number and key to the table, so each copy gets its own.
  p.number = 0;
  std::vector<UINT> twins;
  for (int i = 0; i < 3; ++i) {
    p.key = 0;
    twins.push_back(pont->GetNewKey());
    ASSERT_TRUE(pont->TR_Add(p));
  }
  Show('p', pts[0]);
  CUIntArray keys, numbers;
  for (UINT k : twins) keys.Add(k);
  ASSERT_TRUE(pont->GetPontNoListByKey(keys, numbers));
  const std::string value = Value("IDS_CMD_ATTR_PONT_DUPLICATED_PONTS");
  // Duplicates are written without ", " between them, but the first copy's number must appear in
  // the text.
  EXPECT_EQ(value.find(", "), std::string::npos) << "the compact form: " << value;
  EXPECT_NE(value.find(std::to_string(numbers[0])), std::string::npos) << value;
}

}  // namespace
