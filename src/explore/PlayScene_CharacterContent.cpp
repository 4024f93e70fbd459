/*
 * Fills one result row from a rescued citizen's data. Awake finds the marks' grid and the mark
 * template, and Init then sets sprites and texts by child path and rebuilds the marks. The small
 * helpers skip a child or component the layout lacks, so an incomplete layout shows less instead
 * of failing. Init can run again on the same row, since it hides the hair and removes the old
 * marks first.
 */
#include "explore/PlayScene_CharacterContent.h"

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiTemplates.h"
#include "model/PublicFunction.h"

namespace {

constexpr std::int32_t kMutantGrade = 1;
constexpr std::int32_t kWoman = 2;

// An empty path means the row object itself, which is how Init reaches the row's own box sprite.
engine::UiSprite* SpriteOf(engine::GameObject* row, std::string_view path) {
    engine::GameObject* part = path.empty() ? row : row->FindChild(path);
    return part ? part->GetComponent<engine::UiSprite>() : nullptr;
}

void SetSprite(engine::GameObject* row, std::string_view path, const std::string& name) {
    if (engine::UiSprite* sprite = SpriteOf(row, path)) sprite->SetSpriteName(name);
}

void SetText(engine::GameObject* row, std::string_view path, const std::string& text) {
    engine::GameObject* part = row->FindChild(path);
    if (auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr) label->SetPlainText(text);
}

std::string Text(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

void PlayScene_CharacterContent::RegisterTemplateType() {
    engine::UiTemplates::Register("PlayScene_CharacterContent", [](engine::GameObject& object, const engine::UiTemplateFields&) {
        object.AddComponent<PlayScene_CharacterContent>();
    });
}

void PlayScene_CharacterContent::Awake() {
    if (engine::GameObject* grid = Owner()->FindChild("PollutionGrid")) m_pPollutionLevelGrid = grid->GetComponent<engine::UiGrid>();
    // The template has to stand outside the grid, because Init destroys the grid's children.
    m_pPollutionLevel = Owner()->FindChild("PollutionMark");
}

void PlayScene_CharacterContent::Init(const CharacterManager::TempCharacterOwn& character) {
    // The citizen's m_pData must be set; it is read without a check.
    const CharacterManager::CharacterBaseData& data = *character.m_pData;
    engine::GameObject* row = Owner();
    const bool mutant = data.m_iGrade == kMutantGrade;
    std::string box = "lobby_content_box_small";
    std::string frame = mutant ? "lobby_content_profilebox_etc" : "lobby_content_profilebox";
    // Rare types 2 and 3 replace both the box and the frame, so rarity wins over the mutant frame:
    // a mutant of rare type 2 gets the grade frame, one of rare type 1 keeps the "etc" frame.
    if (data.m_iRareType == 2 || data.m_iRareType == 3) {
        box = PublicFunction::GetGradeBG_Big(data.m_iRareType);
        frame = PublicFunction::GetGradeBG(data.m_iRareType);
    }
    SetSprite(row, {}, box);
    SetSprite(row, "CitizenImg", frame);
    SetSprite(row, "CitizenImg/Body", PublicFunction::GetCharacterSkinName(data.m_iSkinColorId, data.m_iSexType, 1));

    const CharacterManager& characters = CharacterManager::GetInst();
    engine::GameObject* hair = row->FindChild("CitizenImg/Hair");
    // Hidden first, so that hair id 0 or an id without a row shows no hair rather than the
    // layout's or an earlier citizen's.
    if (hair) hair->SetActive(false);
    if (data.m_iHairId != 0 && hair) {
        if (const CharacterManager::HairData* hairRow = characters.GetHairData(data.m_iHairId)) {
            hair->SetActive(true);
            SetSprite(row, "CitizenImg/Hair", "thumbnail_mu_hair_" + hairRow->m_strMutationResName);
        }
    }
    if (const CharacterManager::FaceData* face = characters.GetFaceData(data.m_iFaceId))
        SetSprite(row, "CitizenImg/Face", "thumbnail_mu_" + face->m_strMutationResName + "_happy");
    PublicFunction::SetEquipItemSprite(character.m_lEquipItem, SpriteOf(row, "CitizenImg/Mask"), SpriteOf(row, "CitizenImg/Suit"),
                                       data.m_iSexType == kWoman ? "_w" : "", true);

    SetText(row, "Name", Text("NAME") + " : " + data.m_strName);
    SetText(row, "Job", Text("JOB") + " : " + Text("JOB_" + std::to_string(data.m_iJobId)));
    SetSprite(row, "JobIcon", "lobby_icon_facilities_" + std::to_string(data.m_iJobId));
    // The start level serves as both numbers: level 3 reads "3 / 3" and gives three marks below.
    const std::string level = std::to_string(data.m_iStartPollutionLevel);
    SetText(row, "PollutionLabel", level + " / " + level);

    engine::UiGrid* grid = m_pPollutionLevelGrid.Get();
    // Without the grid the rest of the row is already filled; only the marks are left out.
    if (!grid) return;
    // A copy of the child list, so the loop does not depend on what Destroy does to the grid's own
    // list.
    const std::vector<engine::GameObject*> old = grid->Owner()->Children();
    for (engine::GameObject* mark : old) {
        mark->SetActive(false);
        engine::GameObject::Destroy(mark);
    }
    if (const engine::GameObject* mark = m_pPollutionLevel.Get()) {
        for (std::int32_t i = 0; i < data.m_iStartPollutionLevel; ++i) {
            engine::GameObject* copy = engine::GameObject::Instantiate(mark, grid->Owner());
            // The template is hidden, so each copy has to be switched on.
            copy->SetActive(true);
        }
    }
    // Laid out last, when the new marks are all in place.
    grid->Reposition();
}
