// The story material grid of the levels dialog's material page: for the stories of one
// tower, top story first, the material of each member kind, chosen among the model's
// materials of the matching type.
//
// Layout: grid column 0 the story name, columns 1 to 6 reinforced concrete (column, wall,
// beam, secondary beam, slab, brace; type "C"), column 7 steel ("S"), columns 8 and 9
// steel-reinforced concrete (column, beam; "SRC"). Rows 0 and 1 are headers; row r >= 2 is story r - 2 of
// CClassStor::GetKeyListReverse (tower). The grid is a record browser, not a record grid:
// its rows are no records, and edits stay in the cells until ApplyMaterials writes the whole
// tower in one TR_Modify2 (only when a key changed).
//
// A cell shows the material the story gives its members of the column's kind, by name
// whatever its type (CClassStor::GetAppliedMatlK: the story's single material in the
// concrete columns while the story has one), nothing for none. Applying writes only the
// cells the user chose, and only where the choice differs from what the cell showed: a
// material chosen for one concrete kind of a story that has a single material ends the
// single material (singleMatl 0), every other concrete kind keeping the material it took
// from it, and the apply tells so once ("IDS_CMD_STORY_MATL_ALL_ENDED_s", the stories).
//
// ApplyMaterials answers 0 when the table refused the transaction, told
// ("IDS_CMD_STORY_MATL_APPLY_REFUSED", common/CCmdWrite.h; the edits stay in the cells), so
// that the page can keep the user where the edits are; 1 otherwise.
//
// A choice the user made in a cell (an edit or a paste) is held, by story and column, as the
// material it names until it is applied (or the user shows another tower), both held by
// their records (common/CCmdHeldItems.h, fed by Follow): a renumber of the story or of the
// material moves the choice with it; a story that goes takes its choices with it until the
// story is brought back (an undo, a redo), when they come back. ShowTowerAgain, the page's
// refresh, reads the stories, choices and stored materials again and shows those choices
// once more (under the material's name now); a choice whose material is gone, or no longer
// of the column's type, leaves its cell showing what is stored and is handed to the page to
// tell, once (TakeLostChoices); it comes back when its material does.
#pragma once
#include <map>
#include <set>
#include <utility>
#include <vector>
#include "afx/CArray.h"
#include "common/CCmdGridColumn.h"
#include "common/CCmdHeldItems.h"
#include "db/CClassMatl.h"
#include "db/CClassStor.h"
#include "uiutil/CTBBrowserWndEx.h"

class CClassPlan;
class CClassMatl;
struct T_STOR_D;

class CCmdStorMatlGrid : public CTBBrowserWndEx {
  DECLARE_DYNAMIC(CCmdStorMatlGrid)

 public:
  enum { MATL_COLS = 9, HEADER_ROWS = 2 };
  // The material types, in the order of the columns that first show them.
  enum MatlType { TYPE_C = 0, TYPE_S = 1, TYPE_SRC = 2, TYPE_COUNT = 3 };
  // What one material column shows: its column row (row-1 header key, NULL when the
  // row-0 header covers rows 0 and 1; the story's material-key field; the share of the
  // grid width) and the materials offered.
  struct Column {
    CCmdGridColumn col;
    MatlType type;
    // The text key of the usual grade of the column's type (a material name). A story that
    // holds no material there shows an empty cell with this grade as the cell's tip: it is
    // never shown as the cell's value nor written.
    const char* pszUsualGradeKey;
  };
  static const Column m_columns[MATL_COLS + 1];  // index 0: the name column (no field)
  static const char* const m_typeCodes[TYPE_COUNT];

  CCmdStorMatlGrid();

  // The width (pixels) over which ShowTower spreads the columns.
  void SetGridWidth(int nWidth) { m_nGridWidth = nWidth; }
  // Sets the grid up for that tower and fills it.
  void ShowTower(UINT nTower);
  // The page's tower tab changed: ShowTower, then the rows once more.
  void ChangeTower(UINT nTower);
  // The page's refresh: ShowTower keeping the choices not applied yet (the top of this
  // file); a plain ShowTower for another tower.
  void ShowTowerAgain(UINT nTower);
  // The choices the last refresh could not keep, one line each ("story, column: material"),
  // and forgets them.
  CStringArray TakeLostChoices();
  // Whether a choice is waiting to be applied.
  BOOL HasChoices() const { return !m_chosen.IsEmpty(); }
  // Writes the materials of the shown tower (see the top of this file).
  int ApplyMaterials();
  // One entry of a transaction's list (stories, materials), before the refresh.
  void Follow(const DB_CDataBase& db, const DB_CUpdateRecord& u);
  // The kind of CClassStor::GetMatlK a material column (1 to MATL_COLS) shows; -1 for none.
  static int MatlKindOf(int nCol);

  UINT GetTower() const { return m_nTower; }
  int GetStoryCount() const { return m_nStories; }
  // The story of a grid row (row 2 on), 0 for none.
  UINT GetStoryOfRow(ROWCOL nRow) const;
  // The names offered for a type, in key-list order.
  const CStringArray& GetNames(MatlType t) const { return m_names[t]; }

  // 1 when text may stand in that grid column, else 0 with the warning text.
  virtual int ValidateField(LPCTSTR text, int nCol);

  // The selection as the framework hears it: a count, no keys.
  int GetKeysForSelectedRows(CUIntArray& keys);

  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy,
                      int nType = 0) override;
  BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override;
  BOOL OnPasteFromClipboard(const CGXRange& range) override;
  // The story names of column 0 belong to what the user sees.
  std::vector<CString> UserDescribeCells() override;

 protected:
  BOOL OnValidateCell(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void OnChangedSelection(const CGXRange* pRange, BOOL bIsDragging, BOOL bKey) override;

  void FillHeader();
  void FillMaterialChoices();
  void FillRows();
  // The text of a story's cell (the rules at the top of this file).
  CString MaterialText(const T_STOR_D& story, int nCol) const;
  static const struct DB_CFlatField& MaterialField(int nCol);

 private:
  // The paste steps: the block placed, checked and completed into whole rows; 0 with the
  // warning text when it cannot be pasted.
  BOOL BuildPasteRows(const CGXRange& range, std::vector<std::vector<CString>>& rows, ROWCOL& top);
  // The kept choices shown again after the rows were read (ShowTowerAgain).
  void ShowChoicesAgain();
  // The choices kept for a story (its row) written over its record s (before: as stored);
  // TRUE when one of them ended the story's single material.
  BOOL ApplyChoices(UINT story, ROWCOL row, const T_STOR_D& before, T_STOR_D& s);
  // "story, column" as the user reads the cell's place.
  CString CellPlace(ROWCOL nRow, int nCol);

  // The choices not applied yet of one story: per column, the material chosen (key 0: none)
  // and the name it had then.
  using Choices = std::map<int, CCmdHeldItems<CString>>;
  void Choose(UINT story, int nCol, UINT matl, const CString& name);

  CClassStor* m_pStor = nullptr;
  CClassPlan* m_pPlan = nullptr;
  CClassMatl* m_pMatl = nullptr;
  UINT m_nTower = 0;
  int m_nStories = 0;
  int m_nGridWidth = 0;
  CUIntArray m_stories;  // shown stories, top first
  CStringArray m_names[TYPE_COUNT];
  std::set<CString> m_nameSets[TYPE_COUNT];
  CString m_choices[TYPE_COUNT];
  CCmdHeldItems<Choices> m_chosen = CCmdHeldItems<Choices>::Of<CClassStor>();  // by story: the user's choices
  CStringArray m_lost;
};
