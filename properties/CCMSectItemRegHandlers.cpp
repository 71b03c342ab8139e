// The regular section page: what the user's actions do.
#include "properties/CCMSectItemReg.h"

#include <algorithm>
#include <iterator>
#include "afx/CGdiObject.h"
#include "afx/CImageList.h"
#include "db/CInitCtrl.h"
#include "db/CSectUtil.h"
#include "db/CUnitCtrl.h"
#include "properties/CCMSectInfo.h"
#include "properties/CCMSectItemRegTables.h"

using namespace SectRegPage;

// ---- handlers ------------------------------------------------------------------------

void CCMSectItemReg::OnShapeChanged() {
  // Returns at once while the page is writing its own controls (m_bFilling above zero), so a
  // selection set by FillControls never resets the section.
  if (m_bFilling) return;
  const int sel = m_cbShape.GetCurSel();
  if (sel < 0) return;
  const int nIndex = (int)m_cbShape.GetItemData(sel);
  // Choosing the shape the record already holds is no change, so the typed sizes stay.
  if (nIndex == ShapeIndex()) return;
  m_sect.Part1.strShape = CSectUtil::GetShapeNameFromIndexReg(nIndex);
  // The name typed so far goes into the record first, because FillControls writes m_sect.strName
  // back into the name edit.
  m_sect.strName = WindowText(GetDlgItem(IDC_SECT_REG_NAME));
  T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  // Only the database name survives the reset: sizes, profile, build and cut edge start fresh for
  // the new shape.
  const CString db = base.strDBName;
  base.Initialize();
  base.strDBName = db;
  FillControls();
}

void CCMSectItemReg::OnDBChanged() {
  if (m_bFilling) return;
  T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  const CString name = ChosenDBName();
  // A different database starts a fresh rolled base (iFabType 2) that keeps only the cut edge.
  // Choosing no database marks it built-up and drops the database and profile names, but the sizes
  // stay for the user to edit.
  if (name != base.strDBName) {
    if (!name.IsEmpty()) {
      const int nCut = base.iCutEdge;
      base.Initialize();
      base.iFabType = 2;
      base.iCutEdge = nCut;
      base.strDBName = name;
    } else {
      base.iFabType = 1;
      base.strDBName.Empty();
      base.strSectName.Empty();
    }
  }
  // A counter rather than a flag: nested fills, such as LoadProfile called from FillProfileList,
  // raise and lower it, and the guard lifts only when the outermost fill ends.
  ++m_bFilling;
  FillProfileList();
  // The box is set from iFabType and ApplyBuiltUp writes it back, so any value other than 2 comes
  // out as 1.
  m_chkBuiltUp.SetCheck(base.iFabType != 2 ? 1 : 0);
  ApplyBuiltUp();
  ShowSizeRows();
  ShowSourceGroups();
  if (m_nMatlKind == SECT_MATL_RC) ShowPresets();
  --m_bFilling;
  Repaint();
}

void CCMSectItemReg::OnSourceClicked() {
  if (m_bFilling) return;
  const BOOL bDB = IsDBRadio();
  m_cbDBName.EnableWindow(bDB);
  // Picking the database turns automatic naming on, so the next profile names the section. The
  // built-up box is set opposite to the source before OnDBChanged resets the base against the
  // chosen database.
  if (bDB) m_bAutoName = 1;
  m_chkBuiltUp.SetCheck(bDB ? 0 : 1);
  ApplyBuiltUp();
  OnDBChanged();
}

void CCMSectItemReg::OnProfileChosen() {
  if (m_bFilling) return;
  const CString text = SelText(m_cbProfile);
  // Picking the profile already held does nothing, so sizes the user changed are not overwritten.
  if (text == m_sect.Part1.BaseA.strSectName) return;
  LoadProfile(text);
}

void CCMSectItemReg::LoadProfile(const CString& strProfile) {
  T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  base.strSectName = strProfile;
  T_SECT_SECTBASE_D fresh;
  fresh.Initialize();
  // With no database object or an empty profile, fresh stays initialized, and its values are what
  // the loop below copies.
  if (m_pSectDB && !strProfile.IsEmpty()) m_pSectDB->GetSectData(base.strDBName, strProfile, fresh);
  // The sizes the profile gives; a pair keeps the gap the user typed.
  const CString& code = m_sect.Part1.strShape;
  // Rows below nGiven come from the profile and rows from n up reset from fresh; rows between keep
  // the typed value. For example, with nGiven 4 and n 5, dSize[0..3] are the profile's, dSize[4]
  // stays and dSize[5..7] are cleared.
  const int nGiven = CSectDB::ProfileSizeCount(code), n = CSectUtil::GetSizeCountByRegShape(code, m_nMatlKind);
  for (int i = 0; i < SIZE_ROWS; ++i)
    if (i < nGiven || i >= n) base.dSize[i] = fresh.dSize[i];
  base.iFabType = fresh.iFabType;
  ++m_bFilling;
  m_chkBuiltUp.SetCheck(base.iFabType != 2 ? 1 : 0);
  ApplyBuiltUp();
  ShowSizeRows();
  if (m_bAutoName) {
    m_sect.strName = strProfile;
    GetDlgItem(IDC_SECT_REG_NAME)->SetWindowText(strProfile);
  }
  // For the "CC" shape, the base shape code is rebuilt from the pieces and combination boxes.
  if (m_sect.Part1.strShape == "CC") base.strBaseShape = LightSteelCode();
  --m_bFilling;
  Repaint();
}

void CCMSectItemReg::OnSingleDBChosen() {
  if (!m_bFilling) FillSingleSections();
}

void CCMSectItemReg::OnSingleSectChosen() {
  if (m_bFilling) return;
  const CString db = SelText(m_cbSingleDB);
  const CString sect = SelText(m_cbSingleSect);
  if (db.IsEmpty() || sect.IsEmpty() || !m_pSectDB) return;
  T_SECT_SECTBASE_D single;
  single.Initialize();
  m_pSectDB->GetSectData(db, sect, single);
  // Only the first four sizes come from the single section; higher slots, such as a pair's gap,
  // keep what the user typed.
  for (int i = 0; i < 4; ++i) m_sect.Part1.BaseA.dSize[i] = single.dSize[i];
  ShowSizeRows();
  if (m_bAutoName) {
    // The pair is named by the first character of its code and the single section
    // ("2L50x5", "2C10", "CL50x5"): the names the name rule reads back as a profile.
    m_sect.strName = m_sect.Part1.strShape.Left(1) + sect;
    ++m_bFilling;
    GetDlgItem(IDC_SECT_REG_NAME)->SetWindowText(m_sect.strName);
    --m_bFilling;
  }
  Repaint();
}

void CCMSectItemReg::OnSizeChanged(UINT nID) {
  if (m_bFilling) return;
  int r = 0;
  while (r < 6 && kEditIDs[r] != nID) ++r;
  if (r == 6) return;
  // A hidden row is no size of the shape (its slot may be a shown row's, as the concrete
  // box's fifth and sixth rows share one): only its fill or a unit switch writes it, and
  // what it still holds must not reach the section.
  if (!(m_aEdit[r].GetStyle() & WS_VISIBLE)) return;
  T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  // The preview and the name follow the typed size; a text the size does not take draws 0.
  double v = 0.0;
  if (!PeekEdit(kEditIDs[r], v)) v = 0.0;
  // SizeSlot sends the concrete box's fifth row to dSize[5]; the next line keeps dSize[4] at zero
  // for that shape.
  base.dSize[SizeSlot(r)] = v;
  if (m_nMatlKind == SECT_MATL_RC && m_sect.Part1.strShape == "B") base.dSize[4] = 0.0;
  Repaint();
  // A unit switch shows the same sizes anew: the name, the user's or one made before, stays.
  if (m_bModify || IsDBRadio() || IsFollowingUnits()) return;
  const CString& code = m_sect.Part1.strShape;
  const CString sizes = CSectUtil::AutoFillSectName(m_nMatlKind, code, base.dSize);
  if (sizes.IsEmpty()) return;
  // The "SR" code puts "R" before the sizes, "SB" uses the sizes alone, and any other code puts
  // itself before them.
  const CString name = code == "SR" ? "R" + sizes : code == "SB" ? sizes : code + sizes;
  GetDlgItem(IDC_SECT_REG_NAME)->SetWindowText(name);
}

void CCMSectItemReg::OnBuiltUpClicked() {
  if (!m_bFilling) ApplyBuiltUp();
}

void CCMSectItemReg::OnNameSetFocus() {
  // Posted rather than sent, so the select-all runs after the edit has finished taking the focus.
  if (CWnd* name = GetDlgItem(IDC_SECT_REG_NAME)) name->PostMessage(EM_SETSEL, 0, (LPARAM)-1);
}

void CCMSectItemReg::OnNameUpdate() {
  CString name = WindowText(GetDlgItem(IDC_SECT_REG_NAME));
  // Clearing the name hands naming back to the page.
  if (name.IsEmpty()) {
    m_bAutoName = 1;
    return;
  }
  CString db = ChosenDBName();
  // A pair's name is checked without its first character against the single-section database:
  // "2L50x5" looks up "L50x5". Automatic naming stays on only while the name is such a known
  // section.
  if (name.Left(2) == "2L" || name.Left(2) == "2C" || name.Left(2) == "CL") {
    db = SelText(m_cbSingleDB);
    name = name.Mid(1);
  }
  T_SECT_SECTBASE_D probe;
  probe.Initialize();
  m_bAutoName = !name.IsEmpty() && !db.IsEmpty() && m_pSectDB && m_pSectDB->GetSectData(db, name, probe);
}

void CCMSectItemReg::OnPiecesChanged() {
  if (m_bFilling) return;
  // The piece count is the selection index plus one; OnComboTypeChanged then rebuilds the code.
  FillComboTypes(m_cbPieces.GetCurSel() + 1);
  OnComboTypeChanged();
}

void CCMSectItemReg::OnComboTypeChanged() {
  if (m_bFilling) return;
  m_sect.Part1.BaseA.strBaseShape = LightSteelCode();
  Repaint();
}

void CCMSectItemReg::OnOffsetChanged() {
  if (m_bFilling) return;
  // iOffset is stored 1-based, so the first offset in the list is 1.
  m_sect.Part1.iOffset = m_cbOffset.GetCurSel() + 1;
  Repaint();
}

void CCMSectItemReg::OnPresetChosen() {
  if (m_bFilling) return;
  const CString text = SelText(m_cbPreset);
  const Preset* preset = std::find_if(std::begin(kPresets), std::end(kPresets),
                                      [&text](const Preset& p) { return text == p.text; });
  // A typed text that matches no preset exactly changes nothing.
  if (preset == std::end(kPresets)) return;
  GetDlgItem(IDC_SECT_REG_NAME)->SetWindowText(text);
  const double first = preset->first, second = preset->second;
  T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  // For "300x500", dSize[1] is 0.3 and dSize[0] is 0.5. m_aSize is mirrored so that ShowEdit, run
  // under the guard, shows the new values without writing them back.
  base.dSize[1] = first;
  base.dSize[0] = second;
  m_aSize[1] = first;
  m_aSize[0] = second;
  ++m_bFilling;
  ShowEdit(kEditIDs[1]);
  ShowEdit(kEditIDs[0]);
  --m_bFilling;
  Repaint();
}

// ---- keys ----------------------------------------------------------------------------

BOOL CCMSectItemReg::PreTranslateMessage(MSG* pMsg) {
  // Tab in a size edit moves to the successor ArrangeRows linked and selects its text; the last
  // shown row has no successor and falls through to normal dialog tabbing. Tab on the user-sizes
  // radio jumps to the top shown row. Focus is compared by pointer and by window handle, since
  // GetFocus may return a temporary CWnd.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
    CWnd* focus = CWnd::GetFocus();
    for (int i = 0; focus && i < SIZE_ROWS; ++i) {
      if (focus != &m_aEdit[i] && focus->GetSafeHwnd() != m_aEdit[i].GetSafeHwnd()) continue;
      CEdit* next = (CEdit*)m_aEdit[i].GetNext();
      if (!next) break;
      next->SetFocus();
      next->SetSel(0, -1);
      return TRUE;
    }
    CWnd* user = GetDlgItem(IDC_SECT_REG_USER);
    if (focus && user && focus->GetSafeHwnd() == user->GetSafeHwnd()) {
      CCMSizeEdit& first = m_aEdit[m_nFirstSizeRow - 1];
      first.SetFocus();
      first.SetSel(0, -1);
      return TRUE;
    }
  }
  return CDlgChild::PreTranslateMessage(pMsg);
}
