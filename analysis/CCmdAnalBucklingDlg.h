// Buckling analysis control: how many buckling modes, whether only positive buckling
// factors are reported, and the buckling load (up to 15 static load cases, each with a
// factor and a load type, variable or constant; list rules in CAnalLoadCaseListDlg). It
// edits a copy of the model's one T_BUCK_D (defaults when the model has none). OK stores
// it, as stored then with what the user changed laid over it (CmdEditsToWrite, the list's
// entries by the load cases they name; nothing changed: nothing written), with the plain
// CClassBuck::Add, and the delete-data button removes it with the plain CClassBuck::Del,
// both outside the undo history; Cancel stores nothing.
//
// The mode count, the iteration count and the tolerance are the number fields OK
// (IDC_BUCK_OK) reads (the record's "modes", "iterCount" and "tol"; the mode count's spin
// steps from 0 to 1000, the iteration count's from 1 to 100, a count typed beyond is stored
// as typed): a changed text a field does not take is refused with the field's one message,
// the focus on it, nothing stored; a field left alone keeps the stored value. When the
// buckling record is added or changed while the dialog is open, the dialog shows the record
// as stored again, keeping what the user changed there and has not stored (an edit typed
// in, the sign box clicked, the list's entries the user added, changed or deleted, the
// selected row of the list and the load case and factor given for it).
#pragma once
#include "analysis/CAnalLoadCaseListDlg.h"
#include "db/T_BUCK_D.h"

class CCmdAnalBucklingDlg : public CAnalLoadCaseListDlg {
  DECLARE_DYNAMIC(CCmdAnalBucklingDlg)

 public:
  explicit CCmdAnalBucklingDlg(CWnd* pParent = nullptr);

  const T_BUCK_D& GetRecord() const { return m_buck; }

 protected:
  BOOL OnInitDialog() override;
  void OnCmdApply();
  void OnCmdClose();
  void OnClickLoadCaseBtn();
  void OnCmdRemoveData();

  T_BUCK_D m_buck;
  T_BUCK_D m_read;  // the record as the dialog last read it
  BOOL m_bBuckWritten = FALSE;  // the walk met an add or a modification of the record

  DECLARE_MESSAGE_MAP()
};
