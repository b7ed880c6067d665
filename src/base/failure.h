// base/failure.h — the one exception a failing step throws. Shared by all five programs.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace base {

// What a failing step throws: a missing file, a bad index, an unreadable line, an overflow.
// The text is for logs and tests; the user sees only the fixed message of the handler's trap.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

// A failure whose cause the program knows and the user can act on (the printer does not accept
// jobs): the handler's fixed message gets the cause, in the user's words, as its second line.
class FailureWithCause : public Failure {
public:
    FailureWithCause(const std::string& what, std::string cause) : Failure(what), cause_(std::move(cause)) {}
    const std::string& Cause() const { return cause_; }

private:
    std::string cause_;
};

}  // namespace base
