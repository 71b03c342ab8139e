#include "properties/CCMSectItemBase.h"

#include <climits>
#include "afx/AfxMessageBox.h"
#include "afx/CComboBoxEx.h"
#include "afx/CEdit.h"
#include "afx/CStatic.h"
#include "common/CCmdName.h"
#include "common/CmdRecordEdits.h"
#include "common/CCmdNumberRule.h"
#include "common/CCmdWrite.h"
#include "common/CmdText.h"
#include "afx/CGdiObject.h"
#include "afx/CImageList.h"
#include "common/CmdModel.h"
#include "db/CClassSecf.h"
#include "db/CClassSect.h"
#include "db/CSectUtil.h"
#include "properties/CCMSectInfo.h"
#include "properties/CCMSectPageAids.h"
#include "properties/CCMStiffDlg.h"
#include "res/resource.h"
#include "properties/PropNewKey.h"

IMPLEMENT_DYNAMIC(CCMSectItemBase, CDlgChild)

namespace {

const char* const kCantCalc = "IDS_WG_CMD__ADDD__Error___Can_t_calculate_stiffness";
// A size kept below 0 from an older model stops the computation: its label and value.
const char* const kKeptSize = "IDS_CMD_SECT_KEPT_SIZE_STOPS_CALC_s_s";
const char* const kNumberInvalid = "IDS_CMD_SECT_NUMBER_INVALID";
const char* const kNumberInUse = "IDS_CMD_SECT_NUMBER_IN_USE_u";
const char* const kNumberHeld = "IDS_CMD_SECT_NUMBER_HELD_u";

// A number the section table would refuse: told before anything is written (an add under a
// key in use would replace that section), the user taken back to the number. Any other
// reason is the write's to meet.
const CCmdWriteWord kNumberWords[] = {
    {DB_WRITE_KEY, kNumberInvalid, CMD_WRITE_TEXT, IDC_SECT_ITEM_NUMBER},
    {DB_WRITE_KEY_TAKEN, kNumberInUse, CMD_WRITE_NEW_KEY, IDC_SECT_ITEM_NUMBER},
    {DB_WRITE_KEY_HELD, kNumberHeld, CMD_WRITE_OLD_KEY, IDC_SECT_ITEM_NUMBER},
};
// The write's words: the number's, and a section another window deleted meanwhile (the
// editor stays open with what was typed; only Cancel leaves it).
const CCmdWriteWord kWriteWords[] = {
    {DB_WRITE_KEY, kNumberInvalid, CMD_WRITE_TEXT, IDC_SECT_ITEM_NUMBER},
    {DB_WRITE_KEY_TAKEN, kNumberInUse, CMD_WRITE_NEW_KEY, IDC_SECT_ITEM_NUMBER},
    {DB_WRITE_KEY_HELD, kNumberHeld, CMD_WRITE_OLD_KEY, IDC_SECT_ITEM_NUMBER},
    {DB_WRITE_NO_RECORD, "IDS_CMD_SECT_GONE_u", CMD_WRITE_OLD_KEY},
};

// The six stiffness scale factors of a block and of a factor record, in the same order.
double T_SECT_STIFFNESS::* const kStiffFactors[6] = {
    &T_SECT_STIFFNESS::fArea, &T_SECT_STIFFNESS::fAsy, &T_SECT_STIFFNESS::fAsz,
    &T_SECT_STIFFNESS::fIxx,  &T_SECT_STIFFNESS::fIyy, &T_SECT_STIFFNESS::fIzz};
double T_SECF_D::* const kSecfFactors[6] = {&T_SECF_D::fArea, &T_SECF_D::fAsy, &T_SECF_D::fAsz,
                                            &T_SECF_D::fIxx,  &T_SECF_D::fIyy, &T_SECF_D::fIzz};

}  // namespace

CCMSectItemBase::CCMSectItemBase(UINT nIDTemplate, CWnd* pParent)
    : CDlgChild(nIDTemplate, pParent),
      CCmdNumberFields(this),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr),
      m_pImageList(nullptr),
      m_pBitmap(nullptr),
      m_bInitialized(0),
      m_bModify(0),
      m_bFactorsChanged(0),
      m_nOldKey(0),
      m_nNewKey(0),
      m_nMode(0),
      m_bSectID(0),
      m_nSectID(0),
      m_bBound(0) {}

CCMSectItemBase::~CCMSectItemBase() {
  delete m_pImageList;
  delete m_pBitmap;
}

void CCMSectItemBase::SetModifyData(UINT nKey, const T_SECT_D& sect) {
  m_nOldKey = m_nNewKey = nKey;
  m_sect = sect;
  m_bModify = 1;
}

void CCMSectItemBase::SetNewKey(UINT nKey) {
  m_nNewKey = nKey;
  // The number shown is the number saved under: the edit follows the key handed over.
  if (GetSafeHwnd() && m_bInitialized) ShowEdit(IDC_SECT_ITEM_NUMBER);
}

void CCMSectItemBase::SetSectID(UINT nKey) {
  m_bSectID = 1;
  m_nSectID = nKey;
}

BOOL CCMSectItemBase::OnInitDialog() {
  CDlgChild::OnInitDialog();
  // A page's window may be made again: its fields are bound once.
  if (!m_bBound) {
    // The number is read as the C library reads a whole number from a decimal text: 2.7
    // names section 2.
    BindEdit(IDC_SECT_ITEM_NUMBER, m_nNewKey,
             CCmdNumberRule::Whole(DB_CRange::Closed(1, INT_MAX), CCmdNumberRule::STORE_UINT)
                 .Says({.policy = {.truncates = true}}),
             CCmdFieldLabel::Beside());
    BindFields();
  }
  m_bBound = 1;
  SetStoredValues(m_bModify);  // an added section's values are a new record's
  return TRUE;
}

BOOL CCMSectItemBase::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) return FALSE;
  return CDlgChild::PreTranslateMessage(pMsg);
}

CCmdNumberRule CCMSectItemBase::SizeRule(const char* format) {
  // The size field's declaration: its unit, and its range from 0 (a size the shape does not
  // use) to the model's extent.
  return CCmdNumberRule::Of<T_SECT_SECTBASE_D>("dSize[0]", format);
}

void CCMSectItemBase::BindSize(int nID, double& value, int nTitleID) {
  BindEdit(nID, value, SizeRule("%g"), CCmdFieldLabel(nTitleID));
}

BOOL CCMSectItemBase::HasNegativeSize() const {
  for (const T_SECT_SECTBASE_D* base : {&m_sect.Part1.BaseA, &m_sect.Part1.BaseB})
    for (double d : base->dSize)
      if (d < 0.0) return TRUE;
  return FALSE;
}

BOOL CCMSectItemBase::RefuseCalc() {
  // A size left as stored below 0 (kept from an older model) is the reason: named, with
  // its value, the user taken to it.
  for (int i = 0; i < GetNumberFieldCount(); ++i) {
    CNumberFieldInfo f;
    if (!GetNumberField(i, f) || f.kind != CNumberFieldInfo::EDIT || !f.pControl) continue;
    const int id = f.pControl->GetDlgCtrlID();
    if (id == IDC_SECT_ITEM_NUMBER || IsEditChanged(id)) continue;
    double v = 0.0;
    if (CCmdNumberRule::Real(f.unitKind, DB_CRange()).Read(f.text, v) && v < 0.0)
      return RefuseField(id, CmdText(kKeptSize, f.label.c_str(), f.text.c_str()));
  }
  AfxMessageBox(CmdText(kCantCalc));
  return 0;
}

BOOL CCMSectItemBase::CheckAndCalc() {
  return !HasNegativeSize() && CSectUtil::CheckSectSize(m_sect) && CSectUtil::CalcSectData(m_sect);
}

void CCMSectItemBase::FillShapeCombo(CComboBoxEx& cb, UINT nKind) {
  CArray<UINT, UINT> bitmaps;
  CArray<CString, CString> names, codes;
  CArray<DWORD, DWORD> indexes;
  if (!CCMSectInfo::GetBitmapID(nKind, bitmaps) || !CCMSectInfo::GetSectName(nKind, names) ||
      !CCMSectInfo::GetShapeName(nKind, codes) || !CCMSectInfo::GetShapeIndex(nKind, indexes))
    return;
  delete m_pImageList;
  m_pImageList = new CImageList;
  m_pImageList->Create(25, 25, 0, 0, 1);
  for (INT_PTR i = 0; i < bitmaps.GetSize(); ++i) {
    CBitmap bmp;
    bmp.LoadBitmap(bitmaps[i]);
    m_pImageList->Add(&bmp, RGB(0, 0, 0));
  }
  cb.SetImageList(m_pImageList);
  cb.ResetContent();
  for (INT_PTR i = 0; i < names.GetSize() && i < indexes.GetSize(); ++i) {
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY | CBEIF_INDENT | CBEIF_LPARAM;
    item.iItem = i;
    item.pszText = const_cast<LPTSTR>((LPCTSTR)names[i]);
    item.iImage = item.iSelectedImage = item.iOverlay = (int)i;
    item.iIndent = 0;
    item.lParam = (LPARAM)indexes[i];
    cb.InsertItem(&item);
  }
  cb.SetCurSel(0);
}

BOOL CCMSectItemBase::SetPicture(CStatic& st, UINT nID) {
  CBitmap* bmp = nullptr;
  if (nID) {
    bmp = new CBitmap;
    if (!bmp->LoadBitmap(nID)) {
      delete bmp;
      return FALSE;
    }
  }
  st.SetBitmap(bmp ? (HBITMAP)*bmp : nullptr);
  delete m_pBitmap;
  m_pBitmap = bmp;
  return TRUE;
}

CString CCMSectItemBase::DerivedRefusal(const std::string& path) const {
  const size_t dot = path.rfind('.');
  const std::string last = dot == std::string::npos ? path : path.substr(dot + 1);
  const std::string key = "IDS_CMD_SECT_DERIVED_" + last;
  CString name = CmdText(key.c_str());
  if (name.IsEmpty() || name == key.c_str()) name = CString(last);  // a key without a text
  const CCmdNumberRule rule = CCmdNumberRule::Of(T_SECT_D::Desc(), path.c_str());
  const DB_CFlatField* f = DB_FindField(T_SECT_D::Desc(), path.c_str());
  const CString value = f && f->type == DBF_DOUBLE ? rule.Show(*(const double*)f->Addr(&m_sect)) + " " + rule.UnitName()
                                                   : CString();
  const CString range = rule.RangeText() + " " + rule.UnitName();
  return CmdText("IDS_CMD_SECT_DERIVED_RANGE_s_s_s", name.c_str(), value.c_str(), range.c_str());
}

int CCMSectItemBase::SaveSection(UINT nNameID) {
  if (!Dlg2Data()) return 0;
  if (!CheckAndCalc()) return RefuseCalc();
  const BOOL factorsChanged = KeepWhatTheUserLeft();
  if (CCmdName::IsBlank(m_sect.strName)) return RefuseField((int)nNameID, CmdText(CCmdName::kBlankKey));
  CClassSect* sect = CmdModelTable<CClassSect>(m_pMDB);
  CClassSecf* secf = CmdModelTable<CClassSecf>(m_pMDB);
  if (!sect || !secf) return 0;
  DB_CWriteRefusal number = sect->DescribeWrite(m_bModify ? m_nOldKey : 0, m_nNewKey, m_sect);
  if (!m_nNewKey) number.kind = DB_WRITE_KEY;  // no key at all: the number field takes none but 1 to INT_MAX
  const CCmdWriteRefusal why(number, kNumberWords);
  if (why.IsTold()) return RefuseField(why.Focus(), why.Text());
  // Each size lies in its field's range, but what the sizes derive (a perimeter, an area,
  // a moment of inertia) may not: told by name, with its value and the range it needs.
  if (number.kind == DB_WRITE_FIELD) {
    AfxMessageBox(DerivedRefusal(number.field), MB_ICONEXCLAMATION);
    return 0;
  }

  // The section and its confirmed factors are one undo step, written together or not at all.
  CCmdWrite write(*this, kWriteWords);
  if (factorsChanged && !write.Begin(sect->GetDB())) return 0;
  int ok = m_bModify ? write.Modify(sect, m_nOldKey, m_nNewKey, m_sect) : write.Add(sect, m_nNewKey, m_sect);
  if (ok && factorsChanged) {
    // The six factors the table shows over the record stored with the section (moved with
    // it to its new number): the weight factor, which the table never shows, is kept; a
    // section without factors starts from the initial record.
    T_SECF_D factors;
    factors.Initialize();
    secf->Get(m_nNewKey, factors);
    const T_SECT_STIFFNESS* st = CSectUtil::GetProperStiffPosition(m_sect, 0);
    for (int i = 0; i < 6; ++i) factors.*kSecfFactors[i] = st->*kStiffFactors[i];
    ok = write.Add(secf, m_nNewKey, factors);
  }
  if (ok && write.InGroup()) ok = write.Commit();
  if (ok) m_bFactorsChanged = 0;
  return ok;
}

int CCMSectItemBase::ApplySection(UINT nFocusID) {
  if (!SaveData()) return 0;
  if (m_bModify) {
    m_nOldKey = m_nNewKey;
    return 1;
  }
  const CClassSect* sect = CmdModelTable<CClassSect>(m_pMDB);
  m_nNewKey = PropNewKey(sect);
  ShowEdit(IDC_SECT_ITEM_NUMBER);
  if (CWnd* focus = GetDlgItem((int)nFocusID)) focus->SetFocus();
  return 1;
}

BOOL CCMSectItemBase::KeepWhatTheUserLeft() {
  CSectUtil::CalcSectDispCenter(m_sect);  // as the preview shows it
  const CClassSect* sect = CmdModelTable<CClassSect>(m_pMDB);
  T_SECT_D stored;
  BOOL factorsChanged = m_bFactorsChanged;
  if (!m_bModify || !sect || !sect->Get(m_nOldKey, stored)) return factorsChanged;
  // The stored record as the page computes what it derives: a field the page's record
  // holds as that computation gives it is one the user left, and keeps its stored value.
  T_SECT_D derived = stored;
  if (CSectUtil::CalcSectData(derived)) CSectUtil::CalcSectDispCenter(derived);
  // Scale factors the property table showed from the section's factor record and the user
  // confirmed as shown are that record's still (kept, as an older model may hold them):
  // neither record takes them again.
  if (m_bFactorsChanged) {
    T_SECF_D factors;
    factors.Initialize();
    if (const CClassSecf* secf = CmdModelTable<CClassSecf>(m_pMDB)) secf->Get(m_nOldKey, factors);
    T_SECT_STIFFNESS* st = CSectUtil::GetProperStiffPosition(m_sect, 0);
    BOOL same = TRUE;
    for (int i = 0; i < 6; ++i) same = same && st->*kStiffFactors[i] == factors.*kSecfFactors[i];
    if (same) {
      T_SECT_STIFFNESS* was = CSectUtil::GetProperStiffPosition(derived, 0);
      for (int i = 0; i < 6; ++i) was->*kStiffFactors[i] = st->*kStiffFactors[i];
      factorsChanged = FALSE;
    }
  }
  m_sect = CmdLayEdits(derived, m_sect, stored);
  return factorsChanged;
}

void CCMSectItemBase::CalcSection() {
  if (!Dlg2Data()) {
    AfxMessageBox(CmdText(kCantCalc));
    return;
  }
  if (!CheckAndCalc()) {
    RefuseCalc();
    return;
  }
  if (m_bModify) {
    // The factors stored with the section, under the key it is stored under until it is
    // saved again (a number typed but not saved yet names no stored factors).
    const CClassSecf* secf = CmdModelTable<CClassSecf>(m_pMDB);
    T_SECF_D factors;
    factors.Initialize();
    if (secf) secf->Get(m_nOldKey, factors);
    T_SECT_STIFFNESS* st = CSectUtil::GetProperStiffPosition(m_sect, 0);
    for (int i = 0; i < 6; ++i) st->*kStiffFactors[i] = factors.*kSecfFactors[i];
  }
  CCMStiffDlg dlg(m_pDoc, &m_sect, this);
  if (dlg.DoModal() != IDCANCEL) m_bFactorsChanged = 1;
}

void CCMSectItemBase::InitPageCommon() {
  if (!m_bModify && !m_bInitialized) {
    // A key an Apply on another tab handed over (SetNewKey) is the next one to use; the
    // given key is then already taken by the section that Apply added.
    if (!m_nNewKey && m_bSectID) {
      m_nNewKey = m_nSectID;
    } else if (!m_nNewKey) {
      const CClassSect* sect = CmdModelTable<CClassSect>(m_pMDB);
      m_nNewKey = PropNewKey(sect);
    }
    NewRecord();
  }
  m_wndView.SetSectData(&m_sect, 0);
  CWnd* edit = GetDlgItem(IDC_SECT_ITEM_NUMBER);
  ShowEdit(IDC_SECT_ITEM_NUMBER);
  FillControls();
  m_bInitialized = 1;
  if (edit && m_nMode) edit->EnableWindow(FALSE);
}
