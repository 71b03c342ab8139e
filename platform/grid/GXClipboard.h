// The grid's clipboard: one text shared by every grid of the process (as the system
// clipboard is), in the spreadsheet form: cells separated by tabs, rows by line feeds.
// A CR before a line feed is dropped and a final line feed ends the last row rather than
// starting an empty one. A cell that begins with a double quote is quoted: it runs to the
// next quote that is not doubled, may hold tabs and line breaks (a CR LF inside becomes a
// LF), and "" in it is one quote; text after the closing quote, up to the separator,
// stays in the cell as it stands. A quote without its closing quote, or a quote inside a
// cell that does not begin with one, is plain text. Join quotes the cells that need it
// (Quote), so Split(Join(rows)) gives the rows back.
#pragma once
#include <vector>
#include "afx/CString.h"

class CGXClipboard {
 public:
  static void SetText(const CString& text);
  static const CString& GetText();
  static void Empty();
  static BOOL IsEmpty();

  // Text <-> rows of cells.
  static std::vector<std::vector<CString>> Split(const CString& text);
  static CString Join(const std::vector<std::vector<CString>>& rows);
  // The cell as Join writes it: quoted, its quotes doubled, when it holds a tab, a CR or
  // a LF or begins with a quote; else as it is.
  static CString Quote(const CString& cell);
};
