// The record grid's columns and number fields (CCmdRecordGrid, declared in
// common/CCmdRecordGrid.h).
//
// Rules:
// - A grid lists its columns as rows (SetColumns): index 0 shows the key, the others the
//   fields their rows name. A number column is a real or integer column of a number field,
//   shown as the number (no choices, no check box); its rule (CCmdNumberRule) comes from
//   the field's declaration, in the column's format, with the column's own messages. An
//   integer column the user cannot edit is the grid's own (a position it writes) and reads
//   as text; a real one shows the stored value.
// - A formula typed in a cell is read as its value; its own warning gives way to the
//   column's message.
// - A save is checked as typing is: every required column holds a text that is not blanks
//   only, but a cell of a stored record the user left alone, which keeps the stored value
//   (else one line per empty column: its title and
//   "IDS_WG_CMD__ADDD___has_not_been_entered_", or for a number column its refusal unless
//   the grid tells it as any other, TellsEmptyNumberAsNotEntered), every text passes its
//   column's check (a number its rule takes; a name no longer than its field declares:
//   CCmdName::LengthRefusal).
// - The number fields (INumberFieldSet) are the editable cells of the number columns in the
//   record rows that are shown, row by row, labelled by their column titles.
#pragma once
#include <algorithm>
#include <cstdlib>
#include "common/CCmdName.h"
#include "common/CCmdRecordGrid.h"
#include "afx/CUserDriver.h"
#include "db/DBUnitText.h"

template <class TTable>
void CCmdRecordGrid<TTable>::SetColumns(const CCmdGridColumn* cols, int n) {
  for (int i = 0; i < n; ++i) {
    const CCmdGridColumn& c = cols[i];
    const DB_CFlatField* f = c.field ? DB_FindField(Rec::Desc(), c.field) : nullptr;
    if (c.field && !f) CCmdNumberRule::ReportNoNumberField(Rec::Desc().m_code, c.field);
    m_columns.push_back(c);
    m_fields.push_back(f);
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

template <class TTable>
std::vector<int> CCmdRecordGrid<TTable>::GetColumnWidths() const {
  std::vector<int> w;
  for (const CCmdGridColumn& c : m_columns) w.push_back(c.width);
  return w;
}

template <class TTable>
void CCmdRecordGrid<TTable>::DisableFixedColumns() {
  for (size_t i = 0; i < m_columns.size(); ++i)
    if (!m_columns[i].editable)
      SetStyleRange(CGXRange().SetCols(GetColumnNoFor((int)i)), CGXStyle().SetEnabled(FALSE));
}

template <class TTable>
const CCmdGridColumn* CCmdRecordGrid<TTable>::GetColumn(int index) const {
  return index >= 0 && index < (int)m_columns.size() ? &m_columns[(size_t)index] : nullptr;
}

// ---- the number fields ----------------------------------------------------------------------

template <class TTable>
int CCmdRecordGrid<TTable>::GetNumberFieldCount() {
  std::vector<std::pair<ROWCOL, int>> cells;
  NumberCells(cells);
  return (int)cells.size();
}

template <class TTable>
BOOL CCmdRecordGrid<TTable>::GetNumberField(int n, CNumberFieldInfo& info) {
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

template <class TTable>
BOOL CCmdRecordGrid<TTable>::NumberFieldHasFocus(int n) {
  CNumberFieldInfo info;
  return GetNumberField(n, info) && IsCurrentCell((ROWCOL)info.row, (ROWCOL)info.col);
}

template <class TTable>
CString CCmdRecordGrid<TTable>::GetNumberFieldRefusal(int n, const CString& text) {
  std::vector<std::pair<ROWCOL, int>> cells;
  NumberCells(cells);
  if (n < 0 || n >= (int)cells.size()) return CString();
  const int index = cells[(size_t)n].second;
  // A required column left empty, in a grid that tells it as any other.
  if (DB_IsBlank(text) && TellsEmptyNumberAsNotEntered() && !GetColumnRule(index).GetSays().policy.emptyReadsAs.has_value() &&
      std::find(m_required.begin(), m_required.end(), index) != m_required.end())
    return GetColTitle(index) + CmdText(GetNotEnteredKey());
  double v = 0.0;
  return GetColumnRule(index).Message(JudgeCell(index, text, v), GetColTitle(index));
}

template <class TTable>
CCmdNumberRule::Verdict CCmdRecordGrid<TTable>::JudgeCell(int index, const CString& text, double& v) {
  CString value(text);
  // The formula's own warning gives way to the column's message.
  if (!ConvertFormulaToValue(value)) return CCmdNumberRule::BAD_FORMULA;
  return GetColumnRule(index).Judge(value, v);
}

template <class TTable>
void CCmdRecordGrid<TTable>::NumberCells(std::vector<std::pair<ROWCOL, int>>& cells) {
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

// ---- fields and texts -----------------------------------------------------------------------

// An index without a column shows the text of "IDS_WG_CMD__ADDD__Error". A grid overrides
// it for a column it shows its own way.
template <class TTable>
void CCmdRecordGrid<TTable>::FieldToText(int index, const Rec& rec, CString& text) {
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

// An index without a field is ignored, and a text a number column does not take (checked
// before) leaves its field as it is.
template <class TTable>
void CCmdRecordGrid<TTable>::TextToField(int index, const CString& text, Rec& rec) {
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
      *static_cast<int*>(p) = c->choices ? ChoiceValue(*c, text) : IsFlag(*c) ? (text == "1" ? 1 : 0) : CmdLeadingNumber(text, INT_MAX, INT_MIN);
      break;
    default: break;
  }
}

template <class TTable>
const CCmdNumberRule& CCmdRecordGrid<TTable>::GetColumnRule(int index) const {
  static const CCmdNumberRule kNone;
  return index > 0 && index < (int)m_rules.size() ? m_rules[(size_t)index] : kNone;
}

template <class TTable>
CString CCmdRecordGrid<TTable>::FieldText(int index, const CString& text) {
  return index == GetNameColumnIndex() ? CCmdName::Trim(text) : text;
}

template <class TTable>
void CCmdRecordGrid<TTable>::CopyField(int index, const Rec& from, Rec& to) const {
  const DB_CFlatField* f = index > 0 && index < (int)m_fields.size() ? m_fields[(size_t)index] : nullptr;
  if (!f) return;
  switch (f->type) {
    case DBF_DOUBLE: *static_cast<double*>(f->Addr(&to)) = *static_cast<const double*>(f->Addr(&from)); break;
    case DBF_INT: *static_cast<int*>(f->Addr(&to)) = *static_cast<const int*>(f->Addr(&from)); break;
    case DBF_UINT: *static_cast<unsigned*>(f->Addr(&to)) = *static_cast<const unsigned*>(f->Addr(&from)); break;
    default: break;
  }
}

template <class TTable>
bool CCmdRecordGrid<TTable>::IsFlag(const CCmdGridColumn& c) {
  return c.format && CString(c.format) == CMD_COL_FLAG;
}

template <class TTable>
CString CCmdRecordGrid<TTable>::ChoiceText(const CCmdGridColumn& c, int value) {
  for (int i = 0; i < c.choiceCount; ++i)
    if (c.choices[i].value == value) return CmdText(c.choices[i].textKey);
  return CString();
}

template <class TTable>
int CCmdRecordGrid<TTable>::ChoiceValue(const CCmdGridColumn& c, const CString& text) {
  for (int i = 0; i < c.choiceCount; ++i)
    if (text == CmdText(c.choices[i].textKey)) return c.choices[i].value;
  return 0;
}

// ---- the checks of a save -------------------------------------------------------------------

// The message its grid names for what is wrong, else its title and what it accepts.
template <class TTable>
void CCmdRecordGrid<TTable>::RefuseColumn(int index, CCmdNumberRule::Verdict why) {
  SetWarningText(GetColumnRule(index).Message(why, GetColTitle(index)));
}

// A number column's text (a formula's value) must be a number its rule takes, else the
// column's refusal; a name no longer than its field's declaration takes, else the name's
// length message (CCmdName::LengthRefusal); any other registered column takes any text.
template <class TTable>
int CCmdRecordGrid<TTable>::ValidateField(LPCTSTR text, int index) {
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

template <class TTable>
BOOL CCmdRecordGrid<TTable>::IsUntouchedStoredCell(int index) {
  const ROWCOL row = GetPastedRow() ? 0 : GetPendingRow();
  if (!row || IsPendingRowNew() || !GetRowKey(row)) return FALSE;
  const ROWCOL c = GetColumnNoFor(index);
  return c && !IsCellEdited(row, c);
}

template <class TTable>
int CCmdRecordGrid<TTable>::ValidateRecord(CStringArray& strings, CUIntArray& map) {
  CString message;
  for (int c : m_required) {
    CString text = StringAt(strings, map, c);
    if (!DB_IsBlank(text)) {
      if (!IsUntouchedStoredCell(c) && !ValidateField(text, c)) return 0;
      continue;
    }
    // A cell left alone keeps the stored value, which it may show as nothing (a load case of
    // a type the vocabulary does not know): the row's record carries it back, the table
    // judges it.
    if (IsUntouchedStoredCell(c)) continue;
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

template <class TTable>
CString CCmdRecordGrid<TTable>::GetDefaultValue(int n) {
  CStringArray& d = GetDefaultValues();
  return n >= 0 && n < d.GetSize() ? d[n] : CString();
}

template <class TTable>
CString CCmdRecordGrid<TTable>::StringAt(CStringArray& strings, CUIntArray& map, int index) {
  if (index < 0 || index >= map.GetSize()) return CString();
  UINT pos = map[index];
  return pos >= 1 && (INT_PTR)pos <= strings.GetSize() ? strings[pos - 1] : CString();
}
