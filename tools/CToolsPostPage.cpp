/*
 * Shows one element of the analysis database in a property list, or swaps the list for the force
 * controls, and keeps that element in m_nShownKey and as the view's only element selection. An
 * element arrives from the tool window (ShowObjectAttr) or as a number typed into the edit
 * (ApplyInputNumber, reached by the command tool's run message and by the view toggle).
 * FillMembAttrList reads the record and dispatches on its type through kElemFills to FillElement.
 * The list is refilled after the attribute control's change codes, after a model transaction
 * (OnModelChanged) and after the analysis model is rebuilt, which is detected by its contents
 * serial (FollowAnalysisModel). The page's only write is a deletion through m_ctrl, bracketed by
 * m_bWriting so that OnModelChanged leaves the refill to the control's notice.
 */
#include "tools/CToolsPostPage.h"

#include <initializer_list>

#include "afx/AfxMessageBox.h"
#include "afx/AfxMessageQueue.h"
#include "afx/CDataExchange.h"
#include "afx/CWinApp.h"
#include "common/CmdShowText.h"
#include "common/CmdText.h"
#include "db/CClassPMemb.h"
#include "db/CDBDoc.h"
#include "db/MembType.h"
#include "db/T_PMEMB_D.h"
#include "db/CViewCtrl.h"
#include "res/resource.h"
#include "tools/AttrPageShared.h"
#include "tools/CToolsDlg.h"
#include "ui/CStringParser.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

IMPLEMENT_DYNAMIC(CToolsPostPage, CDlgChild)

UINT CToolsPostPage::WM_PROPLIST_POST_DEL = RegisterWindowMessageA("ID_PROPLIST_POST_DEL");

BEGIN_MESSAGE_MAP(CToolsPostPage, CDlgChild)
  ON_BN_CLICKED(IDC_TOOLS_POST_CLOSE, &CToolsPostPage::OnClickedClose)
  ON_BN_CLICKED(IDC_TOOLS_POST_TOGGLE, &CToolsPostPage::OnAttrForceToggle)
  ON_REGISTERED_MESSAGE(CToolsPostPage::WM_PROPLIST_POST_DEL, &CToolsPostPage::OnDeleteAttrData)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_CHANGED, &CToolsPostPage::OnPropChanged)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_CHANGE_VALUE, &CToolsPostPage::OnPropChangeValue)
  ON_MESSAGE(WM_MEMBDATACTRL_CHANGED, &CToolsPostPage::OnAttrDataChanged)
  ON_REGISTERED_MESSAGE(CCommandTool2::WM_CMDTOOL_RUN_COMMAND, &CToolsPostPage::OnCmdToolRunCommand)
END_MESSAGE_MAP()

namespace {

// The force view, in the order it is shown and hidden.
constexpr UINT kForceCtrls[] = {
    IDC_TOOLS_POST_FORCE_LC_LABEL, IDC_TOOLS_POST_FORCE_LC,      IDC_TOOLS_POST_FORCE_EQ,
    IDC_TOOLS_POST_FORCE_EQ_VAL,   IDC_TOOLS_POST_FORCE_SFD,     IDC_TOOLS_POST_FORCE_SFD_VAL,
    IDC_TOOLS_POST_FORCE_BMD,      IDC_TOOLS_POST_FORCE_BMD_VAL, IDC_TOOLS_POST_FORCE_DEFORM,
    IDC_TOOLS_POST_FORCE_DEFORM_VAL,
};

// The data-change codes that refill the shown element.
constexpr int kRefillCodes[] = {214, 217, 218, 219, 220, 221, 222, 229, 230, 400};

// The delete requests: the label of the current row gives the code, among the rows the
// shown-list kinds of the entry allow, first match in this order.
constexpr unsigned Kinds(std::initializer_list<int> kinds) {
  // Each kind sets bit k of the mask: Kinds({LIST_COLUMN, LIST_WALL}) is (1<<3)|(1<<6) = 0x48. The
  // kinds in use run from 3 to 8, so they fit in an unsigned.
  unsigned bits = 0;
  for (int k : kinds) bits |= 1u << k;
  return bits;
}
using P = CToolsPostPage;
constexpr unsigned kColWall = Kinds({P::LIST_COLUMN, P::LIST_WALL});
constexpr unsigned kBeams = Kinds({P::LIST_BEAM, P::LIST_SBEAM});
constexpr unsigned kSlab = Kinds({P::LIST_SLAB});
constexpr unsigned kBrace = Kinds({P::LIST_BRACE});
struct DeleteMap {
  const char* label;
  int code;
  unsigned kinds;
};
// The first entry whose translated label equals the current row's name and whose mask holds the
// shown kind's bit gives the code. For example, the moment-factor row deletes ATRUP_MOMENT_FACT on
// a beam or secondary-beam list, but the same label on a column list matches no entry.
constexpr DeleteMap kDeleteMap[] = {
    {"IDS_CMD_ATTR_MEMB_SLAB_EDGE", ATRUP_SLAB_EDGE, kSlab},
    {"IDS_CMD_ATTR_MEMB_LVL", ATRUP_SEIS_GRADE, kColWall | kBeams | kBrace},
    {"IDS_CMD_ATTR_MEMB_DEC_FACT", ATRUP_DEC_FACT, kColWall | kBeams},
    {"IDS_CMD_ATTR_MEMB_MOMENT_FACT", ATRUP_MOMENT_FACT, kBeams},
    {"IDS_CMD_ATTR_MEMB_TORSION_FACT", ATRUP_TORSION_FACT, kBeams},
    {"IDS_CMD_ATTR_MEMB_SEIS_FACT", ATRUP_SEIS_FACT, kColWall | kBeams | kSlab | kBrace},
    {"IDS_CMD_ATTR_MEMB_EFFECT_FACT", ATRUP_EFFECT_FACT, kColWall | kBeams | kSlab | kBrace},
    {"IDS_CMD_ATTR_MEMB_PUSH_HINGE", ATRUP_PUSH_HINGE, kColWall | kBeams | kBrace},
    {"IDS_CMD_ATTR_MEMB_INELASTIC_HINGE", ATRUP_INELASTIC_HINGE, kColWall | kBeams | kBrace},
};

// The element kinds by element type: the attribute control's object class and the
// shown-list kind; other types keep the list.
struct ElemFill {
  int type;
  int objClass;
  int listKind;
};
// The two extra wall record types share the height-variant object class and the wall list kind. A
// record type missing from this table leaves FillMembAttrList without a fill, so the list keeps
// what it showed.
constexpr ElemFill kElemFills[] = {
    {MembType::Column, CMembDataCtrl::OBJ_P_COLUMN, P::LIST_COLUMN},
    {MembType::Beam, CMembDataCtrl::OBJ_P_BEAM, P::LIST_BEAM},
    {MembType::SecondaryBeam, CMembDataCtrl::OBJ_P_SBEAM, P::LIST_SBEAM},
    {T_PMEMB_D::WALL, CMembDataCtrl::OBJ_P_WALL, P::LIST_WALL},
    {T_PMEMB_D::WALL_204, CMembDataCtrl::OBJ_P_WALL_HEIGHT, P::LIST_WALL},
    {T_PMEMB_D::WALL_210, CMembDataCtrl::OBJ_P_WALL_HEIGHT, P::LIST_WALL},
    {MembType::Slab, CMembDataCtrl::OBJ_P_SLAB, P::LIST_SLAB},
    {MembType::Brace, CMembDataCtrl::OBJ_P_BRACE, P::LIST_BRACE},
};

// SendMessage is synchronous, so the main window has handled the command before the caller goes
// on; with no main window this does nothing.
void SendToMain(UINT id) {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, id, 0);
}

}  // namespace

// Without an open document, the tolerance is whatever a default-constructed T_PREFERENCE holds.
CToolsPostPage::CToolsPostPage(CToolsDlg* pOwner, CWnd* pParent)
    : CDlgChild(IDD_CMD_TOOLS_POST_PAGE, pParent), m_pOwner(pOwner) {
  m_matr.Initialize();
  T_PREFERENCE pref;
  if (CDBDoc* doc = CDBDoc::m_pDBDoc) doc->GetInitCtrl()->GetPreference(pref);
  m_dTol = pref.numTolerance;
}

CToolsPostPage::~CToolsPostPage() = default;


void CToolsPostPage::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TOOLS_POST_LIST_PLACE, m_place);
}

BOOL CToolsPostPage::OnInitDialog() {
  CInternationalDlg::OnInitDialog();
  InitPropList();
  AttachNumberEdit(m_edit, this, IDC_TOOLS_POST_NUMBER, PARAM_ELEMENT);
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  m_pDB = doc ? doc->GetMDBCtrl()->GetDBPost() : nullptr;
  // The serial of the model the page opens with is recorded, so the first FollowAnalysisModel does
  // not count that model as rebuilt.
  m_nModelSerial = m_pDB ? m_pDB->GetContentsSerial() : 0;
  m_ctrl.Initialize(this);
  return TRUE;
}

void CToolsPostPage::InitPropList() { InitAttrPropList(*this, IDC_TOOLS_POST_LIST_PLACE, m_list); }

I_ViewEventHandlerItem* CToolsPostPage::GetEditHandlerItem() {
  return m_hWnd && m_edit.m_hWnd ? static_cast<I_ViewEventHandlerItem*>(&m_edit) : nullptr;
}

// UpdateData(TRUE) reads the controls before the edit is cleared. The member-snap toolbar button
// is pressed, because this page picks elements only.
void CToolsPostPage::SetInitDataByMenu() {
  UpdateData(TRUE);
  m_edit.SetWindowText("");
  if (I_MainFrameBase* frame = I_MainFrameBase::GetMySelf())
    frame->SetCheckToolbarButton(I_MainFrameBase::ID_SNAP_MEMB, TRUE);
  ResetMembAttrList();
}

void CToolsPostPage::ResetMembAttrList() {
  m_nShownKind = LIST_EMPTY;
  ResetAttrGroups(m_list, {"IDS_CMD_ATTR_MEMB_GENERAL", "IDS_CMD_ATTR_MEMB_COL_DSN_MEMB_TYPE", "IDS_CMD_ATTR_MEMB_LOAD",
                           "IDS_CMD_ATTR_MEMB_FACT", "IDS_CMD_ATTR_MEMB_NON_LINEAR_HINGE"});
}

void CToolsPostPage::SelectOnly(UINT key) {
  if (!m_pDB) return;
  CUIntArray elems, none;
  elems.Add(key);
  m_pDB->GetViewCtrl()->Select(nullptr, none, none, none, elems, 0, 0, 1);
}

void CToolsPostPage::ShowNumber(UINT key) {
  CString s;
  s.Format("%d", (int)key);
  CmdShowText(m_edit, s);
}

BOOL CToolsPostPage::ElementExists(UINT key) const {
  const CClassPMemb* table = TableOf<CClassPMemb>(m_pDB);
  return table && table->Exist(key);
}

// With m_nViewFlag 1 the list is shown and filled as a new element (nRefresh 1). With 0 the force
// controls are shown and the list is left unfilled. For a type other than 'm', only the number and
// m_nShownKey change.
void CToolsPostPage::ShowObjectAttr(char& type, UINT key) {
  if (!m_pDB) return;
  if (type == 'm') {
    SelectOnly(key);
    if (m_nViewFlag) {
      ShowForceCtrls(SW_HIDE);
      m_list.ShowWindow(SW_SHOW);
      FillMembAttrList(key, 1);
    } else {
      m_list.ShowWindow(SW_HIDE);
      ShowForceCtrls(SW_SHOW);
    }
  }
  m_nShownKey = key;
  ShowNumber(key);
  UpdateData(FALSE);
}

// Traced cases: "abc" clears the highlight and the shown key and empties the groups; "-3" clears
// the highlight only and keeps the list; "0", or a number with no element, shows the message and
// empties the groups; an existing "57" makes 57 the highlighted, selected and shown element.
void CToolsPostPage::ApplyInputNumber() {
  CString text;
  m_edit.GetWindowText(text);
  int n = 0;
  if (!CStringParser::GetINumber(text, n)) {
    I_ModelBase::MEMBKEY = 0;
    m_nShownKey = 0;
    ResetMembAttrList();
    return;
  }
  if (n < 0) {
    I_ModelBase::MEMBKEY = 0;
    return;
  }
  const UINT key = (UINT)n;
  // Neither the highlight nor the selection moves to a number that names no element.
  if (key == 0 || !ElementExists(key)) {
    I_ModelBase::MEMBKEY = 0;
    m_nShownKey = 0;
    AfxMessageBox(CmdText("IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY"), 0, 0);
    ResetMembAttrList();
    return;
  }
  // The point highlight is cleared first, so that at most one pick stays highlighted.
  I_ModelBase::PONTKEY = 0;
  I_ModelBase::MEMBKEY = key;
  m_nShownKey = key;
  SelectOnly(key);
  CWnd* toggle = GetDlgItem(IDC_TOOLS_POST_TOGGLE);
  // The toggle's caption names the view that is not shown: "FORC" while the list is up, "ATTR"
  // while the force controls are up.
  if (m_nViewFlag) {
    ShowForceCtrls(SW_HIDE);
    m_list.ShowWindow(SW_SHOW);
    if (toggle) toggle->SetWindowText(CmdText("IDS_CMD_ATTR_MEMB_FORC"));
    FillMembAttrList(key, 1);
  } else {
    m_list.ShowWindow(SW_HIDE);
    ShowForceCtrls(SW_SHOW);
    if (toggle) toggle->SetWindowText(CmdText("IDS_CMD_ATTR_MEMB_ATTR"));
  }
  // The element was selected just above, so OnPropChanged finds it in the selection and leaves it
  // as it is.
  OnPropChanged(0, 0);
}

LRESULT CToolsPostPage::OnCmdToolRunCommand(WPARAM, LPARAM) {
  ApplyInputNumber();
  return 0;
}

// The view flag is flipped and then the typed number is applied again, so the switch passes the
// same checks as Return. An empty or non-integer edit therefore empties the groups.
void CToolsPostPage::OnAttrForceToggle() {
  m_nViewFlag = m_nViewFlag == 0 ? 1 : 0;
  ApplyInputNumber();
}

void CToolsPostPage::ShowForceCtrls(int nCmdShow) {
  for (UINT id : kForceCtrls)
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(nCmdShow);
}

void CToolsPostPage::OnClickedClose() { CloseAttrOwner(m_pOwner); }

// The serial is stored on every fill, so a later FollowAnalysisModel does not refill again for the
// same model. A key the table lacks shows the message and empties the groups, but leaves
// m_nShownKey as it was.
void CToolsPostPage::FillMembAttrList(UINT key, int nRefresh) {
  const CClassPMemb* table = TableOf<CClassPMemb>(m_pDB);
  if (!table) return;
  m_nModelSerial = m_pDB->GetContentsSerial();
  T_PMEMB_D rec;
  rec.Initialize();
  if (!table->Get(key, rec)) {
    AfxMessageBox(CmdText("IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY"), 0, 0);
    ResetMembAttrList();
    return;
  }
  for (const ElemFill& f : kElemFills)
    if (f.type == rec.type) {
      FillElement(f.objClass, f.listKind, key, rec, nRefresh);
      return;
    }
}

// If the selection is {12, 40} and 40 is shown, nothing changes. If the selection is {12}, the
// main window first gets 33041 (unless single selection is on), then 40 becomes the only selected
// element.
LRESULT CToolsPostPage::OnPropChanged(WPARAM, LPARAM) {
  // The shown element stays the page's own until the next one is shown (see the pre page).
  if (!m_pDB || I_ModelBase::MEMBKEY == 0 || !m_nShownKey) return 0;
  CViewCtrl* view = m_pDB->GetViewCtrl();
  CUIntArray selected;
  view->GetAllSelectedPMemb(selected);
  for (UINT k : selected)
    if (k == m_nShownKey) return 0;
  I_MainFrameBase* frame = I_MainFrameBase::GetMySelf();
  if (frame && !frame->IsToolbarButtonChecked(I_MainFrameBase::ID_SINGLE_SELECT))
    SendToMain(CToolsDlg::CMD_NEW_PICK);
  SelectOnly(m_nShownKey);
  return 0;
}

// wParam 1 is ignored, as are rows that are not edit columns and the empty or unfilled list (kind
// below 3). Refilling puts the stored value back in the edited row before the message appears.
LRESULT CToolsPostPage::OnPropChangeValue(WPARAM wParam, LPARAM lParam) {
  const auto* row = reinterpret_cast<const CCmbBtnProp*>(lParam);
  if (wParam == 1 || !row || row->GetColType() != PROP_COL_EDIT || m_nShownKind < LIST_COLUMN) return 0;
  FillMembAttrList(m_nShownKey, 0);
  AfxMessageBox(CmdText("IDS_CMD_ATTR_ELEM_NOT_EDITED"), 0, 0);
  return 0;
}

// Code 219 refills the element and rewrites its number, while 215 only re-asserts the selection.
// Every code ends by re-asserting the selection.
LRESULT CToolsPostPage::OnAttrDataChanged(WPARAM wParam, LPARAM) {
  for (int code : kRefillCodes)
    if (code == (int)wParam) {
      FillMembAttrList(m_nShownKey, 0);
      ShowNumber(m_nShownKey);
      break;
    }
  OnPropChanged(0, 0);
  return 0;
}

// LIST_NONE returns at once. LIST_EMPTY (2) sets no bit that any mask holds, since the masks use
// bits 3 to 8, so an empty list deletes nothing.
LRESULT CToolsPostPage::OnDeleteAttrData(WPARAM, LPARAM) {
  const CBCGPProp* cur = m_list.GetCurSel();
  if (!cur || m_nShownKind < 0) return 0;
  for (const DeleteMap& d : kDeleteMap) {
    if (!(d.kinds >> m_nShownKind & 1u) || cur->GetName() != CmdText(d.label)) continue;
    int code = d.code;
    // m_bWriting is set only while the control deletes, so an OnModelChanged raised by the
    // deletion's transaction skips its refill.
    m_bWriting = TRUE;
    m_ctrl.DeletePMembData(code);
    m_bWriting = FALSE;
    break;
  }
  return 0;
}

void CToolsPostPage::FollowAnalysisModel() {
  const unsigned serial = m_pDB ? m_pDB->GetContentsSerial() : 0;
  // The serial is stored even when no element is shown, so the next call compares against the
  // model that is current now.
  if (serial == m_nModelSerial) return;
  m_nModelSerial = serial;
  if (!m_hWnd || !m_nShownKey || m_nShownKind < LIST_COLUMN) return;
  const CClassPMemb* table = TableOf<CClassPMemb>(m_pDB);
  T_PMEMB_D rec;
  rec.Initialize();
  // If the element is still there with a known type, it is refilled. If its type is now one
  // without rows, the groups are emptied.
  if (table && table->Get(m_nShownKey, rec)) {
    for (const ElemFill& f : kElemFills)
      if (f.type == rec.type) {
        FillMembAttrList(m_nShownKey, 0);
        return;
      }
    ResetMembAttrList();
    return;
  }
  // For an element that is gone, the highlight is cleared only if it pointed at that element.
  // FillMembAttrList on the old key then takes its not-found branch, which shows the message and
  // empties the groups.
  const UINT gone = m_nShownKey;
  if (I_ModelBase::MEMBKEY == gone) I_ModelBase::MEMBKEY = 0;
  m_nShownKey = 0;
  m_edit.SetWindowText("");
  FillMembAttrList(gone, 0);  // not found: told, and the groups empty
}

void CToolsPostPage::OnModelChanged() {
  // FollowAnalysisModel runs before the write check, so a rebuilt model is followed and its serial
  // stored even during the page's own deletion.
  FollowAnalysisModel();
  if (m_bWriting || !m_hWnd || !m_nShownKey || m_nShownKind < LIST_COLUMN) return;
  if (!ElementExists(m_nShownKey)) {
    if (I_ModelBase::MEMBKEY == m_nShownKey) I_ModelBase::MEMBKEY = 0;
    m_nShownKey = 0;
    ResetMembAttrList();
    if (!m_edit.GetModify()) m_edit.SetWindowText("");  // a number typed, not entered, stays
    return;
  }
  FillMembAttrList(m_nShownKey, 0);
}

BOOL CToolsPostPage::PreTranslateMessage(MSG* pMsg) {
  if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return FALSE;
  return CDlgChild::PreTranslateMessage(pMsg);
}
