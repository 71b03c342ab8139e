// A new number for a thickness, material or section that members use, in each editor on the
// sample model: the save is refused and told as one (the number cannot change, nothing was
// saved, keep it to save the rest), nothing is written, the editor keeps what was typed,
// and the number typed back saves the other values.
#include <functional>

#include "db/DB_CRefusal.h"
#include "db/DB_CDataBase.h"
#include "afx/CUserDriver.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/MembType.h"
#include "ui/GMsg.h"
#include "tests/properties/PropSheetFixture.h"

namespace {

class HeldNumberTest : public PropSheetTest {
 protected:
  // A beam of section 1 and material 1 and a slab of thickness 1 on story 3.
  void AddMembersOfKeyOne() {
    auto* pont = db->Table<CClassPont>();
    auto* memb = db->Table<CClassMemb>();
    CArray<T_PONT_D> corners;
    for (double xy : {0.0, 6.0, 12.0}) {
      T_PONT_D p;
      p.storyKey = 3;
      p.x = xy;
      p.y = xy / 2;
      corners.Add(p);
    }
    const UINT first = pont->GetNewKey();
    ASSERT_TRUE(pont->TR_Add(corners));
    T_MEMB_D beam;
    beam.type = MembType::Beam;
    beam.storyKey = 3;
    beam.sectKey = 1;
    beam.matlKey = 1;
    beam.points.Add(first);
    beam.points.Add(first + 1);
    ASSERT_TRUE(memb->TR_Add(beam));
    T_MEMB_D slab;
    slab.type = MembType::Slab;
    slab.storyKey = 3;
    slab.thikKey = 1;
    for (UINT k = first; k < first + 3; ++k) slab.points.Add(k);
    ASSERT_TRUE(memb->TR_Add(slab));
  }
  static std::string Format(double v) {
    CString s;
    s.Format("%g", v);
    return s.c_str();
  }
};

TEST_F(HeldNumberTest, ARenumberOfARecordInUseSavesNothingAndTheNumberKeptSavesTheRest) {
  AddMembersOfKeyOne();
  doc->GetUnitCtrl()->SetUnitSystem("kN", "mm");
  struct Case {
    const char* dialog;  // opened on record 1
    int valueId;         // the edit of the other value
    const char* typed;   // what is typed into it (current units)
    int numberId;
    const char* held;    // the message key, formatted with 1 (and the record that keeps it, "_u_s")
    std::function<std::string()> stored;  // the other value as stored
    std::string before, after;
  } cases[] = {
      {"CModelPropThikDlg", IDC_MP_THIK_THICK, "150", IDC_MP_THIK_NUMBER, "IDS_CMD_THIK_NUMBER_HELD_u",
       [this] {
         T_THIK_D t;
         thik->Get(1, t);
         return Format(t.thick1);
       },
       "0.12", "0.15"},
      {"CModelPropMatlDlg", IDC_MP_DAMPING, "0.03", IDC_MP_MATL_NUMBER, "IDS_CMD_MATL_NUMBER_HELD_u_s",
       [this] {
         T_MATL_D m;
         matl->Get(1, m);
         return Format(m.damping);
       },
       "0.05", "0.03"},
      {"CCMSectItemDlg", IDC_SECT_REG_NAME, "C600", IDC_SECT_ITEM_NUMBER, "IDS_CMD_SECT_NUMBER_HELD_u",
       [this] {
         T_SECT_D s;
         sect->Get(1, s);
         return std::string(s.strName.c_str());
       },
       "C500x500", "C600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    ASSERT_EQ(c.stored(), c.before);
    EXPECT_EQ(Run(c.dialog, 1,
                  [&](CDialog& d, CUserDriver& user) {
                    ASSERT_TRUE(user.Type(c.valueId, c.typed));
                    ASSERT_TRUE(user.Type(c.numberId, "9"));
                    const int undo = db->GetUndoCount();
                    AfxClearMessageLog();
                    user.Click(IDOK);
                    EXPECT_EQ(Messages(), 1);
                    // The material's refusal names the record that keeps it.
                    DB_CRefusal use;
                    CString by;
                    if (db->DescribeAnyUse(CClassMatl::m_nClassID, 1, use))
                      by = DB_KindText(use.user.classId) + " " + use.user.text;
                    EXPECT_EQ(LastMessage(), GMakeMsg(c.held, 1u, by.c_str()).c_str());
                    EXPECT_EQ(db->GetUndoCount(), undo) << "nothing saved";
                    EXPECT_EQ(c.stored(), c.before);
                    EXPECT_TRUE(d.IsModalRunning()) << "the editor stays open";
                    EXPECT_EQ(CWnd::GetFocus(), user.FindControl(c.numberId));
                    CString shown;
                    user.FindControl(c.valueId)->GetWindowText(shown);
                    EXPECT_EQ(shown, c.typed) << "what was typed stays";
                    ASSERT_TRUE(user.Type(c.numberId, "1"));
                    AfxClearMessageLog();
                    user.Click(IDOK);
                    EXPECT_EQ(Messages(), 0) << LastMessage();
                  }),
              IDOK);
    EXPECT_EQ(c.stored(), c.after);
  }
}

}  // namespace
