#pragma once

#include "engine/render/Gl.h"

namespace Engine {

/// Colour, depth and stencil with several samples for each pixel, to stand in for the window's surface.
class MultisampleTarget {
public:
    /// The window's surface must be bound.
    explicit MultisampleTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }
    /// Averages the samples onto the window's surface, and binds that again.
    void Resolve() const;

private:
    glm::ivec2 _size;
    Gl::Name _color{glGenRenderbuffers, glDeleteRenderbuffers};
    Gl::Name _depth{glGenRenderbuffers, glDeleteRenderbuffers};
    Gl::Name _framebuffer{glGenFramebuffers, glDeleteFramebuffers};
};

}  // namespace Engine
