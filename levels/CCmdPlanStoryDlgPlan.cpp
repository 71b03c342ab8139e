/*
 * Edits standard floors: a grid of their names beside the fields of the floor whose row is
 * current, plus five material choices that belong to no floor. Add writes one floor or a named
 * series. Edit overwrites the current row's record but keeps what the page does not show. Delete
 * removes the selected rows or the current one. Table updates return through OnDBUpdate and
 * m_dispatch: the grid refills, then FollowPlans reselects the floor shown and refreshes it when
 * it was written. Meanwhile m_input keeps what the user typed for each record, and the slab type
 * decides which controls are enabled.
 */
#include "levels/CCmdPlanStoryDlgPlan.h"

#include <cstring>
#include <utility>
#include "afx/AfxMessageBox.h"
#include "afx/CComboBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdName.h"
#include "common/CCmdWrite.h"
#include "common/CmdGridRows.h"
#include "common/CmdModel.h"
#include "common/CmdPropertySheet.h"
#include "common/CmdShowText.h"
#include "common/CmdText.h"
#include "db/CClassMatl.h"
#include "db/CClassPlan.h"
#include "db/CDBDoc.h"
#include "db/DBField.h"
#include "db/DB_CDataBase.h"
#include "levels/CCmdPlanNameGrid.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"
#include "ui/CStringParser.h"

IMPLEMENT_DYNAMIC(CCmdPlanStoryDlgPlan, CDlgChild)

BEGIN_MESSAGE_MAP(CCmdPlanStoryDlgPlan, CDlgChild)
  ON_BN_CLICKED(IDC_PSD_PLAN_ADD, &CCmdPlanStoryDlgPlan::OnCmdAddBtn)
  ON_BN_CLICKED(IDC_PSD_PLAN_EDIT, &CCmdPlanStoryDlgPlan::OnCmdModifyBtn)
  ON_BN_CLICKED(IDC_PSD_PLAN_DELETE, &CCmdPlanStoryDlgPlan::OnCmdDeleteBtn)
  ON_BN_CLICKED(IDC_PSD_PLAN_MATL, &CCmdPlanStoryDlgPlan::OnCmdMatlBtn)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PSD_PLAN_USE_MESH, IDC_PSD_PLAN_USE_MESH, &CCmdPlanStoryDlgPlan::OnUserChoice)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_PSD_PLAN_SLAB, IDC_PSD_PLAN_SLAB, &CCmdPlanStoryDlgPlan::OnUserChoice)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_PSD_PLAN_WALL, IDC_PSD_PLAN_WALL, &CCmdPlanStoryDlgPlan::OnUserChoice)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_PSD_PLAN_LOAD, IDC_PSD_PLAN_LOAD, &CCmdPlanStoryDlgPlan::OnUserChoice)
END_MESSAGE_MAP()

namespace {

struct Item {
  int code;
  const char* key;
};
// The code is the combo item's data: Data2Dlg selects the item whose code equals the record's
// value, and Dlg2Data reads the code back.
const Item kWall[] = {{1, "IDS_WG_CMD_IP_STORYDLG_CBX_Membrane"},
                      {2, "IDS_WG_CMD_IP_STORYDLG_CBX_Plate"},
                      {3, "IDS_WG_CMD_IP_STORYDLG_CBX_Meshed_Memrane"},
                      {4, "IDS_WG_CMD_IP_STORYDLG_CBX_Meshed_Plate"}};
// Slab codes start at 2, so the only diaphragm offered is 2; IsDiaphragm also counts 1, a code
// with no item here.
const Item kSlab[] = {{2, "IDS_WG_CMD_IP_STORYDLG_CBX_Rigid_Diaphragm"},
                      {3, "IDS_WG_CMD_IP_STORYDLG_CBX_Membrane"},
                      {4, "IDS_WG_CMD_IP_STORYDLG_CBX_Plate"},
                      {5, "IDS_WG_CMD_IP_STORYDLG_CBX_Plate_Bending"}};
const Item kLoad[] = {{1, "IDS_WG_CMD_IP_STORYDLG_CBX_Load_Distribution"},
                      {2, "IDS_WG_CMD_IP_STORYDLG_CBX_Floor_Analysis"}};
const UINT kFactorIds[3] = {IDC_PSD_PLAN_FACTOR1, IDC_PSD_PLAN_FACTOR2, IDC_PSD_PLAN_FACTOR3};
const UINT kMatlIds[5][2] = {{IDC_PSD_PLAN_COLM_MATL, IDC_PSD_PLAN_COLM_MATL_CBX},
                             {IDC_PSD_PLAN_BEAM_MATL, IDC_PSD_PLAN_BEAM_MATL_CBX},
                             {IDC_PSD_PLAN_SLAB_MATL, IDC_PSD_PLAN_SLAB_MATL_CBX},
                             {IDC_PSD_PLAN_WALL_MATL, IDC_PSD_PLAN_WALL_MATL_CBX},
                             {IDC_PSD_PLAN_BRACE_MATL, IDC_PSD_PLAN_BRACE_MATL_CBX}};

// Refills a combo with the items' texts, each carrying its code as item data; a missing control is
// left alone.
template <size_t N>
void Fill(CWnd* page, UINT id, const Item (&items)[N]) {
  auto* c = static_cast<CComboBox*>(page->GetDlgItem(id));
  if (!c) return;
  c->ResetContent();
  for (const Item& i : items) CDlgUtil::CobxAddItem(c, CmdText(i.key), (DWORD_PTR)i.code);
}

CComboBox* Combo(CWnd* page, UINT id) { return static_cast<CComboBox*>(page->GetDlgItem(id)); }

// The mesh-size edit takes the unit that the plan table's field description gives for meshSize, or
// 0 when no such field is found.
int MeshUnitKind() {
  const DB_CFlatField* f = DB_FindField(T_PLAN_D::Desc(), "meshSize");
  return f ? f->unitKind : 0;
}

// Slab types 1 and 2 take no stiffness factors or mesh size: their groups are disabled, and
// Dlg2Data does not read their values.
bool IsDiaphragm(int slabType) { return slabType == 1 || slabType == 2; }

}  // namespace

CCmdPlanStoryDlgPlan::CCmdPlanStoryDlgPlan(CWnd* pParent)
    : CDlgChild(IDD_CMD_PLANSTORY_PLAN, pParent), CCmdNumberFields(this) {
  m_pPlan = CmdModelTable<CClassPlan>();
  m_rec.Initialize();
}

CCmdPlanStoryDlgPlan::~CCmdPlanStoryDlgPlan() = default;

// Only stores the key; OnInitDialog shows that floor if it exists.
int CCmdPlanStoryDlgPlan::SetInitPlankey(UINT key) {
  m_nCurKey = key;
  return 1;
}

void CCmdPlanStoryDlgPlan::TerminateGridEditing() {
  if (m_pGrid) m_pGrid->OnTerminate(2);
}

void CCmdPlanStoryDlgPlan::DoDataExchange(CDataExchange* pDX) {
  CDlgChild::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PSD_PLAN_MESH_UNIT, m_textMeshUnit);
  for (int i = 0; i < 5; ++i) {
    DDX_Control(pDX, (int)kMatlIds[i][0], m_editMatl[i]);
    DDX_Control(pDX, (int)kMatlIds[i][1], m_cobxMatl[i]);
  }
}

BOOL CCmdPlanStoryDlgPlan::OnInitDialog() {
  CDlgChild::OnInitDialog();
  InitCtrl();
  // What the user types or chooses for the floor shown (the choices first: they enable the
  // edits the numbers go to).
  m_input.SetRecordTable(CClassPlan::m_nClassID);
  for (UINT id : {IDC_PSD_PLAN_WALL, IDC_PSD_PLAN_SLAB, IDC_PSD_PLAN_LOAD}) m_input.BindItem((int)id);
  m_input.BindCheck(IDC_PSD_PLAN_USE_MESH);
  for (UINT id : {IDC_PSD_PLAN_NAME, IDC_PSD_PLAN_SUFFIX}) m_input.BindText((int)id);
  for (UINT id : {kFactorIds[0], kFactorIds[1], kFactorIds[2], (UINT)IDC_PSD_PLAN_MESH}) m_input.BindNumber((int)id);
  m_input.SetAfterPut([this] { ChangeDlgControls(); });
  m_dispatch.Hold(&m_input);
  // The materials chosen belong to no floor: held by their records alone.
  for (const auto& ids : kMatlIds) m_matlInput.BindRecord<CClassMatl>((int)ids[1], (int)ids[0]);
  m_dispatch.Hold(&m_matlInput);
  T_PLAN_D rec;
  // Picks the floor shown first. With no key given, the table's first key is taken. A given key
  // that exists gets its grid row selected. Otherwise a fresh record is shown with key 0.
  if (m_nCurKey == 0 && m_pPlan && m_pPlan->GetCount() > 0) {
    CUIntArray keys;
    m_pPlan->GetKeyList(keys);
    m_nCurKey = keys[0];
    m_pPlan->Get(m_nCurKey, m_rec);
    m_rec.property = 0;
  } else if (m_nCurKey && m_pPlan && m_pPlan->Get(m_nCurKey, rec)) {
    m_pGrid->SelectRowOfKey(m_nCurKey, CCmdPlanNameGrid::COL_NAME);
    m_rec = rec;
  } else {
    m_rec.Initialize();
    m_rec.property = 0;
  }
  // m_bLoaded marks that a floor is shown, so ShowPlanData can skip a repeat of the same key.
  m_bLoaded = m_nCurKey != 0;
  m_input.ShowRecord(m_nCurKey, [this] { Data2Dlg(); });
  return TRUE;
}

void CCmdPlanStoryDlgPlan::InitCtrl() {
  m_pGrid = std::make_unique<CCmdPlanNameGrid>();
  m_pGrid->SubclassDlgItem(IDC_PSD_PLAN_GRID, this);
  m_pGrid->InitGrid(this);
  // The floor shown written, as the walk meets it; the grid fills its rows again (a deleted
  // current floor's row hands the page its neighbour), then the page follows.
  m_dispatch.RemoveAll();
  m_dispatch.AddMirror(
      {CClassPlan::m_nClassID},
      [this](const DB_CDataBase&, const DB_CUpdateRecord& u) {
        // Set for each plan update record whose key is the floor shown; OnDBUpdate clears it
        // before the walk, and FollowPlans reads it.
        m_bShownWritten = m_bShownWritten || (m_nCurKey && u.m_nKey == m_nCurKey);
      },
      {});
  m_dispatch.AddMirror({CClassPlan::m_nClassID}, m_pGrid.get(), [this] { FollowPlans(); });
  Fill(this, IDC_PSD_PLAN_WALL, kWall);
  Fill(this, IDC_PSD_PLAN_SLAB, kSlab);
  Fill(this, IDC_PSD_PLAN_LOAD, kLoad);
  // Before any record is shown, the slab combo selects code 2, the rigid diaphragm.
  CDlgUtil::CobxSetCurSelItemData(Combo(this, IDC_PSD_PLAN_SLAB), 2);
  // The factors are named by their box and number, the size by its box; Add and Edit read
  // them.
  CString factors;
  // If the group box is titled Factors, for example, the edits are labelled Factors 1 to 3, each
  // checked against the range of its stiffFactors element.
  GetDlgItemText(IDC_PSD_PLAN_FACTOR_GROUP, factors);
  for (int i = 0; i < 3; ++i) {
    CString label, path;
    label.Format("%s %d", factors.c_str(), i + 1);
    path.Format("stiffFactors[%d]", i);
    BindEdit((int)kFactorIds[i], m_factors[i], CCmdNumberRule::Of<T_PLAN_D>(path.c_str()), CCmdFieldLabel::Text(label));
  }
  BindEdit(IDC_PSD_PLAN_MESH, m_mesh, CCmdNumberRule::Of<T_PLAN_D>("meshSize"), IDC_PSD_PLAN_MESH_GROUP);
  SetCommitId(IDC_PSD_PLAN_ADD);
  m_textMeshUnit.SetUnitType(MeshUnitKind());
  // Each material edit and its combo point at each other, and the combo may show the undefined
  // choice.
  for (int i = 0; i < 5; ++i) {
    m_editMatl[i].SetComboBoxPoint(&m_cobxMatl[i]);
    m_cobxMatl[i].SetEditBoxPoint(&m_editMatl[i]);
    m_cobxMatl[i].EnableUndefined(TRUE);
  }
}

// ---- controls and record ------------------------------------------------------------------

void CCmdPlanStoryDlgPlan::Data2Dlg() {
  SetDlgItemText(IDC_PSD_PLAN_NAME, m_rec.name);
  SetDlgItemText(IDC_PSD_PLAN_SUFFIX, m_strSuffix);
  CDlgUtil::CobxSetCurSelItemData(Combo(this, IDC_PSD_PLAN_WALL), (DWORD_PTR)m_rec.wallType);
  CDlgUtil::CobxSetCurSelItemData(Combo(this, IDC_PSD_PLAN_SLAB), (DWORD_PTR)m_rec.slabType);
  CDlgUtil::CobxSetCurSelItemData(Combo(this, IDC_PSD_PLAN_LOAD), (DWORD_PTR)m_rec.loadType);
  for (int i = 0; i < 3; ++i) m_factors[i] = m_rec.stiffFactors[i];
  CheckDlgButton(IDC_PSD_PLAN_USE_MESH, m_rec.useMctlMeshSize ? 1 : 0);
  T_PLAN_D fresh;
  fresh.Initialize();
  // When the model-control mesh size is used, the edit shows the size of a freshly initialised
  // record, not the stored one.
  m_mesh = m_rec.useMctlMeshSize ? fresh.meshSize : m_rec.meshSize;
  ShowEdits();
  ChangeDlgControls();
}

int CCmdPlanStoryDlgPlan::Dlg2Data() {
  if (!ReadEdits()) return 0;
  // A combo showing no choice (the load type, hidden, cleared under a diaphragm) stands for
  // the value of the record shown.
  const T_PLAN_D shown = m_rec;
  // Starting from an initialised record means fields the page does not read keep their defaults;
  // Edit copies the stored ones back.
  m_rec.Initialize();
  CString name;
  GetDlgItemText(IDC_PSD_PLAN_NAME, name);
  name = CCmdName::Trim(name);
  m_rec.name = name;
  GetDlgItemText(IDC_PSD_PLAN_SUFFIX, m_strSuffix);
  m_rec.wallType = (int)CDlgUtil::CobxGetItemDataByCurSel(Combo(this, IDC_PSD_PLAN_WALL), (DWORD_PTR)shown.wallType);
  m_rec.slabType = (int)CDlgUtil::CobxGetItemDataByCurSel(Combo(this, IDC_PSD_PLAN_SLAB), (DWORD_PTR)shown.slabType);
  m_rec.loadType = (int)CDlgUtil::CobxGetItemDataByCurSel(Combo(this, IDC_PSD_PLAN_LOAD), (DWORD_PTR)shown.loadType);
  // Under a diaphragm the factors, the check and the mesh size stay at their defaults, since their
  // controls are disabled.
  if (!IsDiaphragm(m_rec.slabType)) {
    for (int i = 0; i < 3; ++i) m_rec.stiffFactors[i] = m_factors[i];
    m_rec.useMctlMeshSize = IsDlgButtonChecked(IDC_PSD_PLAN_USE_MESH) ? 1 : 0;
    m_rec.meshSize = m_mesh;
  }
  std::memset(m_rec.reserved, 0, sizeof m_rec.reserved);
  m_rec.property = 0;
  return 1;
}

void CCmdPlanStoryDlgPlan::ChangeDlgControls() {
  const int s = (int)CDlgUtil::CobxGetItemDataByCurSel(Combo(this, IDC_PSD_PLAN_SLAB), 0);
  CComboBox* load = Combo(this, IDC_PSD_PLAN_LOAD);
  // Slab 1 to 3 puts a load type of 1 or 2 into m_rec and the combo, with any other value becoming
  // 1. Slab 4 or 5 clears and disables the combo. With no slab chosen (0) neither happens. The
  // load controls are then hidden whatever the slab.
  if (s >= 1 && s <= 3) {
    if (m_rec.loadType != 1 && m_rec.loadType != 2) m_rec.loadType = 1;
    CDlgUtil::CobxSetCurSelItemData(load, (DWORD_PTR)m_rec.loadType);
    CDlgUtil::CtrlEnableDisable(this, {IDC_PSD_PLAN_LOAD, IDC_PSD_PLAN_LOAD_LABEL}, TRUE);
  } else if (s == 4 || s == 5) {
    if (load) load->SetCurSel(-1);
    CDlgUtil::CtrlEnableDisable(this, {IDC_PSD_PLAN_LOAD, IDC_PSD_PLAN_LOAD_LABEL}, FALSE);
  }
  CDlgUtil::CtrlShowHide(this, {IDC_PSD_PLAN_LOAD, IDC_PSD_PLAN_LOAD_LABEL}, FALSE);
  const BOOL groups = !IsDiaphragm(s);
  CDlgUtil::CtrlEnableDisableByRect(this, IDC_PSD_PLAN_FACTOR_GROUP, groups, TRUE);
  CDlgUtil::CtrlEnableDisableByRect(this, IDC_PSD_PLAN_MESH_GROUP, groups, TRUE);
  if (groups) {
    // Inside an enabled mesh group, the size edit is usable only while the model-control size is
    // not used.
    const BOOL own = !IsDlgButtonChecked(IDC_PSD_PLAN_USE_MESH);
    CDlgUtil::CtrlEnableDisable(this, {IDC_PSD_PLAN_MESH, IDC_PSD_PLAN_MESH_UNIT, IDC_PSD_PLAN_MESH_CAPTION}, own);
  }
}

void CCmdPlanStoryDlgPlan::OnUserChoice(UINT) { ChangeDlgControls(); }

void CCmdPlanStoryDlgPlan::ClearSuffix() {
  SetDlgItemText(IDC_PSD_PLAN_SUFFIX, "");
  m_strSuffix.Empty();
}

namespace {
// The page's word on a write the table refuses, whatever the reason.
const CCmdWriteWord kNotWritten[] = {{DB_WRITE_OK, "IDS_CMD_PLAN_NOT_WRITTEN"}};
}  // namespace

// ---- buttons ------------------------------------------------------------------------------

void CCmdPlanStoryDlgPlan::OnCmdAddBtn() {
  // A new standard floor: a value kept outside its range is asked for again.
  SetStoredValues(FALSE);
  if (!m_pPlan || !Dlg2Data()) return;
  BOOL ok = FALSE;
  // An empty suffix adds one floor named as typed. Otherwise each number parsed from the suffix
  // adds a copy named by the typed name plus that number, all in one write; for example, name P
  // with numbers 1, 2, 3 gives P1, P2, P3.
  if (m_strSuffix.IsEmpty()) {
    ok = CCmdWrite(*this, kNotWritten).Add(m_pPlan, m_rec);
  } else {
    CUIntArray numbers;
    if (!CStringParser::ParsingListByTo(m_strSuffix, numbers)) {
      AfxMessageBox(CmdText("IDS_WG_CMD_IP_WARNING_Suffix_is_not_valid"));
      return;
    }
    CArray<T_PLAN_D> recs;
    for (UINT n : numbers) {
      T_PLAN_D r = m_rec;
      r.name.Format("%s%d", m_rec.name.c_str(), (int)n);
      r.name = CCmdName::Trim(r.name);
      recs.Add(r);
    }
    ok = CCmdWrite(*this, kNotWritten).Add(m_pPlan, recs);
  }
  // The suffix is cleared only after a successful write, so a refused series stays typed.
  if (ok) ClearSuffix();
}

void CCmdPlanStoryDlgPlan::OnCmdModifyBtn() {
  SetStoredValues(TRUE);
  if (!m_pPlan || !m_pGrid || !Dlg2Data()) return;
  UINT key = 0;
  // With no current row, or a current row without a key, the page shows the error message and
  // writes nothing.
  if (!GetCurrentRowNumber(*m_pGrid, &key) || !key) {
    AfxMessageBox(CmdText("IDS_CMD__Error___No_selected_Plan_Name_"));
    return;
  }
  T_PLAN_D rec = m_rec, stored;
  // When the stored record can be read, it supplies what the page leaves at defaults. The reserved
  // fields and property are always kept. The factors and mesh settings are kept under a diaphragm,
  // and the mesh size alone when the model-control size is used, since the edit then shows the
  // default.
  if (m_pPlan->Get(key, stored)) {
    // What the page does not show, or shows disabled, keeps its stored value.
    std::memcpy(rec.reserved, stored.reserved, sizeof rec.reserved);
    rec.property = stored.property;
    if (IsDiaphragm(rec.slabType)) {
      for (int i = 0; i < 3; ++i) rec.stiffFactors[i] = stored.stiffFactors[i];
      rec.useMctlMeshSize = stored.useMctlMeshSize;
      rec.meshSize = stored.meshSize;
    } else if (rec.useMctlMeshSize) {
      rec.meshSize = stored.meshSize;
    }
  }
  if (!CCmdWrite(*this, kNotWritten).Modify(m_pPlan, key, rec)) return;
  // After the write, the row of the edited key is selected again.
  m_pGrid->SelectRowOfKey(key, CCmdPlanNameGrid::COL_NAME);
  ClearSuffix();
}

void CCmdPlanStoryDlgPlan::OnCmdDeleteBtn() {
  if (!m_pGrid) return;
  CUIntArray rows;
  m_pGrid->GetSelectedRows(rows);
  // The header row at the front and the append row at the end hold no records, so they are dropped
  // before deleting.
  if (!rows.IsEmpty() && rows[0] == 0) rows.RemoveAt(0);
  if (!rows.IsEmpty() && m_pGrid->IsAppendRow(rows[rows.GetUpperBound()])) rows.RemoveAt(rows.GetUpperBound());
  // The grid's refusal is its warning text, shown here as its own delete shows it.
  m_pGrid->SetWarningText("");
  // Selected rows are deleted together and the suffix is left as typed. With none selected, the
  // current cell's row is deleted, and the suffix is cleared on success.
  if (!rows.IsEmpty()) {
    if (!m_pGrid->DeleteRecords(rows)) m_pGrid->DisplayWarningText();
    return;
  }
  ROWCOL r = 0, c = 0;
  // No current cell, the header row or the append row leaves nothing to delete.
  if (!m_pGrid->GetCurrentCell(r, c) || r == 0 || m_pGrid->IsAppendRow(r)) {
    AfxMessageBox(CmdText("IDS_CMD__Error___No_selected_Plan_Name_"));
    return;
  }
  // A refused delete leaves the series typed for the next command.
  if (!m_pGrid->DeleteRecord(r)) {
    m_pGrid->DisplayWarningText();
    return;
  }
  ClearSuffix();
}

void CCmdPlanStoryDlgPlan::OnCmdMatlBtn() { CmdOpenPropertySheet(); }

// ---- following the list and the table -------------------------------------------------------

// The user's own choice of a row forgets what waits and the series typed; a transaction
// that moves the current row leaves what was typed for the floor shown waiting for it, and
// gives back what waits for the floor it shows (common/CCmdInput.h).
void CCmdPlanStoryDlgPlan::ShowPlanData(UINT key) {
  if (!m_input.IsShowing()) {
    m_input.ForgetWaiting();
    ClearSuffix();
  }
  // A repeat of the floor already shown leaves the controls as they are.
  if (m_bLoaded && key == m_nCurKey) return;
  m_bLoaded = TRUE;
  m_nCurKey = key;
  // The callback reads the floor's stored record into m_rec, clears the series and fills the
  // controls.
  m_input.ShowRecord(key, [this, key] {
    if (m_pPlan) m_pPlan->Get(key, m_rec);
    ClearSuffix();
    Data2Dlg();
  });
}

// Each control the user left alone shows the stored value; what the user typed or chose
// stays (the suffix is never shown from the record).
void CCmdPlanStoryDlgPlan::ShowStoredRecord() {
  T_PLAN_D now;
  if (!m_pPlan || !m_pPlan->Get(m_nCurKey, now)) return;
  m_input.Refresh([this, &now] {
    // The suffix control is read before Data2Dlg writes m_strSuffix into it, so the typed series
    // survives the refresh.
    CString suffix;
    GetDlgItemText(IDC_PSD_PLAN_SUFFIX, suffix);
    m_rec = now;
    m_strSuffix = suffix;
    Data2Dlg();
  });
}

void CCmdPlanStoryDlgPlan::OnDBUpdate(const DB_CDataBase& db) {
  if (!m_hWnd || !m_pGrid) return;
  // These are reset before each walk so FollowPlans sees only this transaction: whether the floor
  // shown was written, and which floor was shown when the walk began.
  m_bShownWritten = FALSE;
  m_nWalkShown = m_nCurKey;
  m_dispatch.Dispatch(db);
}

void CCmdPlanStoryDlgPlan::FollowPlans() {
  const BOOL shownChanged = m_bShownWritten;
  // The floor shown, renumbered with its record.
  const UINT shown = m_nWalkShown == m_nCurKey ? m_input.GetRecord() : m_nWalkShown;
  if (m_nWalkShown == m_nCurKey) m_nCurKey = shown;
  if (m_nCurKey != shown) return;
  // A floor shown that no longer exists leaves key 0, so Edit reports that no floor is selected.
  if (m_nCurKey && !(m_pPlan && m_pPlan->Exist(m_nCurKey))) {
    m_nCurKey = 0;  // no floor left to show: Edit says so
    return;
  }
  if (m_nCurKey) m_pGrid->SelectRowOfKey(m_nCurKey, CCmdPlanNameGrid::COL_NAME);
  // Only a write to the floor shown refreshes its controls, and controls the user changed keep
  // their values.
  if (shownChanged) ShowStoredRecord();
}
