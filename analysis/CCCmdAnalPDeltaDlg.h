// P-delta analysis control: the iteration count and convergence tolerance, and the P-delta
// load (up to 15 static load cases, each with a factor; list rules in
// CAnalLoadCaseListDlg, with no load type, and a list left without a selected row shows
// the factor 0). It edits a copy of the model's one T_PDEL_D (defaults when the model has
// none). OK stores it, as stored then with what the user changed laid over it
// (CmdEditsToWrite; nothing changed: nothing written), with the plain CClassPdel::Add, and
// the delete-data button (placed beyond the dialog's right edge) removes it with the plain CClassPdel::Del, both outside
// the undo history; Cancel stores nothing.
//
// The iteration count (a whole number not below 1; its spin steps from 1 to 100, a count
// typed beyond, 250, is stored as typed) and the tolerance (a real above 0, shown "%g") are
// the number fields OK (IDC_PDEL_OK) reads: a changed text its field does not take is
// refused with the field's one message, the focus on it, nothing stored; a field left alone
// keeps the stored value bit for bit. When the P-delta record is added or changed while the
// dialog is open, the dialog shows the record as stored again, keeping what the user
// typed there and has not stored (an edit changed, the list's entries the user added,
// changed or deleted, the selected row of the list and the load case and factor given for
// it).
#pragma once
#include "analysis/CAnalLoadCaseListDlg.h"
#include "db/T_PDEL_D.h"

class CCCmdAnalPDeltaDlg : public CAnalLoadCaseListDlg {
  DECLARE_DYNAMIC(CCCmdAnalPDeltaDlg)

 public:
  explicit CCCmdAnalPDeltaDlg(CWnd* pParent = nullptr);

  const T_PDEL_D& GetRecord() const { return m_pdel; }

 protected:
  BOOL OnInitDialog() override;
  void OnCmdApply();
  void OnCmdClose();
  void OnCmdRemoveData();
  // The iteration count and tolerance of the dialog's copy.
  void ShowParameters();

  T_PDEL_D m_pdel;
  T_PDEL_D m_read;  // the record as the dialog last read it
  BOOL m_bPdelWritten = FALSE;  // the walk met an add or a modification of the record

  DECLARE_MESSAGE_MAP()
};
