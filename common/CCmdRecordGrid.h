// What every record grid of the module inherits: the hooks of CTBCommon written once for a
// table class TTable (CClassMdul, CClassStor...) whose records carry `key` and `name`. A
// grid lists its columns as rows (SetColumns, common/CCmdGridColumn.h), from which the base
// shows, reads, validates and defaults every field; a grid overrides FieldToText and
// TextToField only for a column it shows its own way.
//
// Rules:
// - A row is a record: index 0 shows its key, the other columns its fields; row 0, the
//   append row and rows past the end are no records. A formula typed in a cell is read as
//   its value.
// - The key of a row's record (GetRowKey) is kept with the row when the row is filled
//   (RecordToRow), out of sight of its cells: it follows the row through inserts, removes
//   and moves, and is never read back from what a cell shows or the user typed. A new row
//   not yet written, row 0, the append row and rows past the end have key 0.
// - A save is checked as typing is: every required column holds a text that is not blanks
//   only (else one line per empty column: its title and
//   "IDS_WG_CMD__ADDD___has_not_been_entered_", or for a
//   number column its refusal unless the grid tells it as any other,
//   TellsEmptyNumberAsNotEntered), every text passes its column's check (a name no longer
//   than its field declares: CCmdName::LengthRefusal); a paste is checked the same way, and writes all of its rows
//   (adds and modifications) in one transaction or nothing. Nothing is written while
//   CanSaveData is 0.
// - A modification finds its record by the name the row showed before the edit; a delete
//   takes every selected row's record in one transaction.
// - A write the table refuses for a row that passed these checks says why (a name in use,
//   an empty name, a field out of its range: OnWriteRefused) and the row shows the stored
//   record again; a new row keeps what was typed.
// - A new row's name is the first free name of "IDS_WG_CMD__ADD2__New_d" (DB_kNewNameKey,
//   which names a record opened without a name where its editor proposes none).
// - The grid mirrors its table (ICmdUpdateMirror): each transaction is gathered from its
//   update list (a record added and deleted again is never shown; a modification of a
//   record added in the same transaction changes what is added) and applied once under the
//   drawing lock: deleted rows removed in one pass, added rows inserted in one pass at
//   their places in the table (RowForNewKey), modified rows rewritten. It is filled again
//   instead, once, while its own row move runs (SetMovingRows) or when a rewritten record
//   no longer stands in its row's place (RowIsInPlace). A key's row is found in O(log n)
//   (its sequence, else the key-to-row map), so a transaction of k records costs
//   O(n + k log n) at most, and never shifts the rows once per record.
// - The selection follows its keys through every change; keys the table no longer holds
//   are dropped.
// - A grid beside a window that shows one record (a page's or a dialog's editors) tells it
//   the record of the current row (OnCurrentRecord) whenever the current row is another
//   than the one it last told of: after keys, the start of an edit and the presses the
//   grid's message map lists (OnLButtonDown, OnLButtonDblClk), and when a row is chosen
//   by its key (SelectRowOfKey). Row 0 and the append row tell nothing; a new row tells
//   key 0.
// - Rows are not moved while a cell or a row is being edited
//   ("IDS_WG_CMD__ADDD__Can_t_Move_row_while_editing_").
// The table objects are the current document's, fetched once when the grid is made.
#pragma once
#include <algorithm>
#include <cmath>
#include <climits>
#include <unordered_map>
#include <vector>
#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "db/DBClassIds.h"
#include "db/DB_CData.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CNameProposal.h"
#include "db/DB_CScopedChange.h"
#include "db/DB_CTable.h"
#include "db/DB_CUpdateListener.h"
#include "common/CCmdDrawLock.h"
#include "common/CCmdGridColumn.h"
#include "common/CCmdName.h"
#include "common/CmdModel.h"
#include "common/CCmdNumberRule.h"
#include "db/DBField.h"
#include "common/CCmdReplayWalk.h"
#include "common/CCmdWriteRefusal.h"
#include "common/CmdLeadingNumber.h"
#include "common/CmdText.h"
#include "common/CmdGridRows.h"
#include "common/ICmdUpdateMirror.h"
#include "afx/AfxMessageBox.h"
#include "afx/CUserDriver.h"
#include "ui/INumberFieldSet.h"
#include "uiutil/CTBCommon.h"

template <class TTable>
class CCmdRecordGrid : public CTBCommon, public ICmdUpdateMirror, public INumberFieldSet {
 public:
  using Rec = typename TTable::Rec;

  explicit CCmdRecordGrid(void* pOwner) : m_pOwner(pOwner) { m_pTable = CmdModelTable<TTable>(); }
  // A write refused for no reason the grid words.
  static constexpr const char* kWriteRefused = "IDS_CMD_GRID_WRITE_REFUSED";
  TTable* GetTable() const { return m_pTable; }
  void* GetOwner() const { return m_pOwner; }

  // ---- the columns -----------------------------------------------------------------------
  // Registers the grid's columns from their rows (common/CCmdGridColumn.h), index order,
  // index 0 the key column; the constructor calls it once.
  void SetColumns(const CCmdGridColumn* cols, int n) {
    for (int i = 0; i < n; ++i) {
      const CCmdGridColumn& c = cols[i];
      const DB_CFlatField* f = c.field ? DB_FindField(Rec::Desc(), c.field) : nullptr;
      if (c.field && !f) CCmdNumberRule::ReportNoNumberField(Rec::Desc().m_code, c.field);
      m_columns.push_back(c);
      m_fields.push_back(f);
      // A number column: a real or integer column of a number field, shown as the number (no
      // choices, no check box). An integer column the user cannot edit is the grid's own
      // (a position it writes) and reads as text; a real one shows the stored value.
      const bool number = f && i > 0 && (c.kind == TB_COL_REAL || c.kind == TB_COL_INT) && !c.choices && !IsFlag(c) &&
                          (f->type == DBF_DOUBLE || (c.editable && (f->type == DBF_INT || f->type == DBF_UINT)));
      CCmdNumberRule rule = number ? CCmdNumberRule::Of(*f, c.format ? c.format : "%.15g") : CCmdNumberRule();
      if (number && c.says) rule.Says(*c.says);
      m_rules.push_back(rule);
      AddColInfo(CmdText(c.titleKey), c.kind, f ? f->unitKind : 0);
      if (c.required) AddRequiredColumn(i);
      if (i == 0) continue;
      CString text = c.defaultText ? c.defaultText : "";
      if (c.choices && !text.IsEmpty()) text = CmdText(c.defaultText);
      m_defaults.Add(text);
    }
    GetKeyColumnList().Add(0);
  }
  // The widths of the columns, index order (the grid's layout).
  std::vector<int> GetColumnWidths() const {
    std::vector<int> w;
    for (const CCmdGridColumn& c : m_columns) w.push_back(c.width);
    return w;
  }
  // Disables the columns that are not editable, for every row.
  void DisableFixedColumns() {
    for (size_t i = 0; i < m_columns.size(); ++i)
      if (!m_columns[i].editable)
        SetStyleRange(CGXRange().SetCols(GetColumnNoFor((int)i)), CGXStyle().SetEnabled(FALSE));
  }
  const CCmdGridColumn* GetColumn(int index) const {
    return index >= 0 && index < (int)m_columns.size() ? &m_columns[(size_t)index] : nullptr;
  }

  // ---- the number fields (INumberFieldSet): the editable cells of the number columns in
  // the record rows that are shown, row by row, labelled by their column titles -----------
  int GetNumberFieldCount() override {
    std::vector<std::pair<ROWCOL, int>> cells;
    NumberCells(cells);
    return (int)cells.size();
  }
  BOOL GetNumberField(int n, CNumberFieldInfo& info) override {
    std::vector<std::pair<ROWCOL, int>> cells;
    NumberCells(cells);
    if (n < 0 || n >= (int)cells.size()) return FALSE;
    const auto [row, index] = cells[(size_t)n];
    const ROWCOL col = GetColumnNoFor(index);
    const CCmdNumberRule& rule = GetColumnRule(index);
    info.kind = CNumberFieldInfo::GRID_CELL;
    info.id.Format("%d:%u:%u", GetDlgCtrlID(), (unsigned)row, (unsigned)col);
    info.label = GetColTitle(index);
    info.unitKind = rule.GetUnitKind();
    info.range = rule.GetEffectiveRange();
    info.whole = rule.IsWhole();
    info.rangeText = rule.RangeText();
    info.unitName = rule.UnitName();
    info.text = GetValueRowCol(row, col);
    info.refusal = rule.Message(CCmdNumberRule::NOT_NUMBER, info.label);
    info.moment = rule.GetMoment();
    info.pControl = this;
    info.row = (int)row;
    info.col = (int)col;
    info.commitId = 0;
    return TRUE;
  }
  BOOL NumberFieldHasFocus(int n) override {
    CNumberFieldInfo info;
    return GetNumberField(n, info) && IsCurrentCell((ROWCOL)info.row, (ROWCOL)info.col);
  }
  CString GetNumberFieldRefusal(int n, const CString& text) override {
    std::vector<std::pair<ROWCOL, int>> cells;
    NumberCells(cells);
    if (n < 0 || n >= (int)cells.size()) return CString();
    const int index = cells[(size_t)n].second;
    // A required column left empty, in a grid that tells it as any other.
    if (DB_IsBlank(text) && TellsEmptyNumberAsNotEntered() &&
        !GetColumnRule(index).GetSays().policy.emptyReadsAs.has_value() &&
        std::find(m_required.begin(), m_required.end(), index) != m_required.end())
      return GetColTitle(index) + CmdText(GetNotEnteredKey());
    double v = 0.0;
    return GetColumnRule(index).Message(JudgeCell(index, text, v), GetColTitle(index));
  }
  // The verdict of a number column's rule on a cell's text, a formula read as its value.
  CCmdNumberRule::Verdict JudgeCell(int index, const CString& text, double& v) {
    CString value(text);
    // The formula's own warning gives way to the column's message.
    if (!ConvertFormulaToValue(value)) return CCmdNumberRule::BAD_FORMULA;
    return GetColumnRule(index).Judge(value, v);
  }

  // ---- what a grid supplies ---------------------------------------------------------------
  // The text of a field, as its column row says; an index without a column shows the text
  // of "IDS_WG_CMD__ADDD__Error". A grid overrides it for a column it shows its own way.
  virtual void FieldToText(int index, const Rec& rec, CString& text) {
    const CCmdGridColumn* c = GetColumn(index);
    if (!c || index == 0) {
      text = CmdText("IDS_WG_CMD__ADDD__Error");
      return;
    }
    const DB_CFlatField* f = m_fields[(size_t)index];
    if (!f) {
      text = c->defaultText ? c->defaultText : "";
      return;
    }
    const void* p = f->Addr(&rec);
    switch (f->type) {
      case DBF_STRING: text = *static_cast<const CString*>(p); break;
      case DBF_DOUBLE: text = m_rules[(size_t)index].Show(*static_cast<const double*>(p)); break;
      case DBF_INT:
      case DBF_UINT: {
        const int v = *static_cast<const int*>(p);
        if (c->choices) text = ChoiceText(*c, v);
        else if (IsFlag(*c)) text = v ? "1" : "0";
        else text.Format("%d", v);
        break;
      }
      default: text = CmdText("IDS_WG_CMD__ADDD__Error"); break;
    }
  }
  // Sets a field from a text, as its column row says; an index without a field is ignored,
  // and a text a number column does not take (checked before) leaves its field as it is.
  virtual void TextToField(int index, const CString& text, Rec& rec) {
    const CCmdGridColumn* c = GetColumn(index);
    const DB_CFlatField* f = c && index > 0 ? m_fields[(size_t)index] : nullptr;
    if (!f) return;
    void* p = f->Addr(&rec);
    const CCmdNumberRule& rule = m_rules[(size_t)index];
    double v = 0.0;
    switch (f->type) {
      case DBF_STRING: *static_cast<CString*>(p) = text; break;
      case DBF_DOUBLE:
        // A real shown as text (no number column) reads as a real in the current unit of its
        // field.
        if (rule.IsValid() ? rule.Read(text, v) : DB_ReadUnitValue(text, f->unitKind, v)) *static_cast<double*>(p) = v;
        break;
      case DBF_INT:
      case DBF_UINT:
        if (rule.IsValid()) {
          if (!rule.Read(text, v)) break;
          if (f->type == DBF_INT) *static_cast<int*>(p) = (int)v;
          else *static_cast<unsigned*>(p) = (unsigned)v;
          break;
        }
        // A whole number the grid showed itself ("%d": a column the user does not edit).
        *static_cast<int*>(p) = c->choices ? ChoiceValue(*c, text)
                                : IsFlag(*c)  ? (text == "1" ? 1 : 0)
                                              : CmdLeadingNumber(text, INT_MAX, INT_MIN);
        break;
      default: break;
    }
  }
  // The number rule of a column (IsValid 0 for a column that is no number).
  const CCmdNumberRule& GetColumnRule(int index) const {
    static const CCmdNumberRule kNone;
    return index > 0 && index < (int)m_rules.size() ? m_rules[(size_t)index] : kNone;
  }
  // The text key that follows an empty required column's title.
  virtual LPCTSTR GetNotEnteredKey() { return "IDS_WG_CMD__ADDD___has_not_been_entered_"; }
  // An empty required number column is told as any other empty required column (its title
  // and GetNotEnteredKey), not by its rule.
  virtual BOOL TellsEmptyNumberAsNotEntered() const { return FALSE; }
  virtual LPCTSTR GetFieldErrorKey() { return "IDS_WG_CMD__ADDD___CCmdPlanStoryGrid__ValidateField__Erro"; }
  virtual int GetNameColumnIndex() { return 1; }
  virtual UINT GetKeyByName(const CString& name) { return m_pTable ? m_pTable->DB_CTable<Rec>::GetKey(name) : 0; }
  virtual void OnRowWritten(ROWCOL, UINT, const Rec&) {}
  // The row a record added to the table goes to: its place in the key list (1-based),
  // the list's size + 1 when it is not listed; the replay caps it at the row count.
  virtual int RowForNewKey(UINT key, const Rec&) {
    if (!m_pTable) return 0;
    int seq = m_pTable->GetSeq(key);
    return seq > 0 ? seq : m_pTable->GetCount() + 1;
  }
  // Whether a shown record stands in the row its place in the table gives it.
  virtual BOOL RowIsInPlace(ROWCOL row, UINT key) { return m_pTable && m_pTable->GetSeq(key) == (int)row; }
  // The table writes of ModifyRecord and ModifyRecords.
  virtual BOOL TableModify(const CString& oldName, const Rec& rec) { return m_pTable && m_pTable->TR_Modify(oldName, rec); }
  virtual BOOL TableModify(const CStringArray& oldNames, const CArray<Rec>& recs) {
    return m_pTable && m_pTable->TR_Modify(oldNames, recs);
  }
  void AddRequiredColumn(int index) { m_required.push_back(index); }

  // ---- rows and records -------------------------------------------------------------------
  // A row's record: every column's text, but a number cell the user did not edit keeps
  // the value of the record the row shows (the table's record of the row's key; none for
  // a new row) bit for bit, and one of a new row left empty keeps the record's initial
  // value. A number cell
  // the user edited must hold a text its column takes: else 0, with the column's refusal
  // as the warning text and the cell current.
  int RowToRecord(ROWCOL row, UINT& key, Rec& rec) {
    if (row == 0 || IsAppendRow(row) || row > GetRowCount()) return 0;
    rec.Initialize();
    key = 0;
    Rec stored;
    BOOL hasStored = FALSE;
    const BOOL isNew = IsPendingRowNew() && GetPendingRow() == row;
    for (int i = 0; i < GetColInfoCount(); ++i) {
      if (i == 0) {
        key = GetRowKey(row);
        hasStored = key && !isNew && m_pTable && m_pTable->Get(key, stored);
        continue;
      }
      ROWCOL c = GetColumnNoFor((LPCTSTR)GetColTitle(i));
      CString text = c ? GetValueRowCol(row, c) : CString();
      ConvertFormulaToValue(text);
      const CCmdNumberRule& rule = GetColumnRule(i);
      if (rule.IsValid()) {
        const BOOL edited = c && IsCellEdited(row, c);
        if (!edited && (hasStored || text.IsEmpty())) {
          if (hasStored) CopyField(i, stored, rec);
          continue;
        }
        double v = 0.0;
        if (const CCmdNumberRule::Verdict verdict = rule.Judge(text, v); verdict != CCmdNumberRule::TAKEN) {
          RefuseColumn(i, verdict);
          if (c) SetCurrentCell(row, c);
          return 0;
        }
      }
      TextToField(i, FieldText(i, text), rec);
    }
    rec.key = key;
    return 1;
  }
  // A cell's text as its field takes it: a name without the blanks around it (CCmdName).
  CString FieldText(int index, const CString& text) { return index == GetNameColumnIndex() ? CCmdName::Trim(text) : text; }
  // The field of column index from one record to another.
  void CopyField(int index, const Rec& from, Rec& to) const {
    const DB_CFlatField* f = index > 0 && index < (int)m_fields.size() ? m_fields[(size_t)index] : nullptr;
    if (!f) return;
    switch (f->type) {
      case DBF_DOUBLE: *static_cast<double*>(f->Addr(&to)) = *static_cast<const double*>(f->Addr(&from)); break;
      case DBF_INT: *static_cast<int*>(f->Addr(&to)) = *static_cast<const int*>(f->Addr(&from)); break;
      case DBF_UINT: *static_cast<unsigned*>(f->Addr(&to)) = *static_cast<const unsigned*>(f->Addr(&from)); break;
      default: break;
    }
  }
  // The warning text of a number column's refusal: the message its grid names for what is
  // wrong, else its title and what it accepts.
  void RefuseColumn(int index, CCmdNumberRule::Verdict why = CCmdNumberRule::NOT_NUMBER) {
    SetWarningText(GetColumnRule(index).Message(why, GetColTitle(index)));
  }

  void RecordToRow(ROWCOL row, UINT key, const Rec& rec) {
    KeepRowKey(row, key);
    for (int i = 0; i < GetColInfoCount(); ++i) {
      ROWCOL c = GetColumnNoFor(i);
      if (!c) continue;
      CString text;
      if (i == 0) {
        if (key) text.Format("%d", (int)key);
      } else {
        FieldToText(i, rec, text);
      }
      SetValueRange(CGXRange(row, c), (LPCTSTR)text);
      int kind = GetColKind(i);
      SetNumericRowCol(row, c, kind == TB_COL_INT || kind == TB_COL_REAL);
    }
    OnRowWritten(row, key, rec);
  }

  // A pasted row's record, under the key of the record the row replaces (0 for a new
  // row). The texts pasted are checked as typed ones (a number column's empty text too); a
  // number column the paste left alone keeps the value of the record the row replaces, bit
  // for bit.
  int StringsToRecord(CStringArray& strings, CUIntArray& map, UINT& key, Rec& rec) {
    if (!ValidateRecord(strings, map)) return 0;
    // A pasted text of any other column is checked as a typed one.
    for (int i = 1; i < GetColInfoCount(); ++i) {
      if (std::find(m_required.begin(), m_required.end(), i) != m_required.end()) continue;
      CString text = StringAt(strings, map, i);
      const ROWCOL c = i < map.GetSize() ? (ROWCOL)map[i] : 0;
      if (GetColumnRule(i).IsValid() && text.IsEmpty() && c && IsPastedColumn(c) &&
          !GetColumnRule(i).GetSays().policy.emptyReadsAs.has_value()) {
        RefuseColumn(i, CCmdNumberRule::EMPTY);
        return 0;
      }
      if (!text.IsEmpty() && !ValidateField(text, i)) return 0;
    }
    key = 0;
    Rec stored;
    BOOL hasStored = FALSE;
    for (int i = 0; i < GetColInfoCount(); ++i) {
      if (i == 0) {
        key = GetRowKey(GetPastedRow());
        hasStored = key && m_pTable && m_pTable->Get(key, stored);
        continue;
      }
      CString text = StringAt(strings, map, i);
      const ROWCOL c = i < map.GetSize() ? (ROWCOL)map[i] : 0;
      if (GetColumnRule(i).IsValid() && hasStored && !(c && IsPastedColumn(c))) {
        CopyField(i, stored, rec);
        continue;
      }
      TextToField(i, FieldText(i, text), rec);
    }
    rec.key = key;
    return 1;
  }

  // ---- the hooks ------------------------------------------------------------------------
  int AddRecords(CPtrArray& keys, CPtrArray& records) override {
    CArray<Rec> recs;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
      Rec r = *static_cast<Rec*>(records[i]);
      r.key = *static_cast<UINT*>(keys[i]);
      recs.Add(r);
    }
    return m_pTable && m_pTable->TR_Add(recs);
  }
  int AddRecord(ROWCOL row) override {
    if (!CanSaveData()) return 0;
    UINT key = 0;
    Rec rec;
    if (!RowToRecord(row, key, rec) || !m_pTable) return 0;
    return m_pTable->TR_Add(rec);
  }
  int DeleteRecords(CUIntArray& rows) override {
    CUIntArray keys;
    ROWCOL nameCol = GetColumnNoFor(GetNameColumnIndex());
    for (UINT row : rows)
      if (UINT k = GetKeyByName(GetValueRowColBeforeEdit(row, nameCol))) keys.Add(k);
    if (keys.IsEmpty()) return 1;
    return m_pTable && m_pTable->TR_Del(keys);
  }
  int DeleteRecord(ROWCOL row) override {
    UINT key = 0;
    Rec rec;
    if (!RowToRecord(row, key, rec) || !m_pTable) return 0;
    return m_pTable->TR_Del(key);
  }
  // The records the paste's rows replace are found by their rows' keys (GetReplacedKey),
  // not by the key texts.
  int ModifyRecords(CStringArray&, CPtrArray& keys, CPtrArray& records) override {
    if (!m_pTable) return 0;
    CStringArray names;
    CArray<Rec> recs;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
      Rec old;
      if (!m_pTable->Get(GetReplacedKey(i), old)) return 0;
      // A record type without names is written by a grid of its own.
      if constexpr (requires { old.name; }) names.Add(old.name);
      else return 0;
      Rec r = *static_cast<Rec*>(records[i]);
      r.key = *static_cast<UINT*>(keys[i]);
      recs.Add(r);
    }
    return TableModify(names, recs);
  }
  int ModifyRecord(ROWCOL row) override {
    if (!CanSaveData()) return 0;
    CString oldName = GetValueRowColBeforeEdit(row, GetColumnNoFor(GetNameColumnIndex()));
    UINT key = 0;
    Rec rec;
    if (!RowToRecord(row, key, rec) || !m_pTable) return 0;
    return TableModify(oldName, rec);
  }
  // A paste writes all of its rows or none: its AddRecords and ModifyRecords are one
  // transaction of the table's database, rolled back when either is refused.
  BOOL OnPasteFromClipboard(const CGXRange& range) override {
    DB_CScopedChange change(m_pTable ? m_pTable->GetDB() : nullptr);
    m_replacedKeys.clear();
    BOOL ok = CTBCommon::OnPasteFromClipboard(range);
    m_replacedKeys.clear();
    if (change.IsOpen() && ok) ok = change.Commit();
    return ok;
  }
  CString GetNewKeyString() override { return CString(); }
  CString GetDefaultValue(int n) override {
    CStringArray& d = GetDefaultValues();
    return n >= 0 && n < d.GetSize() ? d[n] : CString();
  }
  // A row landing on a record row replaces its record: its key is kept for ModifyRecords.
  int NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys, CPtrArray& records) override {
    const ROWCOL at = GetPastedRow();
    if (at >= 1 && at < GetAppendRowNo()) m_replacedKeys.push_back(GetRowKey(at));
    UINT* key = new UINT(0);
    Rec* rec = new Rec();
    rec->Initialize();
    keys.Add(key);
    records.Add(rec);
    return StringsToRecord(strings, map, *key, *rec);
  }
  int FreeNewRecords(CPtrArray& keys, CPtrArray& records) override {
    int n = (int)records.GetSize();
    for (void* p : keys) delete static_cast<UINT*>(p);
    for (void* p : records) delete static_cast<Rec*>(p);
    keys.RemoveAll();
    records.RemoveAll();
    return n;
  }
  // A number column's text (a formula's value) must be a number its rule takes, else the
  // column's refusal; a name no longer than its field's declaration takes, else the name's
  // length message (CCmdName::LengthRefusal); any other registered column takes any text.
  int ValidateField(LPCTSTR text, int index) override {
    if (index >= GetColInfoCount()) {
      SetWarningText(CmdText(GetFieldErrorKey()));
      return 0;
    }
    if (const DB_CFlatField* f = index > 0 && index < (int)m_fields.size() ? m_fields[(size_t)index] : nullptr;
        f && f->type == DBF_STRING && f->nameRule.IsSet()) {
      if (const CString why = CCmdName::LengthRefusal(Rec::Desc(), text, f->path.c_str()); !why.IsEmpty()) {
        SetWarningText(why);
        return 0;
      }
    }
    const CCmdNumberRule& rule = GetColumnRule(index);
    if (!rule.IsValid()) return 1;
    double v = 0.0;
    const CCmdNumberRule::Verdict verdict = JudgeCell(index, text, v);
    if (verdict == CCmdNumberRule::TAKEN) return 1;
    RefuseColumn(index, verdict);
    return 0;
  }
  CStringArray& GetDefaultValues() override { return m_defaults; }
  // Whether the cell of column index, in the row a save checks, shows the stored record's
  // value and the user left it alone (a stored row's, not a paste's, not edited):
  // RowToRecord carries that value back as stored and the table judges it (a value an
  // older model kept outside a rule of input is taken back unchanged), so the cell's own
  // check is not asked of it and a row is mended one cell at a time.
  BOOL IsUntouchedStoredCell(int index) {
    const ROWCOL row = GetPastedRow() ? 0 : GetPendingRow();
    if (!row || IsPendingRowNew() || !GetRowKey(row)) return FALSE;
    const ROWCOL c = GetColumnNoFor(index);
    return c && !IsCellEdited(row, c);
  }
  int ValidateRecord(CStringArray& strings, CUIntArray& map) override {
    CString message;
    for (int c : m_required) {
      CString text = StringAt(strings, map, c);
      if (!DB_IsBlank(text)) {
        if (!IsUntouchedStoredCell(c) && !ValidateField(text, c)) return 0;
        continue;
      }
      if (GetColumnRule(c).IsValid() && GetColumnRule(c).GetSays().policy.emptyReadsAs.has_value()) continue;
      if (!message.IsEmpty()) message += "\n";
      // An empty number column is refused as its rule refuses an empty text (but in a grid
      // that tells it as any other column).
      if (GetColumnRule(c).IsValid() && !TellsEmptyNumberAsNotEntered()) {
        message += GetColumnRule(c).Message(CCmdNumberRule::EMPTY, GetColTitle(c));
        continue;
      }
      message += GetColTitle(c);
      message += CmdText(GetNotEnteredKey());
    }
    if (message.IsEmpty()) return 1;
    SetWarningText(message);
    return 0;
  }
  int GetRecordCount() override { return m_pTable ? m_pTable->GetCount() : 0; }
  void FillRowsForKeys(int n, const UINT* keys, CUIntArray&) override {
    Rec rec;
    for (int i = 0; i < n && m_pTable; ++i)
      if (m_pTable->Get(keys[i], rec)) RecordToRow((ROWCOL)i + 1, keys[i], rec);
  }
  void FillAllRows(int, CUIntArray&) override {
    if (!m_pTable) return;
    CUIntArray keys;
    m_pTable->GetKeyList(keys);
    Rec rec;
    ROWCOL row = 1;
    for (UINT k : keys)
      if (m_pTable->Get(k, rec)) RecordToRow(row++, k, rec);
  }
  // The row shows its record (its own key) from these texts.
  void FillRowFromStrings(ROWCOL row, CStringArray& strings) override {
    Rec rec;
    const UINT key = StringsToFields(row, strings, rec);
    RecordToRow(row, key, rec);
  }
  // The fields of the texts of a row (string i: index i; the key's text is not read) into
  // an initialised record under the row's key, which it answers.
  UINT StringsToFields(ROWCOL row, CStringArray& strings, Rec& rec) {
    rec.Initialize();
    for (int i = 1; i < GetColInfoCount() && i < strings.GetSize(); ++i) TextToField(i, strings[i], rec);
    rec.key = GetRowKey(row);
    return rec.key;
  }

  // ---- the row's key ---------------------------------------------------------------------
  // The key of the record the row shows, as it was kept when the row was filled; 0 for row
  // 0, the append row, a new row not yet written and rows past the end.
  UINT GetRowKey(ROWCOL row) override {
    if (row == 0 || row >= GetAppendRowNo() || (IsPendingRowNew() && row == GetPendingRow())) return 0;
    return KeptRowValue(*this, row);
  }
  // ---- change following ------------------------------------------------------------------
  // The framework's entry: the replay of the list of the database the hint names (the
  // grid's table's); nothing for another database, no hint or an empty list.
  void UpdateBuffer(CObject* pHint) override {
    DB_CDataBase* db = HintDB(pHint);
    if (db && db->HasUpdateRecords()) Replay(*db);
  }
  // The database a hint names: the grid's table's when the ids agree.
  DB_CDataBase* HintDB(CObject* pHint) const {
    auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
    DB_CDataBase* db = m_pTable ? m_pTable->GetDB() : nullptr;
    return hint && db && db->GetID() == hint->m_nDBID ? db : nullptr;
  }
  // The whole list of db through the grid alone (a window with one grid).
  void Replay(const DB_CDataBase& db) {
    BeginReplay(db);
    POSITION pos = db.GetFirstUpdatePosition();
    while (const DB_CUpdateRecord* u = db.GetNextUpdate(pos)) ReplayEntry(db, *u);
    EndReplay(db);
  }
  void BeginReplay(const DB_CDataBase&) override {
    m_batch = Batch();
    m_bReplaying = TRUE;
  }
  void ReplayEntry(const DB_CDataBase& db, const DB_CUpdateRecord& u) override {
    if (!m_bReplaying) return;
    m_batch.own += m_feed.Feed(db, u);
  }
  // Applies the gathered transaction under the drawing lock (one redraw at the end, none
  // when an outer caller holds the lock).
  void EndReplay(const DB_CDataBase&) override {
    if (!m_bReplaying) return;
    m_bReplaying = FALSE;
    CCmdDrawLock lock(*this);
    ApplyReplay();
    m_batch = Batch();
    DropGoneSelection();
  }

  // The row showing key, or -1: the row of the key's sequence when it shows the key
  // (O(log n)), else the key-to-row map of the grid's rows.
  virtual int FindRowByKey(UINT key) {
    if (!key) return -1;
    int seq = m_pTable ? m_pTable->GetSeq(key) : 0;
    if (seq >= 1 && (ROWCOL)seq < GetAppendRowNo() && GetRowKey((ROWCOL)seq) == key) return seq;
    return RowFromMap(key);
  }
  // A key the table no longer holds is shown nowhere once the replay is done.
  int FindRecordByKey(UINT key) override {
    if (m_pTable && !m_pTable->Exist(key)) return -1;
    return FindRowByKey(key);
  }
  // The framework's append-row upkeep; every fill ends with it, so the key-to-row map is
  // built again when next needed.
  void AdjustAppendRowNo() override {
    m_bRowMapValid = FALSE;
    CTBCommon::AdjustAppendRowNo();
    // The append row shows no record, and a new row begun in it none either.
    if (GetPendingRow() != GetAppendRowNo()) KeepRowKey(GetAppendRowNo(), 0);
  }

 protected:
  // ---- the steps of a replay: what each entry of the table does to the batch. A grid that
  // shows a part of its table, or follows other tables, overrides them. ------------------
  virtual void ReplayAdd(UINT key, const Rec& rec) { QueueAdd(key, rec); }
  virtual void ReplayDel(UINT key, const Rec&) { QueueDel(key); }
  virtual void ReplayModify(UINT key, const Rec& rec, UINT, const Rec&) { QueueModify(key, rec); }
  virtual void ReplayOther(int, UINT) {}
  // After the walk: the batch applied, the selection shown again, the append row kept;
  // or one refill while the grid's own row move runs (SetMovingRows).
  virtual void ApplyReplay() {
    if (m_bMovingRows) {
      MakeItemEx(nullptr, -2, 0);
      return;
    }
    const BOOL refill = ApplyBatch();
    if (m_batch.own) ShowSelected();
    AdjustAppendRowNo();
    if (refill) MakeItemEx(nullptr, -2, 0);
  }

  // The net effect of one transaction on the shown rows, in list order: a record added
  // and deleted again is never shown, a modification of a record added in the same
  // transaction changes what is added.
  void QueueAdd(UINT key, const Rec& rec) {
    m_batch.addAt[key] = m_batch.adds.size();
    m_batch.adds.push_back({key, rec, true});
  }
  void QueueDel(UINT key) {
    auto it = m_batch.addAt.find(key);
    if (it != m_batch.addAt.end()) {
      m_batch.adds[it->second].live = false;
      m_batch.addAt.erase(it);
      return;
    }
    m_batch.dels.push_back(key);
  }
  void QueueModify(UINT key, const Rec& rec) {
    auto it = m_batch.addAt.find(key);
    if (it != m_batch.addAt.end()) m_batch.adds[it->second].rec = rec;
    else m_batch.mods.push_back({key, rec, true});
  }

  // Applies the batch incrementally: the rows of deleted records removed in one pass, the
  // added records' rows inserted in one pass at their places (RowForNewKey, in ascending
  // order, before the append row), then the modified records' rows rewritten. Non-zero
  // when a rewritten record no longer stands in its row's place (a record moved by
  // someone else, as the undo or redo of a move: RowIsInPlace): the grid must be filled
  // again.
  BOOL ApplyBatch() {
    std::vector<ROWCOL> gone;
    for (UINT key : m_batch.dels)
      if (int row = RowFromMap(key); row > 0) gone.push_back((ROWCOL)row);
    if (!gone.empty()) {
      std::sort(gone.begin(), gone.end());
      gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
      CTBBrowserWnd::DeleteRecords(gone);
      m_bRowMapValid = FALSE;
    }
    struct Place {
      int target;
      size_t index;
    };
    std::vector<Place> places;
    for (size_t i = 0; i < m_batch.adds.size(); ++i)
      if (m_batch.adds[i].live) places.push_back({RowForNewKey(m_batch.adds[i].key, m_batch.adds[i].rec), i});
    if (!places.empty() && GetRowCount() >= 1) {
      std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.target < b.target; });
      // Each row lands where inserting the records one by one in this order would put
      // it: at its place, after the rows placed before it, never past the append row.
      std::vector<ROWCOL> rows;
      const ROWCOL count = GetRowCount();
      ROWCOL prev = 0;
      for (size_t i = 0; i < places.size(); ++i) {
        ROWCOL row = (ROWCOL)std::max(places[i].target, 1);
        row = std::max(row, prev + 1);
        row = std::min(row, count + (ROWCOL)i);
        rows.push_back(row);
        prev = row;
      }
      if (CTBBrowserWnd::InsertRecords(rows))
        for (size_t i = 0; i < places.size(); ++i) {
          const Added& a = m_batch.adds[places[i].index];
          RecordToRow(rows[i], a.key, a.rec);
        }
      m_bRowMapValid = FALSE;
    }
    BOOL refill = FALSE;
    for (const Added& m : m_batch.mods) {
      int row = FindRowByKey(m.key);
      if (row <= 0) continue;
      RecordToRow((ROWCOL)row, m.key, m.rec);
      if (!RowIsInPlace((ROWCOL)row, m.key)) refill = TRUE;
    }
    return refill;
  }

 public:
  // Set around the grid's own TR_ChangeSeq: the replay inside it refills every row.
  void SetMovingRows(BOOL b) { m_bMovingRows = b; }
  BOOL IsMovingRows() const { return m_bMovingRows; }

  // Rows are not moved while a cell or a row is being edited: the message, and TRUE.
  BOOL RefuseMoveWhileEditing() {
    if (!IsEditing() && !IsRowEditPending()) return FALSE;
    AfxMessageBox(CmdText("IDS_WG_CMD__ADDD__Can_t_Move_row_while_editing_"));
    return TRUE;
  }

  // The header refresher: the titles (the array is not read) of the first n columns.
  virtual void SetHeaderTitles(CStringArray&, int n) { SetHeaderTitle(n, 1); }

  // The default name of a new row.
  int OnInsertEmptyRecord(ROWCOL row) override {
    if (!CTBCommon::OnInsertEmptyRecord(row)) return 0;
    ROWCOL r = 0, c = 0;
    ROWCOL nameCol = GetColumnNoFor(GetNameColumnIndex());
    if (!GetCurrentCell(r, c) || c == nameCol) return 1;
    // A text without its number placeholder gets one, so that the names can differ.
    const CString fmt = DB_NewNameFormat();
    CString name;
    for (int n = 1;; ++n) {
      name.Format((LPCTSTR)fmt, n);
      if (!GetKeyByName(name)) break;
    }
    SetValueRange(CGXRange(row, nameCol), (LPCTSTR)name);
    return 1;
  }

  // ---- the current row (see the rules at the top) ------------------------------------------
  // Tells when the current row is another than the one last told of; non-zero when told.
  BOOL CheckCurrentRow() {
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c) || r == m_nToldRow) return FALSE;
    OnCurrentRowChanged(r);
    return TRUE;
  }
  // The row is the one told of; a row that is no record row tells nothing.
  void OnCurrentRowChanged(ROWCOL row) {
    m_nToldRow = row;
    if (row == 0 || row >= GetAppendRowNo()) return;
    OnCurrentRecord(GetRowKey(row));
  }
  // Selects the whole record row in place of row (the last record row when row is past
  // it; never row 0 nor the append row), makes it current and reports the selection as a
  // press on its header does; 0 without a record row.
  int SelectRecordRowAt(ROWCOL row) {
    const ROWCOL append = GetAppendRowNo();
    if (append <= 1 || row < 1) return 0;
    if (row >= append) row = append - 1;
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c) || c < 1) c = GetColumnNoFor(GetNameColumnIndex());
    ClearSelection();
    SelectRange(CGXRange().SetRows(row));
    SetCurrentCell(row, c);
    const CGXRange range = CGXRange().SetRows(row);
    OnChangedSelection(&range, FALSE, FALSE);
    CheckCurrentRow();
    return 1;
  }
  // Makes the row of key current, in the column of index (-1: the current column), and
  // tells; 0 without a current cell or a row of that key (the current cell stays).
  int SelectRowOfKey(UINT key, int index = -1) {
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c)) return 0;
    const int row = FindRowByKey(key);
    if (row < 1) return 0;
    SetCurrentCell((ROWCOL)row, index < 0 ? c : GetColumnNoFor(index));
    CheckCurrentRow();
    return 1;
  }
  BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override {
    const BOOL r = CTBCommon::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
    CheckCurrentRow();
    return r;
  }
  // The presses a grid that follows its current row lists in its message map.
  void OnLButtonDown(UINT nFlags, CPoint point) {
    PressCell(nFlags, point);
    CheckCurrentRow();
  }
  void OnLButtonDblClk(UINT nFlags, CPoint point) {
    CTBBrowserWndEx::OnLButtonDblClk(nFlags, point);
    CheckCurrentRow();
  }

 protected:
  // The record of the current row, for the window beside the grid; nothing by default.
  virtual void OnCurrentRecord(UINT) {}
  // The row the window was last told of is row (its record is the one it shows).
  void SetToldRow(ROWCOL row) { m_nToldRow = row; }
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override {
    const BOOL r = CTBCommon::OnStartEditing(nRow, nCol);
    CheckCurrentRow();
    return r;
  }
  // A press on a body cell makes it current (as the grid control does), then the control's
  // own handling.
  void PressCell(UINT nFlags, CPoint point) {
    ROWCOL r = 0, c = 0;
    if (HitTest(point, r, c) && r >= 1 && c >= 1 && !IsRowHidden(r)) SetCurrentCell(r, c);
    CTBBrowserWndEx::OnLButtonDown(nFlags, point);
  }

  // A write refused for a row that passed the grid's checks: the reason as the warning
  // text (a refusal text the grid's own write set stands, else the table's reason), and a
  // record row shows its stored record again (a new row keeps what was typed, to be
  // mended); then the message box.
  void OnWriteRefused(ROWCOL row, BOOL isNew) override {
    const CString why = GetWarningText().IsEmpty() ? WriteRefusalText(row, isNew) : GetWarningText();
    if (!isNew) ShowStoredRow(row);
    SetWarningText(why);
    DisplayWarningText();
  }
  // Why the table would refuse the row's record, as a message: an empty or blank name as
  // an empty required cell is told, a name or number another record holds, a field out of
  // its range as its column's refusal; anything else "IDS_CMD_GRID_WRITE_REFUSED".
  CString WriteRefusalText(ROWCOL row, BOOL isNew) {
    UINT key = 0;
    Rec rec;
    if (!m_pTable || !RowToRecord(row, key, rec)) return CmdText(kWriteRefused);
    const UINT oldKey = isNew ? 0 : StoredKeyOf(row);
    return RecordRefusalText(oldKey, isNew ? key : (key ? key : oldKey), rec);
  }
  // The same for a record written from elsewhere (a dialog's editors): TR_Add (oldKey 0)
  // or TR_Modify from oldKey to newKey, the columns' titles and rules telling it.
  CString RecordRefusalText(UINT oldKey, UINT newKey, const Rec& rec) {
    if (!m_pTable) return CmdText(kWriteRefused);
    // A grid's words: the name's length message for a name longer than its field takes
    // (a name stored before its field's limit, on a row whose other cells were edited), the
    // name column's title and GetNotEnteredKey for a blank name, a column's own refusal for
    // its field.
    const CCmdWriteWord words[] = {
        {DB_WRITE_NAME, nullptr, CMD_WRITE_LENGTH},
        {DB_WRITE_NAME, GetNotEnteredKey(), CMD_WRITE_EMPTY},
        {DB_WRITE_NAME_TAKEN, "IDS_CMD_GRID_NAME_IN_USE_s", CMD_WRITE_NAME},
        {DB_WRITE_FIELD, nullptr, CMD_WRITE_RULE},
        {DB_WRITE_OK, kWriteRefused},
    };
    const CCmdWriteRefusal why(m_pTable->DescribeWrite(oldKey, newKey, rec), words,
                               [this](const DB_CWriteRefusal& w, CCmdWriteField& f) { return ColumnOf(w, f); });
    return why.Text();
  }
  // The column a refusal names: the name column for a name, else the column of its field
  // that has a rule.
  BOOL ColumnOf(const DB_CWriteRefusal& why, CCmdWriteField& f) {
    if (why.kind == DB_WRITE_NAME) {
      f.label = GetColTitle(GetNameColumnIndex());
      return TRUE;
    }
    for (int i = 1; i < (int)m_fields.size(); ++i)
      if (m_fields[(size_t)i] && m_fields[(size_t)i]->path == why.field && GetColumnRule(i).IsValid()) {
        f.label = GetColTitle(i);
        f.rule = GetColumnRule(i);
        return TRUE;
      }
    return FALSE;
  }
  // The key of the stored record a record row shows: the row's key, else the record of the
  // name it showed before the edit.
  UINT StoredKeyOf(ROWCOL row) {
    UINT key = GetRowKey(row);
    if (!key) key = GetKeyByName(GetValueRowColBeforeEdit(row, GetColumnNoFor(GetNameColumnIndex())));
    return key;
  }
  // The selected keys the table no longer holds leave the selection (no row shows them
  // once a replay is done), without telling: what a window shows of the selection stays
  // until the user selects again or the window asks.
  void DropGoneSelection() {
    if (!m_pTable || m_selectedKeys.IsEmpty()) return;
    CUIntArray kept;
    for (UINT k : m_selectedKeys)
      if (m_pTable->Exist(k)) kept.Add(k);
    if (kept.GetSize() != m_selectedKeys.GetSize()) m_selectedKeys.Copy(kept);
  }
  // Keeps key with the row (GetRowKey).
  void KeepRowKey(ROWCOL row, UINT key) { KeepRowValue(*this, row, key); }
  // During a paste's ModifyRecords: the key of the record the i-th replaced row showed
  // (the order of its arrays); 0 out of range.
  UINT GetReplacedKey(INT_PTR i) const {
    return i >= 0 && (size_t)i < m_replacedKeys.size() ? m_replacedKeys[(size_t)i] : 0;
  }
  // The row's edit dropped and its stored record written into it again.
  void ShowStoredRow(ROWCOL row) {
    const UINT key = StoredKeyOf(row);
    RevertPendingRow();
    Rec rec;
    if (key && m_pTable && m_pTable->Get(key, rec)) RecordToRow(row, key, rec);
  }

  static CString StringAt(CStringArray& strings, CUIntArray& map, int index) {
    if (index < 0 || index >= map.GetSize()) return CString();
    UINT pos = map[index];
    return pos >= 1 && (INT_PTR)pos <= strings.GetSize() ? strings[pos - 1] : CString();
  }

  // The (row, index) of every editable number cell of the shown record rows.
  void NumberCells(std::vector<std::pair<ROWCOL, int>>& cells) {
    cells.clear();
    if (!m_hWnd || !CUserDriver::CanReach(this)) return;
    for (ROWCOL r = 1; r < GetAppendRowNo() && r <= GetRowCount(); ++r) {
      if (IsRowHidden(r)) continue;
      for (int i = 1; i < (int)m_rules.size(); ++i) {
        if (!m_rules[(size_t)i].IsValid() || !m_columns[(size_t)i].editable) continue;
        const ROWCOL c = GetColumnNoFor(i);
        if (c && !IsColHidden(c) && IsCellEditable(r, c)) cells.emplace_back(r, i);
      }
    }
  }

  // The row of a key from the key-to-row map of the grid's rows, built again (one pass)
  // when rows were inserted, removed or filled since; a row found is checked to show the
  // key, so rows moved behind the map's back are found too. -1 when no row shows it.
  int RowFromMap(UINT key) {
    if (!key) return -1;
    if (m_bRowMapValid) {
      auto it = m_rowOfKey.find(key);
      if (it == m_rowOfKey.end()) return -1;
      if (it->second < GetAppendRowNo() && GetRowKey(it->second) == key) return (int)it->second;
    }
    m_rowOfKey.clear();
    for (ROWCOL r = 1; r < GetAppendRowNo(); ++r)
      if (UINT k = GetRowKey(r)) m_rowOfKey.emplace(k, r);
    m_bRowMapValid = TRUE;
    auto it = m_rowOfKey.find(key);
    return it == m_rowOfKey.end() ? -1 : (int)it->second;
  }

  static bool IsFlag(const CCmdGridColumn& c) { return c.format && CString(c.format) == CMD_COL_FLAG; }
  static CString ChoiceText(const CCmdGridColumn& c, int value) {
    for (int i = 0; i < c.choiceCount; ++i)
      if (c.choices[i].value == value) return CmdText(c.choices[i].textKey);
    return CString();
  }
  static int ChoiceValue(const CCmdGridColumn& c, const CString& text) {
    for (int i = 0; i < c.choiceCount; ++i)
      if (text == CmdText(c.choices[i].textKey)) return c.choices[i].value;
    return 0;
  }

  TTable* m_pTable = nullptr;
  void* m_pOwner = nullptr;
  std::vector<int> m_required;
  std::vector<CCmdGridColumn> m_columns;
  std::vector<const DB_CFlatField*> m_fields;  // by index; NULL: no field
  std::vector<CCmdNumberRule> m_rules;         // by index; IsValid 0: no number column
  CStringArray m_defaults;                     // entry n: index n + 1
  BOOL m_bMovingRows = FALSE;
  ROWCOL m_nToldRow = 0;  // the current row the window was last told of

 private:
  struct Added {
    UINT key;
    Rec rec;
    bool live;
  };
  struct Batch {
    int own = 0;
    std::vector<Added> adds;
    std::unordered_map<UINT, size_t> addAt;  // live adds by key
    std::vector<UINT> dels;
    std::vector<Added> mods;
  };
  CCmdReplaySteps<Rec> MakeSteps() {
    CCmdReplaySteps<Rec> steps;
    steps.add = [this](UINT key, const Rec& rec) { ReplayAdd(key, rec); };
    steps.del = [this](UINT key, const Rec& rec) { ReplayDel(key, rec); };
    steps.modify = [this](UINT key, const Rec& rec, UINT oldKey, const Rec& before) {
      ReplayModify(key, rec, oldKey, before);
    };
    steps.other = [this](int code, UINT key) { ReplayOther(code, key); };
    return steps;
  }
  CCmdReplaySteps<Rec> m_steps = MakeSteps();
  CCmdReplayFeed<Rec> m_feed{TTable::m_nClassID, m_steps};
  Batch m_batch;
  BOOL m_bReplaying = FALSE;
  std::unordered_map<UINT, ROWCOL> m_rowOfKey;
  BOOL m_bRowMapValid = FALSE;
  std::vector<UINT> m_replacedKeys;  // the running paste's replaced rows, in order
};
