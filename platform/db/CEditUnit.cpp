#include "db/CEditUnit.h"

#include <cmath>
#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"

IMPLEMENT_DYNAMIC(CEditUnit, CEdit)

BEGIN_MESSAGE_MAP(CEditUnit, CEdit)
  ON_CONTROL_REFLECT_EX(EN_CHANGE, &CEditUnit::OnTextChange)
END_MESSAGE_MAP()

BOOL CEditUnit::OnTextChange(UINT) {
  if (!m_bFollowing) m_typed.Forget();
  return FALSE;  // the owner hears it too
}

void CEditUnit::SetEditUnit(double dValue, const char* pszFormat) {
  m_strFormat = pszFormat ? pszFormat : "";
  m_strShown = DB_FormatUnitValue(DB_CurrentUnitCtrl().ConvertOut(m_nKind, dValue), pszFormat);
  m_strShownUnit = DB_CurrentUnitCtrl().GetUnitName(m_nKind);
  m_dShown = dValue;
  m_bShown = TRUE;
  m_typed.Forget();  // no typed quantity stands any more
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
  if (double typed = 0.0; GetTypedValue(typed)) {
    // A kept quantity no double holds in internal units is no value, as its text typed.
    const BOOL ok = std::isfinite(typed);
    dValue = ok ? typed : 0.0;
    return ok;
  }
  CString text;
  GetWindowText(text);
  return DB_ReadUnitValue(text, m_nKind, dValue);
}

BOOL CEditUnit::GetTypedValue(double& dValue) const {
  if (!m_hWnd) return FALSE;
  CString text;
  GetWindowText(text);
  if (!m_typed.Holds(text, DB_CurrentUnitCtrl())) return FALSE;
  dValue = m_typed.Internal();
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
  // A typed number: the same quantity in the units now, once; back in the unit it was
  // typed in, the text as typed.
  if (before.GetUnitName(m_nKind) == unit) return;
  CString shown;
  if (!m_typed.Follow(text, m_nKind, before, now, shown)) return;
  const BOOL modified = SendMessage(EM_GETMODIFY) != 0;
  m_bFollowing = TRUE;
  if (!modified) {
    SetWindowText(shown);
  } else {
    // Replacing the whole text keeps the edit the user's through its change notice.
    SendMessage(EM_SETSEL, 0, (LPARAM)-1);
    SendMessage(EM_REPLACESEL, FALSE, (LPARAM)shown.c_str());
  }
  m_bFollowing = FALSE;
}
