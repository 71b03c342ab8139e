// The composite material dialog of the SRC section page: the engineer chooses the section's
// steel-reinforced-concrete material by number or by name (only "SRC" materials are
// offered) and sees, read-only, what it is made of: the design code and grade of its steel
// and of its concrete, Es/Ec and Ds/Dc (each 0 when the concrete's value is 0). A key that
// names no "SRC" material shows empty codes and grades and ratios of 0.
//
// The caller sets the material key (m_nMatlKey) before DoModal and reads it when DoModal
// returns IDOK. OK is refused with "IDS_CMD_SECT_SRC_MATL_NOT_SRC" (the dialog stays open)
// while the number names no "SRC" material of the model. Cancel leaves the caller's key
// as it was. The dialog writes nothing to the model.
//
// The material chosen is held by its record while the dialog is open (common/CCmdInput.h):
// a renumber elsewhere moves it, name and number; a material that goes leaves no choice, OK
// tells it once ("IDS_CMD_CHOSEN_ITEMS_GONE_s") and stays, and an undo that brings it back
// chooses it again; a new material taking its number is never chosen.
#pragma once
#include "afx/CEdit.h"
#include "common/CCmdInput.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CCobxMatl.h"
#include "view/CEditMatl.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgMove.h"

class CCMSectItemSrcCheckDlg : public CDlgMove, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CCMSectItemSrcCheckDlg)

 public:
  explicit CCMSectItemSrcCheckDlg(CWnd* pParent = nullptr);
  ~CCMSectItemSrcCheckDlg() override;

  BOOL OnInitDialog() override;

  UINT m_nMatlKey;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSelChangeName();
  void OnUpdateNumber();
  void OnBtnOK();
  // The choice follows the transaction; the display shows the material chosen then.
  void OnDBUpdate(const DB_CDataBase& db) override;

  // Shows the material of a key: its codes, grades and ratios, or the empty display when
  // the key names no "SRC" material.
  void ShowMatl(UINT nKey);

  CEditMatl m_editNumber;
  CCobxMatl m_cbName;
  CEdit m_editSteelCode;
  CEdit m_editSteelGrade;
  CEdit m_editConcCode;
  CEdit m_editConcGrade;
  CEdit m_editEsEc;
  CEdit m_editDsDc;
  CCmdInput m_input{this};
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
