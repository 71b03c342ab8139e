// The material editor's word on a write the material table refuses: the reason, as the
// table gives it, told with the control concerned focused.
#include <string>

#include "afx/AfxMessageBox.h"
#include "afx/CEdit.h"
#include "common/CCmdNumberRule.h"
#include "db/CClassMatl.h"
#include "properties/CModelPropMatlDlg.h"
#include "properties/CModelPropMatlTypes.h"
#include "res/resource.h"
#include "ui/GMsg.h"

using namespace MatlTypes;

namespace {

const char kNotWritten[] = "IDS_CMD_MATL_NOT_WRITTEN";

// The message of a value outside its range, by the field's name; the other fields take the
// last row's.
struct RangeMessage {
  const char* field;
  const char* key;  // a format taking what the field accepts (its range and unit)
};
const RangeMessage kRangeMessages[] = {
    {"elastic", "IDS_CMD_MATL_E_RANGE_s"},
    {"poisson", "IDS_CMD_MATL_POISSON_RANGE_s"},
    {"unitWeight", "IDS_CMD_MATL_WEIGHT_RANGE_s"},
    {"damping", "IDS_CMD_MATL_DAMPING_RANGE_s"},
    {nullptr, "IDS_CMD_MATL_VALUE_RANGE_s"},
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

void CModelPropMatlDlg::TellWriteRefusal(const CClassMatl& table, UINT oldKey, const T_MATL_D& rec) {
  std::string field;
  CString text;
  UINT focus = 0;
  switch (table.GetWriteRefusal(oldKey, m_nMatlKey, rec, &field)) {
    case DB_WRITE_KEY:
      text = GMakeMsg("IDS_WG_CMD_MP_ERROR_Invalid_Material_ID");
      focus = IDC_MP_MATL_NUMBER;
      break;
    case DB_WRITE_KEY_TAKEN:
      text = GMakeMsg("IDS_CMD_MATL_NUMBER_IN_USE_u", m_nMatlKey);
      focus = IDC_MP_MATL_NUMBER;
      break;
    case DB_WRITE_KEY_HELD:
      text = GMakeMsg("IDS_CMD_MATL_NUMBER_HELD_u", oldKey);
      focus = IDC_MP_MATL_NUMBER;
      break;
    case DB_WRITE_NAME:
      text = GMakeMsg("IDS_CMD_MATL_NAME_INVALID");
      focus = IDC_MP_MATL_NAME;
      break;
    case DB_WRITE_NAME_TAKEN:
      text = GMakeMsg("IDS_CMD_MATL_NAME_IN_USE_s", rec.name.c_str());
      focus = IDC_MP_MATL_NAME;
      break;
    case DB_WRITE_FIELD: {
      const std::string name = LastPart(field);
      const RangeMessage* m = kRangeMessages;
      while (m->field && name != m->field) ++m;
      text = GMakeMsg(m->key, CCmdNumberRule::Of<T_MATL_D>(field.c_str()).Accepts().c_str());
      focus = FieldControl(field, rec.type);
      break;
    }
    default:
      text = GMakeMsg(kNotWritten);
      break;
  }
  AfxMessageBox(text);
  if (CWnd* w = focus ? GetDlgItem((int)focus) : nullptr) {
    w->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(w)) edit->SetSel(0, -1);
  }
}
