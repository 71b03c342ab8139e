// A change of the unit system, told to every window that shows values in the current
// units. The user switches units through the application's command; the document then
// changes its unit control and tells its views and windows (CDBDoc::ChangeUnitSystem):
// UpdateAllViews with DB_HINT_UNITS_CHANGED and a T_UNITS_HINT holding the units before.
// Each dialog hears it through its dialog base (ui/CInternationalDlg.h), which hands it to
// the controls that follow units by themselves (IDBUnitsFollower) and then to the dialog's
// own step.
#pragma once
#include "afx/CObject.h"
#include "db/CUnitCtrl.h"

// The hint object of DB_HINT_UNITS_CHANGED: the unit system in force before the change.
class T_UNITS_HINT : public CObject {
 public:
  CUnitCtrl before;
};

// A control or window that shows values in the current units and shows them again when
// they change: FollowUnits(before), before the units its texts were in. Calling it again
// with the same before after the texts followed changes nothing more: a text the user
// typed is converted once.
class IDBUnitsFollower {
 public:
  virtual ~IDBUnitsFollower() = default;
  virtual void FollowUnits(const CUnitCtrl& before) = 0;
};
