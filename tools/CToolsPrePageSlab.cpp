// The rows of a slab (member type 301) on the building-model page: its subtype in the
// type text, a stair slab's converted thickness, its area, and the slab-load catalogue
// with the slab's own loads selected.
#include "common/CmdMembTypeText.h"
#include "common/CmdText.h"
#include "db/CClassMemb.h"
#include "db/CClassSltp.h"
#include "db/CClassThik.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "tools/AttrChoices.h"
#include "tools/AttrRowText.h"
#include "tools/CToolsPrePage.h"
#include "ui/CCompFunc.h"

namespace {

CString UnitLabel(int nKind) {
  CString unit;
  if (CDBDoc* doc = CDBDoc::m_pDBDoc) doc->GetUnitCtrl()->GetUnitSystem(nKind, unit);
  return unit;
}

}  // namespace

void CToolsPrePage::FillSlabAttrList(UINT membKey, T_MEMB_D memb, int nRefresh) {
  BeginMembFill(CMembDataCtrl::OBJ_SLAB, membKey, LIST_SLAB, nRefresh);
  const T_MBTP_D mbtp = ReadDesignTypes(memb.dsgnKey);
  const int subtype = mbtp.value[1];
  const bool bStairKind = subtype == T_MBTP_D::SLAB_STAIR || subtype == T_MBTP_D::SLAB_LANDING;

  AddIdTypeStoryRows(membKey, memb, CmdMembTypeText::SlabText(m_matr.typeText, subtype));
  if (!AddConcreteThicknessRows(membKey, CmdText(bStairKind ? "IDS_CMD_PURE_THICK" : "IDS_CMD_ATTR_MEMB_THICK"))) return;
  if (subtype == T_MBTP_D::SLAB_STAIR) AddStairThicknessRow(membKey);
  CString label;
  label.Format("%s [%s]", CmdText("IDS_CMD_ATTR_MEMB_AREA").c_str(), UnitLabel(9).c_str());
  m_list.AddItem(label, PROP_COL_STATIC, CCmdNumberRule::Real(UNIT_AREA, DB_CRange()).ToCurrent(m_matr.area));
  AddConnectedPointsRow();

  // Protection design type: AUTO, IBJP (1), IBLP (2), NO (0); AUTO for any other value.
  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_COL_DSN_MEMB_TYPE"));
  CStringArray protect;
  if (m_matr.dmtp.lead) FillAutoIbJpLpChoices(protect);
  const BOOL bAutoMode = IsAutoMembTypeMode();
  if (bAutoMode && !protect.IsEmpty()) protect.RemoveAt(0);
  DesignRowDef rows[] = {
      {"IDS_CMD_ATTR_MEMB_SLAB_PROTECT", &protect, !bAutoMode && m_matr.dmtp.lead, {1, 2, 0}, 0, 34483, 34596},
  };
  AddDesignTypeRows(mbtp, rows, 1);

  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_LOAD"));
  CStringArray loads;
  const int loadSel = FillSlabLoadChoices(loads);
  AddChoiceRow(CmdText("IDS_CMD_ATTR_MEMB_SLAB_LOAD"), loads, loadSel, 33672, 34588);
  AddTemperatureRow();

  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_BOUNDR_COND"));
  AddTextRows({{"IDS_CMD_ATTR_MEMB_OFFSET", m_matr.offset, 34205, 34513},
               {"IDS_CMD_ATTR_MEMB_SLAB_EDGE", m_matr.slabEdge, 34029, 34518}});

  // Factors, only for a slab with an uncertain load-combination record.
  if (HasUserDesignCoeffs()) {
    m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_FACT"));
    if (m_pMemb && m_pMemb->IsRC(m_matr.membKey))
      AddTextRow(CmdText("IDS_CMD_ATTR_MEMB_UNCERT_LCOM_FCT"), AttrFmt("%g", m_matr.uncertFact), 34708, 34709);
  }
  m_list.ExpandAll(TRUE);
}

void CToolsPrePage::AddStairThicknessRow(UINT membKey) {
  // The plate's thickness and its stair record's extra; the steps shown unless the user
  // gave the thickness.
  T_STIK_D stik;
  stik.Initialize();
  if (auto* t = TableOf<CClassStik>(m_pDB)) t->Get(membKey, stik);
  const double t = stik.extra + (m_pThik ? m_pThik->GetThickness(m_matr.thikKey) : 0.0);
  const CCmdNumberRule len = CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange(), "%g");
  CString label, value;
  if (stik.flag) {
    label.Format("%s [%s]", CmdText("IDS_CMD_CONV_THICK").c_str(), UnitLabel(1).c_str());
    value = len.Show(t);
  } else {
    label.Format("%s, (b, h) [%s]", CmdText("IDS_CMD_CONV_THICK").c_str(), UnitLabel(1).c_str());
    value.Format("%s, (%s, %s)", len.Show(t).c_str(), len.Show(stik.b).c_str(), len.Show(stik.h).c_str());
  }
  m_list.AddItem(label, PROP_COL_STATIC, value, 0);
}

int CToolsPrePage::FillSlabLoadChoices(CStringArray& loads) {
  // The loads that apply (the slab's own, else its story's: T_MATR_D), alone while the slab
  // has none of its own, or the catalogue with the last type equal to them selected, the
  // slab's own appended when none is.
  m_slabLoads.clear();
  const CString own = AttrSlabLoadText(m_matr.slabDead, m_matr.slabLive);
  if (!m_matr.slabLoadFlag) {
    loads.Add(own);
    m_slabLoads.emplace_back(m_matr.slabDead, m_matr.slabLive);
    return 0;
  }
  CUIntArray keys;
  CArray<T_SLTP_D> types;
  if (auto* sltp = TableOf<CClassSltp>(m_pDB)) sltp->GetList(keys, types);
  int match = -1;
  for (const T_SLTP_D& t : types) {
    if (CCompFunc::CompRealTol(t.dead, m_matr.slabDead, m_dTol) == 0 &&
        CCompFunc::CompRealTol(t.live, m_matr.slabLive, m_dTol) == 0)
      match = (int)loads.GetSize();
    loads.Add(AttrSlabLoadText(t.dead, t.live));
    m_slabLoads.emplace_back(t.dead, t.live);
  }
  if (match < 0) {
    match = (int)loads.GetSize();
    loads.Add(own);
    m_slabLoads.emplace_back(m_matr.slabDead, m_matr.slabLive);
  }
  return match;
}
