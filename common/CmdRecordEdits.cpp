#include "common/CmdRecordEdits.h"

namespace {
std::vector<unsigned char> Packed(const std::vector<DB_CFlatField>& one, const void* rec) {
  std::vector<unsigned char> out(DB_PackedSize(one, rec));
  DB_PackRecord(one, rec, out.data());
  return out;
}
}  // namespace

BOOL CmdFieldsChanged(const DB_CFlatField& field, const void* a, const void* b) {
  const std::vector<DB_CFlatField> one{field};
  return Packed(one, a) != Packed(one, b);
}

void CmdCopyField(const DB_CFlatField& field, const void* src, void* dst) {
  const std::vector<DB_CFlatField> one{field};
  const std::vector<unsigned char> bytes = Packed(one, src);
  DB_UnpackRecord(one, bytes.data(), dst);
}
