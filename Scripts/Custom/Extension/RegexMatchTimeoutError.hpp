#pragma once
// Raised when a regular-expression match runs past its time limit, as a pattern with nested repetition over a long
// text can; the limit counts the engine's steps, so it does not depend on the machine's speed.

#include <stdexcept>
#include <string>

namespace Vantor {

class RegexMatchTimeoutError : public std::runtime_error {
public:
    explicit RegexMatchTimeoutError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Vantor
