// A run of the random user in a child process of its own (fork), so that a run the
// sanitizers stop ends only its child, never the soak or the test that runs it.
//
// The child runs the options given as CRandomRun does, writing its script down before each
// step it draws (CRunOptions::scriptPath), and hands its result to the parent through a
// file. A child that does not hand one over - the sanitizers aborted it, a signal killed it,
// or it had not ended when its time ran out - comes back as a failed run: the violation
// STOPPED, whose field tells what stopped it (the sanitizer report's SUMMARY line, else the
// signal or exit status, or the time), the script it had reached, and what it printed to
// stderr (CRunResult::report). Such a run is shrunk as any other, each replay in a child of
// its own (Runner).
//
// The seconds a run may take: kSeconds, or VUR_RANDOM_RUN_SECONDS. VUR_RANDOM_FORK=0 runs in
// this process instead (under a debugger).
#pragma once
#include <functional>
#include <string>
#include "RandomRun.h"

class CChildRun {
 public:
  static constexpr int kSeconds = 300;

  // The run of o, in a child process unless VUR_RANDOM_FORK=0; seconds 0: the default.
  static CRunResult Run(const CRunOptions& o, int seconds = 0);
  // The same run in this process.
  static CRunResult RunHere(const CRunOptions& o);
  // Run as a function the shrinker takes.
  static std::function<CRunResult(const CRunOptions&)> Runner() {
    return [](const CRunOptions& o) { return Run(o); };
  }
  // What stopped a child: the report's SUMMARY line (without "SUMMARY: ") when it has one,
  // else the signal that killed it or its exit status. A leak's count of bytes is left
  // out, so that a shorter script that leaks less fails alike.
  static std::string WhatStopped(const std::string& report, int waitStatus);
};
