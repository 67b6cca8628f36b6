#pragma once
// Common base of everything the scene holds: a name and a process-unique instance id.

#include <atomic>
#include <cstdint>
#include <string>

namespace Engine {

class Object {
public:
    Object() noexcept : _instanceId(NextInstanceId()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual const std::string& name() const = 0;
    std::int32_t GetInstanceID() const noexcept { return _instanceId; }

private:
    static std::int32_t NextInstanceId() noexcept {
        static std::atomic<std::int32_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    std::int32_t _instanceId;
};

} // namespace Engine
