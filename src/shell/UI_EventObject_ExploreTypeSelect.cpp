/*
 * Replaces the base badge's single value with one line for each running kind, in list order.
 * SetActive still decides visibility, and nothing is written when it finds no event.
 */
#include "shell/UI_EventObject_ExploreTypeSelect.h"

#include <string>

#include "data/LanguageManager.h"

void UI_EventObject_ExploreTypeSelect::Init() {
    Register();
    if (!SetActive()) return;
    const BonusEventManager* events = BonusEventManager::Instance();
    std::string text;
    bool first = true;
    for (const BonusEventType type : list_EventType) {
        const auto event = events->FindEventItem(type);
        if (!event) continue;
        // The break goes before each line but the first, so skipped kinds leave no blank lines.
        if (!first) text += '\n';
        first = false;
        text += LanguageManager::GetInst().GetText("BONUS_EVENT_" + std::string(TypeName(type)), FormatValue(event->value));
    }
    if (lbText) lbText->SetText(text);
}
