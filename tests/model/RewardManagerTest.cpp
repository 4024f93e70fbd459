// Rewards on the sample bundle: reward arrays parsed and applied in order, under each answer key,
// the received list and its collection marks, and the package and rank lookups.
#include <gtest/gtest.h>

#include "data/SampleBundleFixture.h"
#include "model/AnswerText.h"
#include "model/BuffManager.h"
#include "model/CitizenJson.h"
#include "model/InventoryManager.h"
#include "model/PlayerManager.h"
#include "model/RewardManager.h"

namespace {

using Type = RewardManager::Type;

// Every helper goes through the manager singletons, so whatever one Parse call leaves behind is
// what the next call in the same test starts from. A fatal failure while loading the bundle ends
// SetUp there.
class Rewards : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    static RewardManager& rewards() { return RewardManager::GetInst(); }
    // Wraps a bare JSON array in an object under "rewards". The text is pasted in unescaped, so it
    // must already be valid JSON. The answer is a temporary that lives until the call returns.
    static void Parse(const std::string& array) { rewards().ParseRewardData(*Answer(R"({"rewards":)" + array + "}"), "rewards"); }
    static std::vector<Type> ParsedTypes() {
        std::vector<Type> types;
        for (const auto& reward : rewards().m_lParseRewardDataList) types.push_back(reward.m_eType);
        return types;
    }
    // Reads list_Get, which grows over several parses until NewCollectionAdd empties it, unlike
    // the parsed list, which each parse replaces.
    static std::vector<std::pair<Type, std::int64_t>> Received() {
        std::vector<std::pair<Type, std::int64_t>> got;
        for (const auto& entry : rewards().list_Get) got.emplace_back(entry.m_eType, entry.m_iRefId);
        return got;
    }
    // Gives 0 both for a missing stack and for a stack of none, so an expected 0 does not tell the
    // two apart.
    static std::int32_t CountOf(std::int64_t srl) {
        const auto stack = InventoryManager::GetInst().GetItem(srl);
        return stack ? stack->m_iCount : 0;
    }
};

}  // namespace

TEST_F(Rewards, AnArrayIsKeptInOrderAndItsItemsBuffsAndCitizensApplied) {
    PlayerManager& player = PlayerManager::GetInst();
    // The amount under "ref" comes in three shapes here: a plain number, a number in quotes ("3"
    // adds 3 buffs) and a whole object for the citizen.
    Parse(R"([{"type":1,"refId":0,"ref":500},{"type":7,"refId":20101,"ref":2},{"type":3,"refId":2,"ref":"3"},)"
          R"({"type":6,"refId":0,"ref":)" + CitizenJson(61) + "}]");
    EXPECT_EQ(ParsedTypes(), (std::vector<Type>{Type::Gold, Type::Item, Type::PrepareBuff, Type::Character}));
    EXPECT_EQ(rewards().m_lParseRewardDataList[0].m_strRef, "500");
    EXPECT_EQ(player.GetGold(), 0) << "the reveal adds the gold";
    EXPECT_EQ(CountOf(20101), 2);
    EXPECT_EQ(BuffManager::GetInst().GetPrepareBuff(2)->m_iCount, 3);
    // An assertion that stops the test, because the next line indexes element 0.
    ASSERT_EQ(player.m_lWaitCharacterList.size(), 1u);
    EXPECT_EQ(player.m_lWaitCharacterList[0]->m_iId, 61);
    EXPECT_EQ(rewards().m_lParseRewardDataList[3].m_strRef, CitizenJson(61)) << "the citizen as its JSON text";
    EXPECT_EQ(Received(), (std::vector<std::pair<Type, std::int64_t>>{{Type::Item, 20101}})) << "a citizen of no name is no collection";

    // A second answer before the reveal closes: its records alone, the received of both.
    Parse(R"([{"type":6,"ref":)" + CitizenJson(62, R"({"citizenNamedId":1})") + R"(},{"type":12,"refId":0,"ref":5}])");
    EXPECT_EQ(ParsedTypes(), (std::vector<Type>{Type::Character, Type::Fuel}));
    // The element has no refId, so the 1 comes from the citizen's own citizenNamedId. Fuel adds no
    // entry, just as gold and the buff added none above.
    EXPECT_EQ(Received(), (std::vector<std::pair<Type, std::int64_t>>{{Type::Item, 20101}, {Type::Character, 1}}));
    EXPECT_EQ(player.GetFuel(), 0) << "fuel comes in the global block";
}

TEST_F(Rewards, ElementsThatDoNotReadAreSkippedAndTheRestApplied) {
    // In order: not an object, no type, an amount that is no number, a citizen with too few keys,
    // an amount that is an array, and one good item. The good one stands last to show that reading
    // goes on after each failure.
    Parse(R"([5,{"refId":101,"ref":1},{"type":7,"refId":101,"ref":"two"},{"type":6,"ref":{"srl":3}},)"
          R"({"type":3,"refId":1,"ref":[1]},{"type":7,"refId":102,"ref":1}])");
    EXPECT_EQ(ParsedTypes(), std::vector<Type>{Type::Item});
    EXPECT_EQ(CountOf(101), 0);
    EXPECT_EQ(CountOf(102), 1);
    EXPECT_TRUE(PlayerManager::GetInst().m_lWaitCharacterList.empty());
    EXPECT_EQ(m_errors.size(), 6u) << "five skipped elements and the citizen's missing key";
}

TEST_F(Rewards, TheArrayIsReadUnderTheKeyItsAnswerUses) {
    // The "other" array must add nothing, and each pass must replace the list of the pass before,
    // so exactly one Ruby is left every time.
    for (const char* key : {"rewards", "reward", "clearRewards"}) {
        SCOPED_TRACE(key);
        const auto answer = Answer(std::string(R"({")") + key + R"(":[{"type":2,"refId":0,"ref":50}],"other":[{"type":1}]})");
        rewards().ParseRewardData(*answer, key);
        EXPECT_EQ(ParsedTypes(), std::vector<Type>{Type::Ruby});
    }
    // For nested rewards the caller passes the inner object, not the whole answer. The cast gives
    // null if the value is not an object, hence the assertion before it is dereferenced.
    const auto season = Answer(R"({"prevSeasonRewards":{"rewards":[{"type":1,"refId":0,"ref":9}]}})");
    const auto inner = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*season)["prevSeasonRewards"]);
    ASSERT_TRUE(inner);
    rewards().ParseRewardData(*inner, "rewards");
    EXPECT_EQ(ParsedTypes(), std::vector<Type>{Type::Gold});
    rewards().ParseRewardData(*Answer("{}"), "rewards");
    EXPECT_TRUE(rewards().m_lParseRewardDataList.empty()) << "no array: an empty list";
}

TEST_F(Rewards, ClosingTheRevealMarksTheReceivedCollected) {
    ItemManager& items = ItemManager::GetInst();
    // Named citizen 1 wears suit 201, mask 301 and bot 401.
    Parse(R"([{"type":6,"ref":)" + CitizenJson(63, R"({"citizenNamedId":1})") + R"(},{"type":7,"refId":20102,"ref":1}])");
    // Parsing alone marks nothing. The entries wait in list_Get until NewCollectionAdd turns them
    // into marks.
    EXPECT_FALSE(CharacterManager::GetInst().GetCitizenNamedData(1)->m_isCollect);
    EXPECT_FALSE(items.GetItemData(201)->m_isCollect);
    rewards().NewCollectionAdd();
    EXPECT_TRUE(CharacterManager::GetInst().GetCitizenNamedData(1)->m_isCollect);
    // The first three ids come from what named citizen 1 wears. The last comes from the received
    // serial 20102, whose mark goes to item id 102.
    for (const std::int32_t id : {201, 301, 401, 102}) EXPECT_TRUE(items.GetItemData(id)->m_isCollect) << id;
    EXPECT_FALSE(items.GetItemData(302)->m_isCollect);
    EXPECT_TRUE(rewards().list_Get.empty());
}

TEST_F(Rewards, PackagesAndRankRewardsAreLookedUp) {
    // Checked first, since the comparison below would also hold for two null results.
    ASSERT_NE(rewards().GetRewardPackgeComponent(10002), nullptr);
    EXPECT_EQ(rewards().GetRewardPackgeComponent(10002), rewards().GetRewardPackgeComponent(2)) << "by the item-id rule";
    EXPECT_EQ(rewards().GetRewardPackgeComponent(99), nullptr);
    // "pvp_rank_rewards" ranks 1, 3, 10, 100, 500.
    for (const auto& [rank, bound] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 3}, std::pair{50, 100}, std::pair{100, 100}}) {
        // The row found is the first whose rank is not below the one asked: rank 2 falls to row 3
        // and rank 50 to row 100, while rank 100 still belongs to row 100. Past the last row, 500,
        // the result is null.
        const auto* row = rewards().GetPvPRewardData(rank);
        ASSERT_NE(row, nullptr) << rank;
        EXPECT_EQ(row->m_iRank, bound) << rank;
    }
    EXPECT_EQ(rewards().GetPvPRewardData(501), nullptr);
}
