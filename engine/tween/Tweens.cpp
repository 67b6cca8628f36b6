/*
 * Transform tweens read and write their target through closures over a Ref, and the record then
 * takes the target's life token, which ties the tween to the transform. Callers get back a handle
 * built from the record's id, not the record itself. Creation goes through the engine's Require,
 * while KillAll and ActiveCount accept that there is no current engine and return 0.
 */
#include "engine/tween/Tweens.hpp"

#include "engine/core/Ref.hpp"

namespace Engine {

Tween Tweens::OnTransform(Transform& target, const Vector3& end, float duration, Vector3 (Transform::*get)() const,
                          void (Transform::*set)(const Vector3&)) {
    Ref<Transform> ref(target);
    TweenRecord& record = TweenFactory::To<Vector3>(
        TweenLibrary::Tweens, DefaultCurve(), [ref, get] { return ((*ref).*get)(); },
        [ref, set](Vector3 value) { ((*ref).*set)(value); }, end, duration);
    record.targetLife = target.life();
    return Tween(record.id);
}

Tween Tweens::Move(Transform& target, const Vector3& end, float duration) {
    // Both arguments name the same overloaded member; the parameter types of OnTransform pick the
    // const getter for the first and the setter for the second.
    return OnTransform(target, end, duration, &Transform::position, &Transform::position);
}

Tween Tweens::LocalMove(Transform& target, const Vector3& end, float duration) {
    return OnTransform(target, end, duration, &Transform::localPosition, &Transform::localPosition);
}

Tween Tweens::Scale(Transform& target, const Vector3& end, float duration) {
    return OnTransform(target, end, duration, &Transform::localScale, &Transform::localScale);
}

Tween Tweens::Scale(Transform& target, float end, float duration) {
    return Scale(target, Vector3(end, end, end), duration);
}

Tween Tweens::Rotate(Transform& target, const Vector3& endEulerAngles, float duration) {
    // The angles are interpolated as plain numbers per axis, not along the shortest arc: from a
    // reading of 350 to an end of 10, the halfway value is 180, not 0.
    return OnTransform(target, endEulerAngles, duration, &Transform::eulerAngles, &Transform::eulerAngles);
}

Tween Tweens::LocalRotate(Transform& target, const Vector3& endEulerAngles, float duration) {
    return OnTransform(target, endEulerAngles, duration, &Transform::localEulerAngles, &Transform::localEulerAngles);
}

Tween Tweens::PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    Ref<Transform> ref(target);
    TweenRecord& record = TweenFactory::Punch(
        TweenLibrary::Tweens, DefaultCurve(), [ref] { return ref->localScale(); },
        [ref](Vector3 value) { ref->localScale(value); }, punch, duration, vibrato, elasticity);
    record.targetLife = target.life();
    return Tween(record.id);
}

Sequence Tweens::CreateSequence() {
    return Sequence(TweenEngine::Require().CreateSequence(TweenLibrary::Tweens).id);
}

int Tweens::KillAll(bool complete) {
    TweenEngine* engine = TweenEngine::Current();
    return engine ? engine->KillAll(TweenLibrary::Tweens, complete) : 0;
}

int Tweens::ActiveCount() noexcept {
    TweenEngine* engine = TweenEngine::Current();
    return engine ? static_cast<int>(engine->ActiveCount(TweenLibrary::Tweens)) : 0;
}

} // namespace Engine
