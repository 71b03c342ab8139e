// The one walk of a transaction's update-record list. Every window that follows the model
// states what it follows as a list of mirrors of tables (a page with several grids, a
// dialog with lists and summaries, a record grid replaying on its own), and its typed hook
// (CDBUpdateConnector::OnDBUpdate) hands the dispatch the database that changed, which
// walks that database's update-record list once. Each entry goes, in list order, to every
// replaying mirror (ICmdUpdateMirror) that follows the entry's table, and to every entry
// mirror (a window's own step for each entry: the key it shows written, a row removed, a
// key renumbered); after the walk each mirror that met an entry of its tables ends its
// replay, or is refreshed, once, in the order the mirrors were added, followed by its
// "after" step. A window follows the model through its dispatch alone: nothing else walks
// the list.
//
// The window's pending input (common/CCmdInput.h), when the dispatch holds it, is told that
// a transaction is being shown: it takes the user's input before the walk, follows every
// entry before the mirrors see it (a renumbered record's choice moves with it), and puts
// the user's input back after the last mirror's step.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "common/ICmdUpdateMirror.h"
#include "db/DB_CDataBase.h"

class CCmdInput;
class CCmdHeldChoice;

class CCmdUpdateDispatch {
 public:
  // The window's pending input, held through each walk (a window may hold several, each
  // with its own record shown).
  void Hold(CCmdInput* input) {
    if (input) m_inputs.push_back(input);
  }
  // A choice the window holds itself (a list it refills): take (may be empty) hands it what
  // the window shows chosen before the walk; it is fed every entry of the walk before the
  // mirrors, as the input is.
  void Hold(CCmdHeldChoice& choice, std::function<void()> take = {}) {
    m_choices.push_back({&choice, std::move(take)});
  }

  using Refresh = std::function<void()>;
  using Entry = std::function<void(const DB_CDataBase&, const DB_CUpdateRecord&)>;
  // The tables a mirror follows, by class id: a braced list, or a list made at run time
  // (tables that depend on what a window shows).
  using Tables = std::vector<UINT>;
  // Every table: a mirror that reads each entry of the list, of tables it names nowhere (a
  // record grid's own replay, whose ReplayOther reads the entries of other tables), or a
  // window that follows any transaction.
  struct EveryTable {};

  // A replaying mirror fed the entries (ADD, DEL, MFD or MFS) of these tables; `after`
  // (may be empty) runs after its EndReplay. At most 63 tables over all mirrors.
  void AddMirror(const Tables& classIds, ICmdUpdateMirror* mirror, Refresh after = {});
  void AddMirror(EveryTable, ICmdUpdateMirror* mirror, Refresh after = {});
  // A mirror refreshed once when the list holds an entry of any of these tables.
  void AddMirror(const Tables& classIds, Refresh refresh);
  void AddMirror(EveryTable, Refresh refresh);
  // An entry mirror: each entry of these tables, in list order, goes to `entry` (which
  // reads its image when it needs one); `after` (may be empty) runs once after the walk
  // when it met one.
  void AddMirror(const Tables& classIds, Entry entry, Refresh after);
  // The mirrors go; the input and the choices held stay.
  void RemoveAll() {
    m_mirrors.clear();
    m_classes.clear();
    m_followed = 0;
  }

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
  // The bit of the entries of tables no mirror names (of use to EveryTable mirrors only).
  static constexpr uint64_t kOtherTables = uint64_t(1) << 63;
  int ClassIndex(UINT classId) const;
  uint64_t Mask(const Tables& classIds);
  void Add(Mirror mirror);
  std::vector<CCmdInput*> m_inputs;
  struct Held {
    CCmdHeldChoice* choice;
    std::function<void()> take;
  };
  std::vector<Held> m_choices;
  std::vector<Mirror> m_mirrors;
  std::vector<UINT> m_classes;  // the named tables, bits 0 to 62
  uint64_t m_followed = 0;      // every mirror's tables: an entry of no other is passed by
};
