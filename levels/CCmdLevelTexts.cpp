/*
 * Caches formatted level texts by story key and slot. Begin starts each pass: it sets the rule and
 * forgets the value formatted last.
 */
#include "levels/CCmdLevelTexts.h"

BOOL CCmdLevelTexts::Begin(const CCmdNumberRule& rule, size_t stories) {
  m_rule = rule;
  const double factor = rule.ToCurrent(1.0);
  // For example, with 10 stories the map is cleared once it holds more than 84 stories.
  const BOOL drop = !(factor == m_factor) || m_kept.size() > 2 * stories + 64;
  if (drop) m_kept.clear();
  m_factor = factor;
  m_hasLast = false;
  return !drop;
}

const CString& CCmdLevelTexts::Text(UINT key, int slot, double v) {
  Kept& k = m_kept[key];
  // The exact value the slot's text was made for: that text is returned as it is.
  if (k.made[slot] && k.value[slot] == v) return k.text[slot];
  // A value equal to the one formatted last copies that text instead of formatting again.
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

const CString* CCmdLevelTexts::Made(UINT key, int slot) const {
  auto it = m_kept.find(key);
  return it != m_kept.end() && it->second.made[slot] ? &it->second.text[slot] : nullptr;
}

BOOL CCmdLevelTexts::Moved(UINT key, int slot, double v) const {
  auto it = m_kept.find(key);
  return it == m_kept.end() || !it->second.made[slot] || !(it->second.value[slot] == v);
}
