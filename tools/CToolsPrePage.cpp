/*
 * Shows one point or member of the model database in a property list, chosen with the point/member
 * radio pair and the number edit, or handed over by the tool window (ShowObjectAttr). The shown
 * object is the pair m_strObjType and m_nShownKey. Every list reset goes through
 * ForgetShownObject, which clears that pair, the matching view highlight and the attribute
 * control's object together. The list is refilled after the attribute control's change codes
 * (ranges in kRefresh, OnAttrDataChanged) and after model transactions (OnModelChanged). An object
 * that a transaction removes is remembered in m_waiting and shown again when a later transaction
 * brings it back, unless the user picks or types another object first.
 */
#include "tools/CToolsPrePage.h"

#include "afx/AfxMessageBox.h"
#include "afx/AfxMessageQueue.h"
#include "afx/CDataExchange.h"
#include "common/CmdModel.h"
#include "common/CmdShowText.h"
#include "common/CmdText.h"
#include "creation/CCreateMembDlg2.h"
#include "db/CClassMatl.h"
#include "db/CClassMctl.h"
#include "db/CClassMemb.h"
#include "db/CClassPlan.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/CClassUccf.h"
#include "db/CDBDoc.h"
#include "db/CViewCtrl.h"
#include "res/resource.h"
#include "tools/AttrLoadTexts.h"
#include "tools/AttrPageShared.h"
#include "tools/CToolsDlg.h"
#include "ui/GMsg.h"
#include "view/CStrParser.h"
#include "view/I_ModelBase.h"

IMPLEMENT_DYNAMIC(CToolsPrePage, CDlgChild)

UINT CToolsPrePage::WM_PROPLIST_PRE_DEL = RegisterWindowMessageA("ID_PROPLIST_PRE_DEL");

BEGIN_MESSAGE_MAP(CToolsPrePage, CDlgChild)
  ON_BN_CLICKED(IDC_TOOLS_CLOSE, &CToolsPrePage::OnClickedClose)
  ON_BN_CLICKED(IDC_TOOLS_PONT_RADIO, &CToolsPrePage::OnPontMembRadio)
  ON_BN_CLICKED(IDC_TOOLS_MEMB_RADIO, &CToolsPrePage::OnPontMembRadio)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_CHANGED, &CToolsPrePage::OnPropChanged)
  ON_REGISTERED_MESSAGE(CToolsPrePage::WM_PROPLIST_PRE_DEL, &CToolsPrePage::OnDeleteAttrData)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_CHANGE_VALUE, &CToolsPrePage::OnPropChangeValue)
  ON_REGISTERED_MESSAGE(CPropList::WM_PROPLIST_COMMAND, &CToolsPrePage::OnPropCommand)
  ON_MESSAGE(WM_MEMBDATACTRL_CHANGED, &CToolsPrePage::OnAttrDataChanged)
  ON_REGISTERED_MESSAGE(CCommandTool2::WM_CMDTOOL_RUN_COMMAND, &CToolsPrePage::OnCmdToolRunCommand)
END_MESSAGE_MAP()

namespace {

// What a data-change notice does, by the code of the changed data.
enum RefreshAction { REFRESH_NONE, REFRESH_OBJECT, REFRESH_EMPTY_PONT, REFRESH_EMPTY_MEMB };
struct RefreshRange {
  int first, last;
  RefreshAction action;
};
// The ranges are inclusive and the first match wins. For example, 215 falls in 210–226 and
// refills, while 209 and 227 do nothing. 108 empties the list only while a point is shown, and 233
// only while a member is shown.
constexpr RefreshRange kRefresh[] = {
    {101, 105, REFRESH_OBJECT}, {108, 108, REFRESH_EMPTY_PONT}, {109, 110, REFRESH_OBJECT},
    {201, 208, REFRESH_OBJECT}, {210, 226, REFRESH_OBJECT},     {228, 228, REFRESH_OBJECT},
    {233, 233, REFRESH_EMPTY_MEMB}, {234, 234, REFRESH_OBJECT}, {400, 400, REFRESH_OBJECT},
};

RefreshAction ActionOf(int code) {
  for (const RefreshRange& r : kRefresh)
    if (code >= r.first && code <= r.last) return r.action;
  return REFRESH_NONE;
}

// The member fills by member type; the types without a fill keep the list.
struct MembFill {
  int type;
  void (CToolsPrePage::*fill)(UINT, T_MEMB_D, int);
};
// Each fill receives the member record by value. A member type not listed here reaches
// ResetMembAttrList in FillMembAttrList.
constexpr MembFill kMembFills[] = {
    {MembType::Column, &CToolsPrePage::FillColumnAttrList},
    {MembType::Beam, &CToolsPrePage::FillBeamAttrList},
    {MembType::SecondaryBeam, &CToolsPrePage::FillSBeamAttrList},
    {MembType::Wall, &CToolsPrePage::FillWallAttrList},
    {MembType::Slab, &CToolsPrePage::FillSlabAttrList},
    {MembType::Brace, &CToolsPrePage::FillBraceAttrList},
    {MembType::Line, &CToolsPrePage::FillLineAttrList},
};

}  // namespace

CToolsPrePage::CToolsPrePage(CToolsDlg* pOwner, CWnd* pParent)
    : CDlgChild(IDD_CMD_TOOLS_PRE_PAGE, pParent), CCmdNumberFields(this), m_pOwner(pOwner) {
  T_PREFERENCE pref;
  if (CDBDoc* doc = CDBDoc::m_pDBDoc) doc->GetInitCtrl()->GetPreference(pref);
  m_dTol = pref.numTolerance;
}

CToolsPrePage::~CToolsPrePage() = default;


// DDX_Radio stores the index in the group that starts at the point radio: 0 for point, 1 for
// member, and -1 when neither is checked.
void CToolsPrePage::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_TOOLS_PONT_RADIO, m_nRadio);
  DDX_Control(pDX, IDC_TOOLS_LIST_PLACE, m_place);
}

BOOL CToolsPrePage::OnInitDialog() {
  CInternationalDlg::OnInitDialog();
  InitPropList();
  // The edit's parameter type follows the radio's initial value. The tables are looked up once
  // here and tested for null wherever they are used.
  AttachNumberEdit(m_edit, this, IDC_TOOLS_NUMBER, m_nRadio == 0 ? PARAM_POINT : PARAM_MEMBER);
  m_pDB = CmdModelDB();
  m_pPont = TableOf<CClassPont>(m_pDB);
  m_pMemb = TableOf<CClassMemb>(m_pDB);
  m_pMatl = TableOf<CClassMatl>(m_pDB);
  m_pSect = TableOf<CClassSect>(m_pDB);
  m_pThik = TableOf<CClassThik>(m_pDB);
  m_ctrl.Initialize(this);
  return TRUE;
}

void CToolsPrePage::InitPropList() { InitAttrPropList(*this, IDC_TOOLS_LIST_PLACE, m_list); }

const I_ViewEventHandlerItem* CToolsPrePage::GetNumberEditHandler() const {
  return m_hWnd && m_edit.m_hWnd ? static_cast<const I_ViewEventHandlerItem*>(&m_edit) : nullptr;
}

void CToolsPrePage::SetParamType(int nKind) { m_edit.SetParamType(nKind, 1, 1); }

// The point radio is forced and m_nPrevRadio matches it, so a later click on the point radio does
// not count as a switch. UpdateData(FALSE) then writes the radio back to the controls.
void CToolsPrePage::SetInitDataByMenu() {
  UpdateData(TRUE);
  m_nRadio = 0;
  m_edit.SetWindowText("");
  CCreateMembDlg2::SetSnapPoint(TRUE);
  ResetPontAttrList();
  m_nPrevRadio = m_nRadio;
  SetParamType(PARAM_POINT);
  UpdateData(FALSE);
}

// A click on the radio that is already checked does nothing. A real switch clears both highlights
// and the edit, swaps the snap flags, and resets the list to the new kind's empty groups, which
// also forgets the shown object.
void CToolsPrePage::OnPontMembRadio() {
  UpdateData(TRUE);
  if (m_nRadio == m_nPrevRadio) return;
  m_edit.SetWindowText("");
  I_ModelBase::PONTKEY = 0;
  I_ModelBase::MEMBKEY = 0;
  const BOOL bPont = m_nRadio == 0;
  CCreateMembDlg2::SetSnapPoint(bPont);
  CCreateMembDlg2::SetSnapMemb(!bPont);
  if (bPont)
    ResetPontAttrList();
  else
    ResetMembAttrList();
  SetParamType(bPont ? PARAM_POINT : PARAM_MEMBER);
  m_nPrevRadio = m_nRadio;
}

// The key becomes the only selected point or member; the other kinds are passed empty lists.
void CToolsPrePage::SelectInView(BOOL bMemb, UINT key) {
  if (!m_pDB) return;
  CUIntArray ponts, membs, none;
  (bMemb ? membs : ponts).Add(key);
  m_pDB->GetViewCtrl()->Select(nullptr, ponts, membs, none, none, 0, 0, 0);
}

void CToolsPrePage::ApplyInputNumber() {
  UpdateData(TRUE);
  // A typed choice cancels any object waiting to come back, even when the number then fails.
  m_waiting = Waiting();  // the user's own choice from now on
  // This catches -1 from DDX_Radio (no radio checked): the selection is only re-asserted.
  if (m_nRadio != 0 && m_nRadio != 1) {
    OnPropChanged(0, 0);
    return;
  }
  const BOOL bMemb = m_nRadio == 1;
  CString text;
  m_edit.GetWindowText(text);
  CUIntArray numbers;
  // ParsingNodeList may yield several numbers, and only exactly one is accepted. When more than
  // one comes back, the "input one" message appears, the highlight goes off and the groups empty.
  // A parse failure changes nothing but the message.
  if (!MyParser::ParsingNodeList(text, numbers)) {
    GMsgOut(CmdText("IDS_CMD__PARSING_ERROR", text));
    return;
  }
  // A reference to the chosen kind's static highlight, so each later assignment serves both kinds.
  UINT& highlighted = bMemb ? I_ModelBase::MEMBKEY : I_ModelBase::PONTKEY;
  if (numbers.GetSize() != 1) {
    GMsgOut(CmdText(bMemb ? "IDS_CMD__INPUT_ONE_MEMB" : "IDS_CMD__INPUT_ONE_POINT"));
    highlighted = 0;
    bMemb ? ResetMembAttrList() : ResetPontAttrList();
    return;
  }
  UINT key = 0;
  // The typed value is an object number, not a key; the table translates it, and 0 means no object
  // has that number.
  if (bMemb && m_pMemb) key = m_pMemb->GetMembKeyByNo(numbers[0]);
  if (!bMemb && m_pPont) key = m_pPont->GetPontKeyByNo(numbers[0]);
  highlighted = key;
  if (key == 0) {
    AfxMessageBox(CmdText(bMemb ? "IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY" : "IDS_CMD_ATTR_MEMB_NOT_PONT_KEY"), 0, 0);
    bMemb ? ResetMembAttrList() : ResetPontAttrList();
    return;
  }
  // One object is highlighted: the other kind's pick goes.
  (bMemb ? I_ModelBase::PONTKEY : I_ModelBase::MEMBKEY) = 0;
  SelectInView(bMemb, key);
  // The typed object is the shown one, so that data changes refill it.
  m_strObjType = bMemb ? "m" : "p";
  m_nShownKey = key;
  if (bMemb) {
    CCreateMembDlg2::SetSnapMemb(TRUE);
    FillMembAttrList(key, 1);
  } else {
    CCreateMembDlg2::SetSnapPoint(TRUE);
    FillPontAttrList(key, 1);
  }
  OnPropChanged(0, 0);
}

LRESULT CToolsPrePage::OnCmdToolRunCommand(WPARAM, LPARAM) {
  ApplyInputNumber();
  return 0;
}

// A type other than 'p' or 'm' leaves the string empty, so the edit is emptied.
void CToolsPrePage::ShowNumberOf(char type, UINT key) {
  CString s;
  if (type == 'p' && m_pPont) s.Format("%d", (int)m_pPont->GetPontNoByKey(key));
  if (type == 'm' && m_pMemb) s.Format("%d", (int)m_pMemb->GetMembNoByKey(key));
  CmdShowText(m_edit, s);
}

// A number the user has typed but not entered (the edit is modified) stays in place.
void CToolsPrePage::ShowNumberAgain(char type, UINT key) {
  if (!m_edit.GetModify()) ShowNumberOf(type, key);
}

void CToolsPrePage::ShowObjectAttr(char& type, UINT key) {
  if (!m_pDB) return;
  m_waiting = Waiting();  // the user's own choice from now on
  if (type == 'p' || type == 'm') {
    const BOOL bMemb = type == 'm';
    SelectInView(bMemb, key);
    // m_nRadio and m_nPrevRadio are set together, so the radio checked by UpdateData(FALSE) is not
    // seen as a switch later.
    m_nRadio = m_nPrevRadio = bMemb ? 1 : 0;
    SetParamType(bMemb ? PARAM_MEMBER : PARAM_POINT);
    CCreateMembDlg2::SetSnapPoint(!bMemb);
    CCreateMembDlg2::SetSnapMemb(bMemb);
    // Shown before the fill: a member without rows empties the list and forgets it again.
    m_strObjType = bMemb ? "m" : "p";
    m_nShownKey = key;
    if (bMemb)
      FillMembAttrList(key, 1);
    else
      FillPontAttrList(key, 1);
    ShowNumberOf(type, key);
  }
  UpdateData(FALSE);
}

// If the key is missing from the member table, the message appears and the groups empty through
// ResetMembAttrList, which also forgets the shown object.
void CToolsPrePage::FillMembAttrList(UINT membKey, int nRefresh) {
  const CClassMemb* memb = TableOf<CClassMemb>(m_pDB);
  if (!memb) return;
  T_MEMB_D rec;
  if (!memb->Get(membKey, rec)) {
    AfxMessageBox(CmdText("IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY"), 0, 0);
    ResetMembAttrList();
    return;
  }
  for (const MembFill& f : kMembFills)
    if (f.type == rec.type) {
      (this->*f.fill)(membKey, rec, nRefresh);
      return;
    }
  // A member without rows: nothing is shown, highlighted or edited.
  ResetMembAttrList();
}

// The highlight is cleared only when it still points at the shown object, so a highlight that
// another window moved elsewhere stays. Class -1 and key 0 leave the attribute control with no
// object to edit.
void CToolsPrePage::ForgetShownObject() {
  // The view no longer highlights what the page no longer shows.
  if (m_strObjType == "p" && I_ModelBase::PONTKEY == m_nShownKey) I_ModelBase::PONTKEY = 0;
  if (m_strObjType == "m" && I_ModelBase::MEMBKEY == m_nShownKey) I_ModelBase::MEMBKEY = 0;
  m_strObjType.Empty();
  m_nShownKey = 0;
  m_ctrl.m_nObjClass = -1;
  m_ctrl.m_nObjKey = 0;
}

void CToolsPrePage::ResetPontAttrList() {
  ForgetShownObject();
  m_nShownKind = LIST_PONT;
  UnbindRows();
  ResetAttrGroups(m_list, {"IDS_CMD_ATTR_PONT_GENERAL", "IDS_CMD_ATTR_PONT_LOAD", "IDS_CMD_ATTR_PONT_BOUNDARY"});
}

void CToolsPrePage::ResetMembAttrList() {
  ForgetShownObject();
  m_nShownKind = LIST_MEMB_EMPTY;
  UnbindRows();
  ResetAttrGroups(m_list, {"IDS_CMD_ATTR_PONT_GENERAL", "IDS_CMD_ATTR_MEMB_COL_DSN_MEMB_TYPE", "IDS_CMD_ATTR_MEMB_LOAD",
                           "IDS_CMD_ATTR_MEMB_BOUNDR_COND", "IDS_CMD_ATTR_MEMB_FACT"});
}

void CToolsPrePage::OnClickedClose() { CloseAttrOwner(m_pOwner); }

// Unlike the analysis page, this adds the shown object to the selection of its kind rather than
// replacing it: if {3, 9} are selected and 5 is shown, the selection becomes {3, 9, 5}. It acts
// only while the highlight of the shown kind is non-zero.
LRESULT CToolsPrePage::OnPropChanged(WPARAM, LPARAM) {
  if (!m_pDB) return 0;
  CViewCtrl* view = m_pDB->GetViewCtrl();
  // The shown object stays the page's own until the next one is shown: another window
  // (the query window) moving the highlight does not move the page's edits with it.
  const BOOL bPont = m_strObjType == "p" && I_ModelBase::PONTKEY != 0;
  const BOOL bMemb = m_strObjType == "m" && I_ModelBase::MEMBKEY != 0;
  if ((!bPont && !bMemb) || !m_nShownKey) return 0;
  CUIntArray selected, none;
  bPont ? view->GetAllSelectedPont(selected) : view->GetAllSelectedMemb(selected);
  for (UINT k : selected)
    if (k == m_nShownKey) return 0;
  selected.Add(m_nShownKey);
  if (bPont)
    view->Select(nullptr, selected, none, none, none, 0, 0, 0);
  else
    view->Select(nullptr, none, selected, none, none, 0, 0, 0);
  return 0;
}

void CToolsPrePage::OnModelChanged() {
  // While m_nWriting is set (the page's own write), the transaction is left to the attribute
  // control's notice.
  if (m_nWriting || !m_hWnd) return;
  // An object that went with a transaction is shown again when one brings it back (its
  // redo, an undo of its deletion), unless the user showed another since.
  if (!m_nShownKey && m_waiting.key) {
    const BOOL back = m_waiting.type == "p" ? m_pPont && m_pPont->Exist(m_waiting.key)
                                            : m_pMemb && m_pMemb->Exist(m_waiting.key);
    if (!back) return;
    m_strObjType = m_waiting.type;
    m_nShownKey = m_waiting.key;
    UINT& highlighted = m_waiting.type == "p" ? I_ModelBase::PONTKEY : I_ModelBase::MEMBKEY;
    if (!I_ModelBase::PONTKEY && !I_ModelBase::MEMBKEY) highlighted = m_waiting.key;
    m_waiting = Waiting();
  }
  if (!m_nShownKey) return;
  const BOOL bPont = m_strObjType == "p";
  const BOOL bMemb = m_strObjType == "m";
  if (!bPont && !bMemb) return;
  const BOOL exists = bPont ? m_pPont && m_pPont->Exist(m_nShownKey) : m_pMemb && m_pMemb->Exist(m_nShownKey);
  if (!exists) {
    // The shown pair is captured before the reset, because ForgetShownObject clears m_strObjType
    // and m_nShownKey.
    const Waiting gone{m_strObjType, m_nShownKey};
    UINT& highlighted = bPont ? I_ModelBase::PONTKEY : I_ModelBase::MEMBKEY;
    if (highlighted == m_nShownKey) highlighted = 0;
    bPont ? ResetPontAttrList() : ResetMembAttrList();
    if (!m_edit.GetModify()) m_edit.SetWindowText("");
    m_waiting = gone;
    return;
  }
  // The key is copied because a fill that resets the list sets m_nShownKey to 0, while the number
  // still has to be shown for this key.
  const UINT shown = m_nShownKey;
  if (bPont) FillPontAttrList(shown, 0);
  else FillMembAttrList(shown, 0);
  ShowNumberAgain(bPont ? 'p' : 'm', shown);
}

BOOL CToolsPrePage::PreTranslateMessage(MSG* pMsg) {
  // Esc is the tool window's: the page does not take it as its own Cancel.
  if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return FALSE;
  return CDlgChild::PreTranslateMessage(pMsg);
}

LRESULT CToolsPrePage::OnAttrDataChanged(WPARAM wParam, LPARAM) {
  const BOOL bPont = m_strObjType == "p";
  const BOOL bMemb = m_strObjType == "m";
  // With nothing shown, REFRESH_OBJECT does nothing; every code then re-asserts the selection
  // through OnPropChanged.
  switch (ActionOf((int)wParam)) {
    case REFRESH_OBJECT:
      if (bPont) FillPontAttrList(m_nShownKey, 0);
      if (bMemb) FillMembAttrList(m_nShownKey, 0);
      if (bPont || bMemb) ShowNumberAgain(bPont ? 'p' : 'm', m_nShownKey);
      break;
    case REFRESH_EMPTY_PONT:
      if (bPont) ResetPontAttrList();
      break;
    case REFRESH_EMPTY_MEMB:
      if (bMemb) ResetMembAttrList();
      break;
    case REFRESH_NONE:
      break;
  }
  OnPropChanged(0, 0);
  return 0;
}

// The control record with key 1 is read if it exists; otherwise the initialized record is passed.
// The flag the table returns is dropped, and matlKey is left untouched when the member table is
// missing.
void CToolsPrePage::GetAppliedMaterialKey(UINT membKey, UINT& matlKey) {
  auto* memb = TableOf<CClassMemb>(m_pDB);
  if (!memb) return;
  T_MCTL_D mctl;
  mctl.Initialize();
  if (auto* ctl = TableOf<CClassMctl>(m_pDB)) ctl->Get(1, mctl);
  int flag = 0;
  memb->GetAppliedMatlKey(membKey, matlKey, flag, TableOf<CClassStor>(m_pDB), TableOf<CClassPlan>(m_pDB), &mctl,
                          TableOf<CClassSect>(m_pDB));
}

// The length argument is not used; the texts come from the shared helper with the page's
// tolerance.
void CToolsPrePage::MakeLoadTexts(UINT membKey, double /*dLength*/, int nSelector, CStringArray& texts) {
  MakeMembLoadTexts(m_pDB, membKey, nSelector, m_dTol, texts);
}

// Looks up user design coefficients for the member in m_matr.membKey, in the table CmdModelTable
// gives rather than through m_pDB. The result is 1 when GetListByMemb returns non-zero.
int CToolsPrePage::HasUserDesignCoeffs() {
  auto* uccf = CmdModelTable<CClassUccf>();
  if (!uccf) return 0;
  CUIntArray membs, keys;
  membs.Add(m_matr.membKey);
  CArray<T_UCCF_D> recs;
  return uccf->GetListByMemb(membs, keys, recs) ? 1 : 0;
}
