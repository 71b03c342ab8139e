// Members of the building model (T_MEMB_D). A member stands on an existing story and
// names existing points, at least two (three for an area member); the gap GAP_POINT
// parts them into runs, in a member of any kind, and each run (a piece of a line member,
// a loop of an area member's outline) holds that many points too (so a gap is never
// first, last or twice in a row); curves and, when not 0, an existing
// section, thickness and material; its number is unique (0 takes the key). Deleting
// members deletes their stair records, loads, grade links, design factors and slab
// reinforcement directions, and the curves and design-type records no other member uses,
// in the same transaction.
//
// Costs: by key, by number and a member's points O(1) expected; a story's members come
// from its own index at the speed of an array; the members at a point O(1); the members
// through a position O(1) from a plan grid that the first such read builds (O(n) once)
// and later reads bring up to date with the writes since (O(changes)).
// GetKeyListWithPolygon2D asks the plan grids for a polygon up to about 128 m across,
// else walks the points or members of the stories asked, never the whole table.
// Positions, levels and tolerances are internal (m); a point's z is from its story's
// top, "3D" reads give global positions.
#pragma once
#include "db/DBGeom.h"
#include "db/CClassStor.h"
#include "db/DB_CTable.h"
#include "db/T_MEMB_D.h"
#include "db/T_PONT_D.h"

class CClassStor;
class CClassPlan;
class CClassSect;
struct T_MCTL_D;

extern template class DB_CTable<T_MEMB_D>;
class CClassMemb : public DB_CTable<T_MEMB_D> {
 public:
  static constexpr UINT m_nClassID = DB_CLASS_MEMB;
  enum {
    UR_MEMB_ADD = DB_UR_CODE(DB_CLASS_MEMB, DB_UR_ADD),
    UR_MEMB_DEL = DB_UR_CODE(DB_CLASS_MEMB, DB_UR_DEL),
    UR_MEMB_MFD = DB_UR_CODE(DB_CLASS_MEMB, DB_UR_MFD),
    UR_MEMB_MFS = DB_UR_CODE(DB_CLASS_MEMB, DB_UR_MFS),
  };
  // The code of member entries in a story's attribute list (CClassStor::GetAttrList).
  static constexpr int UR_MEMB_CMD = (int)DB_CLASS_MEMB;

  CClassMemb();

  // ---- Member types ----
  static BOOL IsValidType(int type);
  static BOOL IsColumn(int type) { return type == MembType::Column; }
  static BOOL IsBeam(int type) {
    return type == MembType::Beam || type == MembType::Lintel || type == MembType::SecondaryBeam;
  }
  static BOOL IsGeometryLine(int type) {
    return type == MembType::Column || (type >= MembType::Line && type <= MembType::Brace);
  }
  static BOOL IsGeometryArea(int type) { return type >= MembType::Area && type <= MembType::RoofSlab; }
  // Which property key a member of the type holds, the one the modeller writes, the
  // attribute rows show and the edits change: a section (sectKey) for the line members
  // but walls, a thickness (thikKey) for walls and area members.
  static BOOL IsSectionType(int type) { return IsGeometryLine(type) && type != MembType::Wall; }
  static BOOL IsThicknessType(int type) { return IsGeometryArea(type) || type == MembType::Wall; }
  static BOOL IsNeedMaterial(int type) { return IsGeometryLine(type) || IsGeometryArea(type); }
  // 0 a length (line members), 1 an area (area members), -1 neither.
  static int GetLengthAreaType(int type);
  // The text of "IDS_MEMB_TYPE_<code>".
  static CString GetMembTypeName(int type);
  // The member types a user selects by: 101, 200, 201, 202, 203, 205, 206, 300, 301, 306,
  // with their names (GetMembTypeName).
  static void GetMembTypeList(CUIntArray& codes, CStringArray& names);
  // Keeps in keys, in their order, the members whose type is listed (bKeep 1) or is not
  // (bKeep 0); keys of no member go. Returns the count left. O(k) for k keys.
  int FilterByMembType(CUIntArray& keys, const CUIntArray& types, int bKeep = 1) const;
  int FilterByMembType(CUIntArray& keys, int type, int bKeep = 1) const;
  // The types whose members bound closed areas: 200, 201, 202, 205.
  static void GetMembTypeForClosedArea(CUIntArray& types);
  static BOOL IsCurvedMember(const T_MEMB_D& rec) {
    for (UINT c : rec.curves)
      if (c) return TRUE;
    return FALSE;
  }

  // ---- Reads ----
  BOOL GetMembType(UINT key, int& type) const;
  // How many members use that record of another table (a design-type record, a section...).
  int GetUseCount(UINT classId, UINT key) const { return Set() ? Set()->Extra().CountUsing(classId, key) : 0; }
  // How many members have the type (the table's counts: O(1)).
  int GetTypeCount(int type) const { return Set() ? Set()->Extra().CountOfType(type) : 0; }
  // How many members of that type bear that name (an index: O(1)).
  int GetCountByName(int type, const CString& name) const { return Set() ? Set()->Extra().CountNamed(type, name) : 0; }
  // The members of that type that bear that name, in table order: a walk of the table,
  // none when the count says no member does.
  void GetKeyListByName(int type, const CString& name, CUIntArray& keys) const;
  UINT GetMembKeyByNo(UINT number) const { return Set() ? Set()->FindNumber(number) : 0; }
  // The largest member number in use (not key), 0 when there is no member; O(1), kept by
  // the table's index through every write, undo and load.
  UINT GetLargeNo() const { return Set() ? Set()->Extra().LargestNumber() : 0; }
  UINT GetMembNoByKey(UINT key) const;
  // The numbers of all members, in table order.
  void GetNoList(CUIntArray& numbers) const;
  BOOL GetMembNoListByKey(const CUIntArray& keys, CUIntArray& numbers) const;
  // The members of a story, ascending keys.
  void GetKeyListOfStory(UINT storyKey, CUIntArray& keys) const;
  int GetCountOfStory(UINT storyKey) const;
  // The members whose point lists hold the point.
  void GetKeyListOfPoint(UINT pontKey, CUIntArray& keys) const;
  // The records of the member's points in order, gaps left out; 0 when one is missing.
  BOOL GetPontDList(UINT key, CArray<T_PONT_D>& points, int nOption = 0) const;
  BOOL GetPontDListOfLineType(UINT key, CArray<T_PONT_D>& points) const;
  // The global positions of the member's points in order, gaps left out.
  BOOL GetPontDList3D(UINT key, CPoint3DArray& points, int nOption = 0) const;
  // The line from p1 to p2 (their x, y and z as stored, z from the story's top), an arc
  // about the centre of curve key when it is not 0.
  BOOL GetLineInfo(const T_PONT_D& p1, const T_PONT_D& p2, UINT curveKey, T_LINE_G& line, int nOption = 0) const;
  // The first edge of a member (its first two points and first curve), global.
  BOOL GetLineInfo(const T_MEMB_D& rec, T_LINE_G& line) const;
  // Length of a line member (arcs along the arc), area of an area member's outline (up
  // to its first gap); global geometry.
  BOOL CalcLengthArea(const T_MEMB_D& rec, double& value) const;
  // Centre of the member's points (global).
  BOOL calcCenterMemb(UINT key, T_POINT3D& centre) const;
  // The material, section and thickness key of each member, in order.
  BOOL GetMatlSectThik(const CUIntArray& keys, CUIntArray& matls, CUIntArray& sects, CUIntArray& thiks) const;
  // The material a member is made of: its own; else what its story gives a member of its
  // kind (StoryMatlKind; CClassStor::GetAppliedMatlK: the single material for a concrete
  // member, never for a steel or SRC one). flag 1 own, 2 the story's, 0 none (matl 0,
  // FALSE).
  // The tables given are not needed (the member's database is read). Every window that
  // shows or uses a member's material takes it from here.
  BOOL GetAppliedMatlKey(UINT key, UINT& matl, int& flag, CClassStor* = nullptr, CClassPlan* = nullptr,
                         const T_MCTL_D* = nullptr, CClassSect* = nullptr) const;
  // The kind of CClassStor::GetMatlK that gives a member without a material of its own
  // its story's material: by its section's material kind, a steel section 10, an SRC
  // section 20 for a column and 21 for any other line member, a user-material section
  // none (-1); a concrete member, or one without a section, by its type (1 column, 2 beam
  // and lintel, 3 wall, 4 slab and the other area members, 5 brace and line member, 6
  // secondary beam; -1 for a point).
  int StoryMatlKind(const T_MEMB_D& memb) const;
  // The dead and live load (kN/m^2) on an area member: its own (the assigned data's
  // slab-load flag set: flag 1), else its story's floor loads (T_STOR_D deadLoad and
  // liveLoad: flag 2); FALSE (0, 0, flag 0) for a missing member or story. Every window
  // that shows or uses the loads on a slab takes them from here.
  BOOL GetAppliedSlabLoad(UINT key, double& dead, double& live, int& flag) const;
  // The seismic grade of a member (the codes the grade records store: 101 special grade 1,
  // 201 intensity-9 grade 1, 301 to 304 grades 1 to 4, 306 to 309 intensities 6 to 9; 0
  // none). Its kind decides the codes it takes (SeismicGradeKind, IsSeismicGradeOf): a
  // wall, or by its section's material concrete, steel, steel-reinforced concrete. Its own
  // (flag 1): the grade record of its last link (CClassPrel, CClassLfeg), in the slot its
  // kind reads (T_LFEG_D::SlotOfMatlKind; walls the first), a code its kind does not take
  // reading as none. Else the project's (flag 2): the seismic record the load-design
  // control chooses (CClassSpch when its flag is set, else CClassSsch), its wall grade for
  // a wall and its frame grade for other concrete members; the project names none for
  // steel and steel-reinforced concrete, nor without a load-design control record (flag
  // 0). FALSE for a missing member and for one of no kind (code 0). Every window that
  // shows or uses a member's seismic grade takes it from here.
  BOOL GetAppliedSeismicGrade(UINT key, int& code, int& flag) const;
  enum { GRADE_NONE = 0, GRADE_WALL, GRADE_RC, GRADE_STEEL, GRADE_SRC };
  int SeismicGradeKind(const T_MEMB_D& memb) const;
  static BOOL IsSeismicGradeOf(int kind, int code);
  // The data assigned to the member: its column loads (CClassCmld::UR_CMLD_CMD), then its
  // line loads (CClassLnld::UR_LNLD_CMD), ascending keys; FALSE for a missing member.
  BOOL GetAttrList(UINT key, CArray<CClassStor::T_ATTR_ENTRY>& list) const;
  BOOL IsSteel(UINT key) const;  // the applied material is steel ("S")
  BOOL IsRC(UINT key) const;     // the applied material is concrete ("C")
  // Appends the members of the stories found with the plan polygon: mode 2 those with a
  // point inside it (border included), mode 1 those whose axis or outline crosses the
  // polygon's outline. The last two arguments are not used.
  BOOL GetKeyListWithPolygon2D(CUIntArray& keys, const CPoint2DArray& polygon, const CUIntArray& stories,
                               int nMode, int = 0, void* = nullptr) const;
  // The members that may pass through the plan box (x0, y0)-(x1, y1): those the plan grid
  // holds in the cells it touches (every member for a box of more than about 128 m),
  // ascending; the caller tests the exact geometry. With a story, only its members (0:
  // every story).
  void GetKeyListInPlanBox(double x0, double y0, double x1, double y1, CUIntArray& keys, UINT storyKey = 0) const;
  // The members passing through a global position (within the merge tolerance, 0.001 m):
  // a point of theirs there, or their axis through it. Ascending keys. Reads the plan
  // cells of the stories whose members can reach that level (of every story when more
  // than 32 can).
  BOOL GetMembKeyListByPos3D(const T_POINT3D& pos, CUIntArray& keys) const;

 protected:
  BOOL CheckRecord(const T_MEMB_D& rec) const override;
  std::string GetDamagedField(const T_MEMB_D& rec) const override;
  // The field whose value breaks the member's own rules (a type not known, points that
  // make no line or outline), or NULL.
  static const char* BrokenField(const T_MEMB_D& rec);

 private:
  BOOL PlanPoint(UINT pontKey, T_POINT2D& p) const;
  CMembIndex::PlanSource PlanSource() const;  // needs the point table
  // The stories whose members may come within tol of the global level z, from the kept
  // story tops, the points' z range and how far the stories that members join lie apart;
  // FALSE when too many stories are.
  BOOL StoriesNearLevel(double z, double tol, const CMembIndex::PlanSource& src, std::vector<UINT>& stories) const;
  // How far a member's points' stories lie below and above its own (their tops), kept for
  // the levels and story pairs they were computed from.
  struct Reach {
    const void* stor = nullptr;
    const void* index = nullptr;
    uint64_t levels = 0, pairs = 0;
    double below = 0.0, above = 0.0;
  };
  mutable Reach m_reach;
};

class CDataMemb : public DB_CDataImage<T_MEMB_D> {};
