#include "loads/CMembLoadAssignGrid.h"

#include "common/CmdGridRows.h"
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
#include "db/CDBLib.h"
#include "db/CMDBCtrl.h"
#include "db/DB_CDataBase.h"
#include "loads/CMembLoadAssignDlg.h"
#include "loads/CMembLoadRefusal.h"
#include "ui/CMsgDll.h"

IMPLEMENT_DYNAMIC(CMembLoadAssignGrid, CTBCommon)

BEGIN_MESSAGE_MAP(CMembLoadAssignGrid, CTBCommon)
END_MESSAGE_MAP()

namespace {

// Columns: title (a literal for the hidden ones, else a text key), kind, width.
const struct {
  const char* title;
  bool literal;
  int kind;
  int width;
} kColumns[CMembLoadAssignGrid::COL_COUNT] = {
    {"key", true, TB_COL_INT, 0},
    {"NameK", true, TB_COL_INT, 0},
    {"IDS_CMD_MEMB_Member_Name", false, TB_COL_TEXT, 100},
    {"IDS_CMD_MEMB_Member_Type", false, TB_COL_TEXT, 100},
    {"PlanK", true, TB_COL_INT, 0},
    {"IDS_CMD_MEMB_Plan", false, TB_COL_TEXT, 110},
    {"IDS_CMD_MEMB_Load_Type", false, TB_COL_TEXT, 110},
};
const int kRowHeaderWidth = 20;
const int kHeaderHeight = 20;


CString StringAt(CStringArray& strings, CUIntArray& map, int index) {
  if (index < 0 || index >= map.GetSize()) return CString();
  const UINT pos = map[index];
  return pos >= 1 && (INT_PTR)pos <= strings.GetSize() ? strings[pos - 1] : CString();
}

}  // namespace

CMembLoadAssignGrid::CMembLoadAssignGrid(CMembLoadAssignDlg* pOwner)
    : m_pDoc(CDBDoc::m_pDBDoc), m_pMDB(m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr), m_pOwner(pOwner) {
  m_strNone = CmdText("IDS_CMD_MEMB_None");
  for (const auto& c : kColumns)
    AddColInfo(c.literal ? CMsgDll::RemoveQuote(c.title) : CmdText(c.title), c.kind, 0);
  for (int i = 1; i < COL_COUNT; ++i) m_defaults.Add(i == COL_LOAD ? m_strNone : CString());
  GetKeyColumnList().Add(0);
}

CClassMbld* CMembLoadAssignGrid::Mbld() const { return CmdModelTable<CClassMbld>(m_pMDB); }
CClassName* CMembLoadAssignGrid::Names() const { return CmdModelTable<CClassName>(m_pMDB); }
CClassPlan* CMembLoadAssignGrid::Plans() const { return CmdModelTable<CClassPlan>(m_pMDB); }
CClassLdtp* CMembLoadAssignGrid::Ldtp() const { return CmdModelTable<CClassLdtp>(m_pMDB); }

// ---- the dialog's operations --------------------------------------------------------------

void CMembLoadAssignGrid::SetNameKeys(const CUIntArray& keys) {
  OnTerminate(2);
  CStringArray names;
  CUIntArray sorted;
  CClassName* table = Names();
  T_NAME_D rec;
  for (UINT k : keys) {
    names.Add(table && table->Get(k, rec) ? rec.name : CString());
    sorted.Add(k);
  }
  CDBLib::QSortNameKey(names, sorted);
  m_nameKeys.vec().swap(sorted.vec());
  m_nameIndex.clear();
  for (size_t i = 0; i < m_nameKeys.vec().size(); ++i) m_nameIndex.emplace(m_nameKeys[(INT_PTR)i], i);
  m_nameTexts.assign(m_nameKeys.vec().size(), CString());
  m_nameTypes.assign(m_nameKeys.vec().size(), 0);
  m_typeTexts.assign(m_nameKeys.vec().size(), CString());
  if (m_hWnd) MakeItemEx(nullptr, -2, 0);
}

void CMembLoadAssignGrid::SetTargetKind(int kind) {
  m_nTargetKind = kind;
  RefreshLoadTypeChoices(LOAD_GRID_COL);
}

void CMembLoadAssignGrid::RefreshLoadTypeChoices(ROWCOL nCol) {
  m_choiceKeys.clear();
  CString list = m_strNone + "\n";
  if (CClassLdtp* ldtp = Ldtp())
    ldtp->ForEachRecord([&](UINT k, const T_LDTP_D& r) {
      if (r.kind != m_nTargetKind) return;
      list += r.name + "\n";
      m_choiceKeys.emplace(r.name.str(), k);  // the first of a name in table order stays
    });
  if (!m_hWnd) return;
  CGXStyle style;
  style.SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList(list);
  style.SetUserAttribute(51028, "0").SetUserAttribute(51029, "0").SetUserAttribute(51030, "1");
  SetStyleRange(CGXRange().SetCols(nCol), style);
}

void CMembLoadAssignGrid::SetFilter(int flag1, int flag2, int flag3) {
  m_nFlag1 = flag1;
  m_nFlag2 = flag2;
  m_nFlag3 = flag3;
  if (!m_hWnd) return;
  if (m_nFlag1) BuildFloorTest();
  const BOOL wasLocked = LockUpdate(TRUE);
  CClassMbld* mbld = Mbld();
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) {
    if (r == GetAppendRowNo()) continue;
    const UINT name = RowIdsOf(r).nameKey, plan = RowIdsOf(r).plan;
    const BOOL has = mbld && mbld->GetKey(name, plan) != 0;
    const BOOL show = (!m_nFlag1 || FloorTest(name, plan)) && (!m_nFlag2 || has) && (!m_nFlag3 || !has);
    if (IsRowHidden(r) == show) HideRows(r, r, !show);
  }
  LockUpdate(wasLocked);
  if (!wasLocked) Redraw();
}

BOOL CMembLoadAssignGrid::RewritePairs(const std::vector<std::pair<UINT, UINT>>& pairs) {
  if (!m_hWnd) return FALSE;
  const size_t plans = (size_t)m_plans.GetSize();
  std::vector<ROWCOL> rows;
  for (const auto& [name, plan] : pairs) {
    auto n = m_nameIndex.find(name);
    auto p = m_planIndex.find(plan);
    if (n == m_nameIndex.end() || p == m_planIndex.end()) return FALSE;
    const ROWCOL r = (ROWCOL)(n->second * plans + p->second + 1);
    if (r >= GetRowCount() + 1 || r == GetAppendRowNo() || RowIdsOf(r).nameKey != name || RowIdsOf(r).plan != plan)
      return FALSE;
    rows.push_back(r);
  }
  CClassMbld* mbld = Mbld();
  T_MBLD_D rec;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const auto [name, plan] = pairs[i];
    const UINT key = mbld ? mbld->GetKey(name, plan) : 0;
    if (!key || !mbld->Get(key, rec)) {
      rec.Initialize();
      rec.nameKey = name;
      rec.plan = plan;
    }
    WriteRow(rows[i], key, rec);
    const BOOL show = (!m_nFlag1 || FloorTest(name, plan)) && (!m_nFlag2 || key) && (!m_nFlag3 || !key);
    if (IsRowHidden(rows[i]) == show) HideRows(rows[i], rows[i], !show);
  }
  return TRUE;
}

// ---- the floor test ----------------------------------------------------------------------

void CMembLoadAssignGrid::BuildFloorTest() {
  const size_t n = m_nameKeys.vec().size();
  m_nameAlive.assign(n, 0);
  m_nameIds.assign(n, CMembLoadFloorIndex::NONE);
  m_namesOfId.clear();
  CClassName* names = Names();
  if (!names || !m_pMDB) return;
  // Each name's text and type: the record's, else those of the last rebuild.
  T_NAME_D rec;
  for (size_t i = 0; i < n; ++i) {
    const UINT k = m_nameKeys[(INT_PTR)i];
    CString text = m_nameTexts[i];
    int type = m_nameTypes[i];
    if (names->Get(k, rec)) {
      text = rec.name;
      type = rec.type;
      m_nameAlive[i] = 1;
    }
    CUIntArray same;
    if (!m_nameAlive[i] && m_pOwner && (type == MembType::Column || type == MembType::Beam)) {
      if (type == MembType::Column) m_pOwner->GetSameNameKeyListInColm(text, same);
      else m_pOwner->GetSameNameKeyListInBeam(text, same);
      for (UINT s : same)
        if (names->Exist(s)) m_nameAlive[i] = 1;
    }
    if (!m_nameAlive[i] || text.IsEmpty()) continue;
    m_nameIds[i] = m_floors.Intern(type, text);
    m_namesOfId[m_nameIds[i]].push_back(i);
  }
  // The members are walked once; after that each transaction moves only the members it
  // wrote (FollowFloorEntry).
  if (!m_floors.IsBuilt())
    m_floors.Build(CmdModelTable<CClassMemb>(m_pMDB), CmdModelTable<CClassStor>(m_pMDB));
  std::vector<uint32_t> changed;
  m_floors.TakeChanged(changed);  // every row is tested now
}

BOOL CMembLoadAssignGrid::FloorTest(UINT nameKey, UINT planKey) const {
  auto it = m_nameIndex.find(nameKey);
  if (it == m_nameIndex.end() || it->second >= m_nameAlive.size()) return FALSE;
  const size_t i = it->second;
  if (!m_nameAlive[i]) return FALSE;
  const uint32_t id = m_nameIds[i];
  if (!m_floors.Borne(id)) return TRUE;
  return m_floors.BorneOn(id, planKey);
}

void CMembLoadAssignGrid::FollowFloorEntry(const DB_CDataBase& db, const DB_CUpdateRecord& u) {
  if (!m_floors.IsBuilt()) return;
  const int kind = u.m_nCode - DB_UR_CODE(u.m_nClassID, 0);
  if (u.m_nClassID == CClassStor::m_nClassID) {
    // The story as the transaction left it (a renumbered one has gone from its old key).
    CClassStor* stor = CmdModelTable<CClassStor>(m_pMDB);
    T_STOR_D s;
    m_floors.SetStoryPlan(u.m_nKey, stor && stor->Get(u.m_nKey, s) ? s.planKey : 0);
    return;
  }
  if (u.m_nClassID != CClassMemb::m_nClassID) return;
  // A member counts in by the record after (ADD, MFD), out by the record before (DEL, MFS).
  CDataMemb image;
  if (!db.ReadUpdateImage(&u, image)) {
    m_floors.MarkStale();
    return;
  }
  m_floors.CountMember(image.m_Data, kind == DB_UR_ADD || kind == DB_UR_MFD ? 1 : -1);
}

void CMembLoadAssignGrid::RetestChangedNames() {
  if (!m_hWnd) return;
  if (!m_floors.IsBuilt()) {
    ApplyFiltersAgain();  // a record the index could not read: every row, the walk again
    return;
  }
  std::vector<uint32_t> changed;
  m_floors.TakeChanged(changed);
  if (!m_nFlag1 || changed.empty()) return;
  // The rows of each name whose floors changed: its own run of rows, one a floor.
  const size_t plans = (size_t)m_plans.GetSize();
  std::vector<ROWCOL> rows;
  for (uint32_t id : changed) {
    const auto it = m_namesOfId.find(id);
    if (it == m_namesOfId.end()) continue;
    for (size_t i : it->second)
      for (size_t p = 0; p < plans; ++p) {
        const ROWCOL r = (ROWCOL)(i * plans + p + 1);
        const RowIds ids = RowIdsOf(r);
        if (r > GetRowCount() || r == GetAppendRowNo() || ids.nameKey != m_nameKeys[(INT_PTR)i] ||
            ids.plan != m_plans[(INT_PTR)p]) {
          ApplyFiltersAgain();  // the rows are not in their places: every row
          return;
        }
        rows.push_back(r);
      }
  }
  CClassMbld* mbld = Mbld();
  for (ROWCOL r : rows) {
    const RowIds ids = RowIdsOf(r);
    const BOOL has = mbld && mbld->GetKey(ids.nameKey, ids.plan) != 0;
    const BOOL show = FloorTest(ids.nameKey, ids.plan) && (!m_nFlag2 || has) && (!m_nFlag3 || !has);
    if (IsRowHidden(r) == show) HideRows(r, r, !show);
  }
}

// ---- rows -------------------------------------------------------------------------------

void CMembLoadAssignGrid::ReadRebuildData() {
  m_plans.RemoveAll();
  m_planNames.clear();
  m_planIndex.clear();
  if (CClassPlan* plans = Plans())
    plans->ForEachRecord([&](UINT k, const T_PLAN_D& p) {
      m_planIndex.emplace(k, m_planNames.size());
      m_plans.Add(k);
      m_planNames.push_back(p.name);
    });
  CClassName* names = Names();
  T_NAME_D rec;
  for (size_t i = 0; i < m_nameKeys.vec().size(); ++i) {
    if (!names || !names->Get(m_nameKeys[(INT_PTR)i], rec)) {
      m_typeTexts[i] = CString();
      continue;
    }
    m_nameTexts[i] = rec.name;
    m_nameTypes[i] = rec.type;
    m_typeTexts[i] = CmdMembTypeText::Text(rec.type);
  }
  m_ldtpNames.clear();
  if (CClassLdtp* ldtp = Ldtp()) ldtp->ForEachRecord([&](UINT k, const T_LDTP_D& r) { m_ldtpNames.emplace(k, r.name); });
}

int CMembLoadAssignGrid::GetRecordCount() {
  ReadRebuildData();
  return (int)(m_nameKeys.vec().size() * (size_t)m_plans.GetSize());
}

CMembLoadAssignGrid::RowIds CMembLoadAssignGrid::RowIdsOf(ROWCOL nRow) const {
  const UINT i = KeptRowValue(*this, nRow);
  return i >= 1 && i <= m_rowIds.size() ? m_rowIds[i - 1] : RowIds{};
}

UINT CMembLoadAssignGrid::GetRowKey(ROWCOL nRow) { return RowIdsOf(nRow).key; }

void CMembLoadAssignGrid::WriteRow(ROWCOL nRow, UINT key, const T_MBLD_D& rec) {
  if (nRow < 1 || nRow > GetRowCount()) return;
  const RowIds ids{key, rec.nameKey, rec.plan};
  if (const UINT i = KeptRowValue(*this, nRow); i >= 1 && i <= m_rowIds.size()) {
    m_rowIds[i - 1] = ids;
  } else {
    m_rowIds.push_back(ids);
    KeepRowValue(*this, nRow, (UINT)m_rowIds.size());
  }
  CString text[COL_COUNT];
  if (key) text[COL_KEY].Format("%d", (int)key);
  text[COL_NAMEK].Format("%u", rec.nameKey);
  auto n = m_nameIndex.find(rec.nameKey);
  T_NAME_D name;
  if (n != m_nameIndex.end() && n->second < m_typeTexts.size() && !m_typeTexts[n->second].IsEmpty()) {
    text[COL_NAME] = m_nameTexts[n->second];
    text[COL_TYPE] = m_typeTexts[n->second];
  } else if (CClassName* names = Names(); names && names->Get(rec.nameKey, name)) {
    text[COL_NAME] = name.name;
    text[COL_TYPE] = CmdMembTypeText::Text(name.type);
  }
  text[COL_PLANK].Format("%d", (int)rec.plan);
  auto p = m_planIndex.find(rec.plan);
  if (p != m_planIndex.end()) text[COL_PLAN] = m_planNames[p->second];
  auto l = rec.loadType ? m_ldtpNames.find(rec.loadType) : m_ldtpNames.end();
  text[COL_LOAD] = l != m_ldtpNames.end() ? l->second : m_strNone;
  for (int i = 0; i < COL_COUNT; ++i)
    if (ROWCOL c = GetColumnNoFor(i)) SetValueRange(CGXRange(nRow, c), (LPCTSTR)text[i]);
}

void CMembLoadAssignGrid::FillAllRows(int, CUIntArray&) {
  m_rowIds.clear();
  const size_t plans = (size_t)m_plans.GetSize();
  const int n = (int)(plans * m_nameKeys.vec().size());
  CClassMbld* mbld = Mbld();
  T_MBLD_D rec;
  for (int i = 0; plans && i < n; ++i) {
    const size_t name = (size_t)i / plans, plan = (size_t)i % plans;
    if (name >= m_nameKeys.vec().size()) break;
    const UINT nameKey = m_nameKeys[(INT_PTR)name], planKey = m_plans[(INT_PTR)plan];
    const UINT key = mbld ? mbld->GetKey(nameKey, planKey) : 0;
    if (!key || !mbld->Get(key, rec)) {
      rec.Initialize();
      rec.nameKey = nameKey;
      rec.plan = planKey;
    }
    WriteRow((ROWCOL)i + 1, key, rec);
  }
  SetFilter(m_nFlag1, m_nFlag2, m_nFlag3);
  EnableInsertRowByPressingKey(FALSE);
  EnableAppendRow(FALSE);
}

void CMembLoadAssignGrid::FillRowsForKeys(int n, const UINT* keys, CUIntArray&) {
  m_rowIds.clear();
  CClassMbld* mbld = Mbld();
  T_MBLD_D rec;
  for (int i = 0; mbld && i < n; ++i)
    if (mbld->Get(keys[i], rec)) WriteRow((ROWCOL)i + 1, keys[i], rec);
}

void CMembLoadAssignGrid::FillRowFromStrings(ROWCOL nRow, CStringArray& strings) {
  const RowIds ids = RowIdsOf(nRow);
  T_MBLD_D rec;
  rec.Initialize();
  rec.nameKey = ids.nameKey;
  rec.plan = ids.plan;
  const long load = LoadTypeOfText(COL_LOAD < strings.GetSize() ? strings[COL_LOAD] : CString());
  rec.loadType = load > 0 ? (UINT)load : 0;
  WriteRow(nRow, ids.key, rec);
}

long CMembLoadAssignGrid::LoadTypeOfText(const CString& text) const {
  if (text.IsEmpty() || text == m_strNone) return 0;
  auto it = m_choiceKeys.find(text.str());
  return it == m_choiceKeys.end() ? -1 : (long)it->second;
}

int CMembLoadAssignGrid::ReadRow(ROWCOL nRow, UINT& key, T_MBLD_D& rec) {
  rec.Initialize();
  key = 0;
  if (nRow == 0 || nRow > GetRowCount() || IsAppendRow(nRow)) return 0;
  const RowIds ids = RowIdsOf(nRow);
  key = ids.key;
  rec.nameKey = ids.nameKey;
  rec.plan = ids.plan;
  const ROWCOL c = GetColumnNoFor(COL_LOAD);
  CString text = c ? GetValueRowCol(nRow, c) : CString();
  ConvertFormulaToValue(text);
  const long load = LoadTypeOfText(text);
  if (load < 0) return 0;
  rec.loadType = (UINT)load;
  return 1;
}

// ---- saving ------------------------------------------------------------------------------

int CMembLoadAssignGrid::SaveRow(UINT, const T_MBLD_D& rec) {
  CClassMbld* mbld = Mbld();
  if (!mbld) return 0;
  // The pair's record, whatever key the row showed.
  const UINT key = mbld->GetKey(rec.nameKey, rec.plan);
  CCmdWrite write = Write(&rec);
  if (!rec.loadType) return key ? write.Del(mbld, key) : 1;
  T_MBLD_D r = rec;
  r.key = key;
  return key ? write.Modify(mbld, key, r) : write.Add(mbld, r);
}

CCmdWrite CMembLoadAssignGrid::Write(const T_MBLD_D* rec) {
  return CCmdWrite(
      [this, rec](const CString& text, int) {
        const CString missing = rec ? RefusalText(*rec) : CString();
        SetWarningText(missing.IsEmpty() || missing == MembLoadRefusedText() ? text : missing);
      },
      {});
}

// A paste's pairs, saved one by one up to the first refusal, as one transaction: the
// pairs saved before a refused one stay.
int CMembLoadAssignGrid::SavePairs(CPtrArray& keys, CPtrArray& records) {
  CClassMbld* mbld = Mbld();
  DB_CDataBase* db = mbld ? mbld->GetDB() : nullptr;
  if (!db || keys.GetSize() != records.GetSize()) return 0;
  // Each refused pair tells itself (SaveRow); the group only what no pair told.
  CCmdWrite group = Write(nullptr);
  if (!group.Begin(db)) return 0;
  int ok = 1;
  for (INT_PTR i = 0; ok && i < records.GetSize(); ++i)
    ok = SaveRow(*static_cast<UINT*>(keys[i]), *static_cast<T_MBLD_D*>(records[i]));
  if (!group.Commit()) ok = 0;
  if (!ok) {
    const CString why = GetWarningText();
    ReadTablesAgain();
    SetWarningText(why.IsEmpty() ? MembLoadRefusedText() : why);
  }
  return ok;
}

CString CMembLoadAssignGrid::RefusalText(const T_MBLD_D& rec) const {
  // The texts the rows showed: those of the last rebuild.
  auto n = m_nameIndex.find(rec.nameKey);
  auto p = m_planIndex.find(rec.plan);
  const CString name = n != m_nameIndex.end() && n->second < m_nameTexts.size() ? m_nameTexts[n->second] : CString();
  const CString plan = p != m_planIndex.end() ? m_planNames[p->second] : CString();
  const CString why = MembLoadMissingText(CmdModelDB(m_pMDB), rec, name, plan);
  return why.IsEmpty() ? MembLoadRefusedText() : why;
}

void CMembLoadAssignGrid::OnWriteRefused(ROWCOL nRow, BOOL) {
  UINT key = 0;
  T_MBLD_D rec;
  // The text the write told, else the grid's own.
  CString why = GetWarningText();
  if (why.IsEmpty()) why = ReadRow(nRow, key, rec) ? RefusalText(rec) : MembLoadRefusedText();
  RevertPendingRow();
  ReadTablesAgain();
  SetWarningText(why);
  DisplayWarningText();
}

void CMembLoadAssignGrid::ReadTablesAgain() {
  if (m_pOwner) m_pOwner->ReadTablesAgain();
  else if (m_hWnd) MakeItemEx(nullptr, -2, 0);
}

int CMembLoadAssignGrid::AddRecords(CPtrArray& keys, CPtrArray& records) { return SavePairs(keys, records); }
int CMembLoadAssignGrid::ModifyRecords(CStringArray&, CPtrArray& keys, CPtrArray& records) {
  return SavePairs(keys, records);
}

int CMembLoadAssignGrid::AddRecord(ROWCOL nRow) {
  if (!CanSaveData()) return 0;
  UINT key = 0;
  T_MBLD_D rec;
  if (!ReadRow(nRow, key, rec)) return 0;
  return SaveRow(key, rec);
}

int CMembLoadAssignGrid::ModifyRecord(ROWCOL nRow) { return AddRecord(nRow); }

// Only rows the user sees: a row a filter hides is left alone, selected or not.
int CMembLoadAssignGrid::DeleteRecords(CUIntArray& rows) {
  CClassMbld* mbld = Mbld();
  if (rows.IsEmpty()) return 1;
  if (!mbld) return 0;
  CUIntArray keys;
  for (UINT r : rows)
    if (UINT k = IsRowHidden(r) ? 0 : GetRowKey(r)) keys.Add(k);
  return keys.IsEmpty() ? 1 : Write(nullptr).Del(mbld, keys);
}

int CMembLoadAssignGrid::DeleteRecord(ROWCOL nRow) {
  CClassMbld* mbld = Mbld();
  UINT key = 0;
  T_MBLD_D rec;
  if (nRow <= GetRowCount() && IsRowHidden(nRow)) return 1;
  if (!mbld || !ReadRow(nRow, key, rec)) return 0;
  key = mbld->GetKey(rec.nameKey, rec.plan);
  return key ? Write(nullptr).Del(mbld, key) : 1;
}

CString CMembLoadAssignGrid::GetNewKeyString() {
  CString s;
  CClassMbld* mbld = Mbld();
  s.Format("%d", (int)(mbld ? mbld->GetNewKey() : 1));
  return s;
}

CString CMembLoadAssignGrid::GetDefaultValue(int n) { return n >= 0 && n < m_defaults.GetSize() ? m_defaults[n] : CString(); }

int CMembLoadAssignGrid::NewRecordFromStrings(CStringArray& strings, CUIntArray& map, CPtrArray& keys,
                                              CPtrArray& records) {
  UINT* key = new UINT(0);
  T_MBLD_D* rec = new T_MBLD_D();
  rec->Initialize();
  keys.Add(key);
  records.Add(rec);
  return StringsToRecord(strings, map, *key, *rec);
}

int CMembLoadAssignGrid::FreeNewRecords(CPtrArray& keys, CPtrArray& records) {
  const int n = (int)records.GetSize();
  for (void* p : keys) delete static_cast<UINT*>(p);
  for (void* p : records) delete static_cast<T_MBLD_D*>(p);
  keys.RemoveAll();
  records.RemoveAll();
  return n;
}

int CMembLoadAssignGrid::ValidateField(LPCTSTR text, int index) {
  if (index != COL_LOAD || index >= GetColInfoCount()) return 0;
  if (LoadTypeOfText(text) >= 0) return 1;
  SetWarningText(CmdText("IDS_CMD_MEMB_Load_Type_Not_Found"));
  return 0;
}

int CMembLoadAssignGrid::ValidateRecord(CStringArray& strings, CUIntArray& map) {
  const CString text = StringAt(strings, map, COL_LOAD);
  if (text.IsEmpty()) {
    SetWarningText(GetColTitle(COL_LOAD) + CmdText("IDS_TB_SPTS__has_not_been_entered_"));
    return 0;
  }
  return ValidateField(text, COL_LOAD);
}

int CMembLoadAssignGrid::StringsToRecord(CStringArray& strings, CUIntArray& map, UINT& key, T_MBLD_D& rec) {
  if (!ValidateRecord(strings, map)) return 0;
  const RowIds ids = RowIdsOf(GetPastedRow());
  key = ids.key;
  rec.nameKey = ids.nameKey;
  rec.plan = ids.plan;
  rec.loadType = (UINT)LoadTypeOfText(StringAt(strings, map, COL_LOAD));
  return 1;
}

// ---- look and framework upkeep ------------------------------------------------------------

void CMembLoadAssignGrid::Initialize() {
  CTBCommon::Initialize();
  const BOOL wasLocked = LockUpdate(TRUE);
  SetHeaderTitle(1, 0);
  ChangeStandardStyle(CGXStyle().SetFontSize(9));
  ChangeColHeaderStyle(CGXStyle().SetFontWeight(400));
  const CGXStyle fixed = CGXStyle().SetReadOnly(TRUE).SetControl(GX_IDS_CTRL_STATIC);
  for (int i = COL_KEY; i < COL_LOAD; ++i) SetStyleRange(CGXRange().SetCols(GetColumnNoFor(i)), fixed);
  for (int i : {(int)COL_KEY, (int)COL_NAMEK, (int)COL_PLANK}) {
    const ROWCOL c = GetColumnNoFor(i);
    HideColsByIntend(c, c, TRUE);
  }
  RefreshLoadTypeChoices(LOAD_GRID_COL);
  MakeItemEx(nullptr, -2, 0);
  SetRowHeight(0, 0, kHeaderHeight);
  SetColWidth(0, 0, kRowHeaderWidth);
  for (int i = 0; i < COL_COUNT; ++i) SetColWidth(GetColumnNoFor(i), GetColumnNoFor(i), kColumns[i].width);
  LockUpdate(wasLocked);
  if (!wasLocked) Redraw();
}

// The framework locks the Load Type cell of an append row; this grid has none to lock.
void CMembLoadAssignGrid::AdjustAppendRowNo() {
  CTBCommon::AdjustAppendRowNo();
  if (!IsAppendRowEnabled()) return;
  SetStyleRange(CGXRange(GetAppendRowNo(), LOAD_GRID_COL), CGXStyle().SetReadOnly(TRUE).SetValue(""));
}
