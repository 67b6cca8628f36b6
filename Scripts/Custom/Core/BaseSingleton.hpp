#pragma once
// BaseSingleton<T, Base>: the single-instance rules shared by the singleton component bases: one registered live
// instance per T, duplicates switched off or left running, and the first instance optionally kept across scene loads.

#include "Scripts/Custom/Core/SceneLookup.hpp"
#include "Scripts/Custom/Core/TypeShortName.hpp"
#include "Scripts/Custom/Extension/ComponentExt.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

#include <string>
#include <type_traits>

namespace Vantor {

template <class T, class Base>
class BaseSingleton : public Base {
    static_assert(std::is_base_of_v<Engine::Component, Base>);

public:
    // The registered instance while it lives; otherwise the loaded scenes' first active T, registered (may be null).
    static T* instance() {
        RegisterResets();
        return Detail::LookUpCached(_instance);
    }

    // Keep the registered instance's scene object across scene loads.
    virtual bool isKeepAcrossScenes() const = 0;
    // Deactivate a duplicate's scene object on creation.
    virtual bool isInactiveIfDuplicate() const { return _isInactiveIfDuplicate; }
    virtual void isInactiveIfDuplicate(bool value) { _isInactiveIfDuplicate = value; }

    // Forgets the registration (only when this is the registered instance: a duplicate must not unregister the live
    // one) and destroys own scene object at the end of the frame.
    void Destroy() {
        if (_instance.Get() == &Self()) {
            _instance.Reset();
            _keptObject.Reset();
        }
        Engine::Destroy(this->sceneObject());
    }

protected:
    BaseSingleton() = default;

    // Subclasses that override this call it first.
    void OnComponentCreated() override {
        Base::OnComponentCreated();
        RegisterResets();
        T& self = Self();
        if (T* registered = _instance.Get()) {
            if (registered != &self) {
                if (!isInactiveIfDuplicate()) return;
                // Switching off the shared object would switch off the live instance too: only the duplicate goes
                // quiet, and the mistake is reported.
                if (&registered->sceneObject() == &this->sceneObject()) {
                    self.enabled(false);
                    Engine::Log::Warning("A second " + std::string(TypeShortName<T>()) +
                                             " was disabled: one object holds two, and only the first is the "
                                             "instance.",
                                         &this->sceneObject());
                    return;
                }
                ComponentExt::SetActive(self, false);
                return;
            }
        } else {
            _instance = Engine::Ref<T>(self);
        }
        if (isKeepAcrossScenes() && !_keptObject) {
            _keptObject = this->sceneObject().ref();
            Engine::DontDestroyOnLoad(this->sceneObject());
        }
    }

private:
    T& Self() noexcept { return static_cast<T&>(*this); }

    static void RegisterResets() {
        static const bool registered =
            (Detail::ResetWithRuntime(_instance), Detail::ResetWithRuntime(_keptObject), true);
        static_cast<void>(registered);
    }

    static inline Engine::Ref<T> _instance;
    static inline Engine::Ref<Engine::SceneObject> _keptObject;
    bool _isInactiveIfDuplicate = true;
};

} // namespace Vantor
