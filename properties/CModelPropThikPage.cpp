/*
 * Lists the model's plate thicknesses and keeps the list matched to the thickness table. The
 * constructor hooks the list to replayed table updates, and FillRows loads every record in key
 * order. GetRowTexts gives the number, name and thickness texts. A DB_HINT_THIK_LIST hint rebuilds
 * the whole list, and any other hint goes to the base page. RunEditor opens the thickness editor
 * in add mode for key 0, or in edit mode with the stored record.
 */
#include "properties/CModelPropThikPage.h"

#include "common/CCmdNumberRule.h"
#include "db/CClassThik.h"
#include "properties/CModelPropPageOps.h"
#include "properties/CModelPropThikDlg.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CModelPropThikPage, CModelPropListPage)

BEGIN_MESSAGE_MAP(CModelPropThikPage, CModelPropListPage)
  ON_BN_CLICKED(IDC_MP_BTN_ADD, &CModelPropThikPage::OnCmdAdd)
  ON_BN_CLICKED(IDC_MP_BTN_EDIT, &CModelPropThikPage::OnCmdEdit)
  ON_BN_CLICKED(IDC_MP_BTN_DELETE, &CModelPropThikPage::OnCmdDelete)
  ON_BN_CLICKED(IDC_MP_BTN_COPY, &CModelPropThikPage::OnCmdCopy)
  ON_NOTIFY(NM_DBLCLK, IDC_MP_THIK_LIST, &CModelPropThikPage::OnDblclkList)
END_MESSAGE_MAP()

namespace {
using Ops = CModelPropPageOps<CClassThik, T_THIK_D, CModelPropThikPage>;

const CModelPropListPage::Column kColumns[] = {
    {"IDS_CMD_MP_ID", 45, 1}, {"IDS_CMD_MP_Name", 120, 0}, {"IDS_CMD_MP_Thickness", 130, 1}};
const CModelPropListPage::Family kFamily = {
    IDD_CMD_MP_THIK_PAGE, IDC_MP_THIK_LIST, CClassThik::m_nClassID, "IDS_CMD_MP_No_Selected_thickness",
    "IDS_CMD_MP_Cannot_Delete_thickness", "IDS_CMD_MP_Canot_Copy_thickness", kColumns, 3,
    CmdImageReaderOf<CClassThik>()};
}  // namespace

CModelPropThikPage::CModelPropThikPage(CWnd* pParent) : CModelPropListPage(kFamily, pParent) {
  FollowRows(Ops::Mirror(m_list));
}

void CModelPropThikPage::GetRowTexts(UINT key, const T_THIK_D& rec, CStringArray& texts) {
  texts.RemoveAll();
  CString s;
  s.Format("%d", (int)key);
  texts.Add(s);
  texts.Add(rec.name);
  // Shown through the same "thick1" field rule the editor binds, so both use one unit; "%g" drops
  // trailing zeros.
  texts.Add(CCmdNumberRule::Of<T_THIK_D>("thick1", "%g").Show(rec.thick1));
}

void CModelPropThikPage::OnHint(LPARAM lHint, CObject* pHint) {
  // Any other hint must still reach the base page, or its own handling would be lost here.
  if (lHint == DB_HINT_THIK_LIST) RebuildList();
  else CModelPropListPage::OnHint(lHint, pHint);
}

BOOL CModelPropThikPage::FillRows() { return Ops::Fill(m_list, GetDB()); }

void CModelPropThikPage::RunEditor(UINT key) {
  CModelPropThikDlg dlg;
  dlg.SetInitPos(3, 0, 0);
  if (key) {
    T_THIK_D rec;
    // A record that cannot be read opens no editor, not even an empty one.
    if (!Ops::Read(GetDB(), key, rec)) return;
    dlg.SetModifyData(key, rec);
  }
  dlg.DoModal();
}

BOOL CModelPropThikPage::DeleteRecord(UINT key, CCmdWrite& write) { return Ops::Delete(GetDB(), key, write); }

// FALSE keeps the copied name unchanged, unlike material copies, which take "_<new key>".
int CModelPropThikPage::CopyRecord(UINT key, CCmdWrite& write) { return Ops::Copy(GetDB(), key, FALSE, write); }
