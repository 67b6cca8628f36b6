/*
 * Keeps the tables behind type lookup: factories by name, names by C++ type, and handlers by type
 * and then method. Registration calls fill one shared Registry, and the create and find calls read
 * it, with no locking here. A miss gives null or an empty name instead of an exception.
 */
#include "engine/core/TypeRegistry.hpp"

#include "engine/core/Asset.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"

#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    std::unordered_map<std::string, TypeRegistry::ComponentFactory> components;
    std::unordered_map<std::string, TypeRegistry::AssetFactory> assets;
    std::unordered_map<std::type_index, std::string> names;
    std::unordered_map<std::type_index, std::unordered_map<std::string, TypeRegistry::Handler>> handlers;
};

// A function-local static is built on the first call, so registrars that run during static
// initialisation find it ready whichever .cpp goes first.
Registry& Types() {
    static Registry registry;
    return registry;
}

} // namespace

void TypeRegistry::RegisterComponent(std::string name, std::type_index type, ComponentFactory factory) {
    auto& registry = Types();
    // Must copy name before the next line moves from it. Registering a name again replaces its
    // factory.
    registry.names[type] = name;
    registry.components[std::move(name)] = std::move(factory);
}

void TypeRegistry::RegisterAsset(std::string name, std::type_index type, AssetFactory factory) {
    auto& registry = Types();
    registry.names[type] = name;
    registry.assets[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) {
    auto& registry = Types();
    auto it = registry.components.find(std::string(name));
    return it == registry.components.end() ? nullptr : it->second();
}

std::shared_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name) {
    auto& registry = Types();
    auto it = registry.assets.find(std::string(name));
    return it == registry.assets.end() ? nullptr : it->second();
}

const std::string& TypeRegistry::NameOf(std::type_index type) {
    // Static, so the reference returned on a miss outlives the call.
    static const std::string none;
    auto& registry = Types();
    auto it = registry.names.find(type);
    return it == registry.names.end() ? none : it->second;
}

void TypeRegistry::RegisterHandler(std::type_index type, std::string method, Handler handler) {
    Types().handlers[type][std::move(method)] = std::move(handler);
}

// Matches the exact type, not its bases. The returned pointer leads into the map and stays valid
// through later insertions, because unordered_map keeps element addresses when it rehashes.
const TypeRegistry::Handler* TypeRegistry::FindHandler(std::type_index type, std::string_view method) {
    auto& handlers = Types().handlers;
    auto forType = handlers.find(type);
    if (forType == handlers.end()) return nullptr;
    auto it = forType->second.find(std::string(method));
    return it == forType->second.end() ? nullptr : &it->second;
}

} // namespace Engine
