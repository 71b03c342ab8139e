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
// Each dialog is a row of data: its edits, each a number field with the block slot it shows,
// the unit label beside it (the label's unit kind for translational DOFs, and for
// rotational ones) and the range of values it takes. Every edit beside a label is shown and
// typed in the label's unit (the block holds internal units); an edit without a label is a
// plain number. A slot's unit and range follow from the dialog and the DOF, which are
// fixed before the dialog opens.
//
// OK reads the fields the user can reach (shown and enabled), in order: a typed text the
// field does not take, or a value left alone that lies outside the field's range (a new
// block's stiffness of 0), is refused with that field's one message, the focus on it; the
// dialog stays open with everything as typed. Only when every field holds a value it takes
// is the block written (a value left alone keeps every bit) and the dialog ended with IDOK.
// A field hidden or disabled by the layout (the damper's kd of a Maxwell model, kb of a
// Kelvin model; the isolators' opening) is not read: it keeps the block's value, and the
// damper stores 0 for the hidden stiffness. Cancel changes nothing.
#pragma once
#include <vector>
#include "afx/CArray.h"
#include "afx/CGdiObject.h"
#include "common/CCmdNumberFields.h"
#include "db/CTextUnit.h"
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
    DB_CRange range;  // the values it takes (internal units); none: any finite one
  };
  struct Form {
    std::vector<Edit> edits;
  };

  CNLLinkPrtDofDlg(UINT nIDTemplate, const Form& form, CWnd* pParent);
  ~CNLLinkPrtDofDlg() override;

  void SetDof(int nDof) { m_nDof = nDof; }
  int GetDof() const { return m_nDof; }
  void SetRecord(const T_NLLP_D& rec) { m_rec = rec; }
  const T_NLLP_D& GetRecord() const { return m_rec; }
  T_NLLP_BLOCK& Block() { return m_rec.blk[m_nDof]; }

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  BOOL IsRotational() const { return m_nDof >= 3; }
  // Whether the dialog shows the block at all (the isolators' shear springs: Dy, Dz only).
  virtual BOOL ShowsBlock() const { return TRUE; }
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
  // The fields the user can reach hold values they take; 0 after the first one's message.
  BOOL CheckReachable();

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

 private:
  int m_nType = 1;
};

class CNLLinkPrtHookDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtHookDlg)
 public:
  explicit CNLLinkPrtHookDlg(CWnd* pParent = nullptr);
};

class CNLLinkPrtHystDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtHystDlg)
 public:
  explicit CNLLinkPrtHystDlg(CWnd* pParent = nullptr);
};

class CNLLinkPrtLeadDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtLeadDlg)
 public:
  explicit CNLLinkPrtLeadDlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  BOOL ShowsBlock() const override { return m_nDof == 1 || m_nDof == 2; }
};

class CNLLinkPrtFricDlg : public CNLLinkPrtDofDlg {
  DECLARE_DYNAMIC(CNLLinkPrtFricDlg)
 public:
  explicit CNLLinkPrtFricDlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  BOOL ShowsBlock() const override { return m_nDof == 1 || m_nDof == 2; }
};
