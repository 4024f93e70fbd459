// The run HUD's missions: the map's mission list before play, the beginning of play, the progress
// rows with their waiting queue, and the completion banners.
#include <algorithm>

#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "engine/io/Settings.h"
#include "engine/render/Light2D.h"
#include "engine/ui/UiGrid.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTable.h"
#include "explore/Character.h"
#include "explore/PlayScene_Controller.h"
#include "model/MissionManager.h"
#include "model/PlayerManager.h"
#include "model/TutorialManager.h"

namespace {

constexpr int kMostMissionRows = 3;
constexpr float kSightRadius = 3;
constexpr float kSightTime = 1.5f;
constexpr float kRowPop = 1;
constexpr float kRowShrink = 0.5f;
constexpr float kRowClose = 0.5f;
// Longer than kRowClose, so the rows below have finished moving up before the leaving view is
// erased and the rows are laid out anew.
constexpr float kRowGone = 0.6f;
constexpr float kBannerDown = 1020;
constexpr float kBannerUp = 1130;
constexpr float kBannerMove = 0.5f;
constexpr float kBannerHold = 1;
constexpr float kBannerRest = 0.5f;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::UiLabel* LabelOf(engine::GameObject* object) { return object ? object->GetComponent<engine::UiLabel>() : nullptr; }

// The table's rows (its children), in order.
std::vector<engine::GameObject*> TableRows(engine::GameObject* table) {
    // A missing table reads as no rows, so new views go to the waiting queue instead of being
    // shown.
    return table ? table->Children() : std::vector<engine::GameObject*>{};
}

float RowStep(engine::GameObject* row, engine::GameObject* table) {
    const auto* label = LabelOf(row);
    const float height = label ? label->Height() : 0;
    const auto* layout = table ? table->GetComponent<engine::UiTable>() : nullptr;
    return height + 2 * (layout ? layout->Padding().y : 0);
}

}  // namespace

// ---- Mission list ----

void PlayScene_Controller::SetMissionList() {
    engine::GameObject* list = m_pMissionList.Get();
    if (!list) {
        OkCheckMission();
        return;
    }
    list->SetActive(true);
    SetShown(list->FindChild("Empty"), false);
    SetShown(list->FindChild("StartBtn"), true);
    SetShown(list->FindChild("ResumeBtn"), false);
    engine::GameObject* grid = list->FindChild("MissionGrid");
    const std::vector<engine::GameObject*> rows = grid ? grid->Children() : std::vector<engine::GameObject*>{};
    for (engine::GameObject* row : rows) row->SetActive(false);

    const auto map = MapManager::GetInst().GetNowSelectMap();
    const std::int32_t mapId = map ? map->m_iId : 0;
    std::size_t filled = 0;
    for (const auto& mission : PlayerManager::GetInst().m_pMissionList) {
        if (filled >= kMostMissionRows || filled >= rows.size()) break;
        // The index counts filled rows, not missions looked at, so skipped missions leave no gaps
        // in the grid.
        if (!mission || mission->m_iQuestId != mapId || mission->m_isLobbyMission) continue;
        engine::GameObject* row = rows[filled++];
        row->SetActive(true);
        if (engine::UiLabel* text = LabelOf(row->FindChild("MissionLabel")))
            text->SetPlainText(MissionManager::GetInst().GetMissionText(*mission));
        if (engine::UiLabel* gold = LabelOf(row->FindChild("Gold"))) gold->SetPlainText(std::to_string(mission->m_iRewardRef));
    }
    if (auto* layout = grid ? grid->GetComponent<engine::UiGrid>() : nullptr) layout->Reposition();
    // With no row filled, play begins without waiting for a confirmation.
    if (filled == 0) {
        SetShown(list->FindChild("Empty"), true);
        OkCheckMission();
    }
}

void PlayScene_Controller::OkCheckMission() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!(tutorial && tutorial->isEnable()) && engine::Settings::GetInt("FirstExplore", 0) == 0 && m_isFirstExplore)
        StartTask(FirstJoyStickGuide());
    // An earlier sight tween is ended first, or two would drive the same radius.
    if (m_pClearBlackBackOutSeq) m_pClearBlackBackOutSeq.Kill();
    if (engine::GameObject* sight = m_pSight.Get()) {
        if (auto* light = sight->GetComponent<engine::Light2D>()) {
            m_pClearBlackBackOutSeq = engine::Tweens::RadiusTo(light, kSightRadius, kSightTime).OnComplete([this, light] {
                light->SetRadius(kSightRadius);
                m_pClearBlackBackOutSeq = engine::Tween();
            });
        }
    }
    RemainMonsterCheck();
    SetShown(m_pMissionList.Get(), false);
}

// ---- Progress rows ----

void PlayScene_Controller::CheckMissionProgress() {
    const std::shared_ptr<MissionManager::MissionData> mission = MissionManager::GetInst().GetCheckedMissionProgress();
    if (!mission) return;
    auto view = std::make_shared<MissionStateView>();
    view->m_pMData = mission;
    view->m_fViewTime = kMissionViewTime;
    view->m_bCompleted = mission->m_iProgress >= mission->m_iMissionRef;
    // The marks go on the mission before it is known whether a row is free; a view turned away is
    // kept in m_pMissionStateRVList.
    mission->m_bCheckedProg = true;
    if (view->m_bCompleted) mission->m_bCheckedComp = true;
    // SecondTick sets the BestDistance value each second, so its row is shown only on completion;
    // otherwise it could keep coming back.
    if (view->m_bCompleted || mission->m_eMissionType != MissionManager::MissionType::BestDistance)
        AddMissionStateView(view, true);
}

// Tries three places in turn: the row that already shows this mission type, then the next unused
// row, then the waiting queue when bReserv is set. The result tells whether a row shows the
// mission. View i of m_pMissionStateList belongs to table row i.
bool PlayScene_Controller::AddMissionStateView(const std::shared_ptr<MissionStateView>& pState, bool bReserv) {
    const std::vector<engine::GameObject*> rows = TableRows(m_pMissionStateTable.Get());
    const std::string text = MissionManager::GetInst().GetMissionProgressText(*pState->m_pMData);
    const auto pop = [](engine::GameObject* row) {
        engine::Transform* at = engine::Transform::Of(row);
        // The row may still be shrinking or popping; a second tween on its scale would work
        // against the first.
        engine::Tweens::Kill(at);
        engine::Tweens::ScaleTo(at, 1, kRowPop).SetEase(engine::Ease::OutElastic);
    };
    bool shown = false;
    for (std::size_t i = 0; i < m_pMissionStateList.size() && !shown; ++i) {
        const auto& view = m_pMissionStateList[i];
        if (view->m_pMData->m_eMissionType != pState->m_pMData->m_eMissionType) continue;
        // The row is already on its way out. Killing by id stops the sequence, and with it the
        // callback that would erase the view and clear m_pDeletingMSView. The pointer must
        // therefore be cleared here; left set, it would keep UpdateMissionStateView returning
        // early.
        if (view == m_pDeletingMSView) {
            engine::Tweens::KillById(kMissionStateTweenId);
            RefreshMissionStatePosition();
            m_pDeletingMSView = nullptr;
        }
        view->m_fViewTime = kMissionViewTime;
        if (i < rows.size()) {
            if (engine::UiLabel* label = LabelOf(rows[i])) label->SetPlainText(text);
            pop(rows[i]);
        }
        shown = true;
    }
    if (!shown && m_pMissionStateList.size() < rows.size()) {
        m_pMissionStateList.push_back(pState);
        // With two views already listed, the new one is the third and takes rows[2].
        engine::GameObject* row = rows[m_pMissionStateList.size() - 1];
        row->SetActive(true);
        if (engine::UiLabel* label = LabelOf(row)) label->SetPlainText(text);
        pop(row);
        shown = true;
    }
    if (!shown) {
        // Only a new view is queued. The retry from UpdateMissionStateView passes false, since
        // that view is still at the front and would otherwise be in the queue twice.
        if (bReserv) m_pMissionStateRVList.push_back(pState);
        return false;
    }
    // Reached only when a row shows the mission, so the banner of a waiting mission waits along
    // with it and is queued once.
    if (pState->m_bCompleted) {
        m_pMSCompleteLabelList.push_back(MissionManager::GetInst().GetMissionText(*pState->m_pMData) + " " +
                                         LanguageManager::GetInst().GetText("COMPLETE"));
    }
    return true;
}

void PlayScene_Controller::UpdateMissionStateView() {
    // One row leaves at a time. Until it is gone no other row ages and no waiting view is tried,
    // and this method takes no other row out, so the index i captured below stays right.
    if (m_pDeletingMSView) return;
    const std::vector<engine::GameObject*> rows = TableRows(m_pMissionStateTable.Get());
    for (std::size_t i = 0; i < m_pMissionStateList.size(); ++i) {
        const auto view = m_pMissionStateList[i];
        view->m_fViewTime -= engine::Time::DeltaTime();
        if (view->m_fViewTime > 0) continue;
        m_pDeletingMSView = view;
        engine::Sequence s = engine::Tweens::Sequence();
        if (i < rows.size()) s.Append(engine::Tweens::ScaleTo(engine::Transform::Of(rows[i]), 0, kRowShrink).SetEase(engine::Ease::OutQuad));
        s.AppendCallback([this, i] {
            const std::vector<engine::GameObject*> table = TableRows(m_pMissionStateTable.Get());
            // Each row below slides to the place of the one above it. With rows at -25, -75 and
            // -125 and i = 0, the second goes to -25 and the third to -75.
            for (std::size_t k = i + 1; k < table.size(); ++k) {
                const float y = engine::Transform::Of(table[k - 1])->LocalPosition().y;
                engine::Tweens::MoveLocalY(engine::Transform::Of(table[k]), y, kRowClose)
                    .SetEase(engine::Ease::OutQuad)
                    .SetId(kMissionStateTweenId);
            }
        });
        s.AppendInterval(kRowGone);
        s.AppendCallback([this, view] {
            const auto it = std::find(m_pMissionStateList.begin(), m_pMissionStateList.end(), view);
            if (it != m_pMissionStateList.end()) m_pMissionStateList.erase(it);
            // After the erase each later view belongs to one row higher. The refresh puts the rows
            // back in their own places and rewrites their labels to match.
            RefreshMissionStatePosition();
            m_pDeletingMSView = nullptr;
        });
        // The row moves carry the same id, so one KillById ends both them and this sequence.
        s.SetId(kMissionStateTweenId);
        // The callbacks use this, so the sequence is tied to the owner's life.
        s.SetLink(Owner());
        break;
    }
    // The front view leaves the queue only once a row has taken it, so waiting missions keep their
    // order.
    if (!m_pMissionStateRVList.empty() && AddMissionStateView(m_pMissionStateRVList.front(), false))
        m_pMissionStateRVList.pop_front();
}

void PlayScene_Controller::RefreshMissionStatePosition() {
    engine::GameObject* table = m_pMissionStateTable.Get();
    const std::vector<engine::GameObject*> rows = TableRows(table);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        engine::GameObject* row = rows[index];
        engine::Transform* at = engine::Transform::Of(row);
        engine::Tweens::Kill(at);
        row->SetActive(false);
        // A row that has left was shrunk to 0 and would stay invisible when used again.
        at->SetLocalScale(1);
        const float h = RowStep(row, table);
        const engine::Vector3 p = at->LocalPosition();
        // Row 0 is centred half a step below the top: with a step of 50 the rows are at -25, -75
        // and -125.
        at->SetLocalPosition({p.x, -h / 2 - h * static_cast<float>(index), p.z});
    }
    for (std::size_t k = 0; k < m_pMissionStateList.size() && k < rows.size(); ++k) {
        rows[k]->SetActive(true);
        if (engine::UiLabel* label = LabelOf(rows[k]))
            label->SetPlainText(MissionManager::GetInst().GetMissionProgressText(*m_pMissionStateList[k]->m_pMData));
    }
}

// ---- Completion banner ----

void PlayScene_Controller::UpdateMissionCompleteLabel() {
    if (m_bMissionCompAning || m_pMSCompleteLabelList.empty()) return;
    m_bMissionCompAning = true;
    const std::string text = m_pMSCompleteLabelList.front();
    m_pMSCompleteLabelList.pop_front();
    engine::GameObject* banner = m_pMissionCompleteLabel.Get();
    if (banner && !banner->Children().empty()) {
        if (engine::UiLabel* label = LabelOf(banner->Children().front())) label->SetPlainText(text);
    }
    engine::Sequence s = engine::Tweens::Sequence();
    if (banner) {
        engine::Transform* at = engine::Transform::Of(banner);
        // A banner takes 0.5 s down, 1 s hold, 0.5 s up and 0.5 s rest, so the next can start
        // after 2.5 s.
        s.Append(engine::Tweens::MoveLocalY(at, kBannerDown, kBannerMove).SetEase(engine::Ease::OutBounce))
            .AppendInterval(kBannerHold)
            .Append(engine::Tweens::MoveLocalY(at, kBannerUp, kBannerMove).SetEase(engine::Ease::OutBounce));
    } else {
        // Without a banner object the same 2 * 0.5 + 1 = 2 s pass, so the queue empties at the
        // same pace.
        s.AppendInterval(2 * kBannerMove + kBannerHold);
    }
    s.AppendInterval(kBannerRest).AppendCallback([this] { m_bMissionCompAning = false; });
    s.SetLink(Owner());
}
