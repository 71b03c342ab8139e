#include "properties/CCMSizeEdit.h"

#include "common/CCmdNumberRule.h"
#include "db/DBUnitText.h"

void CCMSizeEdit::SetSizeList(const CStringArray& internalTexts) {
  m_sizeList.Copy(internalTexts);
  const CCmdNumberRule rule = CCmdNumberRule::Real(m_nKind, DB_CRange(), "%g");
  CStringArray shown;
  for (INT_PTR i = 0; i < internalTexts.GetSize(); ++i) {
    double v = 0.0;
    // The presets are the program's own texts, plain decimals.
    DB_ParseReal(internalTexts[i], v);
    shown.Add(rule.Show(v));
  }
  SetList(shown);
}
