/*
 * Combines the canvas groups on an object and its ancestors into one effective value. A shared
 * upward walk hands the enabled groups to a callback, whose answer decides whether it goes on. The
 * alpha query multiplies along the whole walk, while the two boolean queries end it at the first
 * group that says no.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Engine {
namespace {

// Calls visit for each enabled group from object up, until it answers false or a group ignores its parents.
template <class F>
void ForEachGroup(const SceneObject& object, F visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->sceneObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Noted rather than acted on at once, so the other groups on the same object still
            // count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

ENGINE_REGISTER_COMPONENT(CanvasGroup);

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.f;
    // The comma expression answers true even when the product is 0; two groups of 0.5 give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& group) { return alpha *= group.alpha, true; });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
    bool result = true;
    // The assigned value is also the answer to the walk, so the first false ends it and stays the
    // result.
    ForEachGroup(object, [&](const CanvasGroup& group) { return result = group.interactable; });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return result = group.blocksRaycasts; });
    return result;
}

} // namespace Engine
