/*
 * Compiles two stages, links them into a program and sends uniform values to it. The constructor
 * either leaves a linked program or throws after deleting what it created. Use must come before
 * the setters, because the glUniform calls write to whichever program is current, not to the
 * object they are called on. Location looks up a uniform by name once and remembers the answer for
 * later calls.
 */
#include "engine/render/GlShader.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/Matrix4x4.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"

#include <epoxy/gl.h>

#include <stdexcept>

namespace Engine {
namespace {

// Returns a compiled shader that the caller must delete, or deletes it and throws with up to 1023
// characters of the driver's log.
GLuint Compile(GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const GLint length = static_cast<GLint>(source.size());
    // The length is passed explicitly because a string_view need not end in a null character.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader compile failed: ") + log);
    }
    return shader;
}

} // namespace

GlShader::GlShader(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // An exception in a constructor means the destructor will not run, so the finished vertex
        // shader has to be released here before the error travels on.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // The program is already linked, so the shaders are no longer needed on their own. OpenGL only
    // marks an attached shader for deletion and drops it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        // The destructor does not run after this throw either, so the program is deleted by hand.
        glDeleteProgram(_program);
        throw std::runtime_error(std::string("shader link failed: ") + log);
    }
}

GlShader::~GlShader() {
    glDeleteProgram(_program);
}

void GlShader::Use() const {
    glUseProgram(_program);
}

// A name the linked program does not use gives -1, which is cached too. OpenGL silently ignores
// writes to location -1, so a misspelt uniform causes no error.
int GlShader::Location(const char* name) {
    auto it = _locations.find(name);
    if (it != _locations.end()) return it->second;
    const int location = glGetUniformLocation(_program, name);
    _locations.emplace(name, location);
    return location;
}

// OpenGL expects column-major order here, so element (r, c) goes to slot c * 4 + r; row 0 of
// column 3, for example, lands in slot 12.
void GlShader::Set(const char* name, const Matrix4x4& value) {
    float columns[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            columns[c * 4 + r] = value(r, c);
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, columns);
}

void GlShader::Set(const char* name, const Color& value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void GlShader::Set(const char* name, const Vector2& value) {
    glUniform2f(Location(name), value.x, value.y);
}

void GlShader::Set(const char* name, const Vector3& value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void GlShader::Set(const char* name, const Vector4& value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void GlShader::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

// Samplers are set through this overload, with the texture unit as the value: Set("mainTexture",
// 0) reads from unit 0. The float overload does not work for them.
void GlShader::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

} // namespace Engine
