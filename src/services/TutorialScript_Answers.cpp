// The tutorial's sandbox answers: what the server would have answered, handed to the path's own
// parser and success handlers.
#include <memory>
#include <string>

#include "data/GlobalManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "data/json/JsonObjectCollection.h"
#include "data/json/JsonTextParser.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/BuffManager.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/MapManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonWriter.h"
#include "services/TutorialScript.h"
#include "shell/AnswerRoutes.h"
#include "shell/WebServer.h"

namespace {

using Citizen = std::shared_ptr<CharacterManager::CharacterOwn>;

LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

// The lobby's selected citizen, or null (logged).
Citizen Selected(std::string_view path) {
    const LobbyScene_Controller* lobby = Lobby();
    // A missing lobby and an empty selection both end as null, so the callers need a single check
    // and have no need to log again.
    Citizen citizen = lobby ? lobby->m_pSelectCharacter : nullptr;
    if (!citizen) engine::Log::Error("tutorial: no citizen is selected for " + std::string(path));
    return citizen;
}

// A one-field request body: Body("srl", 7) gives {"srl":7}.
platform::JsonMap Body(std::string_view key, std::int32_t serial) {
    platform::JsonMap body;
    body.Set(key, serial);
    return body;
}

// Nests an answer under one key: With("character", {"hp":80}) gives {"character":{"hp":80}}.
platform::JsonMap With(std::string_view key, platform::JsonMap inner) {
    platform::JsonMap outer;
    outer.Set(key, std::move(inner));
    return outer;
}

// The id of an entry drawn from the list (the last never drawn) when the item table has it; 0 for
// an empty list or an id the table lacks.
std::int32_t DrawItem(const std::vector<std::int32_t>& ids) {
    // DrawIndex returns 0 for an empty list too, so without this test the line below would read
    // past the end of the vector.
    if (ids.empty()) return 0;
    const std::int32_t id = ids[static_cast<std::size_t>(TutorialScript::DrawIndex(ids.size()))];
    const auto item = ItemManager::GetInst().GetItemData(id);
    // ChangedCitizen takes 0 as "no item in this slot": it looks up no bonuses for it but still
    // writes the 0 into the answer.
    return item ? item->m_iId : 0;
}

}  // namespace

// Runs in a fixed order: the request is filled in, the answer is parsed, a refusal is checked, and
// only then do the success handlers run. All of it happens within this call, so state the handlers
// depend on has to be set before calling Feed.
bool TutorialScript::Feed(std::string_view path, const platform::JsonMap& request, const platform::JsonMap& answer) {
    WebServer::RequestData data;
    data.m_strApi = std::string(path);
    data.m_dData = request;
    const std::string text = platform::JsonWriter::Write(platform::JsonValue(answer));
    // The cast gives null both for text that does not parse and for JSON whose root is not an
    // object, so the one test below covers the two cases.
    data.m_pRecvData = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(text));
    if (!data.m_pRecvData) {
        engine::Log::Error("tutorial: the answer of " + data.m_strApi + " does not read: " + text);
        return false;
    }
    AnswerRoutes::Parse(data);
    // Parse reports a refusal through this field, so it has to be read between Parse and Succeed;
    // otherwise the success handlers would run for an answer the parser turned down.
    if (!data.m_strRefused.empty()) {
        engine::Log::Error("tutorial: the answer of " + data.m_strApi + " was refused: " + data.m_strRefused);
        return false;
    }
    AnswerRoutes::Succeed(data);
    return true;
}

void TutorialScript::ExploreStartAnswer(TutorialManager&) {
    constexpr std::string_view path = "explore/start";
    const Citizen citizen = Selected(path);
    MapManager& maps = MapManager::GetInst();
    const auto map = maps.GetNowSelectMap();
    // Selected has already logged a missing citizen, so only the missing map is reported here.
    // Nothing has been changed yet, and an early return leaves the play type and the buff
    // selection as they were.
    if (!citizen || !map) {
        if (!map) engine::Log::Error("tutorial: no map is selected for the run");
        return;
    }
    // What the request builder does before sending: the run is a normal one, without prepare buffs.
    maps.selectPlayType = MapManager::kPlayNormal;
    // Buff ids left from an earlier selection would otherwise still be listed when the success
    // handlers run inside Feed.
    BuffManager::GetInst().m_lSelectPrepareBuffIds.clear();
    platform::JsonMap request = Body("characterSrl", citizen->m_iId);
    request.Set("playType", MapManager::kPlayNormal);
    platform::JsonMap character;
    // The HP comes from GetNowHp rather than from the stored m_iHp, so the answer carries the
    // value CharacterManager works out at this moment.
    character.Set("hp", CharacterManager::GetInst().GetNowHp(*citizen));
    character.Set("isExplore", true);
    character.Set("lastExploreMapId", map->m_iId);
    Feed(path, request, With("character", character));
}

void TutorialScript::ReturnAnswer(TutorialManager&) {
    constexpr std::string_view path = "character/reportExplore";
    // The answer is an empty object, which Feed still reads as an object. The citizen is named
    // only by the serial in the request body.
    if (const Citizen citizen = Selected(path)) Feed(path, Body("srl", citizen->m_iId), platform::JsonMap());
}

void TutorialScript::SlotAnswer(TutorialManager&) {
    constexpr std::string_view path = "shelterFloor/entry";
    const Citizen citizen = Selected(path);
    const LobbyScene_Controller* lobby = Lobby();
    const LobbyScene_Room* room = lobby ? lobby->m_pSelectRoom.Get() : nullptr;
    const RoomManager::RoomSlotData* slot = lobby ? lobby->m_pSelectSlot : nullptr;
    // Selected has logged this case; the next test logs its own, so each failure leaves one
    // message.
    if (!citizen) return;
    if (!room || !room->m_pFloorData || !slot) {
        engine::Log::Error("tutorial: no room or slot is selected for " + std::string(path));
        return;
    }
    platform::JsonMap data;
    data.Set("shelterFloorId", room->m_pFloorData->m_iId);
    data.Set("shelterRoomSlot", slot->m_iSlot);
    // The task starts at the current server time, taken when the step runs.
    data.Set("shelterRoomTaskStartTs", SubUtill::GetServerTime());
    platform::JsonMap entry = Body("srl", citizen->m_iId);
    entry.Set("data", data);
    // Here the request body is the empty one: the mutant's serial, the floor and the slot all
    // travel in the answer's "onEntryCharacter".
    Feed(path, platform::JsonMap(), With("onEntryCharacter", entry));
}

void TutorialScript::CureAnswer(TutorialManager&) {
    constexpr std::string_view path = "shelterFloor/procCure";
    const Citizen citizen = Selected(path);
    if (!citizen) return;
    platform::JsonMap character;
    // The answer holds the new total, not an increment: a mutant with a count of 2 gets 3.
    character.Set("cureCnt", citizen->m_iCureCount + 1);
    // Each cure step also restarts the room task's clock from now.
    character.Set("shelterRoomTaskStartTs", SubUtill::GetServerTime());
    Feed(path, Body("characterSrl", citizen->m_iId), With("character", character));
}

void TutorialScript::ChangeAnswer(TutorialManager&) {
    constexpr std::string_view path = "shelterFloor/procCureOkAndExit";
    const Citizen citizen = Selected(path);
    if (!citizen) return;
    const platform::JsonMap character = ChangedCitizen(*citizen);
    // An empty map is ChangedCitizen's failure result, already logged there. Feeding it would hand
    // the parser a character without any of its fields.
    if (character.Empty()) return;
    Feed(path, Body("characterSrl", citizen->m_iId), With("character", character));
}

void TutorialScript::MoveInAnswer(TutorialManager& tutorial) {
    constexpr std::string_view path = "character/convertInside";
    if (const Citizen citizen = Selected(path)) Feed(path, Body("srl", citizen->m_iId), platform::JsonMap());
    // Outside the if on purpose of flow: the pause is started even when no citizen was selected,
    // so the tutorial still moves on to the next step.
    tutorial.DelayTutorial(kDelay);
}

int TutorialScript::DrawIndex(std::size_t count) {
    // Range leaves out its upper bound for integers, and the bound is already count - 1, so the
    // last entry drops out: 4 entries give Range(0, 3), that is 0, 1 or 2, and 2 entries give 0.
    // The test for fewer than 2 keeps a count of 0 from reaching the subtraction.
    return count < 2 ? 0 : engine::Random::Range(0, static_cast<int>(count) - 1);
}

std::int32_t TutorialScript::DrawPotential(const std::vector<std::int32_t>& range) {
    // Only the first and last values matter; any between them are ignored. {3, 7} gives 3 to 6,
    // while {5} and {5, 5} give 5.
    return range.empty() ? 0 : engine::Random::Range(range.front(), range.back());
}

// Works down a chain of tables: the mutant's base data gives a pollution level, that level's row a
// list of gen ids, and the drawn id the row with the ranges and item lists. Potentials and items
// are drawn from that row, and HP and RP are then computed from the draws. A break in the chain
// returns an empty map before anything is drawn from the gen row.
platform::JsonMap TutorialScript::ChangedCitizen(const CharacterManager::CharacterOwn& mutant) {
    const CharacterManager& characters = CharacterManager::GetInst();
    // A mutant without base data is looked up as level 0, and the table decides whether such a row
    // exists.
    const std::int32_t level = mutant.m_pData ? mutant.m_pData->m_iStartPollutionLevel : 0;
    const CharacterManager::MutationPollutionLevelData* pollution = characters.GetPollutionLevelData(level);
    if (!pollution || pollution->m_aCitizenGenIds.empty()) {
        engine::Log::Error("tutorial: no citizen-gen ids for pollution level " + std::to_string(level));
        return {};
    }
    // The emptiness test above makes this index valid. With DrawIndex's rule the last id of a
    // longer list is not drawn, while a single id is used as it is.
    const std::int32_t genId = pollution->m_aCitizenGenIds[static_cast<std::size_t>(DrawIndex(pollution->m_aCitizenGenIds.size()))];
    const CharacterManager::CitizenGenData* gen = characters.GetCitizenGenData(genId);
    if (!gen) {
        engine::Log::Error("tutorial: no citizen-gen row " + std::to_string(genId));
        return {};
    }
    const std::int32_t con = DrawPotential(gen->m_aConPotentialRange);
    const std::int32_t dex = DrawPotential(gen->m_aDexPotentialRange);
    const std::int32_t str = DrawPotential(gen->m_aStrPotentialRange);
    const std::int32_t luck = DrawPotential(gen->m_aLuckPotentialRange);
    const std::int32_t maskId = DrawItem(gen->m_aMaskId);
    const std::int32_t suitId = DrawItem(gen->m_aSuitId);
    const std::int32_t botId = DrawItem(gen->m_aBotId);

    const ItemManager& items = ItemManager::GetInst();
    // Id 0 skips the lookup, and a null row counts as a bonus of 0 in the sums below.
    const ItemManager::ItemMaskData* mask = maskId != 0 ? items.GetMaskItemDataByItemId(maskId) : nullptr;
    const ItemManager::ItemSuitData* suit = suitId != 0 ? items.GetSuitItemDataByItemId(suitId) : nullptr;
    const CharacterManager::CitizenLevelData* first = characters.GetCitizenLevelData(1);
    // The con row is chosen by the total, not by the drawn value: con 4 with a mask of +1 and a
    // suit of +2 looks up 7. The answer still carries the bare 4, so the item bonuses are not
    // baked into the potential.
    const CharacterManager::AbilityConData* conRow =
        characters.GetConData(con + (mask ? mask->m_iCon : 0) + (suit ? suit->m_iCon : 0));
    const GlobalManager& globals = GlobalManager::GetInst();
    // Base, level 1 bonus and con bonus are added, a missing row giving 0: 100 + 10 + 14 would
    // make 124. Mask and suit reach HP only through the con total above.
    const std::int32_t hp = globals.GetConstValue_Int("DEFAULT_MAX_HP") + (first ? first->m_iPlusHp : 0) + (conRow ? conRow->m_iPlusHp : 0);
    // Mask and suit add to RP directly, and con plays no part in it.
    const std::int32_t rp = globals.GetConstValue_Int("DEFAULT_MAX_RP") + (mask ? mask->m_iPlusRp : 0) + (suit ? suit->m_iPlusRp : 0) +
                            (first ? first->m_iPlusRp : 0);

    // From here the map is always filled, so ChangeAnswer can tell success from failure by Empty()
    // alone.
    platform::JsonMap character;
    character.Set("grade", CharacterManager::kGradeCitizen);
    character.Set("rareType", gen->m_iRareType);
    character.Set("con", con);
    character.Set("dex", dex);
    character.Set("str", str);
    character.Set("luck", luck);
    character.Set("itemMaskId", maskId);
    character.Set("itemSuitId", suitId);
    character.Set("itemBotId", botId);
    character.Set("hp", hp);
    character.Set("rp", rp);
    return character;
}
