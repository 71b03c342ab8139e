#include "host/CScenarioRunner.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include "db/CMembDataCtrl.h"
#include "host/CHostApp.h"
#include "host/CHostSession.h"
#include "host/CScenarioCommands.h"
#include "host/ScenarioNames.h"

namespace {

CScenarioStatus At(CScenarioStatus s, const CString& file, int lineNo, const CString& text) {
  s.m_strFile = file;
  s.m_nLine = lineNo;
  s.m_strLine = text;
  return s;
}

CString TrimmedLine(const std::string& raw) {
  CString t(raw);
  t.Trim();
  return t;
}

// One physical line parsed: words resolved, command found, argument count checked.
CScenarioStatus ParseLine(const CString& file, int lineNo, const std::string& raw,
                          CHostStrings& strings, CScenarioLine& line) {
  line.m_strFile = file;
  line.m_nLine = lineNo;
  line.m_strText = TrimmedLine(raw);
  CString error;
  int code = 0;
  if (!CScenarioLexer::Split(CString(raw), line.m_words, error, &code))
    return At(CScenarioStatus::Bad(error), file, lineNo, line.m_strText);
  line.m_strText = TrimmedLine(raw.substr(0, (size_t)code));
  for (CScenarioWord& w : line.m_words)
    if (w.IsKey()) w.m_strText = strings.Resolve(w.m_strKey);
  if (line.m_words.empty() || line.m_words[0].Is("end")) return CScenarioStatus::Ok();
  line.m_pCommand = CScenarioCommands::Find(line.m_words, line.m_nNameWords);
  if (!line.m_pCommand) {
    CString why;
    why.Format("unknown command %s", (LPCTSTR)line.m_words[0].m_strText);
    return At(CScenarioStatus::Bad(why), file, lineNo, line.m_strText);
  }
  const CScenarioCommand& c = *line.m_pCommand;
  for (size_t i = (size_t)line.m_nNameWords; i < line.m_words.size(); ++i) {
    CScenarioWord& w = line.m_words[i];
    CString unknown;
    if (!w.m_bQuoted && !w.IsKey() && !HostResolveIdNames(w.m_strText, unknown))
      return At(CScenarioStatus::Bad("unknown name " + unknown), file, lineNo, line.m_strText);
  }
  int args = (int)line.m_words.size() - line.m_nNameWords;
  if (args < c.m_nMinArgs || (c.m_nMaxArgs >= 0 && args > c.m_nMaxArgs)) {
    CString why;
    why.Format("wrong number of arguments: %s %s", (LPCTSTR)c.m_strName, (LPCTSTR)c.m_strUsage);
    why.TrimRight();
    return At(CScenarioStatus::Bad(why), file, lineNo, line.m_strText);
  }
  return CScenarioStatus::Ok();
}

// How deep files may include one another: deeper is taken for a file that includes itself.
constexpr int kMaxIncludeDepth = 16;

BOOL IsInclude(const CScenarioLine& line) {
  return line.m_pCommand && line.m_nNameWords == 1 && line.m_pCommand->m_strName == "include";
}

BOOL ReadText(const std::string& path, CString& text) {
  std::ifstream f(path, std::ios::binary);
  std::error_code ec;
  if (!f || std::filesystem::is_directory(path, ec)) return FALSE;  // a directory opens, reads nothing
  std::ostringstream all;
  all << f.rdbuf();
  text = CString(all.str());
  return TRUE;
}

}  // namespace

CScenarioStatus CScenarioRunner::Parse(const CString& file, const CString& text,
                                       CHostStrings& strings, CScenarioBlock& lines) {
  return ParseNested(file, text, strings, lines, 0);
}

CScenarioStatus CScenarioRunner::ParseInclude(const CScenarioLine& line, CHostStrings& strings,
                                              CScenarioBlock& lines, int depth) {
  const CString& name = line.m_words[(size_t)line.m_nNameWords].m_strText;
  if (depth >= kMaxIncludeDepth)
    return At(CScenarioStatus::Bad("includes nested too deeply"), line.m_strFile, line.m_nLine, line.m_strText);
  // A path is taken from the directory of the file that names it; -e lines and the quick
  // start name no directory, so theirs is the working directory.
  const std::filesystem::path path =
      std::filesystem::path(line.m_strFile.str()).parent_path() / std::filesystem::path(name.str());
  // Only a regular file: a device or a pipe named by a stray line could read forever.
  std::error_code ec;
  CString text;
  if (!std::filesystem::is_regular_file(path, ec) || !ReadText(path.string(), text))
    return At(CScenarioStatus::Bad("cannot read " + CString(path.string())), line.m_strFile, line.m_nLine,
              line.m_strText);
  return ParseNested(CString(path.string()), text, strings, lines, depth + 1);
}

CScenarioStatus CScenarioRunner::ParseNested(const CString& file, const CString& text, CHostStrings& strings,
                                             CScenarioBlock& lines, int depth) {
  lines.clear();
  // Open blocks: the innermost last; lines go into the innermost open block's m_block.
  std::vector<CScenarioLine*> open;
  // A byte order mark some editors put before UTF-8 text is no part of the first line.
  const std::string& all = text.str();
  std::istringstream in(all.compare(0, 3, "\xEF\xBB\xBF") == 0 ? all.substr(3) : all);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    CScenarioLine line;
    CScenarioStatus s = ParseLine(file, lineNo, raw, strings, line);
    if (!s.IsOk()) return s;
    if (line.m_words.empty()) continue;
    if (!line.m_pCommand) {  // `end`
      if (line.m_words.size() != 1)
        return At(CScenarioStatus::Bad("end takes no arguments"), file, lineNo, line.m_strText);
      if (open.empty())
        return At(CScenarioStatus::Bad("end without a block"), file, lineNo, line.m_strText);
      open.pop_back();
      continue;
    }
    CScenarioBlock& into = open.empty() ? lines : open.back()->m_block;
    if (IsInclude(line)) {
      // The included file's lines stand in the include's place, in the block it stands in.
      CScenarioBlock included;
      s = ParseInclude(line, strings, included, depth);
      if (!s.IsOk()) return s;
      for (CScenarioLine& l : included) into.push_back(std::move(l));
      continue;
    }
    into.push_back(std::move(line));
    if (into.back().m_pCommand->m_bBlock) open.push_back(&into.back());
  }
  if (!open.empty()) {
    const CScenarioLine& l = *open.back();
    return At(CScenarioStatus::Bad("block without end"), file, l.m_nLine, l.m_strText);
  }
  return CScenarioStatus::Ok();
}

CScenarioStatus CScenarioRunner::RunLine(CHostSession& session, const CScenarioLine& line) {
  if (m_bVerbose) session.Out() << "> " << line.m_strText.str() << '\n';
  CScenarioContext ctx(session, line);
  CScenarioStatus s = line.m_pCommand->m_handler(ctx);
  if (!s.IsOk() && s.m_nLine == 0) s = At(s, line.m_strFile, line.m_nLine, line.m_strText);
  if (s.IsOk() && session.HasPendingStatus()) s = session.TakePendingStatus();
  return s;
}

CScenarioStatus CScenarioRunner::RunLines(CHostSession& session, const CScenarioBlock& lines) {
  for (const CScenarioLine& line : lines) {
    CScenarioStatus s = RunLine(session, line);
    if (!s.IsOk()) return s;
  }
  return CScenarioStatus::Ok();
}

// A host and its session, alive from one text to the next.
// The session ends before the output is let go: what closing its windows prints is still
// printed.
struct CScenarioRunner::CKeptHost {
  CKeptHost(std::ostream& out, CScenarioRunner& runner)
      : session(std::make_unique<CHostSession>(app, out, runner)) {
    app.SetOutput(&out);
  }
  ~CKeptHost() {
    session.reset();
    app.SetOutput(nullptr);
  }
  CHostApp app;
  std::unique_ptr<CHostSession> session;
};

CScenarioStatus CScenarioRunner::RunTextOn(std::unique_ptr<CKeptHost>& host, const CString& file,
                                           const CString& text, std::ostream& out) {
  if (!host) host = std::make_unique<CKeptHost>(out, *this);
  CScenarioBlock lines;
  CScenarioStatus s = Parse(file, text, host->app.GetStrings(), lines);
  if (s.IsOk()) {
    s = RunLines(*host->session, lines);
    if (s.IsOk()) s = host->session->GetWriteFailure();
  }
  if (!s.IsOk()) Report(s, out);
  out.flush();
  return s;
}

CScenarioStatus CScenarioRunner::RunText(const CString& file, const CString& text,
                                         std::ostream& out) {
  std::unique_ptr<CKeptHost> host;
  return RunTextOn(host, file, text, out);
}

CScenarioStatus CScenarioRunner::ReadFile(const CString& path, CString& text, std::ostream& out) {
  if (!ReadText(path.str(), text)) {
    CScenarioStatus s = At(CScenarioStatus::Bad("cannot read the file"), path, 0, "");
    Report(s, out);
    return s;
  }
  return CScenarioStatus::Ok();
}

CScenarioStatus CScenarioRunner::RunFile(const CString& path, std::ostream& out) {
  CString text;
  CScenarioStatus s = ReadFile(path, text, out);
  return s.IsOk() ? RunText(path, text, out) : s;
}

CScenarioStatus CScenarioRunner::RunFilesThenLines(const std::vector<CString>& files, const CString* pLines,
                                                   std::ostream& out) {
  std::unique_ptr<CKeptHost> host;
  CScenarioStatus s;
  for (const CString& path : files) {
    host.reset();  // each file starts on a fresh host, counting its own attribute calls
    CMembDataCtrl::ClearCalls();
    CString text;
    s = ReadFile(path, text, out);
    if (s.IsOk()) s = RunTextOn(host, path, text, out);
    if (!s.IsOk()) return s;
  }
  if (pLines) s = RunTextOn(host, "-e", *pLines, out);
  return s;
}

void CScenarioRunner::Report(const CScenarioStatus& s, std::ostream& out) {
  if (s.IsOk()) return;
  BOOL failed = s.GetKind() == CScenarioStatus::failed;
  out << s.m_strFile.str() << ':' << s.m_nLine << ": ";
  if (s.IsWriteFailure()) {
    out << "could not write: " << s.m_strLine.str() << '\n' << "  cannot write " << s.GetText().str() << '\n';
    return;
  }
  out << (failed ? "expect failed: " : "cannot understand: ") << s.m_strLine.str() << '\n'
      << (failed ? "  found: " : "  ") << s.GetText().str() << '\n';
}
