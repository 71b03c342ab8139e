// CCMGXGridWnd2: the number checks of cell texts and their messages, each by a number rule
// that says the window's own messages.
#include "common/CCMGXGridWnd2.h"
#include "common/CCmdFormula.h"
#include "common/CCmdNumberRule.h"

namespace {

using Verdict = CCmdNumberRule::Verdict;

const CCmdFormulaKeys kFormulaKeys = {"IDS_CMD_ERROR_INVALID_FORMULA", "IDS_CMD_ERROR_CANT_CALC_FORMULA"};

// The codes of the checks and the verdicts they stand for (the first of a code is the one
// its message tells).
struct CodeOfVerdict {
  int code;
  Verdict verdict;
};
const CodeOfVerdict kCodes[] = {
    {1, CCmdNumberRule::BAD_FORMULA}, {2, CCmdNumberRule::NOT_NUMBER}, {3, CCmdNumberRule::TOO_BIG},
    {3, CCmdNumberRule::BELOW},       {3, CCmdNumberRule::ABOVE},      {4, CCmdNumberRule::NOT_WHOLE},
};

int CodeOf(Verdict v) {
  for (const CodeOfVerdict& c : kCodes)
    if (c.verdict == v) return c.code;
  return 0;
}

// A check: its rule (an empty text passes) and the last code it tells.
struct Check {
  CCmdNumberRule rule;
  int lastCode;
};

Check LongCheck() {
  const char* const outside = "IDS_CMD_ERROR_OUT_OF_RANGE";
  const CCmdFieldSays says{.messages = {.notNumber = "IDS_CMD_ERROR_REQUIRE_INTEGER",
                                        .badFormula = "IDS_CMD_ERROR_FORMULA_INVALID",
                                        .notWhole = "IDS_CMD_ERROR_REQUIRE_INTEGER",
                                        .below = outside,
                                        .above = outside,
                                        .tooBig = outside},
                           .policy = {.emptyReadsAs = 0.0}};
  return {CCmdNumberRule::Whole(DB_CRange(), CCmdNumberRule::STORE_INT).Says(says), 4};
}

Check DoubleCheck() {
  const char* const outside = "IDS_CMD_ERROR_OUT_OF_RANGE";
  const CCmdFieldSays says{.messages = {.notNumber = "IDS_CMD_ERROR_CHARACTER_EXIST",
                                        .badFormula = "IDS_CMD_ERROR_FORMULA_INVALID",
                                        .below = outside,
                                        .above = outside,
                                        .tooBig = outside},
                           .policy = {.emptyReadsAs = 0.0}};
  return {CCmdNumberRule::Real(0, DB_CRange()).Says(says), 3};
}

// The text trimmed, a formula read as its value, then judged by the check's rule.
int CheckText(CCMGXGridWnd2& grid, CString text, int& code, const Check& check) {
  text.Trim();
  code = 0;
  if (!grid.ConvertFormulaToValue(text)) {
    code = CodeOf(CCmdNumberRule::BAD_FORMULA);
    return 0;
  }
  double v = 0.0;
  code = CodeOf(check.rule.Judge(text, v));
  return code == 0;
}

int Tell(CCMGXGridWnd2& grid, int code, const Check& check) {
  if (code < 1 || code > check.lastCode) return 0;
  for (const CodeOfVerdict& c : kCodes)
    if (c.code == code) return grid.ValidateError(check.rule.Message(c.verdict, CString()).c_str());
  return 0;
}

}  // namespace

int CCMGXGridWnd2::ConvertFormulaToValue(CString& text) { return CmdFormulaToValue(*this, text, kFormulaKeys); }

int CCMGXGridWnd2::IsNumeric(CString text, int& code) {
  if (text.IsEmpty()) return 0;
  double v = 0.0;
  // Here a number beyond the range of a double is code 1, any other text no number code 2.
  switch (CCmdNumberRule::Real(0, DB_CRange()).Judge(text, v)) {
    case CCmdNumberRule::TAKEN: code = 0; return 1;
    case CCmdNumberRule::TOO_BIG: code = 1; return 0;
    default: code = 2; return 0;
  }
}

int CCMGXGridWnd2::IsValidLongNumber(CString text, int& code) { return CheckText(*this, text, code, LongCheck()); }

int CCMGXGridWnd2::IsValidDoubleNumber(CString text, int& code) {
  return CheckText(*this, text, code, DoubleCheck());
}

int CCMGXGridWnd2::InvalidLongNumber(int code) { return Tell(*this, code, LongCheck()); }

int CCMGXGridWnd2::InvalidDoubleNumber(int code) { return Tell(*this, code, DoubleCheck()); }
