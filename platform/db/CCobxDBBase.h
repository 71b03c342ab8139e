// The base of the record combo boxes (CCobxStor, CCobxPlan, CCobxMdul, CCobxMatl,
// CCobxName): a combo that fills itself from tables of the current document's model
// database, one item a record, the record's key as the item data.
//
// It fills when its window is made or attached (Create, SubclassDlgItem, DDX_Control),
// whenever an option of the derived class changes, and on Refill. While attached it
// listens to that database: a transaction with update records of a table it lists from
// (WatchesClass) fills it again. A refill keeps the selected key when that record is still
// listed; otherwise nothing is selected (an editable combo keeps its typed text), or the
// first item for a combo that asks for it (SelectsFirstItem) while no choice was made in
// the model shown: a record chosen that goes (deleted in another window) leaves no choice,
// never another record in its place, until the user chooses again or another model (or a
// model opened anew) shows. A key lost so is selected again when its record comes back (an
// undo and a redo) while the selection is still what the refill left: nothing chosen, typed
// or selected since (SelectKey included). A combo whose owner holds its choice
// (SetChoiceHeldByOwner: the choice waits for its record and follows a renumber there,
// common/CCmdInput.h) keeps no key it no longer lists: a new record taking a freed number
// is never selected for the key lost.
// Opening or renewing a model notifies nobody: call Refill then.
#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "afx/CComboBox.h"
#include "db/DB_CUpdateListener.h"

class CDBDoc;

class CCobxDBBase : public CComboBox, public DB_CUpdateListener {
  DECLARE_DYNAMIC(CCobxDBBase)

 public:
  // Told after a transaction of a table the combo lists from filled it again: what its
  // owner derives from the records it lists follows them (a value the owner shows beside
  // the chosen record). Not told of a fill the owner asks for.
  void SetOnFollowed(std::function<void()> f) { m_onFollowed = std::move(f); }

  // Items in order: (key, text).
  using Items = std::vector<std::pair<UINT, CString>>;

  void Refill();
  // Selects the item of that key; with none, clears the selection and returns 0.
  BOOL SelectKey(UINT key);
  // The key of the selected item. An editable combo whose text was typed: the key of the
  // item of exactly that text. 0 and a zero result when there is none.
  BOOL GetSelectedKey(UINT& key) const;
  // The index of the item of a key, CB_ERR when it is not listed.
  int FindKey(UINT key) const;

  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  // The owner holds what is chosen by its records: the combo remembers no lost key.
  void SetChoiceHeldByOwner(BOOL b);

 protected:
  CCobxDBBase() = default;
  // The items, in order, from the document (never NULL when called).
  virtual void FillItems(CDBDoc& doc, Items& items) = 0;
  // Whether update records of that table change the items.
  virtual BOOL WatchesClass(UINT nClassID) const = 0;
  // Whether a fill that leaves nothing selected selects the first item.
  virtual BOOL SelectsFirstItem() const { return FALSE; }
  void PreSubclassWindow() override;

 private:
  BOOL Select(UINT key);
  // The selection a refill lost with its record, and what the refill left in its place.
  UINT m_nLostKey = 0;
  UINT m_nLeftKey = 0;
  CString m_strLeftText;
  BOOL m_bHeldByOwner = FALSE;
  unsigned m_nContents = 0;     // the contents serial of the model the last fill listed
  BOOL m_bChoiceLost = FALSE;   // the record chosen went, and nothing was chosen since
  std::function<void()> m_onFollowed;
};
