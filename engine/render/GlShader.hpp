#pragma once
// GlShader: one linked OpenGL program built from vertex and fragment source, with the uniform setters the
// renderers use. Needs a current OpenGL context for its whole life.

#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class Matrix4x4;
struct Color;
struct Vector2;
struct Vector3;
struct Vector4;

class GlShader {
public:
    // Compiles and links; throws std::runtime_error with the driver's log when either step fails.
    GlShader(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void Use() const;
    void Set(const char* name, const Matrix4x4& value);
    void Set(const char* name, const Color& value);
    void Set(const char* name, const Vector2& value);
    void Set(const char* name, const Vector3& value);
    void Set(const char* name, const Vector4& value);
    void Set(const char* name, float value);
    void Set(const char* name, int value);

private:
    int Location(const char* name);

    unsigned _program = 0;
    std::unordered_map<std::string, int> _locations;
};

} // namespace Engine
