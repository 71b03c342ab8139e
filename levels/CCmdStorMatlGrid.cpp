/*
 * Shows, for each story of one tower, the material its column, wall, beam, secondary-beam, slab
 * and brace members take, its steel material, and its SRC column and beam materials, each chosen
 * from a drop-down list of the model's materials of that type. A cell the user changes, by an edit
 * or a paste, goes through OnModifyCell into m_chosen as a choice held for that story and column.
 * Follow keeps the held choices in step with update records. ShowTowerAgain redraws the stored
 * values and then lays the choices still offered over them, collecting lost ones for
 * TakeLostChoices. ApplyMaterials turns the held choices into story records, writes them in one
 * Modify2 and then drops the choices.
 */
#include "levels/CCmdStorMatlGrid.h"

#include <algorithm>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxSystem.h"
#include "afx/AfxWinDefs.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassMatl.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "db/DBClassIds.h"
#include "db/DBField.h"
#include "db/DB_CDataBase.h"
#include "grid/GXClipboard.h"

IMPLEMENT_DYNAMIC(CCmdStorMatlGrid, CTBBrowserWndEx)

const CCmdStorMatlGrid::Column CCmdStorMatlGrid::m_columns[MATL_COLS + 1] = {
    // {title key, field, kind, format, width share, editable, required, default}, type, usual grade
    {{nullptr, nullptr, TB_COL_TEXT, nullptr, 70, false, false, ""}, TYPE_C, nullptr},
    {{"IDS_WG_CMD_STORY_MATL_COLM", "colmMatlKey", TB_COL_TEXT, nullptr, 65, true, false, ""}, TYPE_C, "IDS_WG_CMD_STORY_MATL_C30"},
    {{"IDS_WG_CMD_STORY_MATL_WALL", "wallMatlKey", TB_COL_TEXT, nullptr, 65, true, false, ""}, TYPE_C, "IDS_WG_CMD_STORY_MATL_C30"},
    {{"IDS_WG_CMD_STORY_MATL_BEAM", "beamMatlKey", TB_COL_TEXT, nullptr, 65, true, false, ""}, TYPE_C, "IDS_WG_CMD_STORY_MATL_C30"},
    {{"IDS_WG_CMD_STORY_MATL_SUBBEAM", "subBeamMatlKey", TB_COL_TEXT, nullptr, 65, true, false, ""}, TYPE_C, "IDS_WG_CMD_STORY_MATL_C30"},
    {{"IDS_WG_CMD_STORY_MATL_SLAB", "slabMatlKey", TB_COL_TEXT, nullptr, 65, true, false, ""}, TYPE_C, "IDS_WG_CMD_STORY_MATL_C30"},
    {{"IDS_WG_CMD_STORY_MATL_BRACE", "braceMatlKey", TB_COL_TEXT, nullptr, 65, true, false, ""}, TYPE_C, "IDS_WG_CMD_STORY_MATL_C30"},
    {{nullptr, "steelMatlKey", TB_COL_TEXT, nullptr, 80, true, false, ""}, TYPE_S, "IDS_WG_CMD_STORY_MATL_Q235"},
    {{"IDS_WG_CMD_STORY_MATL_COLM", "srcColmMatlKey", TB_COL_TEXT, nullptr, 80, true, false, ""}, TYPE_SRC, "IDS_WG_CMD_STORY_MATL_C40_Q345"},
    {{"IDS_WG_CMD_STORY_MATL_BEAM", "srcBeamMatlKey", TB_COL_TEXT, nullptr, 80, true, false, ""}, TYPE_SRC, "IDS_WG_CMD_STORY_MATL_C40_Q345"},
};

const char* const CCmdStorMatlGrid::m_typeCodes[TYPE_COUNT] = {"C", "S", "SRC"};

// Maps a grid column to the material kind that CClassStor::AppliedMatlOf and IsConcreteMatlKind
// take; column 3 (beam) gives kind 2 and column 8 (SRC column) gives 20, while column 0 or any
// column past MATL_COLS gives -1.
int CCmdStorMatlGrid::MatlKindOf(int nCol) {
  // The kinds of CClassStor::GetMatlK, column by column: column, wall, beam, secondary beam,
  // slab, brace; steel; SRC column, SRC beam.
  static const int kKinds[MATL_COLS + 1] = {-1, 1, 3, 2, 6, 4, 5, 10, 20, 21};
  return nCol >= 1 && nCol <= MATL_COLS ? kKinds[nCol] : -1;
}

namespace {

// Row-0 headers: the key and the columns it covers (rows 0 and 1 when bothRows).
struct TopHeader {
  // The first and last grid columns the header covers, both inclusive.
  ROWCOL left, right;
  bool bothRows;
  const char* key;
};
// The name header and the steel header each cover rows 0 and 1 of a single column; the RC header
// spans columns 1 to 6 and the SRC header spans columns 8 and 9, with row 1 giving each column's
// own title under them.
const TopHeader kTopHeaders[] = {
    {0, 0, true, "IDS_WG_CMD_STORY_MATL_NAME"},
    {1, 6, false, "IDS_WG_CMD_STORY_MATL_RC"},
    {7, 7, true, "IDS_WG_CMD_STORY_MATL_STEEL"},
    {8, 9, false, "IDS_WG_CMD_STORY_MATL_SRC"},
};

// Columns painted red for a flagged story, by check mode.
struct TracerColumns {
  // For a check mode, the columns from..to (inclusive) plus the column in also are painted; also 0
  // adds nothing, because GetStyleRowCol returns before painting column 0.
  int mode;
  ROWCOL from, to, also;
};
// Mode 19, for example, paints columns 3 and 3..3 of a flagged story, that is the beam column, and
// the slab column 5 through also.
const TracerColumns kTracer[] = {
    {19, 3, 3, 5}, {20, 1, 1, 3}, {21, 1, 2, 0}, {22, 1, 1, 0}, {24, 1, 1, 0},
    {23, 2, 2, 0}, {25, 2, 2, 0}, {26, 1, 6, 0}, {27, 1, 6, 0},
};

const COLORREF kTracerRed = RGB(255, 0, 0);
// Colours of the grid's looks, from the framework's colour set.
const int kHeaderText = 1, kHeaderInterior = 2, kStandardText = 1, kStandardInterior = 16;
// The sum of the width shares in m_columns: 70 for the name column, six RC columns of 65 and three
// of 80 make 700.
const int kWeightSum = 700;
const int kRowHeight = 20;


}  // namespace

// Any of the three tables may be null; the methods below check each pointer before use.
CCmdStorMatlGrid::CCmdStorMatlGrid() {
  m_pStor = CmdModelTable<CClassStor>();
  m_pPlan = CmdModelTable<CClassPlan>();
  m_pMatl = CmdModelTable<CClassMatl>();
}

// Story rows start at HEADER_ROWS in the order of m_stories; a header row or a row past the last
// story gives 0, which callers treat as no story.
UINT CCmdStorMatlGrid::GetStoryOfRow(ROWCOL nRow) const {
  if (nRow < HEADER_ROWS || nRow - HEADER_ROWS >= (ROWCOL)m_stories.GetSize()) return 0;
  return m_stories[nRow - HEADER_ROWS];
}

// ---- setting up -------------------------------------------------------------------------

void CCmdStorMatlGrid::ShowTower(UINT nTower) {
  // Drops every held choice; ShowTowerAgain moves them out before this call and back in after it,
  // so they survive.
  m_chosen.Clear();
  Initialize();
  ChangeColHeaderStyle(CGXStyle().SetTextColor(m_Color[kHeaderText]).SetInterior(m_Color[kHeaderInterior]));
  ChangeRowHeaderStyle(CGXStyle().SetTextColor(m_Color[kHeaderText]).SetInterior(m_Color[kHeaderInterior]));
  ChangeStandardStyle(CGXStyle().SetTextColor(m_Color[kStandardText]).SetInterior(m_Color[kStandardInterior]));
  BOOL oldLock = LockUpdate(TRUE);
  // SetLeftValidCell keeps the current cell out of the header rows.
  SetLeftValidCell(HEADER_ROWS, 1);  // headers never become the current cell

  m_nTower = nTower;
  m_stories.RemoveAll();
  // The stories are read with GetKeyListReverse, and ApplyMaterials reads them the same way, so
  // row i + HEADER_ROWS stays the same story in both places.
  if (m_pStor) m_pStor->GetKeyListReverse(m_stories, nTower);
  m_nStories = (int)m_stories.GetSize();

  ResetCurrentCell();
  ClearSelection();
  // Passes an empty selection on, since what was selected before no longer matches the rows shown.
  OnChangedSelectionPublic(nullptr, 0);  // the selection kept follows what is shown
  SetColCount(MATL_COLS);
  SetRowCount((ROWCOL)m_nStories + 1);
  SetDefaultRowHeight(kRowHeight);
  SetRowHeight(0, GetRowCount(), kRowHeight);

  // Each column gets its share of the grid width, with the scroll bar's width added to the divisor
  // so the columns leave room for it; with m_nGridWidth 720 and a 20-pixel bar, span is 720 and
  // column 0 gets 70 * 720 / 720 = 70.
  const int span = kWeightSum + GetSystemMetrics(SM_CXVSCROLL);
  for (ROWCOL c = 0; c <= MATL_COLS; ++c) SetColWidth(c, c, m_columns[c].col.width * m_nGridWidth / span);

  FillHeader();
  SetStyleRange(CGXRange().SetCols(0), CGXStyle().SetHorizontalAlignment(GX_HA_CENTER));
  SetStyleRange(CGXRange().SetCols(1, MATL_COLS), CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST));
  SetStyleRange(CGXRange().SetCols(8, 9), CGXStyle().SetHorizontalAlignment(GX_HA_LEFT));
  // Row 1 is the second header row: header look, no editing.
  SetStyleRange(CGXRange().SetRows(1), CGXStyle()
                                           .SetControl(GX_IDS_CTRL_STATIC)
                                           .SetReadOnly(TRUE)
                                           .SetTextColor(m_Color[kHeaderText])
                                           .SetInterior(m_Color[kHeaderInterior]));
  // Freezes the second header row as well, so it stays in view while the rows scroll.
  SetFrozenRows(1, 1);

  // The choice lists are built before the rows are filled, so every material column already has
  // its list when values are written.
  FillMaterialChoices();
  LockUpdate(oldLock);
  Redraw();
  FillRows();
  // Places the current cell on the first story's first material column; with no stories, no
  // current cell is set.
  if (m_nStories > 0) SetCurrentCell(HEADER_ROWS, 1);
}

// ShowTower already sets m_nTower and drops held choices, so a tower change never carries choices
// over.
void CCmdStorMatlGrid::ChangeTower(UINT nTower) {
  m_nTower = nTower;
  ShowTower(nTower);
  FillRows();
}

// For another tower the held choices are dropped. For the same tower the open edit is ended first,
// so its text becomes a choice through OnModifyCell, and the choices are kept across the rebuild
// and then shown again.
void CCmdStorMatlGrid::ShowTowerAgain(UINT nTower) {
  if (nTower != m_nTower) {
    ShowTower(nTower);
    return;
  }
  if (IsEditing()) EndEditing();  // a choice being made is a choice too
  auto chosen = std::move(m_chosen);
  ShowTower(nTower);
  m_chosen = std::move(chosen);
  ShowChoicesAgain();
}

// m_chosen follows the update record for its story entries; for a material record each held
// material choice follows it as well, so a renamed or deleted material is known when the choices
// are shown again.
void CCmdStorMatlGrid::Follow(const DB_CDataBase& db, const DB_CUpdateRecord& u) {
  m_chosen.Follow(db, u);
  if (u.m_nClassID != CClassMatl::m_nClassID) return;
  for (auto& story : m_chosen.Items())
    for (auto& [col, matl] : story.value) matl.Follow(db, u);
}

// A story holds at most one material per column: a new choice for the same cell replaces the
// earlier one.
void CCmdStorMatlGrid::Choose(UINT story, int nCol, UINT matl, const CString& name) {
  auto* held = m_chosen.Find(story);
  if (!held) {
    m_chosen.Add(story, Choices());
    held = m_chosen.Find(story);
  }
  CCmdHeldItems<CString> choice = CCmdHeldItems<CString>::Of<CClassMatl>();
  choice.Add(matl, name);
  held->value[nCol] = std::move(choice);
}

void CCmdStorMatlGrid::ShowChoicesAgain() {
  // Maps each shown story key to its row, so a story whose row is gone is skipped below.
  std::map<UINT, ROWCOL> rowOf;
  for (INT_PTR i = 0; i < m_stories.GetSize(); ++i) rowOf.emplace(m_stories[i], (ROWCOL)i + HEADER_ROWS);
  BOOL oldLock = LockUpdate(TRUE);
  for (auto& story : m_chosen.Items()) {
    const auto row = rowOf.find(story.key);
    if (story.waiting || row == rowOf.end()) continue;  // its choices wait with the story
    for (auto& [col, held] : story.value) {
      auto& choice = held.Items().front();
      T_MATL_D m;
      m.Initialize();
      // A choice is offered when it is not waiting, has a key, that key still reads as a material,
      // and the material's current name is in the list of the column's type.
      const BOOL offered = !choice.waiting && choice.key && m_pMatl && m_pMatl->Get(choice.key, m) &&
                           m_nameSets[m_columns[col].type].count(m.name);
      // A waiting choice, or a keyed one no longer offered, leaves the stored text that FillRows
      // wrote; the loss is reported once through m_lost, and told is cleared again as soon as the
      // choice is offered once more.
      if ((choice.waiting || choice.key) && !offered) {
        // Gone, or of another type now: the stored one shows; the user is told once.
        if (!choice.told) m_lost.Add(CellPlace(row->second, col) + ": " + choice.value);
        choice.told = TRUE;
        continue;
      }
      choice.told = FALSE;
      // Writes the material's current name, so a renamed material shows its new name; a choice
      // with key 0 that is not waiting is written with the text the user gave.
      if (offered) choice.value = m.name;
      SetValueRange(CGXRange(row->second, (ROWCOL)col), (LPCTSTR)choice.value);
    }
  }
  LockUpdate(oldLock);
  if (!oldLock) Redraw();
}

// Builds "story name, " followed by the text of the top header covering the column and then, if
// the column has one, its own row-1 title; it labels the lost choices.
CString CCmdStorMatlGrid::CellPlace(ROWCOL nRow, int nCol) {
  CString place = GetValueRowCol(nRow, 0) + ", ";
  for (const TopHeader& h : kTopHeaders)
    if ((ROWCOL)nCol >= h.left && (ROWCOL)nCol <= h.right) place += CmdText(h.key);
  if (const char* sub = m_columns[nCol].col.titleKey) place += " " + CmdText(sub);
  return place;
}

// Hands over the lost-choice messages and empties the list, so each is shown only once.
CStringArray CCmdStorMatlGrid::TakeLostChoices() {
  CStringArray lost;
  lost.Copy(m_lost);
  m_lost.RemoveAll();
  return lost;
}

void CCmdStorMatlGrid::FillHeader() {
  for (const TopHeader& h : kTopHeaders) {
    // A header with bothRows covers rows 0 and 1 of its columns; the others cover columns only in
    // row 0.
    SetCoveredCellsRowCol(0, h.left, h.bothRows ? 1 : 0, h.right);
    SetValueRange(CGXRange(0, h.left), (LPCTSTR)CmdText(h.key));
  }
  for (ROWCOL c = 1; c <= MATL_COLS; ++c)
    SetValueRange(CGXRange(1, c), m_columns[c].col.titleKey ? (LPCTSTR)CmdText(m_columns[c].col.titleKey) : "");
  SetCoveredCellsRowCol(0, 7, 1, 7);  // kept when row 1 is rewritten
  SetValueRange(CGXRange(1, 0), "");
  // Column 0 of each story row shows the story's name; a story that cannot be read shows the name
  // of an initialized record.
  for (int i = 0; i < m_nStories; ++i) {
    T_STOR_D s;
    s.Initialize();
    if (m_pStor) m_pStor->Get(m_stories[i], s);
    SetValueRange(CGXRange((ROWCOL)i + HEADER_ROWS, 0), (LPCTSTR)s.name);
  }
}

// For each type, m_names keeps the names in key order, m_nameSets serves ValidateField and
// ShowChoicesAgain, and m_choices is the newline-separated list each column of that type offers; a
// material that cannot be read is left out of all three.
void CCmdStorMatlGrid::FillMaterialChoices() {
  for (int t = 0; t < TYPE_COUNT; ++t) {
    m_names[t].RemoveAll();
    m_nameSets[t].clear();
    m_choices[t].Empty();
    CUIntArray keys;
    if (m_pMatl) m_pMatl->GetKeyListByType(keys, m_typeCodes[t]);
    for (UINT k : keys) {
      T_MATL_D m;
      m.Initialize();
      if (!m_pMatl->Get(k, m)) continue;
      m_names[t].Add(m.name);
      m_nameSets[t].insert(m.name);
      m_choices[t] += m.name;
      m_choices[t] += "\n";
    }
  }
  for (ROWCOL c = 1; c <= MATL_COLS; ++c)
    SetStyleRange(CGXRange().SetCols(c), CGXStyle().SetChoiceList((LPCTSTR)m_choices[m_columns[c].type]));
}

// The material-key field of a column (1 to MATL_COLS), from the story's field declaration.
const DB_CFlatField& CCmdStorMatlGrid::MaterialField(int nCol) {
  // The field lookup by name runs once, on the first call; slot 0 stays null, so callers must pass
  // a column from 1 to MATL_COLS.
  static const std::vector<const DB_CFlatField*> fields = [] {
    std::vector<const DB_CFlatField*> f(MATL_COLS + 1, nullptr);
    for (int c = 1; c <= MATL_COLS; ++c) f[(size_t)c] = DB_FindField(T_STOR_D::Desc(), m_columns[c].col.field);
    return f;
  }();
  return *fields[(size_t)nCol];
}

// The name of the material that applies to the column's kind under AppliedMatlOf; empty when no
// material applies or it cannot be read.
CString CCmdStorMatlGrid::MaterialText(const T_STOR_D& story, int nCol) const {
  T_MATL_D m;
  m.Initialize();
  if (m_pMatl && m_pMatl->Get(CClassStor::AppliedMatlOf(story, MatlKindOf(nCol)), m)) return m.name;
  return CString();
}

// Writes the stored texts over every material cell, replacing any choice shown there;
// ShowTowerAgain lays the held choices back afterwards.
void CCmdStorMatlGrid::FillRows() {
  BOOL oldLock = LockUpdate(TRUE);
  for (int i = 0; i < m_nStories; ++i) {
    T_STOR_D s;
    s.Initialize();
    if (m_pStor) m_pStor->Get(m_stories[i], s);
    for (int c = 1; c <= MATL_COLS; ++c) {
      const CGXRange cell((ROWCOL)i + HEADER_ROWS, (ROWCOL)c);
      const CString text = MaterialText(s, c);
      SetValueRange(cell, (LPCTSTR)text);
      // An empty cell tells the usual grade of its type as a tip, never as its value.
      SetStyleRange(cell, CGXStyle().SetUserAttribute(
                              GX_IDS_UA_TOOLTIPTEXT, text.IsEmpty() ? (LPCTSTR)CmdText(m_columns[c].pszUsualGradeKey) : ""));
    }
  }
  LockUpdate(oldLock);
  if (!oldLock) Redraw();
}

// ---- applying ---------------------------------------------------------------------------

int CCmdStorMatlGrid::ApplyMaterials() {
  // With no story table nothing is written, and 1 is returned as for a finished apply.
  if (!m_pStor) return 1;
  if (IsEditing()) EndEditing();  // a typed choice is part of what is applied
  CUIntArray keys;
  m_pStor->GetKeyListReverse(keys, m_nTower);
  CArray<T_STOR_D> recs;
  CStringArray ended;
  BOOL changed = FALSE;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
    T_STOR_D s;
    s.Initialize();
    m_pStor->Get(keys[i], s);
    const T_STOR_D before = s;
    if (ApplyChoices(keys[i], (ROWCOL)i + HEADER_ROWS, before, s)) ended.Add(s.name);
    // DB_SameRecord compares whole records, so a choice that matches what already applies leaves
    // changed as it was.
    changed = changed || !DB_SameRecord(T_STOR_D::Desc(), &before, &s);
    recs.Add(s);
  }
  // No story differs from the stored one: the choices are dropped without a write.
  if (!changed) {
    m_chosen.Clear();
    return 1;
  }
  // The page's word on a refused apply, whatever the reason.
  static const CCmdWriteWord kRefused[] = {{DB_WRITE_OK, "IDS_CMD_STORY_MATL_APPLY_REFUSED"}};
  // All stories of the tower are written in one Modify2, unchanged ones included; when it is
  // refused, 0 is returned and the held choices stay, so the user can try again.
  if (!CCmdWrite(this, kRefused).Modify2(m_pStor, keys, recs)) return 0;
  m_chosen.Clear();  // applied: what the cells show is stored
  // Lists the stories whose single material ended, joined with ", ", for example "3F, 4F", in one
  // message.
  if (!ended.IsEmpty()) {
    CString stories;
    for (INT_PTR i = 0; i < ended.GetSize(); ++i) stories += (i ? ", " : "") + ended[i];
    CString text;
    text.Format(CmdText("IDS_CMD_STORY_MATL_ALL_ENDED_s"), stories.c_str());
    AfxMessageBox(text, MB_ICONINFORMATION);
  }
  return 1;
}

// Writes into s the key of every cell holding a live choice that differs from what applies in
// before; returns TRUE only when such a concrete choice ended the story's single material.
BOOL CCmdStorMatlGrid::ApplyChoices(UINT story, ROWCOL row, const T_STOR_D& before, T_STOR_D& s) {
  BOOL endsAll = FALSE;
  BOOL chosen[MATL_COLS + 1] = {};
  const auto* held = m_chosen.Find(story);
  for (int c = 1; c <= MATL_COLS; ++c) {
    // Only a cell the user chose in, its choice live (one waiting shows the stored one).
    const auto choice = held ? held->value.find(c) : Choices::const_iterator();
    if (!held || choice == held->value.end() || choice->second.Live().empty()) continue;
    // The key comes from the cell's current text, not the held key, so a renamed material is
    // written under its present key; with no material table it is 0.
    const UINT key = m_pMatl ? m_pMatl->GetKey(GetValueRowCol(row, (ROWCOL)c)) : 0;
    const int kind = MatlKindOf(c);
    if (key == CClassStor::AppliedMatlOf(before, kind)) continue;  // what applies chosen again
    *static_cast<UINT*>(MaterialField(c).Addr(&s)) = key;
    chosen[c] = TRUE;
    // A concrete kind chosen on a story with singleMatl 1 and a nonzero allMatlKey ends the single
    // material.
    endsAll = endsAll || (CClassStor::IsConcreteMatlKind(kind) && before.singleMatl == 1 && before.allMatlKey);
  }
  if (!endsAll) return FALSE;
  // A material of its own chosen for one kind ends the story's single material: every other
  // concrete kind keeps the material it took from it.
  for (int c = 1; c <= MATL_COLS; ++c)
    if (!chosen[c] && CClassStor::IsConcreteMatlKind(MatlKindOf(c)))
      *static_cast<UINT*>(MaterialField(c).Addr(&s)) = CClassStor::AppliedMatlOf(before, MatlKindOf(c));
  s.singleMatl = 0;
  s.allMatlKey = 0;
  return TRUE;
}

// ---- cells, keys, selection ---------------------------------------------------------------

int CCmdStorMatlGrid::ValidateField(LPCTSTR text, int nCol) {
  // Column 0 and columns past MATL_COLS are not checked.
  if (nCol < 1 || nCol > MATL_COLS) return 1;
  // Only the exact name of a material of the column's type passes; any other text, including an
  // empty one, is refused with the warning.
  if (m_nameSets[m_columns[nCol].type].count(CString(text))) return 1;
  SetWarningText(CmdText("IDS_WG_CMD_MC_ERROR_Invalid_Input"));
  return 0;
}

BOOL CCmdStorMatlGrid::OnValidateCell(ROWCOL nRow, ROWCOL nCol) {
  (void)GetValueRowCol(nRow, nCol);  // every choice of the list stands
  return TRUE;
}

// Every cell the user changes (an edit, a pasted text) is a choice kept until it is applied.
void CCmdStorMatlGrid::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  // The base handling runs first; then only story rows and material columns record a choice, with
  // the key looked up by the cell's name (0 with no material table).
  CGXGridWnd::OnModifyCell(nRow, nCol);
  const UINT story = GetStoryOfRow(nRow);
  if (!story || nCol < 1 || nCol > MATL_COLS) return;
  const CString name = GetValueRowCol(nRow, nCol);
  Choose(story, (int)nCol, m_pMatl ? m_pMatl->GetKey(name) : 0, name);
}

BOOL CCmdStorMatlGrid::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
  // Pressing Delete is swallowed, so a material cell can never be emptied from the keyboard.
  if (nMessage == WM_KEYDOWN && nChar == VK_DELETE) return TRUE;  // Delete clears nothing
  return CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

void CCmdStorMatlGrid::OnChangedSelection(const CGXRange* pRange, BOOL bIsDragging, BOOL) {
  // A null range means the selection was cleared, and an empty selection is passed on.
  if (!pRange) {
    OnChangedSelectionPublic(nullptr, 0);
    return;
  }
  // While the user is dragging, the selection is passed on only once the drag ends.
  if (bIsDragging) return;
  CUIntArray rows;
  GetSelectedRows(rows);
  BOOL hadRow0 = FALSE;
  CUIntArray kept;
  for (UINT r : rows) {
    if (r == 0) hadRow0 = TRUE;
    else kept.Add(r);
  }
  // Row 0 is taken out of the selection and the other rows are selected again, so a header row is
  // never reported as selected.
  if (hadRow0) {
    ClearSelection();
    for (UINT r : kept) SelectGridRow(r);
    Redraw();
  }
  CUIntArray keys;
  int n = GetKeysForSelectedRows(keys);
  OnChangedSelectionPublic(keys.GetData(), n);
}

// Counts the selected rows other than row 0 and gives one key of 0 for each.
int CCmdStorMatlGrid::GetKeysForSelectedRows(CUIntArray& keys) {
  CUIntArray rows;
  GetSelectedRows(rows);
  int n = 0;
  for (UINT r : rows)
    if (r != 0) ++n;
  keys.RemoveAll();
  keys.SetSize(n);  // no keys: the rows are not records
  for (int i = 0; i < n; ++i) keys[i] = 0;
  return n;
}

BOOL CCmdStorMatlGrid::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  BOOL r = CTBBrowserWndEx::GetStyleRowCol(nRow, nCol, style, mt, nType);
  // Row 1 always gets the header colours, whatever the base style says.
  if (nRow == 1) {
    style.SetTextColor(m_Color[kHeaderText]).SetInterior(m_Color[kHeaderInterior]);
    return r;
  }
  if (nRow < HEADER_ROWS || nCol < 1) return r;
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  if (!doc || !doc->IsTracerMode() || !doc->GetChekCtrl()) return r;
  UINT story = GetStoryOfRow(nRow);
  // Only a story flagged by the check control is painted, and only while the document is in tracer
  // mode.
  if (!story || !doc->GetChekCtrl()->IsFlagged(story)) return r;
  for (const TracerColumns& t : kTracer) {
    if (t.mode != doc->GetCheckMode()) continue;
    // Every rule of the current mode applies, so several rules can paint the same cell.
    if ((nCol >= t.from && nCol <= t.to) || nCol == t.also) style.SetInterior(kTracerRed);
  }
  return r;
}

// Each line from the base is prefixed with the column-0 text of the next visible row, starting at
// row 0; this counts on the base giving one line per visible row, in order.
std::vector<CString> CCmdStorMatlGrid::UserDescribeCells() {
  std::vector<CString> lines = CTBBrowserWndEx::UserDescribeCells();
  ROWCOL r = 0;
  for (CString& line : lines) {
    while (r <= GetRowCount() && IsRowHidden(r)) ++r;
    CString name = UserGetCellText((int)r, 0);
    line = name + "\t" + line;
    ++r;
  }
  return lines;
}

// ---- paste ------------------------------------------------------------------------------

BOOL CCmdStorMatlGrid::BuildPasteRows(const CGXRange& range, std::vector<std::vector<CString>>& rows,
                                      ROWCOL& top) {
  // The clipboard text is split into lines and cells; nothing to paste refuses the paste.
  std::vector<std::vector<CString>> block = CGXClipboard::Split(CGXClipboard::GetText());
  if (block.empty()) return FALSE;
  size_t width = 0;
  for (auto& r : block) width = std::max(width, r.size());
  // Ragged lines are padded with empty texts to the widest line.
  for (auto& r : block) r.resize(width);
  // Columns the grid hides on purpose take no pasted value.
  for (ROWCOL c = range.left; c < range.left + width && c <= GetColCount(); ++c) {
    if (!IsHiddenByIntend(c)) continue;
    for (auto& r : block) r.insert(r.begin() + (c - range.left), CString());
    ++width;
  }
  const ROWCOL pending = GetPendingRow();
  // With a single-cell target the block runs right and down from it; it must fit in the columns,
  // and it may be one line only while a row edit is pending.
  if (range.GetHeight() == 1 && range.GetWidth() == 1) {
    if (range.left + width - 1 > GetColCount()) {
      SetWarningText(CmdText("IDS_UTIL__Too_Large_Copy_Range_"));
      return FALSE;
    }
    if (pending && block.size() > 1) {
      SetWarningText(CmdText("IDS_UTIL__Current_Editing_Record_Inclued_"));
      return FALSE;
    }
  } else {
    // With a range target, a pending row inside a range of more than one row refuses the paste.
    if (pending && range.GetHeight() > 1 && pending >= range.top && pending <= range.bottom) {
      SetWarningText(CmdText("IDS_UTIL__Current_Editing_Record_Inclued_"));
      return FALSE;
    }
    // One line as wide as the range is repeated down every row of the range; any other block must
    // match the range's height and width exactly.
    if (block.size() == 1 && width == range.GetWidth()) {
      block.resize(range.GetHeight(), block[0]);
    } else if (block.size() != range.GetHeight() || width != range.GetWidth()) {
      SetWarningText(CmdText("IDS_UTIL__Not_Equal_Copy_Range_And_Object_Range_"));
      return FALSE;
    }
  }
  // Whole rows: the grid's own texts around the pasted block.
  top = range.top;
  rows.clear();
  // Lines reaching past the last grid row are dropped.
  for (size_t i = 0; i < block.size() && top + i <= GetRowCount(); ++i) {
    ROWCOL row = top + (ROWCOL)i;
    std::vector<CString> line(GetColCount() + 1);
    // Each line starts as a copy of the whole grid row, so cells outside the pasted block keep
    // their current text.
    for (ROWCOL c = 0; c <= GetColCount(); ++c) line[c] = GetValueRowCol(row, c);
    for (size_t j = 0; j < width && range.left + j <= GetColCount(); ++j) {
      ROWCOL c = range.left + (ROWCOL)j;
      if (IsHiddenByIntend(c)) continue;
      // Only the pasted texts are judged: the others are the grid's own and stay.
      if (row >= HEADER_ROWS && !ValidateField(block[i][j], (int)c)) return FALSE;
      line[c] = block[i][j];
    }
    rows.push_back(std::move(line));
  }
  return TRUE;
}

BOOL CCmdStorMatlGrid::OnPasteFromClipboard(const CGXRange& range) {
  // Nothing is pasted while a row edit is pending.
  if (IsRowEditPending()) return FALSE;
  CGXRange target = range.ExpandTo(GetRowCount(), GetColCount());
  std::vector<std::vector<CString>> rows;
  ROWCOL top = 0;
  if (!BuildPasteRows(target, rows, top)) {
    DisplayWarningText();
    return FALSE;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    ROWCOL row = top + (ROWCOL)i;
    // Header rows never take pasted text, even when the block covers them.
    if (row < HEADER_ROWS) continue;  // the header rows take nothing
    for (ROWCOL c = 1; c <= GetColCount(); ++c) {
      // A cell whose text does not change is skipped, so it does not become a choice.
      if (GetValueRowCol(row, c) == rows[i][c]) continue;
      SetValueRange(CGXRange(row, c), (LPCTSTR)rows[i][c]);
      // Each changed cell is recorded as a held choice, just as a typed edit is.
      OnModifyCell(row, c);
    }
  }
  return FALSE;
}
