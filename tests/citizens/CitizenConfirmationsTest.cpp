// The citizen panels' confirmations pressed in the lobby: the requests sent for the selected
// citizen, the checks made again when OK is pressed (gold, HP, cure step, production time) with
// their messages, the removal of every waiting citizen or mutant, and the ads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/GlobalManager.h"
#include "data/SubUtill.h"
#include "shell/AdManager.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "support/ConfirmFixture.h"

using namespace confirmtest;

namespace {

using Grade = CharacterManager;
// The expected requests in kCases spell this serial out as 7 inside their JSON text, so a change
// here needs the same change there.
constexpr std::int32_t kSrl = 7;

// This and the helpers below prepare a case before its button is pressed. They share one
// signature, so each fits the same place in a row of kCases.
void Selected(ConfirmFixture& f) { f.Select(kSrl); }
// The selected citizen at that HP of 100.
auto AtHp(std::int32_t hp) {
    // The lambda holds hp by value because it runs long after AtHp has returned; a reference to
    // the parameter would dangle. The same goes for the other helpers that return one.
    return [hp](ConfirmFixture& f) {
        // The maximum is pinned to 100, replacing any earlier entry. So 40 leaves something to
        // cure and sends the request, while 100 counts as full and gives the cancel message.
        GlobalManager::GetInst().m_dGlobalMap.insert_or_assign(platform::JsonText("DEFAULT_MAX_HP"), "100");
        f.Select(kSrl)->m_iHp = hp;
    };
}
// The selected mutant in a cure step of 600 s that started that long ago.
auto CuringFor(std::int32_t seconds) {
    return [seconds](ConfirmFixture& f) {
        // The whole list is replaced, which leaves this one step as the only one that can apply to
        // the mutant.
        CharacterManager::GetInst().m_lMutationCureDataList = {{.m_iCureCnt = 1, .m_iCureTime = 600}};
        // The start is set back from the server's time. After 100 s the step has 500 s to go and
        // can be hurried; after 600 s nothing is left and OK only brings the message.
        f.Select(kSrl, Grade::kGradeMutant)->m_iSlotStartTime = SubUtill::GetServerTime() - seconds;
    };
}
// The selected citizen making recipe 5 (600 s) for that long.
auto ProducingFor(std::int32_t seconds) {
    return [seconds](ConfirmFixture& f) {
        auto recipe = std::make_shared<ItemManager::ItemRecipeData>();
        recipe->m_iId = 5;
        recipe->m_iNeedTime = 600;
        // The recipe is added to the list, and the citizen refers to it by its id 5, the same
        // number the request carries as itemRecipeId.
        ItemManager::GetInst().m_lItemRecipeDataList.push_back(recipe);
        const auto citizen = f.Select(kSrl);
        citizen->m_iProductItemRecipeId = 5;
        // At 599 s one second of work remains and the request is sent; at 600 s the item counts as
        // done and the message appears.
        citizen->m_iSlotStartTime = SubUtill::GetServerTime() - seconds;
    };
}
auto WithGold(int gold) {
    // Against the price of 300 in the case's data, 300 gold is enough and 299 is not, so the check
    // accepts an exact match.
    return [gold](ConfirmFixture&) { PlayerManager::GetInst().SetGold(gold); };
}
// The mutant's serial lies between those of the two citizens, so a removal has to choose by grade:
// citizens give [3,5] with type 2, mutants give [4] with type 3.
void Waiting(ConfirmFixture&) {
    ConfirmFixture::AddWaiting(3, Grade::kGradeCitizen);
    ConfirmFixture::AddWaiting(4, Grade::kGradeMutant);
    ConfirmFixture::AddWaiting(5, Grade::kGradeCitizen);
}
// With this flag set, the ad cases expect the reward to be granted on OK, with no ad to play in a
// headless test.
void AdsSkipped(ConfirmFixture&) { PlayerManager::GetInst().m_isSkipAdVideo = true; }

// WithParamInterface adds GetParam to the fixture, so each row of kCases runs as a test of its
// own.
class CitizenConfirmations : public ConfirmFixture, public testing::WithParamInterface<Case> {};

// A row gives the name, state, button, scene, the dialog's JSON data, the preparation, what is
// expected and an extra check. Entries left off the end are value-initialised, meaning no data, no
// preparation and an empty expectation, as where nobody is selected or the price is absent. The
// type in the customize data picks the field sent: 0 hairId, 1 skinColorId, 2 sexType. An unknown
// type such as 9 still sends the request, but without a look in it.
const Case kCases[] = {
    {"CureMutationKickOk", State::CureMutationKick, Press::Ok, Scene::Lobby, nullptr, Selected,
     {.request = R"(shelterFloor/exit {"isDirect":false,"characterSrl":7})"}},
    {"CureMutationKickOkWithNoneSelected", State::CureMutationKick, Press::Ok, Scene::Lobby},
    {"ProductCancelOk", State::ProductCancel, Press::Ok, Scene::Lobby, nullptr, Selected,
     {.request = R"(shelterFloor/exit {"isDirect":false,"characterSrl":7})"}},
    {"ProductCancelCancel", State::ProductCancel, Press::Cancel, Scene::Lobby, nullptr, Selected},
    {"RpCureInfoOk", State::RpCureInfo, Press::Ok, Scene::Lobby, nullptr, Selected,
     {.request = R"(character/cureRp {"srl":7,"type":1})"}},
    {"RpCureListOk", State::RpCureList, Press::Ok, Scene::Lobby, nullptr, Selected,
     {.request = R"(character/cureRp {"srl":7,"type":2})"}},
    {"AllRpCureOccupationPanelOk", State::AllRpCureOccupationPanel, Press::Ok, Scene::Lobby, R"({"gold":300})",
     WithGold(300), {.request = R"(character/cureAllRp {"type":1})"}},
    {"AllRpCureOccupationCitizenListPanelOk", State::AllRpCureOccupationCitizenListPanel, Press::Ok, Scene::Lobby,
     R"({"gold":300})", WithGold(500), {.request = R"(character/cureAllRp {"type":2})"}},
    {"AllRpCureOkWhenTheGoldFellShort", State::AllRpCureOccupationPanel, Press::Ok, Scene::Lobby, R"({"gold":300})",
     WithGold(299), {.message = "LACK_GOLD"}},
    {"AllRpCureOkWithoutAPrice", State::AllRpCureOccupationPanel, Press::Ok, Scene::Lobby, nullptr, WithGold(500)},
    {"DesireClearOk", State::DesireClear, Press::Ok, Scene::Lobby, nullptr, Selected,
     {.request = R"(character/desireReset {"srl":7})", .analytics = {"SpendCube Type_ClearDesire"}}},
    {"CitizenHpAccelCureOk", State::CitizenHpAccelCure, Press::Ok, Scene::Lobby, nullptr, AtHp(40),
     {.request = R"(shelterFloor/exit {"isDirect":false,"characterSrl":7,"onAccelIfEffect":null})",
      .analytics = {"SpendCube Type_CitizenHpCure"}}},
    {"CitizenHpAccelCureOkAtFullHp", State::CitizenHpAccelCure, Press::Ok, Scene::Lobby, nullptr, AtHp(100),
     {.message = "CITIZEN_HP_ACCEL_CURE_CANCEL"}},
    {"MutationPollutionLevelAccelCureOk", State::MutationPollutionLevelAccelCure, Press::Ok, Scene::Lobby, nullptr,
     CuringFor(100),
     {.request = R"(shelterFloor/procCure {"characterSrl":7,"isAccel":true,"isDirect":false})",
      .analytics = {"SpendCube Type_MutationCure"}}},
    {"MutationPollutionLevelAccelCureOkWhenTheStepIsDone", State::MutationPollutionLevelAccelCure, Press::Ok,
     Scene::Lobby, nullptr, CuringFor(600), {.message = "MUTATION_POLLUTION_LEVEL_ACCEL_CURE_CANCEL"}},
    {"AccelProductItemOk", State::AccelProductItem, Press::Ok, Scene::Lobby, nullptr, ProducingFor(599),
     {.request = R"(shelterFloor/procFactoryCreateItem {"characterSrl":7,"isAccel":true,"itemRecipeId":5})",
      .analytics = {"SpendCube Type_RecipeComplete"}}},
    {"AccelProductItemOkWhenTheItemIsDone", State::AccelProductItem, Press::Ok, Scene::Lobby, nullptr,
     ProducingFor(600), {.message = "PRODUCT_ITEM_ACCEL_CANCEL"}},
    {"LevelUpCloseOk", State::LevelUpClose, Press::Ok, Scene::Lobby, nullptr, {}, {.calls = {"close level-up"}}},
    {"CitizenAllRemoveOk", State::CitizenAllRemoveOk, Press::Ok, Scene::Lobby, nullptr, Waiting,
     {.request = R"(character/remove {"srls":[3,5],"type":2})"}},
    {"CitizenAllRemoveOkWithNoneWaiting", State::CitizenAllRemoveOk, Press::Ok, Scene::Lobby, nullptr, {},
     {.request = R"(character/remove {"srls":[],"type":2})"}},
    {"MutationAllRemoveOk", State::MutationAllRemoveOk, Press::Ok, Scene::Lobby, nullptr, Waiting,
     {.request = R"(character/remove {"srls":[4],"type":3})"}},
    {"PrepareBuffAdOk", State::PrepareBuffAd, Press::Ok, Scene::Lobby, R"({"id":3})", AdsSkipped,
     {.calls = {"grant 3"}, .analytics = {"Ads_RewardVideo Type_Lobby_Explore_Item"}},
     [](ConfirmFixture&) { EXPECT_EQ(AdManager::Instance()->m_pJsonData->ToString(), R"({"id":3})"); }},
    {"AutoExploreGiveupOk", State::AutoExploreGiveup, Press::Ok, Scene::Lobby, R"({"characterSrl":7,"themaId":2})", {},
     {.request = R"(autoExplore/giveup {"characterSrl":7,"themaId":2})", .analytics = {"AutoExploreGiveUp ThemaId2"}}},
    {"Customize_CubeOkHair", State::Customize_Cube, Press::Ok, Scene::Lobby, R"({"characterSrl":7,"type":0,"id":12})",
     {}, {.request = R"(character/skinChange {"characterSrl":7,"hairId":12,"ad":0})"}},
    {"Customize_CubeOkSkin", State::Customize_Cube, Press::Ok, Scene::Lobby, R"({"characterSrl":7,"type":1,"id":3})",
     {}, {.request = R"(character/skinChange {"characterSrl":7,"skinColorId":3,"ad":0})"}},
    {"Customize_CubeOkGender", State::Customize_Cube, Press::Ok, Scene::Lobby, R"({"characterSrl":7,"type":2,"id":2})",
     {}, {.request = R"(character/skinChange {"characterSrl":7,"sexType":2,"ad":0})"}},
    {"Customize_CubeOkOfAnUnknownKind", State::Customize_Cube, Press::Ok, Scene::Lobby,
     R"({"characterSrl":7,"type":9,"id":2})", {}, {.request = R"(character/skinChange {"characterSrl":7,"ad":0})"}},
    {"Customize_CubeOkWithoutALook", State::Customize_Cube, Press::Ok, Scene::Lobby, R"({"characterSrl":7,"type":0})"},
    {"Customize_ADOk", State::Customize_AD, Press::Ok, Scene::Lobby, nullptr, AdsSkipped, {.calls = {"grant 8"}}},
};

// Deriving gives the random draw a suite of its own, apart from the parameterised one, whose tests
// need a row from kCases.
class RandomLook : public ConfirmFixture {};

}  // namespace

// The body is the same for every state, so a new confirmation needs only a new row in the table.
TEST_P(CitizenConfirmations, PressingActsByTheState) { Run(GetParam()); }

// CaseName supplies the last part of each test's name. GoogleTest wants these unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, CitizenConfirmations, testing::ValuesIn(kCases), CaseName);

TEST_F(RandomLook, DrawsAHairRowASkinColourAndASexOverTheirWholeRanges) {
    // The ids are far from 0 and 1, so a draw that sent the row's index in place of its id would
    // show up.
    for (const std::int32_t id : {30, 31}) {
        CharacterManager::HairData hair;
        hair.m_iId = id;
        CharacterManager::GetInst().m_lHairDataList.push_back(hair);
    }
    std::set<std::string> seen;
    // There are 2 * 4 * 2 = 16 looks. With even draws, the chance that 200 of them miss any look
    // is about 4 in 100,000.
    for (int i = 0; i < 200; ++i) {
        // The 0 stands where a chosen look's id would go and does not appear in the expected
        // requests; the 1 comes back as "ad":1.
        LobbyScene_WebRequest::ChangeCharacterCustomize(7, LobbyScene_WebRequest::CustomizeType::Random, 0, 1);
        seen.insert(TakeRequest());
    }
    std::set<std::string> all;
    for (const int hair : {30, 31})
        for (const int skin : {1, 2, 3, 4})
            for (const int sex : {1, 2})
                all.insert(R"(character/skinChange {"characterSrl":7,"hairId":)" + std::to_string(hair) + R"(,"skinColorId":)" +
                           std::to_string(skin) + R"(,"sexType":)" + std::to_string(sex) + R"(,"ad":1})");
    // Comparing whole sets checks both directions: no look outside the ranges was drawn, and none
    // inside them was left out.
    EXPECT_EQ(seen, all);
}
