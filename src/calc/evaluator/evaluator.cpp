#include "calc/evaluator/evaluator.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "base/utf8.h"

namespace calc {

namespace {

// What the legacy runtime raised for a division by zero, an overflow or an argument outside a
// function's domain. It never leaves the class: the procedure's handlers turn it into error 16.
struct ArithmeticFailure {};

// Deeper bracket nesting is refused as a bracket error before anything is evaluated, so that a
// formula from a project file cannot exhaust the stack through the recursion of the factors.
constexpr std::ptrdiff_t kMaxBracketDepth = 256;

// The runtime's random numbers: a 24-bit linear congruential generator and its start value.
constexpr std::uint32_t kRandomStart = 327680;
constexpr std::uint32_t kRandomMultiplier = 1140671485;
constexpr std::uint32_t kRandomIncrement = 12820163;
constexpr std::uint32_t kRandomMask = 0xFFFFFF;

constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.71828182845905;

// The checked arithmetic of the legacy runtime: a result that is not a finite number is a failure,
// not an infinity or NaN carried on.
double Finite(double v) {
    if (!std::isfinite(v)) throw ArithmeticFailure{};
    return v;
}
double Add(double a, double b) { return Finite(a + b); }
double Sub(double a, double b) { return Finite(a - b); }
double Mul(double a, double b) { return Finite(a * b); }
double Div(double a, double b) {
    if (b == 0) throw ArithmeticFailure{};
    return Finite(a / b);
}
double Power(double a, double b) { return Finite(std::pow(a, b)); }
double Exp(double x) { return Finite(std::exp(x)); }
double Sqr(double x) {
    if (x < 0) throw ArithmeticFailure{};
    return std::sqrt(x);
}
double Log(double x) {
    if (x <= 0) throw ArithmeticFailure{};
    return std::log(x);
}
double Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
double HalfPi() { return 2 * std::atan(1.0); }

struct MathFunction {
    std::string_view name;
    double (*apply)(double x);
};

// The functions of one argument. ARCSEC, ARCCOSEC and ARCCOTAN are the inverses of SEC, COSEC and
// COTAN (arcsec 2 = π/3, arccosec 2 = π/6, arccotan 1 = π/4), undefined where the others are.
const MathFunction kMathFunctions[] = {
    {"ABS", [](double x) { return std::fabs(x); }},
    {"ATN", [](double x) { return std::atan(x); }},
    {"COS", [](double x) { return std::cos(x); }},
    {"EXP", [](double x) { return Exp(x); }},
    {"SIN", [](double x) { return std::sin(x); }},
    {"SQR", [](double x) { return Sqr(x); }},
    {"TAN", [](double x) { return std::tan(x); }},
    {"FIX", [](double x) { return std::trunc(x); }},
    {"INT", [](double x) { return std::floor(x); }},
    {"LOG", [](double x) { return Log(x); }},
    {"SGN", [](double x) { return Sgn(x); }},
    {"SEC", [](double x) { return Div(1, std::cos(x)); }},
    {"COSEC", [](double x) { return Div(1, std::sin(x)); }},
    {"COTAN", [](double x) { return Div(1, std::tan(x)); }},
    {"ARCSIN", [](double x) { return std::atan(Div(x, Sqr(Sub(1, Mul(x, x))))); }},
    {"ARCCOS", [](double x) { return std::atan(Div(-x, Sqr(Sub(1, Mul(x, x))))) + HalfPi(); }},
    {"ARCSEC", [](double x) { return std::atan(Div(-Sgn(x), Sqr(Sub(Mul(x, x), 1)))) + HalfPi(); }},
    {"ARCCOSEC", [](double x) { return std::atan(Div(Sgn(x), Sqr(Sub(Mul(x, x), 1)))); }},
    {"ARCCOTAN", [](double x) { return HalfPi() - std::atan(x); }},
    {"HSIN", [](double x) { return Sub(Exp(x), Exp(-x)) / 2; }},
    {"HCOS", [](double x) { return Add(Exp(x), Exp(-x)) / 2; }},
    {"HTAN", [](double x) { return Div(Sub(Exp(x), Exp(-x)), Add(Exp(x), Exp(-x))); }},
    {"HSEC", [](double x) { return Div(2, Add(Exp(x), Exp(-x))); }},
    {"HCOSEC", [](double x) { return Div(2, Sub(Exp(x), Exp(-x))); }},
    {"HCOTAN", [](double x) { return Div(Add(Exp(x), Exp(-x)), Sub(Exp(x), Exp(-x))); }},
    {"HARCSIN", [](double x) { return Log(Add(x, Sqr(Add(Mul(x, x), 1)))); }},
    {"HARCCOS", [](double x) { return Log(Add(x, Sqr(Sub(Mul(x, x), 1)))); }},
    {"HARCTAN", [](double x) { return Log(Div(Add(1, x), Sub(1, x))) / 2; }},
    {"HARCCOTAN", [](double x) { return Log(Div(Add(x, 1), Sub(x, 1))) / 2; }},
    {"HARCSEC", [](double x) { return Log(Div(Add(Sqr(Sub(1, Mul(x, x))), 1), x)); }},
    {"HARCCOSEC", [](double x) { return Log(Div(Add(Mul(Sgn(x), Sqr(Add(Mul(x, x), 1))), 1), x)); }},
    {"PI", [](double) { return kPi; }},
    {"E", [](double) { return kE; }},
    {"ZERO", [](double) { return 0.0; }},
};

const MathFunction* FindMathFunction(std::string_view name) {
    for (const MathFunction& f : kMathFunctions) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// RND(x) as the runtime computes it on its single-precision argument: below 0 the generator is
// seeded from the argument's bits (so the same x repeats the same number), 0 repeats the last
// number, above 0 gives the next one.
double RuntimeRandom(std::uint32_t& seed, double x) {
    if (std::fabs(x) > std::numeric_limits<float>::max()) throw ArithmeticFailure{};
    const float single = static_cast<float>(x);
    if (single < 0) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &single, sizeof bits);
        seed = (bits + (bits >> 24)) & kRandomMask;
    }
    if (single != 0) seed = (seed * kRandomMultiplier + kRandomIncrement) & kRandomMask;
    return static_cast<float>(seed) / 16777216.0f;
}

LocalTime SystemLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    const auto sinceEpoch = now.time_since_epoch();
    const double fraction =
        std::chrono::duration<double>(sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch))
            .count();
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.weekday = tm.tm_wday + 1;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.secondsSinceMidnight = t.hour * 3600.0 + t.minute * 60.0 + t.second + (fraction < 0 ? 0 : fraction);
    return t;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a factor or an operand starts with a number: a digit, or the decimal point, so that
// ".5" is a number as the plain number texts of results and cells write it.
bool StartsNumber(std::string_view text) { return !text.empty() && (IsDigit(text[0]) || text[0] == ','); }

// Bytes of the first character of a UTF-8 text: a dropped character is a whole character.
std::size_t FirstCharLength(std::string_view text) {
    return text.empty() ? 0 : base::utf8::CharLengthAt(text, 0);
}

// The deepest nesting of "(" anywhere in the text; a ")" never takes the count below 0, so any
// bracketed part the procedure can reach is at most this deep.
std::ptrdiff_t DeepestBracket(std::string_view text) {
    std::ptrdiff_t depth = 0;
    std::ptrdiff_t deepest = 0;
    for (const char c : text) {
        if (c == '(') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string OutcomeText(std::int32_t error, double value) {
    switch (error) {
        case Evaluator::NoError: return base::ShortNumber(value);
        case Evaluator::SeparatorError: return "错误的分隔符";
        case Evaluator::ExpressionError: return "错误的表达式";
        case Evaluator::SymbolError: return "错误的符号";
        case Evaluator::BracketError: return "错误的括号";
        default: return {};  // an arithmetic failure: no value, and no earlier value either
    }
}

}  // namespace

Evaluator::Evaluator(ResultTextSink resultText, Clock clock)
    : resultText_(std::move(resultText)), clock_(std::move(clock)), randomSeed_(kRandomStart) {}

void Evaluator::Expression(std::string_view NewExpr) {
    expression_ = ReplaceText(base::text::UCase(StripBlanks(NewExpr)), ".", ",");
}

double Evaluator::Result() {
    error_ = NoError;
    double value = 0;
    if (DeepestBracket(expression_) > kMaxBracketDepth) {
        error_ = BracketError;
    } else {
        try {
            value = SumTerms(expression_);
        } catch (const ArithmeticFailure&) {
            // an overflow of the outermost sum, which has no factor around it
            error_ = ArithmeticError;
            value = 0;
        }
    }
    lastValue_ = value;
    assigned_ = error_ == NoError;
    return value;
}

double Evaluator::Evaluate(std::string_view Expressn, bool Silent) {
    Expression(Expressn);
    Result();
    if (!Silent && resultText_) resultText_(OutcomeText(error_, lastValue_));
    return lastValue_;
}

std::string Evaluator::StripBlanks(std::string_view text) { return ReplaceText(text, " ", ""); }

std::string Evaluator::ReplaceText(std::string_view SourceText, std::string_view StrToReplace,
                                   std::string_view StrToInsert) {
    if (StrToReplace.empty() || StrToReplace == StrToInsert) return {};
    if (StrToInsert.find(StrToReplace) != std::string_view::npos) {
        return base::text::Replace(SourceText, StrToReplace, StrToInsert);
    }
    // After a replacement, searching again from the start can only find an occurrence that ends
    // beyond the text in front of the inserted one, since that text held none. So the characters
    // move one by one from the unread text onto the done text; an occurrence at the end of the done
    // text is taken off and its replacement put in front of the unread text, to be read again. The
    // result is that of searching from the start, in time linear in the characters read.
    std::string done;
    done.reserve(SourceText.size());
    std::string unread(SourceText.rbegin(), SourceText.rend());  // reversed: its front is its back
    while (!unread.empty()) {
        done.push_back(unread.back());
        unread.pop_back();
        if (done.ends_with(StrToReplace)) {
            done.resize(done.size() - StrToReplace.size());
            unread.append(StrToInsert.rbegin(), StrToInsert.rend());
        }
    }
    return done;
}

double Evaluator::SumTerms(std::string_view text) {
    double sum = 0;
    for (const std::string_view term : SplitAtOperators(text, '+', '-')) sum = Add(sum, MultiplyFactors(term));
    return sum;
}

std::vector<std::string_view> Evaluator::SplitAtOperators(std::string_view text, char op1, char op2) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t p = FindOperator(text, op1, op2, 1);
        if (p == 0) break;
        pieces.push_back(text.substr(0, p - 1));
        text.remove_prefix(p - 1);  // the operator stays in front of the next piece
    }
    pieces.push_back(text);
    return pieces;
}

double Evaluator::MultiplyFactors(std::string_view text) {
    if (error_ != NoError) return 0;
    try {
        double product = 0;
        for (const std::string_view piece : SplitAtOperators(text, '*', '/')) {
            char op = '+';
            const double v = EvaluateFactor(piece, op);
            if (op == '*') {
                product = Mul(product, v);
            } else if (op == '/') {
                product = Div(product, v);
            } else {
                product = Add(product, v);
            }
        }
        return product;
    } catch (const ArithmeticFailure&) {
        error_ = ArithmeticError;
        return 0;
    }
}

double Evaluator::EvaluateFactor(std::string_view text, char& op) {
    op = '+';
    if (error_ != NoError) return 0;
    // A bracket, a number or a function call, decided by its first character.
    const auto operand = [this](std::string_view& rest) -> double {
        if (StartsNumber(rest)) return ReadNumber(rest);
        if (!rest.empty() && rest[0] == '(') return SumTerms(TakeBracketed(rest));
        std::string_view argument;
        const std::string_view name = SplitFunctionCall(rest, argument);
        return ApplyFunction(name, argument);
    };
    try {
        bool negate = false;
        if (!text.empty() && text[0] == '-') {
            negate = true;
            text.remove_prefix(1);
        } else if (!text.empty() && (text[0] == '+' || text[0] == '*' || text[0] == '/')) {
            op = text[0];
            text.remove_prefix(1);
        }
        double value = operand(text);
        if (!text.empty()) {
            const bool power = text[0] == '^';
            text.remove_prefix(FirstCharLength(text));
            const double b = operand(text);
            if (power) {
                value = Power(value, b);
            } else {
                error_ = SymbolError;
            }
        }
        if (!text.empty()) error_ = ExpressionError;
        return negate ? -value : value;  // after the power: -2^2 is -4
    } catch (const ArithmeticFailure&) {
        error_ = ArithmeticError;
        return 0;
    }
}

double Evaluator::ReadNumber(std::string_view& text) {
    std::string number;  // digits and at most one "." for the leading-number reading
    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && rest[0] == ',') {
        number = "0";
    } else if (!rest.empty() && !IsDigit(rest[0])) {
        negative = rest[0] == '-';
        rest.remove_prefix(FirstCharLength(rest));
    }
    bool point = false;
    std::size_t taken = 0;
    for (; taken < rest.size(); ++taken) {
        const char c = rest[taken];
        if (IsDigit(c)) {
            number += c;
        } else if (c == ',' && !point) {
            point = true;
            number += '.';
        } else {
            if (c == ',') error_ = SeparatorError;
            break;
        }
    }
    if (number.empty()) {
        error_ = ExpressionError;
        text = rest;
        return 0;
    }
    text = rest.substr(taken);
    const double v = Finite(base::LenientNumber(number));
    return negative ? -v : v;
}

std::size_t Evaluator::FindOperator(std::string_view text, char op1, char op2, std::size_t start) {
    std::ptrdiff_t depth = 0;
    for (std::size_t i = start - 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0) {
                error_ = BracketError;
                return 0;
            }
        } else if ((c == op1 || c == op2) && depth == 0 && i > 0) {
            return i + 1;
        }
    }
    return 0;
}

std::string_view Evaluator::TakeBracketed(std::string_view& text) {
    std::ptrdiff_t depth = 1;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            const std::string_view inner = text.substr(1, i - 1);
            text.remove_prefix(i + 1);
            return inner;
        }
    }
    error_ = BracketError;  // the text stays as it was, for the factor's trailing-text rules
    return {};
}

std::string_view Evaluator::SplitFunctionCall(std::string_view& text, std::string_view& argument) {
    argument = {};
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        error_ = ExpressionError;
        return {};
    }
    const std::string_view name = text.substr(0, open);
    text.remove_prefix(open);
    argument = TakeBracketed(text);
    return name;
}

double Evaluator::ApplyFunction(std::string_view name, std::string_view argument) {
    if (error_ != NoError) return 0;
    try {
        // The argument counts also for the constants and the clock: PI() is an expression error.
        const double x = SumTerms(argument);
        if (const MathFunction* f = FindMathFunction(name)) return Finite(f->apply(x));
        if (name == "RND") return RuntimeRandom(randomSeed_, x);
        const bool clockFunction = name == "TIMER" || name == "YEAR" || name == "MONTH" || name == "DAY" ||
                                   name == "WEEKDAY" || name == "HOUR" || name == "MINUTE" || name == "SECOND";
        if (!clockFunction) {
            error_ = ExpressionError;
            return 0;
        }
        const LocalTime t = clock_ ? clock_() : SystemLocalTime();
        if (name == "TIMER") return static_cast<float>(t.secondsSinceMidnight);  // the runtime's single
        if (name == "YEAR") return t.year;
        if (name == "MONTH") return t.month;
        if (name == "DAY") return t.day;
        if (name == "WEEKDAY") return t.weekday;
        if (name == "HOUR") return t.hour;
        if (name == "MINUTE") return t.minute;
        return t.second;
    } catch (const ArithmeticFailure&) {
        error_ = ArithmeticError;
        return 0;
    }
}

}  // namespace calc
