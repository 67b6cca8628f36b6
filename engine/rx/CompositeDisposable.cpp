#include "engine/rx/CompositeDisposable.hpp"

#include <utility>

namespace Engine {

void CompositeDisposable::Add(Disposable item) {
    if (_disposed) {
        item.Dispose();
        return;
    }
    // Finished subscriptions are dropped here so that a long-lived group does not grow without end.
    std::erase_if(_items, [](const Disposable& d) { return d.IsDisposed(); });
    _items.push_back(std::move(item));
}

void CompositeDisposable::Clear() {
    // Members may add to or clear the group while they are disposed.
    auto items = std::move(_items);
    _items.clear();
    for (Disposable& item : items)
        item.Dispose();
}

void CompositeDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Clear();
}

} // namespace Engine
