// The analysis control window (modeless, one per document): it holds the model's analysis
// control record (T_ACTL_D; its initial values when the model has none) and shows one page,
// CCmdAnalCtrlDlg, in its placeholder. It also keeps the analysis-type page
// (CCmdAnalPerfDlg) and the tension/compression-only page (CCmdAnalNonlinearDlg), handed the
// same record, without making their windows. The tab control beyond the right edge has no
// tabs.
//
// The window follows the record while it is open: a change made elsewhere (another
// window, undo, redo) shows in every control the user has not changed, and the fields no
// page shows take it; what the user changed stays as the user left it. OK reads the page
// and stores the record as it is now with what the user changed laid over it
// (CmdEditsToWrite: each field that differs from the record as the window last read it),
// with the undoable CClassActl::TR_Add, then ends the window: the next request reads the
// record again. OK with nothing changed writes nothing. A
// refused write is told ("IDS_CMD_ACTL_ERROR_Save") and the window stays open with its
// edits. Cancel ends the window without storing.
#pragma once
#include <memory>
#include "afx/CStatic.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/T_ACTL_D.h"
#include "ui/CDBDlgBase.h"
#include "ui/CDBUpdateConnector.h"

class CClassActl;
class CCmdAnalCtrlDlg;
class CCmdAnalPerfDlg;
class CCmdAnalNonlinearDlg;

class CCmdAnalCtrlTabDlg : public CDBDlgBase, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CCmdAnalCtrlTabDlg)

 public:
  explicit CCmdAnalCtrlTabDlg(CWnd* pParent = nullptr);
  CCmdAnalCtrlTabDlg(int nUnused, CWnd* pParent);
  ~CCmdAnalCtrlTabDlg() override;

  const T_ACTL_D& GetRecord() const { return m_actl; }

  BOOL InitTabCtrl();
  BOOL Data2Dlg();
  BOOL Dlg2Data();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDestroy();
  void OnDBUpdate(const DB_CDataBase& db) override { m_dispatch.Dispatch(db); }

 private:
  void Construct();
  // The record as stored now (its initial values when the model has none).
  static T_ACTL_D Stored();
  // The record changed elsewhere: the page shows it where the user changed nothing.
  void FollowRecord();

  T_ACTL_D m_actl;  // what the pages show and edit
  T_ACTL_D m_read;  // the record as the window last read it
  CCmdUpdateDispatch m_dispatch;
  CStatic m_placeholder;
  std::unique_ptr<CCmdAnalCtrlDlg> m_pCtrl;
  std::unique_ptr<CCmdAnalPerfDlg> m_pPerf;
  std::unique_ptr<CCmdAnalNonlinearDlg> m_pNonlinear;

  DECLARE_MESSAGE_MAP()
};
