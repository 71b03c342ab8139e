/*
 * Lists the records of its table as tower, start story, end story and point numbers, with no name
 * column, so the base's empty name hooks apply. The start-story box is sorted by tower in reverse
 * order. The end-story box is filled from the story table for the chosen start: only stories of
 * the start's tower, from the start onward, with the last one listed first and chosen.
 */
#include "loads/CWindRigionDefineDlg.h"

#include "common/CmdModel.h"
#include "db/CClassMdul.h"
#include "db/CClassStor.h"
#include "db/CMDBCtrl.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CWindRigionDefineDlg, COutLineDlgBase)

BEGIN_MESSAGE_MAP(CWindRigionDefineDlg, COutLineDlgBase)
END_MESSAGE_MAP()

namespace {
// Four columns with no SHOW_NAME column, so no record name is ever listed.
const COutLineDlgBase::Column kColumns[] = {
    {"IDS_CMD_WR_Module", 50, LVCFMT_CENTER, COutLineDlgBase::SHOW_TOWER},
    {"IDS_CMD_WR_From", 50, LVCFMT_LEFT, COutLineDlgBase::SHOW_FROM},
    {"IDS_CMD_WR_To", 50, LVCFMT_LEFT, COutLineDlgBase::SHOW_TO},
    {"IDS_CMD_WR_Region", 155, LVCFMT_LEFT, COutLineDlgBase::SHOW_POINTS},
};
}  // namespace

CWindRigionDefineDlg::CWindRigionDefineDlg(CWnd* pParent) 
    : COutLineTableDlg(IDD_CMD_WIND_REGION, pParent, kColumns, (int)(sizeof kColumns / sizeof kColumns[0])) {}

void CWindRigionDefineDlg::UpdateStoryCmb() {
  m_cmbStoryFrom.SortByModule(TRUE, 0);
  m_cmbStoryFrom.SetReverseOrder();
  // Fills the end stories for whatever start the refilled box now shows, with no earlier end kept,
  // and records that start as the one the list was filled for.
  FillEndStories(0, FALSE);
}

void CWindRigionDefineDlg::SetEndStoryCmb() {
  m_cmbStoryTo.ResetContent();
  const auto* mdul = CmdModelTable<CClassMdul>(m_pMDBCtrl);
  const auto* stor = CmdModelTable<CClassStor>(m_pMDBCtrl);
  if (!mdul || !stor) return;
  // The tower name is put before each story only when more than one tower exists, e.g. "T1:" plus
  // the story name.
  const BOOL towers = mdul->GetCount() > 1;
  UINT start = 0;
  T_STOR_D s;
  if (!m_cmbStoryFrom.GetSelectedStor(start) || !stor->Get(start, s)) return;
  CUIntArray keys;
  CArray<T_STOR_D> recs;
  stor->GetList(keys, recs, s.mdulKey);
  T_MDUL_D tower;
  const CString prefix = towers && mdul->Get(s.mdulKey, tower) ? tower.name + ":" : CString();
  BOOL on = FALSE;
  // With the tower's stories listed as s1, s2, s3, s4 and start s2: s1 is skipped, then s2, s3 and
  // s4 are each inserted at the top, so the box reads s4, s3, s2 and index 0 selects s4.
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
    on = on || keys[i] == start;
    if (!on) continue;
    m_cmbStoryTo.InsertString(0, prefix + recs[i].name);
    m_cmbStoryTo.SetItemData(0, keys[i]);
  }
  if (m_cmbStoryTo.GetCount() > 0) m_cmbStoryTo.SetCurSel(0);
}
