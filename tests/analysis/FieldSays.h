// What a window's bound number edit says of a text, as the window lists its number fields
// (UiNumberFields): the message the text brings up, empty when the field takes it or when
// the window binds no reachable edit of that id.
#pragma once
#include <string>
#include "afx/CWnd.h"
#include "ui/INumberFieldSet.h"

inline std::string EditSays(CWnd* root, int id, const char* text) {
  const std::string want = std::to_string(id);
  for (const CNumberFieldInfo& f : UiNumberFields(root))
    if (f.kind == CNumberFieldInfo::EDIT && want == f.id.c_str()) return f.pSet->GetNumberFieldRefusal(f.index, text).c_str();
  return std::string();
}
