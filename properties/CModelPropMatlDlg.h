// The material editor: one T_MATL_D of the model's material table. The engineer picks the
// type (RC, Steel, SRC, User Defined), a design code and a grade from the material
// standards (CMatlDB), sees or types the analysis values and strengths of each column and
// sets the damping ratio. OK writes and closes; Apply writes and stays open. Each write is
// one transaction: TR_Add in add mode (a key in use is refused by the table, never
// replaced), TR_Modify (old key, new key, record) in edit mode, of the record as stored
// then with what the user changed laid over it (CmdEditsToWrite; nothing changed under the
// same key: nothing written).
//
// Columns: the steel column (steel code and grade, E, Poisson ratio, thermal coefficient,
// unit weight, fak, fa) and the concrete column (code, grade, the four values, fck, ftk,
// fc, ft). Steel and SRC keep sub-material 1 in the steel column, RC and User in the
// concrete column; SRC keeps its concrete (sub-material 2) in the concrete column. A column
// with a code takes its values from the standards (read-only edits; OK reads the standards
// again); with "None" they are typed. User Defined takes the typed concrete column.
//
// Values are shown in the current units of their kinds, in the formats "%.4e" (E, thermal
// coefficient), "%g" (Poisson ratio) and "%.4g" (unit weight, strengths), and read back in
// those units; a text left as it was shown gives back the value it showed, every digit.
//
// Modes, fixed before DoModal: add (alone: the number proposed, PropNewKey.h; SetMatlID: a key of
// the opener's) and edit (SetModifyData). The material edited is held by its record while
// the editor is open: renumbered elsewhere, the editor writes it under its new number (the
// number edit shows it unless the user typed one); deleted elsewhere, OK and Apply are
// refused ("IDS_CMD_GRID_WRITE_REFUSED") until an undo brings it back, and a new material
// that took its number is never written in its place. A new material opens as RC with the default
// concrete code of the preferences and damping 0.05. Apply in add mode moves on to the next
// free key with the same type, codes, grades and values and an empty name; in edit mode
// further writes modify the record under the key just written.
//
// The name follows the grade ("C30", for SRC "concrete/steel": "C30/Q345") until the
// engineer types a name that is no grade name; emptying it makes it follow again. OK with
// an empty name takes the own column's grade (SRC refuses).
//
// The number (a whole number from 1 to DB_MAX_KEY), the damping ratio and the typed properties of
// both columns (the analysis record's declarations: E above 0, Poisson's ratio 0 to 0.5...,
// in current units and their formats) are number fields (CCmdNumberFields) read first by OK
// and Apply; a read-only column (values of a standard) is not read, and a value left alone
// keeps every bit.
//
// Refusals leave the record and the other controls as they were: a number that is no whole
// number from 1 to DB_MAX_KEY ("IDS_WG_CMD_MP_ERROR_Invalid_Material_ID"), any other changed
// number field its field does not take (the field's one message), the edit focused; an SRC material, or
// one whose grade is empty, without a name ("IDS_WG_CMD_MP_ERROR_Missing_Material_Name"); a
// code and grade the standards do not hold
// ("IDS_WG_CMD_MP_ERROR_Invalid_Standard_and_Grade_Name"); a write the
// table refuses, told by its reason with the control concerned focused: a number another
// material holds, the number of a material members are made of, a name another material
// has (Apply C50, then OK with the same grade), a value outside what the table takes
// (E, Poisson ratio, unit weight, damping: the message gives the interval in the current
// unit). A stored code missing from the standards is told when the editor opens (steel,
// concrete, user: each against the list its combo offers) and cleared.
#pragma once
#include <string>

#include "afx/CArray.h"
#include "afx/CComboBox.h"
#include "afx/CEdit.h"
#include "afx/CStatic.h"
#include "common/CCmdHeldItems.h"
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "common/CCmdWrite.h"
#include "db/CClassMatl.h"
#include "common/CmdRecordEdits.h"
#include "db/CTextUnit.h"
#include "db/T_MATL_D.h"
#include "ui/CCobxAutoFill.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgMove.h"
#include "ui/CFoldGroupBox_Cross.h"

class CBitmap;
class CClassMatl;
class CMatlDB;

class CModelPropMatlDlg : public CDlgMove, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CModelPropMatlDlg)

 public:
  explicit CModelPropMatlDlg(CWnd* pParent = nullptr);
  ~CModelPropMatlDlg() override;

  void SetModifyData(UINT nKey, const T_MATL_D& matl);
  void SetMatlID(UINT nKey);

  UINT GetOldKey() const { return m_nOldKey; }
  BOOL IsAutoChangeName() const { return m_bAutoChangeName; }

  // Type index (0 "S", 1 "C", 2 "SRC", 3 "U") of a type code, 0 for any other code; the
  // code of an index, empty outside 0 to 3.
  static int GetTypeIndex(const CString& type);
  static CString GetTypeCode(int index);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCmdBtnApply();
  void OnSelchangeCmdMpItemType();
  // The chosen type's codes, grades, values and picture.
  void ShowType();
  void OnSelchangeCmdMpItemCode();
  void OnSelchangeCmdMpItemCode2();
  // The user's choice of a code: the one shown chosen again changes nothing.
  void OnChooseSteelCode();
  void OnChooseConcCode();
  void OnChangeSteelGrade();
  void OnChangeConcGrade();
  void OnChangeName();

  void InitCtrl();
  void Data2Dlg();
  BOOL Dlg2Data();
  BOOL Apply();
  void GetDefaultCode();
  static BOOL IsExistInCodeList(const CString& code, const CStringArray& list);
  void CheckCode();
  void SetUnitType();
  void SetTypeCombo();
  void ChangeBitmap(int index);
  void ChangeDlgCtrls();
  void SetFrameName();
  void SetSteelCode();
  void SetConcrCode();
  void SetCode(CComboBox& combo, const char* kind);
  void SetNameCombo(CComboBox& combo, const CString& type, const CString& code);
  // Column 0 steel, 1 concrete.
  void SetAnalData(int column, const T_MATL_ANALYSIS& anal);
  BOOL GetAnalData(int column, T_MATL_ANALYSIS& anal);
  BOOL GetAnalDataFromDB(int column, T_MATL_ANALYSIS& anal);
  BOOL GetSteelData(const CString& code, const CString& grade, T_MATL_ANALYSIS& anal) const;
  BOOL GetConcrData(const CString& code, const CString& grade, T_MATL_ANALYSIS& anal) const;
  void SetAutoChangeNameFlag(const CString& type, const CString& name);

  UINT m_nMatlKey;
  UINT m_nOldKey;
  T_MATL_D m_matl;
  T_MATL_D m_read;  // the record given to modify
  BOOL m_bModify;
  BOOL m_bPresetKey;
  BOOL m_bAutoChangeName;
  CString m_strDefSteelCode;
  CString m_strDefConcCode;
  CString m_strSrcSteelCode;
  CString m_strSrcConcCode;
  CBitmap* m_pTypeBitmap;
  CUIntArray m_aSteelCtrlIDs;
  CUIntArray m_aConcCtrlIDs;
  CUIntArray m_aSteelPropIDs;
  CUIntArray m_aConcPropIDs;

  CComboBox m_cobxType;
  CComboBox m_cobxSteelCode;
  CComboBox m_cobxConcCode;
  CCobxAutoFill m_cobxSteelGrade;
  CCobxAutoFill m_cobxConcGrade;
  CStatic m_stPicture;
  CFoldGroupBox_Cross m_boxProp;
  CEdit m_editSteel[6];  // E, Poisson, thermal, unit weight, fak, fa
  CEdit m_editConc[8];   // E, Poisson, thermal, unit weight, fck, ftk, fc, ft
  T_MATL_ANALYSIS m_anal[2];  // the values the steel (0) and concrete (1) columns show
  CTextUnit m_textUnit[7];

 private:
  const CMatlDB* MatlDB() const;
  // The own column: 0 (steel) for Steel and SRC, 1 (concrete) for RC and User.
  int OwnColumn() const;
  T_MATL_ALL& ConcTarget();
  void SetPropsReadOnly(int column, BOOL bReadOnly);
  void EnableProps(int column, BOOL bEnable);
  CString ComboText(CComboBox& combo) const;
  void FollowGrade();
  BOOL ReadColumn(int column, T_MATL_ANALYSIS& anal);
  // Dlg2Data's reading of everything but the number fields; 0 after a refusal.
  BOOL ReadRecord();
  // The checked write of rec (common/CCmdWrite.h): a refusal told in the editor's words,
  // the control concerned focused.
  CCmdWrite WriteOf(const T_MATL_D& rec);
  // The edit that shows a field of the record (path as the table names it) for a type;
  // 0 for a field no edit shows.
  static UINT FieldControl(const std::string& path, const CString& type);

  // What the user typed that a change of type leaves alone (the number).
  CCmdInput m_input{this, this};
  // The material edited, held by its record (edit mode): a renumber elsewhere moves it (and
  // the number shown, while the user left it alone); one that goes is written no more, nor
  // is a new material that took its number.
  void OnDBUpdate(const DB_CDataBase& db) override;
  void EditRecord(UINT key);
  CCmdHeldItems<int> m_edited = CCmdHeldItems<int>::Of<CClassMatl>();
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
