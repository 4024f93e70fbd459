// The citizen rules on the sample bundle: the level table's edges, abilities with equipment and
// their bands, HP, RP, happiness, run values, attack and defence, banish points, cure state, the
// state and wish texts, and the player's totals.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "data/SubUtill.h"
#include "model/CharacterManager.h"
#include "model/MapManager.h"
#include "model/OwnShelterView.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// Sample constants: DEFAULT_MAX_HP 100, DEFAULT_MAX_RP 50, DEFAULT_MAX_ITEM 10,
// AUTO_DEFAULT_MAX_ITEM 5, BASIC_HAPPINESS 50, MAX_HAPPINESS 100. Level rows (level, next-exp,
// HP, RP): (1, 100, 5, 2), (2, 300, 10, 4), (3, 600, 15, 6), (4, 1000, 20, 8), (5, 1500, 25, 10).
class CitizenRules : public SampleBundleFixture {
protected:
    // The rules read their tables from shared managers, and tests here change rows and leave them
    // changed, so each test depends on the tables being loaded again first.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        ShowOwnShelter();
    }
    static CharacterManager& rules() { return CharacterManager::GetInst(); }
    static std::string Text(const char* key) { return LanguageManager::GetInst().GetText(key); }

    // An inside citizen with these base abilities and worn items.
    static std::shared_ptr<Own> Citizen(std::int32_t srl, int con, int dex, int str, int luck, std::vector<std::int64_t> worn = {}) {
        auto own = std::make_shared<Own>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = CharacterManager::kGradeCitizen;
        own->m_pData->m_iRareType = 1;
        own->m_pData->m_iCon = con;
        own->m_pData->m_iDex = dex;
        own->m_pData->m_iStr = str;
        own->m_pData->m_iLuck = luck;
        // Inside this loop srl is the item's id and hides the citizen's parameter, which is no
        // longer needed. The items are worn directly and never pass through the inventory.
        for (const std::int64_t srl : worn) own->m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(srl, 1));
        // The player's totals and GetNowCharacterCount go over this list, so a citizen left out of
        // it would be missing from them.
        PlayerManager::GetInst().m_lCharacterList.push_back(own);
        return own;
    }
    // Puts the citizen into a slot of the floor with that id, unlocked.
    static void Work(const std::shared_ptr<Own>& own, std::int32_t floorId, std::int32_t slot = 1) {
        const auto floor = RoomManager::GetInst().GetRoomFloorData(floorId);
        floor->m_isLock = false;
        // Does not clear a slot the citizen already holds; a caller who moves a citizen must
        // remove it first.
        floor->m_dWorkSlotList[slot] = own;
    }
};

}  // namespace

TEST_F(CitizenRules, LevelTableEdges) {
    // Three rows replace the sample table, so that level 3 is the last one and its end at 600 can
    // be tested.
    rules().m_lCitizenLevelDataList = {{.m_iLevel = 1, .m_iNextExp = 100, .m_iPlusHp = 0, .m_iPlusRp = 0, .m_iPlusCreateGold = 0,
                                        .m_iLevelUpGold = 0, .m_iRpCureGold = 0},
                                       {2, 300, 0, 0, 0, 0, 0},
                                       {3, 600, 0, 0, 0, 0, 0}};
    struct Case {
        int exp, level;
    };
    for (const Case c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 3}, Case{599, 3}, Case{600, 3}, Case{5000, 3}})
        EXPECT_EQ(rules().GetCitizenLevelByExp(c.exp), c.level) << c.exp;
    // The last level is reached at 300, where level 3 begins; the maximum only at 600, where its
    // own next-exp is filled.
    EXPECT_TRUE(rules().IsLastLevel(300));
    EXPECT_FALSE(rules().IsMaxLevel(300));
    EXPECT_FALSE(rules().IsMaxLevel(599));
    EXPECT_TRUE(rules().IsMaxLevel(600));
    EXPECT_FALSE(rules().IsLastLevel(299));

    const auto own = Citizen(1, 1, 1, 1, 1);
    own->SetExp(250);
    own->m_iPlusExp = 30;
    EXPECT_EQ(rules().GetNowExp(*own), 280);
    own->m_iPlusExp = 90;
    // 250 + 90 would be 340, but 250 is level 2, which ends at 300, so pending experience never
    // shows beyond the current level.
    EXPECT_EQ(rules().GetNowExp(*own), 300) << "at most the level's next-exp";
}

TEST_F(CitizenRules, AbilitiesWithEquipmentAndTheirBands) {
    // Suit 201: con 1, str 1, RP 5 (+1 at level 1). Mask 302: con 1, dex 1, luck 2, RP 8 (+2).
    // Bot 401 adds no ability.
    const auto own = Citizen(1, 2, 1, 3, 1, {201, 302, 401});
    // Base plus worn items: Con 2 + 1 + 1, Dex 1 + 1, Str 3 + 1, Luck 1 + 2. The bands below are
    // looked up with these sums, not with the base values.
    EXPECT_EQ(own->GetCon(), 4);
    EXPECT_EQ(own->GetDex(), 2);
    EXPECT_EQ(own->GetStr(), 4);
    EXPECT_EQ(own->GetLuck(), 3);

    EXPECT_EQ(rules().GetMaxHp(*own), 100 + 5 + 20) << "base, level 1 and the Con 4 band";
    // The suit gives 5 + 1 and the mask 8 + 2 at level 1, so the maximum is 68.
    EXPECT_EQ(rules().GetMaxRp(*own), 50 + 2 + 6 + 10) << "base, level 1, the suit's and the mask's RP";
    EXPECT_EQ(rules().GetItemMaxCount(*own), 10 + 2) << "the Str 4 band";
    EXPECT_EQ(rules().GetAutoItemMaxCount(*own), 5 + 1);
    EXPECT_EQ(rules().GetAvoid(*own), 10 + 2) << "the loot base plus the Dex 2 band";
    EXPECT_EQ(rules().GetMaxSpeed(*own), 150) << "DEFAULT_SPEED";

    own->m_iHp = 100;
    own->m_iPlusHp = 10;
    EXPECT_EQ(rules().GetNowHp(*own), 110);
    own->m_iPlusHp = 40;
    // 100 + 40 is cut to the maximum of 125 worked out above.
    EXPECT_EQ(rules().GetNowHp(*own), 125) << "a resting citizen shows at most its maximum";
    own->m_iRp = 90;
    // 90 is well above the maximum of 68 and still comes back unchanged.
    EXPECT_EQ(rules().GetNowRp(*own), 90) << "RP is not capped";

    // Con 9 has no band row, so only the base 100 and level 1's 5 remain.
    const auto bare = Citizen(2, 9, 1, 1, 1);
    EXPECT_EQ(rules().GetMaxHp(*bare), 105) << "an ability outside its table adds nothing";
}

TEST_F(CitizenRules, HappinessFromRoomHpBandAndWish) {
    // Floor 2 is a gold room (room 2: job 1, +5; level 1: +1). HP bands: 0 -10, 50 0, 100 +10.
    const auto own = Citizen(5, 1, 1, 1, 1);
    own->m_pData->m_iJobId = 1;
    const int max = rules().GetMaxHp(*own);  // 110
    own->m_iHp = max;
    EXPECT_EQ(rules().GetPlusHappinessByHp(*own), 10);
    // 50 basic plus 10 from the full-HP band; there is no room or wish yet.
    EXPECT_EQ(rules().GetNowHappiness(*own), 60);

    Work(own, 2);
    // 50 + 10 for HP + 5 for the matching job + 1 for the room's level = 66; the wish then adds
    // the missing 10.
    EXPECT_EQ(rules().GetNowHappiness(*own), 76 - 10) << "room of its job and the room level";
    own->m_iDesireId = 1;  // +10
    EXPECT_EQ(rules().GetNowHappiness(*own), 76);
    EXPECT_EQ(rules().GetNowHappinessRate(*own), 76);

    own->m_iHp = max / 2;  // 55: exactly 50 percent
    EXPECT_EQ(rules().GetPlusHappinessByHp(*own), 0);
    // 54 of 110 is just over 49 percent and falls into the band that starts at 0. A band's number
    // is its lower edge, so exactly 50 still belongs to the higher band.
    own->m_iHp = max / 2 - 1;
    EXPECT_EQ(rules().GetPlusHappinessByHp(*own), -10);

    own->m_pData->m_iJobId = 2;
    // HP is still at 54, hence the -10; the +10 is the wish, and the job's 5 is gone.
    EXPECT_EQ(rules().GetNowHappiness(*own), 50 + 1 - 10 + 10) << "another job: only the room level";

    // A wish far out of range drives the sum past both ends, to show that happiness is held
    // between 0 and 100.
    rules().m_lHappinessDesire.push_back({.m_iId = 9, .m_eDesireType = CharacterManager::DesireType::eLevelUp, .m_iDesireRefId = 0,
                                          .m_iDesireRef = 0, .m_iPlusHappiness = -500, .m_iAccelRuby = 0});
    own->m_iDesireId = 9;
    EXPECT_EQ(rules().GetNowHappiness(*own), 0);
    // The citizen stores only the wish's id, so changing the row takes effect at the next call.
    rules().m_lHappinessDesire.back().m_iPlusHappiness = 500;
    EXPECT_EQ(rules().GetNowHappiness(*own), 100);

    own->m_pData->m_iGrade = CharacterManager::kGradeMutant;
    EXPECT_EQ(rules().GetNowHappinessRate(*own), 0) << "a mutant's rate is 0 even when pleased";

    // Happiness-product rows: 0 -> 0, 50 -> 5, 80 -> 10.
    for (const auto& [rate, gold] : {std::pair{-1, 0}, std::pair{0, 0}, std::pair{79, 5}, std::pair{80, 10}, std::pair{100, 10}})
        EXPECT_EQ(rules().GetCreateGoldByHappinessRate(rate), gold) << rate;
}

TEST_F(CitizenRules, AttackDefenceAndBanishPoints) {
    const auto plain = Citizen(1, 1, 1, 5, 1);
    // Attack points are 8 for each point of Str: 5 * 8 = 40.
    EXPECT_EQ(rules().GetCharacterAp(*plain), 40);
    // Bot 401 at level 1: damage 12, delay 0.75: 16 a second.
    const auto armed = Citizen(2, 2, 1, 5, 3, {401, 201});
    // The bot's 12 / 0.75 = 16 is added to 8 * 6, where Str is 5 plus the suit's 1.
    EXPECT_EQ(rules().GetCharacterAp(*armed), 16 + 8 * 6);
    // Here Str counts once, not eightfold: 6 + 16 = 22.
    EXPECT_EQ(armed->GetAttackDmg(), 6 + 16) << "level 1: no level bonus";
    armed->SetExp(1000);  // level 5: + 8 % of 22 = 1.76, cut to 1
    EXPECT_EQ(armed->GetAttackDmg(), 23);

    armed->m_iHp = 60;
    armed->m_iRp = 20;
    EXPECT_EQ(rules().GetCharacterNowDp(*armed), (60 + 20) * 10);
    EXPECT_EQ(rules().GetCharacterMaxDp(*armed), (rules().GetMaxHp(*armed) + rules().GetMaxRp(*armed)) * 10);

    // Rarity 1: 10; base con 2, dex 1, str 5, luck 3: 4 + 2 + 10 + 6 (the suit's +1 Str not counted).
    EXPECT_EQ(rules().GetCharacterBanishPoint(*armed), 10 + 22);

    PlayerManager& player = PlayerManager::GetInst();
    EXPECT_EQ(player.GetTotalAp(), 40 + 64);

    // With a delay of 0, damage divided by delay has no usable result, so the bot's share is taken
    // as 0.
    ItemManager::GetInst().m_lItemBotDataList[0].m_fAttackDelay = 0;  // a bot row without a delay adds nothing
    EXPECT_EQ(rules().GetCharacterAp(*armed), 8 * 6);
    // 8 percent of 6 is 0.48, which the cast cuts to 0, so the level bonus disappears.
    EXPECT_EQ(armed->GetAttackDmg(), 6 + static_cast<int>(0.08f * 6.0f));
    EXPECT_EQ(ItemManager::Item(401, 1).GetDPS(), 0.0f);
    ItemManager::GetInst().m_lItemBotDataList[0].m_fAttackDelay = 0.75f;
    // The total sums the maximum values, so the armed citizen's present 60 HP and 20 RP don't
    // lower it.
    EXPECT_EQ(player.GetTotalDp(), rules().GetCharacterMaxDp(*plain) + rules().GetCharacterMaxDp(*armed));
    plain->m_pData->m_iGrade = CharacterManager::kGradeMutant;
    armed->m_pData->m_iGrade = CharacterManager::kGradeMutant;
    EXPECT_EQ(player.GetTotalAp(), 0) << "mutants only";
    EXPECT_EQ(player.GetTotalDp(), 0);
    // Both citizens stay in the list and only their grade changed, so the count follows the grade
    // at the time of the call.
    EXPECT_EQ(rules().GetNowCharacterCount(CharacterManager::kGradeMutant), 2);
    EXPECT_EQ(rules().GetNowCharacterCount(CharacterManager::kGradeCitizen), 0);
}

TEST_F(CitizenRules, CureSteps) {
    const auto mutant = Citizen(3, 1, 1, 1, 1);
    mutant->m_pData->m_iGrade = CharacterManager::kGradeMutant;
    // The starting level is also the number of steps needed: the cure is complete once the count
    // reaches 2.
    mutant->m_pData->m_iStartPollutionLevel = 2;
    mutant->m_iCureCount = 1;  // step 2 lasts 1800 s
    const std::int32_t now = SubUtill::GetServerTime();
    // Exactly 1800 seconds have passed, and the step already counts as due.
    mutant->m_iSlotStartTime = now - 1800;
    EXPECT_TRUE(rules().GetIsCure(*mutant));
    // 100 seconds short, so a second that passes during the test can't change the result.
    mutant->m_iSlotStartTime = now - 1700;
    EXPECT_FALSE(rules().GetIsCure(*mutant));
    EXPECT_FALSE(rules().GetIsCureComplete(*mutant));
    mutant->m_iCureCount = 2;
    EXPECT_TRUE(rules().GetIsCureComplete(*mutant));
    mutant->m_iCureCount = 3;
    EXPECT_FALSE(rules().GetIsCure(*mutant)) << "no such step";
}

TEST_F(CitizenRules, StateRanksAndTexts) {
    const auto own = Citizen(7, 1, 1, 1, 1);
    struct Case {
        std::int32_t floorId;  // 0: no slot
        std::int32_t rank;
        const char* key;
    };
    // Floors 1 gate, 2 gold room (kind 1), 3 cure room, 4 living room, 5 workshop, 6 train.
    for (const Case c : {Case{4, 200, "CHARACTER_STATE_HP_CURE"}, Case{2, 301, "CHARACTER_STATE_WORK_1"},
                         Case{1, 400, "CHARACTER_STATE_GATE"}, Case{5, 500, "CHARACTER_STATE_PRODUCT_ITEM"},
                         Case{3, 0, "CHARACTER_STATE_NORMAL"}, Case{6, 0, "CHARACTER_STATE_NORMAL"}}) {
        SCOPED_TRACE(c.floorId);
        // Work leaves an earlier slot in place, so without this the citizen would stand on two
        // floors at once and the state could come from the wrong one.
        RoomManager::GetInst().RemoveCitizenFromRoom(*own);
        Work(own, c.floorId);
        // The gold room's kind 1 shows twice: in the rank 301 and at the end of the text key.
        EXPECT_EQ(rules().GetNowCharacterStateRank(*own), c.rank);
        EXPECT_EQ(rules().GetNowCharacterState(*own), Text(c.key));
    }
    RoomManager::GetInst().RemoveCitizenFromRoom(*own);
    EXPECT_EQ(rules().GetNowCharacterState(*own), "대기");
    // The theme refers to the citizen by serial 7, and the citizen now holds no slot.
    MapManager::GetInst().m_lThemaDataList[0]->m_iAECharacterSrl = 7;
    EXPECT_EQ(rules().GetNowCharacterState(*own), "자동 탐사 중");
    // The theme still names the citizen, so waiting at the gate must win over the expedition in
    // both rank and text.
    own->m_iExploreWaitType = 2;
    EXPECT_EQ(rules().GetNowCharacterStateRank(*own), 100);
    EXPECT_EQ(rules().GetNowCharacterState(*own), "귀환 대기");
}

TEST_F(CitizenRules, WishTexts) {
    EXPECT_EQ(rules().GetDesireTitleText(3), "사냥");
    // The number comes from the wish's own row and is put into the text: 5 for this hunt, 600
    // seconds for the expedition.
    EXPECT_EQ(rules().GetDesireBodyText(3), "5마리 처치");
    EXPECT_EQ(rules().GetDesireBodyText(2), "600초 탐사");
    EXPECT_EQ(rules().GetDesireTitleText(1), "성장");
    EXPECT_EQ(rules().GetDesireBodyText(1), "레벨을 올려 주세요.") << "no argument";
    // An id without a row gives an empty text instead of failing.
    EXPECT_EQ(rules().GetDesireBodyText(99), "");
}
