// Update records, notification, undo and redo, groups.
#include <cmath>
#include <map>

#include "DbFixture.h"
#include "db/CClassAwop.h"
#include "db/CClassMemb.h"
#include "db/CClassNllp.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/MembType.h"
#include "db/T_MCTL_D.h"

namespace {

class Updates : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    ASSERT_TRUE(mdul->TR_Add(Arr({Tower("A"), Tower("B")})));  // keys 2, 3
    ASSERT_TRUE(listener.ConnectDB(db));
  }
  RecordingListener listener;
  static constexpr int ADD = CClassMdul::UR_MDUL_ADD, DEL = CClassMdul::UR_MDUL_DEL,
                       MFD = CClassMdul::UR_MDUL_MFD, MFS = CClassMdul::UR_MDUL_MFS;
  static constexpr int PADD = CClassPlan::UR_PLAN_ADD, PMFD = CClassPlan::UR_PLAN_MFD,
                       PMFS = CClassPlan::UR_PLAN_MFS;
  using V = std::vector<SeenUpdate>;
};

TEST_F(Updates, EveryWriteListsItsRecordsInOrderAndTheirUndoAndRedo) {
  struct Case {
    const char* what;
    std::function<BOOL(Updates*)> write;
    V forward;
    V undo;
  };
  const Case cases[] = {
      {"add", [](Updates* t) { return t->mdul->TR_Add(Arr({Tower("C"), Tower("D")})); },
       {{ADD, 4, "C"}, {ADD, 5, "D"}}, {{DEL, 5, "D"}, {DEL, 4, "C"}}},
      {"insert", [](Updates* t) { return t->mdul->TR_Insert(Arr({Tower("C")}), 2); },
       {{ADD, 4, "C"}}, {{DEL, 4, "C"}}},
      {"modify by name", [](Updates* t) { return t->mdul->TR_Modify(CString("A"), Tower("A2")); },
       {{MFD, 2, "A2"}, {MFS, 2, "A"}}, {{MFD, 2, "A"}, {MFS, 2, "A2"}}},
      {"modify key", [](Updates* t) { return t->mdul->TR_Modify(2u, 9u, Tower("A9")); },
       {{MFD, 9, "A9"}, {MFS, 2, "A"}}, {{MFD, 2, "A"}, {MFS, 9, "A9"}}},
      {"delete", [](Updates* t) { return t->mdul->TR_Del(Keys({3, 2})); },
       {{DEL, 3, "B"}, {DEL, 2, "A"}}, {{ADD, 2, "A"}, {ADD, 3, "B"}}},
      {"change sequence", [](Updates* t) { return t->mdul->TR_ChangeSeq(Keys({3}), 1); },
       {{MFD, 3, "B"}, {MFS, 3, "B"}}, {{MFD, 3, "B"}, {MFS, 3, "B"}}},
      {"slab type", [](Updates* t) { T_PLAN_D p = Plan("Plan1"); p.slabType = 5;
                                      return t->plan->TR_ModifySlabType(CString("Plan1"), p); },
       {{PMFD, 1, "Plan1"}, {PMFS, 1, "Plan1"}}, {{PMFD, 1, "Plan1"}, {PMFS, 1, "Plan1"}}},
      {"plan add", [](Updates* t) { return t->plan->TR_Add(Plan("P")); }, {{PADD, 2, "P"}},
       {{CClassPlan::UR_PLAN_DEL, 2, "P"}}},
  };
  for (const Case& c : cases) {
    SetUp();
    std::string before = Names(mdul) + "|" + Names(plan);
    int calls = 0;
    listener.onCall = [&] { ++calls; };
    ASSERT_TRUE(c.write(this)) << c.what;
    EXPECT_EQ(calls, 1) << c.what;
    EXPECT_EQ(listener.seen, c.forward) << c.what;
    EXPECT_EQ(listener.lastHint, 3) << c.what;
    EXPECT_EQ(listener.lastDB, (UINT)DB_ID_MODEL) << c.what;
    std::string after = Names(mdul) + "|" + Names(plan);
    ASSERT_TRUE(db->Undo()) << c.what;
    EXPECT_EQ(listener.seen, c.undo) << c.what;
    EXPECT_EQ(Names(mdul) + "|" + Names(plan), before) << c.what;
    ASSERT_TRUE(db->Redo()) << c.what;
    EXPECT_EQ(listener.seen, c.forward) << c.what;
    EXPECT_EQ(Names(mdul) + "|" + Names(plan), after) << c.what;
    EXPECT_EQ(calls, 3) << c.what;
    listener.onCall = nullptr;
  }
}

TEST_F(Updates, TheListenerSeesTheChangeInsideTheCall) {
  std::string seenNames;
  listener.onCall = [&] { seenNames = Names(mdul); };
  ASSERT_TRUE(mdul->TR_Add(Tower("C")));
  EXPECT_EQ(seenNames, "Tower1,A,B,C");
  EXPECT_TRUE(db->HasUpdateRecords());
  EXPECT_FALSE(db->IsNotifying());
}

TEST_F(Updates, ARefusedWriteNotifiesNobodyAndKeepsTheLastList) {
  ASSERT_TRUE(mdul->TR_Add(Tower("C")));
  V last = listener.seen;
  int calls = listener.calls;
  int undo = db->GetUndoCount();
  EXPECT_FALSE(mdul->TR_Add(Tower("A")));
  EXPECT_FALSE(mdul->TR_Del(77u));
  EXPECT_FALSE(mdul->TR_Insert(Arr({Tower("Q")}), 0));
  EXPECT_FALSE(plan->TR_Modify(CString("none"), Plan("x")));
  EXPECT_EQ(listener.calls, calls);
  EXPECT_EQ(db->GetUndoCount(), undo);
  EXPECT_EQ(db->GetUpdateCount(), 1);
  // Nor does a write that changes nothing.
  EXPECT_TRUE(mdul->TR_Add(CArray<T_MDUL_D>()));
  EXPECT_TRUE(mdul->TR_ChangeSeq(Keys({2}), 2));
  EXPECT_EQ(listener.calls, calls);
}

TEST_F(Updates, ClearingUndoLetsGoOfTheLastList) {
  ASSERT_TRUE(mdul->TR_Add(Tower("C")));
  ASSERT_TRUE(db->HasUpdateRecords());
  db->ClearUndo();
  EXPECT_FALSE(db->HasUpdateRecords());
  EXPECT_EQ(db->GetFirstUpdatePosition(), nullptr);
  EXPECT_FALSE(db->CanUndo());
  // Asked by a listener: the list stays readable for the rest of the notification, then goes.
  std::string read;
  listener.onCall = [&] {
    db->ClearUndo();
    POSITION pos = db->GetFirstUpdatePosition();
    CDataMdul img;
    if (db->ReadUpdateImage(db->GetNextUpdate(pos), img)) read = img.m_Data.name.c_str();
  };
  ASSERT_TRUE(mdul->TR_Add(Tower("D")));
  EXPECT_EQ(read, "D");
  EXPECT_EQ(listener.seen, (V{{ADD, 5, "D"}}));
  EXPECT_FALSE(db->HasUpdateRecords());
  EXPECT_FALSE(db->CanUndo());
  // The next write lists its own records as before.
  listener.onCall = nullptr;
  ASSERT_TRUE(mdul->TR_Add(Tower("E")));
  EXPECT_EQ(listener.seen, (V{{ADD, 6, "E"}}));
  EXPECT_EQ(db->GetUpdateCount(), 1);
}

// What a listener reads of each entry, and what undo and redo put back, is the record as
// the table stores it: under the table's key, every -0 as 0, whatever the writer handed in.
TEST_F(Updates, ImagesAreTheRecordsAsStored) {
  ASSERT_TRUE(stor->TR_Add(Story("1F")));
  const UINT story = stor->GetKey("1F", 1);
  auto* pont = db->Table<CClassPont>();
  auto point = [&](double x, UINT key = 0) {
    T_PONT_D p;
    p.key = key;
    p.x = x;
    p.y = 1.0;
    p.storyKey = story;
    return p;
  };
  struct Seen {
    UINT entryKey, imageKey;
    double x;
    bool operator==(const Seen& o) const {
      return entryKey == o.entryKey && imageKey == o.imageKey && x == o.x && std::signbit(x) == std::signbit(o.x);
    }
  };
  std::vector<Seen> seen;
  listener.onCall = [&] {
    seen.clear();
    POSITION pos = db->GetFirstUpdatePosition();
    while (const DB_CUpdateRecord* r = db->GetNextUpdate(pos)) {
      CDataPont img;
      if (db->ReadUpdateImage(r, img)) seen.push_back(Seen{r->m_nKey, img.m_Data.key, img.m_Data.x});
    }
  };
  auto table = [&] {
    std::vector<Seen> all;
    pont->ForEachRecord([&](UINT k, const T_PONT_D& r) { all.push_back(Seen{k, r.key, r.x}); });
    return all;
  };
  ASSERT_TRUE(pont->TR_Add(Arr({point(1.0), point(2.0)})));  // keys 1, 2
  const struct {
    const char* what;
    std::function<BOOL()> write;
    std::vector<Seen> forward;
  } cases[] = {
      {"add", [&] { return pont->TR_Add(Arr({point(-0.0), point(5.0, 9)})); }, {{3, 3, 0.0}, {9, 9, 5.0}}},
      {"insert", [&] { return pont->TR_Insert(Arr({point(-0.0, 7)}), 1); }, {{7, 7, 0.0}}},
      {"modify", [&] { return pont->TR_Modify(1u, point(-0.0, 44)); }, {{1, 1, 0.0}, {1, 1, 1.0}}},
      {"modify key", [&] { return pont->TR_Modify(2u, 6u, point(3.0, 2)); }, {{6, 6, 3.0}, {2, 2, 2.0}}},
      {"modify array", [&] { return pont->TR_Modify(Keys({2, 1}), Arr({point(-0.0), point(8.0)})); },
       {{2, 2, 0.0}, {2, 2, 2.0}, {1, 1, 8.0}, {1, 1, 1.0}}},
      {"delete", [&] { return pont->TR_Del(Keys({1})); }, {{1, 1, 1.0}}},
  };
  for (const auto& c : cases) {
    const std::vector<Seen> before = table();
    ASSERT_TRUE(c.write()) << c.what;
    EXPECT_EQ(seen, c.forward) << c.what;
    const std::vector<Seen> after = table();
    ASSERT_TRUE(db->Undo()) << c.what;
    EXPECT_EQ(table(), before) << c.what;
    ASSERT_TRUE(db->Redo()) << c.what;
    EXPECT_EQ(seen, c.forward) << c.what;
    EXPECT_EQ(table(), after) << c.what;
    ASSERT_TRUE(db->Undo()) << c.what;
  }
  listener.onCall = nullptr;
}

// A record packed field by field reads back as it was, each field's kind of value alike.
template <class T>
void PackedReadsBack(const char* what) {
  T rec;
  rec.Initialize();
  const std::vector<DB_CFlatField>& fields = DB_FlatFields(T::Desc());
  int i = 0;
  for (const DB_CFlatField& f : fields) {
    ++i;
    CString text;
    switch (f.type) {
      case DBF_INT: text.Format("%d", -3 * i); break;
      case DBF_UINT: text.Format("%d", 7 * i); break;
      case DBF_DOUBLE: text.Format("%.17g", (i % 2 ? -1.0 : 1.0) * (i + 0.1)); break;
      case DBF_STRING: text.Format("text of field %d, longer than a short one \xc3\xbc", i); break;
      case DBF_CHARS: text = CString('1', std::min(f.charCount, 1 + i % 3)); break;
      case DBF_UINTLIST: text.Format("%d,4,%d", i, 9 * i); break;
      case DBF_REALLIST: text.Format("%g,-2.5", i + 0.5); break;
      case DBF_RECORD: break;
    }
    ASSERT_TRUE(DB_SetFieldText(f, &rec, text)) << what << " " << f.path;
  }
  std::vector<unsigned char> bytes(DB_PackedSize(fields, &rec));
  ASSERT_EQ(DB_PackRecord(fields, &rec, bytes.data()), bytes.data() + bytes.size()) << what;
  T back;
  back.Initialize();
  ASSERT_EQ(DB_UnpackRecord(fields, bytes.data(), &back), bytes.data() + bytes.size()) << what;
  CString was, is;
  DB_DumpRecord(T::Desc(), &rec, was);
  DB_DumpRecord(T::Desc(), &back, is);
  EXPECT_EQ(is, was) << what;
}

TEST(PackedRecords, ReadBackAsTheyWere) {
  PackedReadsBack<T_MEMB_D>("member: lists, a text");
  PackedReadsBack<T_MCTL_D>("model control: nested records, characters");
  PackedReadsBack<T_AWOP_D>("wall openings: a real list");
  PackedReadsBack<T_NLLP_D>("link properties: arrays of records");
  PackedReadsBack<T_SECT_D>("section: many nested fields");
}

// Members, whose journals keep their images packed: every entry's image is the record as
// the table held it before (deleted, rewritten) or holds it after (added, rewritten) the
// write, its undo or its redo (a deletion's images let go of at its undo and taken again
// at its redo), and undo and redo put back each record as it was.
TEST_F(Updates, PackedImagesAreTheRecordsAsTheTableHeldThem) {
  ASSERT_TRUE(stor->TR_Add(Story("1F")));
  const UINT story = stor->GetKey("1F", 1);
  auto* pont = db->Table<CClassPont>();
  auto* memb = db->Table<CClassMemb>();
  CArray<T_PONT_D> pts;
  for (int i = 0; i < 6; ++i) {
    T_PONT_D p;
    p.x = i, p.storyKey = story;
    pts.Add(p);
  }
  ASSERT_TRUE(pont->TR_Add(pts));  // keys 1..6
  auto member = [&](int type, std::initializer_list<UINT> points, const char* name = "", double beta = 0.0) {
    T_MEMB_D m;
    m.type = type;
    m.storyKey = story;
    for (UINT p : points) m.points.Add(p);
    m.name = name;
    m.beta = beta;
    return m;
  };
  auto dumps = [&] {
    std::map<UINT, std::string> all;
    memb->ForEachRecord([&](UINT k, const T_MEMB_D& r) {
      CString d;
      DB_DumpRecord(T_MEMB_D::Desc(), &r, d);
      d.AppendFormat(" key=%u", r.key);
      all[k] = d.c_str();
    });
    return all;
  };
  std::map<UINT, std::string> before, after;
  bool matched = true;
  listener.onCall = [&] {
    after = dumps();
    POSITION pos = db->GetFirstUpdatePosition();
    while (const DB_CUpdateRecord* r = db->GetNextUpdate(pos)) {
      CDataMemb img;
      if (!db->ReadUpdateImage(r, img)) continue;
      CString d;
      DB_DumpRecord(T_MEMB_D::Desc(), &img.m_Data, d);
      d.AppendFormat(" key=%u", img.m_Data.key);
      const int kind = r->m_nCode % 10;
      const auto& held = kind == DB_UR_ADD || kind == DB_UR_MFD ? after : before;
      auto it = held.find(r->m_nKey);
      matched = matched && img.m_nKey == r->m_nKey && it != held.end() && it->second == d.c_str();
    }
  };
  const struct {
    const char* what;
    std::function<BOOL()> write;
  } cases[] = {
      {"add", [&] { return memb->TR_Add(Arr({member(MembType::Beam, {1, 2}, "B1", -0.0), member(MembType::Slab, {1, 2, 3, 0xFFFFFFFFu, 4, 5, 6},
                                                                                     "a slab with a name past short storage")})); }},
      {"modify", [&] { T_MEMB_D m = member(MembType::Beam, {2, 3}, "", 30.0); return memb->TR_Modify(1u, m); }},
      {"modify key", [&] { return memb->TR_Modify(2u, 9u, member(MembType::Slab, {1, 2, 3})); }},
      {"modify array", [&] { return memb->TR_Modify(Keys({2, 1}), Arr({member(MembType::Beam, {4, 5}), member(MembType::Slab, {6, 5, 4})})); }},
      {"change sequence", [&] { return memb->TR_ChangeSeq(Keys({2}), 1); }},
      {"delete", [&] { return memb->TR_Del(Keys({1, 2})); }},
  };
  // The step, its list's images checked against the table around it.
  auto step = [&](const std::function<BOOL()>& f) {
    before = dumps();
    matched = true;
    return f() && matched;
  };
  ASSERT_TRUE(cases[0].write());  // keys 1, 2
  for (const auto& c : cases) {
    const std::map<UINT, std::string> unwritten = dumps();
    ASSERT_TRUE(step(c.write)) << c.what;
    const std::map<UINT, std::string> written = after;
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(step([&] { return db->Undo(); })) << c.what << round;
      EXPECT_EQ(dumps(), unwritten) << c.what << round;
      ASSERT_TRUE(step([&] { return db->Redo(); })) << c.what << round;
      EXPECT_EQ(dumps(), written) << c.what << round;
    }
    ASSERT_TRUE(db->Undo()) << c.what;
  }
  listener.onCall = nullptr;
}

// An undone deletion reads its records from the table, where the undo put them back, and
// its redo takes them from there again; a record that could not come back or was gone by
// the redo has its step skipped, as every journal does, and is read as it was or not at all.
TEST_F(Updates, AnUndoneDeletionReadsTheRecordsItPutBack) {
  const int PDEL = CClassPlan::UR_PLAN_DEL;
  ASSERT_TRUE(plan->TR_Add(Arr({Plan("P2"), Plan("P3"), Plan("P4")})));  // keys 2, 3, 4
  ASSERT_TRUE(plan->TR_Del(Keys({2, 3, 4})));
  EXPECT_EQ(listener.seen, (V{{PDEL, 2, "P2"}, {PDEL, 3, "P3"}, {PDEL, 4, "P4"}}));
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(listener.seen, (V{{PADD, 4, "P4"}, {PADD, 3, "P3"}, {PADD, 2, "P2"}}));
  // Read again after the notification, as the list stands until the next write.
  CDataPlan img;
  POSITION pos = db->GetFirstUpdatePosition();
  ASSERT_TRUE(db->ReadUpdateImage(db->GetNextUpdate(pos), img));
  EXPECT_EQ(img.m_nKey, 4u);
  EXPECT_EQ(img.m_Data.name, "P4");
  // A plain deletion between the undo and the redo: the redo skips that record, and the
  // undo after it has nothing to bring back for it.
  ASSERT_TRUE(plan->Del(3));
  ASSERT_TRUE(db->Redo());
  EXPECT_EQ(listener.seen, (V{{PDEL, 2, "P2"}, {PDEL, 3, ""}, {PDEL, 4, "P4"}}));
  EXPECT_EQ(Names(plan), "Plan1");
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(listener.seen, (V{{PADD, 4, "P4"}, {PADD, 3, ""}, {PADD, 2, "P2"}}));
  EXPECT_EQ(Names(plan), "Plan1,P2,P4");
  // An undo that cannot bring a record back (its key taken meanwhile) lists the deleted
  // record, not the one under its key now, and its redo deletes what it deleted.
  ASSERT_TRUE(db->Redo());
  ASSERT_TRUE(plan->TR_Add(Plan("P5", 5)));
  ASSERT_TRUE(plan->TR_Del(Keys({5})));
  ASSERT_TRUE(plan->Add(5, Plan("Z")));
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(listener.seen, (V{{PADD, 5, "P5"}}));
  EXPECT_EQ(Names(plan), "Plan1,Z");
}

TEST_F(Updates, WritesDuringNotificationAreRefused) {
  BOOL inner = TRUE;
  listener.onCall = [&] {
    inner = mdul->TR_Add(Tower("Inner"));
    if (inner == FALSE) inner = db->Undo();
  };
  ASSERT_TRUE(mdul->TR_Add(Tower("Outer")));
  EXPECT_FALSE(inner);
  EXPECT_EQ(mdul->GetKey("Inner"), 0u);
}

TEST_F(Updates, ListenersMayLeaveWhileNotified) {
  RecordingListener second;
  second.ConnectDB(db);
  listener.onCall = [&] { second.DisconnectDB(); };
  ASSERT_TRUE(mdul->TR_Add(Tower("C")));
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(db->GetListenerCount(), 1);
  {
    RecordingListener shortLived;
    shortLived.ConnectDB(db);
    EXPECT_EQ(db->GetListenerCount(), 2);
  }
  EXPECT_EQ(db->GetListenerCount(), 1);
  // A listener outliving its document is disconnected, not left dangling.
  RecordingListener outlives;
  {
    CDBDoc other(FALSE);
    outlives.ConnectDB(other.GetModelDB());
  }
  EXPECT_EQ(outlives.GetConnectedDB(), nullptr);
}

TEST_F(Updates, ReadUpdateImageChecksTheTable) {
  ASSERT_TRUE(mdul->TR_Modify(CString("A"), Tower("A2")));
  POSITION pos = db->GetFirstUpdatePosition();
  const DB_CUpdateRecord* r = db->GetNextUpdate(pos);
  ASSERT_NE(r, nullptr);
  CDataStor wrong;
  EXPECT_FALSE(db->ReadUpdateImage(r, wrong));
  CDataMdul img;
  ASSERT_TRUE(db->ReadUpdateImage(r, img));
  EXPECT_EQ(img.m_nKey, 2u);
  EXPECT_EQ(img.m_Data.name, "A2");
  int code;
  UINT key;
  EXPECT_TRUE(db->GetNextUpdate(pos, code, key));
  EXPECT_EQ(code, (int)CClassMdul::UR_MDUL_MFS);
  EXPECT_EQ(pos, nullptr);
  EXPECT_FALSE(db->GetNextUpdate(pos, code, key));
}

TEST_F(Updates, UndoRedoStacks) {
  EXPECT_EQ(db->GetUndoCount(), 1);
  ASSERT_TRUE(mdul->TR_Add(Tower("C")));
  ASSERT_TRUE(mdul->TR_Add(Tower("D")));
  EXPECT_TRUE(db->Undo());
  EXPECT_TRUE(db->Undo());
  EXPECT_EQ(Names(mdul), "Tower1,A,B");
  EXPECT_EQ(db->GetRedoCount(), 2);
  // A new write drops what could be redone.
  ASSERT_TRUE(mdul->TR_Add(Tower("E")));
  EXPECT_FALSE(db->Redo());
  EXPECT_EQ(mdul->GetKey("E"), 4u);  // undo gave the keys back
  EXPECT_TRUE(db->Undo());
  EXPECT_TRUE(db->Undo());
  EXPECT_FALSE(db->Undo());
  EXPECT_EQ(Names(mdul), "Tower1");
  EXPECT_EQ(mdul->GetNewKey(), 2u);
}

TEST_F(Updates, AGroupIsOneStepWithOneList) {
  ASSERT_TRUE(db->BeginGroup());
  ASSERT_TRUE(mdul->TR_Add(Tower("C")));
  ASSERT_TRUE(plan->TR_Add(Plan("P")));
  ASSERT_TRUE(mdul->TR_Modify(CString("A"), Tower("A2")));
  EXPECT_EQ(listener.calls, 0);
  ASSERT_TRUE(db->CommitGroup());
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(listener.seen, (V{{ADD, 4, "C"}, {PADD, 2, "P"}, {MFD, 2, "A2"}, {MFS, 2, "A"}}));
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(listener.seen, (V{{MFD, 2, "A"}, {MFS, 2, "A2"}, {CClassPlan::UR_PLAN_DEL, 2, "P"}, {DEL, 4, "C"}}));
  EXPECT_EQ(Names(mdul), "Tower1,A,B");
  EXPECT_EQ(Names(plan), "Plan1");
}

TEST_F(Updates, ARolledBackGroupLeavesNoTrace) {
  int undo = db->GetUndoCount();
  ASSERT_TRUE(db->BeginGroup());
  ASSERT_TRUE(mdul->TR_Add(Tower("C")));
  ASSERT_TRUE(db->BeginGroup());  // nested
  EXPECT_FALSE(mdul->TR_Add(Tower("C")));
  db->RollbackGroup();
  // The inner rollback fails the outer group: still open, its writes undone, the commit
  // refused.
  EXPECT_TRUE(db->InGroup());
  EXPECT_EQ(Names(mdul), "Tower1,A,B");
  EXPECT_FALSE(db->CommitGroup());
  EXPECT_FALSE(db->InGroup());
  EXPECT_EQ(Names(mdul), "Tower1,A,B");
  EXPECT_EQ(mdul->GetNewKey(), 4u);
  EXPECT_EQ(listener.calls, 0);
  EXPECT_EQ(db->GetUndoCount(), undo);
}

}  // namespace
