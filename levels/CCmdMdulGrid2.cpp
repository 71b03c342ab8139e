/*
 * Builds the tower grid from two columns, disables the main tower's name cell whenever a row is
 * written, and refuses every row drop.
 */
#include "levels/CCmdMdulGrid2.h"

#include <iterator>
#include "common/CmdModel.h"
#include "levels/CCmdLevelGridSetup.h"

namespace {
const CCmdGridColumn kColumns[] = {
    // title key, field, kind, format, width, editable, required, default
    {"IDS_WG_CMD_IP_STORY_Grid_ID", nullptr, TB_COL_INT, nullptr, 0, false, false, ""},
    {"IDS_WG_CMD__ADDD__Name", "name", TB_COL_TEXT, nullptr, 130, true, true, ""},
};
}  // namespace

CCmdMdulGrid2::CCmdMdulGrid2(void* pOwner) : CCmdRecordGrid<CClassMdul>(pOwner) {
  m_pStor = CmdModelTable<CClassStor>();
  m_pPlan = CmdModelTable<CClassPlan>();
  SetColumns(kColumns, (int)std::size(kColumns));
}

void CCmdMdulGrid2::Initialize() {
  CCmdDrawLock lock(*this);
  CmdSetupLevelGrid(*this, GetColumnWidths());
  DisableFixedColumns();
  MakeItemEx(nullptr, -2, 0);
}

void CCmdMdulGrid2::OnRowWritten(ROWCOL row, UINT key, const T_MDUL_D&) {
  // Index 1 of kColumns is the name column; every other tower's name cell is enabled.
  SetStyleRange(CGXRange(row, GetColumnNoFor(1)), CGXStyle().SetEnabled(key != CClassMdul::MAIN_TOWER));
}

BOOL CCmdMdulGrid2::MoveRows(ROWCOL, ROWCOL, ROWCOL, UINT) {
  // Called only for its refusal message; the drop is refused whatever it returns.
  RefuseMoveWhileEditing();
  return FALSE;
}

