/*
 * Maps dialog class names to builders through two tables. Modal rows create a CInternationalDlg
 * and may run a prepare step with the caller's parameter; modeless rows create a CDBDlgBase and
 * may activate a tab or carry tool-window operations. Lookup by name goes through one template,
 * Find, which compares whole strings and returns the first match. The tables are writable globals:
 * the two setters overwrite a row's builders in place and can hand back a copy of the previous
 * row, so a caller can restore it later with the same setter. The count and row accessors expose
 * both tables by index for enumeration.
 */
#include "frame/CmdDialogTable.h"

#include <cstring>
#include <string>
#include "analysis/CAutoErectSeqDlg.h"
#include "analysis/CCCmdAnalPDeltaDlg.h"
#include "analysis/CCMEtcPjst.h"
#include "analysis/CCMEtcPrjConf.h"
#include "analysis/CCmdAnalCtrlTabDlg.h"
#include "analysis/CCmdAnalEigvDlg.h"
#include "analysis/CCmdDetailSlabDirDlg.h"
#include "analysis/CCmdDetailSlabDlg.h"
#include "analysis/CCMFiberMatPropItemDlg.h"
#include "analysis/CCMFiberMatPropListDlg.h"
#include "analysis/CCmdPFLevelCtrlDlg.h"
#include "analysis/CEtcPzefDlg.h"
#include "analysis/CNLLinkPrtItemDlg.h"
#include "analysis/CNLLinkPrtListDlg.h"
#include "db/CClassFimp.h"
#include "db/CClassMatl.h"
#include "db/CClassNllp.h"
#include "db/CClassSect.h"
#include "db/CClassThik.h"
#include "factory/CmdPrepare.h"
#include "levels/CCmdChangeCurPlanDlg.h"
#include "levels/CCmdPlanStoryDlgMain.h"
#include "levels/CCmdPlanStoryDlgMain2.h"
#include "levels/CModelCtrlDlg.h"
#include "loads/CCMLoadCaseDlg.h"
#include "loads/CCmdBeamLoadTypeDlg.h"
#include "loads/CCmdNamedSlabLoadDlg.h"
#include "loads/COutLineDefineDlg.h"
#include "loads/CWindRigionDefineDlg.h"
#include "loads/CMembLoadAssignDlg.h"
#include "properties/CCMSectItemDlg.h"
#include "properties/CCMSectScaleFactorDlg.h"
#include "properties/CModelDefProperty.h"
#include "properties/CModelPropMatlDlg.h"
#include "properties/CModelPropThikDlg.h"
#include "res/resource.h"
#include "selection/CCMBndrGrupDefDlg.h"
#include "selection/CCMSelectIdentityDlg.h"
#include "selection/CCMUnselectIdentityDlg.h"
#include "selection/CMActiveIdentityDlg.h"
#include "selection/CSelectActiveIdentityDlg.h"
#include "selection/CCMStrtGrupDefDlg.h"
#include "selection/CDefMemberName.h"
#include "tools/CToolsDlg.h"

namespace {

// The attribute tool window's operations the factory calls.
CToolsDlg& Tools(CDBDlgBase* d) { return static_cast<CToolsDlg&>(*d); }
// The three operations are filled in by position, so their order must follow the member order of
// CmdToolWindowOps. Each one static_casts the dialog to CToolsDlg, so this block only fits dialogs
// built by the CToolsDlg row. Attaching it to another row through SetModelessBuilder would cast an
// unrelated dialog.
const CmdToolWindowOps kToolsOps = {
    [](CDBDlgBase* d) -> BOOL { return Tools(d).CanReceiveSnapEvent(); },
    [](CDBDlgBase* d) { Tools(d).SetInitDataByMenu(); },
    [](CDBDlgBase* d) { Tools(d).SetSnappedPtData(); },
};

// Rows 1 and 2: the tabbed levels dialog, the parameter its first tab.
CInternationalDlg* NewLevelsDlg(CWnd* pParent, UINT nFirstTab) {
  // The caller's parameter becomes the first tab, and the last two arguments are always 0. The
  // first two modal rows share this builder, so both names open the same dialog.
  return new CCmdPlanStoryDlgMain2(pParent, nFirstTab, 0, 0);
}

// The modal table. Template ids are those of the dialog each row builds.
CmdModalRow s_modal[] = {
    // Tabbed levels dialog CCmdPlanStoryDlgMain2 (parent, first tab = parameter, 0, 0).
    {"CCmdPlanStoryDlgMain", "the levels dialog (as CCmdPlanStoryDlgMain2)",
     IDD_CMD_PLANSTORY_MAIN2, CMD_PARENT_NONE, CMD_NO_PLACEMENT, NewLevelsDlg, nullptr},
    {"CCmdPlanStoryDlgMain2", "the levels dialog: towers, floors, stories, materials (PARAM: the first tab)",
     IDD_CMD_PLANSTORY_MAIN2, CMD_PARENT_NONE, CMD_NO_PLACEMENT, NewLevelsDlg, nullptr},
    // Older CCmdPlanStoryDlgMain (parent, tab 1, standard-floor key = parameter, tower 0).
    {"CCmdPlanStoryDlgMain_Plan", "the plan and story dialog, floor page (PARAM: a standard floor's key)",
     IDD_CMD_PLANSTORY_MAIN, CMD_PARENT_NONE, CMD_NO_PLACEMENT,
     [](CWnd* p, UINT key) -> CInternationalDlg* { return new CCmdPlanStoryDlgMain(p, CCmdPlanStoryDlgMain::TAB_PLAN, key, 0); },
     nullptr},
    // Older CCmdPlanStoryDlgMain (parent, tab 2, standard-floor key 0, tower = parameter).
    {"CCmdPlanStoryDlgMain_Story", "the plan and story dialog, story page (PARAM: a tower's key)",
     IDD_CMD_PLANSTORY_MAIN, CMD_PARENT_NONE, CMD_NO_PLACEMENT,
     [](CWnd* p, UINT key) -> CInternationalDlg* { return new CCmdPlanStoryDlgMain(p, CCmdPlanStoryDlgMain::TAB_STORY, 0, key); },
     nullptr},
    {"CCmdChangeCurPlanDlg", "the current standard floor",
     IDD_CMD_CHANGE_CUR_PLAN, CMD_PARENT_MAIN, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCmdChangeCurPlanDlg(p); }, nullptr},
    {"CModelCtrlDlg", "the model control data: structure, design codes, mass and wall beams",
     IDD_CMD_MODEL_CTRL, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CModelCtrlDlg(p); }, nullptr},
    // The performance-analysis name builds nothing: -1, as an unknown name.
    {"CCmdAnalPerfDlg", "performance analysis: opens nothing (-1)",
     0, CMD_PARENT_NONE, CMD_NO_PLACEMENT, nullptr, nullptr},
    {"CMembLoadAssignDlg", "member load assignment: load types to members by name",
     IDD_CMD_MEMB_LOAD_ASSIGN, CMD_PARENT_MAIN, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CMembLoadAssignDlg(p); }, nullptr},
    {"CCMSectScaleFactorDlg", "section stiffness scale factors",
     IDD_CMD_SECT_SCALE_FACTOR, CMD_PARENT_MAIN, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCMSectScaleFactorDlg(p); }, nullptr},
    {"CCmdNamedSlabLoadDlg", "named slab loads",
     IDD_CMD_NAMED_SLAB_LOAD, CMD_PARENT_MAIN, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCmdNamedSlabLoadDlg(p); }, nullptr},
    {"CCmdBeamLoadTypeDlg", "beam load types, and their import from another model",
     IDD_CMD_BEAM_LOAD_TYPE, CMD_PARENT_MAIN, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCmdBeamLoadTypeDlg(p); }, nullptr},
    {"CEtcPzefDlg", "beam-column rigid-zone factors",
     IDD_CMD_PZEF, CMD_PARENT_MAIN, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CEtcPzefDlg(p); }, nullptr},
    // Edit or add: material key (CClassMatl, T_MATL_D, SetModifyData / SetMatlID).
    {"CModelPropMatlDlg", "the material editor (PARAM: a material's key to edit; another key adds)",
     IDD_CMD_PROP_MATL, CMD_PARENT_NONE, CMD_NO_PLACEMENT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CModelPropMatlDlg(p); },
     [](CInternationalDlg* d, UINT key) {
       // The prepare step static_casts to the type built by this row's own pfnNew. SetModalBuilder
       // replaces pfnNew and pfnPrepare together, so whoever swaps in a different dialog must also
       // supply a matching prepare, or nullptr.
       CmdPrepareEditOrAdd<CClassMatl, T_MATL_D>(static_cast<CModelPropMatlDlg&>(*d), key,
                                                 &CModelPropMatlDlg::SetMatlID);
     }},
    // Fiber material key found in CClassFimp: SetModify (key); not found: nothing.
    {"CCMFiberMatPropItemDlg", "the fiber material editor (PARAM: a fiber material's key to edit)",
     IDD_CMD_FIBER_MAT_ITEM, CMD_PARENT_NONE, CMD_NO_PLACEMENT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCMFiberMatPropItemDlg(p); },
     [](CInternationalDlg* d, UINT key) {
       // Only the existence of the record matters here; the record itself is ignored and only the
       // key reaches SetModify. The lambda captures d by value and runs inside the call, before
       // this prepare step returns.
       CmdPrepareIfFound<CClassFimp, T_FIMP_D>(
           key, [d](UINT k, const T_FIMP_D&) { static_cast<CCMFiberMatPropItemDlg&>(*d).SetModify(k); });
     }},
    // Edit or add: section key (CClassSect, T_SECT_D, SetModifyData / SetSectID).
    {"CCMSectItemDlg", "the section editor (PARAM: a section's key to edit; another key adds)",
     IDD_CMD_SECT_ITEM, CMD_PARENT_NONE, CMD_NO_PLACEMENT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCMSectItemDlg(p); },
     [](CInternationalDlg* d, UINT key) {
       // Same pattern as the material row. A found section is edited, and any other key goes to
       // SetSectID after CmdPrepareEditOrAdd's key adjustment.
       CmdPrepareEditOrAdd<CClassSect, T_SECT_D>(static_cast<CCMSectItemDlg&>(*d), key, &CCMSectItemDlg::SetSectID);
     }},
    // Edit or add: thickness key (CClassThik, T_THIK_D, SetModifyData / SetThikID).
    {"CModelPropThikDlg", "the thickness editor (PARAM: a thickness's key to edit; another key adds)",
     IDD_CMD_PROP_THIK, CMD_PARENT_NONE, CMD_NO_PLACEMENT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CModelPropThikDlg(p); },
     [](CInternationalDlg* d, UINT key) {
       // Same pattern again for thicknesses. The setter passed in must be a member of the same
       // dialog type that the reference is cast to.
       CmdPrepareEditOrAdd<CClassThik, T_THIK_D>(static_cast<CModelPropThikDlg&>(*d), key,
                                                 &CModelPropThikDlg::SetThikID);
     }},
    {"CCMFiberMatPropListDlg", "the list of fiber material models",
     IDD_CMD_FIBER_MAT_LIST, CMD_PARENT_MAIN, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCMFiberMatPropListDlg(p); }, nullptr},
    {"CNLLinkPrtListDlg", "the list of nonlinear link properties",
     IDD_CMD_NLLINK_LIST, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CNLLinkPrtListDlg(p); }, nullptr},
    // Link property key found in CClassNllp: old and current key := key, record := a copy,
    // mode := 1 (modify); not found: add mode.
    {"CNLLinkPrtItemDlg", "the nonlinear link property editor (PARAM: a property's key to edit)",
     IDD_CMD_NLLINK_ITEM, CMD_PARENT_NONE, {2, 0, 0},
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CNLLinkPrtItemDlg(p); },
     [](CInternationalDlg* d, UINT key) {
       // This is the only modal row given a literal placement aggregate rather than a named
       // constant. On a hit, the found record is passed on to SetModifyData together with its key.
       CmdPrepareIfFound<CClassNllp, T_NLLP_D>(
           key, [d](UINT k, const T_NLLP_D& rec) { static_cast<CNLLinkPrtItemDlg&>(*d).SetModifyData(k, rec); });
     }},
    {"CCmdAnalEigvDlg", "eigenvalue analysis settings",
     IDD_CMD_ANAL_EIGV, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCmdAnalEigvDlg(p); }, nullptr},
    {"CCCmdAnalPDeltaDlg", "P-delta analysis settings",
     IDD_CMD_ANAL_PDELTA, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCCmdAnalPDeltaDlg(p); }, nullptr},
    {"CAutoErectSeqDlg", "the automatic erection sequence",
     IDD_CMD_AUTO_ERECT_SEQ, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CAutoErectSeqDlg(p); }, nullptr},
    {"CCMEtcPrjConf", "project information",
     IDD_CMD_PRJ_CONF, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCMEtcPrjConf(p); }, nullptr},
    {"CCMEtcPjst", "project status",
     IDD_CMD_PJST, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCMEtcPjst(p); }, nullptr},
    {"CCmdDetailSlabDlg", "slab detail settings",
     IDD_CMD_DETAIL_SLAB, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCmdDetailSlabDlg(p); }, nullptr},
    {"CCmdPFLevelCtrlDlg", "performance-design control",
     IDD_CMD_PF_LEVEL_CTRL, CMD_PARENT_NONE, CMD_PLACE_DEFAULT,
     [](CWnd* p, UINT) -> CInternationalDlg* { return new CCmdPFLevelCtrlDlg(p); }, nullptr},
};

// The modeless table. Row "CCmdAnalCtrlDlg" builds CCmdAnalCtrlTabDlg.
CmdModelessRow s_modeless[] = {
    {"CModelDefProperty", "the property sheet: materials, sections and thicknesses (EXTRA: the tab)",
     IDD_CMD_MODEL_DEF_PROPERTY, CMD_PLACE_DEFAULT, CMD_EXTRA_TAB,
     [](CWnd* p) -> CDBDlgBase* { return new CModelDefProperty(p); },
     [](CDBDlgBase* d, int tab) { static_cast<CModelDefProperty*>(d)->ActivateTab(tab); }, nullptr},
    {"CCMBndrGrupDefDlg", "boundary groups",
     IDD_CMD_BNDR_GRUP, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CCMBndrGrupDefDlg(p); }, nullptr, nullptr},
    {"CDefMemberName", "member names",
     IDD_CMD_DEF_MEMBER_NAME, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CDefMemberName(p); }, nullptr, nullptr},
    {"CCMLoadCaseDlg", "static load cases",
     IDD_CMD_LOAD_CASE, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CCMLoadCaseDlg(p); }, nullptr, nullptr},
    {"CWindRigionDefineDlg", "wind-load shielding faces",
     IDD_CMD_WIND_REGION, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CWindRigionDefineDlg(p); }, nullptr, nullptr},
    {"CCMStrtGrupDefDlg", "structure groups",
     IDD_CMD_STRT_GRUP, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CCMStrtGrupDefDlg(p); }, nullptr, nullptr},
    {"CCMSelectIdentityDlg", "select by identity and by attribute",
     IDD_CMD_SELECT_IDENTITY, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CCMSelectIdentityDlg(p); }, nullptr, nullptr},
    {"CCMUnselectIdentityDlg", "unselect by identity",
     IDD_CMD_UNSELECT_IDENTITY, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CCMUnselectIdentityDlg(p); }, nullptr, nullptr},
    {"CSelectActiveIdentityDlg", "select and activate by attribute",
     IDD_CMD_SELECT_ACTIVE_IDENTITY, CMD_PLACE_RIGHT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CSelectActiveIdentityDlg(p); }, nullptr, nullptr},
    {"CCmdAnalCtrlDlg", "the analysis control window",
     IDD_CMD_ANAL_CTRL, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CCmdAnalCtrlTabDlg(p); }, nullptr, nullptr},
    {"CMActiveIdentityDlg", "activate by attribute",
     IDD_CMD_ACTIVE_IDENTITY, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CMActiveIdentityDlg(p); }, nullptr, nullptr},
    {"CCmdDetailSlabDirDlg", "slab reinforcement directions",
     IDD_CMD_DETAIL_SLAB_DIR, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new CCmdDetailSlabDirDlg(p); }, nullptr, nullptr},
    {"CToolsDlg", "the attribute tool window (EXTRA: the tool mode)",
     IDD_CMD_TOOLS, CMD_PLACE_RIGHT, CMD_EXTRA_TOOL_MODE,
     [](CWnd* p) -> CDBDlgBase* { return new CToolsDlg(p); }, nullptr, &kToolsOps},
    {"COutLineDefineDlg", "wind-load outlines",
     IDD_CMD_OUTLINE_DEFINE, CMD_PLACE_DEFAULT, CMD_EXTRA_IGNORED,
     [](CWnd* p) -> CDBDlgBase* { return new COutLineDefineDlg(p); }, nullptr, nullptr},
};

// The counts come from the array sizes at compile time, so adding or removing a row updates them
// with no other change.
constexpr int kModalCount = (int)(sizeof s_modal / sizeof s_modal[0]);
constexpr int kModelessCount = (int)(sizeof s_modeless / sizeof s_modeless[0]);

// The names compare as whole byte strings: nothing trimmed, no case folded.
template <class Row, int N>
Row* Find(Row (&rows)[N], const char* name) {
  // A null name finds nothing. The check must come before building std::string, which may not be
  // constructed from a null pointer.
  if (!name) return nullptr;
  // The name is copied once and compared with each row's pszName in table order. The first equal
  // row wins, so a later row with a duplicate name can never be found.
  const std::string wanted(name);
  for (Row& r : rows)
    if (wanted == r.pszName) return &r;
  return nullptr;
}

}  // namespace

// The row accessors below do not check bounds: i must lie in [0, count) for the matching table.
int CmdDialogTable::GetModalCount() { return kModalCount; }
const CmdModalRow& CmdDialogTable::GetModalRow(int i) { return s_modal[i]; }
int CmdDialogTable::GetModelessCount() { return kModelessCount; }
const CmdModelessRow& CmdDialogTable::GetModelessRow(int i) { return s_modeless[i]; }

// Both finders return pointers into the live tables, or nullptr for an unknown or null name. A
// later setter call changes what those pointers show.
const CmdModalRow* CmdDialogTable::FindModal(const char* name) { return Find(s_modal, name); }
const CmdModelessRow* CmdDialogTable::FindModeless(const char* name) { return Find(s_modeless, name); }

// Fails for an unknown name and for rows with template 0, such as CCmdAnalPerfDlg, so those rows
// keep building nothing. The whole previous row is copied out before the overwrite. Only the two
// function pointers change; name, template, parent and placement stay as they were. Passing
// nullptr for pfnPrepare removes the preparation step.
BOOL CmdDialogTable::SetModalBuilder(const char* name, CMD_MODAL_NEW pfnNew, CMD_MODAL_PREPARE pfnPrepare,
                                     CmdModalRow* pOld) {
  CmdModalRow* r = Find(s_modal, name);
  if (!r || r->nTemplate == 0) return FALSE;
  if (pOld) *pOld = *r;
  r->pfnNew = pfnNew;
  r->pfnPrepare = pfnPrepare;
  return TRUE;
}

// Unlike the modal setter, this accepts any row that is found, with no template check. All three
// hooks are replaced together, so passing nullptr for pTool drops a row's tool-window operations,
// and the old row's copy is the way to put them back.
BOOL CmdDialogTable::SetModelessBuilder(const char* name, CMD_MODELESS_NEW pfnNew, CMD_ACTIVATE_TAB pfnActivateTab,
                                        const CmdToolWindowOps* pTool, CmdModelessRow* pOld) {
  CmdModelessRow* r = Find(s_modeless, name);
  if (!r) return FALSE;
  if (pOld) *pOld = *r;
  r->pfnNew = pfnNew;
  r->pfnActivateTab = pfnActivateTab;
  r->pTool = pTool;
  return TRUE;
}
