// The six small dialogs that edit the nonlinear parameters of one degree of freedom (DOF) of
// a force-type link property: the viscoelastic damper, the gap (also the axial and
// rotational springs of the two isolators), the hook, the hysteretic system and the shear
// springs of the lead rubber bearing and friction pendulum isolators.
//
// The opener (the link property editor) gives the DOF index (0 Dx ... 5 Rz), for the gap
// dialog the force property type, and the parameter sub-record in the DOF's block of the
// record image (SetRecord); on IDOK it takes the block back (GetRecord). Nothing is written
// to the database.
//
// Each dialog is a row of data: its edits, each a number field with the block slot it shows
// and the unit label beside it (the label's unit kind for translational DOFs, and for
// rotational ones). The range of values each takes is the record's: the rule of the slot
// in the dialog's sub-record (NllpRules.h, NllpSlotOf), to which the table holds the block
// of a nonlinear DOF. Every edit beside a label is shown and typed in the label's unit (the
// block holds internal units); an edit without a label is a plain number. A slot's unit and
// range follow from the dialog and the DOF, which are fixed before the dialog opens.
//
// OK reads the fields the user can reach (shown and enabled), in order: a typed text the
// field does not take, or a value left alone that lies outside the field's range (a new
// block's stiffness of 0), is refused with that field's message, the focus on it; the
// dialog stays open with everything as typed. The messages are the dialog's own, one a
// check, in the order of the checks:
// - damper: kd below 0 "IDS_CMD_NLNK_Error_DamperStiffness" (checked, and read, whatever
//   the model, also while the Maxwell layout hides it), Cd not above 0
//   "IDS_CMD_NLNK_Error_Damping", s not above 0 "IDS_CMD_NLNK_Error_DampingExponent", kb not
//   above 0 while the model is not Kelvin "IDS_CMD_NLNK_Error_BraceStiffness", V0 not above
//   0 "IDS_CMD_NLNK_Error_ReferenceVelocity";
// - gap and hook: k not above 0 "IDS_WG_CMD_ETC_Error_Stiffness_gt_zero", o below 0 (a plain
//   gap, a hook) "IDS_WG_CMD_ETC_Error_Open_cannot_negative_value";
// - hysteretic system and lead rubber bearing: k as the gap, Fy not above 0
//   "IDS_WG_CMD_ETC_Error_Error_YieldStrength", r outside 0 to 1
//   "IDS_WG_CMD_ETC_Error_PostYieldRatio", (hysteretic) s below 1
//   "IDS_WG_CMD_ETC_Error_YieldingExponent";
// - friction pendulum: k not above 0 "IDS_WG_CMD_ETC_Error_Stiffness_greater_than_zero", us
//   or uf not above 0 "IDS_WG_CMD_ETC_Error_Friction_Coefficient_greater_than_zero", the rate
//   parameter below 0 "IDS_WG_CMD_ETC_Error_Rate_Parameter_have_not_negative_value", the
//   radius below 0 "IDS_WG_CMD_ETC_Error_RS_Surface_have_not_negative_value".
// A text that is no number gets the field's one message; a and b take any number. Only
// when every field holds a value it takes is the block written (a value left alone keeps
// every bit) and the dialog ended with IDOK. A field hidden or disabled by the layout (kb
// of a Kelvin model; the isolators' opening) is not read: it keeps the block's value, and
// the damper stores 0 for its hidden stiffness. Cancel changes nothing.
#pragma once
#include <vector>
#include "afx/CArray.h"
#include "afx/CGdiObject.h"
#include "common/CCmdNumberFields.h"
#include "db/CTextUnit.h"
#include "db/NllpRules.h"
#include "db/T_NLLP_D.h"
#include "ui/CDlgMove.h"

class CNLLinkPrtDofDlg : public CDlgMove, public CCmdNumberFields {
  DECLARE_DYNAMIC(CNLLinkPrtDofDlg)

 public:
  struct Edit {
    UINT edit;
    int slot;        // the block's value it shows
    UINT label;      // its unit label, 0 for none
    int kindT, kindR;
    CCmdFieldSays says = {};  // its own messages, and what becomes of it (read while disabled)
  };
  struct Form {
    std::vector<Edit> edits;
  };

  CNLLinkPrtDofDlg(UINT nIDTemplate, const Form& form, CWnd* pParent);
  ~CNLLinkPrtDofDlg() override;

  void SetDof(int nDof) { m_nDof = nDof; }
  void SetRecord(const T_NLLP_D& rec) { m_rec = rec; }
  const T_NLLP_D& GetRecord() const { return m_rec; }
  T_NLLP_BLOCK& Block() { return m_rec.blk[m_nDof]; }

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  BOOL IsRotational() const { return m_nDof >= 3; }
  // Whether the dialog shows the block at all (the isolators' shear springs: Dy, Dz only).
  virtual BOOL ShowsBlock() const { return TRUE; }
  // The sub-record the dialog edits, whose slots' rules its fields keep.
  virtual NllpForm SubRecord() const = 0;
  // Called with the block's values as read and taken, before they are stored (the damper
  // puts its model in and clears its hidden stiffness).
  virtual void BeforeStore(std::vector<double>& values) { (void)values; }
  void ShowBlock();
  // The rule of an edit of the form on this DOF.
  CCmdNumberRule RuleOf(const Edit& e) const;
  // Shows bitmap nBitmap in picture control nCtl (0: none); the bitmap lives with the dialog.
  void SetPicture(UINT nCtl, UINT nBitmap);

  const Form& m_form;
  T_NLLP_D m_rec;
  int m_nDof = 0;

 private:
  double m_values[NLLP_BLOCK_VALUES] = {};  // the fields' values, by block slot
  std::vector<CTextUnit*> m_labels;
  std::vector<CBitmap*> m_pictures;
};

class CNLLinkPrtViscDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtViscDlg)
 public:
  explicit CNLLinkPrtViscDlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  NllpForm SubRecord() const override { return NLLP_FORM_DAMPER; }
  void BeforeStore(std::vector<double>& values) override;
  // Lays the rows out for the model of the radios and shows its pictures; the hidden
  // row's edit is disabled too.
  void ChangeDamperModel();
  void ShowDamperModelPictures(int nModel);
  void OnModel() { ChangeDamperModel(); }

 private:
  CUIntArray m_modelRadios;
  DECLARE_MESSAGE_MAP()
};

class CNLLinkPrtGapDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtGapDlg)
 public:
  explicit CNLLinkPrtGapDlg(CWnd* pParent = nullptr);
  // 1 gap, 4 lead rubber bearing isolator, 5 friction pendulum system isolator.
  void SetPropertyType(int nType) { m_nType = nType; }
  BOOL OnInitDialog() override;

 protected:
  // The values are shown after the dialog has adapted itself to the isolators.
  BOOL ShowsBlock() const override { return FALSE; }
  // An isolator's axial and rotational springs hold a stiffness only.
  NllpForm SubRecord() const override {
    return m_nType == 4 || m_nType == 5 ? NLLP_FORM_ISOLATOR_SPRING : NLLP_FORM_GAP;
  }

 private:
  int m_nType = 1;
};

class CNLLinkPrtHookDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtHookDlg)
 public:
  explicit CNLLinkPrtHookDlg(CWnd* pParent = nullptr);

 protected:
  NllpForm SubRecord() const override { return NLLP_FORM_HOOK; }
};

class CNLLinkPrtHystDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtHystDlg)
 public:
  explicit CNLLinkPrtHystDlg(CWnd* pParent = nullptr);

 protected:
  NllpForm SubRecord() const override { return NLLP_FORM_HYSTERETIC; }
};

class CNLLinkPrtLeadDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtLeadDlg)
 public:
  explicit CNLLinkPrtLeadDlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  BOOL ShowsBlock() const override { return m_nDof == 1 || m_nDof == 2; }
  NllpForm SubRecord() const override { return NLLP_FORM_LRB_SHEAR; }
};

class CNLLinkPrtFricDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtFricDlg)
 public:
  explicit CNLLinkPrtFricDlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  BOOL ShowsBlock() const override { return m_nDof == 1 || m_nDof == 2; }
  NllpForm SubRecord() const override { return NLLP_FORM_FPS_SHEAR; }
};
