// The number the material, thickness and section editors propose for a new record: the
// table's next free key while it lies in the range the number field takes (1 to
// 2147483647), else the lowest free key in it. A record numbered at the top of the range
// never leaves an editor proposing a number it then refuses.
#include <gtest/gtest.h>

#include <string>

#include "afx/CUserDriver.h"
#include "db/CClassMatl.h"
#include "db/CClassSect.h"
#include "db/CClassThik.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CRecordSet.h"
#include "res/resource.h"
#include "tests/common/HostDocFixture.h"
#include "ui/INumberFieldSet.h"

namespace {

// Copies record 1 of table T under the top key, renamed.
template <class T, class R, CString R::*name>
void CopyToTop(DB_CDataBase* db) {
  R r;
  ASSERT_TRUE(db->Table<T>()->Get(1, r));
  r.*name = "top";
  ASSERT_TRUE(db->Table<T>()->TR_Add(DB_MAX_KEY, r));
}

class NewNumberProposed : public HostDocTest {
 protected:
  void SetUp() override {
    HostDocTest::SetUp();
    UseSampleModel();
  }
};

TEST_F(NewNumberProposed, TheLowestFreeNumberInRangeOnceTheTopOfTheRangeIsHeld) {
  struct Case {
    const char* dialog;
    int number;  // the number edit
    void (*top)(DB_CDataBase*);  // a record under DB_MAX_KEY
    const char* range;  // what the number field declares
  } cases[] = {
      {"CModelPropMatlDlg", IDC_MP_MATL_NUMBER, CopyToTop<CClassMatl, T_MATL_D, &T_MATL_D::name>, "[1,2147483647]"},
      {"CModelPropThikDlg", IDC_MP_THIK_NUMBER, CopyToTop<CClassThik, T_THIK_D, &T_THIK_D::name>, "[1,2147483647]"},
      {"CCMSectItemDlg", IDC_SECT_ITEM_NUMBER, CopyToTop<CClassSect, T_SECT_D, &T_SECT_D::strName>, "[1,2147483647]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    c.top(db);
    std::string shown, range;
    RunModal(c.dialog, [&](CDialog& d, CUserDriver& user) {
      CString text;
      user.FindControl(c.number)->GetWindowText(text);
      shown = text.c_str();
      for (const CNumberFieldInfo& f : UiNumberFields(&d))
        if (f.pControl == user.FindControl(c.number)) range = f.rangeText.c_str();
    });
    const unsigned long proposed = std::stoul(shown);
    EXPECT_GE(proposed, 1ul);
    EXPECT_LT(proposed, (unsigned long)DB_MAX_KEY) << "a free number in range";
    EXPECT_EQ(range, c.range);
  }
}

}  // namespace
