#pragma once
// Runtime type registry: the names by which scenes, templates and data assets spell component and asset types, and
// the factories that make them. Registration runs at static initialisation (ENGINE_REGISTER_COMPONENT /
// ENGINE_REGISTER_ASSET in a .cpp); the executables link every layer whole, so no registration is dropped.
// Components may also name public handlers (ENGINE_REGISTER_HANDLER) that scene data binds widgets to.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Component;
class Asset;

class TypeRegistry {
public:
    using ComponentFactory = std::function<std::unique_ptr<Component>()>;
    using AssetFactory = std::function<std::shared_ptr<Asset>()>;
    using Handler = std::function<void(Component&)>;

    static void RegisterComponent(std::string name, std::type_index type, ComponentFactory factory);
    static void RegisterAsset(std::string name, std::type_index type, AssetFactory factory);

    // nullptr when the name is unknown.
    static std::unique_ptr<Component> CreateComponent(std::string_view name);
    static std::shared_ptr<Asset> CreateAsset(std::string_view name);
    // The registered name of a type; empty when it was never registered.
    static const std::string& NameOf(std::type_index type);

    static void RegisterHandler(std::type_index type, std::string method, Handler handler);
    // The handler a component's own type registered under the method name, or nullptr.
    static const Handler* FindHandler(std::type_index type, std::string_view method);
};

template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        TypeRegistry::RegisterComponent(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    }
};

template <class T>
struct AssetRegistrar {
    explicit AssetRegistrar(const char* name) {
        TypeRegistry::RegisterAsset(name, typeid(T), [] { return std::shared_ptr<Asset>(std::make_shared<T>()); });
    }
};

template <class T>
struct HandlerRegistrar {
    HandlerRegistrar(const char* method, void (T::*handler)()) {
        TypeRegistry::RegisterHandler(typeid(T), method,
                                      [handler](Component& target) { (static_cast<T&>(target).*handler)(); });
    }
};

} // namespace Engine

#define ENGINE_REGISTER_COMPONENT(Type)                                                                                \
    static const ::Engine::ComponentRegistrar<Type> engineComponentRegistrar_##Type(#Type)
#define ENGINE_REGISTER_ASSET(Type) static const ::Engine::AssetRegistrar<Type> engineAssetRegistrar_##Type(#Type)
#define ENGINE_REGISTER_HANDLER(Type, Method)                                                                          \
    static const ::Engine::HandlerRegistrar<Type> engineHandlerRegistrar_##Type##_##Method(#Method, &Type::Method)
