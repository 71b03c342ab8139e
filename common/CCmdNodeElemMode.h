// The working model of the selection, query and activation windows. Mode 1, the analysis
// model (nodes and elements): the current document is in post-processing, or the current
// model view shows the 3D analysis model; otherwise mode 0, the building model (points and
// members). GetCurrentDB gives a mode's database: mode 0 the document's model database;
// mode 1 the analysis database (GetDBPre3D in pre-processing, GetDBPost in
// post-processing). Both change nothing; NULL without a current document.
//
// The shown model's selection, in the building model's keys (nodes and elements stand
// under the keys of the points and members they come from): GetShownSelection gives the
// points and members the current view shows selected - mode 0 the model's selection, mode
// 1 the analysis model's selected nodes and elements that name a point or member of the
// building model (one made for the analysis alone names none). SelectShown makes the shown
// model's selection exactly those points and members (mode 1: the nodes and elements
// under their keys), leaving out keys it does not hold. Both 0 without a document.
#pragma once
#include "afx/AfxTypes.h"
#include "afx/CArray.h"

class DB_CDataBase;

class CCmdNodeElemMode {
 public:
  enum : int { MODE_BUILDING = 0, MODE_ANALYSIS = 1 };
  static int IsNodeElemMode();
  static DB_CDataBase* GetCurrentDB(int nMode);
  static int GetShownSelection(CUIntArray& points, CUIntArray& members);
  static int SelectShown(const CUIntArray& points, const CUIntArray& members);
};
