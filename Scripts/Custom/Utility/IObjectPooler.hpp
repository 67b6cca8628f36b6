#pragma once
// IObjectPooler<T>: the hooks a pooled component of ObjectPoolerUtility<T> receives: when it becomes the template,
// when it is handed out and when it is taken back.

namespace Vantor {

template <class T>
class IObjectPooler {
public:
    virtual void OnSetOriginal() = 0;
    virtual void OnCreated() = 0;
    virtual void OnPooled() = 0;

protected:
    ~IObjectPooler() = default;
};

} // namespace Vantor
