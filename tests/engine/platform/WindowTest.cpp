#include <csignal>

#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace {

using Engine::Rect;
using Engine::Window;

using WindowTest = EngineTest;

TEST_F(WindowTest, AWideSurfaceShowsACentredPictureAndTheProgramKeepsItsSignals) {
    EXPECT_EQ(Window::Current(), nullptr);
    const Window& window = Window::Open({.width = 1000, .height = 400, .isOffscreen = true});
    EXPECT_EQ(Window::Current(), &window);
    EXPECT_EQ(window.Viewport(), (Rect{{350, 0}, {300, 400}}));
    EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{{0, 0}, {300, 400}}));
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);

    RestartApplication();
    EXPECT_EQ(Engine::Screen::Size(), Vec2(540, 960));
    EXPECT_EQ(Window::Open({.width = 90, .height = 210, .isOffscreen = true}).Viewport(), (Rect{{0, 0}, {90, 210}}));
}

TEST_F(WindowTest, WithoutADisplayItSaysSoRatherThanDrawUnseen) {
    for (const char* driver : {"dummy", "offscreen", "no-such-driver"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_THAT([] { Window::Open({}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
        EXPECT_EQ(Window::Current(), nullptr);
    }
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
