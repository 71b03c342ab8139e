/*
 * Holds one model document. It owns the database control, units, preferences, flags, check state
 * and the file path, and has two UI objects created and deleted through hooks installed
 * process-wide. NewModel and OpenModel replace the model database's contents by swapping in a
 * database built aside, and both drop the analysis model. The table-code operations (DumpTable,
 * PutRecord and the others) all resolve the code through GetDBOfCode and then look up the store in
 * that database. Sample-model steps register themselves through static objects into an ordered
 * multimap that NewSampleModel runs after its own records.
 */
#include "db/CDBDoc.h"

#include "db/CLoadDB.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "db/CClassGrnd.h"
#include "db/CClassMctl.h"
#include "db/CClassMdul.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/CMatlDB.h"
#include "db/CPostModel.h"
#include "db/CSectDB.h"
#include "db/DB_CModelFile.h"
#include "db/DB_COpenReport.h"
#include "db/DBUnitsFollow.h"

// The current document, set by the constructor when asked and cleared by the destructor of that
// same document.
CDBDoc* CDBDoc::m_pDBDoc = nullptr;

namespace {
// The hooks live in a function-local static, so sample-step objects and callers constructed during
// static initialisation can reach them whatever the start-up order.
CDBDocUiHooks& Hooks() {
  static CDBDocUiHooks h;
  return h;
}
// Steps are keyed by order. Steps with equal orders run in the order they were registered, because
// a multimap inserts equal keys after the ones already present.
std::multimap<int, void (*)(CDBDoc&)>& SampleSteps() {
  static std::multimap<int, void (*)(CDBDoc&)> steps;
  return steps;
}
}  // namespace

// A null function is not registered.
CDBDocSampleStep::CDBDocSampleStep(int nOrder, void (*pfn)(CDBDoc& doc)) {
  if (pfn) SampleSteps().emplace(nOrder, pfn);
}

CDBDoc::CDBDoc(BOOL bMakeCurrent) {
  NewModel();
  if (bMakeCurrent) m_pDBDoc = this;
}

CDBDoc::~CDBDoc() {
  // The UI slots may reach back to the document (its modules and dialogs): end them
  // while everything else still stands.
  if (m_pDlgCtrl && Hooks().deleteDlgCtrl) Hooks().deleteDlgCtrl(m_pDlgCtrl);
  m_pDlgCtrl = nullptr;
  if (m_pDynModuleMgr && Hooks().deleteDynModuleMgr) Hooks().deleteDynModuleMgr(m_pDynModuleMgr);
  m_pDynModuleMgr = nullptr;
  if (m_pDBDoc == this) m_pDBDoc = nullptr;
}

// Falls back to the shared default whenever no section database was set, or the one set was
// cleared to null.
CSectDB* CDBDoc::GetSectDB() { return m_pSectDB ? m_pSectDB : CSectDB::GetDefault(); }

CMatlDB* CDBDoc::GetMatlDB() { return CMatlDB::GetDefault(); }

CLoadDB* CDBDoc::GetLoadDB() { return CLoadDB::GetDefault(); }

// Replaces all four hooks at once. Objects already created are still deleted through whichever
// delete hook is installed when the document ends.
void CDBDoc::SetUiHooks(const CDBDocUiHooks& hooks) { Hooks() = hooks; }

namespace {
CDBDoc::VIEWS_HOOK& ViewsHook() {
  static CDBDoc::VIEWS_HOOK s_pfn = nullptr;
  return s_pfn;
}
}  // namespace

// Lets a caller install a temporary hook and put the previous one back afterwards.
CDBDoc::VIEWS_HOOK CDBDoc::SetViewsHook(VIEWS_HOOK pfn) {
  VIEWS_HOOK old = ViewsHook();
  ViewsHook() = pfn;
  return old;
}

BOOL CDBDoc::ChangeUnitSystem(const char* pszForce, const char* pszLength) {
  T_UNITS_HINT hint;
  // The old units are copied before the change so that listeners can convert stored values from
  // them.
  hint.before = m_unit;
  if (!m_unit.SetUnitSystem(pszForce, pszLength)) return FALSE;
  // Notification happens only on a real change: setting the units already in use returns TRUE
  // without telling any view.
  if (m_unit.GetForceUnit() != hint.before.GetForceUnit() || m_unit.GetLengthUnit() != hint.before.GetLengthUnit())
    UpdateAllViews(nullptr, DB_HINT_UNITS_CHANGED, &hint);
  return TRUE;
}

void CDBDoc::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  // The application's views hear the change first, then the model database's listeners.
  if (ViewsHook()) ViewsHook()(this, pSender, lHint, pHint);
  GetModelDB()->NotifyHint(pSender, lHint, pHint);
}

CDynModuleMgr* CDBDoc::GetDynModuleMgr() {
  // Created once, on first use. It stays null while no create hook is installed, so callers must
  // be ready for null.
  if (!m_pDynModuleMgr && Hooks().newDynModuleMgr) m_pDynModuleMgr = Hooks().newDynModuleMgr(this);
  return m_pDynModuleMgr;
}

CDlgModelessMgr* CDBDoc::GetDlgCtrl() {
  if (!m_pDlgCtrl && Hooks().newDlgCtrl) m_pDlgCtrl = Hooks().newDlgCtrl(this);
  return m_pDlgCtrl;
}

void CDBDoc::StartTracerMode(int nCheckMode, const CUIntArray& flaggedKeys) {
  m_bTracer = TRUE;
  m_nCheckMode = nCheckMode;
  m_chek.SetFlaggedKeys(flaggedKeys);
}

void CDBDoc::EndTracerMode() {
  m_bTracer = FALSE;
  m_nCheckMode = 0;
  // An empty array clears the flags of the last check.
  m_chek.SetFlaggedKeys(CUIntArray());
}

void CDBDoc::SetPostMode(BOOL bPost) {
  // The analysis model is rebuilt only when entering post mode from pre mode, not on repeated
  // calls while already in post mode.
  if (bPost && !m_bPostMode) BuildAnalysisModel();
  m_bPostMode = bPost;
}

BOOL CDBDoc::BuildAnalysisModel() { return CPostModel::Build(*this); }

DB_CDataBase* CDBDoc::GetDBOfCode(const char* pszCode) {
  DB_CStoreBase* s = GetModelDB()->GetStoreByCode(pszCode);
  // The code is looked up in the model database; the store's class ID then selects the database
  // that actually holds that class, for example the analysis database.
  return s ? m_mdb.GetDB(DB_DatabaseOfClass(s->GetClassID())) : nullptr;
}

void CDBDoc::NewModel() {
  m_strPathName.Empty();
  m_mdb.EmptyDBPost();  // a new or opened model has no analysis model yet
  m_bPostMode = FALSE;
  DB_CDataBase* db = GetModelDB();
  // The defaults are built in a separate database with the same ID and swapped in at the end, so
  // the model database changes in one step.
  DB_CDataBase fresh(db->GetID());
  auto* mdul = fresh.Table<CClassMdul>();
  auto* plan = fresh.Table<CClassPlan>();
  auto* stor = fresh.Table<CClassStor>();
  T_MDUL_D m;
  m.key = CClassMdul::MAIN_TOWER;
  m.name = "Tower1";
  mdul->TR_Add(m);
  T_PLAN_D p;
  p.key = 1;
  p.name = "Plan1";
  plan->TR_Add(p);
  // Plan 1 becomes the current plan, so a new model always has a current plan.
  plan->SetCurPlan(1);
  T_STOR_D s;
  s.key = CClassStor::BASE_STORY;
  s.name = "Base";
  s.mdulKey = CClassMdul::MAIN_TOWER;
  s.planKey = 1;
  s.height = 0.0;
  stor->TR_Add(s);
  db->SwapContents(fresh);
}

void CDBDoc::NewSampleModel() {
  NewModel();
  DB_CDataBase* db = GetModelDB();
  auto* mdul = db->Table<CClassMdul>();
  auto* plan = db->Table<CClassPlan>();
  auto* stor = db->Table<CClassStor>();
  auto* grnd = db->Table<CClassGrnd>();

  // Standard floors: (name, slab type, wall type).
  struct PlanRow { const char* name; int slab; int wall; };
  const PlanRow plans[] = {{"Basement", 4, 2}, {"Podium", 2, 1}, {"Typical1", 2, 1},
                           {"Roof1", 3, 1},    {"Typical2", 2, 1}, {"Roof2", 3, 1}};
  CArray<T_PLAN_D> planRecs;
  for (const PlanRow& r : plans) {
    T_PLAN_D p;
    p.name = r.name;
    p.slabType = r.slab;
    p.wallType = r.wall;
    planRecs.Add(p);
  }
  plan->TR_Add(planRecs);  // keys 2..7

  T_MDUL_D t2;
  t2.name = "Tower2";
  mdul->TR_Add(t2);  // key 2; stands on the podium, set below

  // Stories: (tower, name, standard floor, height, dead load, live load).
  struct StorRow { UINT tower; const char* name; UINT plan; double h; double dl; double ll; };
  // Plan keys follow the order added above: 2 Basement, 3 Podium, 4 Typical1, 5 Roof1, 6 Typical2,
  // 7 Roof2.
  const StorRow stories[] = {
      {1, "B1", 2, 4.5, 5.0, 4.0}, {1, "1F", 3, 4.5, 5.0, 3.5}, {1, "2F", 3, 4.2, 5.0, 3.5},
      {1, "3F", 4, 3.3, 5.0, 2.0}, {1, "4F", 4, 3.3, 5.0, 2.0}, {1, "5F", 4, 3.3, 5.0, 2.0},
      {1, "RF", 5, 3.0, 6.0, 0.5}, {2, "3F", 6, 3.3, 5.0, 2.0}, {2, "4F", 6, 3.3, 5.0, 2.0},
      {2, "5F", 6, 3.3, 5.0, 2.0}, {2, "RF", 7, 3.0, 6.0, 0.5}};
  CArray<T_STOR_D> storRecs;
  for (const StorRow& r : stories) {
    T_STOR_D s;
    s.mdulKey = r.tower;
    s.name = r.name;
    s.planKey = r.plan;
    s.height = r.h;
    s.deadLoad = r.dl;
    s.liveLoad = r.ll;
    storRecs.Add(s);
  }
  stor->TR_Add(storRecs);  // keys 2..12

  t2.key = 2;
  // Tower2 starts at the main tower's 2F, which is the podium's top floor.
  t2.startStorKey = stor->GetKey("2F", 1);
  mdul->TR_Modify(2u, t2);

  T_GRND_D g;
  // The ground level matches the 4.5 height of the single basement story, B1.
  g.groundLevel = 4.5;
  g.basementCount = 1;
  T_MCTL_D c;
  c.rcMatlKey = 0;
  grnd->TR_Add_All(&g, &c);
  // Plan 4 is Typical1.
  plan->SetCurPlan(4);
  // Registered steps run after the level records exist, in ascending order.
  for (const auto& step : SampleSteps()) step.second(*this);
  // Clearing the undo history keeps undo from stepping back through the sample's construction.
  db->ClearUndo();
}

namespace {
CString AbsolutePath(const char* pszPath) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(pszPath), ec);
  // If the absolute path cannot be formed, the path is kept as given.
  return CString(ec ? std::string(pszPath) : p.lexically_normal().string());
}
}  // namespace

BOOL CDBDoc::SaveModel(const char* pszPath, CString& strError) {
  if (!DB_CModelFile::Save(*GetModelDB(), pszPath, strError)) return FALSE;
  // The path is recorded only after a successful save, so a failed save keeps the old one.
  m_strPathName = AbsolutePath(pszPath);
  return TRUE;
}

BOOL CDBDoc::OpenModel(const char* pszPath, CString& strError, CString* pWhere) {
  DB_COpenReport report;
  const BOOL ok = OpenModel(pszPath, strError, report);
  // pWhere is set to empty when no damage was reported, so a stale value never survives.
  if (pWhere) *pWhere = report.damage.IsSet() ? report.damage.Where() : CString();
  return ok;
}

BOOL CDBDoc::OpenModel(const char* pszPath, CString& strError, DB_COpenReport& report) {
  // The file loads into a separate database and is swapped in only on success, which leaves the
  // model untouched on failure.
  DB_CDataBase loaded(GetModelDB()->GetID());
  if (!DB_CModelFile::Open(loaded, pszPath, strError, &report)) return FALSE;
  GetModelDB()->SwapContents(loaded);
  m_mdb.EmptyDBPost();  // a new or opened model has no analysis model yet
  m_bPostMode = FALSE;
  m_strPathName = AbsolutePath(pszPath);
  return TRUE;
}

BOOL CDBDoc::DumpTable(const char* pszCode, CString& out) {
  DB_CDataBase* db = GetDBOfCode(pszCode);
  DB_CStoreBase* s = db ? db->GetStoreByCode(pszCode) : nullptr;
  if (!s) return FALSE;
  s->Dump(out);
  return TRUE;
}

BOOL CDBDoc::DumpTable(const char* pszCode, const DB_CDumpFilter& filter, CString& out, CString& strBad) {
  DB_CDataBase* db = GetDBOfCode(pszCode);
  DB_CStoreBase* s = db ? db->GetStoreByCode(pszCode) : nullptr;
  if (!s) {
    strBad = pszCode;
    return FALSE;
  }
  std::string bad;
  if (!filter.FieldsExist(s->GetDesc(), bad)) {
    strBad = CString(bad);
    return FALSE;
  }
  s->Dump(out, &filter);
  return TRUE;
}

int CDBDoc::GetRecordCount(const char* pszCode) {
  DB_CDataBase* db = GetDBOfCode(pszCode);
  DB_CStoreBase* s = db ? db->GetStoreByCode(pszCode) : nullptr;
  // -1 tells an unknown code apart from a table with 0 records.
  return s ? s->Count() : -1;
}

BOOL CDBDoc::HasRecord(const char* pszCode, UINT key) {
  DB_CDataBase* db = GetDBOfCode(pszCode);
  DB_CStoreBase* s = db ? db->GetStoreByCode(pszCode) : nullptr;
  return s && s->Exist(key);
}

BOOL CDBDoc::GetFieldText(const char* pszCode, UINT key, const char* pszField, CString& text, BOOL& bReal,
                          BOOL bRaw) {
  DB_CDataBase* db = GetDBOfCode(pszCode);
  DB_CStoreBase* s = db ? db->GetStoreByCode(pszCode) : nullptr;
  const void* rec = s ? s->Record(key) : nullptr;
  // A missing table, record or field all give FALSE with text and bReal unchanged.
  const DB_CFlatField* f = rec ? DB_FindField(s->GetDesc(), pszField) : nullptr;
  if (!f) return FALSE;
  text = DB_FieldText(*f, rec, bRaw);
  bReal = f->type == DBF_DOUBLE;
  return TRUE;
}

namespace {
// "points[1]": the list field and the index; NULL when the path names no list element.
const DB_CFlatField* ListElement(const DB_CRecordDesc& desc, const CString& path, int& index) {
  // For "points[1]": open is 6, the length 9 passes the minimum of open + 3, the name is "points"
  // and the digits are "1", so index is 1. "p[]" fails the length check.
  int open = path.Find('[');
  if (open <= 0 || path.GetLength() < open + 3 || path[path.GetLength() - 1] != ']') return nullptr;
  const DB_CFlatField* f = DB_FindField(desc, path.Left(open));
  if (!f || (f->type != DBF_UINTLIST && f->type != DBF_REALLIST)) return nullptr;
  CString digits = path.Mid(open + 1, path.GetLength() - open - 2);
  index = 0;
  for (int i = 0; i < digits.GetLength(); ++i) {
    // Stopping above 100000000 keeps index * 10 + 9 within int range.
    if (digits[i] < '0' || digits[i] > '9' || index > 100000000) return nullptr;
    index = index * 10 + (digits[i] - '0');
  }
  return digits.IsEmpty() ? nullptr : f;
}
}  // namespace

int CDBDoc::PutRecord(const char* pszCode, UINT key, const CStringArray& assignments, CString& strBad) {
  DB_CDataBase* db = GetDBOfCode(pszCode);
  DB_CStoreBase* s = db ? db->GetStoreByCode(pszCode) : nullptr;
  DB_CDataClass* table = s ? db->GetClass(s->GetClassID()) : nullptr;
  if (!table) {
    strBad = pszCode;
    return -1;
  }
  const DB_CRecordDesc& desc = s->GetDesc();
  // Check the names first: an unknown field is a fault of the line, not of the record.
  for (const CString& a : assignments) {
    int eq = a.Find('=');
    int index = -1;
    // A position of 0 or below means there is no '=' or the field name is empty.
    if (eq <= 0 || (!DB_FindField(desc, a.Left(eq)) && !ListElement(desc, a.Left(eq), index))) {
      strBad = a;
      return -1;
    }
  }
  // The assignments are applied in order to the record the table provides. The first value that
  // does not parse sets strBad and returns FALSE.
  return table->PutRecord(key, [&](void* rec) {
    for (const CString& a : assignments) {
      int eq = a.Find('=');
      int index = -1;
      const DB_CFlatField* f = DB_FindField(desc, a.Left(eq));
      // The list-element lookup is repeated here because it yields the index that DB_SetFieldText
      // needs.
      if (!f) f = ListElement(desc, a.Left(eq), index);
      if (!f || !DB_SetFieldText(*f, rec, a.Mid(eq + 1), index)) {
        strBad = a;
        return FALSE;
      }
    }
    return TRUE;
  });
}

BOOL CDBDoc::RenumberRecord(const char* pszCode, UINT oldKey, UINT newKey) {
  DB_CDataBase* db = GetDBOfCode(pszCode);
  DB_CStoreBase* s = db ? db->GetStoreByCode(pszCode) : nullptr;
  DB_CDataClass* table = s ? db->GetClass(s->GetClassID()) : nullptr;
  // An unknown code gives FALSE without touching any table.
  return table && table->RenumberRecord(oldKey, newKey);
}

BOOL CDBDoc::DelRecord(const char* pszCode, UINT key) {
  DB_CDataBase* db = GetDBOfCode(pszCode);
  DB_CStoreBase* s = db ? db->GetStoreByCode(pszCode) : nullptr;
  DB_CDataClass* table = s ? db->GetClass(s->GetClassID()) : nullptr;
  return table && table->DelRecord(key);
}

BOOL CDBDoc::SetPreferenceField(const char* pszField, const CString& value) {
  // The change is made on a copy and committed only if every real is finite and every field is in
  // range, so a rejected value leaves the stored preferences as they were.
  T_PREFERENCE pref = m_init.GetPreference();
  const DB_CFlatField* f = DB_FindField(T_PREFERENCE::Desc(), pszField);
  if (!f || !DB_SetFieldText(*f, &pref, value)) return FALSE;
  if (!DB_AllRealsFinite(T_PREFERENCE::Desc(), &pref) || !DB_AllInRange(T_PREFERENCE::Desc(), &pref)) return FALSE;
  m_init.SetPreference(pref);
  return TRUE;
}
