// The tees a steel-section database offers for the tee of a two-steel section ("RH2T": an
// H with a tee on each face of its web): the database's tees, the tees split from its
// rolled H's (CSectDB.h), the same list the regular page offers for a tee.
//
// Sizes come in the order of a tee's size titles: depth, flange width, web thickness,
// flange thickness (m).
#pragma once
#include "afx/CArray.h"
#include "afx/CString.h"

class CSectDB;

class CCMSectTeeList {
 public:
  // The profiles of database dbName for shape code `shape`, in table order.
  static void GetNames(const CSectDB* db, const char* dbName, const char* shape, CStringArray& names);
  // The sizes of a tee the list offers; FALSE, and the sizes untouched, for a name it does
  // not offer.
  static BOOL GetSizes(const CSectDB* db, const char* dbName, const char* name, double sizes[4]);
  // The name of the tee split from H profile hName of dbName; empty when hName is no H of it.
  static CString SplitName(const char* dbName, const char* hName);
};
