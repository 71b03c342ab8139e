#include "ScriptStep.h"

std::string ScenarioWord(const std::string& text) {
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
    out << pad << s.line << '\n';
    if (!s.isBlock) continue;
    WriteScript(s.block, out, indent + 2);
    out << pad << "end\n";
  }
}

int CountSteps(const CScript& script) {
  int n = 0;
  for (const CScriptStep& s : script) n += (s.fixed ? 0 : 1) + CountSteps(s.block);
  return n;
}
