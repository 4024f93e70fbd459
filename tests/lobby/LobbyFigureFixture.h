#pragma once
// The lobby after the sample login with the work slots of the sample rooms placed inside their
// floors (and a slot at the gate), frames of 1/16 s (exact in binary, so sums of frames compare exactly), and helpers to
// find figures, keep only some of them and step until something holds.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/LobbyScene_CharacterUnit.h"
#include "lobby/LobbyScene_Elevator.h"

class LobbyFigureFixture : public LobbySceneFixture {
protected:
    using Unit = LobbyScene_CharacterUnit;
    using State = Unit::CharacterMoveState;
    using Dest = Unit::Destination;
    static constexpr float kFrame = 0.0625f;

    void SetUp() override {
        LobbySceneFixture::SetUp();
        // Slot 1 left of the middle, slot 2 right of it, 0.3 above the walking line (-1.9).
        for (auto& [room, slots] : RoomManager::GetInst().m_dRoomSlotData) {
            for (auto& slot : slots) slot.m_aPosition = {slot.m_iSlot == 1 ? -0.8f : 1.2f, -1.6f};
        }
        // The sample gate has no slots at any level and so shows no gate (and no door); give it one.
        for (auto& level : RoomManager::GetInst().m_dRoomLevelData[1]) level.m_aSlot = {1};
        engine::Settings::SetInt("FirstExploreReturn", 1);
        engine::Random::Seed(7);
    }

    LobbyScene_Controller* EnterLobby() {
        m_lobby = Enter();
        return m_lobby;
    }
    Unit* Figure(int srl) const {
        for (const auto& ref : m_lobby->m_lCharacterUnitList) {
            Unit* unit = ref.Get();
            if (unit && unit->GetCharacterOwn()->m_iId == srl) return unit;
        }
        return nullptr;
    }
    // Destroys every other figure, so that nothing else draws from the random source or calls the cab.
    void KeepOnly(std::initializer_list<int> srls) {
        for (const auto& ref : m_lobby->m_lCharacterUnitList) {
            Unit* unit = ref.Get();
            if (!unit) continue;
            bool keep = false;
            for (int srl : srls) keep = keep || unit->GetCharacterOwn()->m_iId == srl;
            if (!keep) engine::GameObject::DestroyImmediate(unit->Owner());
        }
        std::erase_if(m_lobby->m_lCharacterUnitList, [](const auto& ref) { return !ref.Get(); });
    }
    LobbyScene_Elevator& Elevator() const { return *m_lobby->m_pLobbyElevator.Get(); }
    LobbyScene_Room* Room(int floor) const { return m_lobby->GetRoomByNowFloor(floor); }
    static engine::Vector3 Local(const Unit* unit) { return engine::Transform::Of(unit->Owner())->LocalPosition(); }
    static std::string Animation(const Unit* unit) { return unit->m_pSkeletonAnim->Animation(0); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Tick(kFrame);
    }
    // Frames until done holds (at most limit); how many ran.
    static int FramesUntilDone(const std::function<bool()>& done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            engine::FrameLoop::Tick(kFrame);
            ++n;
        }
        return n;
    }
    static Unit::NextPos Pos(Dest type, int floor, float x, float y) { return Unit::NextPos{type, floor, {x, y}}; }

    LobbyScene_Controller* m_lobby = nullptr;
};
