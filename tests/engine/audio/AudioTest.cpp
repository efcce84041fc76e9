/*
 * Checks sound playback by stepping the game and pulling the output of a loopback device, then
 * measuring the samples that come out. Listen advances the application and the device by equal
 * lengths of time and gathers what was rendered; Decode reads a clip's file directly as the
 * reference, and Peak and Duration reduce either one to a number. A test has to open the loopback
 * before it listens, and each Listen goes on from where the last one stopped, so the order of
 * calls is part of what is measured.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VorbisReader.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

using Engine::AudioClip;
using Engine::AudioDevice;
using Engine::AudioSource;
using Samples = std::vector<float>;

constexpr int RATE = AudioDevice::LOOPBACK_SAMPLE_RATE;

// Samples are interleaved stereo, so first 0 or 1 with stride 2 measures the left or right channel
// alone, while first RATE with stride 1 skips half a second. An empty range gives 0.
float Peak(const Samples& samples, std::size_t first = 0, std::size_t stride = 1) {
    float peak = 0;
    for (std::size_t i = first; i < samples.size(); i += stride) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

/// The time up to the last sample that can be heard.
float Duration(const Samples& samples) {
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](float sample) { return std::abs(sample) > 0.003f; });
    // The distance from the last audible sample to the front counts both channels, hence the
    // halving. Silence leaves last at rend, which gives 0.
    return static_cast<float>(samples.rend() - last) / 2 / RATE;
}

/// The whole clip, in stereo.
Samples Decode(const AudioClip& clip) {
    Engine::VorbisReader reader(clip.Bytes());
    std::vector<std::int16_t> decoded(reader.FrameCount() * 2);
    reader.Read(decoded, 2);
    Samples samples;
    // Dividing by 32768 maps 16-bit samples to -1 up to just under 1, the scale of the rendered
    // output.
    for (const std::int16_t sample : decoded) samples.push_back(static_cast<float>(sample) / 32768);
    return samples;
}

struct AudioTest : EngineTest {
    AudioTest() : EngineTest(Content::Game) {}

    static AudioClip& Clip(const std::string& name) { return *Engine::Resources::Load<AudioClip>("sounds/" + name); }

    static AudioSource& Source(const std::string& clip) {
        auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
        source.SetClip(Clip(clip));
        return source;
    }

    /// Runs the game and the output side by side.
    Samples Listen(float seconds, int framesPerSecond = 60) {
        // The step count is rounded, so 0.1 s at 60 frames per second is 6 steps. RATE /
        // framesPerSecond is an integer division: a frame rate that does not divide RATE would let
        // the output fall behind the game.
        Samples heard;
        for (long i = std::lround(seconds * static_cast<float>(framesPerSecond)); i > 0; --i) {
            App().Step(1.0f / static_cast<float>(framesPerSecond));
            std::ranges::copy(AudioDevice::Get().Render(RATE / framesPerSecond), std::back_inserter(heard));
        }
        return heard;
    }
};

TEST_F(AudioTest, TheStateFollowsTheFrameClockWithAndWithoutADevice) {
    for (const bool hasDevice : {false, true}) {
        RestartApplication();
        if (hasDevice) AudioDevice::Get().OpenLoopback();
        // Stopped game time must not hold up the sound.
        Time::SetTimeScale(0);
        AudioSource& source = Source("ui_level_up");
        const float length = source.Clip()->Length();
        source.SetPitch(2);
        source.Play();
        // At pitch 2 the clip lasts length / 2, so this reaches its middle. After the pause
        // another length / 4 remains, which is probed 0.05 s before and after its end.
        StepSeconds(length / 4);
        source.Pause();
        StepSeconds(length);
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        StepSeconds(length / 4 - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        StepSeconds(0.1f);
        EXPECT_FALSE(source.IsPlaying()) << "it went on where it was paused";

        source.SetLoop(true);
        source.Play();
        // The first frame of the loop runs before the counter exists, so only steady playback is
        // measured: length * 2 at pitch 2 is four passes through the clip.
        StepFrames();
        const AllocationCounter allocations;
        StepSeconds(length * 2);
        EXPECT_EQ(allocations.Count(), 0);
        EXPECT_TRUE(source.IsPlaying());
        source.GetSceneObject().SetActive(false);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, AnEffectIsHeardAsItsFileHasItButForVolumeAndPitch) {
    AudioDevice::Get().OpenLoopback();
    AudioSource& source = Source("ui_level_up");
    const Samples file = Decode(*source.Clip());
    source.Play();
    const Samples plain = Listen(2);
    EXPECT_NEAR(Peak(plain), Peak(file), 0.01);
    EXPECT_NEAR(Duration(plain), Duration(file), 0.01);

    // The pitch is back at 1 before anything is rendered. Half the duration therefore shows that a
    // one-shot keeps the pitch it was started with.
    source.SetPitch(2);
    source.PlayOneShot(*source.Clip(), 0.5f);
    source.SetPitch(1);
    const Samples quick = Listen(2);
    EXPECT_NEAR(Peak(quick), Peak(file) / 2, 0.03);
    EXPECT_NEAR(Duration(quick), Duration(file) / 2, 0.1);

    source.PlayOneShot(*source.Clip());
    Listen(0.1f);
    source.PlayOneShot(Clip("footstep"));
    EXPECT_NEAR(Duration(Listen(2)), Duration(file) - 0.1f, 0.02) << "a one-shot does not cut the one before it";

    source.Play();
    Listen(0.1f);
    source.Stop();
    // A short tail after Stop is allowed, but not the rest of the clip.
    EXPECT_LT(Duration(Listen(1)), 0.05);
}

TEST_F(AudioTest, TheMusicStreamsSampleForSampleAcrossItsSeamAndAPause) {
    AudioDevice::Get().OpenLoopback();
    AudioSource& music = Source("music");
    const Samples file = Decode(*music.Clip());
    EXPECT_NEAR(music.Clip()->Length(), static_cast<double>(file.size()) / 2 / RATE, 1e-4);
    music.SetLoop(true);
    music.Play();
    // Five frames per second makes the stream bridge 0.2 s between updates.
    Listen(60, 5);
    music.Pause();
    EXPECT_LT(Duration(Listen(1)), 0.05);
    music.Play();
    const Samples heard = Listen(15, 5);

    // The output lags by the few samples that its limiter looks ahead.
    float bestError = 1;
    // An even lag keeps left compared with left. The result is the smallest, over the lags tried,
    // of the largest difference at one lag; the inner loop gives up a lag once it is no better
    // than the best.
    for (std::size_t lag = 0; lag < 512; lag += 2) {
        float error = 0;
        for (std::size_t i = RATE; i < heard.size() && error < bestError; ++i) {
            // RATE * 120 is the 60 s already heard, in stereo samples, and the modulo wraps at the
            // seam. Starting i at RATE leaves out the first half second after resuming and keeps
            // the subtraction of lag from going below zero.
            error = std::max(error, std::abs(heard[i] - file[(std::size_t{RATE} * 120 + i - lag) % file.size()]));
        }
        bestError = std::min(bestError, error);
    }
    EXPECT_LT(bestError, 0.002);

    // Three seconds are rendered without an application step, so nothing refills the stream from
    // the game's side meanwhile.
    AudioDevice::Get().Render(RATE * 3);
    EXPECT_GT(Peak(Listen(1), RATE), 0.02) << "it goes on after a frame so long that it ran dry";
}

TEST_F(AudioTest, ACrowdOfSoundsNeverClipsAndALoopGetsItsVoiceLater) {
    AudioDevice::Get().OpenLoopback();
    AudioSource& source = Source("music");
    const auto playAll = [&] {
        for (const char* name : {"ui_level_up", "merge_new_level_merge", "merge_upgrade_egg", "swarm_leader_die",
                                 "merge_normal_merge", "ui_buy_button", "swarm_ant_chewing"}) {
            // Seven names times 40 copies is 280 one-shots a frame, 2800 over the ten frames.
            for (int copy = 0; copy < 40; ++copy) source.PlayOneShot(Clip(name));
        }
    };
    for (int frame = 0; frame < 10; ++frame) {
        playAll();
        StepFrames();
    }
    source.SetLoop(true);
    source.Play();
    const float peak = Peak(Listen(4));
    EXPECT_GT(peak, 0.5);
    EXPECT_LE(peak, 1.0001);
    // The loop was started amid the crowd and has to be audible in this later second.
    EXPECT_GT(Peak(Listen(1)), 0.02);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(AudioTest, ASoundAtAPointComesFromItsSideAndFadesWithDistance) {
    AudioDevice::Get().OpenLoopback();
    // Turned by 180 degrees, the listener has its left towards positive x. The sound at x 7 is
    // thus on its left, and at distance 2 still at full volume.
    Spawn(R"({"name": "Ears", "position": [5, 0, 0], "rotation": [0, 180, 0],
              "components": {"AudioListener": {"fullVolumeDistance": 2}}})");
    AudioSource::PlayClipAtPoint(Clip("ui_buy_button"), {7, 0, 0});
    const Samples near = Listen(1);
    EXPECT_GT(Peak(near, 0, 2), 3 * Peak(near, 1, 2));
    AudioSource::PlayClipAtPoint(Clip("ui_buy_button"), {13, 0, 0}, 0.5f);
    // Distance 8 is four times the full-volume distance, which leaves a quarter; volume 0.5 makes
    // that an eighth.
    EXPECT_NEAR(Peak(Listen(1)), Peak(near) / 8, 0.005);
}

TEST_F(AudioTest, ADamagedFileGivesOneErrorThatNamesIt) {
    AudioDevice::Get().OpenLoopback();
    const std::string effect = *Clip("ui_level_up").Bytes();
    std::string holed = effect;
    std::string holedMusic = *Clip("music").Bytes();
    // One flipped bit leaves the size and the beginning of the file intact.
    holed[holed.size() / 2] ^= 1;
    holedMusic[30000] ^= 1;

    int count = 0;
    for (const std::string& bytes :
         {std::string(), effect.substr(0, 1000), std::string(9000, 'x'), holed, holedMusic}) {
        const std::string name = fmt::format("broken{}", ++count);
        WriteContent("sounds/" + name + ".ogg", bytes);
        // Damage may show on loading, which gives no clip, or only on playing. Playing twice
        // checks that the error is not repeated.
        if (const Ref<AudioClip> clip = Engine::Resources::Load<AudioClip>("sounds/" + name)) {
            for (int i = 0; i < 2; ++i) {
                AudioSource::PlayClipAtPoint(*clip, {});
                Listen(4);
            }
        }
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name + ".ogg")));
    }
}

}  // namespace
