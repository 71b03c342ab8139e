// The regular section page: showing its record in the controls.
#include "common/CmdText.h"
#include "properties/CCMSectItemReg.h"

#include <climits>
#include <cstdlib>
#include "afx/CGdiObject.h"
#include "afx/CImageList.h"
#include "common/CmdLeadingNumber.h"
#include "db/CInitCtrl.h"
#include "db/CSectUtil.h"
#include "db/CUnitCtrl.h"
#include "properties/CCMSectInfo.h"
#include "properties/CCMSectItemRegTables.h"

using namespace SectRegPage;

// ---- showing the record --------------------------------------------------------------

void CCMSectItemReg::FillControls() {
  // Every control write below runs under the fill guard, so handlers ignore the notifications it
  // causes.
  ++m_bFilling;
  T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  const int nIndex = ShapeIndex();
  int found = -1;
  // Finds the list item whose item data is the record's shape index; an unlisted shape leaves
  // found at -1, which clears the selection.
  for (int i = 0; i < m_cbShape.GetCount() && found < 0; ++i)
    if ((int)m_cbShape.GetItemData(i) == nIndex) found = i;
  m_cbShape.SetCurSel(found);

  CWnd* dbRadio = GetDlgItem(IDC_SECT_REG_DB);
  if (m_nMatlKind == SECT_MATL_STEEL) {
    // The database is offered for the shapes it has profiles of (not the solids): a shape
    // without any would leave an empty list and sizes nobody can type.
    const BOOL bOffered = m_pSectDB && m_pSectDB->HasProfiles(m_sect.Part1.strShape);
    dbRadio->EnableWindow(bOffered);
    // Clearing the name here means a steel shape without profiles always opens as user-typed
    // sizes.
    if (!bOffered) base.strDBName.Empty();
  }
  if (!base.strDBName.IsEmpty()) {
    SetSourceRadio(TRUE);
    m_cbDBName.EnableWindow(TRUE);
    SelectByName(m_cbDBName, base.strDBName);
  } else {
    SetSourceRadio(FALSE);
    m_cbDBName.EnableWindow(FALSE);
  }
  GetDlgItem(IDC_SECT_REG_NAME)->SetWindowText(m_sect.strName);
  // An empty name turns automatic naming on; a named record keeps the current setting.
  m_bAutoName = m_sect.strName.IsEmpty() ? 1 : m_bAutoName;
  // FillProfileList may call LoadProfile, which rewrites sizes and iFabType before the built-up
  // box is set from them.
  FillProfileList();
  m_chkBuiltUp.SetCheck(base.iFabType != 2 ? 1 : 0);
  ((CButton*)GetDlgItem(IDC_SECT_REG_CUT_FLAME))->SetCheck(base.iCutEdge ? 0 : 1);
  ((CButton*)GetDlgItem(IDC_SECT_REG_CUT_SHEAR))->SetCheck(base.iCutEdge ? 1 : 0);
  ApplyBuiltUp();
  ShowSizeRows();
  ShowSourceGroups();
  // iOffset is 1-based and the offset list 0-based.
  m_cbOffset.SetCurSel(m_sect.Part1.iOffset - 1);
  ShowPicture();
  if (m_sect.Part1.strShape == "CC") ShowLightSteel();
  if (m_nMatlKind == SECT_MATL_RC) ShowPresets();
  Repaint();
  --m_bFilling;
}

void CCMSectItemReg::FillProfileList() {
  const T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  m_cbProfile.ResetContent();
  m_cbProfile.SetWindowText("");
  if (base.strDBName.IsEmpty()) {
    m_cbProfile.EnableWindow(FALSE);
    return;
  }
  m_cbProfile.EnableWindow(TRUE);
  CStringArray names;
  if (m_pSectDB) m_pSectDB->GetSectNameList(base.strDBName, m_sect.Part1.strShape, names);
  for (INT_PTR i = 0; i < names.GetSize(); ++i) m_cbProfile.AddString(names[i]);
  // SelectByName gives a negative index when the stored profile is not in the list, and the list
  // is then left without a selection.
  const int sel = SelectByName(m_cbProfile, base.strSectName);
  // A profile shown is a profile taken: sizes follow the profile the list shows.
  if (sel >= 0) {
    const CString shown = SelText(m_cbProfile);
    // When the entry the list selects reads differently from the stored profile name, that entry
    // is loaded, so the sizes match what is shown.
    if (shown != base.strSectName) LoadProfile(shown);
  }
}

void CCMSectItemReg::ApplyBuiltUp() {
  const BOOL bChecked = m_chkBuiltUp.GetCheck() != 0;
  // A checked box means built-up (1); unchecked means rolled (2).
  m_sect.Part1.BaseA.iFabType = bChecked ? 1 : 2;
  // The cut-edge choice is enabled only for typed sizes of shape index 2 that are built-up.
  const BOOL bEnable = !IsDBRadio() && ShapeIndex() == 2 && bChecked;
  for (INT_PTR i = 0; i < m_aCutIDs.GetSize(); ++i)
    if (CWnd* w = GetDlgItem((int)m_aCutIDs[i])) w->EnableWindow(bEnable);
  GetDlgItem(IDC_SECT_REG_CUT_LABEL)->EnableWindow(bEnable);
}

int CCMSectItemReg::SizeSlot(int nRow) const {
  // Only the concrete box moves a row: row 4 reads and writes dSize[5]. Every other row n uses
  // dSize[n].
  if (nRow == 4 && m_nMatlKind == SECT_MATL_RC && m_sect.Part1.strShape == "B") return 5;
  return nRow;
}

void CCMSectItemReg::ShowSizeRows() {
  const int nIndex = ShapeIndex();
  if (nIndex < 0) {
    AfxMessageBox(CmdText(kInvalidShape));
    return;
  }
  ++m_bFilling;
  T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  CStringArray titles;
  // n is the number of size titles the library gives the shape, and rows from n up are hidden.
  const int n = CSectUtil::GetSizeTitleFromShapeIndexReg(nIndex, titles, m_nMatlKind);
  if (m_nMatlKind == SECT_MATL_RC && nIndex == 4) base.dSize[4] = 0.0;
  // A profile gives its sizes; a pair's gap stays the user's.
  const int nGiven = base.strDBName.IsEmpty() ? 0 : CSectDB::ProfileSizeCount(m_sect.Part1.strShape);
  for (int r = 0; r < SIZE_ROWS; ++r) {
    const BOOL bShow = r < n;
    m_aTitle[r].ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_aEdit[r].ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    // A hidden row is no field: disabled, it is neither read nor listed.
    m_aEdit[r].EnableWindow(bShow && r >= nGiven);
    // Every row, shown or not, takes its slot's value, so a hidden row never keeps a stale number
    // from the last shape.
    m_aSize[r] = base.dSize[SizeSlot(r)];
    ShowEdit(kEditIDs[r]);
    if (!bShow) continue;
    m_aTitle[r].SetWindowText(titles[r]);
    if (m_nMatlKind != SECT_MATL_STEEL) continue;
    // Steel rows get a menu of sizes chosen by whether the title names a thickness; a "   c" title
    // counts as a thickness except in a six-row shape.
    BOOL bThick = IsThickTitle(titles[r]);
    if (titles[r] == "   c") {
      if (n == 6) continue;  // a box's web distance keeps the menu it had
      bThick = TRUE;
    }
    m_aEdit[r].SetSizeList(SizeMenu(bThick));
  }
  const int* order = RowOrderOf(m_nMatlKind, m_sect.Part1.strShape);
  ArrangeRows(order, n);
  // The unit labels stay in their places: one beside each place a shown row takes.
  for (int k = 0; k < SIZE_ROWS; ++k) m_aUnit[k].ShowWindow(order[k] < n ? SW_SHOW : SW_HIDE);
  --m_bFilling;
}

void CCMSectItemReg::ArrangeRows(const int* order, int nShown) {
  for (int k = 0; k < SIZE_ROWS; ++k) {
    m_aRowOrder[k] = order[k];
    // The row order[k] goes to place k; the final FALSE moves it without repainting.
    m_aTitle[order[k]].MoveWindow(&m_rcTitleSlot[k], FALSE);
    m_aEdit[order[k]].MoveWindow(&m_rcEditSlot[k], FALSE);
  }
  // Tab follows the shown order, from shown row to shown row.
  CCMSizeEdit* prev = nullptr;
  // Every link is cleared first, so a row hidden since the last layout drops out of the Tab chain.
  for (int k = 0; k < SIZE_ROWS; ++k) {
    CCMSizeEdit& e = m_aEdit[order[k]];
    e.SetNext(nullptr);
    if (order[k] >= nShown) continue;
    if (prev) prev->SetNext(&e);
    prev = &e;
  }
  // m_nFirstSizeRow is 1-based: an order starting with row 1 gives 2.
  m_nFirstSizeRow = order[0] + 1;
}

void CCMSectItemReg::ShowGroup(const CUIntArray& ids, BOOL bShow, BOOL bEnable) {
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    CWnd* w = GetDlgItem((int)ids[i]);
    // Ids with no control on the page are skipped.
    if (!w) continue;
    w->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    w->EnableWindow(bEnable);
  }
}

void CCMSectItemReg::ShowSourceGroups() {
  const CString& code = m_sect.Part1.strShape;
  const BOOL bSteel = m_nMatlKind == SECT_MATL_STEEL;
  const BOOL bUser = !IsDBRadio();
  CWnd* label = GetDlgItem(IDC_SECT_REG_SINGLE_LABEL);
  CWnd* frame = GetDlgItem(IDC_SECT_REG_SINGLE_FRAME);
  CUIntArray cut;
  cut.Add(IDC_SECT_REG_CUT_FRAME);
  cut.Add(IDC_SECT_REG_CUT_LABEL);
  cut.Append(m_aCutIDs);
  static const char* const kSingleLabel = "单个截面数据";
  // Pairs show the single-section boxes on the steel page, enabled only for typed sizes, and
  // refill the list of singles. The cut-edge and light-steel groups stay hidden.
  if (code == "2L" || code == "CL" || code == "2C") {
    label->SetWindowText(CmdText(code == "2C" ? "IDS_WG_CMD__ADDD__Get_Data_from_Single_Channel"
                                              : "IDS_WG_CMD__ADDD__Get_Data_from_Single_Angle"));
    ShowGroup(m_aSingleIDs, bSteel, bUser);
    frame->ShowWindow(bSteel ? SW_SHOW : SW_HIDE);
    ShowGroup(cut, FALSE, FALSE);
    ShowGroup(m_aLightIDs, FALSE, TRUE);
    FillSingleSections();
  } else if (code == "CC") {
    label->SetWindowText(kSingleLabel);
    ShowGroup(m_aSingleIDs, FALSE, FALSE);
    label->ShowWindow(bSteel ? SW_SHOW : SW_HIDE);
    label->EnableWindow(TRUE);
    frame->ShowWindow(bSteel ? SW_SHOW : SW_HIDE);
    ShowGroup(cut, FALSE, FALSE);
    ShowGroup(m_aLightIDs, bSteel, TRUE);
    ShowLightSteel();
  } else {
    label->SetWindowText(kSingleLabel);
    // Other shapes show the single-section group disabled on the steel page. The exception is
    // user-typed H and T, which show the cut-edge group in its place instead.
    const BOOL bUserHT = bSteel && bUser && (code == "H" || code == "T");
    ShowGroup(m_aSingleIDs, bSteel && !bUserHT, FALSE);
    frame->ShowWindow(bSteel && !bUserHT ? SW_SHOW : SW_HIDE);
    for (INT_PTR i = 0; i < cut.GetSize(); ++i)
      GetDlgItem((int)cut[i])->ShowWindow(bUserHT ? SW_SHOW : SW_HIDE);
    if (bUserHT) ApplyBuiltUp();
    ShowGroup(m_aLightIDs, FALSE, TRUE);
  }
}

void CCMSectItemReg::FillSingleSections() {
  const CString& code = m_sect.Part1.strShape;
  // "2C" draws from channel sections; "2L" and "CL" draw from angle sections.
  const char* single = code == "2C" ? "C" : "L";
  m_cbSingleSect.ResetContent();
  const CString db = SelText(m_cbSingleDB);
  CStringArray names;
  if (m_pSectDB && !db.IsEmpty()) m_pSectDB->GetSectNameList(db, single, names);
  // In the database named CSectDB::kDBName, a channel is listed only if dSize[1] equals dSize[4];
  // a channel whose data cannot be read is dropped.
  const BOOL bEqualFlanges = db == CSectDB::kDBName && CString(single) == "C";
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    if (bEqualFlanges) {
      T_SECT_SECTBASE_D s;
      s.Initialize();
      if (!m_pSectDB->GetSectData(db, names[i], s) || s.dSize[1] != s.dSize[4]) continue;
    }
    m_cbSingleSect.AddString(names[i]);
  }
}

void CCMSectItemReg::ShowPicture() {
  const int nIndex = ShapeIndex();
  if (nIndex < 0) {
    AfxMessageBox(CmdText(kInvalidShape));
    return;
  }
  // Indexes from 12 on have no picture entry, and the picture already shown stays.
  if (nIndex > 11) return;  // no picture for the library's further shapes
  // Picture row 1 is the steel page's; row 0 serves the concrete page.
  SetPicture(m_stPicture, kPictures[m_nMatlKind == SECT_MATL_STEEL ? 1 : 0][nIndex]);
}

void CCMSectItemReg::ShowLightSteel() {
  const CString& code = m_sect.Part1.BaseA.strBaseShape;
  if (code.IsEmpty()) {
    // An empty code means one piece, with the combination box emptied and disabled.
    m_cbPieces.SetCurSel(0);
    FillComboTypes(1);
    return;
  }
  // The piece count the code begins with ("2IS"), held within an int whatever it holds.
  const int n = CmdLeadingNumber(code, INT_MAX);
  m_cbPieces.SetCurSel(n - 1);
  FillComboTypes(n);
  // The type is the code after its first character, so "2IS" selects "IS".
  m_cbComboType.SelectString(-1, code.Mid(1));
}

void CCMSectItemReg::FillComboTypes(int nPieces) {
  m_cbComboType.ResetContent();
  // Two pieces offer four combinations and three or four pieces offer two; any other count offers
  // none and disables the box.
  if (nPieces == 2)
    for (const char* s : {"IS", "IW", "BS", "BW"}) m_cbComboType.AddString(s);
  else if (nPieces == 3 || nPieces == 4)
    for (const char* s : {"BS", "BW"}) m_cbComboType.AddString(s);
  m_cbComboType.EnableWindow(nPieces > 1);
  m_cbComboType.SetCurSel(0);
}

CString CCMSectItemReg::LightSteelCode() const {
  const int n = m_cbPieces.GetCurSel() + 1;
  // One piece, or no selection (GetCurSel -1 gives 0), has no code. Two pieces with "BS" give
  // "2BS".
  if (n <= 1) return CString();
  CString code;
  code.Format("%d%s", n, (LPCTSTR)SelText(m_cbComboType));
  return code;
}

void CCMSectItemReg::ShowPresets() {
  // Presets show only for the "SB" shape and can be picked only when no database supplies the
  // sizes.
  const BOOL bShow = m_sect.Part1.strShape == "SB";
  const BOOL bEnable = m_sect.Part1.BaseA.strDBName.IsEmpty();
  for (CWnd* w : {(CWnd*)&m_cbPreset, GetDlgItem(IDC_SECT_REG_PRESET_LABEL)}) {
    w->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    w->EnableWindow(bEnable);
  }
}

void CCMSectItemReg::Repaint() {
  // The preview is invalidated only once its window exists, so handlers may call this during
  // setup.
  if (m_wndView.GetSafeHwnd()) m_wndView.Invalidate();
}

// ---- reading the controls ------------------------------------------------------------

BOOL CCMSectItemReg::IsDBRadio() const {
  const CButton* db = (const CButton*)GetDlgItem(IDC_SECT_REG_DB);
  // A page without the database radio counts as typed sizes.
  return db && db->GetCheck() != 0;
}

void CCMSectItemReg::SetSourceRadio(BOOL bDB) {
  ((CButton*)GetDlgItem(IDC_SECT_REG_DB))->SetCheck(bDB ? 1 : 0);
  ((CButton*)GetDlgItem(IDC_SECT_REG_USER))->SetCheck(bDB ? 0 : 1);
}

// Typed sizes have no database, whatever the combo still shows.
CString CCMSectItemReg::ChosenDBName() const { return IsDBRadio() ? SelText(m_cbDBName) : CString(); }

int CCMSectItemReg::ShapeIndex() const { return CSectUtil::GetShapeIndexFromNameReg(m_sect.Part1.strShape); }
