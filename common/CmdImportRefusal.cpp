/*
 * Words an imported value a field refused: finds the field by its path, reads its number from the
 * record, and shows it with its unit beside what the field accepts.
 */
#include "common/CmdImportRefusal.h"

#include <cstdlib>
#include "common/CCmdNumberRule.h"
#include "common/CmdText.h"
#include "db/DB_COpenReport.h"

CString CmdImportValueRefused(const DB_CRecordDesc& desc, const void* rec, const std::string& path, const CString& name) {
  // A list's element ("v[2]") is read from its list.
  const size_t open = path.find('[');
  const DB_CFlatField* f = DB_FindField(desc, path.c_str());
  // For "v[2]" the whole path finds no field, so "v" is looked up.
  if (!f && open != std::string::npos) f = DB_FindField(desc, path.substr(0, open).c_str());
  if (!f || !rec) return CString();
  double v = 0.0;
  switch (f->type) {
    case DBF_DOUBLE: v = *(const double*)f->Addr(rec); break;
    case DBF_INT: v = *(const int*)f->Addr(rec); break;
    case DBF_UINT: v = *(const unsigned*)f->Addr(rec); break;
    case DBF_REALLIST: {
      const CArray<double>& list = *(const CArray<double>*)f->Addr(rec);
      // The index follows '['; a list path without one gives -1, and so an empty text.
      const long i = open == std::string::npos ? -1 : std::strtol(path.c_str() + open + 1, nullptr, 10);
      if (i < 0 || i >= (long)list.GetSize()) return CString();
      v = list[(INT_PTR)i];
      break;
    }
    default: return CString();
  }
  // A list's element takes a real rule built from the list's unit kind and range.
  const CCmdNumberRule rule =
      f->type == DBF_REALLIST ? CCmdNumberRule::Real(f->unitKind, f->range) : CCmdNumberRule::Of(*f);
  CString value = rule.Show(v);
  const CString unit = rule.UnitName();
  if (!unit.IsEmpty()) value += " " + unit;
  return CmdText("IDS_CMD_IMPORT_VALUE_REFUSED_s_s_s_s_n", DB_ShownText(name), DB_FieldLabel(desc.m_code, path), value,
                 rule.Accepts());
}
