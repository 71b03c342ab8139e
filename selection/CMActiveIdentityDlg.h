// The activation window: the engineer picks a category (tower, standard floor, story,
// member type, structure group, named plane), selects items of it in the list, and asks
// the current model view (I_ModelBase) to activate the objects that carry them, to add
// them to or take them from the active objects, or to activate everything. It writes no
// records.
//
// - Mode 0 works on points and members of the model database, mode 1 (post-processing or
//   the 3D analysis view) on nodes and elements of the analysis database; the mode's
//   database answers the query, but named planes always come from the model database.
// - In mode 1 the standard-floor and group radios are disabled; a mode change onto one
//   of them chooses the story category. The current-UCS radio and the story-extent
//   "floor" radio stay disabled; the story-extent radios show for stories only and change
//   nothing.
// - Activate does nothing without a category and a selected item. Add and Remove query
//   whatever is selected (nothing selected queries nothing) and call the view only for
//   objects found.
// - Records of the current category's tables refill the list once per transaction; other
//   categories read afresh when chosen. The view and mode hints (CModeFollowDlg) run
//   ChangeCurMode.
// - A refill keeps the user's choice by the items' data (CCmdHeldChoice), as does
//   ChangeCurMode while the model and the category stay. A chosen item a refill no longer
//   lists (its record is gone) is told by the next Activate, Add or Remove instead of
//   acting ("IDS_CMD_CHOSEN_ITEMS_GONE_s", the items' texts one a line); the items still
//   chosen stay, for the next press. A category chosen, or the list clicked, is the user's
//   choice again: nothing is lost then.
// - Close hides the window; the factory shows the same window again. No other message is
//   shown.
#pragma once
#include "afx/CArray.h"
#include "afx/CListBox.h"
#include "common/CCmdHeldChoice.h"
#include "selection/CModeFollowDlg.h"

class CQueryCondition;

class CMActiveIdentityDlg : public CModeFollowDlg {
  DECLARE_DYNAMIC(CMActiveIdentityDlg)

 public:
  explicit CMActiveIdentityDlg(CWnd* pParent = nullptr);
  ~CMActiveIdentityDlg() override;

  BOOL OnInitDialog() override;
  void OnCancel() override;

  void ChangeCurMode() override;

  // The category: GetCategory the radio's index (0 to 6), GetCurCategory its code (0 for
  // the current-UCS plane), both after reading the controls.
  int GetCategory();
  UINT GetCurCategory();
  void ChangeCategory();
  void OnSelchangeList();
  void AddListItem(const CString& text, DWORD_PTR data);

  BOOL ValidQueryCondition();
  void GetQueryCondition(CQueryCondition& cond);
  void DoActiveOp();

  void OnCmdCategory();
  void OnCmdApply();
  void OnCmdActiveAccum();
  void OnCmdInactiveAccum();
  void OnCmdActiveallButton();
  void OnCmdClose();

  // The category's database: the current list refilled when one of its tables changed.
  DB_CDataBase* FollowedDB() const override;
  void AddMirrors(CCmdUpdateDispatch& dispatch) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  // The query of the chosen items: points and members (mode 0) or nodes and elements.
  void Query(CUIntArray& objs, CUIntArray& membs);
  void ChangeActive(int nChange);
  // The list filled again for the current category, keeping the user's choice or not.
  void RefillList(BOOL bKeepChoice);

  CListBox m_listAttr;
  int m_nCategory = 2;
  int m_nExtent = 0;
  CUIntArray m_extentIds;
  CCmdHeldChoice m_choice;

  DECLARE_MESSAGE_MAP()
};
