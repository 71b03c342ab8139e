// What the user typed, chose or selected in one window and has not committed: the one
// mechanism every window holds its pending input by. A window binds each control the user
// types or chooses in (an edit, a number field's edit, a combo or list of codes, a check box
// or radio, a combo or list box of a table's records), hands the binder to its update
// dispatch (CCmdUpdateDispatch::Hold), and shows what the program shows through it (Shown,
// ShowRecord, Refresh). The record grids hold their selection, current row, append row and
// waiting rows by the same rules (common/CCmdRecordGridFollow.h).
//
// Rules:
// - Where a change comes from: what a bound control holds that differs from what the
//   program last showed in it is the user's (an edit's modify flag says so as well; a
//   number field's edit is the user's while its field says it changed). What the window
//   writes while a transaction is shown (the dispatch holds the binder), while a record or a
//   refresh is shown through the binder, or before it declares its controls shown (Shown)
//   is the program's; what the window writes in answer to the user (a name a count
//   renumbered, a box a tower choice emptied) counts as the user's. Handlers ask IsShowing
//   to tell the two apart.
// - A transaction shown keeps the user's input: each control the user changed shows what
//   the user gave once the window has shown the transaction, whatever the window wrote
//   there meanwhile; the others show what the window showed.
// - A choice of records is held by the records it names (common/CCmdHeldChoice.h): a
//   renumber moves it with its record; a record that goes makes it wait (the control shows
//   no choice for it, its key edit nothing), and only the record brought back (an undo, a
//   redo) restores it, never a new record that took its number. A command on the input
//   tells the choices waiting once (TellWaiting) and then does nothing that time. This
//   holds for the program's choice as for the user's: a control showing a record shows the
//   same record after a renumber.
// - A typed quantity is held as a quantity: the number fields convert it at any unit switch
//   (common/CCmdNumberFields.h), and input waiting for its record is converted when it
//   comes back in other units.
// - The record the controls show (ShowRecord): the window shows another record, by a
//   transaction (the record shown went, a row moved): what the user changed waits for the
//   record it was typed for (one record's at a time) and comes back when a transaction
//   shows that record again; the record shown follows renumbers, and so does the one that
//   waits. What was typed while the controls showed no record (0) was typed for none in
//   particular: a transaction showing a record keeps it. The user's own choice of another
//   record forgets what waits and shows the record as stored. The same record shown again
//   (Refresh) keeps what the user changed. The "record" may be any key a window shows its
//   controls for (a count of stories for the numbering of a series).
// - After a command has written the user's input (Shown), it is the program's.
#pragma once
#include <functional>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CString.h"
#include "common/CCmdHeldChoice.h"
#include "common/CCmdNumberFields.h"

class CWnd;

class CCmdInput {
 public:
  // numbers: the window's number fields (the edits BindNumber binds), NULL for none.
  explicit CCmdInput(CWnd* pOwner, CCmdNumberFields* pNumbers = nullptr) : m_pOwner(pOwner), m_pNumbers(pNumbers) {}

  // ---- the bound controls (bind once their windows exist; each starts as shown) ----
  void BindText(int nID);
  void BindNumber(int nID);
  // A combo or list box whose items are codes: its item, by the item's text (an editable
  // combo: its text).
  void BindItem(int nID);
  void BindCheck(int nID);
  // A combo or list box of the records of table TTable, item data their keys;
  // nKeyEdit: an edit beside it that shows the chosen record's number (0: none).
  template <class TTable>
  void BindRecord(int nID, int nKeyEdit = 0) {
    AddRecord(nID, nKeyEdit, CCmdHeldChoice::Of<TTable>());
  }
  // Runs after the user's input was put back in the controls (a window that enables its
  // controls from their values).
  void SetAfterPut(std::function<void()> f) { m_afterPut = std::move(f); }
  // What the controls show for a record waits with it when a transaction takes them away
  // from it, the program's values as the user's, and comes back as it was shown (controls
  // whose values the window derives from the record key, as a series' numbers from its
  // count).
  void SetHoldsShown(BOOL b) { m_bHoldsShown = b; }

  // ---- where a change comes from ----
  // While a transaction, a record or a refresh is being shown through the binder.
  BOOL IsShowing() const { return m_nShowing > 0; }
  // While the binder writes back what waited or what the user gave (a change handler that
  // moves other controls leaves them alone then).
  BOOL IsPutting() const { return m_nPutting > 0; }
  // The dispatch's walk of a transaction (nested calls join the outer one).
  void BeginShowing();
  void Follow(const DB_CDataBase& db, const DB_CUpdateRecord& u);
  void EndShowing();
  // A scope of the program's showing (a hint, a refill outside a transaction).
  class Showing {
   public:
    explicit Showing(CCmdInput& input) : m_input(input) { m_input.BeginShowing(); }
    ~Showing() { m_input.EndShowing(); }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

   private:
    CCmdInput& m_input;
  };
  // What every bound control holds now is the program's (the window's own fill; a command
  // read the user's input into the window's values and wrote it): nothing is the user's
  // (an edit's modify flag is cleared; a number field's edit then stands for its value).
  void Shown();
  void Shown(int nID);

  // ---- the record the controls show ----
  // The table whose records the controls show (their renumbers followed).
  void SetRecordTable(UINT nClassID) { m_nRecordClass = nClassID; }
  // show writes record key's values into the controls (see the rules).
  void ShowRecord(UINT key, const std::function<void()>& show);
  // The same record shown again: what the user changed stays.
  void Refresh(const std::function<void()>& show) { ShowRecord(m_nRecord, show); }
  UINT GetRecord() const { return m_nRecord; }
  // The controls stand for record key from now on, nothing shown (what they hold stays,
  // the user's or not).
  void SetRecord(UINT key) { m_nRecord = key; }
  // What waits for a record other than the one shown is forgotten.
  void ForgetWaiting() { m_parked = Parked(); }
  // The record what the user changed waits for (0: none).
  UINT GetWaitingRecord() const { return m_parked.key; }

  // ---- reading ----
  // The user changed the control since the program showed it.
  BOOL IsUsers(int nID);
  // A record control's chosen record (0: none, or waiting for its record).
  UINT GetKey(int nID) const;
  // A command on the input: the record choices waiting that the user was not told of, told
  // in one message ("IDS_CMD_CHOSEN_ITEMS_GONE_s"); TRUE when told (the command then does
  // nothing).
  BOOL TellWaiting();

 private:
  enum Kind { TEXT, NUMBER, ITEM, CHECK, RECORD };
  struct Value {
    CString text;
    DWORD sel = 0;
    int check = 0;
    CCmdNumberFields::TypedEdit typed;
    std::vector<UINT> keys;
  };
  struct Binding {
    int id = 0;
    Kind kind = TEXT;
    int keyEdit = 0;
    Value left;  // what the program last showed
    BOOL user = FALSE;
    Value held;  // the user's, while user
    CCmdHeldChoice choice;  // a record control's choice
    std::vector<UINT> before;  // a record control's keys when the showing began
    BOOL touched = FALSE;      // the showing met an entry of its table
  };
  // What the user changed on a record a transaction moved the controls away from (and
  // what the program showed there, for a binder that holds what it shows).
  struct ParkedValue {
    int id;
    Value value;
    BOOL user;
  };
  struct Parked {
    UINT key = 0;  // 0: nothing waits
    std::vector<ParkedValue> values;
    std::vector<std::pair<int, CCmdHeldChoice>> choices;
  };
  void Add(int nID, Kind kind);
  void AddRecord(int nID, int nKeyEdit, CCmdHeldChoice choice);
  CWnd* Control(int nID) const;
  Binding* Find(int nID);
  Value Read(const Binding& b) const;
  // The user changed it: from its flag or against what was last shown.
  BOOL Differs(const Binding& b, const Value& now) const;
  void Put(Binding& b, const Value& v);
  std::vector<UINT> ShownKeys(const Binding& b) const;
  // A record control shows its choice again: a combo that fills itself from its table filled
  // first when the showing met an entry of that table.
  void RestoreChoice(Binding& b);
  void ShowKeyEdit(const Binding& b);
  // Takes the user's changes of every binding (the start of a showing).
  void Capture();
  // Puts the user's changes back, leaves the rest as the program's.
  void Settle();
  void Leave(Binding& b);
  // An edit's modify flag cleared: its text is the program's.
  void ClearModify(const Binding& b);

  CWnd* m_pOwner;
  CCmdNumberFields* m_pNumbers;
  std::vector<Binding> m_bindings;
  int m_nShowing = 0;
  UINT m_nRecordClass = 0;
  UINT m_nRecord = 0;
  UINT m_nAfter = 0;  // an MFD entry's key of the record table, before its MFS
  Parked m_parked;
  std::function<void()> m_afterPut;
  BOOL m_bHoldsShown = FALSE;
  int m_nPutting = 0;
};
