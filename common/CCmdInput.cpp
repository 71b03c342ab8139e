#include "common/CCmdInput.h"

#include "afx/AfxMessageBox.h"
#include "afx/CComboBox.h"
#include "afx/CListBox.h"
#include "afx/CWnd.h"
#include "common/CmdText.h"
#include "db/CCobxDBBase.h"
#include "db/DBClassIds.h"

namespace {

enum ControlClass { OTHER, EDIT, COMBO, LIST, BUTTON };

ControlClass ClassOf(const CWnd* w) {
  if (!w || !w->m_hWnd) return OTHER;
  const CString name = w->GetWindowClassName();
  if (name == "EDIT") return EDIT;
  if (name == "COMBOBOX") return COMBO;
  if (name == "LISTBOX") return LIST;
  if (name == "BUTTON") return BUTTON;
  return OTHER;
}

// A combo's shown item: an editable combo's text, a drop list's selected item's.
CString ComboText(CComboBox& c) {
  CString text;
  const int sel = c.GetCurSel();
  if ((c.GetStyle() & 0x3) == CBS_DROPDOWN || sel < 0) c.GetWindowText(text);
  else c.GetLBText(sel, text);
  return text;
}

}  // namespace

// ---- binding ------------------------------------------------------------------------------------

CWnd* CCmdInput::Control(int nID) const {
  return m_pOwner && m_pOwner->m_hWnd ? m_pOwner->GetDlgItem(nID) : nullptr;
}

CCmdInput::Binding* CCmdInput::Find(int nID) {
  for (Binding& b : m_bindings)
    if (b.id == nID) return &b;
  return nullptr;
}

void CCmdInput::Add(int nID, Kind kind) {
  Binding* b = Find(nID);
  if (!b) {
    m_bindings.emplace_back();
    b = &m_bindings.back();
  }
  b->id = nID;
  b->kind = kind;
  b->user = FALSE;
  Leave(*b);
}

void CCmdInput::BindText(int nID) { Add(nID, TEXT); }
void CCmdInput::BindNumber(int nID) { Add(nID, NUMBER); }
void CCmdInput::BindItem(int nID) { Add(nID, ITEM); }
void CCmdInput::BindCheck(int nID) { Add(nID, CHECK); }

void CCmdInput::AddRecord(int nID, int nKeyEdit, CCmdHeldChoice choice) {
  Binding* b = Find(nID);
  if (!b) {
    m_bindings.emplace_back();
    b = &m_bindings.back();
  }
  b->id = nID;
  b->kind = RECORD;
  b->keyEdit = nKeyEdit;
  b->choice = std::move(choice);
  b->user = FALSE;
  // A combo of records that fills itself keeps no lost key of its own: the choice is held here.
  if (CWnd* w = Control(nID))
    if (auto* db = dynamic_cast<CCobxDBBase*>(CWnd::FromHandlePermanent(w->m_hWnd))) db->SetChoiceHeldByOwner(TRUE);
  Leave(*b);
}

// ---- reading and writing a control ------------------------------------------------------------

std::vector<UINT> CCmdInput::ShownKeys(const Binding& b) const {
  CWnd* w = Control(b.id);
  std::vector<UINT> keys;
  switch (ClassOf(w)) {
    case COMBO: {
      auto* c = static_cast<CComboBox*>(w);
      if (c->GetCurSel() >= 0) keys.push_back((UINT)c->GetItemData(c->GetCurSel()));
      break;
    }
    case LIST: {
      auto* l = static_cast<CListBox*>(w);
      for (int i = 0; i < l->GetCount(); ++i)
        if (l->GetSel(i) > 0) keys.push_back((UINT)l->GetItemData(i));
      break;
    }
    default: break;
  }
  return keys;
}

CCmdInput::Value CCmdInput::Read(const Binding& b) const {
  Value v;
  CWnd* w = Control(b.id);
  if (!w) return v;
  switch (b.kind) {
    case TEXT:
      w->GetWindowText(v.text);
      v.sel = (DWORD)w->SendMessage(EM_GETSEL);
      break;
    case NUMBER:
      if (m_pNumbers) v.typed = m_pNumbers->TakeTyped(b.id);
      v.text = v.typed.text;
      break;
    case ITEM:
      if (ClassOf(w) == COMBO) {
        v.text = ComboText(*static_cast<CComboBox*>(w));
      } else if (ClassOf(w) == LIST) {
        auto* l = static_cast<CListBox*>(w);
        if (l->GetCurSel() >= 0) l->GetText(l->GetCurSel(), v.text);
      }
      break;
    case CHECK: v.check = (int)m_pOwner->IsDlgButtonChecked(b.id); break;
    case RECORD:
      v.keys = ShownKeys(b);
      if (ClassOf(w) == COMBO) v.text = ComboText(*static_cast<CComboBox*>(w));
      break;
  }
  return v;
}

BOOL CCmdInput::Differs(const Binding& b, const Value& now) const {
  CWnd* w = Control(b.id);
  switch (b.kind) {
    case TEXT: return (w && w->SendMessage(EM_GETMODIFY)) || now.text != b.left.text;
    case NUMBER: return m_pNumbers && m_pNumbers->IsEditChanged(b.id);
    case ITEM: return now.text != b.left.text;
    case CHECK: return now.check != b.left.check;
    case RECORD: return now.keys != b.left.keys || (now.keys.empty() && now.text != b.left.text);
  }
  return FALSE;
}

void CCmdInput::Put(Binding& b, const Value& v) {
  CWnd* w = Control(b.id);
  if (!w) return;
  switch (b.kind) {
    case TEXT: {
      CString now;
      w->GetWindowText(now);
      if (now != v.text) w->SetWindowText(v.text);
      w->SendMessage(EM_SETMODIFY, TRUE);
      w->SendMessage(EM_SETSEL, LOWORD(v.sel), HIWORD(v.sel));
      break;
    }
    case NUMBER: {
      CString now;
      w->GetWindowText(now);
      if (m_pNumbers && (now != v.typed.text || !m_pNumbers->IsEditChanged(b.id))) m_pNumbers->PutTyped(b.id, v.typed);
      break;
    }
    case ITEM:
      if (ClassOf(w) == COMBO) {
        auto* c = static_cast<CComboBox*>(w);
        if (ComboText(*c) == v.text) break;
        const int i = v.text.IsEmpty() ? -1 : c->FindStringExact(-1, v.text);
        c->SetCurSel(i);
        if (i < 0 && (c->GetStyle() & 0x3) == CBS_DROPDOWN) c->SetWindowText(v.text);
      } else if (ClassOf(w) == LIST) {
        auto* l = static_cast<CListBox*>(w);
        l->SetCurSel(v.text.IsEmpty() ? -1 : l->FindStringExact(-1, v.text));
      }
      break;
    case CHECK:
      if ((int)m_pOwner->IsDlgButtonChecked(b.id) != v.check) m_pOwner->CheckDlgButton(b.id, (UINT)v.check);
      break;
    case RECORD: break;  // the choice puts itself back (RestoreChoice)
  }
}

// A record control: refilled first when it fills itself from its table (so that it lists
// the records as they are now), then the held records selected; its key edit follows.
void CCmdInput::RestoreChoice(Binding& b) {
  CWnd* w = Control(b.id);
  const ControlClass cls = ClassOf(w);
  // The key edit first: a paired edit selects in its combo what its text names (an empty
  // text a combo's "None"), and the combo is to show the choice.
  ShowKeyEdit(b);
  if (cls == COMBO) {
    auto* c = static_cast<CComboBox*>(w);
    if (auto* db = dynamic_cast<CCobxDBBase*>(CWnd::FromHandlePermanent(w->m_hWnd)); db && b.touched) db->Refill();
    b.touched = FALSE;
    const CString typed = ComboText(*c);
    b.choice.Restore(*c);
    // An editable combo whose text names no record keeps the text.
    if (b.choice.Chosen().empty() && !b.choice.HasLost() && (c->GetStyle() & 0x3) == CBS_DROPDOWN &&
        ComboText(*c) != typed && c->GetCurSel() < 0)
      c->SetWindowText(typed);
  } else if (cls == LIST) {
    b.choice.Restore(*static_cast<CListBox*>(w));
  }
}

void CCmdInput::ShowKeyEdit(const Binding& b) {
  CWnd* e = b.keyEdit ? Control(b.keyEdit) : nullptr;
  if (!e) return;
  CString text;
  if (const UINT key = b.choice.First()) text.Format("%u", key);
  CString now;
  e->GetWindowText(now);
  // The edit names the record by its number: a choice that waits names none.
  if (b.choice.Chosen().empty() && !b.choice.HasLost()) return;
  if (now == text) return;
  // A text the user typed that names the chosen record as its combo lists it stays as typed.
  if (const UINT key = b.choice.First(); key && !now.IsEmpty()) {
    if (CWnd* w = Control(b.id); ClassOf(w) == COMBO) {
      auto* c = static_cast<CComboBox*>(w);
      for (int i = 0; i < c->GetCount(); ++i) {
        CString item;
        c->GetLBText(i, item);
        if ((UINT)c->GetItemData(i) == key && item == now) return;
      }
    }
  }
  e->SetWindowText(text);
}

void CCmdInput::Leave(Binding& b) {
  b.left = Read(b);
  if (b.kind == RECORD) {
    // What the control shows is the choice; a combo's with the text it shows it by (a record
    // that goes is told by the name the user saw, for the program's choice as the user's).
    CWnd* w = Control(b.id);
    if (ClassOf(w) == COMBO) {
      b.choice.Choose({});
      b.choice.Take(*static_cast<CComboBox*>(w));
    } else {
      b.choice.Choose(b.left.keys);
    }
    b.before = b.left.keys;
  }
}

void CCmdInput::ClearModify(const Binding& b) {
  if (b.kind == TEXT || b.kind == NUMBER)
    if (CWnd* w = Control(b.id)) w->SendMessage(EM_SETMODIFY, FALSE);
}

// ---- showing ----------------------------------------------------------------------------------

void CCmdInput::Capture() {
  for (Binding& b : m_bindings) {
    if (b.kind == RECORD) {
      // The record control's choice: the user's when it differs from what was left.
      CWnd* w = Control(b.id);
      BOOL took = FALSE;
      if (ClassOf(w) == COMBO) took = b.choice.Take(*static_cast<CComboBox*>(w));
      else if (ClassOf(w) == LIST) took = b.choice.Take(*static_cast<CListBox*>(w));
      if (took) b.user = TRUE;
      b.before = ShownKeys(b);
      b.touched = FALSE;
      continue;
    }
    // What the user gave is found again each time: a control the program showed a value in
    // since (its modify flag cleared) is the program's.
    const Value now = Read(b);
    b.user = Differs(b, now);
    if (b.user) b.held = now;
  }
}

void CCmdInput::Settle() {
  BOOL put = FALSE;
  for (Binding& b : m_bindings) {
    if (b.kind == RECORD) {
      // The window chose another record while showing: that is the program's choice.
      if (!b.user && ShownKeys(b) != b.before) {
        Leave(b);
        ShowKeyEdit(b);
        continue;
      }
      RestoreChoice(b);
      b.left.keys = ShownKeys(b);
      continue;
    }
    if (b.user) {
      ++m_nPutting;
      Put(b, b.held);
      --m_nPutting;
      put = TRUE;
    } else {
      Leave(b);
    }
  }
  if (put && m_afterPut) m_afterPut();
}

void CCmdInput::BeginShowing() {
  if (m_nShowing++ == 0) Capture();
}

void CCmdInput::Follow(const DB_CDataBase& db, const DB_CUpdateRecord& u) {
  for (Binding& b : m_bindings)
    if (b.kind == RECORD && u.m_nClassID == b.choice.ClassId()) {
      b.choice.Follow(db, u);
      b.touched = TRUE;
    }
  for (auto& [id, choice] : m_parked.choices) choice.Follow(db, u);
  // The record shown, and the one input waits for, follow their renumbers.
  if (!m_nRecordClass || u.m_nClassID != m_nRecordClass) return;
  const int kind = u.m_nCode - (int)m_nRecordClass * 10;
  if (kind == DB_UR_MFD) {
    m_nAfter = u.m_nKey;
  } else if (kind == DB_UR_MFS) {
    if (m_nAfter && m_nAfter != u.m_nKey) {
      if (m_nRecord == u.m_nKey) m_nRecord = m_nAfter;
      if (m_parked.key == u.m_nKey) m_parked.key = m_nAfter;
    }
    m_nAfter = 0;
  }
}

void CCmdInput::EndShowing() {
  if (m_nShowing <= 0 || --m_nShowing > 0) return;
  ++m_nShowing;  // what Settle writes is the program's
  Settle();
  --m_nShowing;
}

void CCmdInput::Shown() {
  for (Binding& b : m_bindings) {
    b.user = FALSE;
    ClearModify(b);
    Leave(b);
  }
}

void CCmdInput::Shown(int nID) {
  if (Binding* b = Find(nID)) {
    b->user = FALSE;
    ClearModify(*b);
    Leave(*b);
  }
}

// ---- the record shown -------------------------------------------------------------------------

void CCmdInput::ShowRecord(UINT key, const std::function<void()>& show) {
  const BOOL byTransaction = IsShowing();
  if (!byTransaction) Capture();
  ++m_nShowing;
  if (key == m_nRecord || (byTransaction && !m_nRecord)) {
    // The same record, or input typed for none: what the user changed stays.
    m_nRecord = key;
    show();
  } else if (byTransaction) {
    // The controls move away from the record shown: what the user changed waits for it
    // (all they show, for a binder that holds what it shows).
    Parked away;
    away.key = m_nRecord;
    for (Binding& b : m_bindings) {
      if (!b.user && !m_bHoldsShown) continue;
      if (b.kind == RECORD) away.choices.emplace_back(b.id, b.choice);
      else away.values.push_back({b.id, b.user ? b.held : Read(b), b.user});
      b.user = FALSE;
    }
    const Parked back = m_parked.key == key ? m_parked : Parked();
    if (m_nRecord && (!away.values.empty() || !away.choices.empty())) m_parked = away;
    else if (back.key) m_parked = Parked();
    m_nRecord = key;
    for (Binding& b : m_bindings)
      if (b.kind == TEXT || b.kind == NUMBER)
        if (CWnd* w = Control(b.id)) w->SendMessage(EM_SETMODIFY, FALSE);
    show();
    for (Binding& b : m_bindings) Leave(b);
    for (const ParkedValue& p : back.values)
      if (Binding* b = Find(p.id)) {
        if (p.user) {
          b->user = TRUE;
          b->held = p.value;
          continue;
        }
        // What the program showed for that record, shown again as the program's.
        ++m_nPutting;
        Put(*b, p.value);
        --m_nPutting;
        Leave(*b);
      }
    for (const auto& [id, choice] : back.choices)
      if (Binding* b = Find(id)) {
        b->user = TRUE;
        b->choice = choice;
      }
  } else {
    // The user's own choice of a record: it shows as stored, nothing waits.
    m_parked = Parked();
    m_nRecord = key;
    for (Binding& b : m_bindings) {
      b.user = FALSE;
      if (b.kind == TEXT || b.kind == NUMBER)
        if (CWnd* w = Control(b.id)) w->SendMessage(EM_SETMODIFY, FALSE);
    }
    show();
    for (Binding& b : m_bindings) Leave(b);
  }
  --m_nShowing;
  if (!byTransaction) {
    ++m_nShowing;
    Settle();
    --m_nShowing;
  } else {
    // Within the transaction's showing the user's input goes back now, so that what the
    // window derives from it (enabled controls) follows; the showing's end settles again.
    BOOL put = FALSE;
    ++m_nShowing;
    ++m_nPutting;
    for (Binding& b : m_bindings)
      if (b.user && b.kind != RECORD) {
        Put(b, b.held);
        put = TRUE;
      } else if (b.user) {
        RestoreChoice(b);
      }
    --m_nPutting;
    --m_nShowing;
    if (put && m_afterPut) m_afterPut();
  }
}

// ---- reading ----------------------------------------------------------------------------------

BOOL CCmdInput::IsUsers(int nID) {
  Binding* b = Find(nID);
  if (!b) return FALSE;
  if (b->user) return TRUE;
  return Differs(*b, Read(*b));
}

UINT CCmdInput::GetKey(int nID) const {
  for (const Binding& b : m_bindings)
    if (b.id == nID) {
      const std::vector<UINT> keys = ShownKeys(b);
      return keys.empty() ? 0 : keys.front();
    }
  return 0;
}

BOOL CCmdInput::TellWaiting() {
  CString text;
  BOOL any = FALSE;
  for (Binding& b : m_bindings) {
    if (b.kind != RECORD) continue;
    // The user's latest choice is the one to tell of.
    CWnd* w = Control(b.id);
    if (ClassOf(w) == COMBO && b.choice.Take(*static_cast<CComboBox*>(w))) b.user = TRUE;
    else if (ClassOf(w) == LIST && b.choice.Take(*static_cast<CListBox*>(w))) b.user = TRUE;
    CString lost;
    if (!b.choice.TakeUntold(lost)) continue;
    if (any) text += "\n";
    text += lost;
    any = TRUE;
  }
  if (!any) return FALSE;
  AfxMessageBox(CmdText("IDS_CMD_CHOSEN_ITEMS_GONE_s", text), MB_ICONEXCLAMATION);
  return TRUE;
}
