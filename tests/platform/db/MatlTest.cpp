// The material table: reads by type, writes and their rules, update records, dumps,
// model files and the sample model's materials.
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "DbFixture.h"
#include "db/CClassMatl.h"
#include "db/CClassSect.h"

namespace {

namespace fs = std::filesystem;

// The fixture builds on DbTest, whose doc, db, stor and mctl members these tests use, and it fails
// at setup if the model has no material table.
class MatlTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    matl = db->Table<CClassMatl>();
    ASSERT_NE(matl, nullptr);
  }
  // With key 0 the table picks a key on add. The analysis values are filled so that a record
  // passes the write checks unless a test breaks one field on purpose.
  static T_MATL_D Matl(const char* name, const char* type, UINT key = 0) {
    T_MATL_D m;
    m.key = key;
    m.name = name;
    m.type = type;
    m.matl1.anal.elastic = 3.0e7;
    m.matl1.anal.poisson = 0.2;
    m.matl1.anal.unitWeight = 25.0;
    return m;
  }
  // The list is expected to succeed, so a table not joined to a database fails any test that calls
  // this helper.
  std::vector<UINT> ByType(const char* type) {
    CUIntArray keys;
    EXPECT_TRUE(matl->GetKeyListByType(keys, type));
    return std::vector<UINT>(keys.begin(), keys.end());
  }
  CClassMatl* matl = nullptr;
};

TEST_F(MatlTest, NewModelHasNoMaterials) {
  EXPECT_EQ(matl->GetCount(), 0);
  EXPECT_EQ(matl->GetNewKey(), 1u);
  EXPECT_TRUE(ByType("C").empty());
}

// Keys are added in the order 4, 2, 9, 3, 7; each type's list follows the table's sequence, and
// the next new key is the highest key plus one, 9 + 1 = 10.
TEST_F(MatlTest, KeyListsByTypeFollowTheSequence) {
  ASSERT_TRUE(matl->TR_Add(Arr({Matl("Q235", "S", 4), Matl("C30", "C", 2), Matl("C40/Q355", "SRC", 9),
                                Matl("C35", "C", 3), Matl("Mine", "U", 7)})));
  EXPECT_EQ(ByType("C"), (std::vector<UINT>{2, 3}));
  EXPECT_EQ(ByType("S"), (std::vector<UINT>{4}));
  EXPECT_EQ(ByType("SRC"), (std::vector<UINT>{9}));
  EXPECT_EQ(ByType("U"), (std::vector<UINT>{7}));
  EXPECT_TRUE(ByType("c").empty()) << "type codes are exact";
  EXPECT_EQ(matl->GetKey("C35"), 3u);
  EXPECT_EQ(matl->GetKey("C45"), 0u);
  EXPECT_EQ(matl->GetNewKey(), 10u);
  // Moving key 3 to the front of the sequence reorders the "C" list to 3, 2, which shows that the
  // list follows the sequence and not key order.
  ASSERT_TRUE(matl->TR_ChangeSeq(Keys({3}), 1));
  EXPECT_EQ(ByType("C"), (std::vector<UINT>{3, 2}));

  CClassMatl loose;  // not joined: nothing to list
  CUIntArray keys;
  EXPECT_FALSE(loose.GetKeyListByType(keys, "C"));
}

TEST_F(MatlTest, WritesKeepTheTableRules) {
  // The key argument wins over the record's own key of 0, and the stored record reports key 5.
  ASSERT_TRUE(matl->TR_Add(5u, Matl("C30", "C")));
  T_MATL_D got;
  ASSERT_TRUE(matl->Get(5, got));
  EXPECT_EQ(got.key, 5u);
  EXPECT_EQ(got.name, "C30");
  ASSERT_TRUE(matl->TR_Add(Matl("C31", "C", 6)));

  // Each refused write, and the reason the table gives for it, as an add and as a
  // modification of material 6.
  struct Bad {
    const char* why;
    T_MATL_D rec;
    DB_WRITE_REFUSAL reason;
    // The field is given as its dotted path inside the record and is left empty for reasons that
    // do not name a field.
    const char* field;  // of DB_WRITE_FIELD and DB_WRITE_NAME
  };
  std::vector<Bad> bad;
  // "C30" already belongs to key 5, so this name is taken both for a new record and for material
  // 6.
  bad.push_back({"duplicate name", Matl("C30", "C"), DB_WRITE_NAME_TAKEN, ""});
  bad.push_back({"empty name", Matl("", "C", 6), DB_WRITE_NAME, "name"});
  bad.push_back({"name with a tab", Matl("C\t1", "C", 6), DB_WRITE_NAME, "name"});
  // Names are refused with a tab inside them or a blank after them.
  bad.push_back({"name with a blank after it", Matl("C31 ", "C", 6), DB_WRITE_NAME, "name"});
  // Only the type codes C, S, SRC and U are accepted; "RC" and an empty type are refused as a
  // whole record.
  bad.push_back({"unknown type", Matl("X", "RC", 6), DB_WRITE_RECORD, ""});
  bad.push_back({"empty type", Matl("X", "", 6), DB_WRITE_RECORD, ""});
  T_MATL_D m = Matl("X", "S", 6);
  m.matl1.anal.elastic = -1.0;
  bad.push_back({"negative E", m, DB_WRITE_FIELD, "matl1.anal.elastic"});
  m = Matl("X", "U", 6);
  m.matl1.anal.elastic = 0.0;
  // A modulus of zero is refused even for the user type.
  bad.push_back({"no stiffness (E 0)", m, DB_WRITE_FIELD, "matl1.anal.elastic"});
  m = Matl("X", "S", 6);
  m.matl1.anal.poisson = 0.5;
  bad.push_back({"Poisson ratio 0.5", m, DB_WRITE_FIELD, "matl1.anal.poisson"});
  m = Matl("X", "SRC", 6);
  m.matl2.anal.unitWeight = -25.0;
  // For SRC the second sub-material is checked as well; it is the one the concrete values come
  // from.
  bad.push_back({"negative concrete weight", m, DB_WRITE_FIELD, "matl2.anal.unitWeight"});
  m = Matl("X", "C", 6);
  m.damping = -0.01;
  bad.push_back({"negative damping", m, DB_WRITE_FIELD, "damping"});
  m = Matl("X", "C", 6);
  m.matl1.anal.thermal = std::numeric_limits<double>::infinity();
  // Non-finite values are refused like out-of-range ones.
  bad.push_back({"infinite thermal coefficient", m, DB_WRITE_FIELD, "matl1.anal.thermal"});
  // Each bad record is tried as an add with key 0 and as a modification of key 6, first through
  // the refusal query and then through the real writes.
  for (const Bad& b : bad) {
    T_MATL_D fresh = b.rec;
    fresh.key = 0;
    for (UINT old : {0u, 6u}) {
      std::string field;
      EXPECT_EQ(matl->GetWriteRefusal(old, old, old ? b.rec : fresh, &field), b.reason) << b.why << " " << old;
      EXPECT_EQ(field, b.field) << b.why << " " << old;
    }
    EXPECT_FALSE(matl->TR_Add(fresh)) << b.why;
    EXPECT_FALSE(matl->TR_Modify(6u, b.rec)) << b.why;
  }
  // None of the refused writes reached the table, which still holds only materials 5 and 6.
  EXPECT_EQ(matl->GetCount(), 2);
  // An add with new key 0 is accepted because the table picks the key.
  EXPECT_EQ(matl->GetWriteRefusal(0, 0, Matl("X", "C")), DB_WRITE_OK);
  EXPECT_EQ(matl->GetWriteRefusal(6, 6, Matl("C31", "C")), DB_WRITE_OK) << "its own name";
  EXPECT_EQ(matl->GetWriteRefusal(0, 6, Matl("X", "C")), DB_WRITE_KEY_TAKEN);
  EXPECT_EQ(matl->GetWriteRefusal(0, DB_MAX_KEY + 1, Matl("X", "C")), DB_WRITE_KEY);
  EXPECT_EQ(matl->GetWriteRefusal(6, 5, Matl("X", "C")), DB_WRITE_KEY_TAKEN);
  // A modification cannot move a record to key 0.
  EXPECT_EQ(matl->GetWriteRefusal(6, 0, Matl("X", "C")), DB_WRITE_KEY);
  EXPECT_EQ(matl->GetWriteRefusal(9, 9, Matl("X", "C")), DB_WRITE_NO_RECORD);
  CClassMatl loose;
  // A table that is not joined to a database refuses every write before the record is looked at.
  EXPECT_EQ(loose.GetWriteRefusal(0, 0, Matl("X", "C")), DB_WRITE_NO_TABLE);
  // Deleting 6 frees that key and the name C31 for the renumbering below.
  ASSERT_TRUE(matl->TR_Del(6u));

  // Renumbering: the editor's TR_Modify (old key, new key, record).
  T_MATL_D c35 = Matl("C35", "C");
  // The record's own key of 0 is ignored; it is stored under the new key 7 and key 5 is left
  // empty.
  ASSERT_TRUE(matl->TR_Modify(5u, 7u, c35));
  EXPECT_FALSE(matl->Exist(5));
  ASSERT_TRUE(matl->Get(7, got));
  EXPECT_EQ(got.key, 7u);
  EXPECT_EQ(got.name, "C35");
  ASSERT_TRUE(matl->TR_Add(Matl("C40", "C", 8)));
  EXPECT_FALSE(matl->TR_Modify(7u, 8u, c35)) << "a key that is taken";
  // Unlike TR_Modify, this form of TR_Add overwrites a key that is already taken.
  EXPECT_TRUE(matl->TR_Add(8u, Matl("C45", "C"))) << "TR_Add (key, record) replaces";
  ASSERT_TRUE(matl->Get(8, got));
  EXPECT_EQ(got.name, "C45");

  // A single undo reverses the replacing add and brings back C40 under key 8.
  ASSERT_TRUE(doc->Undo());
  ASSERT_TRUE(matl->Get(8, got));
  EXPECT_EQ(got.name, "C40");
}

TEST_F(MatlTest, TransactionsListMaterialUpdateRecords) {
  // These tests pin the numeric values of the update codes.
  EXPECT_EQ(CClassMatl::UR_MATL_ADD, 221);
  EXPECT_EQ(CClassMatl::UR_MATL_MFS, 224);
  RecordingListener l;
  std::vector<SeenUpdate> matlNames;
  // The listener rebuilds the list on each notification, pairing every update record's code and
  // key with the material name read from its image; the name stays empty when no image can be
  // read.
  l.onCall = [&] {
    matlNames.clear();
    POSITION pos = db->GetFirstUpdatePosition();
    while (pos) {
      const DB_CUpdateRecord* r = db->GetNextUpdate(pos);
      CDataMatl image;
      SeenUpdate u{r->m_nCode, r->m_nKey, ""};
      if (db->ReadUpdateImage(r, image)) u.name = image.m_Data.name.c_str();
      matlNames.push_back(u);
    }
  };
  ASSERT_TRUE(l.ConnectDB(db));
  ASSERT_TRUE(matl->TR_Add(Matl("C30", "C", 1)));
  EXPECT_EQ(matlNames, (std::vector<SeenUpdate>{{CClassMatl::UR_MATL_ADD, 1, "C30"}}));
  // A renumbering modification yields two update records.
  ASSERT_TRUE(matl->TR_Modify(1u, 2u, Matl("C35", "C")));
  // MFD: the record after the change under its new key; MFS: the key it had.
  EXPECT_EQ(matlNames, (std::vector<SeenUpdate>{{CClassMatl::UR_MATL_MFD, 2, "C35"},
                                                {CClassMatl::UR_MATL_MFS, 1, "C30"}}));
  ASSERT_TRUE(matl->TR_Del(2u));
  EXPECT_EQ(matlNames, (std::vector<SeenUpdate>{{CClassMatl::UR_MATL_DEL, 2, "C35"}}));
  // The call count is taken before the refused write, so any notification from it would show up as
  // a difference.
  const int calls = l.calls;
  EXPECT_FALSE(matl->TR_Add(Matl("bad", "Z")));
  EXPECT_EQ(l.calls, calls) << "a refused write notifies nobody";
}

TEST_F(MatlTest, MaterialsInUseCannotBeDeleted) {
  // In the sample, story 3 takes material 6 as its SRC beam material and the model control record
  // takes 5 as its steel material; both are set again here.
  doc->NewSampleModel();
  T_STOR_D s;
  ASSERT_TRUE(stor->Get(3, s));
  s.srcBeamMatlKey = 6;
  ASSERT_TRUE(stor->TR_Modify(3u, s));
  T_MCTL_D c;
  ASSERT_TRUE(mctl->Get(c));
  c.steelMatlKey = 5;
  ASSERT_TRUE(mctl->TR_Add(c));
  EXPECT_FALSE(matl->TR_Del(6u)) << "a story assigns it";
  EXPECT_FALSE(matl->TR_Del(5u)) << "the model control record assigns it";
  // Material 1 is free but 6 is in use, so the whole list is refused, and the count stays at the
  // sample's 6.
  EXPECT_FALSE(matl->TR_Del(Keys({1, 6}))) << "all or nothing";
  EXPECT_EQ(matl->GetCount(), 6);
  EXPECT_TRUE(matl->TR_Del(Keys({1, 2})));
  s.srcBeamMatlKey = 0;
  ASSERT_TRUE(stor->TR_Modify(3u, s));
  EXPECT_TRUE(matl->TR_Del(6u)) << "free again";
}

// The dump flattens nested sub-materials into dotted field names. It quotes empty strings, prints
// 3.0e7 as 30000000, and shows damping as 0.05 even though the Matl helper never sets it.
TEST_F(MatlTest, DumpShowsNestedSubMaterials) {
  T_MATL_D m = Matl("C30", "C", 1);
  m.matl1.code = "GB50010";
  m.matl1.grade = "C30";
  ASSERT_TRUE(matl->TR_Add(m));
  CString out;
  ASSERT_TRUE(doc->DumpTable("MATL", out));
  EXPECT_EQ(out,
            "table MATL 1\n1 name=C30 type=C matl1.code=GB50010 matl1.grade=C30 matl1.anal.elastic=30000000 "
            "matl1.anal.poisson=0.2 matl1.anal.thermal=0 matl1.anal.unitWeight=25 matl1.anal.fck=0 "
            "matl1.anal.ftk=0 matl1.anal.fak=0 matl1.anal.fc=0 matl1.anal.ft=0 matl1.anal.fa=0 "
            "matl2.code=\"\" matl2.grade=\"\" matl2.anal.elastic=0 matl2.anal.poisson=0 matl2.anal.thermal=0 "
            "matl2.anal.unitWeight=0 matl2.anal.fck=0 matl2.anal.ftk=0 matl2.anal.fak=0 matl2.anal.fc=0 "
            "matl2.anal.ft=0 matl2.anal.fa=0 rebarCode=\"\" mainBarGrade=\"\" stirrupGrade=\"\" "
            "concStrength=0 mainBarStrength=0 stirrupStrength=0 steelStrength=0 damping=0.05\n");
  CString text;
  BOOL real = FALSE;
  // A field is read back by the same dotted path the dump uses; real comes back TRUE for a
  // floating-point field.
  ASSERT_TRUE(doc->GetFieldText("MATL", 1, "matl1.anal.elastic", text, real));
  EXPECT_TRUE(real);
  EXPECT_EQ(text, "30000000");
}

TEST_F(MatlTest, RecordUnitsFollowTheFieldKinds) {
  CUnitCtrl u;
  ASSERT_TRUE(u.SetUnitSystem("N", "mm"));
  T_MATL_D m = Matl("C30", "C");
  m.matl1.anal.thermal = 1e-5;
  m.damping = 0.05;
  // With N and mm, E of 3.0e7 kN/m2 divides by 1e3, and the unit weight of 25 kN/m3, that is 25e3
  // N over 1e9 mm3, becomes 25e-6. Poisson's ratio, the thermal coefficient and damping have no
  // unit and stay the same.
  DB_ConvertRecord(T_MATL_D::Desc(), &m, &u, FALSE);  // internal to current
  EXPECT_DOUBLE_EQ(m.matl1.anal.elastic, 3.0e4) << "kN/m2 to N/mm2";
  EXPECT_DOUBLE_EQ(m.matl1.anal.unitWeight, 25.0e-6) << "kN/m3 to N/mm3";
  EXPECT_DOUBLE_EQ(m.matl1.anal.poisson, 0.2);
  EXPECT_DOUBLE_EQ(m.matl1.anal.thermal, 1e-5);
  EXPECT_DOUBLE_EQ(m.damping, 0.05);
}

// The sample's materials are C30, C35 and C40 as keys 1 to 3, Q235 and Q355 as 4 and 5, and the
// SRC material as 6; each grade matches its name.
TEST_F(MatlTest, SampleModelMaterials) {
  doc->NewSampleModel();
  EXPECT_EQ(ByType("C"), (std::vector<UINT>{1, 2, 3}));
  EXPECT_EQ(ByType("S"), (std::vector<UINT>{4, 5}));
  EXPECT_EQ(ByType("SRC"), (std::vector<UINT>{6}));
  struct Row { const char* name; const char* type; double e; double w; double poisson; };
  const Row rows[] = {{"C30", "C", 3.00e7, 25.0, 0.2},   {"C35", "C", 3.15e7, 25.0, 0.2},
                      {"C40", "C", 3.25e7, 25.0, 0.2},   {"Q235", "S", 2.06e8, 78.5, 0.3},
                      {"Q355", "S", 2.06e8, 78.5, 0.3}};
  for (const Row& r : rows) {
    T_MATL_D m;
    ASSERT_TRUE(matl->Get(matl->GetKey(r.name), m)) << r.name;
    EXPECT_EQ(m.type, r.type) << r.name;
    EXPECT_EQ(m.matl1.grade, r.name);
    EXPECT_DOUBLE_EQ(m.matl1.anal.elastic, r.e) << r.name;
    EXPECT_DOUBLE_EQ(m.matl1.anal.unitWeight, r.w) << r.name;
    EXPECT_DOUBLE_EQ(m.matl1.anal.poisson, r.poisson) << r.name;
  }
  T_MATL_D c30;
  ASSERT_TRUE(matl->Get(1, c30));
  // C30 carries fc of 14.3 N/mm^2 stored as 14.3e3, the same value the standard gives.
  EXPECT_DOUBLE_EQ(c30.matl1.anal.fc, 14.3e3);
  EXPECT_EQ(c30.matl1.code, "GB50010");
  EXPECT_FALSE(doc->Undo()) << "the sample starts without history";
}

// Sub-material 1 supplies the steel values and sub-material 2 the concrete: dEsEc is 2.06e8 /
// 3.25e7, about 6.34, and dDsDc is 78.5 / 25 = 3.14.
TEST_F(MatlTest, SrcMaterialFillsTheSectionRatios) {
  doc->NewSampleModel();
  T_MATL_D src;
  ASSERT_TRUE(matl->Get(matl->GetKey("C40/Q355"), src));
  T_SECT_D sect;
  ASSERT_TRUE(matl->GetMatlInfo_ofSRCSect(src, sect));
  EXPECT_EQ(sect.Part1.nSrcMatl, src.key);
  EXPECT_DOUBLE_EQ(sect.Part1.dEsEc, 2.06e8 / 3.25e7);
  EXPECT_DOUBLE_EQ(sect.Part1.dDsDc, 78.5 / 25.0);
  EXPECT_DOUBLE_EQ(sect.Part1.dPs, 0.3);
  EXPECT_DOUBLE_EQ(sect.Part1.dPc, 0.2);
  EXPECT_EQ(sect.Part1.iSrcMatlSet, 1);

  T_MATL_D c30, noConcrete = src;
  // With no concrete modulus the call still succeeds, but the modulus ratio is left at 0 instead
  // of being divided out.
  noConcrete.matl2.anal.elastic = 0.0;
  T_SECT_D s2;
  ASSERT_TRUE(matl->GetMatlInfo_ofSRCSect(noConcrete, s2));
  EXPECT_EQ(s2.Part1.dEsEc, 0.0) << "no concrete modulus: no ratio";
  ASSERT_TRUE(matl->Get(matl->GetKey("C30"), c30));
  T_SECT_D s3;
  // A plain concrete material is refused, and the section's SRC flag stays 0.
  EXPECT_FALSE(matl->GetMatlInfo_ofSRCSect(c30, s3));
  EXPECT_EQ(s3.Part1.iSrcMatlSet, 0);
}

// Each section kind lists the materials of the matching type, in their sequence; the sample has no
// user material, so the user kind gets an empty list that still counts as success.
TEST_F(MatlTest, SectionsOfferMaterialsOfTheirKind) {
  doc->NewSampleModel();
  auto* sect = db->Table<CClassSect>();
  struct Case { int kind; std::vector<UINT> keys; };
  const Case cases[] = {{SECT_MATL_RC, {1, 2, 3}}, {SECT_MATL_STEEL, {4, 5}}, {SECT_MATL_SRC, {6}},
                        {SECT_MATL_USER, {}}};
  UINT key = 900;
  for (const Case& c : cases) {
    T_SECT_D s;
    s.key = ++key;
    s.iMatlType = c.kind;
    s.strName = "S";
    ASSERT_TRUE(sect->TR_Add(s));
    CUIntArray keys;
    EXPECT_TRUE(matl->GetKeyListBySect(key, keys)) << c.kind;
    EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), c.keys) << c.kind;
  }
  CUIntArray keys;
  EXPECT_FALSE(matl->GetKeyListBySect(12345, keys)) << "no such section";
}

TEST_F(MatlTest, ModelFileKeepsMaterials) {
  doc->NewSampleModel();
  // The directory carries the process id, so runs going on at the same time do not write the same
  // file.
  const fs::path dir = fs::temp_directory_path() / ("vur_matl_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "m.zel").string();
  CString err;
  ASSERT_TRUE(doc->SaveModel(path.c_str(), err)) << err.c_str();
  CDBDoc other(FALSE);
  ASSERT_TRUE(other.OpenModel(path.c_str(), err)) << err.c_str();
  fs::remove_all(dir);
  CString a, b;
  ASSERT_TRUE(doc->DumpTable("MATL", a));
  ASSERT_TRUE(other.DumpTable("MATL", b));
  EXPECT_EQ(a, b);
  EXPECT_EQ(other.GetRecordCount("MATL"), 6);
  auto* m2 = other.GetModelDB()->Table<CClassMatl>();
  // After reopening, the next key again follows from the highest loaded key, 6 + 1 = 7.
  EXPECT_EQ(m2->GetNewKey(), 7u);
}

}  // namespace

namespace {

// GetBaseStorK gives the lowest story of a tower: story 1 for tower 1 and story 9 for tower 2,
// while tower 7 gives 0.
TEST_F(DbTest, StoriesAssignMaterialsByMemberKind) {
  doc->NewSampleModel();
  EXPECT_EQ(stor->GetBaseStorK(1), 1u) << "the main tower's base story";
  EXPECT_EQ(stor->GetBaseStorK(2), 9u) << "another tower's lowest story";
  EXPECT_EQ(stor->GetBaseStorK(7), 0u);
  // A second SRC material, for the SRC beams.
  auto* matl = doc->GetModelDB()->Table<CClassMatl>();
  T_MATL_D src;
  ASSERT_TRUE(matl->Get(6, src));
  // This copy of material 6 under key 7 gives the SRC beams a material that differs from the SRC
  // columns.
  src.key = 7;
  src.name = "SRC7";
  ASSERT_TRUE(matl->TR_Add(src));
  T_STOR_D s;
  ASSERT_TRUE(stor->Get(1, s));
  s.colmMatlKey = 3;
  s.steelMatlKey = 4;
  s.srcColmMatlKey = 6;
  s.srcBeamMatlKey = 7;
  ASSERT_TRUE(stor->TR_Modify(1u, s));
  struct Case { int kind; UINT key; };
  // Kind 1 reads colmMatlKey, 10 reads steelMatlKey, 20 reads srcColmMatlKey and 21 reads
  // srcBeamMatlKey; kinds 2 and 99 give 0 here.
  const Case cases[] = {{1, 3}, {10, 4}, {20, 6}, {21, 7}, {2, 0}, {99, 0}};
  for (const Case& c : cases) EXPECT_EQ(stor->GetMatlK(1, c.kind), c.key) << c.kind;
  // A story that does not exist gives 0.
  EXPECT_EQ(stor->GetMatlK(77, 20), 0u);
}

}  // namespace
