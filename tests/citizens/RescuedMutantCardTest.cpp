// The loot panel's card of a rescued mutant beside a mutant list row drawing the same mutant, over
// the sample login (301: a masked and suited mutant that 106 carried home): the same thumbnail,
// name, job icon, pollution and pips, the card's own "Job" line, and a redraw for another mutant.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "citizens/LobbyScene_MutationListContent.h"
#include "citizens/LobbyScene_MutationWaitListContent.h"
#include "data/LanguageManager.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbySceneFixture.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "stubserver/LocalPlay.h"

namespace {

using Card = LobbyScene_MutationWaitListContent;
using Row = LobbyScene_MutationListContent;
using Own = CharacterManager::CharacterOwn;
// Both ids come from the sample login: 301 is the one entry in the rescue list of citizen 106.
constexpr std::int32_t kCarrier = 106, kRescued = 301;

// Builds a card and a list row from the same mutant record and compares them part by part, so that
// the row serves as the model for the card. SetUp enters the lobby with the local answers and
// takes the mutant from its carrier; the Make helpers hang new copies under the mutation list
// panel, and the readers below work on either type through the shared component base.
class RescuedMutantCardTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // Installed before Enter, so that the login is already served from these answers.
        ASSERT_TRUE(stubserver::LocalPlay::Install(m_server, DH_FIXTURES_DIR "/../../tools/stubserver/answers"));
        lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        holder = lobby->m_pMutationListPanel.Get();
        ASSERT_NE(holder, nullptr);
        const auto carrier = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCarrier);
        ASSERT_NE(carrier, nullptr);
        // Exactly one rescued mutant is expected, which also makes the index below valid.
        ASSERT_EQ(carrier->m_lRescueCharacter.size(), 1u);
        // Shares the player's own record. A test that wants other values has to work on a copy.
        mutant = carrier->m_lRescueCharacter[0];
        ASSERT_EQ(mutant->m_iId, kRescued);
    }
    // Returns null if the template or its component is missing; callers assert on that before
    // using the card. The copy stays under the holder, so nobody deletes it here.
    Card* MakeCard(const std::shared_ptr<Own>& shown) {
        engine::GameObject* copy = engine::UiTemplates::Instantiate(Card::kTemplate, holder);
        Card* card = copy ? copy->GetComponent<Card>() : nullptr;
        if (card) card->Init(shown);
        return card;
    }
    // The row takes its mutant wrapped in a cell record with a list type, where the card takes the
    // mutant directly.
    Row* MakeRow(const std::shared_ptr<Own>& shown) {
        engine::GameObject* copy = engine::UiTemplates::Instantiate(Row::kTemplate, holder);
        Row* row = copy ? copy->GetComponent<Row>() : nullptr;
        auto record = std::make_shared<Row::MutationListItemCellData>();
        record->m_pCharacterOwn = shown;
        record->m_eListType = Row::State::SlotCure;  // the mutant's own part only
        if (row) row->UpdateData(record);
        return row;
    }
    static const engine::GameObject* Part(const engine::Component* on, std::string_view path) {
        return on->Owner()->FindChild(path);
    }
    // A missing part is named in the result, so the failure message tells which path was not
    // found.
    static std::string SpriteOf(const engine::Component* on, std::string_view path) {
        const engine::GameObject* part = Part(on, path);
        const auto* sprite = part ? part->GetComponent<engine::UiSprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<no sprite " + std::string(path) + ">";
    }
    static std::string TextOf(const engine::Component* on, std::string_view path) {
        const engine::GameObject* part = Part(on, path);
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        return label ? label->Text() : "<no label " + std::string(path) + ">";
    }
    // Reads the part's own flag and ignores hidden parents. A missing part counts as hidden.
    static bool Shown(const engine::Component* on, std::string_view path) {
        const engine::GameObject* part = Part(on, path);
        return part && part->ActiveSelf();
    }
    // Counts the grid's children, which is how a pip left over from an earlier draw would be
    // noticed.
    static std::size_t Pips(const engine::Component* on) {
        const engine::GameObject* grid = Part(on, "PollutionGrid");
        return grid ? grid->Children().size() : 0;
    }
    static std::string Key(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

    LobbyScene_Controller* lobby = nullptr;
    engine::GameObject* holder = nullptr;
    std::shared_ptr<Own> mutant;
};

}  // namespace

TEST_F(RescuedMutantCardTest, TheCardDrawsItsMutantAsTheListRowDoesButForItsJobLine) {
    const Card* card = MakeCard(mutant);
    const Row* row = MakeRow(mutant);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(card->GetCharacterOwn(), mutant);

    // Card and row would also agree if both lacked a part, so fixed values are checked further
    // down.
    for (const char* path : {"CitizenImg/Body", "CitizenImg/Hair", "CitizenImg/Face", "CitizenImg/Mask", "CitizenImg/Suit", "JobIcon"}) {
        EXPECT_EQ(SpriteOf(card, path), SpriteOf(row, path)) << path;
        EXPECT_EQ(Shown(card, path), Shown(row, path)) << path;
    }
    for (const char* path : {"Name", "PollutionLabel"}) EXPECT_EQ(TextOf(card, path), TextOf(row, path)) << path;
    EXPECT_EQ(Pips(card), Pips(row));
    // What both show, in the mutant art: the figure, the mask and suit it wears, one pip per step.
    const CharacterManager::CharacterBaseData& base = *mutant->m_pData;
    EXPECT_EQ(SpriteOf(card, "CitizenImg/Body"), PublicFunction::GetCharacterSkinName(base.m_iSkinColorId, base.m_iSexType, 1));
    EXPECT_TRUE(SpriteOf(card, "CitizenImg/Face").starts_with("thumbnail_mu_"));
    EXPECT_TRUE(Shown(card, "CitizenImg/Mask"));
    EXPECT_TRUE(Shown(card, "CitizenImg/Suit"));
    EXPECT_EQ(TextOf(card, "Name"), Key("NAME") + " : " + base.m_strName);
    EXPECT_EQ(SpriteOf(card, "JobIcon"), "lobby_icon_facilities_2");
    // One starting level with no cure yet: 1 left of 1, and one pip.
    EXPECT_EQ(TextOf(card, "PollutionLabel"), "1 / 1");
    EXPECT_EQ(Pips(card), 1u);

    // The card's own: "Job" names the job after its heading; the frame's job badge stays hidden.
    EXPECT_EQ(TextOf(card, "Job"), Key("JOB") + " : " + Key("JOB_2"));
    EXPECT_EQ(TextOf(row, "Job"), Key("JOB_2"));
    EXPECT_FALSE(Shown(card, "CitizenImg/Job"));
    EXPECT_TRUE(Shown(row, "CitizenImg/Job"));
}

// Draws one card three times, with 1, 3 and 0 starting levels, to show that a redraw starts from
// an empty grid.
TEST_F(RescuedMutantCardTest, ARedrawReplacesThePipsAndHidesTheHairOfABaldMutant) {
    Card* card = MakeCard(mutant);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Shown(card, "CitizenImg/Hair"));
    // Copying the record copies only the pointer to its base data, so that data is copied as well.
    // Without the second copy the edits below would change the player's own mutant.
    const auto other = std::make_shared<Own>(*mutant);
    other->m_pData = std::make_shared<CharacterManager::CharacterBaseData>(*mutant->m_pData);
    // Hair id 0 stands for no hair, and the part shown by the first draw must now be hidden.
    other->m_pData->m_iHairId = 0;
    other->m_pData->m_iStartPollutionLevel = 3;
    other->m_iCureCount = 1;
    card->Init(other);
    // Three starting levels less one cure leave 2 of 3. The pips follow the starting level and not
    // what is left, so there are 3; had the first draw's pip stayed, there would be 4.
    EXPECT_EQ(TextOf(card, "PollutionLabel"), "2 / 3");
    EXPECT_EQ(Pips(card), 3u);
    EXPECT_FALSE(Shown(card, "CitizenImg/Hair"));
    // The same record is changed and passed again, so Init must redraw even when the pointer is
    // the one it already holds. Zero levels clear the grid completely.
    other->m_pData->m_iStartPollutionLevel = 0;
    other->m_iCureCount = 0;
    card->Init(other);
    EXPECT_EQ(TextOf(card, "PollutionLabel"), "0 / 0");
    EXPECT_EQ(Pips(card), 0u);
}
