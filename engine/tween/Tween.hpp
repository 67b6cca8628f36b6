#pragma once
// Tween: handle to one tween of the tween-and-sequence facade (see TweenHandle for its calls). Default-constructed
// it refers to nothing; a Sequence converts to it, so one field can keep either.

#include "engine/tween/TweenHandle.hpp"

namespace Engine {

class Tween final : public TweenHandle<Tween> {
public:
    Tween() noexcept = default;
    explicit Tween(std::uint64_t id) noexcept : TweenHandle(id) {}
    template <class Other>
    Tween(const TweenHandle<Other>& other) noexcept : TweenHandle(other.id()) {}
};

} // namespace Engine
