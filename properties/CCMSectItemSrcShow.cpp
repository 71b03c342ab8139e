// The SRC section page: showing its record in the controls.
#include "common/CmdText.h"
#include "properties/CCMSectItemSrc.h"

#include "db/CSectUtil.h"
#include "properties/CCMSectItemSrcTables.h"
#include "properties/CCMSectTeeList.h"
#include "ui/CDlgUtil.h"

using namespace SectSrcPage;

void CCMSectItemSrc::Data2Dlg() {
  ++m_bFilling;
  T_SECT_SECTION_D& part = m_sect.Part1;
  const int mode = part.strShape == "RH2T" ? STEEL_TWO : STEEL_SINGLE;
  if (mode != m_nSteelMode) ShowSteelGroup(mode);

  const int nIndex = ShapeIndex();
  int found = -1;
  for (int i = 0; i < m_cbShape.GetCount() && found < 0; ++i)
    if ((int)m_cbShape.GetItemData(i) == nIndex) found = i;
  m_cbShape.SetCurSel(found);

  // The database is offered for the shapes whose steel it has profiles of; for the others
  // the sizes are typed, and the choice made comes back with a shape that has profiles.
  const BOOL bOffered = SteelOffered();
  if (bOffered || !part.BaseA.strDBName.IsEmpty()) m_strDBChoice = part.BaseA.strDBName;
  if (!bOffered) part.BaseA.strDBName.Empty();
  GetDlgItem(IDC_SECT_SRC_DB)->EnableWindow(bOffered);
  const BOOL bDB = !part.BaseA.strDBName.IsEmpty();
  CDlgUtil::CtrlRadioSetCheck(this, m_aSourceIDs, bDB ? 1 : 0);
  m_cbDBName.EnableWindow(bDB);
  if (bDB) SelectByName(m_cbDBName, part.BaseA.strDBName);
  // The name edit tells the name-follows flag as its text is set.
  GetDlgItem(IDC_SECT_SRC_NAME)->SetWindowText(m_sect.strName);
  CDlgUtil::CtrlRadioSetCheck(this, m_aConvIDs, 0);
  // The composite data as the record keeps them: ratios and plain numbers, no unit.
  const struct {
    CEdit* edit;
    const char* field;
    double value;
  } composite[] = {{&m_editEsEc, "dEsEc", part.dEsEc},
                   {&m_editDsDc, "dDsDc", part.dDsDc},
                   {&m_editPs, "dPs", part.dPs},
                   {&m_editPc, "dPc", part.dPc}};
  for (const auto& c : composite) c.edit->SetWindowText(CCmdNumberRule::Of<T_SECT_SECTION_D>(c.field, "%g").Show(c.value));
  m_chkBuiltUp.SetCheck(part.BaseA.iFabType != 2 ? 1 : 0);
  ShowSteelPart();
  ShowConcreteSizes();
  m_cbOffset.SetCurSel(part.iOffset - 1);
  ShowPicture();
  Repaint();
  --m_bFilling;
}

BOOL CCMSectItemSrc::SteelOffered() const {
  if (!m_pSectDB) return FALSE;
  const CString steel = CSectUtil::GetSteelShapeFromSRCShape(m_sect.Part1.strShape);
  if (m_sect.Part1.strShape != "RH2T") return m_pSectDB->HasProfiles(steel);
  return m_pSectDB->HasProfiles(CSectUtil::GetFirstShapeFromComShape(steel)) &&
         m_pSectDB->HasProfiles(CSectUtil::GetSecondShapeFromComShape(steel));
}

void CCMSectItemSrc::ShowSteelPart() {
  if (m_nSteelMode == STEEL_TWO)
    FillTwoProfileLists();
  else
    FillProfileList();
  ShowSteelSizes();
}

void CCMSectItemSrc::FillProfileList() {
  const T_SECT_SECTBASE_D& steel = m_sect.Part1.BaseA;
  ++m_bFilling;
  m_cbProfile.ResetContent();
  m_cbProfile.SetWindowText("");
  if (steel.strDBName.IsEmpty()) {
    m_cbProfile.EnableWindow(FALSE);
  } else {
    m_cbProfile.EnableWindow(TRUE);
    CStringArray names;
    if (m_pSectDB) m_pSectDB->GetSectNameList(steel.strDBName, steel.strBaseShape, names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) m_cbProfile.AddString(names[i]);
    // A profile the list shows is a profile taken: its sizes come with it.
    if (SelectByName(m_cbProfile, steel.strSectName) >= 0) {
      const CString shown = SelText(m_cbProfile);
      if (shown != steel.strSectName) LoadProfile(shown);
    }
  }
  --m_bFilling;
}

void CCMSectItemSrc::FillTwoProfileLists() {
  const T_SECT_SECTBASE_D& steel = m_sect.Part1.BaseA;
  const CString shapes[2] = {CSectUtil::GetFirstShapeFromComShape(steel.strBaseShape),
                             CSectUtil::GetSecondShapeFromComShape(steel.strBaseShape)};
  CCobxAutoFill* lists[2] = {&m_cbProfile1, &m_cbProfile2};
  ++m_bFilling;
  for (int k = 0; k < 2; ++k) {
    CCobxAutoFill& cb = *lists[k];
    cb.ResetContent();
    cb.SetWindowText("");
    if (steel.strDBName.IsEmpty()) {
      cb.EnableWindow(FALSE);
      continue;
    }
    cb.EnableWindow(TRUE);
    // The H's list: the database's profiles of its shape; the tee's: its tees, those split
    // from its rolled H's too.
    CStringArray names;
    CCMSectTeeList::GetNames(m_pSectDB, steel.strDBName, shapes[k], names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) cb.AddString(names[i]);
    const CString& stored = k == 0 ? steel.strSectName : steel.strSectName2;
    if (SelectByName(cb, stored) >= 0) {
      const CString shown = SelText(cb);
      if (shown != stored) LoadTwoProfile(k, shown);
    }
  }
  --m_bFilling;
}

void CCMSectItemSrc::ShowSteelSizes() {
  const int nIndex = ShapeIndex();
  CStringArray titles;
  const int n = CSectUtil::GetSizeTitleFromShapeIndexSrcSteel(nIndex, titles);
  if (nIndex < 0) {
    AfxMessageBox(CmdText(kInvalidShape));
    return;
  }
  ++m_bFilling;
  const SteelRows rows = ShownSteelRows();
  const T_SECT_SECTBASE_D& steel = m_sect.Part1.BaseA;
  const BOOL bTyped = steel.strDBName.IsEmpty();
  for (int r = 0; r < rows.count; ++r) {
    const int show = r < n ? SW_SHOW : SW_HIDE;
    rows.titles[r].ShowWindow(show);
    rows.edits[r].ShowWindow(show);
    if (rows.units) rows.units[r].ShowWindow(show);
    rows.edits[r].EnableWindow(r < n && bTyped);
    rows.sizes[r] = steel.dSize[SteelSlot(r)];
    ShowEdit(rows.editIDs[r]);
    if (r >= n) continue;
    rows.titles[r].SetWindowText(titles[r]);
    rows.edits[r].SetSizeList(SizeMenu(IsThickTitle(titles[r])));
  }
  m_chkBuiltUp.SetCheck(steel.iFabType != 2 ? 1 : 0);
  --m_bFilling;
}

void CCMSectItemSrc::ShowConcreteSizes() {
  const int nIndex = ShapeIndex();
  CStringArray titles;
  const int n = CSectUtil::GetSizeTitleFromShapeIndexSrcConcr(nIndex, titles);
  if (nIndex < 0) {
    AfxMessageBox(CmdText(kInvalidConcShape));
    return;
  }
  ++m_bFilling;
  const T_SECT_SECTBASE_D& concrete = m_sect.Part1.BaseB;
  for (int r = 0; r < CONC_ROWS; ++r) {
    const BOOL bUsed = r < n;
    m_aConcTitle[r].SetWindowText(bUsed ? titles[r] : CString());
    m_aConcSize[r] = concrete.dSize[r];
    if (bUsed)
      ShowEdit(kConcEditIDs[r]);
    else
      m_aConcEdit[r].SetWindowText("");
    m_aConcTitle[r].EnableWindow(bUsed);
    m_aConcEdit[r].EnableWindow(bUsed);
    m_aConcUnit[r].EnableWindow(bUsed);
  }
  // A round outline has one size: its edit hands the focus on to none.
  m_aConcEdit[0].SetNext(InList(kRoundOutline, nIndex) ? nullptr : &m_aConcEdit[1]);
  --m_bFilling;
}

void CCMSectItemSrc::ShowPicture() {
  const int nIndex = ShapeIndex();
  int found = -1;
  for (int i = 0; i < m_cbShape.GetCount() && found < 0; ++i)
    if ((int)m_cbShape.GetItemData(i) == nIndex) found = i;
  if (nIndex < 0 || found < 0 || found >= (int)(sizeof kPictures / sizeof kPictures[0])) {
    AfxMessageBox(CmdText(kInvalidShape));
    return;
  }
  SetPicture(m_stPicture, kPictures[found]);
}

void CCMSectItemSrc::Repaint() {
  if (m_wndView.GetSafeHwnd()) m_wndView.Invalidate();
}

// ---- small readers -------------------------------------------------------------------

BOOL CCMSectItemSrc::IsDBRadio() const { return CDlgUtil::CtrlRadioGetCheck((CWnd*)this, m_aSourceIDs) == 1; }

CString CCMSectItemSrc::ChosenDBName() const { return IsDBRadio() ? SelText(m_cbDBName) : CString(); }

int CCMSectItemSrc::ShapeIndex() const { return CSectUtil::GetShapeIndexFromNameSrc(m_sect.Part1.strShape); }

BOOL CCMSectItemSrc::IsBoxSteel() const { return InList(kBoxSteel, ShapeIndex()); }

int CCMSectItemSrc::SteelSlot(int nRow) const { return nRow == 4 && IsBoxSteel() ? 5 : nRow; }

CCMSectItemSrc::SteelRows CCMSectItemSrc::ShownSteelRows() {
  if (m_nSteelMode == STEEL_TWO) return {m_aTwoTitle, m_aTwoEdit, nullptr, m_aTwoSize, kTwoEditIDs, TWO_ROWS};
  return {m_aTitle, m_aEdit, m_aUnit, m_aSize, kEditIDs, STEEL_ROWS};
}
