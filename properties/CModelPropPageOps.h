// The table side of a list page of the property sheet, once for every table: the rows of
// a table's records, the replay of its update records, Delete and Copy. Page is the page
// class, which gives the texts of a row (static GetRowTexts (key, record, texts)).
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "afx/CArray.h"
#include "common/CCmdReplayFeed.h"
#include "common/CCmdUpdateDispatch.h"
#include "common/CCmdWrite.h"
#include "db/DB_CDataBase.h"
#include "properties/CModelPropListPage.h"
#include "ui/CExtListCtrl.h"

template <class Table, class Rec, class Page>
struct CModelPropPageOps {
  static CStringArray Texts(UINT key, const Rec& rec) {
    CStringArray texts;
    Page::GetRowTexts(key, rec, texts);
    return texts;
  }

  // One record at a time, in key order: each row goes to the end of the list, wherever the
  // table keeps the record, and no copy of the whole table is made.
  static BOOL Fill(CExtListCtrl& list, DB_CDataBase* db) {
    Table* t = ::TableOf<Table>(db);
    if (!t) return FALSE;
    CUIntArray keys;
    t->GetKeyList(keys);
    std::vector<UINT> sorted(keys.vec().begin(), keys.vec().end());
    std::sort(sorted.begin(), sorted.end());
    Rec rec;
    for (UINT k : sorted)
      if (t->Get(k, rec)) list.InsertData(k, Texts(k, rec));
    return TRUE;
  }

  // The list's mirror of the table, for the page's update dispatch: each entry it hands on
  // replayed into the rows (the feed keeps an MFD until its MFS).
  static CCmdUpdateDispatch::Entry Mirror(CExtListCtrl& list) {
    struct Follow {
      explicit Follow(CExtListCtrl& list) : feed(Table::m_nClassID, steps) {
        steps.add = [&list](UINT key, const Rec& r) { list.InsertData(key, Texts(key, r)); };
        steps.del = [&list](UINT key, const Rec&) { list.DeleteData(key); };
        // MFD (the record after the change, its new key), then MFS (the key before).
        steps.modify = [&list](UINT newKey, const Rec& r, UINT oldKey, const Rec&) {
          list.ModifyData(oldKey, newKey, Texts(newKey, r));
        };
      }
      CCmdReplaySteps<Rec> steps;
      CCmdReplayFeed<Rec> feed;
    };
    auto follow = std::make_shared<Follow>(list);
    return [follow](const DB_CDataBase& db, const DB_CUpdateRecord& u) { follow->feed.Feed(db, u); };
  }

  static BOOL Read(DB_CDataBase* db, UINT key, Rec& rec) {
    Table* t = ::TableOf<Table>(db);
    return t && t->Get(key, rec);
  }

  static BOOL Delete(DB_CDataBase* db, UINT key, CCmdWrite& write) {
    Table* t = ::TableOf<Table>(db);
    return t && write.Del(t, key);
  }

  // bRename: the table's names are unique, so the copy is named "<name>_<new key>".
  static int Copy(DB_CDataBase* db, UINT key, BOOL bRename, CCmdWrite& write) {
    Table* t = ::TableOf<Table>(db);
    Rec rec;
    if (!t || !t->Get(key, rec)) return -1;
    const UINT k = ModelPropFreeKeyAbove(*t, key);
    rec.key = k;
    if constexpr (requires { rec.name; }) {
      if (bRename) {
        CString name;
        name.Format("%s_%u", (LPCTSTR)rec.name, (unsigned)k);
        rec.name = name;
      }
    }
    return write.Add(t, rec) ? 1 : 0;
  }
};
