// The link property editor: one nonlinear link property (T_NLLP_D) - name, description,
// application type (element or force) and property type, weight or mass, and per degree of
// freedom (DOF) the linear part (flag, effective stiffness and damping) and, for force-type
// links, the nonlinear part (flag and parameters, edited in the DOF dialogs of
// CNLLinkPrtDofDlg.h).
//
// Add mode (the default) writes a new record with TR_Add, on OK or on Apply (which keeps
// the editor open in add mode; a second Apply of the same name is refused by the table).
// Modify mode (SetModifyData before DoModal) rewrites the record found by the name the
// stored record of its key has, so a renamed property keeps its key, with the record as
// stored then and what the user changed laid over it (CmdEditsToWrite; nothing changed:
// nothing written); Apply is disabled.
// DoModal gives IDOK when OK wrote the record, IDCANCEL otherwise.
//
// Rules kept here:
// - The number fields: the weight (force), the mass, each DOF's stiffness and damping (by
//   DOF, translational or rotational kinds) and the Dy and Dz shear-spring distances (plain
//   ratios). Each is shown and typed in its label's unit and takes what the record's field
//   declares (T_NLLP_D: weight, mass, stiffness and damping not negative, distances 0 to
//   1); a value left alone keeps every bit. The stiffness, damping and distance edits are
//   read and stored also while disabled (a DOF that is off, a dashpot's stiffness, a
//   spring's damping, the distances without a shear-spring location): what the edit holds
//   is stored. The mass is read only while "使用质量" is checked; otherwise 0 is stored.
// - OK and Apply check, in this order, and tell the first failure with its own message,
//   the focus on a refused number field: the mass ("IDS_CMD_NLNK_Error_Mass" below 0), the
//   weight ("IDS_CMD_NLNK_Error_Weight" below 0), the name (kept without the blanks
//   around it, CCmdName; blank: "IDS_CMD_NLNK_Error_BlankPropertyName", a control
//   character: CCmdName::kControlKey; after the two, so that a number field's
//   refusal is its own in a new property as well), a linear DOF, then per DOF from Dx to
//   Rz its stiffness
//   ("IDS_CMD_NLNK_Error_Effective_Stiffness" below 0), its shear-spring distance (Dy, Dz:
//   "IDS_CMD_NLNK_Error_Spring_Location" outside 0 to 1) and its damping; then a nonlinear
//   DOF for force-type links and the friction pendulum's DOFs. A text that is no number gets
//   its field's one message. Nothing is written on a failure. A transaction the table
//   refuses is told once, in the table's words (common/CCmdWrite.h): a name another
//   property has (an add, or a rename to it) with the focus on the name, a property
//   another window deleted, a parameter of a nonlinear DOF that its block's rule refuses
//   (NllpRules.h: a DOF ticked nonlinear whose parameters were never given), named as
//   "Dx Cd" with what it takes, the focus on the DOF's parameters button. The controls
//   keep what was typed.
// - An element-type record of property type 3 or 4 (no entry offers them) keeps its type
//   while no entry of the list is chosen.
// - Changing the application or the property type starts every DOF afresh (flags cleared,
//   stiffness 0, parameters initialised, distances 0.5); damping texts stay.
// - The mass field shows the record's mass when the record uses it, and once the user
//   checks "使用质量" while the field holds nothing typed.
// - The editor does not follow changes of the table while it is open.
#pragma once
#include "afx/CArray.h"
#include "afx/CComboBox.h"
#include "common/CCmdNumberFields.h"
#include "db/CTextUnit.h"
#include "db/T_NLLP_D.h"
#include "ui/CDlgMove.h"
#include "ui/CDBUpdateConnector.h"

class CClassNllp;

class CNLLinkPrtItemDlg : public CDlgMove, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CNLLinkPrtItemDlg)

 public:
  explicit CNLLinkPrtItemDlg(CWnd* pParent = nullptr);

  // Modify mode on a copy of the stored record of key.
  void SetModifyData(UINT key, const T_NLLP_D& rec);
  const T_NLLP_D& GetRecord() const { return m_rec; }

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Record to controls; does nothing when the force property type lies outside 0 to 5.
  void Data2Dlg();
  // Controls to a fresh record, then the checks; 1 when it may be written.
  int Dlg2Data();
  // Dlg2Data, then the transaction; 1 when it succeeded.
  int SaveRecord();
  void FillPropertyTypes(int nAppType);
  void SetHeadings(int nAppType);
  void UpdateDofControls();
  void UpdateHingeButton();
  void OnChangePropertyType();
  void OnChangeApplicationType();
  // The user's choices of the types: the one shown chosen again changes nothing.
  void OnChoosePropertyType();
  void OnChooseApplicationType();
  void OnApply();
  void OnHinge();
  void OnUseMass();
  void OnShearLocation();
  void OnLinearCheck(UINT nID);
  void OnNonlinearCheck(UINT nID);
  void OnDofProperties(UINT nID);
  // Opens the DOF dialog of the current property type for dof; IDOK keeps its parameters.
  void EditDof(int dof);

 private:
  // The check boxes and radios into the members, and back.
  void ReadChecks();
  void WriteChecks();
  void InitWorking(int dof);
  void EnableDofGroup(int dof, BOOL bEnable);
  void EnableDistances();
  // Binds the number fields (once, the controls made).
  void BindNumbers();
  int Selection() const;
  // The property type the combo shows, -1 for none.
  int ShownType() const;

  int m_nAppType = 0;
  int m_lin[NLLP_DOF_COUNT] = {};
  int m_nl[NLLP_DOF_COUNT] = {};
  CClassNllp* m_pTable = nullptr;
  UINT m_key = 0;
  T_NLLP_D m_rec;
  T_NLLP_D m_read;  // the record given to modify
  T_NLLP_VD m_vd[NLLP_DOF_COUNT];
  T_NLLP_GAP m_gap[NLLP_DOF_COUNT];
  T_NLLP_HOOK m_hook[NLLP_DOF_COUNT];
  T_NLLP_HS m_hs[NLLP_DOF_COUNT];
  T_NLLP_LRBI m_lrbi[NLLP_DOF_COUNT];
  T_NLLP_FPSI m_fpsi[NLLP_DOF_COUNT];
  int m_nCurType = 0;
  int m_nShownType = -1;  // the property type the DOF values were set up for
  BOOL m_bModify = FALSE;
  int m_nOpenedElemType = 0;  // the element type the record had when the editor opened

  CComboBox m_cbType;
  CTextUnit m_textWeight, m_textMass;
  CTextUnit m_textStiff[NLLP_DOF_COUNT], m_textDamp[NLLP_DOF_COUNT];
  // The number fields' values (internal units).
  double m_weight = 0.0, m_mass = 0.0, m_dist[2] = {0.5, 0.5};
  double m_stiff[NLLP_DOF_COUNT] = {}, m_damp[NLLP_DOF_COUNT] = {};

  DECLARE_MESSAGE_MAP()
};
