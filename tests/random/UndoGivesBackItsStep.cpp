/*
 * Mirrors the database's undo and redo lists with the units each step changed, and checks each
 * undo or redo against the step it moves. A new step pushes onto the undo list and empties redo.
 * An undo judges the undo list's back and moves it to redo; a redo does the reverse. When the
 * mirrored sizes part from the database's counts, both lists are refilled with unknown steps,
 * which Judge passes over.
 */
#include "UndoGivesBackItsStep.h"

// Reports at most one violation: the first unit, in set order, that the step neither wrote nor
// holds as a whole record. E.g. a step {PDEL 1 iterCount, STLD 3 ""} whose undo changed {PDEL 1
// iterCount, PDEL 1 tol} gives "tol".
void CUndoGivesBackItsStep::Judge(const Step& step, const CChangedUnits& units, const char* what,
                                  std::vector<CViolation>& out) {
  if (!step.known) return;
  for (const CChangedUnit& u : units) {
    if (step.units.count(u)) continue;
    // A record the step added or deleted comes or goes whole, its fields with it.
    if (step.units.count(CChangedUnit(std::get<0>(u), std::get<1>(u), ""))) continue;
    CViolation v;
    v.kind = CViolation::UNDO_BEYOND_STEP;
    v.table = std::get<0>(u);
    v.key = std::get<1>(u);
    v.field = std::get<2>(u);
    v.text = std::string(what) + " changed a value its step did not write";
    out.push_back(v);
    return;
  }
}

void CUndoGivesBackItsStep::Changed(const DB_CDataBase& db, DB_CHANGE_KIND kind, const CChangedUnits& units,
                                    std::vector<CViolation>& out) {
  switch (kind) {
    case DB_CHANGE_STEP:
      m_undo.push_back(Step{true, units});
      m_redo.clear();
      break;
    case DB_CHANGE_UNDO:
      if (!m_undo.empty()) {
        Judge(m_undo.back(), units, "an undo", out);
        m_redo.push_back(std::move(m_undo.back()));
        m_undo.pop_back();
      }
      break;
    case DB_CHANGE_REDO:
      if (!m_redo.empty()) {
        Judge(m_redo.back(), units, "a redo", out);
        m_undo.push_back(std::move(m_redo.back()));
        m_redo.pop_back();
      }
      break;
    case DB_CHANGE_PLAIN: break;
  }
  // Steps the run did not see made (the starting model's, a history cleared): not judged.
  if ((int)m_undo.size() != db.GetUndoCount() || (int)m_redo.size() != db.GetRedoCount()) {
    m_undo.assign((size_t)db.GetUndoCount(), Step{});
    m_redo.assign((size_t)db.GetRedoCount(), Step{});
  }
}
