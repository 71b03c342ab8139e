// The number fields of one dialog or page: each binds an edit, a property-list row or a
// grid column to a number rule (common/CCmdNumberRule.h: a record field's declaration, or
// a declared range and unit kind) and to the value it shows. A dialog derives from it
// beside its dialog base and hands it itself:
//
//   class CMyDlg : public CDlgMove, public CCmdNumberFields {
//     CMyDlg() : CDlgMove(IDD, nullptr), CCmdNumberFields(this) {}
//   };
//   OnInitDialog:  BindEdit(IDC_TOL, m_rec, "tol", IDC_TOL_LABEL, "%g"); ShowEdits();
//   OnOK:          if (!ReadEdits()) return;  // m_rec now holds what the user typed
//
// Rules:
// - Show: a bound edit shows its value in the current unit of its kind, in the rule's
//   format (ShowEdits, ShowEdit: CmdShowNotifying, which clears the edit's modify flag and
//   leaves an edit that already shows the text, caret and selection, as it is). A
//   property row shows the number its fill gave it (ToCurrent of the rule) as the list
//   shows reals. A grid cell shows CellText.
// - "Changed" is what the user typed: an edit's modify flag (typing, Delete, a spin on its
//   buddy), a property row's edited state, a grid cell's edited state (a typed edit, a
//   paste, Delete), each with a text other than the one its value shows as. A field the
//   user did not change keeps its value bit for bit: a text typed again as it was shown
//   stands for the value it was shown for, not for the nearest value it reads as. A value the user did not change
//   that lies outside the field's range (kept as stored when a model saved before the range
//   was declared was opened) passes where the field is read, as it stands, while the bound
//   values are a stored record's (the default): its table takes it back unchanged, so an
//   edit of another field is never held up by it. A dialog that writes a new record from
//   its fields (an add, a copy) says so (SetStoredValues(FALSE)) before it reads them: such
//   a value is then refused where the field is read (ReadEdits, ReadEdit, ReadRow,
//   ReadCell) as a typed one would be (CCmdNumberRule::JudgeStored), until the user types
//   one in range. A value the user changes keeps the rule either way.
// - Read: a changed text must be a whole number or a real as the rule says, finite, in the
//   range, in current units (CCmdNumberRule::Judge, with what the field's dialog says of
//   it). ReadEdits reads every bound edit the user can type into (enabled, not read-only;
//   a disabled one its dialog stores too; the others keep their values) but those a button
//   of their own reads (ReadEdit), all or nothing: the first text refused shows its field's
//   message (the dialog's own, else its label and what it accepts), does to the text what
//   the dialog says (kept, emptied, reset), takes the focus to the edit with its text
//   selected (after ShowNumberField, which a tabbed dialog overrides to bring the edit's
//   page up), writes no value and answers 0; the dialog stays open. A field whose dialog
//   passes over texts that are no number (CCmdFieldPolicy::passesOverNoNumber) tells
//   nothing of such a text, keeps its value and lets the reading go on; a number it cannot
//   take it refuses as any field does. ReadRow and ReadCell answer for one row or cell: a
//   refused row shows its value again and stays the current row, a refused cell stays the
//   current cell.
// - The label is what the user reads beside the field: a text key, the text of a control
//   of the owner, the static text before the edit (Beside), or a text; a control's text
//   without the colon and blanks that end it.
// - Bindings hold pointers to the values (members of the dialog) and, for rows, to the
//   list's rows: a page unbinds its rows (UnbindRows) before it fills its list again.
// - A grid whose rows hold different values (a sheet of labelled values) binds its cells
//   one by one (BindCell); a cell bound on its own answers for itself, not for the column
//   it lies in. UnbindCells drops a grid's column and cell bindings before it is laid out
//   again.
// - A refusal the dialog finds itself (a rule between two fields, a choice it needs, a write
//   its table refuses: common/CCmdWriteRefusal.h) is told by RefuseField as a field's own
//   refusal is: the message, then the user taken back to the control.
// - The set lists the fields the user can reach (shown, enabled, not read-only) for the
//   host and the tests (INumberFieldSet): the edits in binding order, then the rows, then
//   the cells of each bound column (every editable cell of a shown row that holds a text); commit id
//   IDOK for edits (SetCommitId changes it; SetEditCommitId gives one edit its own).
// - When the unit system changes (FollowUnits, db/DBUnitsFollow.h; the dialog base hands
//   it on): a field whose unit kind keeps its unit (a plain number, a whole number, an
//   angle) is left as it is, its text not written again. A bound edit or row the user left
//   alone shows its value in the units now (an edit its dialog left empty stays empty); one
//   the user changed shows the same quantity in them, still the user's, and the text as
//   typed back in the unit it was typed in (db/DB_CTypedQuantity.h; a unit edit,
//   CEditUnit, of the field's kind converts its own text); a text that is no number stays. A bound grid
//   cell is its grid's to show again (a record grid fills its rows again; a dialog's own
//   grid is filled by the dialog; a cell bound on its own that the user changed converts
//   through FollowCell, kept as an edit's).
// - A converted edit is the user's already when its change notice comes (its modify flag
//   set before EN_CHANGE), so a dialog that follows the typed value as it changes reads the
//   typed quantity, not the bound one. The conversion loses nothing: the quantity typed is
//   kept whole beside the text it shows, and while the edit (row, cell) shows that text it
//   stands for that quantity, judged by the field's range as typed (PeekEdit, the reads),
//   however many switches it goes through; a quantity no double holds in the units now
//   shows as the nearest one a double holds, the quantity still the typed one;
//   another text typed replaces it (a unit edit, CEditUnit, forgets it at any typing). While the edits are converted
//   IsFollowingUnits answers 1: a change notice then brings no new quantity, and what a
//   dialog derives from its fields as the user types (a name from sizes, another field)
//   is left as it stands.
#pragma once
#include <vector>
#include "common/CCmdNumberRule.h"
#include "db/CUnitCtrl.h"
#include "db/DB_CTypedQuantity.h"
#include "db/DBUnitsFollow.h"
#include "grid/GXRange.h"
#include "ui/INumberFieldSet.h"

class CWnd;
class CCmbBtnProp;
class CGXGridWnd;

class CCmdFieldLabel {
 public:
  CCmdFieldLabel(const char* key) : m_pszKey(key) {}  // NOLINT: a text key
  CCmdFieldLabel(int nCtrlID) : m_nCtrlID(nCtrlID) {}  // NOLINT: a label control
  static CCmdFieldLabel Text(const CString& text) {
    CCmdFieldLabel l(nullptr);
    l.m_strText = text;
    l.m_bText = TRUE;
    return l;
  }
  // The static text that comes before the field among its siblings (the label of a
  // template's "LTEXT ..., IDC_STATIC" line before the edit).
  static CCmdFieldLabel Beside() {
    CCmdFieldLabel l(nullptr);
    l.m_bBeside = TRUE;
    return l;
  }
  // pControl: the field's control (for Beside).
  CString Resolve(CWnd* pOwner, CWnd* pControl = nullptr) const;

 private:
  const char* m_pszKey = nullptr;
  int m_nCtrlID = 0;
  CString m_strText;
  BOOL m_bText = FALSE;
  BOOL m_bBeside = FALSE;
};

class CCmdNumberFields : public INumberFieldSet, public IDBUnitsFollower {
 public:
  explicit CCmdNumberFields(CWnd* pOwner) : m_pOwner(pOwner) {}
  ~CCmdNumberFields() override = default;

  // ---- edits of the owner ------------------------------------------------------------------
  // Binding an edit bound before replaces its binding (a size whose rule follows the shape);
  // a commit button of its own and a quantity typed there stay.
  void BindEdit(int nID, double& value, const CCmdNumberRule& rule, const CCmdFieldLabel& label);
  void BindEdit(int nID, int& value, const CCmdNumberRule& rule, const CCmdFieldLabel& label);
  void BindEdit(int nID, UINT& value, const CCmdNumberRule& rule, const CCmdFieldLabel& label);
  // The field at path of rec's declaration (R::Desc()), its value that field of rec.
  template <class R>
  void BindEdit(int nID, R& rec, const char* path, const CCmdFieldLabel& label, const char* format = nullptr) {
    BindField(nID, R::Desc(), &rec, path, label, format);
  }
  void ShowEdits();
  void ShowEdit(int nID);
  // Reads the edits the dialog's commit button reads (all but those with a commit of their
  // own), all or nothing.
  BOOL ReadEdits();
  // Reads one bound edit (an input control read by a button of its own: Add, Edit).
  BOOL ReadEdit(int nID);
  // The user changed the bound edit since it was last shown.
  BOOL IsEditChanged(int nID) const;
  // What a bound edit stands for now, without a word (for a value shown beside it while
  // the user types): the typed value of a changed text its field takes, the bound value of
  // one left alone; 0 for a changed text the field does not take, and for no bound edit.
  BOOL PeekEdit(int nID, double& value) const;
  // A bound edit's change, handed on by its dialog (EN_CHANGE): a field checked as the user
  // types (CCmdNumberRule::GetMoment) is checked now, a refusal told as its dialog says (its
  // message, the text kept, emptied or reset). 1 when nothing was refused. A change the
  // dialog made itself (the edit's modify flag clear) is not checked.
  BOOL OnFieldChange(int nID);
  // The button whose click reads the edits (IDOK unless set).
  void SetCommitId(int nID) { m_nCommitId = nID; }
  // Whether the bound values are those of a stored record, which the read writes back (1,
  // the default), or go to a new record (0): see "A value the user did not change" above.
  void SetStoredValues(BOOL bStored) { m_bStoredValues = bStored; }
  BOOL AreStoredValues() const { return m_bStoredValues; }
  // An edit that a button of its own reads (ReadEdit), not the dialog's commit.
  void SetEditCommitId(int nEditID, int nCommitID);
  // What the dialog says of a bound edit (an edit bound by its record's path), in place of
  // what its rule said.
  void SetEditSays(int nID, const CCmdFieldSays& says);
  // A refusal the dialog finds itself: the message, then the control nID takes the focus
  // (its page brought up first, ShowNumberField; an edit's text all selected), bound or
  // not. nID 0: the message only. Answers 0, the dialog's refusal.
  BOOL RefuseField(int nID, const CString& message);

  // A changed edit's text as it waits for its record (common/CCmdInput.h): the text, its
  // caret, the units it was shown in and the quantity typed. PutTyped shows it as the
  // user's again, the same quantity converted when the units changed since.
  // A text left alone (modified 0) stands for the bound value: PutTyped then shows that
  // value again as the field's own.
  struct TypedEdit {
    CString text;
    DWORD sel = 0;
    CUnitCtrl units;
    DB_CTypedQuantity typed;
    BOOL modified = TRUE;
    double bound = 0.0;
  };
  TypedEdit TakeTyped(int nID) const;
  void PutTyped(int nID, const TypedEdit& t);
  // The unit kind of a bound edit (0: none, or not bound).
  int GetEditUnitKind(int nID) const;

  // ---- property-list rows ------------------------------------------------------------------
  // value: the internal value the row stands for (the fill gave the row ToCurrent of it).
  void BindRow(CCmbBtnProp* pRow, double value, const CCmdNumberRule& rule, const CCmdFieldLabel& label);
  void UnbindRows() { m_rows.clear(); }
  BOOL IsBoundRow(const CCmbBtnProp* pRow) const;
  // A bound row's value: the stored one when the user did not change it, else the typed
  // one; 0 (with the message) for a text it does not take, and for a row not bound.
  BOOL ReadRow(CCmbBtnProp* pRow, double& value);

  // ---- grid columns ------------------------------------------------------------------------
  void BindColumn(CGXGridWnd* pGrid, ROWCOL nCol, const CCmdNumberRule& rule, const CCmdFieldLabel& label);
  void BindCell(CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol, const CCmdNumberRule& rule, const CCmdFieldLabel& label);
  void UnbindCells(const CGXGridWnd* pGrid);
  CString CellText(CGXGridWnd* pGrid, ROWCOL nCol, double value) const;
  CString CellText(CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol, double value) const;
  // value: in, the stored value; out, the typed one when the user changed the cell.
  BOOL ReadCell(CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol, double& value);
  // A cell bound on its own that the user changed, at a unit switch: its typed number as
  // the same quantity in the units now (kept whole as an edit's, the text as typed back in
  // its unit); 0 when the text stays as it is. The grid writes out into the cell.
  BOOL FollowCell(CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol, const CUnitCtrl& before, CString& out);

  // ---- the unit system changed --------------------------------------------------------------
  void FollowUnits(const CUnitCtrl& before) override;
  // The bound edits and rows are being shown in the units now: their change notices carry
  // no new quantity.
  BOOL IsFollowingUnits() const { return m_bFollowingUnits; }

  // ---- INumberFieldSet ---------------------------------------------------------------------
  int GetNumberFieldCount() override;
  BOOL GetNumberField(int index, CNumberFieldInfo& info) override;
  BOOL NumberFieldHasFocus(int index) override;
  CString GetNumberFieldRefusal(int index, const CString& text) override;

 protected:
  // Before a refused edit takes the focus: a tabbed dialog shows the edit's page.
  virtual void ShowNumberField(CWnd* /*pControl*/) {}

 private:
  enum ValueType { V_REAL, V_INT, V_UINT };
  struct EditField {
    int id;
    void* value;
    ValueType type;
    CCmdNumberRule rule;
    CCmdFieldLabel label;
    int commit = 0;  // its own commit button; 0: the dialog's
    // A typed quantity converted to the units now, kept while the edit shows its text.
    DB_CTypedQuantity typed{};
  };
  // The typed quantity a unit switch kept for a changed edit's text, while it shows the
  // text written for it (a unit edit, CEditUnit, keeps its own); 0 for none.
  static BOOL TypedValue(const EditField& f, CWnd* w, const CString& text, double& v);
  // A unit edit of the field's own kind (it converts what the user typed itself); a unit
  // edit of another kind is converted as a plain edit is.
  static BOOL SelfConverting(const EditField& f, CWnd* w);
  // The verdict on a changed edit's text: a quantity kept through unit switches is judged
  // as it was typed (its range), every other text by the rule.
  static CCmdNumberRule::Verdict JudgeText(const EditField& f, CWnd* w, const CString& text, double& v);
  // The unit of a kind differs now from the one before (never for a plain number).
  static BOOL UnitChanged(int kind, const CUnitCtrl& before);
  struct RowField {
    CCmbBtnProp* row;
    double value;
    CCmdNumberRule rule;
    CCmdFieldLabel label;
    DB_CTypedQuantity typed{};  // as an edit's
  };
  struct ColumnField {
    CGXGridWnd* grid;
    ROWCOL col;
    CCmdNumberRule rule;
    CCmdFieldLabel label;
    ROWCOL row = 0;  // a cell bound on its own; 0: the column's every row
    DB_CTypedQuantity typed{};  // a cell bound on its own: as an edit's
  };
  void BindField(int nID, const DB_CRecordDesc& desc, void* rec, const char* path, const CCmdFieldLabel& label,
                 const char* format);
  void AddEdit(const EditField& f);
  static double Get(const EditField& f);
  static void Set(const EditField& f, double v);
  // The typed value of a changed edit in v (1, also for an edit left alone or disabled:
  // then changed 0); 0 after the field's refusal, the focus on it. A value left alone
  // outside the range is judged as JudgeUntouched says.
  BOOL ReadTyped(const EditField& f, BOOL& changed, double& v);
  // Tells a refusal and does to the text what the field's dialog says of that verdict, as
  // the user types or on commit, the focus on it.
  void RefuseEdit(const EditField& f, CWnd* w, CCmdNumberRule::Verdict verdict, const CString& message,
                  BOOL bTyping = FALSE);
  // The user taken back to a refused control: its page shown, the focus, an edit's text
  // selected.
  void TakeBack(CWnd* w);
  EditField* FindEdit(int nID);
  // The edit shows the text its value shows as (typed there again, or never changed): it
  // stands for that value, every bit.
  static BOOL IsShownText(const EditField& f, CWnd* w);
  // An edit read on commit: one the user can type into, or a disabled one its dialog stores.
  static BOOL IsReadable(const EditField& f, CWnd* w);
  CWnd* Edit(int nID) const;
  // An edit the user can type into: enabled and not read-only.
  static BOOL IsTypable(CWnd* w);
  const ColumnField* FindColumn(const CGXGridWnd* pGrid, ROWCOL nCol) const;
  // The binding a cell answers to: its own, else its column's.
  const ColumnField* FindCell(const CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol) const;
  // The cells a bound column lists, in order.
  void ColumnCells(const ColumnField& c, std::vector<ROWCOL>& rows) const;
  // The fields the user can reach, in listing order: what (0 edit, 1 row, 2 cell), the
  // binding's index, a cell's row.
  struct Listed {
    int what;
    size_t index;
    ROWCOL row;
  };
  void ListedFields(std::vector<Listed>& out);

  // An untouched value outside its range: 1 the stored record's, kept; 0 judged.
  CCmdNumberRule::Verdict JudgeUntouched(const CCmdNumberRule& rule, double value) const {
    return m_bStoredValues ? CCmdNumberRule::TAKEN : rule.JudgeStored(value);
  }

  CWnd* m_pOwner;
  int m_nCommitId = 1;  // IDOK
  BOOL m_bStoredValues = TRUE;
  BOOL m_bFollowingUnits = FALSE;
  std::vector<EditField> m_edits;
  std::vector<RowField> m_rows;
  std::vector<ColumnField> m_columns;
};
