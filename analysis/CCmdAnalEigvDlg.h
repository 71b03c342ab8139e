// Eigenvalue analysis control: the method (subspace iteration or Lanczos), how many
// frequencies (automatic by the mass participation sum, or a number), the subspace
// parameters, the cap on the number of modes and the directions whose participation is
// controlled. It edits a copy of the model's one T_EIGV_D (defaults when the model has
// none); OK stores it, as stored then with what the user changed laid over it
// (CmdEditsToWrite; nothing changed: nothing written), with the plain CClassEigv::Add, outside the undo history.
//
// The mode-limit group lies below the visible area in the template and is moved up into
// the place of the subspace parameter box; the two are never shown together.
//
// Number fields (CCmdNumberFields, the record's declarations): the frequency count,
// iteration count, subspace size and maximum number of modes (whole numbers not below 0;
// their spins step from 0 to 1000, a count typed beyond is stored as typed), the tolerance
// (a real above 0, shown "%g") and the mass participation sum (a whole number of percent,
// 0 to 100). A field the user did not change keeps its stored value bit for bit.
//
// Rules of OK, the dialog open and nothing stored when refused:
// - a count or a tolerance typed as a text its field cannot take (letters, "2O", an empty
//   text, a count below 0, a fraction or one past an int, a tolerance not above 0 or too
//   big to hold) is told with the field's one message, the focus on it; a stored one
//   outside its range left as it was passes as stored;
// - a changed mass participation sum (read in automatic mode only: its edit is disabled
//   otherwise) must be one its field takes: one that is no whole number (letters, a
//   fraction, an empty text) is told with "IDS_WG_CMD_EIGV_INPUT_ERROR_NOT_INTEGER", one
//   outside 0 to 100 with the field's one message, the focus on it;
// - DX or DY must be controlled ("IDS_CMD_EIGV_MPF_DIR_ERROR"), whichever method.
// A stored type 1 (vectors per load case, not offered here) stays 1 unless a method radio
// is clicked; the vectors per nonlinear-link DOF (no control) are kept.
//
// In the document's model-check mode 8 the texts of the frequency count and of the mass
// participation edit and label are red.
#pragma once
#include "afx/CArray.h"
#include "common/CCmdNumberFields.h"
#include "db/T_EIGV_D.h"
#include "db/T_NLLP_D.h"
#include "ui/CDlgMove.h"

class CCmdAnalEigvDlg : public CDlgMove, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCmdAnalEigvDlg)

 public:
  explicit CCmdAnalEigvDlg(CWnd* pParent = nullptr);

  const T_EIGV_D& GetRecord() const { return m_eigv; }

  // For other modules: the number of eigenvectors the record asks for.
  static int GetNumEigv(const T_EIGV_D& rec);
  // Nonlinear degrees of freedom of the placed links (their properties' '1' flags).
  static int CalcEigvNlnkForceVectors();
  static BOOL GetNllp(UINT key, T_NLLP_D& rec);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnAnaltypeRadio();
  void OnAutoRadio();
  void OnMaxNumOfFreq();

  void Data2Dlg();
  void InitCtrls();
  void EnableDisableCtrls();
  int GetAnalType() const;
  BOOL Dlg2Data();

  T_EIGV_D m_eigv;
  T_EIGV_D m_read;  // the record as the dialog read it
  BOOL m_bTypeChosen = FALSE;  // a method radio was clicked

  DECLARE_MESSAGE_MAP()
};
