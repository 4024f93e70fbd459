/*
 * Keeps a row's look in step with one buff: Init draws all of it, and later frames redraw the bar
 * alone. The buff is held weakly, so once it is gone the draw methods return early and the row
 * keeps its last look.
 */
#include "explore/PlayScene_BuffListContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"
#include "explore/HudFill.h"

void PlayScene_BuffListContent::Awake() { Bind(); }

void PlayScene_BuffListContent::Bind() {
    // Awake and Init both come here, so Init also works on a row that has not woken yet.
    if (m_pSlider) return;
    if (engine::GameObject* slider = Owner()->FindChild("Slider")) m_pSlider = slider->GetComponent<engine::UiProgressBar>();
}

void PlayScene_BuffListContent::Init(const std::shared_ptr<Buff>& buff) {
    Bind();
    m_pBuff = buff;
    const bool debuff = buff && buff->m_pBuffData && buff->m_pBuffData->m_isDebuff;
    if (auto* background = GetComponent<engine::UiSprite>()) background->SetSpriteName(debuff ? "ingame_item_bg_d" : "ingame_item_bg");
    ValueUpdate();
    SliderUpdate();
}

void PlayScene_BuffListContent::ValueUpdate() {
    const std::shared_ptr<Buff> buff = m_pBuff.lock();
    engine::UiProgressBar* bar = m_pSlider.Get();
    if (!buff || !bar) return;
    // With 3 spent of 12 the bar stands at a quarter.
    bar->SetValue(HudFill(buff->m_fNowConsumeValue, static_cast<float>(buff->m_iConsumeValue), 0));
}

void PlayScene_BuffListContent::SliderUpdate() {
    const std::shared_ptr<Buff> buff = m_pBuff.lock();
    engine::GameObject* icon = Owner()->FindChild("Sprite");
    auto* sprite = icon ? icon->GetComponent<engine::UiSprite>() : nullptr;
    if (!buff || !buff->m_pBuffData || !sprite) return;
    sprite->SetSpriteName("ingame_buff_item_" + buff->m_pBuffData->m_strResName);
}
