#include "common/CmdText.h"

#include "ui/CMsgDll.h"

CString CmdText(const char* key) {
  const char* text = key && CMsgDll::pfuncLoadStr ? CMsgDll::pfuncLoadStr(key, 0) : nullptr;
  return text ? CString(text) : CString();
}
