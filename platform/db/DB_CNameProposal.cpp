#include "db/DB_CNameProposal.h"

#include <string>
#include "db/CSectUtil.h"
#include "db/DBClassIds.h"
#include "db/DBText.h"
#include "db/MembType.h"
#include "db/SectRecord.h"
#include "db/T_MATL_D.h"
#include "db/T_NAME_D.h"
#include "db/T_THIK_D.h"

const char* const DB_kTowerNamingKey = "IDS_DB_MDUL_NAMING_START";
const char* const DB_kTowerNumber = "50000";
const char* const DB_kPlanSeed = "P50000";
const char* const DB_kStorySeed = "50000F";
const char* const DB_kNewNameKey = "IDS_WG_CMD__ADD2__New_d";

CString DB_NewNameFormat() {
  CString fmt = DB_LoadText(DB_kNewNameKey);
  if (fmt.Find("%d") < 0) fmt += "%d";
  return fmt;
}

namespace {

// The creation panels' default names by member type.
const struct {
  int type;
  const char* name;
} kMembNames[] = {
    {MembType::Point, "P1"},     {MembType::Column, "KZ1"},        {MembType::Line, "LN1"},  {MembType::Beam, "KL1"},
    {MembType::Wall, "LL1"},     {MembType::Lintel, "LT1"},        {MembType::Line204, "TG1"},
    {MembType::SecondaryBeam, "SB1"}, {MembType::Brace, "BR1"},    {MembType::Line208, "RW1"},
    {MembType::Area, "AR1"},     {MembType::Slab, "Q1"},           {MembType::Area302, "O1"},
};

// What an editor names a new record: a seed numbered past the names there are, or a name
// made of the record's values (empty when it makes none).
struct Named {
  CString seed;
  CString name;
};

// The levels page's Add buttons.
Named Tower(const void*) { return {DB_LoadText(DB_kTowerNamingKey) + DB_kTowerNumber, {}}; }
Named Plan(const void*) { return {DB_kPlanSeed, {}}; }
Named Story(const void*) { return {DB_kStorySeed, {}}; }
// The thickness editor: the thickness in mm.
Named Thickness(const void* rec) {
  const auto& r = *static_cast<const T_THIK_D*>(rec);
  return {{}, CSectUtil::AutoFillThikName(0, r.thick1, 0.0)};
}
// The regular section page: a profile's name when the section is one of the database's,
// else the shape's code and its sizes ("B300x600", "R" for a round bar, sizes only for a
// box of built-up plates).
Named Section(const void* rec) {
  const auto& r = *static_cast<const T_SECT_D*>(rec);
  if (r.iType != SECT_TYPE_REGULAR) return {};
  const T_SECT_SECTBASE_D& base = r.Part1.BaseA;
  if (!base.strDBName.IsEmpty() && !DB_CNameRule::Mend(base.strSectName).IsEmpty())
    return {{}, DB_CNameRule::Mend(base.strSectName)};
  const CString& code = r.Part1.strShape;
  const CString sizes = CSectUtil::AutoFillSectName(r.iMatlType, code, base.dSize);
  if (sizes.IsEmpty()) return {};
  return {{}, code == "SR" ? "R" + sizes : code == "SB" ? sizes : code + sizes};
}
// The material editor: the grade, an SRC material's concrete then steel grade.
Named Material(const void* rec) {
  const auto& r = *static_cast<const T_MATL_D*>(rec);
  if (r.type != "SRC") return {{}, DB_CNameRule::Mend(r.matl1.grade)};
  const CString conc = DB_CNameRule::Mend(r.matl2.grade), steel = DB_CNameRule::Mend(r.matl1.grade);
  if (conc.IsEmpty() || steel.IsEmpty()) return {};
  return {{}, conc + "/" + steel};
}
// The creation panels: the member type's default name, numbered on.
Named MembName(const void* rec) {
  const char* name = DB_DefaultMembName(static_cast<const T_NAME_D*>(rec)->type);
  return {name ? DB_NextName(name, -1) : CString(), {}};
}

const struct {
  UINT classId;
  Named (*named)(const void* rec);
} kProposals[] = {
    {DB_CLASS_MDUL, &Tower},     {DB_CLASS_PLAN, &Plan},         {DB_CLASS_STOR, &Story},
    {DB_CLASS_THIK, &Thickness}, {SECT_CLASS_ID, &Section},      {DB_CLASS_MATL, &Material},
    {DB_CLASS_NAME, &MembName},
};

// The longest start of s, at a character's end, of at most n bytes, its blanks at the end
// trimmed.
CString Cut(const CString& s, int n) {
  if (s.GetLength() <= n) return s;
  const std::string& t = s.str();
  size_t end = n < 0 ? 0 : (size_t)n;
  while (end > 0 && ((unsigned char)t[end] & 0xC0) == 0x80) --end;  // inside a character
  return DB_TrimBlanks(CString(t.substr(0, end)));
}

}  // namespace

const char* DB_DefaultMembName(int type) {
  for (const auto& m : kMembNames)
    if (m.type == type) return m.name;
  return nullptr;
}

CString DB_CNameProposer::Take(const CString& seed) {
  const std::string& s = seed.str();
  size_t end = s.size();
  while (end > 0 && !(s[end - 1] >= '0' && s[end - 1] <= '9')) --end;
  size_t begin = end;
  while (begin > 0 && s[begin - 1] >= '0' && s[begin - 1] <= '9') --begin;
  return Numbered(CString(s.substr(0, begin)), CString(s.substr(begin)));
}

CString DB_CNameProposer::Numbered(const CString& start, const CString& number) {
  const CString name = m_book.Take(start + number);
  if (m_maxBytes <= 0 || name.GetLength() <= m_maxBytes) return name;
  // Too long: the same numbering after a shorter start.
  const CString shorter = Cut(start, m_maxBytes - (name.GetLength() - start.GetLength()));
  if (shorter.IsEmpty()) return name;  // no start is short enough: the name as made
  return m_book.Take(shorter + number);
}

CString DB_CNameProposer::Propose(const void* rec) {
  Named named;
  for (const auto& p : kProposals)
    if (p.classId == m_classId) named = p.named(rec);
  if (!named.name.IsEmpty()) {
    const CString name = m_maxBytes > 0 ? Cut(named.name, m_maxBytes) : named.name;
    if (!name.IsEmpty() && !m_book.Has(name)) {
      m_book.Add(name);
      return name;
    }
    if (!name.IsEmpty()) return Suffixed(name);
  }
  if (!named.seed.IsEmpty()) return Take(named.seed);
  // The record grids' rule: the first free number.
  const CString fmt = DB_NewNameFormat();
  for (int n = 1;; ++n) {
    CString name;
    name.Format((LPCTSTR)fmt, n);
    if (!m_book.Has(name)) {
      m_book.Add(name);
      return name;
    }
  }
}

CString DB_CNameProposer::Suffixed(const CString& name) { return Numbered(name, "_0"); }
