// What every record grid of the module inherits: the hooks of CTBCommon written once for a
// table class TTable (CClassMdul, CClassStor...) whose records carry `key` and `name`. A
// grid lists its columns as rows (SetColumns, common/CCmdGridColumn.h), from which the base
// shows, reads, validates and defaults every field; a grid overrides FieldToText and
// TextToField only for a column it shows its own way.
//
// The class is declared here and defined in five parts, each stating its rules:
//   common/CCmdRecordGridColumns.h    the columns and the number fields: how a field is
//                                     shown and read, what a save checks
//   common/CCmdRecordGridRows.h       rows and records: the key kept with each row, the
//                                     one reader of a row (RowToRecord), filling rows
//   common/CCmdRecordGridWrites.h     the write hooks (by key only) and what a refused
//                                     write tells
//   common/CCmdRecordGridFollow.h     following the table's transactions (the replay)
//   common/CCmdRecordGridCurrentRow.h the record of the current row told to the window
//                                     beside the grid
// The table objects are the current document's, fetched once when the grid is made.
#pragma once
#include <climits>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "db/CMDBCtrl.h"
#include "db/DBClassIds.h"
#include "db/DBField.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CTable.h"
#include "common/CCmdGridColumn.h"
#include "common/CCmdHeldChoice.h"
#include "common/CCmdNumberRule.h"
#include "common/CmdModel.h"
#include "common/CCmdWrite.h"
#include "common/CCmdWriteRefusal.h"
#include "common/CmdLeadingNumber.h"
#include "common/CmdText.h"
#include "common/CCmdReplayFeed.h"
#include "common/CCmdUpdateDispatch.h"
#include "common/ICmdUpdateMirror.h"
#include "ui/INumberFieldSet.h"
#include "uiutil/CTBCommon.h"

template <class TTable>
class CCmdRecordGrid : public CTBCommon, public ICmdUpdateMirror, public INumberFieldSet {
 public:
  using Rec = typename TTable::Rec;

  explicit CCmdRecordGrid(void* pOwner) : m_pOwner(pOwner) {
    m_pTable = CmdModelTable<TTable>();
    m_ownDispatch.AddMirror(CCmdUpdateDispatch::EveryTable{}, this);
  }
  // A write refused for no reason the grid words.
  static constexpr const char* kWriteRefused = "IDS_CMD_GRID_WRITE_REFUSED";
  void* GetOwner() const { return m_pOwner; }

  // ---- the columns and the number fields (common/CCmdRecordGridColumns.h) ----------------
  // Registers the grid's columns from their rows, index order, index 0 the key column; the
  // constructor calls it once.
  void SetColumns(const CCmdGridColumn* cols, int n);
  // The widths of the columns, index order (the grid's layout).
  std::vector<int> GetColumnWidths() const;
  // Disables the columns that are not editable, for every row.
  void DisableFixedColumns();
  const CCmdGridColumn* GetColumn(int index) const;
  // INumberFieldSet: the editable cells of the number columns in the record rows shown.
  int GetNumberFieldCount() override;
  BOOL GetNumberField(int n, CNumberFieldInfo& info) override;
  BOOL NumberFieldHasFocus(int n) override;
  CString GetNumberFieldRefusal(int n, const CString& text) override;
  // The verdict of a number column's rule on a cell's text, a formula read as its value.
  CCmdNumberRule::Verdict JudgeCell(int index, const CString& text, double& v);
  // The text of a field, and a field from a text, as its column row says.
  virtual void FieldToText(int index, const Rec& rec, CString& text);
  virtual void TextToField(int index, const CString& text, Rec& rec);
  // The number rule of a column (IsValid 0 for a column that is no number).
  const CCmdNumberRule& GetColumnRule(int index) const;
  // The text key that follows an empty required column's title.
  virtual LPCTSTR GetNotEnteredKey() { return "IDS_WG_CMD__ADDD___has_not_been_entered_"; }
  // An empty required number column is told as any other empty required column (its title
  // and GetNotEnteredKey), not by its rule.
  virtual BOOL TellsEmptyNumberAsNotEntered() const { return FALSE; }
  // The text key of the warning for a column index past the grid's columns (ValidateField):
  // each grid names its own.
  virtual LPCTSTR GetFieldErrorKey() = 0;
  virtual int GetNameColumnIndex() { return 1; }
  void AddRequiredColumn(int index) { m_required.push_back(index); }
  // A cell's text as its field takes it: a name without the blanks around it (CCmdName).
  CString FieldText(int index, const CString& text);
  // The field of column index from one record to another.
  void CopyField(int index, const Rec& from, Rec& to) const;
  // The warning text of a number column's refusal.
  void RefuseColumn(int index, CCmdNumberRule::Verdict why = CCmdNumberRule::NOT_NUMBER);
  int ValidateField(LPCTSTR text, int index) override;
  // Whether the cell of column index, in the row a save checks, shows the stored record's
  // value and the user left it alone (a stored row's, not a paste's, not edited):
  // RowToRecord carries that value back as stored and the table judges it (a value an
  // older model kept outside a rule of input is taken back unchanged), so the cell's own
  // check is not asked of it and a row is mended one cell at a time.
  BOOL IsUntouchedStoredCell(int index);
  int ValidateRecord(CStringArray& strings, CUIntArray& map) override;
  CStringArray& GetDefaultValues() override { return m_defaults; }
  CString GetDefaultValue(int n) override;

  // ---- rows and records (common/CCmdRecordGridRows.h) -------------------------------------
  // The record of a name, to tell whether a name is taken (a new row's name); never to
  // find the record a row shows.
  virtual UINT GetKeyByName(const CString& name) { return m_pTable ? m_pTable->DB_CTable<Rec>::GetKey(name) : 0; }
  // After a row was filled with a record (RecordToRow).
  virtual void OnRowWritten(ROWCOL, UINT, const Rec&) {}
  // A row's record, the one reader of a row.
  int RowToRecord(ROWCOL row, UINT& key, Rec& rec);
  // The text is the one the stored record's field of column index shows as.
  BOOL ShowsStoredText(int index, const Rec& stored, const CString& text);
  // Fills the row with a record and keeps its key with the row.
  void RecordToRow(ROWCOL row, UINT key, const Rec& rec);
  // A pasted row's record, under the key of the record the row replaces (0 for a new row).
  int StringsToRecord(CStringArray& strings, CUIntArray& map, UINT& key, Rec& rec);
  int GetRecordCount() override { return m_pTable ? m_pTable->GetCount() : 0; }
  void FillRowsForKeys(int n, const UINT* keys, CUIntArray&) override;
  void FillAllRows(int, CUIntArray&) override;
  void FillRowFromStrings(ROWCOL row, CStringArray& strings) override;
  UINT StringsToFields(ROWCOL row, CStringArray& strings, Rec& rec);
  // The key of the record the row shows.
  UINT GetRowKey(ROWCOL row) override;
  // The row showing key, or -1.
  virtual int FindRowByKey(UINT key);
  int FindRecordByKey(UINT key) override;
  void AdjustAppendRowNo() override;
  // The default name of a new row.
  int OnInsertEmptyRecord(ROWCOL row) override;
  // The header refresher: the titles (the array is not read) of the first n columns.
  virtual void SetHeaderTitles(CStringArray&, int n) { SetHeaderTitle(n, 1); }

  // ---- the write hooks (common/CCmdRecordGridWrites.h) ------------------------------------
  int AddRecords(CPtrArray& keys, CPtrArray& records) override;
  int AddRecord(ROWCOL row) override;
  int DeleteRecords(CUIntArray& rows) override;
  int DeleteRecord(ROWCOL row) override;
  int ModifyRecords(CStringArray&, CPtrArray& keys, CPtrArray& records) override;
  int ModifyRecord(ROWCOL row) override;
  // The row's record written over the record of its key, without the CanSaveData test.
  int ModifyRow(ROWCOL row);
  // One record through TableModify.
  BOOL WriteRecord(UINT key, const Rec& rec);
  BOOL OnPasteFromClipboard(const CGXRange& range) override;
  CString GetNewKeyString() override { return CString(); }
  int NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys, CPtrArray& records) override;
  int FreeNewRecords(CPtrArray& keys, CPtrArray& records) override;
  // The table write of ModifyRecord and ModifyRecords: the records of these keys (each
  // the key of the row it was read from) receive recs, in one transaction.
  virtual BOOL TableModify(const CUIntArray& keys, const CArray<Rec>& recs) {
    return m_pTable && Write().Modify(m_pTable, keys, recs);
  }
  // The grid's checked write (common/CCmdWrite.h), its columns wording a refusal (WriteWords,
  // ColumnOf): told as the grid's warning text, which the edit, the paste and the delete
  // show; or by tell (a dialog's writes of the grid's records).
  CCmdWrite Write(CCmdWrite::Tell tell = {});
  // A record row committed shows its record as stored, also when the commit wrote nothing
  // (the texts typed gave the values it holds): no typed text stays in place of the
  // record's, which a refill would show otherwise.
  BOOL CommitRow(ROWCOL row) override;
  // Rows are not moved while a cell or a row is being edited: the message, and TRUE.
  BOOL RefuseMoveWhileEditing();

  // ---- following changes (common/CCmdRecordGridFollow.h) ---------------------------------
  void UpdateBuffer(CObject* pHint) override;
  // The unit system changed: the titles again (the header refresher) and every row filled
  // again from its record, in the units now.
  void UnitChanged() override;
  // The same, what the user typed in a number column and has not committed (the row being
  // typed, a row waiting for its record) converted first: the quantity typed, shown in the
  // units now (a formula as its value).
  void FollowUnits(const CUnitCtrl& before) override;
  // The database a hint names: the grid's table's when the ids agree.
  DB_CDataBase* HintDB(CObject* pHint) const;
  // The whole list of db through the grid alone (a window with one grid): a dispatch whose
  // one mirror, of every table, is the grid; nothing for an empty list.
  void Replay(const DB_CDataBase& db);
  void BeginReplay(const DB_CDataBase&) override;
  void ReplayEntry(const DB_CDataBase& db, const DB_CUpdateRecord& u) override;
  void EndReplay(const DB_CDataBase&) override;
  // A selection told outside the showing of a transaction is the user's choice from then on
  // (the append row alone included, which holds no key).
  void OnChangedSelectionPublic(const UINT* keys, int count) override;
  // The row a record added to the table goes to.
  virtual int RowForNewKey(UINT key, const Rec&);
  // Whether a shown record stands in the row its place in the table gives it.
  virtual BOOL RowIsInPlace(ROWCOL row, UINT key) { return m_pTable && m_pTable->GetSeq(key) == (int)row; }
  // Set around the grid's own TR_ChangeSeq: the replay inside it refills every row.
  void SetMovingRows(BOOL b) { m_bMovingRows = b; }
  BOOL IsMovingRows() const { return m_bMovingRows; }

  // ---- the current row (common/CCmdRecordGridCurrentRow.h) -------------------------------
  BOOL CheckCurrentRow();
  void OnCurrentRowChanged(ROWCOL row);
  int SelectRecordRowAt(ROWCOL row);
  int SelectRowOfKey(UINT key, int index = -1);
  BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override;
  // The presses a grid that follows its current row lists in its message map.
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);

 protected:
  // ---- the columns and the number fields --------------------------------------------------
  static CString StringAt(CStringArray& strings, CUIntArray& map, int index);
  // The (row, index) of every editable number cell of the shown record rows.
  void NumberCells(std::vector<std::pair<ROWCOL, int>>& cells);
  static bool IsFlag(const CCmdGridColumn& c);
  static CString ChoiceText(const CCmdGridColumn& c, int value);
  static int ChoiceValue(const CCmdGridColumn& c, const CString& text);

  // ---- rows and records --------------------------------------------------------------------
  // Keeps key with the row (GetRowKey).
  void KeepRowKey(ROWCOL row, UINT key);
  // The row of a key from the key-to-row map of the grid's rows.
  int RowFromMap(UINT key);

  // ---- the write hooks and refusals ---------------------------------------------------------
  void OnWriteRefused(ROWCOL row, BOOL isNew) override;
  // Why the table would refuse the row's record, as a message.
  CString WriteRefusalText(ROWCOL row, BOOL isNew);
  // The same for a record written from elsewhere (a dialog's editors).
  CString RecordRefusalText(UINT oldKey, UINT newKey, const Rec& rec);
  // The grid's words on a refused write.
  std::vector<CCmdWriteWord> WriteWords();
  BOOL ColumnOf(const DB_CWriteRefusal& why, CCmdWriteField& f);
  // During a paste's ModifyRecords: the key of the record the i-th replaced row showed.
  UINT GetReplacedKey(INT_PTR i) const;
  // The row's edit dropped and its stored record written into it again.
  void ShowStoredRow(ROWCOL row);

  // ---- following changes: the steps of a replay, what each entry of the table does to the
  // batch; a grid that shows a part of its table, or follows other tables, overrides them --
  virtual void ReplayAdd(UINT key, const Rec& rec) { QueueAdd(key, rec); }
  virtual void ReplayDel(UINT key, const Rec&) { QueueDel(key); }
  virtual void ReplayModify(UINT key, const Rec& rec, UINT oldKey, const Rec&) { QueueModify(key, rec, oldKey); }
  virtual void ReplayOther(int, UINT) {}
  virtual void ApplyReplay();
  void QueueAdd(UINT key, const Rec& rec);
  void QueueDel(UINT key);
  // A renumber (oldKey, the key before it, differs) rewrites the row of the old key.
  void QueueModify(UINT key, const Rec& rec, UINT oldKey = 0);
  BOOL ApplyBatch();
  // The selection keeps the keys a row shows (every fill and replay ends with it).
  void KeepShownSelection();
  // What the user chose in the grid (the selected records, the current row's, a selected
  // append row or new row), taken before the rows change and given back after.
  void TakeChoices();
  void PutChoicesBack();
  // The rows filled again from the table (a grid whose window refills it), the user's
  // choices kept as a replay keeps them.
  void RefillKeepingChoices();
  // A typed text of column index, in the units before, as the same quantity in the units now;
  // 0 when it stays as it is (no unit, no number).
  BOOL ConvertTyped(int index, const CUnitCtrl& before, CString& text);
  // The edited cells of a kept edit (a row waiting for its record) converted so.
  void ConvertKeptEdit(KeptEdit& e, const CUnitCtrl& before);
  // After a replay: the user's selected records brought back are selected again.
  void SelectChosenAgain();
  void MakeChosenRowCurrentAgain();
  std::vector<UINT> CurrentRecordKeys();

  // ---- the current row ---------------------------------------------------------------------
  // The record of the current row, for the window beside the grid; nothing by default.
  virtual void OnCurrentRecord(UINT) {}
  // The row the window was last told of is row (its record is the one it shows).
  void SetToldRow(ROWCOL row) { m_nToldRow = row; }
  // A fill moved the current record's row: the window, told of it, is not told again.
  void OnCurrentRowRefilled(ROWCOL from, ROWCOL to) override {
    if (m_nToldRow == from) m_nToldRow = to;
  }
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void PressCell(UINT nFlags, CPoint point);

  TTable* m_pTable = nullptr;
  void* m_pOwner = nullptr;
  std::vector<int> m_required;
  std::vector<CCmdGridColumn> m_columns;
  std::vector<const DB_CFlatField*> m_fields;  // by index; NULL: no field
  std::vector<CCmdNumberRule> m_rules;         // by index; IsValid 0: no number column
  CStringArray m_defaults;                     // entry n: index n + 1
  BOOL m_bMovingRows = FALSE;
  ROWCOL m_nToldRow = 0;  // the current row the window was last told of
  // The records the user selected, and the record whose row the user made current, held
  // through replays and refills (common/CCmdHeldChoice.h).
  CCmdHeldChoice m_selChoice = CCmdHeldChoice::Of<TTable>();
  CCmdHeldChoice m_rowChoice = CCmdHeldChoice::Of<TTable>();

 private:
  // One transaction gathered by a replay.
  struct Added {
    UINT key;
    Rec rec;
    bool live;
    UINT oldKey = 0;  // a modification's key before it
  };
  struct Batch {
    int own = 0;
    std::vector<Added> adds;
    std::unordered_map<UINT, size_t> addAt;  // live adds by key
    std::vector<UINT> dels;
    std::vector<Added> mods;
  };
  CCmdReplaySteps<Rec> MakeSteps();
  CCmdReplaySteps<Rec> m_steps = MakeSteps();
  CCmdReplayFeed<Rec> m_feed{TTable::m_nClassID, m_steps};
  Batch m_batch;
  BOOL m_bReplaying = FALSE;
  BOOL m_bShowingReplay = FALSE;  // EndReplay runs: a selection told is the window's
  std::unordered_map<UINT, ROWCOL> m_rowOfKey;
  BOOL m_bRowMapValid = FALSE;
  std::vector<UINT> m_replacedKeys;  // the running paste's replaced rows, in order
  CCmdUpdateDispatch m_ownDispatch;  // the grid alone, a mirror of every table (Replay)
  // The append row and a new row being typed, selected as whole rows when the replay began
  // (they have no key for the selection to find them by).
  BOOL m_bAppendSelected = FALSE, m_bPendingSelected = FALSE;
};

#include "common/CCmdRecordGridColumns.h"
#include "common/CCmdRecordGridRows.h"
#include "common/CCmdRecordGridWrites.h"
#include "common/CCmdRecordGridFollow.h"
#include "common/CCmdRecordGridCurrentRow.h"
