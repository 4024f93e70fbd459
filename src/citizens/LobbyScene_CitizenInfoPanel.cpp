/*
 * Draws the sheet of the lobby's selected citizen and adapts it to the place it was opened from.
 * OpenPanel stores the PanelState, fills the card section by section, resets the boxes and
 * positions an earlier opening may have changed, and then applies the state's own layout.
 * ButtonsOf and CloseTargetOf turn that state into buttons and into the panel to go back to. The
 * citizen is not stored here: Current reads it from the lobby, so it has to be selected before the
 * sheet opens. While the sheet is shown, Update refreshes health and experience about once a
 * second.
 */
#include "citizens/LobbyScene_CitizenInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "citizens/CitizenParts.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "data/ResourcesManager.h"
#include "data/SceneController.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTemplates.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/BuffManager.h"
#include "model/PlayerManager.h"
#include "model/PublicFunction.h"
#include "model/RoomManager.h"
#include "model/TutorialManager.h"
#include "platform/Utf8.h"

using namespace sheetwidgets;

namespace {

using State = LobbyScene_CitizenInfoPanel::PanelState;

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
std::string Num(std::int64_t value) { return std::to_string(value); }
std::int32_t Const(std::string_view name) { return GlobalManager::GetInst().GetConstValue_Int(name); }

// A maximum of zero or less gives 0 instead of a division by zero. The result is not clamped: 12
// against 10 gives 1.2.
float Ratio(float value, float max) { return max > 0 ? value / max : 0; }

}  // namespace

void LobbyScene_CitizenInfoPanel::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_CitizenInfoPanel", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<LobbyScene_CitizenInfoPanel>();
    });
}

// ---- Rules ----

LobbyScene_CitizenInfoPanel::CloseTarget LobbyScene_CitizenInfoPanel::CloseTargetOf(PanelState state) {
    // The second value matters for CitizenList alone; ClosePanel does not read the -1 of the other
    // targets. The two states that break out get the default target.
    switch (state) {
        case State::ListSelect: return {ReturnTo::CitizenList, kListAllShow};
        case State::ExploreSelect: return {ReturnTo::CitizenList, kListExploreStart};
        case State::InfinityTower: return {ReturnTo::CitizenList, kListInfinityTower};
        case State::Workshop: return {ReturnTo::CitizenList, kListWorkshop};
        case State::InvasionSelect: return {ReturnTo::OccupationRoster, -1};
        case State::AutoExpore: return {ReturnTo::AutoExploreCitizenList, -1};
        case State::ChallengeExplore: return {ReturnTo::ChallengeCitizenList, -1};
        case State::DirectSelect:
        case State::ChangeCitizen: break;
    }
    return {};
}

LobbyScene_CitizenInfoPanel::Buttons LobbyScene_CitizenInfoPanel::ButtonsOf(PanelState state) {
    Buttons b;
    switch (state) {
        case State::ListSelect:
        case State::DirectSelect: b.kick = b.rename = true; break;
        case State::ChangeCitizen: b.kick = true; break;
        case State::Workshop: b.rpCure = false; break;
        default: break;
    }
    // Both flags get the same value, which is why OpenPanel can show the customize button under
    // levelUpCheck. InvasionSelect gets these two but neither kick nor rename.
    b.levelUpCheck = b.customize =
        state == State::ListSelect || state == State::DirectSelect || state == State::InvasionSelect;
    return b;
}

LobbyScene_CitizenInfoPanel::ExpeditionCost LobbyScene_CitizenInfoPanel::ExpeditionCostOf(std::int32_t hp, std::int32_t rp,
                                                                                          const MapManager::ThemaData& theme) {
    // Checked before the division by the theme's damage value; a theme that fails it costs the
    // default ExpeditionCost.
    if (!CanChooseTheme(theme)) return {};
    // The sum is formed in double, so two large int32 values cannot overflow. A started turn
    // counts in full: 95 health and 30 rp at 10 damage a turn give 12.5, so 13 turns, and at 2
    // fuel a turn 26 fuel.
    const double turns = std::ceil((static_cast<double>(hp) + rp) / theme.m_iAEDamageValue);
    ExpeditionCost cost;
    cost.turns = turns > 0 ? static_cast<std::int64_t>(turns) : 0;
    cost.fuel = cost.turns * theme.m_iAEFuel;
    cost.gold = cost.turns * theme.m_iAEGold;
    return cost;
}

std::int64_t LobbyScene_CitizenInfoPanel::RpCurePrice(const Citizen& citizen) {
    const CharacterManager& characters = CharacterManager::GetInst();
    // Widened before the subtraction so that neither it nor the product below is limited to 32
    // bits. With 70 of 100 rp and a level price of 5 gold the cure costs 150.
    const std::int64_t missing = std::int64_t{characters.GetMaxRp(citizen)} - citizen.m_iRp;
    if (missing <= 0) return 0;
    const auto* row = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(citizen.GetExp()));
    // A level without a data row makes the price 0.
    return missing * (row ? row->m_iRpCureGold : 0);
}

LobbyScene_CitizenInfoPanel::BanishRule LobbyScene_CitizenInfoPanel::BanishRuleOf(PanelState state,
                                                                                  std::int32_t citizensInside, bool locked) {
    // A cured citizen still waiting is exempt from both tests below, so this case has to come
    // first.
    if (state == State::ChangeCitizen) return {"", UI_BanishOkCancel::State::WaitCitizenKick};
    // The count comes before the lock: for a locked citizen who is also the last one inside, the
    // message is CITIZEN_MINIMUM. An empty message key means that nothing stands in the way.
    if (citizensInside < 2) return {"CITIZEN_MINIMUM", UI_BanishOkCancel::State::CitizenKick};
    if (locked) return {"LOCK_CHARACTER", UI_BanishOkCancel::State::CitizenKick};
    return {"", UI_BanishOkCancel::State::CitizenKick};
}

std::string_view LobbyScene_CitizenInfoPanel::MoodSuffix(bool wish, std::int32_t rate, std::int32_t sad) {
    // An open wish wins over any happiness rate. A rate equal to the threshold still counts as
    // sad.
    if (wish) return "_angry";
    return rate > sad ? "_happy" : "_sad";
}

std::string LobbyScene_CitizenInfoPanel::TrimToWidth(std::string value, const std::function<float(std::string_view)>& width,
                                                     float limit) {
    while (!value.empty() && width(value) > limit) {
        // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) so that a whole code point is
        // cut, never part of one. For "a" followed by a two-byte letter, cut moves from index 2 to
        // 1 and "a" is left. Each pass removes at least one byte, so the loop ends even if nothing
        // fits.
        std::size_t cut = value.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
        value.resize(cut);
    }
    return value;
}

std::int64_t LobbyScene_CitizenInfoPanel::SuccessRate(std::int32_t failCount) {
    // The bonus grows with every failure: with a basic rate of 50 and a plus rate of 10, three
    // failures give 80. Nothing here caps the sum, and the widening to 64 bits comes before the
    // product.
    return std::int64_t{failCount} * Const("LEVEL_UP_PLUS_RATE") + Const("LEVEL_UP_BASIC_RATE");
}

engine::ColorF LobbyScene_CitizenInfoPanel::CostColor(std::int64_t held, std::int64_t cost) {
    // Holding exactly the cost is enough for white.
    return held >= cost ? engine::ColorF::White() : engine::ColorF(1, 0, 0);
}

// ---- Panel ----

void LobbyScene_CitizenInfoPanel::Awake() { Bind(); }

void LobbyScene_CitizenInfoPanel::Bind() {
    // Awake and OpenPanel both call this, so the sheet is wired whichever runs first; the flag
    // keeps the lookups and click handlers from being set up twice.
    if (m_isBound) return;
    m_isBound = true;
    const engine::GameObject* root = Owner();
    m_pBackGroundBack = Part(root, "BackGround");
    m_pDesireBack = Part(root, "DesireBack");
    m_pExploreBack = Part(root, "ExploreBack");
    m_pCureCompleteBack = Part(root, "CureCompleteBack");
    m_pSkillBack = Part(root, "SkillBack");
    m_pAutoExploreBack = Part(root, "AutoExploreBack");
    m_pHappinessInfoBack = Part(root, "HappinessInfoBack");
    m_pChangeNameBack = Part(root, "ChangeNameBack");
    m_pLevelUpBack = Part(root, "LevelUpBack");
    // Has to follow the lookups above, since the buttons are searched for inside those boxes.
    BindButtons();
    BindRunStart();
}

void LobbyScene_CitizenInfoPanel::BindButtons() {
    const engine::GameObject* card = m_pBackGroundBack.Get();
    OnClick(card, "CloseBtn", [this] { ClosePanel(); });
    OnClick(card, "LockBtn", [this] { LockBtn(); });
    OnClick(card, "RpCureBtn", [this] { RpCureBtn(); });
    OnClick(card, "NameChangeBtn", [this] { OpenChangeName(); });
    OnClick(card, "KickBtn", [this] { KickBtn(); });
    // This one only opens the level-up box; the button of the same name under "Info" in that box
    // starts the attempt.
    OnClick(card, "LevelUpBtn", [this] { OpenLevelUp(); });
    OnClick(card, "CustomizeBtn", [this] { OnClick_Customize(); });
    OnClick(card, "Suit", [this] { OpenCharacterInfoSuit(); });
    OnClick(card, "Mask", [this] { OpenCharacterInfoMask(); });
    OnClick(card, "Bot", [this] { OpenCharacterInfoBot(); });
    OnClick(card, "GuideBtn", [this] { GuideBtn(); });
    OnClick(card, "DirectGuideBtn", [this] { DirectGuideBtn(); });
    OnClick(card, "CharacterInfo/Happiness", [this] { OpenHappinessInfo(); });
    OnClick(m_pHappinessInfoBack.Get(), "CloseBtn", [this] { CloseHappinessInfo(); });
    OnClick(m_pDesireBack.Get(), "DesireClearBtn", [this] { DesireClearBtn(); });
    OnClick(m_pCureCompleteBack.Get(), "CompleteBtn", [this] { CitizenCureCompleteBtn(); });
    OnClick(m_pCureCompleteBack.Get(), "ReturnCure", [this] { OnClick_CureStation(); });
    OnClick(m_pAutoExploreBack.Get(), "StartBtn", [this] { AutoExploreStart(); });
    OnClick(m_pChangeNameBack.Get(), "OkBtn", [this] { ChangeNameBtn(); });
    OnClick(m_pChangeNameBack.Get(), "CloseBtn", [this] { CloseChangeName(); });
    if (auto* input = PartOf<engine::UiInput>(m_pChangeNameBack.Get(), "ChangeName"))
        input->SetOnChange([this](const std::string&) { OnNameInputed(); });
    OnClick(m_pLevelUpBack.Get(), "Info/LevelUpBtn", [this] { LevelUpBtn(); });
    OnClick(m_pLevelUpBack.Get(), "Result/OkBtn", [this] { LevelUpResultOkBtn(); });
    OnClick(m_pLevelUpBack.Get(), "CloseBtn", [this] { CloseLevelUpBtn(); });
}

std::shared_ptr<LobbyScene_CitizenInfoPanel::Citizen> LobbyScene_CitizenInfoPanel::Current() const {
    const LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    // The reference is set by OpenPanel, so before the first opening, or once the lobby it points
    // to is gone, the scene's lobby is searched for. The returned pointer shares ownership, so the
    // citizen outlives a change of selection during a call.
    if (!lobby) lobby = SceneController::Find<LobbyScene_Controller>();
    return lobby ? lobby->m_pSelectCharacter : nullptr;
}

engine::GameObject* LobbyScene_CitizenInfoPanel::Shown() const {
    engine::GameObject* owner = Owner();
    // The holder above the sheet is what gets shown and hidden; without a parent the sheet itself
    // takes that part.
    return owner->Parent() ? owner->Parent() : owner;
}

bool LobbyScene_CitizenInfoPanel::IsShown() const { return Shown()->ActiveInHierarchy(); }

void LobbyScene_CitizenInfoPanel::OpenPanel(PanelState state) {
    Bind();
    m_pLobbyScene = SceneController::Find<LobbyScene_Controller>();
    Shown()->SetActive(true);
    Owner()->SetActive(true);
    // Stored before the sections are drawn, because CharacterItemSet reads it.
    m_ePanelState = state;
    const std::shared_ptr<Citizen> citizen = Current();
    // The sections dereference m_pData without a test of their own, so this check protects them.
    // The sheet is already active by now and keeps its earlier contents, but it can still be
    // closed because the state is set.
    if (!citizen || !citizen->m_pData) {
        engine::Log::Warning("the citizen sheet opened without a selected citizen");
        return;
    }
    engine::GameObject* card = m_pBackGroundBack.Get();
    CharacterThumbnailSet(Part(card, "CharacterInfo/CitizenImg"), *citizen);
    CharacterInfoSet(*citizen);
    CharacterAbilitySet(*citizen);
    CharacterItemSet(*citizen);
    CharacterStateSet(*citizen);
    // The section methods below only ever switch their box on, so a box left from the last citizen
    // would stay visible without this reset.
    for (const auto& box : {m_pDesireBack, m_pExploreBack, m_pCureCompleteBack, m_pHappinessInfoBack, m_pSkillBack,
                            m_pAutoExploreBack})
        if (engine::GameObject* object = box.Get()) object->SetActive(false);

    Place(Owner(), "BackGround", 0, 110);
    // Removes the effect left by an earlier ChangeCitizen opening, at once and not at the end of
    // the frame, so that a repeated opening does not stack copies under the image.
    if (engine::GameObject* effect = Part(card, "CharacterInfo/CitizenImg/CureEffect(Clone)"))
        engine::GameObject::DestroyImmediate(effect);
    for (const char* part : {"StateLabel", "StateSprite", "Mask", "Suit", "Bot"}) Show(card, part, true);

    CharacterManager& characters = CharacterManager::GetInst();
    Show(card, "RpCureBtn", citizen->m_iRp < characters.GetMaxRp(*citizen));
    Text(card, "Ap/Ap", Num(characters.GetCharacterAp(*citizen)));
    Text(card, "Dp/Dp", Num(characters.GetCharacterNowDp(*citizen)) + "/" + Num(characters.GetCharacterMaxDp(*citizen)));

    // From here the card gets its standard layout back. CharacterCureCompleteSet moves the same
    // parts and hides the happiness display, so a part newly changed there needs a line here too.
    Place(card, "CharacterInfo", 0, -30);
    Place(card, "CharacterInfo/CitizenImg", -200, 95);
    Place(card, "CharacterInfo/Rp", -200, -5);
    Place(card, "CharacterInfo/Hp", -200, -40);
    Place(card, "CharacterInfo/Level", -95, 145);
    Place(card, "CharacterInfo/Exp", 25, 145);
    Place(card, "CharacterInfo/Job", 0, 190);
    Place(card, "CharacterInfo/AbilityGrid", 25, 60);
    Show(card, "CharacterInfo/Happiness", true);

    // Hidden for every state first; the lines below bring back only what the state allows.
    for (const char* part : {"CureMessage", "NameChangeBtn", "KickBtn", "LevelUpBtn", "CustomizeBtn"}) Show(card, part, false);
    ButtonSprite(card, "LockBtn", characters.isLockCitizen(citizen->m_iId) ? "lobby_btn_lock" : "lobby_btn_unlock");

    const bool named = citizen->m_iNamedId != 0;
    const bool wish = citizen->m_iDesireId != 0;
    const Buttons buttons = ButtonsOf(state);
    Show(card, "KickBtn", buttons.kick);
    Show(card, "NameChangeBtn", buttons.rename);
    switch (state) {
        case State::ListSelect:
        case State::DirectSelect:
            CharacterDesireSet(*citizen);
            CharacterSkillSet(*citizen);
            // With both a skill and a wish, two boxes have to fit: the card moves up to 200 and
            // the boxes stack at -190 and -370. With only one of them the card stays at 110 and
            // the box goes to -280; with neither nothing moves.
            if (named && wish) {
                Place(Owner(), "BackGround", 0, 200);
                Place(Owner(), "SkillBack", 0, -190);
                Place(Owner(), "DesireBack", 0, -370);
            } else if (named || wish) {
                Place(Owner(), named ? "SkillBack" : "DesireBack", 0, -280);
            }
            break;
        case State::ChangeCitizen: CharacterCureCompleteSet(); break;
        case State::AutoExpore: CharacterAutoExploreSet(*citizen); break;
        case State::Workshop:
            // Repeats the hiding because the rp cure button may have been shown above for a
            // citizen short of rp, and a workshop pick must not offer it.
            for (const char* part : {"KickBtn", "NameChangeBtn", "RpCureBtn", "CustomizeBtn", "LevelUpBtn", "CureMessage"})
                Show(card, part, false);
            Show(m_pExploreBack.Get(), "StartBtn", false);
            Show(m_pExploreBack.Get(), "InfinityStartBtn", false);
            break;
        case State::ExploreSelect:
        case State::ChallengeExplore:
        case State::InfinityTower:
            Place(Owner(), "BackGround", 0, 200);
            CharacterExploreSet();
            CharacterSkillSet(*citizen);
            // A named citizen's skill box goes between the card and the run box, which moves down
            // from -100 to -191 to make room.
            if (named) {
                Place(Owner(), "BackGround", 0, 203);
                Place(Owner(), "SkillBack", 0, -121);
                Place(Owner(), "ExploreBack", 0, -191);
            } else {
                Place(Owner(), "ExploreBack", 0, -100);
            }
            break;
        case State::InvasionSelect: break;
    }
    if (buttons.levelUpCheck) {
        LevelUpBtnCheck();
        Show(card, "CustomizeBtn", true);
    }
}

void LobbyScene_CitizenInfoPanel::HideSheet() {
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) {
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(false);
    }
    Shown()->SetActive(false);
}

void LobbyScene_CitizenInfoPanel::OnlyClosePanel() { HideSheet(); }

void LobbyScene_CitizenInfoPanel::ClosePanel() {
    // Comes before the next panel opens, because it switches off the dimmer they share; afterwards
    // it would take the dimmer away from the panel just opened.
    HideSheet();
    const CloseTarget target = CloseTargetOf(m_ePanelState);
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    switch (target.panel) {
        case ReturnTo::Nothing: return;
        case ReturnTo::CitizenList:
            if (lobby) lobby->OpenCitizenListPanel(false, target.listState);
            return;
        case ReturnTo::AutoExploreCitizenList:
            // The picker as it was: its state, sort and rows kept.
            if (lobby) {
                const LobbyHubPanel* picker = lobby->HubOwner(LobbyHubPanel::Id::AutoExploreCitizenList);
                // Asks the picker for its own state, because the sheet does not record which one
                // it came from; kPickerFromList serves when no picker is found.
                const int state = picker ? picker->PanelState(LobbyHubPanel::Id::AutoExploreCitizenList) : kPickerFromList;
                lobby->OpenHubPanel(LobbyHubPanel::Id::AutoExploreCitizenList, {.state = state, .flag = false});
            }
            return;
        case ReturnTo::ChallengeCitizenList:
            if (lobby) lobby->OpenHubPanel(LobbyHubPanel::Id::ChallengeCitizenList, {.flag = true});
            return;
        case ReturnTo::OccupationRoster:
            // The roster in the state it was opened in.
            if (lobby) {
                const LobbyHubPanel* roster = lobby->HubOwner(LobbyHubPanel::Id::OccupationCitizenList);
                const int state = roster ? roster->PanelState(LobbyHubPanel::Id::OccupationCitizenList) : 0;
                // A negative state is raised to 0 before the roster is opened with it.
                lobby->OpenHubPanel(LobbyHubPanel::Id::OccupationCitizenList, {.state = std::max(state, 0)});
            }
            return;
    }
}

bool LobbyScene_CitizenInfoPanel::BackKey() {
    if (!IsShown()) return false;
    // Closes one layer per press, the inner boxes before the sheet. With the rename box open, the
    // first press closes that box and the second the sheet. True means the key was used, false
    // that the sheet was not shown.
    if (engine::GameObject* happy = m_pHappinessInfoBack.Get(); happy && happy->ActiveSelf()) {
        CloseHappinessInfo();
    } else if (engine::GameObject* rename = m_pChangeNameBack.Get(); rename && rename->ActiveSelf()) {
        CloseChangeName();
    } else if (IsLevelUpShown()) {
        CloseLevelUpBtn();
    } else {
        ClosePanel();
    }
    return true;
}

void LobbyScene_CitizenInfoPanel::Update() {
    if (!IsShown()) return;
    m_fSecondTimer += engine::Time::DeltaTime();
    if (m_fSecondTimer >= 1.0f) {
        // Set back to zero, so time beyond the full second is dropped and the interval can run
        // slightly over a second. While the sheet is hidden the timer stands still.
        m_fSecondTimer = 0;
        SecondUpdate();
    }
}

void LobbyScene_CitizenInfoPanel::SecondUpdate() {
    if (!m_pLobbyScene.Get()) return;
    // Only health and experience are redrawn; the other sections stay as they were at the last
    // full draw.
    if (const std::shared_ptr<Citizen> citizen = Current()) HpExpSet(*citizen);
}

// ---- Sections ----

void LobbyScene_CitizenInfoPanel::CharacterThumbnailSet(engine::GameObject* img, const Citizen& citizen) {
    const CharacterManager::CharacterBaseData& data = *citizen.m_pData;
    Sprite(img, "", "");
    if (auto* frame = img ? img->GetComponent<engine::UiSprite>() : nullptr) frame->SetSpriteName(CitizenParts::FrameByGrade(data.m_iRareType));
    const bool mutant = data.m_iGrade == CharacterManager::kGradeMutant;
    Sprite(img, "Body", PublicFunction::GetCharacterSkinName(data.m_iSkinColorId, data.m_iSexType, mutant ? 1 : 0));
    // Hidden first, so a citizen without hair, or with a hair id that has no row, does not keep
    // the hair of the one shown before.
    Show(img, "Hair", false);
    if (data.m_iHairId != 0) {
        if (const auto* hair = CharacterManager::GetInst().GetHairData(data.m_iHairId)) {
            Show(img, "Hair", true);
            // Each hair row names two images, one for mutants and one for citizens, and the prefix
            // has to match the chosen one.
            Sprite(img, "Hair", mutant ? "thumbnail_mu_hair_" + hair->m_strMutationResName : "thumbnail_hair_" + hair->m_strCitizenResName);
        }
    }
    PublicFunction::SetEquipItemSprite(citizen.m_lEquipItem, PartOf<engine::UiSprite>(img, "Mask"),
                                       PartOf<engine::UiSprite>(img, "Suit"), data.m_iSexType == 2 ? "_w" : "", false);
}

// Kept apart from CharacterInfoSet because the one-second refresh calls it too. Both maxima are
// read anew on each call, so a change between two refreshes shows up.
void LobbyScene_CitizenInfoPanel::HpExpSet(const Citizen& citizen) {
    const CharacterManager& characters = CharacterManager::GetInst();
    const engine::GameObject* info = Part(m_pBackGroundBack.Get(), "CharacterInfo");
    const std::int32_t hp = characters.GetNowHp(citizen), maxHp = characters.GetMaxHp(citizen);
    Slider(info, "Hp/Slider", Ratio(static_cast<float>(hp), static_cast<float>(maxHp)));
    Text(info, "Hp/Label", Num(hp) + " / " + Num(maxHp));
    Slider(info, "Exp/Slider", CitizenParts::ExpRatio(citizen));
}

void LobbyScene_CitizenInfoPanel::RpPulse(bool on) {
    engine::GameObject* button = Part(m_pBackGroundBack.Get(), "RpCureBtn");
    // Stopping the pulse leaves the button at whatever size it had reached, so it is put back to
    // its resting 0.6; otherwise the next pulse would swing from a wrong size.
    if (m_pRpBtnSeq.IsActive()) {
        m_pRpBtnSeq.Kill();
        if (button) engine::Transform::Of(button)->SetLocalScale({0.6f, 0.6f, 1});
    }
    if (!button) return;
    button->SetActive(on);
    if (!on) return;
    m_pRpBtnSeq = engine::Tweens::Sequence();
    m_pRpBtnSeq.Append(engine::Tweens::ScaleTo(engine::Transform::Of(button), {0.65f, 0.65f, 1}, 0.5f));
    // Loops without end, half a second up to 0.65 and half a second back to 0.6, until the next
    // call kills it or the linked owner goes away.
    m_pRpBtnSeq.SetLoops(-1, engine::LoopType::Yoyo);
    m_pRpBtnSeq.SetLink(Owner());
}

void LobbyScene_CitizenInfoPanel::CharacterInfoSet(const Citizen& citizen) {
    const CharacterManager& characters = CharacterManager::GetInst();
    const CharacterManager::CharacterBaseData& data = *citizen.m_pData;
    engine::GameObject* info = Part(m_pBackGroundBack.Get(), "CharacterInfo");
    Text(info, "Name", data.m_strName);
    const auto named = citizen.m_iNamedId != 0 ? characters.GetCitizenNamedData(citizen.m_iNamedId) : nullptr;
    // Written even when there is no named row, so the name of an earlier citizen does not stay on
    // the card.
    Text(info, "RealName", named ? named->m_strName : "");
    HpExpSet(citizen);
    const std::int32_t level = characters.GetCitizenLevelByExp(citizen.GetExp());
    Text(info, "Level", characters.IsMaxLevel(citizen.GetExp()) ? "MAX" : "Lv." + Num(level));
    const std::int32_t maxRp = characters.GetMaxRp(citizen);
    // Only a citizen short of rp gets the pulsing cure button; a full one ends a pulse left from
    // the last citizen.
    RpPulse(citizen.m_iRp < maxRp);
    Slider(info, "Rp/Slider", Ratio(static_cast<float>(citizen.m_iRp), static_cast<float>(maxRp)));
    Text(info, "Rp/Label", Num(citizen.m_iRp) + " / " + Num(maxRp));
    Text(info, "Job", Text("JOB_" + Num(data.m_iJobId)));
    Show(info, "CitizenImg/Job", true);
    Sprite(info, "CitizenImg/Job", "lobby_icon_facilities_" + Num(data.m_iJobId));
    const std::int32_t rate = characters.GetNowHappinessRate(citizen);
    const std::int32_t sad = Const("SAD_HAPPINESS");
    Text(info, "Happiness/Label", Num(rate) + "%");
    Sprite(info, "Happiness/Img", rate > sad ? "lobby_icon_happy_smile" : "lobby_icon_happy_bad");
    const auto* face = characters.GetFaceData(data.m_iFaceId);
    // The file name is built from three parts: a face row "face_3" and an open wish give
    // "thumbnail_face_3_angry".
    Sprite(info, "CitizenImg/Face",
           "thumbnail_" + (face ? face->m_strCitizenResName : std::string()) +
               std::string(MoodSuffix(citizen.m_iDesireId != 0, rate, sad)));
}

void LobbyScene_CitizenInfoPanel::CharacterAbilitySet(const Citizen& citizen) {
    const engine::GameObject* grid = Part(m_pBackGroundBack.Get(), "CharacterInfo/AbilityGrid");
    struct Ability {
        const char* name;
        const char* max;
        std::int32_t value;
    };
    const Ability abilities[] = {{"Con", "ABILITY_CON_MAX", citizen.GetCon()},
                                 {"Dex", "ABILITY_DEX_MAX", citizen.GetDex()},
                                 {"Str", "ABILITY_STR_MAX", citizen.GetStr()},
                                 {"Luck", "ABILITY_LUCK_MAX", citizen.GetLuck()}};
    for (const Ability& a : abilities) {
        // The maximum is read twice, as text for the label and as a float for the bar, so the
        // label shows the constant exactly as it is written.
        const std::string max = GlobalManager::GetInst().GetConstValue(a.max);
        Slider(grid, std::string(a.name) + "/Slider", Ratio(static_cast<float>(a.value), GlobalManager::GetInst().GetConstValue_Float(a.max)));
        Text(grid, std::string(a.name) + "/Label", Num(a.value) + "/" + max);
    }
}

void LobbyScene_CitizenInfoPanel::CharacterItemSet(const Citizen& citizen) {
    // The flag is true only for a challenge pick, and comes from m_ePanelState, so the state has
    // to be stored before this runs.
    CitizenParts::DrawEquipment(m_pBackGroundBack.Get(), citizen, m_ePanelState == State::ChallengeExplore);
}

void LobbyScene_CitizenInfoPanel::CharacterStateSet(const Citizen& citizen) {
    engine::GameObject* card = m_pBackGroundBack.Get();
    Text(card, "StateLabel", CharacterManager::GetInst().GetNowCharacterState(citizen));
    // Without a place the sprite is left as it is.
    if (const std::optional<std::string> place = CitizenParts::PlaceSprite(citizen)) Sprite(card, "StateSprite", *place);
}

void LobbyScene_CitizenInfoPanel::CharacterDesireSet(const Citizen& citizen) {
    engine::GameObject* box = m_pDesireBack.Get();
    // Returning early leaves the box hidden, because OpenPanel has already switched it off.
    if (citizen.m_iDesireId == 0 || !box) return;
    box->SetActive(true);
    const CharacterManager& characters = CharacterManager::GetInst();
    Text(box, "Title", characters.GetDesireTitleText(citizen.m_iDesireId));
    Text(box, "Body", characters.GetDesireBodyText(citizen.m_iDesireId));
    const auto* desire = characters.GetDesire(citizen.m_iDesireId);
    // A wish without a data row shows the price 0.
    Text(box, "DesireClearBtn/Label", Num(desire ? desire->m_iAccelRuby : 0));
}

void LobbyScene_CitizenInfoPanel::CharacterSkillSet(const Citizen& citizen) {
    engine::GameObject* box = m_pSkillBack.Get();
    // The same pattern as for the wish: a citizen without a named id leaves the box hidden.
    if (citizen.m_iNamedId == 0 || !box) return;
    box->SetActive(true);
    const auto named = CharacterManager::GetInst().GetCitizenNamedData(citizen.m_iNamedId);
    if (!named) return;
    for (const std::int32_t id : named->m_aBuffIds) {
        Text(box, "Name", Text("BUFF_NAME_" + Num(id)));
        Text(box, "Explain", Text("BUFF_EXPLAIN_" + Num(id)));
        const auto* buff = BuffManager::GetInst().GetBuffData(id);
        Sprite(box, "SkillImg/Sprite", "ingame_buff_item_" + (buff ? buff->m_strResName : std::string()));
    }
}

void LobbyScene_CitizenInfoPanel::ShowCureEffect(engine::GameObject* under) {
    if (!under) return;
    const auto effect = ResourcesManager::GetInst().GetEffectResources(kCureEffect);
    // A missing effect is only logged, and the rest of the sheet is still laid out.
    if (!effect) {
        engine::Log::Warning("the citizen sheet has no effect \"" + std::string(kCureEffect) + "\"");
        return;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(effect->Root(), under);
    // Centres the copy on its new parent, whatever position the source object carries.
    engine::Transform::Of(copy)->SetLocalPosition({0, 0, 0});
}

void LobbyScene_CitizenInfoPanel::CharacterCureCompleteSet() {
    engine::GameObject* card = m_pBackGroundBack.Get();
    if (engine::GameObject* box = m_pCureCompleteBack.Get()) box->SetActive(true);
    ShowCureEffect(Part(card, "CharacterInfo/CitizenImg"));
    // Makes room for the cure message by moving the block and its parts. These positions outlast
    // the opening, and the next OpenPanel resets them.
    Place(card, "CharacterInfo", 90, 45);
    Place(card, "CharacterInfo/CitizenImg", -200, 2);
    Place(card, "CharacterInfo/Rp", -200, -98);
    Place(card, "CharacterInfo/Hp", -200, -133);
    Place(card, "CharacterInfo/Level", -95, 30);
    Place(card, "CharacterInfo/Exp", 25, 30);
    Place(card, "CharacterInfo/Job", 10, 80);
    Place(card, "CharacterInfo/AbilityGrid", 25, -60);
    for (const char* part : {"CharacterInfo/Happiness", "StateLabel", "StateSprite", "Mask", "Suit", "Bot", "RpCureBtn"})
        Show(card, part, false);
    Show(card, "CureMessage", true);
    // The way back to the cure station is offered only while no tutorial is enabled.
    Show(m_pCureCompleteBack.Get(), "ReturnCure", !TutorialManager::Instance()->isEnable());
}

void LobbyScene_CitizenInfoPanel::CharacterAutoExploreSet(const Citizen& citizen) {
    engine::GameObject* box = m_pAutoExploreBack.Get();
    if (!box) return;
    box->SetActive(true);
    const std::shared_ptr<MapManager::ThemaData> theme = MapManager::GetInst().GetNowSelectThema();
    // Without a selected theme the box stays visible but its texts are not rewritten.
    if (!theme) return;
    const CharacterManager& characters = CharacterManager::GetInst();
    // Estimated from the citizen's present health and rp, so a weakened citizen needs fewer turns
    // and therefore less fuel and gold.
    const ExpeditionCost cost = ExpeditionCostOf(characters.GetNowHp(citizen), citizen.m_iRp, *theme);
    const PlayerManager& player = PlayerManager::GetInst();
    Text(box, "Fuel", ": " + Num(player.GetFuel()) + " / " + Num(cost.fuel));
    Color(box, "Fuel", CostColor(player.GetFuel(), cost.fuel));
    Text(box, "Gold", ": " + Num(player.GetGold()) + " / " + Num(cost.gold));
    Color(box, "Gold", CostColor(player.GetGold(), cost.gold));
    // The theme's translated name is looked up first and then inserted into the sentence as its
    // argument.
    Text(box, "ExplainLabel", Text("AUTO_EXPLORE_EXPLAIN", Text("MAP_THEMA_NAME_" + Num(theme->m_iId))));
}

void LobbyScene_CitizenInfoPanel::OpenHappinessInfo() {
    const std::shared_ptr<Citizen> citizen = Current();
    engine::GameObject* box = m_pHappinessInfoBack.Get();
    if (!citizen || !box) return;
    box->SetActive(true);
    const CharacterManager& characters = CharacterManager::GetInst();
    const std::int32_t rate = characters.GetNowHappinessRate(*citizen);
    const std::int32_t sad = Const("SAD_HAPPINESS");
    Sprite(box, "TotalHappy", rate > sad ? "lobby_icon_happy_smile" : "lobby_icon_happy_bad");
    Text(box, "TotalHappy/Label", Num(rate) + "%");
    Text(box, "Grid/LiveHappy/Label",
         Text("HAPPINESS_LIVE_PLUS") + " +" + GlobalManager::GetInst().GetConstValue("BASIC_HAPPINESS") + "%");
    // Both stay 0 for a citizen who is on no floor.
    std::int32_t job = 0, room = 0;
    if (const auto floor = RoomManager::GetInst().GetIsCharacterFloorData(citizen->m_iId)) {
        const auto* data = RoomManager::GetInst().GetRoomData(floor->m_iShelterRoomId);
        // The job bonus needs a room whose related job is the citizen's own: job 3 in a room for
        // job 3 with a bonus of 10 shows 10%, any other job 0%. The bonus of the room's level does
        // not depend on the job.
        if (data && data->m_iRelationJobId == citizen->m_pData->m_iJobId) job = data->m_iPlusHappiness;
        if (const auto* level = RoomManager::GetInst().GetRoomNowLevelData(*floor)) room = level->m_iPlusHappiness;
    }
    struct Row {
        const char* path;
        const char* key;
        std::int32_t value;
    };
    for (const Row& row : {Row{"Grid/JobHappy", "HAPPINESS_JOB_PLUS", job}, Row{"Grid/RoomHappy", "HAPPINESS_ROOM_PLUS", room},
                           Row{"Grid/HpHappy", "HAPPINESS_HP_PLUS", characters.GetPlusHappinessByHp(*citizen)}}) {
        Sprite(box, row.path, row.value < 0 ? "lobby_icon_happy_bad" : "lobby_icon_happy_smile");
        Text(box, std::string(row.path) + "/Label", Text(row.key) + " +" + Num(row.value) + "%");
    }
    // The wish row prints its own minus sign, so the amount is taken without one: a stored -20 and
    // a stored 20 both read "-20%", and no wish reads "-0%".
    const auto* desire = citizen->m_iDesireId != 0 ? characters.GetDesire(citizen->m_iDesireId) : nullptr;
    Text(box, "Grid/DesireHappy/Label",
         Text("HAPPINESS_DESIRE_PLUS") + " -" + Num(desire ? std::abs(desire->m_iPlusHappiness) : 0) + "%");
}

void LobbyScene_CitizenInfoPanel::CloseHappinessInfo() {
    if (engine::GameObject* box = m_pHappinessInfoBack.Get()) box->SetActive(false);
}
