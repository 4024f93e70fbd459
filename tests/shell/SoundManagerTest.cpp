// Music and effects by clip name on the silent back end: never restarting a clip that plays, the
// two stored switches, the run-time mute of an ad (which leaves the stored switches alone), the
// volume rule, the callers' own sources, the button's click sound and the floor answers' sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/EngineFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiWidget.h"
#include "model/RoomManager.h"
#include "shell/SoundManager.h"
#include "shell/UiButton.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

using Kind = engine::RecordingAudio::Entry::Kind;

namespace {

// Every test gets its own temp folder of silent clips and a recording output in place of a real
// one. Tests call the sound manager and compare what the recorder noted, in order, with the starts
// and stops they expect.
class SoundManagerTest : public enginetest::EngineFixture {
protected:
    // The clips, the asset root and the recorder must be in place before SoundManager::Instance()
    // at the end: the manager warns about clips without a file when its table is read, and one
    // test counts that warning.
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(m_dir / "assets/Sounds");
        // Only these clips and the click below get a file. They are a hundred times longer than
        // the click (10 against 0.1), so the music of the first test is still playing after its 30
        // frames.
        for (const char* name : {"dh_main", "battle", "explore", "dh_footstep", "a1", "etc-sound0005"})
            TempFolder::WriteAll(m_dir / ("assets/Sounds/" + std::string(name) + ".wav"), SilentWav(10));
        TempFolder::WriteAll(m_dir / "assets/Sounds/dh_button.wav", SilentWav(0.1f));
        engine::Resources::SetRoot(m_dir / "assets");
        auto out = std::make_unique<engine::RecordingAudio>();
        // Taken before the move, which leaves out empty. The audio system owns the recorder from
        // then on, and this pointer only looks at it.
        audio = out.get();
        engine::Audio::SetOutput(std::move(out));
        sound = SoundManager::Instance();
    }
    // Keeps the stored switches in this test's own folder, so no switch set by another test is
    // found here.
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }

    // What was started and stopped since the last call, as "play clip" or "stop clip" (the clip's
    // name without its folder), and then forgets it.
    std::vector<std::string> Took() {
        // A stop is named through its voice number, by the clip that voice last started. The start
        // may belong to an earlier call: the ad test discards "play battle" and still reads "stop
        // battle" later.
        std::vector<std::string> out;
        for (const auto& e : audio->Entries()) {
            if (e.kind == Kind::Play) m_clipOf[e.voice] = e.clip.substr(SoundManager::kClipFolder.size());
            // Volume changes are left out, so a test that sets a volume sees only the starts and
            // stops around it.
            if (e.kind != Kind::Volume) out.push_back((e.kind == Kind::Play ? "play " : "stop ") + m_clipOf[e.voice]);
        }
        // Forgets the entries but keeps m_clipOf, which later stops still need.
        audio->ClearEntries();
        return out;
    }
    using Calls = std::vector<std::string>;

    TempFolder m_dir;
    engine::RecordingAudio* audio = nullptr;
    SoundManager* sound = nullptr;
    // Voice number to the clip it last started; a new start on the same voice overwrites the name.
    std::map<int, std::string> m_clipOf;
};

}  // namespace

// The second and third Play ask for a clip that already sounds, once on its own source and once on
// source 2. One start is recorded for all three, so the test is by clip name across the sources.
TEST_F(SoundManagerTest, AClipThatPlaysIsNeverRestartedOnAnySourceAndNewMusicReplacesTheOld) {
    sound->Play("dh_main", SoundManager::kMusicSource, true);
    Frames(30);
    sound->Play("dh_main", SoundManager::kMusicSource, true);
    sound->Play("dh_main", 2, false);
    EXPECT_EQ(Took(), Calls({"play dh_main"}));

    // Another clip on the music source ends the old one first, hence the stop before the play.
    sound->Play("explore", SoundManager::kMusicSource, true);
    EXPECT_EQ(Took(), Calls({"stop dh_main", "play explore"}));
    EXPECT_FLOAT_EQ(sound->sources[0]->Volume(), 0.6f) << "the clip's own volume";
    EXPECT_TRUE(sound->sources[0]->Loop());

    sound->Play("a1", 3, false);
    sound->Stop("a1");
    sound->Play("a1", 3, false);
    EXPECT_EQ(Took(), Calls({"play a1", "stop a1", "play a1"})) << "a stopped clip starts again";
}

TEST_F(SoundManagerTest, MusicObeysBgmSoundAndEveryEffectObeysEffectSound) {
    // An absent key counts as on, and so does 1; 0 and 2 both silence. The expected list follows
    // the order of the calls below: music, footstep, then the click twice, since a click may sound
    // over itself.
    const struct {
        const char* name;
        int bgm, effect;  // -1: not stored
        Calls took;
    } cases[] = {
        {"both unset", -1, -1, {"play dh_main", "play dh_footstep", "play dh_button", "play dh_button"}},
        {"music off", 0, 1, {"play dh_footstep", "play dh_button", "play dh_button"}},
        {"effects off", 1, 0, {"play dh_main"}},
        {"2 is off too", 2, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a row with -1 would find the values the row before it had stored.
        engine::Settings::DeleteAll();
        if (c.bgm >= 0) engine::Settings::SetInt(SoundManager::kBgmSetting, c.bgm);
        if (c.effect >= 0) engine::Settings::SetInt(SoundManager::kEffectSetting, c.effect);
        sound->Play("dh_main", SoundManager::kMusicSource, true);
        sound->Play("dh_footstep", 1, true);
        sound->PlayShot("dh_button");
        sound->PlayShot("dh_button");  // mixed over the first on source 4
        EXPECT_EQ(Took(), c.took);
        // A clip still playing would not start again in the next row, and the stops made here
        // would show up in that row's list, so both are cleared away.
        for (auto* source : sound->sources) source->Stop();
        audio->ClearEntries();
    }
}

TEST_F(SoundManagerTest, AnAdMutesAtRunTimeOnlyAndRestartsTheMusicAfterwards) {
    engine::Settings::SetInt(SoundManager::kEffectSetting, 1);
    sound->Play("battle", SoundManager::kMusicSource, true);
    // Drops the start of the music, so the next list begins with the ad.
    Took();

    sound->OffAllSound();
    sound->OffAllSound();  // a second call keeps what the first remembered
    EXPECT_TRUE(sound->IsAllMuted());
    // Music asked for during the mute is neither started nor remembered: afterwards "battle" comes
    // back, not "explore".
    sound->Play("explore", SoundManager::kMusicSource, true);
    sound->PlayShot("dh_button");
    EXPECT_EQ(Took(), Calls({"stop battle"}));
    EXPECT_FALSE(engine::Settings::HasKey(SoundManager::kBgmSetting)) << "the player's choice stays as it was";
    EXPECT_EQ(engine::Settings::GetInt(SoundManager::kEffectSetting), 1);

    sound->OnAllSound();
    EXPECT_FALSE(sound->IsAllMuted());
    sound->PlayShot("dh_button");
    EXPECT_EQ(Took(), Calls({"play battle", "play dh_button"})) << "the music from its beginning";

    // With music switched off by the player, an ad changes nothing, and effects go on.
    engine::Settings::SetInt(SoundManager::kBgmSetting, 0);
    sound->OffAllSound();
    EXPECT_FALSE(sound->IsAllMuted());
    sound->PlayShot("dh_button");
    sound->OnAllSound();
    EXPECT_EQ(Took(), Calls({"play dh_button"}));
    EXPECT_EQ(engine::Settings::GetInt(SoundManager::kBgmSetting), 0);
}

TEST_F(SoundManagerTest, AVolumeOfZeroStopsTheSourceAndUnknownOrMissingClipsPlayNothing) {
    sound->Play("dh_footstep", 1, true);
    sound->Play("explore", 2, true);
    sound->SetVolume("explore", 0.25f);
    EXPECT_FLOAT_EQ(sound->sources[2]->Volume(), 0.25f);
    // This overload takes the source's number, the one above a clip name. The stop comes with the
    // next frame, not at once, so the source still plays until Frames(1).
    sound->SetVolume(1, 0);
    EXPECT_TRUE(sound->sources[1]->IsPlaying());
    Frames(1);
    EXPECT_FALSE(sound->sources[1]->IsPlaying());
    EXPECT_TRUE(sound->sources[2]->IsPlaying());
    EXPECT_EQ(Took(), Calls({"play dh_footstep", "play explore", "stop dh_footstep"}));

    // The clips without a file were one warning when the table was read.
    ASSERT_EQ(Count(engine::LogType::Warning), 1);
    EXPECT_NE(logged[0].message.find("dh_ingame, dh_damage"), std::string::npos) << logged[0].message;
    sound->Play("win", 4, false);  // in the table, no file
    sound->Play("no_such_clip", 4, false);
    sound->Stop("no_such_clip");
    sound->Play("dh_main", 9, false);
    EXPECT_TRUE(Took().empty());
    // One warning from the table, two for the unknown name (Play and Stop) and one for source 9
    // make 4. "win" adds none, as the table's warning already covered it.
    EXPECT_EQ(Count(engine::LogType::Warning), 4) << "the unknown name twice and the source";
}

TEST_F(SoundManagerTest, ACallersSourceKeepsItsVolumeAndAButtonClickPlaysItsSound) {
    // A source outside the manager's own array: the manager starts and stops it but leaves its
    // volume at 0.3.
    auto& own = *engine::GameObject::Create("Citizen")->AddComponent<engine::AudioSource>();
    own.SetVolume(0.3f);
    sound->PlayAudioSource(own, "battle", true);
    sound->PlayAudioSource(own, "battle", true);
    EXPECT_FLOAT_EQ(own.Volume(), 0.3f);
    sound->StopAudioSource(own);
    // A caller's source obeys the effect switch even for a music clip, so the third
    // PlayAudioSource records nothing.
    engine::Settings::SetInt(SoundManager::kEffectSetting, 0);
    sound->PlayAudioSource(own, "battle", true);
    EXPECT_EQ(Took(), Calls({"play battle", "stop battle"}));
    engine::Settings::SetInt(SoundManager::kEffectSetting, 1);

    engine::GameObject* object = engine::GameObject::Create("Button");
    object->AddComponent<engine::UiWidget>();
    auto* button = object->AddComponent<engine::UiButton>();
    // The shell's UiButton sits beside the engine's button and plays the click. OnPointerClick is
    // called directly, so the disabled state has to be respected inside it.
    auto* click = object->AddComponent<UiButton>();
    click->OnPointerClick();
    button->SetEnabled(false);
    click->OnPointerClick();
    EXPECT_EQ(Took(), Calls({"play dh_button"})) << "a disabled button takes no click";
}

TEST_F(SoundManagerTest, TheFloorAnswersFindItAsTheirSoundService) {
    const engine::GameObject* object = engine::GameObject::Find(RoomManager::kSoundObjectName);
    ASSERT_NE(object, nullptr);
    // Found by object name and interface alone, which must lead to the same component as
    // Instance().
    RoomManager::SoundHost* host = object->GetComponent<RoomManager::SoundHost>();
    ASSERT_EQ(host, sound);
    host->PlayShot(RoomManager::kCureSound);
    engine::Settings::SetInt(SoundManager::kEffectSetting, 0);
    host->PlayShot(RoomManager::kCureSound);
    EXPECT_EQ(Took(), Calls({"play etc-sound0005"})) << "as an effect, under its switch";
}
