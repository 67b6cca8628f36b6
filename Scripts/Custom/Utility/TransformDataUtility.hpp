#pragma once
// TransformDataUtility: a snapshot of a transform's pose: world and local position, world and local Euler angles
// and local scale, as they were when it was taken.

#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace Vantor {

class TransformDataUtility {
public:
    explicit TransformDataUtility(const Engine::Transform& transform)
        : _position(transform.position()), _localPosition(transform.localPosition()),
          _eulerAngles(transform.eulerAngles()), _localEulerAngles(transform.localEulerAngles()),
          _localScale(transform.localScale()) {}

    const Engine::Vector3& position() const noexcept { return _position; }
    const Engine::Vector3& localPosition() const noexcept { return _localPosition; }
    const Engine::Vector3& eulerAngles() const noexcept { return _eulerAngles; }
    const Engine::Vector3& localEulerAngles() const noexcept { return _localEulerAngles; }
    const Engine::Vector3& localScale() const noexcept { return _localScale; }

private:
    Engine::Vector3 _position;
    Engine::Vector3 _localPosition;
    Engine::Vector3 _eulerAngles;
    Engine::Vector3 _localEulerAngles;
    Engine::Vector3 _localScale;
};

} // namespace Vantor
