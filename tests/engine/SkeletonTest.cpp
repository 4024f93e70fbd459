// The skeletal-animation stand-in: tracks, durations under time scales, end notices and events,
// skins, slots and bones, descriptions from files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// The smallest description that covers the special forms: events listed out of time order, an
// animation of no length, a slot given as a bare name and so without an attachment, and two skins,
// of which the first is the default.
constexpr const char* kCitizen = R"({
    "size": [0.8, 1.4],
    "animations": [{"name": "idle", "duration": 1.0},
                   {"name": "attack", "duration": 0.5, "events": [{"time": 0.3, "name": "hit"}, {"time": 0, "name": "swing"}]},
                   {"name": "pose", "duration": 0}],
    "skins": ["asian_man", "mutant_woman"],
    "slots": [{"name": "hair", "attachment": "hair/short"}, "mask"],
    "bones": ["head"]})";

// Gives each test a skeleton loaded from a file in its own asset folder and turns its notices into
// text: "0 end idle" for an end on track 0, "10 attack:hit" for an event on track 10.
class SkeletonTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(assets / "skeletons");
        TempFolder::WriteAll(assets / "skeletons/citizen.json", kCitizen);
        // The file must be in place and the root set before SetData, which looks its path up under
        // the root.
        Resources::SetRoot(assets.Path());
        skeleton = GameObject::Create("Figure")->AddComponent<Skeleton>();
        ASSERT_TRUE(skeleton->SetData("skeletons/citizen"));
        skeleton->OnComplete([this](int track, const std::string& a) { notes.push_back(std::to_string(track) + " end " + a); });
        skeleton->OnEvent([this](int track, const std::string& a, const std::string& e) {
            notes.push_back(std::to_string(track) + " " + a + ":" + e);
        });
    }
    // Frames of 0.05 s until the first notice; the real time that took.
    float SecondsToFirstNotice(int limit) {
        // Counts frames rather than reading a clock: a first notice in frame 20 gives 20 * 0.05 =
        // 1 s, whatever the time scales are. No notice within the limit gives -1.
        for (int i = 1; i <= limit; ++i) {
            Frames(1, 0.05f);
            if (!notes.empty()) return i * 0.05f;
        }
        return -1;
    }
    TempFolder assets;
    // Owned by its game object, not by the fixture.
    Skeleton* skeleton = nullptr;
    std::vector<std::string> notes;
};

TEST_F(SkeletonTest, AnimationEndsAfterItsDurationUnderTimeScales) {
    const struct {
        float global, own, seconds;  // seconds: -1 for never
    } cases[] = {{1, 1, 1}, {0.5f, 1, 2}, {1, 0.5f, 2}, {0.5f, 0.5f, 4}, {0, 1, -1}, {1, 0, -1}};
    // The one-second idle should take 1 / (global * own) seconds, so 0.5 and 0.5 give 4, and a
    // zero in either place stops it for good. The 120 frames are 6 s, longer than the slowest
    // case, and the tolerance allows one frame of rounding.
    for (const auto& c : cases) {
        notes.clear();
        Time::SetTimeScale(c.global);
        skeleton->SetTimeScale(c.own);
        // The previous case may have left idle held at its end; setting it again has to start it
        // from 0.
        ASSERT_TRUE(skeleton->SetAnimation(0, "idle", false));
        EXPECT_NEAR(SecondsToFirstNotice(120), c.seconds, 0.051f) << c.global << " x " << c.own;
        if (c.seconds > 0) {
            EXPECT_EQ(notes, std::vector<std::string>{"0 end idle"});
            EXPECT_FALSE(skeleton->IsPlaying(0));
            EXPECT_EQ(skeleton->Animation(0), "idle") << "held at its end";
            Frames(30, 0.05f);
            EXPECT_EQ(notes.size(), 1u) << "an animation that does not loop ends once";
        }
    }
}

TEST_F(SkeletonTest, LoopsNoticeEachEndAndEventsInOrder) {
    skeleton->SetAnimation(10, "attack", true);
    // The swing is at 0 and the hit at 0.3 of a 0.5 s loop. After 1.2 s the third loop stands at
    // 0.2, so its swing has been told and its hit has not, and events come in time order although
    // the file lists the hit first.
    Frames(24, 0.05f);  // 1.2 s: two whole loops and a bit
    const std::vector<std::string> expected{"10 attack:swing", "10 attack:hit", "10 end attack",
                                            "10 attack:swing", "10 attack:hit", "10 end attack", "10 attack:swing"};
    EXPECT_EQ(notes, expected);
    EXPECT_NEAR(skeleton->TrackTime(10), 0.2f, 1e-4);
    EXPECT_TRUE(skeleton->IsPlaying(10));

    // A notice that starts the next animation on its own track ends that step.
    notes.clear();
    // Takes the place of the fixture's end callback, so ends now read "end attack" without a track
    // number; the event callback stays.
    skeleton->OnComplete([this](int track, const std::string& a) {
        notes.push_back("end " + a);
        if (a == "attack") skeleton->SetAnimation(track, "idle", true);
    });
    skeleton->SetTimeScale(5);
    // The step runs from 0.2 to 0.6, past the hit at 0.3 and the end at 0.5. The remaining 0.1
    // would tell the next swing, but the callback has changed the animation by then, so no swing
    // follows.
    Frames(1, 0.08f);  // 0.4 s of its time: across the end of the loop
    EXPECT_EQ(notes, (std::vector<std::string>{"10 attack:hit", "end attack"}));
    EXPECT_EQ(skeleton->Animation(10), "idle");
    EXPECT_EQ(skeleton->TrackTime(10), 0) << "the rest of the frame is not carried into the new one";

    skeleton->SetAnimation(2, "pose", false);
    notes.clear();
    Frames(2, 0.1f);
    // Idle still loops on track 10 at five times the speed and may add an end of its own, so only
    // the pose notices are counted.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "end pose"), 1) << "a zero-length animation ends at its first step";
}

TEST_F(SkeletonTest, SeveralListenersAreAllToldUntilRemovedOrTheirOwnerIsGone) {
    GameObject* unit = GameObject::Create("Unit");
    auto* owner = unit->AddComponent<Skeleton>();  // any component can own a listener
    std::vector<std::string> heard;
    // Listeners hold heard by reference. Those with an owner go when it goes, and the loose one is
    // removed by its number, so none is left when heard goes out of scope.
    skeleton->AddCompleteListener([&](int, const std::string& a) { heard.push_back("base end " + a); }, unit);
    const int kind = skeleton->AddCompleteListener([&](int, const std::string& a) { heard.push_back("kind end " + a); }, owner);
    skeleton->AddEventListener([&](int, const std::string&, const std::string& e) { heard.push_back("base " + e); }, unit);
    const int loose = skeleton->AddEventListener([&](int, const std::string&, const std::string& e) { heard.push_back("loose " + e); });
    skeleton->SetAnimation(0, "attack", false);
    // 0.55 s, one frame more than the attack needs, so rounding cannot hide its end.
    Frames(11, 0.05f);
    // For each notice the listeners are told in the order they were added: base before loose, base
    // before kind.
    const std::vector<std::string> all{"base swing", "loose swing", "base hit", "loose hit", "base end attack", "kind end attack"};
    EXPECT_EQ(heard, all);
    // The single callbacks set by OnComplete and OnEvent live beside the added listeners, and
    // neither replaces the other.
    EXPECT_EQ(notes, (std::vector<std::string>{"0 attack:swing", "0 attack:hit", "0 end attack"})) << "the set ones still heard";

    heard.clear();
    skeleton->RemoveListener(loose);
    unit->RemoveComponent(owner);  // the component's listener goes with it
    skeleton->SetAnimation(0, "attack", false);
    Frames(11, 0.05f);
    // Only the two listeners owned by the unit remain: loose went by number and kind with its
    // component.
    EXPECT_EQ(heard, (std::vector<std::string>{"base swing", "base hit", "base end attack"}));

    heard.clear();
    GameObject::DestroyImmediate(unit);
    skeleton->SetAnimation(0, "attack", false);
    Frames(11, 0.05f);
    EXPECT_TRUE(heard.empty()) << "the object's listeners went with it";
    skeleton->RemoveListener(kind);  // already gone: nothing happens
}

TEST_F(SkeletonTest, SkinsSlotsBonesAndUnknownNames) {
    EXPECT_EQ(skeleton->Skin(), "asian_man") << "the first skin to start with";
    EXPECT_TRUE(skeleton->SetSkin("mutant_woman"));
    EXPECT_EQ(skeleton->Attachment("hair"), "hair/short");
    EXPECT_TRUE(skeleton->SetAttachment("mask", "mask/mask_gas"));
    // An empty name is a valid attachment that clears the slot, not an error.
    EXPECT_TRUE(skeleton->SetAttachment("hair", ""));
    EXPECT_EQ(skeleton->Attachment("hair"), "");
    EXPECT_EQ(skeleton->Attachment("mask"), "mask/mask_gas");
    EXPECT_TRUE(skeleton->SetBoneRotation("head", -12.5f));
    EXPECT_EQ(skeleton->BoneRotation("head"), -12.5f);
    EXPECT_EQ(skeleton->AnimationDuration("attack"), 0.5f);
    // Zero stands for an unknown animation here, the same answer that one without length gives.
    EXPECT_EQ(skeleton->AnimationDuration("fly"), 0);
    skeleton->SetAlpha(0.1f);  // blinking
    skeleton->SetTint({0.713f, 0.956f, 1});
    // The tint is given without an alpha, and the 0.1 set just before must survive it.
    EXPECT_EQ(skeleton->GetColor(), (ColorF{0.713f, 0.956f, 1, 0.1f})) << "a tint keeps the alpha";

    skeleton->SetAnimation(0, "idle", true);
    EXPECT_FALSE(skeleton->SetAnimation(0, "fly", true));
    // The name is good but the track number is out of range, which is refused as well.
    EXPECT_FALSE(skeleton->SetAnimation(99, "idle", true));
    EXPECT_FALSE(skeleton->SetSkin("robot"));
    EXPECT_FALSE(skeleton->SetAttachment("tail", "x"));
    EXPECT_FALSE(skeleton->SetBoneRotation("tail", 1));
    EXPECT_EQ(skeleton->Animation(0), "idle") << "left as it was";
    EXPECT_EQ(skeleton->Skin(), "mutant_woman");
    // Five calls were refused but four warnings are expected, so do not count on one warning for
    // each refusal.
    EXPECT_EQ(Count(LogType::Warning), 4);

    // A copy plays on by itself and does not call the original's notices.
    GameObject* copy = GameObject::Instantiate(skeleton->Owner());
    auto* twin = copy->GetComponent<Skeleton>();
    EXPECT_EQ(twin->Attachment("mask"), "mask/mask_gas");
    twin->SetAnimation(0, "attack", false);
    // Stops the original's looping idle, which would otherwise end within this second and put a
    // notice of its own into notes. Any entry left could then only come from the copy.
    skeleton->ClearTracks();
    Frames(10, 0.1f);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(twin->IsPlaying(0));
}

TEST_F(SkeletonTest, TheRunsFiguresHaveEveryAnimationTheRunPlays) {
    // Leaves the fixture's temporary folder and reads the game's own assets, so this test fails
    // when a shipped description loses a name.
    Resources::SetRoot(std::string(DH_FIXTURES_DIR) + "/../../assets");
    // Names must match the data letter for letter, including spellings such as idel_lock.
    const struct {
        const char* path;
        std::vector<const char*> animations;
    } figures[] = {
        {"skeletons/explorer", {"idle", "run", "stun", "pickup", "dead", "revival"}},
        {"skeletons/monster", {"idle", "run", "dead", "attack", "jump"}},
        {"skeletons/box", {"open"}},
        {"skeletons/exit_door", {"idel_lock", "unlock", "idel_open"}},
        {"skeletons/entry_door", {"idel_lock"}},
        {"skeletons/bot", {"run", "idle"}},
        {"skeletons/explosion", {"dead"}},
        {"skeletons/trap", {"on"}},
        {"skeletons/stage_clear", {"animation"}},
        {"skeletons/rescue_citizen", {"rescue"}},
    };
    for (const auto& f : figures) {
        const auto data = SkeletonData::Load(f.path);
        // Stops the test here, since the lines below follow the pointer.
        ASSERT_NE(data, nullptr) << f.path;
        for (const char* a : f.animations) {
            const auto* found = data->FindAnimation(a);
            ASSERT_NE(found, nullptr) << f.path << " " << a;
            // An animation without length would end at its first step and so not be seen.
            EXPECT_GT(found->duration, 0) << f.path << " " << a;
        }
    }
    const auto explorer = SkeletonData::Load("skeletons/explorer");
    EXPECT_TRUE(explorer->HasBone("head"));
    EXPECT_TRUE(explorer->HasSlot("face"));
    EXPECT_TRUE(explorer->HasSkin("asian_woman") && explorer->HasSkin("mu_african_man")) << "any citizen can explore";
    EXPECT_TRUE(SkeletonData::Load("skeletons/rescue_citizen")->HasSlot("smile"));
    EXPECT_EQ(Count(LogType::Warning), 0);
}

TEST_F(SkeletonTest, BadDescriptionsAreRefused) {
    // Each text has one fault, and the error must contain the given fragment. A bare string is a
    // valid animation, so ["a", "a"] fails for the repeated name and not for its form.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"size": [1]})", "\"size\""},
        {R"({"size": [0, 1]})", "\"size\""},
        {R"({"animations": {}})", "\"animations\" is not a list"},
        {R"({"animations": [{"duration": 1}]})", "has no name"},
        {R"({"animations": [{"name": "a", "duration": -1}]})", "bad \"duration\""},
        {R"({"animations": ["a", "a"]})", "twice"},
        {R"({"animations": [{"name": "a", "events": [{"time": 1}]}]})", "an event needs"},
        {R"({"slots": [{"name": "s", "attachment": 3}]})", "\"attachment\""},
        {R"({"color": "blue"})", "\"color\""},
        {R"({"color": 3})", "\"color\""},
    };
    for (const auto& c : cases) {
        std::string error;
        // A refused description gives null plus a reason; error is new in each round, so an old
        // message cannot satisfy the check.
        EXPECT_EQ(SkeletonData::Parse(c.text, "skeletons/x", &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " -> " << error;
    }
    EXPECT_FALSE(skeleton->SetData("skeletons/none"));
    // A failed SetData also drops the description loaded before, so the idle that worked until now
    // is refused.
    EXPECT_EQ(skeleton->Data(), nullptr);
    EXPECT_FALSE(skeleton->SetAnimation(0, "idle", true));
}

}  // namespace
