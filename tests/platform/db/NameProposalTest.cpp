// The names opening a model file gives records whose names are missing or repeated: as
// each table's editor names a new record, else the record grids' first free name; a
// repeated name suffixed, numbered as the levels page numbers new names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "db/DBClassIds.h"
#include "db/DBText.h"
#include "db/DB_CNameProposal.h"
#include "db/MembType.h"
#include "db/SectRecord.h"
#include "db/T_MATL_D.h"
#include "db/T_NAME_D.h"
#include "db/T_THIK_D.h"

namespace {

// The record grids' name of number n.
std::string NewName(int n) {
  CString s;
  s.Format((LPCTSTR)DB_NewNameFormat(), n);
  return s.str();
}

T_THIK_D Thickness(double t) {
  T_THIK_D r;
  r.thick1 = t;
  return r;
}
T_SECT_D Section(int type, int matl, const char* shape, std::vector<double> sizes) {
  T_SECT_D r;
  r.iType = type;
  r.iMatlType = matl;
  r.Part1.strShape = shape;
  for (size_t i = 0; i < sizes.size(); ++i) r.Part1.BaseA.dSize[i] = sizes[i];
  return r;
}
T_MATL_D Material(const char* type, const char* grade1, const char* grade2 = "") {
  T_MATL_D r;
  r.type = type;
  r.matl1.grade = grade1;
  r.matl2.grade = grade2;
  return r;
}
T_NAME_D MembName(int type) {
  T_NAME_D r;
  r.type = type;
  return r;
}

TEST(NameProposal, AMissingNameIsTheOneItsEditorGivesANewRecord) {
  T_SECT_D profile = Section(SECT_TYPE_REGULAR, SECT_MATL_STEEL, "H", {0.3, 0.15, 0.0065, 0.009});
  profile.Part1.BaseA.strDBName = "GB";
  profile.Part1.BaseA.strSectName = "HN300x150";
  const T_THIK_D t200 = Thickness(0.2), t0 = Thickness(0.0);
  const T_SECT_D box = Section(SECT_TYPE_REGULAR, SECT_MATL_RC, "SB", {0.6, 0.3}),
                 bar = Section(SECT_TYPE_REGULAR, SECT_MATL_STEEL, "SR", {0.05}),
                 value = Section(SECT_TYPE_VALUE, SECT_MATL_USER, "", {});
  const T_MATL_D c30 = Material("C", "C30"), src = Material("SRC", "Q355", "C40"), none = Material("C", " ");
  const T_NAME_D beam = MembName(MembType::Beam), slab = MembName(MembType::Slab), other = MembName(999);
  struct Case {
    UINT classId;
    const void* rec;
    std::vector<std::string> existing;
    std::string proposed;
  };
  const std::string tower = DB_LoadText(DB_kTowerNamingKey).str();
  const Case cases[] = {
      // The levels page's seeds, numbered past the highest name of their pattern.
      {DB_CLASS_STOR, nullptr, {"1F", "2F"}, "50001F"},
      {DB_CLASS_STOR, nullptr, {"50001F", "50003F"}, "50004F"},
      {DB_CLASS_PLAN, nullptr, {"Plan1"}, "P50001"},
      {DB_CLASS_MDUL, nullptr, {}, tower + "50001"},
      // A name made of the record's values, suffixed when another record holds it.
      {DB_CLASS_THIK, &t200, {"120"}, "200"},
      {DB_CLASS_THIK, &t200, {"200", "200_1", "200_7"}, "200_8"},
      {DB_CLASS_THIK, &t0, {}, NewName(1)},
      {SECT_CLASS_ID, &box, {}, "300x600"},
      {SECT_CLASS_ID, &bar, {}, "R50"},
      {SECT_CLASS_ID, &profile, {}, "HN300x150"},
      {SECT_CLASS_ID, &value, {NewName(1)}, NewName(2)},
      {DB_CLASS_MATL, &c30, {}, "C30"},
      {DB_CLASS_MATL, &src, {}, "C40/Q355"},
      {DB_CLASS_MATL, &none, {}, NewName(1)},
      {DB_CLASS_NAME, &beam, {"KL1", "KL2"}, "KL3"},
      {DB_CLASS_NAME, &slab, {"KL1"}, "Q1"},
      {DB_CLASS_NAME, &other, {}, NewName(1)},
      // No editor proposes one: the record grids' first free name.
      {DB_CLASS_NPLN, nullptr, {NewName(1), NewName(3)}, NewName(2)},
  };
  for (const Case& c : cases) {
    DB_CNameProposer p(c.classId, 0);
    for (const std::string& e : c.existing) p.Add(CString(e));
    const CString got = p.Propose(c.rec);
    EXPECT_EQ(got.str(), c.proposed) << c.classId << " " << c.proposed;
    EXPECT_TRUE(p.Has(got));
  }
}

TEST(NameProposal, ARepeatedNameTakesTheNextFreeSuffix) {
  struct Case {
    std::vector<const char*> existing;
    const char* name;
    int maxBytes;
    std::vector<const char*> made;  // one Suffixed call each
  };
  const Case cases[] = {
      {{"2F"}, "2F", 0, {"2F_1", "2F_2"}},
      {{"2F", "2F_1", "2F_4"}, "2F", 0, {"2F_5"}},
      {{"200", "200_2x"}, "200", 0, {"200_1"}},  // another pattern does not count
      {{"ABCDEF"}, "ABCDEF", 6, {"ABCD_1", "ABCD_2"}},  // cut to the length rule
      {{"\xE6\xA5\xBC\xE6\x9D\xBF"}, "\xE6\xA5\xBC\xE6\x9D\xBF", 5, {"\xE6\xA5\xBC_1"}},  // at a character's end
  };
  for (const Case& c : cases) {
    DB_CNameProposer p(DB_CLASS_STOR, c.maxBytes);
    for (const char* e : c.existing) p.Add(e);
    for (const char* want : c.made) EXPECT_EQ(p.Suffixed(c.name), want) << c.name;
  }
}

}  // namespace
