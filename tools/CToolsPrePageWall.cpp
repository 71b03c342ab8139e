// The rows of a wall (member type 202) on the building-model page, with one row per
// opening; the opening rows are the member rows that carry the delete message.
#include "common/CmdText.h"
#include "db/CClassAwop.h"
#include "db/CClassMemb.h"
#include "db/CClassTwop.h"
#include "tools/AttrChoices.h"
#include "tools/AttrRowText.h"
#include "db/CUnitCtrl.h"
#include "tools/CToolsPrePage.h"

namespace {

// The base protection's position among IBNB, IBOB, IBIGB, IBMB, IBCB, IBBOB, NO: IBBOB for
// the base flag (slot 4), else by the base kind (slot 5: 0 NO, 1 to 5 IBNB to IBCB, any
// other IBNB); 0 for an empty list.
int WallBasePosition(const T_MBTP_D& mbtp, const CStringArray& list) {
  if (list.IsEmpty()) return 0;
  const int kind = mbtp.value[4];
  return mbtp.value[3] == 1 ? 5 : kind == 0 ? 6 : kind >= 1 && kind <= 5 ? kind - 1 : 0;
}

// The three wall stiffness factors, 1 each while the record has none.
CString WallStiffText(const T_MATR_D& m) {
  const double* ws = m.stiffFlag ? m.wallStiff : nullptr;
  CString s;
  s.Format("%g, %g, %g", ws ? ws[0] : 1.0, ws ? ws[1] : 1.0, ws ? ws[2] : 1.0);
  return s;
}

}  // namespace

void CToolsPrePage::FillWallAttrList(UINT membKey, T_MEMB_D memb, int nRefresh) {
  BeginMembFill(CMembDataCtrl::OBJ_WALL, membKey, LIST_WALL, nRefresh);
  AddIdTypeStoryRows(membKey, memb, m_matr.typeText);
  if (!AddConcreteThicknessRows(membKey, CmdText("IDS_CMD_ATTR_MEMB_THICK"))) return;
  AddLengthRow();
  AddConnectedPointsRow();

  // Design member types: shear, reinforcement and GJRJ as AUTO, YES, NO (AUTO for a value
  // other than 1 and 0); the base protection, the remembered protection text.
  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_COL_DSN_MEMB_TYPE"));
  CStringArray shear, inforce, gjrj, base;
  if (m_matr.dmtp.lead) {
    FillAutoYesNoChoices(shear);
    FillAutoYesNoChoices(inforce);
    FillAutoYesNoChoices(gjrj);
    FillIbKindChoices(base);
  }
  const T_MBTP_D mbtp = ReadDesignTypes(memb.dsgnKey);
  const BOOL bAutoMode = IsAutoMembTypeMode();
  if (bAutoMode)
    for (CStringArray* l : {&shear, &inforce, &gjrj})
      if (!l->IsEmpty()) l->RemoveAt(0);
  const bool bAuto = !bAutoMode && m_matr.dmtp.lead;
  const std::initializer_list<int> kYesNo = {1, 0};
  DesignRowDef rows[] = {
      {"IDS_CMD_ATTR_MEMB_WALL_SHEAR", &shear, bAuto, kYesNo, 0, 34480, 34591},
      {"IDS_CMD_ATTR_MEMB_WALL_INFORCE", &inforce, bAuto, kYesNo, 0, 34480, 34592},
      {"IDS_CMD_ATTR_MEMB_WALL_GJRJ", &gjrj, bAuto, kYesNo, 0, 34480, 34593},
      {"IDS_CMD_ATTR_MEMB_WALL_PROT_BASE", &base, false, {}, 0, 34482, 34594, &WallBasePosition},
  };
  AddDesignTypeRows(mbtp, rows, 4);

  AddLoadRows(membKey, 1, "IDS_CMD_ATTR_MEMB_WALL_LOAD", 33851, 34587);

  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_BOUNDR_COND"));
  AddTextRows({{"IDS_CMD_ATTR_MEMB_OFFSET", m_matr.offset, 34204, 34513}});

  if (!AddWallOpeningRows(membKey)) return;

  // Design factors: the wall's stiffness row is of kind 2; no unbraced-length, limiting
  // ratio or equivalent-moment rows.
  AddFactorRows(
      membKey, kWallGradeRow,
      {
          {"IDS_CMD_ATTR_MEMB_STIFF_FACT", WallStiffText(m_matr), 32899, 34507, PROP_COL_TEXT_CMD2},
          {"IDS_CMD_ATTR_MEMB_DEC_FACT", AttrFmt("%g", m_matr.decFact), 34407, 34607},
          {"IDS_CMD_ATTR_MEMB_SEIS_FACT", AttrFmt("%g", m_matr.seisFlag ? m_matr.seisFact : 1.0), 33650, 34504},
          {"IDS_CMD_ATTR_MEMB_EFFECT_FACT",
           m_matr.effFlag ? AttrFmt("%g, %g", m_matr.effFact[0], m_matr.effFact[1]) : AttrFmt("%g, %g", 1.0, 1.0),
           34674, 34505},
      },
      FALSE);

  // Wall detail: YES for a flag other than 0.
  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_WALL_DETAIL"));
  CStringArray yesNo;
  yesNo.Add(CmdText("IDS_CMD_ATTR_YES"));
  yesNo.Add(CmdText("IDS_CMD_ATTR_NO"));
  AddChoiceRow(CmdText("IDS_CMD_ATTR_MEMB_WALL_DETAIL"), yesNo, m_matr.wallDetail ? 0 : 1, 34213, 0);
  m_list.ExpandAll(TRUE);
}

BOOL CToolsPrePage::AddWallOpeningRows(UINT membKey) {
  const CString opening = CmdText("IDS_CMD_ATTR_MEMB_WALL_OPENING");
  m_list.AddGroupItem(opening);
  CUIntArray strip = AttrStrip({32859, WM_PROPLIST_PRE_DEL, 34508});
  if (!m_matr.openFlag) {
    m_list.AddItem(opening, PROP_COL_TEXT_CMD, CmdText("IDS_CMD_ATTR_NONE"), strip, BITMAP_WALL_OPENING);
  } else {
    auto* awop = TableOf<CClassAwop>(m_pDB);
    auto* twop = TableOf<CClassTwop>(m_pDB);
    T_AWOP_D openings;
    if (!awop || !awop->Get(membKey, openings)) return FALSE;
    for (INT_PTR i = 0; i < openings.twop.GetSize(); ++i) {
      T_TWOP_D type;
      if (!twop || !twop->Get(openings.twop[i], type)) return FALSE;
      CString label, value;
      label.Format("%s : %d", opening.c_str(), (int)i + 1);
      // Width * height _ position, sill: lengths in the current unit.
      const CCmdNumberRule len = CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange());
      value = CmdFormat("%g * %g _ %g, %g", len.ToCurrent(type.dim1), len.ToCurrent(type.dim2),
                        len.ToCurrent(i < openings.pos.GetSize() ? openings.pos[i] : 0.0), len.ToCurrent(type.dim3));
      m_list.AddItem(label, PROP_COL_TEXT_CMD, value, strip, BITMAP_WALL_OPENING);
    }
  }
  return TRUE;
}
