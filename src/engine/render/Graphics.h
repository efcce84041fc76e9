#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace Engine {

class TextureAtlas;

/// How the stairs along the world's edges are smoothed.
enum class EdgeSmoothing {
    /// Where the processor draws: there the samples, or even one pass over the picture, cost more than a frame has.
    None,
    /// Four samples for each pixel, which a graphics card draws at little cost.
    Multisampling,
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the main camera's view, and then whatever lies over it, into the window. Until it is asked to, it draws
/// nothing and needs no window; and drawing never changes the game.
class Graphics final : public Subsystem {
public:
    static Graphics& Get() { return Application::System<Graphics>(); }

    Graphics();
    ~Graphics() override;
    void Shutdown() override;

    /// Whether every frame is drawn and shown. It needs an open `Window`, as the next three do.
    void SetDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }
    /// Draws the game as it stands, without showing it.
    void Draw();
    /// Draws the game as it stands, and returns the picture.
    Bitmap Capture();
    void SaveScreenshot(const std::filesystem::path& pngFile);

    /// Until it is set, the first draw chooses it for the renderer that draws, by `SmoothingFor`.
    std::optional<EdgeSmoothing> Smoothing;
    /// `None` for a renderer of that name that draws on the processor, and `Multisampling` for any other.
    static EdgeSmoothing SmoothingFor(std::string_view rendererName);

    /// Of the last frame that was drawn.
    DrawStats Stats() const { return _stats; }
    /// `Gl::Geometry::Draw` calls this itself.
    void CountDrawCall(int triangles);

    /// The pixels of sprites and letters, for the world and the canvases alike. It needs an open `Window`.
    TextureAtlas& Atlas();

    // For both: the viewport is the picture, blending is on for premultiplied alpha, no faces are culled, and depth is
    // not written. A listener may change any of that, and need not put it back.

    /// Raised after the world's transparent things, if there is a camera. The depth test is on.
    Signal<const View&> DrawingInWorld;
    /// Raised last, on the window's own surface. The depth test is off.
    Signal<> DrawingOverlay;

private:
    struct Device;

    Device& GetDevice();
    void DrawWorld(const Camera& camera, const Rect& picture);

    void DrawAndShow();

    std::unique_ptr<Device> _device;  ///< Made by the first draw.
    DrawStats _stats;
    bool _drawsEveryFrame = false;
};

}  // namespace Engine
