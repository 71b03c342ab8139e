#include "levels/CCmdPlanNameGrid.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "afx/AfxWinDefs.h"
#include "common/CmdGridRows.h"
#include "common/CmdText.h"
#include "levels/CCmdPlanStoryDlgPlan.h"

BEGIN_MESSAGE_MAP(CCmdPlanNameGrid, CTBCommon)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

const CCmdGridChoice kWallTypes[] = {
    {1, "IDS_WG_CMD_IP_MATL_TYPE_Membrane"},
    {2, "IDS_WG_CMD_IP_MATL_TYPE_Plate"},
    {3, "IDS_WG_CMD_IP_MATL_TYPE_Meshed_Membrane"},
    {4, "IDS_WG_CMD_IP_MATL_TYPE_Meshed_Plate"},
};
const CCmdGridChoice kSlabTypes[] = {
    {1, "IDS_WG_CMD_IP_MATL_TYPE_Diaphragm_L"},
    {2, "IDS_WG_CMD_IP_MATL_TYPE_RIGID_Diaphragm"},
    {3, "IDS_WG_CMD_IP_MATL_TYPE_Membrane"},
    {4, "IDS_WG_CMD_IP_MATL_TYPE_Plate"},
    {5, "IDS_WG_CMD_IP_MATL_TYPE_Plate_Bending"},
};
const CCmdGridChoice kLoadTypes[] = {
    {1, "IDS_WG_CMD_IP_MATL_TYPE_Load_Distribution"},
    {2, "IDS_WG_CMD_IP_MATL_TYPE_Floor_Analysis"},
};
const int kRigid = 2;

using G = CCmdPlanNameGrid;
const CCmdGridColumn kColumns[G::COL_COUNT] = {
    // title key, field, kind, format, width, editable, required, default (a choice's key)
    {"Key", nullptr, TB_COL_INT, nullptr, 0, false, false, ""},
    {"IDS_WG_CMD_IP_PlanNameGrid_NO", nullptr, TB_COL_TEXT, nullptr, 40, false, false, ""},
    {"IDS_WG_CMD_IP_PlanNameGrid_NAME", "name", TB_COL_TEXT, nullptr, 130, true, true, ""},
    {"IDS_WG_CMD_IP_PlanNameGrid_Wall_Type", "wallType", TB_COL_TEXT, nullptr, 0, true, true,
     "IDS_WG_CMD_IP_MATL_TYPE_Membrane", kWallTypes, (int)std::size(kWallTypes)},
    {"IDS_WG_CMD_IP_PlanNameGrid_Slab_Type", "slabType", TB_COL_TEXT, nullptr, 150, true, true,
     "IDS_WG_CMD_IP_MATL_TYPE_RIGID_Diaphragm", kSlabTypes, (int)std::size(kSlabTypes)},
    {"IDS_WG_CMD_IP_PlanNameGrid_Load_Type", "loadType", TB_COL_TEXT, nullptr, 0, true, true,
     "IDS_WG_CMD_IP_MATL_TYPE_Load_Distribution", kLoadTypes, (int)std::size(kLoadTypes)},
    {"IDS_WG_CMD_IP_PlanNameGrid_Stiffness_Scale_Factor", nullptr, TB_COL_TEXT, nullptr, 130, true, true, "X"},
    {"IDS_WG_CMD_IP_Use_Mesh_Size_of_MCD", "useMctlMeshSize", TB_COL_TEXT, CMD_COL_FLAG, 100, true, true, "X"},
    {"IDS_WG_CMD_IP_PlanNameGrid_Mesh_Size", "meshSize", TB_COL_REAL, nullptr, 90, true, true, ""},
    {"IDS_WG_CMD_IP_PlanNameGrid_Property", "property", TB_COL_TEXT, nullptr, 0, true, false, "X"},
};

CString Trimmed(const CString& s) {
  CString t(s);
  t.Trim();
  return t;
}

// The pieces of a text between slashes, a run of slashes being one separator.
std::vector<CString> SlashPieces(const CString& text) {
  std::vector<CString> out;
  std::string cur;
  for (char ch : std::string(text.c_str())) {
    if (ch == '/') {
      if (!cur.empty()) out.push_back(CString(cur.c_str()));
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) out.push_back(CString(cur.c_str()));
  return out;
}

// Stiffness factor i of a standard floor: a real above 0.
CCmdNumberRule StiffRule(int i) {
  CString path;
  path.Format("stiffFactors[%d]", i);
  return CCmdNumberRule::Of<T_PLAN_D>(path.c_str());
}

int CodeOfText(const CCmdGridChoice* choices, int n, const CString& text) {
  for (int i = 0; i < n; ++i)
    if (text.CompareNoCase(CmdText(choices[i].textKey)) == 0) return choices[i].value;
  return 0;
}

}  // namespace

CCmdPlanNameGrid::CCmdPlanNameGrid() : CCmdRecordGrid<CClassPlan>(nullptr) { SetColumns(kColumns, COL_COUNT); }

void CCmdPlanNameGrid::InitGrid(CCmdPlanStoryDlgPlan* pPage) {
  m_pPage = pPage;
  CCmdDrawLock lock(*this);
  CTBCommon::Initialize();
  ChangeStandardStyle(CGXStyle().SetFontSize(10).SetFontWeight(400));
  DisableFixedColumns();
  CString slabs;
  for (int code = 2; code <= 5; ++code) slabs += CString(CmdText(kSlabTypes[code - 1].textKey)) + "\n";
  SetStyleRange(CGXRange().SetCols(GetColumnNoFor(COL_SLAB)),
                CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList(slabs).SetHorizontalAlignment(GX_HA_LEFT));
  SetStyleRange(CGXRange().SetCols(GetColumnNoFor(COL_USE_MESH)), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX));
  for (int i : {COL_KEY, COL_PROPERTY, COL_WALL, COL_LOAD}) {
    const ROWCOL c = GetColumnNoFor(i);
    HideColsByIntend(c, c, TRUE);
  }
  SetRightValidCell(1, 0);
  EnableInsertRowByPressingKey(FALSE);
  EnableAppendRow(FALSE);
  const std::vector<int> widths = GetColumnWidths();
  for (size_t i = 0; i < widths.size(); ++i) SetColWidth(GetColumnNoFor((int)i), GetColumnNoFor((int)i), widths[i]);
  SetRowHeight(0, 0, 40);
  MakeItemEx(nullptr, -2, 0);
}

// Every row is written again (the ordinals follow the rows). The current cell stays on its
// floor (and column) when the floor is still listed, else goes to the row now at its place
// (the last row when it was past the end), which the page is told of; the user's choices
// (selected floors, the floor made current) then come back as every record grid keeps them.
void CCmdPlanNameGrid::ApplyReplay() {
  ROWCOL row = 0, col = 0;
  const BOOL had = GetCurrentCell(row, col) && GetRowKey(row);
  MakeItemEx(nullptr, -2, 0);
  AdjustAppendRowNo();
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

void CCmdPlanNameGrid::FieldToText(int index, const T_PLAN_D& rec, CString& text) {
  switch (index) {
    case COL_LOAD:
      CCmdRecordGrid::FieldToText(index, rec, text);
      if (text.IsEmpty()) text = "-";
      return;
    case COL_STIFF:
      if (rec.slabType == 1 || rec.slabType == 2) text = "-";
      else text.Format("%g/%g/%g", rec.stiffFactors[0], rec.stiffFactors[1], rec.stiffFactors[2]);
      return;
    case COL_MESH:
      if (rec.useMctlMeshSize) text = "-";
      else text = GetColumnRule(COL_MESH).Show(rec.meshSize);
      return;
    default: CCmdRecordGrid::FieldToText(index, rec, text); return;
  }
}

void CCmdPlanNameGrid::TextToField(int index, const CString& text, T_PLAN_D& rec) {
  switch (index) {
    case COL_WALL: rec.wallType = CodeOfText(kWallTypes, (int)std::size(kWallTypes), text); return;
    case COL_SLAB: rec.slabType = CodeOfText(kSlabTypes, (int)std::size(kSlabTypes), text); return;
    case COL_LOAD: rec.loadType = CodeOfText(kLoadTypes, (int)std::size(kLoadTypes), text); return;
    case COL_STIFF: {
      if (Trimmed(text).CompareNoCase("-") == 0) return;  // the stored factors stay
      std::vector<CString> pieces = SlashPieces(text);
      for (size_t i = 0; i < pieces.size() && i < 3; ++i) {
        double v = 0.0;
        if (StiffRule((int)i).Read(pieces[i], v)) rec.stiffFactors[i] = v;
      }
      return;
    }
    case COL_MESH: {
      // "-" keeps the stored size while the row's use flag is set (read before this
      // column), else it is 1.0; a size is read in the current length unit.
      double v = 0.0;
      if (text == "-") {
        if (!rec.useMctlMeshSize) rec.meshSize = 1.0;
      } else if (GetColumnRule(COL_MESH).Read(text, v)) {
        rec.meshSize = v;
      }
      return;
    }
    default: CCmdRecordGrid::TextToField(index, text, rec); return;
  }
}

int CCmdPlanNameGrid::ValidateField(LPCTSTR text, int index) {
  if (index >= GetColInfoCount()) {
    SetWarningText(CmdText(GetFieldErrorKey()));
    return 0;
  }
  if ((index != COL_STIFF && index != COL_MESH) || Trimmed(text) == "-") return 1;
  if (index == COL_MESH) {
    // A size its field takes (a formula's value too), else the column's one refusal.
    CString value(text);
    double v = 0.0;
    if (ConvertFormulaToValue(value) && GetColumnRule(COL_MESH).Read(value, v)) return 1;
    RefuseColumn(COL_MESH);
    return 0;
  }
  std::vector<CString> pieces = SlashPieces(text);
  BOOL ok = pieces.size() == 3;
  double v = 0.0;
  for (size_t i = 0; ok && i < pieces.size(); ++i) ok = StiffRule((int)i).Read(pieces[i], v);
  if (ok) return 1;
  SetWarningText(CmdText(GetFieldErrorKey()));
  return 0;
}

// ---- rows ---------------------------------------------------------------------------------

void CCmdPlanNameGrid::OnRowWritten(ROWCOL row, UINT, const T_PLAN_D&) {
  CString no;
  no.Format("%d", (int)row);
  SetValueRange(CGXRange(row, GetColumnNoFor(COL_NO)), (LPCTSTR)no);
  UpdateRowCtrlState(row, GetColumnNoFor(COL_SLAB));
}

void CCmdPlanNameGrid::UpdateRowCtrlState(ROWCOL row, ROWCOL col) {
  if (row < 1 || row > GetRowCount()) return;
  const ROWCOL slabCol = GetColumnNoFor(COL_SLAB), useCol = GetColumnNoFor(COL_USE_MESH);
  if (col != slabCol && col != useCol) return;
  const BOOL rigid = CodeOfText(kSlabTypes, (int)std::size(kSlabTypes), GetValueRowCol(row, slabCol)) == kRigid;
  const BOOL useMctl = GetValueRowCol(row, useCol) == "1";  // a check box cell: "0" or "1"
  if (col == slabCol) {
    SetStyleRange(CGXRange(row, GetColumnNoFor(COL_STIFF)), CGXStyle().SetEnabled(!rigid));
    SetStyleRange(CGXRange(row, useCol), CGXStyle().SetEnabled(!rigid));
  }
  SetStyleRange(CGXRange(row, GetColumnNoFor(COL_MESH)), CGXStyle().SetEnabled(!rigid && !useMctl));
}

// The row's record over its stored floor (RowToRecord), with no CanSaveData test.
int CCmdPlanNameGrid::ModifyRecord(ROWCOL row) { return ModifyRow(row); }

// A pasted row is written over its stored floor as a typed one is: the fields no cell
// shows keep their stored values, and so does the mesh size while the row uses the model
// control's (its cell shows "-").
BOOL CCmdPlanNameGrid::TableModify(const CUIntArray& keys, const CArray<T_PLAN_D>& recs) {
  if (!m_pTable || keys.GetSize() != recs.GetSize()) return FALSE;
  CArray<T_PLAN_D> kept;
  for (INT_PTR i = 0; i < recs.GetSize(); ++i) {
    T_PLAN_D r = recs[i], stored;
    if (m_pTable->Get(keys[i], stored)) {
      std::memcpy(r.reserved, stored.reserved, sizeof r.reserved);
      if (r.slabType == 1 || r.slabType == 2)
        for (int k = 0; k < 3; ++k) r.stiffFactors[k] = stored.stiffFactors[k];
      if (r.useMctlMeshSize) r.meshSize = stored.meshSize;
    }
    kept.Add(r);
  }
  return Write().Modify(m_pTable, keys, kept);
}

// ---- the current row ----------------------------------------------------------------------

void CCmdPlanNameGrid::OnCurrentRecord(UINT key) {
  if (m_pPage) m_pPage->ShowPlanData(key);
}

BOOL CCmdPlanNameGrid::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  BOOL r = CCmdRecordGrid::OnStartEditing(nRow, nCol);
  if (r) UpdateRowCtrlState(nRow, nCol);
  return r;
}

void CCmdPlanNameGrid::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  CCmdRecordGrid::OnModifyCell(nRow, nCol);
  UpdateRowCtrlState(nRow, nCol);
}

// A press on a body cell makes it current (as the grid control does); a press on a cell of
// the NO column is a press on its row's header, which selects the whole row. The first
// press in the grid tells the page even when the row is the one it was told of.
void CCmdPlanNameGrid::OnLButtonDown(UINT nFlags, CPoint point) {
  ROWCOL r = 0, c = 0;
  CRect header;
  if (HitTest(point, r, c) && r >= 1 && c == GetColumnNoFor(COL_NO) && CalcRectFromRowCol(r, 0, header))
    DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(header.left + header.Width() / 2, point.y));
  else
    PressCell(nFlags, point);
  if (!m_bPressed) {
    m_bPressed = TRUE;
    if (GetCurrentCell(r, c)) {
      OnCurrentRowChanged(r);
      return;
    }
  }
  CheckCurrentRow();
}

void CCmdPlanNameGrid::OnRButtonDblClk(UINT nFlags, CPoint point) {
  ROWCOL r = 0, c = 0;
  const BOOL hasCurrent = GetCurrentCell(r, c);
  CTBBrowserWndEx::OnRButtonDblClk(nFlags, point);
  if (hasCurrent) CheckCurrentRow();
}

// ---- moving rows --------------------------------------------------------------------------

BOOL CCmdPlanNameGrid::MoveRows(ROWCOL first, ROWCOL last, ROWCOL target, UINT) {
  if (RefuseMoveWhileEditing() || !m_pTable) return FALSE;
  if (target == GetRowCount() + 1) target = GetRowCount();
  if (target >= first && target <= last + 1) return FALSE;
  CUIntArray selected;
  GetSelectedRows(selected);
  if (selected.GetSize() != (INT_PTR)(last - first + 1)) return FALSE;
  const UINT targetKey = GetRowKey(target);
  int position = targetKey ? m_pTable->GetSeq(targetKey) : 0;
  if (position <= 0) position = m_pTable->GetCount() + 1;
  CUIntArray keys;
  for (UINT r : selected)
    if (UINT k = GetRowKey(r)) keys.Add(k);
  Write(CCmdWrite::Box()).ChangeSeq(m_pTable, keys, position);
  return FALSE;
}
