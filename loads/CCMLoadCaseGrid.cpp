#include "loads/CCMLoadCaseGrid.h"

#include <algorithm>

#include "afx/AfxMessageBox.h"
#include "common/CmdText.h"
#include "db/CLoadDB.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CRefusal.h"
#include "loads/CCMLoadCaseDlg.h"

BEGIN_MESSAGE_MAP(CCMLoadCaseGrid, CTBCommon)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {
using G = CCMLoadCaseGrid;
const CCmdGridColumn kColumns[G::COL_COUNT] = {
    // title key, field, kind, format, width, editable, required, default
    {"IDS_CMD_GRID__Key", nullptr, TB_COL_INT, nullptr, 0, false, false, ""},
    {"IDS_CMD_GRID__No", "number", TB_COL_INT, nullptr, 40, false, false, ""},
    {"IDS_CMD_GRID__Name", "name", TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_CMD_GRID__Type", "type", TB_COL_TEXT, nullptr, 160, true, true, ""},
    {"IDS_CMD_GRID__Factor", "selfWeightFactor", TB_COL_TEXT, "%.15g", 60, true, false, ""},
    {"IDS_CMD_GRID__Description", "desc", TB_COL_TEXT, nullptr, 240, true, false, ""},
};

// The eight names the Type column offers, in order.
const char* const kTypeNames[] = {
    "IDS_DBLIB__ADDED__User_Defined_Load",     "IDS_DBLIB__ADDED__Dead_Load",
    "IDS_DBLIB__ADDED__Live_Load",             "IDS_DBLIB__ADDED__Roof_Live_Load",
    "IDS_DBLIB__ADDED__Wind_Load_on_Structure", "IDS_DBLIB__ADDED__Earthquake",
    "IDS_DBLIB__ADDED__Snow_Load",             "IDS_DBLIB__ADDED__Temperature",
};

CLoadDB* Vocabulary() { return CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetLoadDB() : CLoadDB::GetDefault(); }
}  // namespace

CCMLoadCaseGrid::CCMLoadCaseGrid() : CCmdRecordGrid<CClassStld>(nullptr) { SetColumns(kColumns, COL_COUNT); }

CString CCMLoadCaseGrid::TypeChoiceList() {
  CString list;
  for (const char* k : kTypeNames) list += CString(CmdText(k)) + "\n";
  return list;
}

void CCMLoadCaseGrid::InitGrid(CCMLoadCaseDlg* pOwner) {
  m_pOwner = pOwner;
  CCmdDrawLock lock(*this);
  CTBCommon::Initialize();
  ChangeStandardStyle(CGXStyle().SetFontSize(10));
  DisableFixedColumns();
  SetStyleRange(CGXRange().SetCols(GetColumnNoFor(COL_TYPE)),
                CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList(TypeChoiceList()));
  for (int i : {COL_KEY, COL_FACTOR}) {
    const ROWCOL c = GetColumnNoFor(i);
    HideColsByIntend(c, c, TRUE);
  }
  const std::vector<int> widths = GetColumnWidths();
  for (size_t i = 0; i < widths.size(); ++i) SetColWidth(GetColumnNoFor((int)i), GetColumnNoFor((int)i), widths[i]);
  MakeItemEx(nullptr, -2, 0);
}

void CCMLoadCaseGrid::Rebuild() {
  CCmdDrawLock lock(*this);
  ROWCOL row = 0, col = 0;
  const BOOL had = GetCurrentCell(row, col);
  const UINT before = had ? GetRowKey(row) : 0;
  const BOOL onAppend = had && IsAppendRow(row);
  // The load cases the user selected stay selected while their rows are there, and are
  // selected again when they come back (an undo and its redo); likewise the current row.
  CUIntArray selected;
  GetSelectedKeys(selected);
  m_selChoice.Take(selected.vec());
  m_rowChoice.Take(before ? std::vector<UINT>{before} : std::vector<UINT>{});
  const Typed typed = TakeTyped();
  DeleteAllRecords();
  m_selectedKeys.RemoveAll();
  for (UINT k : m_selChoice.Chosen())
    if (m_pTable && m_pTable->Exist(k)) m_selectedKeys.Add(k);
  MakeItemEx(nullptr, -2, 0);
  AdjustAppendRowNo();
  // The fill puts back the edit it parked; otherwise the row is typed again here.
  const ROWCOL typedRow = IsRowEditPending() ? GetPendingRow() : PutTyped(typed);
  if (typedRow && IsPendingRowNew()) ShowNewRowNumber(typedRow);
  m_selChoice.Leave(m_selectedKeys.vec());
  if (!had) {
    m_rowChoice.Leave({});
    return;
  }
  const UINT chosen = m_rowChoice.Chosen().empty() ? 0 : m_rowChoice.Chosen().front();
  const int back = FindRowByKey(chosen);
  // The load case the user made current, back (a redo), comes first: the window, not the
  // user, moved the cursor off it when the undo took it away.
  if (back >= 1) {
    row = (ROWCOL)back;
  } else if (typed.row && row == typed.row && typedRow) {
    row = typedRow;  // the row being typed, in its place now
  } else if (before) {
    // A load case's row that is gone hands the cursor to the row now in its place: the
    // last load case's when it was past the end (never the append row, where Modify has
    // nothing).
    ROWCOL last = GetRowCount() > 0 ? GetRowCount() - 1 : 0;
    if (last >= 1 && IsAppendRow(last)) --last;
    if (row > last) row = last;
  } else if (onAppend || row > GetAppendRowNo()) {
    // The cursor on the append row stays on it, whatever rows are selected or added:
    // Modify and Delete find no load case there, as before the transaction.
    row = GetAppendRowNo();
  }
  if (row < 1) {
    m_rowChoice.Leave({});
    return;
  }
  SetCurrentCell(row, col);
  const UINT now = GetRowKey(row);
  m_rowChoice.Leave(now ? std::vector<UINT>{now} : std::vector<UINT>{});
  if (now != before) OnCurrentRowChanged(row);
  else SetToldRow(row);
}

CCMLoadCaseGrid::Typed CCMLoadCaseGrid::TakeTyped() {
  Typed t;
  if (!IsRowEditPending()) return t;
  t.row = GetPendingRow();
  t.isNew = IsPendingRowNew();
  t.key = t.isNew ? 0 : GetRowKey(t.row);
  for (ROWCOL c = 1; c <= GetColCount(); ++c) {
    const CString now = GetValueRowCol(t.row, c);
    t.texts.push_back(now);
    t.changed.push_back(t.isNew || now != GetValueRowColBeforeEdit(t.row, c));
  }
  return t;
}

ROWCOL CCMLoadCaseGrid::PutTyped(const Typed& t) {
  if (!t.row) return 0;
  ROWCOL row = GetAppendRowNo();
  if (!t.isNew) {
    const int at = FindRowByKey(t.key);
    if (at < 1) return 0;  // its load case is gone: nothing left to type into
    row = (ROWCOL)at;
  }
  BeginRowEdit(row, t.isNew);
  for (ROWCOL c = 1; c <= GetColCount() && c <= t.texts.size(); ++c)
    if (t.changed[c - 1]) SetValueRange(CGXRange(row, c), (LPCTSTR)t.texts[c - 1]);
  AdjustAppendRowNo();
  return row;
}

void CCMLoadCaseGrid::UnitChanged() {
  ROWCOL row = 0, col = 0;
  const BOOL had = GetCurrentCell(row, col);
  const UINT key = had && row > 0 ? GetRowKey(row) : 0;
  const Typed typed = TakeTyped();
  CCmdRecordGrid::UnitChanged();
  // The row being typed, when the fill dropped it.
  const ROWCOL typedRow = IsRowEditPending() ? 0 : PutTyped(typed);
  if (IsRowEditPending() && IsPendingRowNew()) ShowNewRowNumber(GetPendingRow());
  if (had && typed.row && row == typed.row && typedRow) SetCurrentCell(typedRow, col);
  else if (had && row > 0 && !key) SetCurrentCell(std::min(row, GetAppendRowNo()), col);
}

// ---- texts and fields ---------------------------------------------------------------------

void CCMLoadCaseGrid::FieldToText(int index, const T_STLD_D& rec, CString& text) {
  if (index == COL_TYPE) text = Vocabulary()->GetLoadTypeName(rec.type);
  else if (index == COL_NO) text.Format("%d", rec.number);
  else CCmdRecordGrid::FieldToText(index, rec, text);
}

void CCMLoadCaseGrid::TextToField(int index, const CString& text, T_STLD_D& rec) {
  if (index == COL_TYPE) rec.type = Vocabulary()->GetLoadType(text);
  else CCmdRecordGrid::TextToField(index, text, rec);
}

int CCMLoadCaseGrid::ValidateField(LPCTSTR text, int index) {
  if (index >= GetColInfoCount()) {
    SetWarningText(CmdText(GetFieldErrorKey()));
    return 0;
  }
  if (index == COL_TYPE && text && *text && Vocabulary()->GetLoadType(text).IsEmpty()) {
    SetWarningText(CmdText("IDS_CMD_LOADCASE_Type_Unknown"));
    return 0;
  }
  return CCmdRecordGrid::ValidateField(text, index);
}

int CCMLoadCaseGrid::NewRowNumber() { return GetRecordCount() + 1; }

void CCMLoadCaseGrid::ShowNewRowNumber(ROWCOL row) {
  CString no;
  no.Format("%d", NewRowNumber());
  SetValueRange(CGXRange(row, GetColumnNoFor(COL_NO)), (LPCTSTR)no);
}

int CCMLoadCaseGrid::OnInsertEmptyRecord(ROWCOL row) {
  if (!CTBCommon::OnInsertEmptyRecord(row)) return 0;
  ShowNewRowNumber(row);
  return 1;
}

int CCMLoadCaseGrid::NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys,
                                          CPtrArray& records) {
  // A row pasted over a load case keeps its number; the first row past the load cases is the
  // place after the last of them, and so on down.
  const ROWCOL noCol = GetColumnNoFor(COL_NO);
  const ROWCOL at = GetPastedRow();
  if (at >= GetAppendRowNo() && noCol && (INT_PTR)noCol <= strings.GetSize())
    strings[noCol - 1].Format("%d", NewRowNumber() + (int)(at - GetAppendRowNo()));
  return CCmdRecordGrid::NewRecordFromStrings(strings, map, keys, records);
}

// ---- deleting -----------------------------------------------------------------------------

// The rows' keys; a kept load case is named as stored (what its row showed before any edit).
int CCMLoadCaseGrid::DeleteRecords(CUIntArray& rows) {
  if (rows.IsEmpty()) return 1;
  CUIntArray keys;
  CString kept;
  for (UINT row : rows) {
    const UINT k = GetRowKey(row);
    if (!k) continue;
    if (!IsKeptKey(k)) keys.Add(k);
    else kept += (kept.IsEmpty() ? "" : ", ") + StoredName(k);
  }
  if (!keys.IsEmpty() && !AgreeToDrop(keys)) {
    TellKept(kept);
    return 1;
  }
  const int ok = keys.IsEmpty() || (m_pTable && Write().Del(m_pTable, keys));
  ForgetDeletedChoice();
  if (ok) TellKept(kept);
  return ok;
}

int CCMLoadCaseGrid::DeleteRecord(ROWCOL row) {
  if (row == 0 || IsAppendRow(row) || row >= GetRowCount()) return 0;
  const UINT key = GetRowKey(row);
  if (!key || !m_pTable) return 0;
  if (IsKeptKey(key)) {
    TellKept(StoredName(key));
    return 1;
  }
  CUIntArray keys;
  keys.Add(key);
  if (!AgreeToDrop(keys)) return 1;
  const int ok = Write().Del(m_pTable, key);
  ForgetDeletedChoice();
  return ok;
}

void CCMLoadCaseGrid::ForgetDeletedChoice() {
  m_selChoice.Forget();
  m_rowChoice.Forget();
}

BOOL CCMLoadCaseGrid::AgreeToDrop(const CUIntArray& keys) const {
  const DB_CDataBase* db = m_pTable ? m_pTable->GetDB() : nullptr;
  if (!db) return TRUE;
  // The settings whose lists name a load case deleted: they lose those entries with it.
  CString settings, cases;
  for (const DB_CDataBase::Referrer& r : db->ReferrersOf(DB_CLASS_STLD)) {
    if (r.decl->ref.rule != DB_REF_REMOVE) continue;
    BOOL named = FALSE;
    for (UINT k : keys) named = named || r.store->Refs().CountOf(r.field, k) > 0;
    const CString kind = DB_KindText(r.store->GetDesc().m_classId);
    if (named && settings.Find(kind) < 0) settings += (settings.IsEmpty() ? "" : ", ") + kind;
  }
  if (settings.IsEmpty()) return TRUE;
  for (UINT k : keys) cases += (cases.IsEmpty() ? "" : ", ") + StoredName(k);
  return AfxMessageBox(CmdText("IDS_CMD_LOADCASE_ENTRIES_GO_s_s", cases.c_str(), settings.c_str()),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

CString CCMLoadCaseGrid::StoredName(UINT key) const {
  T_STLD_D rec;
  return m_pTable && m_pTable->Get(key, rec) ? rec.name : CString();
}

void CCMLoadCaseGrid::TellKept(const CString& names) {
  if (!names.IsEmpty()) AfxMessageBox(CmdText("IDS_CMD_LOADCASE_KEPT_s", names.c_str()), MB_OK | MB_ICONINFORMATION);
}

// ---- the current row ----------------------------------------------------------------------

void CCMLoadCaseGrid::OnCurrentRecord(UINT key) {
  if (m_pOwner) m_pOwner->SetData2Dlg(key);
}

void CCMLoadCaseGrid::OnChangedSelection(const CGXRange* pRange, BOOL bIsDragging, BOOL bKey) {
  CCmdRecordGrid::OnChangedSelection(pRange, bIsDragging, bKey);
  CheckCurrentRow();
}
