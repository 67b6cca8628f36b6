#pragma once
// Shared checks for the camera rig tests: vector comparison within a tolerance, and a camera object in the scene.

#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector3.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Vantor::Testing {

inline void ExpectVectorNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// A scene object carrying a component of type T and whatever T requires.
template <class T>
T& AddToNewObject(const std::string& name = "Camera") {
    return Engine::SceneObject::Create(name).AddComponent<T>();
}

} // namespace Vantor::Testing
