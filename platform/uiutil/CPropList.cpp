/*
 * Implements the property list's fill, its lookups and the user actions driven by tests and the
 * host. m_items owns every group and row in display order; m_rows borrows pointers to the rows
 * alone, which is why row numbers skip groups. A user action checks that the row is reachable,
 * makes it current through MakeCurrent, and then sends its notice. The notices are sent and not
 * posted, so the owner may refill the list in the middle of an action. m_nFill lets each action
 * see a refill and stop before it touches a row that has been freed.
 */
#include "uiutil/CPropList.h"

#include "afx/AfxMessageQueue.h"

IMPLEMENT_DYNAMIC(CPropList, CWnd)

UINT CPropList::WM_PROPLIST_CHANGE_VALUE = RegisterWindowMessage("WM_PROPLIST_CHANGE_VALUE");
UINT CPropList::WM_PROPLIST_CHANGED = RegisterWindowMessage("WM_PROPLIST_CHANGED");
UINT CPropList::WM_PROPLIST_COMMAND = RegisterWindowMessage("WM_PROPLIST_COMMAND");

namespace {
// Registered window messages take the ids from 0xC000 on; command ids lie below.
bool IsRegisteredMessage(UINT id) { return id >= 0xC000u && id <= 0xFFFFu; }
}  // namespace

CPropList::CPropList() = default;

// m_rows only borrows pointers owned by m_items, and m_pCur is cleared so no pointer to a freed
// row remains.
CPropList::~CPropList() {
  m_pCur = nullptr;
  m_rows.clear();
  m_items.clear();
}

BOOL CPropList::InitList(DWORD dwStyle, const RECT& rect, CWnd* pOwner, UINT nID) {
  // Nothing is created without an owner window; the owner stored here receives the notices while
  // its window exists.
  if (!pOwner || !pOwner->m_hWnd) return FALSE;
  m_pOwner = pOwner;
  return Create(CLASS_NAME, "", dwStyle | WS_CHILD, rect, pOwner, nID);
}

void CPropList::SetHeaderInfo(int nFlag, const CString& attrTitle, const CString& dataTitle) {
  m_bHeader = nFlag != 0;
  m_strAttrTitle = attrTitle;
  m_strDataTitle = dataTitle;
}

void CPropList::RemoveAll() {
  // Bumping m_nFill is what tells a running MakeCurrent or UserPressButton that its row is gone.
  // Resetting m_pGroup means rows added next belong to no group until AddGroupItem.
  ++m_nFill;
  m_pCur = nullptr;
  m_pGroup = nullptr;
  m_rows.clear();
  m_items.clear();
}

CBCGPProp* CPropList::AddGroupItem(const CString& title) {
  m_items.push_back(std::make_unique<CBCGPProp>(this, title, TRUE, nullptr));
  m_pGroup = m_items.back().get();
  return m_pGroup;
}

void CPropList::ExpandAll(BOOL bExpand) {
  for (auto& item : m_items)
    if (item->IsGroup()) item->Expand(bExpand);
}

CCmbBtnProp* CPropList::NewRow(const CString& label, PROP_COLTYPE kind) {
  // The row's parent is the last group added, or null before any group.
  auto row = std::make_unique<CCmbBtnProp>(this, label, kind, m_pGroup);
  CCmbBtnProp* p = row.get();
  m_items.push_back(std::move(row));
  m_rows.push_back(p);
  return p;
}

CCmbBtnProp* CPropList::AddItem(const CString& label, PROP_COLTYPE kind, int value) {
  CCmbBtnProp* p = NewRow(label, kind);
  p->SetValue(CPropVariant(value));
  return p;
}

CCmbBtnProp* CPropList::AddItem(const CString& label, PROP_COLTYPE kind, const CString& text, int) {
  CCmbBtnProp* p = NewRow(label, kind);
  p->SetValue(CPropVariant(text));
  return p;
}

CCmbBtnProp* CPropList::AddItem(const CString& label, PROP_COLTYPE kind, double value) {
  CCmbBtnProp* p = NewRow(label, kind);
  p->SetValue(CPropVariant(value));
  return p;
}

CCmbBtnProp* CPropList::AddItem(const CString& label, PROP_COLTYPE kind, const CString& text, CUIntArray& buttons,
                                int bitmap) {
  CCmbBtnProp* p = NewRow(label, kind);
  p->SetValue(CPropVariant(text));
  p->SetButtons(buttons, bitmap);
  return p;
}

CCmbBtnProp* CPropList::AddItem(const CString& label, PROP_COLTYPE kind, int value, CUIntArray& buttons, int bitmap) {
  CCmbBtnProp* p = NewRow(label, kind);
  p->SetValue(CPropVariant(value));
  p->SetButtons(buttons, bitmap);
  return p;
}

CCmbBtnProp* CPropList::AddItem(const CString& label, PROP_COLTYPE kind, CStringArray& choices, CUIntArray& buttons,
                                int bitmap, int flag, double number, int sel) {
  CCmbBtnProp* p = NewRow(label, kind);
  // Any non-zero flag counts as a number row; no item data is given, so GetCmbItemData returns 0
  // for these rows.
  p->SetChoices(choices, nullptr, flag != 0, number, sel);
  p->SetButtons(buttons, bitmap);
  return p;
}

CCmbBtnProp* CPropList::AddItem(const CString& label, PROP_COLTYPE kind, CStringArray& choices, CUIntArray& itemData,
                                CUIntArray& buttons, int bitmap, int flag, double number, int sel) {
  CCmbBtnProp* p = NewRow(label, kind);
  p->SetChoices(choices, &itemData, flag != 0, number, sel);
  p->SetButtons(buttons, bitmap);
  return p;
}

CCmbBtnProp* CPropList::GetRow(int index) const {
  return index >= 0 && index < (int)m_rows.size() ? m_rows[(size_t)index] : nullptr;
}

int CPropList::GetRowIndex(const CBCGPProp* pItem) const {
  for (size_t i = 0; i < m_rows.size(); ++i)
    if (m_rows[i] == pItem) return (int)i;
  return -1;
}

CBCGPProp* CPropList::GetItem(int index) const {
  return index >= 0 && index < (int)m_items.size() ? m_items[(size_t)index].get() : nullptr;
}

CCmbBtnProp* CPropList::FindRow(const CString& text) const {
  // An exact label beats an earlier prefix match: with rows "Width max" then "Width",
  // FindRow("Width") returns the second row, and FindRow("Wid") returns "Width max".
  for (CCmbBtnProp* r : m_rows)
    if (r->GetName() == text) return r;
  for (CCmbBtnProp* r : m_rows)
    if (r->GetName().str().starts_with(text.str())) return r;
  return nullptr;
}

BOOL CPropList::CanReach(const CCmbBtnProp* pRow) const {
  // The row must be a row of this list, and the list must have a window that is visible and
  // enabled.
  if (!pRow || GetRowIndex(pRow) < 0 || !m_hWnd || !IsWindowVisible() || !IsWindowEnabled()) return FALSE;
  CWnd* p = GetParent();
  // The walk climbs through child windows and stops after the first window that is not a child, so
  // a disabled dialog blocks but its owner is not looked at.
  for (; p; p = (p->GetStyle() & WS_CHILD) ? p->GetParent() : nullptr)
    if (!p->IsWindowEnabled()) return FALSE;
  // A row outside any group passes here; a grouped row needs its group expanded.
  return !pRow->GetParent() || pRow->GetParent()->IsExpanded();
}

LRESULT CPropList::Notify(UINT message, WPARAM wParam, LPARAM lParam) {
  // The window given to InitList is preferred while its window exists, else the parent; with
  // neither, nothing is sent and 0 is returned.
  CWnd* owner = m_pOwner && m_pOwner->m_hWnd ? m_pOwner : GetParent();
  return owner ? owner->SendMessage(message, wParam, lParam) : 0;
}

BOOL CPropList::MakeCurrent(CCmbBtnProp* pRow) {
  // Focus is taken even when the row is already current, as a click would take it.
  SetFocus();
  if (m_pCur == pRow) return TRUE;
  // The fill count is taken before CHANGED because its handler may refill the list or pick another
  // row. FALSE then tells the caller that pRow may be freed.
  const unsigned fill = m_nFill;
  m_pCur = pRow;
  Notify(WM_PROPLIST_CHANGED, 0, (LPARAM)pRow);
  return fill == m_nFill && m_pCur == pRow;
}

BOOL CPropList::UserSelect(CCmbBtnProp* pRow) {
  if (!CanReach(pRow)) return FALSE;
  // MakeCurrent's result is ignored: the user acted even when the owner refilled.
  MakeCurrent(pRow);
  return TRUE;
}

BOOL CPropList::Commit(CCmbBtnProp* pRow, const std::function<BOOL(CCmbBtnProp*)>& take) {
  if (!CanReach(pRow)) return FALSE;
  const PROP_COLTYPE kind = pRow->GetColType();
  if (kind != PROP_COL_EDIT && kind != PROP_COL_COMBO && kind != PROP_COL_COMBO_EDIT) return FALSE;
  // The value is checked before the row is touched: a value the row cannot take is refused.
  const CPropVariant before = pRow->GetValue();
  const int selBefore = pRow->GetSelected();
  const BOOL editedBefore = pRow->IsEdited();
  const CString typedBefore = pRow->GetTypedText();
  // The trial runs on the row itself. TakeText and TakeChoice refuse before changing anything, so
  // a refused text, such as one no choice has on a kind-5 row, returns FALSE with nothing sent.
  if (!take(pRow)) return FALSE;
  const CPropVariant after = pRow->GetValue();
  const int selAfter = pRow->GetSelected();
  // The row shows its old value until it is current, as the user's edit starts there.
  pRow->Restore(before, selBefore, editedBefore, typedBefore);
  // After a refill during CHANGED, pRow may be freed, so the action ends there, reported as done,
  // with the entry dropped.
  if (!MakeCurrent(pRow)) return TRUE;
  // The take runs again now that the row is current; its result is not checked.
  take(pRow);
  // The same value: the same choice, or a number row given the text it showed.
  const BOOL same = pRow->IsChoiceRow() && !pRow->HoldsNumber()
                        ? selAfter == selBefore
                        : after == before || (!editedBefore && pRow->GetTypedText() == before.ToText());
  Notify(WM_PROPLIST_CHANGE_VALUE, same ? 1 : 0, (LPARAM)pRow);
  return TRUE;
}

BOOL CPropList::UserCommitText(CCmbBtnProp* pRow, const CString& text) {
  return Commit(pRow, [&](CCmbBtnProp* r) { return r->TakeText(text); });
}

BOOL CPropList::UserCommitChoice(CCmbBtnProp* pRow, int index) {
  return Commit(pRow, [&](CCmbBtnProp* r) { return r->TakeChoice(index); });
}

BOOL CPropList::UserPressButton(CCmbBtnProp* pRow, int index) {
  // The index must fall within the row's button strip.
  if (!CanReach(pRow) || index < 0 || index >= pRow->GetButtons().GetSize()) return FALSE;
  if (!MakeCurrent(pRow)) return TRUE;
  const unsigned fill = m_nFill;
  // The id is read before COMMAND, whose handler may refill the list and free the row.
  const UINT id = pRow->GetMessageByIndex(index);
  Notify(WM_PROPLIST_COMMAND, (WPARAM)index, (LPARAM)pRow);
  // Command ids below 0xC000 get only COMMAND. The second notice is also skipped when the owner
  // refilled the list or moved the current row during COMMAND.
  if (IsRegisteredMessage(id) && fill == m_nFill && m_pCur == pRow) Notify(id, 0, (LPARAM)pRow);
  return TRUE;
}
