// Runs of the random user in child processes (fork), so that a run the sanitizers stop
// ends only its child, never the soak or the test that runs it.
//
// A child runs the options given as CRandomRun does, one after another (RunAll: a child's
// first run is slowed by the copying of what it writes, the next ones are not), writing each
// run's script down before each step it draws (CRunOptions::scriptPath), and hands each
// run's result to the parent through a file; it ends at the first run that fails, and a
// new child goes on with the runs after it. A child that stops inside a run - the
// sanitizers aborted it, a signal killed it, or the run had not ended when its time ran
// out - hands that run back as failed: the violation STOPPED, whose field tells what
// stopped it (the sanitizer report's SUMMARY line, else the signal or exit status, or the
// time), with the script it had reached and what it printed to stderr
// (CRunResult::report). Such a run is shrunk as any other, each replay in a child of its
// own (Run, Runner). At its end a child looks for what its runs leaked.
//
// The seconds a run may take: kSeconds, or VUR_RANDOM_RUN_SECONDS. VUR_RANDOM_FORK=0 runs in
// this process instead (under a debugger).
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>
#include "RandomRun.h"

class CChildRun {
 public:
  static constexpr int kSeconds = 300;

  // The runs, in order, in child processes; each(i, result) takes each run's result in this
  // process, and ends the runs when it returns false. No run starts after the deadline.
  // What the children's leak checks reported ("" none). seconds 0: the default.
  static std::string RunAll(const std::vector<CRunOptions>& runs,
                            const std::function<bool(size_t, const CRunResult&)>& each,
                            std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max(),
                            int seconds = 0);
  // One run in a child process of its own.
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
