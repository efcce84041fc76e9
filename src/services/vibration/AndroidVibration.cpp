/*
 * Vibrates through Android's Java services, called over the engine's bridge. From API level 26 on,
 * a duration or pattern is first wrapped in a `VibrationEffect`; below that, the vibrator takes
 * the raw numbers.
 */
#include "services/vibration/AndroidVibration.h"

#include <charconv>

namespace Services::Core::Vibration {

namespace {

using Engine::AndroidObject;

constexpr int FIRST_LEVEL_WITH_EFFECTS = 26;
// The value of Android's `VibrationEffect.DEFAULT_AMPLITUDE`, which leaves the strength to the
// device.
constexpr int DEFAULT_AMPLITUDE = -1;

bool HasEffects() { return AndroidVibration::AndroidVersion() >= FIRST_LEVEL_WITH_EFFECTS; }

}  // namespace

AndroidVibration::AndroidVibration() : AndroidVibration(Engine::Android::CurrentActivity()) {}

AndroidVibration::AndroidVibration(const AndroidObject& activity)
    : _vibrator(activity.Call<AndroidObject>("getSystemService", "vibrator")),
      _context(activity.Call<AndroidObject>("getApplicationContext")) {
    // The class does not exist on older levels. The vibrate methods make the same test before they
    // call `value()`, which throws when this is empty.
    if (HasEffects()) _vibrationEffect = AndroidObject::Class("android.os.VibrationEffect");
}

bool AndroidVibration::HasVibrator() const {
    const auto service = AndroidObject::Class("android.content.Context").Get<std::string>("VIBRATOR_SERVICE");
    return _context.Call<AndroidObject>("getSystemService", service).Call<bool>("hasVibrator");
}

void AndroidVibration::VibrateWithTime(std::int64_t milliseconds) {
    if (!HasEffects()) return _vibrator.Call("vibrate", milliseconds);
    const auto effect = _vibrationEffect.value().Call<AndroidObject>("createOneShot", milliseconds, DEFAULT_AMPLITUDE);
    _vibrator.Call("vibrate", effect);
}

void AndroidVibration::VibrateWithPattern(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!HasEffects()) return _vibrator.Call("vibrate", pattern, repeat);
    _vibrator.Call("vibrate", _vibrationEffect.value().Call<AndroidObject>("createWaveform", pattern, repeat));
}

int AndroidVibration::AndroidVersion() {
    constexpr std::string_view marker = "API-";
    const std::string description = Engine::Android::Bridge().SystemDescription();
    const std::size_t found = description.find(marker);
    if (found == std::string::npos) return 0;
    // Two characters at most: "API-33" gives 33. Parsing stops at the first character that is not
    // a digit, and a text without one leaves the level at 0.
    const std::string_view digits = std::string_view(description).substr(found + marker.size(), 2);
    int level = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), level);
    return level;
}

}  // namespace Services::Core::Vibration
