// The thickness editor: the number, the plate thickness (with eleven preset values, in
// metres, offered in the current length unit) and the name of one T_THIK_D of the model's
// thickness table. OK writes and closes; Apply writes and stays open. Each write is one
// transaction: TR_Add (key, record) in add mode, TR_Modify (old key, new key, record) in
// edit mode, of the record as stored then with what the user changed laid over it
// (CmdEditsToWrite; nothing changed under the same key: nothing written); the type and the second thickness are carried through (the stored ones in
// edit mode; a new record is a plain plate, type 0), the name as typed (not trimmed, may be
// empty).
//
// Modes, fixed before DoModal: add (alone, under the number proposed, PropNewKey.h; SetThikID
// under a key of the opener's) and edit (SetModifyData). Apply in add mode moves on to the
// next free key with the same thickness and its automatic name; in edit mode further
// writes modify the record under the key just written.
//
// Name following: in add mode every change of the thickness text names the record after
// the thickness (CSectUtil::AutoFillThikName; an empty name leaves the name edit as it
// is); an edited record keeps its name. Thickness and key are shown and read in current
// units (the thickness in the current length unit).
//
// The number (a whole number from 1 to DB_MAX_KEY) and the thickness (the record's "thick1", in the
// current length unit) are number fields (CCmdNumberFields) that OK and Apply read; a field
// left alone keeps its value bit for bit. The size tolerance is the preferences' least
// valid size, read afresh at every check.
//
// As the thickness is typed: a number below minus the size tolerance is told at once
// ("IDS_CMD_MP_Thickness_must_be_positive") and the edit shows 0, with the focus; 0 and
// any text that is no number pass until OK.
//
// Refusals on OK or Apply, in this order, each leaving the record as it was and the
// dialog open, the focus on the edit concerned: a thickness not at least the size
// tolerance, typed or left as shown ("IDS_CMD_MP_Thickness_must_be_positive"; the edit
// shows 0), before any other field is read; a number that names no key, not a whole
// number from 1 to DB_MAX_KEY ("IDS_CMD_MP_Error_Invalid_ID"); a thickness that is no number
// ("IDS_CMD_MP_Error_Invalid_InOut_Plane", the text kept); a thickness above the largest
// size (the field's one message); a transaction the table refuses, told by its reason with
// the focus on the number when the number is the cause: a number another thickness has
// ("IDS_CMD_THIK_NUMBER_IN_USE_u"), a new number for a thickness that members have
// ("IDS_CMD_THIK_NUMBER_HELD_u": its number cannot change, nothing was saved, keep the
// number to save the rest), else "IDS_CMD_THIK_NOT_WRITTEN".
#pragma once
#include "afx/CArray.h"
#include "common/CCmdNumberFields.h"
#include "db/CTextUnit.h"
#include "db/T_THIK_D.h"
#include "properties/CCMSizeEdit.h"
#include "ui/CDlgMove.h"

class CClassThik;

class CModelPropThikDlg : public CDlgMove, public CCmdNumberFields {
  DECLARE_DYNAMIC(CModelPropThikDlg)

 public:
  explicit CModelPropThikDlg(CWnd* pParent = nullptr);

  void SetModifyData(UINT nKey, const T_THIK_D& thik);
  void SetThikID(UINT nKey);

  UINT GetThikKey() const { return m_nThikKey; }
  UINT GetOldKey() const { return m_nOldKey; }

  // The eleven preset thicknesses, metres.
  static constexpr double kPresets[11] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1};

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCmdBtnApply();
  void OnChangeCmdThickEdit();

  void InitControl();
  void DataToDlg();
  BOOL DlgToData();
  void SetUnitType();
  // Steps shared by OK and Apply: DlgToData (the fields, then the tolerance) and the
  // transaction.
  BOOL Write();
  double GetSizeTolerance() const;
  // The thickness field with the tolerance of now: what OK takes, what typing refuses.
  CCmdNumberRule ThicknessRule() const;
  // Whether the thickness, typed or left as shown, is a number below the size tolerance.
  BOOL IsThicknessBelowTolerance();
  void BindThickness();

  UINT m_nThikKey;
  UINT m_nOldKey;
  T_THIK_D m_thik;
  T_THIK_D m_read;  // the record given to modify, or as last written
  BOOL m_bModify;
  BOOL m_bPresetKey;
  BOOL m_bReady;
  CUIntArray m_aThikCtrlIDs;  // the thickness edit and its unit label

  CCMSizeEdit m_editThick;
  CTextUnit m_textUnit;

  DECLARE_MESSAGE_MAP()
};
