/*
 * Returns a position edit's pick as text from the mouse's global coordinates, remembered by the
 * position rule; other kinds use the base's pick.
 */
#include "tools/CQueryPositionEdit.h"

#include "db/CClassPont.h"

CQueryPositionEdit::CQueryPositionEdit() : m_pos(CCmdNumberRule::Of<T_PONT_D>("x")) {}

int CQueryPositionEdit::PickText(CString& text) const {
  if (m_nKind != KIND_POSITION) return CMouseEdit2::PickText(text);
  double ux, uy, uz;
  double g[3];
  if (!GetUcsGcsMousePos(ux, uy, uz, g[0], g[1], g[2])) return 0;
  text = m_pos.Remember(g);
  return 3;
}
