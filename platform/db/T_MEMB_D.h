// A member of the building model and the curve of a curved one.
//
// Member type codes (MembType): 100 point, 101 column, 200 line member, 201 beam, 202 wall,
// 203 lintel, 205 secondary beam, 206 brace, 300 area member, 301 slab, 302 and 305
// further area kinds, 306 stair slab. A line member lists its two end points, an area
// member its outline, first to last; a point key 4294967295 in the list is a gap (an
// outline with an opening), which parts the list of a member of any kind into runs of
// two points or more (three for an area member). A curved member lists one curve key per
// edge (0 for a straight edge).
#pragma once
#include "db/DBField.h"
#include "db/ModelIndex.h"
#include "db/MembType.h"

// The members lie in the record by size, so that no padding comes between them (a model
// holds millions of members); the order of the fields as stored is their declaration's
// (Desc), not this one.
struct T_MEMB_D {
  UINT key = 0;          // kept equal to the table's key
  int type = 0;
  UINT storyKey = 0;
  UINT matlKey = 0;      // own material, 0: the story's for its kind
  UINT sectKey = 0;      // line members
  UINT thikKey = 0;      // area members
  UINT dsgnKey = 0;      // T_MBTP_D key, 0 none
  UINT number = 0;       // the number the user sees; 0 takes the key
  double beta = 0.0;     // degrees
  CUIntArray points;     // first to last; GAP_POINT marks a gap
  CUIntArray curves;     // T_CURV_D keys
  CString name;          // need not be unique nor given

  static constexpr UINT GAP_POINT = 0xFFFFFFFFu;
  static constexpr bool kFreeName = true;
  // Its fields cover every member but the key: journals keep it packed.
  static constexpr bool kPackedImages = true;
  static constexpr bool kConstructedIsInitialized = true;
  void Initialize() { *this = T_MEMB_D(); }
  static const DB_CRecordDesc& Desc();
  using Index = CMembIndex;
};

// The arc of a curved member edge: its centre, global coordinates.
struct T_CURV_D {
  UINT key = 0;
  double cx = 0.0;
  double cy = 0.0;
  double cz = 0.0;

  void Initialize() { *this = T_CURV_D(); }
  static const DB_CRecordDesc& Desc();
};
