#include "grid/GXClipboard.h"

namespace {
CString& Board() {
  static CString s_text;
  return s_text;
}
}  // namespace

void CGXClipboard::SetText(const CString& text) { Board() = text; }
const CString& CGXClipboard::GetText() { return Board(); }
void CGXClipboard::Empty() { Board().Empty(); }
BOOL CGXClipboard::IsEmpty() { return Board().IsEmpty(); }

std::vector<std::vector<CString>> CGXClipboard::Split(const CString& text) {
  std::vector<std::vector<CString>> rows;
  const std::string& s = text.str();
  const size_t n = s.size();
  if (n == 0) return rows;
  std::vector<CString> cells;
  size_t i = 0;
  while (true) {
    std::string cell;
    size_t end = i;  // where the cell's separator (tab, line end) or the text's end stands
    bool quoted = false;
    if (i < n && s[i] == '"') {
      // A quoted cell: up to the quote that stands alone; "" is one quote. Without such a
      // closing quote the cell is plain text, its quote included.
      std::string inner;
      size_t j = i + 1;
      for (; j < n; ++j) {
        if (s[j] != '"') {
          if (s[j] == '\r' && j + 1 < n && s[j + 1] == '\n') continue;  // a line break inside: LF
          inner += s[j];
        } else if (j + 1 < n && s[j + 1] == '"') {
          inner += '"';
          ++j;
        } else {
          break;
        }
      }
      if (j < n) {
        quoted = true;
        cell = inner;
        end = j + 1;
        // Text after the closing quote, up to the separator, belongs to the cell as it stands.
        while (end < n && s[end] != '\t' && s[end] != '\n') cell += s[end++];
      }
    }
    if (!quoted) {
      while (end < n && s[end] != '\t' && s[end] != '\n') ++end;
      cell = s.substr(i, end - i);
    }
    // A row ends at LF or CR LF (the text's end: at a CR too).
    if ((end >= n || s[end] == '\n') && !cell.empty() && cell.back() == '\r' && s[end - 1] == '\r') cell.pop_back();
    cells.emplace_back(cell);
    if (end >= n) break;
    if (s[end] == '\n') {
      rows.push_back(std::move(cells));
      cells.clear();
      if (end + 1 == n) return rows;  // a final line feed ends the last row
    }
    i = end + 1;
  }
  rows.push_back(std::move(cells));
  return rows;
}

CString CGXClipboard::Join(const std::vector<std::vector<CString>>& rows) {
  CString out;
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i) out += '\t';
      out += Quote(row[i]);
    }
    out += '\n';
  }
  return out;
}

CString CGXClipboard::Quote(const CString& cell) {
  const std::string& s = cell.str();
  if (s.find_first_of("\t\r\n") == std::string::npos && (s.empty() || s[0] != '"')) return cell;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  q += '"';
  return CString(q);
}
