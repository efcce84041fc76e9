#pragma once

namespace Services::Abstraction {

/// The player's three switches. All are on for a new player.
class ISettingService {
public:
    virtual ~ISettingService() = default;

    virtual bool IsMusicOn() const = 0;
    virtual bool IsSfxOn() const = 0;
    virtual bool IsVibrateOn() const = 0;
    virtual void SetMusicValue(bool value) = 0;
    virtual void SetSfxValue(bool value) = 0;
    virtual void SetVibrateValue(bool value) = 0;
};

}  // namespace Services::Abstraction
