/*
 * Writes a buff's name, description and icon into the row's widgets; an empty id list leaves them
 * as they were.
 */
#include "battle/SkillInfoUI.h"

#include <string>

#include "citizens/SheetWidgets.h"
#include "data/LanguageManager.h"
#include "model/BuffManager.h"

using namespace sheetwidgets;

void SkillInfoUI::Init(const std::vector<std::int32_t>& ids) {
    const LanguageManager& texts = LanguageManager::GetInst();
    for (const std::int32_t id : ids) {
        Text(Owner(), "Name", texts.GetText("BUFF_NAME_" + std::to_string(id)));
        Text(Owner(), "Desc", texts.GetText("BUFF_EXPLAIN_" + std::to_string(id)));
        const BuffManager::buffData* buff = BuffManager::GetInst().GetBuffData(id);
        // Without a buff row the sprite name is just the bare prefix.
        Sprite(Owner(), "SkillImg/Icon", "ingame_buff_item_" + (buff ? buff->m_strResName : std::string()));
    }
}
