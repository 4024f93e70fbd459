#pragma once
// The lobby over the stored server (StoredLobbyFixture), played through the input layer: taps on
// an interface object where it is on the screen, frames until the request queue is idle and a
// condition holds (the services' callbacks pumped, so an ad plays to its end), and a label's text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "lobby/StoredLobbyFixture.h"
#include "platform/Services.h"

class StoredLobbyTaps : public StoredLobbyFixture {
protected:
    using Event = engine::InputEvent;

    static void Frame(std::vector<Event> events = {}) {
        engine::Input::Feed(events);
        PacedFrame(1.0f / 60);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void Tap(const engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name();
        const engine::Vector2 p =
            engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position());
        Frame({{Event::Type::PointerDown, p.x, p.y}});
        Frame({{Event::Type::PointerUp, p.x, p.y}});
        Frame();
    }
    static bool Until(const std::function<bool()>& cond, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (!WebServer::Instance()->GetIsRequesting() && cond()) return true;
            platform::Services::Pump(0.05f);
            Frame();
        }
        return false;
    }
    static std::string Says(const engine::GameObject* root, std::string_view path) {
        const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "";
    }
    // How many requests of the path the server got.
    std::size_t Sent(std::string_view path) const {
        std::size_t n = 0;
        for (const auto& r : m_server.Requests()) n += r.path == path;
        return n;
    }
};
