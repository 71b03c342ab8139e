// The basement dialog: the number of basement stories and the outdoor ground level (the
// basement record T_GRND_D) and the number of basement stories released from the lateral
// restraint (T_MCTL_D::releasedBasementStories). OK writes both records in one transaction
// (CClassGrnd::TR_Add_All), each as stored when OK is pressed with what the user changed
// laid over it (CmdEditsToWrite): a field another writer changed while the dialog was open
// keeps that change. OK without a change writes nothing.
//
// The three values are number fields (CCmdNumberFields): the basement count a whole number
// from 0 to the main tower's stories above the base story (its spin's limits), the released
// count a whole number from 0 to that number too, the ground level a coordinate in the
// current length unit. A value left alone keeps its stored value bit for bit; a changed
// text a field does not take is refused with the field's one message, the focus on it,
// nothing written, the dialog open.
//
// The released count follows the basement count as it is typed: its spin offers 0 to the
// basement count, and a basement count typed below it lowers it to that count. On OK, once
// the fields are read, released <= basement <= stories above the base story must hold:
// the tables' rules (LevelRules.h), which hold a count the user changed; else the count's
// message (the module's words for the rule, CmdRuleText), the focus on its edit, nothing
// written. Counts kept as stored from an older model pass while left alone. Any other write
// the database refuses is told (common/CCmdWrite.h) and keeps the dialog open too.
#pragma once
#include "common/CCmdNumberFields.h"
#include "db/CTextUnit.h"
#include "db/T_GRND_D.h"
#include "db/T_MCTL_D.h"
#include "ui/CDlgMove.h"
#include "ui/CEditSpinEx.h"

class CClassGrnd;
class CClassMctl;
class CClassStor;

class CCmdGrndDlg : public CDlgMove, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCmdGrndDlg)

 public:
  explicit CCmdGrndDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // Records into the controls, controls into the dialog's records (1 when read).
  void Data2Dlg();
  BOOL Dlg2Data();


 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitCtrl();
  void OnChangeCmdEditStoryNum();

 private:
  struct Tables {
    CClassGrnd* grnd = nullptr;
    CClassMctl* mctl = nullptr;
    CClassStor* stor = nullptr;
  };
  static Tables GetTables();
  // The main tower's stories above its base story: the most basement stories there can be.
  static int GetMaxBasement();

  CEditSpinEx m_editStoryNum;
  CEditSpinEx m_editReleaseNum;
  CTextUnit m_textGLUnit;

  // The bound values of the three fields, and the records as read when the dialog opened.
  T_GRND_D m_grnd, m_grndRead;
  T_MCTL_D m_mctl, m_mctlRead;
  BOOL m_bInitializing = TRUE;

  DECLARE_MESSAGE_MAP()
};
