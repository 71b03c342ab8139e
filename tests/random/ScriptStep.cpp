/*
 * Turns scripts into cmdhost text and into a one-line-per-step data form, and reads that form
 * back. WriteScript prints the lines and indented blocks. SaveScript and LoadScript carry each
 * step's depth and marks, so that nesting survives the round trip.
 */
#include "ScriptStep.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

std::string ScenarioWord(const std::string& text) {
  // Empty text, text starting with '#' and text starting with "key:" are quoted even with no
  // special byte, so "key:x" comes out as "\"key:x\"".
  bool plain = !text.empty() && text[0] != '#' && text.compare(0, 4, "key:") != 0;
  for (char c : text)
    if ((unsigned char)c <= ' ' || c == '"' || c == '\\' || c == 0x7f) plain = false;
  if (plain) return text;
  std::string q = "\"";
  for (char c : text) {
    switch (c) {
      case '"': q += "\\\""; break;
      case '\\': q += "\\\\"; break;
      case '\t': q += "\\t"; break;
      case '\n': q += "\\n"; break;
      default: q += c;
    }
  }
  return q + "\"";
}

void WriteScript(const CScript& script, std::ostream& out, int indent) {
  const std::string pad((size_t)indent, ' ');
  for (const CScriptStep& s : script) {
    // Using at <= size prints an empty line once, and a line ending in '\n' gives a trailing empty
    // line.
    for (size_t at = 0; at <= s.line.size();) {  // a disturbance's lines each indented
      const size_t end = std::min(s.line.find('\n', at), s.line.size());
      out << pad << s.line.substr(at, end - at) << '\n';
      at = end + 1;
    }
    if (!s.isBlock) continue;
    WriteScript(s.block, out, indent + 2);
    out << pad << "end\n";
  }
}

int CountSteps(const CScript& script) {
  int n = 0;
  // A fixed block line adds nothing, but the unfixed steps inside it still count.
  for (const CScriptStep& s : script) n += (s.fixed ? 0 : 1) + CountSteps(s.block);
  return n;
}

void SaveScript(const CScript& script, std::ostream& out, int depth) {
  for (const CScriptStep& s : script) {
    std::string marks = std::string(s.isBlock ? "B" : "") + (s.fixed ? "F" : "") + (s.disturbance ? "D" : "");
    out << depth << ' ' << (marks.empty() ? "-" : marks) << ' ';
    for (char c : s.line) {
      if (c == '\\') out << "\\\\";
      else if (c == '\n') out << "\\n";
      else out << c;
    }
    out << '\n';
    if (s.isBlock) SaveScript(s.block, out, depth + 1);
  }
}

bool LoadScript(std::istream& in, CScript& script) {
  script.clear();
  std::vector<CScript*> open{&script};  // the list of each depth
  std::string text;
  while (std::getline(in, text)) {
    // A last line with no line break sets eof and is dropped, as a child cut off mid-write would
    // leave it.
    if (in.eof()) break;  // no line break after it: cut short
    const size_t a = text.find(' '), b = a == std::string::npos ? a : text.find(' ', a + 1);
    if (b == std::string::npos) return false;
    const int depth = std::atoi(text.substr(0, a).c_str());
    const std::string marks = text.substr(a + 1, b - a - 1);
    // A step may be at most one deeper than the last open block; the resize closes the blocks
    // deeper than it.
    if (depth < 0 || (size_t)depth >= open.size()) return false;
    open.resize((size_t)depth + 1);
    CScriptStep step;
    step.isBlock = marks.find('B') != std::string::npos;
    step.fixed = marks.find('F') != std::string::npos;
    step.disturbance = marks.find('D') != std::string::npos;
    for (size_t i = b + 1; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) {
        // "\n" becomes a line break and a backslash before any other byte yields that byte; a lone
        // trailing backslash stays.
        step.line += text[++i] == 'n' ? '\n' : text[i];
        continue;
      }
      step.line += text[i];
    }
    CScript& list = *open.back();
    list.push_back(std::move(step));
    // A pointer into a std::list element stays valid as later steps are appended, so the block can
    // be filled afterwards.
    if (list.back().isBlock) open.push_back(&list.back().block);
  }
  return true;
}
