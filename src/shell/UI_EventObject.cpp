/*
 * Shows or hides a badge by its listed bonus events and writes the deciding event's value into a
 * label. The template callback fills the kinds and label paths, Awake turns the paths into labels,
 * and Init then registers the badge, calls SetActive and writes the text. SetActive can be called
 * again later to refresh visibility; it never touches the text.
 */
#include "shell/UI_EventObject.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiTemplates.h"
#include "model/MapManager.h"
#include "shell/SceneDialogHost.h"
#include "shell/UI_EventObject_ExploreTypeSelect.h"

namespace {

// A name's position is its BonusEventType value: layouts are read and TypeName answers by that
// index, so the order must follow the enum.
constexpr std::array<std::string_view, 7> kTypeNames = {"NONE",       "EXPLORE_EXP", "EXPLORE_GOLD", "PRODUCTION_COIN",
                                                        "FUEL_NORMAL", "FUEL_RARE",   "FUEL_UNIQUE"};

// Adds one to a run of decimal digits; true when it carried out of the first.
bool Increment(std::string& digits) {
    // Works from the last digit: "129" becomes "130" and stops there, while "99" becomes "00" and
    // returns true, leaving the caller to put the 1 in front.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// No path and an empty path differ: the first gives no label, the second the label on the owner
// itself. A child that is not found also gives none.
engine::WeakRef<engine::UiLabel> LabelAt(const engine::GameObject* owner, const std::optional<std::string>& path) {
    if (!owner || !path) return {};
    const engine::GameObject* object = path->empty() ? owner : owner->FindChild(*path);
    return object ? object->GetComponent<engine::UiLabel>() : nullptr;
}

template <class T>
void RegisterType(std::string_view name) {
    engine::UiTemplates::Register(name, [](engine::GameObject& object, const engine::UiTemplateFields& fields) {
        auto* badge = object.AddComponent<T>();
        for (const std::string& typeName : fields.Strings("eventTypes")) {
            const auto it = std::find(kTypeNames.begin(), kTypeNames.end(), typeName);
            if (it == kTypeNames.end()) {
                // An unknown kind ends the reading here: the component stays on the object with
                // the kinds read so far and without label paths.
                fields.Fail("unknown bonus event kind \"" + typeName + "\"");
                return;
            }
            badge->list_EventType.push_back(static_cast<BonusEventType>(it - kTypeNames.begin()));
        }
        if (fields.Has("meshText")) badge->meshTextPath = fields.String("meshText");
        if (fields.Has("lbText")) badge->lbTextPath = fields.String("lbText");
    });
}

}  // namespace

void UI_EventObject::RegisterTemplateTypes() {
    RegisterType<UI_EventObject>("UI_EventObject");
    RegisterType<UI_EventObject_ExploreTypeSelect>("UI_EventObject_ExploreTypeSelect");
}

std::string_view UI_EventObject::TypeName(BonusEventType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view();
}

std::string UI_EventObject::FormatValue(float value) {
    // The float's shortest decimal form, rounded to two decimals as decimal text.
    char buffer[64];
    // Rounding works on the shortest decimal text, not on the binary value, so 1.005 becomes 1.01
    // even though the nearest float lies slightly below it.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, written.ptr);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (fraction.size() > 2) {
        const bool up = fraction[2] >= '5';
        fraction.resize(2);
        if (up) {
            // Whole part and fraction are joined so that a carry can cross the point: 9.996 gives
            // "999", which turns to "000" with a carry, then "1000", split again into "10" and
            // "00".
            std::string digits = whole + fraction;
            if (Increment(digits)) digits.insert(digits.begin(), '1');
            whole = digits.substr(0, digits.size() - 2);
            fraction = digits.substr(digits.size() - 2);
        }
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // For a whole part of zeros alone the search returns npos and everything is erased, so 0.5 is
    // written as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    // Tested before the sign is added, so -0.001, which rounds to zero, gives an empty text and
    // not a lone "-".
    if (whole.empty() && fraction.empty()) return {};
    std::string result = negative ? "-" : "";
    result += whole;
    if (!fraction.empty()) result += std::localeconv()->decimal_point + fraction;
    return result;
}

void UI_EventObject::Awake() {
    // The labels must be found before Init, which is virtual and writes into them.
    meshText = LabelAt(Owner(), meshTextPath);
    lbText = LabelAt(Owner(), lbTextPath);
    Init();
}

void UI_EventObject::Register() { BonusEventManager::Instance()->AddEventObject(this); }

void UI_EventObject::Init() {
    Register();
    const auto event = SetActive();
    // Without a running event the object is already hidden by SetActive, and the label is left
    // alone.
    if (!event) return;
    const std::string value = FormatValue(event->value);
    switch (event->eventType) {
        case BonusEventType::EXPLORE_EXP:
        case BonusEventType::EXPLORE_GOLD:
            if (lbText) lbText->SetText(engine::Settings::GetInt("InGameUI", 1) == 1 ? "x " + value : value + " x");
            break;
        case BonusEventType::PRODUCTION_COIN:
            if (meshText) meshText->SetText(LanguageManager::GetInst().GetText("BONUS_EVENT_PRODUCTION", value));
            break;
        default: break;
    }
}

std::optional<BonusEventManager::EventItem> UI_EventObject::SetActive() {
    const BonusEventManager* events = BonusEventManager::Instance();
    std::optional<BonusEventManager::EventItem> found;
    for (const BonusEventType type : list_EventType) {
        found = events->FindEventItem(type);
        if (found) break;
    }
    // A tower run suppresses the event only while the Play scene's dialog host exists; elsewhere a
    // tower selection has no effect on the badge.
    if (found && SceneDialogHost::Find({SceneDialogHost::Scene::Play}) &&
        MapManager::GetInst().selectPlayType == MapManager::kPlayTower)
        found.reset();
    if (Owner()) Owner()->SetActive(found.has_value());
    return found;
}
