// CCmdStorGrid: columns, fields, the write hooks and validation. The levels and the replay's
// particulars are in CCmdStorGridReplay.cpp; clicks and colours in CCmdStorGridMouse.cpp.
#include "levels/CCmdStorGrid.h"

#include "afx/AfxNumber.h"
#include "levels/CCmdLevelGridSetup.h"

namespace {
// One entry per column index in order; the key and the Level column have no field, and Level is
// filled by ComputeLevels rather than edited.
const CCmdGridColumn kColumns[CCmdStorGrid::COL_COUNT] = {
    // title key, field, kind, format, width, editable, required, default
    {"IDS_WG_CMD_IP_STORY_Grid_ID", nullptr, TB_COL_INT, nullptr, 0, false, false, ""},
    {"IDS_WG_CMD__ADDD__Name", "name", TB_COL_TEXT, nullptr, 50, false, true, ""},
    {"IDS_WG_CMD__ADDD__Height", "height", TB_COL_REAL, "%.15g", 40, true, true, "0", nullptr, 0,
     &CCmdTowerStoryGrid::kHeightSays},
    {"IDS_CMD_LEVEL", nullptr, TB_COL_REAL, nullptr, 45, false, false, "0"},  // ComputeLevels
    {"IDS_WG_CMD__ADDD__Plan", "planKey", TB_COL_TEXT, nullptr, 58, true, true, ""},  // by name
    {"IDS_WG_CMD_IP_STORY_Grid_DL", "deadLoad", TB_COL_REAL, "%g", 71, true, false, "0", nullptr, 0,
     &CCmdTowerStoryGrid::kLoadSays},
    {"IDS_WG_CMD_IP_STORY_Grid_LL", "liveLoad", TB_COL_REAL, "%g", 71, true, false, "0", nullptr, 0,
     &CCmdTowerStoryGrid::kLoadSays},
    {"IDS_CMD_TRASFER_STORY", "transfer", TB_COL_INT, CMD_COL_FLAG, 45, true, false, ""},
};
}  // namespace

CCmdStorGrid::CCmdStorGrid(ICmdStorGridOwner* pOwner)
    : CCmdTowerStoryGrid(pOwner, COL_PLAN, 0, FALSE), m_pPageOwner(pOwner) {
  SetColumns(kColumns, COL_COUNT);
  // Keeps the standard floor with key 1 out of the Plan choices.
  SetPlanOneOffered(FALSE);
}

// Null while no document is open; the unit conversion below is then skipped.
CUnitCtrl* CCmdStorGrid::Units() const { return CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetUnitCtrl() : nullptr; }

void CCmdStorGrid::Initialize() {
  CCmdDrawLock lock(*this);
  CmdSetupLevelGrid(*this, GetColumnWidths());
  DisableFixedColumns();
  auto col = [this](int index) { return CGXRange().SetCols(GetColumnNoFor(index)); };
  for (int i : {COL_HEIGHT, COL_LEVEL, COL_DL, COL_LL}) SetStyleRange(col(i), CGXStyle().SetHorizontalAlignment(GX_HA_RIGHT));
  SetStyleRange(col(COL_PLAN), CGXStyle().SetHorizontalAlignment(GX_HA_LEFT));
  // The check box is centred both ways (the stand-in's style keeps the horizontal part).
  SetStyleRange(col(COL_TRANSFER), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX).SetHorizontalAlignment(GX_HA_CENTER));
}

void CCmdStorGrid::OnRowWritten(ROWCOL row, UINT key, const T_STOR_D& rec) {
  CCmdTowerStoryGrid::OnRowWritten(row, key, rec);
  // A base story's row edits only its loads: Height, Plan and Transfer are disabled there. With no
  // table, every row stays editable.
  const BOOL editable = !(m_pTable && m_pTable->IsBaseStor(key));
  for (int i : {COL_HEIGHT, COL_PLAN, COL_TRANSFER})
    SetStyleRange(CGXRange(row, GetColumnNoFor(i)), CGXStyle().SetEnabled(editable));
}

// ---- hooks -------------------------------------------------------------------------------

void CCmdStorGrid::FieldToText(int index, const T_STOR_D& rec, CString& text) {
  if (index != COL_LEVEL) return CCmdTowerStoryGrid::FieldToText(index, rec, text);
  // Shows the text the last level pass kept for the story, or "0" until a pass has made one.
  const CString* made = m_levelTexts.Made(rec.key, 0);
  text = made ? *made : CString("0");
}

T_STOR_D CCmdStorGrid::RecordToWrite(UINT key, const T_STOR_D& rec) {
  T_STOR_D r = CCmdTowerStoryGrid::RecordToWrite(key, rec), stored;
  // There is no bending-factor column here, so the stored factor replaces whatever the base record
  // built; a story that cannot be read keeps the base's value.
  if (GetStored(key, stored)) r.bendFactor = stored.bendFactor;
  return r;
}

void CCmdStorGrid::KeepShownLength() {
  // Remembers the unit the rows were just written in, so FillRowFromStrings can convert texts
  // written before a unit change.
  if (CUnitCtrl* u = Units()) m_nShownLength = u->GetLengthUnit();
}

void CCmdStorGrid::FillRowsForKeys(int n, const UINT* keys, CUIntArray& colNos) {
  CCmdTowerStoryGrid::FillRowsForKeys(n, keys, colNos);
  KeepShownLength();
}

void CCmdStorGrid::FillAllRows(int n, CUIntArray& colNos) {
  CCmdTowerStoryGrid::FillAllRows(n, colNos);
  KeepShownLength();
}

void CCmdStorGrid::FillRowFromStrings(ROWCOL row, CStringArray& strings) {
  T_STOR_D rec;
  const UINT key = StringsToFields(row, strings, rec);
  // The height text was written in the length unit shown before: from it to the current.
  CUnitCtrl* u = Units();
  // Skipped while no unit has been recorded (-1) or the unit is unchanged; otherwise the height is
  // multiplied by the ratio of the current factor to the earlier one, so a factor of 1000 now
  // against 1 before turns 3 into 3000.
  if (u && m_nShownLength >= 0 && m_nShownLength != u->GetLengthUnit()) {
    // Works on a copy, so the document's own unit control keeps its length unit.
    CUnitCtrl previous = *u;
    previous.SetUnitSystem(u->GetForceUnit(), m_nShownLength);
    const int kind = GetColUnitKind(COL_HEIGHT);
    rec.height *= u->GetFactor(kind) / previous.GetFactor(kind);
  }
  RecordToRow(row, key, rec);
}
