/*
 * Checks the expression evaluator with tables of texts, each evaluated and compared by its
 * returned number, its error code and, where the call is not silent, the outcome text handed to
 * the sink. The fixture's evaluator appends those texts to a shared vector, which has to be
 * emptied between evaluations so that each text is matched to its own call. The value after an
 * error is checked as strictly as a good one, because the evaluator returns what it had reached by
 * then. The random, clock and state checks build evaluators of their own where a fresh generator,
 * another clock or a missing sink matters.
 */
#include "calc/evaluator/evaluator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using calc::Evaluator;

// Fifteen significant digits, not the nearest double to pi. The "pi()" case compares with exact
// equality, so a more precise constant here would fail.
constexpr double kPi = 3.14159265358979;

// The three texts belong to codes 2, 4 and 8 in this order. Code 16, an arithmetic failure, hands
// over an empty text instead.
const char* const kExpressionText = "错误的表达式";
const char* const kSymbolText = "错误的符号";
const char* const kBracketText = "错误的括号";

// The text is only borrowed, so whatever a case points to must live until ExpectCases returns.
struct Case {
    const char* text;
    double value;
    // The tables use the plain numbers: 0 is NoError, 2 ExpressionError, 4 SymbolError, 8
    // BracketError and 16 ArithmeticError.
    std::int32_t error;
    const char* shown;  // the outcome text of a non-silent Evaluate
};

// An evaluator whose non-silent outcome texts are recorded, as qfroad's EvalResultText would hold them.
class EvaluatorTest : public ::testing::Test {
protected:
    // Declared before the evaluator whose sink appends to it, so it is constructed first and
    // destroyed last.
    std::vector<std::string> texts;
    Evaluator evaluator{[this](const std::string& text) { texts.push_back(text); }};

    // The text of the one non-silent Evaluate since the last call.
    std::string TakeText() {
        // A wrong count fails the test but does not stop it, so the next line must cope with an
        // empty vector. Its "(none)" also keeps a text that was not handed over apart from the
        // empty text of an arithmetic failure.
        EXPECT_EQ(texts.size(), 1u) << "one outcome text per evaluation";
        const std::string text = texts.empty() ? "(none)" : texts.back();
        texts.clear();
        return text;
    }

    // Evaluate has to come first for each case, since Error and Assigned report on the latest
    // evaluation.
    void ExpectCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("text \"") + c.text + "\"");
            texts.clear();
            // Exact equality without a tolerance: "0,1+0,2" has to give the double sum 0.1 + 0.2,
            // which is not the double 0.3.
            EXPECT_EQ(evaluator.Evaluate(c.text, false), c.value);
            EXPECT_EQ(evaluator.Error(), c.error);
            // Assigned is what separates a real result from a value left by a failure: "5--2"
            // returns 5 like "+5" does, but with code 2 and Assigned false.
            EXPECT_EQ(evaluator.Assigned(), c.error == Evaluator::NoError);
            EXPECT_EQ(TakeText(), c.shown);
        }
    }
};

// Comma and point both read as the decimal mark. A sign is accepted at the start or right after an
// opening bracket, but not after an operator: "2*(-3)" is -6, while "2*-3" is code 2. The sign
// applies after the power, so "-2^2" is -4. A second "^" in a chain is rejected once the first is
// computed, so "2^3^2" returns 2^3 = 8 with code 2, neither 64 nor 512.
TEST_F(EvaluatorTest, TheEdgeCasesOfTheSplittingProcedure) {
    ExpectCases({
        {"1+2*3", 7, 0, "7"},
        {" 1 +  2 ", 3, 0, "3"},
        {"3,5", 3.5, 0, "3.5"},
        {"3.5", 3.5, 0, "3.5"},
        {"-2^2", -4, 0, "-4"},
        {"2*(-3)", -6, 0, "-6"},
        {"2*-3", 0, 2, kExpressionText},
        {"5--2", 5, 2, kExpressionText},
        {"5+-2", 5, 2, kExpressionText},
        {"8/2/2", 2, 0, "2"},
        {"2^3^2", 8, 2, kExpressionText},
        {"2^(1+1)", 4, 0, "4"},
        {"sqr(16)^2", 16, 0, "16"},
        {"1+2)", 0, 8, kBracketText},
        {"(1+2", 0, 2, kExpressionText},
        {"(1", 0, 4, kSymbolText},
        {"2(3)", 2, 2, kExpressionText},
        {"1e5", 1, 4, kSymbolText},
        {"5%", 5, 4, kSymbolText},
        {"1..2", 1, 4, kSymbolText},
        {"abc(1)", 0, 2, kExpressionText},
        {"pi()", kPi, 2, kExpressionText},
        {"1/0", 0, 16, ""},
        {"sqr(-1)", 0, 16, ""},
        {"(-8)^(1/3)", 0, 16, ""},
        {"", 0, 2, kExpressionText},
        {"[12,6]", 0, 2, kExpressionText},
    });
}

// Further consequences of the procedure: each code is a plain assignment, so the last step decides.
TEST_F(EvaluatorTest, LaterStepsReplaceEarlierErrorCodes) {
    // The last code wins even over a failure: the argument of "abc(1/0)" cannot be computed, yet
    // the unknown name leaves 2, not 16. The left part of a sum survives a failure on its right,
    // so "5+1/0" returns 5 where "1/0" alone returns 0.
    ExpectCases({
        {"1,2,", 1.2, 4, kSymbolText},      // the separator error gives way to the trailing character
        {"2^1,5,", std::pow(2, 1.5), 2, kExpressionText},
        {"5米", 5, 4, kSymbolText},         // a trailing character is dropped whole
        {"sqr(4", 0, 4, kSymbolText},        // no closing bracket: the bracket is read as a stray symbol
        {"e", 0, 4, kSymbolText},            // a name without its bracket
        {"2^x", 1, 2, kExpressionText},      // the faulty operand reads 0: 2^0
        {"2^(1/0)", 1, 16, ""},              // the failure is inside the exponent only
        {"5+1/0", 5, 16, ""},
        {"log()", 0, 16, ""},                // the empty argument reads 0, whose logarithm fails
        {"abc(1/0)", 0, 2, kExpressionText},
        {"(1))+2", 0, 8, kBracketText},
        {"1+2*3)", 0, 8, kBracketText},
        {"2*", 0, 2, kExpressionText},
        {"2^", 1, 2, kExpressionText},
    });
}

// The shown text has at most 15 significant digits, no zero before the decimal point and no
// trailing zeros. The root of 2 rounds to 1.41421356237310 and is therefore shown as
// "1.4142135623731". For "-0" the numeric comparison cannot tell the two zeros apart, so the text
// "0" is what checks the sign.
TEST_F(EvaluatorTest, NumbersAndSigns) {
    ExpectCases({
        {".5", 0.5, 0, ".5"},  // the plain number text of a result reads back
        {"-.5*2", -1, 0, "-1"},
        {"0.25", 0.25, 0, ".25"},
        {"-0,75", -0.75, 0, "-.75"},
        {"+5", 5, 0, "5"},
        {"-(2+3)", -5, 0, "-5"},
        {"-sqr(4)", -2, 0, "-2"},
        {"10-2-3", 5, 0, "5"},
        {"2-3*4", -10, 0, "-10"},
        {"1/3", 1.0 / 3, 0, ".333333333333333"},
        {"0,1+0,2", 0.1 + 0.2, 0, ".3"},
        {"12345678901234567890", 12345678901234567890.0, 0, "1.23456789012346E+19"},
        {"2^0,5", std::sqrt(2.0), 0, "1.4142135623731"},
        {"(-2)^3", -8, 0, "-8"},
        {"0^0", 1, 0, "1"},
        {"0^-1", 1, 2, kExpressionText},  // cut at "-": "0^" is 0^0, "-1" comes after the error
        {"0^(-1)", 0, 16, ""},
        {"((((2))))*((3))", 6, 0, "6"},
        {"-0", 0, 0, "0"},
        {"9e9", 9, 4, kSymbolText},  // no exponent notation
    });
}

TEST_F(EvaluatorTest, OverflowIsAnArithmeticFailure) {
    // 10^400 is beyond the largest double, about 1.8 * 10^308, so reading the number already
    // fails. 10^300 can be held, so with it the failure comes from the multiplication.
    const std::string huge = "1" + std::string(400, '0');
    const std::string big = "1" + std::string(300, '0');
    // The strings built inside the list live until this whole statement ends, which keeps their
    // c_str() pointers valid during the call. In the sum both operands are 10^308 and fit, but 2 *
    // 10^308 does not. "hsec(1000)" fails although its limit is 0, because the cosine below the
    // fraction line overflows, while the underflow of "exp(-1000)" is a plain 0.
    ExpectCases({
        {huge.c_str(), 0, 16, ""},
        {(big + "*" + big).c_str(), 0, 16, ""},
        {(big + "00000000+" + big + "00000000").c_str(), 0, 16, ""},  // the outermost sum
        {"exp(1000)", 0, 16, ""},
        {"hsec(1000)", 0, 16, ""},
        {"exp(-1000)", 0, 0, "0"},
    });
}

TEST_F(EvaluatorTest, Functions) {
    struct FunctionCase {
        const char* text;
        double value;
    };
    // Computed at full double precision, unlike the 15-digit constant that "pi(0)" returns.
    const double halfPi = 2 * std::atan(1.0);
    // "fix" cuts toward zero and "int" goes down, so they differ for negative arguments only: -2.5
    // becomes -2 and -3. "arccotan" answers between 0 and pi, so -1 gives three quarters of pi and
    // not a negative angle. The constants need an argument in their brackets, but its value does
    // not matter.
    const FunctionCase cases[] = {
        {"abs(-2,5)", 2.5},
        {"atn(1)", halfPi / 2},
        {"cos(0)", 1},
        {"exp(1)", std::exp(1.0)},
        {"sin(0)", 0},
        {"sqr(2)", std::sqrt(2.0)},
        {"tan(0)", 0},
        {"fix(-2,5)", -2},
        {"int(-2,5)", -3},
        {"fix(2,5)", 2},
        {"int(2,5)", 2},
        {"log(exp(2))", 2},
        {"sgn(-3)", -1},
        {"sgn(0)", 0},
        {"sgn(7)", 1},
        {"sec(0)", 1},
        {"cosec(2)", 1 / std::sin(2.0)},
        {"cotan(1)", 1 / std::tan(1.0)},
        {"arcsin(0,5)", std::asin(0.5)},
        {"arccos(0,5)", std::acos(0.5)},
        {"arcsec(2)", std::acos(0.5)},
        {"arcsec(-2)", std::acos(-0.5)},
        {"arccosec(2)", std::asin(0.5)},
        {"arccosec(-2)", std::asin(-0.5)},
        {"arccotan(1)", halfPi / 2},
        {"arccotan(-1)", 3 * halfPi / 2},
        {"hsin(1)", std::sinh(1.0)},
        {"hcos(1)", std::cosh(1.0)},
        {"htan(1)", std::tanh(1.0)},
        {"hsec(1)", 1 / std::cosh(1.0)},
        {"hcosec(1)", 1 / std::sinh(1.0)},
        {"hcotan(1)", 1 / std::tanh(1.0)},
        {"harcsin(1)", std::asinh(1.0)},
        {"harccos(2)", std::acosh(2.0)},
        {"harctan(0,5)", std::atanh(0.5)},
        {"harccotan(2)", std::atanh(0.5)},
        {"harcsec(0,5)", std::acosh(2.0)},
        {"harccosec(2)", std::asinh(0.5)},
        {"harccosec(-2)", std::asinh(-0.5)},
        {"pi(0)", 3.14159265358979},
        {"e(5)", 2.71828182845905},
        {"zero(5)", 0},
        {"2*pi(0)", 2 * 3.14159265358979},
        {"sqr(sqr(16))", 2},
        {"sqr(9+7)", 4},
    };
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const double value = evaluator.Evaluate(c.text, true);
        EXPECT_EQ(evaluator.Error(), Evaluator::NoError);
        // The tolerance is relative for expected values above 1 and absolute below: 1e-14 for 0,
        // about 7.4e-14 for 7.39. It leaves room for library calls that reach the same value by
        // different steps.
        EXPECT_NEAR(value, c.value, 1e-14 * std::max(1.0, std::fabs(c.value)));
    }
    EXPECT_TRUE(texts.empty()) << "silent evaluations hand over no text";
}

// The ends of the range count as outside for the inverse functions here: "arcsin(1)" and
// "arccos(-1)" fail although mathematics defines them. The argument of "rnd" is 10^39, above the
// single-precision maximum of about 3.4 * 10^38.
TEST_F(EvaluatorTest, FunctionsOutsideTheirDomainFail) {
    for (const char* text : {"log(0)", "log(-1)", "sqr(-0,01)", "cosec(0)", "cotan(0)", "arcsin(1)", "arcsin(2)",
                             "arccos(-1)", "arcsec(1)", "arcsec(0,5)", "arccosec(-1)", "hcosec(0)", "hcotan(0)",
                             "harccos(0,5)", "harctan(1)", "harccotan(1)", "harcsec(0)", "harcsec(2)",
                             "harccosec(0)", "rnd(1000000000000000000000000000000000000000)"}) {  // beyond a single
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        evaluator.Evaluate(text, false);
        EXPECT_EQ(evaluator.Error(), Evaluator::ArithmeticError);
        // A failure still hands over exactly one text, the empty one. With nothing handed over,
        // TakeText would return "(none)".
        EXPECT_EQ(TakeText(), "");
    }
}

TEST(EvaluatorRandom, FollowsTheRuntimeGenerator) {
    // This must be a fresh instance, and the calls below must keep their order, because each draw
    // depends on the generator state the earlier ones left. The numbers are whole numbers divided
    // by 2^24 = 16777216, which a double holds exactly, so they can be compared without a
    // tolerance.
    Evaluator first;
    // the runtime's first numbers after start-up
    EXPECT_EQ(first.Evaluate("rnd(1)", true), 11837123.0 / 16777216);
    EXPECT_EQ(first.Evaluate("rnd(0)", true), 11837123.0 / 16777216);  // 0 repeats the last one
    EXPECT_EQ(first.Evaluate("rnd(5)", true), 8949370.0 / 16777216);

    // a negative argument seeds: the same argument gives the same number, in any instance
    Evaluator second;
    // By now this instance has drawn numbers and the second one none, so the equal results below
    // show that the seed does not depend on the earlier state.
    const double seeded = first.Evaluate("rnd(-1)", true);
    EXPECT_EQ(seeded, 3758214.0 / 16777216);
    EXPECT_EQ(second.Evaluate("rnd(-1)", true), seeded);
    // Both instances were just seeded alike, so their next numbers agree too.
    EXPECT_EQ(first.Evaluate("rnd(1)", true), second.Evaluate("rnd(1)", true));
    EXPECT_NE(second.Evaluate("rnd(-2)", true), seeded);
    EXPECT_EQ(second.Error(), Evaluator::NoError);
}

TEST(EvaluatorClock, ReadsTheGivenClock) {
    calc::LocalTime now;
    now.year = 2024;
    now.month = 2;
    now.day = 29;
    now.weekday = 5;  // a Thursday
    now.hour = 13;
    now.minute = 4;
    now.second = 5;
    // 13:04:05 is 46800 + 240 + 5 = 47045 seconds. The fraction .3 has no exact single-precision
    // form, so "timer" returns 47045.30078125, which is why its expected value goes through a
    // float.
    now.secondsSinceMidnight = 47045.3;
    // The clock captures the local variable by reference, so that variable must outlive the
    // evaluator. The empty first argument leaves out the text sink.
    Evaluator evaluator({}, [&] { return now; });
    struct ClockCase {
        const char* text;
        double value;
    };
    const ClockCase cases[] = {
        {"year(0)", 2024}, {"month(0)", 2},   {"day(0)", 29},     {"weekday(0)", 5},
        {"hour(0)", 13},   {"minute(0)", 4},  {"second(0)", 5},   {"timer(0)", static_cast<float>(47045.3)},
        {"year(0)-2000", 24},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(evaluator.Evaluate(c.text, true), c.value);
        EXPECT_EQ(evaluator.Error(), Evaluator::NoError);
    }
    // Empty brackets are an expression error here, as with "pi()", whereas "log()" takes the
    // missing argument as 0 and fails in the logarithm.
    evaluator.Evaluate("year()", true);
    EXPECT_EQ(evaluator.Error(), Evaluator::ExpressionError);
}

TEST(EvaluatorClock, TheSystemClockGivesTodaysDate) {
    // This one reads the machine's clock, so only ranges can be checked.
    Evaluator evaluator;
    const double year = evaluator.Evaluate("year(0)", true);
    EXPECT_GE(year, 2024);
    const double weekday = evaluator.Evaluate("weekday(0)", true);
    EXPECT_GE(weekday, 1);
    EXPECT_LE(weekday, 7);
    const double timer = evaluator.Evaluate("timer(0)", true);
    EXPECT_GE(timer, 0);
    // The limit lies above 86400 because a time just before midnight, such as 86399.999, rounds up
    // to 86400 in single precision.
    EXPECT_LT(timer, 86400.5);
}

TEST_F(EvaluatorTest, ExpressionIsPreparedOnceAndResultEvaluatesItAgain) {
    // Setting the expression only prepares it: blanks go, letters become capitals and points
    // become commas. It is not evaluated yet, so "A,B" is stored without complaint.
    evaluator.Expression(" sqr( 1.5 ) + a . b ");
    EXPECT_EQ(evaluator.Expression(), "SQR(1,5)+A,B");

    evaluator.Expression("1 + 2");
    EXPECT_EQ(evaluator.Result(), 3);
    EXPECT_EQ(evaluator.Result(), 3);
    EXPECT_TRUE(evaluator.Assigned());

    // RND changes with every read: each read evaluates again
    evaluator.Expression("rnd(1)");
    const double a = evaluator.Result();
    EXPECT_NE(evaluator.Result(), a);
    EXPECT_TRUE(texts.empty()) << "Result hands over no text";
}

TEST_F(EvaluatorTest, StateAfterAnError) {
    // the value the procedure reached is kept and returned; Assigned tells it apart
    EXPECT_EQ(evaluator.Evaluate("5+1/0", false), 5);
    EXPECT_EQ(evaluator.Error(), Evaluator::ArithmeticError);
    EXPECT_FALSE(evaluator.Assigned());
    EXPECT_EQ(evaluator.Expression(), "5+1/0");
    EXPECT_EQ(TakeText(), "") << "no earlier value may be read after a failure";

    // the next evaluation starts clean
    EXPECT_EQ(evaluator.Evaluate("2*3", false), 6);
    EXPECT_EQ(evaluator.Error(), Evaluator::NoError);
    EXPECT_TRUE(evaluator.Assigned());
    EXPECT_EQ(TakeText(), "6");

    // a silent evaluation keeps its codes but hands over nothing
    EXPECT_EQ(evaluator.Evaluate("1..2", true), 1);
    EXPECT_EQ(evaluator.Error(), Evaluator::SymbolError);
    EXPECT_FALSE(evaluator.Assigned());
    EXPECT_TRUE(texts.empty());

    // an evaluator without a sink evaluates all the same
    Evaluator alone;
    EXPECT_EQ(alone.Evaluate("2^10", false), 1024);
    EXPECT_TRUE(alone.Assigned());
    EXPECT_FALSE(Evaluator().Assigned()) << "nothing evaluated yet";
}

// Each opening text must hold exactly one "(" for the result to be balanced: depth 2 with "abs("
// and "-1" gives "abs(abs(-1))". The depth must not be negative, as the cast would turn it into a
// huge count.
std::string Nested(int depth, const std::string& open, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    text.append(static_cast<std::size_t>(depth), ')');
    return text;
}

TEST_F(EvaluatorTest, BracketNestingIsLimitedTo256Levels) {
    struct DepthCase {
        std::string text;
        double value;
        std::int32_t error;
        const char* shown;
    };
    // The limit is on the deepest level, and a function's bracket counts like a plain one. The
    // fifth case has 258 pairs but only 255 levels, and gives 2*2 + 3 = 7. One level too many
    // rejects the whole text: the sixth case returns 0, not the 1 of its first term.
    const DepthCase cases[] = {
        {Nested(256, "(", "1"), 1, Evaluator::NoError, "1"},
        {Nested(257, "(", "1"), 0, Evaluator::BracketError, kBracketText},
        {Nested(256, "abs(", "-1"), 1, Evaluator::NoError, "1"},
        {Nested(257, "abs(", "-1"), 0, Evaluator::BracketError, kBracketText},
        {"2*" + Nested(255, "(", "1+1") + "+(((3)))", 7, Evaluator::NoError, "7"},
        {"(1)+" + Nested(257, "(", "1") + "+1", 0, Evaluator::BracketError, kBracketText},
        // a stray ")" in front is the splitting's own bracket error, whatever follows
        {std::string(300, ')') + Nested(256, "(", "1"), 0, Evaluator::BracketError, kBracketText},
    };
    for (const DepthCase& c : cases) {
        // The texts run to over a thousand characters, so a failure shows the length and the first
        // 24 only.
        SCOPED_TRACE("text of " + std::to_string(c.text.size()) + " characters: " + c.text.substr(0, 24) + "...");
        EXPECT_EQ(evaluator.Evaluate(c.text, false), c.value);
        EXPECT_EQ(evaluator.Error(), c.error);
        EXPECT_EQ(TakeText(), c.shown);
    }
}

TEST_F(EvaluatorTest, HugeTextsNeitherCrashNorHang) {
    const auto start = std::chrono::steady_clock::now();
    struct HugeCase {
        const char* what;
        std::string text;
        double value;
        std::int32_t error;
    };
    std::string flat = "1";
    for (int i = 1; i < 100000; ++i) flat += "+1";
    std::string blanks = "1";
    for (int i = 1; i < 100000; ++i) blanks += "  + 1";
    std::string products = "1";
    for (int i = 1; i < 100000; ++i) products += "*1";
    // The nesting limit takes precedence over the missing brackets: "(1" alone is a symbol error,
    // but 100000 open brackets give the bracket error. The last case shows that length inside the
    // allowed depth is no obstacle.
    const HugeCase cases[] = {
        {"100000 nested brackets", Nested(100000, "(", "1"), 0, Evaluator::BracketError},
        {"100000 nested calls", Nested(100000, "SQR(", "1"), 0, Evaluator::BracketError},
        {"100000 open brackets", std::string(100000, '(') + "1", 0, Evaluator::BracketError},
        {"100000 terms", flat, 100000, Evaluator::NoError},
        {"100000 factors", products, 1, Evaluator::NoError},
        {"200000 blanks", blanks, 100000, Evaluator::NoError},
        {"256 levels around 100000 terms", Nested(256, "(", flat), 100000, Evaluator::NoError},
    };
    for (const HugeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(evaluator.Evaluate(c.text, true), c.value);
        EXPECT_EQ(evaluator.Error(), c.error);
    }
    // The time includes building the texts. The bound is wide enough for slow machines, yet meant
    // to catch work that grows with the square of the length.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(EvaluatorReplaceText, ReplacesUntilNoOccurrenceIsLeft) {
    struct ReplaceCase {
        const char* source;
        const char* replace;
        const char* insert;
        const char* want;
    };
    // Searching again after each replacement also finds occurrences the replacement has just
    // formed: "abab" becomes "bab" and then "bb". That would not end if the inserted text held the
    // replaced one, hence the single pass for "aa" with "ba", which gives "baba".
    const ReplaceCase cases[] = {
        {" 1 + 2 ", " ", "", "1+2"},
        {"1.5*2.25", ".", ",", "1,5*2,25"},
        {"no match", "x", "y", "no match"},
        {"", " ", "", ""},
        {"aaa", "a", "", ""},
        {"aabb", "ab", "", ""},          // "aabb" -> "ab" -> "": searched again from the start
        {"aabb", "ab", "a", "aa"},        // "aabb" -> "aab" -> "aa"
        {"abab", "ab", "b", "bb"},
        {"xaab", "ab", "b", "xb"},        // "xaab" -> "xab" -> "xb"
        {"一 二  三", " ", "", "一二三"},  // by whole characters
        {"a.b", "", "x", ""},              // an empty text to replace
        {"a.b", ".", ".", ""},             // a replacement by itself
        {"a.b.c", ".", "..", "a..b..c"},   // the inserted text holds the replaced one: once, left to right
        {"aa", "a", "ba", "baba"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.source + "\": \"" + c.replace + "\" by \"" + c.insert + "\"");
        EXPECT_EQ(Evaluator::ReplaceText(c.source, c.replace, c.insert), c.want);
    }
}

}  // namespace
