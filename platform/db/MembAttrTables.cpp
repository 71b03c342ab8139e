// The tables of data assigned to members (loads, grade links, uncertain-combination
// factors), the grade records and the project's seismic settings.
#include "db/CClassCmld.h"
#include "db/CClassLdct.h"
#include "db/CClassMemb.h"
#include "db/CClassPrel.h"
#include "db/CClassUccf.h"
#include "db/DB_CScopedChange.h"
#include "db/DB_CTableRegistry.h"

// Instantiates the member-attribute table template here for the four record types whose tables
// derive from it.
template class DB_CMembAttrTable<T_CMLD_D>;
template class DB_CMembAttrTable<T_LNLD_D>;
template class DB_CMembAttrTable<T_PREL_D>;
template class DB_CMembAttrTable<T_UCCF_D>;

// Each constructor passes its class id to its base. DB_REGISTER_TABLE registers the table class;
// Lfeg, Ldct, Spch and Ssch are plain DB_CTable, and the rest are looked up by member.
CClassCmld::CClassCmld() : DB_CMembAttrTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassCmld);
CClassLnld::CClassLnld() : DB_CMembAttrTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassLnld);
CClassLfeg::CClassLfeg() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassLfeg);
CClassPrel::CClassPrel() : DB_CMembAttrTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassPrel);
CClassLdct::CClassLdct() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassLdct);
CClassSpch::CClassSpch() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassSpch);
CClassSsch::CClassSsch() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassSsch);
CClassUccf::CClassUccf() : DB_CMembAttrTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassUccf);

namespace {
// The fields shared by the two load record types. The member reference uses DB_REF_CASCADE and the
// load case reference uses DB_REF_REFUSE, each with the third argument true. p must be a fraction.
template <class T>
std::vector<DB_CField> LoadFields() {
  return {
      DBField<&T::memb>("memb").Refers(DB_CLASS_MEMB, DB_REF_CASCADE, true),
      DBField<&T::loadCase>("loadCase").Refers(DB_CLASS_STLD, DB_REF_REFUSE, true),
      DBField<&T::loadType>("loadType"),
      DBField<&T::p>("p").Range(DB_CRange::Fraction()),  // along the member
      // kN or kN/m as the load type says (no one unit kind): loads, within their bound, so
      // that the windows show them as numbers in every unit system.
      DBField<&T::v>("v").Range(DB_CRange::Load()),
  };
}
}  // namespace

const DB_CRecordDesc& T_CMLD_D::Desc() {
  static const DB_CRecordDesc d("CMLD", DB_CLASS_CMLD, LoadFields<T_CMLD_D>());
  return d;
}

const DB_CRecordDesc& T_LNLD_D::Desc() {
  static const DB_CRecordDesc d("LNLD", DB_CLASS_LNLD, LoadFields<T_LNLD_D>());
  return d;
}

const DB_CRecordDesc& T_LFEG_D::Desc() {
  static const DB_CRecordDesc d("LFEG", DB_CLASS_LFEG, {DBField<&T_LFEG_D::code>("code")});
  return d;
}

// A link from a member to a grade record; several links may share one grade record, and
// TR_SetMembGrade relies on that.
const DB_CRecordDesc& T_PREL_D::Desc() {
  static const DB_CRecordDesc d("PREL", DB_CLASS_PREL, {
      DBField<&T_PREL_D::memb>("memb").Refers(DB_CLASS_MEMB, DB_REF_CASCADE, true),
      DBField<&T_PREL_D::lfeg>("lfeg").Refers(DB_CLASS_LFEG),
  });
  return d;
}

const DB_CRecordDesc& T_LDCT_D::Desc() {
  static const DB_CRecordDesc d("LDCT", DB_CLASS_LDCT, {
      DBField<&T_LDCT_D::flag>("flag"),
      DBField<&T_LDCT_D::wind>("wind"),
      DBField<&T_LDCT_D::seismic>("seismic"),
  });
  return d;
}

const DB_CRecordDesc& T_SPCH_D::Desc() {
  static const DB_CRecordDesc d("SPCH", DB_CLASS_SPCH, {
      DBField<&T_SPCH_D::frameGrade>("frameGrade"),
      DBField<&T_SPCH_D::wallGrade>("wallGrade"),
  });
  return d;
}

const DB_CRecordDesc& T_SSCH_D::Desc() {
  static const DB_CRecordDesc d("SSCH", DB_CLASS_SSCH, {
      DBField<&T_SSCH_D::frameGrade>("frameGrade"),
      DBField<&T_SSCH_D::wallGrade>("wallGrade"),
  });
  return d;
}

const DB_CRecordDesc& T_UCCF_D::Desc() {
  static const DB_CRecordDesc d("UCCF", DB_CLASS_UCCF, {
      DBField<&T_UCCF_D::memb>("memb").Refers(DB_CLASS_MEMB, DB_REF_CASCADE, true),
      DBField<&T_UCCF_D::factor>("factor"),
  });
  return d;
}

// Clears both outputs first, then appends each member's keys and copies of their records in the
// order the members are given. Members without records are skipped, and a member listed twice is
// listed twice. Returns FALSE when nothing is found.
BOOL CClassUccf::GetListByMemb(const CUIntArray& membs, CUIntArray& keys, CArray<T_UCCF_D>& recs) const {
  keys.RemoveAll();
  recs.RemoveAll();
  CUIntArray own;
  for (UINT m : membs) {
    if (!GetKeyListByMemb(m, own)) continue;
    for (UINT k : own) {
      keys.Add(k);
      recs.Add(*Set()->Find(k));
    }
  }
  return keys.GetSize() > 0;
}

// Sets code[slot] (0..2) of the member's grade through its last link. The write fails when the
// member or the grade table is missing. Writes run inside one DB_CScopedChange and are committed
// only after every step succeeds.
BOOL CClassPrel::TR_SetMembGrade(UINT memb, int slot, int code) {
  if (!CanWrite() || slot < 0 || slot > 2) return FALSE;
  DB_CStoreBase* membs = m_pDB->GetStore(DB_CLASS_MEMB);
  auto* lfeg = m_pDB->Table<CClassLfeg>();
  if (!membs || !membs->Record(memb) || !lfeg) return FALSE;
  CUIntArray links;
  GetKeyListByMemb(memb, links);
  T_PREL_D link;
  link.Initialize();
  link.memb = memb;
  if (links.GetSize() > 0) link = *Set()->Find(links[links.GetSize() - 1]);
  T_LFEG_D grade;
  grade.Initialize();
  // With no link grade or a failed Get, grade stays initialised, and only the slot set below is
  // given.
  const BOOL hasGrade = link.lfeg && lfeg->Get(link.lfeg, grade);
  // A grade record other links share is not rewritten under them.
  const BOOL shared = hasGrade && Set()->Extra().CountUsing(link.lfeg) > 1;
  grade.code[slot] = code;
  DB_CScopedChange change(m_pDB);
  if (!change.IsOpen()) return FALSE;
  // An unshared grade is modified in place, and the link stays as it is.
  if (hasGrade && !shared) {
    if (!lfeg->TR_Modify(link.lfeg, grade)) return FALSE;
    return change.Commit();
  }
  const UINT newGrade = lfeg->GetNewKey();
  grade.key = newGrade;
  if (!lfeg->TR_Add(grade)) return FALSE;
  link.lfeg = newGrade;
  // A link with key 0, the initialised link of a member without one, is added; any other link is
  // modified.
  if (link.key ? !TR_Modify(link.key, link) : !TR_Add(link)) return FALSE;
  return change.Commit();
}

// Lists the member's concentrated loads, then its line loads, each with its table's command code.
// Returns FALSE only for a missing member and TRUE with an empty list when it has none.
BOOL CClassMemb::GetAttrList(UINT key, CArray<CClassStor::T_ATTR_ENTRY>& list) const {
  list.RemoveAll();
  if (!Exist(key)) return FALSE;
  CUIntArray keys;
  if (auto* cmld = m_pDB->Table<CClassCmld>(); cmld && cmld->GetKeyListByMemb(key, keys))
    for (UINT k : keys) list.Add(CClassStor::T_ATTR_ENTRY{CClassCmld::UR_CMLD_CMD, k});
  if (auto* lnld = m_pDB->Table<CClassLnld>(); lnld && lnld->GetKeyListByMemb(key, keys))
    for (UINT k : keys) list.Add(CClassStor::T_ATTR_ENTRY{CClassLnld::UR_LNLD_CMD, k});
  return TRUE;
}

