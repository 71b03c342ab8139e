/*
 * Gives windows held as AfxWndState records the behaviour of standard controls: text get and set,
 * focus and change notifications, dialog codes, button clicks within radio groups, edit selection,
 * replacement and delete, combo wheel stepping, dialog close and spin-buddy positions.
 * AfxControlProc routes each message to the state and helpers. Notifications go to the parent
 * through AfxNotifyParent. After a notification or a call that can send one, the state is looked
 * up again by handle before it is touched, since the parent's handler may have changed or removed
 * it.
 */
#include "afx/AfxControlProc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "afx/CPaintDC.h"
#include "afx/CWnd.h"

namespace {
// Only the low two style bits pick the combo type; a drop list has no text of its own, only its
// selected item's.
bool IsDropList(const AfxWndState* w) {
  return (w->kind == AfxKind::ComboBox || w->kind == AfxKind::ComboBoxEx) &&
         (w->style & 0x3u) == CBS_DROPDOWNLIST;
}

bool IsCombo(const AfxWndState* w) {
  return w->kind == AfxKind::ComboBox || w->kind == AfxKind::ComboBoxEx;
}

void Notify(AfxWndState* w, UINT code) { AfxNotifyParent(w, code); }

// List boxes and buttons report focus only with LBS_NOTIFY or BS_NOTIFY; list views and tabs send
// NM_SETFOCUS or NM_KILLFOCUS with a header instead of a command code.
void FocusNotify(HWND h, bool set) {
  AfxWndState* w = AfxWnd(h);
  if (!w) return;
  switch (w->kind) {
    case AfxKind::Edit: Notify(w, set ? EN_SETFOCUS : EN_KILLFOCUS); break;
    case AfxKind::ComboBox:
    case AfxKind::ComboBoxEx: Notify(w, set ? CBN_SETFOCUS : CBN_KILLFOCUS); break;
    case AfxKind::ListBox:
      if (w->style & LBS_NOTIFY) Notify(w, set ? LBN_SETFOCUS : LBN_KILLFOCUS);
      break;
    case AfxKind::Button:
      if (w->style & BS_NOTIFY) Notify(w, set ? BN_SETFOCUS : BN_KILLFOCUS);
      break;
    case AfxKind::ListView:
    case AfxKind::Tab: {
      NMHDR hdr;
      AfxNotifyParent(w, set ? NM_SETFOCUS : NM_KILLFOCUS, &hdr);
      break;
    }
    default: break;
  }
}

UINT DlgCode(const AfxWndState* w) {
  switch (w->kind) {
    case AfxKind::Button: {
      UINT t = w->style & BS_TYPEMASK;
      // A default push button and a plain push button are told apart so the dialog can move the
      // default; a group box counts as static.
      if (t == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (t == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (t == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    }
    case AfxKind::Edit: {
      UINT c = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // Only a multi-line edit that wants Return takes all keys; any other edit leaves Enter and
      // Tab to the dialog.
      if ((w->style & ES_MULTILINE) && (w->style & ES_WANTRETURN)) c |= DLGC_WANTALLKEYS;
      return c;
    }
    case AfxKind::Static: return DLGC_STATIC;
    case AfxKind::ComboBox:
    case AfxKind::ComboBoxEx:
    case AfxKind::ListBox:
    case AfxKind::ListView:
    case AfxKind::Tab:
    case AfxKind::Slider:
    case AfxKind::ScrollBar: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default: return 0;
  }
}

// With no selection, Delete removes the character after the caret, including its UTF-8
// continuation bytes (top bits 10): in "aé" with the caret at 1, bytes 1 and 2 go. With the caret
// at the end, nothing happens; a read-only edit is never changed. The caret ends at the start of
// the removed span.
void EditDeleteKey(AfxWndState* w) {
  if (w->style & ES_READONLY) return;
  CString t = w->text;
  int a = std::clamp(std::min(w->selStart, w->selEnd), 0, t.GetLength());
  int b = std::clamp(std::max(w->selStart, w->selEnd), 0, t.GetLength());
  if (a == b) {
    if (a >= t.GetLength()) return;
    b = a + 1;
    while (b < t.GetLength() && ((unsigned char)t[b] & 0xC0) == 0x80) ++b;  // whole character
  }
  t.Delete(a, b - a);
  HWND h = w->h;
  w->modified = true;
  AfxSetEditText(h, t, true);
  if ((w = AfxWnd(h))) w->selStart = w->selEnd = a;
}
// A control that paints asks its parent for colours: WM_CTLCOLOR with a DC whose text is
// black, the control as lParam. The text colour the parent leaves in the DC is kept.
void AskParentColours(HWND h) {
  // Only child static, edit, button, combo and list-box windows with a live parent ask; the colour
  // is stored only if the control still exists after the send.
  AfxWndState* w = AfxWnd(h);
  if (!w || !(w->style & WS_CHILD) || !AfxWnd(w->parent)) return;
  switch (w->kind) {
    case AfxKind::Static:
    case AfxKind::Edit:
    case AfxKind::Button:
    case AfxKind::ComboBox:
    case AfxKind::ComboBoxEx:
    case AfxKind::ListBox: break;
    default: return;
  }
  CClientDC dc(CWnd::FromHandle(h));
  dc.SetTextColor(RGB(0, 0, 0));
  SendMessage(w->parent, WM_CTLCOLOR, (WPARAM)(CDC*)&dc, (LPARAM)h);
  if ((w = AfxWnd(h))) w->textColor = dc.GetTextColor();
}
}  // namespace

CString AfxWndText(const AfxWndState* w) {
  if (!w) return CString();
  // A drop list's text is its selected item's, and it is empty when nothing valid is selected.
  if (IsDropList(w)) {
    if (w->curSel >= 0 && w->curSel < (int)w->items.size()) return w->items[(size_t)w->curSel].text;
    return CString();
  }
  return w->text;
}

void AfxSetEditText(HWND h, const CString& text, bool notify) {
  AfxWndState* w = AfxWnd(h);
  if (!w) return;
  w->text = text;
  // Setting text clears the selection to 0..0. With notify set, EN_UPDATE precedes EN_CHANGE
  // (CBN_EDITUPDATE and CBN_EDITCHANGE for combos), and the second is sent only if the window
  // survives the first.
  w->selStart = w->selEnd = 0;
  w->needsPaint = true;
  if (!notify) return;
  if (w->kind == AfxKind::Edit) {
    Notify(w, EN_UPDATE);
    if ((w = AfxWnd(h))) Notify(w, EN_CHANGE);
  } else if (IsCombo(w)) {
    Notify(w, CBN_EDITUPDATE);
    if ((w = AfxWnd(h))) Notify(w, CBN_EDITCHANGE);
  }
}

// Goes back to the nearest sibling with WS_GROUP, or to the first child, then forward up to the
// next WS_GROUP sibling, which is excluded. With children A(WS_GROUP), B, C, D(WS_GROUP), C yields
// A, B, C. A window without a parent, or one its parent does not list, is its own group.
std::vector<HWND> AfxRadioGroup(HWND h) {
  std::vector<HWND> group;
  AfxWndState* w = AfxWnd(h);
  AfxWndState* p = w ? AfxWnd(w->parent) : nullptr;
  if (!p) return {h};
  const auto& c = p->children;
  auto it = std::find(c.begin(), c.end(), h);
  if (it == c.end()) return {h};
  auto first = it;
  while (first != c.begin() && !(AfxWnd(*first)->style & WS_GROUP)) --first;
  for (auto k = first; k != c.end(); ++k) {
    if (k != first && (AfxWnd(*k)->style & WS_GROUP)) break;
    group.push_back(*k);
  }
  return group;
}

void AfxButtonClick(HWND h) {
  AfxWndState* w = AfxWnd(h);
  if (!w) return;
  // An auto check box toggles 0/1, an auto three-state box cycles 0, 1, 2, 0, and an auto radio
  // button checks itself and clears the other auto radio buttons of its group. Every type then
  // repaints and sends BN_CLICKED.
  switch (w->style & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX: w->check = w->check ? 0 : 1; break;
    case BS_AUTO3STATE: w->check = (w->check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
      for (HWND g : AfxRadioGroup(h)) {
        AfxWndState* gw = AfxWnd(g);
        if (gw && gw->kind == AfxKind::Button && (gw->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
          gw->check = g == h ? 1 : 0;
      }
      break;
    default: break;
  }
  w->needsPaint = true;
  Notify(w, BN_CLICKED);
}

// The search starts after start and wraps; a start of -1 or out of range begins at item 0. With 3
// items and start 1, it checks 2, 0, 1. Matching ignores case: a whole-text match when exact,
// otherwise a prefix match, so an empty text matches the first item checked.
int AfxFindItem(const std::vector<AfxItem>& items, int start, const char* text, bool exact) {
  int n = (int)items.size();
  if (n == 0 || !text) return -1;
  size_t len = std::strlen(text);
  int from = (start < -1 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    int i = (from + k) % n;
    const CString& t = items[(size_t)i].text;
    if (exact ? strcasecmp(t.c_str(), text) == 0 : strncasecmp(t.c_str(), text, len) == 0) return i;
  }
  return -1;
}

int AfxSortedInsertPos(const std::vector<AfxItem>& items, const char* text) {
  int i = 0;
  while (i < (int)items.size() && strcasecmp(items[(size_t)i].text.c_str(), text) <= 0) ++i;
  return i;
}

int AfxMbcsLength(const CString& s) { return s.GetMbcsLength(); }

LRESULT AfxControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  AfxWndState* w = AfxWnd(hWnd);
  if (!w) return 0;
  switch (message) {
    case WM_SETTEXT: {
      const char* s = lParam ? (const char*)lParam : "";
      // A drop list only selects the first item whose text begins with s, returning CB_ERR and
      // keeping its selection when none does. A combo with an edit takes the text and selects an
      // exact match or none. An edit notifies as typed text does, with its modified flag cleared
      // first.
      if (IsDropList(w)) {
        int i = AfxFindItem(w->items, -1, s, false);
        if (i < 0) return CB_ERR;
        w->curSel = i;
        return TRUE;
      }
      if (IsCombo(w)) {
        w->modified = false;
        w->text = s;
        w->curSel = AfxFindItem(w->items, -1, s, true);
        return TRUE;
      }
      if (w->kind == AfxKind::Edit) {
        w->modified = false;
        AfxSetEditText(hWnd, CString(s), true);
        return TRUE;
      }
      w->text = s;
      w->needsPaint = true;
      return TRUE;
    }
    case WM_GETTEXT: {
      CString t = AfxWndText(w);
      char* buf = (char*)lParam;
      int max = (int)wParam;
      // Copies at most wParam - 1 bytes plus a terminator and returns the count: text "Hello" with
      // wParam 4 gives "Hel" and 3.
      if (!buf || max <= 0) return 0;
      int n = std::min(t.GetLength(), max - 1);
      std::memcpy(buf, t.c_str(), (size_t)n);
      buf[n] = '\0';
      return n;
    }
    case WM_GETTEXTLENGTH: return AfxWndText(w).GetLength();
    case WM_SETFOCUS: FocusNotify(hWnd, true); return 0;
    case WM_KILLFOCUS: FocusNotify(hWnd, false); return 0;
    case WM_GETDLGCODE: return DlgCode(w);
    case WM_CLOSE:
      // Closing a dialog acts as a click on Cancel; a disabled Cancel keeps it open.
      if (w->kind == AfxKind::Dialog) {
        HWND cancel = GetDlgItem(hWnd, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) return 0;
        SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)cancel);
      } else {
        DestroyWindow(hWnd);
      }
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a WM_SYSCOMMAND wParam are masked off before comparing with SC_CLOSE.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hWnd, WM_CLOSE);
      return 0;
    // The background counts as erased; painting only asks the parent for colours.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: AskParentColours(hWnd); return 0;
    case WM_KEYDOWN:
      if (w->kind == AfxKind::Edit && wParam == VK_DELETE) {
        EditDeleteKey(w);
      } else if (w->kind == AfxKind::ListView || w->kind == AfxKind::Tab) {
        // List views and tabs pass the key code to the parent in their key-down notification.
        NMLVKEYDOWN kd;
        kd.wVKey = (WORD)wParam;
        AfxNotifyParent(w, w->kind == AfxKind::ListView ? LVN_KEYDOWN : TCN_KEYDOWN, &kd.hdr);
      }
      return 0;
    case WM_MOUSEWHEEL:
      // A combo box steps its selection one item per notch (120), a turn toward the user
      // (negative) to the next item, and reports the change as a choice does.
      if (IsCombo(w) && !w->items.empty()) {
        // A delta of -240 gives -2 notches and moves two items down, clamped to the last. A delta
        // under one notch, e.g. 60, gives 0 and changes nothing.
        int notches = (short)HIWORD(wParam) / 120;
        int n = (int)w->items.size();
        int sel = std::clamp(w->curSel - notches, 0, n - 1);
        if (notches == 0 || sel == w->curSel) return 0;
        w->curSel = sel;
        // A combo with an edit shows the stepped item's text and counts as modified; a drop list
        // keeps no text.
        if (!IsDropList(w)) {
          w->text = w->items[(size_t)sel].text;
          w->modified = true;
        }
        w->needsPaint = true;
        Notify(w, CBN_SELCHANGE);
      }
      return 0;
    case BM_GETCHECK: return w->kind == AfxKind::Button ? w->check : 0;
    case BM_SETCHECK:
      if (w->kind == AfxKind::Button) {
        w->check = (int)wParam;
        w->needsPaint = true;
      }
      return 0;
    case BM_CLICK: AfxButtonClick(hWnd); return 0;
    case BM_SETIMAGE: {
      HANDLE old = w->image;
      w->image = (HANDLE)lParam;
      w->imageType = (UINT)wParam;
      return (LRESULT)old;
    }
    case BM_GETIMAGE: return (LRESULT)w->image;
    case BM_SETSTYLE:
      // Only the low word, the button style, is replaced; the window styles above it stay.
      w->style = (w->style & ~0xFFFFu) | (DWORD)(wParam & 0xFFFF);
      return 0;
    case EM_GETSEL:
      if (wParam) *(DWORD*)wParam = (DWORD)w->selStart;
      if (lParam) *(DWORD*)lParam = (DWORD)w->selEnd;
      return MAKELONG(w->selStart, w->selEnd);
    case EM_SETSEL: {
      int len = w->text.GetLength();
      int a = (int)(intptr_t)wParam, b = (int)lParam;
      // A negative start clears the selection with the caret at the end. An end that is negative
      // or past the text means the end of the text. The two ends are stored ordered: with a length
      // of 5, (3, 1) becomes 1..3 and (2, -1) becomes 2..5.
      if (a < 0) {
        a = b = len;  // remove the selection, caret at the end
      }
      if (b < 0 || b > len) b = len;
      a = std::clamp(a, 0, len);
      w->selStart = std::min(a, b);
      w->selEnd = std::max(a, b);
      return 0;
    }
    // The selection is replaced without filtering or limits (AfxEditReplaceSel applies those
    // first), and the caret is placed after the inserted bytes.
    case EM_REPLACESEL: {
      CString t = w->text;
      int a = std::clamp(w->selStart, 0, t.GetLength());
      int b = std::clamp(w->selEnd, a, t.GetLength());
      const char* s = lParam ? (const char*)lParam : "";
      t.Delete(a, b - a);
      t.Insert(a, s);
      int caret = a + (int)std::strlen(s);
      w->modified = true;
      AfxSetEditText(hWnd, t, true);
      if ((w = AfxWnd(hWnd))) w->selStart = w->selEnd = caret;
      return 0;
    }
    case EM_GETMODIFY: return w->modified ? TRUE : FALSE;
    case EM_SETMODIFY: w->modified = wParam != 0; return 0;
    case EM_LIMITTEXT: w->limit = (int)wParam; return 0;
    case EM_SETREADONLY:
      if (wParam)
        w->style |= ES_READONLY;
      else
        w->style &= ~ES_READONLY;
      return TRUE;
    // DC_HASDEFID is always reported, even while no default id was set.
    case DM_GETDEFID: return MAKELONG(w->defId, DC_HASDEFID);
    case DM_SETDEFID: w->defId = (int)wParam; return TRUE;
    default: return 0;
  }
}

void AfxEditReplaceSel(HWND h, const char* text) {
  AfxWndState* w = AfxWnd(h);
  if (!w) return;
  CString s(text ? text : "");
  // ES_NUMBER keeps only ASCII digits of the input, before case folding and the limit.
  if (w->style & ES_NUMBER) {
    CString digits;
    for (int i = 0; i < s.GetLength(); ++i)
      if (s[i] >= '0' && s[i] <= '9') digits += s[i];
    s = digits;
  }
  if (w->style & ES_UPPERCASE) s.MakeUpper();
  if (w->style & ES_LOWERCASE) s.MakeLower();
  // Room is the limit less the GetMbcsLength of the text with its selection removed. Whole UTF-8
  // characters are then taken while their GetMbcsLength still fits: with a limit of 10 and a rest
  // measuring 8, room is 2. When room is zero or negative, nothing is inserted.
  if (w->limit > 0) {
    // What the selection frees and what stays decide how much of s fits.
    CString rest = w->text;
    int a = std::min(w->selStart, rest.GetLength());
    int b = std::min(std::max(w->selEnd, a), rest.GetLength());
    rest.Delete(a, b - a);
    int room = w->limit - rest.GetMbcsLength();
    CString fit;
    for (int i = 0; i < s.GetLength();) {
      int n = 1;
      while (i + n < s.GetLength() && ((unsigned char)s[i + n] & 0xC0) == 0x80) ++n;
      CString ch = s.Mid(i, n);
      if (fit.GetMbcsLength() + ch.GetMbcsLength() > room) break;
      fit += ch;
      i += n;
    }
    s = fit;
  }
  SendMessage(h, EM_REPLACESEL, 0, (LPARAM)s.c_str());
}

int AfxSpinBuddyPos(const AfxWndState* w, bool* fromBuddy) {
  if (fromBuddy) *fromBuddy = false;
  if (!w) return 0;
  const int own = w->pos;
  const int lo = std::min(w->rangeMin, w->rangeMax), hi = std::max(w->rangeMin, w->rangeMax);
  // The buddy's text is used only with UDS_SETBUDDYINT and a live buddy. It is trimmed and
  // stripped of commas ("1,250" reads 1250), then parsed as a decimal. An empty text, a trailing
  // character ("12a") or a value outside the range, taken in either order, falls back to the
  // spin's own position.
  if (!(w->style & UDS_SETBUDDYINT) || !AfxWnd(w->buddy)) return own;
  CString s;
  CWnd::FromHandle(w->buddy)->GetWindowText(s);
  s.Trim();
  s.Remove(',');
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.IsEmpty() || !end || *end != '\0' || v < lo || v > hi) return own;
  if (fromBuddy) *fromBuddy = true;
  return (int)v;
}

int AfxSpinTakeBuddyPos(AfxWndState* w, bool* fromBuddy) {
  if (!w) return 0;
  const HWND h = w->h;
  const int pos = AfxSpinBuddyPos(w, fromBuddy);
  // The position read from the buddy becomes the spin's own; the state is looked up again after
  // the buddy's text was read.
  if ((w = AfxWnd(h))) w->pos = pos;
  return pos;
}

void AfxSpinShowPos(const AfxWndState* w) {
  // Writes the position into the buddy as a decimal, only under the same buddy conditions as
  // reading it.
  if (!w || !(w->style & UDS_SETBUDDYINT) || !AfxWnd(w->buddy)) return;
  CString s;
  s.Format("%d", w->pos);
  CWnd::FromHandle(w->buddy)->SetWindowText(s);
}
