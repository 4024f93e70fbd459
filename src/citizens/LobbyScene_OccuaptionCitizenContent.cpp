/*
 * Fills one roster card from a citizen and opens that citizen's sheet on a touch. Init stores the
 * citizen, binds the button and lets the static DrawCitizen write the figures and portrait, then
 * swaps AP and DP for the "Auto" mark if the citizen is exploring. DrawCitizen keeps no state, so
 * other cards with the same child names can use it.
 */
#include "citizens/LobbyScene_OccuaptionCitizenContent.h"

#include "citizens/LobbyScene_CitizenInfoPanel.h"
#include "citizens/LobbyScene_OccuaptionCitizenPanel.h"
#include "citizens/SheetWidgets.h"
#include "data/GlobalManager.h"
#include "data/SceneController.h"
#include "engine/core/WeakRef.h"
#include "lobby/LobbyScene_Controller.h"
#include "model/MapManager.h"
#include "model/PublicFunction.h"

using namespace sheetwidgets;

namespace {

// The cast to float comes before the division, so 30 of 120 gives 0.25 and not 0. A maximum of
// zero or less gives an empty bar instead of a division by zero.
float Ratio(std::int32_t now, std::int32_t max) { return max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0; }

}  // namespace

std::string LobbyScene_OccuaptionCitizenContent::ShownName(const std::string& name,
                                                           const std::function<float(std::string_view)>& width) {
    // The caller supplies the measuring function, so the width is that of the label which will
    // show the text. The dots are added after the cut, so a shortened name can end up wider than
    // kNameWidth.
    if (width(name) <= kNameWidth) return name;
    return LobbyScene_CitizenInfoPanel::TrimToWidth(name, width, kNameWidth) + "...";
}

void LobbyScene_OccuaptionCitizenContent::Init(const std::shared_ptr<CharacterManager::CharacterOwn>& citizen) {
    m_pCharacterOwn = citizen;
    engine::GameObject* card = Owner();
    // Hidden before the early return below, so a card without a citizen does not show the mark.
    Show(card, "Auto", false);
    if (auto* button = card->GetComponent<engine::UiButton>()) {
        // The button holds only a weak reference, so a click after this component is gone does
        // nothing.
        engine::WeakRef<LobbyScene_OccuaptionCitizenContent> self(this);
        button->SetOnClick([self] {
            if (LobbyScene_OccuaptionCitizenContent* content = self.Get()) content->OnClick();
        });
    }
    if (!citizen || !citizen->m_pData) {
        Show(card, "Ap", false);
        Show(card, "Dp", false);
        return;
    }
    DrawCitizen(card, *citizen);
    const bool away = MapManager::GetInst().IsAutoExploreCharacter(citizen->m_iId);
    if (auto* back = card->GetComponent<engine::UiSprite>()) back->SetSpriteName(away ? "invasion_chabox_auto" : "invasion_chabox");
    Show(card, "Auto", away);
    // Must follow DrawCitizen, which writes both texts but leaves their visibility to this line
    // and the next.
    Show(card, "Ap", !away);
    Show(card, "Dp", !away);
}

// The citizen's m_pData must not be null; Init checks that before it calls.
void LobbyScene_OccuaptionCitizenContent::DrawCitizen(engine::GameObject* card, const CharacterManager::CharacterOwn& citizen) {
    const CharacterManager& characters = CharacterManager::GetInst();
    const CharacterManager::CharacterBaseData& data = *citizen.m_pData;
    Text(card, "Ap", "AP " + std::to_string(characters.GetCharacterAp(citizen)));
    Text(card, "Dp", "DP " + std::to_string(characters.GetCharacterNowDp(citizen)));
    if (auto* name = PartOf<engine::UiLabel>(card, "Name"))
        name->SetText(ShownName(data.m_strName, [name](std::string_view text) { return name->MeasureWidth(text); }));
    Text(card, "Level", "Lv." + std::to_string(characters.GetCitizenLevelByExp(citizen.GetExp())));
    Slider(card, "Hp/Slider", Ratio(characters.GetNowHp(citizen), characters.GetMaxHp(citizen)));
    Slider(card, "Rp/Slider", Ratio(characters.GetNowRp(citizen), characters.GetMaxRp(citizen)));

    engine::GameObject* img = Part(card, "CitizenImg");
    const std::string frame = PublicFunction::GetGradeBG(data.m_iRareType);
    // A rarity without a frame of its own falls back to the plain profile box.
    Sprite(card, "CitizenImg", frame.empty() ? "lobby_content_profilebox" : frame);
    Sprite(img, "Body", PublicFunction::GetCharacterSkinName(data.m_iSkinColorId, data.m_iSexType, data.m_iGrade));
    // Hidden first, so hair id 0 and an id without hair data both leave the head bare, whatever
    // the card showed before.
    Show(img, "Hair", false);
    if (data.m_iHairId != 0) {
        if (const auto* hair = characters.GetHairData(data.m_iHairId)) {
            Show(img, "Hair", true);
            Sprite(img, "Hair", "thumbnail_hair_" + hair->m_strCitizenResName);
        }
    }
    PublicFunction::SetEquipItemSprite(citizen.m_lEquipItem, PartOf<engine::UiSprite>(img, "Mask"), PartOf<engine::UiSprite>(img, "Suit"),
                                       data.m_iSexType == 2 ? "_w" : "", false);
    const auto* face = characters.GetFaceData(data.m_iFaceId);
    const std::int32_t sad = GlobalManager::GetInst().GetConstValue_Int("SAD_HAPPINESS");
    // The name is built from three pieces: the prefix, the face's resource name and a mood suffix,
    // which depends on whether a wish is open and on the happiness rate against "SAD_HAPPINESS".
    Sprite(img, "Face", "thumbnail_" + (face ? face->m_strCitizenResName : std::string()) +
                            std::string(LobbyScene_CitizenInfoPanel::MoodSuffix(citizen.m_iDesireId != 0,
                                                                                characters.GetNowHappinessRate(citizen), sad)));
}

void LobbyScene_OccuaptionCitizenContent::OnClick() {
    // The expedition is checked again on each touch, as it may have started or ended since the
    // card was drawn.
    if (!m_pCharacterOwn || MapManager::GetInst().IsAutoExploreCharacter(m_pCharacterOwn->m_iId)) return;
    LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>();
    if (!lobby) return;
    // OnlyClosePanel is used because ClosePanel could reopen the occupation selection underneath
    // the sheet.
    if (LobbyScene_OccuaptionCitizenPanel* roster = LobbyScene_OccuaptionCitizenPanel::Find()) roster->OnlyClosePanel();
    // The selection is set before the sheet is opened, so it is already in place when the sheet
    // starts.
    lobby->m_pSelectCharacter = m_pCharacterOwn;
    lobby->OpenCitizenInfoPanel(static_cast<int>(LobbyScene_CitizenInfoPanel::PanelState::InvasionSelect));
}
