// Whether a transaction can change what an attribute list of the selection windows shows
// (the items of one category: stories, member types, materials, sections, thicknesses...),
// judged entry by entry, so that a window refills the list only then:
// - any entry of a table the list shows (the category's own records, and the records the
//   category's items depend on: a story's materials for the applied materials);
// - an entry of the member or element table that adds or deletes one, or a modification
//   that changes a field the list is built from (its pair of images, the record after
//   (MFD) and then the record before (MFS), compared). Other modifications - a member's
//   angle, its points, its name - change nothing the list shows.
// - for the stories that hold members (the building model's list of stories), members
//   added, deleted or moved to another story make it due only when a story they touched
//   gained its first member or lost its last one, or the model its first or last member
//   (a model without members leaves no story out): the member table, read after the
//   transaction, tells (Take with the database).
// Once one entry makes the refill due the others are passed by unread.
#pragma once
#include <unordered_map>
#include "common/CCmdUpdateDispatch.h"
#include "db/DB_CDataBase.h"

class CAttrListFollow {
 public:
  // The tables whose entries the category's list follows in the mode (1 the analysis
  // model): its own tables and, when the list shows what the members use (bUsed), the
  // member or element table.
  static CCmdUpdateDispatch::Tables Tables(UINT nCategory, int nMode, const CCmdUpdateDispatch::Tables& own,
                                           bool bUsed);

  // Starts following the category's list; bUsed as for Tables.
  void Reset(UINT nCategory, bool bUsed) {
    m_nCategory = bUsed ? nCategory : 0;
    m_bDue = false;
    m_bPending = false;
    m_net.clear();
  }
  void Entry(const DB_CDataBase& db, const DB_CUpdateRecord& entry);
  // Whether the entries since the last Take made the refill due (for the stories holding
  // members: as the member table of db, the building model, now holds them); cleared.
  bool Take(const DB_CDataBase* db = nullptr);

 private:
  // The fields of a member or element a list can be built from.
  struct Fields {
    UINT key = 0;
    int type = 0;
    UINT story = 0, matl = 0, sect = 0, thik = 0;
  };
  bool Differ(const Fields& a, const Fields& b) const;
  // A member counted into (d = 1) or out of (d = -1) a story, for the stories holding members.
  void CountOnStory(UINT story, int d);
  UINT m_nCategory = 0;
  std::unordered_map<UINT, int> m_net;  // story -> members come less members gone
  int m_nNetAll = 0;                    // the same over the model
  bool m_bDue = false;
  bool m_bPending = false;  // an MFD read, its MFS awaited
  Fields m_after;
};
