/*
 * Runs the dialog that imports wall-opening types read from another model file into this model's
 * table. ImportFile fills m_keys and m_recs before the dialog opens, and OnInitDialog either lists
 * them on the left or closes at once when nothing was read. Each row's item data is its index into
 * those two arrays, so rows keep their record as the buttons and double clicks move them between
 * the lists. OnOK collects the right list's records by index and picks their keys, either the
 * file's own or fresh ones from the start number. It then checks names and values in Importable
 * and writes them all through CCmdWrite.
 */
#include "properties/CModelPropTwopImport.h"

#include <climits>
#include <unordered_set>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "common/CCmdName.h"
#include "common/CCmdWrite.h"
#include "common/CmdImportRefusal.h"
#include "common/CmdLeadingNumber.h"
#include "common/CmdListMove.h"
#include "afx/CDataExchange.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassTwop.h"
#include "db/CDBDoc.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CModelPropTwopImport, CDlgMove)

BEGIN_MESSAGE_MAP(CModelPropTwopImport, CDlgMove)
  ON_BN_CLICKED(IDC_TWOP_ALL, &CModelPropTwopImport::OnChooseAll)
  ON_BN_CLICKED(IDC_TWOP_NONE, &CModelPropTwopImport::OnChooseNone)
  ON_BN_CLICKED(IDC_TWOP_MOVE_LEFT, &CModelPropTwopImport::OnMoveLeft)
  ON_BN_CLICKED(IDC_TWOP_MOVE_RIGHT, &CModelPropTwopImport::OnMoveRight)
  ON_BN_CLICKED(IDC_TWOP_KEEP, &CModelPropTwopImport::OnNumbering)
  ON_BN_CLICKED(IDC_TWOP_RENUMBER, &CModelPropTwopImport::OnNumbering)
  ON_NOTIFY(UDN_DELTAPOS, IDC_TWOP_START_SPIN, &CModelPropTwopImport::OnDeltaposStart)
  ON_NOTIFY(NM_DBLCLK, IDC_TWOP_LIST, &CModelPropTwopImport::OnDblclkLeft)
  ON_NOTIFY(NM_DBLCLK, IDC_TWOP_CHOSEN, &CModelPropTwopImport::OnDblclkRight)
END_MESSAGE_MAP()

namespace {
const char kCannotRead[] = "IDS_CMD_TWOP_Cannot_Read_File_s";
const char kBadStart[] = "IDS_CMD_TWOP_Start_Number_Invalid";
// A chosen type whose name cannot join the model's, a line each.
const char kCannotImport[] = "IDS_WG_CMD_Can_t_import_s_n";

// The sizes of a type as the table keeps them (millimetres, no unit).
CString Dim(const char* field, double v) { return CCmdNumberRule::Of<T_TWOP_D>(field, "%g").Show(v); }
}  // namespace

// The document and its model database are taken once here. With no open document m_pMDB stays
// null, so OnInitDialog proposes 1 and OnOK writes nothing.
CModelPropTwopImport::CModelPropTwopImport(CWnd* pParent)
    : CDlgMove(IDD_CMD_TWOP_IMPORT, pParent),
      CCmdNumberFields(this),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr) {}

void CModelPropTwopImport::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TWOP_START_SPIN, m_spinStart);
  DDX_Control(pDX, IDC_TWOP_START, m_editStart);
  DDX_Control(pDX, IDC_TWOP_LIST, m_listLeft);
  DDX_Control(pDX, IDC_TWOP_CHOSEN, m_listRight);
  DDX_Radio(pDX, IDC_TWOP_KEEP, m_nNumbering);
}

// The path is kept for the open's message. m_nImported goes from -1 to 1 or 0, and OnInitDialog
// reads it to decide whether to close at once.
int CModelPropTwopImport::ImportFile(const char* pszPath) {
  m_strPath = pszPath ? pszPath : "";
  m_nImported = CClassTwop::GetListFromFile(pszPath, m_keys, m_recs, &m_strReason) ? 1 : 0;
  return m_nImported;
}

CString CModelPropTwopImport::GetTwopString(UINT key, const T_TWOP_D& rec) const {
  (void)key;
  CString s;
  s.Format("%s (%s * %s - %s)", rec.name.c_str(), Dim("dim1", rec.dim1).c_str(), Dim("dim2", rec.dim2).c_str(),
           Dim("dim3", rec.dim3).c_str());
  return s;
}

BOOL CModelPropTwopImport::OnInitDialog() {
  CDlgMove::OnInitDialog();
  InitList();
  UINT next = 1;
  // Without a table the start number proposes 1; otherwise it proposes the table's next key.
  if (const CClassTwop* twop = CmdModelTable<CClassTwop>(m_pMDB)) next = twop->GetNewKey();
  m_nStart = next;
  BindEdit(IDC_TWOP_START, m_nStart, CCmdNumberRule::Whole(DB_CRange::Closed(1, DB_MAX_KEY), CCmdNumberRule::STORE_UINT),
           IDC_TWOP_START_LABEL);
  ShowEdits();
  // The keep radio is checked just below, so the start controls begin disabled. EnableStart turns
  // them on only while the renumber radio is chosen.
  CDlgUtil::CtrlEnableDisable(this, {IDC_TWOP_START_LABEL, IDC_TWOP_START, IDC_TWOP_START_SPIN}, FALSE);
  CheckRadioButton(IDC_TWOP_KEEP, IDC_TWOP_RENUMBER, IDC_TWOP_KEEP);
  if (m_nImported == 0) {
    // Why, in the open's words; nothing to choose from, so the chooser closes.
    CString text = CmdText(kCannotRead, m_strPath.c_str());
    if (!m_strReason.IsEmpty()) text += "\n" + m_strReason;
    AfxMessageBox(text);
    // EndDialog called from OnInitDialog closes the dialog before the user can choose anything.
    EndDialog(IDCANCEL);
  } else if (!m_strReason.IsEmpty()) {
    AfxMessageBox(m_strReason, MB_OK | MB_ICONINFORMATION);  // what the open mended or filled in
  }
  return TRUE;
}

void CModelPropTwopImport::InitList() {
  CRect rc;
  m_listLeft.GetClientRect(&rc);
  for (CListCtrl* list : {&m_listLeft, &m_listRight}) list->InsertColumn(0, "", LVCFMT_LEFT, rc.Width());
  FillAll(m_listLeft);
  m_listRight.DeleteAllItems();
}

void CModelPropTwopImport::FillAll(CListCtrl& list) {
  list.DeleteAllItems();
  // The item data is the record's index into m_recs and m_keys, not its key. That lets OnOK find
  // the record behind any row of either list.
  for (INT_PTR i = 0; i < m_recs.GetSize(); ++i) {
    int row = list.InsertItem((int)i, GetTwopString(m_keys[i], m_recs[i]));
    list.SetItemData(row, (DWORD_PTR)i);
  }
}

void CModelPropTwopImport::OnMoveRight() { MoveSelectedListRows(m_listLeft, m_listRight); }
void CModelPropTwopImport::OnMoveLeft() { MoveSelectedListRows(m_listRight, m_listLeft); }

void CModelPropTwopImport::OnDblclkLeft(NMHDR*, LRESULT* pResult) {
  OnMoveRight();
  *pResult = 0;
}

void CModelPropTwopImport::OnDblclkRight(NMHDR*, LRESULT* pResult) {
  OnMoveLeft();
  *pResult = 0;
}

void CModelPropTwopImport::OnChooseAll() {
  FillAll(m_listRight);
  m_listLeft.DeleteAllItems();
}

void CModelPropTwopImport::OnChooseNone() {
  FillAll(m_listLeft);
  m_listRight.DeleteAllItems();
}

void CModelPropTwopImport::EnableStart() {
  CDlgUtil::CtrlEnableDisable(this, {IDC_TWOP_START_LABEL, IDC_TWOP_START, IDC_TWOP_START_SPIN}, m_nNumbering == 1);
}

void CModelPropTwopImport::OnNumbering() {
  // UpdateData first reads the radio group into m_nNumbering (0 keep, 1 renumber), then the start
  // controls are enabled from it.
  UpdateData(TRUE);
  EnableStart();
}

void CModelPropTwopImport::OnDeltaposStart(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  CString text;
  m_editStart.GetWindowText(text);
  // The leading whole number, signed, 0 without one.
  int v = CmdLeadingNumber(text, INT_MAX, INT_MIN);
  // The arrow sets the start number: the edit then shows it as set.
  if (nm->iDelta < 0) {
    // The cap keeps the step from overflowing past INT_MAX.
    if (v < INT_MAX) ++v;
  } else if (v > 1) {
    --v;
  } else {
    v = 0;  // nothing to take off: the text stays
  }
  // Only a result of 1 or more is shown. Text "7" steps to 8 or 6. Text "1" with a positive delta
  // gives 0 and stays as typed. Text "-3" with a negative delta gives -2, which is not shown
  // either.
  if (v >= 1) {
    m_nStart = (UINT)v;
    ShowEdit(IDC_TWOP_START);
  }
  *pResult = 0;
}

void CModelPropTwopImport::OnOK() {
  UpdateData(TRUE);
  CArray<T_TWOP_D> recs;
  CUIntArray keys;
  // Rows are read in the right list's order. Names are trimmed here so that the name check and the
  // write both see the trimmed name.
  for (int row = 0; row < m_listRight.GetItemCount(); ++row) {
    INT_PTR i = (INT_PTR)m_listRight.GetItemData(row);
    T_TWOP_D r = m_recs[i];
    r.name = CCmdName::Trim(r.name);
    recs.Add(r);
    keys.Add(m_keys[i]);
  }
  CClassTwop* twop = CmdModelTable<CClassTwop>(m_pMDB);
  if (!twop) return;
  // With no chosen type nothing is renumbered, and the start field is neither read nor checked.
  if (m_nNumbering == 1 && recs.GetSize() > 0) {
    if (!ReadEdits()) return;
    // The counter is 64-bit so stepping past the last key cannot wrap around. For example, start 5
    // with keys 5 and 6 in use and two types: the first gets 7, then k becomes 8 and the second
    // gets 8 if that key is free.
    unsigned long long k = m_nStart;
    // The keys from the start upward, passing over those in use, must all be keys.
    BOOL ok = TRUE;
    for (INT_PTR i = 0; ok && i < keys.GetSize(); ++i, ++k) {
      while (DB_IsKey(k) && twop->Exist((UINT)k)) ++k;
      ok = DB_IsKey(k);
      if (ok) keys[i] = (UINT)k;
    }
    if (!ok) {
      RefuseField(IDC_TWOP_START, CmdText(kBadStart));
      return;
    }
  }
  // Refusals by name or by value come before any write, so a refused import changes nothing.
  if (!Importable(*twop, keys, recs)) return;
  // The dialog closes only when the write succeeds. Otherwise it stays open and neither list is
  // touched.
  if (CCmdWrite(*this).Add(twop, keys, recs)) EndDialog(IDOK);
}

BOOL CModelPropTwopImport::Importable(const CClassTwop& twop, const CUIntArray& keys, const CArray<T_TWOP_D>& recs) {
  // These are the keys the write takes over. A stored type under one of them gives up its name, so
  // a type imported again under its own key does not clash with itself.
  const std::unordered_set<UINT> replaced(keys.begin(), keys.end());
  CUIntArray all;
  CArray<T_TWOP_D> stored;
  twop.GetList(all, stored);
  std::vector<CString> taken, names;
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
    if (!replaced.count(all[i])) taken.push_back(stored[i].name);
  for (const T_TWOP_D& r : recs) names.push_back(r.name);
  CString cannot;
  // Each type's value refusals come first, then one line per refused name, all gathered into a
  // single message.
  for (const T_TWOP_D& r : recs) cannot += CmdImportValueRefused(r);
  for (const CString& name : CCmdName::Refused(names, taken)) cannot += CmdText(kCannotImport, name.c_str());
  if (cannot.IsEmpty()) return TRUE;
  AfxMessageBox(cannot);
  return FALSE;
}
