#include "common/CCmdListChoice.h"

#include <unordered_map>
#include "afx/AfxMessageBox.h"
#include "afx/CListBox.h"
#include "common/CmdText.h"

void CCmdListChoice::Take(const CListBox& list) {
  m_taken.clear();
  if (!list.m_hWnd) return;
  for (int i = 0; i < list.GetCount(); ++i) {
    if (list.GetSel(i) <= 0) continue;
    CString text;
    list.GetText(i, text);
    m_taken.push_back({list.GetItemData(i), text});
  }
  // A lost caret stays the user's: the list's caret is then where a refill put it.
  if (m_bCaretLost) return;
  // The caret as set: GetCaretIndex names the first item of a list whose caret was never
  // set, and restoring that would make an item current that the user never reached.
  const int caret = list.GetCurSel();
  m_bCaret = caret >= 0 && caret < list.GetCount();
  if (m_bCaret) m_caret = list.GetItemData(caret);
}

void CCmdListChoice::Restore(CListBox& list) {
  if (!list.m_hWnd) return;
  std::unordered_map<DWORD_PTR, int> itemOf;
  for (int i = list.GetCount() - 1; i >= 0; --i) itemOf[list.GetItemData(i)] = i;
  std::vector<Item> chosen = std::move(m_taken);
  chosen.insert(chosen.end(), m_lost.begin(), m_lost.end());
  m_taken.clear();
  m_lost.clear();
  for (const Item& c : chosen) {
    auto it = itemOf.find(c.data);
    if (it == itemOf.end()) {
      m_lost.push_back(c);
      continue;
    }
    if (list.IsMultiSel()) list.SetSel(it->second, TRUE);
    else list.SetCurSel(it->second);
    itemOf.erase(it);  // one item a datum, however often it was noted
  }
  m_bCaretLost = FALSE;
  if (!m_bCaret || !list.IsMultiSel()) return;
  m_bCaretLost = TRUE;
  for (int i = 0; i < list.GetCount() && m_bCaretLost; ++i)
    if (list.GetItemData(i) == m_caret) {
      list.SetCaretIndex(i);
      m_bCaretLost = FALSE;
    }
}

CString CCmdListChoice::LostText() const {
  CString text;
  for (const Item& c : m_lost) {
    if (!text.IsEmpty()) text += "\n";
    text += c.text;
  }
  return text;
}

BOOL CCmdListChoice::TellLost() {
  if (m_lost.empty()) return FALSE;
  AfxMessageBox(CmdText("IDS_CMD_CHOSEN_ITEMS_GONE_s", LostText()), MB_ICONEXCLAMATION);
  Forget();
  return TRUE;
}
