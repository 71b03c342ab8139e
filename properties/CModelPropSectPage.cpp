#include "properties/CModelPropSectPage.h"

#include "common/CmdText.h"
#include "db/CClassSect.h"
#include "properties/CCMSecViewWnd.h"
#include "properties/CCMSectItemDlg.h"
#include "properties/CModelPropPageOps.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CModelPropSectPage, CModelPropListPage)

BEGIN_MESSAGE_MAP(CModelPropSectPage, CModelPropListPage)
  ON_BN_CLICKED(IDC_MP_SECT_ADD, &CModelPropSectPage::OnCmdAdd)
  ON_BN_CLICKED(IDC_MP_SECT_EDIT, &CModelPropSectPage::OnCmdEdit)
  ON_BN_CLICKED(IDC_MP_SECT_DELETE, &CModelPropSectPage::OnCmdDelete)
  ON_BN_CLICKED(IDC_MP_SECT_COPY, &CModelPropSectPage::OnCmdCopy)
  ON_NOTIFY(NM_DBLCLK, IDC_MP_SECT_LIST, &CModelPropSectPage::OnDblclkList)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_MP_SECT_LIST, &CModelPropSectPage::OnItemchangedList)
END_MESSAGE_MAP()

namespace {
using Ops = CModelPropPageOps<CClassSect, T_SECT_D, CModelPropSectPage>;

const CModelPropListPage::Column kColumns[] = {
    {"IDS_CMD_MEMB_ID", 30, 1}, {"IDS_CMD_MEMB_Name", 130, 0}, {"IDS_CMD_MEMB_Type", 88, 0},
    {"IDS_CMD_MEMB_Shape", 50, 0}};
const CModelPropListPage::Family kFamily = {
    IDD_CMD_MP_SECT_PAGE, IDC_MP_SECT_LIST, CClassSect::m_nClassID, "IDS_CMD_MP_ERROR_No_Selected_Section",
    "IDS_CMD_MP_ERROR_Cannot_Delete_section", "IDS_CMD_MP_ERROR_Cannot_Copy_section", kColumns, 4,
    CmdImageReaderOf<CClassSect>()};

// Type texts by T_SECT_D::iType 2 to 5 (the regular type depends on its database name).
const char* const kTypeKeys[] = {"IDS_WG_CMD_MP_SRC", "IDS_WG_CMD_MP_Value", "IDS_WG_CMD_MP_Combined",
                                 "IDS_WG_CMD_MP_Tapered"};
}  // namespace

CModelPropSectPage::CModelPropSectPage(CWnd* pParent)
    : CModelPropListPage(kFamily, pParent), m_pPreview(nullptr), m_nSelKey(0) {
  m_sect.Initialize();
  FollowRows(Ops::Mirror(m_list));
}

CModelPropSectPage::~CModelPropSectPage() {
  if (m_pPreview && m_pPreview->m_hWnd) m_pPreview->UnsubclassWindow();
  delete m_pPreview;
}

void CModelPropSectPage::GetRowTexts(UINT key, const T_SECT_D& rec, CStringArray& texts) {
  texts.RemoveAll();
  CString s;
  s.Format("%d", (int)key);
  texts.Add(s);
  texts.Add(rec.strName);
  CString type;
  if (rec.iType == SECT_TYPE_REGULAR)
    type = CmdText(rec.Part1.BaseA.strDBName.IsEmpty() ? "IDS_WG_CMD_MP_User" : "IDS_WG_CMD_MP_DB");
  else if (rec.iType >= SECT_TYPE_SRC && rec.iType <= SECT_TYPE_TAPERED)
    type = CmdText(kTypeKeys[rec.iType - SECT_TYPE_SRC]);
  texts.Add(type);
  texts.Add(rec.Part1.strShape);
}

void CModelPropSectPage::OnListCreated() {
  if (m_pPreview) {
    if (m_pPreview->m_hWnd) m_pPreview->UnsubclassWindow();
    delete m_pPreview;
  }
  m_pPreview = new CCMSecViewWnd;
  m_pPreview->SubclassCtrl(GetDlgItem(IDC_MP_SECT_PREVIEW));
}

void CModelPropSectPage::OnItemchangedList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  // Only a change that can alter the preview: a selection that came or went, or a change
  // of the selected row (filling the list touches no selected row, so it draws nothing).
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  const BOOL bSelChange = (nm->uChanged & LVIF_STATE) && ((nm->uOldState ^ nm->uNewState) & LVIS_SELECTED);
  const BOOL bSelectedRow = nm->iItem >= 0 && (m_list.GetItemState(nm->iItem, LVIS_SELECTED) & LVIS_SELECTED);
  if (!bSelChange && !bSelectedRow) return;
  ShowSelected();
}

// A replay can take the selected row away without a word from the list (its row deleted,
// an undo of its add) or change the section it shows: the preview follows what is selected
// once the list is what the model holds.
void CModelPropSectPage::OnDBUpdate(const DB_CDataBase& db) {
  CModelPropListPage::OnDBUpdate(db);
  if (m_hWnd) ShowSelected();
}

void CModelPropSectPage::ShowSelected() {
  const UINT key = GetSelectedKey();
  m_sect.Initialize();
  m_nSelKey = 0;
  if (key && Ops::Read(GetDB(), key, m_sect)) m_nSelKey = key;
  if (!m_nSelKey) m_sect.Initialize();
  if (m_pPreview && m_pPreview->m_hWnd) {
    m_pPreview->SetSectData(&m_sect, 0);
    m_pPreview->Invalidate(TRUE);
  }
}

BOOL CModelPropSectPage::FillRows() { return Ops::Fill(m_list, GetDB()); }

void CModelPropSectPage::RunEditor(UINT key) {
  CCMSectItemDlg dlg;
  dlg.SetInitPos(3, 0, 0);
  if (key) {
    T_SECT_D rec;
    if (!Ops::Read(GetDB(), key, rec)) return;
    dlg.SetModifyData(key, rec);
  }
  dlg.DoModal();
}

BOOL CModelPropSectPage::DeleteRecord(UINT key, CCmdWrite& write) { return Ops::Delete(GetDB(), key, write); }

int CModelPropSectPage::CopyRecord(UINT key, CCmdWrite& write) { return Ops::Copy(GetDB(), key, FALSE, write); }
