// The count spins of the analysis settings (erection increment, P-delta iterations,
// eigenvalue frequency count): a step starts from the number the edit shows, be it the
// stored value the dialog wrote there or one the user typed, and what it shows is stored.
#include <cstdlib>
#include <string>

#include "db/CClassEigv.h"
#include "db/CClassPdel.h"
#include "tests/analysis/DesignSettingsFixture.h"

namespace {

struct CountSpin {
  const char* dialog;  // the factory's name
  int edit, spin, commit;
  int enable;  // the button that enables the edit first (0: none)
};
const CountSpin kErection = {"CAutoErectSeqDlg", IDC_ERSQ_INCREMENT, IDC_ERSQ_SPIN, IDC_ERSQ_APPLY, 0};
const CountSpin kPDelta = {"CCCmdAnalPDeltaDlg", IDC_PDEL_ITER, IDC_PDEL_ITER_SPIN, IDC_PDEL_OK, 0};
const CountSpin kEigen = {"CCmdAnalEigvDlg", IDC_EIGV_NUM, IDC_EIGV_NUM_SPIN, IDOK, IDC_EIGV_USER};

class CountSpinsTest : public DesignSettingsTest {
 protected:
  void SetUp() override {
    DesignSettingsTest::SetUp();
    DB_CDataBase* db = doc->GetModelDB();
    pdel = db->Table<CClassPdel>();
    eigv = db->Table<CClassEigv>();
  }
  // Stores the record of the dialog with the count n.
  void Seed(const CountSpin& k, int n) {
    if (&k == &kErection) {
      T_ERSQ_D r;
      r.increment = n;
      ASSERT_TRUE(ersq->TR_Add(r));
    } else if (&k == &kPDelta) {
      T_PDEL_D r;
      r.iterCount = n;
      ASSERT_TRUE(pdel->Add(r));
    } else {
      T_EIGV_D r;
      r.numFreq = n;
      ASSERT_TRUE(eigv->Add(r));
    }
  }
  int Stored(const CountSpin& k) {
    if (&k == &kErection) {
      T_ERSQ_D r;
      EXPECT_TRUE(ersq->Get(r));
      return r.increment;
    }
    if (&k == &kPDelta) {
      T_PDEL_D r;
      EXPECT_TRUE(pdel->Get(r));
      return r.iterCount;
    }
    T_EIGV_D r;
    EXPECT_TRUE(eigv->Get(r));
    return r.numFreq;
  }

  CClassPdel* pdel = nullptr;
  CClassEigv* eigv = nullptr;
};

TEST_F(CountSpinsTest, AStepStartsFromTheNumberTheEditShows) {
  struct Case {
    const CountSpin* kind;
    int seeded;         // the stored count the dialog shows
    const char* typed;  // nullptr: the shown count left alone
    int delta;
    const char* after;
  } cases[] = {
      {&kErection, 50, nullptr, 1, "51"},
      {&kErection, 50, "20", -1, "19"},
      {&kPDelta, 5, nullptr, -1, "4"},
      {&kPDelta, 5, "30", 1, "31"},
      {&kPDelta, 5, "100", 1, "100"},  // the top of its range
      {&kEigen, 12, nullptr, -1, "11"},
      {&kEigen, 12, "250", 1, "251"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->dialog);
    SCOPED_TRACE(c.typed ? c.typed : "-");
    Seed(*c.kind, c.seeded);
    AfxClearMessageLog();
    Run(c.kind->dialog, [&](CDialog& d, CUserDriver& user) {
      if (c.kind->enable) {
        ASSERT_EQ(user.Click(c.kind->enable), 1);
      }
      EXPECT_EQ(Text(d, c.kind->edit), std::to_string(c.seeded));
      if (c.typed) {
        ASSERT_EQ(user.Type(c.kind->edit, c.typed), 1);
      }
      ASSERT_EQ(user.Spin(user.FindControl(c.kind->spin), c.delta), 1);
      EXPECT_EQ(Text(d, c.kind->edit), c.after);
      user.Click(c.kind->commit);
    });
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(Stored(*c.kind), std::atoi(c.after));
  }
}

}  // namespace
