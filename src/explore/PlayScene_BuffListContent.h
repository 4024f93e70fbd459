#pragma once
// One row of the run HUD's buff list (template "UI/BuffListContent", component type
// "BuffListContent"): the buff it shows, its background sprite ("ingame_item_bg_d" for a debuff,
// else "ingame_item_bg"), the icon of child "Sprite" ("ingame_buff_item_" + resName) and the bar
// m_pSlider (child "Slider"), which fills as the buff is used up: spent / total, redrawn every
// frame; empty for an unlimited buff.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiProgressBar.h"
#include "explore/Buff.h"

class PlayScene_BuffListContent : public engine::Cloneable<PlayScene_BuffListContent> {
public:
    static constexpr std::string_view kTemplate = "BuffListContent";
    static constexpr std::string_view kType = "BuffListContent";

    void Init(const std::shared_ptr<Buff>& buff);
    // The bar.
    void ValueUpdate();
    // The icon.
    void SliderUpdate();
    Buff* GetBuff() const { return m_pBuff.lock().get(); }

    std::weak_ptr<Buff> m_pBuff;
    engine::WeakRef<engine::UiProgressBar> m_pSlider;

protected:
    void Awake() override;
    void Update() override { ValueUpdate(); }

private:
    void Bind();
};
