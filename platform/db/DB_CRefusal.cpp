#include "db/DB_CRefusal.h"

#include "db/DBClassIds.h"
#include "db/DBText.h"
#include "db/SectRecord.h"

namespace {

// How a record of each table is called inside a sentence.
struct KindText {
  UINT classId;
  const char* key;
};
const KindText kKinds[] = {
    {DB_CLASS_MDUL, "IDS_DB_KIND_MDUL"}, {DB_CLASS_PLAN, "IDS_DB_KIND_PLAN"}, {DB_CLASS_STOR, "IDS_DB_KIND_STOR"},
    {DB_CLASS_MCTL, "IDS_DB_KIND_MCTL"}, {SECT_CLASS_ID, "IDS_DB_KIND_SECT"}, {DB_CLASS_MATL, "IDS_DB_KIND_MATL"},
    {DB_CLASS_TWOP, "IDS_DB_KIND_TWOP"}, {DB_CLASS_PONT, "IDS_DB_KIND_PONT"}, {DB_CLASS_MEMB, "IDS_DB_KIND_MEMB"},
    {DB_CLASS_CURV, "IDS_DB_KIND_CURV"}, {DB_CLASS_TRLN, "IDS_DB_KIND_TRLN"}, {DB_CLASS_DMLN, "IDS_DB_KIND_DMLN"},
    {DB_CLASS_DMPT, "IDS_DB_KIND_DMPT"}, {DB_CLASS_THIK, "IDS_DB_KIND_THIK"}, {DB_CLASS_MBTP, "IDS_DB_KIND_MBTP"},
    {DB_CLASS_STLD, "IDS_DB_KIND_STLD"}, {DB_CLASS_CMLD, "IDS_DB_KIND_CMLD"}, {DB_CLASS_LNLD, "IDS_DB_KIND_LNLD"},
    {DB_CLASS_PREL, "IDS_DB_KIND_PREL"}, {DB_CLASS_LFEG, "IDS_DB_KIND_LFEG"}, {DB_CLASS_GRUP, "IDS_DB_KIND_GRUP"},
    {DB_CLASS_NLLP, "IDS_DB_KIND_NLLP"}, {DB_CLASS_NLNK, "IDS_DB_KIND_NLNK"}, {DB_CLASS_NAME, "IDS_DB_KIND_NAME"},
    {DB_CLASS_AWOP, "IDS_DB_KIND_AWOP"}, {DB_CLASS_PTLD, "IDS_DB_KIND_PTLD"}, {DB_CLASS_OTLN, "IDS_DB_KIND_OTLN"},
    {DB_CLASS_LWRD, "IDS_DB_KIND_LWRD"}, {DB_CLASS_LDTP, "IDS_DB_KIND_LDTP"}, {DB_CLASS_MBLD, "IDS_DB_KIND_MBLD"},
    {DB_CLASS_GRND, "IDS_DB_KIND_GRND"}, {SECF_CLASS_ID, "IDS_DB_KIND_SECF"}, {DB_CLASS_STIK, "IDS_DB_KIND_STIK"},
    {DB_CLASS_PZEF, "IDS_DB_KIND_PZEF"}, {DB_CLASS_EIGV, "IDS_DB_KIND_EIGV"}, {DB_CLASS_BUCK, "IDS_DB_KIND_BUCK"},
    {DB_CLASS_PDEL, "IDS_DB_KIND_PDEL"}, {DB_CLASS_ACTL, "IDS_DB_KIND_ACTL"}, {DB_CLASS_BLTP, "IDS_DB_KIND_BLTP"},
    {DB_CLASS_LDCT, "IDS_DB_KIND_LDCT"}, {DB_CLASS_SPCH, "IDS_DB_KIND_SPCH"}, {DB_CLASS_SSCH, "IDS_DB_KIND_SSCH"},
    {DB_CLASS_UCCF, "IDS_DB_KIND_UCCF"}, {DB_CLASS_LCUG, "IDS_DB_KIND_LCUG"}, {DB_CLASS_PFCT, "IDS_DB_KIND_PFCT"},
    {DB_CLASS_ERSQ, "IDS_DB_KIND_ERSQ"}, {DB_CLASS_FIMP, "IDS_DB_KIND_FIMP"}, {DB_CLASS_MASG, "IDS_DB_KIND_MASG"},
    {DB_CLASS_PASG, "IDS_DB_KIND_PASG"}, {DB_CLASS_EASG, "IDS_DB_KIND_EASG"}, {DB_CLASS_NSBL, "IDS_DB_KIND_NSBL"},
    {DB_CLASS_BNGR, "IDS_DB_KIND_BNGR"}, {DB_CLASS_SDIR, "IDS_DB_KIND_SDIR"}, {DB_CLASS_PJCF, "IDS_DB_KIND_PJCF"},
    {DB_CLASS_SLTP, "IDS_DB_KIND_SLTP"}, {DB_CLASS_NPLN, "IDS_DB_KIND_NPLN"},
    {DB_CLASS_RIGD, "IDS_DB_KIND_RIGD"}, {DB_CLASS_DRLS, "IDS_DB_KIND_DRLS"}, {DB_CLASS_SKEW, "IDS_DB_KIND_SKEW"},
    {DB_CLASS_CGLP, "IDS_DB_KIND_CGLP"}, {DB_CLASS_SSPT, "IDS_DB_KIND_SSPT"}, {DB_CLASS_ARLD, "IDS_DB_KIND_ARLD"},
    {DB_CLASS_BMLA, "IDS_DB_KIND_BMLA"}, {DB_CLASS_EXPL, "IDS_DB_KIND_EXPL"}, {DB_CLASS_SWGT, "IDS_DB_KIND_SWGT"},
    {DB_CLASS_STMP, "IDS_DB_KIND_STMP"}, {DB_CLASS_PTMP, "IDS_DB_KIND_PTMP"}, {DB_CLASS_PMAS, "IDS_DB_KIND_PMAS"},
    {DB_CLASS_SPFC, "IDS_DB_KIND_SPFC"}, {DB_CLASS_SMPT, "IDS_DB_KIND_SMPT"}, {DB_CLASS_SMLC, "IDS_DB_KIND_SMLC"},
    {DB_CLASS_PNODE, "IDS_DB_KIND_PNODE"}, {DB_CLASS_PMEMB, "IDS_DB_KIND_PMEMB"}, {DB_CLASS_PSTOR, "IDS_DB_KIND_PSTOR"},
    {DB_CLASS_PMATL, "IDS_DB_KIND_PMATL"}, {DB_CLASS_PSECT, "IDS_DB_KIND_PSECT"}, {DB_CLASS_PTHIK, "IDS_DB_KIND_PTHIK"},
    {DB_CLASS_PMDUL, "IDS_DB_KIND_PMDUL"},
};

// The uses whose wording is their own: the record's text, then the user's (none for a
// user that is a table of one record).
struct UseText {
  UINT record;
  UINT user;
  const char* key;
  bool every = false;  // the user's text names every record that keeps it
};
const UseText kUses[] = {
    {DB_CLASS_STOR, DB_CLASS_MDUL, "IDS_DB_STORY_IN_USE_BY_TOWER_s_s"},
    {DB_CLASS_STOR, DB_CLASS_PONT, "IDS_DB_STORY_IN_USE_BY_POINT_s_s"},
    {DB_CLASS_STOR, DB_CLASS_MEMB, "IDS_DB_STORY_IN_USE_BY_MEMBER_s_s"},
    {DB_CLASS_STOR, DB_CLASS_OTLN, "IDS_DB_STORY_IN_USE_BY_WIND_OUTLINE_s_s"},
    {DB_CLASS_STOR, DB_CLASS_LWRD, "IDS_DB_STORY_IN_USE_BY_SHIELDING_FACE_s_s"},
    {DB_CLASS_STOR, DB_CLASS_MCTL, "IDS_DB_STORY_IN_USE_BY_MODEL_CONTROL_s"},
    {DB_CLASS_PLAN, DB_CLASS_STOR, "IDS_DB_PLAN_IN_USE_BY_STORIES_s_s", true},
    {DB_CLASS_MATL, DB_CLASS_MEMB, "IDS_DB_MATERIAL_IN_USE_BY_MEMBER_s_s"},
    {DB_CLASS_MATL, DB_CLASS_STOR, "IDS_DB_MATERIAL_IN_USE_BY_STORY_s_s"},
    {DB_CLASS_MATL, DB_CLASS_MCTL, "IDS_DB_MATERIAL_IN_USE_BY_MODEL_CONTROL_s"},
    {DB_CLASS_MATL, SECT_CLASS_ID, "IDS_DB_MATERIAL_IN_USE_BY_SECTION_s_s"},
    {SECT_CLASS_ID, DB_CLASS_MEMB, "IDS_DB_SECTION_IN_USE_BY_MEMBER_s_s"},
    {DB_CLASS_THIK, DB_CLASS_MEMB, "IDS_DB_THICKNESS_IN_USE_BY_MEMBER_s_s"},
    {DB_CLASS_PONT, DB_CLASS_MEMB, "IDS_DB_POINT_IN_USE_BY_MEMBER_s_s"},
    {DB_CLASS_STLD, DB_CLASS_MCTL, "IDS_DB_LOAD_CASE_IN_USE_BY_MODEL_CONTROL_s"},
    {DB_CLASS_STLD, DB_CLASS_CMLD, "IDS_DB_LOAD_CASE_IN_USE_BY_MEMBER_LOAD_s_s"},
    {DB_CLASS_STLD, DB_CLASS_LNLD, "IDS_DB_LOAD_CASE_IN_USE_BY_MEMBER_LOAD_s_s"},
    {DB_CLASS_STLD, DB_CLASS_PTLD, "IDS_DB_LOAD_CASE_IN_USE_BY_POINT_LOAD_s_s"},
    {DB_CLASS_LDTP, DB_CLASS_MBLD, "IDS_DB_LOAD_TYPE_IN_USE_BY_MEMBER_NAME_s_s"},
    {DB_CLASS_TWOP, DB_CLASS_AWOP, "IDS_DB_OPENING_TYPE_IN_USE_BY_WALL_s_s"},
};

CString Kind(UINT classId) { return DB_KindText(classId); }

CString Formatted(const char* key, const char* a, const char* b = "", const char* c = "", const char* d = "") {
  CString text;
  text.Format(DB_LoadText(key).c_str(), a, b, c, d);
  return text;
}

// That record cannot go because that user names it.
CString InUseText(const DB_CRecordId& record, const DB_CRecordId& user) {
  for (const UseText& u : kUses)
    if (u.record == record.classId && u.user == user.classId) return Formatted(u.key, record.text, user.text);
  const CString what = Kind(record.classId), by = Kind(user.classId);
  if (user.text.IsEmpty()) return Formatted("IDS_DB_RECORD_IN_USE_BY_s_s_s", what, record.text, by);
  return Formatted("IDS_DB_RECORD_IN_USE_s_s_s_s", what, record.text, by, user.text);
}

}  // namespace

CString DB_KindText(UINT classId) {
  for (const KindText& k : kKinds)
    if (k.classId == classId) return DB_LoadText(k.key);
  return DB_LoadText("IDS_DB_KIND_RECORD");
}

BOOL DB_CRefusal::NamesEveryUser(UINT recordClass, UINT userClass) {
  for (const UseText& u : kUses)
    if (u.record == recordClass && u.user == userClass) return u.every;
  return FALSE;
}

CString DB_CRefusal::Text() const {
  switch (kind) {
    case DB_REFUSAL_NONE: return CString();
    case DB_REFUSAL_IN_USE: return InUseText(record, user);
    case DB_REFUSAL_TOWER_STORY: return Formatted("IDS_DB_TOWER_STORY_IN_USE_s_s", record.text, InUseText(part, user));
    case DB_REFUSAL_REPLACE_STORY:
      return Formatted("IDS_DB_REPLACE_STORY_IN_USE_s_s", record.text, InUseText(part, user));
    case DB_REFUSAL_BASE_STORY: return DB_LoadText("IDS_DB_DELETE_BASE_STORY");
    case DB_REFUSAL_BASEMENTS: {
      CString text;
      text.Format(DB_LoadText("IDS_DB_DELETE_BASEMENT_STORIES_d").c_str(), count);
      return text;
    }
    case DB_REFUSAL_MAIN_TOWER: return Formatted("IDS_DB_DELETE_MAIN_TOWER_s", record.text);
    case DB_REFUSAL_OTHER: break;
  }
  return Formatted("IDS_DB_DELETE_REFUSED_s_s", Kind(record.classId), record.text);
}
