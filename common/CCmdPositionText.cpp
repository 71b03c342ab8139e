/*
 * Shows and reads a position of two or three coordinates in one edit, each coordinate judged by
 * the one number rule. Put and Remember keep the exact values and the text written, so Peek gives
 * those values back while the edit still shows that text. Follow re-expresses a typed position
 * after a unit switch, keeping each coordinate as a typed quantity. Peek then prefers the held
 * position, then the followed text while its unit is still current, and only then reads the text.
 */
#include "common/CCmdPositionText.h"

#include <string>
#include <vector>
#include "afx/AfxMessageBox.h"
#include "afx/CEdit.h"
#include "common/CmdShowText.h"
#include "db/CUnitCtrl.h"
#include "db/DBUnitText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The pieces of a position text: numbers separated by a comma (blanks around it) or by
// blanks; no piece may be empty. The text may stand in parentheses.
bool SplitCoordinates(const std::string& text, std::vector<std::string>& parts) {
  // Trims outer blanks: "( 1, 2 3 )" becomes "1", "2", "3".
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  // Parentheses are dropped only as a pair; "(1,2" keeps "(1" as a piece, which the decimal check
  // then refuses.
  if (e - b >= 2 && text[b] == '(' && text[e - 1] == ')') ++b, --e;
  size_t p = b;
  while (p < e) {
    while (p < e && IsBlank(text[p])) ++p;
    if (p == e) break;
    size_t end = p;
    while (end < e && !IsBlank(text[end]) && text[end] != ',') ++end;
    if (end == p) return false;  // a comma with no number before it
    parts.push_back(text.substr(p, end - p));
    p = end;
    while (p < e && IsBlank(text[p])) ++p;
    if (p < e && text[p] == ',') {
      ++p;
      while (p < e && IsBlank(text[p])) ++p;
      if (p == e) return false;  // a comma with no number after it
    }
  }
  return true;
}

}  // namespace

CString CCmdPositionText::Show(const double xyz[3]) const {
  return m_rule.Show(xyz[0]) + ", " + m_rule.Show(xyz[1]) + ", " + m_rule.Show(xyz[2]);
}

CCmdNumberRule::Verdict CCmdPositionText::Judge(const CString& text, double xyz[3]) const {
  std::vector<std::string> parts;
  if (!SplitCoordinates(text.str(), parts)) return CCmdNumberRule::NOT_NUMBER;
  if (parts.empty()) return CCmdNumberRule::EMPTY;
  // A single number is not a position, nor are four.
  if (parts.size() < 2 || parts.size() > 3) return CCmdNumberRule::NOT_NUMBER;
  // Every piece must be a plain decimal before the rule judges any, so letters or a formula give
  // NOT_NUMBER, never a range verdict of an earlier coordinate.
  for (const std::string& p : parts)
    if (!DB_IsDecimalText(CString(p.c_str()))) return CCmdNumberRule::NOT_NUMBER;
  // A left-out z stays 0.
  double v[3] = {0, 0, 0};
  for (size_t i = 0; i < parts.size(); ++i)
    if (const CCmdNumberRule::Verdict verdict = m_rule.Judge(CString(parts[i].c_str()), v[i]);
        verdict != CCmdNumberRule::TAKEN)
      return verdict;
  // xyz is written only once every coordinate is taken, so a refused text leaves it untouched.
  for (int i = 0; i < 3; ++i) xyz[i] = v[i];
  return CCmdNumberRule::TAKEN;
}

BOOL CCmdPositionText::Read(const CString& text, double xyz[3]) const {
  return Judge(text, xyz) == CCmdNumberRule::TAKEN;
}

CString CCmdPositionText::Remember(const double xyz[3]) {
  for (int i = 0; i < 3; ++i) m_held[i] = xyz[i];
  m_heldText = Show(xyz);
  m_bHeld = TRUE;
  return m_heldText;
}

void CCmdPositionText::Put(CEdit& edit, const double xyz[3]) {
  const CString text = Remember(xyz);
  if (edit.m_hWnd) CmdShowNotifying(edit, text);
}

BOOL CCmdPositionText::Peek(const CEdit& edit, double xyz[3]) const {
  if (!edit.m_hWnd) return FALSE;
  CString text;
  edit.GetWindowText(text);
  if (m_bHeld && text == m_heldText) {  // left alone, or typed again as shown
    for (int i = 0; i < 3; ++i) xyz[i] = m_held[i];
    return TRUE;
  }
  // The typed quantities apply only while the unit of the rule's kind is still the one Follow
  // wrote in.
  if (m_bTyped && text == m_followedText && DB_CurrentUnitCtrl().GetUnitName(m_rule.GetUnitKind()) == m_followedUnit)
    return PeekTyped(xyz);
  return Read(text, xyz);
}

BOOL CCmdPositionText::PeekTyped(double xyz[3]) const {
  double v[3] = {0, 0, 0};
  for (int i = 0; i < m_nTypedCount; ++i) {
    v[i] = m_typed[i].Internal();
    if (m_rule.JudgeStored(v[i]) != CCmdNumberRule::TAKEN) return FALSE;
  }
  // Turns -0 into 0 (-0.0 == 0.0 is true); with two coordinates typed, z stays 0.
  for (int i = 0; i < 3; ++i) xyz[i] = v[i] == 0.0 ? 0.0 : v[i];
  return TRUE;
}

BOOL CCmdPositionText::Get(CEdit& edit, const CString& label, double xyz[3]) const {
  if (Peek(edit, xyz)) return TRUE;
  // Every refusal shows the same message, whatever the verdict.
  AfxMessageBox(m_rule.RefusalMessage(label), 0, 0);
  if (edit.m_hWnd) {
    edit.SetFocus();
    edit.SetSel(0, -1);
  }
  return FALSE;
}

void CCmdPositionText::Follow(CEdit& edit, const CUnitCtrl& before) {
  if (!edit.m_hWnd) return;
  CString text;
  edit.GetWindowText(text);
  const BOOL typed = edit.GetModify();
  // An untouched Put text is rewritten from the held values in the units now.
  if (m_bHeld && !typed && text == m_heldText) {
    Put(edit, m_held);
    return;
  }
  const CUnitCtrl& now = DB_CurrentUnitCtrl();
  const int kind = m_rule.GetUnitKind();
  const CString unitBefore = before.GetUnitName(kind), unitNow = now.GetUnitName(kind);
  if (unitBefore == unitNow) return;
  const BOOL followed = m_bTyped && text == m_followedText;
  if (followed && m_followedUnit == unitNow) return;  // this switch wrote it already
  // The text is not the one this Follow chain wrote, so it is parsed afresh; anything that is no
  // position returns and stays as typed.
  if (!followed || m_followedUnit != unitBefore) {
    // A new typing: each coordinate a quantity in the units before.
    m_bTyped = FALSE;
    std::vector<std::string> parts;
    if (!SplitCoordinates(text.str(), parts) || parts.size() < 2 || parts.size() > 3) return;
    double v = 0.0;
    for (const std::string& p : parts)
      if (!DB_ParseReal(CString(p.c_str()), v)) return;
    m_nTypedCount = (int)parts.size();
    for (int i = 0; i < m_nTypedCount; ++i) {
      m_typed[i].Forget();
      m_typedShown[i] = CString(parts[(size_t)i].c_str());
    }
    m_typedText = text;
    m_typedUnit = unitBefore;
    m_bTyped = TRUE;
  }
  CString shown;
  for (int i = 0; i < m_nTypedCount; ++i) {
    CString one;
    // If any coordinate cannot follow, the edit keeps its text.
    if (!m_typed[i].Follow(m_typedShown[i], kind, before, now, one)) return;
    m_typedShown[i] = one;
    if (!shown.IsEmpty()) shown += ", ";
    shown += one;
  }
  // Back in the unit it was typed in: the text as the user typed it.
  if (unitNow == m_typedUnit) shown = m_typedText;
  m_followedText = shown;
  m_followedUnit = unitNow;
  CmdShowNotifying(edit, shown);
  // CmdShowNotifying clears the modify flag; restoring it keeps a typed text from being taken as
  // untouched by the next Follow.
  if (typed) edit.SetModify(TRUE);
}
