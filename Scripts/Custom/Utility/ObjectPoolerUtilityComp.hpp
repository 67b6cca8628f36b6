#pragma once
// ObjectPoolerUtilityComp<T>: an owned pool of clones of any component's object, publishing each hand-out and
// take-back as a stream. Its objects get no hooks; subscribers or the caller prepare them.

#include "Scripts/Custom/Utility/StreamingObjectPool.hpp"

namespace Vantor {

template <class T>
class ObjectPoolerUtilityComp : public StreamingObjectPool<T> {
public:
    ObjectPoolerUtilityComp(T* origin, bool isAutoClear) { SetOriginal(origin, isAutoClear); }

    void SetOriginal(T* origin, bool isAutoClear) {
        this->SetOriginalWith(origin, isAutoClear, [](T&) {});
    }
    T& Create() {
        return this->CreateWith([](T&) {});
    }
    void Pool(T& object) {
        this->PoolWith(object, [](T&) {});
    }
};

} // namespace Vantor
