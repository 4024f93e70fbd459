/*
 * Answers login, registration, country code and mission progress, and makes up the account a new
 * player starts with. Login and Regist check the request, change the StoredAccount and save it,
 * then let LoginAnswer lay the stored values over a template answer; other modules add their parts
 * to that JSON afterwards. The same template gives NewAccount its starting amounts. CountryCode
 * and MissionProgress only change the account passed to them and do not save it. Times reach these
 * methods in milliseconds and are divided by 1000 where seconds are needed.
 */
#include "stubserver/AccountAnswers.h"

#include "stubserver/AdAnswers.h"
#include "stubserver/BattleAnswers.h"
#include "stubserver/LobbyRewardAnswers.h"
#include "stubserver/MailAnswers.h"
#include "stubserver/MapAnswers.h"
#include "stubserver/MarketAnswers.h"

#include <openssl/crypto.h>

#include <charconv>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "data/SubUtill.h"
#include "stubserver/AdAnswers.h"
#include "stubserver/LinkAnswers.h"
#include "stubserver/MailAnswers.h"
#include "stubserver/MapAnswers.h"
#include "stubserver/RunAnswers.h"

namespace stubserver {
namespace {

using stored::Answer;
using stored::IntOf;
using stored::Json;
using stored::Refusal;

struct Channel {
    std::int32_t type = 0;
    std::string id;  // empty when none was sent
};

// The body's "channel" [type, id]; nullopt when it is no such pair.
std::optional<Channel> ChannelOf(const Json& body) {
    const auto it = body.find("channel");
    if (it == body.end() || !it->is_array() || it->size() != 2) return std::nullopt;
    const auto type = stored::ToInt32((*it)[0]);
    if (!type) return std::nullopt;
    Channel channel{*type, {}};
    // A null id is accepted and leaves the id empty, so [0,null] gives type 0 without an id:
    // Regist makes up a guest id for it, Login refuses it. A number or any other type in this
    // place makes the whole pair invalid.
    if ((*it)[1].is_string()) channel.id = (*it)[1].get<std::string>();
    else if (!(*it)[1].is_null()) return std::nullopt;
    return channel;
}

// Returns a reference into the template, so the template must outlive its use. The fallback is
// static, which keeps the reference valid and lets two calls on the same template yield iterators
// of the same object.
const Json& TemplateRet(const Json& answerTemplate) {
    static const Json kEmpty = Json::object();
    const auto ret = answerTemplate.find("ret");
    return ret != answerTemplate.end() && ret->is_object() ? *ret : kEmpty;
}

const Json& TemplateUser(const Json& answerTemplate) {
    static const Json kEmpty = Json::object();
    const Json& ret = TemplateRet(answerTemplate);
    const auto user = ret.find("user");
    return user != ret.end() && user->is_object() ? *user : kEmpty;
}

// A missing key, a text or a fraction counts as 0.
std::int64_t TemplateInt(const Json& user, std::string_view key) {
    const auto it = user.find(key);
    return it != user.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Whether the body brings the secret, compared in constant time.
bool SecretMatches(const Json& body, const std::string& secret) {
    const auto sent = body.find(AccountAnswers::kSecretKey);
    if (sent == body.end() || !sent->is_string()) return false;
    const std::string& text = sent->get_ref<const std::string&>();
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides.
    return text.size() == secret.size() && CRYPTO_memcmp(text.data(), secret.data(), secret.size()) == 0;
}

// The first look of the list of that sex, else the first of all.
std::int32_t LookOf(const std::vector<ShelterTables::Look>& looks, std::int32_t sex) {
    for (const auto& look : looks)
        if (look.sexType == sex) return look.id;
    // An empty list gives 0.
    return looks.empty() ? 0 : looks[0].id;
}

}  // namespace

// The caller passes now in seconds. The citizen begins inside, without floor, items or owner, and
// hair and face are picked to match the sex chosen here.
Json AccountAnswers::NewCitizen(const ShelterTables& t, std::int32_t srl, std::int64_t now) {
    // An empty table list falls back to id 1.
    const auto first = [](const std::vector<std::int32_t>& list) { return list.empty() ? 1 : list[0]; };
    const std::int32_t sex = first(t.firstSexTypes);
    std::string name = t.firstName;
    // The space goes in only between two non-empty parts, so a last name alone gets no leading
    // space.
    if (!t.lastName.empty()) name += (name.empty() ? "" : " ") + t.lastName;
    return Json{{"srl", srl}, {"ownerSrl", 0}, {"name", name}, {"rareType", t.firstRareType}, {"sexType", sex},
                {"skinColorId", first(t.firstSkins)}, {"hairId", LookOf(t.hairs, sex)}, {"faceId", LookOf(t.faces, sex)},
                {"jobId", first(t.firstJobs)}, {"grade", 2}, {"con", t.firstCon}, {"dex", t.firstDex}, {"str", t.firstStr},
                {"luck", t.firstLuck}, {"pollutionLevel", 0}, {"cureCnt", 0}, {"exp", 0}, {"hp", t.MaxHp(0, t.firstCon)},
                {"rp", t.MaxRp(0)}, {"itemSuitId", 0}, {"itemMaskId", 0}, {"itemBotId", 0}, {"shelterFloorId", 0},
                {"shelterRoomSlot", 0}, {"shelterRoomTaskStartTs", now}, {"itemRecipeId", 0}, {"isInside", true},
                {"isExplore", false}, {"desireId", 0}, {"desireCnt", 0}, {"lastExploreMapId", 0}, {"citizenNamedId", 0}};
}

// Gives 32 hexadecimal digits: eight draws, each supplying four digits from its low 16 bits.
std::string AccountAnswers::RandomToken() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string token;
    for (int i = 0; i < 8; ++i) {
        std::uint32_t bits = source();
        // Takes the lowest four bits first, so a draw ending in 1a2f adds "f2a1".
        for (int j = 0; j < 4; ++j, bits >>= 4) token += kDigits[bits & 15];
    }
    return token;
}

// A name passes only if ShownName returns it unchanged, so nothing in it would be dropped or
// altered on display.
bool AccountAnswers::NameShows(std::string_view name) { return SubUtill::ShownName(name) == name; }

// A malformed channel, an unknown account and a wrong secret all get the same refusal, and none of
// them changes the account.
Json AccountAnswers::Login(SqliteDb& db, const ShelterTables& tables, const Json& answerTemplate, const Json& body,
                           std::int64_t nowMs) {
    const std::optional<Channel> channel = ChannelOf(body);
    if (!channel || channel->id.empty()) return Refusal(kNoAccount);
    std::optional<StoredAccount> account = StoredAccount::FindByChannel(db, channel->type, channel->id);
    if (!account) return Refusal(kNoAccount);
    // Remembered before the secret is filled in, because the answer must later carry the secret
    // only when it was created by this login.
    const bool firstSecret = account->loginSecret.empty();
    if (!firstSecret && !SecretMatches(body, account->loginSecret)) return Refusal(kNoAccount);
    if (firstSecret) account->loginSecret = RandomToken();
    // Each login replaces the stored session. This and the two calls that follow change the
    // account, so they come before both Save and LoginAnswer.
    account->session = RandomToken();
    RunAnswers::DropOpenRuns(*account);
    MarketAnswers::SeeOffers(*account, tables, nowMs / 1000);
    account->Save(db);
    Json answer = LoginAnswer(*account, answerTemplate, nowMs);
    BattleAnswers::LoginUser(db, account->srl, answer["ret"]["user"], nowMs / 1000);
    if (firstSecret) answer["ret"]["user"][kSecretKey] = account->loginSecret;
    LobbyRewardAnswers::AddToLogin(db, account->srl, answer["ret"]);
    return answer;
}

Json AccountAnswers::Regist(SqliteDb& db, const ShelterTables& tables, const Json& answerTemplate, const Json& body,
                            std::int64_t nowMs) {
    std::optional<Channel> channel = ChannelOf(body);
    const auto name = body.find("name");
    // The checks run left to right: the type is tested before the text is read. The length limit
    // counts bytes, so a name in a multi-byte script reaches it with fewer characters.
    if (name == body.end() || !name->is_string() || name->get<std::string>().empty() ||
        name->get<std::string>().size() > kMaxNameBytes || !NameShows(name->get<std::string>()))
        return Refusal(kBadName);
    if (!channel || channel->type < 0 || channel->type > 2 || channel->id.size() > LinkAnswers::kMaxChannelBytes)
        return Refusal(kBadChannel);
    // Only type 0 may come without an id. It then gets "guest-" plus a 32-digit token, 38
    // characters, and goes through the same check for a taken channel as an id that was sent.
    if (channel->id.empty() && channel->type != 0) return Refusal(kNoAccount);
    if (channel->id.empty()) channel->id = "guest-" + RandomToken();
    if (StoredAccount::FindByChannel(db, channel->type, channel->id)) return Refusal(kTaken);
    StoredAccount account = NewAccount(tables, answerTemplate, nowMs / 1000);
    account.channelType = channel->type;
    account.channelId = channel->id;
    account.name = name->get<std::string>();
    account.session = RandomToken();
    account.loginSecret = RandomToken();
    MarketAnswers::SeeOffers(account, tables, nowMs / 1000);
    // NewAccount sets no srl, and the welcome mail, the mail count and the battle data are all
    // looked up by it, so they have to follow Save.
    account.Save(db);
    MailAnswers::SendWelcome(db, account.srl, nowMs / 1000);
    // Counted after the welcome mail is sent and before LoginAnswer, which reports this number as
    // "postCnt".
    account.mailCount = MailAnswers::Count(db, account.srl);
    Json answer = LoginAnswer(account, answerTemplate, nowMs);
    BattleAnswers::LoginUser(db, account.srl, answer["ret"]["user"], nowMs / 1000);
    // A new shelter's wish clock starts at its registration.
    answer["ret"]["user"]["lastDesireTs"] = nowMs / 1000;
    answer["ret"]["user"][kSecretKey] = account.loginSecret;
    return answer;
}

Json AccountAnswers::CountryCode(StoredAccount& account, const Json& body) {
    const auto code = IntOf(body, "countryCode");
    if (!code) return Refusal(kNoAccount);
    account.countryCode = *code;
    return Answer(Json::object(), {{"countryCode", *code}});
}

// Overwrites the progress of missions the account already has. Unknown ids, negative or
// non-integer counts and malformed keys are skipped one by one while the rest still applies, and
// the answer is the same either way.
Json AccountAnswers::MissionProgress(StoredAccount& account, const Json& body) {
    const auto counts = body.find("cntPerId");
    if (counts != body.end() && counts->is_object()) {
        for (const auto& [key, value] : counts->items()) {
            const auto progress = stored::ToInt32(value);
            std::int32_t id = 0;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            // from_chars stops at the first character that is no digit, so the end must be checked
            // too: "12a" would otherwise count as mission 12.
            if (!progress || *progress < 0 || ec != std::errc() || end != key.data() + key.size()) continue;
            // The count is a new total, not an increment: {"5":3} sets mission 5 to 3 whatever it
            // was before.
            if (const auto mission = account.missions.find(id); mission != account.missions.end()) mission->second = *progress;
        }
    }
    return Answer(Json::object());
}

// Starts from copies of the template, so keys not set here keep the template's values and the
// template itself stays unchanged.
Json AccountAnswers::LoginAnswer(const StoredAccount& a, const Json& answerTemplate, std::int64_t nowMs) {
    Json ret = TemplateRet(answerTemplate);
    Json user = TemplateUser(answerTemplate);
    // Sent as text, unlike the numbers that follow.
    user["srl"] = std::to_string(a.srl);
    user["channelType"] = a.channelType;
    user["channelRefId"] = a.channelId;
    user["name"] = a.name;
    user["gold"] = a.gold;
    user["ruby"] = a.ruby;
    user["fuel"] = a.fuel;
    user["productCnt"] = a.productCnt;
    user["lastProductTs"] = a.lastProductTs;
    user["shelterUpgradeCnt"] = a.shelterUpgradeCnt;
    user["tutorialProcType"] = a.tutorialProcType;
    user["inventoryLevel"] = a.inventoryLevel;
    user["lastRefreshMissionTs"] = a.lastFreeMissionChangeTs;
    user["skipAdCount"] = a.skipAdCount;
    user["lastLobbyRandomAdTs"] = a.lastLobbyRandomAdTs;
    user["prepareBuffCntPerId"] = AdAnswers::PrepareBuffCounts(a);
    user["countryCode"] = a.countryCode ? Json(*a.countryCode) : Json(nullptr);
    ret["serverTime"] = nowMs;
    ret["sessId"] = a.session;
    ret["user"] = std::move(user);
    Json floors = Json::array();
    for (const auto& [id, level] : a.floors) floors.push_back({{"shelterFloorId", id}, {"level", level}});
    ret["shelterFloors"] = std::move(floors);
    Json characters = Json::array();
    for (const auto& [srl, citizen] : a.citizens) {
        characters.push_back(citizen);
        // Removes the expedition from the copy only; the stored citizen keeps it, and the client
        // gets it through "autoExplores".
        characters.back().erase(MapAnswers::kExpedition);
        // Back from a run with its hand-in due: the client queues it at the gate.
        if (RunAnswers::HandInDue(a, srl)) characters.back()["isExplore"] = true;
    }
    ret["characters"] = std::move(characters);
    ret["autoExplores"] = MapAnswers::ExpeditionsOf(a);
    Json missions = Json::array();
    for (const auto& [id, count] : a.missions) missions.push_back({{"missionId", id}, {"cnt", count}});
    ret["missions"] = std::move(missions);
    Json maps = Json::array();
    for (const auto& [id, m] : a.maps)
        maps.push_back({{"mapId", id}, {"isClear", m.isClear}, {"challengeTime", m.challengeTime}, {"star", m.star}});
    ret["maps"] = std::move(maps);
    Json items = Json::array();
    // The stored key is the pair of item id and character srl, in that order.
    for (const auto& [key, count] : a.items) items.push_back({{"characterSrl", key.second}, {"itemId", key.first}, {"cnt", count}});
    ret["items"] = std::move(items);
    Json cures = Json::object();
    for (const auto& [job, count] : a.cures) cures[std::to_string(job)] = count;
    ret["monsterDefenceStage"] = Json::array({Json{{"stageId", a.monsterDefenceStage}}});
    Json occupations = Json::array();
    for (const std::int32_t area : a.occupations) occupations.push_back({{"areaId", area}});
    ret["occupations"] = std::move(occupations);
    ret["itemRecipeIds"] = a.recipes;
    // Cures are keyed by the job as text: two cures of job 3 give [{"cureList":{"3":2}}], and none
    // gives an empty array rather than a list with an empty object.
    ret["cureMutation"] = cures.empty() ? Json::array() : Json::array({Json{{"cureList", std::move(cures)}}});
    // Must run before ret is moved into the answer.
    MarketAnswers::AddToLogin(a, ret);
    Json answer{{"ret", std::move(ret)}};
    answer["global"] = Json{{"postCnt", a.mailCount}};
    return answer;
}

// Fills in only what a new player starts with; channel, name, session and secret are left to
// Regist. Amounts missing from the template start at 0.
StoredAccount AccountAnswers::NewAccount(const ShelterTables& tables, const Json& answerTemplate, std::int64_t nowSeconds) {
    const Json& user = TemplateUser(answerTemplate);
    StoredAccount a;
    a.gold = TemplateInt(user, "gold");
    a.ruby = TemplateInt(user, "ruby");
    a.fuel = TemplateInt(user, "fuel");
    a.tutorialProcType = static_cast<std::int32_t>(TemplateInt(user, "tutorialProcType"));
    a.inventoryLevel = static_cast<std::int32_t>(TemplateInt(user, "inventoryLevel"));
    a.skipAdCount = static_cast<std::int32_t>(TemplateInt(user, "skipAdCount"));
    // Floors that cost no gold and have no conditions are open from the start, at level 1.
    for (const ShelterTables::Floor& floor : tables.floors)
        if (floor.unlockGold == 0 && floor.conditionIds.empty()) a.floors[floor.id] = 1;
    for (const std::int32_t id : tables.defaultMaps) a.maps[id] = {};
    for (const std::int32_t id : tables.defaultMissions) a.missions[id] = 0;
    // The map key and the citizen's own srl must agree, hence 1 in both places.
    a.citizens[1] = NewCitizen(tables, 1, nowSeconds);
    // The recipes a new shelter knows: the template's that the tables hold.
    if (const auto known = TemplateRet(answerTemplate).find("itemRecipeIds");
        known != TemplateRet(answerTemplate).end() && known->is_array())
        for (const Json& id : *known)
            if (const auto recipe = stored::ToInt32(id); recipe && tables.recipes.contains(*recipe)) a.recipes.insert(*recipe);
    return a;
}

}  // namespace stubserver
