// Each per-frame hook runs over the components whose class has it, in creation order, as a walk
// over every component did.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"

using engine::GameObject;
using Events = std::vector<std::string>;
namespace hook = engine::detail;

namespace {

// Points at the running test's event list; while it is null, Note drops what it is given.
Events* g_events = nullptr;

void Note(const std::string& what) {
    if (g_events) g_events->push_back(what);
}

class Updates : public engine::Cloneable<Updates> {
public:
    std::string name;

protected:
    void Update() override { Note(name + ":Update"); }
};
class Starts : public engine::Cloneable<Starts> {
protected:
    void Start() override { Note("Start"); }
    void LateUpdate() override { Note("Late"); }
};
class Fixed : public engine::Cloneable<Fixed> {
private:
    // Being private does not stop the override from running through the base class, so the hook
    // has to be detected here too.
    void FixedUpdate() override { Note("Fixed"); }
};
class Quiet : public engine::Cloneable<Quiet> {
protected:
    void OnEnable() override { Note("Quiet:OnEnable"); }
};
class Sealed final : public engine::Cloneable<Sealed> {};
// Declares no hook itself: the Update it must report, and the name it notes, come from Updates.
class UpdatesToo : public engine::Cloneable<UpdatesToo, Updates> {};
class Overloaded : public engine::Cloneable<Overloaded> {
public:
    // This is no override, but it hides the inherited Update(). The class is expected to report
    // the hook anyway: a needless call to an empty Update does no harm, while a missed hook would
    // never run.
    void Update(int) {}
};
// A class derived from a Cloneable one without a Cloneable of its own: its class cannot be told.
class LateToo : public Updates {
protected:
    // ClassFrameHooks is inherited from Updates and knows nothing of this override, so going by it
    // alone would lose the LateUpdate.
    void LateUpdate() override { Note(name + ":Late"); }
};
// Adds a component to its object in its first Update, and removes the one named in another.
class Adder : public engine::Cloneable<Adder> {
public:
    engine::Component* removeInUpdate = nullptr;

protected:
    // The flag limits the addition to the first Update, so later frames do not pile up more Starts
    // components. Both changes happen while the Update pass is running, which is the case under
    // test.
    void Update() override {
        Note("Adder:Update");
        if (!added) {
            added = true;
            Owner()->AddComponent<Starts>();
        }
        if (removeInUpdate) Owner()->RemoveComponent(removeInUpdate);
        // Cleared so that the next Update does not use a pointer to a component already removed.
        removeInUpdate = nullptr;
    }

private:
    bool added = false;
};

}  // namespace

class FrameHooksTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set after the base SetUp, so nothing noted during its reset gets into the list.
        g_events = &events;
    }
    void TearDown() override {
        // The base resets the game first, while the list is still there for hooks that fire during
        // destruction; the pointer is cleared before the fixture and its list go away.
        EngineFixture::TearDown();
        g_events = nullptr;
    }
    Events events;
};

TEST_F(FrameHooksTest, AClassTellsTheHooksItHasAndAHookItDoesNotShowCounts) {
    struct Case {
        const char* name;
        std::uint8_t hooks, expected;
    };
    // Each row compares the mask a class reports with the exact bits expected, so an extra hook
    // fails as well as a missing one. Starts, for example, must give the Start and LateUpdate bits
    // together, and Quiet gives 0 because OnEnable does not run per frame.
    const Case cases[] = {
        {"its own Update", Updates::ClassFrameHooks(), hook::kUpdateHook},
        {"protected Start and LateUpdate", Starts::ClassFrameHooks(), hook::kStartHook | hook::kLateUpdateHook},
        {"a private FixedUpdate", Fixed::ClassFrameHooks(), hook::kFixedUpdateHook},
        {"none, other hooks only", Quiet::ClassFrameHooks(), 0},
        {"none, a final class", Sealed::ClassFrameHooks(), 0},
        {"a base's Update", UpdatesToo::ClassFrameHooks(), hook::kUpdateHook},
        {"an Update overloaded", Overloaded::ClassFrameHooks(), hook::kUpdateHook},
        {"the engine's collider", engine::BoxCollider2D::ClassFrameHooks(), 0},
        {"the engine's sprite", engine::SpriteRenderer::ClassFrameHooks(), 0},
        {"the engine's skeleton", engine::Skeleton::ClassFrameHooks(), hook::kUpdateHook},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hooks, c.expected) << c.name;
}

TEST_F(FrameHooksTest, HooksRunInCreationOrderOverTheComponentsThatHaveThem) {
    GameObject* o = GameObject::Create("A");
    auto* first = o->AddComponent<Updates>();
    first->name = "first";
    o->AddComponent<Quiet>();
    o->AddComponent<Fixed>();
    auto* late = o->AddComponent<LateToo>();
    late->name = "late";
    auto* third = o->AddComponent<UpdatesToo>();
    third->name = "third";
    events.clear();

    // A frame of 0.02 seconds is expected to bring one FixedUpdate, while the 0.01 second frame
    // further down brings none. The Update pass finishes for all components before LateUpdate
    // begins, so "late" appears twice, with "third" in between.
    Frames(1, 0.02f);
    EXPECT_EQ(events, (Events{"Fixed", "first:Update", "late:Update", "third:Update", "late:Late"}))
        << "a derived class without its own type keeps every hook";
    events.clear();

    // Switched off and on again, a component keeps its place.
    first->SetEnabled(false);
    Frames(1, 0.01f);
    EXPECT_EQ(events, (Events{"late:Update", "third:Update", "late:Late"}));
    events.clear();
    first->SetEnabled(true);
    o->SetActive(false);
    // With the object inactive this frame must note nothing; the list checked below starts with
    // the OnEnable from switching it back on.
    Frames(1, 0.01f);
    o->SetActive(true);
    Frames(1, 0.02f);
    EXPECT_EQ(events, (Events{"Quiet:OnEnable", "Fixed", "first:Update", "late:Update", "third:Update", "late:Late"}));
}

TEST_F(FrameHooksTest, AComponentAddedOrRemovedInAHookIsStartedNextFrameOrSkipped) {
    GameObject* o = GameObject::Create("A");
    auto* adder = o->AddComponent<Adder>();
    auto* gone = o->AddComponent<Updates>();
    gone->name = "gone";
    // Starts is added in the middle of this frame's Update pass, so neither its Start nor its
    // LateUpdate may show up yet.
    Frames(1, 0.01f);
    EXPECT_EQ(events, (Events{"Adder:Update", "gone:Update"})) << "the new one waits for the next frame";
    events.clear();

    // "gone" was created after the adder, so its turn in the Update pass has not come when it is
    // removed, and it must be skipped in that same frame.
    adder->removeInUpdate = gone;
    Frames(1, 0.01f);
    EXPECT_EQ(events, (Events{"Start", "Adder:Update", "Late"})) << "started before its first hook; the removed one skipped";
    events.clear();

    GameObject::Destroy(o);
    // Two frames are run but only one set of events is expected: the first still calls the hooks
    // of the destroyed object, the second finds nothing. Start is absent because it already ran in
    // the frame before.
    Frames(2, 0.01f);
    EXPECT_EQ(events, (Events{"Adder:Update", "Late"})) << "destroyed at the end of the frame, then nothing";
}
