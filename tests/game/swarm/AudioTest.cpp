/*
 * Plays sounds in the running game and reads the result from the audio sources themselves. Effects
 * are requested through `IAudioEffect`, while music and footsteps are looked up by name below the
 * `AudioManager`. The last test needs only a clip table that it writes and loads itself.
 */
#include "engine/assets/Resources.h"
#include "game/swarm/SwarmTest.h"
#include "ui/audio/AudioConfigData.h"
#include "ui/audio/AudioManager.h"

namespace {

using namespace Common::Enums;
using Engine::AudioSource;
using Services::Abstraction::ISettingService;
using Services::Abstraction::Audio::IAudioEffect;

class AudioTest : public SwarmTest {
protected:
    static const AudioSource& Source(std::string_view name) {
        return *Find<Managements::Audio::AudioManager>().GetTransform().Find(name)->GetComponent<AudioSource>();
    }

    // The values of `Effect` must run without gaps from 1 to `last`, as each is cast from a plain
    // number. An effect added after `last` goes untested until the caller names it instead.
    template <class Effect>
    static void ExpectAClipForEachUpTo(Effect last) {
        EXPECT_FALSE(Service<IAudioEffect>().PlaySound({Effect::None}));
        for (int value = 1; value <= static_cast<int>(last); ++value) {
            const Ref<AudioSource> source = Service<IAudioEffect>().PlaySound({static_cast<Effect>(value)});
            EXPECT_TRUE(source && source->IsPlaying()) << EnumName(static_cast<Effect>(value));
        }
    }
};

TEST_F(AudioTest, EveryEffectHasAClipAndItsSourceIsReusedOnlyOnceThatHasPlayed) {
    Start();
    const Ref<AudioSource> first = Service<IAudioEffect>().PlaySound({ESwarmAudio::AntChewing});
    // The two steps straddle the end of the clip: one of 2 s is checked at 1.9 s and has ended by
    // 2.1 s.
    StepSeconds(first->Clip()->Length() - 0.1f);
    EXPECT_TRUE(first->IsPlaying());
    StepSeconds(0.2f);
    // Asking for an effect of another enum shows that both kinds share their sources.
    EXPECT_EQ(Service<IAudioEffect>().PlaySound({EUIAudio::PopUp}), first);

    ExpectAClipForEachUpTo(ESwarmAudio::AntChewing);
    ExpectAClipForEachUpTo(EUIAudio::DnaReachHUD);
    ExpectAClipForEachUpTo(EMergeAudio::MoveToTrash);
}

TEST_F(AudioTest, TheTwoSwitchesSilenceEffectsAndMusicApart) {
    Start();
    Service<ISettingService>().SetSfxValue(false);
    Service<IAudioEffect>().PlayWalkSound();
    EXPECT_FALSE(Service<IAudioEffect>().PlaySound({EUIAudio::PopUp}));
    EXPECT_FALSE(Source("Footsteps").IsPlaying());
    EXPECT_TRUE(Source("Music").IsPlaying());

    BroadcastEvent(&Service<IEvent>(), EEventType::OnMusicStateChanged, false);
    EXPECT_FALSE(Source("Music").IsPlaying());
    // The event has already silenced the music, so only a relaunch can show that the setting keeps
    // it off.
    Service<ISettingService>().SetMusicValue(false);
    Relaunch();
    EXPECT_FALSE(Source("Music").IsPlaying());
}

TEST_F(AudioTest, FootstepsStartWithTheWalkAndEndWithTheLeader) {
    StartOnEmptyMeadow();
    EXPECT_FALSE(Source("Footsteps").IsPlaying());
    Engine::Input::InjectKey(Key::S, true);
    StepFrames(2);
    EXPECT_TRUE(Source("Footsteps").IsPlaying());

    // S is still held down, so the steps would go on if the leader's death did not end them.
    Leader().TakeDamage(1e6f);
    StepSeconds(1);
    EXPECT_FALSE(StepUntil([] { return Source("Footsteps").IsPlaying(); }, 1));
}

TEST_F(AudioTest, AClipTableGivesTheLastRecordOfAnId) {
    // "tune" stands in both lists, and the 0.7 of the sound effects wins over the 0.2 of the
    // music.
    WriteContent("data/Clips.json", R"({"type": "AudioConfigData",
        "backgroundMusic": [{"Id": "tune", "Volume": 0.2}, {"Id": ""}], "soundEffects": [{"Id": "tune", "Volume": 0.7}]})");
    const auto table = Engine::Resources::Load<Services::Data::Audio::AudioConfigData>("data/Clips");
    EXPECT_FLOAT_EQ(table->GetClipData("tune")->Volume, 0.7f);
    EXPECT_EQ(table->GetClipData(""), nullptr);
}

}  // namespace
