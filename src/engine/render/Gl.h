#pragma once

// For the engine's drawing code only. Everything here needs the window's context.

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace Engine::Gl {

/// Owns the name of one OpenGL object.
class Name {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    Name(GLuint id, Delete release) : _id(id), _release(release) {}
    Name(Generate generate, Delete release) : _release(release) { generate(1, &_id); }
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)), _release(other._release) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
    Delete _release;
};

class Program {
public:
    /// The sources come without version and precision lines. Throws the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(_name); }

    // These set a uniform of the program in use. One that it lacks is ignored.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, const Vec2& value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vec3& value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vec4& value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

    Name _name;
};

/// One input of a vertex shader. Integers arrive as floats, from 0 (or -1) to 1 if they are normalised.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
    bool isNormalized = true;
};

/// A vertex buffer and an index buffer, with their layout.
class Geometry {
public:
    /// The attributes take the locations 0, 1, 2 ...
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);

    /// Replaces the contents. Draws that were issued before keep what they had.
    template <class Vertex>
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(vertices), indices);
    }

    /// Draws a run of the indices as triangles, and counts them in `Graphics::Stats`.
    void Draw(std::size_t firstIndex, std::size_t indexCount, int instances = 1) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Name _layout{glGenVertexArrays, glDeleteVertexArrays};
    Name _vertices{glGenBuffers, glDeleteBuffers};
    Name _indices{glGenBuffers, glDeleteBuffers};
};

class Texture {
public:
    enum class Format { Rgba8, R8, Rgba32F };
    enum class Filter { Nearest, Linear, Mipmapped };
    enum class Wrap { Clamp, Repeat };

    /// The first row is at v = 0. Without `pixels` the contents are undefined.
    Texture(int width, int height, Format format, const void* pixels, Filter filter = Filter::Linear,
            Wrap wrap = Wrap::Clamp);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// To texture unit 0.
    void Bind() const { glBindTexture(GL_TEXTURE_2D, _name); }
    /// Replaces a rectangle by tightly packed pixels. It leaves the texture bound.
    void Update(int x, int y, int width, int height, const void* pixels);

private:
    Name _name{glGenTextures, glDeleteTextures};
    int _width;
    int _height;
    Format _format;
    Filter _filter;
};

}  // namespace Engine::Gl
