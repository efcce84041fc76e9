/*
 * Draws into multisampled renderbuffers in place of the window, and averages them onto it at the
 * end of a frame. Bind must come before the drawing, and Resolve after it.
 */
#include "engine/render/MultisampleTarget.h"

namespace Engine {

namespace {

constexpr int SAMPLES = 4;  ///< Every OpenGL ES 3.0 device has this many.

void Attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

MultisampleTarget::MultisampleTarget(glm::ivec2 size) : _size(size) {
    GLint alphaBits = 0;  // Resolving needs the same format on both sides.
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    // The alpha query above had to see the window's surface; Attach needs this framebuffer bound.
    Bind();
    Attach(GL_COLOR_ATTACHMENT0, _color, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depth, GL_DEPTH24_STENCIL8, size);
}

void MultisampleTarget::Resolve() const {
    // A scissor would cut the copy, and it stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    // Moves only the draw side, so this target must still be bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine
