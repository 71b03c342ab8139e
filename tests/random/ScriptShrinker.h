// Shrinks the script of a failing run to one that still fails the same way (the same
// violation signature) with as few steps as it can find: it drops runs of steps, halving
// their length down to single steps, inside blocks too, and keeps each drop after which
// the replay still fails, until a whole pass drops nothing or the replays allowed are
// spent. The starting model's steps stay. Each replay runs through the runner given: in
// this process, or in a child process (ChildRun.h) for a run whose process may stop.
#pragma once
#include <functional>
#include <string>
#include "RandomRun.h"

class CScriptShrinker {
 public:
  typedef std::function<CRunResult(const CRunOptions&)> CRunner;

  // base: the failing run's options (its replay is set per try).
  CScriptShrinker(const CRunOptions& base, std::string signature, int maxReplays, CRunner runner = CRunner())
      : m_base(base), m_signature(std::move(signature)), m_left(maxReplays), m_runner(std::move(runner)) {}

  // The shrunk script and the result of its replay (failing as the original did). The
  // failing script is replayed first: when that does not fail alike (the run was not
  // reproducible), it comes back as it was.
  CScript Shrink(const CScript& failing, CRunResult& last);
  bool Reproduced() const { return m_reproduced; }
  int ReplaysMade() const { return m_made; }

 private:
  bool Fails(const CScript& script);
  bool ShrinkList(CScript& root, CScript& list);

  CRunOptions m_base;
  std::string m_signature;
  int m_left;
  int m_made = 0;
  bool m_reproduced = false;
  CRunResult m_last;
  CRunner m_runner;  // empty: in this process
};
