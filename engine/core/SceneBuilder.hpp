#pragma once
// SceneBuilder: turns JSON into scene objects and back. Scenes, templates and Instantiate all go through it, so the
// one field declaration of each component serves them all. Document shape of one object:
//   {"name": "Player", "id": "player", "tag": "Player", "layer": 0, "active": true,
//    "position": [0, 1, 0], "rotation": [0, 90, 0] (Euler) or [x, y, z, w], "scale": [1, 1, 1],
//    "components": [{"type": "Player", "enabled": true, "fields": {...}}], "children": [...]}
// References in fields: {"ref": "player"} (an object), {"ref": "player", "component": "Player"} (a component),
// {"template": "Templates/Stage01"} (a template, optionally with "component"), {"asset": "Data/Tuning"}.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Engine {

class Runtime;
class SceneObject;
class Transform;
struct SceneContent;

class SceneBuilder {
public:
    // Builds the scene file "Scenes/<name>.json" into the content; errors are logged and leave what was built.
    static std::vector<SceneObject*> BuildScene(Runtime& runtime, SceneContent& content, const std::string& name);
    // Builds the objects of a document into the content (roots in order).
    static std::vector<SceneObject*> BuildObjects(Runtime& runtime, SceneContent& content,
                                                  const nlohmann::json& objects, const std::string& where);
    // Builds one template hierarchy in the asset space.
    static SceneObject* BuildTemplate(Runtime& runtime, const nlohmann::json& object, const std::string& where);
    // Deep copy of a hierarchy: references inside it point to the copies, all others stay. Not yet activated.
    static SceneObject& Copy(Runtime& runtime, const SceneObject& original, Transform* parent);
};

} // namespace Engine
