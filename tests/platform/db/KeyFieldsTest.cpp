// Every key field of every table says what it names, and the guards follow that one
// declaration: a record named may be neither deleted nor renumbered, a write naming no
// record (or a record of a kind the field does not take) is refused, and a record named
// where only its kind is taken keeps its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "db/CClassMatl.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/DBClassIds.h"
#include "db/DBText.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CStore.h"
#include "db/DB_CTableRegistry.h"
#include "db/SectRecord.h"

namespace {

// Whether a field's name or type marks a key: a list of whole numbers (key lists, point
// lists), a name ending in "Key" or "Keys", an n...Matl name, or a whole number named as a
// story or a load case is.
bool MarksKey(const DB_CFlatField& f) {
  if (f.type == DBF_UINTLIST) return true;
  if (f.type != DBF_UINT && f.type != DBF_INT) return false;
  std::string name = f.path.substr(f.path.rfind('.') == std::string::npos ? 0 : f.path.rfind('.') + 1);
  name = name.substr(0, name.find('['));
  auto endsWith = [&](const char* tail) {
    const std::string t = tail;
    return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
  };
  if (endsWith("Key") || endsWith("Keys") || name == "key") return true;
  if (name.size() > 5 && name[0] == 'n' && std::isupper((unsigned char)name[1]) && endsWith("Matl")) return true;
  return f.type == DBF_UINT && (endsWith("Story") || endsWith("Case"));
}

TEST(KeyFields, EveryFieldThatReadsAsAKeyDeclaresWhatItNames) {
  std::vector<UINT> tables;
  for (const DB_CTableType& t : DB_CTableRegistry::All()) tables.push_back(t.classId);
  auto registered = [&](UINT id) { return std::find(tables.begin(), tables.end(), id) != tables.end(); };
  std::string undeclared, wrong;
  for (const DB_CTableType& t : DB_CTableRegistry::All()) {
    const std::unique_ptr<DB_CStoreBase> store = t.newStore();
    const DB_CRecordDesc& desc = store->GetDesc();
    for (const DB_CFlatField& f : DB_FlatFields(desc)) {
      const std::string where = std::string(desc.m_code) + "." + f.path;
      if (MarksKey(f) && !f.ref.IsDeclared()) undeclared += " " + where;
      if (!f.ref.classId) continue;
      // What it names is a table, and the kinds it takes are kinds that table has.
      if (!registered(f.ref.classId)) wrong += " " + where + " names no table;";
      if (f.ref.kinds) {
        for (const DB_CTableType& n : DB_CTableRegistry::All())
          if (n.classId == f.ref.classId && !n.newStore()->GetDesc().m_kindOf) wrong += " " + where + " takes kinds of a table with none;";
      }
    }
  }
  EXPECT_EQ(undeclared, "") << "key fields that declare neither what they name nor NoKey";
  EXPECT_EQ(wrong, "");
}

// The texts by key (the keys themselves), so that what is told is checked by its key.
const char* KeyTexts(const char* key) { return key; }

class KeyGuards : public ::testing::Test {
 protected:
  void SetUp() override {
    DB_SetTextFunc(&KeyTexts);
    doc = std::make_unique<CDBDoc>();
    doc->NewSampleModel();
    db = doc->GetModelDB();
    matl = db->Table<CClassMatl>();
  }
  void TearDown() override { DB_SetTextFunc(nullptr); }
  BOOL Put(const char* code, UINT key, const std::vector<const char*>& fields) {
    CStringArray a;
    for (const char* f : fields) a.Add(f);
    CString bad;
    return doc->PutRecord(code, key, a, bad) == 1;
  }
  std::unique_ptr<CDBDoc> doc;
  DB_CDataBase* db = nullptr;
  CClassMatl* matl = nullptr;
};

// The sample's materials: 1..3 concrete, 4 and 5 steel (5 Q355), 6 the SRC C40/Q355.
constexpr UINT kConcrete = 1, kSteel = 5, kSrc = 6;

// A record that names a material where only some kinds are taken.
struct KindUse {
  const char* what;
  const char* code;  // the record that names it
  UINT key;
  const char* field;  // "field=" is followed by the material's key
  const char* userText;  // the user as the refusal names it
  UINT taken;  // a material of the kind the field takes
  UINT other;  // one of another kind
};

const KindUse kKindUses[] = {
    {"a story's column concrete", "STOR", 3, "colmMatlKey", "1F", kConcrete, kSteel},
    {"a story's one material", "STOR", 3, "allMatlKey", "1F", kConcrete, kSrc},
    {"a story's slab concrete", "STOR", 2, "slabMatlKey", "B1", kConcrete, kSteel},
    {"a story's steel", "STOR", 3, "steelMatlKey", "1F", kSteel, kConcrete},
    {"a story's SRC columns", "STOR", 3, "srcColmMatlKey", "1F", kSrc, kConcrete},
    {"a story's SRC beams", "STOR", 3, "srcBeamMatlKey", "1F", kSrc, kSteel},
    {"the model control's concrete", "MCTL", 1, "rcMatlKey", "", kConcrete, kSteel},
    {"the model control's SRC", "MCTL", 1, "srcMatlKey", "", kSrc, kConcrete},
    {"an SRC section's composite", "SECT", 9, "Part1.nSrcMatl", "SRC9", kSrc, kConcrete},
};

std::string FieldIs(const KindUse& u, UINT matlKey) { return std::string(u.field) + "=" + std::to_string(matlKey); }

// Each use: a material of another kind is refused; one of the kind taken is stored, and
// then the material may be neither deleted, renumbered nor given another kind, each
// refusal naming the record that keeps it; a change that keeps the kind is taken.
TEST_F(KeyGuards, AMaterialNamedWhereItsKindIsTakenStaysWholeAndOfItsKind) {
  for (const KindUse& u : kKindUses) {
    SetUp();
    std::vector<const char*> base;
    if (std::string(u.code) == "SECT") base = {"strName=SRC9", "iType=1"};
    const std::string other = FieldIs(u, u.other), taken = FieldIs(u, u.taken);
    std::vector<const char*> bad = base, good = base;
    bad.push_back(other.c_str());
    good.push_back(taken.c_str());
    EXPECT_FALSE(Put(u.code, u.key, bad)) << u.what << ": a material of another kind";
    ASSERT_TRUE(Put(u.code, u.key, good)) << u.what;
    // Delete: refused, told as the record that names it.
    T_MATL_D m;
    ASSERT_TRUE(matl->Get(u.taken, m));
    EXPECT_FALSE(matl->Del(u.taken)) << u.what;
    EXPECT_EQ(db->GetLastRefusal().kind, DB_REFUSAL_IN_USE) << u.what;
    EXPECT_EQ(db->GetLastRefusal().user.text, u.userText) << u.what;
    EXPECT_EQ(db->GetLastRefusal().field, u.field) << u.what;
    // Renumber: refused, the refusal naming the user.
    const DB_CWriteRefusal held = matl->DescribeWrite(u.taken, 99, m);
    EXPECT_EQ(held.kind, DB_WRITE_KEY_HELD) << u.what;
    EXPECT_EQ(held.use.user.text, u.userText) << u.what;
    EXPECT_FALSE(matl->TR_Modify(u.taken, 99, m)) << u.what;
    // Another kind: refused, naming the user; the same kind with other values: taken.
    T_MATL_D kind = m;
    kind.type = u.taken == kSteel ? "C" : "S";
    const DB_CWriteRefusal kept = matl->DescribeWrite(u.taken, u.taken, kind);
    EXPECT_EQ(kept.kind, DB_WRITE_KIND_HELD) << u.what;
    EXPECT_EQ(kept.use.user.text, u.userText) << u.what;
    EXPECT_EQ(kept.use.field, u.field) << u.what;
    EXPECT_FALSE(matl->TR_Modify(u.taken, kind)) << u.what;
    T_MATL_D same = m;
    same.damping = 0.04;
    EXPECT_TRUE(matl->TR_Modify(u.taken, same)) << u.what;
  }
}

// A member's own material is of the kind its section takes (section 3, steel; 2, concrete): the
// member keeps it from going and from changing kind, and keeps its section from changing
// kind; a write of the member giving it another kind is refused, as one naming a material
// of another kind than its section's.
TEST_F(KeyGuards, AMembersOwnMaterialAndSectionKeepOneKind) {
  ASSERT_TRUE(Put("PONT", 901, {"storyKey=2", "x=1", "y=2"}));
  ASSERT_TRUE(Put("PONT", 902, {"storyKey=2", "x=7", "y=2"}));
  T_MATL_D q;
  ASSERT_TRUE(matl->Get(kSteel, q));
  q.key = 9;
  q.name = "Q9";
  ASSERT_TRUE(matl->TR_Add(q));
  EXPECT_FALSE(Put("MEMB", 901, {"type=201", "storyKey=2", "points=901,902", "sectKey=2", "matlKey=9"}))
      << "a steel material on a concrete section";
  ASSERT_TRUE(Put("MEMB", 901, {"type=201", "storyKey=2", "points=901,902", "sectKey=3", "matlKey=9"}));
  EXPECT_FALSE(matl->Del(9));
  T_MATL_D m;
  ASSERT_TRUE(matl->Get(9, m));
  m.type = "C";
  const DB_CWriteRefusal held = matl->DescribeWrite(9, 9, m);
  EXPECT_EQ(held.kind, DB_WRITE_KIND_HELD);
  EXPECT_EQ(held.use.user.classId, (UINT)DB_CLASS_MEMB);
  EXPECT_EQ(held.use.user.key, 901u);
  EXPECT_FALSE(matl->TR_Modify(9, m));
  EXPECT_FALSE(Put("SECT", 3, {"iMatlType=1"})) << "the member's section turned concrete";
  EXPECT_FALSE(Put("MEMB", 901, {"sectKey=2"})) << "the member given a concrete section";
  EXPECT_TRUE(Put("MEMB", 901, {"sectKey=2", "matlKey=1"})) << "both of one kind again";
  EXPECT_TRUE(matl->TR_Modify(9, m)) << "named by nothing, the material may change kind";
}

// A write naming a material that does not exist is refused like any reference's.
TEST_F(KeyGuards, AnSrcSectionNamingNoMaterialIsRefused) {
  EXPECT_FALSE(Put("SECT", 9, {"strName=SRC9", "iType=1", "Part1.nSrcMatl=77"}));
  EXPECT_FALSE(Put("SECT", 9, {"strName=SRC9", "iType=1", "Part2.nSrcMatl=77"}));
  EXPECT_TRUE(Put("SECT", 9, {"strName=SRC9", "iType=1", "Part1.nSrcMatl=0"})) << "0 names none";
}

}  // namespace
