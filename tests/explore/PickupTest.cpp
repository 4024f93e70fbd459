// Pickups and citizens to rescue: the full bag's refusal, what each pickup gives, the drops'
// pickups taken by walking onto them, the rescue's HP, RP and experience, its restart on leaving
// and the rescued citizen's looks.
#include <gtest/gtest.h>

#include "data/LanguageManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/skeleton/Skeleton.h"
#include "explore/BoxObj.h"
#include "explore/BuffObj.h"
#include "explore/CharacterObj.h"
#include "explore/FieldFixture.h"
#include "explore/ItemObj.h"
#include "explore/JoyStick.h"

namespace {

using Type = BuffManager::Type;
using State = UnitBase::UnitState;

// Pickups and citizens are placed in the inherited field and touched in one of two ways. Most
// tests call the trigger handlers directly with the explorer's collider, which isolates the reward
// from movement. Others move the explorer by its transform or the stick and let the physics raise
// the contact. Taken objects are destroyed, so weak references are made before the touch and read
// after a tick.
class PickupTest : public FieldFixture {
protected:
    ItemObj* Pickup(ItemObj::Type type, std::int32_t refId, std::int32_t ref) {
        auto* pickup = Place<ItemObj>("Obj/Etc/InGameItem");
        // The last number is a quantity for gold, rubies and items; a master key or ad box is
        // created with 0 and still counts as one.
        if (pickup) pickup->Init({type, refId, ref});
        return pickup;
    }
    // A citizen of that grade lying beside the explorer, started.
    CharacterObj* Citizen(std::int32_t grade, float rescueTime) {
        auto* citizen = Place<CharacterObj>("Obj/Character/CharacterObj", 0, false);
        if (!citizen) return nullptr;
        auto character = std::make_shared<CharacterManager::TempCharacterOwn>();
        character->m_pData->m_iGrade = grade;
        character->m_pData->m_iSexType = 1;
        character->m_pData->m_iSkinColorId = 1;
        character->m_pData->m_iFaceId = 1;
        // Character and rescue time are set before the tick below, because that is when the
        // component starts and reads its looks.
        citizen->SetCharacter(character);
        citizen->SetRescueTime(rescueTime);
        // A tick of zero length starts the component without moving any timer, so a rescue still
        // begins from 0.
        engine::FrameLoop::Tick(0);
        return citizen;
    }
    static std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }
    static bool Taken(const ItemObj* pickup, const engine::WeakRef<engine::GameObject>& object) {
        // The zero tick carries out pending destruction. The pickup pointer may dangle after it,
        // so it is compared with null and never dereferenced.
        engine::FrameLoop::Tick(0);
        return !object && pickup;
    }
};

}  // namespace

TEST_F(PickupTest, AFullBagRefusesItemsOnlyWithOneTextAtATime) {
    // The limit counts pieces, not kinds: five of item 101 fill a bag of 5.
    explorer->m_iItemMaxCnt = 5;
    run->GetItemList()[101] = 5;
    ItemObj* item = Pickup(ItemObj::Type::Items, 102, 1);
    ASSERT_NE(item, nullptr);
    for (int touch = 0; touch < 2; ++touch) item->OnTriggerEnter2D(Target());
    EXPECT_EQ(Texts(), std::vector<std::string>({Text("STR_LACK") + "..."})) << "not repeated while it floats";
    EXPECT_TRUE(item->Owner()->ActiveSelf());
    // Asked with count, since operator[] would insert the entry being tested for.
    EXPECT_EQ(run->GetItemList().count(102), 0u);
    // Long enough for the first text to float away, so the next touch may show it again.
    Seconds(1.6f);
    item->OnTriggerEnter2D(Target());
    EXPECT_EQ(Texts(), std::vector<std::string>({Text("STR_LACK") + "..."})) << "shown again once the first is gone";

    struct Case {
        ItemObj::Type type;
        std::int32_t refId, ref;
    };
    // Starting values are noted so that the checks measure what these pickups add.
    const int gold = run->m_iGetGold, ruby = run->m_iGetRuby, keys = run->m_iMasterKeyCount;
    for (const Case c : {Case{ItemObj::Type::Gold, 0, 30}, Case{ItemObj::Type::Ruby, 0, 2},
                         Case{ItemObj::Type::MasterKey, 0, 0}, Case{ItemObj::Type::AdBox, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ItemObj* pickup = Pickup(c.type, c.refId, c.ref);
        ASSERT_NE(pickup, nullptr);
        // Taken before the touch, which destroys the owner.
        const engine::WeakRef<engine::GameObject> object(pickup->Owner());
        pickup->OnTriggerEnter2D(Target());
        EXPECT_TRUE(Taken(pickup, object)) << "never refused";
    }
    EXPECT_EQ(run->m_iGetGold, gold + 30);
    EXPECT_EQ(run->m_iGetRuby, ruby + 2);
    EXPECT_EQ(run->m_iMasterKeyCount, keys + 1);
    EXPECT_TRUE(run->m_isGetAdBox);

    // One more place is enough: five pieces plus this one make 6. The same pickup that was refused
    // twice is now accepted, so a refusal leaves it usable.
    explorer->m_iItemMaxCnt = 6;
    const engine::WeakRef<engine::GameObject> object(item->Owner());
    item->OnTriggerEnter2D(Target());
    EXPECT_TRUE(Taken(item, object)) << "room again";
    EXPECT_EQ(run->GetItemList()[102], 1);
}

TEST_F(PickupTest, APickupShowsItsKindsPicture) {
    struct Case {
        ItemObj::Item item;
        std::string sprite;
    } cases[] = {
        {{ItemObj::Type::Items, 101, 1}, "Material_scrap"},
        {{ItemObj::Type::Gold, 0, 5}, "Gold"},
        {{ItemObj::Type::Ruby, 0, 1}, "Ruby"},
        {{ItemObj::Type::AdBox, 0, 0}, "AdBox"},
        {{ItemObj::Type::MasterKey, 0, 0}, ""},
        {{ItemObj::Type::Items, 999, 1}, ""},
    };
    // The master key and item 999 give an empty name, so a caller must cope with having no
    // picture.
    for (const Case& c : cases) EXPECT_EQ(ItemObj::SpriteName(c.item), c.sprite) << c.item.m_iRefId;
}

TEST_F(PickupTest, DropsLandAsPickupsThatTheExplorerTakesByWalkingOntoThem) {
    // A rate of 100 makes the drop certain.
    Row().m_iGoldRate = 100;
    // Equal bounds fix the amount at 9, which the checks below count on.
    Row().m_iMinGold = Row().m_iMaxGold = 9;
    engine::Random::Seed(3);
    const int gold = run->m_iGetGold;
    run->DropGold(explorer->Owner());
    ASSERT_FALSE(run->m_lDrops.empty());
    engine::GameObject* dropped = run->m_lDrops.back().pickup.Get();
    ASSERT_NE(dropped, nullptr);
    const auto* pickup = dropped->GetComponent<ItemObj>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->m_pItemData.m_iType, ItemObj::Type::Gold);
    EXPECT_EQ(pickup->m_pItemData.m_iRef, 9);
    EXPECT_EQ(dropped->GetComponent<engine::SpriteRenderer>()->Sprite(), "Gold");
    // Time for the throw to end. The landing spot is far enough off that the gold is not taken by
    // itself.
    Seconds(0.6f);
    EXPECT_EQ(run->m_iGetGold, gold) << "landed beside the explorer";
    const engine::Vector3 at = engine::Transform::Of(dropped)->Position();
    // Standing 0.3 below the pickup makes the colliders overlap. No handler is called here, so
    // this also proves that a landed pickup has its trigger on.
    engine::Transform::Of(explorer->Owner())->SetPosition({at.x, at.y - 0.3f, at.z});
    const engine::WeakRef<engine::GameObject> object(dropped);
    Seconds(0.1f);
    EXPECT_EQ(run->m_iGetGold, gold + 9);
    EXPECT_FALSE(object);
}

TEST_F(PickupTest, ABuffPickupGivesItsPack) {
    auto* buff = Place<BuffObj>("Obj/Etc/InGameBuff");
    ASSERT_NE(buff, nullptr);
    buff->Init(2);
    const engine::WeakRef<engine::GameObject> object(buff->Owner());
    // The pack number given to Init picks both the effect and the text, here BUFF_PACK_2.
    buff->OnTriggerEnter2D(Target());
    engine::FrameLoop::Tick(0);
    EXPECT_FALSE(object);
    EXPECT_EQ(Texts(), std::vector<std::string>({Text("BUFF_PACK_2")}));
    EXPECT_GT(explorer->GetRp(), 10);
}

TEST_F(PickupTest, ARescueGivesItsShareOfHpAndRpAndItsExperience) {
    // Plus values are percentages, HP and RP of their maximum, experience of the stage's figure.
    // First row: 80 + 30 % of 100 is 110, capped at 100, and 15 + 50 % is 22.5, cut to 22. Second
    // row: RP 10 + 50 % of 40 is 30. Third row: 39 + 10 is capped at 40.
    struct Case {
        float hp, maxHp, hpPlus;
        float rp, maxRp, rpPlus;
        int exp;
        float expPlus;
        float hpAfter, rpAfter;
        int gained;
    } cases[] = {
        {80, 100, 30, 10, 40, 0, 15, 50, 100, 10, 22},
        {80, 100, 10, 10, 40, 50, 15, 0, 90, 30, 15},
        {80, 100, 0, 39, 40, 25, 10, 10, 80, 40, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hpPlus);
        // A new field for each row; buffs from the row before would add to this one's.
        Fresh();
        explorer->SetMaxHp(c.maxHp);
        explorer->SetHp(c.hp);
        explorer->SetMaxRp(c.maxRp);
        explorer->SetRp(c.rp);
        // A zero means that the buff is not given at all, so these rows also cover an explorer
        // without it.
        if (c.hpPlus > 0) Give(Type::RescueHpPlusRate, c.hpPlus);
        if (c.rpPlus > 0) Give(Type::RescueRpPlusRate, c.rpPlus);
        if (c.expPlus > 0) Give(Type::RescueExpPlusRate, c.expPlus);
        Row().m_iRescueExp = c.exp;
        CharacterObj* citizen = Citizen(CharacterObj::kCitizenGrade, 1);
        ASSERT_NE(citizen, nullptr);
        const int exp = run->m_iGetExp, rescued = run->m_iRescueCnt;
        const std::size_t party = run->m_lGetCharacterList.size();
        citizen->OnTriggerEnter2D(Target());
        EXPECT_EQ(explorer->GetUnitState(), State::Dig);
        // Just past the one second the rescue takes.
        Seconds(1.05f);
        ASSERT_TRUE(citizen->GetIsRescue());
        EXPECT_FLOAT_EQ(explorer->GetHp(), c.hpAfter);
        EXPECT_FLOAT_EQ(explorer->GetRp(), c.rpAfter);
        // The table holds the plain figure; WithEvent applies the event's share to it.
        EXPECT_EQ(run->m_iGetExp - exp, WithEvent(c.gained));
        EXPECT_EQ(run->m_iRescueCnt, rescued + 1);
        ASSERT_EQ(run->m_lGetCharacterList.size(), party + 1);
        EXPECT_EQ(run->m_lGetCharacterList.back().Get(), citizen->Owner());
        EXPECT_EQ(explorer->GetUnitState(), State::Normal);
        EXPECT_EQ(explorer->GetNowRescueCharacter(), nullptr);
    }
}

TEST_F(PickupTest, LeavingARescueRestartsIt) {
    CharacterObj* citizen = Citizen(CharacterObj::kCitizenGrade, 1);
    ASSERT_NE(citizen, nullptr);
    citizen->OnTriggerEnter2D(Target());
    // Almost done, so that any progress kept after leaving would show.
    Seconds(0.95f);
    citizen->OnTriggerExit2D(Target());
    EXPECT_FALSE(citizen->IsRescuing());
    EXPECT_EQ(explorer->GetNowRescueCharacter(), nullptr);
    EXPECT_EQ(explorer->GetUnitState(), State::Normal);
    citizen->OnTriggerEnter2D(Target());
    // Kept progress would make 1.45 s here and finish the rescue; from 0 it is half way.
    Seconds(0.5f);
    EXPECT_FALSE(citizen->GetIsRescue()) << "from 0 again";
    // 0.5 + 0.55 s passes the full second, counted from the second entry.
    Seconds(0.55f);
    EXPECT_TRUE(citizen->GetIsRescue());
}

// Walked into by the stick, as a player does, a citizen or a box starts its filling at once.
TEST_F(PickupTest, WalkingIntoACitizenOrABoxStartsItAtOnce) {
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "box" : "citizen");
        Fresh();
        engine::GameObject* find = nullptr;
        if (box) {
            if (auto* b = Place<BoxObj>("Obj/Box/ItemBoxObj_1")) {
                b->SetOpenTime(5);  // as a stage's row gives it; with none it opens at the touch
                find = b->Owner();
            }
        } else if (CharacterObj* citizen = Citizen(CharacterObj::kCitizenGrade, 5)) {
            find = citizen->Owner();
        }
        ASSERT_NE(find, nullptr);
        // One check serves both kinds: an object without a BoxObj is taken to be a citizen.
        const auto started = [&] {
            if (const auto* b = find->GetComponent<BoxObj>()) return b->IsOpening();
            return find->GetComponent<CharacterObj>()->IsRescuing();
        };
        run->m_pJoyStick->Dir = {1, 0};
        // At most 60 ticks of 0.05 s, or 3 s of walking. The filling takes 5 s, so it cannot have
        // finished before the loop sees it.
        for (int i = 0; i < 60 && !started(); ++i) engine::FrameLoop::Tick(0.05f);
        run->m_pJoyStick->Dir = {};
        EXPECT_TRUE(started());
        EXPECT_EQ(explorer->GetUnitState(), State::Dig);
        // Removed at once, so nothing of it is left when the next pass sets up its field.
        engine::GameObject::DestroyImmediate(find);
    }
}

TEST_F(PickupTest, TheRescuedLooksSadThenSmilesAndAMutantShowsTheMutantFigure) {
    for (const std::int32_t grade : {CharacterObj::kMutantGrade, CharacterObj::kCitizenGrade}) {
        SCOPED_TRACE(grade);
        CharacterObj* citizen = Citizen(grade, 0.1f);
        ASSERT_NE(citizen, nullptr);
        const bool mutant = grade == CharacterObj::kMutantGrade;
        // Both figures are children of the same citizen, and the grade decides which one is
        // active.
        engine::GameObject* people = citizen->Owner()->FindChild("PeopleSkeleton");
        engine::GameObject* mutation = citizen->Owner()->FindChild("MutationSkeleton");
        EXPECT_EQ(people->ActiveSelf(), !mutant);
        EXPECT_EQ(mutation->ActiveSelf(), mutant);
        engine::Skeleton* figure = citizen->m_pSkeletonAnim.Get();
        ASSERT_NE(figure, nullptr);
        // The animated skeleton must be the visible one, or the face changes below would happen on
        // a hidden figure.
        EXPECT_EQ(figure->Owner(), mutant ? mutation : people);
        // Searched as a part of the name, because the rest varies with the citizen's looks.
        EXPECT_NE(figure->Attachment("face").find("sad"), std::string::npos) << figure->Attachment("face");
        citizen->OnTriggerEnter2D(Target());
        Seconds(0.15f);
        ASSERT_TRUE(citizen->GetIsRescue());
        EXPECT_NE(figure->Attachment("face").find("happy"), std::string::npos) << figure->Attachment("face");
        // rfind from position 0 matches a prefix alone.
        EXPECT_EQ(figure->Attachment("smile").rfind("smile_", 0), 0u) << figure->Attachment("smile");
        EXPECT_EQ(figure->Animation(0), "rescue");
        EXPECT_FALSE(citizen->Owner()->FindChild("Help")->ActiveSelf());
        // Waits out the animation and a little more. The citizen is hidden rather than destroyed,
        // so the raw pointers stay usable.
        Seconds(figure->AnimationDuration("rescue") + 0.6f);
        EXPECT_FALSE(citizen->Owner()->ActiveSelf());
    }
}
