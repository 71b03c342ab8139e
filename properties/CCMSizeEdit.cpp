#include "properties/CCMSizeEdit.h"

#include "common/CCmdNumberRule.h"

void CCMSizeEdit::SetSizeList(std::span<const double> internal) {
  const CCmdNumberRule rule = CCmdNumberRule::Real(m_nKind, DB_CRange(), "%g");
  CStringArray shown;
  for (double v : internal) shown.Add(rule.Show(v));
  SetList(shown);
}
