#pragma once
// The confirmation dialog's states in a real dialog host, each run as the player would: the dialog
// opened in the scene whose driver its action uses, with its state and data, then OK, Cancel or
// the back key. Stand-in drivers on "SceneController" implement what the states' modules ask of
// the lobby, the run and the login scene and write down each call; a stand-in shop panel does the
// same. What the press led to is read back as one Outcome: the driver's calls, the
// request it queued (path and exact body, taken from the queue unsent), the dialog it left open,
// and whether the app quits, a web page opens or a scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "battle/MonsterDefenceHost.h"
#include "citizens/CitizenSheetHost.h"
#include "data/json/JsonTextParser.h"
#include "explore/PlaySceneHost.h"
#include "items/LobbyItemPanels.h"
#include "items/MarketBuyer.h"
#include "items/MarketOpener.h"
#include "lobby/LobbySelection.h"
#include "shell/AutoFade.h"
#include "shell/DialogFixture.h"
#include "shell/WebServer.h"
#include "support/ClosedPort.h"

namespace confirmtest {

using dialogtest::Scene;
using dialogtest::TestDriver;
using State = UI_OkCancel::State;
using Citizen = CharacterManager::CharacterOwn;

std::string Number(auto value) { return std::to_string(static_cast<long long>(value)); }

// The lobby's driver: the selection, the citizen sheet, the item panels, the shop and the
// monster-defence panels.
class FakeLobby : public TestDriver,
                  public LobbySelection,
                  public CitizenSheetHost,
                  public LobbyItemPanels,
                  public MarketOpener,
                  public MonsterDefenceHost {
public:
    using ItemPanel = LobbyItemPanels::Panel;
    FakeLobby() : TestDriver(Scene::Lobby) {}

    std::shared_ptr<Citizen> SelectCharacter() const override { return citizen; }
    std::shared_ptr<ItemManager::Item> SelectItem() const override { return item; }
    void CloseLevelUp() override { calls.push_back("close level-up"); }
    bool IsOpen(ItemPanel panel) const override { return openItemPanels.contains(panel); }
    void Hide(ItemPanel panel) override {
        openItemPanels.erase(panel);
        calls.push_back("hide " + Name(panel));
    }
    std::int32_t EquipItemType() const override { return equipItemType; }
    void InventoryBundleOk() override { calls.push_back("inventory bundle"); }
    void ExploreReturnBundleOk() override { calls.push_back("explore return bundle"); }
    void OpenItemListPanel(bool first, LobbyItemPanels::InventoryType type, LobbyItemPanels::InventoryState state) override {
        TestDriver::OpenItemListPanel(first, type, state);
    }
    void OpenMarketPanel(PanelTap tap, MarketOpener::PanelState state) override {
        calls.push_back("market " + Number(tap) + " " + Number(state));
    }
    void HideMonsterDefencePanel() override { calls.push_back("hide monster defence"); }
    void SelectRoomById(std::int32_t id) override { calls.push_back("select room " + Number(id)); }
    void OpenRoomPanel(int state) override { TestDriver::OpenRoomPanel(state); }
    void ShowMonsterDefenceResult(bool isWin) override {
        calls.push_back(std::string("monster defence result ") + (isWin ? "won" : "lost"));
    }

    static std::string Name(ItemPanel panel) {
        switch (panel) {
            case ItemPanel::Inventory: return "inventory";
            case ItemPanel::ExploreReturn: return "explore return";
            case ItemPanel::ItemRecipeList: return "recipe list";
            case ItemPanel::Workshop: return "workshop";
            case ItemPanel::MapSelect: return "map select";
            case ItemPanel::UnlockRoom: return "unlock room";
            case ItemPanel::Room: return "room";
            case ItemPanel::CitizenInfo: return "citizen info";
            case ItemPanel::CitizenList: return "citizen list";
            case ItemPanel::BlackBG: return "black background";
        }
        return "?";
    }

    std::shared_ptr<Citizen> citizen;
    std::shared_ptr<ItemManager::Item> item;
    std::int32_t equipItemType = 0;
    std::set<ItemPanel> openItemPanels;
};

// The run's driver: the explorer and its stage, the run's end and the shop.
class FakeRun : public TestDriver, public PlaySceneHost, public MarketOpener {
public:
    FakeRun() : TestDriver(Scene::Play) {}

    std::int32_t ExplorerSerial() const override { return 41; }
    std::int32_t NowStageId() const override { return 1203; }
    void ClearRunGains() override { calls.push_back("clear run gains"); }
    void GoToLobbyScene() override { calls.push_back("go to lobby"); }
    void GameOver(float delay) override { calls.push_back("game over " + Number(delay)); }
    void RestoreExplorerSpeed() override { TestDriver::RestoreExplorerSpeed(); }
    void OpenMarketPanel(PanelTap tap, PanelState state) override {
        calls.push_back("market " + Number(tap) + " " + Number(state));
    }
};

class FakeLogin : public TestDriver, public UI_OkCancel::LoginHost {
public:
    FakeLogin() : TestDriver(Scene::Login) {}
    void HideSelectLoginTypePanel() override { calls.push_back("hide login types"); }
    void GuestLogin() override { calls.push_back("guest login"); }
};

// The open shop panel "MarketListBack(Clone)".
class FakeShop : public engine::Component, public MarketBuyer {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void BuyProduct(const MarketManager::MarketSaleData& sale) override { bought.push_back(sale.m_iId); }
    std::vector<std::int32_t> bought;
};

enum class Press { Ok, Cancel, Back };

// What a press led to; empty texts stand for nothing.
struct Outcome {
    std::vector<std::string> calls{};  // what reached the scene's driver, in order
    std::string request{};             // the request queued: path, a space, the body as sent
    std::string message{};             // the text of the OK dialog left open
    UI_Ok::State messageState = UI_Ok::State::Normal;
    std::string confirm{};  // the text of the OK/Cancel dialog open again
    State confirmState = State::Revival;
    bool quits = false;
    std::string page{};   // the web page opened
    std::string scene{};  // the scene the fader loads
    std::vector<std::string> analytics{};  // the analytics events sent: name, and " " + parameter
};

class ConfirmFixture;

struct Case {
    const char* name;  // the test's name
    State state;
    Press press;
    Scene scene;
    const char* data = nullptr;  // the dialog's data as JSON text; null: none
    std::function<void(ConfirmFixture&)> before = {};
    Outcome expect = {};
    std::function<void(ConfirmFixture&)> check = {};
};

inline std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }
inline void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ConfirmFixture : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        NewServerClient();
    }

public:
    // A citizen (grade 2) or mutant (grade 1) of that serial, selected in the lobby.
    std::shared_ptr<Citizen> Select(std::int32_t srl, std::int32_t grade = CharacterManager::kGradeCitizen) {
        auto own = std::make_shared<Citizen>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = grade;
        lobby->citizen = own;
        return own;
    }
    static void AddWaiting(std::int32_t srl, std::int32_t grade) {
        auto own = std::make_shared<Citizen>();
        own->m_iId = srl;
        own->m_pData->m_iGrade = grade;
        PlayerManager::GetInst().m_lWaitCharacterList.push_back(own);
    }
    // The request the server client holds as "path body" (empty: none), taken from it unsent: the
    // client goes and a new one takes its place.
    std::string TakeRequest() {
        std::string sent;
        if (WebServer* web = WebServer::Existing()) {
            if (const WebServer::RequestData* now = web->NowRequestData()) {
                sent = now->m_strApi + " " + WebServer::BodyText(now->m_dData);
                EXPECT_TRUE(now->m_isShowLoading);
                EXPECT_EQ(now->m_eType, WebServer::Type::Play);
            }
            EXPECT_EQ(web->QueuedCount(), 0u);
            engine::GameObject::DestroyImmediate(web->Owner());
        }
        NewServerClient();
        return sent;
    }

    // The scene's loading panel is open.
    bool LoadingOpen() const {
        const TestDriver* driver = lobby ? static_cast<const TestDriver*>(lobby) : run ? static_cast<const TestDriver*>(run) : login;
        return IsOpen(driver, UI_FeedbackPanel::kLoadingPanel);
    }
    void OpenShop() { shop = engine::GameObject::Create(MarketBuyer::kObjectName)->AddComponent<FakeShop>(); }

    // Opens the dialog in the case's scene, presses, and compares what followed with the case.
    void Run(const Case& c) {
        TestDriver* driver = nullptr;
        switch (c.scene) {
            case Scene::Lobby: driver = lobby = MakeDriver<FakeLobby>(nullptr); break;
            case Scene::Play: driver = run = MakeDriver<FakeRun>(nullptr); break;
            default: driver = login = MakeDriver<FakeLogin>(nullptr); break;
        }
        if (c.before) c.before(*this);
        driver->OpenOkCancelPanel("QUESTION", c.state, true, Parse(c.data));
        UI_OkCancel* dialog = Host(driver).m_pOkCancelPanel;
        switch (c.press) {
            case Press::Ok: dialog->OkBtn(); break;
            case Press::Cancel: dialog->CancelBtn(); break;
            case Press::Back: PressBack(); break;
        }
        for (int i = 0; i < 3; ++i) platform::Services::Pump(0.05f);  // the services' answers
        const Outcome seen = Observe(*driver);
        EXPECT_EQ(seen.calls, c.expect.calls);
        EXPECT_EQ(seen.request, c.expect.request);
        EXPECT_EQ(seen.message, c.expect.message);
        if (!c.expect.message.empty()) {
            EXPECT_EQ(seen.messageState, c.expect.messageState);
        }
        EXPECT_EQ(seen.confirm, c.expect.confirm);
        if (!c.expect.confirm.empty()) {
            EXPECT_EQ(seen.confirmState, c.expect.confirmState);
        }
        EXPECT_EQ(seen.quits, c.expect.quits);
        EXPECT_EQ(seen.page, c.expect.page);
        EXPECT_EQ(seen.scene, c.expect.scene);
        EXPECT_EQ(seen.analytics, c.expect.analytics);
        if (c.expect.confirm.empty()) {
            EXPECT_EQ(dialog->m_pJsonData, nullptr) << "the closed dialog keeps no data";
        }
        if (c.check) c.check(*this);
    }

    static UI_OkCancel::Data Parse(const char* json) {
        if (!json) return nullptr;
        auto data = std::dynamic_pointer_cast<TovikJson::JsonObjectCollection>(TovikJson::JsonTextParser().Parse(json));
        EXPECT_NE(data, nullptr) << json;
        return data;
    }

    FakeLobby* lobby = nullptr;
    FakeRun* run = nullptr;
    FakeLogin* login = nullptr;
    FakeShop* shop = nullptr;

private:
    // Requests are read from the queue and never reach a server.
    static void NewServerClient() {
        WebServer::Instance()->SetServerDomain("http://127.0.0.1:" + std::to_string(ClosedPort()));
    }
    Outcome Observe(const TestDriver& driver) {
        Outcome seen;
        seen.calls = driver.calls;
        seen.request = TakeRequest();
        if (IsOpen(&driver, UI_FeedbackPanel::kOkBack)) {
            seen.message = LabelText(&driver, "OkBack/Label");
            seen.messageState = Host(&driver).m_pOkPanel->m_pState;
        }
        if (IsOpen(&driver, UI_FeedbackPanel::kOkCancelBack)) {
            seen.confirm = LabelText(&driver, "OkCancelBack/Label");
            seen.confirmState = Host(&driver).m_pOkCancelPanel->m_pState;
        }
        seen.quits = QuitAsked();
        const auto& pages = platform::Services::Web().Opened();
        if (!pages.empty()) seen.page = pages.back();
        if (AutoFade::Fading()) seen.scene = AutoFade::Instance()->m_LevelName;
        for (const auto& event : platform::Services::OfferWall().Events())
            seen.analytics.push_back(event.name + (event.parameter1.empty() ? "" : " " + event.parameter1));
        return seen;
    }
};

}  // namespace confirmtest
