#pragma once
// Material: named colour, float and texture properties with per-texture offset and scale, as renderers share them;
// "_Color" and "_MainTex" are the main colour and texture.

#include "engine/core/Asset.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/Texture2D.hpp"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class Material : public Asset {
public:
    std::string shader = "Standard";
    std::map<std::string, Color> colors{{"_Color", Color(1, 1, 1, 1)}};
    std::map<std::string, float> floats;
    std::map<std::string, std::shared_ptr<Texture2D>> textures{{"_MainTex", nullptr}};
    std::map<std::string, Vector2> textureOffsets;
    std::map<std::string, Vector2> textureScales;
    ENGINE_FIELDS(Asset, shader, colors, floats, textures, textureOffsets, textureScales)

    bool HasProperty(const std::string& name) const;
    // A missing colour reads as clear black and logs, as reading an unknown property does.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value) { colors[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
        textures[name] = std::move(texture);
    }

    Color color() const { return GetColor("_Color"); }
    void color(const Color& value) { SetColor("_Color", value); }
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& value) { textureOffsets[name] = value; }
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& value) { textureScales[name] = value; }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void mainTextureOffset(const Vector2& value) { SetTextureOffset("_MainTex", value); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void mainTextureScale(const Vector2& value) { SetTextureScale("_MainTex", value); }

    // A copy with every property, named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;
};

} // namespace Engine
