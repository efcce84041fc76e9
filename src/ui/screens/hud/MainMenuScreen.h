#pragma once

#include "ui/screenstack/BaseScreenItem.h"

namespace UI {
class BloodEffect;
}

namespace UI::Screen::HUD {

class HUD;

/// The bottom screen of the stack, open for as long as the game runs.
class MainMenuScreen final : public Korvane::UIDomain::Core::BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "MainMenuScreen";

    static void Describe(TypeBuilder<MainMenuScreen>& type);

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    bool HasBlackScreen() const override { return false; }
    void OnInitialized() override;

private:
    Ref<HUD> _hud;
    Ref<BloodEffect> _bloodEffect;
};

}  // namespace UI::Screen::HUD
