#pragma once
// Common base of everything the scene and the asset space hold: a name, a process-unique instance id and a
// shared life record that weak handles (Ref) test, so a destroyed object compares equal to empty.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// Shared between an object and the handles to it; `object` is cleared when the object's destruction takes effect.
struct ObjectLife {
    class Object* object = nullptr;
};

class Object {
public:
    Object() noexcept : _instanceId(NextInstanceId()), _life(std::make_shared<ObjectLife>()) { _life->object = this; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _life->object = nullptr; }

    virtual const std::string& name() const = 0;
    std::int32_t GetInstanceID() const noexcept { return _instanceId; }
    const std::shared_ptr<ObjectLife>& life() const noexcept { return _life; }
    // True until the object's destruction takes effect.
    bool IsAlive() const noexcept { return _life->object != nullptr; }

protected:
    // Makes every handle to this object test empty; the memory may live on until its owner frees it.
    void MarkDead() noexcept { _life->object = nullptr; }
    // A destroy of an object that is not part of the scene (a mesh, a material): by default it just dies.
    virtual void OnDestroyRequested() { MarkDead(); }

private:
    friend class Runtime;
    static std::int32_t NextInstanceId() noexcept {
        static std::atomic<std::int32_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    std::int32_t _instanceId;
    std::shared_ptr<ObjectLife> _life;
};

} // namespace Engine
