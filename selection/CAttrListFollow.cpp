#include "selection/CAttrListFollow.h"

#include <algorithm>

#include "db/CClassMemb.h"
#include "db/CClassPMemb.h"
#include "db/CDBQuery.h"

namespace {

// The fields of a member (element) that each category's list is built from: the list
// shows the records some member names (its own material key, else the one the lookup
// applies by its story, type and section), or the types the members have, or the stories
// that hold members.
struct FieldUse {
  UINT nCategory;
  bool type, story, matl, sect, thik;
};
const FieldUse kFieldUse[] = {
    {QUERY_STOR, false, true, false, false, false},     {QUERY_MEMB_TYPE, true, false, false, false, false},
    {QUERY_MATERIAL, true, true, true, true, false},    {QUERY_SECTION, false, false, false, true, false},
    {QUERY_THICKNESS, false, false, false, false, true},
};

const FieldUse* UseOf(UINT nCategory) {
  for (const FieldUse& u : kFieldUse)
    if (u.nCategory == nCategory) return &u;
  return nullptr;
}

template <class Image>
bool Read(const DB_CDataBase& db, const DB_CUpdateRecord& e, UINT& key, int& type, UINT& story, UINT& matl,
          UINT& sect, UINT& thik) {
  Image image;
  if (!db.ReadUpdateImage(&e, image)) return false;
  const auto& r = image.m_Data;
  key = e.m_nKey, type = r.type, story = r.storyKey, matl = r.matlKey, sect = r.sectKey, thik = r.thikKey;
  return true;
}

}  // namespace

CCmdUpdateDispatch::Tables CAttrListFollow::Tables(UINT nCategory, int nMode, const CCmdUpdateDispatch::Tables& own,
                                                   bool bUsed) {
  CCmdUpdateDispatch::Tables tables = own;
  if (bUsed && UseOf(nCategory)) {
    const UINT memb = nMode == 1 ? CClassPMemb::m_nClassID : CClassMemb::m_nClassID;
    if (std::find(tables.begin(), tables.end(), memb) == tables.end()) tables.push_back(memb);
  }
  return tables;
}

bool CAttrListFollow::Differ(const Fields& a, const Fields& b) const {
  const FieldUse* u = UseOf(m_nCategory);
  if (!u || a.key != b.key) return true;
  return (u->type && a.type != b.type) || (u->story && a.story != b.story) || (u->matl && a.matl != b.matl) ||
         (u->sect && a.sect != b.sect) || (u->thik && a.thik != b.thik);
}

void CAttrListFollow::CountOnStory(UINT story, int d) {
  m_net[story] += d;
  m_nNetAll += d;
}

void CAttrListFollow::Entry(const DB_CDataBase& db, const DB_CUpdateRecord& e) {
  if (m_bDue) return;
  const bool memb = e.m_nClassID == CClassMemb::m_nClassID, elem = e.m_nClassID == CClassPMemb::m_nClassID;
  const int kind = e.m_nCode - DB_UR_CODE(e.m_nClassID, 0);
  // The stories holding members follow each member by the story it comes to or leaves.
  const bool byStory = memb && m_nCategory == QUERY_STOR;
  if ((!memb && !elem) || !UseOf(m_nCategory) || (!byStory && kind != DB_UR_MFD && kind != DB_UR_MFS)) {
    m_bDue = true;
    return;
  }
  Fields f;
  const bool read = memb ? Read<CDataMemb>(db, e, f.key, f.type, f.story, f.matl, f.sect, f.thik)
                         : Read<CDataPMemb>(db, e, f.key, f.type, f.story, f.matl, f.sect, f.thik);
  if (!read) {
    m_bDue = true;
    return;
  }
  if (kind == DB_UR_ADD || kind == DB_UR_DEL) {
    CountOnStory(f.story, kind == DB_UR_ADD ? 1 : -1);
    return;
  }
  if (kind == DB_UR_MFD) {
    if (m_bPending) m_bDue = true;  // an MFD without its MFS
    m_after = f;
    m_bPending = true;
    return;
  }
  if (!m_bPending) {
    m_bDue = true;
  } else if (byStory && m_after.key == f.key) {
    if (m_after.story != f.story) CountOnStory(m_after.story, 1), CountOnStory(f.story, -1);
  } else if (Differ(m_after, f)) {
    m_bDue = true;
  }
  m_bPending = false;
}

bool CAttrListFollow::Take(const DB_CDataBase* db) {
  bool due = m_bDue;
  if (!due && !m_net.empty()) {
    // A story whose members now and before the transaction are one none and the other
    // some, or the model's: what the list shows changed.
    const CClassMemb* memb = db ? TableOf<CClassMemb>(db) : nullptr;
    if (!memb) {
      due = true;
    } else {
      const int all = memb->GetCount();
      due = (all == 0) != (all - m_nNetAll == 0);
      for (auto it = m_net.begin(); !due && it != m_net.end(); ++it) {
        const int now = memb->GetCountOfStory(it->first);
        due = (now == 0) != (now - it->second == 0);
      }
    }
  }
  m_bDue = false;
  m_bPending = false;
  m_net.clear();
  m_nNetAll = 0;
  return due;
}
