// Figures dressed by skin and attachment names, and the characters the client draws itself.
#include "model/CharacterManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"

namespace {

constexpr std::int32_t kTypeSuit = 2;
constexpr std::int32_t kTypeMask = 3;
// Any other value gets the woman's skin and the "w_" suit body below, so a sex of 0 also dresses
// as a woman.
constexpr std::int32_t kSexMan = 1;
constexpr std::int32_t kSexBoth = 3;

// What a suit dresses and the base look clears; the backpack stays until a suit replaces it.
constexpr std::array<const char*, 13> kClothingSlots = {
    "top_body", "top_arm_l", "top_arm_r", "top_shoulder_l", "top_shoulder_r", "pants_knee_l", "pants_knee_r",
    "pants_leg_l", "pants_leg_r", "gloves_l", "gloves_r", "shoes_l", "shoes_r"};

void ClearClothingAndMask(engine::Skeleton& figure) {
    // SetEquipItemCostume runs this before dressing, so a slot that no worn item fills does not
    // keep a piece of the previous outfit.
    figure.SetAttachment("mask", "");
    for (const char* slot : kClothingSlots) figure.SetAttachment(slot, "");
}

// An entry of a list drawn uniformly; fallback for an empty list.
template <class T>
const T& PickOne(const std::vector<T>& list, const T& fallback) {
    // An empty list has no index to draw and must be answered first. The upper bound of Range is
    // excluded, so three entries give 0, 1 or 2. The result is a reference into the list or to the
    // fallback, so neither may die while the caller still uses it.
    if (list.empty()) return fallback;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

std::int32_t PickInt(const std::vector<std::int32_t>& list) {
    static constexpr std::int32_t kNone = 0;
    return PickOne(list, kNone);
}

// The id of a row drawn uniformly among those of the sex or of both; 0 when none is.
template <class Row>
std::int32_t PickForSex(const std::vector<Row>& rows, std::int32_t sex) {
    std::vector<std::int32_t> fitting;
    // Filtering first gives each fitting row the same chance: with rows of sex 1, 2 and 3 and a
    // wanted sex of 1, two rows remain and each is drawn half the time.
    for (const Row& row : rows)
        if (row.m_iSexType == sex || row.m_iSexType == kSexBoth) fitting.push_back(row.m_iId);
    return PickInt(fitting);
}

std::string WithoutCr(std::string text) {
    // std::remove only moves the kept characters forward and returns the new end; erase then cuts
    // off the leftover tail.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// A value from the first entry of the range (included) to its last (excluded); 0 for no range.
std::int32_t DrawInRange(const std::vector<std::int32_t>& range) {
    // Only the two ends count and entries between them are ignored: {3, 8} gives 3 to 7. The empty
    // test comes first because front and back of an empty vector are undefined.
    return range.empty() ? 0 : engine::Random::Range(range.front(), range.back());
}

}  // namespace

void CharacterManager::SetBaseCostume(engine::Skeleton& figure, const CharacterBaseData& characterData) const {
    // The order is bound to the skin colour ids, which start at 1: id 1 takes the first prefix and
    // id 4 the last.
    static constexpr std::array<const char*, 4> kSkinPrefix = {"caucasian_", "asian_", "african_", "mutant_"};
    const std::int32_t colour = characterData.m_iSkinColorId;
    // An id outside 1 to 4 leaves the figure's current skin as it is. Inside the range the name is
    // put together from grade, colour and sex: a mutant man of colour 2 gets "mu_asian_man".
    if (colour >= 1 && colour <= static_cast<std::int32_t>(kSkinPrefix.size())) {
        std::string skin = characterData.m_iGrade == kGradeMutant ? "mu_" : "";
        skin += kSkinPrefix[static_cast<std::size_t>(colour - 1)];
        skin += characterData.m_iSexType == kSexMan ? "man" : "woman";
        figure.SetSkin(skin);
    }

    // Id 0 stands for no hair and empties the slot, while an id without a row, or a grade that is
    // neither citizen nor mutant, leaves the hair already on the figure.
    if (characterData.m_iHairId == 0) {
        figure.SetAttachment("hair", "");
    } else if (const HairData* hair = GetHairData(characterData.m_iHairId)) {
        if (characterData.m_iGrade == kGradeCitizen) figure.SetAttachment("hair", "hair/hair_" + hair->m_strCitizenResName);
        else if (characterData.m_iGrade == kGradeMutant) figure.SetAttachment("hair", "hair/mu_hair_" + hair->m_strMutationResName);
    }

    // This also strips a suit and mask put on earlier, so the base look has to be set before
    // SetEquipItemCostume, not after it.
    ClearClothingAndMask(figure);
}

void CharacterManager::SetFaceCostume(engine::Skeleton& figure, const CharacterBaseData& characterBaseData,
                                      std::string_view face) const {
    // Without a face row the slot keeps its last attachment. With one, the face argument becomes
    // the ending of the name: a citizen row "a1" and the face "x" give "face/a1_x", a mutant row
    // "face/mu_a1_x".
    const FaceData* row = GetFaceData(characterBaseData.m_iFaceId);
    if (!row) return;
    if (characterBaseData.m_iGrade == kGradeCitizen)
        figure.SetAttachment("face", "face/" + row->m_strCitizenResName + "_" + std::string(face));
    else if (characterBaseData.m_iGrade == kGradeMutant)
        figure.SetAttachment("face", "face/mu_" + row->m_strMutationResName + "_" + std::string(face));
}

void CharacterManager::SetEquipItemCostume(engine::Skeleton& figure, const CharacterBaseData& characterBaseData,
                                           const ItemManager::ItemList& items) const {
    ClearClothingAndMask(figure);
    const bool citizen = characterBaseData.m_iGrade == kGradeCitizen;
    // Items are applied in list order, so of two suits or two masks the later one overwrites the
    // slots of the earlier.
    for (const auto& item : items) {
        if (!item || !item->tableData) continue;
        const std::string& res = item->tableData->m_strResName;
        if (item->tableData->m_iType == kTypeSuit) {
            const ItemManager::ItemSuitData* suit = ItemManager::GetInst().GetSuitItemDataByItemId(item->m_iSrl);
            const bool shared = suit && suit->m_isSexSharing;
            // Only the body piece differs by sex: a resource "r" gives "m_r" or "w_r", and plain
            // "r" when the suit is shared. A suit without a row counts as not shared.
            const std::string variant = shared ? res : (characterBaseData.m_iSexType == kSexMan ? "m_" : "w_") + res;
            const std::string top = "clothes/top_" + res + "/";
            const std::string pants = "clothes/pants_" + res + "/";
            figure.SetAttachment("top_body", top + "top_body_" + variant);
            for (const char* part : {"top_arm_l", "top_arm_r", "top_shoulder_l", "top_shoulder_r"})
                figure.SetAttachment(part, top + part + "_" + res);
            // Knee and leg use one image for both sides, so only the slot name carries the side;
            // gloves further down have an image for each hand.
            for (const char* side : {"_l", "_r"}) {
                figure.SetAttachment(std::string("pants_knee") + side, pants + "pants_knee_" + res);
                figure.SetAttachment(std::string("pants_leg") + side, pants + "pants_leg_" + res);
            }
            // A mutant wears just the top and pants of a suit: gloves and shoes stay cleared from
            // above, and the backpack slot is not touched.
            if (citizen) {
                figure.SetAttachment("backpack", "backpack/backpack_" + res);
                figure.SetAttachment("gloves_l", "gloves/gloves_" + res + "/gloves_l_" + res);
                figure.SetAttachment("gloves_r", "gloves/gloves_" + res + "/gloves_r_" + res);
                figure.SetAttachment("shoes_l", "shoes/shoes_" + res);
                figure.SetAttachment("shoes_r", "shoes/shoes_" + res);
            }
        } else if (item->tableData->m_iType == kTypeMask) {
            figure.SetAttachment("mask", (characterBaseData.m_iGrade == kGradeMutant ? "mask/mu_mask_" : "mask/mask_") + res);
        }
    }
}

std::string CharacterManager::GetRandomName() const {
    static const std::string kNone;
    // A carriage return left at the end of a list entry would otherwise sit in the middle of the
    // joined name. With both lists empty the result is a single space.
    const std::string first = WithoutCr(PickOne(m_lFirstNameList, kNone));
    const std::string last = WithoutCr(PickOne(m_lLastNameList, kNone));
    return first + " " + last;
}

std::shared_ptr<CharacterManager::CharacterBaseData> CharacterManager::CreateCharacterBase(std::int32_t id) const {
    const CharacterGenData* gen = GetDefaultGenData(id);
    if (!gen) {
        engine::Log::Warning("no default-gen row " + std::to_string(id) + " to draw a character from");
        return nullptr;
    }
    auto base = std::make_shared<CharacterBaseData>();
    base->m_strName = GetRandomName();
    // The sex has to be drawn before hair and face, which are picked to fit it. Grade, rarity and
    // abilities are not set here; CreateCitizenGen fills those in.
    base->m_iSexType = PickInt(gen->m_aSexType);
    base->m_iSkinColorId = PickInt(gen->m_aSkinColor);
    base->m_iHairId = PickForSex(m_lHairDataList, base->m_iSexType);
    base->m_iFaceId = PickForSex(m_lFaceDataList, base->m_iSexType);
    base->m_iJobId = PickInt(gen->m_aJobId);
    return base;
}

bool CharacterManager::CreateCitizenGen(CharacterOwn& characterOwn, std::int32_t id) const {
    const CitizenGenData* gen = GetCitizenGenData(id);
    // This test precedes every write, so on false the record is exactly as it was handed in.
    if (!gen) {
        engine::Log::Error("no citizen-gen row " + std::to_string(id) + " to make a citizen from");
        return false;
    }
    // Existing base data is kept and changed in place, so name, sex and looks survive, and whoever
    // shares the pointer sees the new grade and abilities.
    if (!characterOwn.m_pData) characterOwn.m_pData = std::make_shared<CharacterBaseData>();
    CharacterBaseData& data = *characterOwn.m_pData;
    data.m_iGrade = kGradeCitizen;
    data.m_iRareType = gen->m_iRareType;
    data.m_iCon = DrawInRange(gen->m_aConPotentialRange);
    data.m_iDex = DrawInRange(gen->m_aDexPotentialRange);
    data.m_iStr = DrawInRange(gen->m_aStrPotentialRange);
    data.m_iLuck = DrawInRange(gen->m_aLuckPotentialRange);

    characterOwn.m_lEquipItem.clear();
    // At most one item comes from each list, so the citizen ends up with up to one mask, one suit
    // and one bot.
    for (const auto* list : {&gen->m_aMaskId, &gen->m_aSuitId, &gen->m_aBotId}) {
        if (list->empty()) continue;
        const std::int32_t itemId = PickInt(*list);
        // A drawn 0 means nothing is worn, so a list can hold zeros to make an item rarer: {0, 7}
        // gives item 7 half the time.
        if (itemId != 0) characterOwn.m_lEquipItem.push_back(std::make_shared<ItemManager::Item>(itemId, 1));
    }
    characterOwn.m_lHaveItem.clear();
    characterOwn.m_lRescueCharacter.clear();
    return true;
}

std::shared_ptr<CharacterManager::TempCharacterOwn> CharacterManager::CreateTempCharacterOwn(std::int32_t id) const {
    auto base = CreateCharacterBase(id);
    // The missing row was already logged by CreateCharacterBase, so the null is just passed on.
    if (!base) return nullptr;
    auto temp = std::make_shared<TempCharacterOwn>();
    temp->m_pData = std::move(base);
    return temp;
}
