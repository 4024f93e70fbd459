#pragma once
// One post of the mailbox (layout kTemplate, one copy per post): its title, message, sender and
// attachment or raid icon by the post's kind, an OK button that takes the post ("post/reward") or
// replays the raid of a report, and, on raid reports, a delete button that marks the post for the
// panel's "post/removes" at its close.
//
// Named children: "ItemImg" (the item box, with "Img", "GradeLevel", "Level"), "Count", "Title",
// "Message", "SendUser", "OkBtn" (with "Label"), "DeleteBtn". Layouts name it
// "LobbyScene_StorageContent" with the atlases "lobbyAtlas", "invenAtlas" and "itemAtlas".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "items/RewardIconAtlases.h"
#include "model/StorageManager.h"
#include "platform/JsonMap.h"

class LobbyScene_StorageContent : public engine::Cloneable<LobbyScene_StorageContent> {
public:
    static constexpr std::string_view kTemplate = "ui/StorageContent";
    static constexpr std::string_view kBackground = "lobby_content_box_small";
    static constexpr std::string_view kItemBox = "lobby_content_profilebox_etc";
    static void RegisterLayout();

    // What a row shows for its post.
    struct Look {
        std::string title;                  // inside "[ " and " ]"; empty: the label stays empty
        std::string message;                // marked-up text
        std::optional<std::string> okLabel;  // none: the template's
        std::string sendUser;               // marked-up; empty: the line is hidden
        bool icon = false;                  // the item box's image shows
        bool rewardIcon = false;            // ... as the attachment's icon
        std::string pvpIcon;                // ... as the raid's outcome (lobby atlas)
        bool deleteButton = false;
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(const StorageManager::StorageData& post);
    // What OK does for a post of that kind.
    enum class OkAction { None, TakePost, Replay };
    static OkAction OkActionOf(std::int32_t storageType);

    void Init(const StorageManager::StorageData& post);
    void OkBtn();
    void DeleteBtn();
    // The attachment's icon ({"type", "refId", "ref"}) in the item box; the count stays hidden.
    void RewardSetting(const platform::JsonMap& reward);
    // The raid's outcome icon, sized to its picture.
    void SetPvPStorage();
    // The report replayed by the lobby's raid controller; nothing outside the lobby.
    void ReplayPvPResult();

    StorageManager::StorageData m_pStorageData;  // a copy: the list it came from changes
    RewardIconAtlases m_atlases;  // the layout's lobby, inventory and item atlases
    engine::WeakRef<engine::UiSprite> sp_BG, sp_Icon;
    engine::WeakRef<engine::UiLabel> lb_Count, lb_SendUser, lb_OkButton;
    engine::WeakRef<engine::GameObject> delButton;

protected:
    void Awake() override;
};
