/*
 * Compares the calls that vibration makes to Android, which a recording bridge keeps as text in
 * their order until they are taken. The fixture doubles as the setting service, so a test can
 * switch vibration while the service is alive. The last test installs no bridge and covers the
 * desktop.
 */
#include "services/RecordingBridge.h"
#include "services/vibration/VibrationService.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

using Services::Core::Vibration::AndroidVibration;
using Services::Core::Vibration::VibrationService;
using testing::ElementsAre;

struct VibrationTest : EngineTest, Object, Services::Abstraction::ISettingService {
    bool IsMusicOn() const override { return true; }
    bool IsSfxOn() const override { return true; }
    bool IsVibrateOn() const override { return isOn; }
    void SetMusicValue(bool) override {}
    void SetSfxValue(bool) override {}
    void SetVibrateValue(bool value) override { isOn = value; }

    bool isOn = true;
};

TEST_F(VibrationTest, TheSettingHoldsBackAllButTheQuestionForAVibrator) {
    RecordingBridge& bridge = RecordingBridge::Install();
    VibrationService service(this);
    EXPECT_THAT(bridge.Take(), ElementsAre("Activity.getSystemService(vibrator)", "Activity.getApplicationContext()"));

    // The service asks for the setting at each call, so switching it off takes effect without a
    // new service.
    SetVibrateValue(false);
    service.PlayVibrate();
    service.Cancel();
    service.HasVibrator();
    EXPECT_THAT(bridge.Take(), ElementsAre("Context.getSystemService(vibrator)", "Vibrator.hasVibrator()"));

    SetVibrateValue(true);
    service.Cancel();
    EXPECT_THAT(bridge.Take(), ElementsAre("Vibrator.cancel()"));
    // A failure on the Android side must reach the caller as an exception.
    bridge.failingOnce = "vibrate";
    EXPECT_THROW(service.PlayVibrate(), Engine::AndroidError);
}

TEST_F(VibrationTest, EffectsAreUsedFromApiLevel26On) {
    RecordingBridge& bridge = RecordingBridge::Install();
    // The level is set before the object is made, and the calls of its construction are dropped,
    // so only the two vibrations are compared.
    const auto popAndNope = [&bridge](int apiLevel) {
        bridge.apiLevel = apiLevel;
        AndroidVibration vibration;
        bridge.Take();
        vibration.VibratePop();
        vibration.VibrateNope();
        return bridge.Take();
    };
    // The pattern alternates pauses and buzzes in milliseconds, starting with a pause of 0; the -1
    // after it means no repeat.
    EXPECT_THAT(popAndNope(25), ElementsAre("Vibrator.vibrate(50L)", "Vibrator.vibrate([0 50 50 50], -1)"));
    EXPECT_THAT(popAndNope(26),
                ElementsAre("VibrationEffect.createOneShot(50L, -1)", "Vibrator.vibrate(VibrationEffect)",
                            "VibrationEffect.createWaveform([0 50 50 50], -1)", "Vibrator.vibrate(VibrationEffect)"));
}

TEST_F(VibrationTest, OnTheDesktopABuzzAllocatesNothing) {
    VibrationService service(this);
    EXPECT_FALSE(service.HasVibrator());
    // Counting starts after the first query, so allocations made during setup are left out.
    const AllocationCounter allocations;
    service.PlayVibrate();
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
