#include "engine/async/CancellationState.hpp"

#include <algorithm>
#include <exception>

namespace Engine::Detail {

CancellationState::Id CancellationState::Register(Callback callback) {
    if (!callback) return 0;
    if (_cancelled) {
        callback();
        return 0;
    }
    const Id id = _nextId++;
    _callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationState::Unregister(Id id) noexcept {
    auto it = std::find_if(_callbacks.begin(), _callbacks.end(), [id](const auto& entry) { return entry.first == id; });
    if (it != _callbacks.end()) _callbacks.erase(it);
}

bool CancellationState::Cancel() {
    if (_cancelled) return false;
    _cancelled = true;
    std::exception_ptr first;
    // Callbacks may unregister others or register new ones (those run at once): take them one at a time.
    while (!_callbacks.empty()) {
        Callback callback = std::move(_callbacks.front().second);
        _callbacks.erase(_callbacks.begin());
        try {
            callback();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    return true;
}

} // namespace Engine::Detail
