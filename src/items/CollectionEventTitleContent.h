#pragma once
// A title row of the collection events panel: the text of its title key and the countdown of its
// event (the first event of the list with that title), "REMAIN_TIME" to a dated event's end or
// "MARKET_RENEW_TIME" to a cyclic one's next cycle. Its timer runs at once and then every second
// for the rest of the lobby scene, also while the panel is hidden: an ended dated event refreshes
// the panel each run; the first second of a new cycle settles the event's cycle
// (CollectionEventManager::CheckEventCycle) and refreshes the panel, as does a run that finds the
// cycle moved on while that second fell between two runs. So does the app coming back from the
// background, for a cyclic event.
//
// Named children: "Label_Title", "Label_RemainTime", "Label_RemainTimeValue".
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"
#include "model/CollectionEventManager.h"

namespace engine {
class UiLabel;
}

class CollectionEventPanel;

class CollectionEventTitleContent : public engine::Cloneable<CollectionEventTitleContent> {
public:
    using Event = CollectionEventManager::EventItem;

    // A cyclic event's cycle has ended: the time left is the whole cycle (the first second of a new
    // one), or the cycle now is no longer the event's (that second fell between two runs).
    static bool IsNewCycle(const Event& event, std::int32_t remain, std::int32_t now);

    // Takes the event's title, serial and end, writes the labels and starts the timers.
    void Init(CollectionEventPanel& panel, const Event& event);
    // One run of the timer.
    void Tick();
    // The app came back from the background.
    void OnResume();
    // The row's event in the manager, or null.
    Event* Data() const;

    engine::WeakRef<CollectionEventPanel> parent;
    engine::WeakRef<engine::UiLabel> lb_Title, lb_RemainTime, lb_RemainTimeValue;
    std::string title;
    std::int32_t endTime = 0;
    std::int32_t srl = 0;  // its event

private:
    void RefreshPanel() const;
    engine::TaskHandle m_timer, m_resume;
};
