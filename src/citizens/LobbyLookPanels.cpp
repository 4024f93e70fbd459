/*
 * Hooks the look customisation and the character preview into the lobby scene and answers the
 * hub's calls for both. Register runs first: it makes the two layouts known by name, queues Build
 * as a scene part and ties the random look to its ad reward. Build then puts the component on the
 * scene's driver object and a layout under each holder. Open and close calls look the panel up
 * again through the controller's fields, so no panel pointer is kept here and a missing panel
 * makes the call do nothing.
 */
#include "citizens/LobbyLookPanels.h"

#include <string>
#include <string_view>
#include <utility>

#include "data/SceneController.h"
#include "data/SceneParts.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyAdRewards.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/LobbySelection.h"

namespace {

const LobbyScene_Controller* Driver() { return SceneController::Find<LobbyScene_Controller>(); }

}  // namespace

void LobbyLookPanels::Register() {
    CustomizeCharacterPanel::RegisterLayout();
    LobbyScene_CharacterExplainPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the look panels", &LobbyLookPanels::Build);
    // The random look's ad: a random look for the selected citizen, paid by the ad.
    LobbyAdRewards::Register(AdManager::State::CharacterCustomize, [](const AdManager::Data&) {
        // The citizen is read when the ad ends, not when it starts, so the look goes to whoever is
        // selected at that moment. With no lobby or no selection nothing is sent.
        const LobbySelection* lobby = SceneController::Find<LobbySelection>();
        const auto citizen = lobby ? lobby->SelectCharacter() : nullptr;
        if (!citizen) return engine::Log::Warning("the look's ad ended with no citizen selected; nothing sent");
        LobbyScene_WebRequest::ChangeCharacterCustomize(citizen->m_iId, LobbyScene_WebRequest::CustomizeType::Random, 0, 1);
    });
}

void LobbyLookPanels::Build() {
    engine::GameObject* driver = engine::GameObject::Find(SceneController::kObjectName);
    if (!driver) return;
    driver->AddComponent<LobbyLookPanels>();
    const std::string basic = "UI Root/" + std::string(LobbyScene_Controller::kBasicPanel) + "/";
    for (const auto& [holder, layout] : {std::pair{"CustomizeCharacterPanel", CustomizeCharacterPanel::kTemplate},
                                         std::pair{"CharacterExplainPanel", LobbyScene_CharacterExplainPanel::kTemplate}}) {
        // A missing holder or a layout that fails to load costs only its own panel: the warning is
        // logged and the loop goes on to the other pair.
        engine::GameObject* under = engine::GameObject::Find(basic + holder);
        if (!under || !engine::UiTemplates::Instantiate(layout, under))
            engine::Log::Warning("the lobby's \"" + std::string(holder) + "\" holds no " + std::string(layout));
    }
}

CustomizeCharacterPanel* LobbyLookPanels::Customize() {
    const engine::GameObject* holder = Driver() ? Driver()->customizeCharacterPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<CustomizeCharacterPanel>(true) : nullptr;
}

LobbyScene_CharacterExplainPanel* LobbyLookPanels::Explain() {
    const engine::GameObject* holder = Driver() ? Driver()->characterExplainPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_CharacterExplainPanel>(true) : nullptr;
}

void LobbyLookPanels::OpenPanel(Id panel, const Args& args) {
    if (panel == Id::CharacterExplain) {
        if (LobbyScene_CharacterExplainPanel* explain = Explain()) explain->Show(static_cast<std::int32_t>(args.id));
        return;
    }
    CustomizeCharacterPanel* customize = Customize();
    if (!customize) return;
    using Type = CustomizeCharacterPanel::Type;
    // A tab number outside Hair to Random would be no valid Type, so it falls back to Random
    // before the cast.
    const Type type = args.type >= static_cast<int>(Type::Hair) && args.type <= static_cast<int>(Type::Random)
                          ? static_cast<Type>(args.type)
                          : Type::Random;
    customize->Show(static_cast<CustomizeCharacterPanel::SheetState>(args.state), type);
}

void LobbyLookPanels::ClosePanel(Id panel) {
    if (panel == Id::CharacterExplain) {
        if (LobbyScene_CharacterExplainPanel* explain = Explain()) explain->Hide();
        return;
    }
    if (CustomizeCharacterPanel* customize = Customize()) customize->Hide();
}

// Only the customisation reports a state. The preview gives -1, and so does a customisation panel
// that is not in the scene.
int LobbyLookPanels::PanelState(Id panel) const {
    if (panel != Id::CustomizeCharacter) return -1;
    const CustomizeCharacterPanel* customize = Customize();
    return customize ? static_cast<int>(customize->LastCitizenPanelState()) : -1;
}
