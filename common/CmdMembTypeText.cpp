/*
 * Loads the texts for member-type codes and slab kinds through the message library's loader,
 * finding each code's key in the header's table.
 */
#include "common/CmdMembTypeText.h"

#include "db/T_MBTP_D.h"
#include "ui/CMsgDll.h"

namespace CmdMembTypeText {

namespace {
CString Load(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }
}  // namespace

CString Text(int type) {
  const char* key = Key(type);
  // A code missing from the table gives an empty text, and no key is loaded.
  return key ? Load(key) : CString();
}

CString SlabText(const CString& typeText, int slabKind) {
  CString s;
  switch (slabKind) {
    case T_MBTP_D::SLAB_ROOF: s.Format("%s(%s)", typeText.c_str(), Load("IDS_CMD_MEMB_TYPE_ROOF").c_str()); return s;
    case T_MBTP_D::SLAB_STAIR: return Load("IDS_CMD_MEMB_TYPE_STAIR_SLAB");
    case T_MBTP_D::SLAB_LANDING:
      s.Format("%s(%s)", Load("IDS_CMD_MEMB_TYPE_STAIR_SLAB").c_str(), Load("IDS_CMD_MEMB_TYPE_STAIR_LSPACE").c_str());
      return s;
    default: return typeText;
  }
}

}  // namespace CmdMembTypeText
