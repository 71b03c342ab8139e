// CCmdPlanStoryGridMatl: columns, material texts and choices, the cells kept in step, and
#include "common/CmdModel.h"
// the rows written over the stored story.
#include "levels/CCmdPlanStoryGridMatl.h"
#include "common/CmdText.h"

#include <charconv>
#include <string>

namespace {
using G = CCmdPlanStoryGridMatl;
// "None" defaults are written by FillMaterialChoices and FillAllMaterialChoices.
const CCmdGridColumn kColumns[G::COL_COUNT] = {
    // title key, field, kind, format, width, editable, required (edit mode 1), default
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_ID", nullptr, TB_COL_INT, nullptr, 0, false, false, ""},
    {"IDS_WG_CMD__ADDD__Name", "name", TB_COL_TEXT, nullptr, 75, false, true, ""},
    {"IDS_WG_CMD__ADDD__Plan", "planKey", TB_COL_TEXT, nullptr, 80, false, true, ""},  // by name
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_ALL", nullptr, TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Column", "colmMatlKey", TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Beam", "beamMatlKey", TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Wall", "wallMatlKey", TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Lintel", nullptr, TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_T_Gir", nullptr, TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_S_Beam", "subBeamMatlKey", TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Brace", "braceMatlKey", TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Inclined_Column", nullptr, TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_R_Wall", nullptr, TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Slab", "slabMatlKey", TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_C_Slab", nullptr, TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Opening", nullptr, TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Found", nullptr, TB_COL_TEXT, nullptr, 80, true, true, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Master_Story", "masterStory", TB_COL_INT, CMD_COL_FLAG, 80, true, false, ""},
    {"IDS_WG_CMD_IP_STORY_Grid_MATL_Bending_Scale_Factor", "bendFactor", TB_COL_REAL, "%.15g", 80, false, false, "", nullptr, 0,
     &CCmdTowerStoryGrid::kFactorSays},
};
const int kHidden[] = {G::COL_KEY,    G::COL_LINTEL,  G::COL_T_GIR,   G::COL_INCLINED, G::COL_R_WALL,
                       G::COL_C_SLAB, G::COL_OPENING, G::COL_FOUND, G::COL_MASTER,   G::COL_BEND};
const char* const kVariable = "Variable";
const char* const kNone = "None";

// The member-type material key of a story a column shows; NULL for a column without a field.
UINT T_STOR_D::*MemberField(int index) {
  switch (index) {
    case G::COL_COLUMN: return &T_STOR_D::colmMatlKey;
    case G::COL_BEAM: return &T_STOR_D::beamMatlKey;
    case G::COL_WALL: return &T_STOR_D::wallMatlKey;
    case G::COL_S_BEAM: return &T_STOR_D::subBeamMatlKey;
    case G::COL_BRACE: return &T_STOR_D::braceMatlKey;
    case G::COL_SLAB: return &T_STOR_D::slabMatlKey;
    default: return nullptr;
  }
}
// The kind of CClassStor::GetMatlK a member-type column shows; -1 for a column without a
// field.
int MemberKind(int index) {
  switch (index) {
    case G::COL_COLUMN: return 1;
    case G::COL_BEAM: return 2;
    case G::COL_WALL: return 3;
    case G::COL_S_BEAM: return 6;
    case G::COL_BRACE: return 5;
    case G::COL_SLAB: return 4;
    default: return -1;
  }
}
// The material key a cell of the "all" or a member-type column shows (0: none): the "all"
// key, or the material the story gives its members of the column's type.
UINT MaterialKeyOf(const T_STOR_D& rec, int index) {
  if (index == G::COL_ALL) return rec.allMatlKey;
  const int kind = MemberKind(index);
  return kind >= 0 ? CClassStor::AppliedMatlOf(rec, kind) : 0;
}

// One material for all members: every member type takes it.
void SpreadAllMaterial(T_STOR_D& rec) {
  if (rec.singleMatl != 1) return;
  for (int i = G::COL_FIRST_MEMBER; i <= G::COL_LAST_MEMBER; ++i)
    if (UINT T_STOR_D::*f = MemberField(i)) rec.*f = rec.allMatlKey;
}
}  // namespace

CCmdPlanStoryGridMatl::CCmdPlanStoryGridMatl(void* pOwner) : CCmdTowerStoryGrid(pOwner, COL_PLAN, 0, TRUE) {
  m_pMatl = CmdModelTable<CClassMatl>();
  SetColumns(kColumns, COL_COUNT);
}

void CCmdPlanStoryGridMatl::Initialize() {
  CCmdDrawLock lock(*this);
  BeginInitialize();
  auto col = [this](int index) { return CGXRange().SetCols(GetColumnNoFor(index)); };
  SetStyleRange(col(COL_PLAN), CGXStyle().SetHorizontalAlignment(GX_HA_LEFT));
  SetStyleRange(col(COL_MASTER), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX).SetHorizontalAlignment(GX_HA_CENTER));
  EndInitialize();
  for (int i : kHidden) HideColsByIntend(GetColumnNoFor(i), GetColumnNoFor(i), TRUE);
}

// ---- fields -----------------------------------------------------------------------------

UINT CCmdPlanStoryGridMatl::ParseMaterialKey(const CString& text) {
  if (text == kVariable || text == kNone) return 0;
  const int colon = text.Find(':');
  if (colon < 0) return 0;
  // The key before the colon, whole: one past a key's range is no key (never wrapped). It
  // is the key the grid writes before a material's name ("12:C30"), read back as written,
  // digits only: not through a number field's rule, which would take a sign too.
  const std::string key = text.Left(colon).Trim().str();
  UINT k = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), k, 10);
  return ec == std::errc() && end == key.data() + key.size() ? k : 0;
}

void CCmdPlanStoryGridMatl::FieldToText(int index, const T_STOR_D& rec, CString& text) {
  if (index < COL_ALL || index > COL_LAST_MEMBER) return CCmdTowerStoryGrid::FieldToText(index, rec, text);
  const UINT key = MaterialKeyOf(rec, index);
  T_MATL_D matl;
  if (key && m_pMatl && m_pMatl->Get(key, matl)) text.Format("%d:%s", (int)key, matl.name.c_str());
  else text = index == COL_ALL && rec.singleMatl == 0 ? kVariable : kNone;
}

void CCmdPlanStoryGridMatl::TextToField(int index, const CString& text, T_STOR_D& rec) {
  if (index < COL_ALL || index > COL_LAST_MEMBER) return CCmdTowerStoryGrid::TextToField(index, text, rec);
  rec.mdulKey = m_nTower;
  if (index == COL_ALL) {
    rec.singleMatl = text == kVariable ? 0 : 1;
    rec.allMatlKey = ParseMaterialKey(text);
  } else if (UINT T_STOR_D::*f = MemberField(index)) {
    rec.*f = ParseMaterialKey(text);
  }
}

// ---- choices ------------------------------------------------------------------------------

void CCmdPlanStoryGridMatl::FillChoices() {
  CCmdTowerStoryGrid::FillChoices();
  FillMaterialChoices(GetColumnNoFor(COL_FIRST_MEMBER), GetColumnNoFor(COL_LAST_MEMBER));
  FillAllMaterialChoices(GetColumnNoFor(COL_ALL));
}

CString CCmdPlanStoryGridMatl::MaterialChoices() {
  CString list = CString(kNone) + "\n";
  m_concrete.clear();
  CUIntArray keys;
  if (m_pMatl) m_pMatl->GetKeyListByType(keys, "C");
  T_MATL_D matl;
  for (UINT k : keys) {
    if (!m_pMatl->Get(k, matl)) continue;
    CString item;
    item.Format("%d:%s\n", (int)k, matl.name.c_str());
    list += item;
    m_concrete.insert(k);
  }
  return list;
}

void CCmdPlanStoryGridMatl::FillMaterialChoices(ROWCOL firstCol, ROWCOL lastCol) {
  const CString list = MaterialChoices();
  for (ROWCOL c = firstCol; c && c <= lastCol; ++c) {
    SetStyleRange(CGXRange().SetCols(c),
                  CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList(list).SetValue(""));
    const int index = GetIndexForColumn(c);
    if (index >= 1) GetDefaultValues()[index - 1] = kNone;
  }
}

void CCmdPlanStoryGridMatl::FillAllMaterialChoices(ROWCOL allCol) {
  if (!allCol) return;
  const CString list = CString(kVariable) + "\n" + MaterialChoices();
  SetStyleRange(CGXRange().SetCols(allCol),
                CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList(list).SetValue(""));
  GetDefaultValues()[COL_ALL - 1] = kNone;
}

// A material cell takes what it offers: "None", a concrete material of the model ("KEY:" and
// any name: a renamed material keeps its key), and "Variable" in the "all" cell.
int CCmdPlanStoryGridMatl::ValidateField(LPCTSTR text, int index) {
  if (index >= GetColInfoCount()) {
    SetWarningText(CmdText(GetFieldErrorKey()));
    return 0;
  }
  if (index == COL_BEND) return CCmdTowerStoryGrid::ValidateField(text, index);
  if (index < COL_ALL || index > COL_LAST_MEMBER) return 1;
  const CString t(text);
  if (t == kNone || (index == COL_ALL && t == kVariable)) return 1;
  const UINT key = ParseMaterialKey(t);
  if (t.Find(':') > 0 && key && m_concrete.count(key)) return 1;
  SetWarningText(CmdText("IDS_WG_CMD_MC_ERROR_Invalid_Input"));
  return 0;
}

// ---- cells kept in step ---------------------------------------------------------------------

void CCmdPlanStoryGridMatl::EnableCell(ROWCOL row, ROWCOL col, BOOL bEnabled) {
  if (row && col) SetStyleRange(CGXRange(row, col), CGXStyle().SetEnabled(bEnabled));
}

// A row written from its record shows what the record holds, the member keys included.
void CCmdPlanStoryGridMatl::OnRowWritten(ROWCOL row, UINT key, const T_STOR_D& rec) {
  CCmdTowerStoryGrid::OnRowWritten(row, key, rec);
  EnableCell(row, GetColumnNoFor(COL_BEND), rec.masterStory != 0);
  EnableMemberCells(row);
}

void CCmdPlanStoryGridMatl::EnableMemberCells(ROWCOL row) {
  const BOOL variable = GetValueRowCol(row, GetColumnNoFor(COL_ALL)) == kVariable;
  for (int i = COL_FIRST_MEMBER; i <= COL_LAST_MEMBER; ++i) EnableCell(row, GetColumnNoFor(i), variable);
}

void CCmdPlanStoryGridMatl::SyncMaterialCells(ROWCOL row, ROWCOL col) {
  const int index = GetIndexForColumn(col);
  if (index == COL_MASTER) {
    // The box as it stands now: a master story's factor is its standard floor's.
    const BOOL master = GetValueRowCol(row, col) == "1";  // a check box cell: "0" or "1"
    const ROWCOL bendCol = GetColumnNoFor(COL_BEND);
    EnableCell(row, bendCol, master);
    const double factor = master && m_pPlan ? GetMasterBendFactor(m_pPlan->GetKey(GetValueRowCol(row, GetColumnNoFor(COL_PLAN)))) : 0.0;
    const CString text = CCmdNumberRule::Of<T_STOR_D>("bendFactor", "%.13g").Show(factor);
    SetValueRange(CGXRange(row, bendCol), (LPCTSTR)text);
    SetNumericRowCol(row, bendCol, TRUE);
    return;
  }
  if (index != COL_ALL) return;
  if (GetValueRowCol(row, col) != kVariable) {
    T_STOR_D rec;
    rec.Initialize();
    rec.singleMatl = 1;
    rec.allMatlKey = ParseMaterialKey(GetValueRowCol(row, col));
    SpreadAllMaterial(rec);
    for (int i = COL_FIRST_MEMBER; i <= COL_LAST_MEMBER; ++i) {
      CString text;
      FieldToText(i, rec, text);
      SetValueRange(CGXRange(row, GetColumnNoFor(i)), (LPCTSTR)text);
    }
  }
  EnableMemberCells(row);
}

double CCmdPlanStoryGridMatl::GetMasterBendFactor(UINT planKey) {
  CUIntArray keys;
  if (m_pTable) m_pTable->GetKeyList(keys, m_nTower, planKey);
  T_STOR_D rec;
  for (UINT k : keys)
    if (m_pTable->Get(k, rec) && rec.masterStory) return rec.bendFactor;
  return 6.0;
}

// The member-type cells follow the "all" cell before the row is written, when the user
// chose another text there.
BOOL CCmdPlanStoryGridMatl::OnEndEditing(ROWCOL row, ROWCOL col) {
  if (GetIndexForColumn(col) == COL_ALL && GetValueRowCol(row, col) == GetTextBeforeEdit()) EnableMemberCells(row);
  else SyncMaterialCells(row, col);
  return CCmdTowerStoryGrid::OnEndEditing(row, col);
}

// A pasted "all" text that the cell showed already is no choice: the member cells keep
// what they show (a row copied and pasted back stores what it showed).
void CCmdPlanStoryGridMatl::OnPastedCellShown(ROWCOL row, ROWCOL col) {
  if (GetIndexForColumn(col) == COL_ALL && GetValueRowCol(row, col) == GetTextBeforePaste()) EnableMemberCells(row);
  else SyncMaterialCells(row, col);
}

// ---- writes -------------------------------------------------------------------------------

int CCmdPlanStoryGridMatl::AddRecords(CPtrArray&, CPtrArray&) { return 0; }
int CCmdPlanStoryGridMatl::AddRecord(ROWCOL) { return 0; }
int CCmdPlanStoryGridMatl::DeleteRecords(CUIntArray&) { return 0; }
int CCmdPlanStoryGridMatl::DeleteRecord(ROWCOL) { return 0; }

T_STOR_D CCmdPlanStoryGridMatl::RecordToWrite(UINT key, const T_STOR_D& rec) {
  T_STOR_D r;
  if (!GetStored(key, r)) {
    r = rec;
    SpreadAllMaterial(r);
    return r;
  }
  // rec holds the stored fields where the row's cells show them unchanged (RowToRecord).
  const T_STOR_D stored = r;
  const T_STOR_D& shown = rec;
  r.masterStory = shown.masterStory;
  r.bendFactor = shown.bendFactor;
  const BOOL allChosen = shown.singleMatl != stored.singleMatl || shown.allMatlKey != stored.allMatlKey;
  for (int i = COL_FIRST_MEMBER; i <= COL_LAST_MEMBER; ++i) {
    UINT T_STOR_D::*f = MemberField(i);
    if (!f) continue;
    // A member type left alone while the single material ends keeps the material it took.
    const BOOL untouched = shown.*f == stored.*f;
    r.*f = allChosen && untouched ? CClassStor::AppliedMatlOf(stored, MemberKind(i)) : shown.*f;
  }
  if (allChosen) {  // the "all" cell chosen: a material (or "None") for all members, or "Variable"
    r.singleMatl = shown.singleMatl;
    r.allMatlKey = shown.allMatlKey;
    SpreadAllMaterial(r);
  }
  return r;
}

// ---- the replay -----------------------------------------------------------------------------

void CCmdPlanStoryGridMatl::ReplayOther(int code, UINT key) {
  if (code >= CClassMatl::UR_MATL_ADD && code <= CClassMatl::UR_MATL_MFS) {
    m_bMatlChanged = TRUE;
    m_changedMatls.insert(key);
  } else {
    CCmdTowerStoryGrid::ReplayOther(code, key);
  }
}

void CCmdPlanStoryGridMatl::ApplyReplay() {
  if (m_bMatlChanged) {
    m_bMatlChanged = FALSE;
    FillMaterialChoices(GetColumnNoFor(COL_FIRST_MEMBER), GetColumnNoFor(COL_LAST_MEMBER));
    FillAllMaterialChoices(GetColumnNoFor(COL_ALL));
    RenameMaterialCells();
    m_changedMatls.clear();
  }
  CCmdTowerStoryGrid::ApplyReplay();
}

// A cell naming a changed material shows it as the model holds it now: a row with no edit
// pending as its story is stored, the row being edited with the user's choice kept (by its
// key) under the material's name now.
void CCmdPlanStoryGridMatl::RenameMaterialCells() {
  const ROWCOL pending = GetPendingRow();
  BOOL oldLock = LockUpdate(TRUE);
  for (ROWCOL row = 1; row <= GetRowCount(); ++row) {
    // The row's story is the key kept with the row, never a number read back from a cell.
    const UINT story = GetRowKey(row);
    T_STOR_D stored;
    const BOOL asStored = row != pending && story && GetStored(story, stored);
    for (int i = COL_ALL; i <= COL_LAST_MEMBER; ++i) {
      const ROWCOL col = GetColumnNoFor(i);
      if (!col) continue;
      const CString shown = GetValueRowCol(row, col);
      const UINT matl = ParseMaterialKey(shown);
      if (!matl || !m_changedMatls.count(matl)) continue;
      CString text;
      T_MATL_D rec;
      if (asStored) FieldToText(i, stored, text);
      else if (m_pMatl && m_pMatl->Get(matl, rec)) text.Format("%d:%s", (int)matl, rec.name.c_str());
      else continue;
      if (text != shown) SetValueRange(CGXRange(row, col), (LPCTSTR)text);
    }
  }
  LockUpdate(oldLock);
  if (!oldLock) Redraw();
}
