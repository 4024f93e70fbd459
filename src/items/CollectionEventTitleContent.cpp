/*
 * Runs the countdown of one title row and tells the panel when its event ends or starts a new
 * cycle. Init stores the event's serial and starts two repeating tasks, one for the clock and one
 * that watches for the app's return. Both look the event up in the manager at each use and do
 * nothing if it is gone. Changes go to the manager first and to the panel second, since the panel
 * redraws from the manager.
 */
#include "items/CollectionEventTitleContent.h"

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "data/SubUtill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UiLabel.h"
#include "items/CollectionEventPanel.h"

using namespace sheetwidgets;

namespace {

std::string Txt(std::string_view key) { return LanguageManager::GetInst().GetText(key); }

}  // namespace

// The panel, serial, end time and labels must all be set before the first Tick, which reads them
// and may refresh the panel at once.
void CollectionEventTitleContent::Init(CollectionEventPanel& panel, const Event& event) {
    parent = &panel;
    title = event.title;
    endTime = event.endTime;
    srl = event.srl;
    const engine::GameObject* row = Owner();
    lb_Title = PartOf<engine::UiLabel>(row, "Label_Title");
    lb_RemainTime = PartOf<engine::UiLabel>(row, "Label_RemainTime");
    lb_RemainTimeValue = PartOf<engine::UiLabel>(row, "Label_RemainTimeValue");
    if (engine::UiLabel* label = lb_Title.Get()) label->SetText(Txt(title));
    if (engine::UiLabel* label = lb_RemainTime.Get()) label->SetText(Txt(event.IsCyclic() ? "MARKET_RENEW_TIME" : "REMAIN_TIME"));
    // Its first run now, then each second; the background's return is looked for every frame.
    Tick();
    m_timer = engine::Tasks::Repeat(Owner(), 1, 1, [this] { Tick(); });
    m_resume = engine::Tasks::Repeat(Owner(), 0, 0, [this] {
        if (engine::Input::Resumed()) OnResume();
    });
}

// For a cyclic event endTime is the length of a cycle, not a moment. With startTime 1000, endTime
// 60 and eventCycle 2, now = 1185 gives 185 / 60 = 3 in whole numbers, which differs from 2, so a
// new cycle has begun even if the run with remain = 60 was missed.
bool CollectionEventTitleContent::IsNewCycle(const Event& event, std::int32_t remain, std::int32_t now) {
    if (!event.IsCyclic()) return false;
    return remain >= event.endTime || (now - event.startTime) / event.endTime != event.eventCycle;
}

CollectionEventTitleContent::Event* CollectionEventTitleContent::Data() const {
    return CollectionEventManager::Instance().FindEvent(srl);
}

void CollectionEventTitleContent::RefreshPanel() const {
    if (CollectionEventPanel* panel = parent.Get()) panel->Refersh();
}

void CollectionEventTitleContent::Tick() {
    Event* event = Data();
    if (!event) return;
    engine::UiLabel* value = lb_RemainTimeValue.Get();
    const std::int32_t now = SubUtill::GetServerTime();
    if (!event->IsCyclic()) {
        if (now < endTime) {
            if (value) value->SetText(SubUtill::GetStringTimeBySecond(endTime - now));
        } else {
            RefreshPanel();
        }
        return;
    }
    const std::int32_t remain = CollectionEventManager::CheckEventCycleRemain(*event);
    if (value) value->SetText(SubUtill::GetStringTimeBySecond(remain));
    // Within a cycle the run ends here, so the panel is not redrawn every second.
    if (!IsNewCycle(*event, remain, now)) return;
    CollectionEventManager::Instance().CheckEventCycle(*event, event->eventCycle, event->currentCount);
    RefreshPanel();
}

// Settles the cycle without asking IsNewCycle first. A dated event needs nothing here, because
// Tick compares its end with the server time anyway.
void CollectionEventTitleContent::OnResume() {
    Event* event = Data();
    if (!event || !event->IsCyclic()) return;
    CollectionEventManager::Instance().CheckEventCycle(*event, event->eventCycle, event->currentCount);
    RefreshPanel();
}
