/*
 * Shows the model's sections and their scale-factor records in two lists and the seven factors in
 * bound edits (m_factors). Selecting a section shows its factors and selects the same key in the
 * factor list, and selecting a factor row does the reverse; m_bSyncing stops these programmatic
 * selections from starting each other's handlers again. Add writes the edited factors to every
 * selected section, Delete removes the selected factor records, and both refill the factor list.
 * Show multiplies a copy of a section's stiffness by its factors and shows the result in the
 * stiffness dialog without writing anything.
 */
#include "properties/CCMSectScaleFactorDlg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdWrite.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassSecf.h"
#include "db/CClassSect.h"
#include "db/CDBDoc.h"
#include "properties/CCMStiffDlg.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CCMSectScaleFactorDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCMSectScaleFactorDlg, CDlgMove)
  ON_BN_CLICKED(IDC_SSF_ADD, &CCMSectScaleFactorDlg::OnCmdAddReplace)
  ON_BN_CLICKED(IDC_SSF_DELETE, &CCMSectScaleFactorDlg::OnCmdDeleteFactors)
  ON_BN_CLICKED(IDC_SSF_SHOW, &CCMSectScaleFactorDlg::OnCmdShowStiffness)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_SSF_SECT_LIST, &CCMSectScaleFactorDlg::OnItemchangedSectionList)
  ON_NOTIFY(NM_CLICK, IDC_SSF_SECT_LIST, &CCMSectScaleFactorDlg::OnClickSectionList)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_SSF_FACTOR_LIST, &CCMSectScaleFactorDlg::OnItemchangedFactorList)
  ON_NOTIFY(NM_CLICK, IDC_SSF_FACTOR_LIST, &CCMSectScaleFactorDlg::OnClickFactorList)
END_MESSAGE_MAP()

namespace {
// This order must match FactorOf, kFields and the factor list's columns 2 to 8.
const UINT kEdits[7] = {IDC_SSF_AREA, IDC_SSF_ASY, IDC_SSF_ASZ, IDC_SSF_IXX, IDC_SSF_IYY, IDC_SSF_IZZ, IDC_SSF_WGT};

// i must be between 0 and 6, because there is no range check.
double* FactorOf(T_SECF_D& f, int i) {
  double* all[7] = {&f.fArea, &f.fAsy, &f.fAsz, &f.fIxx, &f.fIyy, &f.fIzz, &f.fWgt};
  return all[i];
}

struct ListColumn {
  const char* title;
  BOOL bKey;  // a text key to look up, else the title itself
  int width;
};
// The column widths are in pixels, and the title is looked up as a text key when bKey is set.
const ListColumn kSectColumns[] = {{"IDS_WG_CMD__ADDD__ID", TRUE, 30}, {"IDS_WG_CMD__ADDD__Name", TRUE, 200}};
const ListColumn kFactorColumns[] = {{"IDS_WG_CMD__ADDD__ID", TRUE, 30}, {"IDS_WG_CMD__ADDD__Name", TRUE, 85},
                                     {"fArea", FALSE, 45}, {"fAsy", FALSE, 40}, {"fAsz", FALSE, 40},
                                     {"fIxx", FALSE, 40}, {"fIyy", FALSE, 40}, {"fIzz", FALSE, 40},
                                     {"fWgt", FALSE, 40}};

template <int N>
void AddColumns(CListCtrl& list, const ListColumn (&cols)[N]) {
  for (int i = 0; i < N; ++i)
    list.InsertColumn(i, cols[i].bKey ? CmdText(cols[i].title) : CString(cols[i].title), LVCFMT_LEFT,
                      cols[i].width);
  // With full-row selection, a click anywhere in a row selects it.
  list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

// The factor fields of T_SECF_D in the edits' order.
const char* const kFields[7] = {"fArea", "fAsy", "fAsz", "fIxx", "fIyy", "fIzz", "fWgt"};

// A factor that is no number or is negative: the dialog's one message.
const CCmdFieldSays kFactorSays{.messages = {.any = "IDS_WG_CMD_SECT_SCALE_FACTOR_NOT_NEGATIVE"}};
}  // namespace

// m_bSyncing starts FALSE, so the list handlers act from the first notification.
CCMSectScaleFactorDlg::CCMSectScaleFactorDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_SECT_SCALE_FACTOR, pParent),
      CCmdNumberFields(this),
      m_pDoc(nullptr),
      m_pMDBCtrl(nullptr),
      m_bSyncing(FALSE) {
  m_factors.Initialize();
}

void CCMSectScaleFactorDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SSF_FACTOR_LIST, m_listFactor);
  DDX_Control(pDX, IDC_SSF_SECT_LIST, m_listSect);
}

BOOL CCMSectScaleFactorDlg::OnInitDialog() {
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  CDlgMove::OnInitDialog();
  InitSectionColumns();
  InitFactorColumns();
  // Each edit is bound to its own field of m_factors: ShowEdits shows those fields and ReadEdits
  // writes them back.
  for (int i = 0; i < 7; ++i)
    BindEdit((int)kEdits[i], *FactorOf(m_factors, i), CCmdNumberRule::Of<T_SECF_D>(kFields[i], "%g").Says(kFactorSays),
             CCmdFieldLabel::Beside());
  SetCommitId(IDC_SSF_ADD);
  // The edits start with an initialized record until a section with factors is selected.
  T_SECF_D f;
  f.Initialize();
  ShowFactors(f);
  FillSectionList();
  FillFactorList();
  // Add and the edits wait for a section to be selected; Delete and Show wait for a factor row.
  EnableAdd(FALSE);
  for (UINT id : {IDC_SSF_DELETE, IDC_SSF_SHOW}) GetDlgItem((int)id)->EnableWindow(FALSE);
  return TRUE;
}

void CCMSectScaleFactorDlg::InitSectionColumns() { AddColumns(m_listSect, kSectColumns); }

void CCMSectScaleFactorDlg::InitFactorColumns() { AddColumns(m_listFactor, kFactorColumns); }

void CCMSectScaleFactorDlg::ShowFactors(const T_SECF_D& factors) {
  m_factors = factors;
  ShowEdits();
}

void CCMSectScaleFactorDlg::EnableAdd(BOOL bEnable) {
  GetDlgItem(IDC_SSF_ADD)->EnableWindow(bEnable);
  for (UINT id : kEdits) GetDlgItem((int)id)->EnableWindow(bEnable);
}

// Uses a binary search and relies on the list already being sorted by key, which holds because
// every insert goes through here. For keys 1, 3 and 5, inserting key 3 gives mid 1 (3 <= 3, so lo
// becomes 2) and then mid 2 (5 > 3, so hi becomes 2). The new row goes at 2, after the existing 3.
int CCMSectScaleFactorDlg::InsertByKey(CListCtrl& list, UINT key, const CString& text) {
  // Before the first row whose key is greater: ascending keys, equal keys in reading order.
  int lo = 0, hi = list.GetItemCount();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if ((UINT)list.GetItemData(mid) <= key) lo = mid + 1;
    else hi = mid;
  }
  return list.InsertItem(LVIF_TEXT | LVIF_PARAM, lo, text, 0, 0, 0, (LPARAM)key);
}

void CCMSectScaleFactorDlg::FillSectionList() {
  // Raised so that deleting and inserting rows does not run the selection handlers.
  m_bSyncing = TRUE;
  m_listSect.DeleteAllItems();
  CClassSect* sect = CmdModelTable<CClassSect>(m_pDoc);
  if (sect && sect->GetCount() > 0) {
    POSITION pos = sect->DB_GetStart();
    UINT key = 0;
    T_SECT_D rec;
    while (sect->GetNextData(pos, key, rec)) {
      CString k;
      k.Format("%d", (int)key);
      const int row = InsertByKey(m_listSect, key, k);
      m_listSect.SetItemText(row, 1, rec.strName);
    }
  }
  m_bSyncing = FALSE;
}

void CCMSectScaleFactorDlg::FillFactorList() {
  m_bSyncing = TRUE;
  m_listFactor.DeleteAllItems();
  CClassSecf* secf = CmdModelTable<CClassSecf>(m_pDoc);
  CClassSect* sect = CmdModelTable<CClassSect>(m_pDoc);
  if (secf && secf->GetCount() > 0) {
    POSITION pos = secf->DB_GetStart();
    UINT key = 0;
    T_SECF_D f;
    while (secf->GetNextData(pos, key, f)) {
      CString k;
      k.Format("%d", (int)key);
      const int row = InsertByKey(m_listFactor, key, k);
      T_SECT_D s;
      // The name column shows the section with the same key. It is empty when there is no such
      // section or no section table.
      m_listFactor.SetItemText(row, 1, sect && sect->Get(key, s) ? s.strName : CString());
      for (int i = 0; i < 7; ++i)
        m_listFactor.SetItemText(row, 2 + i, CCmdNumberRule::Of<T_SECF_D>(kFields[i], "%g").Show(*FactorOf(f, i)));
    }
  }
  m_bSyncing = FALSE;
}

// Selects and focuses every row with the key and deselects all the others. If no row has the key,
// the list ends up with nothing selected.
void CCMSectScaleFactorDlg::SelectOnly(CListCtrl& list, UINT key) {
  const int n = list.GetItemCount();
  for (int i = 0; i < n; ++i) {
    if ((UINT)list.GetItemData(i) == key) list.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    else if (list.GetItemState(i, LVIS_SELECTED)) list.SetItemState(i, 0, LVIS_SELECTED);
  }
}

void CCMSectScaleFactorDlg::EnableFactorButtons() {
  const BOOL bSel = m_listFactor.GetSelectedCount() > 0;
  GetDlgItem(IDC_SSF_DELETE)->EnableWindow(bSel);
  GetDlgItem(IDC_SSF_SHOW)->EnableWindow(bSel);
}

void CCMSectScaleFactorDlg::OnItemchangedSectionList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  // Acts only when a row changes from unselected to selected. Deselections and other changes are
  // ignored.
  if (m_bSyncing || !(nm->uChanged & LVIF_STATE) || !(nm->uNewState & LVIS_SELECTED) ||
      (nm->uOldState & LVIS_SELECTED))
    return;
  EnableAdd(TRUE);
  const UINT key = (UINT)m_listSect.GetItemData(nm->iItem);
  // Selecting in the factor list under m_bSyncing keeps its handler from showing factors and
  // selecting sections in turn.
  m_bSyncing = TRUE;
  SelectOnly(m_listFactor, key);
  m_bSyncing = FALSE;
  T_SECF_D f;
  CClassSecf* secf = CmdModelTable<CClassSecf>(m_pDoc);
  // A section without a factor record leaves the edits showing the values they had before.
  if (secf && secf->Get(key, f)) ShowFactors(f);
  EnableFactorButtons();
}

void CCMSectScaleFactorDlg::OnClickSectionList(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  // A click that clears the selection, such as one on empty space, disables Add again.
  EnableAdd(m_listSect.GetSelectedCount() > 0);
}

void CCMSectScaleFactorDlg::OnItemchangedFactorList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  if (m_bSyncing || !(nm->uChanged & LVIF_STATE) || !(nm->uNewState & LVIS_SELECTED) ||
      (nm->uOldState & LVIS_SELECTED))
    return;
  const UINT key = (UINT)m_listFactor.GetItemData(nm->iItem);
  T_SECF_D f;
  CClassSecf* secf = CmdModelTable<CClassSecf>(m_pDoc);
  // The factor row's own factors are shown first, and then its section is selected without running
  // the section handler.
  if (secf && secf->Get(key, f)) ShowFactors(f);
  m_bSyncing = TRUE;
  SelectOnly(m_listSect, key);
  m_bSyncing = FALSE;
}

void CCMSectScaleFactorDlg::OnClickFactorList(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  EnableFactorButtons();
}

// Copies only the seven factors into factors and leaves its key and other fields as they were.
// Returns FALSE when an edit is refused.
BOOL CCMSectScaleFactorDlg::CheckFactors(T_SECF_D& factors) {
  if (!ReadEdits()) return FALSE;
  for (int i = 0; i < 7; ++i) *FactorOf(factors, i) = *FactorOf(m_factors, i);
  return TRUE;
}

void CCMSectScaleFactorDlg::OnCmdAddReplace() {
  UpdateData(TRUE);
  T_SECF_D f;
  f.Initialize();
  CClassSecf* secf = CmdModelTable<CClassSecf>(m_pDoc);
  // The factors shown go back to the one section they were read from: its stored values;
  // to other sections they are new ones, judged, typed or not.
  POSITION one = m_listSect.GetFirstSelectedItemPosition();
  // only is the key of the single selected section, or 0 when none or several are selected. The
  // edits are judged as stored values only when that section's factors are the ones shown and its
  // record exists.
  const UINT only = m_listSect.GetSelectedCount() == 1 && one ? (UINT)m_listSect.GetItemData(m_listSect.GetNextSelectedItem(one)) : 0;
  SetStoredValues(only && only == m_factors.key && secf && secf->Exist(only));
  if (!CheckFactors(f)) return;
  CCmdWrite write(*this);
  POSITION pos = m_listSect.GetFirstSelectedItemPosition();
  // Each selected section gets its own copy with its own key. The loop stops at the first add that
  // is refused.
  while (secf && pos) {
    const UINT key = (UINT)m_listSect.GetItemData(m_listSect.GetNextSelectedItem(pos));
    T_SECF_D rec = f;
    rec.key = key;
    if (!write.Add(secf, key, rec)) break;
  }
  // Refilled after a refusal too: the list shows what was written before it.
  FillFactorList();
}

void CCMSectScaleFactorDlg::OnCmdDeleteFactors() {
  CClassSecf* secf = CmdModelTable<CClassSecf>(m_pDoc);
  // first is the first selected row. After the refill, the row at that position is selected,
  // clamped to the new last row. With five rows, deleting the last one (row 4) selects row 3. An
  // empty list selects nothing.
  int first = -1;
  CCmdWrite write(*this);
  POSITION pos = m_listFactor.GetFirstSelectedItemPosition();
  while (secf && pos) {
    const int row = m_listFactor.GetNextSelectedItem(pos);
    if (first < 0) first = row;
    if (!write.Del(secf, (UINT)m_listFactor.GetItemData(row))) break;
  }
  FillFactorList();
  int s = first;
  const int n = m_listFactor.GetItemCount();
  if (s >= n) s = n - 1;
  if (s >= 0) m_listFactor.SetItemState(s, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EnableFactorButtons();
}

// Each stiffness value is multiplied by its factor, and AreaAux by the weight factor.
void CCMSectScaleFactorDlg::ScaleStiffness(T_SECT_STIFFNESS& s, const T_SECF_D& f) {
  s.Area *= f.fArea;
  s.Asy *= f.fAsy;
  s.Asz *= f.fAsz;
  s.Ixx *= f.fIxx;
  s.Iyy *= f.fIyy;
  s.Izz *= f.fIzz;
  s.AreaAux *= f.fWgt;
}

void CCMSectScaleFactorDlg::ScaleSection(T_SECT_D& sect, const T_SECF_D& f) {
  // Both parts are scaled, and for each part its own stiffness and that of both its bases.
  for (T_SECT_SECTION_D* part : {&sect.Part1, &sect.Part2}) {
    ScaleStiffness(part->Stiff, f);
    ScaleStiffness(part->BaseA.Stiff, f);
    ScaleStiffness(part->BaseB.Stiff, f);
  }
}

void CCMSectScaleFactorDlg::OnCmdShowStiffness() {
  int last = -1;
  POSITION pos = m_listFactor.GetFirstSelectedItemPosition();
  while (pos) last = m_listFactor.GetNextSelectedItem(pos);
  if (last < 0) {
    AfxMessageBox(CmdText("IDS_CMD_SECT_No_Selected_Scale_Fact"));
    return;
  }
  const UINT key = (UINT)m_listFactor.GetItemData(last);
  T_SECT_D sect;
  sect.Initialize();
  T_SECF_D f;
  f.Initialize();
  // Both records start initialized, so a missing section or factor record leaves the initialized
  // values in place. Only these copies are scaled, and the tables are not changed.
  if (CClassSect* t = CmdModelTable<CClassSect>(m_pDoc)) t->Get(key, sect);
  if (CClassSecf* t = CmdModelTable<CClassSecf>(m_pDoc)) t->Get(key, f);
  ScaleSection(sect, f);
  CCMStiffDlg dlg(m_pDoc, &sect, this);
  dlg.SetInitPos(1, 0, 0);
  dlg.DoModal();
}
