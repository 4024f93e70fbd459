#pragma once
// The lobby's workshop (the layout kTemplate under the lobby's "WorkshopPanel"): one suit, mask or
// bot, the target, made stronger. Below the top of a tier of ten levels up to six items of its
// type are fed to it (level-up mode, "lobby/levelupItem"); at the top of a tier kits and gold move
// it into the next tier (grade-up mode, "lobby/upgradeItem"). The server decides every outcome;
// the panel previews and sends. An item placed from the inventory leaves it at once (one unit) and
// is given back when the panel lets it go without an upgrade; a worn target stays on its citizen.
//
// Named children: "TargetItem" (with "SlotBtn" ("Img", "Back", "GradeLevel", "Level"), "Title",
// "State", "Level", "ProgressBar" ("Expect", "Percent"), "NextIcon1", "NextIcon2", "UpIcon",
// "itemName", "itemLevel" ("value"), "itemSkill" ("value"), "itemNextLevel", "itemNextSkill",
// "UpgradeValue"), "LvUp" ("Grid" with "SlotBtn1" .. "SlotBtn6", each with "Img" and "CloseBtn"),
// "GradeUp" ("Grid", "percent", and the hidden kit slot "CondiSlot" with "Img", "Count", "Lock"),
// "ButtonConfirm" ("Label"), "CloseBtn", "GuideBtn"; the result view "UpgradeResult" ("TargetItem" with
// "SlotBtn", "MainTitle", "Level", "ProgressBar", "itemName", "itemLevel", "itemSkill", "NextIcon1",
// "NextIcon2", "UpIcon", "itemNextLevel", "itemNextSkill"; "effect_Success"; "CloseBtn"), the smith
// "SmithAnim" (a skeleton with the anvil's "SlotBtn") and "SkipBtn".
//
// After the answer: a level-up shows the result view at once; a grade-up takes its kits out of the
// inventory and plays the smith (kSmithSteps, skippable) before it. The result view shows the target
// before and after; its close empties the material slots (the server used them) and redraws.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"
#include "model/ItemManager.h"

class LobbyScene_Controller;

class LobbyScene_WorkshopPanel : public engine::Cloneable<LobbyScene_WorkshopPanel> {
public:
    using ItemPtr = std::shared_ptr<ItemManager::Item>;
    static constexpr int MATERIAL_SLOT = 6;
    static constexpr std::int32_t kArmorKit = 192, kRobotKit = 193;
    static constexpr int kWorkshopGuide = 13;
    static constexpr std::string_view kTemplate = "ui/WorkshopPanel";

    static void RegisterLayout();

    // ---- Rules ----
    // Level-up mode below the top of a tier (UI level not 10), grade-up mode at it.
    static bool IsLvUpModeAt(std::int32_t level);
    // "+N": (level - 1) / 10.
    static std::string GradeText(std::int32_t level);
    // The preview's cap: the next multiple of 10 above the level (level + 10 at a multiple of 10).
    static std::int32_t PreviewCap(std::int32_t level);
    struct Preview {
        std::int32_t nextLevel = 0;
        float gauge = 0;  // 1 when the previewed level is the top of its tier
    };
    // The level the target reaches with addExp more experience, never past the cap.
    static Preview PreviewOf(const ItemManager::Item& target, std::int64_t addExp);
    // What pressing a material slot does.
    enum class SlotPress { NoTarget, Clear, Pick, AlreadyFull };
    static SlotPress SlotPressOf(bool hasTarget, bool filled, float gauge);
    // What the confirm button does.
    enum class Confirm { LackGold, LevelUp, LockedKit, GradeUp };
    static Confirm ConfirmOf(bool lvUpMode, std::int64_t gold, std::int32_t price, bool kitLocked);
    // The grade-up row of the target's material id at its level; without one (the last level) the
    // nearest lower level's, flagged atLast; row null when no level down to 0 has one.
    struct GradeUpRow {
        const ItemManager::ItemGradeMaterial* row = nullptr;
        bool atLast = false;
    };
    static GradeUpRow GradeUpRowOf(std::int32_t materialId, std::int32_t level);
    // The stat name ("Rp", "Dmg" or empty) and value of an item row at a level.
    struct Stat {
        std::string name;
        std::int32_t value = 0;
    };
    static Stat StatOf(const ItemManager::ItemData& row, std::int32_t level);

    // ---- The panel ----
    void OpenPanel(bool isFirst);
    void UpdatePage();
    // Into the material slot being filled, or as the new target; one unit leaves the inventory
    // when isInven.
    void SetTargetEquip(const ItemPtr& item, bool isInven, std::int32_t equippedCitizenSerial);
    ItemPtr GetTargetEquip() const { return m_pTargetEquip; }
    bool isMaterialSelected() const { return m_isMaterialSelected; }
    // False for the target's or a material's own record.
    bool IsPossibleTarget(const ItemManager::Item& item) const;
    void SelectTargetEquip();
    // slot: 1 to 6.
    void SelectMaterialsEquip(int slot);
    void ClearMaterialSlot(int slot);
    void UpgradeBtn();
    void ClosePanel();
    void HidePanel();
    void DirectGuideBtn();
    void ReleaseMaterials();
    std::int64_t GetTotalMaterialAddExp() const;
    std::int32_t GetTotalGoldPrice() const;
    bool IsShown() const;

    engine::WeakRef<LobbyScene_Controller> m_pLobbyScene;
    ItemPtr m_pTargetEquip;
    bool m_isInvenTEquip = false;
    std::int32_t m_iEquipedCharSrl = 0;
    std::array<ItemPtr, MATERIAL_SLOT> m_pMaterials{};
    std::array<bool, MATERIAL_SLOT> m_isInvenMat{};
    bool m_isMaterialSelected = false;
    int m_iMatIndex = 0;
    bool m_isLvUpMode = true;
    bool isGradeUpPossible = true;
    std::int32_t iGradeUpPrice = 0;
    std::int32_t m_iUpgradePrice = 0;
    std::int32_t m_iPrevLevel = 0;
    std::int32_t m_iPrevGrade = 0;
    std::int32_t m_iNextLevel = 0;

    // ---- Result and smith ----
    // The smith's waits: the lift, the strikes, the settle.
    static constexpr float kSmithSteps[] = {0.7f, 2.0f, 0.3f};
    void ShowUpgradeResultUI();
    // The kits of the target's grade-up row leave the inventory (the answer took them, success or not).
    void RemoveAllMaterialsForGradeUp();
    void ShowGradeUpEffect();
    // Only while the smith works: it stops and the result shows at once.
    void OnClick_Skip();
    void SetGradeUpSuccessResult(bool isSuccess) { m_isGradeUpSuccess = isSuccess; }
    // Back to the main view, the material slots emptied without giving anything back.
    void CloseResultUI();
    bool IsResultShown() const;
    // The back key: skips the smith, else closes (the result view first).
    void BackKey();
    bool m_isGradeUpSuccess = false;
    bool isUpgradeEffecting = false;

protected:
    void Awake() override;

private:
    void FindLobby();
    engine::GameObject* Shown() const;
    void DrawEmptySlot(engine::GameObject* slot, std::string_view icon) const;
    void DrawItem(engine::GameObject* slot, const ItemManager::Item& item) const;
    void DrawGradeUp(std::int32_t level);
    void GiveBack(const ItemPtr& item, bool isInven) const;
    engine::Task WaitSmithEffect();
    void ShowMainView(bool shown);
    void RefreshTarget();
    void DrawResult();
};
