/*
 * Fills one mailbox row from its post and answers its two buttons. LookOf turns the post into a
 * plain Look without touching a widget; Init stores a copy of the post, resets the row and applies
 * that Look, calling RewardSetting or SetPvPStorage for the picture. The buttons later work from
 * the stored copy: OkBtn picks its path through OkActionOf, and DeleteBtn marks the post and has
 * the lobby open the list again. Awake has to run before Init, which writes through the widget
 * references found there.
 */
#include "items/LobbyScene_StorageContent.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SceneController.h"
#include "data/json/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/UiMarkup.h"
#include "engine/ui/UiTemplates.h"
#include "items/LobbyPvPReplay.h"
#include "items/MailboxRequests.h"
#include "lobby/LobbyBattleField.h"
#include "lobby/LobbyScene_Controller.h"
#include "lobby/LobbyScene_WebRequest.h"
#include "model/PublicFunction.h"
#include "model/RewardManager.h"
#include "shell/UI_Langauge.h"

using namespace sheetwidgets;
using TovikJson::JsonRead;

namespace {

using Post = StorageManager;

std::string Txt(std::string_view key, std::string_view arg = {}) { return LanguageManager::GetInst().GetText(key, arg); }

// The number the client made of a post's "ref" ({"count"}, {"day"}, {"marketId"}), as text.
std::string RefNumber(const StorageManager::StorageData& post, std::string_view key) {
    // A post without a "ref" and a "ref" without the key both give an empty string, so callers can
    // append the result to a text key without a check.
    if (!post.m_jRef) return "";
    return JsonRead::Text(*post.m_jRef, key).value_or("");
}

bool RaidWon(const StorageManager::StorageData& post) {
    return post.m_jRef && JsonRead::Bool(*post.m_jRef, "isWin").value_or(false);
}

}  // namespace

void LobbyScene_StorageContent::RegisterLayout() {
    engine::UiTemplates::Register("LobbyScene_StorageContent", [](engine::GameObject& object, const engine::UiTemplateFields& f) {
        // The atlas names come from the layout's fields and have to be in place before Init, since
        // RewardSetting and SetPvPStorage draw from them.
        object.AddComponent<LobbyScene_StorageContent>()->m_atlases = RewardIconAtlases::Of(f);
    });
}

LobbyScene_StorageContent::Look LobbyScene_StorageContent::LookOf(const StorageManager::StorageData& post) {
    Look look;
    const bool reward = post.m_jReward.has_value();
    // Set from the attachment first; the raid case overrides it, as its icon shows with or without
    // a reward.
    look.icon = reward;
    switch (post.m_iStorageType) {
        case Post::kMessage:
            look.title = Txt("MESSAGE");
            // The memo goes into a label that reads markup, so it is escaped; otherwise characters
            // of the memo could be taken as tags.
            look.message = engine::UiMarkup::Escape(post.m_strMemo);
            look.okLabel = Txt(reward ? "GET" : "OK");
            if (!post.m_strSendUserName.empty()) look.sendUser = Txt("SEND_USER") + " : " + post.SendUserNameMarkup();
            look.rewardIcon = reward;
            break;
        case Post::kPvPResult:
            look.title = Txt("PVP_RESULT");
            look.message = Txt(RaidWon(post) ? "PVP_RESULT_SUCCESS" : "PVP_RESULT_FAIL", post.SendUserNameMarkup());
            look.okLabel = Txt("PVP_RESULT_OK");
            look.deleteButton = true;
            // rewardIcon stays false here, so Init draws the outcome and not an attachment in the
            // same sprite.
            look.icon = true;
            look.pvpIcon = RaidWon(post) ? "lobby_icon_win" : "lobby_icon_lose";
            break;
        case Post::kDailyReward: {
            // The day serves twice: "3" is the argument of the title's text and also completes the
            // message key to "DAILY_REWARD_EXPLAIN_3".
            const std::string day = RefNumber(post, "day");
            look.title = Txt("DAILY_REWARD_TITLE", day);
            look.message = Txt("DAILY_REWARD_EXPLAIN_" + day);
            look.okLabel = Txt("GET");
            look.rewardIcon = reward;
            break;
        }
        case Post::kStoreItem:
            look.title = Txt("INAPP_FAIL_ITEM_STORAGE");
            look.message = Txt("MARKET_PRODUCT_" + RefNumber(post, "marketId"));
            look.okLabel = Txt("GET");
            look.rewardIcon = reward;
            break;
        default: break;  // a count post or a kind this client does not know: an empty row
    }
    return look;
}

// A kind handled in LookOf needs its case here too; without one its OK button does nothing.
LobbyScene_StorageContent::OkAction LobbyScene_StorageContent::OkActionOf(std::int32_t storageType) {
    switch (storageType) {
        case Post::kMessage:
        case Post::kDailyReward:
        case Post::kStoreItem: return OkAction::TakePost;
        case Post::kPvPResult: return OkAction::Replay;
        default: return OkAction::None;
    }
}

void LobbyScene_StorageContent::Awake() {
    engine::GameObject* row = Owner();
    sp_BG = PartOf<engine::UiSprite>(row, "ItemImg");
    sp_Icon = PartOf<engine::UiSprite>(row, "ItemImg/Img");
    lb_Count = PartOf<engine::UiLabel>(row, "Count");
    delButton = Part(row, "DeleteBtn");
    lb_SendUser = PartOf<engine::UiLabel>(row, "SendUser");
    lb_OkButton = PartOf<engine::UiLabel>(row, "OkBtn/Label");
    OnClick(row, "OkBtn", [this] { OkBtn(); });
    OnClick(row, "DeleteBtn", [this] { DeleteBtn(); });
}

void LobbyScene_StorageContent::Init(const StorageManager::StorageData& post) {
    m_pStorageData = post;
    engine::GameObject* row = Owner();
    const Look look = LookOf(post);
    if (auto* background = row->GetComponent<engine::UiSprite>()) background->SetSpriteName(std::string(kBackground));
    if (engine::UiSprite* box = sp_BG.Get()) box->SetSpriteName(std::string(kItemBox));
    const auto shown = [](const auto& ref, bool on) {
        if (auto* widget = ref.Get()) widget->Owner()->SetActive(on);
    };
    // The optional parts are hidden first, so that neither the template's state nor an earlier
    // post's shows through; the Look then switches back on what this post needs.
    shown(sp_Icon, false);
    shown(lb_Count, false);
    shown(lb_SendUser, false);
    if (engine::GameObject* button = delButton.Get()) button->SetActive(false);
    PublicFunction::IconSetting_Upgrade(static_cast<const ItemManager::Item*>(nullptr), sp_BG.Get() ? sp_BG->Owner() : nullptr);
    shown(sp_Icon, look.icon);

    Text(row, "Title", look.title.empty() ? "" : "[ " + look.title + " ]");
    Text(row, "Message", look.message);
    if (engine::UiLabel* ok = look.okLabel ? lb_OkButton.Get() : nullptr) {
        // The template's own text would be put back when the row starts.
        if (auto* localised = ok->GetComponent<UI_Langauge>()) localised->m_strLanguageKey.clear();
        ok->SetText(*look.okLabel);
    }
    if (!look.sendUser.empty()) {
        shown(lb_SendUser, true);
        lb_SendUser->SetText(look.sendUser);
    }
    if (look.rewardIcon && post.m_jReward) RewardSetting(*post.m_jReward);
    if (!look.pvpIcon.empty()) SetPvPStorage();
    if (engine::GameObject* button = delButton.Get()) button->SetActive(look.deleteButton);
}

// Missing numbers read as 0 rather than stopping the row: a reward with "type" and "refId" but no
// "ref" is passed to Icon with amount 0.
void LobbyScene_StorageContent::RewardSetting(const platform::JsonMap& reward) {
    const std::int32_t type = JsonRead::Int(reward, "type").value_or(0);
    const std::int64_t refId = JsonRead::Int64(reward, "refId").value_or(0);
    const std::int32_t amount = JsonRead::Int(reward, "ref").value_or(0);
    m_atlases.Icon(type, refId, amount, sp_BG.Get(), sp_Icon.Get(), lb_Count.Get());
    if (type == static_cast<std::int32_t>(RewardManager::Type::Item) && sp_BG.Get())
        PublicFunction::IconSetting_Upgrade(refId, sp_BG->Owner());
    // Runs after Icon, which is handed the label, so the count ends hidden whatever Icon did with
    // it.
    if (engine::UiLabel* count = lb_Count.Get()) count->Owner()->SetActive(false);
}

// Reads the outcome from m_pStorageData, so Init has to store the post before calling it. The
// atlas goes first, then the sprite name, and the resize last because it takes its size from the
// picture just chosen. An empty atlas name keeps the sprite's present atlas.
void LobbyScene_StorageContent::SetPvPStorage() {
    engine::UiSprite* icon = sp_Icon.Get();
    if (!icon) return;
    if (!m_atlases.lobby.empty()) icon->SetAtlas(m_atlases.lobby);
    icon->SetSpriteName(LookOf(m_pStorageData).pvpIcon);
    icon->MakePixelPerfect();
}

void LobbyScene_StorageContent::OkBtn() {
    switch (OkActionOf(m_pStorageData.m_iStorageType)) {
        case OkAction::TakePost:
            if (MailboxRequests* requests = SceneController::Find<MailboxRequests>())
                requests->TakePost(m_pStorageData.m_iId, m_pStorageData.m_iStorageType);
            else
                engine::Log::Warning("post/reward: the lobby has no mailbox requests; nothing sent");
            return;
        case OkAction::Replay: return ReplayPvPResult();
        case OkAction::None: return;
    }
}

void LobbyScene_StorageContent::ReplayPvPResult() {
    if (!SceneController::Find<LobbyScene_WebRequest>()) return;  // the lobby only
    const engine::GameObject* field = engine::GameObject::Find(LobbyBattleField::kObjectName);
    LobbyPvPReplay* replay = field ? field->GetComponent<LobbyPvPReplay>() : nullptr;
    if (!replay) return engine::Log::Warning("mailbox: the lobby has no raid controller to replay the report");
    if (!m_pStorageData.m_jRef) return engine::Log::Warning("mailbox: the raid report " + std::to_string(m_pStorageData.m_iId) + " holds no report");
    replay->PvPReplayByPostMsg(*m_pStorageData.m_jRef);
}

void LobbyScene_StorageContent::DeleteBtn() {
    // Marking comes before reopening, because the rows are built from the list that the deleted
    // post has just left. Without a lobby controller the post is still marked, but this row stays
    // on screen.
    StorageManager::GetInst().DeletePost(m_pStorageData.m_iId);
    if (LobbyScene_Controller* lobby = SceneController::Find<LobbyScene_Controller>()) lobby->OpenStorageListPanel();
}
