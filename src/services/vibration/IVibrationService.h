#pragma once

namespace Services::Abstraction::Vibrate {

/// Short buzzes of the device, while the player's vibration setting is on.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual bool VibrationEnableState() const = 0;
    virtual void PlayVibrate() = 0;
    virtual void Cancel() = 0;
    /// Whatever the setting.
    virtual bool HasVibrator() const = 0;
};

}  // namespace Services::Abstraction::Vibrate
