// A player in the lobby through the input layer alone, over the stand-in server with lasting
// accounts: puts the tutorial offer aside, opens the inventory from the bottom menu, sorts it,
// sells a stack of scrap, opens a citizen's sheet from its figure, puts a cloth mask on it from the
// mask slot, and logs in again: the gold of the sale and the mask are there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "items/LobbyItemLists.h"
#include "items/LobbyScene_EquipItemPanel.h"
#include "items/LobbyScene_InventoryPanel.h"
#include "items/LobbyScene_ItemListContent.h"
#include "lobby/StoredLobbyFixture.h"
#include "model/CharacterManager.h"

namespace {

using Event = engine::InputEvent;
using Row = LobbyScene_ItemListContent;

constexpr std::int32_t kCitizen = 1;
constexpr std::int64_t kScrap = 101, kCircuit = 102, kCloth = 301;

class InventoryPlayTest : public StoredLobbyFixture {
protected:
    static void Frame(std::vector<Event> events = {}) {
        engine::Input::Feed(events);
        engine::FrameLoop::Tick(1.0f / 60);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void Tap(engine::Vector2 p) {
        Frame({{Event::Type::PointerDown, p.x, p.y}});
        Frame({{Event::Type::PointerUp, p.x, p.y}});
        Frame();
    }
    // Where an interface object is on the screen; it must be showing.
    static engine::Vector2 Ui(const engine::GameObject* root, std::string_view path = {}) {
        const engine::GameObject* object = path.empty() ? root : root ? root->FindChild(path) : nullptr;
        EXPECT_TRUE(object && object->ActiveInHierarchy()) << path;
        if (!object) return {-1, -1};
        return engine::UiRoot::WorldToScreen(engine::Transform::Of(const_cast<engine::GameObject*>(object))->Position());
    }
    static const engine::GameObject* Dialog(std::string_view back) { return StoredLobbyFixture::Dialog(back); }
    static Row* RowOf(const LobbyScene_InventoryPanel& panel, std::int64_t serial) {
        for (Row* row : panel.Rows())
            if (row->m_pItemOwn->m_iSrl == serial) return row;
        return nullptr;
    }
    std::vector<std::int64_t> Serials(const LobbyScene_InventoryPanel& panel) {
        std::vector<std::int64_t> out;
        for (const Row* row : panel.Rows()) out.push_back(row->m_pItemOwn->m_iSrl);
        return out;
    }
    std::string Last() {
        EXPECT_TRUE(Idle());
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }
};

}  // namespace

TEST_F(InventoryPlayTest, SortSellAndEquipByTouchAndTheNextLoginKeepsTheGoldAndTheMask) {
    ASSERT_NO_FATAL_FAILURE(SeedAndEnter([](stubserver::StoredAccount& a) {
        a.items.clear();
        a.AddItem(kScrap, 5);
        a.AddItem(kCircuit, 2);
        a.AddItem(kCloth, 1);
    }));
    Frames(30);
    // The first start's tutorial offer: no, and its notice read.
    ASSERT_NE(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
    Tap(Ui(Dialog(UI_FeedbackPanel::kOkCancelBack), "CancelBtn"));
    ASSERT_TRUE(Idle());
    ASSERT_NE(Dialog(UI_FeedbackPanel::kOkBack), nullptr);
    Tap(Ui(Dialog(UI_FeedbackPanel::kOkBack), "OkBtn"));
    Frames(10);

    // The inventory from the bottom menu: by grade, highest first.
    Tap(Ui(lobby->m_pBelowMenus.Get(), "MenuGrid/InventoryBtn"));
    LobbyScene_InventoryPanel* inventory = LobbyItemLists::Inventory();
    ASSERT_TRUE(inventory && inventory->IsShown());
    Frames(20);
    const engine::GameObject* root = inventory->Owner();
    EXPECT_EQ(Serials(*inventory), (std::vector<std::int64_t>{kCircuit, kCloth, kScrap}));
    Tap(Ui(root, "SortRankBtn"));
    EXPECT_EQ(Serials(*inventory), (std::vector<std::int64_t>{kScrap, kCloth, kCircuit}));
    Tap(Ui(root, "SortListBtn"));
    Tap(Ui(root, "SortTypeListPanel/SortLevel"));
    EXPECT_EQ(inventory->m_eSortType, LobbyScene_InventoryPanel::SortType::Level);
    EXPECT_EQ(Serials(*inventory), (std::vector<std::int64_t>{kScrap, kCircuit, kCloth}));

    // The whole stack of scrap for gold.
    const std::int32_t gold = PlayerManager::GetInst().GetGold();
    Tap(Ui(root, "BundleBtn/SellBtn"));
    for (int i = 0; i < 5; ++i) Tap(Ui(RowOf(*inventory, kScrap)->Owner(), "SellCount/UpBtn"));
    Tap(Ui(root, "BundlesBack/OkBtn"));
    EXPECT_EQ(Last(), R"(item/sells {"items":[[101,5]]})");
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold + 50);
    EXPECT_EQ(RowOf(*inventory, kScrap), nullptr);
    Frames(10);
    Tap(Ui(root, "CloseBtn"));
    EXPECT_FALSE(inventory->IsShown());
    Frames(60);

    // The citizen's sheet from its figure (the figures that may stand in the way stepped aside).
    LobbyScene_CharacterUnit* figure = lobby->GetCharacterUnitByCharOwn(
        *CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen));
    ASSERT_NE(figure, nullptr);
    for (const auto& ref : lobby->m_lCharacterUnitList) {
        LobbyScene_CharacterUnit* other = ref.Get();
        if (other && other != figure) other->Owner()->SetActive(false);
    }
    // A point of its body that no interface covers (a touch there would be the interface's); it
    // strolls, so a few frames until one shows.
    engine::Vector2 body{-1, -1};
    for (int frame = 0; frame < 600 && body.x < 0; ++frame) {
        const engine::Vector3 stands = engine::Transform::Of(figure->Owner())->Position();
        for (const float up : {0.45f, 0.7f, 0.2f})
            for (const float side : {0.0f, -0.15f, 0.15f}) {
                const engine::Vector2 at = engine::Camera::Main()->WorldToScreen({stands.x + side, stands.y + up, 0});
                if (body.x < 0 && !engine::UiRoot::IsOverUi(at)) body = at;
            }
        if (body.x < 0) Frame();
    }
    ASSERT_GE(body.x, 0) << "the figure stayed behind the interface";
    Tap(body);
    ASSERT_TRUE(lobby->m_pCitizenInfoPanel->ActiveSelf());
    Frames(20);

    // Its mask slot: the cloth mask, asked and worn; the sheet comes back.
    ASSERT_NE(LobbyCitizenSheet::Panel(), nullptr);
    Tap(Ui(LobbyCitizenSheet::Panel()->Owner(), "BackGround/Mask"));
    LobbyScene_EquipItemPanel* slot = LobbyItemLists::EquipItem();
    ASSERT_TRUE(slot && slot->IsShown());
    Frames(20);
    ASSERT_EQ(slot->Rows().size(), 1u);
    Tap(Ui(slot->Rows()[0]->Owner()));
    ASSERT_NE(Dialog(UI_FeedbackPanel::kOkCancelBack), nullptr);
    Tap(Ui(Dialog(UI_FeedbackPanel::kOkCancelBack), "OkBtn"));
    EXPECT_EQ(Last(), R"(character/equipItem {"srl":1,"itemType":3,"itemId":301,"isUnequip":false})");
    EXPECT_FALSE(slot->IsShown());
    EXPECT_TRUE(lobby->m_pCitizenInfoPanel->ActiveSelf());

    // The next login.
    ASSERT_NO_FATAL_FAILURE(LogInAgain());
    EXPECT_EQ(PlayerManager::GetInst().GetGold(), gold + 50);
    const auto citizen = CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, kCitizen);
    ASSERT_NE(citizen, nullptr);
    ASSERT_NE(citizen->GetEquipItem(3), nullptr);
    EXPECT_EQ(citizen->GetEquipItem(3)->m_iSrl, kCloth);
    EXPECT_EQ(InventoryManager::GetInst().GetItem(kCloth), nullptr);
}
