// The level texts a story grid shows (the levels of its tower's stories, every row above an
// edited height moving with it), kept by story: a level is formatted again only when it moved
// or the units changed since its story's text was made, so that a pass over a tall tower
// formats only the levels that moved. A level equal to the one made last (a story's bottom,
// the top of the story below it in the next row) takes that text as it is.
//
// Rules:
// - Text(key, slot, v) is what the rule's Show writes of v, always.
// - Texts are kept for two slots a story (its bottom and top); they are dropped when the
//   rule's unit factor changes and when more are kept than the tower has stories twice over.
// - A grid shows a story's kept text in its level cell (Made, when a row is written) and
//   writes the cell again only where the level moved since (Moved): a pass over a tower
//   whose levels stand writes nothing and formats nothing.
#pragma once
#include <unordered_map>
#include "common/CCmdNumberRule.h"

class CCmdLevelTexts {
 public:
  // Before a pass over the rows: the rule the texts are made with (a real rule in the current
  // units) and how many stories the tower lists. 0 when the texts kept were dropped.
  BOOL Begin(const CCmdNumberRule& rule, size_t stories);
  // The text of level v in slot (0 or 1) of the story key.
  const CString& Text(UINT key, int slot, double v);
  // The text made last for the slot of the story key; NULL when none was.
  const CString* Made(UINT key, int slot) const;
  // Level v of the slot differs from the one its text was made for, or none was made.
  BOOL Moved(UINT key, int slot, double v) const;

 private:
  struct Kept {
    double value[2] = {0.0, 0.0};
    CString text[2];
    bool made[2] = {false, false};
  };
  CCmdNumberRule m_rule;
  double m_factor = 0.0;
  std::unordered_map<UINT, Kept> m_kept;
  double m_lastValue = 0.0;
  CString m_last;
  bool m_hasLast = false;
};
