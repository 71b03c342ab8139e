#include "levels/CCmdLevelTexts.h"

void CCmdLevelTexts::Begin(const CCmdNumberRule& rule, size_t stories) {
  m_rule = rule;
  const double factor = rule.ToCurrent(1.0);
  if (!(factor == m_factor) || m_kept.size() > 2 * stories + 64) m_kept.clear();
  m_factor = factor;
  m_hasLast = false;
}

const CString& CCmdLevelTexts::Text(UINT key, int slot, double v) {
  Kept& k = m_kept[key];
  if (k.made[slot] && k.value[slot] == v) return k.text[slot];
  if (!(m_hasLast && m_lastValue == v)) {
    m_last = m_rule.Show(v);
    m_lastValue = v;
    m_hasLast = true;
  }
  k.value[slot] = v;
  k.text[slot] = m_last;
  k.made[slot] = true;
  return k.text[slot];
}
