/*
 * Drives the map selection: theme rows with map icons, the details of the chosen map, and the
 * popups for the explore type and the star rewards. Awake finds the parts, builds the rows from
 * MapManager's tables and binds the buttons. A choice runs through an icon's toggle to
 * SelectToggle, which stores it in MapManager and calls UpdatePanel to redraw. The buttons later
 * read the chosen map back from MapManager, so the stored selection must be set before a redraw or
 * a press. Lists are filled by copying hidden templates.
 */
#include "explore/select/LobbyScene_MapSelectPanel.h"

#include <algorithm>
#include <string>

#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/Seam.h"
#include "data/SubUtill.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "explore/LobbyAutoExplorePanels.h"
#include "explore/select/LobbyScene_ChallengeRewardContent.h"
#include "explore/select/LobbyScene_MapSelectContent.h"
#include "explore/select/LobbyScene_MapThemaContent.h"
#include "explore/select/LobbyScene_MapUnlockConditionContent.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/PanelParts.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/ItemManager.h"
#include "model/MonsterManager.h"
#include "model/TutorialManager.h"
#include "platform/JsonMap.h"

namespace {

using P = PanelParts;

constexpr engine::ColorF kWhite{1, 1, 1, 1};
constexpr engine::ColorF kGrey{0.3f, 0.3f, 0.3f, 1};
constexpr engine::ColorF kRecordColor{0.94f, 0.94f, 0.94f, 1};
constexpr engine::ColorF kYellow{1, 1, 0, 1};
constexpr float kMaterialScale = 0.4f;
constexpr float kRewardStarScale = 0.5f;
constexpr std::int32_t kCitizenListExploreStart = 0;
constexpr std::int32_t kAutoExploreMapSelect = 1;

// True also means that the manager exists, which the later calls to NextStep rely on.
bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isEnable();
}

std::string MapName(std::int32_t id) { return LanguageManager::GetInst().GetText("MAP_" + std::to_string(id)); }

LobbyAutoExplorePanels* Panels() { return Seam::Find<LobbyAutoExplorePanels>("the map selection's expedition panels"); }

// The main line's maps (not the tower's): those the panel shows, map 100 aside.
bool Shown(const MapManager::MapData& map) {
    return map.m_iId != MapManager::kFirstMapId && map.m_iId < 1000;
}

}  // namespace

// Must run before a layout asks for this name; the callback attaches the panel component to the
// object it is handed.
void LobbyScene_MapSelectPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_MapSelectPanel",
                                  [](engine::GameObject& object, const engine::UiTemplateFields&) {
                                      object.AddComponent<LobbyScene_MapSelectPanel>();
                                  });
}

engine::GameObject* LobbyScene_MapSelectPanel::Part(std::string_view path) const { return Owner()->FindChild(path); }

void LobbyScene_MapSelectPanel::Awake() {
    // The lookups come first, because BuildRows reads the list and the templates through these
    // references.
    m_pMapListTable = Part("MapList");
    m_pUnlockConditionGrid = Part("Unlock/Grid");
    m_pJobGrid = Part("Start/JobGrid");
    m_pMaterialGrid = Part("Start/MaterialGrid");
    m_pExploreTypeSelectPanel = Part("ExploreTypeSelect");
    m_pChallengeStarGrid = Part("ExploreTypeSelect/StarGrid");
    m_pChallengeRewardPanel = Part("ChallengeReward");
    m_pChallengeRewardGrid = Part("ChallengeReward/Grid");
    m_pTotalStarGrid = Part("ChallengeReward/Stars");
    m_pUnlockConditionContent = Part("Templates/Condition");
    m_pJobContent = Part("Templates/Job");
    m_pMaterialContent = Part("Templates/Material");
    m_pChallengeStarContent = Part("Templates/Star");
    m_pThemaContent = Part("Templates/ThemaRow");
    m_pMapContent = Part("Templates/MapIcon");
    m_pChaalengeRewardContent = Part("Templates/Reward");
    // The template parent is hidden, while the copies go under other parents and can show.
    P::Show(Part("Templates"), false);
    BuildRows();
    BindButtons();
}

void LobbyScene_MapSelectPanel::BuildRows() {
    engine::GameObject* list = m_pMapListTable.Get();
    // Rows are built once. The built flag is set only after the list and both templates are found,
    // so an attempt without them leaves the panel unbuilt and a later call can still do the work.
    if (m_isBuilt || !list || !m_pThemaContent.Get() || !m_pMapContent.Get()) {
        if (!list) engine::Log::Warning("the map selection panel has no \"MapList\"");
        return;
    }
    m_isBuilt = true;
    const MapManager& maps = MapManager::GetInst();
    for (const auto& thema : maps.m_lThemaDataList) {
        // The ids are gathered before a row is made, so a theme with no map to show leaves no
        // empty row.
        std::vector<std::int32_t> ids;
        for (const auto& map : maps.m_lMapDataList)
            if (map && map->m_iThemaId == thema->m_iId && Shown(*map)) ids.push_back(map->m_iId);
        if (ids.empty()) continue;
        engine::GameObject* row = P::AddCopy(m_pThemaContent, list, 1);
        row->SetName("Thema_" + std::to_string(thema->m_iId));
        auto* content = row->GetComponent<LobbyScene_MapThemaContent>();
        if (!content) content = row->AddComponent<LobbyScene_MapThemaContent>();
        content->m_iMapThemaId = thema->m_iId;
        // The click handlers outlive this loop, so they take the id by value and not the loop's
        // reference to the theme.
        const std::int32_t themaId = thema->m_iId;
        P::OnClick(row->FindChild("AutoExploreBtn"), [this, themaId] { AutoExploreBtn(themaId); });
        P::OnClick(row->FindChild("ChallengeRewardBtn"), [this, themaId] { OpenChallengeRewardPanel(themaId); });
        engine::GameObject* icons = row->FindChild("Maps");
        for (const std::int32_t id : ids) {
            engine::GameObject* icon = P::AddCopy(m_pMapContent, icons, 1);
            // No copy means that the template or the row's "Maps" parent is unusable, so further
            // icons of this row are not tried.
            if (!icon) break;
            icon->SetName("Map_" + std::to_string(id));
            auto* map = icon->GetComponent<LobbyScene_MapSelectContent>();
            if (!map) map = icon->AddComponent<LobbyScene_MapSelectContent>();
            map->m_iMapId = id;
            if (auto* toggle = icon->GetComponent<engine::UiToggle>()) {
                toggle->SetGroup(kToggleGroup);
                // The value is set before the change handler, so this first switching off cannot
                // reach SelectToggle.
                toggle->SetValue(false, false);
                // The toggle is held weakly by its own handler and tested at the call.
                engine::WeakRef<engine::UiToggle> ref = toggle;
                toggle->SetOnChange([this, ref, id](bool value) {
                    if (engine::UiToggle* t = ref.Get()) SelectToggle(*t, id, value);
                });
            }
        }
        P::Reposition(icons);
    }
    // The outer list is laid out last, when the rows have their icons.
    P::Reposition(list);
}

void LobbyScene_MapSelectPanel::BindButtons() {
    // The handlers capture this panel; the buttons are parts under it.
    P::OnClick(Part("CloseBtn"), [this] { ClosePanel(); });
    P::OnClick(Part("Start/StartBtn"), [this] { OpenExploreTypeSelectPanel(); });
    P::OnClick(Part("Unlock/UnlockBtn"), [this] { UnlockMap(); });
    P::OnClick(Part("ExploreTypeSelect/ExploreReadyBtn"), [this] { NormalExploreBtn(); });
    P::OnClick(Part("ExploreTypeSelect/ChallengeReadyBtn"), [this] { ChallengeExploreBtn(); });
    P::OnClick(Part("ExploreTypeSelect/CloseBtn"), [this] { CloseExploreTypeSelectPanel(); });
    P::OnClick(Part("ChallengeReward/CloseBtn"), [this] { CloseChallengeRewardPanel(); });
}

// Walks list, theme row, "Maps" and icon, comparing map ids. Null is a normal result, for instance
// for a map that BuildRows left out, so callers must test it.
engine::GameObject* LobbyScene_MapSelectPanel::MapIcon(std::int32_t mapId) const {
    const engine::GameObject* list = m_pMapListTable.Get();
    if (!list) return nullptr;
    for (const engine::GameObject* row : list->Children()) {
        const engine::GameObject* icons = row->FindChild("Maps");
        if (!icons) continue;
        for (engine::GameObject* icon : icons->Children()) {
            const auto* content = icon->GetComponent<LobbyScene_MapSelectContent>();
            if (content && content->m_iMapId == mapId) return icon;
        }
    }
    return nullptr;
}

// ---- Opening and choosing ----

bool LobbyScene_MapSelectPanel::IsOpen() const {
    const engine::GameObject* parent = Owner()->Parent();
    // Looks at the panel's and its parent's own flags, the two that OpenPanel and ClosePanel
    // switch; objects higher up are not considered.
    return Owner()->ActiveSelf() && (!parent || parent->ActiveSelf());
}

void LobbyScene_MapSelectPanel::OpenPanel() {
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    // The parent and the panel are switched on before the selection, since UpdatePanel starts the
    // centring task only on a panel active in the hierarchy.
    if (engine::GameObject* parent = Owner()->Parent()) parent->SetActive(true);
    Owner()->SetActive(true);
    // Popups left open at the last closing are shut, so the panel opens on the map list.
    CloseExploreTypeSelectPanel();
    CloseChallengeRewardPanel();
    // During the tutorial map 1 is opened whatever was chosen last; otherwise the saved map, or 1
    // when nothing is saved.
    const std::int32_t id = TutorialRuns() ? 1 : engine::Settings::GetInt("LastSelectMapId", 1);
    MapManager::GetInst().SetNowSelectMap(id);
    SelectMap(id);
}

void LobbyScene_MapSelectPanel::SelectMap(std::int32_t mapId) {
    engine::GameObject* icon = MapIcon(mapId);
    engine::UiToggle* toggle = icon ? icon->GetComponent<engine::UiToggle>() : nullptr;
    // A map without an icon can still be selected: it is stored and drawn directly, and the
    // current toggle stays as it was.
    if (!toggle) {
        MapManager::GetInst().SetNowSelectMap(mapId);
        UpdatePanel();
        return;
    }
    // A toggle that is already on has no change to report, so the selection and the redraw are
    // done here. This is the usual case when the panel is opened again on the same map.
    if (toggle->Value()) {
        m_pCurrentToggle = toggle;
        MapManager::GetInst().SetNowSelectMap(mapId);
        UpdatePanel();
    } else {
        // Switching it on passes the work to SelectToggle through the change handler.
        toggle->SetValue(true);
    }
}

void LobbyScene_MapSelectPanel::SelectToggle(engine::UiToggle& toggle, std::int32_t mapId, bool value) {
    // Switching from one icon to another also reports the old one going off. Handling that too
    // would store the old map again and redraw for nothing.
    if (!value) return;
    m_pCurrentToggle = &toggle;
    // The tutorial's choice is not saved, so the player's own last map is kept for later openings.
    if (!TutorialRuns()) engine::Settings::SetInt("LastSelectMapId", mapId);
    MapManager::GetInst().SetNowSelectMap(mapId);
    UpdatePanel();
}

void LobbyScene_MapSelectPanel::ClosePanel() {
    // The dark background belongs to the scene's driver and is hidden separately; without a driver
    // the panel still closes.
    if (const LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>()) P::Show(driver->m_pBlackBG.Get(), false);
    Owner()->SetActive(false);
    if (engine::GameObject* parent = Owner()->Parent()) parent->SetActive(false);
}

void LobbyScene_MapSelectPanel::BackKey() {
    // One press closes one layer: the reward popup first, then the explore type popup, and the
    // panel itself when neither is open.
    engine::GameObject* rewards = m_pChallengeRewardPanel.Get();
    engine::GameObject* type = m_pExploreTypeSelectPanel.Get();
    if (rewards && rewards->ActiveSelf()) CloseChallengeRewardPanel();
    else if (type && type->ActiveSelf()) CloseExploreTypeSelectPanel();
    else ClosePanel();
}

// ---- Drawing ----

void LobbyScene_MapSelectPanel::AddStars(engine::GameObject& parent, int slots, std::int32_t halfStars, float scale) const {
    // Old stars are removed first, so repeated redraws do not pile them up. Arranging the new ones
    // is left to the caller.
    P::Clear(&parent);
    for (const std::string& sprite : StarSprites(slots, halfStars)) {
        engine::GameObject* slot = P::AddCopy(m_pChallengeStarContent, &parent, scale);
        if (!slot) return;
        engine::GameObject* star = slot->FindChild("Sprite");
        // An empty sprite name hides the star but keeps its slot, so the row still shows how many
        // stars can be earned.
        P::Show(star, !sprite.empty());
        if (!sprite.empty()) P::SetSprite(star, sprite);
    }
}

void LobbyScene_MapSelectPanel::UpdatePanel() {
    // Rows and icons are refreshed before the selection is tested, so lock states and stars are up
    // to date even with no map selected.
    const MapManager& maps = MapManager::GetInst();
    if (const engine::GameObject* list = m_pMapListTable.Get()) {
        for (const engine::GameObject* row : list->Children()) {
            if (auto* thema = row->GetComponent<LobbyScene_MapThemaContent>()) thema->InitContent();
            if (const engine::GameObject* icons = row->FindChild("Maps"))
                for (const engine::GameObject* icon : icons->Children())
                    if (auto* map = icon->GetComponent<LobbyScene_MapSelectContent>()) map->InitContent(maps.GetMapData(map->m_iMapId), *this);
        }
    }
    const auto selected = maps.GetNowSelectMap();
    if (!selected) {
        engine::Log::Warning("the map selection panel: no map is selected");
        return;
    }
    UpdateSelectedMap(*selected);
    // A centring still waiting from an earlier selection is stopped, so after two quick choices
    // the list moves to the last one.
    engine::Tasks::Stop(m_cCenter);
    if (Owner()->ActiveInHierarchy()) m_cCenter = StartTask(CenterOnSelected(selected->m_iId));
}

engine::Task LobbyScene_MapSelectPanel::CenterOnSelected(std::int32_t mapId) {
    // The redraw that started this task has finished by the end of the frame. The list and icon
    // are looked up after the wait, because references taken before it could be out of date.
    co_await engine::Wait::EndOfFrame();
    engine::GameObject* list = m_pMapListTable.Get();
    auto* scroll = list ? list->GetComponent<engine::UiScrollView>() : nullptr;
    engine::GameObject* icon = MapIcon(mapId);
    // The theme row: the icon's parent "Maps" is the row's child.
    engine::GameObject* row = icon && icon->Parent() ? icon->Parent()->Parent() : nullptr;
    // A list shown whole stays at rest at its top.
    if (scroll && row && row->Parent() == list && !scroll->ContentFits()) scroll->CenterOn(row);
}

// Shows either the start side or the unlock side. The same parts are reused for each map, so both
// branches also undo what an earlier map left behind.
void LobbyScene_MapSelectPanel::UpdateSelectedMap(const Map& map) {
    P::SetText(Part("Name"), MapName(map.m_iId) + " (Lv." + std::to_string(map.m_iLevel) + ")");
    P::Show(Part("Start"), !map.m_isLock);
    P::Show(Part("Unlock"), map.m_isLock);
    if (map.m_isLock) {
        // The whole unlock side is hidden first; then either the plain lock or the conditions with
        // the button are switched on.
        for (const char* path : {"Unlock/Lock", "Unlock/UnlockBtn", "Unlock/Label", "Unlock/Grid"}) P::Show(Part(path), false);
        P::Show(m_pMaterialGrid.Get(), false);
        // A locked map that is not the next one in line shows just the lock, with no conditions or
        // price.
        if (!IsNextMap(map)) {
            P::Show(Part("Unlock/Lock"), true);
            return;
        }
        for (const char* path : {"Unlock/UnlockBtn", "Unlock/Label", "Unlock/Grid"}) P::Show(Part(path), true);
        engine::GameObject* grid = m_pUnlockConditionGrid.Get();
        // Rows of the map shown before are cleared, or the conditions of both maps would be listed
        // together.
        P::Clear(grid);
        for (const std::int32_t id : map.m_aUnlockCondition) {
            engine::GameObject* row = P::AddCopy(m_pUnlockConditionContent, grid, 1);
            if (!row) break;
            auto* content = row->GetComponent<LobbyScene_MapUnlockConditionContent>();
            if (!content) content = row->AddComponent<LobbyScene_MapUnlockConditionContent>();
            content->Init(id);
        }
        P::Reposition(grid);
        engine::GameObject* button = Part("Unlock/UnlockBtn");
        auto* ui = button ? button->GetComponent<engine::UiButton>() : nullptr;
        // Back to white before the check, as the previous map may have left the button grey.
        if (ui) ui->SetDefaultColor(kWhite);
        P::SetText(Part("Unlock/UnlockBtn/Gold"), std::to_string(map.m_iUnlockGold));
        // The grey is a look and does not disable the button; a press still reaches UnlockMap,
        // which decides by UnlockActionOf.
        const engine::ColorF color = MapManager::GetInst().IsUnlockConditionCheck(map) ? kWhite : kGrey;
        // An exact comparison of colours works here because the value is a copy of one of the two
        // constants.
        if (ui && color == kGrey) ui->SetDefaultColor(kGrey);
        P::SetColor(Part("Unlock/UnlockBtn/Img"), color);
        P::SetColor(Part("Unlock/UnlockBtn/Gold"), color);
        return;
    }
    engine::GameObject* jobs = m_pJobGrid.Get();
    // Shown explicitly, like the material grid below, which the locked branch hides.
    P::Show(jobs, true);
    P::Clear(jobs);
    const LanguageManager& texts = LanguageManager::GetInst();
    for (const std::int32_t job : GetAppearJob(map)) {
        engine::GameObject* entry = P::AddCopy(m_pJobContent, jobs, 1);
        // No copy here means that the template or the grid is missing, which would hold for the
        // remaining jobs too, so the loop ends.
        if (!entry) break;
        P::SetSprite(entry->FindChild("Icon"), "lobby_icon_facilities_" + std::to_string(job));
        P::SetText(entry->FindChild("Label"), texts.GetText("JOB_" + std::to_string(job)));
    }
    P::Reposition(jobs);
    engine::GameObject* materials = m_pMaterialGrid.Get();
    P::Show(materials, true);
    P::Clear(materials);
    for (const std::int32_t id : GetAppearItem(map)) {
        const auto item = ItemManager::GetInst().GetItemData(id);
        engine::GameObject* entry = item ? P::AddCopy(m_pMaterialContent, materials, kMaterialScale) : nullptr;
        // Here the loop goes on, because an id without item data concerns that one item; the
        // others can still be drawn.
        if (!entry) continue;
        switch (item->m_iGrade) {
            case 3: P::SetSprite(entry, "lobby_content_profilebox_uniq"); break;
            case 2: P::SetSprite(entry, "lobby_content_profilebox_rare"); break;
            case 1: P::SetSprite(entry, "lobby_content_profilebox"); break;
            // Other grades keep the frame the template came with.
            default: break;
        }
        P::SetSprite(entry->FindChild("Img"), "item_" + item->m_strResName);
    }
    P::Reposition(materials);
    // A first explorer is pointed at the start button.
    if (!TutorialRuns() && engine::Settings::GetInt("ExploreStart", 0) == 0 && engine::Settings::GetInt("GuideStep", 1) == 1) {
        // The stored driver is set by OpenPanel; a selection made without it falls back to a
        // lookup in the scene.
        LobbyScene_Controller* driver = m_pLobbyScene ? m_pLobbyScene.Get() : SceneController::Find<LobbyScene_Controller>();
        engine::GameObject* at = Part("Event/GuidePos");
        if (driver && at) driver->GuideFocusOn(engine::Transform::Of(at), true);
    }
}

// ---- Buttons ----

void LobbyScene_MapSelectPanel::UnlockMap() {
    const auto map = MapManager::GetInst().GetNowSelectMap();
    // The selected map may be null and is passed on as it is. Send reads the map's id, so
    // UnlockActionOf must return it only for a real map.
    switch (UnlockActionOf(map.get())) {
        case UnlockAction::None: return;
        case UnlockAction::Send: LobbyScene_WebRequest::UnlockMap(map->m_iId); return;
        case UnlockAction::LackGold: {
            // Lack of gold sends no request; it opens a question about going to the market, and
            // without a driver nothing happens.
            LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>();
            if (!driver) return;
            platform::JsonMap data;
            data.Set("State", "MapSelect");
            data.Set("TapType", "Gold");
            driver->OpenOkCancelPanel(LanguageManager::GetInst().GetText("LACK_GOLD_GO_MARKET"), UI_OkCancel::State::GoMarket,
                                      true, std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), data));
            return;
        }
    }
}

void LobbyScene_MapSelectPanel::NormalExploreBtn() {
    // The panel closes before the citizen list opens, so the two do not lie over each other.
    ClosePanel();
    if (LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>()) {
        driver->OpenCitizenListPanel(true, kCitizenListExploreStart);
    }
    // The tutorial moves on last, after the list has been asked to open.
    if (TutorialRuns()) TutorialManager::Instance()->NextStep();
}

void LobbyScene_MapSelectPanel::ChallengeExploreBtn() {
    ClosePanel();
    // The panel is already closed at this point, so without the expedition panels the press ends
    // there.
    if (LobbyAutoExplorePanels* panels = Panels()) panels->OpenChallengeCitizenListPanel();
}

std::string LobbyScene_MapSelectPanel::AutoExploreConditionText(std::int32_t themaId) {
    std::int32_t boss = 0;
    // The first map of the theme with a non-zero boss rate is the one named in the text; later
    // ones are not looked at.
    for (const auto& map : MapManager::GetInst().m_lMapDataList) {
        if (map && map->m_iThemaId == themaId && map->m_iBossRate != 0) {
            boss = map->m_iId;
            break;
        }
    }
    const LanguageManager& texts = LanguageManager::GetInst();
    return texts.GetText("AUTO_EXPLORE_CONDITION_NOT", MapName(boss), texts.GetText("MAP_THEMA_NAME_" + std::to_string(themaId)));
}

void LobbyScene_MapSelectPanel::AutoExploreBtn(std::int32_t themaId) {
    MapManager& maps = MapManager::GetInst();
    // The theme is stored before the checks, so it counts as selected even when the press ends in
    // a message or a request.
    maps.SetNowSelectThema(themaId);
    const auto thema = maps.GetMapThemaData(themaId);
    if (!thema) return;
    // A theme not yet cleared explains its condition and leaves the panel open.
    if (!thema->m_isClear) {
        if (LobbyScene_Controller* driver = SceneController::Find<LobbyScene_Controller>())
            driver->OpenOkPanel(AutoExploreConditionText(themaId), UI_Ok::State::Normal, false);
        return;
    }
    // A non-zero m_iAECharacterSrl means that the theme already has its character: the update is
    // requested for that pair and the panel stays open. With 0 the flow goes on to choosing one.
    if (thema->m_iAECharacterSrl != 0) {
        LobbyScene_WebRequest::AutoExploreUpdate({{thema->m_iAECharacterSrl, themaId}}, 1);
        return;
    }
    ClosePanel();
    if (LobbyAutoExplorePanels* panels = Panels()) panels->OpenAutoExploreCitizenListPanel(kAutoExploreMapSelect);
}

// ---- Sub-panels ----

void LobbyScene_MapSelectPanel::OpenExploreTypeSelectPanel() {
    const auto selected = MapManager::GetInst().GetNowSelectMap();
    engine::GameObject* panel = m_pExploreTypeSelectPanel.Get();
    // Nothing is switched on without a selected map, so the popup cannot open with the contents of
    // an earlier one.
    if (!selected || !panel) return;
    const Map& map = *selected;
    const LanguageManager& texts = LanguageManager::GetInst();
    panel->SetActive(true);
    const auto part = [panel](std::string_view path) { return panel->FindChild(path); };
    P::SetText(part("MapName"), MapName(map.m_iId));
    if (engine::GameObject* stars = m_pChallengeStarGrid.Get()) {
        engine::GameObject* star = m_pChallengeStarContent.Get();
        // The template's own scale is passed on, so the copies keep its size; 1 is the value when
        // there is no template.
        const float scale = star ? engine::Transform::Of(star)->LocalScale().x : 1;
        AddStars(*stars, StarSlotCount(map.m_aChallengeRecordData.size()), map.m_iNowStar, scale);
        P::Reposition(stars);
    }
    // The first entry is the time to beat; a map without entries shows a goal of 0.
    const std::int32_t goal = map.m_aChallengeRecordData.empty() ? 0 : map.m_aChallengeRecordData.front();
    P::SetText(part("GoalRecord"), SubUtill::GetTimeBySecond(static_cast<float>(goal)));
    // Text and colours start from the state without a record, because an earlier map may have left
    // a time in yellow.
    P::SetText(part("BestRecord"), texts.GetText("NOT_EXIST_RECORD"));
    P::SetColor(part("BestRecord"), kRecordColor);
    P::SetColor(part("BestRecord/Sprite"), kRecordColor);
    const bool open = MapManager::GetInst().IsChallengeConditionCheck(map);
    P::Show(part("Lock"), !open);
    for (const char* path : {"ChallengeReadyBtn", "ConditionWarning", "BestRecord"}) P::Show(part(path), open);
    if (open) {
        // A record of 0 stands for none and keeps the text set above.
        if (map.m_iNowChallengeRecord != 0) {
            P::SetText(part("BestRecord"), SubUtill::GetTimeBySecond(static_cast<float>(map.m_iNowChallengeRecord)));
            // A shorter time is better. With a goal of 120, a record of 95 or of exactly 120 turns
            // yellow, while 130 keeps the normal colour.
            if (goal >= map.m_iNowChallengeRecord) {
                P::SetColor(part("BestRecord"), kYellow);
                P::SetColor(part("BestRecord/Sprite"), kYellow);
            }
        }
    } else {
        // A boss map names itself in the condition, another map names the one that follows it.
        P::SetText(part("Lock/Label"), map.m_iBossRate != 0 ? texts.GetText("CHALLENGE_BOSS_CONDITION", MapName(map.m_iId))
                                                         : texts.GetText("CHALLENGE_NORMAL_CONDITION", MapName(map.m_iNextId)));
    }
    // Hidden for every map first; the boss branch below switches on what it needs.
    for (const char* path : {"BossImg", "RandomBoxImg", "IsClear"}) P::Show(part(path), false);
    engine::GameObject* ready = part("ExploreReadyBtn");
    if (map.m_iBossRate != 0) {
        // Both branches set the button's position, since the popup is reused and would otherwise
        // keep the place given for the map before. The boss pictures push the button lower.
        if (ready) engine::Transform::Of(ready)->SetLocalPosition({0, -440, 0});
        P::Show(part("BossImg"), true);
        P::Show(part("RandomBoxImg"), true);
        const auto* boss = MonsterManager::GetInst().GetMonsterData(map.m_iBossId);
        if (auto* sprite = part("BossImg") ? part("BossImg")->GetComponent<engine::UiSprite>() : nullptr) {
            sprite->SetSpriteName("thumbnail_monster_" + (boss ? boss->m_strThumbnailName : std::string()));
            // Resized after the sprite change, so that the size fits the new picture.
            sprite->MakePixelPerfect();
        }
        P::Show(part("IsClear"), map.m_isClear);
    } else if (ready) {
        engine::Transform::Of(ready)->SetLocalPosition({0, -315, 0});
    }
    if (TutorialRuns()) TutorialManager::Instance()->NextStep();
}

void LobbyScene_MapSelectPanel::CloseExploreTypeSelectPanel() { P::Show(m_pExploreTypeSelectPanel.Get(), false); }

void LobbyScene_MapSelectPanel::OpenChallengeRewardPanel(std::int32_t themaId) {
    engine::GameObject* panel = m_pChallengeRewardPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    m_iSelectThemaId = themaId;
    P::SetText(panel->FindChild("Title"), LanguageManager::GetInst().GetText("MAP_THEMA_NAME_" + std::to_string(themaId)));
    engine::GameObject* stars = m_pTotalStarGrid.Get();
    P::Clear(stars);
    std::size_t all = 0;
    std::int32_t earned = 0;
    for (const auto& map : MapManager::GetInst().m_lMapDataList) {
        // Null entries and the map kFirstMapId add neither slots nor stars to the total.
        if (!map || map->m_iThemaId != themaId || map->m_iId == MapManager::kFirstMapId) continue;
        // Counts in half stars: a map offers one for each of its records and one more. Three maps
        // with 3 records each offer 12, which fill 6 slots.
        all += map->m_aChallengeRecordData.size() + 1;
        earned += map->m_iNowStar;
    }
    // Rounds up, so an odd total still gets a slot for its last half: 13 halves need 7 slots, not
    // 6.
    const int slots = static_cast<int>((all + 1) / 2);
    // Both lists are read by slot index below, so each must hold an entry for every slot.
    const std::vector<Point> points = RewardStarPositions(slots);
    const std::vector<std::string> sprites = StarSprites(slots, earned);
    // Without a star container the stars are skipped, and the reward rows below are still filled.
    for (int i = 0; stars && i < slots; ++i) {
        engine::GameObject* slot = P::AddCopy(m_pChallengeStarContent, stars, kRewardStarScale);
        if (!slot) break;
        // These stars are placed one by one from the computed points, so no grid layout follows
        // them.
        engine::Transform::Of(slot)->SetLocalPosition({points[i].x, points[i].y, 0});
        engine::GameObject* star = slot->FindChild("Sprite");
        P::Show(star, !sprites[i].empty());
        if (!sprites[i].empty()) P::SetSprite(star, sprites[i]);
    }
    engine::GameObject* grid = m_pChallengeRewardGrid.Get();
    P::Clear(grid);
    if (const auto thema = MapManager::GetInst().GetMapThemaData(themaId)) {
        // Taken by reference on purpose: the row keeps the address of the reward, and a loop copy
        // would be gone after the turn.
        for (const MapManager::ChallengeRewardData& reward : thema->m_lChallengeRewardData) {
            engine::GameObject* row = P::AddCopy(m_pChaalengeRewardContent, grid, 1);
            if (!row) break;
            auto* content = row->GetComponent<LobbyScene_ChallengeRewardContent>();
            if (!content) content = row->AddComponent<LobbyScene_ChallengeRewardContent>();
            // The theme's total is passed, so each reward is measured against the stars of the
            // whole theme and not of a single map.
            content->Init(earned, themaId, reward);
        }
    }
    P::Reposition(grid);
}

// The rows stay in the hidden popup until the next opening clears them.
void LobbyScene_MapSelectPanel::CloseChallengeRewardPanel() { P::Show(m_pChallengeRewardPanel.Get(), false); }
