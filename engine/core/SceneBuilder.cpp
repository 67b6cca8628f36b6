/*
 * Builds object hierarchies from JSON and writes them back, so copying is a write followed by a
 * read. BuildObject first creates the objects, their components and children depth first,
 * registers each object in the ReadContext and queues the components' "fields". ReadAllFields then
 * works through the queue, when objects from anywhere in the document exist for references to
 * find. The queue points into the JSON, so the document must outlive that second pass. Unreadable
 * optional values are logged and replaced by a default, while exceptions from BuildObject are
 * caught in BuildObjects and BuildTemplate but pass through Copy to its caller.
 */
#include "engine/core/SceneBuilder.hpp"

#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/JsonValue.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/MathJson.hpp"
#include "engine/core/MissingScript.hpp"
#include "engine/core/ReferenceContexts.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <limits>

namespace Engine {
namespace {

using nlohmann::json;

// One component whose fields wait for the second pass. Neither pointer owns: the object holds the
// component and the document holds the JSON.
struct PendingFields {
    Component* component;
    const json* fields;
};

// A missing key leaves that part of the pose alone. The three reads share one try, so the first
// failure ends them: with a bad rotation, the position is already applied and the scale is not
// read.
void ReadPose(Transform& transform, const json& node, const std::string& where) {
    try {
        if (auto it = node.find("position"); it != node.end()) transform.localPosition(it->get<Vector3>());
        if (auto it = node.find("rotation"); it != node.end()) transform.localRotation(it->get<Quaternion>());
        if (auto it = node.find("scale"); it != node.end()) transform.localScale(it->get<Vector3>());
    } catch (const std::exception& error) {
        Log::Warning(where + ": object '" + transform.name() + "' has an unreadable pose (" + error.what() + ").");
    }
}

// Deeper hierarchies come only from damaged or hostile files, and every walk over a hierarchy recurses.
constexpr int MaxFileDepth = 100;

// Where an object sits, for messages: the names from its root down.
struct Place {
    // Held by reference, so the string given to the first Place must live until the whole build
    // returns.
    const std::string& where;
    std::string path;
    // Entry points pass 0 and BuildObject adds one, so a root counts as level 1.
    int depth;
    int maxDepth;
};

// A missing key yields the fallback silently; a value that cannot be converted yields it with a
// warning. Neither stops the build, which is why callers can use the result without checking it.
template <class T>
T ReadOptional(const json& node, const char* key, T fallback, const std::string& where, const std::string& owner) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    try {
        return JsonValue::Get<T>(*it);
    } catch (const std::exception& error) {
        Log::Warning(where + ": " + owner + ": field '" + key + "' could not be read (" + error.what() +
                     "); the default is kept.");
        return fallback;
    }
}

void AddComponents(SceneObject& object, const json& components, const Place& place,
                   std::vector<PendingFields>& pending) {
    const std::string owner = "object '" + place.path + "'";
    if (!components.is_array()) {
        Log::Warning(place.where + ": " + owner + ": \"components\" must be an array; it is ignored.");
        return;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        const json& entry = components[i];
        const std::string slot = owner + " component " + std::to_string(i);
        if (!entry.is_object()) {
            Log::Error(place.where + ": " + slot + " must be a JSON object; it is skipped.");
            continue;
        }
        // A missing or unreadable type becomes an empty string and falls into the unknown-type
        // branch if nothing is created for it.
        const std::string type = ReadOptional(entry, "type", std::string(), place.where, slot);
        std::unique_ptr<Component> created = TypeRegistry::CreateComponent(type);
        if (!created) {
            Log::Error(place.where + ": " + owner + " names an unknown component type '" + type + "'.");
            // Without a type name there is nothing worth marking, so the entry is dropped after
            // the error.
            if (type.empty()) continue;
            // The object keeps a mark where the component should be, as the engine marks a missing script.
            const auto fields = entry.find("fields");
            // The mark receives the type name and the raw fields, which lets WriteObject put both
            // back into a copied document.
            object.AddComponent(
                std::make_unique<MissingScript>(type, fields != entry.end() ? *fields : json::object()));
            continue;
        }
        // Set before the component is attached, because Attach may create and enable it at once on
        // an active object.
        created->enabled(ReadOptional(entry, "enabled", true, place.where, slot + " ('" + type + "')"));
        Component& added = object.AddComponent(std::move(created));
        // Only queued here, since the fields may refer to objects further down the document. The
        // component is on the heap, so its address holds while the object's component list grows.
        if (auto fields = entry.find("fields"); fields != entry.end()) pending.push_back({&added, &*fields});
    }
}

// Builds one node and, by recursion, everything below it. A null scene makes template objects, a
// null parent makes a root. If an exception escapes, what was built so far stays in the runtime
// and its queued fields stay in pending.
SceneObject& BuildObject(Runtime& runtime, SceneContent* scene, Transform* parent, const json& node,
                         ReadContext& context, std::vector<PendingFields>& pending, const Place& place) {
    // Only a root can fail here, because child entries are checked before the recursive call.
    if (!node.is_object()) throw std::invalid_argument(place.where + ": an object entry must be a JSON object");
    const std::string unnamed = parent ? "object under '" + place.path + "'" : std::string("object");
    const std::string name = ReadOptional(node, "name", std::string("Object"), place.where, unnamed);
    // A child "Gun" of "Player" gets the path "Player/Gun" and, if "Player" is a root, level 2.
    const Place here{place.where, parent ? place.path + "/" + name : name, place.depth + 1, place.maxDepth};
    const std::string owner = "object '" + here.path + "'";
    SceneObject& object = scene ? runtime.CreateObjectIn(*scene, name) : runtime.CreateTemplateObject(name);
    // Parents are registered before their children, with an empty id when the node has none.
    // WriteObject writes no ids, so copied objects arrive that way.
    context.AddObject(object, ReadOptional(node, "id", std::string(), here.where, owner));
    object.tag(ReadOptional(node, "tag", std::string("Untagged"), here.where, owner));
    const int layer = ReadOptional(node, "layer", 0, here.where, owner);
    if (layer < 0 || layer >= LayerMask::LayerCount)
        Log::Warning(here.where + ": " + owner + ": layer " + std::to_string(layer) + " is not between 0 and " +
                     std::to_string(LayerMask::LayerCount - 1) + "; the default is kept.");
    else
        object.layer(layer);
    // The flag and the parent are set before components are added, because Attach looks at the
    // activity in the hierarchy to decide whether a component starts now.
    object.SetActive(ReadOptional(node, "active", true, here.where, owner));
    // The pose in the document is local, so no world pose is preserved.
    if (parent) object.transform().SetParent(parent, false);

    if (auto components = node.find("components"); components != node.end())
        AddComponents(object, *components, here, pending);
    // Read after the components, since one of them may be a specialised transform that has
    // replaced the plain one. The children below fetch object.transform() afresh for the same
    // reason.
    ReadPose(object.transform(), node, here.where);
    auto children = node.find("children");
    if (children == node.end()) return object;
    if (!children->is_array()) {
        Log::Warning(here.where + ": " + owner + ": \"children\" must be an array; it is ignored.");
    } else if (!children->empty() && here.depth >= here.maxDepth) {
        // With a limit of 100, an object at level 100 is still built but its children are not. An
        // empty "children" list at that level is no error.
        Log::Error(here.where + ": " + owner + " nests deeper than " + std::to_string(here.maxDepth) +
                   " levels; its children are left out.");
    } else {
        for (std::size_t i = 0; i < children->size(); ++i) {
            const json& child = (*children)[i];
            if (child.is_object())
                BuildObject(runtime, scene, &object.transform(), child, context, pending, here);
            else
                Log::Error(here.where + ": " + owner + " child " + std::to_string(i) +
                           " must be a JSON object; it is skipped.");
        }
    }
    return object;
}

// Runs in the order the components were queued. Each has its own try, so a failure costs only the
// rest of that component's fields; those read before it keep their new values.
void ReadAllFields(std::vector<PendingFields>& pending, ReadContext& context) {
    for (auto& entry : pending) {
        // The visitor takes a mutable document because Write mode fills it. The cast relies on
        // Read mode leaving it unchanged.
        FieldVisitor visitor(FieldVisitor::Mode::Read, const_cast<json&>(*entry.fields), context);
        try {
            entry.component->VisitFields(visitor);
        } catch (const std::exception& error) {
            Log::Error(context.Where() + ": fields of '" + entry.component->typeName() + "' on '" +
                       entry.component->name() + "' could not be read: " + error.what());
        }
    }
}

// Writes the node shape that BuildObject reads, with the local pose and the object's own active
// flag. The flag ignores parents, so copying an active object from under an inactive one does not
// switch the copy off.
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
    for (const auto& owned : object.components()) {
        Component* component = owned.get();
        // A plain transform is fully covered by the pose keys. A derived one must be written as a
        // component, so that reading it back replaces the plain transform.
        const bool plainTransform = component == &transform && typeid(*component) == typeid(Transform);
        if (plainTransform) continue;
        // Handled before the type name check and written under the name of the type it stands for,
        // not its own.
        if (const auto* missing = dynamic_cast<const MissingScript*>(component)) {
            components.push_back(
                {{"type", missing->scriptType()}, {"enabled", missing->enabled()}, {"fields", missing->fields()}});
            continue;
        }
        const std::string& type = component->typeName();
        // A component without a registered name could not be created again on reading. Copy writes
        // the whole document before building, so this throw leaves no half-made copy.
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

// All roots share one context and one queue, so fields can refer across roots. A root that throws
// is logged and absent from the result, while the remaining roots are still built.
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
            roots.push_back(
                &BuildObject(runtime, &content, nullptr, node, context, pending, {where, {}, 0, MaxFileDepth}));
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    ReadAllFields(pending, context);
    return roots;
}

// The path goes to ReadJson without its extension, which is added only for messages: "Main" reads
// "Scenes/Main" and reports "Scenes/Main.json". The document stays alive through both passes, as
// BuildObjects finishes them before returning.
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
    return BuildObjects(runtime, content, *objects, path + ".json");
}

// Returns null if building the hierarchy throws. Errors in single components' fields are logged by
// ReadAllFields and still give a template.
SceneObject* SceneBuilder::BuildTemplate(Runtime& runtime, const json& object, const std::string& where) {
    // Held over both passes. Attach, SetActive and SetParent start no components while the runtime
    // is building.
    Runtime::BuildScope scope(runtime);
    ReadContext context(where);
    std::vector<PendingFields> pending;
    try {
        SceneObject& root =
            BuildObject(runtime, nullptr, nullptr, object, context, pending, {where, {}, 0, MaxFileDepth});
        ReadAllFields(pending, context);
        return &root;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

SceneObject& SceneBuilder::Copy(Runtime& runtime, const SceneObject& original, Transform* parent) {
    WriteContext writer;
    // Must precede writing, so that a reference to an object written later is already known to
    // point inside the hierarchy.
    writer.IndexHierarchy(original);
    json document = WriteObject(original, writer);

    Runtime::BuildScope scope(runtime);
    ReadContext reader("copy of '" + original.name() + "'");
    // The reader gets pointers into the writer, which therefore has to outlive it.
    reader.SetCopySources(&writer.externals(), &writer.shared());
    std::vector<PendingFields> pending;
    SceneContent* scene = runtime.ActiveContent();
    // A null scene would make BuildObject create templates, so a scene is created when none is
    // active.
    if (!scene) {
        runtime.CreateScene("Untitled");
        scene = runtime.ActiveContent();
    }
    // A named local, because Place keeps only a reference to it.
    const std::string where = reader.Where();
    // The file depth limit does not apply, as the source hierarchy already exists in memory.
    SceneObject& copy =
        BuildObject(runtime, scene, parent, document, reader, pending, {where, {}, 0, std::numeric_limits<int>::max()});
    ReadAllFields(pending, reader);
    return copy;
}

} // namespace Engine
