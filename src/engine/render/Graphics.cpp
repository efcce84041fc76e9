/*
 * Draws a frame in fixed order: opaque things and sky, then blended things from shadows to quads,
 * and last the overlay. `DrawAndShow` runs in the draw phase and presents the result, while
 * `Capture` draws a frame and reads it back instead. The painters and their OpenGL objects live in
 * `Device`, made on first use because they need an open window. `Draw` resets the statistics, to
 * which each `Gl::Geometry::Draw` then adds.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/BodyPainter.h"
#include "engine/render/EffectPainter.h"
#include "engine/render/Lighting.h"
#include "engine/render/MultisampleTarget.h"
#include "engine/render/Png.h"
#include "engine/render/PropPainter.h"
#include "engine/render/Renderer.h"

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
    // Expects colours already multiplied by their alpha: half-transparent red is (0.5, 0, 0, 0.5),
    // and over white it gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended things write no depth and so cannot hide one another. The depth test itself is left
    // as it was, so opaque things can still cover them.
    glDepthMask(GL_FALSE);
}

void BeginOpaquePass(const glm::ivec4& viewport) {
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Less would not do: the sky is drawn at depth 1, equal to the cleared value.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void Clear(const Color& color) {
    // Scissor and depth mask limit `glClear` as well. The blended pass of the last frame left
    // depth writes off, so without these lines old depths would remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

// `DrawWorld` unpacks the members by position, so a change to their number or order must be made
// there too.
struct Graphics::Device {
    DrawList list;
    PropPainter props;
    BodyPainter bodies;
    EffectPainter effects;
    TextureAtlas atlas;
    std::optional<MultisampleTarget> target;
};

Graphics::Graphics() { Application::Current().Schedule(Phase::Draw, {this, &Graphics::DrawAndShow}); }

Graphics::~Graphics() = default;

// Has to run while the window's context still exists, because destroying the device deletes OpenGL
// objects.
void Graphics::Shutdown() { _device.reset(); }

void Graphics::Draw() {
    const Window& window = OpenWindow();
    // Must precede the test of `Smoothing` below, as the first call chooses a value if none is
    // set.
    Device& device = GetDevice();
    _stats = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (const Ref<Camera> camera = Camera::Main(); !camera) {
        Clear({0, 0, 0, 1});
    } else if (Smoothing == EdgeSmoothing::Multisampling) {
        const glm::ivec2 size = window.DrawableSize();
        // Made anew whenever the window's drawable size changes.
        if (!device.target || device.target->Size() != size) device.target.emplace(size);
        device.target->Bind();
        DrawWorld(*camera, window.Viewport());
        device.target->Resolve();
    } else {
        DrawWorld(*camera, window.Viewport());
    }

    BeginBlendedPass(Pixels(window.Viewport()));
    // The overlay lies on top of the world, whatever depths that left behind.
    glDisable(GL_DEPTH_TEST);
    Log::Guard(DrawingOverlay);
    device.atlas.EndFrame();
}

Bitmap Graphics::Capture() {
    Draw();
    const glm::ivec4 viewport = Pixels(OpenWindow().Viewport());
    const std::ptrdiff_t rowSize = std::ptrdiff_t{4} * viewport.z;
    Bitmap picture{viewport.z, viewport.w, std::vector<std::uint8_t>(rowSize * viewport.w)};
    // Read before anything is presented, since the back buffer's content is undefined after that.
    // Four bytes a pixel keep the rows free of padding.
    glReadPixels(viewport.x, viewport.y, viewport.z, viewport.w, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL delivers the bottom row first. Of 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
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

EdgeSmoothing Graphics::SmoothingFor(std::string_view rendererName) {
    std::string name(rendererName);
    // The letter is taken as unsigned because `tolower` is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // These renderers work on the processor, where extra samples cost the most. A name that
    // matches none, even an empty one, gets multisampling.
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"}) {
        if (name.find(software) != std::string::npos) return EdgeSmoothing::None;
    }
    return EdgeSmoothing::Multisampling;
}

void Graphics::CountDrawCall(int triangles) {
    ++_stats.drawCalls;
    _stats.triangles += triangles;
}

TextureAtlas& Graphics::Atlas() { return GetDevice().atlas; }

Graphics::Device& Graphics::GetDevice() {
    // Throws if there is no window, before any painter asks OpenGL for objects.
    OpenWindow();
    if (!_device) {
        _device = std::make_unique<Device>();
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // A choice made beforehand is kept.
        if (!Smoothing) Smoothing = SmoothingFor(renderer != nullptr ? renderer : "");
    }
    return *_device;
}

void Graphics::DrawWorld(const Camera& camera, const Rect& picture) {
    auto& [list, props, bodies, effects, atlas, target] = GetDevice();
    list.Reset(camera.GetView());
    // The list must be full before `Prepare` and the painters read it, and `Reset` has to give it
    // the camera's view first.
    Renderers::Get().Collect(list);
    bodies.Prepare(list);

    Clear(camera.BackgroundColor());
    BeginOpaquePass(Pixels(picture));
    bodies.PaintOpaque(false);
    props.Paint(list);
    bodies.PaintOpaque(true);
    bodies.PaintOutlines();
    // After the opaque things, so that the sky is shaded only where they left the background free.
    if (Lighting::Get().Skybox) effects.PaintSky(list.view);

    BeginBlendedPass(Pixels(picture));
    effects.PaintShadows(list);
    bodies.PaintSeeThrough();
    bodies.PaintTransparent();
    effects.PaintQuads(list, atlas);
    Log::Guard([this] { DrawingInWorld(_device->list.view); });
}

void Graphics::DrawAndShow() {
    // Skips presenting too, so the window keeps its last picture.
    if (!_drawsEveryFrame) return;
    Draw();
    OpenWindow().Present();
}

}  // namespace Engine
