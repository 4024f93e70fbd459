// The tower's state on the sample bundle: the rank answer (floor ranks by table position, entries
// replaced, the player's own kept when absent), the clear record and shown list with their two
// device files (saved, back after a restart, deleted by ClearData), damaged files loading as
// nothing, and the manager kept across the login that drops the PvP state.
#include "model/InfinityShelterManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameState.h"
#include "data/SampleBundleFixture.h"
#include "data/json/JsonTextParser.h"
#include "model/DeviceManager.h"
#include "model/MapManager.h"
#include "model/PlayerManager.h"
#include "model/PvPManager.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

using Record = InfinityShelterManager::ClearCharacterData;

// The expectation only records a failure, because a gtest ASSERT needs a function returning void.
// The empty object returned for text that is no JSON object lets callers dereference the result at
// once.
std::shared_ptr<TovikJson::JsonObjectCollection> Answer(const std::string& text) {
    auto object = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    EXPECT_TRUE(object) << text;
    return object ? object : std::make_shared<TovikJson::JsonObjectCollection>();
}

// A clear record of that player; its mask's serial is above 2^31.
std::string HighPlayer(int userSrl) {
    // The record is complete because ParseClearCharacterData refuses one that holds only a
    // userSrl. The mask's serial 3000000302 stands for item 302 with experience 300000, so a
    // 32-bit read would show up in the checks.
    return R"({"highPlayer":{"userSrl":)" + std::to_string(userSrl) +
           R"(,"userName":"Vale","mapId":1002,"name":"Ash","sexType":2,"skinColorId":3,"hairId":4,"faceId":5,)"
           R"("jobId":6,"rareType":3,"citizenNamedId":7,"str":8,"dex":9,"luck":10,"con":11,"exp":1200,)"
           R"("itemSuitId":201,"itemMaskId":3000000302,"itemBotId":0}})";
}

class Tower : public SampleBundleFixture {
protected:
    // LoadAll comes before the sign-in, and a fatal failure in it returns from here, so gtest
    // skips the test body instead of running it on half-loaded tables.
    void SetUp() override {
        SampleBundleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        SignIn();
    }
    static void SignIn() { PlayerManager::GetInst().m_strSrl = "7"; }
    static InfinityShelterManager& tower() { return *InfinityShelterManager::Instance(); }
    // The signed-in player's serial starts the file name, as in "/7clearCharacterData.dat", so the
    // 7 here must match the one in SignIn.
    std::string File(const std::string& suffix) const { return DeviceManager::deviceFilePath() + "/7" + suffix + ".dat"; }
    // A new process: every object and instance gone, the same player signed in.
    static void Restart() {
        // The reset takes the signed-in player with it, so signing in has to follow it, and has to
        // precede the next tower() call, which loads that player's files.
        ResetGame();
        SignIn();
    }

    // Declared before m_data, whose initialiser reads its path. Destruction runs in reverse, so
    // the variable is let go while the folder still exists. Both are in place before SetUp runs.
    TempFolder m_dir;
    ScopedEnv m_data{"DUSKHOLLOW_DATA_DIR", m_dir.Path().c_str()};
};

}  // namespace

TEST_F(Tower, RanksBelongToFloorsByTheirTablePosition) {
    EXPECT_EQ(tower().myInfinityRank.rank, 0);
    EXPECT_EQ(tower().myInfinityRank.name, "");
    // Ranks come from the place of a floor in rankTable, counted from 1, and not from the order of
    // the entries. Floor 1012 is first, so A and B both get rank 1, and the player's floor 1009 is
    // second, which gives rank 2.
    ASSERT_TRUE(tower().ParseData(*Answer(
        R"({"maps":{"mapId":1002,"isClear":false,"challengeTime":95,"star":2},)"
        R"("rankTable":[{"mapId":1012},{"mapId":1009},{"mapId":1004}],)"
        R"("top5Ranks":[{"userSrl":1,"mapId":1012,"name":"A","countryCode":82},{"userSrl":2,"mapId":1012,"name":"B","countryCode":1}],)"
        R"("myRank":{"userSrl":7,"mapId":1009,"name":"Me","countryCode":82}})")));
    const auto map = MapManager::GetInst().GetMapData(1002);
    EXPECT_FALSE(map->m_isLock);
    EXPECT_FALSE(map->m_isClear);
    EXPECT_EQ(map->m_iNowChallengeRecord, 95);
    EXPECT_EQ(map->m_iNowStar, 2);
    EXPECT_EQ(tower().rankTable, (std::map<std::int32_t, std::int32_t>{{1012, 1}, {1009, 2}, {1004, 3}}));
    ASSERT_EQ(tower().topRankInfo.size(), 2u);
    EXPECT_EQ(tower().topRankInfo[0].rank, 1);
    EXPECT_EQ(tower().topRankInfo[1].rank, 1);
    EXPECT_EQ(tower().topRankInfo[1].name, "B");
    EXPECT_EQ(tower().myInfinityRank.rank, 2);
    EXPECT_EQ(tower().myInfinityRank.countryCode, 82);

    // Absent table and entries are empty; an absent own entry stays as it was.
    ASSERT_TRUE(tower().ParseData(*Answer("{}")));
    EXPECT_TRUE(tower().rankTable.empty());
    EXPECT_TRUE(tower().topRankInfo.empty());
    EXPECT_EQ(tower().myInfinityRank.rank, 2);
    EXPECT_EQ(tower().myInfinityRank.name, "Me");

    // Both lists are replaced whole: the table now holds 1009 alone, so the entry on 1012 finds no
    // position and gets 0. The countryCode is left out here and reads as 0, so it is optional.
    ASSERT_TRUE(tower().ParseData(*Answer(R"({"rankTable":[{"mapId":1009}],"top5Ranks":[{"userSrl":1,"mapId":1012,"name":"A"}]})")));
    ASSERT_EQ(tower().topRankInfo.size(), 1u);
    EXPECT_EQ(tower().topRankInfo[0].rank, 0) << "a floor missing from the table has no rank";
    EXPECT_EQ(tower().topRankInfo[0].countryCode, 0);

    // Each text breaks a different part: a map without its star, a table row without mapId, a top
    // entry without mapId, and an own rank that is a number. A refused answer logs one error and
    // leaves the earlier top entry standing.
    for (const char* bad : {R"({"maps":{"mapId":1001,"isClear":true,"challengeTime":1},"rankTable":[]})",
                            R"({"rankTable":[{"map":1}]})", R"({"top5Ranks":[{"userSrl":1}]})", R"({"myRank":3})"}) {
        m_errors.clear();
        EXPECT_FALSE(tower().ParseData(*Answer(bad))) << bad;
        EXPECT_EQ(m_errors.size(), 1u) << bad;
        EXPECT_EQ(tower().topRankInfo.size(), 1u) << bad;
    }
    // The first bad answer called map 1001 clear but lacked the star, so the map must not have
    // been touched before the whole entry was read.
    EXPECT_TRUE(MapManager::GetInst().GetMapData(1001)->m_isLock);
}

TEST_F(Tower, ClearRecordsAreSavedWithTheShownListAndBackAfterARestart) {
    ASSERT_TRUE(tower().ParseClearCharacterData(*Answer(HighPlayer(55))));
    const std::shared_ptr<Record> record = tower().clearCharacterData;
    ASSERT_TRUE(record);
    EXPECT_EQ(record->userName, "Vale");
    EXPECT_EQ(record->mapID, 1002);
    EXPECT_EQ(record->characterName, "Ash");
    EXPECT_EQ(record->citizenNamedId, 7);
    EXPECT_EQ(record->exp, 1200);
    EXPECT_EQ(record->itemMaskId, 3000000302LL);
    // The same player again: the record object is refilled, so pointers to it stay valid, while
    // the shown list grows by one entry per accepted answer.
    ASSERT_TRUE(tower().ParseClearCharacterData(*Answer(HighPlayer(55))));
    EXPECT_EQ(tower().clearCharacterData, record) << "the record is reused";
    EXPECT_EQ(tower().shownCharacterList, (std::vector<std::int32_t>{55, 55})) << "duplicates are kept";

    // No record to give: none, and the files stay as saved.
    const std::string savedRecord = TempFolder::ReadAll(File("clearCharacterData"));
    // A null highPlayer is a valid answer and returns true. It empties the record in memory only.
    ASSERT_TRUE(tower().ParseClearCharacterData(*Answer(R"({"highPlayer":null})")));
    EXPECT_FALSE(tower().clearCharacterData);
    EXPECT_EQ(TempFolder::ReadAll(File("clearCharacterData")), savedRecord);
    // A record with missing fields is a failure, and its player 9 must not reach the shown list,
    // which stays at two entries.
    EXPECT_FALSE(tower().ParseClearCharacterData(*Answer(R"({"highPlayer":{"userSrl":9}})")));
    EXPECT_EQ(tower().shownCharacterList.size(), 2u);

    // The record was null in memory just before this, so what comes back can only have been read
    // from the file that the null answer left alone.
    Restart();
    ASSERT_TRUE(tower().clearCharacterData);
    EXPECT_EQ(tower().clearCharacterData->userSrl, 55);
    EXPECT_EQ(tower().clearCharacterData->characterName, "Ash");
    EXPECT_EQ(tower().clearCharacterData->itemMaskId, 3000000302LL);
    EXPECT_EQ(tower().clearCharacterData->con, 11);
    EXPECT_EQ(tower().shownCharacterList, (std::vector<std::int32_t>{55, 55}));

    tower().ClearData();
    EXPECT_FALSE(tower().clearCharacterData);
    EXPECT_TRUE(tower().shownCharacterList.empty());
    EXPECT_FALSE(std::filesystem::exists(File("clearCharacterData")));
    EXPECT_FALSE(std::filesystem::exists(File("shownCharacterList")));
    // Emptied here so that the check below sees the second ClearData alone.
    m_warnings.clear();
    tower().ClearData();  // no files: no error
    EXPECT_TRUE(m_warnings.empty());
    Restart();
    EXPECT_FALSE(tower().clearCharacterData);
    EXPECT_TRUE(tower().shownCharacterList.empty());
}

TEST_F(Tower, DamagedFilesLoadAsNothing) {
    ASSERT_TRUE(tower().ParseClearCharacterData(*Answer(HighPlayer(55))));
    const std::string record = TempFolder::ReadAll(File("clearCharacterData"));
    const std::string list = TempFolder::ReadAll(File("shownCharacterList"));
    std::string longName = record;
    longName[24] = '\x7f';  // the first text's byte count beyond the file
    const std::pair<std::string, std::string> cases[] = {
        {record.substr(0, record.size() - 3), "garbage"},
        {longName, list.substr(0, list.size() - 1)},
        {list, record},  // each of the other's type
    };
    // Both files are damaged in each round, and each must be dropped by itself with one warning,
    // which makes two per round.
    for (const auto& [recordBytes, listBytes] : cases) {
        TempFolder::WriteAll(File("clearCharacterData"), recordBytes);
        TempFolder::WriteAll(File("shownCharacterList"), listBytes);
        // The files must be written before this, because the first tower() call after the restart
        // reads them. The warnings are cleared between the two for the same reason: later, the
        // ones from loading would be lost.
        Restart();
        m_warnings.clear();
        EXPECT_FALSE(tower().clearCharacterData);
        EXPECT_TRUE(tower().shownCharacterList.empty());
        EXPECT_EQ(m_warnings.size(), 2u);
    }
}

TEST_F(Tower, TheLoginKeepsTheTowerAndDropsThePvPState) {
    InfinityShelterManager* kept = &tower();
    // Creates the PvP manager, without which the null check below would prove nothing.
    PvPManager::GetInst().SetSeed(5);
    GameState::DropLoginState();
    // Existing can return null, so it shows whether a manager is there. GetInst returns a
    // reference and could not.
    EXPECT_EQ(InfinityShelterManager::Existing(), kept);
    EXPECT_EQ(PvPManager::Existing(), nullptr);
}
