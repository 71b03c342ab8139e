/*
 * Keeps a group window's name edit on its group's stored name until the user types another text.
 */
#include "selection/CGroupNameFollow.h"

#include "afx/CEdit.h"

void CGroupNameFollow::Follow(CEdit& edit, UINT key, const CString& name) {
  if (!m_key || key != m_key) {
    m_key = 0;
    return;
  }
  CString text;
  edit.GetWindowText(text);
  if (text == m_name) {
    if (name != text) edit.SetWindowText(name);
    m_name = name;
  } else if (text == name) {
    m_name = name;
  }
}
