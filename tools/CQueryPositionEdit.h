// A position edit of the query window: a CMouseEdit2 of kind 6 (a position of three
// values) whose pick is written in the current length unit through the coordinate rule of
// a point (CCmdPositionText), and remembered: while the user does not type there, the
// position the query reads is the picked one, every digit, not the rounded text. A typed
// text is read through the same rule. When the unit system changes, the position shows in
// the new length unit (CCmdPositionText::Follow).
#pragma once
#include "common/CCmdPositionText.h"
#include "db/DBUnitsFollow.h"
#include "view/CMouseEdit2.h"

class CQueryPositionEdit : public CMouseEdit2, public IDBUnitsFollower {
 public:
  CQueryPositionEdit();

  const CCmdPositionText& GetPosition() const { return m_pos; }
  void FollowUnits(const CUnitCtrl& before) override { m_pos.Follow(*this, before); }

 protected:
  int PickText(CString& text) const override;

 private:
  // The pick is remembered where the edit is asked for its text (PickText is a query of
  // the base; the text it gives is the one the edit then shows).
  mutable CCmdPositionText m_pos;
};
