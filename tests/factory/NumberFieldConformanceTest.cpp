// Every number field the dialogs bind, found through the layer's own list of bound fields
// (UiNumberFields): every dialog of the factory's tables, the exported classes the
// application builds itself and the tool windows, opened on the sample model with members
// added. For each field that the user can reach:
// - "abc", "", "1e400", "nan" and a value just past each bound are refused: one message,
//   the message the field's dialog says (its own key, else the layer's one message), the
//   focus on the field, nothing written, the window still open; a text the field's dialog
//   takes (stored as typed, held to its spin) is left to that dialog's own tests;
// - OK with nothing changed stores every value bit for bit;
// - the same physical value typed under kN and m and under N and mm stores the same value;
// - a stored value outside the field's range (kept from a model saved before the range was
//   declared), left untouched while another field changes: no message before the user
//   acts, and the commit stores the change and keeps the value bit for bit; an editor
//   opened from its list on a stored record is among the places, and a window that adds a
//   record on every OK keeps the value of the record added before.
// A window without bound fields passes by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "db/DB_CDataClass.h"
#include "tests/factory/FactoryWindows.h"

namespace {

using namespace factory_windows;

class NumberFieldConformance : public FactoryWindows {};

TEST_F(NumberFieldConformance, EveryFieldRefusesWhatItDoesNotTakeWithItsOneMessageAndWritesNothing) {
  std::vector<std::string> checked;
  for (const Place& p : Places()) {
    for (const std::string& id : FieldIds(p)) {
      SCOPED_TRACE(p.name + " field " + id);
      checked.push_back(p.name + " " + id);
      p.run(*this, [&](CWnd& w) {
        CNumberFieldInfo f;
        ASSERT_TRUE(FindField(w, id, f));
        std::vector<std::string> texts = {"abc", "", "1e400", "nan"};
        for (const std::string& t : PastBounds(f)) texts.push_back(t);
        const HWND h = w.m_hWnd;
        for (const std::string& text : texts) {
          SCOPED_TRACE("typed \"" + text + "\"");
          // What the field's dialog says it does with the text: a text it takes (stored as
          // typed, held to a spin, an empty one read as a value) is its dialog's own test.
          const std::string want = Str(f.pSet->GetNumberFieldRefusal(f.index, text.c_str()));
          if (want.empty()) continue;
          // The ground-level dialog answers a negative level above the third story as it is
          // typed, with its own message, and puts 0 in its place (its own tests).
          if (p.name == "CStoryGLevelDlg" && text[0] == '-') continue;
          const Snapshot before = Take(*doc);
          const int messages = AfxGetMessageCount();
          TypeAndCommit(w, f, text);
          ASSERT_TRUE(::IsWindow(h)) << "the window stays open";
          // A field checked as the user types tells it then, and its commit may tell more.
          if (f.moment == 0) {
            EXPECT_EQ(AfxGetMessageCount(), messages + 1) << "one message";
          } else {
            EXPECT_GE(AfxGetMessageCount(), messages + 1) << "a message";
          }
          CNumberFieldInfo now;
          ASSERT_TRUE(FindField(w, id, now));
          const AFX_MESSAGE_RECORD* first = AfxGetMessageRecord(messages);
          EXPECT_EQ(first ? Str(first->text) : std::string(), want);
          EXPECT_TRUE(UiNumberFieldHasFocus(now)) << "the focus on the field";
          EXPECT_EQ(Diff(before, Take(*doc), 0, false), "") << "nothing written";
          Restore(w, now);
        }
      });
    }
  }
  // The first dialogs converted, and windows this test opens by name, are among those checked.
  const std::string musts[] = {
      "CCmdDetailSlabDlg 16344", "CToolsDlg p0 #2", "CToolsDlg p0 #3", "CToolsDlg m1 #6", "CCmdGrndDlg 16449",
      "CModelCtrlDataDlg 1 14285", "CModelCtrlDataDlg 2 16283", "CNLLinkPrtItemDlg " + std::to_string(IDC_NLLP_WEIGHT),
      "CNLLinkPrtViscDlg " + std::to_string(IDC_NLDOF_KB), "CNLLinkPrtFricDlg " + std::to_string(IDC_NLDOF_RADIUS),
      "CCMFiberMatPropItemDlg " + std::to_string(IDC_FIMP_KP_FC), "CCmdDetailSlabDirDlg " + std::to_string(IDC_SDIR_ANGLE),
      "CCreateMembDlg2 " + std::to_string(IDC_CM_BETA), "CCreateMembDlg2 cantilever " + std::to_string(IDC_CM_CANTI_LEN),
      "CCreateMembDlg2 cantilever " + std::to_string(IDC_CM_CANTI_WIDTH),
      "creation option panel " + std::to_string(IDD_ADVOPT_MEMB_COLUMN) + " " + std::to_string(IDC_ADVOPT_BETA),
      "creation option panel " + std::to_string(IDD_ADVOPT_MEMB_BEAM) + " " + std::to_string(IDC_ADVOPT_BEAM_BETA),
      "CCMSectItemDlg 14155", "CCMSectItemDlg SRC 14415", "CCMSectScaleFactorDlg chosen 14013"};
  for (const std::string& must : musts) {
    bool found = false;
    for (const std::string& c : checked) found = found || c == must;
    EXPECT_TRUE(found) << must;
  }
}

TEST_F(NumberFieldConformance, OkWithNothingChangedStoresEveryValueBitForBit) {
  for (const Place& p : Places()) {
    SCOPED_TRACE(p.name);
    p.run(*this, [&](CWnd& w) {
      const std::vector<CNumberFieldInfo> fields = UiNumberFields(&w);
      int commit = 0;
      for (const CNumberFieldInfo& f : fields)
        if (f.kind == CNumberFieldInfo::EDIT && f.commitId) commit = f.commitId;
      if (!commit) return;
      Snapshot before = Take(*doc);
      CUserDriver u(&w);
      u.Click(u.FindControl(commit));
      Snapshot after = Take(*doc);
      // What no field shows and a window computes as it shows the record: a section's
      // display centre, which the section preview works out on the record it draws.
      for (Snapshot* s : {&before, &after})
        for (auto it = s->values.begin(); it != s->values.end();)
          it = it->first.find(" SECT ") != std::string::npos && it->first.find(".dDispCenter") != std::string::npos
                   ? s->values.erase(it)
                   : std::next(it);
      EXPECT_EQ(Diff(before, after, 0, true), "");
    });
  }
}

TEST_F(NumberFieldConformance, TheSamePhysicalValueTypedUnderKNAndMAndUnderNAndMmStoresTheSameValue) {
  for (const Place& p : Places()) {
    for (const std::string& id : FieldIds(p)) {
      SCOPED_TRACE(p.name + " field " + id);
      Snapshot stored[2];
      for (int pass = 0; pass < 2; ++pass) {
        NewModel();
        ASSERT_TRUE(pass == 0 ? doc->GetUnitCtrl()->SetUnitSystem("kN", "m") : doc->GetUnitCtrl()->SetUnitSystem("N", "mm"));
        p.run(*this, [&](CWnd& w) {
          CNumberFieldInfo f;
          ASSERT_TRUE(FindField(w, id, f));
          TypeAndCommit(w, f, Fmt(ToCurrent(f, Inside(f))));
        });
        stored[pass] = Take(*doc);
      }
      EXPECT_EQ(Diff(stored[0], stored[1], 1e-12, false), "");
    }
  }
}

// The stored value a field stands for: "DB CODE KEY path" of the one value of the model a
// value typed into it changed (typed, in internal units), with what that commit told. A
// first commit (of first) makes the record where a window writes one on its first OK; the
// second changes the one value. A window that adds a record on every OK (an add-mode
// editor) stands for the field of the records it adds: the one field in which the record
// the second commit added holds the value typed and the one the first added the first
// (added). Empty when no commit changed a single value so (a field of settings kept
// outside the model, or one whose value its dialog reworks).
struct Bound {
  std::string id;
  std::string where;
  double first = 0.0;
  double typed = 0.0;
  int messages = 0;
  bool added = false;
};

// "DB CODE KEY" of a snapshot's value ("DB CODE KEY path").
std::string RecordOf(const std::string& value) {
  size_t at = 0;
  for (int i = 0; i < 3 && at != std::string::npos; ++i) at = value.find(' ', at + (i ? 1 : 0));
  return at == std::string::npos ? value : value.substr(0, at);
}

// The records after holds that before does not ("DB CODE KEY").
std::vector<std::string> AddedRecords(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> out;
  for (const auto& kv : after.values)
    if (!before.values.count(kv.first)) {
      const std::string r = RecordOf(kv.first);
      if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
  return out;
}

// Distinct values inside the field's range to type (internal units): inside, its closed
// bounds, and steps beside the inside one.
std::vector<double> Tries(const CNumberFieldInfo& f) {
  const double in = Inside(f);
  std::vector<double> out;
  for (double v : {in, f.range.lo, f.range.hi, in + 1, in - 1, in * 0.5}) {
    const bool bound = (v == f.range.lo && f.range.loKind != DB_CRange::CLOSED) ||
                       (v == f.range.hi && f.range.hiKind != DB_CRange::CLOSED);
    if ((v != in && bound) || !f.range.Contains(v) || (f.whole && v != std::floor(v))) continue;
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  }
  return out;
}

bool SameNumber(const Snapshot::Value& v, double want) {
  double d = v.d;
  if (!v.real) {
    char* end = nullptr;
    d = std::strtod(v.text.c_str(), &end);
    if (v.text.empty() || *end) return false;
  }
  return std::fabs(d - want) <= 1e-9 * std::fmax(1.0, std::fabs(want));
}

// Values outside the range (internal units) a field may hold as stored: past each bound.
std::vector<double> Outside(const CNumberFieldInfo& f) {
  std::vector<double> out;
  const DB_CRange& r = f.range;
  if (r.loKind == DB_CRange::OPEN) out.push_back(r.lo);
  if (r.loKind == DB_CRange::CLOSED) out.push_back(f.whole ? r.lo - 1 : r.lo - std::fmax(std::fabs(r.lo), 1.0));
  if (r.hiKind == DB_CRange::OPEN) out.push_back(r.hi);
  if (r.hiKind == DB_CRange::CLOSED) out.push_back(f.whole ? r.hi + 1 : r.hi + std::fmax(std::fabs(r.hi), 1.0));
  return out;
}

TEST_F(NumberFieldConformance, AValueKeptOutsideItsRangePassesUntouchedWhileAnotherFieldChanges) {
  const std::string model = std::to_string(DB_ID_MODEL) + " ";
  std::vector<std::string> checked;
  // Types v into field id of the place and commits it; what the commit told, -1 when the
  // field is not there.
  auto commit = [](FactoryWindows& t, const Place& p, const std::string& id, double v) {
    int told = -1;
    p.run(t, [&](CWnd& w) {
      CNumberFieldInfo f;
      if (!FindField(w, id, f)) return;
      const int before = AfxGetMessageCount();
      TypeAndCommit(w, f, Fmt(ToCurrent(f, v)));
      told = AfxGetMessageCount() - before;
    });
    return told;
  };
  for (const Place& p : Places()) {
    // What each field stands for, found by typing into it.
    std::vector<Bound> bound;
    for (const std::string& id : FieldIds(p)) {
      Bound b{id, "", 0.0, 0.0, 0};
      NewModel();
      std::vector<double> tries;
      p.run(*this, [&](CWnd& w) {
        CNumberFieldInfo f;
        if (FindField(w, id, f)) tries = Tries(f);
      });
      if (tries.size() < 2) continue;
      Snapshot last = Take(*doc);
      if (commit(*this, p, id, tries[0]) < 0) continue;
      // The record the last commit added, when it added one.
      std::vector<std::string> lastAdded = AddedRecords(last, Take(*doc));
      for (size_t t = 1; b.where.empty() && t < tries.size() && t < 4; ++t) {
        const Snapshot before = Take(*doc);
        const int told = commit(*this, p, id, tries[t]);
        if (told < 0) break;
        std::vector<std::string> changed;
        const Snapshot after = Take(*doc);
        const std::vector<std::string> added = AddedRecords(before, after);
        bool other = false;
        for (const auto& [k, v] : after.values) {
          auto it = before.values.find(k);
          if (it == before.values.end()) {
            other = true;
            continue;
          }
          if (Diff({{{k, it->second}}}, {{{k, v}}}, 0, false).empty()) continue;
          if (SameNumber(v, tries[t])) changed.push_back(k);
        }
        if (!other && changed.size() == 1 && changed[0].rfind(model, 0) == 0)
          b = {id, changed[0], tries[0], tries[t], told};
        // A record added by each commit, and nothing else changed: the field of the new
        // record holding the value typed where the one added before holds the value before.
        if (b.where.empty() && changed.empty() && added.size() == 1 && lastAdded.size() == 1 &&
            added[0].rfind(model, 0) == 0) {
          std::vector<std::string> fields;
          for (const auto& [k, v] : after.values) {
            if (RecordOf(k) != added[0]) continue;
            const std::string path = k.substr(added[0].size());
            auto prev = after.values.find(lastAdded[0] + path);
            if (prev != after.values.end() && SameNumber(v, tries[t]) && SameNumber(prev->second, tries[t - 1]))
              fields.push_back(k);
          }
          if (fields.size() == 1) b = {id, fields[0], tries[t - 1], tries[t], told, true};
        }
        lastAdded = added;
      }
      bound.push_back(b);
    }
    for (const Bound& f : bound) {
      if (f.where.empty()) continue;
      // Another field of another value, whose change alone tells nothing.
      const Bound* other = nullptr;
      for (const Bound& g : bound)
        if (!other && !g.where.empty() && g.where != f.where && g.messages == 0) other = &g;
      if (!other) continue;
      std::istringstream parts(f.where.substr(model.size()));
      std::string code, path;
      UINT key = 0;
      parts >> code >> key >> path;
      NewModel();
      CNumberFieldInfo info;
      p.run(*this, [&](CWnd& w) { FindField(w, f.id, info); });
      for (double v : Outside(info)) {
        // The record as the window's first commit makes it (an add-mode editor's: the one it
        // added), then the value an older model would hold.
        NewModel();
        const Snapshot fresh = Take(*doc);
        if (commit(*this, p, f.id, f.first) < 0) break;
        if (f.added) {
          const std::vector<std::string> made = AddedRecords(fresh, Take(*doc));
          if (made.size() != 1) break;
          key = (UINT)std::stoul(made[0].substr(made[0].rfind(' ') + 1));
        }
        const std::string kept = model + code + " " + std::to_string(key) + " " + path;
        if (!StoreUnchecked(code.c_str(), key, path.c_str(), Fmt(v).c_str())) continue;
        // A value only an older model holds: its table takes the record back unchanged (a
        // value that breaks a rule no model file may break is none a model opens with).
        const DB_CStoreBase* store = db->GetStoreByCode(code.c_str());
        DB_CDataClass* table = store ? db->GetClass(store->GetDesc().m_classId) : nullptr;
        if (!table || table->PutRecord(key, [](void*) { return TRUE; }) != 1) continue;
        SCOPED_TRACE(p.name + " field " + f.id + " (" + f.where + ") kept at " + Fmt(v) + ", field " + other->id +
                     " changed");
        checked.push_back(p.name + " " + f.id);
        const Snapshot before = Take(*doc);
        AfxClearMessageLog();
        p.run(*this, [&](CWnd& w) {
          EXPECT_EQ(AfxGetMessageCount(), 0) << "no message before the user acts: "
                                             << (AfxGetMessageCount() ? Str(AfxGetMessageRecord(0)->text) : "");
          CNumberFieldInfo g;
          ASSERT_TRUE(FindField(w, other->id, g));
          TypeAndCommit(w, g, Fmt(ToCurrent(g, other->typed)));
          EXPECT_EQ(AfxGetMessageCount(), 0)
              << "what the change alone tells: " << (AfxGetMessageCount() ? Str(AfxGetMessageRecord(0)->text) : "");
        });
        const Snapshot after = Take(*doc);
        EXPECT_EQ(Diff({{{kept, before.values.at(kept)}}}, after, 0, true), "") << "the kept value kept";
        bool stored = false;
        if (other->added) {
          // An add-mode editor stores the change in the record it adds.
          const std::string otherPath = other->where.substr(RecordOf(other->where).size());
          for (const std::string& r : AddedRecords(before, after)) {
            auto it = after.values.find(r + otherPath);
            stored = stored || (it != after.values.end() && SameNumber(it->second, other->typed));
          }
        } else {
          auto it = after.values.find(other->where);
          stored = it != after.values.end() && SameNumber(it->second, other->typed);
        }
        EXPECT_TRUE(stored) << "the change stored";
        break;
      }
    }
  }
  // Windows whose fields stand for stored values, among those checked: an editor opened
  // from its list on a stored record, a window that adds a record on every OK.
  const std::string musts[] = {"CModelCtrlDataDlg 1 14285", "CCmdGrndDlg 16446",
                               "CCMFiberMatPropListDlg edit " + std::to_string(IDC_FIMP_KP_Z),
                               "CCMSectScaleFactorDlg chosen 14013"};
  for (const std::string& must : musts) {
    bool found = false;
    for (const std::string& c : checked) found = found || c == must;
    EXPECT_TRUE(found) << must;
  }
}

}  // namespace
