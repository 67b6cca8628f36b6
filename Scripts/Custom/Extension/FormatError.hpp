#pragma once
// Raised when a text does not have the form a parse or a format operation needs ("abc" as an integer, a trim
// character that is not exactly one character).

#include <stdexcept>
#include <string>

namespace Vantor {

class FormatError : public std::invalid_argument {
public:
    explicit FormatError(const std::string& what) : std::invalid_argument(what) {}
};

} // namespace Vantor
