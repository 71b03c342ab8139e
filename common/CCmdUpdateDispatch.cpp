#include "common/CCmdUpdateDispatch.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include "common/CCmdHeldChoice.h"
#include "common/CCmdInput.h"

int CCmdUpdateDispatch::ClassIndex(UINT classId) const {
  for (size_t i = 0; i < m_classes.size(); ++i)
    if (m_classes[i] == classId) return (int)i;
  return -1;
}

uint64_t CCmdUpdateDispatch::Mask(const Tables& classIds) {
  uint64_t mask = 0;
  for (UINT id : classIds) {
    int i = ClassIndex(id);
    if (i < 0 && m_classes.size() < 63) {
      m_classes.push_back(id);
      i = (int)m_classes.size() - 1;
    }
    if (i >= 0) mask |= uint64_t(1) << i;
  }
  return mask;
}

void CCmdUpdateDispatch::Add(Mirror mirror) {
  m_followed |= mirror.mask;
  m_mirrors.push_back(std::move(mirror));
}

void CCmdUpdateDispatch::AddMirror(const Tables& classIds, ICmdUpdateMirror* mirror, Refresh after) {
  Add({Mask(classIds), mirror, {}, std::move(after)});
}

void CCmdUpdateDispatch::AddMirror(EveryTable, ICmdUpdateMirror* mirror, Refresh after) {
  Add({~uint64_t(0), mirror, {}, std::move(after)});
}

void CCmdUpdateDispatch::AddMirror(const Tables& classIds, Refresh refresh) {
  Add({Mask(classIds), nullptr, {}, std::move(refresh)});
}

void CCmdUpdateDispatch::AddMirror(EveryTable, Refresh refresh) { Add({~uint64_t(0), nullptr, {}, std::move(refresh)}); }

void CCmdUpdateDispatch::AddMirror(const Tables& classIds, Entry entry, Refresh after) {
  Add({Mask(classIds), nullptr, std::move(entry), std::move(after)});
}

int CCmdUpdateDispatch::Dispatch(const DB_CDataBase& db) {
  if ((m_mirrors.empty() && m_inputs.empty() && m_choices.empty()) || !db.HasUpdateRecords()) return 0;
  for (CCmdInput* input : m_inputs) input->BeginShowing();
  for (const Held& h : m_choices)
    if (h.take) h.take();
  // Whether each mirror met an entry of its tables (a replaying mirror's replay begun then),
  // on the stack for a window's few mirrors: a grid replaying on its own allocates nothing.
  const size_t count = m_mirrors.size();
  bool few[16];
  std::unique_ptr<bool[]> many;
  bool* met = count <= std::size(few) ? few : (many = std::make_unique<bool[]>(count)).get();
  std::fill(met, met + count, false);
  // Plain mirrors only: the walk ends once each has met an entry (the rest of a long list
  // would tell them nothing more).
  bool perEntry = !m_inputs.empty() || !m_choices.empty();
  for (const Mirror& mirror : m_mirrors) perEntry = perEntry || mirror.replay || mirror.entry;
  size_t unmet = m_mirrors.size();
  // The tables' bit of the last entry's table: a run of one table's entries looks it up once.
  bool known = false;
  UINT lastClass = 0;
  uint64_t lastBit = 0;
  POSITION pos = db.GetFirstUpdatePosition();
  while (const DB_CUpdateRecord* u = db.GetNextUpdate(pos)) {
    for (CCmdInput* input : m_inputs) input->Follow(db, *u);
    for (const Held& h : m_choices) h.choice->Follow(db, *u);
    if (!known || u->m_nClassID != lastClass) {
      const int i = ClassIndex(u->m_nClassID);
      known = true;
      lastClass = u->m_nClassID;
      lastBit = i < 0 ? kOtherTables : uint64_t(1) << i;
    }
    if (!(lastBit & m_followed)) continue;
    for (size_t m = 0; m < m_mirrors.size(); ++m) {
      Mirror& mirror = m_mirrors[m];
      if (!(mirror.mask & lastBit)) continue;
      const bool first = !met[m];
      if (first) {
        met[m] = true;
        --unmet;
      }
      if (mirror.entry) mirror.entry(db, *u);
      if (!mirror.replay) continue;
      if (first) mirror.replay->BeginReplay(db);
      mirror.replay->ReplayEntry(db, *u);
    }
    if (!perEntry && !unmet) break;
  }
  int n = 0;
  for (size_t m = 0; m < count; ++m) {
    if (!met[m]) continue;
    if (m_mirrors[m].replay) m_mirrors[m].replay->EndReplay(db);
    if (m_mirrors[m].refresh) m_mirrors[m].refresh();
    ++n;
  }
  for (CCmdInput* input : m_inputs) input->EndShowing();
  return n;
}
