#pragma once
// ObjectPoolerUtility<T>: an owned pool of clones of a component that implements IObjectPooler<T>; each object gets
// its hooks (after the stream has seen it), and every hand-out and take-back is published as a stream.

#include "Scripts/Custom/Utility/IObjectPooler.hpp"
#include "Scripts/Custom/Utility/StreamingObjectPool.hpp"

#include <type_traits>

namespace Vantor {

template <class T>
requires std::is_base_of_v<IObjectPooler<T>, T>
class ObjectPoolerUtility : public StreamingObjectPool<T> {
public:
    ObjectPoolerUtility(T* origin, bool isAutoClear) { SetOriginal(origin, isAutoClear); }

    void SetOriginal(T* origin, bool isAutoClear) {
        this->SetOriginalWith(origin, isAutoClear, [](T& object) { Hooks(object).OnSetOriginal(); });
    }
    T& Create() {
        return this->CreateWith([](T& object) { Hooks(object).OnCreated(); });
    }
    void Pool(T& object) {
        this->PoolWith(object, [](T& pooled) { Hooks(pooled).OnPooled(); });
    }
    // Pre-fills the stack: no list change, no hook, no stream.
    void Push(T& object) { this->_state.Push(object); }

private:
    static IObjectPooler<T>& Hooks(T& object) noexcept { return object; }
};

} // namespace Vantor
