/*
 * Builds the editor's tabs from the page-kind table, passes OK, Apply, Calculate and tab changes
 * to the page on show, and keeps every page's keys on the section being edited. OnInitDialog
 * builds the pages, picks the tab, then in edit mode holds the section's key (EditSection) and
 * registers a mirror on the section class. Each database update is fed into m_edited and then
 * FollowEdited moves the pages' keys. OK and Apply first ask TellEditedGone and stop while the
 * held section is missing; a successful Apply hands the applied page's keys to every page and
 * holds the section again under them.
 */
#include "properties/CCMSectItemDlg.h"

#include "afx/AfxMessageBox.h"
#include "common/CCmdWrite.h"
#include "common/CmdText.h"
#include "db/CClassSect.h"
#include "db/CSectUtil.h"
#include "properties/CCMSectItemBase.h"
#include "properties/CCMSectItemReg.h"
#include "properties/CCMSectItemSrc.h"
#include "properties/CCMSectItemVal.h"
#include "res/resource.h"

BEGIN_MESSAGE_MAP(CCMSectItemDlg, CDlgMove)
  ON_BN_CLICKED(IDC_SECT_ITEM_APPLY, &CCMSectItemDlg::OnBtnApply)
  ON_BN_CLICKED(IDC_SECT_ITEM_CALC, &CCMSectItemDlg::OnBtnCalc)
  ON_NOTIFY(TCN_SELCHANGING, IDC_SECT_ITEM_TAB, &CCMSectItemDlg::OnSelChanging)
  ON_NOTIFY(TCN_SELCHANGE, IDC_SECT_ITEM_TAB, &CCMSectItemDlg::OnSelChange)
END_MESSAGE_MAP()

namespace {

const char* const kNoPage = "IDS_CMD_ERR_No_Dialog_page_for_section";
const char* const kCannotShow = "IDS_WG_CMD_SEC_ERROR_CAN_NOT_SHOW_DLG";

// Page kinds (CSectUtil::GetSectTypeNo) that have a page: its tab title, its template and
// the builder that makes it. A page's own file fills its builder in here.
struct PageKind {
  int nKind;
  const char* title;
  UINT nTemplate;
  CCMSectItemDlg::PAGE_NEW pfnNew;
};
// Not const, so SetPageBuilder can swap a builder in place; kinds 1 and 2 share one template and
// one builder, and kind 4 has no row, so HasPage(4) is FALSE.
PageKind s_kinds[] = {
    {1, "IDS_WG_CMD_SEC_MATL_TYPE_RC", 14032, &CCMSectItemReg::NewPage},     // SetMatlKind (1)
    {2, "IDS_WG_CMD_SEC_MATL_TYPE_STEEL", 14032, &CCMSectItemReg::NewPage},  // SetMatlKind (2)
    {3, "IDS_WG_CMD_SEC_ITEM_SRC", 14034, &CCMSectItemSrc::NewPage},
    {5, "IDS_WG_CMD_SEC_ITEM_VALUE", 14026, &CCMSectItemVal::NewPage},
};

// Kind of a value page: Calculate is disabled on it.
constexpr int kValueKind = 5;
// The SRC tab is added in add mode only when a builder for this kind is registered.
constexpr int kSrcKind = 3;

// Linear search: the first row of the kind, or nullptr for a kind without a row.
PageKind* FindKind(int nKind) {
  for (PageKind& k : s_kinds)
    if (k.nKind == nKind) return &k;
  return nullptr;
}


}  // namespace

CCMSectItemDlg::CCMSectItemDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_SECT_ITEM, pParent), m_bModify(0), m_bSectID(0), m_nKey(0), m_nMode(0) {}

CCMSectItemDlg::~CCMSectItemDlg() = default;

// NULL comes back both for a kind outside the table and for a kind whose previous builder was
// NULL.
CCMSectItemDlg::PAGE_NEW CCMSectItemDlg::SetPageBuilder(int nKind, PAGE_NEW pfnNew) {
  PageKind* k = FindKind(nKind);
  if (!k) return nullptr;
  PAGE_NEW old = k->pfnNew;
  k->pfnNew = pfnNew;
  return old;
}

BOOL CCMSectItemDlg::HasPage(int nKind) {
  const PageKind* k = FindKind(nKind);
  return k && k->pfnNew;
}

void CCMSectItemDlg::SetModifyData(UINT nKey, const T_SECT_D& sect) {
  m_nKey = nKey;
  m_sect = sect;
  m_bModify = 1;
}

void CCMSectItemDlg::SetSectID(UINT nKey) {
  m_nKey = nKey;
  m_bSectID = 1;
}

CCMSectItemBase* CCMSectItemDlg::GetPage(int i) const { return dynamic_cast<CCMSectItemBase*>(m_tab.GetTab(i)); }

CCMSectItemBase* CCMSectItemDlg::CurrentPage() const {
  if (!m_tab.m_hWnd) return nullptr;
  const int sel = m_tab.GetCurSel();
  return sel < 0 ? nullptr : GetPage(sel);
}

// m_aKind grows in step with the tabs, so m_aKind[i] is the kind of tab i for EnableCalc and
// OnInitDialog; e.g. editing a value section gives kinds 1, 2, 5.
BOOL CCMSectItemDlg::SetDialogPageList() {
  CArray<int, int> kinds;
  kinds.Add(1);
  kinds.Add(2);
  if (m_bModify) {
    const int k = CSectUtil::GetSectTypeNo(m_sect.iType, m_sect.iMatlType);
    if (k != 1 && k != 2) kinds.Add(k);
  } else if (HasPage(kSrcKind)) {
    kinds.Add(kSrcKind);
  }
  for (INT_PTR i = 0; i < kinds.GetSize(); ++i) {
    const PageKind* kind = FindKind(kinds[i]);
    CCMSectItemBase* page = kind && kind->pfnNew ? kind->pfnNew(kind->nKind) : nullptr;
    // Stops at the first kind without a page; tabs built before it stay in the control, and
    // OnInitDialog then closes the dialog.
    if (!page) return FALSE;
    page->SetMode(m_nMode);
    m_tab.AddTab(page, CmdText(kind->title), kind->nTemplate, 1);
    m_aKind.Add(kind->nKind);
    // Mode and keys are given before the page is first shown, since a page reads them when it
    // starts.
    if (m_bModify) page->SetModifyData(m_nKey, m_sect);
    if (m_bSectID) page->SetSectID(m_nKey);
  }
  return TRUE;
}

void CCMSectItemDlg::CloseWithMessage(const char* key) {
  AfxMessageBox(CmdText(key));
  SendMessage(WM_CLOSE);
}

BOOL CCMSectItemDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_btnCalc.SubclassDlgItem(IDC_SECT_ITEM_CALC, this);
  m_tab.SubclassDlgItem(IDC_SECT_ITEM_TAB, this);
  if (!SetDialogPageList()) {
    CloseWithMessage(kNoPage);
    return TRUE;
  }
  m_tab.SetPlaceHolder(IDC_PLACEHOLDER);

  // Add mode shows tab 0; edit mode the first tab of the section's kind, e.g. a kind-2 section
  // shows tab 1.
  int show = 0;
  if (m_bModify) {
    const int k = CSectUtil::GetSectTypeNo(m_sect.iType, m_sect.iMatlType);
    show = -1;
    for (INT_PTR i = 0; i < m_aKind.GetSize() && show < 0; ++i)
      if (m_aKind[i] == k) show = (int)i;
    if (show < 0) {
      CloseWithMessage(kNoPage);
      return TRUE;
    }
  }
  // A tab that cannot be shown is only told: the dialog stays open.
  if (!m_tab.ShowTab(show)) AfxMessageBox(CmdText(kCannotShow));
  EnableCalc(show);
  if (m_bModify) EditSection(m_nKey);
  // Each update of the section class is first followed by m_edited, then FollowEdited runs once.
  m_dispatch.AddMirror(
      {CClassSect::m_nClassID}, [this](const DB_CDataBase& db, const DB_CUpdateRecord& u) { m_edited.Follow(db, u); },
      [this] { FollowEdited(); });
  return TRUE;
}

void CCMSectItemDlg::OnDBUpdate(const DB_CDataBase& db) {
  // Updates arriving while the dialog has no window are dropped.
  if (m_hWnd) m_dispatch.Dispatch(db);
}

void CCMSectItemDlg::EditSection(UINT nKey) {
  // Drops what was held before, so only this key is followed and any earlier waiting state ends.
  m_edited.Clear();
  m_edited.Add(nKey, 0);
}

// Each page modifies the section where it now lives; a number edit the user left alone
// shows its new number.
void CCMSectItemDlg::FollowEdited() {
  // E.g. section 5 renumbered to 8 elsewhere: a page at 5 whose number edit is untouched gets new
  // and old key 8; a page whose new key is 12 keeps 12 and modifies from 8.
  const std::vector<UINT> live = m_edited.Live();
  if (!m_bModify || live.empty()) return;
  for (int i = 0; i < m_tab.GetTabCount(); ++i) {
    CCMSectItemBase* p = GetPage(i);
    if (!p || p->GetOldKey() == live.front()) continue;
    if (p->GetNewKey() == p->GetOldKey() && !(p->GetSafeHwnd() && p->IsEditChanged(IDC_SECT_ITEM_NUMBER)))
      p->SetNewKey(live.front());
    p->SetOldKey(live.front());
  }
  m_nKey = live.front();
}

// Told as a write of a section gone is told (its key), whether or not a new section took
// its number since.
BOOL CCMSectItemDlg::TellEditedGone() {
  // Waiting means the held section is not in the table now; TRUE makes OK and Apply return at
  // once.
  if (!m_bModify || !m_edited.HasWaiting()) return FALSE;
  AfxMessageBox(CmdText("IDS_CMD_SECT_GONE_u", m_edited.Items().front().key));
  return TRUE;
}

void CCMSectItemDlg::EnableCalc(int nTab) {
  // m_aKind is indexed by tab; only the value kind turns Calculate off.
  if (m_btnCalc.m_hWnd) m_btnCalc.EnableWindow(m_aKind[nTab] != kValueKind);
}

BOOL CCMSectItemDlg::PreTranslateMessage(MSG* pMsg) {
  // FALSE lets the key go to the focused control instead of the dialog's default OK or Cancel
  // handling.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) return FALSE;
  return CDlgMove::PreTranslateMessage(pMsg);
}

void CCMSectItemDlg::OnOK() {
  if (TellEditedGone()) return;
  CCMSectItemBase* page = CurrentPage();
  // The dialog ends with IDOK only when the page reports its save done.
  if (page && page->OnParentOK()) CDialog::OnOK();
}

void CCMSectItemDlg::OnBtnApply() {
  if (TellEditedGone()) return;
  CCMSectItemBase* page = CurrentPage();
  if (!page || !page->OnParentApply()) return;
  // The applied page's old key is where the section now lives, so that key is held from here on.
  if (m_bModify) EditSection(page->GetOldKey());
  // In edit mode the section now lives under the applied page's key: every page edits it
  // there (else a renumbering Apply would leave the other pages modifying a key that is
  // gone).
  for (int i = 0; i < m_tab.GetTabCount(); ++i) {
    CCMSectItemBase* p = GetPage(i);
    if (!p) continue;
    p->SetNewKey(page->GetNewKey());
    if (m_bModify) p->SetOldKey(page->GetOldKey());
  }
}

void CCMSectItemDlg::OnBtnCalc() {
  if (CCMSectItemBase* page = CurrentPage()) page->OnParentCalc();
}

void CCMSectItemDlg::OnSelChanging(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  // The result is ignored and *pResult stays 0: leaving a tab is never refused.
  if (CCMSectItemBase* page = CurrentPage()) page->Dlg2Data();
}

void CCMSectItemDlg::OnSelChange(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  const int sel = m_tab.GetCurSel();
  // No selection leaves Calculate as it was.
  if (sel >= 0) EnableCalc(sel);
}
