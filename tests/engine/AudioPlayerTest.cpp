// Sound sources on the silent back end: what it writes down, how long a clip plays on the unscaled
// clock, one-shots beside the source's clip, and the length read from a WAV file.
#include <gtest/gtest.h>

#include "engine/AudioPlayer.h"
#include "engine/EngineFixture.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

using engine::AudioClip;
using engine::AudioPlayer;
using Kind = AudioPlayer::Record::Kind;

namespace {

// The list of records is static and outlives a test; clearing it after the base set-up makes each
// test's expected list start at its own first call.
class AudioPlayerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioPlayer::ClearRecorded();
    }
};

}  // namespace

TEST_F(AudioPlayerTest, AClipPlaysForItsLengthOfUnscaledTimeUnlessItLoops) {
    engine::Time::SetTimeScale(0);  // sound runs on, whatever the game's time scale
    AudioPlayer once, looping;
    once.SetClip(AudioClip::Silent("short", 0.5f));
    looping.SetClip(AudioClip::Silent("music", 0.5f));
    looping.SetLoop(true);
    once.Play();
    looping.Play();
    // Ends 0.1 s short of the clip's 0.5 s; the six frames after it bring the total to 0.52 s,
    // just past the end.
    Frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(once.IsPlaying());
    Frames(6, 0.02f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
    once.Stop();  // over already: nothing to write down
    // A record holds the kind, clip name, loop flag and volume, and a stop is written with volume
    // 0. The clip that ran out by itself leaves no stop.
    EXPECT_EQ(AudioPlayer::Recorded(), (std::vector<AudioPlayer::Record>{{Kind::Play, "short", false, 1},
                                                                          {Kind::Play, "music", true, 1},
                                                                          {Kind::Stop, "music", true, 0}}));
}

TEST_F(AudioPlayerTest, OneShotsPlayBesideTheClipAtTheSourceVolumeAndStopWithIt) {
    AudioPlayer source;
    source.SetVolume(0.5f);
    source.SetClip(AudioClip::Silent("loop", 1));
    source.SetLoop(true);
    source.Play();
    // The scale multiplies the source's volume: 0.5 * 0.5 is recorded as 0.25, and the next call,
    // without a scale, as 0.5.
    source.PlayOneShot(AudioClip::Silent("shot", 1), 0.5f);
    source.PlayOneShot(AudioClip::Silent("shot", 1));
    EXPECT_TRUE(source.IsPlaying()) << "one-shots leave the clip playing";
    source.Play();  // a restart begins the clip again
    // Ends the clip first and then both one-shots, which gives the last three records. The restart
    // before it stopped the clip alone, so the one-shots were still there to stop.
    source.Stop();
    EXPECT_EQ(AudioPlayer::Recorded(), (std::vector<AudioPlayer::Record>{
                                           {Kind::Play, "loop", true, 0.5f},
                                           {Kind::OneShot, "shot", false, 0.25f},
                                           {Kind::OneShot, "shot", false, 0.5f},
                                           {Kind::Stop, "loop", true, 0},
                                           {Kind::Play, "loop", true, 0.5f},
                                           {Kind::Stop, "loop", true, 0},
                                           {Kind::Stop, "shot", false, 0},
                                           {Kind::Stop, "shot", false, 0},
                                       }));
}

TEST_F(AudioPlayerTest, ALoadedClipTakesItsLengthFromTheWavFileAndAMissingOneIsNull) {
    TempFolder assets;
    std::filesystem::create_directories(assets / "Sounds");
    TempFolder::WriteAll(assets / "Sounds/beep.wav", SilentWav(0.25f));
    TempFolder::WriteAll(assets / "Sounds/noise.wav", "not a sound");
    engine::Resources::SetRoot(assets.Path());

    // Load takes the path under the root without its extension, and the clip's name is the last
    // part of that path.
    const auto beep = AudioClip::Load("Sounds/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->Name(), "beep");
    EXPECT_FLOAT_EQ(beep->Length(), 0.25f);
    const auto noise = AudioClip::Load("Sounds/noise");
    ASSERT_NE(noise, nullptr) << "headless, a file that is no WAV is a clip of unknown length";
    EXPECT_EQ(noise->Length(), 0);
    EXPECT_EQ(AudioClip::Load("Sounds/none"), nullptr);
    // The three loads together log exactly one warning, so a further message for either bad clip
    // fails here.
    EXPECT_EQ(Count(engine::LogType::Warning), 1);
}

TEST_F(AudioPlayerTest, TheMixerPlaysAndStopsEachSourceOnItsOwnChannelAndRecordsNothing) {
    std::string error;
    // Without a device the test is skipped, since the checks below are about mixer channels.
    if (!AudioPlayer::OpenDevice(&error)) GTEST_SKIP() << error;
    TempFolder assets;
    std::filesystem::create_directories(assets / "Sounds");
    TempFolder::WriteAll(assets / "Sounds/tone.wav", SilentWav(2));
    engine::Resources::SetRoot(assets.Path());
    {
        // The block ends the players and the local clip pointer before the cache is cleared and
        // the device closed, so none of them outlives the device.
        const auto tone = AudioClip::Load("Sounds/tone");
        ASSERT_NE(tone, nullptr);
        EXPECT_NEAR(tone->Length(), 2, 0.01);
        AudioPlayer a, b;
        a.SetClip(tone);
        b.SetClip(tone);
        a.Play();
        b.Play();
        EXPECT_TRUE(a.IsPlaying());
        a.Stop();
        EXPECT_FALSE(a.IsPlaying());
        EXPECT_TRUE(b.IsPlaying()) << "stopping one source leaves the other's channel playing";
        for (int i = 0; i < 40; ++i) b.PlayOneShot(tone);  // more than the channels: a warning, no more
        EXPECT_TRUE(b.IsPlaying());
    }
    engine::Resources::Clear();
    AudioPlayer::CloseDevice();
    EXPECT_FALSE(AudioPlayer::HasDevice());
    // SetUp emptied the list, so this shows that plays through the device write no records.
    EXPECT_TRUE(AudioPlayer::Recorded().empty());
    EXPECT_GT(Count(engine::LogType::Warning), 0);
}
