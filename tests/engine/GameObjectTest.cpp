/*
 * Checks the life of game objects and their components: lookup by path and type, the order of
 * hooks, destruction, reparenting, and copying from templates. Many tests attach a Recorder, which
 * appends a line to a shared event list for a hook it receives, and compare that list with the
 * expected order. The list is cleared between phases, so an expectation covers what happened since
 * the last clear. Frame lengths matter here, because time left over from earlier frames decides
 * whether a FixedUpdate shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"

using engine::GameObject;
using engine::WeakRef;
using Events = std::vector<std::string>;

namespace {

// Writes "label:Hook" for every hook it receives.
class Recorder : public engine::Cloneable<Recorder> {
public:
    // AddComponent passes its extra arguments on to this constructor. The list is borrowed and
    // must stay valid until OnDestroy has run.
    Recorder(std::string label, Events* out) : m_label(std::move(label)), m_out(out) {}

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void OnDisable() override { Add("OnDisable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* hook) { m_out->push_back(m_label + ":" + hook); }
    std::string m_label;
    // Instantiate copies this pointer as it is, so a copy writes to the same list as its template.
    Events* m_out;
};

class Base : public engine::Cloneable<Base> {};
class Derived : public engine::Cloneable<Derived, Base> {};
class Further : public Derived {};  // no type of its own
// Has a type of its own but supplies no Clone, so it cannot be created by itself; Square gets its
// Clone from Cloneable.
class Shape : public engine::Component {
public:
    DH_COMPONENT_TYPE(Shape, engine::Component)
};
class Square : public engine::Cloneable<Square, Shape> {};
struct Listener {
    virtual ~Listener() = default;
};
class Heard : public engine::Cloneable<Heard>, public Listener {};

// A panel with a reference into its own tree and one outside it.
class Panel : public engine::Cloneable<Panel> {
public:
    GameObject* label = nullptr;
    GameObject* outside = nullptr;
    Base* base = nullptr;
    int value = 0;
    std::string seenInAwake;
    // Runs on the copy, whose pointers still aim into the original tree. Remap swaps a pointer to
    // something inside the copied tree for its counterpart and leaves other pointers alone, which
    // is why outside can be passed as well. A pointer left out here would go on aiming at the
    // template's object.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(label);
        map.Remap(outside);
        map.Remap(base);
    }

protected:
    // Keeps what was visible during Awake, so that a test can check it later: a label named
    // "Label" and a value of 7 give "Label/7".
    void Awake() override { seenInAwake = label ? label->Name() + "/" + std::to_string(value) : "none"; }
};

class Unclonable : public engine::Component {
public:
    // Null means that the component cannot be copied: Instantiate then leaves it out of the copy
    // and logs a warning.
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};

}  // namespace

class GameObjectTest : public enginetest::EngineFixture {
protected:
    Events ev;  // outlives the fixture's final reset, whose hooks still write here
};

TEST_F(GameObjectTest, ChildrenAndObjectsAreFoundByNameAndPathInSceneAndKeptObjects) {
    GameObject* ui = GameObject::Create("UI Root");
    GameObject* feedback = GameObject::Create("FeedbackPanel", ui);
    GameObject* error = GameObject::Create("Error", feedback);
    error->SetActive(false);
    GameObject* web = GameObject::Create("WebServer");
    GameObject::DontDestroyOnLoad(web);
    GameObject* nested = GameObject::Create("Error", GameObject::Create("Other"));

    EXPECT_EQ(error->Path(), "UI Root/FeedbackPanel/Error");
    EXPECT_EQ(ui->FindChild("FeedbackPanel/Error"), error);
    EXPECT_EQ(ui->FindChild("FeedbackPanel"), feedback);
    EXPECT_EQ(GameObject::Find("UI Root/FeedbackPanel/Error"), error);  // inactive objects are found
    // Without a leading slash a path may start at any depth; with one, its first part must be a
    // root object.
    EXPECT_EQ(GameObject::Find("FeedbackPanel/Error"), error);
    EXPECT_EQ(GameObject::Find("/FeedbackPanel/Error"), nullptr);  // not a root
    EXPECT_EQ(GameObject::Find("Error"), error);                   // first in depth-first order
    EXPECT_EQ(GameObject::Find("Other/Error"), nested);
    EXPECT_EQ(GameObject::Find("WebServer"), web);
    EXPECT_TRUE(web->IsKept());
    // Doubled and trailing slashes are not skipped over, so such paths match nothing even where
    // the named objects exist.
    for (const char* missing : {"", "/", "UI Root/", "UI Root//Error", "UI Root/Nope", "Nope"}) {
        EXPECT_EQ(GameObject::Find(missing), nullptr) << missing;
    }
    // Destroy only marks the tree, but Find passes over marked objects at once, so "Error" now
    // leads to the one under "Other".
    GameObject::Destroy(ui);
    EXPECT_EQ(GameObject::Find("UI Root/FeedbackPanel/Error"), nullptr);  // going at the end of the frame
    EXPECT_EQ(GameObject::Find("Error"), nested);
}

TEST_F(GameObjectTest, ComponentsAreFoundByTypeOnTheObjectItsChildrenAndParents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandChild = GameObject::Create("GrandChild", child);
    auto* derived = grandChild->AddComponent<Derived>();
    auto* base = root->AddComponent<Base>();

    // The tree is Root with a Base, then Child, then GrandChild with a Derived. Searches through
    // children and through parents both begin with the object itself: root's own Base is one of
    // the 2 found, and grandChild finds its own Derived. Child has no Base, so that search climbs
    // to root.
    EXPECT_EQ(root->GetComponent<Base>(), base);
    EXPECT_EQ(root->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(grandChild->GetComponent<Base>(), derived);  // found through its base type
    EXPECT_EQ(child->GetComponentInChildren<Derived>(), derived);
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
    EXPECT_EQ(grandChild->GetComponentInParent<Derived>(), derived);
    EXPECT_EQ(child->GetComponentInParent<Base>(), base);
    EXPECT_EQ(derived->Owner(), grandChild);

    // Switching off the middle object hides GrandChild from the default search, though its own
    // flag stays set. Passing true includes inactive objects.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(true), derived);
    EXPECT_FALSE(grandChild->ActiveInHierarchy());
    EXPECT_TRUE(grandChild->ActiveSelf());
}

TEST_F(GameObjectTest, ComponentsWithAndWithoutATypeOfTheirOwnAreFound) {
    GameObject* o = GameObject::Create("O");
    auto* derived = o->AddComponent<Derived>();
    auto* further = o->AddComponent<Further>();
    auto* square = o->AddComponent<Square>();
    auto* heard = o->AddComponent<Heard>();
    // The plain Derived was added first and shares the type that Further is looked up by, so the
    // extra check has to reject it before further is reached.
    EXPECT_EQ(o->GetComponent<Further>(), further) << "a class without a type: by its base's, then checked";
    EXPECT_EQ(o->GetComponents<Derived>(), (std::vector<Derived*>{derived, further}));
    EXPECT_EQ(o->GetComponent<Shape>(), square) << "an abstract base with a type";
    EXPECT_EQ(o->GetComponents<Base>().size(), 2u);
    EXPECT_EQ(o->GetComponent<Listener>(), heard) << "an interface";
    EXPECT_EQ(o->GetComponents<engine::Component>().size(), 4u);
    EXPECT_TRUE(square->IsA(Shape::StaticType()));
    EXPECT_FALSE(square->IsA(Base::StaticType()));
    EXPECT_EQ(engine::ComponentCast<Base>(nullptr), nullptr);
}

TEST_F(GameObjectTest, HooksFollowTheActiveAndEnabledStateAndTheFrame) {

    GameObject* o = GameObject::Create("A");
    auto* rec = o->AddComponent<Recorder>("a", &ev);
    EXPECT_EQ(ev, (Events{"a:Awake", "a:OnEnable"}));
    ev.clear();

    Frames(1, 0.02f);  // one fixed step
    EXPECT_EQ(ev, (Events{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    ev.clear();
    Frames(1, 0.01f);  // no fixed step this frame
    EXPECT_EQ(ev, (Events{"a:Update", "a:LateUpdate"}));
    ev.clear();

    // Both switches call OnDisable and OnEnable at once, and the frames spent switched off add no
    // hooks. Start does not run again. Time goes on meanwhile: the two 0.02 s frames use up one
    // fixed step each, so the 0.01 s left over before them is still there afterwards.
    rec->SetEnabled(false);
    Frames(1, 0.02f);
    rec->SetEnabled(true);
    o->SetActive(false);
    Frames(1, 0.02f);
    o->SetActive(true);
    EXPECT_EQ(ev, (Events{"a:OnDisable", "a:OnEnable", "a:OnDisable", "a:OnEnable"}));
    ev.clear();

    // The object still gets its whole frame; OnDisable and OnDestroy follow at the end of it.
    GameObject::Destroy(o);
    Frames(1, 0.01f);  // 0.01 s were left over from the second frame
    EXPECT_EQ(ev, (Events{"a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

// Writes "tick" every frame from a task of its own.
class Ticker : public engine::Cloneable<Ticker> {
public:
    // Must be set before the first frame, because Start runs the task up to its first wait and
    // that already writes here.
    Events* out = nullptr;

protected:
    void Start() override { StartTask(Tick()); }

private:
    // Has no end of its own; it stops when the component that started it is removed.
    engine::Task Tick() {
        for (;;) {
            out->push_back("tick");
            co_await engine::Wait::NextFrame();
        }
    }
};

TEST_F(GameObjectTest, ARemovedComponentIsDisabledDestroyedAndGone) {
    GameObject* o = GameObject::Create("Bot");
    auto* body = o->AddComponent<Recorder>("body", &ev);
    o->AddComponent<Recorder>("brain", &ev);
    auto* ticker = o->AddComponent<Ticker>();
    ticker->out = &ev;
    Frames(1, 0.01f);
    ASSERT_EQ(std::count(ev.begin(), ev.end(), "tick"), 1);
    EXPECT_TRUE(o->RemoveComponent(ticker));
    const WeakRef<Recorder> ref(body);
    ev.clear();
    Frames(1, 0.01f);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "tick"), 0) << "its task ended with it";
    ev.clear();
    EXPECT_TRUE(o->RemoveComponent(body));
    EXPECT_EQ(ev, (Events{"body:OnDisable", "body:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->Components().size(), 1u);
    ev.clear();
    // The first two frames of 0.01 s together made one fixed step in the second, so this third
    // frame has none and brain gets no FixedUpdate.
    Frames(1, 0.01f);
    EXPECT_EQ(ev, (Events{"brain:Update", "brain:LateUpdate"})) << "the rest run on";
    EXPECT_FALSE(o->RemoveComponent(nullptr));
    GameObject* other = GameObject::Create("Other");
    EXPECT_FALSE(other->RemoveComponent(o->Components().front().get())) << "not its component";

    // Tag and layer: "Untagged" and 0 by default; layers go down the tree when asked.
    EXPECT_EQ(o->Tag(), "Untagged");
    GameObject* child = GameObject::Create("FrontSkeleton", o);
    o->SetLayer(15, true);
    EXPECT_EQ(child->Layer(), 15);
    // 32 is out of range: an error is logged and the layer stays at 15.
    o->SetLayer(32);
    EXPECT_EQ(o->Layer(), 15);
    EXPECT_EQ(Count(engine::LogType::Error), 1);
    EXPECT_EQ(GameObject::Instantiate(o)->Layer(), 15) << "copies keep it";
}

TEST_F(GameObjectTest, AwakeWaitsForTheObjectToBecomeActiveAndStartRunsOnce) {

    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("c", &ev);
    Frames(3, 0.02f);
    EXPECT_TRUE(ev.empty());

    // Activating the parent wakes the child's component inside SetActive, without waiting for a
    // frame. Going off and on again further down brings OnDisable and OnEnable, but no second
    // Awake or Start. The two 0.005 s frames stay below a fixed step, so no FixedUpdate appears.
    parent->SetActive(true);
    EXPECT_EQ(ev, (Events{"c:Awake", "c:OnEnable"}));
    Frames(1, 0.005f);
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(1, 0.005f);
    EXPECT_EQ(ev, (Events{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate", "c:OnDisable",
                          "c:OnEnable", "c:Update", "c:LateUpdate"}));

    // Never awake, so no OnDestroy.
    ev.clear();
    GameObject* sleeper = GameObject::Create("S");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>("s", &ev);
    GameObject::DestroyImmediate(sleeper);
    EXPECT_TRUE(ev.empty());
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveObjectDisablesAndRefusesCycles) {

    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    b->AddComponent<Recorder>("b", &ev);
    // The move from an active to an inactive parent calls OnDisable within SetParent, with no
    // frame in between.
    b->SetParent(off);
    EXPECT_EQ(ev, (Events{"b:Awake", "b:OnEnable", "b:OnDisable"}));
    EXPECT_EQ(off->FindChild("B"), b);
    EXPECT_EQ(a->ChildCount(), 0u);

    // An object placed under itself or under its own descendant would close the parent chain into
    // a loop, so both calls are refused with an error and change nothing.
    a->SetParent(a);
    off->SetParent(b);  // b is inside off
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(off->Parent(), nullptr);
    EXPECT_EQ(Count(engine::LogType::Error), 2);
}

TEST_F(GameObjectTest, DestroyWaitsForTheEndOfTheFrameAndWeakRefsExpire) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    auto* base = child->AddComponent<Base>();
    WeakRef<GameObject> rootRef(root), childRef(child);
    WeakRef<Base> baseRef(base);

    GameObject::Destroy(child);
    GameObject::Destroy(child);  // twice is harmless
    // Until the frame ends the object stays usable and weak references to it hold. Afterwards the
    // references to its components expire together with it.
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(child->IsDestroyPending());
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(baseRef);
    EXPECT_EQ(baseRef.Get(), nullptr);
    EXPECT_EQ(root->ChildCount(), 0u);

    GameObject::DestroyImmediate(root);
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    GameObject::Destroy(nullptr);
    GameObject::DestroyImmediate(nullptr);
}

namespace {

// Destroys objects from inside its own hooks.
class Destroyer : public engine::Cloneable<Destroyer> {
public:
    // Weak, because Update runs again after the victim has gone. Get then gives null, which
    // DestroyImmediate accepts.
    WeakRef<GameObject> victim;
    bool self = false;
    Events* out = nullptr;

protected:
    void Update() override {
        GameObject::DestroyImmediate(victim.Get());
        // The component has to outlive its own destruction until this hook returns, as the next
        // line still reads self and out.
        if (self) GameObject::DestroyImmediate(Owner());
        out->push_back(self ? "self done" : "victim done");  // still safe to touch members
    }
    void OnDestroy() override {
        // Objects made while dying are destroyed with the tree.
        GameObject::Create("late child", Owner())->AddComponent<Base>();
    }
};

}  // namespace

TEST_F(GameObjectTest, DestroyImmediateInsideHooksIsSafe) {

    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Recorder>("v", &ev);
    auto* killer = GameObject::Create("Killer")->AddComponent<Destroyer>();
    killer->victim = victim;
    killer->out = &ev;
    auto* suicidal = GameObject::Create("Suicidal")->AddComponent<Destroyer>();
    suicidal->self = true;
    suicidal->out = &ev;
    ev.clear();

    // There is no "v:LateUpdate" in the list below, because the victim is destroyed during the
    // Update stage, before LateUpdate is reached.
    Frames(1);
    // The victim was made before the killer, so it ran its Update first.
    EXPECT_EQ(ev, (Events{"v:Start", "v:Update", "v:OnDisable", "v:OnDestroy", "victim done", "self done"}));
    EXPECT_EQ(GameObject::Find("Suicidal"), nullptr);
    EXPECT_EQ(GameObject::Find("late child"), nullptr);
    Frames(2);
}

TEST_F(GameObjectTest, InstantiateCopiesTheTreeAndRemapsReferencesBeforeAwake) {
    auto templ = GameObject::CreateTemplate("Panel");
    GameObject* label = GameObject::Create("Label", templ.get());
    GameObject* hidden = GameObject::Create("Hidden", templ.get());
    hidden->SetActive(false);
    hidden->SetTag("Room");
    auto* base = GameObject::Create("Deep", label)->AddComponent<Base>();
    templ->AddComponent<Unclonable>();
    GameObject* outside = GameObject::Create("Outside");
    // On a live object Awake would run right here, before label is set, and leave "none" behind.
    auto* panel = templ->AddComponent<Panel>();
    panel->label = label;
    panel->outside = outside;
    panel->base = base;
    panel->value = 7;
    EXPECT_TRUE(templ->IsTemplate());
    EXPECT_EQ(panel->seenInAwake, "");  // templates get no hooks
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);

    GameObject* parent = GameObject::Create("UI Root");
    // The suffix goes on the root of the copy alone. Children keep their names, so paths such as
    // "Label/Deep" lead to the matching object in the copy.
    GameObject* copy = GameObject::Instantiate(templ.get(), parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Path(), "UI Root/Panel(Clone)");
    EXPECT_EQ(copy->FindChild("Label/Deep")->Name(), "Deep");
    EXPECT_FALSE(copy->FindChild("Hidden")->ActiveSelf());
    EXPECT_EQ(copy->FindChild("Hidden")->Tag(), "Room");
    EXPECT_EQ(copy->GetComponent<Unclonable>(), nullptr);
    EXPECT_EQ(Count(engine::LogType::Warning), 1);

    auto* copied = copy->GetComponent<Panel>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->label, copy->FindChild("Label"));
    EXPECT_EQ(copied->base, copy->FindChild("Label/Deep")->GetComponent<Base>());
    EXPECT_EQ(copied->outside, outside);
    EXPECT_EQ(copied->seenInAwake, "Label/7");  // Awake ran after the copy and the remap
    EXPECT_EQ(panel->label, label);             // the template is untouched

    // A world object can be copied too, and a copy of a copy carries the suffix twice.
    GameObject* again = GameObject::Instantiate(copy);
    EXPECT_EQ(again->Path(), "Panel(Clone)(Clone)");
    EXPECT_EQ(again->GetComponent<Panel>()->label, again->FindChild("Label"));
    // Copying an object under itself copies what it had before.
    GameObject* self = GameObject::Instantiate(parent, parent);
    EXPECT_EQ(self->Path(), "UI Root/UI Root(Clone)");
    EXPECT_EQ(self->ChildCount(), 1u);
}

TEST_F(GameObjectTest, InstantiatedComponentsJoinTheFrameAndTemplatesDoNot) {

    auto templ = GameObject::CreateTemplate("T");
    templ->AddComponent<Recorder>("t", &ev);
    // This frame uses up its 0.02 s in one fixed step, so nothing is left over and the copy's 0.01
    // s frame further down has no FixedUpdate.
    Frames(1, 0.02f);
    EXPECT_TRUE(ev.empty());
    GameObject::Instantiate(templ.get());
    Frames(1, 0.01f);
    EXPECT_EQ(ev, (Events{"t:Awake", "t:OnEnable", "t:Start", "t:Update", "t:LateUpdate"}));
    EXPECT_EQ(GameObject::Instantiate(nullptr), nullptr);
}

TEST_F(GameObjectTest, MovesBetweenTemplatesAndTheWorldAreRefused) {
    auto templ = GameObject::CreateTemplate("T");
    GameObject* inTemplate = GameObject::Create("In", templ.get());
    GameObject* world = GameObject::Create("W");
    // Five calls are refused with one error each: a world object moved into the template, a
    // template child moved under a world object and then to the root, Destroy on the template, and
    // keeping a template child across scenes. The parents stay as they were.
    world->SetParent(templ.get());
    inTemplate->SetParent(world);
    inTemplate->SetParent(nullptr);
    GameObject::Destroy(templ.get());
    GameObject::DontDestroyOnLoad(inTemplate);
    EXPECT_EQ(world->Parent(), nullptr);
    EXPECT_EQ(inTemplate->Parent(), templ.get());
    EXPECT_EQ(Count(engine::LogType::Error), 5);
    GameObject::DestroyImmediate(inTemplate);  // editing a template is fine
    EXPECT_EQ(templ->ChildCount(), 0u);
}
