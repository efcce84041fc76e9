/*
 * Wraps OpenGL ES shaders, vertex data and textures in objects that release them when destroyed.
 * `Name` holds the id and its delete function, and the other classes are built on it. Their
 * methods bind what they work on and leave it bound, so calling code cannot count on an earlier
 * binding. Shaders that fail to compile or link throw with the driver's message.
 */
#include "engine/render/Gl.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/render/Graphics.h"

namespace Engine::Gl {

namespace {

struct PixelFormat {
    GLint storage;
    GLenum channels;
    GLenum type;
};

PixelFormat Describe(Texture::Format format) {
    if (format == Texture::Format::R8) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::Rgba32F) return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // Deleted at the end of this function, also on a throw. OpenGL keeps an attached shader alive
    // until its program goes, so the program can still link.
    const Name shader(glCreateShader(stage), [](GLsizei, const GLuint* id) { glDeleteShader(*id); });
    // The version must be the very first line, so it is put in front here. Fragment shaders have
    // no default precision for floats in OpenGL ES and would not compile without the second line.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("Cannot compile a shader: {}", message.data()));
    }
    glAttachShader(program, shader);
}

}  // namespace

Name& Name::operator=(Name&& other) noexcept {
    // The former object passes to `other` and is released by its destructor.
    std::swap(_id, other._id);
    std::swap(_release, other._release);
    return *this;
}

Name::~Name() {
    // An id of 0 marks a name that was moved from and owns nothing.
    if (_id != 0) _release(1, &_id);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _name(glCreateProgram(), [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
    // `_name` is already complete here, so a throw from either stage or from linking still deletes
    // the program.
    Attach(_name, GL_VERTEX_SHADER, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("Cannot link a shader: {}", message.data()));
    }
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes) {
    // Must come first: the layout records the index buffer and the attributes that are bound while
    // it is active.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Also ties the attribute to the buffer now bound to GL_ARRAY_BUFFER, so `Draw` needs only
        // the layout.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.isNormalized,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // Brings the index buffer along. Without it, the indices below would land in the buffer of
    // whichever layout was bound last. The vertex buffer is not part of that state and is bound by
    // itself.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount, int instances) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    // The start is given in bytes: first index 6 means offset 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), instances);
    // Instances count as one call but multiply the triangles: 12 indices drawn 3 times are 4 * 3 =
    // 12.
    Graphics::Get().CountDrawCall(static_cast<int>(indexCount / 3) * instances);
}

Texture::Texture(int width, int height, Format format, const void* pixels, Filter filter, Wrap wrap)
    : _width(width), _height(height), _format(format), _filter(filter) {
    const GLint magnify = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const PixelFormat pixel = Describe(format);
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // Always set, because OpenGL's default expects mipmaps, and a texture without them would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    // Only reserves the storage. `Update` fills it and builds the mipmaps, so without `pixels`
    // there are none until the first update.
    glTexImage2D(GL_TEXTURE_2D, 0, pixel.storage, width, height, 0, pixel.channels, pixel.type, nullptr);
    if (pixels != nullptr) Update(0, 0, width, height, pixels);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    const PixelFormat pixel = Describe(_format);
    Bind();
    // By default rows are taken to start at multiples of 4 bytes, so an R8 picture 5 wide would be
    // read as if each row had 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, pixel.channels, pixel.type, pixels);
    // The smaller levels derive from the full one and would otherwise keep showing the old pixels.
    if (_filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine::Gl
