/*
 * Implements the value variant and the property-list row: turning a variant into a number or a
 * text, comparing two variants, and keeping a row's value, selection, typed text and edited flag
 * in step. The list fills a row through SetChoices or SetValue, and both clear the edited flag and
 * the typed text. The user acts through TakeChoice or TakeText, which on a number row set them
 * again so the owner can check the entry. A plain choice row ties its value to the selected
 * choice, while a row holding a number keeps its own number and only tracks the selection.
 */
#include "uiutil/CBCGPProp.h"

#include "db/DBUnitText.h"
#include "ui/CStringParser.h"

// A text is read through CStringParser::GetFloatNumber; an empty value and an unreadable text both
// fall through to the end, which clears *pOk and returns 0.
double CPropVariant::ToDouble(BOOL* pOk) const {
  if (pOk) *pOk = TRUE;
  switch (m_type) {
    case VT_INT: return m_n;
    case VT_REAL: return m_d;
    case VT_TEXT: {
      double d = 0;
      if (CStringParser::GetFloatNumber(m_s, d)) return d;
      break;
    }
    case VT_EMPTY: break;
  }
  if (pOk) *pOk = FALSE;
  return 0.0;
}

CString CPropVariant::ToText() const {
  CString s;
  switch (m_type) {
    case VT_INT: s.Format("%d", m_n); break;
    case VT_REAL: s = DB_FormatUnitValue(m_d, "%g"); break;  // every digit a user typed; not finite: out of range
    case VT_TEXT: s = m_s; break;
    case VT_EMPTY: break;
  }
  return s;
}

// The types must match first, so CPropVariant(3) and CPropVariant(3.0) differ; Commit relies on
// this when a typed text turns an int row into a real.
bool CPropVariant::operator==(const CPropVariant& o) const {
  if (m_type != o.m_type) return false;
  switch (m_type) {
    case VT_INT: return m_n == o.m_n;
    case VT_REAL: return m_d == o.m_d;
    case VT_TEXT: return m_s == o.m_s;
    case VT_EMPTY: return true;
  }
  return false;
}

CBCGPProp::CBCGPProp(CPropList* pList, const CString& name, BOOL bGroup, CBCGPProp* pGroup)
    : m_pList(pList), m_strName(name), m_bGroup(bGroup), m_pGroup(pGroup) {}

CBCGPProp::~CBCGPProp() = default;

CCmbBtnProp::CCmbBtnProp(CPropList* pList, const CString& name, PROP_COLTYPE kind, CBCGPProp* pGroup)
    : CBCGPProp(pList, name, FALSE, pGroup), m_kind(kind) {}

// Any index outside the strip, negative included, gives 0 rather than reading past the array.
UINT CCmbBtnProp::GetMessageByIndex(int index) const {
  return index >= 0 && index < m_buttons.GetSize() ? m_buttons[index] : 0;
}

UINT CCmbBtnProp::GetCmbItemData() const {
  // m_nSel is checked against both arrays, so a row whose choices came without item data gives 0.
  return m_nSel >= 0 && m_nSel < m_choices.GetSize() && m_nSel < m_data.GetSize() ? m_data[m_nSel] : 0;
}

// The first equal text wins when two choices share a text.
int CCmbBtnProp::FindChoice(const CString& text) const {
  for (int i = 0; i < m_choices.GetSize(); ++i)
    if (m_choices[i] == text) return i;
  return -1;
}

void CCmbBtnProp::SetValue(const CPropVariant& value) {
  // A set by the owner ends any pending user entry, so IsEdited turns FALSE and GetTypedText
  // empties.
  m_bEdited = FALSE;
  m_strTyped.Empty();
  if (IsChoiceRow()) {
    // The value's shown text picks the choice; a real 2.5 is shown as "2.5" and so selects a
    // choice "2.5", and -1 results when no choice has that text.
    m_nSel = FindChoice(value.ToText());
    if (!m_bNumber) {
      m_value = m_nSel >= 0 ? CPropVariant(m_choices[m_nSel]) : CPropVariant();
      return;
    }
  }
  m_value = value;
}

CString CCmbBtnProp::FormatProperty() const {
  // The range check is needed because the selected position may lie outside the choices.
  if (IsChoiceRow() && !m_bNumber) return m_nSel >= 0 && m_nSel < m_choices.GetSize() ? m_choices[m_nSel] : CString();
  return m_value.ToText();
}

void CCmbBtnProp::SetChoices(const CStringArray& choices, const CUIntArray* pData, BOOL bNumber, double number,
                             int sel) {
  m_choices.Copy(choices);
  if (pData) m_data.Copy(*pData);
  m_bNumber = bNumber;
  // sel is stored unchecked; out of range it means nothing is selected and, on a plain choice row,
  // an empty value.
  m_nSel = sel;
  m_bEdited = FALSE;
  m_strTyped.Empty();
  if (bNumber)
    m_value = CPropVariant(number);
  else
    m_value = sel >= 0 && sel < m_choices.GetSize() ? CPropVariant(m_choices[sel]) : CPropVariant();
}

void CCmbBtnProp::SetButtons(const CUIntArray& buttons, int bitmap) {
  m_buttons.Copy(buttons);
  m_nBitmap = bitmap;
}

BOOL CCmbBtnProp::TakeChoice(int index) {
  if (!IsChoiceRow() || index < 0 || index >= m_choices.GetSize()) return FALSE;
  m_nSel = index;
  // A number row treats a choice as typed text: the choice "30" becomes the real 30, and a choice
  // that reads as no number stays text for the owner to refuse.
  if (m_bNumber) {
    BOOL ok = FALSE;
    double d = CPropVariant(m_choices[index]).ToDouble(&ok);
    m_value = ok ? CPropVariant(d) : CPropVariant(m_choices[index]);
    m_strTyped = m_choices[index];
    m_bEdited = TRUE;
  } else {
    m_value = CPropVariant(m_choices[index]);
  }
  return TRUE;
}

BOOL CCmbBtnProp::TakeText(const CString& text) {
  // A text equal to a choice goes through TakeChoice first, even on a number row.
  if (IsChoiceRow()) {
    int i = FindChoice(text);
    if (i >= 0) return TakeChoice(i);
  }
  // A typed text: the number row, and the choice row that carries a number. The owner
  // checks it; the value is its number when it reads as one.
  if (m_kind != PROP_COL_EDIT && !(m_kind == PROP_COL_COMBO_EDIT && m_bNumber)) return FALSE;
  double d = 0;
  // "12.5" becomes the real 12.5, and "abc" stays text so that the owner can refuse it.
  m_value = CStringParser::GetFloatNumber(text, d) ? CPropVariant(d) : CPropVariant(text);
  m_strTyped = text;
  m_bEdited = TRUE;
  // On a kind-6 number row the selection follows the number's shown text, -1 when no choice
  // matches it.
  if (IsChoiceRow()) m_nSel = FindChoice(m_value.ToText());
  return TRUE;
}
