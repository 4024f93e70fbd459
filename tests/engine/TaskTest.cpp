/*
 * Checks coroutine tasks from their start to their destruction. Tasks::Start runs a task up to its
 * first wait, and the frame loop then resumes it at the place in the frame that the wait names.
 * Coroutines and stage hooks write into one event list with frame numbers, so order and timing can
 * be compared as text, often after filtering the hooks' entries out. Tasks belong to a game
 * object, and several tests check that they end with it and that their locals are destroyed.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"

using engine::FrameLoop;
using engine::GameObject;
using engine::Task;
using engine::Tasks;
using engine::Time;
using engine::Wait;
using Events = std::vector<std::string>;

namespace {

// Reads 0 until the first frame runs, so "step0 0" marks work done inside Start.
std::string Frame() { return std::to_string(Time::FrameCount()); }

// Counts its destruction: shows a coroutine frame was destroyed.
struct Sentinel {
    // The counter belongs to the test and must outlive the coroutine frame that holds the
    // sentinel.
    int* destroyed;
    ~Sentinel() { ++*destroyed; }
};

class TaskTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        owner = GameObject::Create("Owner");
        // One hook for each stage gives the frame its fixed marks, between which the steps of a
        // task can be placed.
        FrameLoop::Add(FrameLoop::Stage::Update, [this] { ev.push_back("update " + Frame()); });
        FrameLoop::Add(FrameLoop::Stage::LateUpdate, [this] { ev.push_back("late " + Frame()); });
        FrameLoop::Add(FrameLoop::Stage::Render, [this] { ev.push_back("render " + Frame()); });
        FrameLoop::Add(FrameLoop::Stage::EndOfFrame, [this] { ev.push_back("end " + Frame()); });
    }
    Events ev;
    GameObject* owner = nullptr;
};

Task FrameSteps(Events& ev) {
    ev.push_back("step0 " + Frame());
    co_await Wait::NextFrame();
    ev.push_back("step1 " + Frame());
    co_await Wait::EndOfFrame();
    ev.push_back("step2 " + Frame());
    // A wait begun at this point must not be met by the same end of frame, or step2 and step3
    // would both fall in frame 1.
    co_await Wait::EndOfFrame();  // begun at an end of frame: the next one
    ev.push_back("step3 " + Frame());
}

}  // namespace

TEST_F(TaskTest, FirstStepRunsInStartAndLaterStepsAtTheirPlaceInTheFrame) {
    const auto handle = Tasks::Start(owner, FrameSteps(ev));
    EXPECT_EQ(ev, (Events{"step0 0"}));
    EXPECT_TRUE(Tasks::IsRunning(handle));
    ev.clear();
    Frames(2);
    // NextFrame resumes between the Update hook and the LateUpdate hook; EndOfFrame resumes after
    // Render but before the EndOfFrame hook.
    EXPECT_EQ(ev, (Events{"update 1", "step1 1", "late 1", "render 1", "step2 1", "end 1", "update 2", "late 2",
                          "render 2", "step3 2", "end 2"}));
    EXPECT_FALSE(Tasks::IsRunning(handle));
}

namespace {

// Takes the wait by value, so the coroutine frame keeps it alive; resumedAt is a reference and
// must outlive the task.
Task Sleep(Wait wait, std::uint64_t& resumedAt) {
    co_await wait;
    resumedAt = Time::FrameCount();
}

}  // namespace

TEST_F(TaskTest, TimedWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        bool unscaled;
        std::uint64_t frame;  // 0: not resumed in 50 frames
    };
    // At 0.02 s a frame, 0.1 s takes 5 frames. Scale 2 counts 0.04 a frame and gets there in frame
    // 3 with 0.12, scale 0 stays put, and unscaled waits take 5 frames at any scale.
    const Case cases[] = {{1, false, 5}, {2, false, 3}, {0, false, 0}, {0, true, 5}, {0.5f, true, 5}};
    for (const Case& c : cases) {
        // Starts the frame count again, so the expected frames hold for each case; the owner has
        // to be made anew afterwards.
        ResetGame();
        owner = GameObject::Create("Owner");
        Time::SetTimeScale(c.scale);
        std::uint64_t resumedAt = 0;
        Tasks::Start(owner, Sleep(c.unscaled ? Wait::UnscaledSeconds(0.1f) : Wait::Seconds(0.1f), resumedAt));
        Frames(50, 0.02f);
        EXPECT_EQ(resumedAt, c.frame) << "scale " << c.scale << (c.unscaled ? " unscaled" : "");
    }
}

TEST_F(TaskTest, ConditionAndOperationWaitsResumeOnTheFrameTheyHold) {
    bool flag = false;
    const auto condition = [&flag] { return flag; };
    auto operation = engine::AsyncOperation::Create();
    std::uint64_t byCondition = 0, byOperation = 0, byDone = 0, already = 0;
    Tasks::Start(owner, Sleep(Wait::Until(condition), byCondition));
    Tasks::Start(owner, Sleep(Wait::For(operation), byOperation));
    Tasks::Start(owner, Sleep(Wait::For(nullptr), already));
    Frames(2);
    flag = true;
    // Progress alone does not end the wait; only completion does.
    operation->SetProgress(0.5f);
    Frames(1);
    // The flag was set after frame 2, so the check in frame 3 is the first that finds it true.
    EXPECT_EQ(byCondition, 3u);
    EXPECT_EQ(byOperation, 0u);
    // Completing with an error also wakes the waiting tasks, so a task must ask Failed itself. The
    // progress stays at 0.5 instead of jumping to 1.
    operation->Complete("failed");
    Tasks::Start(owner, Sleep(Wait::For(operation), byDone));  // done already: no wait
    EXPECT_EQ(byDone, 3u);
    Frames(1);
    EXPECT_EQ(byOperation, 4u);
    EXPECT_EQ(already, 0u);  // went on in its first step, during frame 0
    EXPECT_TRUE(operation->Failed());
    EXPECT_EQ(operation->Progress(), 0.5f);
}

namespace {

Task Leaf(Events& ev, int n) {
    ev.push_back("leaf" + std::to_string(n) + " " + Frame());
    co_await Wait::NextFrame();
    // Thrown after a wait, so the exception rises from a resumed step and not from the call that
    // started the task.
    if (n == 2) throw std::runtime_error("leaf failed");
    ev.push_back("leaf" + std::to_string(n) + " done " + Frame());
}

Task Middle(Events& ev) {
    // A sub-task starts at once, without costing a frame, and its parent goes on in the same frame
    // in which it ends.
    co_await Leaf(ev, 1);
    try {
        co_await Leaf(ev, 2);
    } catch (const std::runtime_error& e) {
        ev.push_back(std::string("caught ") + e.what() + " " + Frame());
    }
    co_await Leaf(ev, 2);  // this time it escapes
    ev.push_back("not reached");
}

Task Top(Events& ev) {
    co_await Middle(ev);
    ev.push_back("not reached either");
}

}  // namespace

TEST_F(TaskTest, SubTasksRunToTheirEndAndPassExceptionsUp) {
    const auto handle = Tasks::Start(owner, Top(ev));
    Frames(4);
    std::erase_if(ev, [](const std::string& e) { return !e.starts_with("leaf") && !e.starts_with("caught"); });
    // Frame 1 both ends leaf 1 and starts leaf 2. Frame 2 throws, catches and starts the second
    // leaf 2, whose exception in frame 3 passes through Middle and Top and ends the whole task.
    EXPECT_EQ(ev, (Events{"leaf1 0", "leaf1 done 1", "leaf2 1", "caught leaf failed 2", "leaf2 2"}));
    EXPECT_FALSE(Tasks::IsRunning(handle));
    // Checked as fatal because logged.back() needs an entry. An exception that no task catches is
    // logged once, with the owner's name in the stack text.
    ASSERT_EQ(Count(engine::LogType::Exception), 1);
    const auto& report = logged.back();
    EXPECT_EQ(report.message, "std::runtime_error: leaf failed");
    EXPECT_NE(report.stack.find("task on \"Owner\""), std::string::npos);
}

namespace {

Task Forever(int& destroyed, int& steps) {
    Sentinel sentinel{&destroyed};
    for (;;) {
        // Counts before waiting, so the step made inside Start is included.
        ++steps;
        co_await Wait::NextFrame();
    }
}

Task WithSubTask(int& destroyed, int& steps) {
    Sentinel sentinel{&destroyed};
    co_await Forever(destroyed, steps);
}

}  // namespace

TEST_F(TaskTest, StoppedTasksAndTasksOfDestroyedObjectsAreDestroyedWithoutResuming) {
    int destroyed = 0, steps = 0;
    const auto one = Tasks::Start(owner, Forever(destroyed, steps));
    Tasks::Start(owner, WithSubTask(destroyed, steps));
    GameObject* other = GameObject::Create("Other");
    Tasks::Start(other, WithSubTask(destroyed, steps));
    Tasks::Start(other, Forever(destroyed, steps));
    Frames(1);
    // Four loops run, two of them as sub-tasks; each stepped once in Start and once in frame 1.
    EXPECT_EQ(steps, 8);

    Tasks::Stop(one);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(Tasks::IsRunning(one));
    Tasks::Stop(one);  // again: ignored
    // Ends the remaining task, which holds two sentinels, its own and that of Forever, so the
    // count goes from 1 to 3.
    owner->StopAllTasks();
    EXPECT_EQ(destroyed, 3);  // the sub-task's frame and its parent's
    GameObject::Destroy(other);
    Frames(1);  // other's tasks still step in this frame, then go with it
    // The other object's tasks held three sentinels: two in the nested task and one in the plain
    // loop. Their last steps took the count from 8 to 10.
    EXPECT_EQ(destroyed, 6);
    EXPECT_EQ(steps, 10);
    Frames(2);
    EXPECT_EQ(steps, 10);
}

namespace {

Task DestroyOwnerThenWait(GameObject* self, Events& ev) {
    co_await Wait::NextFrame();
    // The task is still running here, so its frame cannot be freed yet; self must not be used
    // after this line.
    GameObject::DestroyImmediate(self);
    ev.push_back("after destroy");  // runs on to the next suspension
    co_await Wait::NextFrame();
    ev.push_back("never");
}

// Takes a pointer to the handle because Start returns it only after the first step. The wait comes
// before the first read, so the variable is filled by then.
Task StopSelf(const engine::TaskHandle* self, Events& ev) {
    co_await Wait::NextFrame();
    Tasks::Stop(*self);
    ev.push_back("stopped itself");
    co_await Wait::NextFrame();
    ev.push_back("never");
}

}  // namespace

TEST_F(TaskTest, ATaskThatEndsItsOwnObjectOrItselfStopsAtItsNextSuspension) {
    Tasks::Start(owner, DestroyOwnerThenWait(owner, ev));
    engine::TaskHandle handle;
    handle = Tasks::Start(GameObject::Create("Other"), StopSelf(&handle, ev));
    Frames(3);
    // Drops the stage hooks' entries, which end in a frame number; a wrongly reached "never" would
    // stay and fail the test.
    std::erase_if(ev, [](const std::string& e) { return isdigit(e.back()); });
    EXPECT_EQ(ev, (Events{"after destroy", "stopped itself"}));
    EXPECT_FALSE(Tasks::IsRunning(handle));
    EXPECT_EQ(GameObject::Find("Owner"), nullptr);
}

TEST_F(TaskTest, TasksNeedAnActiveWorldObjectAndEndWhenItIsDeactivated) {
    int steps = 0, destroyed = 0, calls = 0;
    // A template is not part of the world, so it cannot own a running task.
    auto templ = GameObject::CreateTemplate("T");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    EXPECT_FALSE(Tasks::Start(nullptr, Forever(destroyed, steps)));
    EXPECT_FALSE(Tasks::Start(templ.get(), Forever(destroyed, steps)));
    EXPECT_FALSE(Tasks::Start(hidden, Forever(destroyed, steps)));
    EXPECT_EQ(steps, 0);
    // A refused task is destroyed before its body begins.
    EXPECT_EQ(destroyed, 0);  // never started, so its locals never existed
    EXPECT_EQ(Count(engine::LogType::Error), 3);

    // Repeating calls run on inactive objects; tasks end when their object goes inactive.
    Tasks::Repeat(hidden, 0, 0, [&] { ++calls; });
    GameObject* child = GameObject::Create("Child", owner);
    const auto onChild = Tasks::Start(child, Forever(destroyed, steps));
    const auto repeat = Tasks::Repeat(child, 0, 0, [&] { ++calls; });
    Frames(1);
    // Only the parent is switched off, but the child counts as inactive too, and that ends its
    // task.
    owner->SetActive(false);
    EXPECT_FALSE(Tasks::IsRunning(onChild));
    EXPECT_TRUE(Tasks::IsRunning(repeat));
    EXPECT_EQ(destroyed, 1);
    owner->SetActive(true);
    Frames(1);
    // One step in Start and one in frame 1; switching the object on again does not bring the task
    // back.
    EXPECT_EQ(steps, 2);
    // Two repeating calls over two frames, one of them on the object that was hidden all along.
    EXPECT_EQ(calls, 4);
}

namespace {

Task Foreign(Events& ev) {
    // This awaitable suspends without telling the scheduler what to wait for, so nothing would
    // ever resume the task; Start stops it and logs an error.
    co_await std::suspend_always{};
    ev.push_back("never");
}

}  // namespace

TEST_F(TaskTest, ATaskSuspendedOnAForeignAwaitableIsStoppedWithAnError) {
    const auto handle = Tasks::Start(owner, Foreign(ev));
    EXPECT_FALSE(Tasks::IsRunning(handle));
    EXPECT_EQ(Count(engine::LogType::Error), 1);
}

TEST_F(TaskTest, RepeatingAndDelayedCallsKeepTheirScheduleUntilStopped) {
    std::vector<std::uint64_t> repeats, once;
    int throws = 0;
    const auto repeat = Tasks::Repeat(owner, 0.1f, 0.06f, [&] { repeats.push_back(Time::FrameCount()); });
    Tasks::After(owner, 0.05f, [&] { once.push_back(Time::FrameCount()); });
    Tasks::Repeat(owner, 0, 0, [&] {
        // Throwing does not end a repeating call: it runs in each of the 12 + 10 frames and is
        // logged each time.
        ++throws;
        throw std::logic_error("every frame");
    });
    Frames(12, 0.02f);  // 0.24 s
    // The next call would be due at 0.28 s, in frame 14, so the frames after this line would show
    // it if stopping failed.
    Tasks::Stop(repeat);
    Frames(10, 0.02f);
    EXPECT_EQ(repeats, (std::vector<std::uint64_t>{5, 8, 11}));  // 0.10, 0.16, 0.22 s
    EXPECT_EQ(once, (std::vector<std::uint64_t>{3}));            // 0.06 s: the first frame past 0.05
    EXPECT_EQ(throws, 22);
    EXPECT_EQ(Count(engine::LogType::Exception), 22);
    // Without a function there is nothing to schedule, and the returned handle is empty.
    EXPECT_FALSE(Tasks::Repeat(owner, 0, 1, nullptr));
}

namespace {

Task WaitForScene(Events& ev) {
    // The returned operation can be awaited directly: the load happens at the end of frame 1 and
    // the task goes on in frame 2.
    co_await engine::SceneManager::LoadScene("Next");
    ev.push_back("loaded " + engine::SceneManager::CurrentName() + " " + Frame());
}

}  // namespace

TEST_F(TaskTest, AKeptObjectsTaskWaitsForASceneLoad) {
    engine::SceneManager::Register("Next", [] { GameObject::Create("Built"); });
    // Without this the load would destroy the owner, and the waiting task with it.
    GameObject::DontDestroyOnLoad(owner);
    Tasks::Start(owner, WaitForScene(ev));
    Frames(2);
    EXPECT_NE(std::find(ev.begin(), ev.end(), "loaded Next 2"), ev.end());
    EXPECT_NE(GameObject::Find("Built"), nullptr);
}

namespace {

// Parameters are taken by value, so they live in this coroutine's own frame across the wait.
Task Check(std::function<bool()> check, std::string label, Events& ev) {
    co_await Wait::NextFrame();
    ev.push_back(label + (check() ? " ok" : " bad"));
}

// g++ 12 double-frees a lambda with non-trivial captures written inside a co_await expression;
// named first, the same lambdas (and plain temporaries) are safe.
Task NamedConditions(Events& ev) {
    // Too long for a string's inner buffer in the usual libraries, so each copy owns heap memory
    // and a double free would be noticed.
    const std::string text(64, 'x');
    auto condition = [text, copy = std::string(text)] { return text == copy; };
    co_await Wait::Until(condition);
    co_await Check(condition, std::string(40, 'a'), ev);
    for (int i = 0; i < 2; ++i) {
        // Built anew in each round and destroyed at its end, after the awaited Check has finished
        // with its own copy.
        std::function<bool()> each = [copy = std::string(text), i] { return copy.size() == 64 && i >= 0; };
        co_await Check(each, "round " + std::to_string(i), ev);
    }
}

}  // namespace

TEST_F(TaskTest, NamedLambdasWithCapturesAreSafeToAwaitWith) {
    const auto handle = Tasks::Start(owner, NamedConditions(ev));
    // Each of the three checks waits one frame, which leaves one frame for the wait on the
    // condition.
    Frames(4);
    EXPECT_FALSE(Tasks::IsRunning(handle));
    std::erase_if(ev, [](const std::string& e) { return !e.ends_with("ok") && !e.ends_with("bad"); });
    EXPECT_EQ(ev, (Events{std::string(40, 'a') + " ok", "round 0 ok", "round 1 ok"}));
}
