/*
 * Builds the area list and holds the drawing helpers that the details panel shares. Awake finds
 * the parts and binds the buttons once; OpenPanel then rebuilds the entries from InvasionManager's
 * table at each opening, so the list follows the table without being told of changes. Each entry
 * handles its own touch and calls back to ShowRewardPreview for a locked area. The preview lives
 * outside this panel, under an object of the lobby, and is closed through the lobby as well.
 * Buttons that lead elsewhere hide the list first.
 */
#include "citizens/LobbyScene_OccupationPanel.h"

#include <string>

#include "citizens/LobbyScene_OccupationContent.h"
#include "citizens/OccupationActions.h"
#include "citizens/OccupationRules.h"
#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "model/InvasionManager.h"
#include "model/PlayerManager.h"
#include "shell/UI_FeedbackPanel.h"

using namespace sheetwidgets;

namespace {

constexpr float kScrollX = 0, kScrollY = -235;
// Must stay equal to the value of that enumerator, since Guide receives a plain number here.
constexpr int kGuideOccupationList = 1;  // LobbyScene_GuidePanel::PanelState OccupationList

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

LobbyScene_Controller* Lobby() { return SceneController::Find<LobbyScene_Controller>(); }

}  // namespace

void LobbyScene_OccupationPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_OccupationPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_OccupationPanel>();
    });
}

LobbyScene_OccupationPanel* LobbyScene_OccupationPanel::Find() {
    const LobbyScene_Controller* lobby = Lobby();
    const engine::GameObject* holder = lobby ? lobby->m_pOccupationSelectPanel.Get() : nullptr;
    return holder ? holder->GetComponentInChildren<LobbyScene_OccupationPanel>(true) : nullptr;
}

void LobbyScene_OccupationPanel::Awake() {
    m_pOccupationScrollView = Part(Owner(), "AreaScroll");
    // The template is remembered before its parent is hidden; the copies are placed under the
    // scroll view, outside that hidden parent.
    m_pOccupationContent = Part(Owner(), "Templates/Area");
    if (const LobbyScene_Controller* lobby = Lobby()) m_pInvasionRewardBack = lobby->m_pOccupationRewardBack.Get();
    if (engine::GameObject* templates = Part(Owner(), "Templates")) templates->SetActive(false);
    engine::WeakRef<LobbyScene_OccupationPanel> self(this);
    // Binds a button path to a member function. The weak reference makes a late click harmless to
    // a panel that no longer exists.
    const auto bind = [&](std::string_view path, void (LobbyScene_OccupationPanel::*fn)()) {
        OnClick(Owner(), path, [self, fn] {
            if (LobbyScene_OccupationPanel* panel = self.Get()) (panel->*fn)();
        });
    };
    bind("CloseBtn", &LobbyScene_OccupationPanel::ClosePanel);
    bind("FuelBtn", &LobbyScene_OccupationPanel::FuelCharge);
    bind("AllRpCureBtn", &LobbyScene_OccupationPanel::AllRpCure);
    bind("CitizenListBtn", &LobbyScene_OccupationPanel::OpenOccupationCitizenList);
    bind("GuideBtn", &LobbyScene_OccupationPanel::DirectGuideBtn);
}

bool LobbyScene_OccupationPanel::IsShown() const { return OccupationActions::Holder(Owner())->ActiveInHierarchy(); }

std::string LobbyScene_OccupationPanel::GroupName() { return Txt("INVASION_MY_GROUP_NAME", PlayerManager::GetInst().GetNickName()); }

std::string LobbyScene_OccupationPanel::AreaGroupName(std::int32_t id) {
    // Two lookups: the inner one turns the id into the area's name, for example key
    // "INVASION_NAME_3" for id 3, and the outer one puts that name into the group text.
    return Txt("INVASION_MY_GROUP_NAME", Txt("INVASION_NAME_" + std::to_string(id)));
}

void LobbyScene_OccupationPanel::OpenPanel() {
    OccupationActions::Holder(Owner())->SetActive(true);
    Owner()->SetActive(true);
    UpdateMyGroupInfo();

    engine::GameObject* scroll = m_pOccupationScrollView.Get();
    // The entries of the last opening go first, otherwise each opening would add a second set on
    // top of them.
    PanelParts::Clear(scroll);
    const auto& areas = InvasionManager::GetInst().m_lOccupationDataList;
    // One place per area, matched by index: places[i] belongs to areas[i], so both loops and
    // layout rely on the table's order.
    const auto places = OccupationRules::LayoutOf(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        engine::GameObject* entry = PanelParts::AddCopy(m_pOccupationContent, scroll, 1);
        // Without a template or a scroll view there is nothing to fill, so the loop stops at the
        // first failed copy and the header and progress are still drawn.
        if (!entry) break;
        engine::Transform::Of(entry)->SetLocalPosition({places[i].x, places[i].y, 0});
        auto* content = entry->GetComponent<LobbyScene_OccupationContent>();
        // The component is added just where the copy lacks it, so the template may come with or
        // without it.
        if (!content) content = entry->AddComponent<LobbyScene_OccupationContent>();
        content->InitContent(areas[i].m_iId);
    }
    if (scroll) {
        // Puts the scroll object back to its starting place before the view resets, so a list that
        // was scrolled down opens at its start again.
        engine::Transform::Of(scroll)->SetLocalPosition({kScrollX, kScrollY, 0});
        if (auto* view = scroll->GetComponent<engine::UiScrollView>()) view->ResetPosition();
    }

    // Value and label come from the same Progress, so the bar and its text can't disagree.
    const OccupationRules::Progress progress = OccupationRules::ProgressOf(areas);
    Slider(Owner(), "ProgressRate/Progress/Slider", progress.value);
    Text(Owner(), "ProgressRate/Progress/Label", OccupationRules::ProgressLabel(progress));
}

void LobbyScene_OccupationPanel::UpdateMyGroupInfo() {
    Text(Owner(), "MyGroupName", GroupName());
    const PlayerManager& player = PlayerManager::GetInst();
    const OccupationRules::Group group = OccupationRules::GroupOf(player.m_lCharacterList);
    Text(Owner(), "Ap", Txt("INVASION_AP", std::to_string(group.ap)));
    // Current and maximum DP are joined first and passed as one argument: 120 of 200 becomes "120
    // / 200" inside the translated text.
    Text(Owner(), "Dp", Txt("INVASION_DP", std::to_string(group.dpNow) + " / " + std::to_string(group.dpMax)));
    Text(Owner(), "Fuel", " : " + std::to_string(player.GetFuel()));
}

void LobbyScene_OccupationPanel::ClosePanel() {
    OccupationActions::Hide(Owner());
}

void LobbyScene_OccupationPanel::ShowRewardPreview(std::int32_t id) {
    // Awake may have run before the lobby or its preview object could be found, so the reference
    // is fetched here once more when it is empty.
    if (!m_pInvasionRewardBack.Get()) {
        if (const LobbyScene_Controller* lobby = Lobby()) m_pInvasionRewardBack = lobby->m_pOccupationRewardBack.Get();
    }
    engine::GameObject* preview = m_pInvasionRewardBack.Get();
    const InvasionManager::OccupationData* area = InvasionManager::GetInst().GetOccupationData(id);
    // Checked before anything is switched on, so an unknown id doesn't leave an empty preview on
    // the screen.
    if (!preview || !area) return;
    preview->SetActive(true);
    if (const LobbyScene_Controller* lobby = Lobby()) {
        if (UI_FeedbackPanel* dialogs = lobby->FeedBackPanel()) {
            // The dark background belongs to the feedback panel and is not a child of the preview,
            // so it has to be switched on separately.
            if (engine::GameObject* black = dialogs->Owner()->FindChild("BlackBack")) black->SetActive(true);
        }
    }
    // The preview's content is the first child of the holder. The close button is bound again at
    // each showing, which replaces the need for a component of its own.
    const std::vector<engine::GameObject*> made = preview->Children();
    const engine::GameObject* root = made.empty() ? nullptr : made.front();
    OnClick(root, "CloseBtn", [] {
        if (LobbyScene_Controller* lobby = Lobby()) lobby->OccupationRewardClose();
    });
    Text(root, "Name", Txt("INVASION_NAME_" + std::to_string(id)) + " " + Txt("INVASION_REWARD"));
    DrawRewardSlots(Part(root, "Rewards"), area->m_aRewards);
}

void LobbyScene_OccupationPanel::DrawRewardSlots(engine::GameObject* rewards, const IntGrid& rows) {
    if (!rewards) return;
    const std::vector<engine::GameObject*> slots = rewards->Children();
    // The loop runs over the slots, not the rows. With 4 slots and 2 rows, slots 0 and 1 are drawn
    // and 2 and 3 stay hidden; with 6 rows, the last two have no slot and are not shown.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        engine::GameObject* slot = slots[k];
        slot->SetActive(false);
        if (static_cast<int>(k) >= rows.Rows()) continue;
        // A column the grid doesn't have reads as 0, so a grid of two columns gives RewardLookOf a
        // third value of 0.
        const auto cell = [&](int column) { return column < rows.Columns() ? rows.At(static_cast<int>(k), column) : 0; };
        slot->SetActive(true);
        const OccupationRules::RewardLook look = OccupationRules::RewardLookOf(cell(0), cell(1), cell(2));
        if (auto* sprite = PartOf<engine::UiSprite>(slot, "Sprite")) {
            sprite->SetSpriteName(look.sprite);
            sprite->MakePixelPerfect();
        }
        Text(slot, "Name", look.name);
    }
}

void LobbyScene_OccupationPanel::FuelCharge() {
    // Closed before the inventory opens; the OccupationList state tells the inventory where it was
    // opened from.
    ClosePanel();
    OccupationActions::FuelCharge(LobbyScene_Controller::InventoryState::OccupationList);
}

// The state distinguishes this panel's question from the same one asked elsewhere.
void LobbyScene_OccupationPanel::AllRpCure() { OccupationActions::AllRpCure(UI_OkCancel::State::AllRpCureOccupationPanel); }

void LobbyScene_OccupationPanel::DirectGuideBtn() {
    // Switching off the holder is enough to make IsShown false, as that reads the holder's active
    // state.
    OccupationActions::Holder(Owner())->SetActive(false);
    OccupationActions::Guide(kGuideOccupationList);
}

void LobbyScene_OccupationPanel::OpenOccupationCitizenList() {
    ClosePanel();
    if (LobbyScene_Controller* lobby = Lobby())
        lobby->OpenHubPanel(LobbyHubPanel::Id::OccupationCitizenList, {.state = 1});  // OccuaptionSelect
}
