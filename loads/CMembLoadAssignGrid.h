// The grid of the member load dialog: one row per member name and standard floor, the
// names in name order (CDBLib::QSortNameKey), each name's rows one per floor in the plan
// table's order; each row shows the name's assignment (CClassMbld) on that floor. The
// grid shows every pair whether or not it has a record; it has no append row.
//
// Columns (index: title, grid column index + 1): 0 "key" (the record's key, empty without
// record; hidden), 1 "NameK" (hidden), 2 member name, 3 member type, 4 "PlanK" (hidden),
// 5 standard floor, 6 Load Type, a drop-down of the none text and the load types of the
// grid's target kind in table order.
//
// Rules:
// - A row keeps its pair and its record's key as they were when it was written
//   (RowIdsOf, GetRowKey), following the row wherever it moves; its hidden cells show
//   them and are never read back.
// - Only Load Type cells take edits and pastes. Choosing a load type adds or rewrites the
//   pair's record; the none text deletes it (nothing to do, and success, without one). An
//   empty text is refused ("IDS_TB_SPTS__has_not_been_entered_" after the title); a text
//   naming no load type of the target kind is refused with
//   "IDS_CMD_MEMB_Load_Type_Not_Found" and the assignment stays.
// - A choice or paste the table refuses says why (RefusalText: the row's member name or
//   standard floor gone, its load type gone, else "IDS_CMD_GRID_WRITE_REFUSED"), and the
//   rows are read again from the tables (the owner's ReadTablesAgain): the row shows what
//   is stored, or goes with its name or floor. A paste keeps the pairs saved before the
//   refused one.
// - Deleting rows deletes their records in one transaction; rows without record add
//   nothing, and rows a filter hides are left alone (a command acts on what is shown).
// - Filters (SetFilter): 1 keeps the rows whose floor has members bearing the name (see
//   below), 2 the rows with a record, 3 those without. Every rebuild reads the floors and
//   records again and applies the filters. Copying leaves hidden rows out and a paste
//   fills the rows shown, in order, passing over the hidden ones (the record-grid base's
//   rule).
// - Floor test of filter 1: a row passes when its name still exists (for beams and
//   columns, any key of its text, through the owner) and, when members bear the name, one
//   of them stands on a story of the row's floor; a name no member bears shows on every
//   floor. Where the members stand is walked once (CMembLoadFloorIndex) and then followed
//   entry by entry: a transaction of members or stories shows or hides again only the
//   rows of the names whose floors it changed.
// - The grid writes only through the table's transactions and shows their results when
//   its owner rebuilds it (MakeItemEx; O(rows log n)), or, after a transaction that wrote
//   assignments and nothing else, rewrites only their rows (RewritePairs).
#pragma once
#include "common/CCmdWrite.h"
#include <string>
#include <unordered_map>
#include <vector>
#include "afx/CArray.h"
#include "db/T_MBLD_D.h"
#include "loads/CMembLoadFloorIndex.h"
#include "uiutil/CTBCommon.h"

class CClassLdtp;
class CClassMbld;
class CClassName;
class CClassPlan;
class CDBDoc;
class CMDBCtrl;
class CMembLoadAssignDlg;
class DB_CDataBase;
struct DB_CUpdateRecord;

class CMembLoadAssignGrid : public CTBCommon {
  DECLARE_DYNAMIC(CMembLoadAssignGrid)

 public:
  enum { COL_KEY = 0, COL_NAMEK, COL_NAME, COL_TYPE, COL_PLANK, COL_PLAN, COL_LOAD, COL_COUNT };
  // The grid column of Load Type.
  enum : ROWCOL { LOAD_GRID_COL = COL_LOAD + 1 };

  explicit CMembLoadAssignGrid(CMembLoadAssignDlg* pOwner);

  // The names to show (sorted by name here) and a rebuild of every row.
  void SetNameKeys(const CUIntArray& keys);
  // The target kind (0 point, 1 line, 2 area) and its Load Type choices.
  void SetTargetKind(int kind);
  void RefreshLoadTypeChoices(ROWCOL nCol);
  // Stores the flags and shows or hides every row.
  void SetFilter(int flag1, int flag2, int flag3);
  // Rewrites the rows of these (name, standard floor) pairs from the stored assignments
  // and shows or hides each by the filters, leaving every other row alone (an edit of one
  // assignment refreshes its own row). FALSE, having changed nothing, when a pair has no
  // row of its own in the shown order: the caller rebuilds every row.
  BOOL RewritePairs(const std::vector<std::pair<UINT, UINT>>& pairs);
  // Shows or hides every row by the stored flags, the floor test read again.
  void ApplyFiltersAgain() { SetFilter(m_nFlag1, m_nFlag2, m_nFlag3); }
  // An entry of the member or story table: the floor test follows the members it moves.
  void FollowFloorEntry(const DB_CDataBase& db, const DB_CUpdateRecord& u);
  // After the entries: the rows of the names whose floors changed shown or hidden again.
  void RetestChangedNames();
  // Why the table refuses to save rec, as the user reads it (see the rules).
  CString RefusalText(const T_MBLD_D& rec) const;

  int GetTargetKind() const { return m_nTargetKind; }

  // ---- CTBCommon ----
  void Initialize() override;
  void AdjustAppendRowNo() override;
  int AddRecords(CPtrArray& keys, CPtrArray& records) override;
  int AddRecord(ROWCOL nRow) override;
  int DeleteRecords(CUIntArray& rows) override;
  int DeleteRecord(ROWCOL nRow) override;
  int ModifyRecords(CStringArray& keyTexts, CPtrArray& keys, CPtrArray& records) override;
  int ModifyRecord(ROWCOL nRow) override;
  CString GetNewKeyString() override;
  CString GetDefaultValue(int n) override;
  CStringArray& GetDefaultValues() override { return m_defaults; }
  int NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys, CPtrArray& records) override;
  int FreeNewRecords(CPtrArray& keys, CPtrArray& records) override;
  int ValidateField(LPCTSTR text, int index) override;
  int ValidateRecord(CStringArray& strings, CUIntArray& map) override;
  int GetRecordCount() override;
  void FillRowsForKeys(int n, const UINT* keys, CUIntArray& colNos) override;
  void FillAllRows(int n, CUIntArray& colNos) override;
  void FillRowFromStrings(ROWCOL nRow, CStringArray& strings) override;
  // A pasted row's record: the ids of the row it lands on, the load type of its text.
  int StringsToRecord(CStringArray& strings, CUIntArray& map, UINT& key, T_MBLD_D& rec);

  // The key of the row's record (0 without one), as the row was written.
  UINT GetRowKey(ROWCOL nRow) override;

 protected:
  // A choice the table refused: the reason, and the rows read again (see the rules).
  void OnWriteRefused(ROWCOL nRow, BOOL bNew) override;

 private:
  // What a row shows: its record's key (0 without one) and its pair.
  struct RowIds {
    UINT key = 0, nameKey = 0, plan = 0;
  };
  RowIds RowIdsOf(ROWCOL nRow) const;
  CClassMbld* Mbld() const;
  CClassName* Names() const;
  CClassPlan* Plans() const;
  CClassLdtp* Ldtp() const;
  // A row's key and record: its kept ids and its Load Type cell.
  int ReadRow(ROWCOL nRow, UINT& key, T_MBLD_D& rec);
  void WriteRow(ROWCOL nRow, UINT key, const T_MBLD_D& rec);
  // The load type a Load Type text chooses: 0 for the none text; -1 for a text naming no
  // load type of the target kind.
  long LoadTypeOfText(const CString& text) const;
  // Adds, rewrites or deletes the pair's record as its load type says.
  int SaveRow(UINT key, const T_MBLD_D& rec);
  // The grid's checked write (common/CCmdWrite.h): a refusal becomes the warning text, in
  // the grid's words where they name what rec names and is gone, else the table's.
  CCmdWrite Write(const T_MBLD_D* rec);
  int SavePairs(CPtrArray& keys, CPtrArray& records);
  // The floor test of filter 1: the shown names read again (BuildFloorTest), where the
  // members stand from the index.
  BOOL FloorTest(UINT nameKey, UINT planKey) const;
  void BuildFloorTest();
  // What a rebuild reads once: the floors, the names' texts and the load type names.
  void ReadRebuildData();
  // The rows read again from the tables after a refused write.
  void ReadTablesAgain();

  CDBDoc* m_pDoc;
  CMDBCtrl* m_pMDB;
  CMembLoadAssignDlg* m_pOwner;
  int m_nFlag1 = 1, m_nFlag2 = 0, m_nFlag3 = 0;
  int m_nTargetKind = 0;
  CUIntArray m_nameKeys;
  CStringArray m_defaults;  // entry i: index i + 1
  CString m_strNone;
  std::vector<RowIds> m_rowIds;  // by the number each written row keeps (from 1)

  // The current rebuild's floors, name texts and types, and load type names.
  CUIntArray m_plans;
  std::vector<CString> m_planNames;
  std::unordered_map<UINT, size_t> m_planIndex;
  std::vector<CString> m_nameTexts, m_typeTexts;
  std::vector<int> m_nameTypes;
  std::unordered_map<UINT, CString> m_ldtpNames;
  // The choices of the target kind: name -> first key of that name in table order.
  std::unordered_map<std::string, UINT> m_choiceKeys;
  // Floor test: per shown name (m_nameIndex: key -> index), whether it exists and its id
  // in the index of where members stand (NONE: no text); the shown names of each id.
  std::unordered_map<UINT, size_t> m_nameIndex;
  std::vector<char> m_nameAlive;
  std::vector<uint32_t> m_nameIds;
  std::unordered_map<uint32_t, std::vector<size_t>> m_namesOfId;
  CMembLoadFloorIndex m_floors;

  DECLARE_MESSAGE_MAP()
};
