#pragma once
// CanvasGroup: alpha, interactivity and raycast blocking for a UI subtree. Effective values combine every enabled
// group from an element up to the root, stopping after a group that ignores its parents.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    ENGINE_FIELDS(Component, alpha, interactable, blocksRaycasts, ignoreParentGroups)

    // The product of the alphas of the groups over object (itself included).
    static float EffectiveAlpha(const SceneObject& object);
    static bool EffectiveInteractable(const SceneObject& object);
    static bool EffectiveBlocksRaycasts(const SceneObject& object);
};

} // namespace Engine
