// Items the user chose or gave and has not committed, each held by the record it names
// (a record's key; for items that are no records, a code), never by a number or a place:
// the one rule of following, which every choice of every window keeps (common/CCmdInput.h,
// common/CCmdHeldChoice.h, the record grid's selection and current row).
//
// Rules, for items of a table (Of<TTable>); the items of no table (codes) follow nothing:
// - A renumber (a modification whose MFD key, after, differs from its MFS key, before)
//   moves an item with its record.
// - A record that goes (DEL) leaves its item waiting, with the record's image: the item
//   stays held, in its place, but is not live (Live, IsLive) until an ADD brings back the
//   very record (the same image: an undo of the delete, a redo of the add); a new record
//   that takes the freed number (another image) never makes the item live again.
// - A waiting item is told once (Untold, MarkTold); it keeps waiting after it was told.
// - Entries of other tables, and entries of keys no item holds, change nothing.
// Each item carries a value of its own (T: what the user gave for it, its text).
#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "db/DBField.h"
#include "db/DB_CData.h"
#include "db/DB_CDataBase.h"
#include "db/DBClassIds.h"

// The image of the record an update entry carries, as text: what tells a record brought
// back from another that took its number.
using CCmdImageReader = std::function<CString(const DB_CDataBase&, const DB_CUpdateRecord&)>;

template <class TTable>
CCmdImageReader CmdImageReaderOf() {
  return [](const DB_CDataBase& db, const DB_CUpdateRecord& u) {
    DB_CDataImage<typename TTable::Rec> image;
    CString text;
    if (db.ReadUpdateImage(&u, image)) DB_DumpRecord(TTable::Rec::Desc(), &image.m_Data, text);
    return text;
  };
}

template <class T>
class CCmdHeldItems {
 public:
  struct Item {
    UINT key = 0;
    T value{};
    BOOL waiting = FALSE;  // its record went
    BOOL told = FALSE;     // the user was told it waits
    CString image;         // the image it went with
  };

  CCmdHeldItems() = default;
  CCmdHeldItems(UINT classId, CCmdImageReader image) : m_nClassId(classId), m_image(std::move(image)) {}
  template <class TTable>
  static CCmdHeldItems Of() {
    return CCmdHeldItems(TTable::m_nClassID, CmdImageReaderOf<TTable>());
  }
  UINT ClassId() const { return m_nClassId; }

  // ---- following one entry of a transaction's list, in list order ----
  void Follow(const DB_CDataBase& db, const DB_CUpdateRecord& u) {
    if (!m_nClassId || u.m_nClassID != m_nClassId) return;
    const int kind = u.m_nCode - (int)m_nClassId * 10;
    if (kind == DB_UR_MFD) {
      m_nAfter = u.m_nKey;
      return;
    }
    if (m_items.empty()) return;
    if (kind == DB_UR_MFS) {
      if (m_nAfter && m_nAfter != u.m_nKey)
        for (Item& i : m_items)
          if (!i.waiting && i.key == u.m_nKey) i.key = m_nAfter;
      m_nAfter = 0;
    } else if (kind == DB_UR_DEL) {
      for (Item& i : m_items)
        if (!i.waiting && i.key == u.m_nKey) {
          i.waiting = TRUE;
          i.told = FALSE;
          i.image = m_image ? m_image(db, u) : CString();
        }
    } else if (kind == DB_UR_ADD) {
      CString image;
      BOOL read = FALSE;
      for (Item& i : m_items) {
        if (!i.waiting || i.key != u.m_nKey) continue;
        if (!read) image = m_image ? m_image(db, u) : CString();
        read = TRUE;
        if (image == i.image) i.waiting = FALSE;
      }
    }
  }

  // ---- the items ----
  const std::vector<Item>& Items() const { return m_items; }
  std::vector<Item>& Items() { return m_items; }
  BOOL IsEmpty() const { return m_items.empty(); }
  void Clear() { m_items.clear(); }
  void Add(UINT key, const T& value) {
    Item i;
    i.key = key;
    i.value = value;
    m_items.push_back(i);
  }
  void Set(std::vector<Item> items) { m_items = std::move(items); }
  // The live items' keys, in order.
  std::vector<UINT> Live() const {
    std::vector<UINT> keys;
    for (const Item& i : m_items)
      if (!i.waiting) keys.push_back(i.key);
    return keys;
  }
  BOOL IsLive(UINT key) const {
    return std::any_of(m_items.begin(), m_items.end(), [key](const Item& i) { return !i.waiting && i.key == key; });
  }
  // The item of a live key, NULL for none.
  Item* Find(UINT key) {
    for (Item& i : m_items)
      if (!i.waiting && i.key == key) return &i;
    return nullptr;
  }
  BOOL HasWaiting() const {
    return std::any_of(m_items.begin(), m_items.end(), [](const Item& i) { return i.waiting; });
  }
  // The waiting items the user was not told of.
  std::vector<const Item*> Untold() const {
    std::vector<const Item*> out;
    for (const Item& i : m_items)
      if (i.waiting && !i.told) out.push_back(&i);
    return out;
  }
  void MarkTold() {
    for (Item& i : m_items)
      if (i.waiting) i.told = TRUE;
  }
  void DropWaiting() {
    std::erase_if(m_items, [](const Item& i) { return i.waiting; });
  }

 private:
  UINT m_nClassId = 0;
  CCmdImageReader m_image;
  UINT m_nAfter = 0;  // the key of the MFD entry before the next MFS
  std::vector<Item> m_items;
};

// The entries of one table a transaction's walk met so far, in order: what a window that
// looks at its controls only after the walk (a list it refills) needs to read what they
// showed before it as the walk leaves it. Images are read for the keys asked for (Watch)
// only, so that a long transaction costs no image reads a choice does not need.
class CCmdHeldWalk {
 public:
  CCmdHeldWalk() = default;
  CCmdHeldWalk(UINT classId, CCmdImageReader image) : m_nClassId(classId), m_image(std::move(image)) {}
  // The keys whose records' images a deletion or an addition is read for.
  void Watch(std::vector<UINT> keys) { m_watched = std::move(keys); }
  void Follow(const DB_CDataBase& db, const DB_CUpdateRecord& u) {
    if (!m_nClassId || u.m_nClassID != m_nClassId) return;
    const int kind = u.m_nCode - (int)m_nClassId * 10;
    if (kind == DB_UR_MFD) {
      m_nAfter = u.m_nKey;
      return;
    }
    Event e{kind, u.m_nKey, 0, CString()};
    if (kind == DB_UR_MFS) {
      if (!m_nAfter || m_nAfter == u.m_nKey) {
        m_nAfter = 0;
        return;
      }
      e.after = m_nAfter;
      m_nAfter = 0;
      // A watched key renumbered is watched under its new key.
      for (UINT& k : m_watched)
        if (k == e.key) k = e.after;
    } else if (m_image && std::find(m_watched.begin(), m_watched.end(), u.m_nKey) != m_watched.end()) {
      e.image = m_image(db, u);
    }
    m_events.push_back(e);
  }
  BOOL IsEmpty() const { return m_events.empty(); }
  void Clear() {
    m_events.clear();
    m_nAfter = 0;
  }
  // Items of these keys as the walk so far leaves them (renumbered, waiting for a record
  // gone).
  CCmdHeldItems<CString> Replay(const std::vector<UINT>& keys) const {
    CCmdHeldItems<CString> items;
    for (UINT k : keys) items.Add(k, CString());
    for (const Event& e : m_events)
      for (auto& i : items.Items()) {
        if (e.kind == DB_UR_MFS && !i.waiting && i.key == e.key) {
          i.key = e.after;
        } else if (e.kind == DB_UR_DEL && !i.waiting && i.key == e.key) {
          i.waiting = TRUE;
          i.image = e.image;
        } else if (e.kind == DB_UR_ADD && i.waiting && i.key == e.key && !e.image.IsEmpty() && e.image == i.image) {
          i.waiting = FALSE;
        }
      }
    return items;
  }
  // The same as keys, 0 for a record gone.
  std::vector<UINT> Keys(const std::vector<UINT>& keys) const {
    std::vector<UINT> out;
    const CCmdHeldItems<CString> items = Replay(keys);
    for (const auto& i : items.Items()) out.push_back(i.waiting ? 0 : i.key);
    return out;
  }

 private:
  struct Event {
    int kind;
    UINT key;
    UINT after;
    CString image;
  };
  UINT m_nClassId = 0;
  CCmdImageReader m_image;
  UINT m_nAfter = 0;
  std::vector<UINT> m_watched;
  std::vector<Event> m_events;
};
