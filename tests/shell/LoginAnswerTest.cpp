// The stand-in server's full login answer, on the sample bundle's tables, fills the whole player
// state through the answer routing before the login scene's handler runs; small answers show the
// parse's own rules.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/SampleBundleFixture.h"
#include "data/SubUtill.h"
#include "data/json/JsonTextParser.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/io/Settings.h"
#include "model/BonusEventManager.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/CollectionEventManager.h"
#include "model/CollectionRewardManager.h"
#include "model/InvasionManager.h"
#include "model/InventoryManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/MarketManager.h"
#include "model/MissionManager.h"
#include "model/MonsterManager.h"
#include "model/PlayerManager.h"
#include "model/RoomManager.h"
#include "model/StorageManager.h"
#include "shell/WebServer.h"
#include "stubserver/LocalPlay.h"
#include "stubserver/StubGameServer.h"
#include "support/FramesUntil.h"
#include "support/RecordingScenes.h"

namespace {

// A login answer is sent through the real request path and its effects are read from the managers
// it fills. The fixture fixes the clock, loads the sample tables, starts the stub server and adds
// a login scene that records its calls. Login() then stamps the server's time into the answer,
// sends the request and runs frames until it has ended. The tables have to be loaded before the
// answer arrives, because it fills in the state of floors, maps, items and sales that the tables
// define.
constexpr std::int64_t kDeviceMs = 1767225600000;  // 2026-01-01, the device's clock

// A file that cannot be opened gives an empty string, so the caller has to check for that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps the order of the list, so comparing the result checks the order as well as the members.
std::vector<std::int32_t> Serials(const PlayerManager::CharacterList& list) {
    std::vector<std::int32_t> serials;
    for (const auto& own : list) serials.push_back(own->m_iId);
    return serials;
}

// Returns the count of the first entry with this m_iSrl, and 0 if there is none.
std::int32_t CountOf(const ItemManager::ItemList& items, std::int64_t srl) {
    for (const auto& item : items)
        if (item->m_iSrl == srl) return item->m_iCount;
    return 0;
}

class LoginAnswerTest : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        engine::WallClock::SetFake(kDeviceMs);
        // LoadAll uses fatal checks that end only LoadAll itself; this wrapper stops SetUp too, so
        // no test runs on half-loaded tables.
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        ASSERT_TRUE(m_server.Start());
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        engine::GameObject::Create("SceneController")->AddComponent<recording::RecordingLogin>(&calls);
    }
    void TearDown() override {
        // The server stops before the base fixture takes down the rest.
        m_server.Stop();
        SampleBundleFixture::TearDown();
    }
    static PlayerManager& player() { return PlayerManager::GetInst(); }

    // Logs in, answered with the text (serverTime set to the server's clock, in ms).
    void Login(const std::string& answer, std::int64_t serverMs) {
        m_server.Answer("auth/login", stubserver::LocalPlay::WithServerTime(answer, serverMs));
        // The Auth type puts "auth/" before "login", which is the path the stub answers above.
        web->StartWebRequest("login", platform::JsonMap(), false, WebServer::Type::Auth);
        ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
    }

    stubserver::StubGameServer m_server;
    WebServer* web = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(LoginAnswerTest, TheFullLoginAnswerFillsThePlayerAndTheWorldBeforeTheLoginHandler) {
    const std::string file = ReadFile(DH_FIXTURES_DIR "/../../tools/stubserver/answers/auth/login.json");
    ASSERT_FALSE(file.empty());
    // The server's clock an hour and 999 ms ahead: the milliseconds are dropped.
    Login(file, kDeviceMs + 3600 * 1000 + 999);
    // The login handler is the scene's single call, so no error dialog came with it.
    EXPECT_EQ(calls, std::vector<std::string>({"Login.LoginComplete"}));
    // The field holds the server's clock minus the device's, in whole seconds: 3600999 ms gives
    // 3600.
    EXPECT_EQ(SubUtill::m_iServerTimeStamp, 3600);

    // Account and currencies, and the stored way to log in again.
    PlayerManager& p = player();
    EXPECT_EQ(p.m_strSessionId, "local-session");
    EXPECT_EQ(p.UserSrl(), "1");
    EXPECT_EQ(p.GetNickName(), "Survivor");
    EXPECT_EQ(p.GetGold(), 12500);
    EXPECT_EQ(p.GetRuby(), 120);
    EXPECT_EQ(p.GetFuel(), 8);
    EXPECT_EQ(p.GetBanishPoint(), 40);
    EXPECT_EQ(p.m_iPvPBP, 1250);
    EXPECT_TRUE(p.m_isPvPMatch);
    EXPECT_TRUE(p.m_isGuideClear);
    EXPECT_TRUE(p.m_isClearTutorial);
    EXPECT_EQ(p.m_iNationCode, 2);
    EXPECT_EQ(p.m_iCreateGoldCount, 3);
    EXPECT_EQ(p.m_skipAdCount, 2);
    EXPECT_EQ(p.m_MonsterDefenceStage, 2);
    EXPECT_TRUE(p.m_isShowIgaworksPopup);
    // The guest login is kept in the settings with its id and the name. A channel that is not
    // stored this way appears in the small answers below.
    EXPECT_EQ(engine::Settings::GetString("LoginType"), "GUEST");
    EXPECT_EQ(engine::Settings::GetString("GuestLoginID"), "local-guest");
    EXPECT_EQ(engine::Settings::GetString("NickName"), "Survivor");

    // Floors, their work slots and the gate.
    RoomManager& rooms = RoomManager::GetInst();
    ASSERT_TRUE(rooms.GetRoomFloorData(2));
    EXPECT_EQ(rooms.GetRoomFloorData(2)->m_iLevel, 3);
    EXPECT_FALSE(rooms.GetRoomFloorData(2)->m_isLock);
    ASSERT_TRUE(rooms.GetRoomFloorData(6));
    EXPECT_TRUE(rooms.GetRoomFloorData(6)->m_isLock);
    // Slots are keyed by their number and hold a citizen; 101 and 102 are also in the character
    // list checked below.
    const auto& slots = rooms.GetRoomFloorData(2)->m_dWorkSlotList;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots.at(1)->m_iId, 101);
    EXPECT_EQ(slots.at(2)->m_iId, 102);
    EXPECT_EQ(p.m_iGateHP, 270);

    // Citizens in each list; the rescued mutant with its owner.
    EXPECT_EQ(Serials(p.m_lCharacterList), std::vector<std::int32_t>({101, 102, 103, 104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(Serials(p.m_lWaitCharacterList), std::vector<std::int32_t>({201, 202}));
    // Citizens 106 and 109 are in the character list too, so being in this one does not take them
    // out of the other.
    EXPECT_EQ(Serials(p.m_lExploreWaitList), std::vector<std::int32_t>({106, 109}));
    const auto returned = CharacterManager::FindCharacter(p.m_lCharacterList, 106);
    ASSERT_TRUE(returned);
    // The rescued 301 is kept in the list of citizen 106, who brought it back, and appears in none
    // of the three lists above.
    EXPECT_EQ(Serials(returned->m_lRescueCharacter), std::vector<std::int32_t>({301}));

    // Maps, challenge rewards and the expedition.
    MapManager& maps = MapManager::GetInst();
    ASSERT_TRUE(maps.GetMapData(1) && maps.GetMapData(3));
    EXPECT_FALSE(maps.GetMapData(1)->m_isLock);
    EXPECT_EQ(maps.GetMapData(1)->m_iNowStar, 3);
    EXPECT_TRUE(maps.GetMapData(3)->m_isLock);
    // Citizen 107 is on the expedition and still counts among the characters above.
    EXPECT_TRUE(maps.IsAutoExploreCharacter(107));

    // Inventory and carried loot, recipes and the collection book.
    InventoryManager& inventory = InventoryManager::GetInst();
    EXPECT_EQ(inventory.m_iNowInventoryLevel, 2);
    EXPECT_EQ(CountOf(inventory.m_lItemInventory, 101), 12);
    EXPECT_EQ(CountOf(inventory.m_lItemInventory, 50202), 1);
    // Carried loot is counted apart from the inventory: citizen 106 has 3 of item 101 while the
    // inventory has 12.
    EXPECT_EQ(CountOf(returned->m_lHaveItem, 101), 3);
    EXPECT_EQ(CountOf(returned->m_lHaveItem, 20301), 1);
    EXPECT_TRUE(ItemManager::GetInst().GetItemData(301)->m_isCollect);
    // An item that the answer does not name as collected keeps its mark off.
    EXPECT_FALSE(ItemManager::GetInst().GetItemData(103)->m_isCollect);
    ASSERT_TRUE(MonsterManager::GetInst().GetMonsterData(11));
    EXPECT_TRUE(MonsterManager::GetInst().GetMonsterData(11)->m_isKill);
    EXPECT_TRUE(CharacterManager::GetInst().GetCitizenNamedData(1)->m_isCollect);

    // Occupations, shop counters, prepare buffs and cure counts.
    ASSERT_TRUE(InvasionManager::GetInst().GetOccupationData(1));
    EXPECT_TRUE(InvasionManager::GetInst().GetOccupationData(1)->m_isClear);
    ASSERT_TRUE(MarketManager::GetInst().GetMarketSaleData(5) && MarketManager::GetInst().GetMarketSaleData(6));
    EXPECT_EQ(MarketManager::GetInst().GetMarketSaleData(5)->m_iNowBuyCnt, 1);
    EXPECT_EQ(MarketManager::GetInst().GetMarketSaleData(6)->m_iFirstViewTs, 1767225600);
    ASSERT_TRUE(BuffManager::GetInst().GetPrepareBuff(1));
    EXPECT_EQ(BuffManager::GetInst().GetPrepareBuff(1)->m_iCount, 2);
    // The list has its full length whatever the answer names, and entries it does not name, such
    // as index 2, stay at 0.
    ASSERT_EQ(p.list_CureList.size(), 15u);
    EXPECT_EQ(p.list_CureList[3].count, 2);
    EXPECT_EQ(p.list_CureList[1].count, 1);
    EXPECT_EQ(p.list_CureList[2].count, 0);

    // Missions.
    ASSERT_EQ(p.m_pMissionList.size(), 3u);
    EXPECT_EQ(p.m_pMissionList[0]->m_iId, 1);
    EXPECT_EQ(p.m_pMissionList[0]->m_iProgress, 1200);
    EXPECT_EQ(p.m_pMissionList[2]->m_iId, 4);
    EXPECT_EQ(MissionManager::GetInst().m_iLastFreeMissionChangeTs, 1767225600);

    // Bonus and collection events, the citizen book's claims, and the mail count of "global".
    const auto production = BonusEventManager::Instance()->FindEventItem(BonusEventType::PRODUCTION_COIN);
    ASSERT_TRUE(production);
    EXPECT_FLOAT_EQ(production->value, 1.5f);
    // The two events looked up by type are part of a list of three.
    EXPECT_EQ(BonusEventManager::Instance()->list_EventItem.size(), 3u);
    const auto fuel = BonusEventManager::Instance()->FindEventItem(BonusEventType::FUEL_RARE);
    ASSERT_TRUE(fuel);
    EXPECT_FLOAT_EQ(fuel->value, 1.5f);
    const auto* drive = CollectionEventManager::Instance().FindEvent(1);
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->title, "Coin drive");
    EXPECT_EQ(drive->currentCount, 1);
    EXPECT_TRUE(CollectionRewardManager::Instance().IsCharacterRewarded(1, 1));
    EXPECT_EQ(StorageManager::GetInst().m_iNowStorageCount, 3);
    // The old count is still 0 after this first answer, so the 3 mails above differ from it.
    EXPECT_EQ(StorageManager::GetInst().m_iOldStorageCount, 0);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_warnings.empty()) << m_warnings.front();
}

TEST_F(LoginAnswerTest, SmallAnswersKeepTheParsesOwnRules) {
    // Each row pairs the "ret" of an answer with a check run after it has been applied. In the
    // first row stage 2 follows 4 and wins by its position, not by its size; an empty list gives
    // stage 1.
    const struct {
        const char* name;
        const char* ret;
        std::function<void()> check;
    } cases[] = {
        {"the last defence stage wins", R"({"monsterDefenceStage":[{"stageId":4},{"stageId":2}]})",
         [] { EXPECT_EQ(player().m_MonsterDefenceStage, 2); }},
        {"an empty list of stages", R"({"monsterDefenceStage":[]})",
         [] { EXPECT_EQ(player().m_MonsterDefenceStage, 1); }},
        {"only the first cure list counts", R"({"cureMutation":[{"cureList":{"3":5}},{"cureList":{"4":1}}]})",
         [] {
             // The first cure list sets index 3 to 5. The second names index 4, which stays 0
             // because that list is not read.
             EXPECT_EQ(player().list_CureList[3].count, 5);
             EXPECT_EQ(player().list_CureList[4].count, 0);
         }},
        {"a null nation code is -1", R"({"user":{"countryCode":null}})", [] { EXPECT_EQ(player().m_iNationCode, -1); }},
        {"another channel stores no way to log in, but the name",
         R"({"user":{"channelType":5,"channelRefId":"x","name":"Ann"}})",
         [] {
             // This holds because the settings are emptied before each case; a login type left by
             // an earlier one would break it.
             EXPECT_FALSE(engine::Settings::HasKey("LoginType"));
             EXPECT_EQ(engine::Settings::GetString("NickName"), "Ann");
         }},
        {"loot of a citizen who is not inside is dropped",
         R"({"characters":[],"items":[{"characterSrl":0,"itemId":30012,"cnt":2},{"characterSrl":7,"itemId":101,"cnt":1}]})",
         [] {
             // Serial 0 stands for the shelter's own inventory, so its 2 items are kept. Serial 7
             // matches nobody in the empty character list, and its loot goes neither to a citizen
             // nor to the inventory, which ends with one entry.
             EXPECT_EQ(CountOf(InventoryManager::GetInst().m_lItemInventory, 30012), 2);
             EXPECT_EQ(InventoryManager::GetInst().m_lItemInventory.size(), 1u);
         }},
        {"the device clock an hour fast", R"({})", [] { EXPECT_EQ(SubUtill::m_iServerTimeStamp, -3600); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset clears the game's state, so the clock, the tables and the server's address are
        // all set again before the next login.
        ResetGame();
        engine::WallClock::SetFake(kDeviceMs);
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        engine::Settings::DeleteAll();
        // Taken anew, since the pointer from SetUp belongs to the game before the reset.
        web = WebServer::Instance();
        web->SetServerDomain(m_server.BaseUrl());
        // The members without which a login answer is refused, where the case leaves them out.
        std::string ret = c.ret;
        for (const char* required : {R"("user":{})", R"("sessId":"s")", R"("shelterFloors":[])"}) {
            // The key is cut at the first colon and keeps its quotes, so "user" with its quotes
            // cannot match part of a longer name.
            const std::string key = std::string(required).substr(0, std::string(required).find(':'));
            // Inserted right after the opening brace. An empty "{}" has length 2 and takes no
            // comma: it becomes {"user":{}}, then {"sessId":"s","user":{}}, and the floors go in
            // front last. A case that brings its own "user" keeps it.
            if (ret.find(key) == std::string::npos) ret.insert(1, std::string(required) + (ret.size() > 2 ? "," : ""));
        }
        // The server's clock is an hour behind the device's in each case, which gives the -3600
        // that the last row checks.
        Login(R"({"ret":)" + ret + "}", kDeviceMs - 3600 * 1000);
        c.check();
    }
    // The full answer above leaves no warning, while these short ones do, so the warnings do work.
    EXPECT_FALSE(m_warnings.empty()) << "the keys these answers lack are named";
}
