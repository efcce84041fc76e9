#include "engine/render/Graphics.h"

#include "engine/core/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Png.h"

namespace Engine {

namespace {

Window& OpenWindow() {
    Window* window = Window::Current();
    if (window == nullptr) throw NullReferenceError("There is no window to draw in");
    return *window;
}

/// Origin and size in whole pixels.
glm::ivec4 Pixels(const Rect& rect) { return Vec4(rect.min, rect.size); }

/// The state that the hooks are promised.
void BeginBlendedPass(const glm::ivec4& viewport) {
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    for (const GLenum feature : {GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(feature);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

void Clear(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

struct Graphics::Device {};

Graphics::Graphics() { Application::Current().Schedule(Phase::Draw, {this, &Graphics::DrawAndShow}); }

Graphics::~Graphics() = default;

void Graphics::Shutdown() { _device.reset(); }

void Graphics::Draw() {
    const glm::ivec4 viewport = Pixels(OpenWindow().Viewport());
    _stats = {};
    const Ref<Camera> camera = Camera::Main();
    Clear(camera ? camera->BackgroundColor() : Color{0, 0, 0, 1});
    if (camera) {
        BeginBlendedPass(viewport);
        glEnable(GL_DEPTH_TEST);
        Log::Guard([&] { DrawingInWorld(camera->GetView()); });
    }
    BeginBlendedPass(viewport);
    glDisable(GL_DEPTH_TEST);
    DrawingOverlay();
}

Bitmap Graphics::Capture() {
    Draw();
    const glm::ivec4 viewport = Pixels(OpenWindow().Viewport());
    const std::ptrdiff_t rowSize = std::ptrdiff_t{4} * viewport.z;
    Bitmap picture{viewport.z, viewport.w, std::vector<std::uint8_t>(rowSize * viewport.w)};
    glReadPixels(viewport.x, viewport.y, viewport.z, viewport.w, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int row = 0; row < picture.height / 2; ++row) {
        const auto top = picture.pixels.begin() + row * rowSize;
        std::swap_ranges(top, top + rowSize, picture.pixels.end() - (row + 1) * rowSize);
    }
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void Graphics::SaveScreenshot(const std::filesystem::path& pngFile) {
    Files::WriteAtomically(pngFile, EncodePng(Capture()));
}

void Graphics::CountDrawCall(int triangles) {
    ++_stats.drawCalls;
    _stats.triangles += triangles;
}

void Graphics::DrawAndShow() {
    if (!_drawsEveryFrame) return;
    Draw();
    OpenWindow().Present();
}

}  // namespace Engine
