#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace Engine {

struct WindowSettings {
    std::string title;
    std::filesystem::path icon;  ///< An SVG or PNG file, or nothing.
    /// In the desktop's units. A real window shrinks, keeping its shape, until it fits the display.
    int width = static_cast<int>(Screen::DEFAULT_SIZE.x);
    int height = static_cast<int>(Screen::DEFAULT_SIZE.y);
    bool isOffscreen = false;  ///< Only a surface to draw on, of exactly that many pixels; it needs no display.
};

/// The surface that the game is drawn on, with an OpenGL ES 3.0 context that is current on the main thread: 8-bit
/// colour, 24-bit depth, stencil, no multisampling. It keeps `Screen` up to date, feeds `Input`, and tells the
/// application of the focus and of a wish to quit.
class Window final : public Subsystem {
public:
    Window();

    /// Opens the application's one window. Throws a message for the player if there is no display or no OpenGL ES 3.0.
    static Window& Open(const WindowSettings& settings);
    /// Null unless one is open.
    static Window* Current();

    bool IsOffscreen() const { return _isOffscreen; }

    /// The whole surface, in pixels.
    Vec2 DrawableSize() const { return _drawableSize; }
    /// The part of the surface that the picture takes, in pixels from the bottom left. Its size is `Screen::Size`.
    Rect Viewport() const { return _viewport; }

    /// Shows what has been drawn.
    void Present();

    /// Takes one of SDL's events as if it had been polled. The offscreen window polls none, so a test or a tool hands
    /// them in here.
    void Dispatch(const SDL_Event& event);

private:
    void Create(const WindowSettings& settings);
    void Poll();
    void OnFinger(const SDL_TouchFingerEvent& finger);
    void OnFocusChanged(bool hasFocus);
    void Measure();
    void ApplyVSync(int count);
    /// A point in the window's units from its top left.
    Vec2 ToScreenPoint(Vec2 units) const;

    // Each is released by its own deleter, the last first.
    std::shared_ptr<void> _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;

    Vec2 _drawableSize;
    Vec2 _pixelsPerUnit;
    Rect _viewport;
    bool _isOffscreen = false;
    int _vSyncCount = 0;  ///< As last given to the driver.
    /// A finger that is down, as a pointer, and where it last reported.
    struct Finger {
        int pointerId;
        Vec2 point;
    };
    /// Each finger that is down, by the touch device and the finger.
    std::map<std::pair<std::int64_t, std::int64_t>, Finger> _fingers;
    int _lastFinger = PointerEvent::MOUSE_POINTER;
};

}  // namespace Engine
