// The model control dialog: design-code set, structural material and structure system,
// the stiffness factors of middle beams (Bk; edge beams show (1 + Bk) / 2) and coupling
// beams, the height class, the automatic base support, beam-column rigid zones, the main
// mesh sizes and the coupling of internal node freedoms; wall openings in their own
// dialog. It edits a working copy of the model's one T_MCTL_D (the library's defaults when
// the model has none); OK writes the record as stored then with the fields the user changed
// in the copy laid over it (CmdEditsToWrite), with one CClassMctl::TR_Add, and nothing when
// the user changed nothing; the sub-dialogs change the copy only, so Cancel writes nothing
// whatever they confirmed. The
// rigid-zone details keep their own record (CEtcPzefDlg).
//
// The structure list follows the code set and the material: the older codes offer 0 to 10
// but 7; the 2010 codes offer 0 to 10 but 7 for material 0, 101 to 104 for material 1, 201
// to 205 for materials 2 and 3. Every rebuild selects the list's second entry. Structure
// codes 0 and 8 force height class A and disable B.
//
// Bk ([1, 2]), the coupling-beam factor ([0.3, 1]) and the five mesh sizes (0 or above, in
// the current length unit) are number fields (CCmdNumberFields, the record's declarations);
// the edge-beam edit shows (1 + Bk) / 2 of the Bk typed, blank while it is no Bk.
//
// OK is refused, with a message and the focus on the control, when no material or no
// structure is selected (a stored code the list does not offer), then when a changed
// number is one its field does not take, in the order Bk, coupling beam, mesh sizes: a Bk
// outside [1, 2] (or no number) "IDS_WG_CMD_MC_ERROR_Input_Value_is_Invalid", a coupling-beam
// factor outside [0.3, 1] "IDS_WG_CMD_MC_ERROR_LintelBeam_Value_is_Invalid"
// (levels/CmdModelCtrlFactors.h), a mesh size its field's one message; a number left
// alone keeps its stored value bit for bit. A
// write the database refuses is told (common/CCmdWrite.h) and keeps the dialog open.
//
// While open the dialog follows the record written elsewhere (an undo or a redo included):
// every control shows the record as stored but those its user changed (common/CCmdInput.h:
// a change is judged against the value it replaced), and the code set and wall openings
// its sub-dialogs changed stay the user's; the structure list is the one the material and
// code set shown offer.
#pragma once
#include "afx/CArray.h"
#include "afx/CComboBox.h"
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CTextUnit.h"
#include "db/T_MCTL_D.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgMove.h"

class CClassMctl;

class CModelCtrlDlg : public CDlgMove, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CModelCtrlDlg)

 public:
  explicit CModelCtrlDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // Record into the controls (1), controls into the working copy (1 when accepted).
  int Data2Dlg();
  int Dlg2Data();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitCtrl();
  void SetMtypCombo();
  void SetStypCombo(int nMatl);
  void SetStypCombo_sub();
  void SetStypCombo_sub2010(int nMatl);
  void OnChangeCode();

  void OnChangeCmdCtrCoeEdt();
  void OnCmdAutoconstChk();
  void OnCmdPanelZoneChk();
  void OnCmdPanelZoneBtn();
  void OnCmdWallOpeningBtn();
  void OnCmdUsedCodeBtn();
  void OnChangeMaterialType();
  void OnChangeStructureType();
  void OnDBUpdate(const DB_CDataBase& db) override {
    if (m_hWnd) m_dispatch.Dispatch(db);
  }

 private:
  // The record as stored now, shown where the user changed nothing.
  void FollowRecord();
  void ShowCodeName();
  // Height class B is offered but for structures 0 and 8.
  void EnableClassB();
  void FillStructures(const int* codes, int n);
  void ShowEdgeBeam(double bk);

  enum { MESH_COUNT = 5 };
  T_MCTL_D m_mctl;
  T_MCTL_D m_read;  // as last read
  CUIntArray m_classRadios;
  CComboBox m_cobxMatl;
  CComboBox m_cobxStruct;
  int m_nShownMatl = -1;  // the material the structure list and the base choice were set for
  CTextUnit m_textMesh[MESH_COUNT];
  CCmdInput m_input{this, this};
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
