/*
 * Runs one creation option panel inside the application's option host, shaped by the Traits it is
 * built with: which tolerance boxes it has, whether it shows a section's material and picture, and
 * whether the split box follows the member type. The host sends the member type and section key
 * through WM_ADVOPT_DLG_CHANGE_DATA, which refills the name combo and the control states. Dlg2Data
 * reads the checks into m_opt, and WriteOptions copies them into the host's records. The target
 * floors come from the radio group (current, selected, all) and are shown in m_editPlan.
 * OnDBUpdate takes them again when the model changes, and m_planChoice keeps the floors the user
 * picked.
 */
#include "creation/CAdvOptMembCreateDlg.h"

#include <cstring>

#include "afx/CDataExchange.h"
#include "afx/CStatic.h"
#include "afx/CWinApp.h"
#include "common/CCmdName.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "creation/CAdvancedOptionDlg_MembCreate.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/CClassSect.h"
#include "db/CDBDoc.h"
#include "db/CDBLib.h"
#include "db/CIntsDlg.h"
#include "db/CToleranceDlg.h"
#include "db/DB_CDataBase.h"
#include "db/DB_CNameProposal.h"
#include "db/MembType.h"
#include "levels/CCmdPlanSelectDlg.h"
#include "properties/CCMSectInfo.h"
#include "creation/AdvOptIds.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"
#include "ui/CMsgDll.h"

IMPLEMENT_DYNAMIC(CAdvOptMembCreateDlg, CInternationalDlg)

BEGIN_MESSAGE_MAP(CAdvOptMembCreateDlg, CInternationalDlg)
  ON_REGISTERED_MESSAGE(CAdvancedOptionDlgBase::WM_ADVOPT_DLG_CHANGE_DATA, &CAdvOptMembCreateDlg::OnChangeData)
  ON_REGISTERED_MESSAGE(CAdvancedOptionDlg_MembCreate::WM_ADVOPTDLG_UPDATE_NAMECOMBO,
                        &CAdvOptMembCreateDlg::OnUpdateNameCombo)
  ON_BN_CLICKED(IDC_ADVOPT_NAME_CHECK, &CAdvOptMembCreateDlg::OnNameCheck)
  ON_BN_CLICKED(IDC_ADVOPT_NAME_CMD, &CAdvOptMembCreateDlg::OnNameCommand)
  ON_BN_CLICKED(IDC_ADVOPT_TARGET_CUR, &CAdvOptMembCreateDlg::OnTargetRadio)
  ON_BN_CLICKED(IDC_ADVOPT_TARGET_SEL, &CAdvOptMembCreateDlg::OnTargetRadio)
  ON_BN_CLICKED(IDC_ADVOPT_TARGET_ALL, &CAdvOptMembCreateDlg::OnTargetRadio)
  ON_BN_CLICKED(IDC_ADVOPT_PLAN_SELECT, &CAdvOptMembCreateDlg::OnPlanSelect)
  ON_BN_CLICKED(IDC_ADVOPT_MERGE, &CAdvOptMembCreateDlg::OnToleranceBox)
  ON_BN_CLICKED(IDC_ADVOPT_SPLIT, &CAdvOptMembCreateDlg::OnToleranceBox)
  ON_BN_CLICKED(IDC_ADVOPT_MERGE_TOL, &CAdvOptMembCreateDlg::OnMergeTolerance)
  ON_BN_CLICKED(IDC_ADVOPT_SPLIT_INTS, &CAdvOptMembCreateDlg::OnCrossSplits)
  ON_BN_CLICKED(IDC_ADVOPT_CROSS_INTS, &CAdvOptMembCreateDlg::OnCrossSplits)
END_MESSAGE_MAP()

namespace {

// Member type, its name kind, and the kind group whose panels know its default name (the
// database library's, DB_DefaultMembName: a member name opened without one takes it too).
const struct {
  // type is a member type code; kind is the distinct power of two that KindOfType maps it to and
  // SetType takes; group is matched against the traits' kindGroup in DefaultName.
  int type;
  int kind;
  const char* group;
} kKinds[] = {
    {MembType::Point, 1, "point"},   {MembType::Column, 2, "point"},          {MembType::Line, 4, "line"},
    {MembType::Beam, 8, "line"},     {MembType::Wall, 16, "line"},            {MembType::Lintel, 32, "line"},
    {MembType::Line204, 64, "line"}, {MembType::SecondaryBeam, 128, "line"}, {MembType::Brace, 256, "line"},
    {MembType::Line208, 512, "line"}, {MembType::Area, 1024, "area"},         {MembType::Slab, 2048, "area"},
    {MembType::Area302, 4096, "area"},
};

constexpr int kBraceType = MembType::Brace;

// Material kinds 1 to 4 and their texts.
const char* const kMatlKeys[] = {"IDS_TM_MEMB_MATL_RC", "IDS_TM_MEMB_MATL_Steel", "IDS_TM_MEMB_MATL_SRC",
                                 "IDS_TM_MEMB_MATL_UserDefined"};

}  // namespace

// The radios are added in order, so the mode indices are 0 current floor, 1 selected floors, 2 all
// floors, as ApplyTargetMode, OnDBUpdate and UpdateCtrlState read them; auto-increment starts off.
CAdvOptMembCreateDlg::CAdvOptMembCreateDlg(const Traits& traits)
    : CInternationalDlg(traits.idd, nullptr), m_traits(traits) {
  for (UINT id : {IDC_ADVOPT_TARGET_CUR, IDC_ADVOPT_TARGET_SEL, IDC_ADVOPT_TARGET_ALL}) m_targetIds.Add(id);
  m_opt.nAutoInc = 0;
}

// m_pPicture belongs to the panel: ShowSectInfo replaces it, and it is freed here (deleting null
// does nothing).
CAdvOptMembCreateDlg::~CAdvOptMembCreateDlg() { delete m_pPicture; }

// Gives 0 for a type the table does not list, and InitNameCombo passes that 0 to SetType as it is.
int CAdvOptMembCreateDlg::KindOfType(int nMembType) {
  for (const auto& k : kKinds)
    if (k.type == nMembType) return k.kind;
  return 0;
}

// Each kind appears in exactly one row, so a kind that belongs to another group, or that no row
// has, gives an empty name. The quotes around the library's default name are removed.
CString CAdvOptMembCreateDlg::DefaultName(int nKind) const {
  for (const auto& k : kKinds)
    if (k.kind == nKind && std::strcmp(k.group, m_traits.kindGroup) == 0) return CMsgDll::RemoveQuote(DB_DefaultMembName(k.type));
  return CString();
}

void CAdvOptMembCreateDlg::DoDataExchange(CDataExchange* pDX) {
  CInternationalDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ADVOPT_NAME, m_cobxName);
  DDX_Control(pDX, IDC_ADVOPT_PLAN, m_editPlan);
}

// The name combo is filled before Data2Dlg sets the checks and states. The name binding and the
// plan choice start afterwards, so the plan choice begins with the floors that ApplyTargetMode has
// already put in the plan edit.
BOOL CAdvOptMembCreateDlg::OnInitDialog() {
  CInternationalDlg::OnInitDialog();
  InitNameCombo();
  OnPrepare();
  if (m_traits.trimToGroup) {
    // The panel ends 4 pixels below its tolerance group.
    if (CWnd* group = GetDlgItem((int)m_traits.trimToGroup)) {
      CRect rcGroup, rcSelf;
      group->GetWindowRect(&rcGroup);
      GetWindowRect(&rcSelf);
      // The height reaches from the panel's top to the group's bottom plus 4: a group ending at
      // screen y 300 under a panel whose top is at 100 gives 204.
      SetWindowPos(nullptr, 0, 0, rcSelf.Width(), rcGroup.bottom - rcSelf.top + 4, SWP_NOMOVE | SWP_NOZORDER);
    }
  }
  Data2Dlg();
  m_input.BindRecord<CClassName>(IDC_ADVOPT_NAME);
  m_dispatch.Hold(&m_input);
  m_planChoice.Choose(PlanKeys());
  // OnDBUpdate hands each update to m_dispatch, which holds the name binding and the plan choice;
  // the callback makes the plan choice take the plan edit's current keys.
  m_dispatch.Hold(m_planChoice, [this] { m_planChoice.Take(PlanKeys()); });
  return TRUE;
}

std::vector<UINT> CAdvOptMembCreateDlg::PlanKeys() const {
  CUIntArray keys;
  m_editPlan.GetSelectedKeyList(keys);
  std::vector<UINT> out;
  for (int i = 0; i < keys.GetSize(); ++i) out.push_back(keys[i]);
  return out;
}

// An update that changed no records does nothing. In selected-floors mode the floors shown are
// those m_planChoice holds after the update. In the other modes the current floor or all floors
// are taken again from the plan table. Leave then receives the keys now shown.
void CAdvOptMembCreateDlg::OnDBUpdate(const DB_CDataBase& db) {
  if (!db.HasUpdateRecords()) return;
  m_dispatch.Dispatch(db);
  if (m_opt.nTargetMode == 1) {
    // The floors picked, as their records now stand.
    CUIntArray keys;
    for (UINT k : m_planChoice.Chosen()) keys.Add(k);
    m_editPlan.SetSelectedKeyList(keys);
  } else {
    ApplyTargetMode();
  }
  m_planChoice.Leave(PlanKeys());
}

// Only the boxes of the panel's tolerance kind are set. ApplyTargetMode reads the mode back from
// the radios and refills the plan edit. UpdateCtrlState runs last, so the enabled states follow
// the checks just set.
void CAdvOptMembCreateDlg::Data2Dlg() {
  CheckDlgButton(IDC_ADVOPT_NAME_CHECK, m_opt.nNameFlag ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_ADVOPT_NAME_AUTOINC, m_opt.nAutoInc ? BST_CHECKED : BST_UNCHECKED);
  CDlgUtil::CtrlRadioSetCheck(this, m_targetIds, m_opt.nTargetMode);
  ApplyTargetMode();
  switch (m_traits.tolerance) {
    case Tolerance::MergeSplit:
      CheckDlgButton(IDC_ADVOPT_MERGE, m_opt.nMerge ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(IDC_ADVOPT_SPLIT, m_opt.nSplit ? BST_CHECKED : BST_UNCHECKED);
      break;
    case Tolerance::Split:
      CheckDlgButton(IDC_ADVOPT_SPLIT, m_opt.nSplit ? BST_CHECKED : BST_UNCHECKED);
      break;
    case Tolerance::CrossSplit:
      CheckDlgButton(IDC_ADVOPT_CROSS_COL, m_opt.nSplitCol ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(IDC_ADVOPT_CROSS_PT, m_opt.nSplitPt ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(IDC_ADVOPT_CROSS_LINE, m_opt.nSplit ? BST_CHECKED : BST_UNCHECKED);
      break;
  }
  UpdateCtrlState();
}

// Always returns 1. A name that trims to blank clears the name flag, so the flag reaches the host
// set only with a non-blank name.
int CAdvOptMembCreateDlg::Dlg2Data() {
  m_opt.nNameFlag = IsChecked(IDC_ADVOPT_NAME_CHECK) ? 1 : 0;
  CString name;
  m_cobxName.GetWindowText(name);
  name = CCmdName::Trim(name);
  m_opt.strName = name;
  if (name.IsEmpty()) m_opt.nNameFlag = 0;
  m_opt.nAutoInc = IsChecked(IDC_ADVOPT_NAME_AUTOINC) ? 1 : 0;
  switch (m_traits.tolerance) {
    case Tolerance::MergeSplit:
      m_opt.nMerge = IsChecked(IDC_ADVOPT_MERGE) ? 1 : 0;
      m_opt.nSplit = IsChecked(IDC_ADVOPT_SPLIT) ? 1 : 0;
      break;
    case Tolerance::Split:
      m_opt.nSplit = IsChecked(IDC_ADVOPT_SPLIT) ? 1 : 0;
      break;
    case Tolerance::CrossSplit:
      m_opt.nSplitCol = IsChecked(IDC_ADVOPT_CROSS_COL) ? 1 : 0;
      m_opt.nSplitPt = IsChecked(IDC_ADVOPT_CROSS_PT) ? 1 : 0;
      m_opt.nSplit = IsChecked(IDC_ADVOPT_CROSS_LINE) ? 1 : 0;
      break;
  }
  return 1;
}

// Writes only the prop fields of the panel's tolerance kind; every other field of prop keeps what
// the host put there. nOption takes m_opt.nConst1.
int CAdvOptMembCreateDlg::WriteOptions(T_ADVOPT_DLG_COMMON_DATA* common, PARAM_MPROP* prop) {
  if (!Dlg2Data()) return 0;
  common->strName = m_opt.strName;
  common->nNameFlag = m_opt.nNameFlag;
  common->nOption = m_opt.nConst1;
  switch (m_traits.tolerance) {
    case Tolerance::MergeSplit:
      prop->nMerge = m_opt.nMerge;
      prop->nSplit = m_opt.nSplit;
      break;
    case Tolerance::Split:
      prop->nSplit = m_opt.nSplit;
      break;
    case Tolerance::CrossSplit:
      prop->nSplitCol = m_opt.nSplitCol;
      prop->nSplitPt = m_opt.nSplitPt;
      prop->nSplit = m_opt.nSplit;
      break;
  }
  return 1;
}

// With no member type yet, the combo is left as it is. When SetType supplies no names, the kind's
// default name becomes the single entry; it is empty for a kind outside the panel's group. The
// first entry is then selected.
void CAdvOptMembCreateDlg::InitNameCombo() {
  if (!m_opt.nMembType) return;
  const int kind = KindOfType(m_opt.nMembType);
  m_cobxName.SetType(kind, 0);
  if (m_cobxName.GetCount() == 0) {
    m_cobxName.ResetContent();
    m_cobxName.AddString(DefaultName(kind));
  }
  m_cobxName.SetCurSel(0);
  m_cobxName.EnableEdit(TRUE);
}

// When no radio is checked (-1), mode 0 is used. Mode 2 shows every floor key. Modes 0 and 1 show
// the current floor, or nothing when the table has no current floor or no model is open.
void CAdvOptMembCreateDlg::ApplyTargetMode() {
  m_opt.nTargetMode = CDlgUtil::CtrlRadioGetCheck(this, m_targetIds);
  if (m_opt.nTargetMode < 0) m_opt.nTargetMode = 0;
  CUIntArray keys;
  if (CClassPlan* p = CmdModelTable<CClassPlan>()) {
    if (m_opt.nTargetMode == 2) {
      p->GetKeyList(keys);
    } else if (UINT cur = p->GetCurPlan()) {
      keys.Add(cur);
    }
  }
  m_editPlan.SetMode(m_opt.nTargetMode);
  m_editPlan.SetSelectedKeyList(keys);
}

// A brace starts with every crossing box unchecked and its point box disabled. Any other type
// splits at columns and lines and keeps the point box unchecked but enabled. Because
// UpdateCtrlState calls this, the three boxes take these values on every state refresh.
void CAdvOptMembCreateDlg::ApplyCrossSplitRule() {
  const bool brace = m_opt.nMembType == kBraceType;
  CheckDlgButton(IDC_ADVOPT_CROSS_COL, brace ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(IDC_ADVOPT_CROSS_PT, BST_UNCHECKED);
  CheckDlgButton(IDC_ADVOPT_CROSS_LINE, brace ? BST_UNCHECKED : BST_CHECKED);
  Enable(IDC_ADVOPT_CROSS_PT, brace ? FALSE : TRUE);
}

// An id that is not one of the panel's controls is ignored.
void CAdvOptMembCreateDlg::Enable(int id, BOOL enable) {
  if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

// Without a member type the states are refreshed only when the traits ask for it. The name box,
// auto-increment and name command follow the name check. The plan button, where the panel manages
// it, is enabled only in mode 1. Each tolerance button follows its own box.
void CAdvOptMembCreateDlg::UpdateCtrlState() {
  if (!m_traits.refreshWithoutType && !m_opt.nMembType) return;
  const BOOL named = IsChecked(IDC_ADVOPT_NAME_CHECK) ? TRUE : FALSE;
  CDlgUtil::CtrlEnableDisable(this, {IDC_ADVOPT_NAME, IDC_ADVOPT_NAME_AUTOINC, IDC_ADVOPT_NAME_CMD}, named);
  if (m_traits.managesPlanButton) Enable(IDC_ADVOPT_PLAN_SELECT, m_opt.nTargetMode == 1 ? TRUE : FALSE);
  switch (m_traits.tolerance) {
    case Tolerance::MergeSplit:
      Enable(IDC_ADVOPT_MERGE_TOL, IsChecked(IDC_ADVOPT_MERGE) ? TRUE : FALSE);
      Enable(IDC_ADVOPT_SPLIT_INTS, IsChecked(IDC_ADVOPT_SPLIT) ? TRUE : FALSE);
      break;
    case Tolerance::Split:
      Enable(IDC_ADVOPT_SPLIT_INTS, IsChecked(IDC_ADVOPT_SPLIT) ? TRUE : FALSE);
      break;
    case Tolerance::CrossSplit:
      ApplyCrossSplitRule();
      break;
  }
  Invalidate(FALSE);
}

// wParam carries the host's T_ADVOPT_DLG_DATA, and null does nothing. A new type refills the name
// combo and, where the traits say so, checks split for every type except a point. A new section
// key redraws the material and picture, but only in panels that show the section.
LRESULT CAdvOptMembCreateDlg::OnChangeData(WPARAM wParam, LPARAM) {
  const auto* data = reinterpret_cast<const T_ADVOPT_DLG_DATA*>(wParam);
  if (!data) return 0;
  if (data->nMembType != m_opt.nMembType) {
    m_opt.nMembType = data->nMembType;
    InitNameCombo();
    if (m_traits.splitFollowsType) {
      m_opt.nSplit = m_opt.nMembType != MembType::Point ? 1 : 0;
      CheckDlgButton(IDC_ADVOPT_SPLIT, m_opt.nSplit ? BST_CHECKED : BST_UNCHECKED);
    }
  }
  if (m_traits.showsSection && data->nSectKey != m_opt.nSectKey) {
    m_opt.nSectKey = data->nSectKey;
    ShowSectInfo();
  }
  UpdateCtrlState();
  return 0;
}

// With auto-increment checked, the name box takes the next name after its text when
// CDBLib::GetNextMembName supplies one; otherwise the text stays.
LRESULT CAdvOptMembCreateDlg::OnUpdateNameCombo(WPARAM, LPARAM) {
  CString text, next;
  m_cobxName.GetWindowText(text);
  if (IsChecked(IDC_ADVOPT_NAME_AUTOINC) && CDBLib::GetNextMembName(text, next)) m_cobxName.SetWindowText(next);
  return 0;
}

// The command is posted to the main window, so it runs after this click returns; with no main
// window, nothing is sent.
void CAdvOptMembCreateDlg::OnNameCommand() {
  CWinThread* thread = AfxGetThread();
  CWnd* main = thread ? thread->GetMainWnd() : nullptr;
  if (main && main->GetSafeHwnd()) main->PostMessage(WM_COMMAND, ID_ADVOPT_NAME_COMMAND, 0);
}

void CAdvOptMembCreateDlg::OnTargetRadio() {
  ApplyTargetMode();
  UpdateCtrlState();
}

// Cancel keeps the keys as they were and OK takes the dialog's picked keys; either way the keys
// are written back to the plan edit.
void CAdvOptMembCreateDlg::OnPlanSelect() {
  CUIntArray keys;
  m_editPlan.GetSelectedKeyList(keys);
  CCmdPlanSelectDlg dlg(nullptr);
  dlg.SetSelectedPlanKeys(keys);
  if (dlg.DoModal() == IDOK) {
    keys.RemoveAll();
    dlg.GetSelectedPlanKeys(keys);
  }
  m_editPlan.SetSelectedKeyList(keys);
}

// Both dialogs store what they take themselves; their answers are not used here.
void CAdvOptMembCreateDlg::OnMergeTolerance() {
  CToleranceDlg dlg(nullptr);
  dlg.DoModal();
}

void CAdvOptMembCreateDlg::OnCrossSplits() {
  CIntsDlg dlg(nullptr);
  dlg.DoModal();
}

BOOL CAdvOptMembCreateDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
    // Straight to the control, past the dialog's default OK and Cancel.
    ::SendMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
    return TRUE;
  }
  return CInternationalDlg::PreTranslateMessage(pMsg);
}

// A missing key, table or record clears both the material text and the picture. Material kinds 1
// to 4 show their texts and any other shows nothing. The old bitmap is freed on every call. A
// shape with no bitmap id, or a bitmap that fails to load, leaves the picture empty and m_pPicture
// null.
void CAdvOptMembCreateDlg::ShowSectInfo() {
  CWnd* matl = GetDlgItem(IDC_ADVOPT_MATL);
  auto* pic = dynamic_cast<CStatic*>(GetDlgItem(IDC_ADVOPT_SECT_PIC));
  auto clear = [&] {
    if (matl) matl->SetWindowText("");
    if (pic) pic->SetBitmap(nullptr);
  };
  const UINT key = m_opt.nSectKey;
  CClassSect* sect = CmdModelTable<CClassSect>();
  T_SECT_D rec;
  rec.Initialize();
  if (!key || !sect || !sect->Exist(key) || !sect->Get(key, rec)) {
    clear();
    return;
  }
  if (matl) matl->SetWindowText(rec.iMatlType >= 1 && rec.iMatlType <= 4 ? CmdText(kMatlKeys[rec.iMatlType - 1]) : "");
  delete m_pPicture;
  m_pPicture = nullptr;
  UINT id = 0;
  if (CCMSectInfo::GetBitmapIDFromShapeName(rec.iType, rec.Part1.strShape, id) && id) {
    m_pPicture = new CBitmap;
    if (m_pPicture->LoadBitmap(id)) {
      if (pic) pic->SetBitmap(*m_pPicture);
      return;
    }
    delete m_pPicture;
    m_pPicture = nullptr;
  }
  if (pic) pic->SetBitmap(nullptr);
}
