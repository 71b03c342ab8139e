/*
 * Sets up the standard-floor grid's three columns and its slab-type drop-down, and writes
 * modifications through ModifySlabType. A drag of rows becomes one ChangeSeq write, and MoveRows
 * returns 0 so the grid control moves nothing itself.
 */
#include "levels/CCmdPlanGrid.h"

#include <iterator>
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "levels/CCmdLevelGridSetup.h"

namespace {
const CCmdGridChoice kSlabTypes[] = {
    {2, "IDS_WG_CMD_IP_STORYDLG_CBX_Rigid_Diaphragm"},
    {3, "IDS_WG_CMD_IP_STORYDLG_CBX_Membrane"},
    {4, "IDS_WG_CMD_IP_STORYDLG_CBX_Plate"},
    {5, "IDS_WG_CMD_IP_STORYDLG_CBX_Plate_Bending"},
};
enum { COL_KEY = 0, COL_NAME = 1, COL_SLAB = 2 };
const CCmdGridColumn kColumns[] = {
    // title key, field, kind, format, width, editable, required, default (a choice's key)
    {"IDS_WG_CMD_IP_STORY_Grid_ID", nullptr, TB_COL_INT, nullptr, 0, false, false, ""},
    {"IDS_WG_CMD__ADDD__Name", "name", TB_COL_TEXT, nullptr, 50, false, true, ""},
    {"IDS_CMD_Slab_Type", "slabType", TB_COL_TEXT, nullptr, 80, true, true, "IDS_WG_CMD_IP_STORYDLG_CBX_Rigid_Diaphragm",
     kSlabTypes, (int)std::size(kSlabTypes)},
};
}  // namespace

CCmdPlanGrid::CCmdPlanGrid(void* pOwner) : CCmdRecordGrid<CClassPlan>(pOwner) {
  m_pStor = CmdModelTable<CClassStor>();
  m_pMdul = CmdModelTable<CClassMdul>();
  SetColumns(kColumns, (int)std::size(kColumns));
}

CString CCmdPlanGrid::SlabTypeText(int slabType) { return ChoiceText(kColumns[COL_SLAB], slabType); }

int CCmdPlanGrid::SlabTypeOfText(const CString& text) { return ChoiceValue(kColumns[COL_SLAB], text); }

void CCmdPlanGrid::Initialize() {
  CCmdDrawLock lock(*this);
  CmdSetupLevelGrid(*this, GetColumnWidths());
  DisableFixedColumns();
  SetupSlabTypeColumn();
  MakeItemEx(nullptr, -2, 0);
}

void CCmdPlanGrid::SetupSlabTypeColumn() {
  CString choices;
  for (const auto& s : kSlabTypes) {
    choices += CmdText(s.textKey);
    choices += "\n";
  }
  // The choice list holds the texts of kSlabTypes in table order, one per line, with sorting off
  // so the list keeps that order.
  SetStyleRange(CGXRange().SetCols(GetColumnNoFor(COL_SLAB)),
                CGXStyle()
                    .SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST)
                    .SetChoiceList(choices)
                    .SetValue("")
                    .SetUserAttribute(GX_IDS_UA_LIST_SORT, "0")
                    .SetUserAttribute(GX_IDS_UA_LIST_TEXTFIT, "0")
                    .SetUserAttribute(GX_IDS_UA_LIST_SHOWALL, "1"));
}

BOOL CCmdPlanGrid::TableModify(const CUIntArray& keys, const CArray<T_PLAN_D>& recs) {
  return m_pTable && Write().ModifySlabType(m_pTable, keys, recs);
}

BOOL CCmdPlanGrid::MoveRows(ROWCOL first, ROWCOL last, ROWCOL target, UINT) {
  if (RefuseMoveWhileEditing() || !m_pTable) return FALSE;
  // For example, with 5 rows a drop at row 6 is taken as a drop on row 5.
  if (target == GetRowCount() + 1) target = GetRowCount();  // past the last row: the last row
  // A drop inside the dragged block, or just below it, changes nothing: dragging rows 2 to 3 onto
  // row 2, 3 or 4 is ignored.
  if (target >= first && target <= last + 1) return FALSE;
  CUIntArray selected;
  GetSelectedRows(selected);
  // Rows are moved only when the selection is exactly the dragged rows.
  if (selected.GetSize() != (INT_PTR)(last - first + 1)) return FALSE;
  UINT targetKey = GetRowKey(target);
  // A target with sequence 4 gives position 5; a target with no key, or no positive sequence,
  // gives 0.
  int position = targetKey && m_pTable->GetSeq(targetKey) > 0 ? m_pTable->GetSeq(targetKey) + 1 : 0;
  CUIntArray keys;
  // Keys are gathered from the last dragged row upward, and rows with no key are skipped. The r >=
  // 1 test stops the unsigned row counter from wrapping below 0.
  for (ROWCOL r = last; r >= first && r >= 1; --r)
    if (UINT k = GetRowKey(r)) keys.Add(k);
  SetMovingRows(TRUE);
  Write(CCmdWrite::Box()).ChangeSeq(m_pTable, keys, position);
  SetMovingRows(FALSE);
  return FALSE;
}
