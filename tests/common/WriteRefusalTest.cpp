// The module's one wording of a write its table refuses (CCmdWriteRefusal over the table's
// DescribeWrite): each window's rows name the key, the value and the control for a reason,
// and the first row that fits words it; checked on the material table against the
// resolved texts of the keys. Then the one way text keys load (CmdText) and the one reader
// of a leading whole number (CmdLeadingNumber).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/CCmdName.h"
#include "common/CCmdWriteRefusal.h"
#include "common/CmdLeadingNumber.h"
#include "common/CmdText.h"
#include "db/CClassBltp.h"
#include "db/CClassMatl.h"
#include "tests/common/HostDocFixture.h"
#include "ui/GMsg.h"

namespace {

std::string Str(const CString& s) { return s.c_str(); }

constexpr int kNumberEdit = 11, kNameEdit = 12, kPoissonEdit = 13;

// A dialog's words: its own key for each reason, a field's message by the field.
const CCmdWriteWord kDialogWords[] = {
    {DB_WRITE_KEY_TAKEN, "IDS_TEST_NUMBER_IN_USE_u", CMD_WRITE_NEW_KEY, kNumberEdit},
    {DB_WRITE_NAME, "IDS_TEST_NAME_INVALID", CMD_WRITE_TEXT, kNameEdit},
    {DB_WRITE_NAME_TAKEN, "IDS_TEST_NAME_IN_USE_s", CMD_WRITE_NAME, kNameEdit},
    {DB_WRITE_FIELD, "IDS_TEST_POISSON_RANGE_s", CMD_WRITE_ACCEPTS, CMD_WRITE_FIELD_CONTROL, "poisson"},
    {DB_WRITE_FIELD, "IDS_TEST_VALUE_RANGE_s", CMD_WRITE_ACCEPTS, CMD_WRITE_FIELD_CONTROL},
    {DB_WRITE_OK, "IDS_TEST_NOT_WRITTEN"},
};
// A grid's words: an empty name cell, a column's own refusal, one text for the rest.
const CCmdWriteWord kGridWords[] = {
    {DB_WRITE_NAME, "IDS_TEST_NOT_ENTERED", CMD_WRITE_EMPTY},
    {DB_WRITE_NAME_TAKEN, "IDS_TEST_GRID_NAME_IN_USE_s", CMD_WRITE_NAME},
    {DB_WRITE_FIELD, nullptr, CMD_WRITE_RULE},
    {DB_WRITE_OK, "IDS_TEST_GRID_REFUSED"},
};
// A page that tells a taken number only: anything else is the write's to meet.
const CCmdWriteWord kNumberWords[] = {
    {DB_WRITE_KEY_TAKEN, "IDS_TEST_NUMBER_IN_USE_u", CMD_WRITE_NEW_KEY, kNumberEdit},
};

// The window knows the Poisson ratio's field only: its label, a rule narrower than the
// declaration's, its edit.
const char kPoissonLabel[] = "Poisson";
CCmdNumberRule PoissonRule() {
  return CCmdNumberRule::Of<T_MATL_D>("matl1.anal.poisson").Within(DB_CRange::Closed(0.0, 0.3));
}
BOOL KnowsPoisson(const DB_CWriteRefusal& why, CCmdWriteField& f) {
  if (why.kind == DB_WRITE_NAME) {
    f.label = "Name";
    return TRUE;
  }
  if (why.field != "matl1.anal.poisson") return FALSE;
  f.label = kPoissonLabel;
  f.rule = PoissonRule();
  f.control = kPoissonEdit;
  return TRUE;
}

class WriteRefusalTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    matl = db->Table<CClassMatl>();
    ASSERT_NE(matl, nullptr);
    ASSERT_TRUE(matl->TR_Add(Matl("C30", 5)));
    ASSERT_TRUE(matl->TR_Add(Matl("C31", 6)));
  }
  static T_MATL_D Matl(const char* name, UINT key = 0) {
    T_MATL_D m;
    m.key = key;
    m.name = name;
    m.type = "C";
    m.matl1.anal.elastic = 3.0e7;
    m.matl1.anal.poisson = 0.2;
    m.matl1.anal.unitWeight = 25.0;
    return m;
  }
  CClassMatl* matl = nullptr;
};

TEST_F(WriteRefusalTest, TheTableDescribesARefusedWriteAsData) {
  T_MATL_D rec = Matl("C31");
  rec.matl1.anal.poisson = 0.5;
  DB_CWriteRefusal why = matl->DescribeWrite(5, 6, rec);
  EXPECT_EQ(why.kind, DB_WRITE_KEY_TAKEN);
  EXPECT_EQ(why.classId, matl->GetClassID());
  EXPECT_EQ(why.desc, &T_MATL_D::Desc());
  EXPECT_EQ(why.oldKey, 5u);
  EXPECT_EQ(why.newKey, 6u);
  EXPECT_EQ(Str(why.name), "C31");
  EXPECT_EQ(why.field, "") << "a key's reason names no field";
  why = matl->DescribeWrite(5, 5, rec);
  EXPECT_EQ(why.kind, DB_WRITE_NAME_TAKEN);
  rec.name = "C32";
  why = matl->DescribeWrite(5, 5, rec);
  EXPECT_EQ(why.kind, DB_WRITE_FIELD);
  EXPECT_EQ(why.field, "matl1.anal.poisson");
  EXPECT_FALSE(matl->DescribeWrite(5, 5, Matl("C32")).IsSet());
}

TEST_F(WriteRefusalTest, EachWindowWordsAReasonByItsOwnRowTheFirstThatFits) {
  const CString poissonAccepts = PoissonRule().Accepts();
  const CString elasticAccepts = CCmdNumberRule::Of<T_MATL_D>("matl1.anal.elastic").Accepts();
  T_MATL_D badPoisson = Matl("C32"), badElastic = Matl("C32"), tab = Matl("C\t1"), blank = Matl("  ");
  badPoisson.matl1.anal.poisson = 0.5;
  badElastic.matl1.anal.elastic = -1.0;
  T_MATL_D unknownType = Matl("C32");
  unknownType.type = "RC";
  struct Case {
    const char* what;
    std::span<const CCmdWriteWord> words;
    UINT oldKey, newKey;
    T_MATL_D rec;
    CString text;  // empty: the window does not tell it
    int focus;
  } cases[] = {
      {"a number in use", kDialogWords, 0, 6, Matl("C32"), GMakeMsg("IDS_TEST_NUMBER_IN_USE_u", 6u), kNumberEdit},
      {"a name in use", kDialogWords, 6, 6, Matl("C30"), GMakeMsg("IDS_TEST_NAME_IN_USE_s", "C30"), kNameEdit},
      {"a name the table does not take", kDialogWords, 6, 6, tab, GMakeMsg("IDS_TEST_NAME_INVALID"), kNameEdit},
      // A field's own row before the general one; the window's rule, where it knows the
      // field, over the declaration's.
      {"a field with a row of its own", kDialogWords, 6, 6, badPoisson,
       GMakeMsg("IDS_TEST_POISSON_RANGE_s", poissonAccepts.c_str()), kPoissonEdit},
      {"a field the window does not know", kDialogWords, 6, 6, badElastic,
       GMakeMsg("IDS_TEST_VALUE_RANGE_s", elasticAccepts.c_str()), 0},
      {"a rule of the table's own", kDialogWords, 6, 6, unknownType, GMakeMsg("IDS_TEST_NOT_WRITTEN"), 0},
      {"a record gone", kDialogWords, 9, 9, Matl("C32"), GMakeMsg("IDS_TEST_NOT_WRITTEN"), 0},
      {"a write refused for no reason named", kDialogWords, 6, 6, Matl("C32"), GMakeMsg("IDS_TEST_NOT_WRITTEN"), 0},
      // A grid: an empty name cell as its column's title, a name given but refused as
      // any other refusal; a field by its column's own refusal, where a column has it.
      {"a blank name in a grid", kGridWords, 6, 6, blank, CString("Name") + GMakeMsg("IDS_TEST_NOT_ENTERED"), 0},
      {"a refused name in a grid", kGridWords, 6, 6, tab, GMakeMsg("IDS_TEST_GRID_REFUSED"), 0},
      {"a name in use in a grid", kGridWords, 6, 6, Matl("C30"), GMakeMsg("IDS_TEST_GRID_NAME_IN_USE_s", "C30"), 0},
      {"a column's field", kGridWords, 6, 6, badPoisson, PoissonRule().RefusalMessage(kPoissonLabel), 0},
      {"a field no column has", kGridWords, 6, 6, badElastic, GMakeMsg("IDS_TEST_GRID_REFUSED"), 0},
      // Rows without a last one: what they do not name is not told.
      {"a number in use, told", kNumberWords, 0, 6, Matl("C32"), GMakeMsg("IDS_TEST_NUMBER_IN_USE_u", 6u), kNumberEdit},
      {"a name in use, not told", kNumberWords, 6, 6, Matl("C30"), CString(), 0},
  };
  for (const Case& c : cases) {
    const CCmdWriteRefusal why(matl->DescribeWrite(c.oldKey, c.newKey, c.rec), c.words, KnowsPoisson);
    EXPECT_EQ(why.IsTold(), !c.text.IsEmpty()) << c.what;
    EXPECT_EQ(Str(why.Text()), Str(c.text)) << c.what;
    EXPECT_EQ(why.Focus(), c.focus) << c.what;
  }
}

// A name longer than its field takes (a beam load type's, kNameMax bytes as the double-byte
// encoding counts them) is told by its length message where a window has that row, before
// a blank name's row; a blank name never by it; a window without the row tells its last.
TEST_F(WriteRefusalTest, ANameTooLongIsToldByItsLengthWhereAWindowHasThatRow) {
  CClassBltp* bltp = db->Table<CClassBltp>();
  ASSERT_NE(bltp, nullptr);
  const CCmdWriteWord withLength[] = {
      {DB_WRITE_NAME, nullptr, CMD_WRITE_LENGTH},
      {DB_WRITE_NAME, "IDS_TEST_NOT_ENTERED", CMD_WRITE_EMPTY},
      {DB_WRITE_OK, "IDS_TEST_GRID_REFUSED"},
  };
  const CString tooLong(std::string(T_BLTP_D::kNameMax + 1, 'L').c_str());
  const CString longest(std::string(T_BLTP_D::kNameMax, 'L').c_str());
  const CString limit = CmdText(CCmdName::kLengthKey, T_BLTP_D::kNameMax);
  struct Case {
    const char* name;
    std::span<const CCmdWriteWord> words;
    DB_WRITE_REFUSAL kind;
    CString text;
  } cases[] = {
      {tooLong.c_str(), withLength, DB_WRITE_NAME, limit},
      {" ", withLength, DB_WRITE_NAME, CString("Name") + GMakeMsg("IDS_TEST_NOT_ENTERED")},
      {"L\tL", withLength, DB_WRITE_NAME, GMakeMsg("IDS_TEST_GRID_REFUSED")},
      {tooLong.c_str(), kGridWords, DB_WRITE_NAME, GMakeMsg("IDS_TEST_GRID_REFUSED")},
      // The longest name the field takes is no refusal at all: the table writes it.
      {longest.c_str(), withLength, DB_WRITE_OK, GMakeMsg("IDS_TEST_GRID_REFUSED")},
  };
  for (const Case& c : cases) {
    T_BLTP_D rec;
    rec.name = c.name;
    const DB_CWriteRefusal described = bltp->DescribeWrite(0, 0, rec);
    EXPECT_EQ(described.kind, c.kind) << c.name;
    EXPECT_EQ(Str(CCmdWriteRefusal(described, c.words, KnowsPoisson).Text()), Str(c.text)) << c.name;
  }
}

TEST_F(WriteRefusalTest, TextKeysLoadAsTheyStandOrAsTheFormatTheirSuffixNames) {
  app->GetStrings().Set("IDS_TEST_PERCENT", "100% of %s");
  app->GetStrings().Set("IDS_TEST_PLAIN_s_u", "%s, %u");
  EXPECT_EQ(Str(CmdText("IDS_TEST_PERCENT")), "100% of %s") << "no values: the text as it stands";
  EXPECT_EQ(Str(CmdText("IDS_TEST_PLAIN_s_u", CString("C30"), 7u)), "C30, 7");
  EXPECT_EQ(Str(CmdText("IDS_TEST_PLAIN_s_u", std::string("C30"), 7u)), "C30, 7");
  EXPECT_EQ(Str(CmdText("IDS_TEST_PLAIN_s_u", "C30", 7u)), "C30, 7");
  EXPECT_EQ(Str(CmdText("IDS_TEST_UNKNOWN_d", 3)), Str(GMakeMsg("IDS_TEST_UNKNOWN_d", 3)));
  EXPECT_EQ(Str(CmdText(nullptr)), "");
  EXPECT_EQ(Str(CmdText(nullptr, 3)), "");
}

TEST(CmdLeadingNumber, ReadsTheLeadingWholeNumberHeldToItsRange) {
  struct Case {
    const char* text;
    int hi, lo, value;
  } cases[] = {
      {"2IS", INT_MAX, 0, 2},
      {"  12 and more", INT_MAX, 0, 12},
      {"\t7", 100, 0, 7},
      {"IS2", INT_MAX, 0, 0},
      {"", INT_MAX, 0, 0},
      {"250", 100, 0, 100},
      {"4294967297", INT_MAX, 0, INT_MAX},  // never wrapped
      {"99999999999999999999999", 5, 0, 5},
      {"-5", INT_MAX, 0, 0},  // no sign where the range takes no negative number
      {"+5", INT_MAX, 0, 0},
      {"-5", INT_MAX, INT_MIN, -5},
      {"+5", INT_MAX, INT_MIN, 5},
      {" -12x", INT_MAX, INT_MIN, -12},
      {"-99999999999", INT_MAX, INT_MIN, INT_MIN},
      {"-", INT_MAX, INT_MIN, 0},
      {"-9", INT_MAX, -3, -3},
      {"5", -1, -3, -1},
      {"7", -1, 0, 0},  // a range below 0 reads as 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(CmdLeadingNumber(c.text, c.hi, c.lo), c.value) << c.text << " [" << c.lo << "," << c.hi << "]";
}

}  // namespace
