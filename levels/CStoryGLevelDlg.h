// The ground level dialog: the main tower's first basement story (top-down) and the
// outdoor ground level GL measured from it. The caller passes the current values and, on
// IDOK, reads them back (GetGroundLevel, GetRefStorKey) and writes the basement record
// itself; the dialog writes nothing.
//
// Rules:
// - The box lists the basement stories only; without any it is disabled and shows "Base".
//   The name edit shows the chosen story's name.
// - With a story of key 2 or less (or none) chosen, a negative level is refused as it is
//   typed ("IDS_CMD_WARNING_Value_must_gt_lowest_story_or_eq_zero"): the edit becomes "0"
//   and takes the focus. A deeper story allows a negative level.
// - The level is a number field (CCmdNumberFields, the basement record's "groundLevel": a
//   coordinate in the current length unit). OK checks the level again, then reads it: a
//   changed text that is no number is refused with "IDS_WG_CMD_MC_WARNING_Input_is_digit",
//   the edit becomes "0" and takes the focus, the dialog stays open (a number outside the
//   coordinates gets the field's one message, and the edit becomes "0" likewise); a level
//   left alone keeps every bit. Cancel leaves the caller's values.
// - The story chosen is held by its record while the dialog is open (common/CCmdInput.h):
//   a renumber or rename elsewhere moves the choice with it (the name edit follows); one
//   deleted elsewhere leaves no choice and OK tells it once and stays; an undo that brings
//   it back chooses it again; a new story taking its number is never chosen.
#pragma once
#include "afx/CStatic.h"
#include "afx/CEdit.h"
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CCobxStor.h"
#include "db/CTextUnit.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgMove.h"

class CBitmap;

class CStoryGLevelDlg : public CDlgMove, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CStoryGLevelDlg)

 public:
  CStoryGLevelDlg(double dGroundLevel, UINT nRefStorKey, CWnd* pParent = nullptr);
  ~CStoryGLevelDlg() override;

  BOOL OnInitDialog() override;
  double GetGroundLevel() const { return m_dGroundLevel; }
  UINT GetRefStorKey() const { return m_nRefStorKey; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOKClicked();
  void OnCancelClicked() { CDialog::OnCancel(); }
  // A text typed (not one the dialog put in) is checked as it changes.
  void OnLevelChange() {
    if (m_editLevel.GetModify()) CheckGroundLevel();
  }
  void OnStoryChange();
  // The story choice follows the transaction; the name edit shows what it then chooses.
  void OnDBUpdate(const DB_CDataBase& db) override {
    m_dispatch.Dispatch(db);
    OnStoryChange();
  }
  // 0 (after the message, the edit reset to "0") when the level is negative above the
  // third story.
  BOOL CheckGroundLevel();

 private:
  double m_dGroundLevel;
  UINT m_nRefStorKey;
  CCobxStor m_cobxStor;
  CEdit m_editLevel;
  CTextUnit m_textUnit;
  CStatic m_stPicture;       // the picture of the ground level and the first basement story
  CBitmap* m_pPicture = nullptr;
  BOOL m_bChecking = FALSE;
  CCmdInput m_input{this, this};
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
