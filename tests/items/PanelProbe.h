#pragma once
// A panel's parts as a test reads and presses them, by child path under a root: a button clicked
// (it must be there and shown), whether a part is shown, a label's text ("?" without one).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

namespace panel_probe {

inline void Press(const engine::GameObject* root, std::string_view path) {
    const engine::GameObject* part = root ? root->FindChild(path) : nullptr;
    ASSERT_NE(part, nullptr) << path;
    ASSERT_TRUE(part->ActiveInHierarchy()) << path;
    part->GetComponent<engine::UiButton>()->Click();
}

inline bool Shown(const engine::GameObject* root, std::string_view path) {
    const engine::GameObject* part = root->FindChild(path);
    return part && part->ActiveSelf();
}

inline std::string Label(const engine::GameObject* root, std::string_view path) {
    const engine::GameObject* part = root->FindChild(path);
    const auto* label = part ? part->GetComponent<engine::UiLabel>() : nullptr;
    return label ? label->Text() : "?";
}

}  // namespace panel_probe
