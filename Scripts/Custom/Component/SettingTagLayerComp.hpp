#pragma once
// SettingTagLayerComp: gives its scene object a tag and a layer at the start step, each only when asked. One per
// object: a second one on the same object removes itself with a warning.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

#include <string>

namespace Vantor {

class SettingTagLayerComp : public Engine::Component {
protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;

private:
    bool _isSettingTag = true;
    bool _isSettingLayer = true;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _isDuplicate = false;

    ENGINE_FIELDS(Engine::Component, _isSettingTag, _isSettingLayer, _tag, _layer)
};

} // namespace Vantor
