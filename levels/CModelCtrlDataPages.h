// The three pages of the model control data dialog. Each works only on the part of the
// dialog's working copy its host hands it (SetData) and fills its controls from it when
// its window is made; Dlg2Data reads the controls back (1 when accepted).
//
// Every value a page shows in an edit it reads back is a number field (CCmdNumberFields,
// the record's declaration of the field, shown in its current unit): a value left alone
// keeps its stored value bit for bit; a changed text its field does not take is refused
// with the field's one message, the page brought up (ShowNumberField) and the focus on the
// edit, no number of the page written; the host then neither writes nor lets the tab
// change.
//
// Global page: the structure system and the material are stored as list positions (0 to
// 10, 0 to 3); a stored code the lists do not hold selects nothing and is kept unless the
// user picks an entry. Bk ([1, 2]) and the coupling-beam factor ([0.3, 1]) are number
// fields, read in that order after the checks and lists, each refused in the dialog's own
// words (levels/CmdModelCtrlFactors.h). The edge-beam edit shows
// (1 + Bk) / 2 of the Bk typed (blank while the text is no Bk) and is never read; the
// transfer-beam edit and the combo beside the basement restraint are bound to nothing.
// The eight base-restraint checks are enabled while the basement restraint is ticked (their
// ticks stay and are saved), the fixed and pinned radios while the automatic base support
// is; D-ALL (R-ALL) is ticked exactly while Dx, Dy and Dz (Rx, Ry, Rz) are, and sets them.
// A grade's "..." opens the property sheet unless one is open. The grades chosen are held
// by their materials (common/CCmdInput.h) while the page is open: a renumber elsewhere moves
// a grade with its material (combo and number edit); a material deleted elsewhere leaves no
// grade shown, OK tells it once ("IDS_CMD_CHOSEN_ITEMS_GONE_s") and stays, and an undo that
// brings it back chooses it again; a new material taking its number is never chosen.
//
// Detail page: the mesh sizes and the largest wall height (0 or more) in current lengths;
// a number typed below -(size tolerance) in one of them or in the coupling-beam mesh is
// told at once and replaced by 0, which then counts as typed. The coupling-beam mesh,
// gravity and initial temperature are shown but bound to nothing and never read.
//
// While open each page follows the record written elsewhere (an undo or a redo included):
// the host lays what its user changed in the copy over the record as stored (SetFollow),
// and the page shows the copy in every control but those its user changed
// (common/CCmdInput.h: a change is judged against the value it replaced).
//
// Basement page: the backfill's stiffness ratio and pressure coefficient (plain numbers),
// its unit weight (above 0), the ground-water level (a coordinate) and the surcharge in
// current units.
#pragma once
#include <functional>
#include "afx/CComboBox.h"
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CCobxMatl.h"
#include "db/CTextUnit.h"
#include "view/CEditMatl.h"
#include "db/T_MCTL_D.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgChild.h"

class CClassMctl;
class CDlgTabCtrl;

// Brings a page of the tab control up (a page that refuses a number shows itself first).
void ModelCtrlDataShowPage(CDlgTabCtrl* pTab, CDlgChild* pPage);

class CModelCtrlDataGlobalDlg : public CDlgChild, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CModelCtrlDataGlobalDlg)

 public:
  explicit CModelCtrlDataGlobalDlg(CWnd* pParent = nullptr);
  void SetData(T_MCTL_D* pData) { m_pData = pData; }
  void SetTab(CDlgTabCtrl* pTab) { m_pTab = pTab; }
  // Run before the page shows the record written elsewhere: the host's copy brought up to it.
  void SetFollow(std::function<void()> f) { m_follow = std::move(f); }

  BOOL OnInitDialog() override;
  int Data2Dlg();
  int Dlg2Data();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitCtrl();
  void ShowNumberField(CWnd* pControl) override;
  void SetInitComboes();
  void SetStypCombo();
  void SetMtypCombo();
  void ChangeDlgControls();
  void OnDAllChk();
  void OnRAllChk();
  void OnChangeCmdCtrCoeEdt();
  void OnCmdRcBtn();
  void OnCmdSteelBtn();
  void OnCmdSrcBtn();
  void OnCmdPanelFrameBtn();
  void OnDBUpdate(const DB_CDataBase& db) override {
    if (m_hWnd) m_dispatch.Dispatch(db);
  }

 private:
  void ShowEdgeBeam(double bk);
  CCmdInput m_input{this, this};
  CCmdUpdateDispatch m_dispatch;
  std::function<void()> m_follow;

  T_MCTL_D* m_pData = nullptr;
  CDlgTabCtrl* m_pTab = nullptr;
  CComboBox m_cobxStruct;
  CComboBox m_cobxMatl;
  CEditMatl m_editRc, m_editSteel, m_editSrc;
  CCobxMatl m_cobxRc, m_cobxSteel, m_cobxSrc;

  DECLARE_MESSAGE_MAP()
};

class CModelCtrlDataDetailDlg : public CDlgChild, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CModelCtrlDataDetailDlg)

 public:
  explicit CModelCtrlDataDetailDlg(CWnd* pParent = nullptr);
  void SetData(T_MCTL_DETAIL* pData) { m_pData = pData; }
  void SetTab(CDlgTabCtrl* pTab) { m_pTab = pTab; }
  void SetFollow(std::function<void()> f) { m_follow = std::move(f); }

  BOOL OnInitDialog() override;
  int Data2Dlg();
  int Dlg2Data();

  enum { SIZE_COUNT = 6 };

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitCtrl();
  void ShowNumberField(CWnd* pControl) override;
  void OnChangeCmdSizeEdit();
  void OnDBUpdate(const DB_CDataBase& db) override {
    if (m_hWnd) m_dispatch.Dispatch(db);
  }

 private:
  CCmdInput m_input{this, this};
  CCmdUpdateDispatch m_dispatch;
  std::function<void()> m_follow;
  T_MCTL_DETAIL* m_pData = nullptr;
  CDlgTabCtrl* m_pTab = nullptr;
  CTextUnit m_unit[SIZE_COUNT];
  BOOL m_bChecking = FALSE;

  DECLARE_MESSAGE_MAP()
};

class CModelCtrlDataGroundDlg : public CDlgChild, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CModelCtrlDataGroundDlg)

 public:
  explicit CModelCtrlDataGroundDlg(CWnd* pParent = nullptr);
  void SetData(T_MCTL_UGSTORY* pData) { m_pData = pData; }
  void SetTab(CDlgTabCtrl* pTab) { m_pTab = pTab; }
  void SetFollow(std::function<void()> f) { m_follow = std::move(f); }

  BOOL OnInitDialog() override;
  int Data2Dlg();
  int Dlg2Data();

  enum { VALUE_COUNT = 5 };

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitCtrl();
  void ShowNumberField(CWnd* pControl) override;
  void OnDBUpdate(const DB_CDataBase& db) override {
    if (m_hWnd) m_dispatch.Dispatch(db);
  }

 private:
  CCmdInput m_input{this, this};
  CCmdUpdateDispatch m_dispatch;
  std::function<void()> m_follow;
  T_MCTL_UGSTORY* m_pData = nullptr;
  CDlgTabCtrl* m_pTab = nullptr;
  CTextUnit m_unit[VALUE_COUNT];

  DECLARE_MESSAGE_MAP()
};
