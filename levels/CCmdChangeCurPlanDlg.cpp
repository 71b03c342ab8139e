/*
 * Runs the current standard-floor dialog. OnInitDialog shows the model's current standard floor in
 * the combo, binds the combo to that record and hands the binding to the update dispatcher, which
 * OnDBUpdate feeds. Apply and OK both go through OnCmdBtnApply.
 */
#include "levels/CCmdChangeCurPlanDlg.h"

#include "afx/CDataExchange.h"
#include "common/CmdModel.h"
#include "db/CClassPlan.h"
#include "db/CDBDoc.h"
#include "db/DB_CDataBase.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCmdChangeCurPlanDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCmdChangeCurPlanDlg, CDlgMove)
  ON_BN_CLICKED(IDC_CHANGE_CUR_PLAN_APPLY, &CCmdChangeCurPlanDlg::OnApplyClicked)
END_MESSAGE_MAP()

CCmdChangeCurPlanDlg::CCmdChangeCurPlanDlg(CWnd* pParent) : CDlgMove(IDD_CMD_CHANGE_CUR_PLAN, pParent) {}

void CCmdChangeCurPlanDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CHANGE_CUR_PLAN_COMBO, m_cobxPlan);
}

BOOL CCmdChangeCurPlanDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  UINT cur = 0;
  if (CClassPlan* plan = CmdModelTable<CClassPlan>()) cur = plan->GetCurPlan();
  // A zero current key, or one the combo does not list, selects the first entry; an empty combo is
  // left with no selection.
  if (!cur || !m_cobxPlan.ChangeSelect(cur)) m_cobxPlan.SetCurSel(m_cobxPlan.GetCount() > 0 ? 0 : -1);
  m_input.BindRecord<CClassPlan>(IDC_CHANGE_CUR_PLAN_COMBO);
  m_dispatch.Hold(&m_input);
  return TRUE;
}

BOOL CCmdChangeCurPlanDlg::OnCmdBtnApply() {
  if (m_input.TellWaiting()) return FALSE;
  UINT key = 0;
  // A zero key means no standard floor is chosen, so nothing is written.
  if (!m_cobxPlan.GetSelectedPlan(key) || !key) return FALSE;
  CClassPlan* plan = CmdModelTable<CClassPlan>();
  return plan && plan->SetCurPlan(key);
}

void CCmdChangeCurPlanDlg::OnOK() {
  if (m_input.TellWaiting()) return;
  // OK closes whether or not Apply wrote anything.
  OnCmdBtnApply();
  CDlgMove::OnOK();
}
