// The labels of the fields the open's report names (IDS_DB_FIELD_<CODE>_<PATH> in the host's
// string table, DB_FieldLabel): each names a field of its table, and the report names a
// field by its label, else by its path.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "db/CDBDoc.h"
#include "db/DBText.h"
#include "db/DB_COpenReport.h"
#include "db/DB_CStore.h"
#include "host/CHostApp.h"

namespace {

const char kBuiltIn[] =
#include "host/strings.inc"
    ;

// A flat field's path as its label's key writes it: dots as underscores, no indexes.
std::string KeyPath(const std::string& path) {
  std::string k;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '[') i = path.find(']', i);
    else k += path[i] == '.' ? '_' : path[i];
  }
  return k;
}

TEST(FieldLabels, EveryLabelNamesAFieldOfItsTable) {
  CDBDoc doc(FALSE);
  std::istringstream lines(kBuiltIn);
  const std::string prefix = "IDS_DB_FIELD_";
  int labels = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    ++labels;
    const std::string key = line.substr(0, line.find('\t'));
    const std::string rest = key.substr(prefix.size());
    const std::string code = rest.substr(0, rest.find('_')), path = rest.substr(rest.find('_') + 1);
    const DB_CStoreBase* store = doc.GetModelDB()->GetStoreByCode(code.c_str());
    ASSERT_NE(store, nullptr) << key << ": no table " << code;
    bool found = false;
    for (const DB_CFlatField& f : DB_FlatFields(store->GetDesc())) found = found || KeyPath(f.path) == path;
    EXPECT_TRUE(found) << key << ": no field " << path << " in " << code;
  }
  EXPECT_GT(labels, 0);
}

// Every field the open's review can name to the user has a label: a range of input (a
// value kept as stored), a name (mended), a reference (released, or the one a damaged
// file breaks), a range a model cannot be read without (the one a damaged file breaks).
TEST(FieldLabels, EveryFieldTheOpenCanNameHasALabel) {
  CHostApp app;
  CDBDoc doc(FALSE);
  std::string unlabelled;
  for (DB_CStoreBase* store : doc.GetModelDB()->GetStores()) {
    const DB_CRecordDesc& desc = store->GetDesc();
    for (const DB_CFlatField& f : DB_FlatFields(desc)) {
      if (!f.HasRange() && !f.nameRule.IsSet() && !f.ref.IsSet()) continue;
      const std::string key = "IDS_DB_FIELD_" + std::string(desc.m_code) + "_" + KeyPath(f.path);
      const CString label = DB_LoadText(key.c_str());
      if ((label.IsEmpty() || label.str().rfind("IDS_DB_FIELD_", 0) == 0) && unlabelled.find(" " + key + " ") == std::string::npos)
        unlabelled += " " + key + " ";
    }
  }
  EXPECT_EQ(unlabelled, "") << "fields the open names by their path";
}

TEST(FieldLabels, TheReportNamesAFieldByItsLabelElseByItsPath) {
  CHostApp app;
  const struct {
    const char* code;
    const char* path;
    const char* shown;
  } cases[] = {
      {"MCTL", "midBeamFactor", "middle beam stiffness factor"},
      {"STOR", "planKey", "standard floor"},
      {"SECT", "strName", "name"},
      {"PLAN", "stiffFactors[1]", "stiffness factor[1]"},  // an element: its index kept
      {"LDTP", "items[2].loadCase", "load case[2]"},
      // Kept values an older model holds, named as the user knows them.
      {"NLLP", "weight", "weight"},
      {"NLLP", "dyDist", "Dy shear spring location"},
      {"ACTL", "cpuCount", "CPU count"},
      {"ACTL", "memSize", "memory size"},
      {"SECT", "Part1.BaseA.dSize[4]", "section size[4]"},
      {"GRND", "basementCount", "basement count"},
      {"MATL", "matl2.anal.poisson", "concrete Poisson ratio"},
      {"SECT", "Part1.BaseB.Stiff.Izz", "second section Izz"},
      {"MCTL", "wallOpening.noEdgeOpenHeight", "no boundary elements: height H2"},
      {"PTLD", "n", "number of values"},                   // a key that reads as a suffix
      {"MEMB", "beta", "beta"},                            // a field the open never names: the path
  };
  for (const auto& c : cases) EXPECT_EQ(DB_FieldLabel(c.code, c.path).str(), c.shown) << c.code << " " << c.path;

  DB_COpenNote kept;
  kept.breach = DB_BREACH_RANGE;
  kept.classId = DB_CLASS_PZEF;
  kept.code = "PZEF";
  kept.field = "beamFactor";
  kept.value = 1.5;
  kept.range = DB_CRange::Fraction();
  EXPECT_EQ(kept.Text().str(), "rigid-zone factors: beam rigid-zone factor 1.5 kept as stored, outside [0,1].");
  // A member name mended tells the members that followed it in the same line.
  DB_COpenNote name;
  name.breach = DB_BREACH_NAME;
  name.classId = DB_CLASS_NAME;
  name.code = "NAME";
  name.record = "W1";
  name.field = "name";
  name.was = " W1 ";
  name.now = "W1";
  EXPECT_EQ(name.Text().str(), "member name W1: name was \" W1 \", is now \"W1\".");
  name.followers = 2;
  name.followerClassId = DB_CLASS_MEMB;
  EXPECT_EQ(name.Text().str(), "member name W1: name was \" W1 \", is now \"W1\", and 2 member records with it.");
  DB_CModelDamage damage;
  damage.breach = DB_BREACH_REFERENCE;
  damage.classId = DB_CLASS_STOR;
  damage.code = "STOR";
  damage.bKey = TRUE;
  damage.key = 3;
  damage.record = "1F";
  damage.field = "planKey";
  damage.value = "99";
  damage.named = DB_KindText(DB_CLASS_PLAN);
  EXPECT_EQ(damage.Text().str(),
            "The model file is damaged and cannot be read: the story 1F has as its standard floor the standard floor 99, "
            "which does not exist.");
}

}  // namespace
