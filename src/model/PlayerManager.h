#pragma once
// The signed-in player: account, currencies, PvP record, counters, timestamps and one-shot flags.
// One plain instance, created empty by GetInst and dropped by Destroy; every return to the login
// scene drops it, so each login starts from empty state. Callers read the fields directly.
// Texts that are ids (user serial, session id, channel id) are never written to the log.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "model/CharacterManager.h"
#include "model/MissionManager.h"
#include "platform/JsonMap.h"

class PlayerManager : public SingleInstance<PlayerManager> {
public:
    // Cured mutants of one job.
    struct CureListData {
        int job = 0;
        int count = 0;
    };

    // One row of the leaderboard being shown.
    struct TopRankData {
        int m_iRank = 0;
        int m_iValue = 0;
        std::string m_strUserId;    // the game-service player id
        std::string m_strNickName;  // empty when the score carries no name
        int m_iNationCode = 0;      // 0 when the score carries none
    };

    // Login channels (m_iChannelType).
    static constexpr int kChannelGuest = 0;
    static constexpr int kChannelGoogle = 1;
    static constexpr int kChannelGameCenter = 2;

    int GetGold() const { return m_iGold; }
    int GetRuby() const { return m_iRuby; }
    int GetFuel() const { return m_iFuel; }
    int GetBanishPoint() const { return m_iBanishPoint; }
    // Set the value given, without limits or events.
    void SetGold(int gold) { m_iGold = gold; }
    void SetRuby(int ruby) { m_iRuby = ruby; }
    void SetFuel(int fuel) { m_iFuel = fuel; }
    void SetBanishPoint(int banishPoint) { m_iBanishPoint = banishPoint; }

    const std::string& GetNickName() const { return m_strNickName; }

    int ChannelType() const { return m_iChannelType; }
    void ChannelType(int channelType) { m_iChannelType = channelType; }
    const std::string& ChannelId() const { return m_strChannelId; }
    void ChannelId(std::string channelId) { m_strChannelId = std::move(channelId); }
    const std::optional<std::string>& ChannelEmail() const { return m_strChannelEmail; }
    const std::string& UserSrl() const { return m_strSrl; }

    using CharacterList = std::vector<std::shared_ptr<CharacterManager::CharacterOwn>>;

    // Citizens (grade 2) inside the shelter; mutants are not counted.
    int GetCitizenCount() const;
    // Sums over those citizens of their attack points and their full defence points (the scores of
    // the leaderboards "Leaderboard_3" and "Leaderboard_4").
    int GetTotalAp() const;
    int GetTotalDp() const;
    // Reports them to those leaderboards (when signed in to the game services).
    void ReportTotalScores() const;

    // "getClientSync": the required client version and the bundle version to download, each the
    // larger of its plain and its minimum value. False, with an error line and nothing changed,
    // when one of the four numbers is missing or not a number of its width (a text that is no
    // number, a fraction; negative or 2^32 or more for the bundle versions).
    bool ParseAssetBundleVer(const TovikJson::JsonObjectCollection& answer);
    // "user/updateChannel" succeeded: the channel of the request's "channel" [type, id] becomes the
    // player's, and a game-service channel becomes the stored way to log in. The answer is not read.
    // False, with an error line and nothing changed, when the request holds no such pair.
    bool ParseUpdateChannel(const platform::JsonMap& request);
    // Members named by job number, valued by count; each sets the count of its job's row. Names of
    // no row, and members that are not whole numbers, are skipped.
    void SetCureList(const TovikJson::JsonObjectCollection& cureCounts);

    // The login answer ("ret" of "login" and "regist"): the account into this instance, the server
    // time offset and the session, then every block of the player's world to the manager that owns
    // it, in a fixed order (floors before citizens, citizens before their carried items). A
    // "loginToken" in "user" is stored (kLoginTokenSetting); a registration (isRegist) without one
    // empties the stored one. request (the "regist" body; null for "login") is not read. A block
    // or account value that
    // is missing or of another type is a warning naming it and is skipped; the rest still applies.
    // False, with an error line and nothing changed, when "user" (an object), "sessId" (a text) or
    // "shelterFloors" (an array) is missing, or "user" has a CurrencyFault.
    bool ParseLoginData(const TovikJson::JsonObjectCollection& answer, bool isRegist, const platform::JsonMap* request);
    // Why an answer block that sets the account's figures ("user" of the login answer, "onUser"
    // of the "global" block) may not be applied: a negative "gold" or "ruby". Nullopt when none.
    static std::optional<std::string> CurrencyFault(const platform::JsonMap& block);
    // The stored setting "GOLD_LIMITED" back to 0 when the gold is below the game constant
    // "LIMITED_GOLD".
    void GoldLimitCheck() const;

    // Writes the stored login settings for a channel: guest, Google Play Games and Game Center each
    // store the id under their own key and name themselves in "LoginType"; other types write nothing.
    static void StoreLoginSettings(int channelType, const std::string& channelId);
    // Empties every stored way to log in again ("LoginType", the guest, game-service and Game
    // Center ids and the login token): the account was deleted.
    static void ClearLoginSettings();
    // The stored setting of the secret a server may give with an account ("user"."loginToken" of
    // a login answer, as the local stand-in server does): kept beside the login ids, it goes with
    // each login. A server that gives none leaves it empty and the login body as it always was.
    static constexpr std::string_view kLoginTokenSetting = "LoginToken";

    // Fields, in the order the login answer and the "global" block fill them.
    std::vector<CureListData> list_CureList;
    int m_iGold = 0;
    int m_iRuby = 0;
    int m_iFuel = 0;
    int m_iBanishPoint = 0;
    std::string m_strNickName;
    int m_iGuideStep = 0;
    bool m_isGuideClear = false;
    int m_iNationCode = 0;  // -1 when the server has none
    std::string m_strSessionId;
    CharacterList m_lCharacterList;      // inside the shelter: the owner of the records
    CharacterList m_lWaitCharacterList;  // outside, waiting to be taken in
    CharacterList m_lExploreWaitList;    // inside ones back from a run or expedition, queued at the gate
    std::shared_ptr<CharacterManager::CharacterOwn> m_pSelectCharacter;  // chosen in the panels, sent on the run
    std::vector<std::shared_ptr<MissionManager::MissionData>> m_pMissionList;  // the live missions
    int m_iMissionClearCnt = 0;
    int m_iShelterUpgradeCnt = 0;
    int m_iChannelType = kChannelGuest;
    std::string m_strChannelId;
    std::optional<std::string> m_strChannelEmail;  // nothing sets it: "email" goes out as null
    std::string m_strSrl;
    int m_iLastCreateTime = 0;
    int m_iLastDesireTime = 0;
    int m_iLastQuestId = 0;
    int m_iGateHP = 0;
    int m_iPvPWin = 0;
    int m_iPvPLose = 0;
    int m_iPvPBP = 0;
    int m_iProtectTime = 0;
    int m_pvpSearchCnt = 0;
    int m_InfinityTryCnt = 0;
    bool m_isPvPMatch = false;
    bool m_isPvPMatchAlram = false;  // matching has just opened; the lobby shows its alarm
    bool m_isEndExplore = false;
    bool m_isLobbyRandomAdBox = false;
    int m_iLastLobbyRandomAdBoxTs = 0;
    int m_iTodayLobbyAdCnt = 0;
    int m_iLastLobbyAdTs = 0;
    int m_iCreateGoldCount = 0;
    bool m_isSkipAdVideo = false;
    int m_skipAdCount = 0;
    bool m_isSkipAdFoward = false;
    bool m_isShowIgaworksPopup = false;
    std::uint32_t m_iAssetBundleVer = 0;
    int m_iClientVer = 0;
    bool m_isClearTutorial = false;
    bool m_isAllClear = false;
    bool m_isClear = false;
    std::string m_strTempNickName;
    bool m_isLobbySceneRandomEventCheck = false;
    int m_iRandomEventGold = 0;
    bool m_isGetDailyReward = false;
    int m_iLastDailyRewardDay = 0;
    int m_iLevelUpFailCount = 0;
    bool m_isChallengeExplore = false;
    int m_MonsterDefenceSearchCnt = 0;
    int m_MonsterDefenceStage = 0;
    std::vector<TopRankData> m_lTopRankList;
    std::optional<TopRankData> m_pMyRankData;

private:
    int SumOverCitizens(std::int32_t (CharacterManager::*value)(const CharacterManager::CharacterOwn&) const) const;
    friend class SingleInstance<PlayerManager>;
    PlayerManager() = default;
};
