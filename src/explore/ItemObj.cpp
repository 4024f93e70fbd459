/*
 * Handles an item lying on a stage. Init keeps the item's data and chooses its picture; the
 * explorer's touch then leads to Take, which credits the explorer or the run by the item's type.
 * Take's result decides what follows: true removes the object, false leaves it lying for a later
 * touch.
 */
#include "explore/ItemObj.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/Character.h"
#include "explore/PlayScene_Controller.h"
#include "model/ItemManager.h"
#include "shell/SoundManager.h"

namespace {

using MessageType = PlayScene_Controller::ShowUpMessageType;

constexpr engine::ColorF kText{1, 1, 1, 1};
constexpr engine::ColorF kOutline{0.067f, 0.067f, 0.067f, 1};

// An unknown table type gives an empty prefix, which SpriteName turns into an empty name, and Init
// then leaves the picture alone.
std::string_view ItemPrefix(std::int32_t tableType) {
    switch (tableType) {
        case 1: return "Material_";
        case 2: return "Equip_Suit_";
        case 3: return "Equip_Mask_";
        case 4: return "Equip_Bot_";
        case 5: return "ProductPrint_";
        default: return {};
    }
}

void Say(Character& explorer, std::string_view key, MessageType type, std::string_view tail = {}) {
    explorer.ShowUpText(LanguageManager::GetInst().GetText(key) + std::string(tail), type, kText, kOutline);
}

}  // namespace

std::string ItemObj::SpriteName(const Item& item) {
    switch (item.m_iType) {
        case Type::Items: {
            // A missing row also ends in an empty name. A row of type 3 with the resName "cat"
            // gives "Equip_Mask_cat".
            const auto row = ItemManager::GetInst().GetItemData(item.m_iRefId);
            const std::string_view prefix = row ? ItemPrefix(row->m_iType) : std::string_view{};
            return prefix.empty() ? std::string() : std::string(prefix) + row->m_strResName;
        }
        case Type::Gold: return "Gold";
        case Type::Ruby: return "Ruby";
        case Type::AdBox: return "AdBox";
        // The empty name makes Init keep the sprite the object already has.
        case Type::MasterKey: return {};
    }
    return {};
}

void ItemObj::Init(const Item& item) {
    m_pItemData = item;
    const std::string sprite = SpriteName(item);
    if (sprite.empty()) return;
    // A sprite on the object itself is preferred; the children are searched only when it has none.
    auto* image = GetComponent<engine::SpriteRenderer>();
    if (!image) image = Owner()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (image) image->SetSprite(sprite);
}

bool ItemObj::Take(Character& explorer) {
    PlayScene_Controller* run = explorer.m_pPlayScene;
    switch (m_pItemData.m_iType) {
        case Type::Items:
            // The limit is checked before adding: with room for 20, the item is taken at 19 and
            // refused at 20. Without a run there is no count to check, so the item is refused too.
            if (!run || run->GetItemCount() >= explorer.GetItemMaxCount()) {
                Say(explorer, kLackText, MessageType::ItemMax, "...");
                return false;
            }
            explorer.GetItem(m_pItemData.m_iRefId, m_pItemData.m_iRef);
            return true;
        case Type::Gold: explorer.GetGold(m_pItemData.m_iRef); return true;
        case Type::Ruby: explorer.GetRuby(m_pItemData.m_iRef); return true;
        case Type::AdBox:
            Say(explorer, kAdBoxText, MessageType::Normal);
            if (run) run->m_isGetAdBox = true;
            // Leaves the switch instead of returning, so that the pickup sound below plays for
            // this type and for the master key.
            break;
        case Type::MasterKey:
            Say(explorer, kMasterKeyText, MessageType::Normal);
            if (run) run->AddMasterKey();
            break;
    }
    // The explorer's own pickups play the sound themselves.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShot(kGetSound);
    return true;
}

void ItemObj::OnTriggerEnter2D(engine::Collider2D& other) {
    // Destruction may not take effect at once, so a second contact in the meantime must not credit
    // the item again.
    if (m_isDestroy) return;
    Character* explorer = Character::OfTarget(other);
    if (!explorer || !Take(*explorer)) return;
    // Set only after Take succeeds; set earlier, an item refused for lack of room could never be
    // picked up later.
    m_isDestroy = true;
    Owner()->SetActive(false);
    engine::GameObject::Destroy(Owner());
}
