/*
 * Turns a refusal the table described into the window's text and focus: the constructor asks the
 * window about the field named, for name and field refusals only, then keeps the first of the
 * window's rows that fits, and Text and Focus read that row alone. The object keeps a pointer into
 * the rows, so they must outlive it.
 */
#include "common/CCmdWriteRefusal.h"

#include "common/CCmdName.h"
#include "common/CmdRuleText.h"
#include "common/CmdText.h"
#include "db/DBField.h"

namespace {

// The last part of a field's path ("matl2.anal.poisson" -> "poisson").
std::string LastPart(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

CCmdWriteRefusal::CCmdWriteRefusal(const DB_CWriteRefusal& why, std::span<const CCmdWriteWord> words,
                                   const CCmdWriteFieldOf& fieldOf)
    : m_why(why) {
  // For any other kind m_field stays empty and m_bKnown FALSE, so a CMD_WRITE_RULE row cannot fit.
  if (fieldOf && (why.kind == DB_WRITE_NAME || why.kind == DB_WRITE_FIELD)) m_bKnown = fieldOf(m_why, m_field);
  // Row order decides: the first that fits wins, and a DB_WRITE_OK row fits everything, so rows
  // after it are never reached.
  for (const CCmdWriteWord& w : words)
    if (Fits(w)) {
      m_pWord = &w;
      break;
    }
}

BOOL CCmdWriteRefusal::Fits(const CCmdWriteWord& w) const {
  if (w.why == DB_WRITE_OK) return TRUE;
  if (w.why != m_why.kind) return FALSE;
  // Matched by the last part: a refusal of "matl2.anal.poisson" fits a row naming "poisson".
  if (w.field && LastPart(m_why.field) != w.field) return FALSE;
  if (w.value == CMD_WRITE_EMPTY) return DB_IsBlank(m_why.name);
  if (w.value == CMD_WRITE_USE) return m_why.use.user.classId != 0;
  if (w.value == CMD_WRITE_LENGTH) return !LengthText().IsEmpty();
  if (w.value == CMD_WRITE_CONTROL) return DB_HasControlChar(m_why.name);
  if (w.value == CMD_WRITE_RULE) return m_bKnown && m_field.rule.IsValid();
  // Rows of the other values fit every refusal of their kind and field.
  return TRUE;
}

CString CCmdWriteRefusal::Text() const {
  if (!m_pWord) return CString();
  const CCmdWriteWord& w = *m_pWord;
  switch (w.value) {
    case CMD_WRITE_TEXT:
    case CMD_WRITE_CONTROL: return CmdText(w.key);
    case CMD_WRITE_NEW_KEY: return CmdText(w.key, m_why.newKey);
    case CMD_WRITE_OLD_KEY: return CmdText(w.key, m_why.oldKey);
    case CMD_WRITE_USE: {
      // The record that keeps it as a sentence names it: its kind, then its text (a table
      // of one record: its kind alone).
      const DB_CRecordId& user = m_why.use.user;
      CString by = DB_KindText(user.classId);
      if (!user.text.IsEmpty()) by += " " + user.text;
      return CmdText(w.key, m_why.oldKey, by);
    }
    case CMD_WRITE_NAME: return CmdText(w.key, m_why.name);
    case CMD_WRITE_ACCEPTS: {
      // With neither a valid window rule nor a declaration, the empty window rule is used.
      const CCmdNumberRule rule = m_field.rule.IsValid() || !m_why.desc
                                      ? m_field.rule
                                      : CCmdNumberRule::Of(*m_why.desc, m_why.field.c_str());
      return CmdText(w.key, rule.Accepts());
    }
    // The label is empty where the window did not know the field.
    case CMD_WRITE_EMPTY: return m_field.label + CmdText(w.key);
    case CMD_WRITE_LENGTH: return LengthText();
    case CMD_WRITE_RULE: return m_field.rule.RefusalMessage(m_field.label);
    case CMD_WRITE_SAID: return CmdRuleText(m_why);
  }
  return CString();
}

CString CCmdWriteRefusal::LengthText() const {
  return m_why.desc ? CCmdName::LengthRefusal(*m_why.desc, m_why.name) : CString();
}

int CCmdWriteRefusal::Focus() const {
  if (!m_pWord) return 0;
  // CMD_WRITE_FIELD_CONTROL gives the field's control, 0 when the window did not know it.
  return m_pWord->focus == CMD_WRITE_FIELD_CONTROL ? m_field.control : m_pWord->focus;
}
