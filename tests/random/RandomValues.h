// What the random user types and pastes: a table of good and bad texts (numbers of every
// size and sign, zero and negative zero, overflows, not-a-number, empty, words, a very long
// text, control characters, format directives, CJK text), and paste blocks made of them,
// separated by tabs and line feeds as a spreadsheet copy is. Every text is valid UTF-8, so
// that it can stand in a scenario line.
#pragma once
#include <string>
#include <vector>
#include "RandomSource.h"

class CRandomValues {
 public:
  // Every text of the table, in a fixed order.
  static const std::vector<std::string>& All();
  // One text of the table.
  static const std::string& Text(CRandomSource& rnd);
  // A block of 1 to 3 rows of 1 to 6 cells, cells separated by tabs, rows by line feeds; a
  // trailing line feed now and then, as a copied range ends.
  static std::string PasteBlock(CRandomSource& rnd);
};
