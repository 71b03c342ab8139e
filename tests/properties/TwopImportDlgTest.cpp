// The wall-opening type import on the example model file: rows, moves, the start number's
// up-down control, and what OK writes with the numbers kept or renumbered.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "afx/AfxMessageBox.h"
#include "afx/AfxScript.h"
#include "afx/CEdit.h"
#include "afx/CListCtrl.h"
#include "afx/CUserDriver.h"
#include "common/CCmdNumberRule.h"
#include "db/CClassTwop.h"
#include "db/CDBDoc.h"
#include "db/DB_CModelFile.h"
#include "db/DBText.h"
#include "properties/CModelPropTwopImport.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/CMsgDll.h"
#include "ui/GMsg.h"

namespace {

const std::string kExample = std::string(VUR_EXAMPLES_DIR) + "/wall_openings.zel";

class TwopImportDlgTest : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    twop.ConnectToDB(db);
  }
  void TearDown() override {
    twop.Disconnect();
    HostDocTest::TearDown();
  }
  // Runs the dialog on path (none: ImportFile is not called).
  INT_PTR Run(const char* path, const std::function<void(CDialog&, CUserDriver&)>& act) {
    CModelPropTwopImport dlg(nullptr);
    if (path) dlg.ImportFile(path);
    return RunModal(dlg, act);
  }
  static std::string Rows(CDialog& d, int id) {
    auto* l = dynamic_cast<CListCtrl*>(d.GetDlgItem(id));
    std::string s;
    for (int i = 0; i < l->GetItemCount(); ++i) s += (s.empty() ? "" : "|") + std::string(l->GetItemText(i, 0).c_str());
    return s;
  }
  static std::string Text(CDialog& d, int id) {
    CString s;
    d.GetDlgItemText(id, s);
    return s.c_str();
  }
  std::string Names() {
    CUIntArray keys;
    CArray<T_TWOP_D> recs;
    twop.GetList(keys, recs);
    std::string s;
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      s += (s.empty() ? "" : ",") + std::to_string(keys[i]) + ":" + recs[i].name.c_str();
    return s;
  }
  // A model file at path holding wall-opening types of these names, then changed by sql.
  static void SaveTypes(const std::string& path, std::initializer_list<const char*> names, const char* sql = nullptr) {
    {
      CDBDoc other(FALSE);
      other.NewModel();
      CClassTwop t;
      t.ConnectToDB(other.GetModelDB());
      for (const char* name : names) {
        T_TWOP_D r;
        r.name = name;
        ASSERT_TRUE(t.TR_Add(r));
      }
      CString err;
      ASSERT_TRUE(other.SaveModel(path.c_str(), err)) << err.c_str();
    }
    if (!sql) return;
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(h);
  }
  void Store(UINT key, const char* name) {
    T_TWOP_D t;
    t.name = name;
    ASSERT_TRUE(twop.TR_Add(key, t));
  }

  CClassTwop twop;
};

TEST_F(TwopImportDlgTest, WithoutAFileBothListsAreEmptyAndOkAddsNothing) {
  std::string shown;
  EXPECT_EQ(IDOK, Run(nullptr, [&](CDialog& d, CUserDriver& u) {
              shown = Rows(d, IDC_TWOP_LIST) + "/" + Rows(d, IDC_TWOP_CHOSEN);
              u.Click(IDOK);
            }));
  EXPECT_EQ(shown, "/");
  EXPECT_EQ(twop.GetCount(), 0);
  EXPECT_EQ(AfxGetMessageCount(), 0) << "no file handed in: nothing to tell";
}

TEST_F(TwopImportDlgTest, RowsMovesAndKeptNumbers) {
  Store(1, "Old1");
  Store(7, "Old7");
  std::string rows, chosen;
  EXPECT_EQ(IDOK, Run(kExample.c_str(), [&](CDialog& d, CUserDriver& u) {
              rows = Rows(d, IDC_TWOP_LIST);
              u.SelectRows(u.FindControl(IDC_TWOP_LIST), {2});
              u.Click(IDC_TWOP_MOVE_RIGHT);
              u.SelectRows(u.FindControl(IDC_TWOP_LIST), {0});
              u.Click(IDC_TWOP_MOVE_RIGHT);
              chosen = Rows(d, IDC_TWOP_CHOSEN);
              u.Click(IDOK);
            }));
  EXPECT_EQ(rows, "W1 (1000 * 2100 - 900)|W2 (1500.5 * 2400 - 0)|D1 (900 * 2100 - 0)");
  EXPECT_EQ(chosen, "W1 (1000 * 2100 - 900)|D1 (900 * 2100 - 0)") << "file order, whatever the order moved";
  EXPECT_EQ(Names(), "1:W1,7:Old7,3:D1") << "the type of key 1 replaced, key 7 kept";
  doc->Undo();
  EXPECT_EQ(Names(), "1:Old1,7:Old7") << "one undoable step";
}

TEST_F(TwopImportDlgTest, RenumberedFromTheStartPassingOverUsedKeys) {
  Store(3, "Old3");
  std::string start;
  EXPECT_EQ(IDOK, Run(kExample.c_str(), [&](CDialog& d, CUserDriver& u) {
              start = Text(d, IDC_TWOP_START);
              EXPECT_FALSE(d.GetDlgItem(IDC_TWOP_START)->IsWindowEnabled());
              u.Check(u.FindControl(IDC_TWOP_RENUMBER), 1);
              EXPECT_TRUE(d.GetDlgItem(IDC_TWOP_START)->IsWindowEnabled());
              u.Click(IDC_TWOP_ALL);
              u.Type(IDC_TWOP_START, "2");
              u.Click(IDOK);
            }));
  EXPECT_EQ(start, "4") << "the table's next free key";
  EXPECT_EQ(Names(), "3:Old3,2:W1,4:W2,5:D1");
}

TEST_F(TwopImportDlgTest, TheStartNumbersUpDown) {
  struct Case {
    const char* text;
    int delta;
    const char* after;
  } cases[] = {{"1", 1, "1"}, {"5", 1, "4"}, {"5", -1, "6"}, {"x", -1, "1"}, {"x", 1, "x"}, {"2147483647", -1, "2147483647"}};
  Run(kExample.c_str(), [&](CDialog& d, CUserDriver& u) {
    u.Check(u.FindControl(IDC_TWOP_RENUMBER), 1);
    for (const Case& c : cases) {
      u.Type(IDC_TWOP_START, c.text);
      u.Spin(u.FindControl(IDC_TWOP_START_SPIN), c.delta);
      EXPECT_EQ(Text(d, IDC_TWOP_START), c.after) << c.text << " " << c.delta;
    }
    u.Check(u.FindControl(IDC_TWOP_KEEP), 1);
    EXPECT_FALSE(d.GetDlgItem(IDC_TWOP_START)->IsWindowEnabled());
    u.Click(IDCANCEL);
  });
  EXPECT_EQ(twop.GetCount(), 0);
}

// A start number that is no key (its field takes whole numbers from 1 to the last key) is
// refused with the field's one message; one from which the chosen types would not all find
// a key within the key range with the start-number message. Either way the start number is
// focused and selected, nothing is written, both lists stay as they were; the last keys of
// the range are still given.
TEST_F(TwopImportDlgTest, AStartNumberFromWhichTheTypesRunPastTheKeysIsRefused) {
  const char* const kAll = "W1 (1000 * 2100 - 900)|W2 (1500.5 * 2400 - 0)|D1 (900 * 2100 - 0)";
  struct Case {
    const char* start;
    bool all;         // all three types chosen, else W1 alone
    UINT stored;      // a type of this model under that key (0: none)
    const char* got;  // what OK writes; nullptr: refused
    bool noKey;       // refused by the field (no key at all), else by the key range
  } cases[] = {
      {"0", true, 0, nullptr, true},
      {"x", true, 0, nullptr, true},
      {"-1", true, 0, nullptr, true},
      {"2.5", true, 0, nullptr, true},
      {"2147483647", true, 0, nullptr, false},
      {"2147483646", true, 0, nullptr, false},
      {"2147483648", false, 0, nullptr, true},
      {"4294967297", false, 0, nullptr, true},
      {"99999999999999999999", false, 0, nullptr, true},
      {"2147483647", false, 2147483647, nullptr, false},
      {"2147483645", true, 2147483646, nullptr, false},
      {"2147483647", false, 0, "2147483647:W1", false},
      {"2147483646", false, 2147483646, "2147483646:Old,2147483647:W1", false},
      {"2147483644", true, 2147483646, "2147483646:Old,2147483644:W1,2147483645:W2,2147483647:D1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << (c.all ? " all" : " W1") << " stored " << c.stored);
    if (c.stored) Store(c.stored, "Old");
    const std::string before = Names();
    const int undo = doc->GetModelDB()->GetUndoCount();
    const INT_PTR r = Run(kExample.c_str(), [&](CDialog& d, CUserDriver& u) {
      u.Check(u.FindControl(IDC_TWOP_RENUMBER), 1);
      if (c.all) {
        u.Click(IDC_TWOP_ALL);
      } else {
        u.SelectRows(IDC_TWOP_LIST, {0});
        u.Click(IDC_TWOP_MOVE_RIGHT);
      }
      const std::string chosen = Rows(d, IDC_TWOP_CHOSEN);
      EXPECT_EQ(chosen, c.all ? kAll : "W1 (1000 * 2100 - 900)");
      u.Type(IDC_TWOP_START, c.start);
      AfxClearMessageLog();
      u.Click(IDOK);
      if (c.got) return;
      EXPECT_TRUE(static_cast<CModelPropTwopImport&>(d).IsModalRunning());
      ASSERT_EQ(AfxGetMessageCount(), 1);
      const CString want =
          c.noKey ? CCmdNumberRule::Whole(DB_CRange::Closed(1, DB_MAX_KEY), CCmdNumberRule::STORE_UINT)
                        .RefusalMessage("开始号")
                  : CString(CMsgDll::pfuncLoadStr("IDS_CMD_TWOP_Start_Number_Invalid", 0));
      EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()), std::string(want.c_str()));
      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_TWOP_START));
      int from = -1, to = -1;
      static_cast<CEdit*>(d.GetDlgItem(IDC_TWOP_START))->GetSel(from, to);
      EXPECT_EQ(from, 0);
      EXPECT_EQ(to, (int)std::string(c.start).size()) << "the start number selected";
      EXPECT_EQ(Rows(d, IDC_TWOP_CHOSEN), chosen);
      u.Click(IDCANCEL);
    });
    if (c.got) {
      EXPECT_EQ(r, IDOK);
      EXPECT_EQ(Names(), c.got);
      doc->Undo();
    } else {
      EXPECT_EQ(r, IDCANCEL);
      EXPECT_EQ(doc->GetModelDB()->GetUndoCount(), undo);
    }
    EXPECT_EQ(Names(), before);
    if (c.stored) {
      ASSERT_TRUE(twop.TR_Del(c.stored));
    }
  }
}

// A file that cannot be read is told as the dialog opens, which then closes: there is
// nothing to choose from. Why is told as the model's open tells it, in its text (never its
// key).
TEST_F(TwopImportDlgTest, AFileThatCannotBeReadIsToldOnOpening) {
  const std::string good = ::testing::TempDir() + "twop_unreadable_good.zel";
  SaveTypes(good, {});
  const long long size = (long long)std::filesystem::file_size(good);
  const std::string bad = ::testing::TempDir() + "twop_unreadable.zel";
  const struct Case {
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {[] {}, DB_LoadText(IDS_DB_MODEL_FILE_NOT_FOUND).str()},
      {[&] { std::filesystem::create_directory(bad); }, DB_LoadText(IDS_DB_MODEL_FILE_NOT_A_FILE).str()},
      {[&] { std::ofstream(bad) << "W1 900 2100 0\n"; }, DB_LoadText(IDS_DB_MODEL_FILE_NOT_MODEL).str()},
      {[&] {
         std::filesystem::copy_file(good, bad);
         std::filesystem::resize_file(bad, (std::uintmax_t)(size - 8));
       },
       GMakeMsg("IDS_DB_MODEL_FILE_DAMAGED_LENGTH_s_s", std::to_string(size - 8).c_str(), std::to_string(size).c_str())
           .str()},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(bad);
    c.make();
    AfxClearMessageLog();
    EXPECT_EQ(Run(bad.c_str(), [](CDialog&, CUserDriver& u) { u.Click(IDOK); }), IDCANCEL) << c.reason;
    EXPECT_EQ(AfxGetQueuedScriptCount(), 1) << "the chooser closed before the user could act";
    AfxClearScriptQueue();
    ASSERT_EQ(AfxGetMessageCount(), 1) << c.reason;
    EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()),
              std::string(GMakeMsg("IDS_CMD_TWOP_Cannot_Read_File_s", bad.c_str()).c_str()) + "\n" + c.reason);
  }
  std::filesystem::remove_all(bad);
  std::remove(good.c_str());
}

// A type the other file keeps with a value outside its field's range (saved before the
// range was declared) cannot join the model: OK names the type, the field, the value and
// what the field accepts, and writes nothing.
TEST_F(TwopImportDlgTest, ATypeKeptOutsideItsRangeIsToldByNameFieldAndValue) {
  const std::string path = ::testing::TempDir() + "twop_kept.zel";
  SaveTypes(path, {"W1", "W2"}, "UPDATE TWOP SET dim1=1e308 WHERE name='W2'");
  const std::string before = Names();
  std::string told;
  EXPECT_EQ(Run(path.c_str(),
                [&](CDialog&, CUserDriver& u) {
                  AfxClearMessageLog();
                  u.Click(IDC_TWOP_ALL);
                  u.Click(IDOK);
                  told = AfxGetMessageCount() == 1 ? AfxGetLastMessage()->text.c_str() : "?";
                  u.Click(IDCANCEL);
                }),
            IDCANCEL);
  const CCmdNumberRule dim1 = CCmdNumberRule::Of<T_TWOP_D>("dim1");
  EXPECT_EQ(told, GMakeMsg("IDS_CMD_IMPORT_VALUE_REFUSED_s_s_s_s_n", "W2", DB_LoadText("IDS_DB_FIELD_TWOP_dim1").c_str(),
                           dim1.Show(1e308).c_str(), dim1.Accepts().c_str())
                      .str());
  EXPECT_EQ(Names(), before) << "nothing written";
  std::remove(path.c_str());
}

// A file of the current format lacking a column of the types' table is told with the
// dialog's own message and, on a line of its own, the column it lacks, as the model's
// open tells it.
TEST_F(TwopImportDlgTest, AFileLackingAColumnIsToldWhatItLacks) {
  const std::string path = ::testing::TempDir() + "twop_lacking.zel";
  SaveTypes(path, {"W1"}, "ALTER TABLE TWOP DROP COLUMN dim2");
  EXPECT_EQ(Run(path.c_str(), [](CDialog&, CUserDriver& u) { u.Click(IDOK); }), IDCANCEL);
  AfxClearScriptQueue();
  ASSERT_EQ(AfxGetMessageCount(), 1);
  const std::string lacks =
      GMakeMsg("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", DB_LoadText("IDS_DB_KIND_TWOP").c_str(), "dim2").c_str();
  EXPECT_EQ(std::string(AfxGetLastMessage()->text.c_str()),
            std::string(GMakeMsg("IDS_CMD_TWOP_Cannot_Read_File_s", path.c_str()).c_str()) + "\n" + lacks);
  std::remove(path.c_str());
}

}  // namespace
