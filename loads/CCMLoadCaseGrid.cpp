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

// Every row is written again (the No column shows each load case's number). The current cell
// stays on its load case, on the row being typed, or on the append row; a load case's row
// that is gone hands it to the row now in its place (the last load case's when it was past
// the end, never the append row, where Modify has nothing), and the editors follow it. The
// user's choices (selected load cases, the one made current) then come back as every record
// grid keeps them.
void CCMLoadCaseGrid::ApplyReplay() {
  ROWCOL row = 0, col = 0;
  const BOOL had = GetCurrentCell(row, col) && GetRowKey(row);
  MakeItemEx(nullptr, -2, 0);
  AdjustAppendRowNo();
  // A new row waiting to be written shows the place it takes among the load cases now.
  if (IsRowEditPending() && IsPendingRowNew()) ShowNewRowNumber(GetPendingRow());
  ROWCOL r = 0, c = 0;
  if (!had || GetCurrentCell(r, c)) return;
  // The last record row (never the append row nor a new row, where Edit has nothing).
  ROWCOL last = GetRowCount() > 0 ? GetRowCount() - 1 : 0;
  while (last >= 1 && !GetRowKey(last)) --last;
  if (last < 1) return;
  SetCurrentCell(std::min(row, last), col);
  SetToldRow(0);  // another record stands in the row now: the window is told of it
  CheckCurrentRow();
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
