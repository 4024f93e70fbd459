// The citizen record: reading and writing its JSON object (with and without worn items), the
// update of a cured mutant, carried loot, and wearing items over worn ones.
#include <gtest/gtest.h>

#include <string>

#include "data/SampleBundleFixture.h"
#include "data/json/JsonTextParser.h"
#include "model/CharacterManager.h"
#include "model/InventoryManager.h"
#include "platform/JsonWriter.h"

namespace {

using Own = CharacterManager::CharacterOwn;

// A serial carries the experience above its last four digits: 300000 x 10000 + 302. A serial cut
// to 32 bits anywhere on the way would lose both parts.
constexpr std::int64_t kBigMask = 3000000302LL;  // mask 302 with experience 300000: above 2^31

// A whole citizen object; extra is spliced in before the closing brace.
std::string Citizen(const std::string& extra = "") {
    // The extra text must bring its own leading comma, since it follows the last key directly. The
    // room fields are set to non-zero values on purpose, so that a test can tell whether they are
    // written back.
    return R"({"srl":41,"ownerSrl":0,"name":"Mira","rareType":2,"sexType":2,"skinColorId":3,"hairId":5,"faceId":6,)"
           R"("jobId":4,"grade":2,"con":3,"dex":1,"str":5,"luck":2,"pollutionLevel":0,"cureCnt":0,"exp":250,"hp":80,)"
           R"("rp":30,"shelterFloorId":2,"shelterRoomSlot":1,"shelterRoomTaskStartTs":1700000000,"itemRecipeId":0,)"
           R"("isInside":true,"isExplore":false,"desireId":2,"desireCnt":1,"lastExploreMapId":1,"citizenNamedId":7)" +
           extra + "}";
}

std::shared_ptr<TovikJson::JsonObjectCollection> Parse(const std::string& text) {
    auto object = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    EXPECT_TRUE(object) << text;
    return object;
}

std::shared_ptr<Own> ReadCitizen(const std::string& text) { return CharacterManager::CreateCharacterOwn(*Parse(text)); }

std::string Write(const Own& own) { return platform::JsonWriter::Write(platform::JsonValue(own.ExportDictionary())); }

// Keeps the list's order, which several tests compare.
std::vector<std::int64_t> Serials(const ItemManager::ItemList& list) {
    std::vector<std::int64_t> serials;
    for (const auto& item : list) serials.push_back(item->m_iSrl);
    return serials;
}

class Citizens : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
    }
    // A reference to the live inventory, so that a test can empty it.
    static ItemManager::ItemList& inventory() { return InventoryManager::GetInst().m_lItemInventory; }
    // A serial without a stack counts as 0, so a stack that was removed and one that never existed
    // look alike.
    static std::int32_t CountOf(std::int64_t srl) {
        const auto stack = InventoryManager::GetInst().GetItem(srl);
        return stack ? stack->m_iCount : 0;
    }
};

}  // namespace

TEST_F(Citizens, ReadAndWrittenBackWithWornItems) {
    // The three keys become list entries in the order suit, mask, bot. The getters then find them
    // by type: 2 is the suit, 3 the mask and 4 the bot.
    const auto own = ReadCitizen(Citizen(R"(,"itemSuitId":201,"itemMaskId":3000000302,"itemBotId":401)"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->m_iId, 41);
    EXPECT_EQ(own->m_pData->m_strName, "Mira");
    EXPECT_EQ(own->m_pData->m_iSkinColorId, 3);
    EXPECT_EQ(own->m_pData->m_iStr, 5);
    EXPECT_EQ(own->GetExp(), 250);
    EXPECT_EQ(own->m_iSlotStartTime, 1700000000);
    EXPECT_FALSE(own->m_isSlotStart);
    EXPECT_EQ(own->m_iExploreWaitType, 0);
    EXPECT_EQ(own->m_iDesireId, 2);
    EXPECT_EQ(own->m_iNamedId, 7);
    EXPECT_EQ(Serials(own->m_lEquipItem), (std::vector<std::int64_t>{201, kBigMask, 401}));
    ASSERT_TRUE(own->GetEquipItem(3));
    // Taken from the serial itself: 3000000302 / 10000 = 300000.
    EXPECT_EQ(own->GetEquipItem(3)->m_iExp, 300000);
    EXPECT_EQ(own->GetEquipItemData(4)->m_iId, 401);
    EXPECT_TRUE(own->isEquipItem(2));

    own->m_iPlusHp = 15;  // resting: the estimated gain is not written
    own->m_iPlusExp = 9;
    // Written hp and exp stay 80 and 250, not 95 and 259. Floor, slot and task start are written
    // as 0 although 2, 1 and 1700000000 were read. The keys also have a fixed order of their own,
    // unlike the text read.
    EXPECT_EQ(Write(*own),
              R"({"srl":41,"ownerSrl":0,"name":"Mira","rareType":2,"sexType":2,"skinColorId":3,"hairId":5,"jobId":4,)"
              R"("grade":2,"faceId":6,"str":5,"dex":1,"luck":2,"con":3,"pollutionLevel":0,"cureCnt":0,"exp":250,"hp":80,)"
              R"("rp":30,"itemSuitId":201,"itemMaskId":3000000302,"itemBotId":401,"shelterFloorId":0,"shelterRoomSlot":0,)"
              R"("shelterRoomTaskStartTs":0,"itemRecipeId":0,"isInside":true,"isExplore":false,"desireId":2,"desireCnt":1,)"
              R"("lastExploreMapId":1,"citizenNamedId":7})");

    // Goes through the exported dictionary directly, without text in between, so the exported
    // value types must also suit the reader.
    const auto again = CharacterManager::CreateCharacterOwn(own->ExportDictionary());
    ASSERT_TRUE(again);
    EXPECT_EQ(Write(*again), Write(*own)) << "what is written reads back the same";
}

TEST_F(Citizens, WithoutWornItemsNoItemKeys) {
    // A missing key, a 0 and a null all mean that nothing is worn. On writing, the key is then
    // left out rather than set to 0.
    for (const std::string& extra : {std::string(), std::string(R"(,"itemMaskId":0)"), std::string(R"(,"itemSuitId":null)")}) {
        SCOPED_TRACE(extra);
        const auto own = ReadCitizen(Citizen(extra));
        ASSERT_TRUE(own);
        EXPECT_TRUE(own->m_lEquipItem.empty());
        const std::string written = Write(*own);
        EXPECT_EQ(written.find("itemSuitId"), std::string::npos);
        EXPECT_EQ(written.find("itemMaskId"), std::string::npos);
        EXPECT_EQ(written.find("itemBotId"), std::string::npos);
    }
}

TEST_F(Citizens, WornItemsAreWrittenInListOrder) {
    const auto own = ReadCitizen(Citizen());
    ASSERT_TRUE(own);
    // Bot before suit, the reverse of the order in which reading adds them, so the written order
    // can only come from the list.
    own->m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(401, 1));
    own->m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(201, 1));
    const std::string written = Write(*own);
    ASSERT_NE(written.find(R"("itemBotId":401)"), std::string::npos);
    EXPECT_LT(written.find("itemBotId"), written.find("itemSuitId"));
    EXPECT_EQ(written.find("itemMaskId"), std::string::npos);
}

TEST_F(Citizens, AnExplorerAtTheGateQueuesAsStanding) {
    std::string text = Citizen();
    // 17 is the length of "isExplore":false with its quotes, so exactly that pair is replaced.
    text.replace(text.find(R"("isExplore":false)"), 17, R"("isExplore":true)");
    const auto own = ReadCitizen(text);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->m_iExploreWaitType, 1);
}

TEST_F(Citizens, AMalformedObjectMakesNoRecord) {
    struct Case {
        std::string from, to, key;
    };
    // One case for each way a value can be wrong: a required key missing, text for a number, a
    // fraction, a number too large for 32 bits, and an optional item key of the wrong type. The
    // last shows that an item key may be absent but not malformed.
    const Case cases[] = {
        {R"("hp":80,)", "", "hp"},
        {R"("con":3)", R"("con":"three")", "con"},
        {R"("exp":250)", R"("exp":2.5)", "exp"},
        {R"("srl":41)", R"("srl":9999999999)", "srl"},
        {R"("citizenNamedId":7)", R"("citizenNamedId":7,"itemBotId":"bot")", "itemBotId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string text = Citizen();
        text.replace(text.find(c.from), c.from.size(), c.to);
        // Cleared for each case, so that the single error counted below belongs to this text.
        m_errors.clear();
        EXPECT_EQ(ReadCitizen(text), nullptr);
        ASSERT_EQ(m_errors.size(), 1u);
        // The message must name the offending key in quotes, which tells the cases apart.
        EXPECT_NE(m_errors[0].find("\"" + c.key + "\""), std::string::npos) << m_errors[0];
    }
}

TEST_F(Citizens, ACuredMutantKeepsItsIdentityAndLosesWhatItCarried) {
    auto own = ReadCitizen(Citizen(R"(,"itemMaskId":301)"));
    ASSERT_TRUE(own);
    // Loot, a rescued character, a started slot and a wait type are set so that the update has
    // something to clear.
    own->AddHaveItem(101, 2);
    own->m_lRescueCharacter.push_back(std::make_shared<Own>());
    own->m_isSlotStart = true;
    own->m_iExploreWaitType = 2;
    // The update has no serial, name, looks or experience, so these must come from the old record.
    // Its mask of 0 takes off mask 301, and the worn list becomes suit 202 and bot 401.
    const auto update = Parse(R"({"rareType":3,"grade":2,"con":4,"dex":4,"str":4,"luck":4,"hp":90,"rp":40,)"
                              R"("itemSuitId":202,"itemMaskId":0,"itemBotId":401})");
    ASSERT_TRUE(CharacterManager::UpdateCharacterOwn(*own, *update));
    EXPECT_EQ(own->m_iId, 41);
    EXPECT_EQ(own->m_pData->m_strName, "Mira");
    EXPECT_EQ(own->m_pData->m_iSkinColorId, 3);
    EXPECT_EQ(own->GetExp(), 250);
    EXPECT_EQ(own->m_pData->m_iRareType, 3);
    EXPECT_EQ(own->m_pData->m_iLuck, 4);
    EXPECT_EQ(own->m_iHp, 90);
    // The start time was 1700000000 when read, so 0 here is the update's doing.
    EXPECT_EQ(own->m_iSlotStartTime, 0);
    EXPECT_FALSE(own->m_isSlotStart);
    EXPECT_EQ(own->m_iExploreWaitType, 0);
    EXPECT_EQ(Serials(own->m_lEquipItem), (std::vector<std::int64_t>{202, 401}));
    EXPECT_TRUE(own->m_lHaveItem.empty());
    EXPECT_TRUE(own->m_lRescueCharacter.empty());

    // Has all the keys of the full update except itemMaskId and itemBotId. A whole record may
    // leave those out, but an update may not.
    const auto partial = Parse(R"({"rareType":1,"grade":1,"con":1,"dex":1,"str":1,"luck":1,"hp":1,"rp":1,"itemSuitId":0})");
    EXPECT_FALSE(CharacterManager::UpdateCharacterOwn(*own, *partial));
    // The valid rareType of 1 came in the same object, so still finding 3 shows that nothing is
    // applied before the whole update has been read.
    EXPECT_EQ(own->m_pData->m_iRareType, 3) << "a malformed update changes nothing";
    EXPECT_EQ(own->m_lEquipItem.size(), 2u);
}

TEST_F(Citizens, CarriedLootStacksBySerial) {
    const auto own = ReadCitizen(Citizen());
    ASSERT_TRUE(own);
    own->AddHaveItem(kBigMask, 1);
    own->AddHaveItem(101, 2);
    // The second add finds the stack by its full serial and raises it to 1 + 2 = 3. The stack
    // keeps its place ahead of 101.
    own->AddHaveItem(kBigMask, 2);
    EXPECT_EQ(Serials(own->m_lHaveItem), (std::vector<std::int64_t>{kBigMask, 101}));
    EXPECT_EQ(own->m_lHaveItem[0]->m_iCount, 3);
}

TEST_F(Citizens, EquippingOverAWornItem) {
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back);
        // The inventory outlives each pass of the loop, so counts from the first would spoil the
        // second.
        inventory().clear();
        const auto own = ReadCitizen(Citizen(R"(,"itemMaskId":301,"itemSuitId":201)"));
        ASSERT_TRUE(own);
        InventoryManager::GetInst().AddItems(kBigMask, 1);
        // Two spare masks of the kind already worn make the difference visible: 3 when the old one
        // is returned, 2 when it is not.
        InventoryManager::GetInst().AddItems(301, 2);

        // Both masks are of type 3, so the new one takes the place of 301. The old entry is
        // removed and the new one added at the end, which leaves suit 201 first.
        CharacterManager::EquipItem(*own, kBigMask, back);
        EXPECT_EQ(Serials(own->m_lEquipItem), (std::vector<std::int64_t>{201, kBigMask})) << "the new mask last";
        EXPECT_EQ(CountOf(kBigMask), 0) << "its stack left the inventory";
        EXPECT_EQ(CountOf(301), back ? 3 : 2) << "the old mask back in the inventory, or gone";

        // Removing a type that is not worn changes nothing, even when the item is asked back.
        CharacterManager::RemoveEquipItemByType(*own, 4, true);  // no bot worn
        EXPECT_EQ(own->m_lEquipItem.size(), 2u);
        CharacterManager::RemoveEquipItemByType(*own, 2, back);
        EXPECT_EQ(Serials(own->m_lEquipItem), (std::vector<std::int64_t>{kBigMask}));
        // The inventory held no suit 201 before, so a returned one starts a new stack of 1.
        EXPECT_EQ(CountOf(201), back ? 1 : 0);
    }
}
