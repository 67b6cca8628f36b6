#pragma once
// The two serialisation contexts: reading (documents and copies: ids, externals, templates, assets) and writing
// (a hierarchy being copied: indices of what lies inside it, everything else passed through as it is).

#include "engine/core/FieldVisitor.hpp"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class ReadContext final : public SerializationContext {
public:
    explicit ReadContext(std::string where) : _where(std::move(where)) {}

    void AddObject(SceneObject& object, const std::string& id);
    void SetCopySources(const std::unordered_map<std::int32_t, Object*>* externals,
                        const std::vector<std::shared_ptr<Asset>>* shared) {
        _externals = externals;
        _shared = shared;
    }

    nlohmann::json WriteObjectRef(const Object*) override;
    Object* ReadObjectRef(const nlohmann::json& node) override;
    nlohmann::json WriteAssetRef(const std::shared_ptr<Asset>&) override;
    std::shared_ptr<Asset> ReadAssetRef(const nlohmann::json& node) override;
    std::string Where() const override { return _where; }

private:
    Object* Unresolved(const nlohmann::json& node) const;

    std::string _where;
    std::vector<SceneObject*> _byIndex;
    std::unordered_map<std::string, SceneObject*> _byId;
    const std::unordered_map<std::int32_t, Object*>* _externals = nullptr;
    const std::vector<std::shared_ptr<Asset>>* _shared = nullptr;
};

class WriteContext final : public SerializationContext {
public:
    // Numbers the hierarchy depth-first, the order in which reading numbers the objects it builds.
    void IndexHierarchy(const SceneObject& root);

    nlohmann::json WriteObjectRef(const Object* target) override;
    Object* ReadObjectRef(const nlohmann::json&) override;
    nlohmann::json WriteAssetRef(const std::shared_ptr<Asset>& asset) override;
    std::shared_ptr<Asset> ReadAssetRef(const nlohmann::json&) override;
    std::string Where() const override { return "copy"; }

    const std::unordered_map<std::int32_t, Object*>& externals() const noexcept { return _externals; }
    const std::vector<std::shared_ptr<Asset>>& shared() const noexcept { return _shared; }

private:
    std::unordered_map<const Object*, std::pair<int, int>> _inside; // object index, component index or -1
    std::unordered_map<std::int32_t, Object*> _externals;
    std::vector<std::shared_ptr<Asset>> _shared;
    int _next = 0;
};

} // namespace Engine
