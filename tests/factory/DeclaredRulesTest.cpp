// Every rule about stored data that a declaration holds - a rule across fields or records
// (DB_CRecordRule), the kinds a reference takes (Kinds, KindsBy), the range of an element
// by its record (RangeBy) - has a case here, and each case is tried three ways: a write
// that breaks it through the table (the host's `put`) is refused and writes nothing; the
// same break tried through each window that writes the table, the user's way, is refused,
// told, and writes nothing; a model file holding the break opens, tells it, and keeps it.
// A declared rule without a case fails the walk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "db/CClassMatl.h"
#include "db/CDBDoc.h"
#include "db/DBField.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CRecordRule.h"
#include "db/DB_CStore.h"
#include "db/DB_CTableRegistry.h"
#include "db/T_MATL_D.h"
#include "host/CScenarioRunner.h"

namespace fs = std::filesystem;

namespace {

// A record's fields as `put` writes them.
struct Fields {
  const char* code;
  unsigned key;
  std::vector<std::string> fields;
};

// A window's way to the break: its lines (cmdhost's), with their own expectations of what is
// told and that nothing is written.
struct Writer {
  std::string window;
  std::string lines;
};

struct RuleCase {
  std::string rule;            // DB_CRecordRule::name; "CODE.path" for a kind or an element rule
  std::vector<Fields> setup;   // written first, each taken
  Fields breaking;             // a write that breaks the rule
  std::vector<Writer> writers;
};

std::string PutLine(const Fields& f) {
  std::string line = std::string("put ") + f.code + " " + std::to_string(f.key);
  for (const std::string& w : f.fields) line += " " + w;
  return line + "\n";
}

// The declared rules: every record rule, every reference that takes some kinds only, every
// field whose elements' ranges follow the record (indexes left out of the path).
std::set<std::string> DeclaredRules() {
  std::set<std::string> ids;
  for (const DB_CRecordRule* r : DB_AllRecordRules()) ids.insert(r->name);
  for (const DB_CTableType& t : DB_CTableRegistry::All()) {
    const DB_CRecordDesc& desc = t.newStore()->GetDesc();
    for (const DB_CFlatField& f : DB_FlatFields(desc)) {
      std::string path;
      for (size_t i = 0; i < f.path.size(); ++i) {
        if (f.path[i] == '[') i = f.path.find(']', i);
        else path += f.path[i];
      }
      if (f.ref.HasKinds() || f.rangeBy) ids.insert(std::string(desc.m_code) + "." + path);
    }
  }
  return ids;
}

// A beam on the steel section (3) of the sample, of the steel material 4 of its own.
const std::vector<Fields> kSteelBeam = {
    {"PONT", 901, {"storyKey=3", "x=0", "y=0"}},
    {"PONT", 902, {"storyKey=3", "x=6", "y=0"}},
    {"MEMB", 901, {"type=201", "storyKey=3", "points=901,902", "sectKey=3", "matlKey=4"}},
};

// The material editor turning a material into another type, refused while a record names
// it where only its present type is taken.
Writer MaterialTypeChanged(unsigned matl, bool toConcrete, const char* type) {
  const std::string m = std::to_string(matl);
  return {"the material editor", "modal CModelPropMatlDlg " + m + "\n" +
                                     (toConcrete ? "  choose IDC_MP_MATL_TYPE RC\n  choose IDC_MP_CONC_GRADE C40\n"
                                                 : "  choose IDC_MP_MATL_TYPE Steel\n  choose IDC_MP_STEEL_GRADE Q390\n") +
                                     "  click IDOK\n  click IDCANCEL\nend\nexpect result 2\nexpect field MATL " + m +
                                     " type " + type + "\n"};
}

std::vector<RuleCase> Cases() {
  const char* kPlanTold = "expect message key IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules\n";
  std::vector<RuleCase> cases = {
      {"a standard floor serves the stories of one tower",
       {},
       {"STOR", 9, {"planKey=4"}},
       {{"the levels page, Add",
         std::string("modal CCmdPlanStoryDlgMain2 0\n  choose 16384 Typical2\n  click 16368\n  ") + kPlanTold +
             "  click IDC_CMD_BTN_MAIN_CLOSE\nend\nexpect count STOR 12\n"},
        {"the levels page, Insert",
         std::string("modal CCmdPlanStoryDlgMain2 0\n  tab 16391 #1\n  choose 16384 Typical1\n  rows 16377 1\n"
                     "  click 16369\n  ") +
             kPlanTold + "  click IDC_CMD_BTN_MAIN_CLOSE\nend\nexpect count STOR 12\n"},
        {"the levels page's story grid",
         std::string("modal CCmdPlanStoryDlgMain2 0\n  tab 16391 #1\n  cell 16377 1 key:IDS_WG_CMD__ADDD__Plan "
                     "Typical1\n  ") +
             kPlanTold + "  key 16377 ESCAPE\n  click IDC_CMD_BTN_MAIN_CLOSE\nend\nexpect field STOR 12 planKey 7\n"},
        {"the story page, its standard floor",
         std::string("modal CCmdPlanStoryDlgMain_Story 2\n  choose IDC_PSD_STOR_PLAN Typical1\n  ") + kPlanTold +
             "  click IDC_PSD_STOR_ADD\n  click IDCANCEL\nend\nexpect count STOR 12\n"},
        {"the story page's grid",
         std::string("modal CCmdPlanStoryDlgMain_Story 0\n  cell IDC_PSD_STOR_GRID 5 key:IDS_WG_CMD__ADDD__Plan "
                     "Typical2\n  ") +
             kPlanTold + "  key IDC_PSD_STOR_GRID ESCAPE\n  click IDCANCEL\nend\nexpect field STOR 4 planKey 3\n"}}},
      {"the released basement stories within the basement stories",
       {},
       {"MCTL", 1, {"releasedBasementStories=3"}},
       {{"the basement dialog",
         "modal CCmdPlanStoryDlgMain2 0\n  modal *\n    type IDC_CMD_EDIT_RELEASE_NUM 3\n    click IDOK\n"
         "    expect message \"The number of released basement stories must be a whole number from 0 to 1 (the "
         "basement stories).\"\n    expect state IDC_CMD_EDIT_RELEASE_NUM focus 1\n    click IDCANCEL\n  end\n"
         "  click 16392\n  click IDC_CMD_BTN_MAIN_CLOSE\nend\nexpect field MCTL 1 releasedBasementStories 0\n"},
        {"the other side: a basement count below the released stories",
         "put MCTL 1 releasedBasementStories=1\nput GRND 1 basementCount=0\nexpect field GRND 1 basementCount 1\n"}}},
      {"the basement stories within the main tower's stories",
       {},
       {"GRND", 1, {"basementCount=9"}},
       {{"the basement dialog (its field takes the main tower's stories)",
         "modal CCmdPlanStoryDlgMain2 0\n  modal *\n    type IDC_CMD_EDIT_STORY_NUM 9\n    click IDOK\n"
         "    expect state IDC_CMD_EDIT_STORY_NUM focus 1\n    click IDCANCEL\n  end\n  click 16392\n"
         "  click IDC_CMD_BTN_MAIN_CLOSE\nend\nexpect field GRND 1 basementCount 1\n"},
        {"the other side: a basement story moved to another tower",
         "put GRND 1 basementCount=7\nput STOR 2 mdulKey=2\nexpect field STOR 2 mdulKey 1\n"}}},
      {"MEMB.matlKey",
       kSteelBeam,
       {"MEMB", 901, {"matlKey=1"}},
       {MaterialTypeChanged(4, true, "S")}},
      {"MEMB.sectKey",
       kSteelBeam,
       {"MEMB", 901, {"sectKey=2"}},
       {{"the section editor",
         "modal CCMSectItemDlg 3\n  tab IDC_SECT_ITEM_TAB #0\n  type 14469 0.5\n  type 14470 0.3\n  click IDOK\n"
         "  click IDCANCEL\nend\nexpect result 2\nexpect field SECT 3 iMatlType 2\n"}}},
      {"NLLP.blk.v",
       {{"NLLP", 1, {"name=VD1", "appType=1", "linFlags=100000"}}},
       {"NLLP", 1, {"nlFlags=100000"}},  // a damper's block as initialised: Cd 0, never given
       {{"the link property editor: Dx ticked nonlinear, its parameters cancelled",
         "modal CNLLinkPrtItemDlg 0\n  type IDC_NLLP_NAME VD2\n  check IDC_NLLP_APP_FORCE 1\n"
         "  check IDC_NLLP_LIN_DX 1\n  type IDC_NLLP_STIFF_DX 1000\n  modal *\n    click IDCANCEL\n  end\n"
         "  check IDC_NLLP_NL_DX 1\n  click IDOK\n"
         "  expect message \"IDS_CMD_NUMBER_FIELD_REFUSED Dx Cd IDS_CMD_NUMBER_ACCEPTS_REAL (0,) kN\"\n"
         "  expect state IDC_NLLP_PROP_DX focus 1\n  click IDCANCEL\nend\nexpect count NLLP 1\n"}}},
      {"FIMP.param",
       {{"FIMP", 1, {"name=C30"}}},
       {"FIMP", 1, {"param[0]=-1"}},  // Kent-Park's fc' below 0
       {{"the fiber material editor",
         "modal CCMFiberMatPropItemDlg 1\n  type IDC_FIMP_KP_FC -1\n  click IDOK\n"
         "  expect state IDC_FIMP_KP_FC focus 1\n  click IDCANCEL\nend\nexpect field FIMP 1 param[0] 30000\n"}}},
      {"a fiber material's curve rises to its end",
       {{"FIMP", 1, {"name=C30"}}},
       {"FIMP", 1, {"param[4]=0.001"}},  // Kent-Park's ultimate strain before its peak's (0.002)
       {{"the fiber material editor",
         "modal CCMFiberMatPropItemDlg 1\n  type IDC_FIMP_KP_ECU 0.001\n  click IDOK\n"
         "  expect state IDC_FIMP_KP_ECU focus 1\n  click IDCANCEL\nend\nexpect field FIMP 1 param[4] 0.01\n"}}},
  };
  // The kinds of a story's, the model control's and an SRC section's material: a material of
  // another kind given, and one of the kind taken turned into another by its editor.
  CDBDoc sample(FALSE);
  sample.NewSampleModel();
  const auto* matl = sample.GetModelDB()->Table<CClassMatl>();
  for (const DB_CTableType& t : DB_CTableRegistry::All()) {
    const DB_CRecordDesc& desc = t.newStore()->GetDesc();
    for (const DB_CFlatField& f : DB_FlatFields(desc)) {
      if (!f.ref.kinds || f.ref.kindsBy) continue;
      unsigned taken = 0, other = 0;
      T_MATL_D m;
      for (unsigned k = 1; k <= 6; ++k)
        if (matl->Get(k, m)) {
          unsigned& slot = DB_CRef::Accepts(f.ref.kinds, T_MATL_D::KindOf(&m)) ? taken : other;
          if (!slot) slot = k;
        }
      const unsigned key = std::string(desc.m_code) == "STOR" ? 3u : 1u;
      EXPECT_TRUE(taken && other) << f.path;
      if (!taken || !other) continue;
      matl->Get(taken, m);
      const bool toConcrete = m.type != "C";
      cases.push_back({std::string(desc.m_code) + "." + f.path,
                       {{desc.m_code, key, {f.path + "=" + std::to_string(taken)}}},
                       {desc.m_code, key, {f.path + "=" + std::to_string(other)}},
                       {MaterialTypeChanged(taken, toConcrete, m.type.c_str())}});
    }
  }
  return cases;
}

// The first field's name and value of a break ("planKey", "4").
std::pair<std::string, std::string> FirstField(const Fields& f) {
  const std::string& w = f.fields.front();
  return {w.substr(0, w.find('=')), w.substr(w.find('=') + 1)};
}

std::string Field(CDBDoc& doc, const Fields& f) {
  DB_CDumpFilter only;
  only.bKey = TRUE;
  only.key = f.key;
  only.fields.push_back(FirstField(f).first);
  CString out, bad;
  doc.DumpTable(f.code, only, out, bad);
  return out.str();
}

TEST(DeclaredRules, EveryDeclaredRuleHasACase) {
  std::set<std::string> covered;
  for (const RuleCase& c : Cases()) covered.insert(c.rule);
  std::string missing;
  for (const std::string& id : DeclaredRules())
    if (!covered.count(id)) missing += " " + id;
  EXPECT_EQ(missing, "") << "declared rules without a case";
}

// Through the table: the break is refused and the record stays as it was.
TEST(DeclaredRules, TheTableRefusesEachBreak) {
  for (const RuleCase& c : Cases()) {
    SCOPED_TRACE(c.rule);
    CDBDoc doc(FALSE);
    doc.NewSampleModel();
    CString bad;
    for (const Fields& s : c.setup) {
      CStringArray a;
      for (const std::string& w : s.fields) a.Add(w.c_str());
      ASSERT_EQ(doc.PutRecord(s.code, s.key, a, bad), 1) << s.code << " " << bad.c_str();
    }
    const std::string before = Field(doc, c.breaking);
    CStringArray a;
    for (const std::string& w : c.breaking.fields) a.Add(w.c_str());
    EXPECT_EQ(doc.PutRecord(c.breaking.code, c.breaking.key, a, bad), 0) << PutLine(c.breaking);
    EXPECT_EQ(Field(doc, c.breaking), before) << "nothing written";
  }
}

// Through each window that writes the table: refused, told, nothing written.
TEST(DeclaredRules, EveryWindowRefusesEachBreakAndSaysSo) {
  for (const RuleCase& c : Cases()) {
    for (const Writer& w : c.writers) {
      SCOPED_TRACE(c.rule + ": " + w.window);
      std::string text = "new sample\n";
      for (const Fields& s : c.setup) text += PutLine(s);
      text += w.lines;
      CScenarioRunner runner;
      std::ostringstream out;
      const CScenarioStatus s = runner.RunText("rules.scn", text.c_str(), out);
      EXPECT_TRUE(s.IsOk()) << text << "\n" << out.str() << s.GetText().str();
      const bool told = out.str().find("message ") != std::string::npos || out.str().find("refused put") != std::string::npos;
      EXPECT_TRUE(told) << "the refusal is told\n" << out.str();
    }
  }
}

// A model file holding the break (saved before the rule) opens, the break told as a
// change of the open and kept as stored.
TEST(DeclaredRules, AModelFileHoldingABreakOpensTellingIt) {
  const fs::path dir = fs::temp_directory_path() / ("declared_rules_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "broken.zel").string();
  for (const RuleCase& c : Cases()) {
    SCOPED_TRACE(c.rule);
    CDBDoc doc(FALSE);
    doc.NewSampleModel();
    CString bad, err;
    for (const Fields& s : c.setup) {
      CStringArray a;
      for (const std::string& w : s.fields) a.Add(w.c_str());
      ASSERT_EQ(doc.PutRecord(s.code, s.key, a, bad), 1) << s.code << " " << bad.c_str();
    }
    // Written into the stored record past the table's checks, as an older model holds it.
    DB_CStoreBase* store = doc.GetModelDB()->GetStoreByCode(c.breaking.code);
    ASSERT_NE(store, nullptr);
    void* rec = const_cast<void*>(store->Record(c.breaking.key));
    ASSERT_NE(rec, nullptr);
    for (const std::string& w : c.breaking.fields) {
      const DB_CFlatField* f = DB_FindField(store->GetDesc(), w.substr(0, w.find('=')).c_str());
      ASSERT_NE(f, nullptr) << w;
      ASSERT_TRUE(DB_SetFieldText(*f, rec, w.substr(w.find('=') + 1).c_str())) << w;
    }
    const std::string broken = Field(doc, c.breaking);
    ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.c_str();
    CDBDoc other(FALSE);
    DB_COpenReport report;
    ASSERT_TRUE(other.OpenModel(path.c_str(), err, report)) << err.c_str();
    EXPECT_EQ(Field(other, c.breaking), broken) << "kept as stored";
    const bool told = std::any_of(report.notes.begin(), report.notes.end(), [&](const DB_COpenNote& n) {
      return n.code == c.breaking.code && (n.breach == DB_BREACH_RULE || n.breach == DB_BREACH_RANGE);
    });
    EXPECT_TRUE(told) << report.ChangesText().c_str();
  }
  fs::remove_all(dir);
}

}  // namespace
