#include "db/CEditUnit.h"

#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"

IMPLEMENT_DYNAMIC(CEditUnit, CEdit)

BEGIN_MESSAGE_MAP(CEditUnit, CEdit)
  ON_CONTROL_REFLECT_EX(EN_CHANGE, &CEditUnit::OnTextChange)
END_MESSAGE_MAP()

BOOL CEditUnit::OnTextChange(UINT) {
  if (!m_bFollowing) m_strFollowedUnit.Empty();
  return FALSE;  // the owner hears it too
}

void CEditUnit::SetEditUnit(double dValue, const char* pszFormat) {
  m_strFormat = pszFormat ? pszFormat : "";
  m_strShown = DB_FormatUnitValue(DB_CurrentUnitCtrl().ConvertOut(m_nKind, dValue), pszFormat);
  m_strShownUnit = DB_CurrentUnitCtrl().GetUnitName(m_nKind);
  m_dShown = dValue;
  m_bShown = TRUE;
  m_strFollowedUnit.Empty();  // no typed quantity stands any more
  SetWindowText(m_strShown);
}

BOOL CEditUnit::GetShownValue(double& dValue) const {
  CString text;
  GetWindowText(text);
  if (m_bShown && text == m_strShown && DB_CurrentUnitCtrl().GetUnitName(m_nKind) == m_strShownUnit) {
    dValue = m_dShown;
    return TRUE;
  }
  return GetEditValue(dValue);
}

void CEditUnit::SetEditUnit(int nValue) {
  CString s;
  s.Format("%d", nValue);
  SetWindowText(s);
}

void CEditUnit::SetEditUnit(UINT nValue) {
  CString s;
  s.Format("%u", nValue);
  SetWindowText(s);
}

BOOL CEditUnit::GetEditValue(double& dValue) const {
  if (GetTypedValue(dValue)) return TRUE;
  CString text;
  GetWindowText(text);
  return DB_ReadUnitValue(text, m_nKind, dValue);
}

BOOL CEditUnit::GetTypedValue(double& dValue) const {
  if (!m_hWnd || m_strFollowedUnit.IsEmpty() || DB_CurrentUnitCtrl().GetUnitName(m_nKind) != m_strFollowedUnit)
    return FALSE;
  CString text;
  GetWindowText(text);
  if (text != m_strFollowed) return FALSE;
  dValue = m_dFollowed;
  return TRUE;
}

BOOL CEditUnit::GetEditValue(int& nValue) const {
  CString text;
  GetWindowText(text);
  int v = 0;
  BOOL ok = DB_ParseInt(text, v);
  nValue = ok ? v : 0;
  return ok;
}

BOOL CEditUnit::GetEditValue(UINT& nValue) const {
  int v = 0;
  BOOL ok = GetEditValue(v) && v >= 0;
  nValue = ok ? (UINT)v : 0u;
  return ok;
}

void CEditUnit::FollowUnits(const CUnitCtrl& before) {
  if (!m_hWnd || !m_nKind) return;
  const CUnitCtrl& now = DB_CurrentUnitCtrl();
  const CString unit = now.GetUnitName(m_nKind);
  CString text;
  GetWindowText(text);
  if (m_bShown && text == m_strShown) {
    if (m_strShownUnit != unit) SetEditUnit(m_dShown, m_strFormat.IsEmpty() ? nullptr : m_strFormat.c_str());
    return;
  }
  // A typed number: the same quantity in the units now, once.
  if (before.GetUnitName(m_nKind) == unit || (text == m_strFollowed && m_strFollowedUnit == unit)) return;
  // The quantity typed, whole: the one an earlier switch kept while its text stands.
  double internal = 0.0;
  if (text == m_strFollowed && m_strFollowedUnit == before.GetUnitName(m_nKind)) internal = m_dFollowed;
  else if (double typed = 0.0; DB_ParseReal(text, typed)) internal = before.ConvertIn(m_nKind, typed);
  else return;
  const BOOL modified = SendMessage(EM_GETMODIFY) != 0;
  m_strFollowed = DB_FormatUnitValue(now.ConvertOut(m_nKind, internal), "%.15g");
  m_strFollowedUnit = unit;
  m_dFollowed = internal;
  m_bFollowing = TRUE;
  if (!modified) {
    SetWindowText(m_strFollowed);
  } else {
    // Replacing the whole text keeps the edit the user's through its change notice.
    SendMessage(EM_SETSEL, 0, (LPARAM)-1);
    SendMessage(EM_REPLACESEL, FALSE, (LPARAM)m_strFollowed.c_str());
  }
  m_bFollowing = FALSE;
}
