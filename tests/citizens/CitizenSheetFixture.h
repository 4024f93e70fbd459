/*
 * Each test gets a freshly entered lobby: SetUp keeps pointers to its controller and to the sheet
 * panel, and Open puts a chosen citizen and state on that sheet. The readers and Click find parts
 * by path below the sheet's root, so a test names parts the same way whether it reads or presses
 * them. Sent belongs after the action under test, because it runs frames until no request is
 * pending and then reads the server's log.
 */
#pragma once
// The lobby after a login with the citizen sheet in it: opens the sheet for a citizen of the login
// answer, reads its parts, the open dialogs and the requests sent to the stand-in server.
#include <gtest/gtest.h>

#include <string>

#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "data/LanguageManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "lobby/LobbySceneFixture.h"
#include "shell/UI_FeedbackPanel.h"
#include "support/FeedbackDialogs.h"

class CitizenSheetFixture : public LobbySceneFixture {
protected:
    using Sheet = LobbyScene_CitizenInfoPanel;
    using State = Sheet::PanelState;
    using Own = CharacterManager::CharacterOwn;

    void SetUp() override {
        LobbySceneFixture::SetUp();
        lobby = Enter();
        // A fatal failure in SetUp makes gtest skip the test body, so tests use lobby and sheet
        // without a null check.
        ASSERT_NE(lobby, nullptr);
        sheet = LobbyCitizenSheet::Panel();
        ASSERT_NE(sheet, nullptr);
    }

    // The residents are searched before the waiting list, so a serial found in both gives the
    // resident.
    static std::shared_ptr<Own> Citizen(std::int32_t srl) {
        const PlayerManager& player = PlayerManager::GetInst();
        if (auto own = CharacterManager::FindCharacter(player.m_lCharacterList, srl)) return own;
        return CharacterManager::FindCharacter(player.m_lWaitCharacterList, srl);
    }
    // The lobby selects the citizen and opens its sheet in that state.
    void Open(std::int32_t srl, State state) {
        lobby->m_pSelectCharacter = Citizen(srl);
        // A failed assertion leaves only this helper; the calling test runs on with the sheet as
        // it was.
        ASSERT_NE(lobby->m_pSelectCharacter, nullptr) << srl;
        lobby->OpenCitizenInfoPanel(static_cast<int>(state));
    }

    const engine::GameObject* Root() const { return sheet->Owner(); }
    // A part under an inactive parent counts as hidden, and so does a path that finds nothing.
    bool Shown(std::string_view path) const {
        const engine::GameObject* part = Root()->FindChild(path);
        return part && part->ActiveInHierarchy();
    }
    std::string TextOf(std::string_view path) const {
        const engine::GameObject* part = Root()->FindChild(path);
        const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
        // The placeholder carries the path, so a failed comparison names the part that was not
        // found.
        return label ? label->Text() : "<no label " + std::string(path) + ">";
    }
    std::string SpriteOf(std::string_view path) const {
        const engine::GameObject* part = Root()->FindChild(path);
        const auto* sprite = part ? part->GetComponent<engine::UiSprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<no sprite " + std::string(path) + ">";
    }
    engine::Vector3 At(std::string_view path) const {
        engine::GameObject* part = Root()->FindChild(path);
        return part ? engine::Transform::Of(part)->LocalPosition() : engine::Vector3{-9999, -9999, 0};
    }
    void Click(std::string_view path) const {
        const engine::GameObject* part = Root()->FindChild(path);
        auto* button = part ? part->GetComponent<engine::UiButton>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }

    static const engine::GameObject* Dialog(std::string_view back) { return feedback_dialogs::Dialog(back); }
    static std::string DialogText(std::string_view back, std::string_view label = "Label") {
        return feedback_dialogs::DialogText(back, label);
    }
    static void CloseDialogs() { feedback_dialogs::CloseDialogs(); }
    static std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

    // Waits for the queue to empty; the last request as "path body".
    std::string Sent() {
        // EXPECT is needed here because ASSERT returns without a value, which a function returning
        // a string cannot do.
        EXPECT_TRUE(FramesUntil([] { return !WebServer::Instance()->GetIsRequesting(); }));
        const auto requests = m_server.Requests();
        return requests.empty() ? "" : requests.back().path + " " + requests.back().body;
    }

    LobbyScene_Controller* lobby = nullptr;
    Sheet* sheet = nullptr;
};
