/*
 * Take settles any live choice, then adopts a choice other than the one left.
 */
#include "common/CCmdKeyChoice.h"

void CCmdKeyChoice::Take(const std::vector<UINT>& now) {
  Settle();
  if (now != m_left) m_chosen = now;
}
