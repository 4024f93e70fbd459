// The stage's exit door in a run of two stages: bumping into it locked (with or without master
// keys, before the run starts, after the stage was cleared), walking into it open (to the next
// stage, out of the last), stepping off it, and the stage clear's opening.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/LanguageManager.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "explore/EndTileObj.h"
#include "explore/ExplorerFixture.h"

namespace {

using State = UnitBase::UnitState;

// The tests call the door's collision and trigger callbacks by hand, so no physics step decides
// when a contact happens and each test sets the run's state just before it. The door belongs to
// the stage's map and outlives Fresh(), which renews only the explorer, so what one case does to a
// door is still there in the next.
class EndTileObjTest : public ExplorerFixture {
protected:
    void SetUp() override {
        ExplorerFixture::SetUp();
        // Stage 1 must have a next stage and stage 2 must be the last, as the cases below tell the
        // two apart.
        ASSERT_EQ(run->GetStageCount(), 2);
        Door(1);
    }
    // The door of stage n, made the current stage.
    void Door(int n) {
        // The number and the pointer name the same stage and have to change together. Nothing else
        // of a stage change happens here: the explorer stays where it is.
        run->m_iNowStage = n;
        run->m_pNowStage = &run->m_dStageMap.at(n);
        engine::GameObject* object = run->GetNowStage()->Generator()->m_pEndTile.Get();
        // A failed ASSERT returns from this helper only, so a test body that called it would go on
        // with the door it had before.
        ASSERT_NE(object, nullptr);
        door = object->GetComponent<EndTileObj>();
        ASSERT_NE(door, nullptr);
    }
    // The contact as the door sees it: its own collider first, the explorer's body as the other.
    // Handing it over directly also reaches the callback when the door's collider is a trigger.
    void Bump() {
        engine::Collision2D contact;
        contact.collider = door->m_pCollider.Get();
        contact.otherCollider = Body();
        door->OnCollisionEnter2D(contact);
    }
    // Looked up on each call, because Fresh() destroys the explorer and a kept pointer would
    // dangle.
    engine::CapsuleCollider2D* Body() const { return explorer->GetComponent<engine::CapsuleCollider2D>(); }
    bool Navigator() const { return run->m_pNavigatorDistance->ActiveSelf(); }
    std::string DoorAnimation() const { return door->m_pSkeletonAnim->Animation(0); }

    EndTileObj* door = nullptr;
};

TEST_F(EndTileObjTest, BumpingIntoTheLockedDoorOpensItOnlyWithAMasterKey) {
    struct Case {
        const char* name;
        bool started, locked;
        int keys;
        bool opens, lockText;
    } cases[] = {
        {"two keys: one is used", true, true, 2, true, false},
        {"no key: the text", true, true, 0, false, true},
        {"before the run starts", false, true, 1, false, false},
        {"a cleared stage", true, false, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Door(1);
        // Locked goes with a solid collider, cleared with a trigger. Both are set back by hand, or
        // the door opened by the first case would still be open in the second.
        run->SetNowStageLock(c.locked);
        door->m_pCollider->SetTrigger(!c.locked);
        run->m_iMasterKeyCount = c.keys;
        // This has to follow Fresh(), which sets the run going.
        run->SetStart(c.started);
        run->SetNavigatorShown(true);
        Bump();
        EXPECT_EQ(run->m_iMasterKeyCount, c.opens ? c.keys - 1 : c.keys);
        EXPECT_EQ(run->IsNowStageLock(), c.locked && !c.opens);
        EXPECT_EQ(door->m_pCollider->IsTrigger(), !c.locked || c.opens);
        // A key's opening stops the run and holds the explorer still, without a body and
        // invincible. Two keys become one there, while the case before the start keeps its single
        // key and stays stopped.
        EXPECT_EQ(run->IsStart(), c.started && !c.opens);
        EXPECT_EQ(explorer->IsMoveLock(), c.opens);
        EXPECT_EQ(Body()->Enabled(), !c.opens);
        EXPECT_EQ(Navigator(), !c.opens);
        EXPECT_EQ(explorer->m_isInvincible, c.opens);
        // The other cases may still show the animation an earlier one left on the same door, so it
        // is checked only after an opening.
        if (c.opens) {
            EXPECT_EQ(DoorAnimation(), EndTileObj::kUnlockAnimation);
        }
        EXPECT_EQ(Texts(), c.lockText ? std::vector<std::string>{LanguageManager::GetInst().GetText("EXPLORE_LOCK_DOOR")}
                                      : std::vector<std::string>{});
        if (c.lockText) {
            EXPECT_EQ(run->m_lShowUpMessages[0].m_eType, PlayScene_Controller::ShowUpMessageType::LockDoor);
        }
    }
    // The comparison in the loop would also hold if both sides carried the bare key, so this makes
    // sure that a real text is behind it.
    EXPECT_NE(LanguageManager::GetInst().GetText("EXPLORE_LOCK_DOOR"), "EXPLORE_LOCK_DOOR");
}

TEST_F(EndTileObjTest, AfterAKeyOpensTheDoorTheRunGoesOnFromIt) {
    for (const int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        Fresh();
        Door(stage);
        run->m_iMasterKeyCount = 1;
        Bump();
        ASSERT_FALSE(run->IsNowStageLock());
        // Runs a little past the end of the unlocking, since time moves in frames of 0.05 s and
        // what follows the opening comes only then.
        Seconds(door->UnlockDuration() + 0.1f);
        EXPECT_TRUE(Body()->Enabled());
        EXPECT_EQ(DoorAnimation(), EndTileObj::kOpenAnimation);
        if (stage == 1) {
            EXPECT_EQ(run->GetNowStageNum(), 2) << "the next stage";
            EXPECT_FALSE(explorer->IsMoveLock());
        } else {
            EXPECT_EQ(explorer->GetUnitState(), State::Etc) << "walking out";
            EXPECT_FALSE(run->m_isFixedUpdate);
        }
    }
}

TEST_F(EndTileObjTest, WalkingIntoTheOpenDoorEndsTheStageAndSteppingOffItRestartsTheRun) {
    struct Case {
        const char* name;
        int stage;
        bool started;
        bool nextMap, walksOut;
    } cases[] = {
        {"stage 1 of 2: the next stage", 1, true, true, false},
        {"the last stage: the walk out", 2, true, false, true},
        {"while the run is stopped: nothing", 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Door(c.stage);
        // The first and third cases share stage 1's door, so by the third it is already open and
        // this call changes nothing.
        door->OpenDoor();
        run->SetStart(c.started);
        run->SetNavigatorShown(true);
        door->OnTriggerEnter2D(*Body());
        // Stopped in every case, but for two reasons: the contact stops a running run, and the
        // third case was stopped beforehand. The navigator tells them apart, as it stays shown
        // only where the contact was ignored.
        EXPECT_FALSE(run->IsStart());
        EXPECT_EQ(Navigator(), !c.started);
        EXPECT_EQ(run->GetNowStageNum(), c.nextMap ? 2 : c.stage);
        EXPECT_EQ(explorer->IsMoveLock(), c.walksOut);
        EXPECT_EQ(explorer->GetUnitState() == State::Etc, c.walksOut);
        EXPECT_TRUE(Body()->Enabled());
    }
    // Stepping off the door onto its stage (the way back from a later stage).
    Fresh();
    // Fresh() left the run going, so it is stopped here to make the restart visible. The last case
    // left stage 1 current, the stage this door stands on.
    run->SetStart(false);
    run->SetNavigatorShown(false);
    door->OnTriggerExit2D(*Body());
    EXPECT_TRUE(run->IsStart());
    EXPECT_TRUE(explorer->m_isInvincible);
    EXPECT_TRUE(Navigator());
    // 42 frames of 0.05 s, enough for the invincibility given on stepping off to run out.
    Seconds(2.1f);
    EXPECT_FALSE(explorer->m_isInvincible);
    // Another body's contacts mean nothing to the run.
    engine::Collider2D* target = explorer->coll_Target.Get();
    // The run must be going for this to tell anything: the explorer's body would stop it here, its
    // target collider must not.
    run->SetStart(true);
    door->OnTriggerEnter2D(*target);
    EXPECT_TRUE(run->IsStart());
}

TEST_F(EndTileObjTest, TheStageClearOpensTheLockedDoorOnce) {
    // Without a locked and solid door to begin with, the checks after the opening would prove
    // nothing.
    ASSERT_TRUE(run->IsNowStageLock());
    ASSERT_FALSE(door->m_pCollider->IsTrigger());
    door->OpenDoor();
    EXPECT_FALSE(run->IsNowStageLock());
    EXPECT_TRUE(door->m_pCollider->IsTrigger());
    EXPECT_EQ(DoorAnimation(), EndTileObj::kUnlockAnimation);
    Seconds(door->UnlockDuration() + 0.1f);
    EXPECT_EQ(DoorAnimation(), EndTileObj::kOpenAnimation) << "it stays looking open";
    // If this call opened the door anew, the unlock animation would be back in place of the open
    // one.
    door->OpenDoor();
    EXPECT_EQ(DoorAnimation(), EndTileObj::kOpenAnimation) << "an open door does not open again";
    // A clear leaves the explorer free, and no key is used.
    run->m_iMasterKeyCount = 1;
    Bump();
    EXPECT_EQ(run->m_iMasterKeyCount, 1);
    EXPECT_FALSE(explorer->IsMoveLock());
}

}  // namespace
