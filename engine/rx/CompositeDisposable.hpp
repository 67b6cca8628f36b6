#pragma once
// CompositeDisposable: a group of disposables ended together. Clear disposes the members and keeps the group usable;
// Dispose ends the group, and anything added afterwards is disposed at once.

#include "engine/rx/Disposable.hpp"

#include <vector>

namespace Engine {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable item);
    void Clear();
    void Dispose();
    bool IsDisposed() const noexcept { return _disposed; }
    std::size_t Count() const noexcept { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace Engine
