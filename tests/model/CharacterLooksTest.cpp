// Citizen figures dressed by name on the sample bundle (skins, hair, faces, suits and masks on
// citizens and mutants), and the characters the client draws itself under a fixed seed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/SampleBundleFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "model/CharacterManager.h"

namespace {

using Base = CharacterManager::CharacterBaseData;

// The tests change the lists of this one shared manager directly, so a row added or replaced
// through it is what the next draw sees.
CharacterManager& Characters() { return CharacterManager::GetInst(); }

// A figure with every slot and every skin name the looks can ask for.
std::shared_ptr<const engine::SkeletonData> FigureData() {
    // Two prefixes, four colours and two sexes give 16 skin names besides "default". A look that
    // asks for a name outside this list would show up in the fixture's warnings.
    std::string skins = R"("default")";
    for (const char* mutant : {"", "mu_"})
        for (const char* colour : {"caucasian_", "asian_", "african_", "mutant_"})
            for (const char* sex : {"man", "woman"}) skins += std::string(R"(, ")") + mutant + colour + sex + '"';
    const std::string text = R"({"skins": [)" + skins + R"(], "slots": ["hair", "face", "mask", "top_body", "top_arm_l",
        "top_arm_r", "top_shoulder_l", "top_shoulder_r", "pants_knee_l", "pants_knee_r", "pants_leg_l", "pants_leg_r",
        "gloves_l", "gloves_r", "shoes_l", "shoes_r", "backpack"]})";
    std::string error;
    auto data = engine::SkeletonData::Parse(text, "citizen.json", &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// The defaults, hair 1 and face 2, are rows of the sample bundle; a test passes them only when it
// needs another id or none.
Base Look(std::int32_t grade, std::int32_t sex, std::int32_t colour, std::int32_t hair = 1, std::int32_t face = 2) {
    Base base;
    base.m_iGrade = grade;
    base.m_iSexType = sex;
    base.m_iSkinColorId = colour;
    base.m_iHairId = hair;
    base.m_iFaceId = face;
    return base;
}

// A hair or face row of that id and sex.
template <class Row>
Row OfSex(std::int32_t id, std::int32_t sex) {
    // Only the id and the sex are set, the two fields the draws for a sex depend on here. Sex 1 is
    // men, 2 women and 3 both.
    Row row;
    row.m_iId = id;
    row.m_iSexType = sex;
    return row;
}

// Each serial becomes its own stack of one, in the order given. A 0 is passed on as an item too,
// to stand for an empty place.
ItemManager::ItemList Worn(std::initializer_list<std::int64_t> serials) {
    ItemManager::ItemList list;
    for (const std::int64_t srl : serials) list.push_back(std::make_shared<ItemManager::Item>(srl, 1));
    return list;
}

class CharacterLooks : public SampleBundleFixture {
protected:
    void SetUp() override {
        SampleBundleFixture::SetUp();
        // A failed load ends SetUp here, before the figure is made.
        ASSERT_NO_FATAL_FAILURE(LoadAll());
        figure = engine::GameObject::Create("Figure")->AddComponent<engine::Skeleton>();
        // The data comes before the skin, since the skin names are defined in it.
        figure->SetData(FigureData());
        figure->SetSkin("default");
    }
    const std::string& At(const char* slot) const { return figure->Attachment(slot); }

    engine::Skeleton* figure = nullptr;
};

}  // namespace

TEST_F(CharacterLooks, SkinAndHairByGradeSexAndColour) {
    struct Case {
        std::int32_t grade, sex, colour;
        const char* skin;
        const char* hair;
    };
    // A skin name is put together from the prefix "mu_" for grade 1, the colour and the sex: grade
    // 1, sex 2, colour 2 gives "mu_asian_woman". Hair follows the grade alone, so hair 1 has one
    // name for mutants and another for citizens. Grade 0 gets a skin without the prefix.
    const Case cases[] = {
        {1, 2, 2, "mu_asian_woman", "hair/mu_hair_m_hair_1"}, {2, 1, 4, "mutant_man", "hair/hair_1001"},
        {2, 1, 1, "caucasian_man", "hair/hair_1001"},         {1, 1, 3, "mu_african_man", "hair/mu_hair_m_hair_1"},
        {2, 2, 3, "african_woman", "hair/hair_1001"},         {1, 2, 4, "mu_mutant_woman", "hair/mu_hair_m_hair_1"},
        {1, 1, 1, "mu_caucasian_man", "hair/mu_hair_m_hair_1"}, {2, 2, 2, "asian_woman", "hair/hair_1001"},
        {0, 2, 1, "caucasian_woman", "hair/old"} /* no grade: hair untouched */,
        {2, 1, 5, "default", "hair/hair_1001"} /* an unknown colour keeps the skin */,
    };
    for (const Case& c : cases) {
        // Each case starts from a known skin and a marker hair, so that a value left untouched can
        // be told from one that was set.
        figure->SetSkin("default");
        figure->SetAttachment("hair", "hair/old");
        Characters().SetBaseCostume(*figure, Look(c.grade, c.sex, c.colour));
        EXPECT_EQ(figure->Skin(), c.skin) << c.grade << c.sex << c.colour;
        EXPECT_EQ(At("hair"), c.hair) << c.grade << c.sex << c.colour;
    }
    // The last case left real hair on the figure, so the empty slot shows that id 0 clears it
    // rather than skipping it.
    Characters().SetBaseCostume(*figure, Look(2, 1, 1, 0));
    EXPECT_EQ(At("hair"), "") << "hair 0 is none";

    // The face name ends in the mood passed in, and a mutant's face has its own prefix: face 2
    // becomes "face/face_2_happy" or "face/mu_m_face_2_sad".
    Characters().SetFaceCostume(*figure, Look(2, 2, 1), "happy");
    EXPECT_EQ(At("face"), "face/face_2_happy");
    Characters().SetFaceCostume(*figure, Look(1, 2, 1), "sad");
    EXPECT_EQ(At("face"), "face/mu_m_face_2_sad");
    // Two ways to have no face to show: grade 0, and face id 99, which has no row. Both ask for
    // "angry", so a change by either would be seen.
    Characters().SetFaceCostume(*figure, Look(0, 2, 1), "angry");
    Characters().SetFaceCostume(*figure, Look(2, 2, 1, 1, 99), "angry");
    EXPECT_EQ(At("face"), "face/mu_m_face_2_sad") << "no grade, or no face row, changes nothing";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_warnings.empty()) << "every skin and slot named is one of the figure's: " << m_warnings.front();
}

TEST_F(CharacterLooks, SuitsAndMasksOnCitizensAndMutants) {
    // A woman citizen in a suit of her own sex's cut and a gas mask.
    Characters().SetEquipItemCostume(*figure, Look(2, 2, 1), Worn({202, 302, 401}));
    // The slots a full outfit fills. Arms, shoulders and gloves have separate left and right
    // pictures, while knees, legs and shoes use one picture for both sides. Only top_body carries
    // the "w" of the woman's cut.
    const std::map<std::string, std::string> citizen = {
        {"top_body", "clothes/top_suit_hazmat/top_body_w_suit_hazmat"},
        {"top_arm_l", "clothes/top_suit_hazmat/top_arm_l_suit_hazmat"},
        {"top_arm_r", "clothes/top_suit_hazmat/top_arm_r_suit_hazmat"},
        {"top_shoulder_l", "clothes/top_suit_hazmat/top_shoulder_l_suit_hazmat"},
        {"top_shoulder_r", "clothes/top_suit_hazmat/top_shoulder_r_suit_hazmat"},
        {"pants_knee_l", "clothes/pants_suit_hazmat/pants_knee_suit_hazmat"},
        {"pants_knee_r", "clothes/pants_suit_hazmat/pants_knee_suit_hazmat"},
        {"pants_leg_l", "clothes/pants_suit_hazmat/pants_leg_suit_hazmat"},
        {"pants_leg_r", "clothes/pants_suit_hazmat/pants_leg_suit_hazmat"},
        {"backpack", "backpack/backpack_suit_hazmat"},
        {"gloves_l", "gloves/gloves_suit_hazmat/gloves_l_suit_hazmat"},
        {"gloves_r", "gloves/gloves_suit_hazmat/gloves_r_suit_hazmat"},
        {"shoes_l", "shoes/shoes_suit_hazmat"},
        {"shoes_r", "shoes/shoes_suit_hazmat"},
        {"mask", "mask/mask_mask_gas"},
    };
    for (const auto& [slot, name] : citizen) EXPECT_EQ(At(slot.c_str()), name) << slot;

    // The same suit on a man swaps the "w" for an "m" in the body only. No mask is in this list,
    // so the one from the call before must go.
    Characters().SetEquipItemCostume(*figure, Look(2, 1, 1), Worn({202}));
    EXPECT_EQ(At("top_body"), "clothes/top_suit_hazmat/top_body_m_suit_hazmat");
    EXPECT_EQ(At("top_arm_l"), "clothes/top_suit_hazmat/top_arm_l_suit_hazmat") << "only the body has a cut per sex";
    EXPECT_EQ(At("mask"), "") << "a mask taken off is cleared";
    // Suit 201 has no "m" or "w" in its body name. This call also puts on the worker backpack that
    // the later checks expect to find.
    Characters().SetEquipItemCostume(*figure, Look(2, 2, 1), Worn({201}));
    EXPECT_EQ(At("top_body"), "clothes/top_suit_worker/top_body_suit_worker") << "a suit shared by both sexes";

    // The same suit and mask on a mutant: no gloves or shoes, and the citizen's backpack stays.
    Characters().SetEquipItemCostume(*figure, Look(1, 2, 1), Worn({202, 302}));
    EXPECT_EQ(At("top_body"), "clothes/top_suit_hazmat/top_body_w_suit_hazmat");
    EXPECT_EQ(At("mask"), "mask/mu_mask_mask_gas");
    for (const char* slot : {"gloves_l", "gloves_r", "shoes_l", "shoes_r"}) EXPECT_EQ(At(slot), "") << slot;
    EXPECT_EQ(At("backpack"), "backpack/backpack_suit_worker");

    // Dressed again after the suit came off: clothing and mask go, the backpack stays.
    Characters().SetBaseCostume(*figure, Look(2, 2, 1));
    // The list holds a bot and a 0, neither of them a suit or a mask, so it counts as wearing
    // neither.
    Characters().SetEquipItemCostume(*figure, Look(2, 2, 1), Worn({401, 0}));
    // Uses the citizen map for its slot names only; each of them but the backpack must now be
    // empty.
    for (const auto& [slot, name] : citizen)
        EXPECT_EQ(At(slot.c_str()), slot == "backpack" ? "backpack/backpack_suit_worker" : "") << slot;
    EXPECT_TRUE(m_warnings.empty()) << "every slot named is one of the figure's: " << m_warnings.front();
}

TEST_F(CharacterLooks, DrawnNamesJoinFirstAndLastWithoutCarriageReturns) {
    // List entries may carry a carriage return at the end or inside, and it is removed in both
    // places: "L\ree\r" becomes "Lee".
    Characters().m_lFirstNameList = {"Ann\r"};
    Characters().m_lLastNameList = {"L\ree\r"};
    EXPECT_EQ(Characters().GetRandomName(), "Ann Lee");

    engine::Random::Seed(11);
    std::set<std::string> names;
    Characters().m_lFirstNameList = {"Ada", "Bram"};
    Characters().m_lLastNameList = {"Ash", "Moor"};
    // Two first and two last names make four pairs. A hundred draws under a fixed seed reach them
    // all, and comparing whole sets also rules out any other name.
    for (int i = 0; i < 100; ++i) names.insert(Characters().GetRandomName());
    EXPECT_EQ(names, (std::set<std::string>{"Ada Ash", "Ada Moor", "Bram Ash", "Bram Moor"}));
}

TEST_F(CharacterLooks, SeededBasesComeFromTheirRowAndRepeat) {
    engine::Random::Seed(2024);
    const auto first = Characters().CreateCharacterBase(1);
    // Seeding again with the same number restarts the sequence, so the second character must match
    // the first in name, sex, colour, hair, face and job.
    engine::Random::Seed(2024);
    const auto again = Characters().CreateCharacterBase(1);
    ASSERT_TRUE(first && again);
    for (const auto* b : {first.get(), again.get()}) {
        EXPECT_EQ(b->m_strName, first->m_strName);
        EXPECT_EQ(b->m_iSexType, first->m_iSexType);
        EXPECT_EQ(b->m_iSkinColorId, first->m_iSkinColorId);
        EXPECT_EQ(b->m_iHairId, first->m_iHairId);
        EXPECT_EQ(b->m_iFaceId, first->m_iFaceId);
        EXPECT_EQ(b->m_iJobId, first->m_iJobId);
    }

    // Row 1: sexes [1, 2], colours [1..4], jobs [1, 2, 3]; hair and face rows 1 men, 2 women, 3 both.
    std::set<std::int32_t> sexes, colours, jobs;
    std::map<std::int32_t, std::set<std::int32_t>> hairsBySex, facesBySex;
    // Enough draws for every allowed value to turn up, so the sets can be compared for equality
    // instead of only checking that nothing foreign appears.
    for (int i = 0; i < 300; ++i) {
        const auto b = Characters().CreateCharacterBase(1);
        ASSERT_TRUE(b);
        sexes.insert(b->m_iSexType);
        colours.insert(b->m_iSkinColorId);
        jobs.insert(b->m_iJobId);
        // Grouped by the sex drawn for the same character, since hair and face must fit it.
        hairsBySex[b->m_iSexType].insert(b->m_iHairId);
        facesBySex[b->m_iSexType].insert(b->m_iFaceId);
        // A base has no grade, abilities or pollution yet; CreateCitizenGen fills in the grade and
        // the abilities later.
        EXPECT_EQ(b->m_iGrade + b->m_iCon + b->m_iDex + b->m_iStr + b->m_iLuck + b->m_iStartPollutionLevel, 0);
        EXPECT_NE(b->m_strName.find(' '), std::string::npos);
    }
    EXPECT_EQ(sexes, (std::set<std::int32_t>{1, 2}));
    EXPECT_EQ(colours, (std::set<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(jobs, (std::set<std::int32_t>{1, 2, 3}));
    // Row 3 fits both sexes, so it appears in each group beside the row of that sex.
    for (const auto* bySex : {&hairsBySex, &facesBySex}) {
        EXPECT_EQ(bySex->at(1), (std::set<std::int32_t>{1, 3}));
        EXPECT_EQ(bySex->at(2), (std::set<std::int32_t>{2, 3}));
    }

    EXPECT_EQ(Characters().CreateCharacterBase(99), nullptr);
    const auto temp = Characters().CreateTempCharacterOwn(2);
    ASSERT_TRUE(temp);
    EXPECT_TRUE(temp->m_lEquipItem.empty());
    // Row 2 allows jobs 4 and 5, and either may come up because no seed is set here.
    EXPECT_TRUE(temp->m_pData->m_iJobId == 4 || temp->m_pData->m_iJobId == 5);
    EXPECT_EQ(Characters().CreateTempCharacterOwn(99), nullptr);
}

TEST_F(CharacterLooks, HairAndFaceDrawsEndWhenNoRowFitsTheSex) {
    // A row that can only give women, so the lists below decide whether anything fits.
    Characters().m_lDefaultGenDataList.push_back({.m_iId = 7, .m_aSexType = {2}, .m_aSkinColor = {1}, .m_aJobId = {1}});
    using Hair = CharacterManager::HairData;
    using Face = CharacterManager::FaceData;
    // The only hair is for men and there are no faces at all. The draw must end with id 0 for both
    // instead of trying for ever.
    Characters().m_lHairDataList = {OfSex<Hair>(1, 1)};
    Characters().m_lFaceDataList.clear();
    const auto none = Characters().CreateCharacterBase(7);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->m_iHairId, 0);
    EXPECT_EQ(none->m_iFaceId, 0);

    // Rows for men stay in both lists beside one for both sexes, so each draw has to pass over
    // them and land on 5 and 6.
    Characters().m_lHairDataList.push_back(OfSex<Hair>(5, 3));
    Characters().m_lFaceDataList = {OfSex<Face>(4, 1), OfSex<Face>(6, 3)};
    for (int i = 0; i < 20; ++i) {
        const auto b = Characters().CreateCharacterBase(7);
        EXPECT_EQ(b->m_iHairId, 5);
        EXPECT_EQ(b->m_iFaceId, 6);
    }
}

TEST_F(CharacterLooks, CitizenGenGivesGradeRarityAbilitiesAndEquipment) {
    engine::Random::Seed(5);
    CharacterManager::CharacterOwn own;
    // The base must exist first: CreateCitizenGen writes into this record and keeps its name.
    own.m_pData = Characters().CreateCharacterBase(1);
    const std::string name = own.m_pData->m_strName;
    // Worn suit, loot and a rescued character are put in so that the checks below can show they
    // are replaced or dropped.
    own.m_lEquipItem = Worn({202});
    own.AddHaveItem(101, 3);
    own.m_lRescueCharacter.push_back(std::make_shared<CharacterManager::CharacterOwn>());

    ASSERT_TRUE(Characters().CreateCitizenGen(own, 2));  // ranges [2, 5]; mask 301, suit 201, bot 401
    EXPECT_EQ(own.m_pData->m_iGrade, CharacterManager::kGradeCitizen);
    EXPECT_EQ(own.m_pData->m_iRareType, 2);
    EXPECT_EQ(own.m_pData->m_strName, name) << "the drawn base stays";
    for (const std::int32_t v : {own.m_pData->m_iCon, own.m_pData->m_iDex, own.m_pData->m_iStr, own.m_pData->m_iLuck}) {
        // The upper end of a range is not reached: [2, 5] gives 2, 3 or 4.
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 5);
    }
    // Equipment is built in the order mask, suit, bot, and the old suit 202 is gone.
    ASSERT_EQ(own.m_lEquipItem.size(), 3u);
    EXPECT_EQ(own.m_lEquipItem[0]->m_iSrl, 301);
    EXPECT_EQ(own.m_lEquipItem[1]->m_iSrl, 201);
    EXPECT_EQ(own.m_lEquipItem[2]->m_iSrl, 401);
    EXPECT_EQ(own.m_lEquipItem[2]->m_iCount, 1);
    EXPECT_TRUE(own.m_lHaveItem.empty());
    EXPECT_TRUE(own.m_lRescueCharacter.empty());

    // A mask list [0, 301] wears the mask or nothing, evenly; [3, 6] gives 3 to 5; equal ends that value.
    CharacterManager::CitizenGenData gen;
    // A list with one number gives that number. The luck range is left unset and gives 0, and the
    // suit and bot lists are left unset, so the mask is the only thing that can be worn.
    gen.m_iId = 8;
    gen.m_iRareType = 3;
    gen.m_aConPotentialRange = {3, 6};
    gen.m_aDexPotentialRange = {4, 4};
    gen.m_aStrPotentialRange = {1};
    gen.m_aMaskId = {0, 301};
    Characters().m_lCitizenGenDataList.push_back(gen);
    std::map<std::int32_t, int> cons;
    int masked = 0;
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(Characters().CreateCitizenGen(own, 8));
        ++cons[own.m_pData->m_iCon];
        EXPECT_EQ(own.m_pData->m_iDex, 4);
        EXPECT_EQ(own.m_pData->m_iStr, 1);
        EXPECT_EQ(own.m_pData->m_iLuck, 0);
        masked += own.isEquipItem(3) ? 1 : 0;
        // The same record is used for all 400 rounds, so more than one item would mean that
        // equipment piles up between calls.
        EXPECT_LE(own.m_lEquipItem.size(), 1u);
    }
    EXPECT_EQ(cons.size(), 3u);
    EXPECT_EQ(cons.begin()->first, 3);
    EXPECT_EQ(cons.rbegin()->first, 5);
    // Half of 400 draws is 200. The standard deviation is 10, so the margin of 40 is four of them.
    EXPECT_NEAR(masked, 200, 40);

    // The list holds shared pointers, so the comparison below asks for the very same items, not
    // just equal ones.
    const auto before = own.m_lEquipItem;
    EXPECT_FALSE(Characters().CreateCitizenGen(own, 99));
    EXPECT_EQ(own.m_lEquipItem, before) << "an unknown row changes nothing";
    EXPECT_EQ(own.m_pData->m_iRareType, 3);
}
