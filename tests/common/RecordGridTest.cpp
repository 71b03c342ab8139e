// The record-grid framework and the contract base, through a tower grid of the tests' own.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxWinDefs.h"
#include "common/CmdGridRows.h"
#include "db/CClassMdul.h"
#include "db/CDBDoc.h"
#include "db/DB_CUpdateListener.h"
#include "grid/GXClipboard.h"
#include "ui/GMsg.h"
#include "tests/common/TestTowerGrid.h"

namespace {

const char* LoadStr(const char* key, int) {
  static const std::map<std::string, const char*> texts = {
      {"IDS_WG_CMD_IP_STORY_Grid_ID", "ID"},
      {"IDS_WG_CMD__ADDD__Name", "Name"},
      {"IDS_WG_CMD__ADD2__New_d", "New%d"},
      {"IDS_WG_CMD__ADDD___has_not_been_entered_", " has not been entered."},
      {"IDS_WG_CMD__ADDD___CCmdPlanStoryGrid__ValidateField__Erro", "Unknown column."},
      {"IDS_WG_CMD__ADDD__Error", "Error"},
      {"IDS_CMD_PASTE_COLUMNS_LEFT_OUT_d", "%d columns not pasted."},
      {"IDS_CMD_PASTE_ROWS_PAST_END_d", "%d rows past the end: nothing pasted."},
  };
  auto it = texts.find(key);
  return it == texts.end() ? key : it->second;
}

// Replays every transaction into the grid, as the page hosting it does.
class GridConnector : public DB_CUpdateListener {
 public:
  CTBCommon* grid = nullptr;
  int transactions = 0;
  void OnUpdate(CView*, LPARAM, CObject* hint) override {
    ++transactions;
    if (grid) grid->UpdateBuffer(hint);
  }
};

class RecordGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old = CMsgDll::pfuncLoadStr;
    CMsgDll::pfuncLoadStr = LoadStr;
    AfxClearMessageLog();
    CGXClipboard::Empty();
    doc = std::make_unique<CDBDoc>();
    mdul = doc->GetModelDB()->Table<CClassMdul>();
    T_MDUL_D main;
    ASSERT_TRUE(mdul->Get(CClassMdul::MAIN_TOWER, main));
    main.name = "Main";
    ASSERT_TRUE(mdul->TR_Modify(CClassMdul::MAIN_TOWER, main));
    for (const char* n : {"East", "West"}) {
      T_MDUL_D t;
      t.name = n;
      ASSERT_TRUE(mdul->TR_Add(t));
    }
    grid = std::make_unique<CTestTowerGrid>();
    grid->Setup();
    conn.grid = grid.get();
    conn.ConnectDB(doc->GetModelDB());
    conn.transactions = 0;
  }
  void TearDown() override {
    conn.DisconnectDB();
    grid.reset();
    doc.reset();
    CMsgDll::pfuncLoadStr = old;
    AfxClearMessageLog();
  }
  std::string Names() {
    CUIntArray keys;
    mdul->GetKeyList(keys);
    std::string s;
    for (UINT k : keys) {
      T_MDUL_D t;
      mdul->Get(k, t);
      s += std::string(s.empty() ? "" : ",") + t.name.c_str();
    }
    return s;
  }
  std::string LastMessage() {
    const AFX_MESSAGE_RECORD* m = AfxGetLastMessage();
    return m ? m->text.c_str() : "";
  }
  const char* (*old)(const char*, int) = nullptr;
  std::unique_ptr<CDBDoc> doc;
  CClassMdul* mdul = nullptr;
  std::unique_ptr<CTestTowerGrid> grid;
  GridConnector conn;
};

using Calls = std::vector<std::string>;

TEST_F(RecordGridTest, FillShowsEveryRecordWithTheAppendRowHiddenOrShown) {
  EXPECT_EQ(Names() + ",", grid->Shown());  // the append row is shown (empty) by default
  EXPECT_EQ("1", std::string(grid->GetValueRowCol(1, 1).c_str()));
  EXPECT_TRUE(grid->IsNumericRowCol(1, 1));
  EXPECT_FALSE(grid->IsNumericRowCol(1, 2));
  EXPECT_EQ(4u, grid->GetRowCount());
  EXPECT_TRUE(grid->IsAppendRow(4));
  grid->EnableAppendRow(FALSE);
  EXPECT_EQ(Names(), grid->Shown());
  std::vector<CString> lines = grid->UserDescribeCells();
  ASSERT_EQ(4u, lines.size());  // header and three towers; the key column is hidden
  EXPECT_EQ("Name", std::string(lines[0].c_str()));
  // The main tower's name cannot be edited; another tower's can.
  EXPECT_EQ(0, grid->UserEditCell(1, 2, "Main"));
  EXPECT_EQ(1, grid->UserEditCell(2, 2, "Ost"));
}

TEST_F(RecordGridTest, EditingACellModifiesTheRecordOfItsRowsKey) {
  ASSERT_EQ(1, grid->UserEditCell(2, 2, "=1+1"));  // a formula becomes its value
  EXPECT_EQ((Calls{"ValidateRecord -> 1", "ModifyRecord 2"}), grid->calls);
  T_MDUL_D t;
  ASSERT_TRUE(mdul->Get(2, t));
  EXPECT_EQ("2", std::string(t.name.c_str()));
  EXPECT_EQ(1, conn.transactions);
  EXPECT_FALSE(grid->IsRowEditPending());
  EXPECT_EQ("2", std::string(grid->GetValueRowCol(2, 2).c_str()));  // from the replay
}

TEST_F(RecordGridTest, TerminatingAnOpenEditCommitsIt) {
  EXPECT_TRUE(grid->OnTerminate(2));  // nothing open
  grid->SetCurrentCell(3, 2);
  ASSERT_TRUE(grid->StartEditing());
  grid->SetEditText("Westend");
  EXPECT_EQ("Westend", std::string(grid->GetValueRowCol(3, 2).c_str()));  // the edit's text
  EXPECT_EQ("West", std::string(grid->GetValueRowColBeforeEdit(3, 2).c_str()));
  EXPECT_TRUE(grid->OnTerminate(2));
  EXPECT_FALSE(grid->IsEditing());
  EXPECT_EQ("Main,East,Westend", Names());
}

TEST_F(RecordGridTest, AnEmptyRequiredCellIsReportedAndTheRowKeepsWhatWasTyped) {
  ASSERT_EQ(1, grid->UserEditCell(2, 2, ""));
  EXPECT_EQ((Calls{"ValidateRecord -> 0"}), grid->calls);
  EXPECT_EQ("Name has not been entered.", LastMessage());
  EXPECT_EQ(0, conn.transactions);
  EXPECT_EQ("", std::string(grid->GetValueRowCol(2, 2).c_str()));
  EXPECT_EQ("East", std::string(grid->GetValueRowColBeforeEdit(2, 2).c_str()));
  // Escape puts the row back.
  grid->ProcessKeys(grid.get(), WM_KEYDOWN, VK_ESCAPE);
  EXPECT_EQ("East", std::string(grid->GetValueRowCol(2, 2).c_str()));
  EXPECT_FALSE(grid->IsRowEditPending());
  // Refused again: Delete without a whole row chosen waits for the edit; with whole rows
  // chosen the edit is dropped and the rows go.
  ASSERT_EQ(1, grid->UserEditCell(2, 2, ""));
  grid->ClearSelection();
  EXPECT_EQ(0, grid->DeleteSelectedRows());
  EXPECT_TRUE(grid->IsRowEditPending());
  grid->SelectRange(CGXRange().SetRows(2));
  EXPECT_EQ(1, grid->DeleteSelectedRows());
  EXPECT_FALSE(grid->IsRowEditPending());
  EXPECT_EQ("Main,West", Names());
}

TEST_F(RecordGridTest, ValidateRecordJoinsTheLinesOfEmptyRequiredCells) {
  grid->AddRequiredColumn(0);  // the key too, for this test
  CStringArray strings;
  strings.SetSize(2);
  CUIntArray map;
  grid->GetColumnNumbers(map);
  EXPECT_EQ(0, grid->ValidateRecord(strings, map));
  EXPECT_EQ("Name has not been entered.\nID has not been entered.", std::string(grid->GetWarningText().c_str()));
  // A field of an unknown column index fails with the grid's own error.
  grid->SetWarningText("");
  EXPECT_EQ(0, grid->ValidateField("x", 2));
  EXPECT_EQ("Unknown column.", std::string(grid->GetWarningText().c_str()));
  CString text;
  grid->FieldToText(7, T_MDUL_D(), text);
  EXPECT_EQ("Error", std::string(text.c_str()));
}

// The key of a row is its record's, kept when the row was filled: what its key cell shows
// (written by the code; the user cannot reach it) changes nothing that the key steers.
TEST_F(RecordGridTest, ARowAnswersItsRecordsKeyWhateverItsKeyCellShows) {
  for (const char* cell : {"=1+1", "", "3", "=1/0", "junk", "-7", "99999999999"}) {
    grid->SetValueRange(CGXRange(2, 1), cell);
    UINT key = 99;
    T_MDUL_D rec;
    ASSERT_EQ(1, grid->RowToRecord(2, key, rec)) << cell;
    EXPECT_EQ(2u, key) << cell;
    EXPECT_EQ(2u, grid->GetRowKey(2)) << cell;
    EXPECT_EQ(2, grid->FindRowByKey(2)) << cell;
  }
  UINT key = 0;
  T_MDUL_D rec;
  EXPECT_EQ(0, grid->RowToRecord(0, key, rec));
  EXPECT_EQ(0, grid->RowToRecord(grid->GetAppendRowNo(), key, rec));
  EXPECT_EQ(0, grid->RowToRecord(99, key, rec));
  for (ROWCOL r : {ROWCOL(0), grid->GetAppendRowNo(), ROWCOL(99)}) EXPECT_EQ(0u, grid->GetRowKey(r)) << r;

  // The current row, the selection, a paste over the row and a delete of it.
  grid->SetCurrentCell(2, 2);
  EXPECT_EQ(1, GetCurrentRowNumber(*grid, &key));
  EXPECT_EQ(2u, key);
  ASSERT_EQ(1, grid->UserSelectRows({2}));
  CUIntArray keys;
  EXPECT_EQ(1, grid->GetSelectedKeys(keys));
  EXPECT_EQ((std::vector<UINT>{2}), keys.vec());
  grid->ClearSelection();
  ASSERT_EQ(1, grid->UserPaste(2, 2, "Ost"));
  EXPECT_EQ("Main,Ost,West", Names()) << "the pasted row replaces its own record";
  grid->SetValueRange(CGXRange(2, 1), "3");
  ASSERT_EQ(1, grid->DeleteRecord(2));
  EXPECT_EQ("Main,West", Names());
}

// Each row's key checked against the record its name names, through the grid's own row
// moves and the rows the replay inserts and removes; the key cells are written over first,
// so nothing is read from them.
TEST_F(RecordGridTest, RowsKeepTheirKeysThroughInsertsDeletesAndMoves) {
  auto check = [&](const char* step) {
    for (ROWCOL r = 1; r <= grid->GetRowCount(); ++r) grid->SetValueRange(CGXRange(r, 1), "0");
    for (ROWCOL r = 1; r < grid->GetAppendRowNo(); ++r)
      EXPECT_EQ(mdul->GetKey(grid->GetValueRowCol(r, 2)), grid->GetRowKey(r)) << step << " row " << r;
    EXPECT_EQ(0u, grid->GetRowKey(grid->GetAppendRowNo())) << step;
    EXPECT_EQ(Names() + ",", grid->Shown()) << step;
  };
  check("filled");
  CArray<T_MDUL_D> recs;
  for (const char* n : {"North", "South"}) {
    T_MDUL_D t;
    t.name = n;
    recs.Add(t);
  }
  ASSERT_TRUE(mdul->TR_Insert(recs, 2));
  check("two inserted");
  CUIntArray gone;
  gone.Add(mdul->GetKey("North"));
  gone.Add(mdul->GetKey("West"));
  ASSERT_TRUE(mdul->TR_Del(gone));
  check("two deleted");
  // The grid control's own move: the rows go with their keys (the table keeps its order).
  const CString third = grid->GetValueRowCol(3, 2);
  ASSERT_EQ(1, grid->UserDragRows(3, 3, 1));
  EXPECT_EQ(third, grid->GetValueRowCol(1, 2));
  EXPECT_NE(Names() + ",", grid->Shown()) << "the rows moved";
  for (ROWCOL r = 1; r < grid->GetAppendRowNo(); ++r)
    EXPECT_EQ(mdul->GetKey(grid->GetValueRowCol(r, 2)), grid->GetRowKey(r)) << "moved, row " << r;
  grid->MakeItemEx(nullptr, -2, 0);
  check("filled again");
  // A new row has no record until it is written.
  grid->SetCanSaveData(FALSE);
  const ROWCOL append = grid->GetAppendRowNo();
  ASSERT_EQ(1, grid->UserEditCell((int)append, 2, "Typo"));
  EXPECT_TRUE(grid->IsPendingRowNew());
  EXPECT_EQ(0u, grid->GetRowKey(append));
  UINT key = 77;
  T_MDUL_D rec;
  ASSERT_EQ(1, grid->RowToRecord(append, key, rec));
  EXPECT_EQ(0u, key);
}

// The window beside the grid hears of the current row's record once per change of row:
// after keys, the start of an edit and a row chosen by its key; row 0 and the append row
// tell nothing, a new row tells 0.
TEST_F(RecordGridTest, TheCurrentRowsRecordIsToldOncePerChangeOfRow) {
  auto key = [&](UINT vk) { grid->ProcessKeys(grid.get(), WM_KEYDOWN, vk); };
  grid->SetCurrentCell(2, 2);
  key(VK_ESCAPE);
  key(VK_ESCAPE);
  grid->SetCurrentCell(3, 2);
  ASSERT_TRUE(grid->StartEditing());
  grid->CancelEditing();
  EXPECT_EQ(1, grid->SelectRowOfKey(1));
  EXPECT_EQ(0, grid->SelectRowOfKey(99));
  EXPECT_EQ(1, grid->SelectRowOfKey(3, 1));
  ROWCOL r = 0, c = 0;
  ASSERT_TRUE(grid->GetCurrentCell(r, c));
  EXPECT_EQ(3u, r);
  EXPECT_EQ(grid->GetColumnNoFor(1), c) << "the column of the index given";
  EXPECT_EQ((std::vector<UINT>{2, 3, 1, 3}), grid->told);
  grid->told.clear();
  grid->SetCurrentCell(grid->GetAppendRowNo(), 2);
  key(VK_ESCAPE);
  EXPECT_TRUE(grid->told.empty()) << "the append row";
  grid->SetCurrentCell(1, 2);
  key(VK_ESCAPE);
  grid->SetCanSaveData(FALSE);
  ASSERT_EQ(1, grid->UserEditCell((int)grid->GetAppendRowNo(), 2, "Typo"));
  EXPECT_EQ((std::vector<UINT>{1, 0}), grid->told) << "a new row";
  grid->ResetCurrentCell();
  EXPECT_EQ(0, grid->SelectRowOfKey(1)) << "no current cell";
}

TEST_F(RecordGridTest, TypingInTheAppendRowAddsARecordWithTheNextFreeDefaultName) {
  T_MDUL_D t;
  t.name = "New1";
  ASSERT_TRUE(mdul->TR_Add(t));  // shown through the replay
  grid->calls.clear();
  ROWCOL append = grid->GetAppendRowNo();
  EXPECT_EQ(5u, append);
  // Typing in the key column: the name cell gets the first free default name.
  grid->HideColsByIntend(1, 1, FALSE);
  grid->SetStyleRange(CGXRange(append, 1), CGXStyle().SetEnabled(TRUE));
  ASSERT_EQ(1, grid->UserEditCell((int)append, 1, ""));
  EXPECT_EQ((Calls{"ValidateRecord -> 1", "AddRecord 5"}), grid->calls);
  EXPECT_EQ("Main,East,West,New1,New2", Names());
  EXPECT_EQ("Main,East,West,New1,New2,", grid->Shown());
  // Typing the name itself keeps it.
  ASSERT_EQ(1, grid->UserEditCell((int)grid->GetAppendRowNo(), 2, "Tall"));
  EXPECT_EQ("Main,East,West,New1,New2,Tall", Names());
}

TEST_F(RecordGridTest, AFailedAddKeepsTheNewRowUntilAnotherRowIsEdited) {
  ASSERT_EQ(1, grid->UserEditCell(4, 2, "East"));  // a name the table already has
  EXPECT_EQ((Calls{"ValidateRecord -> 1", "AddRecord 4"}), grid->calls);
  EXPECT_EQ("Main,East,West", Names());
  EXPECT_EQ("Main,East,West,East,", grid->Shown());
  EXPECT_TRUE(grid->IsPendingRowNew());
  EXPECT_EQ(5u, grid->GetAppendRowNo());
  ASSERT_EQ(1, grid->UserEditCell(2, 2, "Ost"));
  EXPECT_EQ("Main,Ost,West", Names());
  EXPECT_EQ("Main,Ost,West,", grid->Shown());
  // Escape drops a new row as well.
  ASSERT_EQ(1, grid->UserEditCell(4, 2, "West"));
  grid->ProcessKeys(grid.get(), WM_KEYDOWN, VK_ESCAPE);
  EXPECT_EQ("Main,Ost,West,", grid->Shown());
}

TEST_F(RecordGridTest, AppendRowOffRefusesNewRows) {
  grid->EnableAppendRow(FALSE);
  EXPECT_EQ(0, grid->UserEditCell((int)grid->GetAppendRowNo(), 2, "X"));
  EXPECT_EQ(1, grid->UserPaste(3, 2, "A\nB"));  // B would need a new row: nothing pasted
  EXPECT_EQ("Main,East,West", Names());
}

// What a paste cannot place is told: the clipboard's columns past the last column (the
// rest is pasted), and the rows past the end of a grid that takes no new rows (then
// nothing is pasted).
TEST_F(RecordGridTest, APasteTellsWhatItLeavesOut) {
  ASSERT_EQ(1, grid->UserPaste(2, 2, "Ost\tx\ty\nWest2"));
  EXPECT_EQ("Main,Ost,West2", Names());
  EXPECT_EQ(GMakeMsg("IDS_CMD_PASTE_COLUMNS_LEFT_OUT_d", 2).str(), LastMessage());
  AfxClearMessageLog();
  ASSERT_EQ(1, grid->UserPaste(2, 2, "Ost"));
  EXPECT_EQ("", LastMessage());
  grid->EnableAppendRow(FALSE);
  ASSERT_EQ(1, grid->UserPaste(3, 2, "A\nB\nC"));
  EXPECT_EQ("Main,Ost,West2", Names());
  EXPECT_EQ(GMakeMsg("IDS_CMD_PASTE_ROWS_PAST_END_d", 2).str(), LastMessage());
}

TEST_F(RecordGridTest, PasteAddsAndModifiesInOneTransactionEach) {
  ASSERT_EQ(1, grid->UserPaste(3, 2, "Wide\nFresh\nNewer"));
  EXPECT_EQ((Calls{"ValidateRecord -> 1", "NewRecordFromStrings 3|Wide -> 1", "ValidateRecord -> 1",
                   "NewRecordFromStrings |Fresh -> 1", "ValidateRecord -> 1", "NewRecordFromStrings |Newer -> 1",
                   "AddRecords Fresh,Newer", "ModifyRecords 3 Wide", "FreeNewRecords 2", "FreeNewRecords 1"}),
            grid->calls);
  EXPECT_EQ(1, conn.transactions);  // the add and the modify commit together, one notification
  EXPECT_EQ("Main,East,Wide,Fresh,Newer", Names());
  EXPECT_EQ("Main,East,Wide,Fresh,Newer,", grid->Shown());
}

TEST_F(RecordGridTest, APasteWithAnInvalidRowWritesNothingAndFreesEverything) {
  ASSERT_EQ(1, grid->UserPaste(2, 2, "Ost\n\nMore"));
  EXPECT_EQ((Calls{"ValidateRecord -> 1", "NewRecordFromStrings 2|Ost -> 1", "ValidateRecord -> 0",
                   "NewRecordFromStrings 3| -> 0", "FreeNewRecords 0", "FreeNewRecords 2"}),
            grid->calls);
  EXPECT_EQ(0, conn.transactions);
  EXPECT_EQ("Name has not been entered.", LastMessage());
  // A formula that fails pastes nothing either.
  grid->calls.clear();
  ASSERT_EQ(1, grid->UserPaste(2, 2, "=1/"));
  EXPECT_EQ((Calls{"FreeNewRecords 0", "FreeNewRecords 0"}), grid->calls);
  EXPECT_EQ("Main,East,West", Names());
}

TEST_F(RecordGridTest, APasteWhoseSecondWriteIsRefusedWritesNothing) {
  // New rows are added, then the replaced row's modification is refused (East exists):
  // the added records must not stay behind.
  ASSERT_EQ(1, grid->UserPaste(3, 2, "East\nFresh"));
  EXPECT_EQ("Main,East,West", Names());
  EXPECT_EQ("Main,East,West,", grid->Shown());
  EXPECT_FALSE(doc->GetModelDB()->InGroup());
  // The other way round: the modification would succeed, the additions are refused.
  ASSERT_EQ(1, grid->UserPaste(3, 2, "Wide\nTwin\nTwin"));
  EXPECT_EQ("Main,East,West", Names());
  EXPECT_EQ("Main,East,West,", grid->Shown());
}

TEST_F(RecordGridTest, OneRowPastedDownAWholeColumnSkipsTheHiddenAppendRow) {
  ASSERT_TRUE(mdul->TR_Del(2));
  grid->EnableAppendRow(FALSE);
  grid->SetCurrentCell(2, 2);
  grid->SelectRange(CGXRange().SetCols(2));
  CGXClipboard::SetText("Solo");
  EXPECT_TRUE(grid->Paste());  // the main tower's name cell is disabled and keeps its name
  EXPECT_EQ("Main,Solo", Names());
  EXPECT_EQ("Main,Solo", grid->Shown());
}

TEST_F(RecordGridTest, DeleteTakesTheSelectedRowsButNotTheAppendRow) {
  grid->UserSelectRows({2, 3, 4});
  CUIntArray keys;
  EXPECT_EQ(2, grid->GetSelectedKeys(keys));
  EXPECT_EQ((std::vector<UINT>{2, 3}), keys.vec());
  EXPECT_EQ(1, grid->DeleteSelectedRows());
  EXPECT_EQ((Calls{"DeleteRecords 2,3"}), grid->calls);
  EXPECT_EQ(1, conn.transactions);
  EXPECT_EQ("Main", Names());
  EXPECT_EQ("Main,", grid->Shown());
}

TEST_F(RecordGridTest, DeleteTakesTheRecordsOfTheRowsKeysWhateverTheirCellsShow) {
  // A refused commit leaves "Typo" in the cell; the row still holds its record's key.
  grid->SetCanSaveData(FALSE);
  ASSERT_EQ(1, grid->UserEditCell(3, 2, "Typo"));
  grid->SetCanSaveData(TRUE);
  CUIntArray rows;
  rows.Add(3);
  EXPECT_EQ(1, grid->DeleteRecords(rows));
  EXPECT_EQ("Main,East", Names());
}

TEST_F(RecordGridTest, AnEmptyDeleteMakesNoTransaction) {
  CUIntArray none;
  EXPECT_EQ(1, grid->DeleteRecords(none));
  grid->UserSelectRows({4});  // only the append row
  EXPECT_EQ(1, grid->DeleteSelectedRows());
  EXPECT_EQ(0, conn.transactions);
  // With no selection the current row's record goes, unless it is the append row.
  grid->ClearSelection();
  grid->SetCurrentCell(3, 2);
  EXPECT_EQ(1, grid->DeleteSelectedRows());
  EXPECT_EQ((Calls{"DeleteRecords ", "DeleteRecord 3"}), grid->calls);
  EXPECT_EQ("Main,East", Names());
}

TEST_F(RecordGridTest, ARefusedDeleteChangesNothing) {
  grid->UserSelectRows({1});
  EXPECT_EQ(0, grid->DeleteSelectedRows());  // the main tower cannot be deleted
  EXPECT_EQ("Main,East,West", Names());
  EXPECT_EQ("Main,East,West,", grid->Shown());
}

TEST_F(RecordGridTest, ChangesMadeElsewhereReachTheGridAndKeepTheSelection) {
  grid->UserSelectRows({3});
  T_MDUL_D t;
  t.name = "North";
  ASSERT_TRUE(mdul->TR_Add(t));
  ASSERT_TRUE(mdul->TR_Del(2));
  ASSERT_TRUE(mdul->Get(3, t));
  t.name = "Far West";
  ASSERT_TRUE(mdul->TR_Modify(3, t));
  EXPECT_EQ(Names() + ",", grid->Shown());
  EXPECT_TRUE(grid->IsRowSelected(2));  // West moved up a row and stays selected
  int redraws = grid->GetRedrawCount();
  grid->MakeItemEx(nullptr, -2, 1);
  EXPECT_EQ(redraws + 1, grid->GetRedrawCount());
  EXPECT_EQ(1, grid->GetLastFillFlag());
  const UINT keys[] = {3, 1};
  grid->MakeItemEx(keys, 2, 0);
  EXPECT_EQ("Far West,Main,", grid->Shown());
}

// Rows selected from the append row up leave the append row current (where a new record
// goes): a change made elsewhere and a fill keep it there, never on the first selected row.
TEST_F(RecordGridTest, ACurrentAppendRowStaysCurrentThroughChangesAndFills) {
  T_MDUL_D t;
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"a record added", [&] { t = T_MDUL_D(); t.name = "North"; ASSERT_TRUE(mdul->TR_Add(t)); }},
      {"a selected record modified", [&] { ASSERT_TRUE(mdul->Get(2, t)); t.name = "Far East"; ASSERT_TRUE(mdul->TR_Modify(2, t)); }},
      {"another record deleted", [&] { ASSERT_TRUE(mdul->TR_Del(3)); }},
      {"filled again", [&] { grid->MakeItemEx(nullptr, -2, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ROWCOL append = grid->GetAppendRowNo();
    ASSERT_EQ(1, grid->UserSelectRows({(int)append, 2}));
    c.act();
    ROWCOL r = 0, col = 0;
    ASSERT_TRUE(grid->GetCurrentCell(r, col));
    EXPECT_TRUE(grid->IsAppendRow(r)) << "current row " << r;
    EXPECT_TRUE(grid->IsRowSelected(2));
  }
}

TEST_F(RecordGridTest, ColumnsAreFoundByIndexOrTitleWhereverTheyAreShown) {
  EXPECT_EQ(1u, grid->GetColumnNoFor(0));
  EXPECT_EQ(2u, grid->GetColumnNoFor("Name"));
  ASSERT_TRUE(grid->MoveColumn(1, 1));
  EXPECT_EQ(2u, grid->GetColumnNoFor(0));
  EXPECT_EQ(1u, grid->GetColumnNoFor(1));
  EXPECT_EQ(0, grid->GetIndexForColumn(2));
  EXPECT_FALSE(grid->MoveColumn(5, 1));
}

TEST_F(RecordGridTest, DoubleNumbersAndFormulas) {
  struct Case {
    const char* text;
    int valid, reason;
  } cases[] = {{"1.5", 1, 0}, {" -2e3 ", 1, 0}, {"=2*3", 1, 0}, {"=2*", 0, 1}, {"=1/0", 0, 1}, {"12a", 0, 2},
               {"", 0, 2},    {"inf", 0, 2},    {"nan", 0, 2},  {"1e400", 0, 3}, {"-1e400", 0, 3}};
  for (const Case& c : cases) {
    int reason = -1;
    EXPECT_EQ(c.valid, grid->IsValidDoubleNumber(c.text, reason)) << c.text;
    EXPECT_EQ(c.reason, reason) << c.text;
  }
  CString s = "=2^10";
  EXPECT_TRUE(grid->ConvertFormulaToValue(s));
  EXPECT_EQ("1024", std::string(s.c_str()));
  s = "=sqrt(-1)";
  EXPECT_FALSE(grid->ConvertFormulaToValue(s));
  EXPECT_EQ("=sqrt(-1)", std::string(s.c_str()));
  EXPECT_FALSE(grid->GetWarningText().IsEmpty());
}

}  // namespace
