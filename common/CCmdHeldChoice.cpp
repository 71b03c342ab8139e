#include "common/CCmdHeldChoice.h"

#include <algorithm>
#include <unordered_map>
#include "afx/AfxMessageBox.h"
#include "afx/CComboBox.h"
#include "afx/CListBox.h"
#include "common/CmdText.h"

void CCmdHeldChoice::Settle() const {
  if (!m_live) return;
  const std::vector<UINT>* live = m_live;
  m_live = nullptr;
  // Every choice is a member of a window, never const itself: its const readers take the
  // choice the user made before they read it.
  const_cast<CCmdHeldChoice*>(this)->Choose(*live);
}

void CCmdHeldChoice::Follow(const DB_CDataBase& db, const DB_CUpdateRecord& u) {
  if (!ClassId() || u.m_nClassID != ClassId()) return;
  Settle();
  // The walk so far, for what the window shows from before it (Take after the walk): the
  // images of what it left chosen and of what is held are read.
  if (m_walk.IsEmpty()) {
    std::vector<UINT> watched = m_left;
    for (UINT k : m_held.Live()) watched.push_back(k);
    m_walk.Watch(std::move(watched));
  }
  m_walk.Follow(db, u);
  m_held.Follow(db, u);
  m_caret.Follow(db, u);
}

UINT CCmdHeldChoice::First() const {
  Settle();
  const std::vector<UINT> live = m_held.Live();
  return live.empty() ? 0 : live.front();
}

BOOL CCmdHeldChoice::Take(const std::vector<UINT>& shown) {
  Settle();
  return TakeItems(shown, {});
}

BOOL CCmdHeldChoice::TakeItems(const std::vector<UINT>& shown, const std::vector<CString>& texts) {
  // What the window showed, and what it left, both as the walk so far leaves them.
  CCmdHeldItems<CString> now = m_walk.Replay(shown);
  const std::vector<UINT> left = m_walk.Keys(m_left);
  std::vector<UINT> keys;
  for (const auto& i : now.Items()) keys.push_back(i.waiting ? 0 : i.key);
  if (keys == left) return FALSE;
  // The user's own choice: it replaces the held one, texts the user saw kept.
  for (size_t i = 0; i < now.Items().size(); ++i) {
    auto& item = now.Items()[i];
    if (i < texts.size()) item.value = texts[i];
    else if (const auto* was = m_held.Find(item.key)) item.value = was->value;
  }
  m_held.Set(now.Items());
  m_left = shown;
  m_notShown.clear();
  return TRUE;
}

void CCmdHeldChoice::Leave(const std::vector<UINT>& shown) {
  Settle();
  m_left = shown;
  m_walk.Clear();
}

void CCmdHeldChoice::Choose(const std::vector<UINT>& shown) {
  m_live = nullptr;
  // The texts the user saw kept, found by key in one pass.
  std::unordered_map<UINT, const CString*> textOf;
  for (const auto& i : m_held.Items())
    if (!i.waiting) textOf.emplace(i.key, &i.value);
  std::vector<CCmdHeldItems<CString>::Item> items;
  items.reserve(shown.size());
  for (UINT k : shown) {
    CCmdHeldItems<CString>::Item item;
    item.key = k;
    if (const auto it = textOf.find(k); it != textOf.end()) item.value = *it->second;
    items.push_back(item);
  }
  m_held.Set(std::move(items));
  m_left = shown;
  m_notShown.clear();
  m_walk.Clear();
}

// ---- list boxes -------------------------------------------------------------------------------

std::vector<UINT> CCmdHeldChoice::Shown(const CListBox& list, std::vector<CString>* texts) const {
  std::vector<UINT> keys;
  if (!list.m_hWnd) return keys;
  for (int i = 0; i < list.GetCount(); ++i) {
    if (list.GetSel(i) <= 0) continue;
    keys.push_back((UINT)list.GetItemData(i));
    if (texts) {
      CString text;
      list.GetText(i, text);
      texts->push_back(text);
    }
  }
  return keys;
}

BOOL CCmdHeldChoice::Take(const CListBox& list) {
  Settle();
  if (!list.m_hWnd) return FALSE;
  std::vector<CString> texts;
  const std::vector<UINT> shown = Shown(list, &texts);
  const BOOL took = TakeItems(shown, texts);
  // A caret not listed stays the user's: the list's caret is then where a refill put it.
  if (!m_bCaretShown) return took;
  // The caret as set: GetCaretIndex names the first item of a list whose caret was never
  // set, and restoring that would make an item current that the user never reached.
  const int caret = list.GetCurSel();
  m_caret.Set(m_walk.Replay(caret >= 0 && caret < list.GetCount() ? std::vector<UINT>{(UINT)list.GetItemData(caret)}
                                                                    : std::vector<UINT>{})
                  .Items());
  return took;
}

void CCmdHeldChoice::Restore(CListBox& list) {
  Settle();
  if (!list.m_hWnd) return;
  std::unordered_map<DWORD_PTR, int> itemOf;
  for (int i = list.GetCount() - 1; i >= 0; --i) itemOf[list.GetItemData(i)] = i;
  m_notShown.clear();
  for (auto& held : m_held.Items()) {
    if (held.waiting) continue;
    auto it = itemOf.find(held.key);
    if (it == itemOf.end()) {
      m_notShown.push_back(held.key);
      continue;
    }
    held.told = FALSE;
    if (list.IsMultiSel()) list.SetSel(it->second, TRUE);
    else list.SetCurSel(it->second);
    itemOf.erase(it);  // one item a datum, however often it was held
  }
  m_left = Shown(list, nullptr);
  m_walk.Clear();
  m_bCaretShown = TRUE;
  if (m_caret.IsEmpty() || !list.IsMultiSel()) return;
  const std::vector<UINT> caret = m_caret.Live();
  m_bCaretShown = FALSE;
  for (int i = 0; i < list.GetCount() && !caret.empty() && !m_bCaretShown; ++i)
    if ((UINT)list.GetItemData(i) == caret.front()) {
      list.SetCaretIndex(i);
      m_bCaretShown = TRUE;
    }
}

// ---- combos -----------------------------------------------------------------------------------

BOOL CCmdHeldChoice::Take(const CComboBox& combo) {
  Settle();
  if (!combo.m_hWnd) return FALSE;
  const int sel = combo.GetCurSel();
  std::vector<UINT> shown;
  CString text;
  if (sel >= 0) {
    shown.push_back((UINT)combo.GetItemData(sel));
    combo.GetLBText(sel, text);
  }
  return TakeItems(shown, {text});
}

void CCmdHeldChoice::Restore(CComboBox& combo) {
  Settle();
  if (!combo.m_hWnd) return;
  m_notShown.clear();
  int found = -1;
  const auto& items = m_held.Items();
  if (!items.empty() && !items.front().waiting) {
    for (int i = 0; i < combo.GetCount() && found < 0; ++i)
      if ((UINT)combo.GetItemData(i) == items.front().key) found = i;
    if (found < 0) m_notShown.push_back(items.front().key);
  }
  // Nothing held (none chosen) shows no choice, as a choice waiting for its record does.
  if (combo.GetCurSel() != found) combo.SetCurSel(found);
  if (found >= 0) m_held.Items().front().told = FALSE;
  const int sel = combo.GetCurSel();
  m_left = sel >= 0 ? std::vector<UINT>{(UINT)combo.GetItemData(sel)} : std::vector<UINT>{};
  m_walk.Clear();
}

// ---- waiting items ------------------------------------------------------------------------------

BOOL CCmdHeldChoice::HasLost() const {
  Settle();
  return m_held.HasWaiting() || !m_notShown.empty();
}

CString CCmdHeldChoice::LostText() const {
  Settle();
  CString text;
  for (const auto& i : m_held.Items()) {
    const bool lost = i.waiting || std::find(m_notShown.begin(), m_notShown.end(), i.key) != m_notShown.end();
    if (!lost) continue;
    if (!text.IsEmpty()) text += "\n";
    text += i.value;
  }
  return text;
}

BOOL CCmdHeldChoice::TakeUntold(CString& text) {
  Settle();
  text.Empty();
  BOOL any = FALSE;
  for (auto& i : m_held.Items()) {
    const bool lost = i.waiting || std::find(m_notShown.begin(), m_notShown.end(), i.key) != m_notShown.end();
    if (!lost || i.told) continue;
    i.told = TRUE;
    if (any) text += "\n";
    text += i.value;
    any = TRUE;
  }
  return any;
}

BOOL CCmdHeldChoice::TellLost() {
  CString text;
  if (!TakeUntold(text)) return FALSE;
  AfxMessageBox(CmdText("IDS_CMD_CHOSEN_ITEMS_GONE_s", text), MB_ICONEXCLAMATION);
  return TRUE;
}
