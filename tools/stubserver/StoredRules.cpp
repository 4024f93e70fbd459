#include "stubserver/StoredRules.h"

#include <iterator>

#include "stubserver/AccountAnswers.h"
#include "stubserver/AdAnswers.h"
#include "stubserver/BattleAnswers.h"
#include "stubserver/CharacterAnswers.h"
#include "stubserver/CollectionAnswers.h"
#include "stubserver/ItemShopAnswers.h"
#include "stubserver/LeaderBoardAnswers.h"
#include "stubserver/LinkAnswers.h"
#include "stubserver/LobbyRewardAnswers.h"
#include "stubserver/MailAnswers.h"
#include "stubserver/MapAnswers.h"
#include "stubserver/MarketAnswers.h"
#include "stubserver/LocalShelter.h"
#include "stubserver/MissionEventAnswers.h"
#include "stubserver/RunAnswers.h"
#include "stubserver/TowerAnswers.h"

namespace stubserver {

using stored::Json;

const std::vector<StoredRules::Path>& StoredRules::All() {
    static const std::vector<Path> paths = [] {
        std::vector<Path> p = {
            {"play/user/updateCountryCode",
             [](StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t) { return AccountAnswers::CountryCode(a, body); }},
            {"play/mission/progress",
             [](StoredAccount& a, const ShelterTables&, const Json& body, std::int64_t) {
                 return AccountAnswers::MissionProgress(a, body);
             }},
        };
        for (const std::string_view path : LocalShelter::kPaths)
            p.push_back({"play/shelterFloor/" + std::string(path), ShelterAnswers::RuleOf(path)});
        const Path more[] = {
            {"play/explore/start", &RunAnswers::Start},
            {"play/explore/exit", &RunAnswers::Exit},
            {"play/explore/resurrection", &RunAnswers::Resurrection},
            {"play/character/reportExplore", &RunAnswers::HandIn},
            {"play/item/decompose", &ItemShopAnswers::Decompose},
            {"play/lobby/createFuels", &ItemShopAnswers::Fuels},
            {"play/item/sells", &ItemShopAnswers::Sells},
            {"play/lobby/levelupItem", &ItemShopAnswers::LevelUp},
            {"play/lobby/upgradeItem", &ItemShopAnswers::GradeUp},
            {"play/lobby/upgradeInventory", &ItemShopAnswers::InventoryUp},
            {"play/lobby/buyMarketSale", &MarketAnswers::Buy},
            {"play/mission/change", &MissionEventAnswers::MissionChange},
            {"play/mission/updates", &MissionEventAnswers::MissionUpdates},
            {"play/user/updateTutorialProcType", &MissionEventAnswers::Tutorial},
            {"play/lobby/rewardRandomEvent", &MissionEventAnswers::RandomEvent},
            {"play/shelterFloor/repairGateHp", &MissionEventAnswers::RepairGate},
            {"play/character/convertInside", &CharacterAnswers::ConvertInside},
            {"play/character/remove", &CharacterAnswers::Remove},
            {"play/character/cureRp", &CharacterAnswers::CureRp},
            {"play/character/cureAllRp", &CharacterAnswers::CureAllRp},
            {"play/character/updateName", &CharacterAnswers::UpdateName},
            {"play/character/desireReset", &CharacterAnswers::DesireReset},
            {"play/character/desireSets", &CharacterAnswers::DesireSets},
            {"play/character/desireIncrs", &CharacterAnswers::DesireIncrs},
            {"play/character/lvUpByGold", &CharacterAnswers::LevelUpByGold},
            {"play/character/equipItem", &CharacterAnswers::EquipItem},
            {"play/character/skinChange", &CharacterAnswers::SkinChange},
        };
        p.insert(p.end(), std::begin(more), std::end(more));
        for (const auto& [key, rule] : MapAnswers::kRules) p.push_back({std::string(key), rule});
        const Path linked[] = {
            {"play/user/setIdPw", nullptr, &LinkAnswers::SetIdPw},
            {"play/user/findAccount", nullptr, &LinkAnswers::FindAccount, nullptr, true},
            {"play/user/changeAccount", nullptr, &LinkAnswers::ChangeAccount, nullptr, true},
            {"play/user/getNameByChannel", nullptr, &LinkAnswers::NameByChannel},
            {"play/user/updateChannel", nullptr, &LinkAnswers::UpdateChannel},
            {"play/event/promoDhOpenWithTovik", &LinkAnswers::Promo},
            {"play/pvp/match", nullptr, nullptr, &BattleAnswers::Match},
            {"play/pvp/battleStart", nullptr, nullptr, &BattleAnswers::RaidStart},
            {"play/pvp/battleEnd", nullptr, nullptr, &BattleAnswers::RaidEnd},
            {"play/pvp/getWeeklyRank", nullptr, nullptr, &BattleAnswers::WeeklyRank},
            {"play/occupation/captureStart", &BattleAnswers::InvasionStart},
            {"play/occupation/captureEnd", &BattleAnswers::InvasionEnd},
            {"play/infinityExplore/getInfinityRank", nullptr, nullptr, &TowerAnswers::Rank},
            {"play/infinityExplore/getHighFloorPlayer", nullptr, nullptr, &TowerAnswers::ClearUser},
            {"play/monsterDefence/start", nullptr, nullptr, &BattleAnswers::DefenceStart},
            {"play/monsterDefence/exit", nullptr, nullptr, &BattleAnswers::DefenceExit},
        };
        p.insert(p.end(), std::begin(linked), std::end(linked));
        const Path mail[] = {
            {"play/post/gets", nullptr, nullptr, &MailAnswers::Gets},
            {"play/post/reward", nullptr, nullptr, &MailAnswers::Reward},
            {"play/post/removes", nullptr, nullptr, &MailAnswers::Removes},
            {"play/lobby/rePayment", nullptr, nullptr, &MarketAnswers::RePayment},
            {"play/lobby/refreshRandomAdTs", &AdAnswers::RefreshRandomAd},
            {"play/lobby/rewardAd", &AdAnswers::RewardAd},
            {"play/lobby/skipAd", &AdAnswers::SkipAd},
            {"play/lobby/rewardAdPick", &AdAnswers::RewardAdPick},
            {"play/lobby/rewardTutorial", nullptr, nullptr, &LobbyRewardAnswers::Tutorial},
            {"play/lobby/rewardChallenge", nullptr, nullptr, &LobbyRewardAnswers::Challenge},
            {"play/lobby/rewardBanish", nullptr, nullptr, &LobbyRewardAnswers::Banish},
        };
        p.insert(p.end(), std::begin(mail), std::end(mail));
        const Path collections[] = {
            {"play/lobby/rewardCollection", nullptr, nullptr, &CollectionAnswers::RewardCollection},
            {"play/lobby/rewardAdCollection", nullptr, nullptr, &CollectionAnswers::RewardAdCollection},
            {"play/lobby/rewardCharacter", nullptr, nullptr, &CollectionAnswers::RewardCharacter},
            {"play/lobby/rewardSetCharacter", nullptr, nullptr, &CollectionAnswers::RewardSetCharacter},
        };
        p.insert(p.end(), std::begin(collections), std::end(collections));
        p.push_back({"play/leaderBoard/getTopRank", nullptr, nullptr, &LeaderBoardAnswers::TopRank});
        return p;
    }();
    return paths;
}

}  // namespace stubserver
