// What the higher folders add to the lobby by registration: a panel registered for the lobby is
// built with it and takes its group's answers, and the item, citizen and battle folders' parts
// carry out on the lobby what their confirmations ask.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/MonsterDefenceHost.h"
#include "citizens/CitizenSheetHost.h"
#include "data/SceneParts.h"
#include "engine/core/GameObject.h"
#include "items/LobbyItemPanels.h"
#include "items/MarketOpener.h"
#include "lobby/LobbySceneFixture.h"
#include "services/SidePanelAnswers.h"

namespace {

// A side panel the lobby knows nothing of.
class MailboxPanel : public engine::Component, public SidePanelAnswers {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void StorageGetComplete() override { calls.push_back("StorageGetComplete"); }
    void StorageGetFail(std::int32_t failType) override { calls.push_back("StorageGetFail " + std::to_string(failType)); }
    void StorageDeleteComplete() override {}
    void StorageDeleteFail(std::int32_t) override {}
    void StorageRewardComplete(const Body&) override {}
    void StorageRewardFail(std::int32_t) override {}
    std::vector<std::string> calls;
};

class ScenePartsTest : public LobbySceneFixture {
protected:
    void Send(const std::string& path, const std::string& answer) {
        m_server.Answer("play/" + path, answer);
        WebServer* web = WebServer::Instance();
        web->StartWebRequest(path, platform::JsonMap(), false, WebServer::Type::Play);
        ASSERT_TRUE(FramesUntil([&] { return !web->GetIsRequesting(); }));
    }
    static bool Shown(const LobbyScene_Controller::Object& object) { return object.Get() && object->ActiveSelf(); }
};

}  // namespace

TEST_F(ScenePartsTest, APanelRegisteredForTheLobbyIsBuiltWithItAndTakesItsAnswers) {
    // In place of the mailbox's own handlers, which would take the answers first.
    SceneParts::Register(LobbyScene_Controller::kSceneName, "no mailbox", [] {
        engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
        if (!driver) return;
        for (SidePanelAnswers* part : driver->GetComponents<SidePanelAnswers>())
            driver->RemoveComponent(dynamic_cast<engine::Component*>(part));
    });
    SceneParts::RegisterComponent<MailboxPanel>(LobbyScene_Controller::kSceneName, "a test mailbox");
    ASSERT_NE(Enter(), nullptr);
    MailboxPanel* panel = SceneController::Find<MailboxPanel>();
    ASSERT_NE(panel, nullptr);
    Send("post/gets", R"({"ret":{}})");
    Send("post/gets", R"({"err":{"type":4}})");
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"StorageGetComplete", "StorageGetFail 4"}));

    // Another scene carries no lobby part.
    engine::SceneManager::LoadScene("EndingScene");
    engine::FrameLoop::Tick(0.001f);
    EXPECT_EQ(SceneController::Find<MailboxPanel>(), nullptr);
}

TEST_F(ScenePartsTest, TheItemCitizenAndBattlePartsWorkOnTheLobbysPanels) {
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    auto* items = SceneController::Find<LobbyItemPanels>();
    auto* market = SceneController::Find<MarketOpener>();
    auto* sheet = SceneController::Find<CitizenSheetHost>();
    auto* defence = SceneController::Find<MonsterDefenceHost>();
    ASSERT_TRUE(items && market && sheet && defence);

    lobby->m_pRoomPanel->SetActive(true);
    EXPECT_TRUE(items->IsOpen(LobbyItemPanels::Panel::Room));
    items->Hide(LobbyItemPanels::Panel::Room);
    EXPECT_FALSE(Shown(lobby->m_pRoomPanel));
    items->OpenItemListPanel(true, LobbyItemPanels::InventoryType::Normal, LobbyItemPanels::InventoryState::Recipe);
    EXPECT_TRUE(Shown(lobby->m_pItemListPanel));

    // To the gate's room panel, as the defence's confirmation asks.
    if (lobby->monsterDefencePanel.Get()) lobby->monsterDefencePanel->SetActive(true);
    defence->HideMonsterDefencePanel();
    defence->SelectRoomById(MonsterDefenceHost::kGateFloorId);
    defence->OpenRoomPanel(MonsterDefenceHost::kRoomGate);
    EXPECT_FALSE(Shown(lobby->monsterDefencePanel));
    ASSERT_NE(lobby->m_pSelectRoom.Get(), nullptr);
    EXPECT_EQ(lobby->m_pSelectRoom->m_pFloorData->m_iId, MonsterDefenceHost::kGateFloorId);
    EXPECT_TRUE(Shown(lobby->m_pRoomPanel));

    sheet->CloseLevelUp();  // the placeholder sheet has no box: nothing happens
}
