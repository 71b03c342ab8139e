/*
 * Tests the formula engine in two ways: through the one-shot static Calculate, and through an
 * instance that is parsed once and then evaluated. Table-driven cases check each formula's value
 * or its error code. A failed call must leave the caller's value untouched. Other tests check that
 * parse codes and evaluation codes are told apart, that each code has its own message key, that
 * the depth and length bounds hold, and how the text helpers IsFormula and ToValueText behave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "grid/GXFormula.h"

namespace {

// One formula text and the value it must yield.
struct ValueCase {
  const char* text;
  double expected;
};

class FormulaValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormulaValue, Evaluates) {
  const ValueCase& c = GetParam();
  // No case expects -12345, so if Calculate returned OK without writing v, the comparison below
  // would fail.
  double v = -12345;
  ASSERT_EQ(CGXFormula::Calculate(c.text, v), GX_FORMULA_OK) << c.text;
  // The tolerance is relative but never below 1e-12. An expected 0, as for acos(1), is still
  // compared tightly, while 1e308 is allowed an error of up to 1e296.
  EXPECT_NEAR(v, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.text;
}

// "=1e-999" underflows to 0 and counts as OK, while "=1e999" in the failure table is an overflow.
// "=-2^2" gives 4 because the sign is applied before the power.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaValue,
    ::testing::Values(
        ValueCase{"=2*3", 6}, ValueCase{"=0-5", -5}, ValueCase{"=1+2*3", 7},
        ValueCase{"=(1+2)*3", 9}, ValueCase{"=10/4", 2.5}, ValueCase{"=8-3-2", 3},
        ValueCase{"=64/4/2", 8}, ValueCase{"=2e1", 20}, ValueCase{"=2E1", 20},
        ValueCase{"=1.5e-3*1000", 1.5}, ValueCase{"=.5+5.", 5.5}, ValueCase{"=1e+2", 100},
        // ^ is right-associative and a unary sign binds tighter than ^.
        ValueCase{"=2^3^2", 512}, ValueCase{"=-2^2", 4}, ValueCase{"=0-2^2", -4},
        ValueCase{"=-(2^2)", -4}, ValueCase{"=2^-2", 0.25}, ValueCase{"=2*3^2", 18},
        ValueCase{"=--3", 3}, ValueCase{"=+-+3", -3}, ValueCase{"=-3--3", 0},
        ValueCase{"=(-8)^3", -512}, ValueCase{"=0^0", 1},
        // Names are case-insensitive; trigonometry is in radians.
        ValueCase{"=sqrt(16)", 4}, ValueCase{"=SQRT(2)^2", 2}, ValueCase{"=Abs(-3)", 3},
        ValueCase{"=sin(pi/2)", 1}, ValueCase{"=cos(PI())", -1}, ValueCase{"=tan(pi/4)", 1},
        ValueCase{"=asin(1)", std::numbers::pi / 2}, ValueCase{"=acos(1)", 0},
        ValueCase{"=atan(1)*4", std::numbers::pi}, ValueCase{"=exp(1)", std::numbers::e},
        ValueCase{"=log(exp(2))", 2}, ValueCase{"=LOG10(1000)", 3}, ValueCase{"=eXP(0)", 1},
        // Blanks anywhere between tokens; the '=' is optional for the engine.
        ValueCase{"  = 1 +\t2 * ( 3 - 1 ) ", 5}, ValueCase{"= sqrt ( 9 ) ", 3},
        ValueCase{"2+2", 4}, ValueCase{"=-0", 0}, ValueCase{"=1e-999", 0},
        ValueCase{"=1e308/10*10", 1e308}));

// One formula text and the code it must be refused with.
struct FailCase {
  const char* text;
  GXFormulaCode code;
};

class FormulaFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(FormulaFailure, IsReportedWithItsCode) {
  const FailCase& c = GetParam();
  // The value 7 is a sentinel that the second check compares against after the failed call.
  double v = 7;
  EXPECT_EQ(CGXFormula::Calculate(c.text, v), c.code) << c.text;
  EXPECT_EQ(v, 7) << "a failure leaves the value alone: " << c.text;
}

// Both 0/0 and 0^-1 are reported as division by zero, not as domain errors. In "=0*1e999" the
// literal is already out of range, so multiplying by zero does not hide the overflow.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaFailure,
    ::testing::Values(
        FailCase{"=2*", GX_FORMULA_SYNTAX}, FailCase{"=", GX_FORMULA_EMPTY},
        FailCase{"", GX_FORMULA_EMPTY}, FailCase{"=  ", GX_FORMULA_EMPTY},
        FailCase{"=(1+2", GX_FORMULA_SYNTAX}, FailCase{"=1+2)", GX_FORMULA_SYNTAX},
        FailCase{"=2 3", GX_FORMULA_SYNTAX}, FailCase{"=2e", GX_FORMULA_SYNTAX},
        FailCase{"=1..2", GX_FORMULA_SYNTAX}, FailCase{"=.", GX_FORMULA_SYNTAX},
        FailCase{"=*2", GX_FORMULA_SYNTAX}, FailCase{"=2**3", GX_FORMULA_SYNTAX},
        FailCase{"==2", GX_FORMULA_SYNTAX}, FailCase{"=2(3)", GX_FORMULA_SYNTAX},
        FailCase{"=0x10", GX_FORMULA_SYNTAX}, FailCase{"=sqrt 4", GX_FORMULA_SYNTAX},
        FailCase{"=sqrt()", GX_FORMULA_ARGUMENTS}, FailCase{"=sqrt(1,2)", GX_FORMULA_ARGUMENTS},
        FailCase{"=pi(1)", GX_FORMULA_ARGUMENTS}, FailCase{"=foo(1)", GX_FORMULA_UNKNOWN_NAME},
        FailCase{"=inf", GX_FORMULA_UNKNOWN_NAME}, FailCase{"=nan", GX_FORMULA_UNKNOWN_NAME},
        FailCase{"=1,2", GX_FORMULA_SYNTAX}, FailCase{"=1;2", GX_FORMULA_SYNTAX},
        FailCase{"=\xe4\xb8\x80", GX_FORMULA_SYNTAX},
        // Evaluation failures.
        FailCase{"=1/0", GX_FORMULA_DIV_ZERO}, FailCase{"=0/0", GX_FORMULA_DIV_ZERO},
        FailCase{"=1/(2-2)", GX_FORMULA_DIV_ZERO}, FailCase{"=0^-1", GX_FORMULA_DIV_ZERO},
        FailCase{"=sqrt(-1)", GX_FORMULA_DOMAIN}, FailCase{"=log(0)", GX_FORMULA_DOMAIN},
        FailCase{"=log10(-5)", GX_FORMULA_DOMAIN}, FailCase{"=asin(2)", GX_FORMULA_DOMAIN},
        FailCase{"=acos(-1.5)", GX_FORMULA_DOMAIN}, FailCase{"=(-8)^0.5", GX_FORMULA_DOMAIN},
        FailCase{"=exp(1000)", GX_FORMULA_OVERFLOW}, FailCase{"=10^400", GX_FORMULA_OVERFLOW},
        FailCase{"=1e308*10", GX_FORMULA_OVERFLOW}, FailCase{"=1e999", GX_FORMULA_OVERFLOW},
        FailCase{"=0*1e999", GX_FORMULA_OVERFLOW}, FailCase{"=-1e308-1e308", GX_FORMULA_OVERFLOW}));

TEST(FormulaCodes, ParseAndEvaluationFailuresAreToldApart) {
  CGXFormula f;
  EXPECT_FALSE(f.Parse("=2*"));
  EXPECT_TRUE(CGXFormula::IsParseFailure(f.GetResult()));
  EXPECT_FALSE(CGXFormula::IsEvalFailure(f.GetResult()));
  EXPECT_STREQ(f.GetMessageKey(), "IDS_GX_FORMULA_SYNTAX");
  // The position is 3, the length of "=2*", where the missing operand should have begun.
  EXPECT_EQ(f.GetErrorPos(), 3);
  double v = 0;
  // Evaluating after a failed parse keeps SYNTAX instead of reporting NOT_PARSED.
  EXPECT_FALSE(f.Evaluate(v));
  EXPECT_EQ(f.GetResult(), GX_FORMULA_SYNTAX) << "evaluating after a failed parse keeps its code";

  // Division by a zero expression is not a parse error; it surfaces only when Evaluate runs.
  ASSERT_TRUE(f.Parse("=1/(3-3)"));
  EXPECT_EQ(f.GetResult(), GX_FORMULA_OK);
  EXPECT_FALSE(f.Evaluate(v));
  EXPECT_TRUE(CGXFormula::IsEvalFailure(f.GetResult()));
  EXPECT_STREQ(f.GetMessageKey(), "IDS_GX_FORMULA_DIV_ZERO");

  // Every code has its own key.
  for (int a = GX_FORMULA_OK; a <= GX_FORMULA_NOT_PARSED; ++a)
    for (int b = a + 1; b <= GX_FORMULA_NOT_PARSED; ++b)
      EXPECT_STRNE(CGXFormula::MessageKey((GXFormulaCode)a), CGXFormula::MessageKey((GXFormulaCode)b));
}

// A fresh object has nothing to evaluate, so it reports NOT_PARSED and leaves v at 3.
TEST(FormulaCodes, EvaluateWithoutParseFails) {
  CGXFormula f;
  double v = 3;
  EXPECT_FALSE(f.Evaluate(v));
  EXPECT_EQ(f.GetResult(), GX_FORMULA_NOT_PARSED);
  EXPECT_EQ(v, 3);
}

// The parsed form is kept, so a second Evaluate gives the same 1024 without parsing again.
TEST(FormulaCodes, ParsedFormulaCanBeEvaluatedAgain) {
  CGXFormula f;
  ASSERT_TRUE(f.Parse("=2^10"));
  double a = 0, b = 0;
  ASSERT_TRUE(f.Evaluate(a));
  ASSERT_TRUE(f.Evaluate(b));
  EXPECT_EQ(a, 1024);
  EXPECT_EQ(b, 1024);
}

TEST(FormulaBounds, NestingUpToTheBoundIsAcceptedBeyondRefused) {
  // nested(2) yields "=((1))": n opening parentheses, the 1, then n closing ones.
  auto nested = [](int n) { return "=" + std::string(n, '(') + "1" + std::string(n, ')'); };
  double v = 0;
  EXPECT_EQ(CGXFormula::Calculate(nested(GX_FORMULA_MAX_DEPTH), v), GX_FORMULA_OK);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(CGXFormula::Calculate(nested(GX_FORMULA_MAX_DEPTH + 1), v), GX_FORMULA_TOO_DEEP);

  // Two hundred nested abs( calls are refused as too deep, so each call's parentheses count toward
  // the bound.
  std::string calls = "=";
  for (int i = 0; i < 200; ++i) calls += "abs(";
  calls += "1" + std::string(200, ')');
  EXPECT_EQ(CGXFormula::Calculate(calls, v), GX_FORMULA_TOO_DEEP);

  // A chain of 300 powers has no parentheses, yet it is still refused as too deep, since
  // right-associative ^ nests each further power.
  std::string powers = "=1";
  for (int i = 0; i < 300; ++i) powers += "^1";
  EXPECT_EQ(CGXFormula::Calculate(powers, v), GX_FORMULA_TOO_DEEP);

  // Unclosed parentheses far past the bound: refused, no deep recursion.
  EXPECT_EQ(CGXFormula::Calculate("=" + std::string(1000, '('), v), GX_FORMULA_TOO_DEEP);
}

TEST(FormulaBounds, LongTextsAreRefusedButLongSignChainsAndSumsWork) {
  double v = 0;
  std::string sum = "=1";
  while (sum.size() + 2 <= GX_FORMULA_MAX_LENGTH) sum += "+1";
  ASSERT_EQ(CGXFormula::Calculate(sum, v), GX_FORMULA_OK);
  EXPECT_EQ(v, (double)((sum.size() - 2) / 2 + 1));
  EXPECT_EQ(CGXFormula::Calculate(sum + "+1", v), GX_FORMULA_TOO_LONG);

  // The 1000 minus signs are an even count, so the value is 2. Unlike 1000 open parentheses, this
  // chain is not refused as too deep.
  std::string signs = "=" + std::string(1000, '-') + "2";
  ASSERT_EQ(CGXFormula::Calculate(signs, v), GX_FORMULA_OK);
  EXPECT_EQ(v, 2);
}

TEST(FormulaText, EmbeddedNulIsASyntaxError) {
  double v = 0;
  // The explicit length of 5 keeps the NUL and "+2" in the text, so the engine sees them rather
  // than stopping at the NUL.
  EXPECT_EQ(CGXFormula::Calculate(std::string_view("=1\0+2", 5), v), GX_FORMULA_SYNTAX);
}

TEST(FormulaText, CellTextsAreAccepted) {
  // A grid hands over its cell text as a CString, with capital E already made small.
  CString cell = "=2E1/4";
  cell.Replace('E', 'e');
  double v = 0;
  EXPECT_EQ(CGXFormula::Calculate(cell, v), GX_FORMULA_OK);
  EXPECT_EQ(v, 5);
  CGXFormula f;
  EXPECT_TRUE(f.Parse(cell));
  // A null text pointer is reported like empty text.
  EXPECT_EQ(CGXFormula::Calculate((LPCTSTR) nullptr, v), GX_FORMULA_EMPTY);
}

// Leading blanks are skipped, and the '=' must be the first character that is not a blank.
TEST(FormulaText, IsFormulaLooksForALeadingEqualsSign) {
  EXPECT_TRUE(CGXFormula::IsFormula("=1"));
  EXPECT_TRUE(CGXFormula::IsFormula("  =1"));
  EXPECT_FALSE(CGXFormula::IsFormula("1=1"));
  EXPECT_FALSE(CGXFormula::IsFormula(""));
  EXPECT_FALSE(CGXFormula::IsFormula(nullptr));
}

}  // namespace

// The one reading of a cell's text as a number every grid shares: a formula replaced by
// its value's text, a failed one left with its code, any other text left as it is.
TEST(FormulaText, ToValueTextReplacesAFormulaByItsValueAndLeavesEveryOtherText) {
  // Each case holds the cell text, the expected code, and the text after the call.
  struct Case {
    const char* text;
    GXFormulaCode code;
    const char* after;
  } cases[] = {
      {"=2*3", GX_FORMULA_OK, "6"},
      {"  =1/4", GX_FORMULA_OK, "0.25"},
      {"=1E1+SQRT(4)", GX_FORMULA_OK, "12"},
      {"=1/3", GX_FORMULA_OK, "0.333333333333333"},
      {"=1/0", GX_FORMULA_DIV_ZERO, "=1/0"},
      {"=2+", GX_FORMULA_SYNTAX, "=2+"},
      {"=", GX_FORMULA_EMPTY, "="},
      {"12.5", GX_FORMULA_OK, "12.5"},
      {"abc", GX_FORMULA_OK, "abc"},
      {"", GX_FORMULA_OK, ""},
  };
  // Both a failed formula and text that is not a formula keep their text unchanged. A value of 1/3
  // is written with 15 significant digits.
  for (const Case& c : cases) {
    CString text = c.text;
    EXPECT_EQ(CGXFormula::ToValueText(text), c.code) << c.text;
    EXPECT_STREQ(text.c_str(), c.after) << c.text;
  }
}
