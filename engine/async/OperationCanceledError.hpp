#pragma once
// The error an awaited operation ends with when its cancellation token was cancelled. Fire-and-forget tasks treat
// it as a normal way to end and do not log it.

#include <stdexcept>
#include <string>

namespace Engine {

class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Engine
