#pragma once
// The badge of a running bonus event. It shows its object exactly while one of its event kinds
// runs (the first listed kind that runs decides; none during the tutorial, none in a tower run)
// and, when it is made, writes the deciding event's value: "x 1.5" into its label for run
// experience and gold ("1.5 x" when the stored setting "InGameUI" is 0), the text of
// "BONUS_EVENT_PRODUCTION" with the value into its text mesh for production. A badge made while
// none of its events runs keeps its layout's text. It registers with BonusEventManager, whose
// check shows or hides it every second, and leaves it when destroyed. Layouts place it as
//     {"type": "UI_EventObject", "eventTypes": ["EXPLORE_GOLD", "EXPLORE_EXP"], "lbText": "Value"}
// with "lbText" and "meshText" the path of a child's label ("" for the object's own, absent for
// none); "UI_EventObject_ExploreTypeSelect" takes the same fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiLabel.h"
#include "model/BonusEventManager.h"

class UI_EventObject : public engine::Cloneable<UI_EventObject>, public BonusEventManager::EventObject {
public:
    // Lets layouts name "UI_EventObject" and "UI_EventObject_ExploreTypeSelect".
    static void RegisterTemplateTypes();

    // Registers the badge and writes its text; runs when the badge's object wakes.
    virtual void Init();
    std::optional<BonusEventManager::EventItem> SetActive() override;

    // A value as "{0:#.##}" writes it: at most two decimals (halves away from zero), no trailing
    // zeros, no 0 before the decimal point, nothing at all for 0; the device's decimal point.
    static std::string FormatValue(float value);
    // The kind's name as the texts' keys spell it ("EXPLORE_GOLD").
    static std::string_view TypeName(BonusEventType type);

    std::vector<BonusEventType> list_EventType;  // in the layout's order
    engine::WeakRef<engine::UiLabel> meshText;   // from meshTextPath when the badge wakes
    engine::WeakRef<engine::UiLabel> lbText;     // from lbTextPath
    std::optional<std::string> meshTextPath;
    std::optional<std::string> lbTextPath;

protected:
    void Awake() override;
    void Register();
};
