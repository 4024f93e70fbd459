#pragma once
// Citizens and mutants as the character tables give them: the effects of the four abilities, the
// generation and gacha tables new citizens are made from, happiness, cure steps, levels, rarities,
// looks and names. Rows stay in table order (the rules search some lists from one end, assuming
// ascending keys), except the hairs, which are sorted by their sort index, then id.
//
// A citizen or mutant the player owns is a CharacterOwn, shared by reference: the player's lists
// own it, work slots, the selection and the screens refer to it, and answers change it in place.
// It travels as the citizen JSON object (CreateCharacterOwn reads it, ExportDictionary writes it).
//
// The player's citizens live in PlayerManager's lists; ParseCharacterData sorts a server's citizen
// array into such lists, and the Parse... operations apply the answers of the citizen requests
// (CharacterManagerAnswers.cpp). The locked citizens are a list on the device only, in the stored
// setting "LockCitizens" (CharacterManagerLists.cpp, with the lists and the wish reports).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/IntGrid.h"
#include "data/SingleInstance.h"
#include "data/json/JsonObjectCollection.h"
#include "model/ItemManager.h"
#include "platform/JsonList.h"
#include "platform/JsonMap.h"

namespace engine {
class Skeleton;
}

class CharacterManager : public SingleInstance<CharacterManager> {
public:
    // Kinds of citizen wishes. A table value outside them is kept as read.
    enum class DesireType : std::int32_t { eLevelUp = 1, eExploreTime = 2, eSpecificEnemyKill = 3, eRescueMutant = 4 };

    // CharacterOwn::m_iExploreWaitType of a citizen queued at the gate that still walks to its place.
    static constexpr std::int32_t kExploreWaitWalkUp = 2;

    // Grades of a character (CharacterBaseData::m_iGrade).
    static constexpr std::int32_t kGradeMutant = 1;
    static constexpr std::int32_t kGradeCitizen = 2;

    // Looks, job and base abilities (equipment not included).
    struct CharacterBaseData {
        std::string m_strName;
        std::int32_t m_iRareType = 0;  // 1 normal, 2 rare, 3 unique
        std::int32_t m_iSexType = 0;   // 1 man, 2 woman
        std::int32_t m_iSkinColorId = 0;
        std::int32_t m_iHairId = 0;  // 0: no hair
        std::int32_t m_iFaceId = 0;
        std::int32_t m_iJobId = 0;
        std::int32_t m_iGrade = 0;  // 1 mutant, 2 citizen
        std::int32_t m_iCon = 0;
        std::int32_t m_iDex = 0;
        std::int32_t m_iStr = 0;
        std::int32_t m_iLuck = 0;
        std::int32_t m_iStartPollutionLevel = 0;  // cure steps a mutant needs
    };

    // One citizen or mutant of the player.
    struct CharacterOwn {
        std::int32_t m_iId = 0;  // serial ("srl"); -1 for the tutorial's local citizen
        std::shared_ptr<CharacterBaseData> m_pData = std::make_shared<CharacterBaseData>();
        // Place among the explorers back at the gate: 0 not queued, 1 in the queue, 2 queued but
        // still to walk to its place.
        std::int32_t m_iExploreWaitType = 0;
        bool m_isBattleEnb = false;
        std::int32_t m_iBattleIndex = 0;
        ItemManager::ItemList m_lEquipItem;  // at most one suit, mask and bot, each of count 1
        ItemManager::ItemList m_lHaveItem;   // loot carried home, one stack per serial
        std::vector<std::shared_ptr<CharacterOwn>> m_lRescueCharacter;
        std::int32_t m_iExp = 0;
        std::int32_t m_iPlusExp = 0;  // estimated work gain since the task started
        std::int32_t m_iHp = 0;
        std::int32_t m_iPlusHp = 0;  // estimated rest gain since the task started
        std::int32_t m_iProductItemRecipeId = 0;
        std::int32_t m_iRp = 0;
        std::int32_t m_iNamedId = 0;
        std::int32_t m_iCureCount = 0;
        bool m_isSlotStart = false;
        std::int32_t m_iSlotStartTime = 0;  // server seconds
        std::int32_t m_iDesireId = 0;       // 0: no open wish
        std::int32_t m_iDesireCnt = 0;
        std::int32_t m_iLastQuestId = 0;
        float m_fBattleTimer = 0;

        std::int32_t GetExp() const { return m_iExp; }
        void SetExp(std::int32_t exp) { m_iExp = exp; }

        bool isEquipItem(std::int32_t iItemType) const { return GetEquipItem(iItemType) != nullptr; }
        // The first worn item of that type, or null.
        std::shared_ptr<ItemManager::Item> GetEquipItem(std::int32_t itemType) const;
        std::shared_ptr<ItemManager::ItemData> GetEquipItemData(std::int32_t itemType) const;
        // Adds to the carried stack of that serial, or starts one.
        void AddHaveItem(std::int64_t srl, std::int32_t count);

        // The citizen JSON object, keys in the fixed order, as an inside citizen without a work
        // slot and outside the gate queue; a worn item's key only when it is worn.
        platform::JsonMap ExportDictionary() const;

        // Abilities with the worn suit's and mask's rows added (bots add none).
        std::int32_t GetCon() const;
        std::int32_t GetDex() const;
        std::int32_t GetStr() const;
        std::int32_t GetLuck() const;
        // Damage of one attack in raids and monster defence: Str plus each bot's damage per attack
        // delay, raised by 2 % a level above 1.
        std::int32_t GetAttackDmg() const;

        // Counts one step of the open wish when it is of that kind (and of that target, when the
        // wish names one); reports the count (WebRequestIncreaseDesire), and clears the wish when
        // its goal is reached. Explore-time wishes report every tenth count only, and at the goal.
        void IncreaseDesireCondition(DesireType eDesireType, std::int32_t iDesireRefId);
        // Queues "character/desireIncrs" {"desireCntPerSrl": {"<serial>": count}}, without the
        // loading panel; its answer is not parsed.
        void WebRequestIncreaseDesire(std::int32_t iDesireCnt) const;
    };
    using CharacterList = std::vector<std::shared_ptr<CharacterOwn>>;

    // A character lying on a run map before its rescue: no serial, never in a list.
    struct TempCharacterOwn {
        std::shared_ptr<CharacterBaseData> m_pData = std::make_shared<CharacterBaseData>();
        ItemManager::ItemList m_lEquipItem;
    };

    // A new record from a citizen JSON object. Null, with an error line naming the key, when a
    // required key is missing or not a number of its width (the worn-item keys are optional).
    static std::shared_ptr<CharacterOwn> CreateCharacterOwn(const TovikJson::JsonObjectCollection& character);
    static std::shared_ptr<CharacterOwn> CreateCharacterOwn(const platform::JsonMap& character);
    // A cured mutant becoming a citizen: rarity, grade, abilities, HP, RP and the three worn items
    // (all required) from data; its task, queue place, carried loot and rescued list cleared.
    // False, with an error line and the record unchanged, on a missing or malformed key.
    static bool UpdateCharacterOwn(CharacterOwn& character, const TovikJson::JsonObjectCollection& data);

    // Wears the item of that serial in place of the worn one of its type (which goes back to the
    // inventory when isGoInventory, else is gone), last in the list, and takes one piece of the
    // serial out of the inventory.
    static void EquipItem(CharacterOwn& characterOwn, std::int64_t srl, bool isGoInventory);
    // Takes off the first worn item of that type, into the inventory when isGoInventory.
    static void RemoveEquipItemByType(CharacterOwn& characterOwn, std::int32_t iItemType, bool isGoInventory);
    // The worn item of the serial's type becomes that serial where it is in the list (the same
    // piece after a workshop level-up; worn at the end when none of the type was). No inventory
    // stack changes.
    static void ReplaceEquipItem(CharacterOwn& characterOwn, std::int64_t srl);

    // The first record of the list with that serial, or null.
    static std::shared_ptr<CharacterOwn> FindCharacter(const CharacterList& list, std::int32_t srl);

    // Sorts a citizen array of the server into the lists: inside characters (those with a floor
    // and slot also into that floor's work slots, and those back from a run also queued at the
    // gate), characters waiting outside, and, in a second pass, the characters each inside one
    // rescued ("ownerSrl"), even when listed before their owner; a rescued one whose owner is not
    // inside is dropped. Objects that are no citizen are skipped with an error line. Floors is
    // RoomManager::FloorList (whose header includes this one); it is defined for that type only.
    template <class Floors>
    static void ParseCharacterData(const platform::JsonList& datas, CharacterList& inside, CharacterList& exploreWait,
                                   CharacterList& waiting, const Floors& floors);

    // The answers of the citizen requests, given the answer's "ret" and the request body sent;
    // each finds its citizen by serial in the inside list (PlayerManager::m_lCharacterList), and a
    // serial of no record changes nothing for it. Those that change AP or DP then report the
    // leaderboards. A malformed answer is a warning and changes nothing.
    // "shelterFloor/procCureOkAndExit": the cured mutant leaves its slot, is updated from
    // "character" and waits outside; "cureMutation" counts go to the player.
    void ParseCitizenChanageData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "shelterFloor/procCure": the cure step's count and start time.
    void ParseCureData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "character/cureRp" ("srl") and "character/cureAllRp" (every inside citizen not on an
    // expedition): RP to its maximum.
    void ParseCureRpData(const platform::JsonMap& request);
    void ParseAllCureRpData();
    // "character/remove", by the request's "type": 2, 3, 6 waiting characters; 1, 5 inside ones
    // (out of their slots and the gate queue, where those behind walk up); 4 rescued ones.
    void ParseRemoveCharacterData(const platform::JsonMap& request);
    // "character/desireSets": the wish interval restarts now.
    void ParseCharacterDesire();
    // "character/convertInside": the waiting character "srl" moves inside, last.
    void ParseConvertInside(const platform::JsonMap& request);
    // "character/equipItem": RP from the answer, then "itemId" worn (or, for 0, the worn item of
    // "itemType" taken off); "isUnequip" sends the replaced or removed item to the inventory.
    void ParseEquipItem(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "lobby/createFuels" and "item/sells" of the loot "characterSrl" carries: the request's
    // "items" leave the carried stacks; a sale counts the sell missions of what left.
    void ParseFuelsHaveItem(const platform::JsonMap& request);
    void ParseSellsHaveItem(const platform::JsonMap& request);
    // "shelterFloor/procFactorySetItemRecipe": the worker's task starts on the recipe, and the
    // recipe's materials leave the inventory.
    void ParseProductItemStart(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "lobby/rewardRandomEvent": its "rewardGold".
    void ParseRandomEvent(const TovikJson::JsonObjectCollection& answer);
    // "character/updateName": the request's "name".
    void ParseChangeName(const platform::JsonMap& request);
    // "character/desireReset": the wish of "srl" is cleared.
    void ParseDesireReset(const platform::JsonMap& request);
    // "shelterFloor/procExpUp": experience, HP, RP and the task start from "character".
    void ParseUpdateExp(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "shelterFloor/procExpUpAll": each entry of "characters" ("srl", "exp", "hp", "rp",
    // "shelterRoomTaskStartTs") written to the citizen at home with that serial; a bad entry or an
    // unknown serial is skipped with a warning; then the total attack and defence are reported.
    void ParseUpdateExpAll(const TovikJson::JsonObjectCollection& answer);
    // "character/lvUpByGold": an "exp" equal to the citizen's is a failed attempt (counted);
    // otherwise the experience, and HP and RP at their new maxima.
    void ParseGoldLevelUpData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "character/skinChange": the looks "character" holds.
    void ParseCustomizeCharacter(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);

    // The answers of a run (CharacterManagerExplore.cpp), given likewise.
    // "explore/start": the explorer ("characterSrl") takes the answer's "character" "hp", "exp",
    // "isExplore" (queued at the gate to walk up) and "lastExploreMapId", each when present,
    // leaves its work slot and is the selected citizen on the selected map; a "playType" of 2 is a
    // challenge run.
    void ParseExploreStart(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "explore/exit" (an answer without "isDropout"): the challenge record, the clear rewards with
    // the all-clear flag, the clear-reward package (-1 for none), the explorer's HP and RP and its
    // carried loot (the request's "pickupItems", one entry each, unmerged), the killed monsters
    // ("killMonsterIds"), the rescued characters ("onPickupCharacters"), an unlocked map ("maps"),
    // the tower's records after a cleared tower floor, then the end-of-run mission report.
    void ParseExploreExit(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // "character/reportExplore": the recipes learned ("onItemRecipeIds"; those new to the player
    // listed, while a factory floor is unlocked, and "NewRecipe" set), then the explorer ("srl")
    // leaves the gate queue, its loot goes into the missions and, but for recipe items, the
    // inventory, and its rescued characters wait outside. Unknown recipe ids are skipped.
    void ParseReportExploreData(const TovikJson::JsonObjectCollection& answer, const platform::JsonMap& request);
    // The stored setting that a new recipe waits to be seen (1).
    static constexpr std::string_view kNewRecipeSetting = "NewRecipe";

    // The device's lock list ("LockCitizens": {"citizens": [serials]}); a serial is in it at most
    // once. A stored text that does not read is a warning and counts as no list.
    bool isLockCitizen(std::int32_t srl) const;
    void LockCitizen(std::int32_t srl);
    void UnLockCitizen(std::int32_t srl);

    // The effects of one ability value (m_iValue).
    struct AbilityConData {
        std::int32_t m_iValue = 0;
        std::int32_t m_iPlusHp = 0;
        std::int32_t m_iPlusCreateGold = 0;
        std::int32_t m_iBanishPoint = 0;
    };
    struct AbilityDexData {
        std::int32_t m_iValue = 0;
        std::int32_t m_iAvoidRate = 0;
        std::int32_t m_iPlusCreateGold = 0;
        std::int32_t m_iInvasionAvoidRate = 0;
        std::int32_t m_iBanishPoint = 0;
    };
    struct AbilityStrData {
        std::int32_t m_iValue = 0;
        std::int32_t m_iPlusGetItemMaxCnt = 0;      // items a run brings back
        std::int32_t m_iAutoPlusGetItemMaxCnt = 0;  // items an automatic expedition brings back
        std::int32_t m_iPlusCreateGold = 0;
        std::int32_t m_iBanishPoint = 0;
    };
    struct AbilityLuckData {
        std::int32_t m_iValue = 0;
        std::int32_t m_iPlusCreateGold = 0;
        std::int32_t m_iRandomEventRate = 0;
        std::int32_t m_iMinusItemZeroCntRate = 0;  // less chance of finding no item
        std::int32_t m_iInvasionCriticalRate = 0;
        std::int32_t m_iBanishPoint = 0;
    };

    // The choices of a new citizen's basic looks and job.
    struct CharacterGenData {
        std::int32_t m_iId = 0;
        std::vector<std::int32_t> m_aSexType;
        std::vector<std::int32_t> m_aSkinColor;
        std::vector<std::int32_t> m_aJobId;
    };
    struct MutationGenData {
        std::int32_t m_iId = 0;
        IntGrid m_aStartPollutionLevel;  // [level, weight]
        std::vector<std::int32_t> m_aMaskId;
        std::vector<std::int32_t> m_aSuitId;
    };
    struct MutationGachaData {
        std::int32_t m_iId = 0;
        std::string m_strShowName;
    };
    struct MutationPollutionLevelData {
        std::int32_t m_iLevel = 0;
        std::vector<std::int32_t> m_aCitizenGenIds;
    };
    // Each potential range: first element the low end, last the high end.
    struct CitizenGenData {
        std::int32_t m_iId = 0;
        std::int32_t m_iRareType = 0;
        std::vector<std::int32_t> m_aConPotentialRange;
        std::vector<std::int32_t> m_aDexPotentialRange;
        std::vector<std::int32_t> m_aStrPotentialRange;
        std::vector<std::int32_t> m_aLuckPotentialRange;
        std::vector<std::int32_t> m_aMaskId;
        std::vector<std::int32_t> m_aSuitId;
        std::vector<std::int32_t> m_aBotId;
    };
    struct CitizenGachaData {
        std::int32_t m_iId = 0;
        IntGrid m_aDefaultGenIds;  // [default gen id, weight]
        IntGrid m_aCitizenGenIds;  // [citizen gen id, weight]
    };
    // A named citizen with fixed looks, abilities and equipment.
    struct CitizenNamedData {
        std::int32_t m_iId = 0;
        std::string m_strName;
        std::int32_t m_iSexType = 0;
        std::int32_t m_iSkinColorId = 0;
        std::int32_t m_iJobId = 0;
        std::int32_t m_iRareType = 0;
        std::int32_t m_iFaceId = 0;
        std::int32_t m_iHairId = 0;
        std::int32_t m_iCon = 0;
        std::int32_t m_iDex = 0;
        std::int32_t m_iStr = 0;
        std::int32_t m_iLuck = 0;
        std::int32_t m_iSuitItemId = 0;
        std::int32_t m_iMaskItemId = 0;
        std::int32_t m_iBotItemId = 0;
        std::vector<std::int32_t> m_aBuffIds;
        bool m_isShowCollect = false;
        bool m_isCollect = false;  // live
    };
    struct CitizenNamedGachaData {
        std::int32_t m_iId = 0;
        std::string m_strShowName;
    };

    // Happiness: each row counts from its percent on.
    struct CitizenHpPlusHappiness {
        std::int32_t m_iHp = 0;
        std::int32_t m_iHappinessBonus = 0;
    };
    struct HappinessCreate {
        std::int32_t m_iHappinessRate = 0;
        std::int32_t m_iGold = 0;
    };
    // One wish of a citizen.
    struct HappinessDesire {
        std::int32_t m_iId = 0;
        DesireType m_eDesireType = DesireType::eLevelUp;
        std::int32_t m_iDesireRefId = 0;
        std::int32_t m_iDesireRef = 0;  // count that fulfils it
        std::int32_t m_iPlusHappiness = 0;
        std::int32_t m_iAccelRuby = 0;  // to fulfil it at once
    };

    struct MutationCureData {
        std::int32_t m_iCureCnt = 0;   // step number
        std::int32_t m_iCureTime = 0;  // seconds
    };
    struct CitizenLevelData {
        std::int32_t m_iLevel = 0;
        std::int32_t m_iNextExp = 0;  // experience total at which the next level begins
        std::int32_t m_iPlusHp = 0;
        std::int32_t m_iPlusRp = 0;
        std::int32_t m_iPlusCreateGold = 0;
        std::int32_t m_iLevelUpGold = 0;
        std::int32_t m_iRpCureGold = 0;  // per point of RP
    };
    struct CitizenRareTypeData {
        std::int32_t m_iRareType = 0;
        std::int32_t m_iBanishPoint = 0;
    };

    // Sex 1, 2, or 3 for both.
    struct HairData {
        std::int32_t m_iId = 0;
        std::int32_t m_iSexType = 0;
        std::string m_strCitizenResName;
        std::string m_strMutationResName;
        std::int32_t sortIndex = 0;  // the citizen resource name as a number, modulo 1000
    };
    struct FaceData {
        std::int32_t m_iId = 0;
        std::int32_t m_iSexType = 0;
        std::string m_strCitizenResName;
        std::string m_strMutationResName;
    };

    // ---- Looks and local draws (CharacterManagerLooks.cpp) ----
    // Dress a skeletal figure by skin and attachment names. Grades other than mutant and citizen
    // leave the hair and face alone, and a missing hair or face row changes nothing.
    // Skin by colour, grade and sex; the hair; clears the mask and the clothing but the backpack.
    void SetBaseCostume(engine::Skeleton& figure, const CharacterBaseData& characterData) const;
    // The face in an expression ("nomal", "happy", "sad", "angry").
    void SetFaceCostume(engine::Skeleton& figure, const CharacterBaseData& characterBaseData, std::string_view face) const;
    // Clears the clothing and the mask (not the backpack), then dresses each worn suit and mask in
    // order; a citizen's suit also gives backpack, gloves and shoes. Bots and items without a row
    // attach nothing.
    void SetEquipItemCostume(engine::Skeleton& figure, const CharacterBaseData& characterBaseData,
                             const ItemManager::ItemList& items) const;

    // The client's own draws (engine::Random), for the tutorial, invasions and run maps.
    // First + " " + last name, each drawn uniformly with its carriage returns removed.
    std::string GetRandomName() const;
    // Name, sex, skin colour, hair and face fitting the sex (none when no row fits), and job, from
    // the default-gen row; grade, abilities and pollution level 0. Null, logged, for an unknown id.
    std::shared_ptr<CharacterBaseData> CreateCharacterBase(std::int32_t id) const;
    // Makes a record holding a drawn base a citizen of the citizen-gen row: grade, rarity,
    // abilities drawn from their ranges (high end excluded), one mask, suit and bot drawn from
    // their lists (0 wears nothing); carried loot and rescued list emptied. False, logged and the
    // record unchanged, for an unknown id.
    bool CreateCitizenGen(CharacterOwn& characterOwn, std::int32_t id) const;
    // A drawn base with no equipment; null, logged, for an unknown id.
    std::shared_ptr<TempCharacterOwn> CreateTempCharacterOwn(std::int32_t id) const;

    // ---- Table lookups: the first row with that key, or null ----
    const CitizenLevelData* GetCitizenLevelData(std::int32_t level) const;
    const AbilityConData* GetConData(std::int32_t con) const;
    const AbilityDexData* GetDexData(std::int32_t dex) const;
    const AbilityStrData* GetStrData(std::int32_t str) const;
    const AbilityLuckData* GetLuckData(std::int32_t luck) const;
    const CitizenRareTypeData* GetCitizenRareTypeData(std::int32_t rareType) const;
    const MutationCureData* GetMutationCureData(std::int32_t count) const;
    const HappinessDesire* GetDesire(std::int32_t iId) const;
    const HairData* GetHairData(std::int32_t id) const;
    const FaceData* GetFaceData(std::int32_t id) const;
    const CharacterGenData* GetDefaultGenData(std::int32_t id) const;
    const CitizenGenData* GetCitizenGenData(std::int32_t id) const;
    const CitizenGachaData* GetCitizenGachaData(std::int32_t id) const;
    const MutationPollutionLevelData* GetPollutionLevelData(std::int32_t level) const;
    std::shared_ptr<CitizenNamedData> GetCitizenNamedData(std::int32_t id) const;

    // ---- Rules, recomputed on every call. A row a rule needs that the tables lack (an ability
    // value or level outside its table) adds nothing. ----
    // The level of the first level row whose next-exp exceeds exp, else the last row's level.
    std::int32_t GetCitizenLevelByExp(std::int32_t exp) const;
    // exp has reached the next-exp of every level row.
    bool IsMaxLevel(std::int32_t exp) const;
    // The level for exp is the last row's.
    bool IsLastLevel(std::int32_t exp) const;
    // Experience to show: confirmed plus estimated, at most the level's next-exp.
    std::int32_t GetNowExp(const CharacterOwn& own) const;
    std::int32_t GetLevelPlusHp(const CharacterOwn& own) const;

    std::int32_t GetMaxHp(const CharacterOwn& own) const;
    // Confirmed plus the estimated rest gain, at most the maximum.
    std::int32_t GetNowHp(const CharacterOwn& own) const;
    std::int32_t GetMaxRp(const CharacterOwn& own) const;
    std::int32_t GetNowRp(const CharacterOwn& own) const { return own.m_iRp; }
    std::int32_t GetMaxSpeed(const CharacterOwn& own) const;
    // Loot a run and an expedition can bring back.
    std::int32_t GetItemMaxCount(const CharacterOwn& own) const;
    std::int32_t GetAutoItemMaxCount(const CharacterOwn& own) const;
    // Avoid rate on a run. Its base is "DEFAULT_MAX_ITEM", the loot capacity's base: the server's
    // balance is built on that value, so it stays.
    std::int32_t GetAvoid(const CharacterOwn& own) const;

    // "BASIC_HAPPINESS" plus the room, HP band and wish bonuses, held within 0 to "MAX_HAPPINESS".
    std::int32_t GetNowHappiness(const CharacterOwn& own) const;
    // Happiness in percent of the maximum, halves to even; 0 for a mutant.
    std::int32_t GetNowHappinessRate(const CharacterOwn& own) const;
    // The bonus of the highest HP band the citizen's HP percent reaches.
    std::int32_t GetPlusHappinessByHp(const CharacterOwn& own) const;
    // The production bonus of the highest happiness band the rate reaches.
    std::int32_t GetCreateGoldByHappinessRate(std::int32_t rate) const;

    // 8 x Str plus a worn bot's damage per attack delay (halves to even).
    std::int32_t GetCharacterAp(const CharacterOwn& own) const;
    std::int32_t GetCharacterNowDp(const CharacterOwn& own) const;
    std::int32_t GetCharacterMaxDp(const CharacterOwn& own) const;
    // The rarity's and the four base abilities' banish points.
    std::int32_t GetCharacterBanishPoint(const CharacterOwn& own) const;
    // The running cure step's time has passed since the slot task started.
    bool GetIsCure(const CharacterOwn& own) const;
    // Every cure step is done.
    bool GetIsCureComplete(const CharacterOwn& own) const;
    // Inside characters of that grade.
    std::int32_t GetNowCharacterCount(std::int32_t grade) const;
    // Sort key and text of the citizen's state (work slot, gate queue, expedition).
    std::int32_t GetNowCharacterStateRank(const CharacterOwn& own) const;
    std::string GetNowCharacterState(const CharacterOwn& own) const;
    // Title and body of a wish; "" for a wish of no known kind or no row.
    std::string GetDesireTitleText(std::int32_t iDesireId) const;
    std::string GetDesireBodyText(std::int32_t iDesireId) const;

    // An answer's citizen update: "hp" (the estimated gain dropped) and "exp" (the estimate
    // dropped; a level gained is reported to analytics with the source type), each when present.
    // False when a present value is not a whole number (the rest is still applied).
    static bool ApplyHpAndExp(CharacterOwn& own, const platform::JsonMap& character, std::string_view sourceType);

    std::vector<AbilityConData> m_lAbilityConDataList;
    std::vector<AbilityDexData> m_lAbilityDexDataList;
    std::vector<AbilityStrData> m_lAbilityStrDataList;
    std::vector<AbilityLuckData> m_lAbilityLuckDataList;
    std::vector<CharacterGenData> m_lDefaultGenDataList;
    std::vector<MutationGenData> m_lMutationGenDataList;
    std::vector<MutationGachaData> m_lMutationGachaDataList;
    std::vector<MutationPollutionLevelData> m_lMutationPollutionLevelDataList;
    std::vector<CitizenGenData> m_lCitizenGenDataList;
    std::vector<CitizenGachaData> m_lCitizenGachaDataList;
    std::vector<std::shared_ptr<CitizenNamedData>> m_lCitizenNamedDataList;
    std::vector<CitizenNamedGachaData> m_lCitizenNamedGachaDataList;
    std::vector<CitizenHpPlusHappiness> m_lCitizenHpPlusHappiness;  // ascending "hpRate"
    std::vector<HappinessCreate> m_lHappinessCreate;                // ascending "happinessRate"
    std::vector<HappinessDesire> m_lHappinessDesire;
    std::vector<MutationCureData> m_lMutationCureDataList;
    std::vector<CitizenLevelData> m_lCitizenLevelDataList;  // ascending "nextExp"
    std::vector<CitizenRareTypeData> m_lCitizenRareTypeDataList;
    std::vector<HairData> m_lHairDataList;  // by sort index, then id
    std::vector<FaceData> m_lFaceDataList;
    std::vector<std::string> m_lFirstNameList;
    std::vector<std::string> m_lLastNameList;
    std::int32_t m_iRandomEventGold = 0;  // "rewardGold" of the last random lobby event

private:
    // The inside citizen leaves the gate queue; those behind it walk up (all of them when it was
    // not in the queue).
    static void LeaveGateQueue(const std::shared_ptr<CharacterOwn>& own);

    friend class SingleInstance<CharacterManager>;
    CharacterManager() = default;
};
