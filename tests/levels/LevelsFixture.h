// What the levels tests share: a host application (text keys, message log, main window),
// a current document whose main tower has stories above its base story, and a listener
// that counts the transactions of the model database and keeps the update codes of the
// last one.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/CClassGrnd.h"
#include "db/CClassMctl.h"
#include "db/CClassMdul.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/DB_CUpdateListener.h"
#include "tests/common/HostDocFixture.h"

class CTransactionCounter : public DB_CUpdateListener {
 public:
  int transactions = 0;
  std::vector<int> lastCodes;
  void OnUpdate(CView*, LPARAM, CObject* pHint) override;
};

class LevelsTest : public HostDocTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds n stories named 1F, 2F... to a tower, using standard floor 1, height 3.
  void AddStories(UINT mdulKey, int n);
  // Names of a table's records in sequence order, joined by commas; stories of one tower.
  std::string TowerNames();
  std::string PlanNames();
  std::string StoryNames(UINT mdulKey);
  std::string Text(const char* key) { return app->LoadStr(key); }

  CClassMdul* mdul = nullptr;
  CClassPlan* plan = nullptr;
  CClassStor* stor = nullptr;
  CClassGrnd* grnd = nullptr;
  CClassMctl* mctl = nullptr;
  CTransactionCounter counter;
};
