// An edit bound to a unit kind (SetUnitType; kind 0, a plain number, until set). It shows
// and accepts values in the current units of the current document (CDBDoc::m_pDBDoc) while
// callers pass internal values (kN, m):
//   SetEditUnit(double)   shows the value converted to current units, in the format given
//                         or with up to 10 significant digits (DBUnitText.h);
//   SetEditUnit(int/UINT) shows the whole number as it is ("%d", "%u");
//   GetEditValue(double&) reads the text as a number in current units and gives it in
//                         internal units; GetEditValue(int&/UINT&) a whole number as typed.
//   GetShownValue(double&) as GetEditValue(double&), but while the text is still the one
//                         SetEditUnit(double) wrote, under the same units, it gives the
//                         value SetEditUnit was given, every digit (a dialog's OK then
//                         writes back what it read, not the digits it showed).
// The getters return non-zero when the text is a number (DBUnitText.h); otherwise the value
// becomes 0 and they return 0. Text put in with SetWindowText is taken as the user's, in
// current units: under kN and m (the default system) a stored value written as text reads
// back unchanged; under other units use SetEditUnit, which converts.
//
// When the unit system changes (FollowUnits, db/DBUnitsFollow.h): a text SetEditUnit(double)
// wrote shows that value again in the new units, in its format; a number the user typed
// shows the same quantity in the new units, still the user's (its modify flag set before
// the change notice, so the owner reads the typed quantity there), and the text as typed
// back in the unit it was typed in (db/DB_CTypedQuantity.h); a text that is no number, and
// a plain number (kind 0), stay as they are. The typed quantity is kept whole: while the
// edit shows the text a switch wrote for it, GetEditValue and GetTypedValue give that
// quantity, every digit, however many switches it went through; any other change of the
// text (the user typing, even the same text) forgets it.
#pragma once
#include "afx/CEdit.h"
#include "db/DB_CTypedQuantity.h"
#include "db/DBUnitsFollow.h"

class CEditUnit : public CEdit, public IDBUnitsFollower {
  DECLARE_DYNAMIC(CEditUnit)

 public:
  CEditUnit() = default;

  void SetUnitType(int nKind) { m_nKind = nKind; }
  int GetUnitType() const { return m_nKind; }

  void SetEditUnit(double dValue, const char* pszFormat = nullptr);
  void SetEditUnit(int nValue);
  void SetEditUnit(UINT nValue);
  BOOL GetEditValue(double& dValue) const;
  BOOL GetShownValue(double& dValue) const;
  BOOL GetEditValue(int& nValue) const;
  BOOL GetEditValue(UINT& nValue) const;
  // The typed quantity (internal units) a unit switch showed again, while the edit still
  // shows the text it wrote for it (not finite for one no double holds in internal units);
  // 0 otherwise.
  BOOL GetTypedValue(double& dValue) const;

  void FollowUnits(const CUnitCtrl& before) override;

 private:
  int m_nKind = 0;
  // What SetEditUnit(double) last wrote: the value, its text and the units of that moment.
  BOOL m_bShown = FALSE;
  double m_dShown = 0.0;
  CString m_strShown;
  CString m_strShownUnit;
  CString m_strFormat;  // the format SetEditUnit(double) was given; empty: the default
  // A typed text shown again in other units: the quantity typed.
  DB_CTypedQuantity m_typed;
  BOOL m_bFollowing = FALSE;  // FollowUnits is writing the text

  // A text changed otherwise than by FollowUnits holds no kept quantity any more.
  BOOL OnTextChange(UINT nID);

  DECLARE_MESSAGE_MAP()
};
