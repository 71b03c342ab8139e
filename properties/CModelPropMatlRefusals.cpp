// The material editor's word on a write the material table refuses: the reason, as the
// table gives it, in the editor's own texts, told with the control concerned focused.
#include <string>

#include "common/CCmdWrite.h"
#include "db/CClassMatl.h"
#include "properties/CModelPropMatlDlg.h"
#include "properties/CModelPropMatlTypes.h"
#include "res/resource.h"

using namespace MatlTypes;

namespace {

// The editor's words by reason. A value outside its range has its field's message (by the
// field's name; the other fields take the general one), a format taking what the field
// accepts.
const CCmdWriteWord kWriteWords[] = {
    {DB_WRITE_KEY, "IDS_WG_CMD_MP_ERROR_Invalid_Material_ID", CMD_WRITE_TEXT, IDC_MP_MATL_NUMBER},
    {DB_WRITE_KEY_TAKEN, "IDS_CMD_MATL_NUMBER_IN_USE_u", CMD_WRITE_NEW_KEY, IDC_MP_MATL_NUMBER},
    {DB_WRITE_KEY_HELD, "IDS_CMD_MATL_NUMBER_HELD_u_s", CMD_WRITE_USE, IDC_MP_MATL_NUMBER},
    {DB_WRITE_KEY_HELD, "IDS_CMD_MATL_NUMBER_HELD_u", CMD_WRITE_OLD_KEY, IDC_MP_MATL_NUMBER},
    {DB_WRITE_KIND_HELD, "IDS_CMD_MATL_TYPE_HELD_u_s", CMD_WRITE_USE, IDC_MP_MATL_TYPE},
    {DB_WRITE_NAME, "IDS_CMD_MATL_NAME_INVALID", CMD_WRITE_TEXT, IDC_MP_MATL_NAME},
    {DB_WRITE_NAME_TAKEN, "IDS_CMD_MATL_NAME_IN_USE_s", CMD_WRITE_NAME, IDC_MP_MATL_NAME},
    {DB_WRITE_FIELD, "IDS_CMD_MATL_E_RANGE_s", CMD_WRITE_ACCEPTS, CMD_WRITE_FIELD_CONTROL, "elastic"},
    {DB_WRITE_FIELD, "IDS_CMD_MATL_POISSON_RANGE_s", CMD_WRITE_ACCEPTS, CMD_WRITE_FIELD_CONTROL, "poisson"},
    {DB_WRITE_FIELD, "IDS_CMD_MATL_WEIGHT_RANGE_s", CMD_WRITE_ACCEPTS, CMD_WRITE_FIELD_CONTROL, "unitWeight"},
    {DB_WRITE_FIELD, "IDS_CMD_MATL_DAMPING_RANGE_s", CMD_WRITE_ACCEPTS, CMD_WRITE_FIELD_CONTROL, "damping"},
    {DB_WRITE_FIELD, "IDS_CMD_MATL_VALUE_RANGE_s", CMD_WRITE_ACCEPTS, CMD_WRITE_FIELD_CONTROL},
    {DB_WRITE_OK, "IDS_CMD_MATL_NOT_WRITTEN"},
};

// The analysis fields by name, in the order of the property tables' field indexes.
const char* const kAnalFields[10] = {"elastic", "poisson", "thermal", "unitWeight", "fck",
                                     "ftk",     "fak",     "fc",      "ft",         "fa"};

std::string LastPart(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

UINT CModelPropMatlDlg::FieldControl(const std::string& path, const CString& type) {
  if (path == "damping") return IDC_MP_DAMPING;
  const bool sub1 = path.rfind("matl1.anal.", 0) == 0, sub2 = path.rfind("matl2.anal.", 0) == 0;
  if (!sub1 && !sub2) return 0;
  const std::string name = LastPart(path);
  // Sub-material 1 lives in the type's own column, the concrete of SRC in the concrete one.
  const int column = sub1 ? OwnColumnOf(type) : 1;
  const PropField* props = column == 0 ? kSteelProps : kConcProps;
  const int count = column == 0 ? 6 : 8;
  for (int i = 0; i < 10; ++i) {
    if (name != kAnalFields[i]) continue;
    for (int j = 0; j < count; ++j)
      if (props[j].nField == i) return props[j].nID;
  }
  return 0;
}

CCmdWrite CModelPropMatlDlg::WriteOf(const T_MATL_D& rec) {
  return CCmdWrite(*this, kWriteWords, [type = rec.type](const DB_CWriteRefusal& w, CCmdWriteField& f) {
    f.control = (int)FieldControl(w.field, type);
    return TRUE;
  });
}
