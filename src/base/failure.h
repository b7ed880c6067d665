// base/failure.h — the one exception a failing step throws. Shared by all five programs.
#pragma once

#include <stdexcept>
#include <string>

namespace base {

// What a failing step throws: a missing file, a bad index, an unreadable line, an overflow.
// The text is for logs and tests; the user sees only the fixed message of the handler's trap.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace base
