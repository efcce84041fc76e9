#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/Android.h"

namespace Services::Core::Vibration {

class IVibrationOsHandler {
public:
    virtual ~IVibrationOsHandler() = default;

    virtual void VibratePop() = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
};

/// Drives Android's vibrator service. A failure of the bridge reaches the caller.
class AndroidVibration final : public IVibrationOsHandler {
public:
    AndroidVibration();

    void VibratePop() override { VibrateWithTime(50); }
    void VibratePeek() { VibrateWithTime(100); }
    void VibrateNope() { VibrateWithPattern(NopePattern, -1); }
    void Cancel() override { _vibrator.Call("cancel"); }
    bool HasVibrator() const override;

    void VibrateWithTime(std::int64_t milliseconds);
    /// Pauses and vibrations in turn, in milliseconds. It goes on from index `repeat`; -1 plays it once.
    void VibrateWithPattern(const std::vector<std::int64_t>& pattern, int repeat);

    /// The API level; 0 on any other platform, or if the system does not name one.
    static int AndroidVersion();

    const std::vector<std::int64_t> NopePattern{0, 50, 50, 50};

private:
    explicit AndroidVibration(const Engine::AndroidObject& activity);

    Engine::AndroidObject _vibrator;
    Engine::AndroidObject _context;
    std::optional<Engine::AndroidObject> _vibrationEffect;
};

}  // namespace Services::Core::Vibration
