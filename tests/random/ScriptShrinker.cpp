/*
 * Replays candidate scripts and drops unfixed steps in chunks that halve in size, keeping a drop
 * whenever the replay still gives the original signature. Fails uses up the replay budget and
 * keeps the last matching result, which Shrink hands back.
 */
#include "ScriptShrinker.h"

#include <iterator>
#include <vector>

bool CScriptShrinker::Fails(const CScript& script) {
  // Once the budget is spent every try counts as passing, so nothing more is dropped and every
  // loop stops.
  if (m_left <= 0) return false;
  --m_left;
  ++m_made;
  CRunOptions o = m_base;
  o.replay = &script;
  CRunResult r = m_runner ? m_runner(o) : CRandomRun(o).Run();
  if (r.Signature() != m_signature) return false;
  m_last = std::move(r);
  return true;
}

bool CScriptShrinker::ShrinkList(CScript& root, CScript& list) {
  bool dropped = false;
  std::vector<CScript::iterator> steps;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (!it->fixed) steps.push_back(it);
  for (size_t chunk = steps.size() / 2; chunk >= 1 && m_left > 0; chunk /= 2) {
    for (size_t i = 0; i + chunk <= steps.size() && m_left > 0;) {
      // Take steps[i .. i + chunk) out (they follow one another among the unfixed ones; a
      // fixed step between them stays).
      CScript out;
      std::vector<CScript::iterator> next;  // where each goes back
      for (size_t k = i; k < i + chunk; ++k) {
        next.push_back(std::next(steps[k]));
        // Splicing moves the node without invalidating the other iterators; next[k] records the
        // node each step must go back in front of.
        out.splice(out.end(), list, steps[k]);
      }
      if (Fails(root)) {
        steps.erase(steps.begin() + (long)i, steps.begin() + (long)(i + chunk));
        dropped = true;
        continue;
      }
      // Restoring from the last step backwards means each step's saved successor is already back
      // in the list (or was never taken) when it is reinserted.
      for (size_t k = chunk; k-- > 0;) list.splice(next[k], out, std::prev(out.end()));
      i += chunk;
    }
    if (chunk == 1) break;
  }
  for (CScriptStep& s : list)
    if (s.isBlock && ShrinkList(root, s.block)) dropped = true;
  return dropped;
}

CScript CScriptShrinker::Shrink(const CScript& failing, CRunResult& last) {
  CScript script = failing;
  m_reproduced = Fails(script);
  // Each pass that dropped something starts another pass, because a drop can let earlier tries
  // succeed.
  while (m_reproduced && m_left > 0 && ShrinkList(script, script)) {
  }
  last = m_last;
  return script;
}
