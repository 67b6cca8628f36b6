#pragma once
// Asset: base of everything loaded from the assets folder or made at run time and shared by handles: data assets,
// materials, meshes. It carries a name, the key it was loaded by (empty for run-time assets) and reflected fields.

#include "engine/core/Object.hpp"

#include <string>

namespace Engine {

class FieldVisitor;

class Asset : public Object {
public:
    const std::string& name() const override { return _name; }
    void name(std::string value) { _name = std::move(value); }
    const std::string& key() const noexcept { return _key; }

    virtual void VisitFields(FieldVisitor&) {}
    // Runs once after the fields were read from a file.
    virtual void OnAfterLoad() {}

private:
    friend class AssetDatabase;
    std::string _name;
    std::string _key;
};

} // namespace Engine
