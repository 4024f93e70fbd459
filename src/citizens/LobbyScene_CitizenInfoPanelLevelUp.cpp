// LobbyScene_CitizenInfoPanel: the level-up by gold. The box shows the current and next level, the
// price and the success rate; each failed attempt while it stays open raises the rate (the
// server rolls, the answer tells by its experience), and closing it after a failure asks first.
#include "citizens/LobbyScene_CitizenInfoPanel.h"

#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Tweens.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/PlayerManager.h"

using namespace sheetwidgets;

namespace {

std::string Text(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }
std::string Num(std::int64_t value) { return std::to_string(value); }
// Returns a reference, so an assignment such as the one in OpenLevelUp writes to PlayerManager's
// own counter. The count is thus shared with code outside the sheet and outlives the box.
std::int32_t& FailCount() { return PlayerManager::GetInst().m_iLevelUpFailCount; }

}  // namespace

void LobbyScene_CitizenInfoPanel::LevelUpBtnCheck() {
    const std::shared_ptr<Citizen> citizen = Current();
    // The button is hidden both at the last level and when no citizen is selected.
    Show(m_pBackGroundBack.Get(), "LevelUpBtn", citizen && !CharacterManager::GetInst().IsLastLevel(citizen->GetExp()));
}

bool LobbyScene_CitizenInfoPanel::IsLevelUpShown() const {
    const engine::GameObject* box = m_pLevelUpBack.Get();
    return box && box->ActiveSelf();
}

void LobbyScene_CitizenInfoPanel::OpenLevelUp() {
    engine::GameObject* box = m_pLevelUpBack.Get();
    if (!box) return;
    box->SetActive(true);
    // Reset before the drawing call, which reads the counter for the rate and the title. Without
    // it, failures from an earlier opening would be shown and then sent by LevelUpBtn.
    FailCount() = 0;
    UpdateLevelUpInfoCount(false);
}

// Draws one of the box's two pages: false gives the price page, which also serves after a failure,
// and true gives the success page. The level is read from the citizen's experience, so that must
// be up to date before a call with true.
void LobbyScene_CitizenInfoPanel::UpdateLevelUpInfoCount(bool isResult) {
    engine::GameObject* box = m_pLevelUpBack.Get();
    const std::shared_ptr<Citizen> citizen = Current();
    if (!box || !citizen) return;
    engine::GameObject* img = Part(box, "CitizenImg");
    // Removes the effect left by an earlier success at once, so it neither stays on the price page
    // nor doubles with the one ShowCureEffect adds.
    if (engine::GameObject* effect = Part(img, "CureEffect(Clone)")) engine::GameObject::DestroyImmediate(effect);
    Show(box, "Info", false);
    Show(box, "Result", false);

    CharacterManager& characters = CharacterManager::GetInst();
    CharacterThumbnailSet(img, *citizen);
    const auto* face = characters.GetFaceData(citizen->m_pData->m_iFaceId);
    // The sprite name is built from a prefix, the face's resource name and a mood suffix. Without
    // a face row the middle part is empty.
    Sprite(img, "Face",
           "thumbnail_" + (face ? face->m_strCitizenResName : std::string()) +
               std::string(MoodSuffix(citizen->m_iDesireId != 0, characters.GetNowHappinessRate(*citizen),
                                      GlobalManager::GetInst().GetConstValue_Int("SAD_HAPPINESS"))));

    const std::int32_t level = characters.GetCitizenLevelByExp(citizen->GetExp());
    if (!isResult) {
        Show(box, "Info", true);
        const std::int32_t f = FailCount();
        // No row for the following level means there is none, and the label then reads "MAX".
        const auto* next = characters.GetCitizenLevelData(level + 1);
        Text(box, "Info/NowLevel", "Lv." + Num(level));
        Text(box, "Info/NextLevel", next ? "Lv." + Num(next->m_iLevel) : "MAX");
        Text(box, "Info/SuccessRate", Num(SuccessRate(f)) + "%");
        Text(box, "Info/FailCount", Text("FAIL_COUNT", Num(f)));
        // With 2 failures and a constant of 5 this reads "(+10%)". The product is taken in 64
        // bits, so a large count cannot overflow it.
        Text(box, "Info/FailPlusRate",
             "(+" + Num(std::int64_t{f} * GlobalManager::GetInst().GetConstValue_Int("LEVEL_UP_PLUS_RATE")) + "%)");
        Show(box, "Info/FailCount", f > 0);
        Show(box, "Info/FailPlusRate", f > 0);
        // A failure has no page of its own: any count above 0 changes the title and shows the two
        // failure labels.
        Text(box, "Title", Text(f > 0 ? "LEVELUP_FAIL" : "LEVELUP"));
        // The price is kept in the row of the level being left, not of the one being reached;
        // LevelUpBtn looks it up the same way, so the label and the check agree.
        const auto* row = characters.GetCitizenLevelData(level);
        Text(box, "Info/LevelUpBtn/Label", Num(row ? row->m_iLevelUpGold : 0));
        return;
    }
    Show(box, "Result", true);
    ShowCureEffect(img);
    Text(box, "Title", Text(characters.IsLastLevel(citizen->GetExp()) ? "MAX_LEVEL" : "LEVELUP_SUCCESS"));
    Text(box, "Result/NowLevel", "Lv." + Num(level));
    // A pop still running from the previous success is stopped first, or two sequences would scale
    // the same sprite.
    if (m_pLevelEffectSeq.IsActive()) m_pLevelEffectSeq.Kill();
    engine::GameObject* sprite = Part(box, "Result/Sprite");
    if (!sprite) return;
    engine::Transform* t = engine::Transform::Of(sprite);
    // Starts at nothing and grows to full size in half a second.
    t->SetLocalScale(0);
    m_pLevelEffectSeq = engine::Tweens::Sequence();
    m_pLevelEffectSeq.Append(engine::Tweens::ScaleTo(t, 1.0f, 0.5f));
    m_pLevelEffectSeq.AppendCallback([this] { m_pLevelEffectSeq.Kill(); });
    // The callback captures this, so the sequence is tied to the owning object and ends with it.
    m_pLevelEffectSeq.SetLink(Owner());
}

// Checks the gold and sends the attempt. Neither the level nor the counter changes here.
void LobbyScene_CitizenInfoPanel::LevelUpBtn() {
    const std::shared_ptr<Citizen> citizen = Current();
    LobbyScene_Controller* lobby = m_pLobbyScene.Get();
    if (!citizen || !lobby) return;
    const CharacterManager& characters = CharacterManager::GetInst();
    const auto* row = characters.GetCitizenLevelData(characters.GetCitizenLevelByExp(citizen->GetExp()));
    const std::int32_t price = row ? row->m_iLevelUpGold : 0;
    if (PlayerManager::GetInst().GetGold() < price) {
        platform::JsonMap params;
        params.Set("TapType", "Gold");
        lobby->OpenOkCancelPanel(Text("LACK_GOLD_GO_MARKET"), UI_OkCancel::State::GoMarket, true,
                                 std::make_shared<TovikJson::JsonObjectCollection>(platform::JsonText(), params));
        return;
    }
    // The failure count travels with the request, as the raised success rate depends on it.
    LobbyScene_WebRequest::GoldLevelUp(citizen->m_iId, FailCount());
}

// After a success the box returns to the price page for a further level, unless the last level is
// reached and there is nothing more to buy.
void LobbyScene_CitizenInfoPanel::LevelUpResultOkBtn() {
    const std::shared_ptr<Citizen> citizen = Current();
    if (citizen && CharacterManager::GetInst().IsLastLevel(citizen->GetExp())) {
        CloseLevelUp();
    } else {
        UpdateLevelUpInfoCount(false);
    }
}

void LobbyScene_CitizenInfoPanel::CloseLevelUpBtn() {
    // With no failure there is no raised rate to lose, so the box closes without a question.
    if (FailCount() == 0) {
        CloseLevelUp();
        return;
    }
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get())
        lobby->OpenOkCancelPanel(Text("LEVELUP_CLOSE"), UI_OkCancel::State::LevelUpClose, true, nullptr);
}

void LobbyScene_CitizenInfoPanel::CloseLevelUp() {
    // Closing also turns the lobby's black background on. The two steps are independent: a missing
    // lobby does not keep the box open.
    if (LobbyScene_Controller* lobby = m_pLobbyScene.Get()) {
        if (engine::GameObject* black = lobby->m_pBlackBG.Get()) black->SetActive(true);
    }
    if (engine::GameObject* box = m_pLevelUpBack.Get()) box->SetActive(false);
}
