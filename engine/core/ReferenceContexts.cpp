/*
 * Turns references to scene objects, components and assets into JSON nodes and back. The writer
 * numbers a hierarchy depth-first, then names a target inside it by number and anything outside by
 * instance id or by position in a shared asset list. The reader looks numbers up in the objects
 * added to it and takes the outside tables from SetCopySources, so objects must be added in the
 * order the writer numbered them. Each context serves one direction and throws on the other.
 */
#include "engine/core/ReferenceContexts.hpp"

#include "engine/core/Asset.hpp"
#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Engine {

// The call order sets the index a "ref" number refers to. An empty id leaves the object reachable
// by number alone, and a repeated id points to the object added last.
void ReadContext::AddObject(SceneObject& object, const std::string& id) {
    _byIndex.push_back(&object);
    if (!id.empty()) _byId[id] = &object;
}

nlohmann::json ReadContext::WriteObjectRef(const Object*) {
    throw InvalidOperationError("A read context cannot write references.");
}

nlohmann::json ReadContext::WriteAssetRef(const std::shared_ptr<Asset>&) {
    throw InvalidOperationError("A read context cannot write references.");
}

Object* ReadContext::Unresolved(const nlohmann::json& node) const {
    Log::Warning(_where + ": reference " + node.dump() + " does not resolve; it is left empty.");
    return nullptr;
}

// Picks a starting object by "external", "template" or "ref", in that order, then narrows it by
// "child" and "component". So {"ref": 2, "child": "Arm", "component": 0} means the first component
// on the child "Arm" of the third added object.
Object* ReadContext::ReadObjectRef(const nlohmann::json& node) {
    if (node.is_null()) return nullptr;
    if (!node.is_object()) throw std::invalid_argument("expected a reference object");

    if (auto external = node.find("external"); external != node.end()) {
        if (!_externals) return Unresolved(node);
        auto it = _externals->find(external->get<std::int32_t>());
        // A target that is missing or has died since writing reads as null without a warning.
        return (it != _externals->end() && it->second->IsAlive()) ? it->second : nullptr;
    }

    SceneObject* object = nullptr;
    if (auto path = node.find("template"); path != node.end()) {
        object = AssetDatabase::LoadTemplate(path->get<std::string>()).Get();
    } else if (auto ref = node.find("ref"); ref != node.end()) {
        if (ref->is_number_integer()) {
            // Read as 64 bits and checked at both ends before indexing, so a negative or oversized
            // number ends as an unresolved reference.
            const auto index = ref->get<std::int64_t>();
            if (index >= 0 && index < static_cast<std::int64_t>(_byIndex.size())) object = _byIndex[index];
        } else if (ref->is_string()) {
            auto it = _byId.find(ref->get<std::string>());
            if (it != _byId.end()) object = it->second;
        }
    }
    if (!object) return Unresolved(node);
    if (auto child = node.find("child"); child != node.end()) {
        Transform* found = object->transform().Find(child->get<std::string>());
        if (!found) return Unresolved(node);
        object = &found->sceneObject();
    }

    auto component = node.find("component");
    if (component == node.end()) return object;
    const auto& components = object->components();
    if (component->is_number_integer()) {
        const auto index = component->get<std::int64_t>();
        if (index >= 0 && index < static_cast<std::int64_t>(components.size())) return components[index].get();
        return Unresolved(node);
    }
    const std::string type = component->get<std::string>();
    // Counts only components of the wanted type, because the decrement is skipped when the names
    // differ. With Transform, Light, Light and index 1, the first Light lowers the count to 0 and
    // the second is returned.
    int wanted = node.value("index", 0);
    for (const auto& candidate : components) {
        if (candidate->typeName() == type && wanted-- == 0) return candidate.get();
    }
    return Unresolved(node);
}

std::shared_ptr<Asset> ReadContext::ReadAssetRef(const nlohmann::json& node) {
    if (node.is_null()) return nullptr;
    if (!node.is_object()) throw std::invalid_argument("expected an asset reference object");
    if (auto shared = node.find("shared"); shared != node.end()) {
        const auto index = shared->get<std::int64_t>();
        if (_shared && index >= 0 && index < static_cast<std::int64_t>(_shared->size())) return (*_shared)[index];
        return nullptr;
    }
    if (auto path = node.find("asset"); path != node.end()) return AssetDatabase::LoadAsset(path->get<std::string>());
    if (node.contains("type")) return AssetDatabase::AssetFromJson(node, _where);
    throw std::invalid_argument("expected {\"asset\": path} or an inline asset with a \"type\"");
}

// Parents are numbered before their children: a root gets 0, its first child 1, that child's own
// child 2, the root's second child 3. A component index of -1 marks the scene object itself.
void WriteContext::IndexHierarchy(const SceneObject& root) {
    const int index = _next++;
    _inside[&root] = {index, -1};
    const auto& components = root.components();
    for (std::size_t k = 0; k < components.size(); ++k)
        _inside[components[k].get()] = {index, static_cast<int>(k)};
    for (Transform* child : root.transform().children())
        IndexHierarchy(child->sceneObject());
}

nlohmann::json WriteContext::WriteObjectRef(const Object* target) {
    if (!target) return nullptr;
    if (auto it = _inside.find(target); it != _inside.end()) {
        nlohmann::json node{{"ref", it->second.first}};
        if (it->second.second >= 0) node["component"] = it->second.second;
        return node;
    }
    // The table holds mutable pointers because ReadObjectRef has to hand the same target back as a
    // plain Object*.
    _externals[target->GetInstanceID()] = const_cast<Object*>(target);
    return nlohmann::json{{"external", target->GetInstanceID()}};
}

Object* WriteContext::ReadObjectRef(const nlohmann::json&) {
    throw InvalidOperationError("A write context cannot read references.");
}

nlohmann::json WriteContext::WriteAssetRef(const std::shared_ptr<Asset>& asset) {
    if (!asset) return nullptr;
    // Writing one asset twice adds two entries, each with its own index; both lead to the same
    // asset.
    _shared.push_back(asset);
    return nlohmann::json{{"shared", _shared.size() - 1}};
}

std::shared_ptr<Asset> WriteContext::ReadAssetRef(const nlohmann::json&) {
    throw InvalidOperationError("A write context cannot read references.");
}

} // namespace Engine
