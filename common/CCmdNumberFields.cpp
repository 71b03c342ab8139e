/*
 * Binds numbers shown in a dialog to three kinds of controls: edit boxes by control ID,
 * property-list rows, and grid columns or single cells. Each binding reads, judges and redisplays
 * its value through its own CCmdNumberRule. ShowEdits shows edits from their bound storage, and
 * ReadEdits or ReadEdit read them back, judging only text the user changed and refusing with a
 * message, focus and selection. ReadRow and ReadCell read rows and cells one at a time.
 * FollowUnits handles a unit-system change: it redisplays untouched values in the new units and
 * converts typed quantities through each binding's DB_CTypedQuantity. ListedFields lists the
 * reachable fields in a fixed order, and the GetNumberField calls index into that list.
 */
#include "common/CCmdNumberFields.h"

#include "afx/AfxMessageBox.h"
#include "afx/CUserDriver.h"
#include "afx/CWnd.h"
#include "common/CmdShowText.h"
#include "common/CmdText.h"
#include "db/CEditUnit.h"
#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"
#include "grid/CGXGridWnd.h"
#include "uiutil/CBCGPProp.h"
#include "uiutil/CPropList.h"

namespace {

// A label control's text without the colon and blanks that end it ("楼板细分尺寸：").
CString Untrailed(const CString& text) {
  std::string s = text.str();
  // Strips from the end repeatedly, so a run of colons, spaces and tabs goes whole; the three-byte
  // sequence is removed at once so no partial character is left.
  for (;;) {
    if (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == ':')) {
      s.pop_back();
    } else if (s.size() >= 3 && s.compare(s.size() - 3, 3, "\xEF\xBC\x9A") == 0) {  // a full-width colon
      s.resize(s.size() - 3);
    } else {
      break;
    }
  }
  // At the front only spaces and tabs are cut; a leading colon stays, and text of blanks only
  // gives an empty string.
  size_t b = s.find_first_not_of(" \t");
  return CString(b == std::string::npos ? std::string() : s.substr(b));
}

CString IdText(int n) {
  CString s;
  s.Format("%d", n);
  return s;
}

}  // namespace

// Resolves in priority order: fixed text, then a text key, then a control's text. With m_bBeside
// that is the nearest earlier STATIC sibling whose text is not blank; otherwise it is the owner's
// dialog item m_nCtrlID.
CString CCmdFieldLabel::Resolve(CWnd* pOwner, CWnd* pControl) const {
  if (m_bText) return m_strText;
  if (m_pszKey) return CmdText(m_pszKey);
  CString text;
  if (m_bBeside) {
    // Walks back through earlier sibling windows. A static whose text trims to nothing is skipped;
    // if no static qualifies, what remains trims to an empty label.
    for (CWnd* w = pControl ? pControl->GetWindow(GW_HWNDPREV) : nullptr; w; w = w->GetWindow(GW_HWNDPREV)) {
      if (w->GetWindowClassName() != "STATIC") continue;
      w->GetWindowText(text);
      if (!Untrailed(text).IsEmpty()) break;
    }
  } else if (CWnd* w = pOwner && m_nCtrlID ? pOwner->GetDlgItem(m_nCtrlID) : nullptr) {
    w->GetWindowText(text);
  }
  return Untrailed(text);
}

// ---- edits ------------------------------------------------------------------------------------

void CCmdNumberFields::AddEdit(const EditField& f) {
  // Binding a known ID again replaces the binding in place, so the edit keeps its position in
  // m_edits and so in the field list; a new ID is appended.
  for (EditField& e : m_edits)
    if (e.id == f.id) {
      // The edit's own commit and the quantity typed in it stay: they are the edit's.
      const int commit = e.commit;
      const DB_CTypedQuantity typed = e.typed;
      e = f;
      e.commit = commit;
      e.typed = typed;
      return;
    }
  m_edits.push_back(f);
}

void CCmdNumberFields::BindEdit(int nID, double& value, const CCmdNumberRule& rule, const CCmdFieldLabel& label) {
  AddEdit({nID, &value, V_REAL, rule, label});
}

void CCmdNumberFields::BindEdit(int nID, int& value, const CCmdNumberRule& rule, const CCmdFieldLabel& label) {
  AddEdit({nID, &value, V_INT, rule, label});
}

void CCmdNumberFields::BindEdit(int nID, UINT& value, const CCmdNumberRule& rule, const CCmdFieldLabel& label) {
  AddEdit({nID, &value, V_UINT, rule, label});
}

void CCmdNumberFields::BindField(int nID, const DB_CRecordDesc& desc, void* rec, const char* path,
                                 const CCmdFieldLabel& label, const char* format) {
  // A path that names no number field is reported by the rule, and binds nothing.
  const CCmdNumberRule rule = CCmdNumberRule::Of(desc, path, format);
  if (!rule.IsValid()) return;
  // The bound pointer is the field's address inside rec, so Set writes straight into the record
  // and rec must outlive the binding.
  const DB_CFlatField* f = DB_FindField(desc, path);
  void* p = f->Addr(rec);
  // The rule's storage kind decides how Get and Set read and write the raw address.
  switch (rule.GetStorage()) {
    case CCmdNumberRule::STORE_REAL: AddEdit({nID, p, V_REAL, rule, label}); break;
    case CCmdNumberRule::STORE_INT: AddEdit({nID, p, V_INT, rule, label}); break;
    case CCmdNumberRule::STORE_UINT: AddEdit({nID, p, V_UINT, rule, label}); break;
  }
}

// Every bound value is read as a double; int and UINT values widen to it exactly.
double CCmdNumberFields::Get(const EditField& f) {
  switch (f.type) {
    case V_REAL: return *static_cast<const double*>(f.value);
    case V_INT: return *static_cast<const int*>(f.value);
    case V_UINT: return *static_cast<const UINT*>(f.value);
  }
  return 0.0;
}

// Whole-number storage truncates toward zero, so 2.9 becomes 2 in an int field; values are meant
// to be judged by the rule before they reach here.
void CCmdNumberFields::Set(const EditField& f, double v) {
  switch (f.type) {
    case V_REAL: *static_cast<double*>(f.value) = v; break;
    case V_INT: *static_cast<int*>(f.value) = (int)v; break;
    case V_UINT: *static_cast<UINT*>(f.value) = (UINT)v; break;
  }
}

// Null while the owner or its window does not exist, so edit operations of a dialog not yet
// created, or already destroyed, find no control.
CWnd* CCmdNumberFields::Edit(int nID) const {
  return m_pOwner && m_pOwner->m_hWnd ? m_pOwner->GetDlgItem(nID) : nullptr;
}

// A null, disabled or read-only window is not typable.
BOOL CCmdNumberFields::IsTypable(CWnd* w) {
  return w && w->IsWindowEnabled() && !(w->GetStyle() & ES_READONLY);
}

// Writing the stored value drops any remembered typed quantity, so the edit again stands for its
// stored value.
void CCmdNumberFields::ShowEdits() {
  for (EditField& f : m_edits) {
    f.typed.Forget();
    if (CWnd* w = Edit(f.id)) CmdShowNotifying(*w, f.rule.Show(Get(f)));
  }
}

void CCmdNumberFields::ShowEdit(int nID) {
  for (EditField& f : m_edits)
    if (f.id == nID) {
      f.typed.Forget();
      if (CWnd* w = Edit(f.id)) CmdShowNotifying(*w, f.rule.Show(Get(f)));
    }
}

BOOL CCmdNumberFields::IsEditChanged(int nID) const {
  CWnd* w = Edit(nID);
  return w && w->SendMessage(EM_GETMODIFY) != 0;
}

// Captures an edit's whole state so PutTyped can put it back later: text, selection, modified
// flag, typed quantity, bound value and the unit system at capture.
CCmdNumberFields::TypedEdit CCmdNumberFields::TakeTyped(int nID) const {
  TypedEdit t;
  t.units = DB_CurrentUnitCtrl();
  CWnd* w = Edit(nID);
  if (!w) return t;
  w->GetWindowText(t.text);
  // EM_GETSEL packs the start in the low word and the end in the high word; PutTyped unpacks them
  // with LOWORD and HIWORD.
  t.sel = (DWORD)w->SendMessage(EM_GETSEL);
  t.modified = w->SendMessage(EM_GETMODIFY) != 0;
  for (const EditField& f : m_edits)
    if (f.id == nID) {
      t.typed = f.typed;
      t.bound = Get(f);
    }
  return t;
}

void CCmdNumberFields::PutTyped(int nID, const TypedEdit& t) {
  EditField* f = FindEdit(nID);
  CWnd* w = Edit(nID);
  if (!f || !w) return;
  // An unmodified edit gets its captured bound value back and is redisplayed. The captured text is
  // reused only when the field's unit is unchanged, since it was formatted in the units of that
  // time.
  if (!t.modified) {
    // The field's own value again, in the text it had when the units are the same.
    Set(*f, t.bound);
    ShowEdit(nID);
    if (!UnitChanged(f->rule.GetUnitKind(), t.units)) {
      CmdShowText(*w, t.text);
      // Marked unmodified again, so a later read treats the value as untouched.
      w->SendMessage(EM_SETMODIFY, FALSE);
    }
    return;
  }
  CString text = t.text;
  DB_CTypedQuantity typed = t.typed;
  // The quantity typed, in the units now (a unit edit converts its own).
  CString now;
  // Whole-number rules are never converted. Otherwise, with a changed unit, Follow rewrites the
  // typed text in the current units; if it fails, the text stays as typed.
  if (!f->rule.IsWhole() && UnitChanged(f->rule.GetUnitKind(), t.units) &&
      typed.Follow(text, f->rule.GetUnitKind(), t.units, DB_CurrentUnitCtrl(), now))
    text = now;
  w->SetWindowText(text);
  w->SendMessage(EM_SETMODIFY, TRUE);
  w->SendMessage(EM_SETSEL, LOWORD(t.sel), HIWORD(t.sel));
  // The typed quantity is stored, so later reads recognise the shown text as that quantity through
  // Holds.
  f->typed = typed;
}

// 0 means no unit kind, which UnitChanged treats as never changing.
int CCmdNumberFields::GetEditUnitKind(int nID) const {
  for (const EditField& f : m_edits)
    if (f.id == nID) return f.rule.GetUnitKind();
  return 0;
}

// An edit with its own commit ID is skipped by ReadEdits and read only through ReadEdit;
// GetNumberField reports that ID instead of the dialog's.
void CCmdNumberFields::SetEditCommitId(int nEditID, int nCommitID) {
  for (EditField& f : m_edits)
    if (f.id == nEditID) f.commit = nCommitID;
}

void CCmdNumberFields::SetEditSays(int nID, const CCmdFieldSays& says) {
  if (EditField* f = FindEdit(nID)) f->rule.Says(says);
}

// With readDisabled set, a disabled edit is still read as long as it is not read-only; otherwise
// only typable edits are read. A null window is never read.
BOOL CCmdNumberFields::IsReadable(const EditField& f, CWnd* w) {
  if (!w) return FALSE;
  if (f.rule.GetSays().policy.readDisabled) return !(w->GetStyle() & ES_READONLY);
  return IsTypable(w);
}

// Shows the message first. The rule then chooses to keep, empty or reset the text, depending on
// whether the refusal came while typing. Focus returns with the text selected.
void CCmdNumberFields::RefuseEdit(const EditField& f, CWnd* w, CCmdNumberRule::Verdict verdict,
                                  const CString& message, BOOL bTyping) {
  AfxMessageBox(message);
  const CCmdFieldPolicy::Act act = f.rule.RefusalAct(bTyping, verdict);
  if (act != CCmdFieldPolicy::KEEP) {
    // The emptied or reset text is what the field holds now: the commit reads it.
    w->SetWindowText(act == CCmdFieldPolicy::EMPTY ? CString() : f.rule.Show(f.rule.GetSays().policy.resetTo));
    w->SendMessage(EM_SETMODIFY, TRUE);
  }
  TakeBack(w);
}

// The whole text is selected only in controls that report DLGC_HASSETSEL.
void CCmdNumberFields::TakeBack(CWnd* w) {
  ShowNumberField(w);
  w->SetFocus();
  if (w->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) w->SendMessage(EM_SETSEL, 0, (LPARAM)-1);
}

// Always FALSE, so a caller can return its result to fail a read; an ID of 0 shows the message
// without moving focus.
BOOL CCmdNumberFields::RefuseField(int nID, const CString& message) {
  AfxMessageBox(message);
  if (CWnd* w = nID ? Edit(nID) : nullptr) TakeBack(w);
  return FALSE;
}

// An edit counts as untouched when its text equals the stored value's shown form, even with the
// modified flag set (a digit typed and then deleted).
BOOL CCmdNumberFields::IsShownText(const EditField& f, CWnd* w) {
  CString text;
  w->GetWindowText(text);
  return text == f.rule.Show(Get(f));
}

// FALSE only after a refusal has been shown. TRUE with changed FALSE leaves the bound value as it
// is; TRUE with changed TRUE means v holds a judged value the caller must Set.
BOOL CCmdNumberFields::ReadTyped(const EditField& f, BOOL& changed, double& v) {
  changed = FALSE;
  CWnd* w = Edit(f.id);
  // An edit that cannot be read (missing, disabled, read-only) passes without change.
  if (!IsReadable(f, w)) return TRUE;
  if (w->SendMessage(EM_GETMODIFY) == 0 || IsShownText(f, w)) {
    // A value the user left alone is kept, every bit; one outside the range (stored before
    // the range was declared) passes as the stored record's, and is asked for again as a
    // new record's.
    const CCmdNumberRule::Verdict stored = JudgeUntouched(f.rule, Get(f));
    if (stored == CCmdNumberRule::TAKEN) return TRUE;
    RefuseEdit(f, w, stored, f.rule.Message(stored, f.label.Resolve(m_pOwner, w)));
    return FALSE;
  }
  CString text;
  w->GetWindowText(text);
  const CCmdNumberRule::Verdict verdict = JudgeText(f, w, text, v);
  // A text that is no number, where its dialog passes such texts over, leaves the value.
  if (f.rule.PassesOver(verdict)) return TRUE;
  if (verdict != CCmdNumberRule::TAKEN) {
    RefuseEdit(f, w, verdict, f.rule.Message(verdict, f.label.Resolve(m_pOwner, w)));
    return FALSE;
  }
  changed = TRUE;
  return TRUE;
}

// Text that stands for a kept typed quantity, or a self-converting unit edit's own value, is
// judged by that internal value rather than by parsing the shown text again; any other text is
// parsed by the rule.
CCmdNumberRule::Verdict CCmdNumberFields::JudgeText(const EditField& f, CWnd* w, const CString& text, double& v) {
  double kept = 0.0;
  if (!TypedValue(f, w, text, kept)) return f.rule.Judge(text, v);
  const CCmdNumberRule::Verdict verdict = f.rule.JudgeStored(kept);
  // v is written only on TAKEN, so a refused quantity leaves the caller's value as it was.
  if (verdict == CCmdNumberRule::TAKEN) v = kept;
  return verdict;
}

// The pointer is into m_edits, which a push_back in AddEdit can move, so it is not kept across
// bindings.
CCmdNumberFields::EditField* CCmdNumberFields::FindEdit(int nID) {
  for (EditField& f : m_edits)
    if (f.id == nID) return &f;
  return nullptr;
}

// Checks text as it is typed, only for rules whose moment is ON_CHANGE; other fields and unknown
// IDs pass.
BOOL CCmdNumberFields::OnFieldChange(int nID) {
  EditField* f = FindEdit(nID);
  if (!f || f->rule.GetMoment() != CCmdNumberRule::ON_CHANGE) return TRUE;
  CWnd* w = Edit(nID);
  // A text the dialog put there itself is no typing.
  if (!IsTypable(w) || w->SendMessage(EM_GETMODIFY) == 0) return TRUE;
  CString text;
  w->GetWindowText(text);
  CCmdNumberRule::Verdict verdict = CCmdNumberRule::TAKEN;
  // Only an INVALID result refuses; verdict carries the reason the message tells.
  if (f->rule.JudgeTyping(text, verdict) != CCmdNumberRule::INVALID) return TRUE;
  // bTyping TRUE lets the rule choose a different keep, empty or reset act than on a final read.
  RefuseEdit(*f, w, verdict, f->rule.TypingMessage(verdict, f->label.Resolve(m_pOwner, w)), TRUE);
  return FALSE;
}

// Judges an edit's current value with no message, focus change or store. Readability is not
// checked, so a disabled edit is judged too; an unbound ID gives FALSE.
BOOL CCmdNumberFields::PeekEdit(int nID, double& value) const {
  for (const EditField& f : m_edits) {
    if (f.id != nID) continue;
    CWnd* w = Edit(f.id);
    if (!w || w->SendMessage(EM_GETMODIFY) == 0 || IsShownText(f, w)) {
      value = Get(f);
      return TRUE;
    }
    CString text;
    w->GetWindowText(text);
    return JudgeText(f, w, text, value) == CCmdNumberRule::TAKEN;
  }
  return FALSE;
}

// Works in two passes. Every edit without its own commit is judged first, and values are stored
// only when all pass, so a refusal partway leaves every bound value unchanged.
BOOL CCmdNumberFields::ReadEdits() {
  std::vector<std::pair<const EditField*, double>> typed;
  for (const EditField& f : m_edits) {
    if (f.commit) continue;
    BOOL changed = FALSE;
    double v = 0.0;
    if (!ReadTyped(f, changed, v)) return FALSE;
    if (changed) typed.emplace_back(&f, v);
  }
  for (const auto& [f, v] : typed) Set(*f, v);
  return TRUE;
}

// Reads one edit whatever its commit ID and stores it at once; FALSE both for a refusal and for an
// unbound ID.
BOOL CCmdNumberFields::ReadEdit(int nID) {
  for (const EditField& f : m_edits) {
    if (f.id != nID) continue;
    BOOL changed = FALSE;
    double v = 0.0;
    if (!ReadTyped(f, changed, v)) return FALSE;
    if (changed) Set(f, v);
    return TRUE;
  }
  return FALSE;
}

// ---- rows -------------------------------------------------------------------------------------

void CCmdNumberFields::BindRow(CCmbBtnProp* pRow, double value, const CCmdNumberRule& rule,
                               const CCmdFieldLabel& label) {
  // A row binding holds a copy of the value, not a pointer: ReadRow hands the result back through
  // its out parameter. Binding a row again refreshes value, rule and label but keeps the typed
  // quantity.
  if (!pRow) return;
  for (RowField& r : m_rows)
    if (r.row == pRow) {
      const DB_CTypedQuantity typed = r.typed;  // the row's text stays the user's
      r = {pRow, value, rule, label, typed};
      return;
    }
  m_rows.push_back({pRow, value, rule, label});
}

BOOL CCmdNumberFields::IsBoundRow(const CCmbBtnProp* pRow) const {
  for (const RowField& r : m_rows)
    if (r.row == pRow) return TRUE;
  return FALSE;
}

BOOL CCmdNumberFields::ReadRow(CCmbBtnProp* pRow, double& value) {
  for (const RowField& r : m_rows) {
    if (r.row != pRow) continue;
    double v = r.value;
    // A row left alone stands for its stored value (one outside the range: see ReadTyped);
    // a typed one kept through unit switches for the quantity typed.
    CCmdNumberRule::Verdict verdict = CCmdNumberRule::TAKEN;
    // A row is untouched when it is not edited, or when its text equals the stored value converted
    // to current units as the property shows it.
    if (!pRow->IsEdited() || pRow->GetTypedText() == CPropVariant(r.rule.ToCurrent(r.value)).ToText()) {
      verdict = JudgeUntouched(r.rule, r.value);
    } else if (const CString typed = pRow->GetTypedText(); r.typed.Holds(typed, DB_CurrentUnitCtrl())) {
      verdict = r.rule.JudgeStored(r.typed.Internal());
      if (verdict == CCmdNumberRule::TAKEN) v = r.typed.Internal();
    } else {
      verdict = r.rule.Judge(typed, v);
    }
    if (verdict == CCmdNumberRule::TAKEN) {
      value = v;
      return TRUE;
    }
    // A passed-over text makes the row stand for its stored value, given back as value.
    if (r.rule.PassesOver(verdict)) {
      value = r.value;
      return TRUE;
    }
    // The row shows the value it stands for again and stays the current row.
    pRow->SetValue(CPropVariant(r.rule.ToCurrent(r.value)));
    AfxMessageBox(r.rule.Message(verdict, r.label.Resolve(m_pOwner)));
    return FALSE;
  }
  // A row with no binding gives FALSE with no message.
  return FALSE;
}

// ---- grid columns -----------------------------------------------------------------------------

void CCmdNumberFields::BindColumn(CGXGridWnd* pGrid, ROWCOL nCol, const CCmdNumberRule& rule,
                                  const CCmdFieldLabel& label) {
  // A column binding has row 0, meaning every row of that column. Nothing checks for repeats, and
  // FindColumn finds the first binding of a column.
  if (!pGrid) return;
  m_columns.push_back({pGrid, nCol, rule, label});
}

void CCmdNumberFields::BindCell(CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol, const CCmdNumberRule& rule,
                                const CCmdFieldLabel& label) {
  // Row 0 marks a column binding, so a cell binding needs a nonzero row.
  if (!pGrid || !nRow) return;
  for (ColumnField& c : m_columns)
    if (c.grid == pGrid && c.row == nRow && c.col == nCol) {
      const DB_CTypedQuantity typed = c.typed;  // the cell's text stays the user's
      c = {pGrid, nCol, rule, label, nRow, typed};
      return;
    }
  m_columns.push_back({pGrid, nCol, rule, label, nRow});
}

// Removes the grid's column and cell bindings alike.
void CCmdNumberFields::UnbindCells(const CGXGridWnd* pGrid) {
  std::erase_if(m_columns, [pGrid](const ColumnField& c) { return c.grid == pGrid; });
}

const CCmdNumberFields::ColumnField* CCmdNumberFields::FindColumn(const CGXGridWnd* pGrid, ROWCOL nCol) const {
  for (const ColumnField& c : m_columns)
    if (c.grid == pGrid && c.col == nCol && !c.row) return &c;
  return nullptr;
}

const CCmdNumberFields::ColumnField* CCmdNumberFields::FindCell(const CGXGridWnd* pGrid, ROWCOL nRow,
                                                                ROWCOL nCol) const {
  // A cell's own binding wins over its column's; otherwise the column binding applies.
  for (const ColumnField& c : m_columns)
    if (c.grid == pGrid && c.col == nCol && c.row == nRow) return &c;
  return FindColumn(pGrid, nCol);
}

CString CCmdNumberFields::CellText(CGXGridWnd* pGrid, ROWCOL nCol, double value) const {
  const ColumnField* c = FindColumn(pGrid, nCol);
  return c ? c->rule.Show(value) : CString();
}

// Unlike the column overload, which ignores cell bindings, this one prefers them.
CString CCmdNumberFields::CellText(CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol, double value) const {
  const ColumnField* c = FindCell(pGrid, nRow, nCol);
  return c ? c->rule.Show(value) : CString();
}

// value is both in and out. It enters as the stored value, which decides whether the cell is
// untouched, and leaves changed only on TAKEN.
BOOL CCmdNumberFields::ReadCell(CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol, double& value) {
  const ColumnField* c = FindCell(pGrid, nRow, nCol);
  if (!c) return FALSE;
  double v = value;
  // A cell left alone stands for its stored value (one outside the range: see ReadTyped);
  // a typed one kept through unit switches for the quantity typed.
  CCmdNumberRule::Verdict verdict = CCmdNumberRule::TAKEN;
  if (!pGrid->IsCellEdited(nRow, nCol) || pGrid->GetValueRowCol(nRow, nCol) == c->rule.Show(value)) {
    verdict = JudgeUntouched(c->rule, value);
  } else if (const CString typed = pGrid->GetValueRowCol(nRow, nCol);
             c->row == nRow && c->typed.Holds(typed, DB_CurrentUnitCtrl())) {
    verdict = c->rule.JudgeStored(c->typed.Internal());
    if (verdict == CCmdNumberRule::TAKEN) v = c->typed.Internal();
  } else {
    verdict = c->rule.Judge(typed, v);
  }
  if (verdict == CCmdNumberRule::TAKEN) {
    value = v;
    return TRUE;
  }
  // A passed-over text returns TRUE and leaves value as the stored value.
  if (c->rule.PassesOver(verdict)) return TRUE;
  AfxMessageBox(c->rule.Message(verdict, c->label.Resolve(m_pOwner)));
  // The refused cell becomes current and the grid takes focus, so the user corrects it there.
  pGrid->SetCurrentCell(nRow, nCol);
  pGrid->SetFocus();
  return FALSE;
}

BOOL CCmdNumberFields::FollowCell(CGXGridWnd* pGrid, ROWCOL nRow, ROWCOL nCol, const CUnitCtrl& before,
                                  CString& out) {
  // Only an exact cell binding can convert, since column bindings have row 0. Untouched and
  // whole-number cells return FALSE.
  for (ColumnField& c : m_columns)
    if (c.grid == pGrid && c.row == nRow && c.col == nCol)
      return !c.rule.IsWhole() && pGrid->IsCellEdited(nRow, nCol) &&
             c.typed.Follow(pGrid->GetValueRowCol(nRow, nCol), c.rule.GetUnitKind(), before, DB_CurrentUnitCtrl(),
                            out);
  return FALSE;
}

// Lists the rows of a binding that the field list offers. The grid must exist, be reachable and
// show the column. A column binding covers rows 1 to the row count, a cell binding only its row.
// Hidden, read-only and empty cells are left out, and FindCell drops a row with its own cell
// binding from the column binding, so no cell is listed twice.
void CCmdNumberFields::ColumnCells(const ColumnField& c, std::vector<ROWCOL>& rows) const {
  rows.clear();
  if (!c.grid->m_hWnd || !CUserDriver::CanReach(c.grid) || c.grid->IsColHidden(c.col)) return;
  const ROWCOL first = c.row ? c.row : 1, last = c.row ? c.row : c.grid->GetRowCount();
  // The row count is checked at each step, so a cell binding beyond the grid's current rows lists
  // nothing.
  for (ROWCOL r = first; r <= last && r <= c.grid->GetRowCount(); ++r)
    if (!c.grid->IsRowHidden(r) && c.grid->IsCellEditable(r, c.col) && !c.grid->GetValueRowCol(r, c.col).IsEmpty() &&
        FindCell(c.grid, r, c.col) == &c)
      rows.push_back(r);
}

// ---- the unit system changed ----------------------------------------------------------------

void CCmdNumberFields::FollowUnits(const CUnitCtrl& before) {
  // The flag is saved and restored, so nested calls leave it TRUE until the outermost returns.
  const BOOL outer = m_bFollowingUnits;
  m_bFollowingUnits = TRUE;
  // By index: a change notice may bind edits again.
  for (size_t i = 0; i < m_edits.size(); ++i) {
    const EditField& f = m_edits[i];
    CWnd* w = Edit(f.id);
    // A field whose unit stays shows what it showed: its text is not written again.
    if (!w || !UnitChanged(f.rule.GetUnitKind(), before)) continue;
    CString text;
    w->GetWindowText(text);
    // An unmodified edit that shows text is reformatted from its stored value in the new units.
    if (w->SendMessage(EM_GETMODIFY) == 0) {
      // An edit its dialog leaves empty stays so.
      if (!text.IsEmpty()) CmdShowNotifying(*w, f.rule.Show(Get(f)));
      continue;
    }
    // A unit edit of the field's kind converts what the user typed itself.
    if (SelfConverting(f, w)) continue;
    // Whole-number fields keep the typed text unconverted.
    if (f.rule.IsWhole()) continue;
    // The quantity typed, whole, converted straight from the typed number.
    CString now;
    if (!m_edits[i].typed.Follow(text, f.rule.GetUnitKind(), before, DB_CurrentUnitCtrl(), now)) continue;
    CmdFollowTyped(*w, now);
  }
  for (RowField& r : m_rows) {
    CString now;
    if (!UnitChanged(r.rule.GetUnitKind(), before)) continue;
    // An unedited row is reset from its stored value in the new units. An edited one gets the
    // converted text, passing its current value and selection back unchanged.
    if (!r.row->IsEdited()) r.row->SetValue(CPropVariant(r.rule.ToCurrent(r.value)));
    else if (!r.rule.IsWhole() &&
             r.typed.Follow(r.row->GetTypedText(), r.rule.GetUnitKind(), before, DB_CurrentUnitCtrl(), now))
      r.row->Restore(r.row->GetValue(), r.row->GetSelected(), TRUE, now);
  }
  m_bFollowingUnits = outer;
}

// Compares the kind's unit name in the old and the current unit systems; kind 0 has no unit and
// never changes.
BOOL CCmdNumberFields::UnitChanged(int kind, const CUnitCtrl& before) {
  return kind && before.GetUnitName(kind) != DB_CurrentUnitCtrl().GetUnitName(kind);
}

// A CEditUnit converts itself only for its own unit kind; any other window implementing
// IDBUnitsFollower counts as converting regardless of kind. A handle with no object fails both
// casts and gives FALSE.
BOOL CCmdNumberFields::SelfConverting(const EditField& f, CWnd* w) {
  CWnd* obj = CWnd::FromHandlePermanent(w->m_hWnd);
  if (auto* unit = dynamic_cast<CEditUnit*>(obj)) return unit->GetUnitType() == f.rule.GetUnitKind();
  return dynamic_cast<IDBUnitsFollower*>(obj) != nullptr;
}

// Gives the internal value for text that stands for a quantity typed in other units. A
// self-converting CEditUnit supplies its own; any other window falls through to the kept typed
// quantity, used if it still holds this text. Whole-number rules never take this path.
BOOL CCmdNumberFields::TypedValue(const EditField& f, CWnd* w, const CString& text, double& v) {
  if (f.rule.IsWhole()) return FALSE;
  if (SelfConverting(f, w))
    if (auto* unit = dynamic_cast<CEditUnit*>(CWnd::FromHandlePermanent(w->m_hWnd))) return unit->GetTypedValue(v);
  if (!f.typed.Holds(text, DB_CurrentUnitCtrl())) return FALSE;
  v = f.typed.Internal();
  return TRUE;
}

// ---- the list of fields -----------------------------------------------------------------------

void CCmdNumberFields::ListedFields(std::vector<Listed>& out) {
  out.clear();
  for (size_t i = 0; i < m_edits.size(); ++i)
    if (CWnd* w = Edit(m_edits[i].id); w && CUserDriver::CanReach(w) && IsTypable(w)) out.push_back({0, i, 0});
  for (size_t i = 0; i < m_rows.size(); ++i) {
    CPropList* list = m_rows[i].row->GetList();
    if (list && list->GetRowIndex(m_rows[i].row) >= 0 && list->CanReach(m_rows[i].row)) out.push_back({1, i, 0});
  }
  std::vector<ROWCOL> rows;
  for (size_t i = 0; i < m_columns.size(); ++i) {
    ColumnCells(m_columns[i], rows);
    for (ROWCOL r : rows) out.push_back({2, i, r});
  }
}

// Each indexed call builds the list again, so an index holds only while the dialog's controls stay
// as they were.
int CCmdNumberFields::GetNumberFieldCount() {
  std::vector<Listed> listed;
  ListedFields(listed);
  return (int)listed.size();
}

BOOL CCmdNumberFields::GetNumberField(int index, CNumberFieldInfo& info) {
  std::vector<Listed> listed;
  ListedFields(listed);
  if (index < 0 || index >= (int)listed.size()) return FALSE;
  const Listed& l = listed[(size_t)index];
  // Every kind is described from its rule the same way; the refusal given is the NOT_NUMBER
  // message with the resolved label.
  auto fill = [&](const CCmdNumberRule& rule, const CCmdFieldLabel& label, CWnd* pControl) {
    info.label = label.Resolve(m_pOwner, pControl);
    info.unitKind = rule.GetUnitKind();
    info.range = rule.GetEffectiveRange();
    info.whole = rule.IsWhole();
    info.rangeText = rule.RangeText();
    info.unitName = rule.UnitName();
    info.refusal = rule.Message(CCmdNumberRule::NOT_NUMBER, info.label);
    info.moment = rule.GetMoment();
  };
  if (l.what == 0) {
    const EditField& f = m_edits[l.index];
    info.kind = CNumberFieldInfo::EDIT;
    info.id = IdText(f.id);
    info.pControl = Edit(f.id);
    if (info.pControl) info.pControl->GetWindowText(info.text);
    // An edit with its own commit ID reports it, and others report m_nCommitId; rows and cells
    // report 0.
    info.commitId = f.commit ? f.commit : m_nCommitId;
    fill(f.rule, f.label, info.pControl);
    return TRUE;
  }
  if (l.what == 1) {
    const RowField& r = m_rows[l.index];
    CPropList* list = r.row->GetList();
    info.kind = CNumberFieldInfo::PROP_ROW;
    info.row = list->GetRowIndex(r.row);
    // A row's ID is '#' and its index in the list, e.g. '#3' for row 3.
    info.id = "#" + IdText(info.row);
    info.pControl = list;
    info.text = r.row->FormatProperty();
    info.commitId = 0;
    fill(r.rule, r.label, nullptr);
    return TRUE;
  }
  const ColumnField& c = m_columns[l.index];
  info.kind = CNumberFieldInfo::GRID_CELL;
  // A cell's ID joins the grid's control ID, grid row and column with colons: row 2, column 4 of
  // grid 1005 gives '1005:2:4'.
  info.id = IdText(c.grid->GetDlgCtrlID()) + ":" + IdText((int)l.row) + ":" + IdText((int)c.col);
  info.pControl = c.grid;
  info.row = (int)l.row;
  info.col = (int)c.col;
  info.text = c.grid->GetValueRowCol(l.row, c.col);
  info.commitId = 0;
  fill(c.rule, c.label, nullptr);
  return TRUE;
}

// Checks a proposed text against the field's rule without touching the control; an index out of
// range gives an empty string.
CString CCmdNumberFields::GetNumberFieldRefusal(int index, const CString& text) {
  std::vector<Listed> listed;
  ListedFields(listed);
  if (index < 0 || index >= (int)listed.size()) return CString();
  const Listed& l = listed[(size_t)index];
  if (l.what == 0) {
    const EditField& f = m_edits[l.index];
    // An edit checked as the user types tells that refusal first.
    return f.rule.FirstRefusalOf(text, f.label.Resolve(m_pOwner, Edit(f.id)));
  }
  if (l.what == 1) return m_rows[l.index].rule.RefusalOf(text, m_rows[l.index].label.Resolve(m_pOwner));
  return m_columns[l.index].rule.RefusalOf(text, m_columns[l.index].label.Resolve(m_pOwner));
}

// A row counts as focused when it is the list's current row, and a cell when it is the grid's
// current cell. Window focus is checked only for edits, so a row or cell can count while its list
// or grid lacks focus.
BOOL CCmdNumberFields::NumberFieldHasFocus(int index) {
  CNumberFieldInfo info;
  if (!GetNumberField(index, info) || !info.pControl) return FALSE;
  switch (info.kind) {
    case CNumberFieldInfo::EDIT: {
      CWnd* focus = CWnd::GetFocus();
      // Compared by handle, since the focus window and the bound control may be different objects
      // for one window.
      return focus && focus->m_hWnd == info.pControl->m_hWnd;
    }
    case CNumberFieldInfo::PROP_ROW: {
      auto* list = static_cast<CPropList*>(info.pControl);
      return list->GetCurSel() && list->GetRowIndex(list->GetCurSel()) == info.row;
    }
    case CNumberFieldInfo::GRID_CELL: {
      auto* grid = static_cast<CGXGridWnd*>(info.pControl);
      return grid->IsCurrentCell((ROWCOL)info.row, (ROWCOL)info.col);
    }
  }
  return FALSE;
}
