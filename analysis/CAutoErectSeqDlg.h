// The automatic erection sequence: how many stories each automatically generated
// construction stage adds (1 to 100, the spin's range), a number field (CCmdNumberFields,
// the record's declaration) that Apply and Return read. It edits the model's one T_ERSQ_D (defaults when the model has none).
// Apply, and Return, write the record with one undoable CClassErsq::TR_Add (the record as
// stored then with what the user changed laid over it, CmdEditsToWrite; nothing when the
// user changed nothing) and keep the dialog open; Close ends it with IDCANCEL whatever was
// applied.
//
// Refusals, the dialog open and nothing written: a changed increment that is no whole
// number from 1 to 100 (the field's one message, the focus on the edit; nothing is
// clamped); a record the table refuses, or no document or table
// ("IDS_CMD_ERSQ_ERROR_Cannot_Save").
#pragma once
#include "afx/CStatic.h"
#include "common/CCmdNumberFields.h"
#include "db/T_ERSQ_D.h"
#include "ui/CDlgMove.h"
#include "ui/CEditSpinEx.h"

class CBitmap;
class CClassErsq;

class CAutoErectSeqDlg : public CDlgMove, public CCmdNumberFields {
  DECLARE_DYNAMIC(CAutoErectSeqDlg)

 public:
  explicit CAutoErectSeqDlg(CWnd* pParent = nullptr);
  ~CAutoErectSeqDlg() override;

  const T_ERSQ_D& GetRecord() const { return m_ersq; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Apply (and Return): writes the increment; the dialog stays open.
  void OnOK() override;
  void OnCloseBtn();

  void Data2Dlg();
  BOOL Dlg2Data();

  CEditSpinEx m_editIncrement;
  CStatic m_stPicture;
  T_ERSQ_D m_ersq;
  T_ERSQ_D m_read;  // as read when the dialog opened, or last written

 private:
  CBitmap* m_pPicture = nullptr;

  DECLARE_MESSAGE_MAP()
};
