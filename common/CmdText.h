// The module's texts, loaded one way. Every text the user reads is a text key resolved
// through CMsgDll::pfuncLoadStr:
//   CmdText(key)             the key's text as it stands (a '%' in it stays)
//   CmdText(key, values...)  the key's text as the printf format its suffix names ("_u_s":
//                            a %u, then a %s) with the values in that order (GMakeMsg); a
//                            CString or std::string value goes in as its characters
//   CmdFormat(format, values...)  a format of the window's own making (a key's text with a
//                            unit name added) with the values, as CmdText formats them
// A null key is no text (empty). A real value that is not finite (a level or an area derived
// from values kept as stored) shows as the number fields show it, as out of range
// (DB_FormatUnitValue), never "inf" or "nan"; finite values are formatted as printf does.
#pragma once
#include <cmath>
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

// A value as the formatting of a text with a real that is not finite takes it: its kind
// and the value as printf would take it after the default promotions.
struct Arg {
  enum Kind { INT, UINT, LONG, ULONG, LLONG, ULLONG, REAL, TEXT } kind;
  long long whole = 0;
  unsigned long long uwhole = 0;
  double real = 0.0;
  const char* text = "";
};
inline Arg ArgOf(const char* s) { return Arg{Arg::TEXT, 0, 0, 0.0, s ? s : ""}; }
template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
Arg ArgOf(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    return Arg{Arg::REAL, 0, 0, (double)v, ""};
  } else if constexpr (std::is_enum_v<T>) {
    return Arg{Arg::INT, (long long)v, 0, 0.0, ""};
  } else if constexpr (sizeof(T) <= sizeof(int)) {
    // Promoted to int, or to unsigned int for an unsigned int.
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(int)) return Arg{Arg::UINT, 0, (unsigned long long)v, 0.0, ""};
    else return Arg{Arg::INT, (long long)v, 0, 0.0, ""};
  } else if constexpr (std::is_same_v<T, long>) {
    return Arg{Arg::LONG, (long long)v, 0, 0.0, ""};
  } else if constexpr (std::is_same_v<T, unsigned long>) {
    return Arg{Arg::ULONG, 0, (unsigned long long)v, 0.0, ""};
  } else if constexpr (std::is_signed_v<T>) {
    return Arg{Arg::LLONG, (long long)v, 0, 0.0, ""};
  } else {
    return Arg{Arg::ULLONG, 0, (unsigned long long)v, 0.0, ""};
  }
}
template <class T>
bool NotFinite(const T& v) {
  if constexpr (std::is_floating_point_v<T>) return !std::isfinite(v);
  else return false;
}
// The format with the values, each conversion formatted with its own value; a real that
// is not finite as the out-of-range text.
CString FormatEach(const char* format, const Arg* args, size_t count);
// The format with the values (printf's rules), cut at 4095 bytes as GMakeMsg cuts.
CString Format(const char* format, ...);
}  // namespace CmdTextValue

template <class... V>
CString CmdFormat(const CString& format, const V&... values) {
  if ((CmdTextValue::NotFinite(values) || ...)) {
    const CmdTextValue::Arg args[] = {CmdTextValue::ArgOf(CmdTextValue::Of(values))..., CmdTextValue::Arg{}};
    return CmdTextValue::FormatEach(format.c_str(), args, sizeof...(V));
  }
  if constexpr (sizeof...(V) == 0) return format;
  else return CmdTextValue::Format(format.c_str(), CmdTextValue::Of(values)...);
}

template <class... V>
CString CmdText(const char* key, const V&... values) {
  if (!key) return CString();
  if ((CmdTextValue::NotFinite(values) || ...)) return CmdFormat(CmdText(key), values...);
  return GMakeMsg(key, CmdTextValue::Of(values)...);
}
