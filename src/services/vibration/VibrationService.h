/*
 * Puts the player's vibration setting in front of the Android vibrator. `PlayVibrate` and `Cancel`
 * ask the setting first and do nothing while it is off, whereas `HasVibrator` goes straight to the
 * device.
 */
#pragma once

#include <memory>

#include "engine/Prelude.h"
#include "frame/contracts/ISettingService.h"
#include "services/vibration/AndroidVibration.h"
#include "services/vibration/IVibrationService.h"

namespace Services::Core::Vibration {

class VibrationService final : public Object, public Abstraction::Vibrate::IVibrationService {
public:
    using ISettingService = Abstraction::ISettingService;

    static constexpr std::string_view VIBRATION_STATE_KEY = "VibrationStateKey";

    static void Describe(TypeBuilder<VibrationService>& type) { type.Constructor<ISettingService*>(); }

    explicit VibrationService(ISettingService* settingService) : _settingService(settingService) {}

    bool VibrationEnableState() const override { return _settingService->IsVibrateOn(); }
    bool HasVibrator() const override { return _vibrationHandler->HasVibrator(); }

    void PlayVibrate() override {
        // A single buzz of 50 milliseconds.
        if (VibrationEnableState()) _vibrationHandler->VibratePop();
    }

    void Cancel() override {
        if (VibrationEnableState()) _vibrationHandler->Cancel();
    }

    /// There is nothing to do: the setting is read on every call.
    void OnVibrationStateChanged(bool /*isOn*/) {}

private:
    // Created together with the service, whose construction therefore already calls into Android
    // for the current activity and its vibrator.
    std::unique_ptr<IVibrationOsHandler> _vibrationHandler = std::make_unique<AndroidVibration>();
    Ref<ISettingService> _settingService;
};

}  // namespace Services::Core::Vibration
