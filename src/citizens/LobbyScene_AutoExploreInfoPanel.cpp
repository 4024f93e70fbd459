/*
 * Shows one theme's running expedition: the citizen and its bot before a scrolling backdrop, its
 * bars, carried items, time and the buttons its state allows. OpenPanel binds the widgets once,
 * resolves the theme and its citizen, and hands over to CharacterStateUpdate, which redraws
 * everything that depends on the state. Update scrolls each frame and runs SecondUpdate at the
 * poll interval, which redraws the time and asks the server for progress when due. One lock flag
 * holds back that poll while a request or the give-up dialog is pending. The static rules near the
 * top take plain values, so they work without a scene.
 */
#include "citizens/LobbyScene_AutoExploreInfoPanel.h"

#include <algorithm>

#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "data/SubUtill.h"
#include "data/json/JsonObjectCollection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "lobby/PanelParts.h"
#include "model/ItemManager.h"
#include "model/PlayerManager.h"
#include "platform/JsonMap.h"
#include "platform/JsonText.h"
#include "shell/AdManager.h"
#include "shell/UI_OkCancel.h"

using namespace sheetwidgets;

namespace {

// The equipment type under which DrawBot asks the citizen for its bot.
constexpr std::int32_t kBotType = 4;
// Comes to 150 layout units along x from the figure the bot is parented to.
constexpr float kBotX = 0.75f * 200;  // figure units of 200 layout units
constexpr int kBotLayer = 15;
const engine::ColorF kRed(1, 0, 0);

std::string Txt(std::string_view key, std::string_view a = {}) { return LanguageManager::GetInst().GetText(key, a); }
std::string Num(std::int64_t v) { return std::to_string(v); }
// A maximum of zero or less gives 0 instead of a division by zero. The result has no upper limit:
// 120 of 100 gives 1.2.
float Ratio(float value, float max) { return max > 0 ? value / max : 0; }

}  // namespace

void LobbyScene_AutoExploreInfoPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_AutoExploreInfoPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_AutoExploreInfoPanel>();
    });
}

// ---- Rules ----

LobbyScene_AutoExploreInfoPanel::StateLook LobbyScene_AutoExploreInfoPanel::LookOf(std::int32_t state) {
    // One row per expedition state, so figure, buttons, time text and colour cannot drift apart.
    // State 2 turns the figure and counts the return down; 3 and 4 stand still in red with the
    // total time, yet 4 keeps the Normal buttons while 3 gets the revival ones. Any other state
    // has no time text and keeps the forward scroll.
    switch (state) {
        case 1: return {true, "nomal", "run", "run", false, "Normal", "EXPLORE_TIME", 1, false};
        case 2: return {true, "nomal", "run", "run", true, "Return", "AUTO_EXPLORE_END_TIME", -1, false};
        case 3: return {true, "dead", "death", "idle", false, "Rivaval", "AUTO_EXPLORE_TOTAL_TIME", 0, true};
        case 4: return {true, "nomal", "walkheavy", "idle", false, "Normal", "AUTO_EXPLORE_TOTAL_TIME", 0, true};
        default: return {.scroll = 1};
    }
}

std::int64_t LobbyScene_AutoExploreInfoPanel::FastReturnRuby(std::int64_t seconds, std::int64_t ruby, std::int64_t returnTs,
                                                             std::int64_t now) {
    // Each started block of time costs one unit. With 60 seconds and 2 ruby per block, 150 seconds
    // left give 150 / 60 = 2, so (2 + 1) * 2 = 6. Exactly 120 seconds also cost 6, and 0 seconds
    // still cost 2. A block length of 0 is priced as one block, and a return overdue by a full
    // block or more costs nothing.
    const std::int64_t quotient = seconds == 0 ? 0 : (returnTs - now) / seconds;
    return std::max<std::int64_t>(0, ruby * (quotient + 1));
}

std::optional<std::int64_t> LobbyScene_AutoExploreInfoPanel::ShownSeconds(const MapManager::ThemaData& t, std::int64_t now) {
    // State 1 counts up, adding the current stretch to the stored total: a total of 100, started
    // at 440, reads 160 at 500. State 2 counts down to the return time. States 3 and 4 show the
    // stored total, which the clock does not move. Other states have no time to show.
    switch (t.m_iAECharacterState) {
        case 1: return static_cast<std::int64_t>(t.m_iAETotalExploreTs) + (now - t.m_iAEStartTs);
        case 2: return t.m_iAERetrunCompleteTs - now;
        case 3:
        case 4: return t.m_iAETotalExploreTs;
        default: return std::nullopt;
    }
}

// Due only while exploring and unlocked. With the last refresh at 1000 and a delay of 30, the
// check first passes at 1030.
bool LobbyScene_AutoExploreInfoPanel::CheckDue(bool locked, const MapManager::ThemaData& t, std::int64_t now) {
    return !locked && t.m_iAECharacterState == 1 && now - t.m_iAERefreshTs >= t.m_iAEEventDelayTs;
}

// Index of the leftmost piece, or -1 for an empty layer. Callers must not index with the result
// before ruling out that case.
int LobbyScene_AutoExploreInfoPanel::FirstPiece(const std::vector<float>& xs) {
    if (xs.empty()) return -1;
    return static_cast<int>(std::min_element(xs.begin(), xs.end()) - xs.begin());
}

// Index of the rightmost piece, or -1 for an empty layer; of equal positions the lower index wins.
int LobbyScene_AutoExploreInfoPanel::LastPiece(const std::vector<float>& xs) {
    int best = -1;
    for (std::size_t i = 0; i < xs.size(); ++i)
        if (best < 0 || xs[i] > xs[static_cast<std::size_t>(best)]) best = static_cast<int>(i);
    return best;
}

// Moves a row of pieces by dx and sends those that left one side to the other, so a few pieces
// make an endless strip. If step and wrap limit were both 10, {0, -10} moved by -1 becomes {-1,
// -11}, and the second piece wraps to -1 + 10 = 9.
void LobbyScene_AutoExploreInfoPanel::ScrollLayer(std::vector<float>& xs, float dx) {
    for (float& x : xs) x += dx;
    // Wrapping waits until all pieces have moved: a piece is placed one step from the current end
    // piece, and an end that had not moved yet would leave a gap or overlap of dx.
    for (float& x : xs) {
        if (dx < 0 && x <= -kWrapAt) x = xs[static_cast<std::size_t>(LastPiece(xs))] + kPieceStep;
        if (dx > 0 && x >= kWrapAt) x = xs[static_cast<std::size_t>(FirstPiece(xs))] - kPieceStep;
    }
}

// Adds up the counts rather than the entries, so stacks of 3 and 4 make 7. This is the number
// compared with the carrying capacity.
std::int32_t LobbyScene_AutoExploreInfoPanel::CarriedCount(const Citizen& citizen) {
    std::int32_t count = 0;
    for (const auto& item : citizen.m_lHaveItem)
        if (item) count += item->m_iCount;
    return count;
}

std::string_view LobbyScene_AutoExploreInfoPanel::BackdropAtlas(std::int32_t themaId) {
    // Themes share an atlas in pairs; every id outside 1 to 6, including 0, uses the fourth.
    switch (themaId) {
        case 1:
        case 2: return "AutoMap1";
        case 3:
        case 4: return "AutoMap2";
        case 5:
        case 6: return "AutoMap3";
        default: return "AutoMap4";
    }
}

std::string LobbyScene_AutoExploreInfoPanel::ItemPicture(std::int32_t type, const std::string& resName) {
    // An unknown type gives an empty name, which DrawItems takes as a sign to leave the cell's
    // sprite name alone.
    switch (type) {
        case 1: return "item_" + resName;
        case 2: return "inven_" + resName;
        case 3: return "inven_mask_" + resName;
        case 4: return "inven_pet_" + resName;
        default: return "";
    }
}

// ---- Panel ----

engine::GameObject* LobbyScene_AutoExploreInfoPanel::Shown() const {
    // The panel is shown and hidden through its holder, the parent object. Without a parent the
    // panel's own object takes that role.
    engine::GameObject* owner = Owner();
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_AutoExploreInfoPanel::IsShown() const { return Shown()->ActiveInHierarchy() && Owner()->ActiveSelf(); }

void LobbyScene_AutoExploreInfoPanel::Bind() {
    // The widgets are looked up and the handlers attached only on the first opening; a second pass
    // would bind the buttons again.
    if (m_isBound) return;
    m_isBound = true;
    engine::GameObject* root = Owner();
    m_pItemCntLabel = Part(root, "ItemCnt");
    m_pExploreTimeLabel = Part(root, "Time");
    m_pGetItemGrid = Part(root, "ItemGrid");
    m_pGetItemContent = Part(root, "Templates/Item");
    m_pName = Part(root, "Name");
    m_pCitizenSkeleton = PartOf<engine::Skeleton>(root, "Figure");
    m_pButtonState = Part(root, "ButtonState");
    // The templates object is only a source for DrawItems to copy cells from, so it is hidden
    // itself.
    if (engine::GameObject* templates = Part(root, "Templates")) templates->SetActive(false);
    OnClick(root, "CloseBtn", [this] { ClosePanel(); });
    engine::GameObject* groups = m_pButtonState.Get();
    OnClick(groups, "Normal/ReturnBtn", [this] { RetrunStartBtn(); });
    OnClick(groups, "Normal/GiveUpBtn", [this] { GirveUpBtn(); });
    OnClick(groups, "Return/RubyReturnBtn", [this] { RetrunRubyStartBtn(); });
    OnClick(groups, "Return/ReExploreBtn", [this] { ReExploreBtn(); });
    OnClick(groups, "Rivaval/RevivalAdBtn", [this] { RevivalAdBtn(); });
    OnClick(groups, "Rivaval/GiveUpBtn", [this] { GirveUpBtn(); });
}

std::vector<engine::GameObject*> LobbyScene_AutoExploreInfoPanel::Pieces(int layer) const {
    // Layers are counted from 0 in code, but the objects are named from Layer1.
    const engine::GameObject* holder = Part(Owner(), "Backdrop/Layer" + std::to_string(layer + 1));
    return holder ? holder->Children() : std::vector<engine::GameObject*>{};
}

// True while the theme still carries the citizen this panel was opened for. Serial 0 means nobody
// is on the theme. The theme data can change while the panel is open, so the redraw, the poll and
// each button except close ask this first.
bool LobbyScene_AutoExploreInfoPanel::StillHeld() const {
    return m_pThemaData && m_pCharacterOwn && m_pThemaData->m_iAECharacterSrl != 0 &&
           m_pThemaData->m_iAECharacterSrl == m_pCharacterOwn->m_iId;
}

void LobbyScene_AutoExploreInfoPanel::OpenPanel(PanelState state, std::int32_t themaId) {
    Bind();
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    // Set before the checks below, because a failed opening ends in ClosePanel, which uses this
    // state to choose where to return.
    m_ePanelState = state;
    // An opening starts unlocked with a fresh interval, so a lock left by an earlier visit cannot
    // stop the poll.
    m_isSecondUpdateLock = false;
    m_fSecondTimer = 0;
    m_pThemaData = MapManager::GetInst().GetMapThemaData(themaId);
    const std::int32_t srl = m_pThemaData ? m_pThemaData->m_iAECharacterSrl : 0;
    m_pCharacterOwn = srl != 0 ? CharacterManager::FindCharacter(PlayerManager::GetInst().m_lCharacterList, srl) : nullptr;
    // The table data is required as well: the name, the costume and later the face are read from
    // it without another check.
    if (!StillHeld() || !m_pCharacterOwn->m_pData) {
        engine::Log::Warning("the expedition panel of theme " + Num(themaId) + ": no citizen of the player is on it");
        ClosePanel();
        return;
    }
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    const std::string id = Num(themaId);
    if (auto* name = m_pName.Get() ? m_pName->GetComponent<engine::UiLabel>() : nullptr)
        name->SetText(m_pCharacterOwn->m_pData->m_strName);
    Text(Owner(), "Title", Txt("AUTO_EXPLORE_TITLE", Txt("MAP_THEMA_NAME_" + id)));
    for (int layer = 0; layer < 3; ++layer) {
        const std::vector<engine::GameObject*> pieces = Pieces(layer);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The pieces start side by side towards the left: the first at 0, the second one step
            // to the left, the third two.
            engine::Transform::Of(pieces[i])->SetLocalPosition({-kPieceStep * static_cast<float>(i), 0, 0});
            auto* sprite = pieces[i]->GetComponent<engine::UiSprite>();
            // The third layer keeps the pictures of its layout; only the first two change with the
            // theme.
            if (!sprite || layer == 2) continue;
            sprite->SetAtlas(std::string(BackdropAtlas(themaId)));
            sprite->SetSpriteName((layer == 0 ? "automap_bg_back_" : "automap_bg_front_") + id);
        }
    }
    if (engine::Skeleton* figure = m_pCitizenSkeleton.Get()) {
        const CharacterManager& characters = CharacterManager::GetInst();
        // The base costume goes on before the equipment, which is laid over it.
        characters.SetBaseCostume(*figure, *m_pCharacterOwn->m_pData);
        characters.SetEquipItemCostume(*figure, *m_pCharacterOwn->m_pData, m_pCharacterOwn->m_lEquipItem);
    }
    CharacterStateUpdate();
}

void LobbyScene_AutoExploreInfoPanel::CharacterStateUpdate() {
    if (!StillHeld()) {
        // The expedition ended or moved on meanwhile: nothing of another citizen is shown.
        if (IsShown()) ClosePanel();
        return;
    }
    const Citizen& citizen = *m_pCharacterOwn;
    const MapManager::ThemaData& thema = *m_pThemaData;
    engine::GameObject* groups = m_pButtonState.Get();
    // All groups are hidden first, so the buttons of the previous state do not stay beside those
    // of the new one.
    for (const char* group : {"Normal", "Return", "Rivaval"}) Show(groups, group, false);
    // The bot is rebuilt before the look is applied, since the animation below is set on the bot
    // object stored by this call.
    DrawBot(citizen);
    const std::int32_t count = CarriedCount(citizen);
    const std::int32_t capacity = CharacterManager::GetInst().GetAutoItemMaxCount(citizen);
    if (auto* label = m_pItemCntLabel.Get() ? m_pItemCntLabel->GetComponent<engine::UiLabel>() : nullptr) {
        label->SetText(Num(count) + "/" + Num(capacity));
        // Full already counts as red: 9/10 is white, 10/10 is red.
        label->SetColor(count < capacity ? engine::ColorF::White() : kRed);
    }
    const StateLook look = LookOf(thema.m_iAECharacterState);
    if (look.known) {
        if (engine::Skeleton* figure = m_pCitizenSkeleton.Get()) {
            CharacterManager::GetInst().SetFaceCostume(*figure, *citizen.m_pData, look.face);
            figure->SetAnimation(0, look.animation, true);
            figure->SetFlipX(look.turned);
        }
        if (engine::GameObject* pet = m_pPetSkeleton.Get()) {
            if (auto* bot = pet->GetComponent<engine::Skeleton>()) bot->SetAnimation(0, look.botAnimation, true);
        }
        Show(groups, look.group, true);
        // Exploring again from the way home is offered only while there is room for at least one
        // more item.
        if (thema.m_iAECharacterState == 2) Show(groups, "Return/ReExploreBtn", count < capacity);
    }
    DrawBars(citizen);
    Color(Owner(), "Title", look.red ? kRed : engine::ColorF::White());
    Color(Owner(), "Time", look.red ? kRed : engine::ColorF::White());
    DrawItems(citizen);
    TimeUpdate();
}

void LobbyScene_AutoExploreInfoPanel::DrawBot(const Citizen& citizen) {
    if (engine::GameObject* old = m_pPetSkeleton.Get()) engine::GameObject::DestroyImmediate(old);
    // Cleared before the early returns below, so a citizen without a bot or a bot without a
    // resource leaves no stale object for the animation step.
    m_pPetSkeleton = nullptr;
    engine::Skeleton* figure = m_pCitizenSkeleton.Get();
    const auto bot = citizen.GetEquipItemData(kBotType);
    // The copy is parented to the figure, so both the figure and an equipped bot are needed.
    if (!figure || !bot) return;
    const auto resource = ResourcesManager::GetInst().GetBotResources(bot->m_strResName);
    if (!resource) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(resource->Root(), figure->Owner());
    if (!copy) return;
    copy->SetTag("");
    engine::Transform* at = engine::Transform::Of(copy);
    at->SetLocalPosition({kBotX, 0, 0});
    at->SetLocalScale({1, 1, 1});
    if (engine::GameObject* range = copy->FindChild("AttackRange")) engine::GameObject::DestroyImmediate(range);
    auto* skeleton = copy->GetComponentInChildren<engine::Skeleton>(true);
    if (!skeleton) return;
    skeleton->Owner()->SetLayer(kBotLayer);
    // The UI skeleton component is added only when the copied object does not bring one already.
    if (!skeleton->Owner()->GetComponent<engine::UiSkeleton>()) skeleton->Owner()->AddComponent<engine::UiSkeleton>();
    m_pPetSkeleton = skeleton->Owner();
}

void LobbyScene_AutoExploreInfoPanel::DrawBars(const Citizen& citizen) {
    const CharacterManager& characters = CharacterManager::GetInst();
    engine::GameObject* root = Owner();
    const std::int32_t level = characters.GetCitizenLevelByExp(citizen.GetExp());
    // A level's row holds the experience total that ends it, so the previous row gives the start
    // of the current level. With 1000 below, 1500 for this level and 1200 now, the label reads 200
    // / 500 and the bar stands at 0.4. A missing previous row counts as a start of 0.
    const auto* below = characters.GetCitizenLevelData(level - 1);
    const auto* row = characters.GetCitizenLevelData(level);
    const std::int64_t floor = below ? below->m_iNextExp : 0, ceiling = row ? row->m_iNextExp : 0;
    const std::int64_t now = characters.GetNowExp(citizen);
    Text(root, "Level", Num(level));
    Slider(root, "Exp", Ratio(static_cast<float>(now - floor), static_cast<float>(ceiling - floor)));
    Text(root, "Exp/Label", Num(now - floor) + " / " + Num(ceiling - floor));
    const std::int32_t rp = characters.GetNowRp(citizen), maxRp = characters.GetMaxRp(citizen);
    Slider(root, "Rp", Ratio(static_cast<float>(rp), static_cast<float>(maxRp)));
    Text(root, "Rp/Label", Num(rp) + " / " + Num(maxRp));
    const std::int32_t hp = characters.GetNowHp(citizen), maxHp = characters.GetMaxHp(citizen);
    Slider(root, "Hp", Ratio(static_cast<float>(hp), static_cast<float>(maxHp)));
    Text(root, "Hp/Label", Num(hp) + " / " + Num(maxHp));
}

void LobbyScene_AutoExploreInfoPanel::DrawItems(const Citizen& citizen) {
    engine::GameObject* grid = m_pGetItemGrid.Get();
    // The grid is emptied first because the redraw runs again on each state update and would
    // otherwise append to the old cells.
    PanelParts::Clear(grid);
    for (const auto& item : citizen.m_lHaveItem) {
        // Entries without table data get no cell, though CarriedCount still includes them in the
        // number shown.
        if (!item || !item->tableData) continue;
        engine::GameObject* cell = PanelParts::AddCopy(m_pGetItemContent, grid, 0.8f);
        // A failed copy ends the loop, since the remaining items would use the same template and
        // grid.
        if (!cell) break;
        const ItemManager::ItemData& row = *item->tableData;
        Text(cell, "Count", "X " + Num(item->m_iCount));
        // Grades outside 1 to 3 keep the background of the template.
        if (row.m_iGrade >= 1 && row.m_iGrade <= 3)
            Sprite(cell, "BackGround", row.m_iGrade == 3 ? "lobby_content_profilebox_uniq"
                                       : row.m_iGrade == 2 ? "lobby_content_profilebox_rare"
                                                           : "lobby_content_profilebox");
        if (auto* picture = cell->GetComponent<engine::UiSprite>()) {
            picture->SetAtlas(std::string(ItemAtlas(row.m_iType)));
            if (const std::string name = ItemPicture(row.m_iType, row.m_strResName); !name.empty()) picture->SetSpriteName(name);
        }
    }
    // The cells are laid out before the scroll view is reset, so it returns to the start of the
    // new content.
    PanelParts::Reposition(grid);
    if (auto* view = grid ? grid->GetComponentInParent<engine::UiScrollView>() : nullptr) view->ResetPosition();
}

void LobbyScene_AutoExploreInfoPanel::TimeUpdate() {
    if (!m_pThemaData) return;
    const StateLook look = LookOf(m_pThemaData->m_iAECharacterState);
    const std::optional<std::int64_t> seconds = ShownSeconds(*m_pThemaData, SubUtill::GetServerTime());
    // In a state without a time the label keeps its last text.
    if (!seconds || look.timeKey.empty()) return;
    Text(Owner(), "Time", Txt(look.timeKey) + " : " + SubUtill::GetStringTimeBySecond(static_cast<std::int32_t>(*seconds)));
}

std::int64_t LobbyScene_AutoExploreInfoPanel::GetFastRetrunRuby() const {
    if (!m_pThemaData) return 0;
    const GlobalManager& globals = GlobalManager::GetInst();
    // Worked out anew on each call from the server time, so the price falls as the return comes
    // nearer. The button label and the purchase each ask for it at their own moment.
    return FastReturnRuby(globals.GetConstValue_Int("AUTO_FASE_RETURN_SECOND"), globals.GetConstValue_Int("AUTO_FASE_RETURN_RUBY"),
                          m_pThemaData->m_iAERetrunCompleteTs, SubUtill::GetServerTime());
}

void LobbyScene_AutoExploreInfoPanel::Update() {
    // A hidden panel neither scrolls nor polls; the timer also stands still until it is shown
    // again.
    if (!IsShown() || !m_pThemaData) return;
    const float dt = engine::Time::DeltaTime();
    ScrollBackdrop(dt);
    m_fSecondTimer += dt;
    if (m_fSecondTimer >= kPollSeconds) {
        // The timer restarts from 0 and drops the overshoot, so the gap between polls is never
        // shorter than the interval but may be a frame longer.
        m_fSecondTimer = 0;
        SecondUpdate();
    }
}

void LobbyScene_AutoExploreInfoPanel::ScrollBackdrop(float dt) {
    const std::int32_t state = m_pThemaData->m_iAECharacterState;
    // In the states where the figure stands still the ground must not move under it.
    if (state == 3 || state == 4) return;
    // The return scrolls the other way, in step with the turned figure. This repeats the scroll
    // values of LookOf, so a change to one needs the other.
    const float direction = state == 2 ? -1.0f : 1.0f;
    for (int layer = 0; layer < 3; ++layer) {
        const std::vector<engine::GameObject*> pieces = Pieces(layer);
        std::vector<float> xs;
        // The objects' own positions are the only record of the scroll. They are read, shifted by
        // ScrollLayer and written back in the same order, which keeps each value with its piece.
        for (engine::GameObject* piece : pieces) xs.push_back(engine::Transform::Of(piece)->LocalPosition().x);
        // Multiplying by the frame time makes the speed independent of the frame rate: 100 units
        // per second over 0.02 seconds move a layer by 2.
        ScrollLayer(xs, direction * kLayerSpeed[layer] * dt);
        for (std::size_t i = 0; i < pieces.size(); ++i) engine::Transform::Of(pieces[i])->SetLocalPosition({xs[i], 0, 0});
    }
}

void LobbyScene_AutoExploreInfoPanel::SecondUpdate() {
    // Drawn before the lock is tested, so the clock goes on while a request is pending.
    TimeUpdate();
    if (m_isSecondUpdateLock || !StillHeld()) return;
    const std::int32_t state = m_pThemaData->m_iAECharacterState;
    if (state == 1) {
        if (!CheckDue(m_isSecondUpdateLock, *m_pThemaData, SubUtill::GetServerTime())) return;
        // Locked before sending, or the next poll would find the check still due and send it
        // again.
        m_isSecondUpdateLock = true;
        LobbyScene_WebRequest::AutoExploreUpdate({{m_pCharacterOwn->m_iId, m_pThemaData->m_iId}}, kCheckFromPanel);
    } else if (state == 2) {
        // The price depends on the time left, so the label is renewed with each poll during the
        // return.
        Text(m_pButtonState.Get(), "Return/RubyReturnBtn/Label", Txt("CUBE_RETURN", Num(GetFastRetrunRuby())));
    }
}

// ---- Buttons ----

void LobbyScene_AutoExploreInfoPanel::RetrunStartBtn() {
    if (!StillHeld()) return;
    // Stops the progress check, so that no update is sent for an expedition whose return has just
    // been requested.
    m_isSecondUpdateLock = true;
    LobbyScene_WebRequest::AutoExploreReturnStart(m_pCharacterOwn->m_iId, m_pThemaData->m_iId);
}

void LobbyScene_AutoExploreInfoPanel::ReExploreBtn() {
    if (!StillHeld()) return;
    m_isSecondUpdateLock = true;
    LobbyScene_WebRequest::AutoExploreReExplore(m_pCharacterOwn->m_iId, m_pThemaData->m_iId);
}

void LobbyScene_AutoExploreInfoPanel::RetrunRubyStartBtn() {
    if (!StillHeld()) return;
    // Taken once, so the comparison with the player's ruby uses a single value even if the time
    // crosses a block boundary.
    const std::int64_t price = GetFastRetrunRuby();
    if (PlayerManager::GetInst().GetRuby() < price) {
        // Nothing is sent, so the poll goes on.
        if (LobbyScene_Controller* lobby = m_pLobbyScene.Get())
            lobby->OpenOkPanel(Txt("LACK_RUBY"), UI_Ok::State::Normal);
        return;
    }
    m_isSecondUpdateLock = true;
    LobbyScene_WebRequest::AutoExploreFastReturnEnd(m_pCharacterOwn->m_iId, m_pThemaData->m_iId);
}

namespace {

// {"characterSrl", "themaId"} as JSON numbers.
std::shared_ptr<TovikJson::JsonObjectCollection> ExpeditionData(std::int32_t srl, std::int32_t thema) {
    platform::JsonMap data;
    data.Set("characterSrl", srl);
    data.Set("themaId", thema);
    return std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), data);
}

}  // namespace

void LobbyScene_AutoExploreInfoPanel::RevivalAdBtn() {
    // The revival is sent by the ad's reward; the dead state has no poll to hold back, and an ad
    // not watched to the end leaves no lock behind.
    if (!StillHeld()) return;
    // The serial and theme travel with the ad, so its reward can name the expedition without
    // asking this panel.
    if (AdManager* ads = AdManager::Instance())
        ads->PlayAd(AdManager::State::AdAutoExploreRevival, ExpeditionData(m_pCharacterOwn->m_iId, m_pThemaData->m_iId));
}

void LobbyScene_AutoExploreInfoPanel::GirveUpBtn() {
    if (!StillHeld()) return;
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    // Checked before locking: without the lobby no dialog would open, and nothing could cancel the
    // lock.
    if (!lobby) return;
    m_isSecondUpdateLock = true;  // the dialog's Cancel unlocks it again
    lobby->OpenOkCancelPanel(Txt("AUTO_EXPLORE_GIVEUP"), UI_OkCancel::State::AutoExploreGiveup, true,
                             ExpeditionData(m_pCharacterOwn->m_iId, m_pThemaData->m_iId));
}

void LobbyScene_AutoExploreInfoPanel::CloseOnlyPanel() {
    // The stored controller is set by OpenPanel; a close that comes before any opening looks it up
    // in the scene instead.
    if (LobbyScene_Controller* lobby = m_pLobbyScene ? m_pLobbyScene.Get() : SceneController::Find<LobbyScene_Controller>()) {
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    }
    // Hides the holder and leaves the panel's own active flag as it is; IsShown turns false
    // through the hierarchy.
    Shown()->SetActive(false);
}

// Closing goes back to where the panel was opened from: the map selection for Explore, the
// expedition list for any other state. CloseOnlyPanel is the way to hide it without opening
// either.
void LobbyScene_AutoExploreInfoPanel::ClosePanel() {
    CloseOnlyPanel();
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    if (m_ePanelState == PanelState::Explore)
        lobby->OpenMapSelectPanel();
    else
        lobby->OpenAutoExploreListPanel();
}
