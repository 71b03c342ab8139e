// A size edit of a section page or the thickness editor: an edit with a menu of preset
// texts and a successor (CMenuEditBase). Its owner binds it as a number field
// (CCmdNumberFields), which shows and reads its value; the edit only knows the unit kind
// of its presets.
//   SetSizeList    gives the menu's preset values in internal units; the menu shows them
//                  converted to the current units of the current document ("%g")
#pragma once
#include <span>
#include "uiutil/CMenuEditBase.h"

class CCMSizeEdit : public CMenuEditBase {
 public:
  CCMSizeEdit() = default;

  void SetUnitType(int nKind) { m_nKind = nKind; }
  void SetSizeList(std::span<const double> internal);

 private:
  int m_nKind = 0;
};
