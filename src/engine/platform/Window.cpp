/*
 * Opens an SDL window with an OpenGL ES context and ties it to the rest of the engine. Create
 * fills the members only once the context exists, so a failed start leaves no window open. After
 * that Input calls Poll for a real window, and Dispatch turns SDL's events into pointers, keys,
 * focus changes, new measurements or a wish to quit. Measure keeps the scale and the viewport with
 * which ToScreenPoint turns window positions into points of the picture.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"

namespace Engine {

namespace {

constexpr int SMALLEST_WIDTH = 180;
constexpr int SMALLEST_HEIGHT = 320;
/// How much of the display's free area a new window may take; the rest is for its title bar and frame.
constexpr float DISPLAY_SHARE = 0.94f;

std::shared_ptr<void> StartVideo(bool isOffscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // Each finger comes as a pointer of its own, so the mouse that the system would make of the first one must not.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse holds too: a finger made of the mouse would turn one click into two pointers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The override is meant for this start alone, so it is taken back whether or not the start
    // worked.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasStarted) throw std::runtime_error(fmt::format("Cannot open a window: no display ({})", SDL_GetError()));

    // The handle holds a null pointer, yet its deleter still runs when the last copy goes, and
    // that ends SDL's video.
    std::shared_ptr<void> video(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A start can succeed with a driver that shows nothing on a desktop, which for a real window
    // counts as having no display. Throwing here also ends the video, through the handle above.
    if (!isOffscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        throw std::runtime_error("Cannot open a window: no display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    return video;
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void RequestContextFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Only ever shrinks, by one factor for both sides. With 1366 by 720 free, a window of 540 by 960
// has 676.8 units of height to use, so the factor is 0.705 and it becomes about 380.7 by 676.8. If
// the display's bounds cannot be read, the size stays as it was.
Vec2 FitToDisplay(Vec2 size) {
    SDL_Rect free;
    if (SDL_GetDisplayUsableBounds(0, &free) != 0) return size;
    const Vec2 room = Vec2(free.w, free.h) * DISPLAY_SHARE / size;
    return size * std::min({1.0f, room.x, room.y});
}

void SetIcon(SDL_Window& window, const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    // An icon that cannot be loaded is only logged, and the window opens without it.
    if (icon == nullptr) return Log::Error("{}: {}", file.string(), IMG_GetError());
    SDL_SetWindowIcon(&window, icon);
    // SDL has made its own copy of the picture by now.
    SDL_FreeSurface(icon);
}

std::optional<Key> ToKey(SDL_Scancode code) {
    // Letters are mapped by their distance from A, so C gives 2. This relies on Key having its
    // letters first, in the alphabet's order. Scancodes stand for places on the keyboard, so the
    // same places work in any layout.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window() { Application::Current().FocusChanged.Add({this, &Window::OnFocusChanged}); }

Window& Window::Open(const WindowSettings& settings) {
    if (Current() != nullptr) throw std::logic_error("The window is open already");
    Window& window = Application::System<Window>();
    window.Create(settings);
    return window;
}

Window* Window::Current() {
    Window& window = Application::System<Window>();
    // The subsystem can exist without a window. The context is the last handle that Create stores,
    // so it tells whether one is open.
    return window._context ? &window : nullptr;
}

void Window::Create(const WindowSettings& settings) {
    // Video and window stay in locals until the context exists. If something throws before that,
    // they are released in reverse order, the window before the video, and the members are
    // untouched.
    const std::shared_ptr<void> video = StartVideo(settings.isOffscreen);
    RequestContextFormat();
    const Vec2 wanted(settings.width, settings.height);
    const glm::ivec2 size = settings.isOffscreen ? wanted : FitToDisplay(wanted);
    const Uint32 flags = settings.isOffscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const std::shared_ptr<SDL_Window> window(
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | flags),
        SDL_DestroyWindow);
    void* context = window ? SDL_GL_CreateContext(window.get()) : nullptr;
    if (context == nullptr) {
        throw std::runtime_error(fmt::format("Cannot open a window: no OpenGL ES 3.0 ({})", SDL_GetError()));
    }

    _video = video;
    _window = window;
    _context.reset(context, SDL_GL_DeleteContext);
    _isOffscreen = settings.isOffscreen;
    // Gives Screen its size at once, without waiting for an event that an offscreen window may
    // never get.
    Measure();
    if (_isOffscreen) return;

    SDL_SetWindowMinimumSize(_window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    if (!settings.icon.empty()) SetIcon(*_window, settings.icon);
    ApplyVSync(Application::Current().VSyncCount);
    SDL_StopTextInput();  // Or an input method would take the letters that steer.
    Input::AddSource({this, &Window::Poll});
}

void Window::Present() {
    // A changed setting takes effect at the next frame shown. An offscreen window, for which
    // Create does not call ApplyVSync, gets its interval here if the count is not 0.
    if (const int count = Application::Current().VSyncCount; count != _vSyncCount) ApplyVSync(count);
    SDL_GL_SwapWindow(_window.get());
}

void Window::ApplyVSync(int count) {
    // Noted even if the driver refuses, or Present would ask again at every frame.
    _vSyncCount = count;
    if (count <= 0) {
        SDL_GL_SetSwapInterval(0);
        return;
    }
    // A late frame is shown at once where the driver can do that, rather than a whole refresh later.
    if (SDL_GL_SetSwapInterval(-count) != 0) SDL_GL_SetSwapInterval(count);
}

void Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Dispatch(event);

    const bool allowsSaver = !Application::Current().KeepsScreenAwake;
    // Compares with SDL's own state, so nothing is called while it already matches the
    // application's wish.
    if (allowsSaver != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        allowsSaver ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
}

void Window::Dispatch(const SDL_Event& event) {
    using Kind = PointerEvent::Kind;
    Application& application = Application::Current();
    switch (event.type) {
        case SDL_QUIT: application.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            // This event comes whether the user or the program changed the size.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) application.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) application.SetFocus(false);
            break;
        case SDL_MOUSEMOTION:
            // The hint in StartVideo keeps SDL from making such events, but one that is handed in
            // directly must not move the mouse's pointer either.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectPointer(Kind::Move, ToScreenPoint(Vec2(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectPointer(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                 ToScreenPoint(Vec2(event.button.x, event.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.scancode)) Input::InjectKey(*key, event.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

void Window::OnFinger(const SDL_TouchFingerEvent& finger) {
    using Kind = PointerEvent::Kind;
    glm::ivec2 units;
    SDL_GetWindowSize(_window.get(), &units.x, &units.y);
    // SDL gives a finger's place as a share of the window, while ToScreenPoint expects whole units
    // and adds 0.5 to reach their middle. Taking 0.5 off first cancels that: 0.25 of 400 units
    // becomes 99.5, and then 100 again.
    const Vec2 point = ToScreenPoint(Vec2(finger.x, finger.y) * Vec2(units) - 0.5f);
    const auto key = std::pair(finger.touchId, finger.fingerId);
    auto known = _fingers.find(key);

    if (finger.type == SDL_FINGERDOWN) {
        // SDL's ids are only unique while the finger is down, so one that comes down again is a new finger, and the
        // old one, whose lifting never came, ends where it was. Ours are never reused, so that no late event of a
        // lifted finger can be taken for a new one.
        if (known != _fingers.end()) {
            Input::InjectPointer(Kind::Cancel, known->second.point, known->second.pointerId);
            _fingers.erase(known);
        }
        // The ids count up from the mouse's, so a finger never shares the mouse's pointer.
        const Finger& added = _fingers.emplace(key, Finger{++_lastFinger, point}).first->second;
        Input::InjectPointer(Kind::Press, point, added.pointerId);
        return;
    }
    // A finger that was down before the window opened, or that was forgotten with the focus.
    if (known == _fingers.end()) return;
    // Copied first, because erasing the entry below makes the iterator invalid.
    const int pointerId = known->second.pointerId;
    if (finger.type == SDL_FINGERUP) {
        _fingers.erase(known);
    } else {
        known->second.point = point;
    }
    Input::InjectPointer(finger.type == SDL_FINGERUP ? Kind::Release : Kind::Move, point, pointerId);
}

/// Input cancels every pointer when the focus goes, so what the fingers of then report later is no one's.
void Window::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) _fingers.clear();
}

void Window::Measure() {
    glm::ivec2 units;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_window.get(), &units.x, &units.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // Without an area there is nothing to measure. The last good values stay, which avoids a
    // division by zero and the exception that Screen::SetSize throws.
    if (std::min({units.x, units.y, pixels.x, pixels.y}) <= 0) return;
    _drawableSize = pixels;
    // Window units and pixels differ on dense displays: 800 pixels over 400 units make 2 pixels
    // for each unit.
    _pixelsPerUnit = _drawableSize / Vec2(units);
    _viewport = Screen::FitPicture(pixels.x, pixels.y);
    Screen::SetSize(static_cast<int>(_viewport.size.x), static_cast<int>(_viewport.size.y));
}

// Takes the middle of the unit, scales it to pixels, turns y upwards and counts from the picture's
// corner. On a surface of 1000 by 800 with one pixel to a unit and a margin of 200, the unit (500,
// 0) becomes (300.5, 799.5). Nothing is clamped, so a point left of the picture has a negative x.
Vec2 Window::ToScreenPoint(Vec2 units) const {
    const Vec2 fromTopLeft = (units + 0.5f) * _pixelsPerUnit;
    return Vec2(fromTopLeft.x, _drawableSize.y - fromTopLeft.y) - _viewport.min;
}

}  // namespace Engine
