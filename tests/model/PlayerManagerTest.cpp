// The player model: a fresh instance per login, the version answer, the channel change with its
// stored login settings, and the cure counts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>

#include "data/json/JsonTextParser.h"
#include "engine/EngineFixture.h"
#include "engine/io/Settings.h"
#include "model/PlayerManager.h"
#include "platform/JsonList.h"
#include "support/TempFolder.h"

namespace {

// Parses a literal and narrows it to a JSON object. Text that parses to something else gives null
// and records a failure without stopping the test, so callers that dereference the result at once
// rely on their literal being an object; the test that reads a file asserts the pointer first.
std::shared_ptr<TovikJson::JsonObjectCollection> Object(const std::string& text) {
    auto object = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    EXPECT_TRUE(object) << text;
    return object;
}

// Builds the request {"channel":[type, id]}, where the position alone tells the two apart: type
// first, id second. Both are taken as JsonValue rather than int and text so the tests can also
// pass wrong kinds, such as null or 1.5.
platform::JsonMap ChannelRequest(platform::JsonValue type, platform::JsonValue id) {
    platform::JsonList channel;
    channel.Add(std::move(type));
    channel.Add(std::move(id));
    platform::JsonMap request;
    request.Set("channel", channel);
    return request;
}

// Gives each test the player instance and a settings file of its own. The raw pointer is only good
// until PlayerManager::Destroy; a test that calls it has to fetch the instance again through
// GetInst.
class Player : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        player = &PlayerManager::GetInst();
    }
    // Points the settings at the test's temporary folder. The folder is a member, so it exists
    // before SetUp runs and can already be asked for here.
    std::filesystem::path SettingsFile() const override { return m_dir / "settings.json"; }
    // Searches each captured line whatever its log type, so a negative check covers plain messages
    // as well as errors.
    bool Logged(const std::string& text) const {
        for (const auto& line : logged) {
            if (line.message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TempFolder m_dir;
    PlayerManager* player = nullptr;
};

}  // namespace

TEST_F(Player, EachInstanceStartsEmptyAndSettersTakeAnyValue) {
    EXPECT_EQ(&PlayerManager::GetInst(), player);
    // Negative and largest int values go in to show that the setters neither clamp nor reject.
    player->SetGold(-5);
    player->SetRuby(std::numeric_limits<int>::max());
    player->SetFuel(3);
    player->SetBanishPoint(9);
    player->m_lTopRankList.push_back({});
    player->m_strSessionId = "s";
    player->m_lCharacterList.push_back(std::make_shared<CharacterManager::CharacterOwn>());
    player->m_pSelectCharacter = player->m_lCharacterList.back();
    player->m_pMissionList.push_back(std::make_shared<MissionManager::MissionData>());
    EXPECT_EQ(player->GetGold(), -5);
    EXPECT_EQ(player->GetRuby(), std::numeric_limits<int>::max());
    EXPECT_EQ(player->GetFuel(), 3);
    EXPECT_EQ(player->GetBanishPoint(), 9);

    PlayerManager::Destroy();
    // The old pointer is stale after Destroy, so the remaining checks read only through the newly
    // fetched instance.
    const PlayerManager* fresh = &PlayerManager::GetInst();
    EXPECT_EQ(fresh->GetGold(), 0);
    EXPECT_EQ(fresh->GetRuby(), 0);
    EXPECT_EQ(fresh->GetBanishPoint(), 0);
    EXPECT_TRUE(fresh->m_lTopRankList.empty());
    EXPECT_TRUE(fresh->m_lCharacterList.empty());
    EXPECT_TRUE(fresh->m_lWaitCharacterList.empty());
    EXPECT_TRUE(fresh->m_lExploreWaitList.empty());
    EXPECT_FALSE(fresh->m_pSelectCharacter);
    EXPECT_TRUE(fresh->m_pMissionList.empty());
    EXPECT_TRUE(fresh->list_CureList.empty());
    EXPECT_TRUE(fresh->m_strSessionId.empty());
    EXPECT_FALSE(fresh->ChannelEmail().has_value());
    EXPECT_FALSE(fresh->m_isShowIgaworksPopup);
}

TEST_F(Player, TheCitizenCountLeavesMutantsAndWaitingCitizensOut) {
    const auto add = [](PlayerManager::CharacterList& list, std::int32_t grade) {
        auto own = std::make_shared<CharacterManager::CharacterOwn>();
        own->m_pData->m_iGrade = grade;
        list.push_back(own);
    };
    // The mutant is added alone first, so a count of 0 proves the grade filter by itself. Two
    // citizens in the main list and one in the waiting list then give 2, not 3 or 4.
    add(player->m_lCharacterList, CharacterManager::kGradeMutant);
    EXPECT_EQ(player->GetCitizenCount(), 0) << "only mutants";
    add(player->m_lCharacterList, CharacterManager::kGradeCitizen);
    add(player->m_lCharacterList, CharacterManager::kGradeCitizen);
    add(player->m_lWaitCharacterList, CharacterManager::kGradeCitizen);
    EXPECT_EQ(player->GetCitizenCount(), 2);
}

TEST_F(Player, ClientSyncTakesTheLargerOfEachVersionPair) {
    struct Case {
        const char* answer;
        int clientVer;
        std::uint32_t bundleVer;
    };
    // The first row takes one number from each side: max(84, 90) = 90 and max(198, 150) = 198. The
    // second has a bundle version of 2^31 + 5, which fits only an unsigned 32-bit field, and a
    // minimum of -1 that must lose to 84. The third shows that numbers sent as text are read and
    // compared as numbers: 85 over 80, 7 over 3.
    const std::vector<Case> cases{
        {R"({"clientVer":84,"assetBundleVer":198,"minClientVer":90,"minAssetBundleVer":150})", 90, 198},
        {R"({"clientVer":84,"assetBundleVer":2147483653,"minClientVer":-1,"minAssetBundleVer":5})", 84, 2147483653u},
        {R"({"clientVer":"85","assetBundleVer":"3","minClientVer":"80","minAssetBundleVer":"7"})", 85, 7},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(player->ParseAssetBundleVer(*Object(c.answer))) << c.answer;
        EXPECT_EQ(player->m_iClientVer, c.clientVer) << c.answer;
        EXPECT_EQ(player->m_iAssetBundleVer, c.bundleVer) << c.answer;
    }
}

TEST_F(Player, TheLocalServersClientSyncAnswerParses) {
    const std::string text = TempFolder::ReadAll(std::string(DH_FIXTURES_DIR) + "/../../tools/stubserver/answers/open/getClientSync.json");
    const auto answer = Object(text);
    ASSERT_TRUE(answer);
    // The versions sit inside "ret", so the parser gets that inner object and not the whole
    // answer. Both casts can give null, hence the assertions before each dereference.
    const auto ret = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>((*answer)["ret"]);
    ASSERT_TRUE(ret);
    ASSERT_TRUE(player->ParseAssetBundleVer(*ret));
    EXPECT_EQ(player->m_iClientVer, 84);
    EXPECT_EQ(player->m_iAssetBundleVer, 198u);
}

TEST_F(Player, AClientSyncWithoutItsFourNumbersChangesNothing) {
    // Sets known values, 84 and 198, that each refused answer below must leave in place.
    ASSERT_TRUE(player->ParseAssetBundleVer(*Object(R"({"clientVer":84,"assetBundleVer":198,"minClientVer":1,"minAssetBundleVer":1})")));
    // One defect per answer: a missing number, a null, a fraction, a negative bundle version, text
    // that is no number, and 4294967296, which is 2^32 and so one more than an unsigned 32-bit
    // field holds.
    for (const char* answer : {R"({"clientVer":84,"assetBundleVer":198,"minClientVer":90})",
                               R"({"clientVer":null,"assetBundleVer":198,"minClientVer":90,"minAssetBundleVer":1})",
                               R"({"clientVer":8.5,"assetBundleVer":198,"minClientVer":90,"minAssetBundleVer":1})",
                               R"({"clientVer":84,"assetBundleVer":-2,"minClientVer":90,"minAssetBundleVer":1})",
                               R"({"clientVer":84,"assetBundleVer":"v2","minClientVer":90,"minAssetBundleVer":1})",
                               R"({"clientVer":84,"assetBundleVer":4294967296,"minClientVer":90,"minAssetBundleVer":1})"}) {
        // Cleared for each answer so the count below means exactly one error per refusal, not a
        // running total.
        logged.clear();
        EXPECT_FALSE(player->ParseAssetBundleVer(*Object(answer))) << answer;
        EXPECT_EQ(player->m_iClientVer, 84) << answer;
        EXPECT_EQ(player->m_iAssetBundleVer, 198u) << answer;
        EXPECT_EQ(Count(engine::LogType::Error), 1) << answer;
    }
}

TEST_F(Player, AChannelChangeStoresHowToLogInNextTime) {
    struct Case {
        int type;
        const char* loginType;   // expected "LoginType"; null: untouched
        const char* idKey;       // where the id goes
    };
    // Types 1 and 2 switch the stored login. Types 0 and 7 are still accepted and kept in the
    // model, but must leave the stored guest login as it was.
    const std::vector<Case> cases{{1, "GOOGLE", "GoogleLoginID"}, {2, "GAMECENTER", "IosLoginId"}, {0, nullptr, nullptr},
                                  {7, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts each case from a stored guest login, so keys written by the case before cannot
        // satisfy or spoil the checks.
        engine::Settings::DeleteAll();
        engine::Settings::SetString("LoginType", "GUEST");
        engine::Settings::SetString("GuestLoginID", "guest-4711");
        ASSERT_TRUE(player->ParseUpdateChannel(ChannelRequest(c.type, "g-998877")));
        EXPECT_EQ(player->ChannelType(), c.type);
        EXPECT_EQ(player->ChannelId(), "g-998877");
        if (c.loginType) {
            EXPECT_EQ(engine::Settings::GetString("LoginType"), c.loginType);
            EXPECT_EQ(engine::Settings::GetString(c.idKey), "g-998877");
            EXPECT_EQ(engine::Settings::GetString("GuestLoginID", "absent"), "");
        } else {
            EXPECT_EQ(engine::Settings::GetString("LoginType"), "GUEST");
            EXPECT_EQ(engine::Settings::GetString("GuestLoginID"), "guest-4711");
            EXPECT_FALSE(engine::Settings::HasKey("GoogleLoginID"));
            EXPECT_FALSE(engine::Settings::HasKey("IosLoginId"));
        }
    }
    // The ids reach the settings file, which only the user may read, and never the log.
    ASSERT_TRUE(engine::Settings::Save());
    struct stat st {};
    ASSERT_EQ(::stat(engine::Settings::Path().c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions; 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The log is not cleared between the cases, so these two checks cover all four channel changes
    // and the save.
    EXPECT_FALSE(Logged("g-998877"));
    EXPECT_FALSE(Logged("guest-4711"));
}

TEST_F(Player, ABrokenChannelRequestChangesNothing) {
    player->ChannelType(0);
    player->ChannelId("guest-1");
    // In order: no channel at all, a null id, a type that is text, and a fractional type. The
    // request added below has a channel that is text instead of a list.
    std::vector<platform::JsonMap> requests{platform::JsonMap(), ChannelRequest(1, nullptr), ChannelRequest("x", "id-5"),
                                            ChannelRequest(1.5, "id-5")};
    platform::JsonMap notAList;
    notAList.Set("channel", "1,id-5");
    requests.push_back(notAList);
    for (const auto& request : requests) {
        logged.clear();
        EXPECT_FALSE(player->ParseUpdateChannel(request));
        EXPECT_EQ(player->ChannelType(), 0);
        EXPECT_EQ(player->ChannelId(), "guest-1");
        EXPECT_FALSE(engine::Settings::HasKey("LoginType"));
        EXPECT_EQ(Count(engine::LogType::Error), 1);
        // The error has to be reported without quoting the id from the refused request.
        EXPECT_FALSE(Logged("id-5"));
    }
}

TEST_F(Player, StoredLoginSettingsByChannel) {
    struct Case {
        int type;
        const char* loginType;
        const char* idKey;
    };
    for (const Case& c : {Case{0, "GUEST", "GuestLoginID"}, Case{1, "GOOGLE", "GoogleLoginID"},
                          Case{2, "GAMECENTER", "IosLoginId"}, Case{5, nullptr, nullptr}}) {
        SCOPED_TRACE(c.type);
        engine::Settings::DeleteAll();
        PlayerManager::StoreLoginSettings(c.type, "id-31");
        if (!c.loginType) {
            EXPECT_FALSE(engine::Settings::HasKey("LoginType"));
            // An unknown type has no expected texts; going on would hand null pointers to the
            // comparisons.
            continue;
        }
        EXPECT_EQ(engine::Settings::GetString("LoginType"), c.loginType);
        EXPECT_EQ(engine::Settings::GetString(c.idKey), "id-31");
    }
}

TEST_F(Player, CureCountsGoToTheRowsOfTheirJobs) {
    for (int job = 0; job < 15; ++job) player->list_CureList.push_back({job, 0});
    // Only "3" and "14" match a row and carry a number. "20" has no row among 0 to 14 and "x" is
    // no job, and both pass silently; "7" has a row but its count is text, which leaves it at 0
    // and gives the single warning.
    player->SetCureList(*Object(R"({"3":5,"20":1,"x":4,"7":"many","14":2})"));
    for (const auto& row : player->list_CureList) {
        const int expected = row.job == 3 ? 5 : row.job == 14 ? 2 : 0;
        EXPECT_EQ(row.count, expected) << row.job;
    }
    EXPECT_EQ(Count(engine::LogType::Warning), 1);  // the count that is not a number

    PlayerManager::Destroy();
    PlayerManager::GetInst().SetCureList(*Object(R"({"3":5})"));  // no rows yet: nothing to set
    EXPECT_TRUE(PlayerManager::GetInst().list_CureList.empty());
}
