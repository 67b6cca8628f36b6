#pragma once
// RectLayoutDataUtility: a snapshot of a UI rectangle's layout: x and y of its anchored position (depth is not
// kept), its size delta, local Euler angles and local scale.

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Vantor {

class RectLayoutDataUtility {
public:
    explicit RectLayoutDataUtility(const Engine::RectTransform& rect)
        : _anchoredPosition3D(rect.anchoredPosition3D().x, rect.anchoredPosition3D().y), _sizeDelta(rect.sizeDelta()),
          _localEulerAngles(rect.localEulerAngles()), _localScale(rect.localScale()) {}

    const Engine::Vector2& anchoredPosition3D() const noexcept { return _anchoredPosition3D; }
    const Engine::Vector2& sizeDelta() const noexcept { return _sizeDelta; }
    const Engine::Vector3& localEulerAngles() const noexcept { return _localEulerAngles; }
    const Engine::Vector3& localScale() const noexcept { return _localScale; }

private:
    Engine::Vector2 _anchoredPosition3D;
    Engine::Vector2 _sizeDelta;
    Engine::Vector3 _localEulerAngles;
    Engine::Vector3 _localScale;
};

} // namespace Vantor
