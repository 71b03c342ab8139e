// What a field's dialog says of one of its number fields (CCmdNumberRule::Says), in three
// parts read top to bottom: its messages, its policy, and an optional check as the user
// types. A member left at its default leaves that point to the layer's rule
// (common/CCmdNumberRule.h: the one refusal message naming the label and what the field
// takes; a text refused unless it is a number of the field's kind, in its range, that its
// storage holds; checked when the dialog's button reads it; the text kept on a refusal).
// Whatever a dialog says, a text that is no finite number, or a value its storage does not
// hold, is never taken.
//
//   CCmdFieldSays{
//       .messages = {.notNumber = kCharKey, .below = kNegativeKey},
//       .policy = {.emptyReadsAs = 0.0, .refusal = CCmdFieldPolicy::RESET},
//       .typing = CCmdTypingCheck{.range = DB_CRange::AtLeast(0), .key = kRangeKey},
//   }
#pragma once
#include <optional>
#include "db/DBField.h"

// The words of a field's refusals: a message key per verdict of CCmdNumberRule::Judge.
// A verdict without a key of its own falls back, by one rule: a text that is no number of
// any kind (empty, a bad formula, a fraction in a whole field, a number too big or too
// small to hold: "1e400", "1e-400") to notNumber; then every verdict to any; then the
// layer's one message (CCmdNumberRule::RefusalMessage).
struct CCmdFieldMessages {
  const char* any = nullptr;
  const char* notNumber = nullptr;
  const char* empty = nullptr;
  const char* badFormula = nullptr;
  const char* notWhole = nullptr;
  const char* below = nullptr;
  const char* above = nullptr;
  const char* tooBig = nullptr;
  // The keys are formats of one whole number (a "%d" in their texts), given this number.
  std::optional<int> number{};
};

// What becomes of what the user typed in a field (a value outside its range is refused).
struct CCmdFieldPolicy {
  // What a refusal does to the text: keeps it (selected), empties it, or shows resetTo.
  enum Act { KEEP, EMPTY, RESET };

  // An empty (or blank) text reads as this value (internal units); none: it is refused.
  std::optional<double> emptyReadsAs{};
  // A whole field takes a real and keeps its whole part (2.7 is 2, -2.7 is -2); else a
  // fraction is refused.
  bool truncates = false;
  // A text that is no number at all (empty, letters, a bad formula) is passed over without
  // a word: nothing told, the text as typed, the value as it was (a dialog whose parser
  // leaves its output alone). A number the field cannot take is still refused.
  bool passesOverNoNumber = false;
  // The edit is read and stored also while it is disabled.
  bool readDisabled = false;
  // What a refusal does to the text; refusalOutside, where given, for a number outside the
  // range (a text that is no number kept, a value out of range reset).
  Act refusal = KEEP;
  std::optional<Act> refusalOutside{};
  double resetTo = 0.0;  // internal units
};

// The check as the user types (CCmdNumberFields::OnFieldChange), beside the commit's, which
// still follows on OK. Each text typed comes to one of three states: acceptable (taken by
// this check), intermediate (not yet a number this check judges: passed, left to the
// commit), invalid (refused now: its message told, its text acted on).
struct CCmdTypingCheck {
  // Which texts are intermediate: an empty one only (nothing typed yet), or every text but a
  // number outside the range (a sign alone, "1e", letters, a fraction).
  enum Intermediate { BLANK, ALL_BUT_OUTSIDE };

  // Its own range (internal units; a value outside it refused); none: the field's range.
  std::optional<DB_CRange> range{};
  // Its one message for every refusal; null: the field's messages.
  const char* key = nullptr;
  Intermediate intermediate = BLANK;
  // What its refusal does to the text; none: what the policy says of the verdict.
  std::optional<CCmdFieldPolicy::Act> act{};
};

struct CCmdFieldSays {
  CCmdFieldMessages messages{};
  CCmdFieldPolicy policy{};
  std::optional<CCmdTypingCheck> typing{};
};
