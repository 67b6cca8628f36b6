#include "engine/core/SceneBuilder.hpp"

#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/MathJson.hpp"
#include "engine/core/ReferenceContexts.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Engine {
namespace {

using nlohmann::json;

struct PendingFields {
    Component* component;
    const json* fields;
};

void ReadPose(Transform& transform, const json& node, const std::string& where) {
    try {
        if (auto it = node.find("position"); it != node.end()) transform.localPosition(it->get<Vector3>());
        if (auto it = node.find("rotation"); it != node.end()) transform.localRotation(it->get<Quaternion>());
        if (auto it = node.find("scale"); it != node.end()) transform.localScale(it->get<Vector3>());
    } catch (const std::exception& error) {
        Log::Warning(where + ": object '" + transform.name() + "' has an unreadable pose (" + error.what() + ").");
    }
}

SceneObject& BuildObject(Runtime& runtime, SceneContent* scene, Transform* parent, const json& node,
                         ReadContext& context, std::vector<PendingFields>& pending, const std::string& where) {
    if (!node.is_object()) throw std::invalid_argument(where + ": an object entry must be a JSON object");
    SceneObject& object = scene ? runtime.CreateObjectIn(*scene, node.value("name", std::string("Object")))
                                : runtime.CreateTemplateObject(node.value("name", std::string("Object")));
    context.AddObject(object, node.value("id", std::string()));
    object.tag(node.value("tag", std::string("Untagged")));
    object.layer(node.value("layer", 0));
    object.SetActive(node.value("active", true));
    if (parent) object.transform().SetParent(parent, false);

    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const json& entry : *components) {
            const std::string type = entry.value("type", std::string());
            std::unique_ptr<Component> created = TypeRegistry::CreateComponent(type);
            if (!created) {
                Log::Error(where + ": object '" + object.name() + "' names an unknown component type '" + type + "'.");
                continue;
            }
            created->enabled(entry.value("enabled", true));
            Component& added = object.AddComponent(std::move(created));
            if (auto fields = entry.find("fields"); fields != entry.end()) pending.push_back({&added, &*fields});
        }
    }
    ReadPose(object.transform(), node, where);
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children)
            BuildObject(runtime, scene, &object.transform(), child, context, pending, where);
    return object;
}

void ReadAllFields(std::vector<PendingFields>& pending, ReadContext& context) {
    for (auto& entry : pending) {
        FieldVisitor visitor(FieldVisitor::Mode::Read, const_cast<json&>(*entry.fields), context);
        try {
            entry.component->VisitFields(visitor);
        } catch (const std::exception& error) {
            Log::Error(context.Where() + ": fields of '" + entry.component->typeName() + "' on '" +
                       entry.component->name() + "' could not be read: " + error.what());
        }
    }
}

json WriteObject(const SceneObject& object, WriteContext& context) {
    const Transform& transform = object.transform();
    json node{{"name", object.name()},
              {"tag", object.tag()},
              {"layer", object.layer()},
              {"active", object.activeSelf()},
              {"position", transform.localPosition()},
              {"rotation", transform.localRotation()},
              {"scale", transform.localScale()}};
    json components = json::array();
    for (const auto& component : object.components()) {
        const bool plainTransform = component.get() == &transform && typeid(*component) == typeid(Transform);
        if (plainTransform) continue;
        const std::string& type = component->typeName();
        if (type.empty())
            throw InvalidOperationError(std::string("Component type ") + typeid(*component).name() +
                                        " is not registered and cannot be copied.");
        json fields = json::object();
        FieldVisitor visitor(FieldVisitor::Mode::Write, fields, context);
        component->VisitFields(visitor);
        components.push_back({{"type", type}, {"enabled", component->enabled()}, {"fields", std::move(fields)}});
    }
    node["components"] = std::move(components);
    json children = json::array();
    for (Transform* child : transform.children())
        children.push_back(WriteObject(child->sceneObject(), context));
    node["children"] = std::move(children);
    return node;
}

} // namespace

std::vector<SceneObject*> SceneBuilder::BuildObjects(Runtime& runtime, SceneContent& content, const json& objects,
                                                     const std::string& where) {
    std::vector<SceneObject*> roots;
    if (!objects.is_array()) {
        Log::Error(where + ": \"objects\" must be an array.");
        return roots;
    }
    ReadContext context(where);
    std::vector<PendingFields> pending;
    for (const json& node : objects) {
        try {
            roots.push_back(&BuildObject(runtime, &content, nullptr, node, context, pending, where));
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    ReadAllFields(pending, context);
    return roots;
}

std::vector<SceneObject*> SceneBuilder::BuildScene(Runtime& runtime, SceneContent& content, const std::string& name) {
    const std::string path = "Scenes/" + name;
    auto document = AssetDatabase::ReadJson(path);
    if (!document) {
        Log::Error("Scene '" + name + "' could not be loaded: " + document.error());
        return {};
    }
    const json& root = document.value();
    auto objects = root.find("objects");
    if (objects == root.end()) {
        Log::Error("Scene '" + name + "' has no \"objects\" list.");
        return {};
    }
    return BuildObjects(runtime, content, *objects, path);
}

SceneObject* SceneBuilder::BuildTemplate(Runtime& runtime, const json& object, const std::string& where) {
    Runtime::BuildScope scope(runtime);
    ReadContext context(where);
    std::vector<PendingFields> pending;
    try {
        SceneObject& root = BuildObject(runtime, nullptr, nullptr, object, context, pending, where);
        ReadAllFields(pending, context);
        return &root;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

SceneObject& SceneBuilder::Copy(Runtime& runtime, const SceneObject& original, Transform* parent) {
    WriteContext writer;
    writer.IndexHierarchy(original);
    json document = WriteObject(original, writer);

    Runtime::BuildScope scope(runtime);
    ReadContext reader("copy of '" + original.name() + "'");
    reader.SetCopySources(&writer.externals(), &writer.shared());
    std::vector<PendingFields> pending;
    SceneContent* scene = runtime.ActiveContent();
    if (!scene) {
        runtime.CreateScene("Untitled");
        scene = runtime.ActiveContent();
    }
    SceneObject& copy = BuildObject(runtime, scene, parent, document, reader, pending, reader.Where());
    ReadAllFields(pending, reader);
    return copy;
}

} // namespace Engine
