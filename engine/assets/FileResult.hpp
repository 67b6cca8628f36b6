#pragma once
// The outcome of reading from a file source: the value, or a message saying why there is none.
// Outside input fails softly through this type; asking a failed result for its value is a programming error.

#include "engine/core/Errors.hpp"

#include <optional>
#include <string>
#include <utility>

namespace Engine {

template <class T>
class FileResult {
public:
    static FileResult Success(T value) { return FileResult(std::move(value), {}); }
    static FileResult Failure(std::string error) { return FileResult(std::nullopt, std::move(error)); }

    bool ok() const noexcept { return _value.has_value(); }
    explicit operator bool() const noexcept { return ok(); }
    const std::string& error() const noexcept { return _error; }

    const T& value() const& {
        if (!_value) throw InvalidOperationError("No value: " + _error);
        return *_value;
    }
    T value() && {
        if (!_value) throw InvalidOperationError("No value: " + _error);
        return std::move(*_value);
    }

private:
    FileResult(std::optional<T> value, std::string error) : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

} // namespace Engine
