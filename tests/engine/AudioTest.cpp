// Audio sources and the outputs they play through: the silent recording one (voices timed by their
// WAV file on the unscaled clock) and SDL_mixer on the dummy driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "EngineFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

using namespace engine;

namespace {

using K = RecordingAudio::Entry::Kind;

// Gives each test a RecordingAudio as the output and a folder of three files: a half-second WAV, a
// two-second WAV and one that is no WAV. Clips are named by their path under that folder, without
// extension.
class AudioTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto out = std::make_unique<RecordingAudio>();
        // Audio owns the output once it is moved in, so the plain pointer is taken first. It is
        // for use until TearDown sets another output.
        audio = out.get();
        Audio::SetOutput(std::move(out));
        std::filesystem::create_directories(m_assets / "Sound");
        TempFolder::WriteAll(m_assets / "Sound/short.wav", SilentWav(0.5f));
        TempFolder::WriteAll(m_assets / "Sound/long.wav", SilentWav(2));
        TempFolder::WriteAll(m_assets / "Sound/noise.wav", "not a sound");
        Resources::SetRoot(m_assets.Path());
    }
    void TearDown() override {
        // The base class tears down first, while the sources' output is still in place; the next
        // line then gives the output up.
        EngineFixture::TearDown();
        Audio::SetOutput(nullptr);
    }
    RecordingAudio* audio = nullptr;
    TempFolder m_assets;
};

TEST_F(AudioTest, SourcesPlayLoopStopAndFallSilentWhenDisabled) {
    GameObject* o = GameObject::Create("Saw");
    auto* source = o->AddComponent<AudioSource>();
    source->SetClip("Sound/a1");
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Played at 0.5 * 0.5 = 0.25. The test folder holds no such file, so the one-shot has length 0
    // and is over at once, which is why the later volume change and stop are recorded for the loop
    // alone.
    source->PlayOneShot("Sound/dh_getitem", 0.5f);
    source->SetVolume(2);  // clamped, and applied to the playing loop
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    const auto& e = audio->Entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].kind, K::Play);
    EXPECT_EQ(e[0].clip, "Sound/a1");
    EXPECT_TRUE(e[0].loop);
    EXPECT_FLOAT_EQ(e[0].volume, 0.5f);
    EXPECT_EQ(e[1].clip, "Sound/dh_getitem");
    EXPECT_FALSE(e[1].loop);
    EXPECT_FLOAT_EQ(e[1].volume, 0.25f);
    EXPECT_EQ(e[2].kind, K::Volume);
    EXPECT_FLOAT_EQ(e[2].volume, 1);
    EXPECT_EQ(e[3].kind, K::Stop);
    EXPECT_EQ(e[3].voice, e[0].voice);

    audio->ClearEntries();
    source->Play();
    o->SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "disabled: stopped";
    source->Play();
    ASSERT_EQ(audio->Entries().size(), 2u) << "a play, its stop, and nothing while inactive";
    EXPECT_EQ(audio->Entries()[1].kind, K::Stop);
}

TEST_F(AudioTest, AClipPlaysForTheLengthOfItsWavFileInUnscaledTimeUnlessItLoops) {
    EXPECT_FLOAT_EQ(audio->Length("Sound/short"), 0.5f);
    EXPECT_EQ(audio->Length("Sound/noise"), 0) << "not a WAV file";
    EXPECT_EQ(audio->Length("Sound/none"), 0);

    Time::SetTimeScale(0);  // sound runs on, whatever the game's time scale
    GameObject* o = GameObject::Create("Radio");
    auto* once = o->AddComponent<AudioSource>();
    auto* looping = o->AddComponent<AudioSource>();
    once->SetClip("Sound/short");
    looping->SetClip("Sound/short");
    looping->SetLoop(true);
    once->Play();
    looping->Play();
    Frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(once->IsPlaying());
    // These six frames bring the total to 0.52 s, past the 0.5 s clip, while the looping source
    // goes on.
    Frames(6, 0.02f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    once->SetClip("Sound/noise");
    once->Play();
    EXPECT_FALSE(once->IsPlaying()) << "a clip of unknown length is over at once";
    audio->ClearEntries();
    once->Stop();  // over already: nothing to write down
    EXPECT_TRUE(audio->Entries().empty());
}

TEST_F(AudioTest, OneShotsFollowTheSourceVolumeAndANewClipStopsTheOldOne) {
    GameObject* o = GameObject::Create("Gun");
    auto* source = o->AddComponent<AudioSource>();
    source->SetClip("Sound/long");
    source->Play();
    source->PlayOneShot("Sound/long", 0.5f);
    source->PlayOneShot("Sound/long");
    // Each voice is set to its own scale times the new volume: 1, 0.5 and 1 become 0.5, 0.25 and
    // 0.5, in the order they were started.
    source->SetVolume(0.5f);
    source->SetVolume(0.5f);  // unchanged: nothing asked of the output
    // Stops the clip's voice, giving the first of the three stops. The one-shots carry on until
    // the Stop call below, which ends both.
    source->SetClip("Sound/short");
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();  // the one-shots

    std::vector<std::pair<K, float>> got;
    for (const auto& e : audio->Entries()) got.emplace_back(e.kind, e.volume);
    EXPECT_EQ(got, (std::vector<std::pair<K, float>>{{K::Play, 1},
                                                     {K::Play, 0.5f},
                                                     {K::Play, 1},
                                                     {K::Volume, 0.5f},
                                                     {K::Volume, 0.25f},
                                                     {K::Volume, 0.5f},
                                                     {K::Stop, 0},
                                                     {K::Stop, 0},
                                                     {K::Stop, 0}}));

    // Each turn writes a play and a volume entry, in total more than twice the limit, so the list
    // must drop entries from the front; the last one left is the volume change of the final turn.
    for (std::size_t i = 0; i < RecordingAudio::kMaxEntries + 10; ++i) audio->SetVolume(audio->Play("Sound/long", true, 1), 0);
    EXPECT_EQ(audio->Entries().size(), RecordingAudio::kMaxEntries) << "the oldest go";
    EXPECT_EQ(audio->Entries().back().kind, K::Volume);
}

TEST_F(AudioTest, TheMixerPlaysAndStopsEachVoiceOnItsOwnChannel) {
    std::string error;
    // Open gives null and fills in the error when it cannot provide a mixer, and the test is then
    // skipped.
    auto mixer = SdlAudio::Open(&error);
    if (!mixer) GTEST_SKIP() << error;
    mixer->Preload("Sound/long");
    const int a = mixer->Play("Sound/long", false, 1);
    const int b = mixer->Play("Sound/long", true, 0.5f);
    // 0 stands for a play that failed, as the unplayable clips below show.
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_TRUE(mixer->IsPlaying(a));
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b)) << "stopping one voice leaves the other's channel playing";
    for (int i = 0; i < 40; ++i) mixer->Play("Sound/long", false, 1);  // more than the channels
    EXPECT_TRUE(mixer->IsPlaying(b));

    EXPECT_EQ(mixer->Play("Sound/none", false, 1), 0);
    EXPECT_EQ(mixer->Play("Sound/none", false, 1), 0);
    EXPECT_EQ(mixer->Play("Sound/noise", false, 1), 0);
    // The missing clip is asked for twice but warned about once, and the broken one adds the
    // second. The total of 2 also shows that the plays beyond the channels log no warning.
    EXPECT_EQ(Count(LogType::Warning), 2) << "once per clip that cannot play";
}

}  // namespace
