// The tees a steel-section database offers for the tee of a two-steel section ("RH2T": an
// H with a tee on each face of its web): the database's own profiles of the tee's shape,
// then the tees split from its rolled H profiles. A split tee is an H cut along the middle
// of its web: its depth is half the H's, its flange and web are the H's. It is named after
// its series as the tables name split tees, the H's series letter after "T" and the tee's
// depth by its flange width in mm: "HW200x200" gives "TW100x200", "HM194x150" "TM97x150".
//
// Sizes come in the order of a tee's size titles: depth, flange width, web thickness,
// flange thickness (m).
#pragma once
#include "afx/CArray.h"
#include "afx/CString.h"

class CSectDB;

class CCMSectTeeList {
 public:
  // The tees of database dbName for shape code `shape`, in table order; a shape other than
  // "T" gets the database's own profiles only. A split tee whose name the database already
  // holds is not offered twice.
  static void GetNames(const CSectDB* db, const char* dbName, const char* shape, CStringArray& names);
  // The sizes of a tee the list offers (the database's own, else a split one); FALSE, and
  // the sizes untouched, for a name it does not offer.
  static BOOL GetSizes(const CSectDB* db, const char* dbName, const char* name, double sizes[4]);
  // The name of the tee split from H profile hName of dbName; empty when hName is no H of it.
  static CString SplitName(const char* dbName, const char* hName);
};
