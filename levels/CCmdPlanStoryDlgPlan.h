// The plan page of the plan and story dialog: a standard floor, or a numbered series of
// them (a name stem and a suffix number list such as "1 3 5 7to20by2"), with its wall
// type, slab stiffness model, stiffness factors and mesh size; Add, Edit and Delete; the
// list of standard floors (CCmdPlanNameGrid), whose current row the page shows.
//
// Rules:
// - Add writes the page's record (defaults where a control is disabled) once, or once per
//   number of the suffix list, named stem + number, all in one transaction; a suffix the
//   list parser refuses is told ("IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid") and nothing
//   is added.
// - Edit writes the page's record over the stored standard floor of the list's current
//   row: the fields the page does not show, the factors, flag and mesh size of a rigid or
//   diaphragm slab (types 1 and 2), and the mesh size while the use check is ticked keep
//   their stored values. Without a current record row it says so
//   ("IDS_CMD__Error___No_selected_Plan_Name_") and writes nothing.
// - The page shows the floor as the table holds it now: after any change of the shown
//   floor (a grid edit, an undo, another window) each control the user left alone since
//   the floor was shown shows the stored value again, while what the user typed or chose
//   (the name, a factor, the mesh size, a combo, the use check) and a series typed in the
//   suffix stay; when the shown floor is deleted, the
//   row that takes its place becomes current and is shown (none left: nothing is shown
//   as current), as stored: what the user typed or chose for the deleted floor (the
//   suffix with it) waits for that floor, one floor's at a time, and comes back when a
//   transaction makes its row current again (the user's own choice of a row forgets it):
//   the page's input (common/CCmdInput.h) holds it.
// - A refused Add or Edit (an empty name, or one another standard floor has) is told
//   ("IDS_CMD_PLAN_NOT_WRITTEN") and keeps the suffix; a written one clears it.
// - Delete deletes the selected rows' floors, else the current row's; on no record row
//   "IDS_CMD__Error___No_selected_Plan_Name_". A delete the table refuses (a floor a story
//   stands on) is told once, in the table's words.
// - The three stiffness factors and the mesh size are number fields (CCmdNumberFields, the
//   standard floor's declarations: factors above 0, a mesh size in the current length unit
//   above 0), read first by Add and Edit: a changed text of an enabled edit its field does
//   not take is refused with the field's one message, the focus on it, nothing written; a
//   value left alone is the shown floor's own, bit for bit.
// - Rigid diaphragm (and type 1) disables the factor and mesh groups; the mesh size edit
//   is enabled only while the use check is clear, and shows the default size while ticked.
//   The load-distribution combo is never shown.
// - The material "..." opens the property sheet once per document (CmdOpenPropertySheet).
//   The page neither reads nor writes the five material choices; each is held by its
//   material (common/CCmdInput.h): a renumber elsewhere moves it, combo and number edit; a
//   material that goes leaves no choice and an undo that brings it back chooses it again;
//   a new material taking its number is never chosen.
// - The list is filled again after every transaction of the standard-floor table.
#pragma once
#include <memory>
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CCobxMatl.h"
#include "view/CEditMatl.h"
#include "db/CTextUnit.h"
#include "db/T_PLAN_D.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgChild.h"

class CClassPlan;
class CCmdPlanNameGrid;

class CCmdPlanStoryDlgPlan : public CDlgChild, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCmdPlanStoryDlgPlan)

 public:
  explicit CCmdPlanStoryDlgPlan(CWnd* pParent = nullptr);
  ~CCmdPlanStoryDlgPlan() override;

  BOOL OnInitDialog() override;
  // The standard floor shown first (before the window is made); 1.
  int SetInitPlankey(UINT key);
  void TerminateGridEditing();
  // The list's current row changed to the floor of key.
  void ShowPlanData(UINT key);

  CCmdPlanNameGrid* GetGrid() const { return m_pGrid.get(); }
  UINT GetCurrentKey() const { return m_nCurKey; }
  const T_PLAN_D& GetRecord() const { return m_rec; }

  void OnCmdAddBtn();
  void OnCmdModifyBtn();
  void OnCmdDeleteBtn();
  void OnCmdMatlBtn();
  void ChangeDlgControls();
  // A combo choice or the use check, by the user: the controls it enables follow.
  void OnUserChoice(UINT nID);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDBUpdate(const DB_CDataBase& db) override;
  void Data2Dlg();
  // The page's record from its controls; 0 after a number field's refusal.
  int Dlg2Data();

 private:
  void InitCtrl();
  // The shown floor as the table now holds it (after a change by anyone).
  void ShowStoredRecord();
  void ClearSuffix();
  // After a transaction that wrote standard floors: the grid filled again, the floor shown
  // kept (or read again when the transaction wrote it).
  void FollowPlans();
  CClassPlan* m_pPlan = nullptr;
  UINT m_nCurKey = 0;
  T_PLAN_D m_rec;
  CString m_strSuffix;
  BOOL m_bLoaded = FALSE;
  std::unique_ptr<CCmdPlanNameGrid> m_pGrid;
  CCmdUpdateDispatch m_dispatch;
  BOOL m_bShownWritten = FALSE;  // the walk met an entry of the floor shown
  UINT m_nWalkShown = 0;         // the floor shown when the walk began
  double m_factors[3] = {1.0, 1.0, 1.0};  // the factor edits' values
  double m_mesh = 0.0;                    // the mesh size edit's value
  // What the user typed or chose for the floor shown, and for one a transaction took away.
  CCmdInput m_input{this, this};
  // The materials chosen in the combos (and their number edits), held by their records.
  CCmdInput m_matlInput{this};
  CTextUnit m_textMeshUnit;
  CEditMatl m_editMatl[5];
  CCobxMatl m_cobxMatl[5];

  DECLARE_MESSAGE_MAP()
};
