// The current standard-floor dialog: a standard-floor combo that opens on the model's
// current standard floor (its first entry when the model has none), Apply, OK and Cancel.
// Apply and OK make the chosen standard floor the model's current one
// (CClassPlan::SetCurPlan; the choice is kept in the model file); with nothing chosen they
// change nothing, and Apply leaves the dialog open. Cancel changes nothing more.
//
// The standard floor chosen is held by its record while the dialog is open
// (common/CCmdInput.h): a renumber elsewhere moves the choice with it; one deleted elsewhere
// leaves no choice, Apply and OK tell it once and change nothing (OK stays open), and an undo
// that brings it back chooses it again; a new standard floor taking its number is never
// chosen.
#pragma once
#include "common/CCmdInput.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CCobxPlan.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgMove.h"

class DB_CDataBase;

class CCmdChangeCurPlanDlg : public CDlgMove, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CCmdChangeCurPlanDlg)

 public:
  explicit CCmdChangeCurPlanDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // Non-zero when a standard floor was chosen and made the current one.
  BOOL OnCmdBtnApply();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnApplyClicked() { OnCmdBtnApply(); }
  void OnDBUpdate(const DB_CDataBase& db) override { m_dispatch.Dispatch(db); }

 private:
  CCobxPlan m_cobxPlan;
  CCmdInput m_input{this};
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
