// Stories. All stories share one sequence, kept bottom-up; within a tower it runs from
// the tower's lowest story to its highest. Names are unique within a tower. Key 1 is the
// base story (of the main tower). A story's tower must exist, its standard floor must
// exist or be 0, its height must not be negative. A story that points or members stand
// on cannot be deleted (nor its tower), nor one that another tower stands on or that
// wind outlines or shielding faces run from or to (their references); nor may a
// replacement of a tower's stories take one. The base story cannot be deleted, and the
// main tower keeps at least as many stories above it as the ground record's basement
// count. Each refusal tells the user why (DB_CRefusal). The user knows a story by its
// name, a story of another tower than the main tower as "Tower:Story" (GetUserText).
//
// Levels: a story's top is its tower's start level plus the heights of the tower's stories
// up to and including it. The table keeps every story's bottom and top and every tower's
// start, computed in one walk of the stories the first time a level is read after the
// story or tower table changed (any write, undo, redo or load): a level read costs O(1).
#pragma once
#include <unordered_map>
#include <utility>
#include <vector>
#include "db/DB_CTable.h"
#include "db/T_STOR_D.h"

extern template class DB_CTable<T_STOR_D>;
class CClassStor : public DB_CTable<T_STOR_D> {
 public:
  static constexpr UINT m_nClassID = DB_CLASS_STOR;
  enum {
    UR_STOR_ADD = DB_UR_CODE(DB_CLASS_STOR, DB_UR_ADD),
    UR_STOR_DEL = DB_UR_CODE(DB_CLASS_STOR, DB_UR_DEL),
    UR_STOR_MFD = DB_UR_CODE(DB_CLASS_STOR, DB_UR_MFD),
    UR_STOR_MFS = DB_UR_CODE(DB_CLASS_STOR, DB_UR_MFS),
  };
  static constexpr UINT BASE_STORY = 1;

  CClassStor();

  using DB_CTable::GetKeyList;
  using DB_CTable::GetList;
  using DB_CTable::TR_Add;

  // Reads by tower, in sequence order (bottom-up); Reverse: top-down.
  int GetCountWithoutBase(UINT mdulKey) const;
  void GetKeyList(CUIntArray& keys, UINT mdulKey) const;
  void GetKeyList(CUIntArray& keys, UINT mdulKey, UINT planKey) const;
  void GetKeyListReverse(CUIntArray& keys, UINT mdulKey) const;
  // Every story of every tower, in reverse table order.
  void GetKeyListReverse(CUIntArray& keys) const;
  void GetList(CUIntArray& keys, CArray<T_STOR_D>& recs, UINT mdulKey) const;
  // The stories of every tower that use a standard floor (0: those that use none), in
  // sequence order. Walks the stories (a model has few).
  void GetKeyListByPlanK(CUIntArray& keys, UINT planKey) const;
  UINT GetKey(const CString& name, UINT mdulKey) const;
  BOOL IsBaseStor(UINT key) const { return key == BASE_STORY; }
  // No member stands on the story while the model has members (in a model without
  // members no story is empty), as CCobxStor::ExceptEmptyStory reads it. FALSE for a
  // missing story.
  BOOL IsEmptyStory(UINT key) const;
  // The base story's key (the top of the base), 0 when there is none.
  UINT GetBaseTopStorKey() const { return Exist(BASE_STORY) ? BASE_STORY : 0; }
  // The lowest story of a tower (the base story for the main tower), 0 when it has none.
  UINT GetBaseStorK(UINT mdulKey) const;
  // A material key the story assigns, by member kind: 0 all members (allMatlKey),
  // 1 column, 2 beam, 3 wall, 4 slab, 5 brace, 6 secondary beam, 10 steel members,
  // 20 SRC column, 21 SRC beam. 0 for an unknown story or kind.
  UINT GetMatlK(UINT storKey, int nKind) const;
  // The material a member of a kind of GetMatlK (1 to 6, 10, 20, 21) takes from its story
  // when it has none of its own: for a reinforced-concrete kind (1 to 6) the story's single
  // material, when singleMatl is 1 and allMatlKey names one, else the kind's own key; for
  // steel and steel-reinforced concrete (10, 20, 21) the kind's own key (the single
  // material is a concrete one and never applies to them). 0 for none, an unknown story or
  // kind. The one rule every window and the analysis model read a story's materials by.
  UINT GetAppliedMatlK(UINT storKey, int nKind) const;
  static UINT AppliedMatlOf(const T_STOR_D& story, int nKind);
  static BOOL IsConcreteMatlKind(int nKind) { return nKind >= 1 && nKind <= 6; }
  // The key a story holds for a kind of GetMatlK, as stored (0 for an unknown kind).
  static UINT MatlKeyOf(const T_STOR_D& story, int nKind);
  // Level at which the tower starts: 0, or the top level of the story it stands on
  // (T_MDUL_D::startStorKey). 0 when the tower does not exist.
  BOOL GetStartLevelofCurMdul(UINT mdulKey, double& level) const;
  // Top level of a story: its tower's start level plus the heights of the tower's
  // stories up to and including it.
  BOOL GetTopLevel(UINT key, double& level) const;
  // Bottom level of a story: its top less its height.
  BOOL GetBottomLevel(UINT key, double& level) const;
  // The stories of every tower whose top level lies in [lo, hi], by ascending top (then
  // key); O(log stories + found) from the kept levels. FALSE, and keys empty, when more
  // than max stories do. A story whose top is not a finite number is never listed.
  BOOL GetKeyListByTopLevel(double lo, double hi, size_t max, std::vector<UINT>& keys) const;
  // Changes whenever the levels may have (a story or tower write, undo, redo or load).
  uint64_t GetLevelsGeneration() const;
  // A tower's start level (as GetStartLevelofCurMdul) and its stories' keys and heights,
  // bottom-up, from one walk of that tower and of the towers it stands on, never through
  // the kept levels (which the first read after a write computes for every tower): what a
  // window showing one tower's levels reads after each change. FALSE, and nothing read,
  // when the tower does not exist.
  BOOL GetTowerHeights(UINT mdulKey, double& start, CUIntArray& keys, std::vector<double>& heights) const;
  // A number that changes with every story or tower write, undo, redo or load, read
  // without computing a level: a window's test that the levels it showed still stand.
  uint64_t GetLevelsStamp() const;

  // TR_Add (records, bReplace, tower): every record goes to that tower; with bReplace the
  // records replace the tower's stories (the base story stays), in their place. A story
  // that goes while a record keeps it refuses the replacement, which is told
  // (DB_REFUSAL_REPLACE_STORY).
  BOOL TR_Add(const CArray<T_STOR_D>& recs, int bReplace, UINT mdulKey);
  // TR_Modify1, the story grids' data: everything but the materials. TR_Modify2, the story
  // material grids' data: only the materials (the concrete ones by member type, the steel
  // and SRC ones), the master-story flag and the bending factor; the levels dialog's
  // material page (CCmdStorMatlGrid) and the plan and story dialog's material table
  // (CCmdPlanStoryGridMatl) write with it, each from the stored story with its own
  // columns changed.
  // By the story names before the edit: the database's interface for callers that hold
  // names only; the module's grids keep each row's key and write by key (below), which is
  // sound where two towers have stories of one name.
  BOOL TR_Modify1(const CString& oldName, const T_STOR_D& rec);
  BOOL TR_Modify1(const CStringArray& oldNames, const CArray<T_STOR_D>& recs);
  BOOL TR_Modify2(const CString& oldName, const T_STOR_D& rec);
  BOOL TR_Modify2(const CStringArray& oldNames, const CArray<T_STOR_D>& recs);
  // The same writes of the stories of these keys (the story grids' rows carry their keys).
  BOOL TR_Modify1(const CUIntArray& keys, const CArray<T_STOR_D>& recs);
  BOOL TR_Modify2(const CUIntArray& keys, const CArray<T_STOR_D>& recs);

  // ---- The model's current story and story levels ----
  // The document's current story: the one set last while it exists, else the lowest
  // story of the main tower above its base story (the base story when there is none).
  UINT GetCurStor() const;
  BOOL SetCurStor(UINT key);
  CString GetName(UINT key) const;
  // "Tower1:1F": the tower's name, a colon and the story's name; empty for a missing key.
  CString GetNameWithModule(UINT key, const char* = nullptr) const;
  BOOL GetStorTopLevel(UINT key, double& level) const { return GetTopLevel(key, level); }
  // The story whose level range (bottom, top] holds the global level z, the current
  // story's tower first, then the others in sequence; the base story for z at or below
  // its top. relLevel: z from that story's top. 0 above every story.
  BOOL GetStorKFromGcsZ(double z, UINT& storyKey, double& relLevel) const;
  // The smallest story height among the stories that share the given story's standard
  // floor (in its tower), and that story's key. 0.0 and key 0 for a missing story.
  double GetMinStoryHeightInPlan(UINT key, UINT& minKey) const;
  // The points and members of a story: entries (code, key), points first
  // (CClassPont::UR_PONT_CMD), then members (CClassMemb::UR_MEMB_CMD), ascending keys.
  struct T_ATTR_ENTRY {
    int code;
    UINT key;
  };
  BOOL GetAttrList(UINT key, CArray<T_ATTR_ENTRY>& list) const;

 protected:
  // The story's name; a story of another tower than the main tower as "Tower:Story" (the
  // name alone when its tower is missing).
  CString UserTextOf(UINT key, const T_STOR_D& rec) const override;
  BOOL CheckRecord(const T_STOR_D& rec) const override;
  std::string GetDamagedField(const T_STOR_D& rec) const override;
  // The stories of towers (mdulKey), through the towers' ranges.
  BOOL FindNaming(const DB_CFlatField& f, const std::vector<UINT>& keys, std::vector<UINT>& out) const override;
  BOOL CheckTable(UINT& badKey) const override;
  BOOL CheckDelete(const std::vector<UINT>& keys, DB_CRefusal& why) const override;
  int NewPosition(const T_STOR_D& rec) const override;

 private:
  // Whether the main tower, left with that many stories above its base, still holds the
  // basement count (else why says so).
  BOOL BasementsFit(int mainCount, DB_CRefusal& why) const;
  // The walks behind the kept levels.
  BOOL TopLevel(UINT key, double& level, int depth) const;
  BOOL StartLevel(UINT mdulKey, double& level, int depth) const;
  // The kept levels, brought up to date with both tables first.
  struct Levels {
    const void* stories = nullptr;  // the record sets they were computed from
    const void* towers = nullptr;
    uint64_t storyGen = 0, towerGen = 0;
    std::unordered_map<UINT, std::pair<double, double>> story;  // bottom, top
    std::unordered_map<UINT, double> towerStart;                // towers that exist
    std::vector<std::pair<double, UINT>> byTop;                 // (top, story), ascending
    uint64_t computed = 0;                                      // how many times
  };
  const Levels* CurrentLevels() const;
  mutable Levels m_levels;
};

class CDataStor : public DB_CDataImage<T_STOR_D> {};
