// The story-drift page of the performance-design control: one edit a drift limit (a
// factor on the code's elastic or elasto-plastic story drift ratio limit), the seismic
// design code's performance levels 1 to 4 by earthquake, or the tall-building code's
// levels 1 to 5, as the record's code was when the page opened (a later change of the code
// radio does not switch the rows). It works on the dialog's record (SetRecord).
//
// Each edit is a number field (CCmdNumberFields) of its limit's declaration, labelled by its
// row and its earthquake ("性能1 小震"). Dlg2Data, run by the dialog's OK, reads them: a
// changed text its limit does not take is refused with the field's one message, the page
// brought up (SetTabCtrl) and the focus on the edit, and it answers 0 with the record as it
// was; a limit left alone keeps every bit. A page never opened reads nothing. While open
// the page follows the record written elsewhere (an undo or a redo included), the host's
// record brought up to it first (SetFollow): each limit the user has not typed over shows
// the record as stored.
#pragma once
#include <functional>
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/T_PFCT_D.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgChild.h"

class CDlgTabCtrl;

class CCmdPFLevelCtrlStorDrftDlg : public CDlgChild, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCmdPFLevelCtrlStorDrftDlg)

 public:
  explicit CCmdPFLevelCtrlStorDrftDlg(CWnd* pParent = nullptr);

  void SetRecord(T_PFCT_D* pRec) { m_pRec = pRec; }
  void SetFollow(std::function<void()> f) { m_follow = std::move(f); }
  // The tab control that shows the page (to bring it up for a refused limit).
  void SetTabCtrl(CDlgTabCtrl* pTab) { m_pTab = pTab; }
  BOOL Dlg2Data();

  // The edit of each limit: kSeismicIDs[i] shows drift[i], kTallIDs[i] tallDrift[i].
  static const UINT kSeismicIDs[12];
  static const UINT kTallIDs[9];

 protected:
  BOOL OnInitDialog() override;
  void ShowNumberField(CWnd* pControl) override;
  void Data2Dlg();
  void OnDBUpdate(const DB_CDataBase& db) override {
    if (m_hWnd) m_dispatch.Dispatch(db);
  }

  T_PFCT_D* m_pRec = nullptr;
  CCmdInput m_input{this, this};
  CCmdUpdateDispatch m_dispatch;
  std::function<void()> m_follow;
  CDlgTabCtrl* m_pTab = nullptr;

  DECLARE_MESSAGE_MAP()
};
