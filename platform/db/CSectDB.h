// The steel-section database: named lists of rolled profiles with their dimensions,
// radii and published properties.
//
// One database, "GB-YB05", holds Chinese hot-rolled profiles: wide, medium and narrow
// flange H sections ("HW100x100", "HM194x150", "HN200x100"; shape "H"), channels
// ("C10", "C14a"; shape "C", flange slope 1:10) and equal angles ("L50x5"; shape "L").
// Three more shapes are made from these, so that every shape with profiles is offered:
// - tees ("T") split from the rolled H's: an H cut along the middle of its web, its depth
//   half the H's, its flange, web and root radius the H's; named after the series as the
//   tables name split tees, "T" and the H's series letter, then the depth by the flange
//   width in mm: "HW200x200" gives "TW100x200", "HM194x150" "TM97x150";
// - double angles ("2L") and double channels ("2C"): two of a single profile back to back,
//   named "2" and the single's name ("2L50x5", "2C10"). The profile gives the single's four
//   sizes; the gap between the backs (the fifth size, "c") is the user's.
// Profile sizes go into a shape's dSize (m) in the order of the regular shape's size
// titles: H and C: h, b, tw, t, b, t (both flanges given, so B2 = B1); T: h, b, tw, t;
// L: b, b, t, t; 2L and 2C: the single's first four. The profile's iFabType is 2 (rolled).
//
// Properties of a database profile: the published area and second moments and (channels,
// angles) centroid distance, the elastic moduli and radii of gyration that follow from
// them; the others are computed from the rolled geometry: the outline with root radius r
// rounding the web-to-flange corners, toe radius r1 rounding the inner toes of channels
// and angles, and the 1:10 inner slope of channel flanges (t measured halfway along the
// flange outstand). A split tee has half its H's published area and second moment about
// the web; its moment about the flange axis comes from its rolled outline. A pair has
// twice its single's area and moment about the axis along the backs' edges, and, about
// the axis between the backs, twice the single's own moment plus its area times the
// square of its centroid's distance from that axis (z0 + c / 2).
//
// Costs: the profiles are static data; lookups by name take O(log n) through an index
// built once, listing a shape walks only that shape's profiles.
#pragma once
#include "afx/CArray.h"
#include "afx/CString.h"
#include "db/SectGeom.h"
#include "db/SectRecord.h"

// One stored profile; lengths in mm, areas cm2, second moments cm4, centroid distances
// cm, as the tables print them. A property of 0 is not published: the rolled geometry
// gives it.
struct SectProfile {
  const char* name;
  const char* shape;  // "H", "C", "L"; "T" for a tee split from an H
  double h, b, tw, tf, r, r1;
  double A, Ix, Iy;
  double z0;  // channels and angles: centroid from the back of the web or leg; else 0
};

class CSectDB {
 public:
  static const char* const kDBName;  // "GB-YB05"

  // The database holds no state of its own: one shared object serves every document
  // (what CDBDoc::GetSectDB should hand out).
  static CSectDB* GetDefault();

  void GetDBNameList(CStringArray& names) const;
  // Profiles of one shape code in a database, in table order (tees in the order of
  // their H's, pairs in the order of their singles).
  void GetSectNameList(const char* dbName, const char* shape, CStringArray& names) const;
  // Whether some database offers profiles of this shape code: a page offers its
  // database choice for the shapes this accepts only.
  BOOL HasProfiles(const char* shape) const;
  // Sizes (m) and iFabType of a profile into a shape; also its database and profile
  // names. Non-zero when the profile exists.
  BOOL GetSectData(const char* dbName, const char* sectName, T_SECT_SECTBASE_D& base) const;
  // CSectUtil::CalcSectData (database profiles take their published properties).
  BOOL CalcSectData(T_SECT_D& sect) const;

  // How many of a shape's sizes its profile gives (the others stay the user's): 4 for a
  // pair, every size for the other shapes.
  static int ProfileSizeCount(const char* shape);

  // A stored profile (H, C, L or a split tee) by name; null for none (pairs are no
  // stored profile: GetSectData names them).
  static const SectProfile* FindProfile(const char* dbName, const char* sectName);
  // The profiles of the table (H, C and L; no split tees).
  static const SectProfile* Profiles(int& count);
  // The tees split from the table's H's, in the order of their H's.
  static const SectProfile* SplitTees(int& count);
  // The name of the tee split from H profile hName of dbName; empty when hName is no H of it.
  static CString SplitTeeName(const char* dbName, const char* hName);
  // Properties of a profile from its rolled geometry alone (no published values).
  static BOOL CalcRolled(const SectProfile& p, T_SECT_STIFFNESS& st, T_SECT_DESIGN& de);
  // The area, centroid and second moments of a profile's rolled outline alone (section
  // frame), without the formula properties: what checks a row of the table, cheaply.
  static BOOL RolledGeometry(const SectProfile& p, SectGeomProps& g);
  // The stored profile that a shape names: base's database and profile names, a profile
  // of this shape code (a pair: its single), and the profile's sizes in base's first n
  // sizes (at most the sizes the profile gives). Null otherwise.
  static const SectProfile* NamedProfile(const CString& shape, const T_SECT_SECTBASE_D& base,
                                         int n);
  // The rolled outline (outline frame, box from (0, 0), the sharp shape's formula
  // properties) of the profile base names (NamedProfile); FALSE when it names none. A
  // profile used inside another section keeps its radii this way.
  static BOOL RolledOutline(const CString& shape, const T_SECT_SECTBASE_D& base, int n,
                            SectModel& m);
  // When base names a stored profile of this shape whose sizes it holds (all the sizes
  // the profile gives), replaces its properties by the profile's (published where
  // published, else rolled geometry).
  static BOOL ApplyPublished(const CString& shape, T_SECT_SECTBASE_D& base);
};
