// calc/evaluator/evaluator.h — Evaluator, the one class of arithmetic on expression texts, shared by
// qfroad and qffee. Depends on base only; it shows nothing and hands its outcome text to a callback.
//
// The text is not tokenised: it is cut at "+" and "-" into terms, each term at "*" and "/" into
// factors, and a factor is a number, a bracket or a function call, optionally followed by "^" and
// one more operand. Which error an ill-formed text reports follows from that procedure (a later step
// replaces an earlier code), so the private members below keep its steps apart:
//
//   "1+2*3"  --SumTerms-->  "1" | "+2*3"  --MultiplyFactors-->  "+2" | "*3"  --EvaluateFactor--> (2,'+') (3,'*')
//
// Inside the evaluator the decimal point is ",": Expression turns every "." into ",".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The local date and time as the clock functions of an expression read them.
struct LocalTime {
    int year = 0;
    int month = 0;    // 1..12
    int day = 0;      // 1..31
    int weekday = 0;  // 1 = Sunday .. 7 = Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    double secondsSinceMidnight = 0;  // with its fraction
};

class Evaluator {
public:
    // Error codes of the last evaluation.
    enum : std::int32_t {
        NoError = 0,
        SeparatorError = 1,
        ExpressionError = 2,
        SymbolError = 4,
        BracketError = 8,
        ArithmeticError = 16,
    };

    // Receives the outcome text of every non-silent Evaluate: qfroad's EvalResultText, the result box
    // of qffee's calculator.
    using ResultTextSink = std::function<void(const std::string& text)>;
    // The clock of TIMER, YEAR .. SECOND; empty means the system's local time.
    using Clock = std::function<LocalTime()>;

    explicit Evaluator(ResultTextSink resultText = {}, Clock clock = {});

    // Stores NewExpr without blanks, upper-cased, with "," for every ".".
    void Expression(std::string_view NewExpr);
    const std::string& Expression() const { return expression_; }
    std::int32_t Error() const { return error_; }
    // Evaluates the stored expression again and returns its value (also after an error).
    double Result();
    // Whether the last evaluation ended without an error.
    bool Assigned() const { return assigned_; }
    // Expression, then Result; unless Silent, hands the value's plain number text or the error's
    // message to the result-text sink (the empty text after an arithmetic failure).
    double Evaluate(std::string_view Expressn, bool Silent);

private:
    static std::string StripBlanks(std::string_view text);

public:
    // Replaces StrToReplace by StrToInsert, searching again from the start after each replacement.
    // An empty StrToReplace, or one equal to StrToInsert, gives the empty text. When StrToInsert
    // contains StrToReplace, searching again would never end: then every occurrence in SourceText is
    // replaced once, left to right, and the inserted texts are not searched.
    static std::string ReplaceText(std::string_view SourceText, std::string_view StrToReplace,
                                   std::string_view StrToInsert);

private:
    double SumTerms(std::string_view text);
    std::vector<std::string_view> SplitAtOperators(std::string_view text, char op1, char op2);
    double MultiplyFactors(std::string_view text);
    // op receives the operator that leads the factor: '+', '*' or '/'.
    double EvaluateFactor(std::string_view text, char& op);
    double ReadNumber(std::string_view& text);
    // 1-based position of op1 or op2 outside brackets and after the first character, 0 when none.
    std::size_t FindOperator(std::string_view text, char op1, char op2, std::size_t start);
    std::string_view TakeBracketed(std::string_view& text);
    // Returns the name; argument receives the bracketed text after it.
    std::string_view SplitFunctionCall(std::string_view& text, std::string_view& argument);
    double ApplyFunction(std::string_view name, std::string_view argument);

    ResultTextSink resultText_;
    Clock clock_;
    std::string expression_;
    std::int32_t error_ = NoError;
    double lastValue_ = 0;
    bool assigned_ = false;
    std::uint32_t randomSeed_;  // state of RND, started as the legacy runtime starts it
};

}  // namespace calc
