#pragma once
// Observer<T>: the three callbacks a stream calls: each value, then at most one of error or completion. Values are
// passed by const reference, so streams of contact reports need no copies (nor complete types).

#include <exception>
#include <functional>

namespace Engine {

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;
};

} // namespace Engine
