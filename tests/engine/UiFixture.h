#pragma once
// Base fixture for UI tests: a clean engine, a headless renderer that measures texts, and a UI root.
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiWidget.h"

namespace enginetest {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        renderer = std::make_unique<engine::HeadlessRenderer>(1080, 1920);
        engine::UiRoot::SetRenderer(renderer.get());
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UiRoot>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        renderer.reset();
    }

    // A child of parent (the root when null) at a local position.
    engine::GameObject* Make(const char* name, engine::Vector3 at = {}, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent ? parent : root);
        engine::Transform::Of(o)->SetLocalPosition(at);
        return o;
    }
    template <class W>
    W* Widget(engine::GameObject* o, engine::Vector2 size, int depth = 0) {
        W* w = o->AddComponent<W>();
        w->SetSize(size);
        w->SetDepth(depth);
        return w;
    }
    // Screen point of a local position of the root (the screen centre is (0, 0), y up).
    static engine::Vector2 Screen(float x, float y) { return {540 + x, 960 - y}; }

    // One frame with these pointer events.
    static void Pointer(std::vector<engine::InputEvent> events) {
        engine::Input::Feed(events);
        engine::FrameLoop::Tick(1.0f / 60);
    }
    // Events of the mouse, or of a finger's pointer number.
    static engine::InputEvent Down(engine::Vector2 p, int finger = 0) {
        return {engine::InputEvent::Type::PointerDown, p.x, p.y, {}, finger};
    }
    static engine::InputEvent Move(engine::Vector2 p, int finger = 0) {
        return {engine::InputEvent::Type::PointerMove, p.x, p.y, {}, finger};
    }
    static engine::InputEvent Up(engine::Vector2 p, int finger = 0) {
        return {engine::InputEvent::Type::PointerUp, p.x, p.y, {}, finger};
    }
    static void Tap(engine::Vector2 p) {
        Pointer({Down(p)});
        Pointer({Up(p)});
    }

    std::unique_ptr<engine::HeadlessRenderer> renderer;
    engine::GameObject* root = nullptr;
};

}  // namespace enginetest
