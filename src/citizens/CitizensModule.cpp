/*
 * Connects the citizen screens to the rest of the program: Register announces their layouts and
 * template types, gives the lobby scene the functions that build its parts, and ties dialog states
 * to what their OK does. The OK handlers run later, so they hold only plain values and look up the
 * selection or read the dialog's data at the tap. Several repeat a check at that point, because
 * HP, a cure, production time or gold may have changed while the dialog was open. A check that
 * fails leads to a message or a logged warning, and nothing is sent.
 */
#include "citizens/CitizensModule.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "citizens/BanishRules.h"
#include "citizens/CitizenSheetHost.h"
#include "citizens/LobbyCitizenList.h"
#include "citizens/LobbyBanishPoint.h"
#include "citizens/LobbyCitizenSheet.h"
#include "citizens/LobbyMutationList.h"
#include "citizens/LobbyScene_BanishPointPanel.h"
#include "citizens/LobbyScene_CitizenSlotContent.h"
#include "citizens/LobbyScene_MutationListContent.h"
#include "citizens/LobbyScene_MutationListPanel.h"
#include "citizens/LobbyScene_MutationWaitListContent.h"
#include "citizens/LobbyScene_MutationSortContent.h"
#include "citizens/LobbyExpeditionPanels.h"
#include "citizens/LobbyLookPanels.h"
#include "citizens/LobbyOccupationPanels.h"
#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_CitizenListContent.h"
#include "citizens/LobbyScene_CitizenListPanel.h"
#include "citizens/LobbyScene_CitizenListSortContent.h"
#include "citizens/LobbyScene_PrepareBuffContent.h"
#include "data/SceneParts.h"
#include "lobby/LobbyScene_Controller.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "lobby/LobbyDialogs.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/LobbySelection.h"
#include "model/CharacterManager.h"
#include "model/ItemManager.h"
#include "model/PlayerManager.h"
#include "shell/AdManager.h"
#include "shell/DialogActions.h"
#include "shell/DialogParts.h"
#include "shell/UI_BanishOkCancel.h"
#include "shell/UI_OkCancel.h"

namespace {

using State = UI_OkCancel::State;
using Data = DialogActions::Data;
using Citizen = CharacterManager::CharacterOwn;
using Request = LobbyScene_WebRequest;

// OK of a state that works on the lobby's selected citizen; nothing without one.
void OnSelected(State state, void (*act)(const Citizen& citizen)) {
    // act is a plain function pointer, so only lambdas without captures can be passed; they get
    // all they need from the citizen. The shared pointer taken inside keeps that citizen alive
    // until act returns, even if the selection changes meanwhile.
    DialogActions::Register(state, {.ok = [act](const Data&) {
                                const LobbySelection* lobby = SceneController::Find<LobbySelection>();
                                if (const std::shared_ptr<Citizen> citizen = lobby ? lobby->SelectCharacter() : nullptr)
                                    act(*citizen);
                            }});
}

// The RP of every citizen at once, when the player's gold still covers the price ("gold").
void OnAllRpCure(State state, std::int32_t type) {
    DialogActions::Register(state, {.ok = [state, type](const Data& data) {
                                const std::optional<std::int32_t> price = DialogActions::Int32(data, "gold");
                                // The price is the one stored in the dialog, not worked out again.
                                // A missing price must not be read as 0, because a balance of 0
                                // gold would then pass the test below.
                                if (!price) {
                                    engine::Log::Warning("OK of UI_OkCancel " + std::to_string(static_cast<int>(state)) +
                                                         ": the dialog holds no gold price");
                                    return;
                                }
                                // Gold equal to the price is enough. The gold is read at the tap,
                                // so a sum spent while the dialog was open is noticed.
                                if (PlayerManager::GetInst().GetGold() >= *price) {
                                    Request::AllCitizenRpCure(type);
                                } else {
                                    LobbyDialogs::Message("LACK_GOLD");
                                }
                            }});
}

// Every waiting character of that grade goes, in list order.
void OnRemoveAllWaiting(State state, std::int32_t grade, std::int32_t type) {
    DialogActions::Register(state, {.ok = [grade, type](const Data&) {
                                // The serials are gathered when OK is tapped, so the request names
                                // those waiting then, not those waiting when the dialog opened.
                                Request::RemoveCharacter(BanishRules::WaitingSerials(grade), type);
                            }});
}

// The banish dialog for every waiting character of that grade: sent at once, or asked once more
// with the warning (its OK state sends the same).
void OnBanishAll(UI_BanishOkCancel::State state, std::int32_t grade, std::int32_t type, bool (*needsWarning)(),
                 const char* warning, State warningState) {
    // The capture copies the two pointers, not what they point to, so warning must outlive the
    // handler, as a string literal does.
    DialogActions::Register(state, {.ok = [=](const Data&) {
                                // Whether to ask again is decided at this tap. On the direct path
                                // the request goes out now; on the other path the OK of
                                // warningState gathers the serials anew and sends them.
                                if (!needsWarning()) return Request::RemoveCharacter(BanishRules::WaitingSerials(grade), type);
                                // Without a lobby driver the second question cannot be asked, and
                                // nothing is sent.
                                if (SceneDialogHost* lobby = LobbyDialogs::Driver())
                                    lobby->OpenOkCancelPanel(DialogParts::Text(warning), warningState, true, nullptr);
                            }});
}

void PlayAd(AdManager::State state, const Data& data) { AdManager::Instance()->PlayAd(state, data); }

}  // namespace

// The handlers are registered under two enums: the alias State stands for UI_OkCancel's states
// only, so the banish dialog's states are written out in full. No state is registered twice in
// this function, which matters when adding one, as a state should have a single answer.
void CitizensModule::Register() {
    RegisterAnswers();
    LobbyScene_CitizenInfoPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the citizen sheet", &LobbyCitizenSheet::Build);
    LobbyScene_PrepareBuffContent::RegisterLayout();
    LobbyScene_CitizenListPanel::RegisterLayout();
    LobbyScene_CitizenListContent::RegisterLayout();
    LobbyScene_CitizenListSortContent::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the citizen list", &LobbyCitizenList::Build);
    LobbyScene_CitizenSlotContent::RegisterTemplateType();
    LobbyScene_MutationListContent::RegisterTemplateType();
    LobbyScene_MutationWaitListContent::RegisterLayout();
    LobbyScene_MutationListPanel::RegisterLayout();
    LobbyScene_MutationSortContent::RegisterLayout();
    LobbyScene_BanishPointPanel::RegisterLayout();
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the mutant list and the slot rows", &LobbyMutationList::Build);
    SceneParts::Register(LobbyScene_Controller::kSceneName, "the banish point panel", &LobbyBanishPoint::Build);
    LobbyExpeditionPanels::Register();
    LobbyLookPanels::Register();
    LobbyOccupationPanels::Register();
    // Out of the work slot: a mutant taken out of its cure, a worker whose production stops.
    for (const State state : {State::CureMutationKick, State::ProductCancel})
        OnSelected(state, [](const Citizen& c) { Request::RoomSlotExit(c.m_iId, false, false); });
    // The two single RP cures differ only in the number sent with the request: 1 here, 2 for the
    // confirmation that CitizenRowActions::RpCureBtn opens.
    OnSelected(State::RpCureInfo, [](const Citizen& c) { Request::RpCure(c.m_iId, 1); });
    OnSelected(State::RpCureList, [](const Citizen& c) { Request::RpCure(c.m_iId, 2); });
    // The last number becomes the request's type and is all that separates the two states apart
    // from the warning's text.
    OnAllRpCure(State::AllRpCureOccupationPanel, 1);
    OnAllRpCure(State::AllRpCureOccupationCitizenListPanel, 2);
    OnSelected(State::DesireClear, [](const Citizen& c) { Request::DesireClear(c.m_iId); });
    OnSelected(State::CitizenHpAccelCure, [](const Citizen& c) {
        const CharacterManager& characters = CharacterManager::GetInst();
        // HP may have reached the maximum while the dialog was open. At 80 of 100 the citizen
        // leaves the slot with the last flag true, which marks the speed-up; at 100 of 100 only
        // the message shows.
        if (characters.GetNowHp(c) < characters.GetMaxHp(c)) {
            Request::RoomSlotExit(c.m_iId, false, true);
        } else {
            LobbyDialogs::Message("CITIZEN_HP_ACCEL_CURE_CANCEL");
        }
    });
    OnSelected(State::MutationPollutionLevelAccelCure, [](const Citizen& c) {
        // Once GetIsCure holds for the mutant there is nothing left to speed up, so the message
        // replaces the request.
        if (!CharacterManager::GetInst().GetIsCure(c)) {
            Request::CureMutation(c.m_iId, true, false);
        } else {
            LobbyDialogs::Message("MUTATION_POLLUTION_LEVEL_ACCEL_CURE_CANCEL");
        }
    });
    OnSelected(State::AccelProductItem, [](const Citizen& c) {
        // The recipe is looked up from the citizen as it is at the tap. An id the table does not
        // know ends here, because the need time is read from the recipe below.
        const auto recipe = ItemManager::GetInst().GetItemRecipeData(c.m_iProductItemRecipeId);
        if (!recipe) {
            engine::Log::Warning("AccelProductItem: the citizen's recipe " + std::to_string(c.m_iProductItemRecipeId) +
                                 " is not in the recipe table");
            return;
        }
        // Start and need time must be in the unit of GetServerTime. With a start of 1000 and a
        // need of 600, the request goes out at 1599 (599 < 600), while at 1600 the item is ready
        // and the message shows.
        if (SubUtill::GetServerTime() - c.m_iSlotStartTime < recipe->m_iNeedTime) {
            Request::ProductItem(c.m_iId, true, recipe->m_iId);
        } else {
            LobbyDialogs::Message("PRODUCT_ITEM_ACCEL_CANCEL");
        }
    });
    DialogActions::Register(State::LevelUpClose, {.ok = [](const Data&) {
                                // Reached through the interface, so this handler does not depend
                                // on the sheet's class; when no host is found, the tap does
                                // nothing here.
                                if (CitizenSheetHost* sheet = SceneController::Find<CitizenSheetHost>()) sheet->CloseLevelUp();
                            }});
    // These two answer the second question that OnBanishAll asks further down. Grade and type must
    // match the values given there, or the confirmed request would differ from the one sent
    // without a warning.
    OnRemoveAllWaiting(State::CitizenAllRemoveOk, CharacterManager::kGradeCitizen, 2);
    OnRemoveAllWaiting(State::MutationAllRemoveOk, CharacterManager::kGradeMutant, 3);
    // The dialog's data travels on to the ad here, whereas Customize_AD at the end passes none.
    DialogActions::Register(State::PrepareBuffAd,
                            {.ok = [](const Data& data) { PlayAd(AdManager::State::VideoPrepare, data); }});
    DialogActions::Register(State::Customize_Cube, {.ok = [](const Data& data) {
                                const auto srl = DialogActions::Int32(data, "characterSrl");
                                const auto type = DialogActions::Int32(data, "type");
                                const auto id = DialogActions::Int32(data, "id");
                                // Tests only that each value is present, so a stored 0 passes.
                                if (!srl || !type || !id) {
                                    engine::Log::Warning("Customize_Cube: the dialog holds no citizen, look kind or look");
                                    return;
                                }
                                // The number is cast to the enum as it stands, so whoever opens
                                // the dialog must store a CustomizeType value under "type".
                                Request::ChangeCharacterCustomize(*srl, static_cast<Request::CustomizeType>(*type), *id, 0);
                            }});
    // The banish dialog for one citizen: from the sheet ("isListKick" false) types 5 and 6, from a
    // list row 1 and 2.
    for (const auto& kick :
         {std::tuple{UI_BanishOkCancel::State::CitizenKick, 5, 1}, std::tuple{UI_BanishOkCancel::State::WaitCitizenKick, 6, 2}}) {
        // Copied into locals so that the handler captures two ints and not a reference to the
        // loop's temporary list, which is gone when OK is tapped.
        const int sheetType = std::get<1>(kick), listType = std::get<2>(kick);
        DialogActions::Register(std::get<0>(kick), {.ok = [sheetType, listType](const Data& data) {
                                    const LobbySelection* lobby = SceneController::Find<LobbySelection>();
                                    const std::shared_ptr<Citizen> citizen = lobby ? lobby->SelectCharacter() : nullptr;
                                    if (!citizen) return;
                                    // The flag is compared as the text "True", and a missing one
                                    // counts as coming from the sheet. A CitizenKick opened from a
                                    // list row therefore sends type 1, and one without the flag
                                    // sends 5.
                                    const bool fromList = DialogActions::Text(data, "isListKick").value_or("") == "True";
                                    Request::RemoveCharacter({citizen->m_iId}, fromList ? listType : sheetType);
                                }});
    }
    // A single waiting mutant uses type 3, the same as the removal of all of them, only with a
    // list of one serial; "isListKick" plays no part.
    DialogActions::Register(UI_BanishOkCancel::State::WaitMutationKick, {.ok = [](const Data&) {
                                const LobbySelection* lobby = SceneController::Find<LobbySelection>();
                                if (const std::shared_ptr<Citizen> mutant = lobby ? lobby->SelectCharacter() : nullptr)
                                    Request::RemoveCharacter({mutant->m_iId}, 3);
                            }});
    // If AllCitizensNeedWarning gives false, OK sends type 2 at once; if true, the
    // CitizenAllRemoveOk dialog opens and its OK sends type 2. The mutants below follow the same
    // two paths with type 3.
    OnBanishAll(UI_BanishOkCancel::State::CitizenAllRemove, CharacterManager::kGradeCitizen, 2,
                &BanishRules::AllCitizensNeedWarning, "WAIT_CITIZEN_ALL_KICK_WARNING", State::CitizenAllRemoveOk);
    OnBanishAll(UI_BanishOkCancel::State::MutationAllRemove, CharacterManager::kGradeMutant, 3,
                &BanishRules::AllMutantsNeedWarning, "WAIT_MUTATION_ALL_KICK_WARNING", State::MutationAllRemoveOk);
    DialogActions::Register(State::Customize_AD,
                            {.ok = [](const Data&) { PlayAd(AdManager::State::CharacterCustomize, nullptr); }});
}
