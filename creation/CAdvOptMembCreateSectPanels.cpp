#include "creation/CAdvOptMembCreateSectPanels.h"

#include <cmath>

#include "afx/AfxMessageBox.h"
#include "afx/CComboBox.h"
#include "afx/CDataExchange.h"
#include "common/CmdText.h"
#include "creation/AdvOptIds.h"
#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"
#include "db/T_PONT_D.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

BEGIN_MESSAGE_MAP(CAdvOptMembCreateSectDlg, CAdvOptMembCreateDlg)
  ON_BN_CLICKED(IDC_ADVOPT_DIR_BETA, &CAdvOptMembCreateSectDlg::OnDirection)
  ON_BN_CLICKED(IDC_ADVOPT_DIR_REF, &CAdvOptMembCreateSectDlg::OnDirection)
  ON_REGISTERED_MESSAGE(CMouseEdit2::WM_MOUSEEDITENTER2, &CAdvOptMembCreateSectDlg::OnRefEnter)
END_MESSAGE_MAP()

namespace {
using T = CAdvOptMembCreateDlg::Tolerance;
// idd, kind group, tolerance group, refresh without type, manages 17356, split follows the
// type, shows the section, trimmed to group.
const CAdvOptMembCreateDlg::Traits kColumn{IDD_ADVOPT_MEMB_COLUMN, "point", T::MergeSplit, true, true, true, true,
                                           IDC_ADVOPT_TOL_GROUP};
const CAdvOptMembCreateDlg::Traits kBeam{IDD_ADVOPT_MEMB_BEAM, "line", T::CrossSplit, false, true, false, true, 0};
const CAdvOptMembCreateDlg::Traits kWall{IDD_ADVOPT_MEMB_WALL, "line", T::CrossSplit, false, true, false, true, 0};
const CAdvOptMembCreateDlg::Traits kBrace{IDD_ADVOPT_MEMB_BRACE, "line", T::CrossSplit, false, true, false, true,
                                          IDC_ADVOPT_TOL_GROUP2};

const char* const kBetaItems[] = {"0", "45", "90", "135", "180"};
const struct {
  const char* key;
  int data;
} kIEnds[] = {{"IDS_WG_CMD_ADVOPT_MEMBER_BRTR_TOP", 0},
              {"IDS_WG_CMD_ADVOPT_MEMBER_BRTR_BOTTOM", 1},
              {"IDS_WG_CMD_ADVOPT_MEMBER_BRTR_SNAP_POINT", 2}};

}  // namespace

CAdvOptMembCreateSectDlg::CAdvOptMembCreateSectDlg(const Traits& traits, Kind kind)
    : CAdvOptMembCreateDlg(traits), CCmdNumberFields(this), m_kind(kind) {
  if (HasDirection()) {
    for (UINT id : {IDC_ADVOPT_DIR_BETA, IDC_ADVOPT_DIR_REF}) m_dirIds.Add(id);
    for (UINT id : {IDC_ADVOPT_BETA, IDC_ADVOPT_BETA_UNIT}) m_betaIds.Add(id);
    for (UINT id : {IDC_ADVOPT_REF, IDC_ADVOPT_REF_UNIT}) m_refIds.Add(id);
    m_editRef.SetParamType(1, 3, 0);
  }
}

CAdvOptMembCreateColumnDlg::CAdvOptMembCreateColumnDlg() : CAdvOptMembCreateSectDlg(kColumn, COLUMN) {}
CAdvOptMembCreateBeamDlg::CAdvOptMembCreateBeamDlg() : CAdvOptMembCreateSectDlg(kBeam, BEAM) {}
CAdvOptMembCreateWallDlg::CAdvOptMembCreateWallDlg() : CAdvOptMembCreateSectDlg(kWall, WALL) {}
CAdvOptMembCreateBrTrDlg::CAdvOptMembCreateBrTrDlg() : CAdvOptMembCreateSectDlg(kBrace, BRACE) {}

int CAdvOptMembCreateSectDlg::BetaId() const { return m_kind == BEAM ? IDC_ADVOPT_BEAM_BETA : IDC_ADVOPT_BETA; }

void CAdvOptMembCreateSectDlg::DoDataExchange(CDataExchange* pDX) {
  CAdvOptMembCreateDlg::DoDataExchange(pDX);
  if (HasDirection()) {
    DDX_Control(pDX, IDC_ADVOPT_REF, m_editRef);
    DDX_Control(pDX, IDC_ADVOPT_REF_UNIT, m_unitRef);
    m_editRef.SetEnterNotifyWindow(this);
  }
}

void CAdvOptMembCreateSectDlg::OnPrepare() {
  if (m_kind == WALL) return;
  auto* beta = dynamic_cast<CComboBox*>(GetDlgItem(BetaId()));
  if (beta)
    for (const char* item : kBetaItems) beta->AddString(item);
  // The panel reads the angle itself (no commit button): when its options are read, and on
  // Return in the angle. A text that is no number leaves the angle as it was, without a
  // word; a number beyond a full turn either way (or too big to hold) is refused with the
  // field's message, and the options are not handed over. The angle goes to new members.
  SetCommitId(0);
  SetStoredValues(FALSE);
  BindEdit(BetaId(), m_sect.dBeta,
           CCmdNumberRule::Real(UNIT_ANGLE, DB_CRange::Angle(), "%g").Says({.policy = {.passesOverNoNumber = true}}),
           m_kind == BEAM ? CCmdFieldLabel(IDC_ADVOPT_BEAM_BETA_LABEL) : CCmdFieldLabel(IDC_ADVOPT_DIR_BETA));
  if (HasDirection()) m_unitRef.SetUnitType(UNIT_LENGTH);
  if (m_kind == BRACE) {
    if (auto* iend = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ADVOPT_IEND)))
      for (const auto& e : kIEnds) CDlgUtil::CobxAddItem(iend, CmdText(e.key), (DWORD_PTR)e.data);
    // Neither bound to the record nor handed over.
    Enable(IDC_ADVOPT_TENSION, FALSE);
    Enable(IDC_ADVOPT_GAP, FALSE);
  }
  if (HasDirection() && beta) {
    // The reference point stands on the Beta angle's line of the direction group.
    CRect rcBeta, rcRef;
    beta->GetWindowRect(&rcBeta);
    GetDlgItem(IDC_ADVOPT_REF)->GetWindowRect(&rcRef);
    CDlgUtil::CtrlMoveDistY(this, m_refIds, rcBeta.top - rcRef.top, TRUE);
  }
}

void CAdvOptMembCreateSectDlg::Data2Dlg() {
  switch (m_kind) {
    case BEAM:
      ShowEdit(IDC_ADVOPT_BEAM_BETA);
      break;
    case WALL:
      CheckDlgButton(IDC_ADVOPT_TRANSFER, m_sect.nTransfer ? BST_CHECKED : BST_UNCHECKED);
      break;
    case BRACE:
      CDlgUtil::CobxSetCurSelItemData(dynamic_cast<CComboBox*>(GetDlgItem(IDC_ADVOPT_IEND)), (DWORD_PTR)m_sect.nIEnd);
      [[fallthrough]];
    case COLUMN: {
      CDlgUtil::CtrlRadioSetCheck(this, m_dirIds, m_sect.nDirMode ? 1 : 0);
      ShowEdit(IDC_ADVOPT_BETA);
      const double origin[3] = {0, 0, 0};
      const double ref[3] = {m_sect.dRefX, m_sect.dRefY, m_sect.dRefZ};
      m_refText.Put(m_editRef, m_sect.nDirMode == 0 ? origin : ref);
      break;
    }
  }
  CAdvOptMembCreateDlg::Data2Dlg();
}

BOOL CAdvOptMembCreateSectDlg::ReadRefPoint() {
  if (!m_editRef.m_hWnd || !m_editRef.GetModify()) return TRUE;
  CString text;
  m_editRef.GetWindowText(text);
  double xyz[3];
  const CCmdNumberRule::Verdict verdict = m_refText.Judge(text, xyz);
  if (verdict == CCmdNumberRule::NOT_NUMBER || verdict == CCmdNumberRule::EMPTY) return TRUE;
  if (verdict != CCmdNumberRule::TAKEN) {
    return RefuseField(IDC_ADVOPT_REF,
                       m_refText.GetRule().RefusalMessage(CCmdFieldLabel(IDC_ADVOPT_DIR_REF).Resolve(this)));
  }
  m_sect.dRefX = xyz[0];
  m_sect.dRefY = xyz[1];
  m_sect.dRefZ = xyz[2];
  return TRUE;
}

BOOL CAdvOptMembCreateSectDlg::ReadDirection() {
  // The angle or the reference point, whichever the direction shows.
  const bool direction = HasDirection() && CDlgUtil::CtrlRadioGetCheck(this, m_dirIds) == 1;
  if (m_kind != WALL && !direction) return ReadEdit(BetaId());
  return direction ? ReadRefPoint() : TRUE;
}

BOOL CAdvOptMembCreateSectDlg::PreTranslateMessage(MSG* pMsg) {
  const BOOL bReturn = pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
  const HWND target = bReturn ? pMsg->hwnd : nullptr;
  const BOOL handled = CAdvOptMembCreateDlg::PreTranslateMessage(pMsg);
  // Return in the angle reads it (a refusal told now); the reference point's edit keeps
  // Return for itself and tells the panel (OnRefEnter).
  if (target && m_hWnd && m_kind != WALL) {
    const CWnd* beta = GetDlgItem(BetaId());
    if (beta && (target == beta->m_hWnd || beta->IsChild(CWnd::FromHandle(target)))) ReadDirection();
  }
  return handled;
}

LRESULT CAdvOptMembCreateSectDlg::OnRefEnter(WPARAM, LPARAM) {
  ReadDirection();
  return 0;
}

int CAdvOptMembCreateSectDlg::Dlg2Data() {
  // A number the angle or the point cannot take is told, and nothing is read.
  if (!ReadDirection()) return 0;
  const bool direction = HasDirection() && CDlgUtil::CtrlRadioGetCheck(this, m_dirIds) == 1;
  CAdvOptMembCreateDlg::Dlg2Data();
  switch (m_kind) {
    case BEAM:
      break;
    case WALL:
      m_sect.nTransfer = IsChecked(IDC_ADVOPT_TRANSFER) ? 1 : 0;
      break;
    case BRACE: {
      auto* iend = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ADVOPT_IEND));
      const DWORD_PTR data = CDlgUtil::CobxGetItemDataByCurSel(iend);
      if (data <= 2) m_sect.nIEnd = (int)data;
      [[fallthrough]];
    }
    case COLUMN:
      m_sect.nDirMode = direction ? 1 : 0;
      break;
  }
  return 1;
}

int CAdvOptMembCreateSectDlg::WriteOptions(T_ADVOPT_DLG_COMMON_DATA* common, PARAM_MPROP* prop) {
  if (!CAdvOptMembCreateDlg::WriteOptions(common, prop)) return 0;
  if (m_kind == BEAM) prop->dBeta = m_sect.dBeta;
  if (m_kind == WALL) prop->nTransfer = m_sect.nTransfer;
  if (HasDirection()) {
    prop->nDirMode = m_sect.nDirMode;
    prop->dBeta = m_sect.dBeta;
    prop->dRefX = m_sect.dRefX;
    prop->dRefY = m_sect.dRefY;
    prop->dRefZ = m_sect.dRefZ;
  }
  if (m_kind == BRACE) {
    prop->nTension = m_sect.nTension;
    prop->dGap = m_sect.dGap;
    prop->nIEnd = m_sect.nIEnd;
  }
  return 1;
}

void CAdvOptMembCreateSectDlg::UpdateCtrlState() {
  CAdvOptMembCreateDlg::UpdateCtrlState();
  if (!HasDirection() || (!m_traits.refreshWithoutType && !m_opt.nMembType)) return;
  const bool ref = IsChecked(IDC_ADVOPT_DIR_REF);
  CDlgUtil::CtrlShowHide(this, m_betaIds, ref ? FALSE : TRUE);
  CDlgUtil::CtrlShowHide(this, m_refIds, ref ? TRUE : FALSE);
}
