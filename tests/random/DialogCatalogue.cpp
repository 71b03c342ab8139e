#include "DialogCatalogue.h"

#include <cstring>
#include "ExportedClasses.h"
#include "frame/CmdDialogTable.h"

namespace {

// The parameters a window is opened with, by name; a name not listed takes none.
struct Params {
  const char* name;
  std::vector<std::string> values;
};
const Params kParams[] = {
    // The levels dialog: its first tab; the older one: a standard floor, a tower.
    {"CCmdPlanStoryDlgMain", {"0", "1"}},
    {"CCmdPlanStoryDlgMain2", {"0", "1"}},
    {"CCmdPlanStoryDlgMain_Plan", {"1", "3", "4"}},
    {"CCmdPlanStoryDlgMain_Story", {"1", "2"}},
    // Edit a record of the sample, or add one (0).
    {"CModelPropMatlDlg", {"0", "1", "4", "6"}},
    {"CCMSectItemDlg", {"0", "1", "2", "3"}},
    {"CModelPropThikDlg", {"0", "1", "2"}},
    {"CCMFiberMatPropItemDlg", {"0"}},
    {"CNLLinkPrtItemDlg", {"0", "1"}},
    {"CEtcPzefDlg", {"0"}},
    // Modeless: the property sheet's tab; the attribute window opened from the menu.
    {"CModelDefProperty", {"0", "1", "2"}},
    {"CToolsDlg", {"3"}},
    // Exported classes.
    {"CModelCtrlDataDlg", {"", "1", "2"}},
    {"CCmdPlanSelectDlg", {"", "3 2", "4"}},
    {"CCmdDlgContainer", {"16252 1000", "16252 60"}},
    {"CModelPropTwopImport", {"examples/wall_openings.zel"}},
    // Created windows: the query window's tab.
    {"CCmdQueryDlg", {"0", "1", "2"}},
};

std::vector<std::string> ParamsOf(const char* name) {
  for (const Params& p : kParams)
    if (std::strcmp(p.name, name) == 0) return p.values;
  return {};
}

const char* const kCreated[] = {"CCreateMembDlg2", "CCmdQueryDlg"};

}  // namespace

std::string CDialogEntry::OpenLine(CRandomSource& rnd) const {
  static const char* const verbs[] = {"modal", "modeless", "exported", "create"};
  std::string line = std::string(verbs[kind]) + " " + name;
  if (!params.empty()) {
    const std::string& p = rnd.Pick(params);
    if (!p.empty()) line += " " + p;
  }
  return line;
}

std::vector<CDialogEntry> CDialogCatalogue::All() {
  std::vector<CDialogEntry> all;
  for (int i = 0; i < CmdDialogTable::GetModalCount(); ++i) {
    const CmdModalRow& r = CmdDialogTable::GetModalRow(i);
    if (r.pfnNew) all.push_back({CDialogEntry::MODAL, r.pszName, ParamsOf(r.pszName)});
  }
  for (int i = 0; i < CmdDialogTable::GetModelessCount(); ++i) {
    const CmdModelessRow& r = CmdDialogTable::GetModelessRow(i);
    if (r.pfnNew) all.push_back({CDialogEntry::MODELESS, r.pszName, ParamsOf(r.pszName)});
  }
  for (int i = 0; i < g_nExportedClasses; ++i)
    all.push_back({CDialogEntry::EXPORTED, g_exportedClasses[i].m_pszName, ParamsOf(g_exportedClasses[i].m_pszName)});
  for (const char* c : kCreated) all.push_back({CDialogEntry::CREATE, c, ParamsOf(c)});
  return all;
}
