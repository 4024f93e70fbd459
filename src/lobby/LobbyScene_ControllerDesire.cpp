// Wishes for citizens, handed out by the one-second tick.
#include <string>
#include <utility>
#include <vector>

#include "data/GlobalManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "data/json/JsonRead.h"
#include "platform/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/CharacterManager.h"
#include "model/PlayerManager.h"
#include "shell/WebServer.h"

namespace {

using Given = std::vector<std::pair<std::int32_t, std::int32_t>>;  // serial, desire id

// The wishes of a refused request leave the citizens that still hold them, and their marks go.
void TakeBack(const Given& given) {
    const PlayerManager& player = PlayerManager::GetInst();
    const LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    // The pairs are matched against the current lists, because the answer may come long after the
    // wishes were handed out.
    for (const auto& [srl, desire] : given) {
        const auto own = CharacterManager::FindCharacter(player.m_lCharacterList, srl);
        // Only a wish that still equals the one sent is cleared. A citizen who has since left the
        // list, or who holds another wish by now, is skipped, so a late refusal can't wipe newer
        // state.
        if (!own || own->m_iDesireId != desire) continue;
        own->m_iDesireId = 0;
        own->m_iDesireCnt = 0;
        // The wish is already cleared at this point, so a missing lobby or figure only means there
        // is no mark to hide.
        const LobbyScene_CharacterUnit* figure = lobby ? lobby->GetCharacterUnitByCharOwn(*own) : nullptr;
        if (engine::GameObject* mark = figure ? figure->m_pDesireIcon.Get() : nullptr) mark->SetActive(false);
    }
    engine::Log::Warning("character/desireSets was refused: " + std::to_string(given.size()) + " wishes taken back");
}

}  // namespace

// Works in rounds: each elapsed interval hands out a random number of wishes up to a cap. The
// wishes are set on the citizens at once and sent afterwards in one request, which undoes them if
// it fails.
void LobbyScene_Controller::DesireTimeCheck() {
    PlayerManager& player = PlayerManager::GetInst();
    const CharacterManager& characters = CharacterManager::GetInst();
    const GlobalManager& globals = GlobalManager::GetInst();
    // Widened before the multiplication, so the product can't overflow 32 bits.
    const std::int64_t interval = static_cast<std::int64_t>(globals.GetConstValue_Int("DESIRE_INTERVAL")) * 60;
    // A zero or negative interval turns the hand-outs off; the loop below relies on a clock that
    // moves forward.
    if (interval <= 0) return;
    const std::int32_t range = globals.GetConstValue_Int("DESIRE_EVENT_CITIZEN_RANGE");
    const std::int32_t rate = globals.GetConstValue_Int("DESIRE_MAX_CITIZEN_RATE_PER");
    const std::int64_t now = SubUtill::GetServerTime();
    const auto& list = player.m_lCharacterList;
    const auto& desires = characters.m_lHappinessDesire;

    // Gathers the wishes of all rounds, so catching up after a long pause still costs a single
    // request.
    platform::JsonMap idPerSrl;
    for (int handOut = 1; handOut <= kMaxDesireHandOuts && now - player.m_iLastDesireTime > interval; ++handOut) {
        // Advancing by one interval keeps the remainder: with an interval of 600 and 1500 seconds
        // passed, two rounds run and 300 seconds carry over. The last permitted round jumps to now
        // instead, which drops any backlog beyond the limit.
        player.m_iLastDesireTime = handOut == kMaxDesireHandOuts ? static_cast<std::int32_t>(now)
                                                                 : static_cast<std::int32_t>(player.m_iLastDesireTime + interval);
        // The share is taken of the whole list, whatever the grade, and the added 1 lets even a
        // tiny list hold a wish. A rate of 10 with 25 characters gives 3.5, cut to 3.
        const auto cap = static_cast<std::int32_t>(static_cast<float>(rate) / 100.0f * static_cast<float>(list.size()) + 1.0f);
        const std::int32_t want = engine::Random::Range(1, range + 1);
        std::int32_t holding = 0;
        // Counted anew in each round, so wishes given in earlier rounds use up the cap too.
        for (const auto& own : list)
            if (own && own->m_pData && own->m_pData->m_iGrade == CharacterManager::kGradeCitizen && own->m_iDesireId != 0) ++holding;

        for (std::int32_t made = 0; made < want && holding < cap; ++made, ++holding) {
            // Every allowed pair of a citizen without a wish (not waiting outside) and a desire row.
            std::vector<std::pair<const std::shared_ptr<CharacterManager::CharacterOwn>*, const CharacterManager::HappinessDesire*>> pairs;
            // Rebuilt for each wish, since the citizen just served must drop out. The pairs point
            // into both lists, so neither may be resized before the pick is used.
            for (const auto& own : list) {
                if (!own || !own->m_pData || own->m_pData->m_iGrade != CharacterManager::kGradeCitizen || own->m_iDesireId != 0)
                    continue;
                if (CharacterManager::FindCharacter(player.m_lWaitCharacterList, own->m_iId)) continue;
                // A citizen at the top level has no level left to gain, so level-up wishes are
                // kept from it.
                const bool top = characters.IsMaxLevel(own->m_iExp);
                for (const auto& desire : desires)
                    if (!(top && desire.m_eDesireType == CharacterManager::DesireType::eLevelUp)) pairs.emplace_back(&own, &desire);
            }
            if (pairs.empty()) break;
            // The draw is even over pairs, not over citizens. With four rows, one of them
            // eLevelUp, an ordinary citizen has four chances against three for one at the top
            // level.
            const auto& [own, desire] = pairs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pairs.size())))];
            (*own)->m_iDesireId = desire->m_iId;
            idPerSrl.Set(std::to_string((*own)->m_iId), desire->m_iId);
            const LobbyScene_CharacterUnit* figure = GetCharacterUnitByCharOwn(**own);
            if (engine::GameObject* mark = figure ? figure->m_pDesireIcon.Get() : nullptr) mark->SetActive(true);
        }
    }
    if (!idPerSrl.Empty()) WebRequestCreateDesire(idPerSrl);
}

void LobbyScene_Controller::WebRequestCreateDesire(const platform::JsonMap& idPerSrl) {
    Given given;
    for (const auto& entry : idPerSrl) {
        // The serials became text keys when the map was filled and are parsed back here for a
        // possible undo.
        const auto srl = platform::Invariant::ParseInt32(entry.first.View());
        const auto desire = TovikJson::JsonRead::ToInt(entry.second);
        if (srl && desire) given.emplace_back(*srl, *desire);
    }
    platform::JsonMap body;
    body.Set("idPerSrl", idPerSrl);
    // Refused or lost: the server holds none of these wishes, so the client shows none of them.
    WebServer::Instance()->StartWebRequest("character/desireSets", body, false, WebServer::Type::Play,
                                           [given = std::move(given)](bool answered) {
                                               if (!answered) TakeBack(given);
                                           });
}
