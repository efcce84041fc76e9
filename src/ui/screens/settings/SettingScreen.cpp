/*
 * Keeps three switches in step with the setting service. Initialization fetches the services and
 * hooks up the buttons and toggles; each show then copies the stored settings into the toggles. A
 * tap goes the other way, from the toggle through its handler into the service. Both buttons close
 * the screen through the screen stack.
 */
#include "ui/screens/settings/SettingScreen.h"

#include "ui/screenstack/IScreenStack.h"

namespace UI::Screen {

using Common::Enums::EUIAudio;

void SettingScreen::Describe(TypeBuilder<SettingScreen>& type) {
    type.Field("_closeButton", &SettingScreen::_closeButton)
        .Field("_playButton", &SettingScreen::_playButton)
        .Field("_musicToggle", &SettingScreen::_musicToggle)
        .Field("_sfxToggle", &SettingScreen::_sfxToggle)
        .Field("_vibrationToggle", &SettingScreen::_vibrationToggle);
}

void SettingScreen::OnInitialized() {
    // The handlers hooked up below use these pointers, so they are fetched first.
    _audioEffect = ServiceProvider().GetService<Services::Abstraction::Audio::IAudioEffect>();
    _event = ServiceProvider().GetService<IEvent>();
    _settingService = ServiceProvider().GetService<Services::Abstraction::ISettingService>();
    _closeButton->OnClick.Add({this, &SettingScreen::CloseScreen});
    _playButton->OnClick.Add({this, &SettingScreen::CloseScreen});
    _musicToggle->AddListener({this, &SettingScreen::OnMusicValueChanged});
    _sfxToggle->AddListener({this, &SettingScreen::OnSFXValueChanged});
    _vibrationToggle->AddListener({this, &SettingScreen::OnVibrationValueChanged});
    BaseScreenItem::OnInitialized();
}

void SettingScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // SetState does not call the listener, so loading the stored values plays no switch sound and
    // writes nothing back.
    _musicToggle->SetState(_settingService->IsMusicOn());
    _sfxToggle->SetState(_settingService->IsSfxOn());
    _vibrationToggle->SetState(_settingService->IsVibrateOn());
    _audioEffect->PlaySound({EUIAudio::PopUp});
}

void SettingScreen::CloseScreen() {
    _audioEffect->PlaySound({EUIAudio::Close});
    ScreenHandler().CloseScreen(SCREEN_NAME, true);
}

void SettingScreen::OnMusicValueChanged(bool value) {
    _audioEffect->PlaySound({EUIAudio::OnOffSetting});
    _settingService->SetMusicValue(value);
    // Music is the one setting that is also broadcast, and only after the service has been given
    // the new value.
    BroadcastEvent(_event, EEventType::OnMusicStateChanged, value);
}

void SettingScreen::OnSFXValueChanged(bool value) {
    _audioEffect->PlaySound({EUIAudio::OnOffSetting});
    _settingService->SetSfxValue(value);
}

void SettingScreen::OnVibrationValueChanged(bool value) {
    _audioEffect->PlaySound({EUIAudio::Close});
    _settingService->SetVibrateValue(value);
}

}  // namespace UI::Screen
