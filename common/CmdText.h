// The module's texts, loaded one way. Every text the user reads is a text key resolved
// through CMsgDll::pfuncLoadStr:
//   CmdText(key)             the key's text as it stands (a '%' in it stays)
//   CmdText(key, values...)  the key's text as the printf format its suffix names ("_u_s":
//                            a %u, then a %s) with the values in that order (GMakeMsg); a
//                            CString or std::string value goes in as its characters
// A null key is no text (empty).
#pragma once
#include <string>
#include <type_traits>
#include "afx/CString.h"
#include "ui/GMsg.h"

CString CmdText(const char* key);

namespace CmdTextValue {
inline const char* Of(const CString& s) { return s.c_str(); }
inline const char* Of(const std::string& s) { return s.c_str(); }
inline const char* Of(const char* s) { return s ? s : ""; }
template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
T Of(T v) {
  return v;
}
}  // namespace CmdTextValue

template <class... V>
CString CmdText(const char* key, const V&... values) {
  return key ? GMakeMsg(key, CmdTextValue::Of(values)...) : CString();
}
