// The one way the module reaches the model: the current document's, or that of the document
// (or databases) a window keeps, even when another document is current; nothing at all
// when no model is open.
#include <gtest/gtest.h>

#include "common/CmdModel.h"
#include "db/CClassPlan.h"
#include "db/CDBDoc.h"

TEST(CmdModel, EachSourceReachesItsOwnDocumentsModel) {
  CDBDoc current;
  CDBDoc kept(FALSE);  // a document a window keeps while another is current
  ASSERT_EQ(CDBDoc::m_pDBDoc, &current);
  ASSERT_NE(current.GetModelDB(), kept.GetModelDB());

  EXPECT_EQ(CmdModelDB(), current.GetModelDB());
  EXPECT_EQ(CmdModelDB(&kept), kept.GetModelDB());
  EXPECT_EQ(CmdModelDB(kept.GetMDBCtrl()), kept.GetModelDB());
  // The table is the database's own, the one every other caller writes through.
  EXPECT_EQ(CmdModelTable<CClassPlan>(), current.GetModelDB()->Table<CClassPlan>());
  EXPECT_EQ(CmdModelTable<CClassPlan>(&kept), kept.GetModelDB()->Table<CClassPlan>());
  EXPECT_EQ(CmdModelTable<CClassPlan>(kept.GetMDBCtrl()), kept.GetModelDB()->Table<CClassPlan>());
}

TEST(CmdModel, NoModelOpenGivesNullFromEverySource) {
  {
    CDBDoc gone;
  }
  ASSERT_EQ(CDBDoc::m_pDBDoc, nullptr);
  CDBDoc* noDoc = nullptr;
  const CMDBCtrl* noDatabases = nullptr;
  EXPECT_EQ(CmdModelDB(), nullptr);
  EXPECT_EQ(CmdModelDB(noDoc), nullptr);
  EXPECT_EQ(CmdModelDB(noDatabases), nullptr);
  EXPECT_EQ(CmdModelTable<CClassPlan>(), nullptr);
  EXPECT_EQ(CmdModelTable<CClassPlan>(noDoc), nullptr);
  EXPECT_EQ(CmdModelTable<CClassPlan>(noDatabases), nullptr);
}
