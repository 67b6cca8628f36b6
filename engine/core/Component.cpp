#include "engine/core/Component.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/RoutineRecord.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const noexcept {
    return _owner->transform();
}

const std::string& Component::name() const {
    return _owner->name();
}

const std::string& Component::tag() const {
    return _owner->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return _owner->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const noexcept {
    return _enabled && !_destroyed && IsAlive() && _owner->activeInHierarchy();
}

void Component::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (!_owner || _owner->isTemplate() || !Runtime::HasCurrent() || !_created) return;
    Runtime& runtime = Runtime::Current();
    if (runtime.isBuilding() || !_owner->activeInHierarchy()) return;
    if (value)
        runtime.CreateAndEnable(*this);
    else
        runtime.Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!isActiveAndEnabled() || _owner->isTemplate()) {
        Log::Warning("A routine could not be started because '" + name() + "' is not active and enabled.", this);
        return {};
    }
    auto record = Runtime::Current().StartRoutine(*this, std::move(routine));
    return RoutineHandle(record);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto record = handle.record().lock()) Runtime::Current().StopRoutine(record);
}

void Component::StopAllRoutines() {
    Runtime::Current().StopRoutinesOf(*this);
}

void Component::VisitFields(FieldVisitor&) {}

const std::string& Component::typeName() const {
    return TypeRegistry::NameOf(typeid(*this));
}

} // namespace Engine
