#include "loads/CMembLoadAssignDlg.h"

#include <algorithm>
#include <vector>

#include "afx/CDataExchange.h"
#include "common/CmdMembTypeText.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassLdtp.h"
#include "db/CClassMbld.h"
#include "db/CClassMemb.h"
#include "db/CClassName.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/CDBDoc.h"
#include "db/CMDBCtrl.h"
#include "loads/CMembLoadSelectDlg.h"
#include "res/resource.h"
#include "ui/CArrayUtil.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CMembLoadAssignDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CMembLoadAssignDlg, CDlgMove)
  ON_BN_CLICKED(IDC_MBLD_KIND_POINT, &CMembLoadAssignDlg::OnCmdObjectTypeRadio)
  ON_BN_CLICKED(IDC_MBLD_KIND_LINE, &CMembLoadAssignDlg::OnCmdObjectTypeRadio)
  ON_BN_CLICKED(IDC_MBLD_KIND_AREA, &CMembLoadAssignDlg::OnCmdObjectTypeRadio)
  ON_CBN_SELCHANGE(IDC_MBLD_MEMB_TYPE, &CMembLoadAssignDlg::OnSelchangeCmdMembTypeCombo)
  ON_BN_CLICKED(IDC_MBLD_FILTER_PLANS, &CMembLoadAssignDlg::OnCmdFilterCheck1)
  ON_BN_CLICKED(IDC_MBLD_FILTER_LOADED, &CMembLoadAssignDlg::OnCmdFilterCheck2)
  ON_BN_CLICKED(IDC_MBLD_FILTER_UNLOADED, &CMembLoadAssignDlg::OnCmdFilterCheck3)
  ON_BN_CLICKED(IDC_MBLD_FORMAT, &CMembLoadAssignDlg::OnCmdFormatBtn)
  ON_BN_CLICKED(IDC_MBLD_MULTIPLE, &CMembLoadAssignDlg::OnCmdSelectionBtn)
  ON_BN_CLICKED(IDC_MBLD_CLOSE, &CMembLoadAssignDlg::OnCmdCloseBtn)
  ON_BN_CLICKED(IDC_MBLD_LOAD_TYPES, &CMembLoadAssignDlg::OnCmdLoadTypesBtn)
END_MESSAGE_MAP()

namespace {

// The member types each target kind offers, in list order (item data the code; texts of
// the module's member-type table, the union of a kind "IDS_CMD_MEMB_LOAD_All"), and the
// item chosen.
const struct {
  std::initializer_list<UINT> codes;
  int chosen;
} kKindItems[] = {
    {{MembType::Point, MembType::Column, CMembLoadAssignDlg::TYPE_ALL_POINT}, 1},
    {{MembType::Line, MembType::Beam, MembType::Wall, MembType::Lintel, CMembLoadAssignDlg::TYPE_ALL_LINE}, 0},
    {{MembType::Area, MembType::Slab, CMembLoadAssignDlg::TYPE_ALL_AREA}, 1},
};

// The codes each union code joins.
const struct {
  UINT code;
  std::initializer_list<UINT> members;
} kUnions[] = {
    {CMembLoadAssignDlg::TYPE_ALL_POINT, {MembType::Point, MembType::Column}},
    {CMembLoadAssignDlg::TYPE_ALL_LINE, {MembType::Line, MembType::Beam, MembType::Wall, MembType::Lintel}},
    {CMembLoadAssignDlg::TYPE_ALL_AREA, {MembType::Area, MembType::Slab}}};

// What the entries of a table ask of the window (UpdateBuffer), by the table.
enum Follow : int {
  kLoadTypes = 1,    // the Load Type choices, and every row (a load type's name shows)
  kAssignments = 2,  // the rows of the pairs written, else every row
  kNames = 4,        // the name catalogue and every row
  kFloors = 8,       // every row
  kFloorTest = 16,   // the rows of the names whose floors moved (filter 1)
};
const struct {
  UINT classId;
  int follow;
} kFollowed[] = {
    {CClassLdtp::m_nClassID, kLoadTypes}, {CClassMbld::m_nClassID, kAssignments},
    {CClassName::m_nClassID, kNames},     {CClassPlan::m_nClassID, kFloors},
};

}  // namespace

CMembLoadAssignDlg::CMembLoadAssignDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_MEMB_LOAD_ASSIGN, pParent),
      m_pDoc(CDBDoc::m_pDBDoc),
      m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr),
      m_pGrid(new CMembLoadAssignGrid(this)) {
  for (UINT id : {IDC_MBLD_LOAD_TYPES, IDC_MBLD_MULTIPLE, IDC_MBLD_CLOSE}) m_belowGrid.Add(id);
  for (const auto& f : kFollowed) m_dispatch.AddMirror({f.classId}, [this, bit = f.follow] { m_nFollow |= bit; });
  // The members and stories filter 1 reads: the grid's floor test follows each entry.
  m_dispatch.AddMirror(
      {CClassMemb::m_nClassID, CClassStor::m_nClassID},
      [this](const DB_CDataBase& db, const DB_CUpdateRecord& u) {
        m_nFollow |= kFloorTest;
        m_pGrid->FollowFloorEntry(db, u);
      },
      {});
  // Each assignment's pair, before the change and after (an MFD and its MFS).
  m_dispatch.AddMirror(
      {CClassMbld::m_nClassID},
      [this](const DB_CDataBase& db, const DB_CUpdateRecord& u) {
        CDataMbld image;
        if (db.ReadUpdateImage(&u, image)) m_pairs.emplace_back(image.m_Data.nameKey, image.m_Data.plan);
      },
      {});
}

CMembLoadAssignDlg::~CMembLoadAssignDlg() { delete m_pGrid; }

void CMembLoadAssignDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MBLD_MEMB_TYPE, m_cobxMembType);
  DDX_Check(pDX, IDC_MBLD_FILTER_PLANS, m_bFilterPlans);
  DDX_Check(pDX, IDC_MBLD_FILTER_LOADED, m_bFilterLoaded);
  DDX_Check(pDX, IDC_MBLD_FILTER_UNLOADED, m_bFilterUnloaded);
  DDX_Radio(pDX, IDC_MBLD_KIND_POINT, m_nTargetKind);
}

BOOL CMembLoadAssignDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_bFolded = 1;
  MakeMembTypeInfo();
  m_pGrid->SubclassDlgItem(IDC_MBLD_GRID, this);
  m_pGrid->Initialize();
  InitMembTypeCombo();
  UpdateData(TRUE);
  m_pGrid->SetTargetKind(m_nTargetKind);
  return TRUE;
}

// ---- the name catalogue -------------------------------------------------------------------

void CMembLoadAssignDlg::MakeMembTypeInfo() {
  m_namesByType.clear();
  // The catalogue holds the names of the codes the module's member-type table names.
  for (const CmdMembTypeText::Entry& e : CmdMembTypeText::kEntries) m_namesByType[(UINT)e.type];
  auto* names = CmdModelTable<CClassName>(m_pMDB);
  if (names)
    names->ForEachRecord([&](UINT k, const T_NAME_D& r) {
      auto it = m_namesByType.find((UINT)r.type);
      if (it != m_namesByType.end()) it->second.keys.Add(k);
    });
  const struct {
    NameMap* map;
    UINT code;
  } kTextMaps[] = {{&m_colmNames, MembType::Column},
                   {&m_beamNames, MembType::Beam},
                   {&m_wallNames, MembType::Wall},
                   {&m_lintelNames, MembType::Lintel}};
  T_NAME_D rec;
  for (const auto& t : kTextMaps) {
    t.map->clear();
    for (UINT k : m_namesByType[t.code].keys)
      if (names && names->Get(k, rec)) (*t.map)[rec.name].keys.Add(k);
  }
}

CMembLoadAssignDlg::NameMap* CMembLoadAssignDlg::TextMapOf(UINT code) {
  switch (code) {
    case MembType::Column: return &m_colmNames;
    case MembType::Beam: return &m_beamNames;
    case MembType::Wall: return &m_wallNames;
    case MembType::Lintel: return &m_lintelNames;
    default: return nullptr;
  }
}

int CMembLoadAssignDlg::SameNameKeys(const NameMap& map, const CString& name, CUIntArray& keys) const {
  keys.RemoveAll();
  auto it = map.find(name);
  if (it == map.end()) return 0;
  keys.Copy(it->second.keys);
  return (int)keys.GetSize();
}

int CMembLoadAssignDlg::GetSameNameKeyListInBeam(const CString& name, CUIntArray& keys) {
  return SameNameKeys(m_beamNames, name, keys);
}

int CMembLoadAssignDlg::GetSameNameKeyListInColm(const CString& name, CUIntArray& keys) {
  return SameNameKeys(m_colmNames, name, keys);
}

BOOL CMembLoadAssignDlg::IsHaveID(UINT code) {
  return code == MembType::Column || code == MembType::Beam || code == MembType::Wall || code == MembType::Lintel;
}

BOOL CMembLoadAssignDlg::IsUnionType(UINT code) {
  return code == TYPE_ALL_POINT || code == TYPE_ALL_LINE || code == TYPE_ALL_AREA;
}

int CMembLoadAssignDlg::GetOnlyNameKeyList(UINT code, CUIntArray& keys) {
  keys.RemoveAll();
  if (NameMap* map = TextMapOf(code))
    for (const auto& e : *map)
      if (!e.second.keys.IsEmpty()) keys.Add(e.second.keys[0]);
  return (int)keys.GetSize();
}

int CMembLoadAssignDlg::GetUnionNameKeyList(UINT code, CUIntArray& keys) {
  keys.RemoveAll();
  for (const auto& u : kUnions) {
    if (u.code != code) continue;
    for (UINT member : u.members) {
      CUIntArray part;
      if (IsHaveID(member)) GetOnlyNameKeyList(member, part);
      else part.Copy(m_namesByType[member].keys);
      if (part.IsEmpty()) continue;
      CUIntArray joined;
      CArrayUtil::UnionUINT(keys, part, joined);
      keys.vec().swap(joined.vec());
    }
  }
  return (int)keys.GetSize();
}

int CMembLoadAssignDlg::GetMemberKeyList(UINT code, CUIntArray& keys) {
  keys.RemoveAll();
  if (IsHaveID(code)) return GetOnlyNameKeyList(code, keys);
  if (IsUnionType(code)) return GetUnionNameKeyList(code, keys);
  auto it = m_namesByType.find(code);
  if (it != m_namesByType.end()) keys.Copy(it->second.keys);
  return (int)keys.GetSize();
}

// ---- the combo, the filters and the fold --------------------------------------------------

void CMembLoadAssignDlg::InitMembTypeCombo() {
  m_cobxMembType.ResetContent();
  UpdateData(TRUE);
  if (m_nTargetKind < KIND_POINT || m_nTargetKind > KIND_AREA) {
    ShowNoNames();
    return;
  }
  const auto& kind = kKindItems[m_nTargetKind];
  for (UINT code : kind.codes) {
    const char* key = CmdMembTypeText::Key((int)code);
    CDlgUtil::CobxAddItem(&m_cobxMembType, CmdText(key ? key : "IDS_CMD_MEMB_LOAD_All"), code);
  }
  m_cobxMembType.SetCurSel(kind.chosen);
  ChangeMemberType();
}

void CMembLoadAssignDlg::ChangeMemberType() {
  const int cur = m_cobxMembType.GetCurSel();
  if (cur < 0) {
    ShowNoNames();
    return;
  }
  CUIntArray keys;
  GetMemberKeyList((UINT)m_cobxMembType.GetItemData(cur), keys);
  m_pGrid->SetNameKeys(keys);
}

// No member type chosen: the grid holds no names, so that no row of the type shown before
// stays to be assigned, and a rebuild after a change of the tables shows none either.
void CMembLoadAssignDlg::ShowNoNames() {
  m_pGrid->SetNameKeys(CUIntArray());
  m_pGrid->SetRowCount(1, 2);
}

void CMembLoadAssignDlg::OnCmdObjectTypeRadio() {
  InitMembTypeCombo();
  m_pGrid->SetTargetKind(m_nTargetKind);
}

void CMembLoadAssignDlg::OnSelchangeCmdMembTypeCombo() { ChangeMemberType(); }

void CMembLoadAssignDlg::ApplyFilters() { m_pGrid->SetFilter(m_bFilterPlans, m_bFilterLoaded, m_bFilterUnloaded); }

void CMembLoadAssignDlg::OnCmdFilterCheck1() {
  UpdateData(TRUE);
  ApplyFilters();
}

void CMembLoadAssignDlg::OnCmdFilterCheck2() {
  UpdateData(TRUE);
  if (m_bFilterLoaded) m_bFilterUnloaded = 0;
  UpdateData(FALSE);
  ApplyFilters();
}

void CMembLoadAssignDlg::OnCmdFilterCheck3() {
  UpdateData(TRUE);
  if (m_bFilterUnloaded) m_bFilterLoaded = 0;
  UpdateData(FALSE);
  ApplyFilters();
}

void CMembLoadAssignDlg::OnCmdFormatBtn() {
  m_bFolded = !m_bFolded;
  SetDlgItemText(IDC_MBLD_FORMAT, CmdText(m_bFolded ? "IDS_CMD_MEMB_Unfold_Sheet" : "IDS_CMD_MEMB_Fold_UP_Sheet"));
  ChangeFormat(m_bFolded);
}

void CMembLoadAssignDlg::ChangeFormat(int bFold) {
  CRect grid;
  m_pGrid->GetWindowRect(&grid);
  // Folding halves the grid (toward zero), unfolding doubles it.
  const int d = bFold ? (grid.top - grid.bottom) / 2 : grid.Height();
  CRect dlg;
  GetWindowRect(&dlg);
  SetWindowPos(nullptr, 0, 0, dlg.Width(), dlg.Height() + d, SWP_NOMOVE | SWP_NOZORDER);
  CDlgUtil::CtrlMoveDistY(this, m_belowGrid, d, TRUE);
  m_pGrid->SetWindowPos(nullptr, 0, 0, grid.Width(), grid.Height() + d, SWP_NOMOVE | SWP_NOZORDER);
  m_pGrid->Redraw();
}

void CMembLoadAssignDlg::OnCmdSelectionBtn() {
  const int cur = m_cobxMembType.GetCurSel();
  if (cur < 0) return;
  CUIntArray keys;
  GetMemberKeyList((UINT)m_cobxMembType.GetItemData(cur), keys);
  UpdateData(TRUE);
  CMembLoadSelectDlg dlg(nullptr);
  dlg.SetMembers(m_nTargetKind, keys);
  dlg.SetInitPos(3, 0, 0);
  dlg.DoModal();
}

void CMembLoadAssignDlg::OnCmdCloseBtn() {
  m_pGrid->OnTerminate(2);
  CDialog::OnCancel();
}

// ---- following the model ------------------------------------------------------------------

void CMembLoadAssignDlg::OnDBUpdate(const DB_CDataBase& db) { UpdateBuffer(db); }

void CMembLoadAssignDlg::OnHint(LPARAM lHint, CObject* pHint) {
  if (!DB_HintCarriesData(lHint)) return;
  auto* hint = dynamic_cast<T_UPDATE_HINT*>(pHint);
  const DB_CDataBase* db = hint && m_pMDB ? m_pMDB->GetDB(hint->m_nDBID) : nullptr;
  if (db) UpdateBuffer(*db);
}

void CMembLoadAssignDlg::UpdateBuffer(const DB_CDataBase& db) {
  if (!m_hWnd || !m_pGrid->m_hWnd || !db.HasUpdateRecords()) return;
  m_nFollow = 0;
  m_pairs.clear();
  m_dispatch.Dispatch(db);
  const int follow = m_nFollow;
  if (!follow) return;
  ROWCOL row = 0, col = 0;
  const BOOL had = m_pGrid->GetCurrentCell(row, col);
  if (follow & kLoadTypes) {
    const bool inLoad = had && col == CMembLoadAssignGrid::LOAD_GRID_COL;
    if (inLoad) m_pGrid->SetCurrentCell(row, col - 1);
    m_pGrid->RefreshLoadTypeChoices(CMembLoadAssignGrid::LOAD_GRID_COL);
    if (inLoad) m_pGrid->SetCurrentCell(row, col);
  }
  if (follow & kNames) {
    ReadNamesAgain();
  } else if ((follow & (kLoadTypes | kFloors)) != 0 || ((follow & kAssignments) != 0 && !RewriteAssignments())) {
    // A load type renamed or deleted, a floor added, renamed or deleted: every row.
    m_pGrid->MakeItemEx(nullptr, -2, 0);
  } else {
    // Assignments written, and nothing else, rewrote their rows; members or stories
    // moved the floors of some names.
    if (follow & kFloorTest) m_pGrid->RetestChangedNames();
    return;
  }
  // A rebuild keeps the current cell where it was.
  if (had && row < m_pGrid->GetRowCount()) m_pGrid->SetCurrentCell(row, col);
}

// Assignments written, and nothing else: only their rows (old and new pair of each).
BOOL CMembLoadAssignDlg::RewriteAssignments() {
  std::vector<std::pair<UINT, UINT>> pairs;
  pairs.swap(m_pairs);
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return m_pGrid->RewritePairs(pairs);
}

void CMembLoadAssignDlg::ReadNamesAgain() {
  // A cell being edited belongs to a row that is going; its text is dropped, not saved.
  if (m_pGrid->IsEditing()) m_pGrid->CancelEditing();
  MakeMembTypeInfo();
  ChangeMemberType();
}

void CMembLoadAssignDlg::ReadTablesAgain() {
  if (!m_hWnd || !m_pGrid->m_hWnd) return;
  m_pGrid->RefreshLoadTypeChoices(CMembLoadAssignGrid::LOAD_GRID_COL);
  ReadNamesAgain();
}
