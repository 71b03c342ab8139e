// The one message a window's bound number edit refuses a text with, as the window lists its
// number fields (UiNumberFields); empty when the window binds no edit of that id. The label,
// unit and range the message is made of come from the field's own declaration, so a test
// that compares with this cannot see them wrong: tests/fields pins them per dialog.
#pragma once
#include <string>
#include "afx/CWnd.h"
#include "ui/INumberFieldSet.h"

inline std::string EditRefusal(CWnd* root, int id) {
  const std::string want = std::to_string(id);
  for (const CNumberFieldInfo& f : UiNumberFields(root))
    if (f.kind == CNumberFieldInfo::EDIT && want == f.id.c_str()) return f.refusal.c_str();
  return std::string();
}
