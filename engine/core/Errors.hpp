#pragma once
// Error types that the platform throws for programming errors, beside the standard library's own.

#include <stdexcept>
#include <string>

namespace Engine {

// A member was used through a reference to an object that is empty or already destroyed.
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// A required argument was empty.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(const std::string& parameter)
        : std::invalid_argument("Value cannot be null. (Parameter '" + parameter + "')"), _parameter(parameter) {}
    const std::string& parameter() const noexcept { return _parameter; }

private:
    std::string _parameter;
};

// An operation is not valid in the object's current state.
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& what) : std::logic_error(what) {}
};

} // namespace Engine
