// The beam load type dialog and the import of beam load types from the example model file
// (W200 7.5/0 "200 block wall", W100 4.25/0, Parapet 3.6/0.5, kN/m): the grid's new rows,
// required cells, shown digits and deletes; the import's lists, affixes, refusals and undo.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CFileDialog.h"
#include "afx/CListCtrl.h"
#include "afx/CUserDriver.h"
#include "common/CCmdNumberRule.h"
#include "db/CClassBltp.h"
#include "grid/GXClipboard.h"
#include "db/CDBDoc.h"
#include "db/DB_CModelFile.h"
#include "db/DB_COpenReport.h"
#include "db/CUnitCtrl.h"
#include "db/DB_CNameProposal.h"
#include "db/DBText.h"
#include "loads/CCmdBeamLoadTypeDlg.h"
#include "loads/CMembLoadImport.h"
#include "res/resource.h"
#include "ui/CDBUpdateConnector.h"
#include "tests/common/HostDocFixture.h"
#include "tests/loads/LoadCellCases.h"
#include "ui/CMsgDll.h"
#include "ui/GMsg.h"

namespace {

const std::string kExample = std::string(VUR_EXAMPLES_DIR) + "/beam_load_types.zel";
using G = CCmdBeamLoadTypeGrid;

class BeamLoadTypeTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    bltp.ConnectToDB(db);
  }
  void TearDown() override {
    AfxClearFileAnswers();
    bltp.Disconnect();
    HostDocTest::TearDown();
  }
  UINT Store(const char* name, double dead, double live, const char* desc = "") {
    T_BLTP_D r;
    r.name = name;
    r.dead = dead;
    r.live = live;
    r.desc = desc;
    EXPECT_TRUE(bltp.TR_Add(r));
    CUIntArray keys;
    bltp.GetKeyList(keys);
    return keys.IsEmpty() ? 0 : keys[keys.GetSize() - 1];
  }
  // Runs the beam load type dialog with act as the user.
  void RunTypes(const std::function<void(CCmdBeamLoadTypeDlg&, CUserDriver&)>& act) {
    CCmdBeamLoadTypeDlg dlg(nullptr);
    EXPECT_EQ(RunModal(dlg,
                       [act](CDialog& d, CUserDriver& u) {
                         act(static_cast<CCmdBeamLoadTypeDlg&>(d), u);
                         if (d.m_hWnd) u.Click(IDC_BLTP_CLOSE);
                       }),
              IDCANCEL);
  }
  // Runs the import dialog on path with act as the user.
  INT_PTR RunImport(const char* path, const std::function<void(CDialog&, CUserDriver&)>& act) {
    CMembLoadImport dlg(nullptr);
    dlg.ImportFile(path);
    return RunModal(dlg, act);
  }
  // A model file of the current format holding the types W200 and W100 (dead load 7.5).
  static void SaveTwoTypes(const std::string& path) {
    CDBDoc other(FALSE);
    other.NewModel();
    CClassBltp t;
    t.ConnectToDB(other.GetModelDB());
    for (const char* name : {"W200", "W100"}) {
      T_BLTP_D r;
      r.name = name;
      r.dead = 7.5;
      ASSERT_TRUE(t.TR_Add(r));
    }
    CString err;
    ASSERT_TRUE(other.SaveModel(path.c_str(), err)) << err.c_str();
  }
  // A copy of the file at good, at bad, changed by sql.
  static void Damage(const std::string& good, const std::string& bad, const std::string& sql) {
    std::filesystem::copy_file(good, bad, std::filesystem::copy_options::overwrite_existing);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(bad.c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
  }
  // The line of a required column left empty: its title and "not entered".
  static std::string NotEntered(G& g, int index) {
    return std::string(g.GetColTitle(index).c_str()) + CMsgDll::pfuncLoadStr(kLoadNotEntered, 0);
  }
  static std::string Cell(G& g, ROWCOL row, int index) { return g.GetValueRowCol(row, g.GetColumnNoFor(index)).c_str(); }
  static std::string Items(CDialog& d, int id) {
    auto* l = dynamic_cast<CListCtrl*>(d.GetDlgItem(id));
    std::string s;
    for (int i = 0; l && i < l->GetItemCount(); ++i) s += (s.empty() ? "" : "|") + std::string(l->GetItemText(i, 0).c_str());
    return s;
  }
  static std::string Text(CDialog& d, int id) {
    CString s;
    d.GetDlgItemText(id, s);
    return s.c_str();
  }
  static void Select(CUserDriver& u, int id, std::vector<int> rows) { u.SelectRows(u.FindControl(id), rows); }
  // "name dead live desc" of every type, in the table's order.
  std::string Types() {
    CUIntArray keys;
    CArray<T_BLTP_D> recs;
    bltp.GetList(keys, recs);
    std::string s;
    for (INT_PTR i = 0; i < recs.GetSize(); ++i) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " %g %g ", recs[i].dead, recs[i].live);
      s += (s.empty() ? "" : ",") + std::string(recs[i].name.c_str()) + buf + recs[i].desc.c_str();
    }
    return s;
  }
  static std::string Key(const char* k) { return CMsgDll::pfuncLoadStr(k, 0); }

  CClassBltp bltp;
};

// ---- the grid ---------------------------------------------------------------------------

TEST_F(BeamLoadTypeTest, ANewRowShowsNoIdThenTheTablesKeyAndNeedsNameDeadAndLive) {
  Store("Old", 1, 2);
  RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver& u) {
    G& g = d.GetGrid();
    CWnd* grid = u.FindControl(IDC_BLTP_GRID);
    EXPECT_EQ(Cell(g, 1, G::COL_ID), "1");
    EXPECT_EQ(Cell(g, 1, G::COL_DL), "1");
    // A typed name is enough: DL and LL start as "0.".
    ASSERT_TRUE(u.EditCell(grid, 2, g.GetColumnNoFor(G::COL_NAME), "W1"));
    EXPECT_EQ(Types(), "Old 1 2 ,W1 0 0 ");
    EXPECT_EQ(Cell(g, 2, G::COL_ID), "2") << "the row shows the key the table gave";
    EXPECT_EQ(Cell(g, 2, G::COL_NAME), "W1");
    // An emptied LL (and DL) is refused, one line per column.
    AfxClearMessageLog();
    u.EditCell(grid, 2, g.GetColumnNoFor(G::COL_LL), "");
    u.EditCell(grid, 2, g.GetColumnNoFor(G::COL_DL), "");
    // Empty loads: each column's title and "not entered", one line each.
    EXPECT_EQ(LastMessage(), NotEntered(g, G::COL_DL) + "\n" + NotEntered(g, G::COL_LL));
    EXPECT_EQ(Types(), "Old 1 2 ,W1 0 0 ");
  });
}

// Each case typed into the DL or LL cell of a stored type (7.5/1.5 kN/m): the message the
// grid tells, and the load stored - the typed one, or the one before when refused.
TEST_F(BeamLoadTypeTest, LoadCellsTellTheirOwnMessagesAndStoreAnyLoadInRange) {
  const UINT key = Store("W", 7.5, 1.5);
  for (const LoadCellCase& c : kLoadCellCases) {
    SCOPED_TRACE(std::string(c.live ? "LL" : "DL") + " \"" + c.typed + "\" in " + c.force + " " + c.length);
    T_BLTP_D r;
    ASSERT_TRUE(bltp.Get(key, r));
    r.dead = 7.5, r.live = 1.5;
    ASSERT_TRUE(bltp.TR_Modify(key, r));
    ASSERT_TRUE(doc->GetUnitCtrl()->SetUnitSystem(c.force, c.length));
    std::string want;
    AfxClearMessageLog();
    RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver& u) {
      G& g = d.GetGrid();
      const int index = c.live ? G::COL_LL : G::COL_DL;
      want = LoadCellMessage(c, g.GetColTitle(index).c_str());
      u.EditCell(u.FindControl(IDC_BLTP_GRID), 1, g.GetColumnNoFor(index), c.typed);
    });
    EXPECT_EQ(LastMessage(), want);
    EXPECT_EQ(AfxGetMessageCount(), c.key ? 1 : 0);
    ASSERT_TRUE(bltp.Get(key, r));
    EXPECT_EQ(c.live ? r.live : r.dead, c.key ? (c.live ? 1.5 : 7.5) : c.line);
    EXPECT_EQ(c.live ? r.dead : r.live, c.live ? 7.5 : 1.5) << "the other load untouched";
  }
}

// A row's own check names every empty required cell, Name, DL, LL, one line each, until a
// filled cell its column refuses: then that column's message alone.
TEST_F(BeamLoadTypeTest, ARowNamesItsEmptyRequiredCellsUntilOneRefusesItsText) {
  Store("W", 7.5, 1.5);
  const struct {
    const char* pasted;  // a row pasted into the append row: name, DL, LL, description
    std::vector<int> empty;
    const char* key;
  } cases[] = {
      {"\t\t\tx", {G::COL_NAME, G::COL_DL, G::COL_LL}, nullptr},
      {"N\t\t2\tx", {G::COL_DL}, nullptr},
      {" \t1\t\tx", {G::COL_NAME, G::COL_LL}, nullptr},
      {" \t1\t \tx", {}, "IDS_TB_ERROR_CHARACTER_EXIST"},
      {"\tabc\t\tx", {}, "IDS_TB_ERROR_CHARACTER_EXIST"},
      {"\t1e400\t\tx", {}, "IDS_TB_ERROR_OUT_OF_RANGE"},
  };
  RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver& u) {
    G& g = d.GetGrid();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.pasted);
      std::string want = c.key ? Key(c.key) : "";
      for (int index : c.empty) want += (want.empty() ? "" : "\n") + NotEntered(g, index);
      AfxClearMessageLog();
      u.Paste(u.FindControl(IDC_BLTP_GRID), g.GetRowCount(), g.GetColumnNoFor(G::COL_NAME), c.pasted);
      EXPECT_EQ(LastMessage(), want);
      EXPECT_EQ(Types(), "W 7.5 1.5 ");
    }
  });
}

TEST_F(BeamLoadTypeTest, EveryDigitShownAndTheStoredLoadSurvivesAnEditElsewhere) {
  Store("W", 12.345, 0.123456, "wall");
  RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver& u) {
    G& g = d.GetGrid();
    CWnd* grid = u.FindControl(IDC_BLTP_GRID);
    EXPECT_EQ(Cell(g, 1, G::COL_DL), "12.345");
    EXPECT_EQ(Cell(g, 1, G::COL_LL), "0.123456");
    ASSERT_TRUE(u.EditCell(grid, 1, g.GetColumnNoFor(G::COL_DESC), "brick wall"));
    EXPECT_EQ(Types(), "W 12.345 0.123456 brick wall");
    // A typed load is taken as typed; a text that is no real is refused.
    ASSERT_TRUE(u.EditCell(grid, 1, g.GetColumnNoFor(G::COL_DL), "12.4"));
    EXPECT_EQ(Types(), "W 12.4 0.123456 brick wall");
    AfxClearMessageLog();
    for (const char* bad : {"1e3x", "abc"}) u.EditCell(grid, 1, g.GetColumnNoFor(G::COL_LL), bad);
    EXPECT_GE(AfxGetMessageCount(), 1);
    EXPECT_EQ(Types(), "W 12.4 0.123456 brick wall");
  });
}

TEST_F(BeamLoadTypeTest, ModifyKeepsTheKeyEvenWhenNamesRepeat) {
  Store("Same", 1, 1);
  Store("Same", 2, 2);
  RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver& u) {
    G& g = d.GetGrid();
    ASSERT_TRUE(u.EditCell(u.FindControl(IDC_BLTP_GRID), 2, g.GetColumnNoFor(G::COL_NAME), "Other"));
  });
  EXPECT_EQ(Types(), "Same 1 1 ,Other 2 2 ");
}

TEST_F(BeamLoadTypeTest, RowsDeletedAndPastedInOneTransactionEach) {
  for (const char* n : {"A", "B", "C"}) Store(n, 1, 0);
  RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver& u) {
    G& g = d.GetGrid();
    CWnd* grid = u.FindControl(IDC_BLTP_GRID);
    const int undo = doc->GetModelDB()->GetUndoCount();
    u.SelectGridRows(grid, {1, 3});
    u.Key(IDC_BLTP_GRID, VK_DELETE);
    EXPECT_EQ(Types(), "B 1 0 ");
    EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo + 1);
    EXPECT_EQ(g.GetRowCount(), 2u) << "B and the append row";
    // Two pasted rows: two new types in one step; an empty LL refuses the paste.
    u.Paste(grid, 2, g.GetColumnNoFor(G::COL_NAME), "P1\t1.5\t2\tx\nP2\t3\t4\ty");
    EXPECT_EQ(Types(), "B 1 0 ,P1 1.5 2 x,P2 3 4 y");
    EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo + 2);
    AfxClearMessageLog();
    u.Paste(grid, g.GetRowCount(), g.GetColumnNoFor(G::COL_NAME), "P3\t1\t\tz");
    EXPECT_EQ(LastMessage(), NotEntered(g, G::COL_LL));
    EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo + 2);
    // An undo made elsewhere reaches the open grid.
    doc->Undo();
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "B");
    EXPECT_EQ(g.GetRowCount(), 2u);
  });
}

// A row copied holds what the row shows (not the hidden key column), so that pasting it
// back over itself changes nothing, and pasting it below stores the same type.
TEST_F(BeamLoadTypeTest, ARowCopiedPastesBackAsShown) {
  Store("W1", 2.5, 0.5, "brick");
  RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver& u) {
    G& g = d.GetGrid();
    CWnd* grid = u.FindControl(IDC_BLTP_GRID);
    u.SelectGridRows(grid, {1});
    ASSERT_TRUE(g.Copy());
    EXPECT_EQ(std::string(CGXClipboard::GetText().c_str()), "W1\t2.5\t0.5\tbrick\n");
    AfxClearMessageLog();
    const int undo = doc->GetModelDB()->GetUndoCount();
    u.Paste(grid, 1, g.GetColumnNoFor(G::COL_NAME), CGXClipboard::GetText());
    EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
    EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo) << "pasted over itself: no change";
    ASSERT_TRUE(u.EditCell(grid, 1, g.GetColumnNoFor(G::COL_NAME), "W0"));
    u.Paste(grid, 2, g.GetColumnNoFor(G::COL_NAME), CGXClipboard::GetText());
    EXPECT_EQ(AfxGetMessageCount(), 0) << LastMessage();
  });
  EXPECT_EQ(Types(), "W0 2.5 0.5 brick,W1 2.5 0.5 brick");
}

TEST_F(BeamLoadTypeTest, HintsZeroAndOneHandOnTheUpdateRecordsOtherHintsLeaveTheGrid) {
  Store("A", 1, 0);
  RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver&) {
    G& g = d.GetGrid();
    T_UPDATE_HINT hint;
    hint.m_nDBID = DB_ID_MODEL;
    for (LPARAM h : {5, 0, 1}) {
      g.SetValueRange(CGXRange(1, g.GetColumnNoFor(G::COL_NAME)), "stale");
      static_cast<CDBUpdateConnector&>(d).OnUpdate(nullptr, h, &hint);
      EXPECT_EQ(Cell(g, 1, G::COL_NAME), h == 5 ? "stale" : "A") << "hint " << h;
      EXPECT_EQ(g.GetRowCount(), 2u) << "hint " << h;
    }
  });
}

// ---- the import -------------------------------------------------------------------------

TEST_F(BeamLoadTypeTest, MovesKeepFileOrder) {
  RunImport(kExample.c_str(), [&](CDialog& d, CUserDriver& u) {
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_AVAILABLE), "W200|W100|Parapet");
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_CHOSEN), "");
    Select(u, IDC_BLTP_IMPORT_AVAILABLE, {2});
    u.Click(IDC_BLTP_IMPORT_CHOOSE);
    Select(u, IDC_BLTP_IMPORT_AVAILABLE, {0});
    u.Click(IDC_BLTP_IMPORT_CHOOSE);
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_CHOSEN), "W200|Parapet");
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_AVAILABLE), "W100");
    u.DblClick(u.FindControl(IDC_BLTP_IMPORT_AVAILABLE), 0);
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_CHOSEN), "W200|W100|Parapet");
    u.DblClick(u.FindControl(IDC_BLTP_IMPORT_CHOSEN), 0);
    Select(u, IDC_BLTP_IMPORT_CHOSEN, {1});
    u.Click(IDC_BLTP_IMPORT_BACK);
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_AVAILABLE), "W200|Parapet");
    u.Click(IDC_BLTP_IMPORT_ALL);
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_CHOSEN), "W200|W100|Parapet");
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_AVAILABLE), "");
    u.Click(IDC_BLTP_IMPORT_NONE);
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_CHOSEN), "");
    EXPECT_EQ(Items(d, IDC_BLTP_IMPORT_AVAILABLE), "W200|W100|Parapet");
    u.Click(IDCANCEL);
  });
  EXPECT_EQ(bltp.GetCount(), 0);
}

TEST_F(BeamLoadTypeTest, AffixesNameTheImportedTypesWhichOneUndoRemoves) {
  Store("Own", 1, 1);
  const int undo = doc->GetModelDB()->GetUndoCount();
  EXPECT_EQ(IDOK, RunImport(kExample.c_str(), [&](CDialog&, CUserDriver& u) {
              Select(u, IDC_BLTP_IMPORT_AVAILABLE, {0, 1});
              u.Click(IDC_BLTP_IMPORT_CHOOSE);
              u.Type(IDC_BLTP_IMPORT_PREFIX, "P");
              u.Type(IDC_BLTP_IMPORT_SUFFIX, "S");
              u.Click(IDOK);
            }));
  EXPECT_EQ(Types(), "Own 1 1 ,PW200S 7.5 0 200 block wall,PW100S 4.25 0 ");
  EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo + 1);
  doc->Undo();
  EXPECT_EQ(Types(), "Own 1 1 ");
}

TEST_F(BeamLoadTypeTest, NothingChosenAddsNothing) {
  const int undo = doc->GetModelDB()->GetUndoCount();
  EXPECT_EQ(IDOK, RunImport(kExample.c_str(), [&](CDialog&, CUserDriver& u) { u.Click(IDOK); }));
  EXPECT_EQ(bltp.GetCount(), 0);
  EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo);
}

// An add the database refuses is told; the dialog stays open with the file's names and no
// affixes.
TEST_F(BeamLoadTypeTest, ARefusedAddRestoresTheNamesAndEmptiesTheAffixes) {
  DB_CDataBase* db = doc->GetModelDB();
  std::string prefix = "?", suffix = "?", chosen;
  EXPECT_EQ(IDOK, RunImport(kExample.c_str(), [&](CDialog& d, CUserDriver& u) {
              // A failed inner group refuses every write until the outer one ends.
              ASSERT_TRUE(db->BeginGroup());
              ASSERT_TRUE(db->BeginGroup());
              db->RollbackGroup();
              u.Click(IDC_BLTP_IMPORT_ALL);
              u.Type(IDC_BLTP_IMPORT_PREFIX, "X");
              u.Type(IDC_BLTP_IMPORT_SUFFIX, "Y");
              u.Click(IDOK);
              ASSERT_TRUE(d.m_hWnd) << "the dialog stays open";
              prefix = Text(d, IDC_BLTP_IMPORT_PREFIX);
              suffix = Text(d, IDC_BLTP_IMPORT_SUFFIX);
              chosen = Items(d, IDC_BLTP_IMPORT_CHOSEN);
              EXPECT_FALSE(db->CommitGroup());
              u.Click(IDOK);
            }));
  EXPECT_EQ(prefix + "/" + suffix, "/");
  EXPECT_EQ(chosen, "W200|W100|Parapet");
  EXPECT_EQ(Types(), "W200 7.5 0 200 block wall,W100 4.25 0 ,Parapet 3.6 0.5 ") << "the file's names, no affixes";
  EXPECT_EQ(AfxGetMessageCount(), 1) << "the refusal is told";
  EXPECT_EQ(LastMessage(), Key("IDS_CMD_GRID_WRITE_REFUSED"));
}

// Every type chosen whose name with the affixes the table would not take (more than 63
// bytes, a control character) is told, one line each in the chosen order, and nothing is
// imported; the dialog stays open with the file's names and no affixes, so a second OK
// imports the file's names as they are.
TEST_F(BeamLoadTypeTest, NamesTheTableWouldNotTakeAreToldAndNothingIsImported) {
  const std::string p58(58, 'P'), p60(60, 'P');
  const struct {
    std::string prefix, suffix;
    std::vector<std::string> cannot;
  } cases[] = {
      {p58, "", {p58 + "Parapet"}},
      {p58, "S", {p58 + "ParapetS"}},
      {p60, "", {p60 + "W200", p60 + "W100", p60 + "Parapet"}},
      {"", "\t", {"W200\t", "W100\t", "Parapet\t"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix + "|" + c.suffix);
    std::string want;
    for (const std::string& n : c.cannot) want += GMakeMsg("IDS_WG_CMD_Can_t_import_s_n", n.c_str()).c_str();
    std::string told, affixes = "?";
    int types = -1;
    AfxClearMessageLog();
    EXPECT_EQ(IDOK, RunImport(kExample.c_str(), [&](CDialog& d, CUserDriver& u) {
                u.Click(IDC_BLTP_IMPORT_ALL);
                u.Type(IDC_BLTP_IMPORT_PREFIX, c.prefix.c_str());
                u.Type(IDC_BLTP_IMPORT_SUFFIX, c.suffix.c_str());
                u.Click(IDOK);
                ASSERT_TRUE(d.m_hWnd) << "the dialog stays open";
                told = LastMessage();
                types = bltp.GetCount();
                affixes = Text(d, IDC_BLTP_IMPORT_PREFIX) + "/" + Text(d, IDC_BLTP_IMPORT_SUFFIX);
                u.Click(IDOK);
              }));
    EXPECT_EQ(told, want);
    EXPECT_EQ(types, 0) << "nothing imported";
    EXPECT_EQ(affixes, "/");
    EXPECT_EQ(Types(), "W200 7.5 0 200 block wall,W100 4.25 0 ,Parapet 3.6 0.5 ") << "the file's names";
    ASSERT_TRUE(doc->Undo());
  }
}

TEST_F(BeamLoadTypeTest, AFileThatCannotBeReadIsToldAndOffersNothing) {
  const std::string missing = std::string(VUR_EXAMPLES_DIR) + "/no_such_model.zel";
  EXPECT_EQ(IDCANCEL, RunImport(missing.c_str(), [&](CDialog&, CUserDriver& u) { u.Click(IDOK); }));
  EXPECT_EQ(AfxGetQueuedScriptCount(), 1) << "the chooser closed: nothing to choose from";
  AfxClearScriptQueue();
  ASSERT_EQ(AfxGetMessageCount(), 1);
  EXPECT_NE(LastMessage().find(missing), std::string::npos) << LastMessage();
  EXPECT_EQ(bltp.GetCount(), 0);
}

// A file holding one field that cannot be read soundly is unreadable whole: the message
// names it, nothing is offered or imported; so is a file lacking a column its format
// holds. A file written before the rules of names opens: names mended are offered as
// mended (an empty name, as a new row of the grid is named) and told as the open tells
// them; a name longer than the longest is offered as stored (told so), and refused on OK.
TEST_F(BeamLoadTypeTest, AFileWithOneBadFieldIsRefusedWholeAndOlderNamesAreMended) {
  const std::string good = ::testing::TempDir() + "bltp_good.zel";
  SaveTwoTypes(good);
  const std::string longest(T_BLTP_D::kNameMax, 'N');
  const std::string setLongest = "UPDATE BLTP SET name='" + longest + "' WHERE key=2";
  const std::string setTooLong = "UPDATE BLTP SET name='" + longest + "N' WHERE key=2";
  // The name the grid gives a new row of number n.
  auto newName = [](int n) {
    CString s;
    s.Format((LPCTSTR)DB_NewNameFormat(), n);
    return std::string(s.c_str());
  };
  struct Case {
    std::string sql;
    std::string offered;  // empty: the file is refused
    bool imported;
    int told = 0;  // messages of a file read: what the open mended or kept, a refusal on OK
  };
  const Case cases[] = {
      {"UPDATE BLTP SET dead='heavy' WHERE key=2", "", false},
      {"UPDATE BLTP SET live=NULL WHERE key=2", "", false},
      {"UPDATE BLTP SET name=NULL WHERE key=2", "", false},
      {"ALTER TABLE BLTP DROP COLUMN name", "", false},  // a column its format holds: damage
      {"UPDATE BLTP SET name='' WHERE key=2", "W200|" + newName(1), true, 1},
      {"UPDATE BLTP SET name='   ' WHERE key=2", "W200|" + newName(1), true, 1},
      {"UPDATE BLTP SET name=' ' || char(12288) WHERE key=2", "W200|" + newName(1), true, 1},
      {"UPDATE BLTP SET name='W' || char(10) || '1' WHERE key=2", "W200|W 1", true, 1},
      {setTooLong, "W200|" + longest + "N", false, 2},
      {setLongest, "W200|" + longest, true, 0},
  };
  const std::string bad = ::testing::TempDir() + "bltp_bad.zel";
  for (const Case& c : cases) {
    Damage(good, bad, c.sql);
    AfxClearMessageLog();
    std::string offered = "?";
    // A name refused on OK keeps the dialog open, until the user cancels.
    const INT_PTR result = c.imported ? IDOK : IDCANCEL;
    EXPECT_EQ(result, RunImport(bad.c_str(), [&](CDialog& d, CUserDriver& u) {
                offered = Items(d, IDC_BLTP_IMPORT_AVAILABLE);
                u.Click(IDC_BLTP_IMPORT_ALL);
                u.Click(IDOK);
              })) << c.sql;
    if (c.offered.empty()) {
      EXPECT_EQ(offered, "?") << c.sql << ": the chooser closed";
      AfxClearScriptQueue();
      ASSERT_EQ(AfxGetMessageCount(), 1) << c.sql;
      EXPECT_NE(LastMessage().find(bad), std::string::npos) << c.sql << ": " << LastMessage();
    } else {
      EXPECT_EQ(offered, c.offered) << c.sql;
      EXPECT_EQ(AfxGetMessageCount(), c.told) << c.sql;
      EXPECT_EQ(bltp.GetCount(), c.imported ? 2 : 0) << c.sql;
      if (c.imported) doc->Undo();
    }
    EXPECT_EQ(bltp.GetCount(), 0) << c.sql;
  }
  std::remove(good.c_str());
  std::remove(bad.c_str());
}

// A type the other file keeps with a load outside its range (saved before the range was
// declared) cannot be imported: OK names the type, the field, the value (in the current
// units) and what the field accepts, and adds nothing.
TEST_F(BeamLoadTypeTest, ATypeKeptOutsideItsRangeIsToldByNameFieldAndValue) {
  const std::string good = ::testing::TempDir() + "bltp_kept_good.zel";
  const std::string bad = ::testing::TempDir() + "bltp_kept.zel";
  SaveTwoTypes(good);
  Damage(good, bad, "UPDATE BLTP SET dead=1e7 WHERE name='W100'");
  std::string told;
  EXPECT_EQ(IDCANCEL, RunImport(bad.c_str(), [&](CDialog&, CUserDriver& u) {
              AfxClearMessageLog();
              u.Click(IDC_BLTP_IMPORT_ALL);
              u.Click(IDOK);
              told = AfxGetMessageCount() == 1 ? LastMessage() : "?";
              u.Click(IDCANCEL);
            }));
  const CCmdNumberRule dead = CCmdNumberRule::Of<T_BLTP_D>("dead");
  EXPECT_EQ(told, GMakeMsg("IDS_CMD_IMPORT_VALUE_REFUSED_s_s_s_s_n", "W100", DB_LoadText("IDS_DB_FIELD_BLTP_dead").c_str(),
                           (dead.Show(1e7) + " " + dead.UnitName()).c_str(), dead.Accepts().c_str())
                      .str());
  EXPECT_EQ(bltp.GetCount(), 0);
  std::remove(good.c_str());
  std::remove(bad.c_str());
}

// A file the import cannot read is told with the dialog's own message and, on a line of
// its own, why, in the words the model's open uses: the table or column it lacks (of the
// types, or of another kind: the file is read whole), the type, field and value of a
// damaged one, the open's own message for a file it cannot take (its text, as the open
// shows it, never its key). The chooser then closes: there is nothing to choose from.
TEST_F(BeamLoadTypeTest, AFileTheImportCannotReadIsToldAsTheOpenTellsIt) {
  const std::string good = ::testing::TempDir() + "bltp_lacking_good.zel";
  SaveTwoTypes(good);
  auto lacks = [](const char* key, const char* kind, const char* column = nullptr) {
    return std::string(GMakeMsg(key, DB_LoadText(kind).c_str(), column).c_str());
  };
  const std::string bad = ::testing::TempDir() + "bltp_lacking.zel";
  const long long size = (long long)std::filesystem::file_size(good);
  const std::string cut = GMakeMsg("IDS_DB_MODEL_FILE_DAMAGED_LENGTH_s_s", std::to_string(size - 1).c_str(),
                                   std::to_string(size).c_str()).c_str();
  enum Make { CHANGED, NONE, FOLDER, TEXT, CUT };
  const struct Case {
    Make make;
    std::string sql;     // CHANGED: the change
    std::string reason;  // empty: the damage as the open tells it, named by the type, field and value
  } cases[] = {
      {CHANGED, "DROP TABLE BLTP", lacks("IDS_DB_MODEL_FILE_DAMAGED_NO_TABLE_s", "IDS_DB_KIND_BLTP")},
      {CHANGED, "ALTER TABLE BLTP DROP COLUMN live",
       lacks("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", "IDS_DB_KIND_BLTP", "live")},
      {CHANGED, "DROP TABLE PONT", lacks("IDS_DB_MODEL_FILE_DAMAGED_NO_TABLE_s", "IDS_DB_KIND_PONT")},
      {CHANGED, "ALTER TABLE STOR DROP COLUMN height",
       lacks("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", "IDS_DB_KIND_STOR", "height")},
      {CHANGED, "UPDATE BLTP SET dead='heavy'", ""},
      {CHANGED, "DELETE FROM vur_tables WHERE code='BLTP'", ""},
      {NONE, "", DB_LoadText(IDS_DB_MODEL_FILE_NOT_FOUND).str()},
      {FOLDER, "", DB_LoadText(IDS_DB_MODEL_FILE_NOT_A_FILE).str()},
      {TEXT, "", DB_LoadText(IDS_DB_MODEL_FILE_NOT_MODEL).str()},
      {CUT, "", cut},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(bad);
    switch (c.make) {
      case CHANGED: Damage(good, bad, c.sql); break;
      case NONE: break;
      case FOLDER: std::filesystem::create_directory(bad); break;
      case TEXT: std::ofstream(bad) << "W200 7.5 0\nW100 7.5 0\n"; break;
      case CUT:
        std::filesystem::copy_file(good, bad);
        std::filesystem::resize_file(bad, (std::uintmax_t)(size - 1));
        break;
    }
    const std::string what = c.sql + "/" + std::to_string((int)c.make);
    // What the model's open tells of a damaged file.
    std::string opened = c.reason;
    if (opened.empty()) {
      CDBDoc probe(FALSE);
      CString error;
      DB_COpenReport report;
      ASSERT_FALSE(DB_CModelFile::Open(*probe.GetModelDB(), bad.c_str(), error, &report)) << what;
      ASSERT_TRUE(report.damage.IsSet()) << what;
      opened = report.damage.Text().c_str();
    }
    if (c.sql.find("heavy") != std::string::npos) {
      EXPECT_NE(opened.find("heavy"), std::string::npos) << opened;
    }
    AfxClearMessageLog();
    EXPECT_EQ(IDCANCEL, RunImport(bad.c_str(), [&](CDialog&, CUserDriver& u) { u.Click(IDOK); })) << what;
    EXPECT_EQ(AfxGetQueuedScriptCount(), 1) << "the chooser closed before the user could act";
    AfxClearScriptQueue();
    const std::string own = GMakeMsg("IDS_CMD_BLTP_Cannot_Read_File_s", bad.c_str()).c_str();
    ASSERT_EQ(AfxGetMessageCount(), 1) << what;
    EXPECT_EQ(LastMessage(), own + "\n" + opened) << what;
    EXPECT_EQ(bltp.GetCount(), 0) << what;
  }
  std::filesystem::remove_all(bad);
  std::remove(good.c_str());
}

TEST_F(BeamLoadTypeTest, ImportFromTheDialogReachesItsGrid) {
  RunTypes([&](CCmdBeamLoadTypeDlg& d, CUserDriver& u) {
    // Cancelled file dialog: nothing opens.
    AfxQueueFileAnswer(nullptr);
    u.Click(IDC_BLTP_IMPORT);
    EXPECT_EQ(bltp.GetCount(), 0);
    AfxQueueFileAnswer(kExample.c_str());
    AfxQueueDialogScript([](CDialog& imp) {
      CUserDriver ui(&imp);
      ui.SelectRows(ui.FindControl(IDC_BLTP_IMPORT_AVAILABLE), {2});
      ui.Click(IDC_BLTP_IMPORT_CHOOSE);
      ui.Click(IDOK);
    });
    u.Click(IDC_BLTP_IMPORT);
    G& g = d.GetGrid();
    EXPECT_EQ(Cell(g, 1, G::COL_NAME), "Parapet");
    EXPECT_EQ(Cell(g, 1, G::COL_LL), "0.5");
    u.Click(IDC_BLTP_LOAD_CASES);
  });
  EXPECT_EQ(Types(), "Parapet 3.6 0.5 ");
}

}  // namespace
