// The update dispatch of a window that holds several mirrors of tables (a page with
// several grids, a dialog with lists and summaries): the window's typed hook
// (CDBUpdateConnector::OnDBUpdate) hands it the database that changed, and it walks that
// database's update-record list once. Each entry goes, in list order, to every replaying
// mirror (ICmdUpdateMirror) that follows the entry's table, and to every entry mirror (a
// window's own step for each entry: the key it shows written, a row removed, a key
// renumbered); after the walk each mirror that met an entry of its tables ends its
// replay, or is refreshed, once, in the order the mirrors were added, followed by its
// "after" step. A window follows the model through its dispatch alone: it never walks the
// list itself.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "common/ICmdUpdateMirror.h"
#include "db/DB_CDataBase.h"

class CCmdUpdateDispatch {
 public:
  using Refresh = std::function<void()>;
  using Entry = std::function<void(const DB_CDataBase&, const DB_CUpdateRecord&)>;
  // The tables a mirror follows, by class id: a braced list, or a list made at run time
  // (tables that depend on what a window shows).
  using Tables = std::vector<UINT>;

  // A replaying mirror fed the entries (ADD, DEL, MFD or MFS) of these tables; `after`
  // (may be empty) runs after its EndReplay. At most 64 tables over all mirrors.
  void AddMirror(const Tables& classIds, ICmdUpdateMirror* mirror, Refresh after = {});
  // A mirror refreshed once when the list holds an entry of any of these tables.
  void AddMirror(const Tables& classIds, Refresh refresh);
  // An entry mirror: each entry of these tables, in list order, goes to `entry` (which
  // reads its image when it needs one); `after` (may be empty) runs once after the walk
  // when it met one.
  void AddMirror(const Tables& classIds, Entry entry, Refresh after);
  void RemoveAll() { m_mirrors.clear(); m_classes.clear(); }

  // Walks the list of db once (see above); the number of mirrors that met an entry of
  // their tables. 0 for an empty list. A dispatch of plain mirrors only stops walking once
  // each has met an entry (a window that only asks whether a table changed reads no more of
  // a long list than it did by hand).
  int Dispatch(const DB_CDataBase& db);

 private:
  struct Mirror {
    uint64_t mask = 0;
    ICmdUpdateMirror* replay = nullptr;
    Entry entry;
    Refresh refresh;  // the refresh of a plain mirror; the after step of the others
  };
  int ClassIndex(UINT classId) const;
  uint64_t Mask(const Tables& classIds);
  std::vector<Mirror> m_mirrors;
  std::vector<UINT> m_classes;
};
