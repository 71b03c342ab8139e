/*
 * Sets up the group-damping dialog's controls: the table's five column titles and widths come from
 * kColumns, the two ratio edits get unit type 0, and both Alpha edits start disabled. Add and the
 * group-type radios only empty the group-name drop-down through SetGroupNameCombo. Edit and Delete
 * first require a selected row, then empty the drop-down and put the selection back on a row. OK
 * goes through Dlg2Data, which returns 1, so OK always closes the dialog.
 */
#include "selection/CCMGroupDampingDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "db/CDBDoc.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"
#include "ui/CMsgDll.h"
#include "ui/GMsg.h"

IMPLEMENT_DYNAMIC(CCMGroupDampingDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCMGroupDampingDlg, CDlgMove)
  ON_BN_CLICKED(IDC_GRDP_ADD, &CCMGroupDampingDlg::OnCmdBtnAdd)
  ON_BN_CLICKED(IDC_GRDP_MODIFY, &CCMGroupDampingDlg::OnCmdBtnModify)
  ON_BN_CLICKED(IDC_GRDP_DELETE, &CCMGroupDampingDlg::OnCmdBtnDelete)
  ON_BN_CLICKED(IDC_GRDP_TYPE_ELEM, &CCMGroupDampingDlg::OnCmdGroupTypeRadio)
  ON_BN_CLICKED(IDC_GRDP_TYPE_BNDR, &CCMGroupDampingDlg::OnCmdGroupTypeRadio)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRDP_LIST, &CCMGroupDampingDlg::OnItemchangedCmdList)
END_MESSAGE_MAP()

const CCMGroupDampingDlg::Column CCMGroupDampingDlg::kColumns[5] = {
    {"IDS_CMD_GRDP_GROUP_NAME", 60},     {"IDS_CMD_GRDP_GROUP_TYPE", 60}, {"IDS_CMD_GRDP_DAMPING_RATIO", 95},
    {"IDS_CMD_GRDP_GROUP_ALPHA", 50},    {"IDS_CMD_GRDP_GROUP_BETA", 50},
};

CCMGroupDampingDlg::CCMGroupDampingDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_GROUP_DAMPING, pParent), m_pDoc(CDBDoc::m_pDBDoc) {
  // SetGroupNameCombo passes these radio IDs, in this order, to CDlgUtil::CtrlRadioGetCheck.
  m_groupTypeIds.Add(IDC_GRDP_TYPE_ELEM);
  m_groupTypeIds.Add(IDC_GRDP_TYPE_BNDR);
}

CCMGroupDampingDlg::~CCMGroupDampingDlg() = default;

void CCMGroupDampingDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRDP_DEF_RATIO, m_editDefRatio);
  DDX_Control(pDX, IDC_GRDP_DEF_ALPHA, m_editDefAlpha);
  DDX_Control(pDX, IDC_GRDP_DEF_BETA, m_editDefBeta);
  DDX_Control(pDX, IDC_GRDP_RATIO, m_editRatio);
  DDX_Control(pDX, IDC_GRDP_ALPHA, m_editAlpha);
  DDX_Control(pDX, IDC_GRDP_BETA, m_editBeta);
  DDX_Control(pDX, IDC_GRDP_NAME, m_cobxName);
  DDX_Control(pDX, IDC_GRDP_LIST, m_list);
  DDX_Control(pDX, IDC_GRDP_RESPONSE, m_checkResponse);
}

BOOL CCMGroupDampingDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_editDefRatio.SetUnitType(0);
  m_editRatio.SetUnitType(0);
  SetHeaderTitle();
  m_editAlpha.EnableWindow(FALSE);
  m_editDefAlpha.EnableWindow(FALSE);
  return TRUE;
}

void CCMGroupDampingDlg::OnOK() {
  if (Dlg2Data()) CDlgMove::OnOK();
}

void CCMGroupDampingDlg::SetHeaderTitle() {
  // Full-row selection lets a click in any column select the row that SelectedRow reads.
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  // The bound 5 matches the size of kColumns; each title is loaded by its resource key.
  for (int i = 0; i < 5; ++i)
    m_list.InsertColumn(i, CMsgDll::pfuncLoadStr(kColumns[i].pszTitleKey, 0), LVCFMT_LEFT, kColumns[i].nWidth);
}

void CCMGroupDampingDlg::SetGroupNameCombo() {
  // Which kind of group the names would be of; the window keeps no group list, so none.
  (void)CDlgUtil::CtrlRadioGetCheck(this, m_groupTypeIds);
  m_cobxName.ResetContent();
  // The drop-down was just emptied, so selecting index 0 leaves nothing selected.
  m_cobxName.SetCurSel(0);
}

// Searching from -1 finds the first selected row in the table; the result is -1 when no row is
// selected.
int CCMGroupDampingDlg::SelectedRow() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }

void CCMGroupDampingDlg::SelectRow(int nRow) {
  if (nRow < 0) return;
  // Both the selected and focused bits are set, so keyboard focus lands on the same row.
  m_list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CCMGroupDampingDlg::OnCmdBtnAdd() { SetGroupNameCombo(); }

void CCMGroupDampingDlg::OnCmdGroupTypeRadio() { SetGroupNameCombo(); }

void CCMGroupDampingDlg::OnCmdBtnModify() {
  const int row = SelectedRow();
  if (row < 0) {
    AfxMessageBox(GMakeMsg("IDS_CMD_GRDP_No_Selected_Group_Damping"));
    return;
  }
  SetGroupNameCombo();
  // The drop-down reset does not touch the table, so the same row is selected again.
  SelectRow(row);
}

void CCMGroupDampingDlg::OnCmdBtnDelete() {
  const int row = SelectedRow();
  if (row < 0) {
    AfxMessageBox(GMakeMsg("IDS_CMD_GRDP_No_Selected_Group_Damping"));
    return;
  }
  SetGroupNameCombo();
  const int count = m_list.GetItemCount();
  // Clamps the row to the last one. For example, row 4 in a 4-row table becomes row 3; in an empty
  // table count - 1 is -1, and SelectRow then does nothing.
  SelectRow(row < count ? row : count - 1);
}

void CCMGroupDampingDlg::OnItemchangedCmdList(NMHDR*, LRESULT* pResult) {
  (void)SelectedRow();
  // The notification's result is set to 0 whenever a result pointer is given.
  if (pResult) *pResult = 0;
}

CString CCMGroupDampingDlg::GetGroupType(int nType) const {
  if (nType == 0) return CMsgDll::pfuncLoadStr("IDS_CMD_GRDP_TYPE_STRUCTURE", 0);
  if (nType == 1) return CMsgDll::pfuncLoadStr("IDS_CMD_GRDP_TYPE_BOUNDARY", 0);
  return CString();
}
