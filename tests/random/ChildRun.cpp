#include "ChildRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VUR_RANDOM_LEAK_CHECK 1
#endif
#endif

namespace {

// ---- the result through a file: numbers and texts, each text its length then its bytes --

void Put(std::ostream& out, long long n) { out << n << '\n'; }
void Put(std::ostream& out, const std::string& s) { out << s.size() << '\n' << s << '\n'; }

bool Get(std::istream& in, long long& n) {
  std::string line;
  if (!std::getline(in, line)) return false;
  char* end = nullptr;
  n = std::strtoll(line.c_str(), &end, 10);
  return end && *end == '\0' && !line.empty();
}
bool Get(std::istream& in, std::string& s) {
  long long n = 0;
  if (!Get(in, n) || n < 0) return false;
  s.assign((size_t)n, '\0');
  in.read(s.data(), n);
  return in.good() && in.get() == '\n';
}
template <class T>
bool GetInt(std::istream& in, T& v) {
  long long n = 0;
  if (!Get(in, n)) return false;
  v = (T)n;
  return true;
}

constexpr const char* kEnd = "end of result";

void Write(const CRunResult& r, std::ostream& out) {
  Put(out, r.failed);
  Put(out, (long long)r.violation.kind);
  Put(out, r.violation.table);
  Put(out, r.violation.field);
  Put(out, (long long)r.violation.key);
  Put(out, r.violation.target);
  Put(out, r.violation.text);
  Put(out, r.badLine);
  Put(out, (long long)r.known.size());
  for (const auto& [name, example] : r.known) {
    Put(out, name);
    Put(out, example);
  }
  Put(out, r.endedAtKnown);
  Put(out, r.undoSteps);
  Put(out, r.lines);
  Put(out, r.checks);
  Put(out, r.suspects);
  Put(out, r.byReplayWithout);
  std::ostringstream script;
  SaveScript(r.script, script);
  Put(out, script.str());
  Put(out, r.output);
  Put(out, r.report);
  Put(out, std::string(kEnd));
}

bool Read(std::istream& in, CRunResult& r) {
  int kind = 0;
  long long known = 0;
  std::string script, end;
  if (!GetInt(in, r.failed) || !GetInt(in, kind) || !Get(in, r.violation.table) || !Get(in, r.violation.field) ||
      !GetInt(in, r.violation.key) || !Get(in, r.violation.target) || !Get(in, r.violation.text) ||
      !Get(in, r.badLine) || !Get(in, known))
    return false;
  r.violation.kind = (CViolation::Kind)kind;
  for (long long i = 0; i < known; ++i) {
    std::pair<std::string, std::string> k;
    if (!Get(in, k.first) || !Get(in, k.second)) return false;
    r.known.push_back(std::move(k));
  }
  if (!GetInt(in, r.endedAtKnown) || !GetInt(in, r.undoSteps) || !GetInt(in, r.lines) || !GetInt(in, r.checks) ||
      !GetInt(in, r.suspects) || !GetInt(in, r.byReplayWithout) || !Get(in, script) || !Get(in, r.output) ||
      !Get(in, r.report) || !Get(in, end) || end != kEnd)
    return false;
  std::istringstream steps(script);
  return LoadScript(steps, r.script);
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The files of one child: the folder of the run's model file, the parent's pid and a count.
std::string ChildFile(const CRunOptions& o, int n, const char* what) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::path(o.tempPath).parent_path();
  if (dir.empty()) dir = std::filesystem::temp_directory_path(ec);
  return (dir / ("vur-random-child-" + std::to_string(getpid()) + "-" + std::to_string(n) + "." + what)).string();
}

// The first line of a report that says what went wrong.
std::string FirstError(const std::string& report) {
  std::istringstream in(report);
  std::string line;
  while (std::getline(in, line))
    if (line.find("ERROR:") != std::string::npos || line.find("runtime error:") != std::string::npos)
      return line.size() > 300 ? line.substr(0, 300) + "..." : line;
  return std::string();
}

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The child's side: stderr to the report file, no core file, each run's time limited.
void StartChild(const std::string& report) {
  const int fd = open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);  // a stopped run leaves its report, not a core file
}

// The files of one child, and the fork; the child runs body and ends with its exit code.
struct CChild {
  std::string script, result, report;
  int status = 0;

  CChild(const CRunOptions& o) {
    static int count = 0;
    const int n = ++count;
    script = ChildFile(o, n, "script");
    result = ChildFile(o, n, "result");
    report = ChildFile(o, n, "report");
  }
  ~CChild() {
    for (const std::string& f : {script, result, report}) std::remove(f.c_str());
  }
  // False when no child could be made.
  template <class F>
  bool Fork(F body) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      StartChild(report);
      _exit(body());
    }
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
  }
  bool Ended() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
  // The run of o, which the child was in when it stopped.
  CRunResult Stopped(const CRunOptions& o, int seconds) const {
    CRunResult r;
    r.failed = true;
    r.report = ReadFile(report);
    r.violation.kind = CViolation::STOPPED;
    r.violation.field = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM
                            ? "no end within " + std::to_string(seconds) + " s"
                            : CChildRun::WhatStopped(r.report, status);
    r.violation.text = FirstError(r.report);
    if (o.replay) {
      r.script = *o.replay;
    } else {
      std::ifstream steps(script);
      LoadScript(steps, r.script);
    }
    return r;
  }
};

int Seconds(int seconds) { return seconds > 0 ? seconds : EnvInt("VUR_RANDOM_RUN_SECONDS", CChildRun::kSeconds); }
bool InProcess() { return EnvInt("VUR_RANDOM_FORK", 1) == 0; }

}  // namespace

CRunResult CChildRun::RunHere(const CRunOptions& o) {
  CRandomRun run(o);
  return run.Run();
}

std::string CChildRun::WhatStopped(const std::string& report, int status) {
  std::istringstream in(report);
  std::string line, summary;
  while (std::getline(in, line))
    if (size_t at = line.find("SUMMARY: "); at != std::string::npos) summary = line.substr(at + 9);
  if (!summary.empty()) {
    if (summary.find(" leaked in ") != std::string::npos) return summary.substr(0, summary.find(':') + 1) + " memory leaked";
    return summary;
  }
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    const char* name = strsignal(sig);
    return "signal " + std::to_string(sig) + (name ? std::string(" (") + name + ")" : std::string());
  }
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "stopped";
}

CRunResult CChildRun::Run(const CRunOptions& options, int seconds) {
  if (InProcess()) return RunHere(options);
  seconds = Seconds(seconds);
  CChild child(options);
  CRunOptions o = options;
  o.scriptPath = child.script;
  const bool forked = child.Fork([&]() {
    alarm((unsigned)seconds);
    const CRunResult r = RunHere(o);
    std::ofstream f(child.result, std::ios::trunc | std::ios::binary);
    Write(r, f);
    f.flush();
    return f ? 0 : 3;
  });
  if (!forked) return RunHere(options);
  CRunResult r;
  std::ifstream in(child.result, std::ios::binary);
  if (child.Ended() && in && Read(in, r)) return r;
  return child.Stopped(o, seconds);
}

std::string CChildRun::RunAll(const std::vector<CRunOptions>& runs, const std::function<bool(size_t, const CRunResult&)>& each,
                              std::chrono::steady_clock::time_point deadline, int seconds) {
  const auto late = [&]() { return std::chrono::steady_clock::now() >= deadline; };
  if (InProcess()) {
    for (size_t i = 0; i < runs.size() && !late(); ++i)
      if (!each(i, RunHere(runs[i]))) break;
    return std::string();
  }
  seconds = Seconds(seconds);
  std::string leaks;
  for (size_t i = 0; i < runs.size() && !late();) {
    CChild child(runs[i]);
    // The child: the runs from i on, each result appended as it ends, until one fails.
    const bool forked = child.Fork([&]() {
      std::ofstream f(child.result, std::ios::trunc | std::ios::binary);
      for (size_t j = i; j < runs.size() && !late(); ++j) {
        CRunOptions o = runs[j];
        o.scriptPath = child.script;
        alarm((unsigned)seconds);
        const CRunResult r = RunHere(o);
        alarm(0);
        Write(r, f);
        f.flush();
        if (!f) return 3;
        if (r.failed) break;
      }
#ifdef VUR_RANDOM_LEAK_CHECK
      // What the runs leaked, which the end of this process would otherwise never look for.
      if (__lsan_do_recoverable_leak_check()) return 23;
#endif
      return 0;
    });
    if (!forked) {
      if (!each(i, RunHere(runs[i]))) break;
      ++i;
      continue;
    }
    std::ifstream in(child.result, std::ios::binary);
    size_t read = 0;
    bool go = true;
    for (CRunResult r; go && in && Read(in, r); r = CRunResult(), ++read) go = each(i++, r);
    if (!go) break;
    if (child.Ended()) {
      if (read == 0) break;  // the deadline came
      continue;
    }
    if (WIFEXITED(child.status) && WEXITSTATUS(child.status) == 23) {
      leaks += ReadFile(child.report);
      continue;
    }
    // Stopped inside run i.
    if (i < runs.size() && !each(i, child.Stopped(runs[i], seconds))) break;
    ++i;
  }
  return leaks;
}
