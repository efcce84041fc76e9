/*
 * Declares the settings screen, whose toggles report to private handlers and whose services are
 * looked up once the screen is initialized.
 */
#pragma once

#include "frame/contracts/IAudioEffect.h"
#include "frame/contracts/ISettingService.h"
#include "ui/screens/settings/CustomToggle.h"
#include "ui/screenstack/BaseScreenItem.h"

namespace UI::Screen {

/// The switches for music, sound effects and vibration.
class SettingScreen final : public Korvane::UIDomain::Core::BaseScreenItem {
public:
    // The stack is asked to close the screen by this same name, which ScreenName also returns.
    static constexpr std::string_view SCREEN_NAME = "SettingScreen";

    static void Describe(TypeBuilder<SettingScreen>& type);

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    void CloseScreen();
    // The toggles call these handlers with the value after the flip.
    void OnMusicValueChanged(bool value);
    void OnSFXValueChanged(bool value);
    void OnVibrationValueChanged(bool value);

    Ref<Engine::Button> _closeButton;
    Ref<Engine::Button> _playButton;
    Ref<Tools::CustomToggle> _musicToggle;
    Ref<Tools::CustomToggle> _sfxToggle;
    Ref<Tools::CustomToggle> _vibrationToggle;

    // These pointers are null until OnInitialized and are not owned here; OnShow and the handlers
    // use them unchecked.
    Services::Abstraction::ISettingService* _settingService = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
};

}  // namespace UI::Screen
