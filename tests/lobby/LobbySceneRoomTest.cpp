// The floor views of the lobby after a login: the gate's look by slot count, its defenders, shield
// and HP bar by view point, the marks of locked floors, the work room's single badge, the level-up
// and the unlock pulse.
#include <gtest/gtest.h>

#include "data/SubUtill.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "lobby/LobbySceneFixture.h"

namespace {

using ViewPoint = SceneTransManager::ViewPoint;

// Checks what a floor's view shows by setting tables, floors or player data first and then calling
// Enter(), which builds the views from them. Where a test changes data later, it calls the room's
// or lobby's own refresh method before it looks again. The helpers find parts by name below the
// room's owner.
class LobbySceneRoomTest : public LobbySceneFixture {
protected:
    // Null when the room has no part of that name.
    static engine::Skeleton* SkeletonOf(const LobbyScene_Room* room, std::string_view part) {
        const engine::GameObject* child = room->Owner()->FindChild(part);
        return child ? child->GetComponent<engine::Skeleton>() : nullptr;
    }
    // A missing part and a hidden part both give false.
    static bool Shown(const LobbyScene_Room* room, std::string_view part) {
        const engine::GameObject* child = room->Owner()->FindChild(part);
        return child && child->ActiveSelf();
    }
    // The gate's level row (floor 1 is at level 2 after the login).
    static RoomManager::RoomLevelData& GateLevel() { return RoomManager::GetInst().m_dRoomLevelData.at(1).at(1); }
};

}  // namespace

TEST_F(LobbySceneRoomTest, TheGateShowsTheVariantOfItsSlotCountWithItsDefenders) {
    struct Case {
        std::vector<std::int32_t> slots;
        const char* shown;  // null: none
    };
    // The slot counts 0, 1, 2 and 5 stand for no variant, "gate1", "gate2" and "gate3". The
    // numbers inside the lists are not what is tested, just how many there are.
    for (const Case& c : std::vector<Case>{{{}, nullptr}, {{1}, "gate1"}, {{1, 2}, "gate2"}, {{1, 2, 3, 4, 5}, "gate3"}}) {
        SCOPED_TRACE(c.slots.size());
        GateLevel().m_aSlot = c.slots;
        const auto gate = RoomManager::GetInst().GetRoomFloorDataByFloor(1);
        // Removes the defenders of the login and of the case before, so that slot 1 holds the
        // single defender, or nobody when the gate has no slots.
        gate->m_dWorkSlotList.clear();
        if (!c.slots.empty()) gate->m_dWorkSlotList[1] = PlayerManager::GetInst().m_lCharacterList[0];
        LobbyScene_Controller* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        const LobbyScene_Room* room = lobby->GetRoomByNowFloor(1);
        ASSERT_NE(room, nullptr);
        for (const char* variant : {"gate1", "gate2", "gate3"}) {
            // With a null name the left side of the && already gives false, so no string_view is
            // made from a null pointer and all three variants are expected hidden.
            EXPECT_EQ(Shown(room, variant), c.shown && std::string_view(variant) == c.shown) << variant;
        }
        if (!c.shown) continue;
        const engine::Skeleton* anim = SkeletonOf(room, c.shown);
        // For the gate, the door animation field points at the skeleton of the variant on show.
        EXPECT_EQ(room->m_pElevatorDoorAnim.Get(), anim);
        EXPECT_EQ(anim->Animation(0), "idle");
        // Slot 1 is taken, so index 1 plays its "on" animation, while index 2 stays at "idle"
        // because nobody stands in slot 2.
        EXPECT_EQ(anim->Animation(1), "idle_1_on");
        EXPECT_EQ(anim->Animation(2), "idle");
    }
}

TEST_F(LobbySceneRoomTest, TheGateHpBarAndShieldFollowTheViewPoint) {
    // One slot gives the gate a variant, and with it the skeleton that the shield check reads.
    GateLevel().m_aSlot = {1};
    PlayerManager& player = PlayerManager::GetInst();
    const int full = RoomManager::GetInst().GetGateHp();
    ASSERT_GT(full, 0);
    struct Case {
        ViewPoint view;
        int hp;
        bool shield;
        bool barShown;
        const char* shieldTrack;
    };
    // In the player's own view the bar appears once HP is missing; in both raid views it shows
    // even at full HP. The shield animation belongs to the own view: the raid cases have
    // protection running and still expect "idle".
    const std::vector<Case> cases = {
        {ViewPoint::ePlayerView, full, true, false, "shield"},
        {ViewPoint::ePlayerView, full / 2, false, true, "idle"},
        {ViewPoint::eAttackerView, full, true, true, "idle"},
        {ViewPoint::eDefenderView, full / 4, true, true, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view) * 1000 + c.hp);
        player.m_iGateHP = c.hp;
        // Protection counts as running while its end lies ahead of the server time, here by 100,
        // and as over when it lies behind.
        player.m_iProtectTime = SubUtill::GetServerTime() + (c.shield ? 100 : -100);
        LobbyScene_Controller* lobby = Enter(c.view);
        ASSERT_NE(lobby, nullptr);
        const LobbyScene_Room* gate = lobby->GetRoomByNowFloor(1);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(Shown(gate, "HPBar"), c.barShown);
        if (c.barShown) {
            const auto* fill = gate->Owner()->FindChild("HPBar")->Child(0)->GetComponent<engine::SpriteRenderer>();
            // The cast keeps the division from being done in integers, where half of the full HP
            // would come out as 0.
            EXPECT_NEAR(fill->FillAmount(), static_cast<float>(c.hp) / full, 1e-4);  // of the whole shelter's HP
        }
        EXPECT_EQ(gate->m_pElevatorDoorAnim->Animation(10), c.shieldTrack);
    }
}

TEST_F(LobbySceneRoomTest, LockedFloorsShowNameAndIconButTheCureRoomAndAWorkRoomKeepsOneBadge) {
    SetFloors(2, true);  // floor 3, the cure room, is the next to open
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    LobbyScene_Room* cure = lobby->GetRoomByNowFloor(3);
    ASSERT_NE(cure, nullptr);
    // The cure room carries the mark of the next floor but neither name nor icon; the rest room
    // below is the contrast.
    EXPECT_TRUE(Shown(cure, "NextOpen"));
    EXPECT_FALSE(Shown(cure, "Name"));
    EXPECT_FALSE(Shown(cure, "Icon"));

    SetFloors(3, true);  // floor 4, a rest room, is next
    lobby = Enter();
    const LobbyScene_Room* rest = lobby->GetRoomByNowFloor(4);
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(Shown(rest, "Name"));
    EXPECT_TRUE(Shown(rest, "Icon"));
    EXPECT_EQ(rest->m_pIcon->Sprite(), "lobby_icon_4");

    LobbyScene_Room* work = lobby->GetRoomByNowFloor(2);
    ASSERT_NE(work, nullptr);
    // SetRoom() already ran for the shown room or may run again at any refresh, so repeated calls
    // must not stack up badges.
    for (int i = 0; i < 4; ++i) work->SetRoom();
    int badges = 0;
    for (const engine::GameObject* child : work->Owner()->Children()) badges += child->Name() == "EventObject(Clone)";
    EXPECT_EQ(badges, 1);
    EXPECT_EQ(lobby->GetRoomByNowFloor(3)->Owner()->FindChild("EventObject(Clone)"), nullptr);
}

TEST_F(LobbySceneRoomTest, AnUpgradePlaysTheLevelUpOnPlainRoomsOnly) {
    SetFloors(5, true);
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    LobbyScene_Room* cure = lobby->GetRoomByNowFloor(3);
    ASSERT_NE(cure, nullptr);
    EXPECT_EQ(cure->m_pRoomAnim->Skin(), "cure_1");
    // The new level is in the record before the animation starts, yet the skin stays "cure_1"
    // until "lv_up" has ended.
    cure->m_pFloorData->m_iLevel = 2;
    cure->UpgradeAnim();
    EXPECT_EQ(cure->m_pRoomAnim->Animation(0), "lv_up");
    EXPECT_FALSE(cure->m_pRoomAnim->Loop(0));
    EXPECT_EQ(cure->m_pElevatorDoorAnim->Animation(0), "lv_up");
    EXPECT_EQ(cure->m_pRoomAnim->Skin(), "cure_1");
    // 25 steps of 0.05 s make 1.25 s, safely past the end of the animation.
    for (int i = 0; i < 25; ++i) engine::FrameLoop::Tick(0.05f);  // "lv_up" lasts 1 s
    // The animation name is matched exactly, in this spelling.
    EXPECT_EQ(cure->m_pRoomAnim->Animation(0), "idel");
    EXPECT_TRUE(cure->m_pRoomAnim->Loop(0));
    EXPECT_EQ(cure->m_pRoomAnim->Skin(), "cure_2");

    // The gate and the train redraw at once.
    GateLevel().m_aSlot = {1, 2};
    LobbyScene_Room* gate = lobby->GetRoomByNowFloor(1);
    gate->UpgradeAnim();
    // No frame runs between the call and the check, so the switch from the old variant to "gate2"
    // must happen inside UpgradeAnim().
    EXPECT_EQ(gate->m_pElevatorDoorAnim.Get(), SkeletonOf(gate, "gate2"));
    EXPECT_EQ(gate->m_pElevatorDoorAnim->Animation(0), "idle");
    // Floor 6 is still locked here, but it has a view because it is the next to open.
    LobbyScene_Room* train = lobby->GetRoomByNowFloor(6);
    ASSERT_NE(train, nullptr);
    train->UpgradeAnim();
    EXPECT_EQ(train->m_pRoomAnim->Animation(0), "out_idle");
}

TEST_F(LobbySceneRoomTest, TheNextFloorPulsesWhileItsConditionsAndGoldAreMet) {
    SetFloors(2, true);  // floor 3: 500 gold, no conditions
    PlayerManager& player = PlayerManager::GetInst();
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    LobbyScene_Room* next = lobby->GetRoomByNowFloor(3);
    engine::Transform* transform = engine::Transform::Of(next->Owner());
    EXPECT_TRUE(engine::Tweens::IsTweening(transform));
    // After 0.3 s the pulse must have shrunk the view below its normal size.
    for (int i = 0; i < 3; ++i) engine::FrameLoop::Tick(0.1f);
    EXPECT_LT(transform->LocalScale().x, 1);

    // One gold below the price of 500 is enough to end the pulse.
    player.SetGold(499);
    lobby->FloorUnlockStateCheck();
    EXPECT_FALSE(engine::Tweens::IsTweening(transform));
    // Stopping must also put the scale back to 1; otherwise the floor would stay at the size the
    // pulse had reached.
    EXPECT_EQ(transform->LocalScale().x, 1);
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::Transform::Of(lobby->GetRoomByNowFloor(2)->Owner())));
}
