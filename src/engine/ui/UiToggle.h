#pragma once
// An on/off switch. A tap flips it; in a group (a number other than 0) turning one on turns the
// others of the group off, and a tap on the one that is on leaves it on unless the group may be
// left with none. Its check mark (a child, "Checkmark" unless set) shows exactly while it is on.
// Change handlers get the new value whenever it changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiPointerTarget.h"

namespace engine {

class GameObject;

class UiToggle final : public Cloneable<UiToggle>, public UiPointerTarget {
public:
    bool Value() const { return m_value; }
    // Sets the value; with notify the change handlers run when it changed.
    void SetValue(bool value, bool notify = true);
    int Group() const { return m_group; }
    void SetGroup(int group) { m_group = group; }
    bool OptionCanBeNone() const { return m_canBeNone; }
    void SetOptionCanBeNone(bool canBeNone) { m_canBeNone = canBeNone; }
    void SetCheckmarkPath(std::string path);
    GameObject* Checkmark() const;

    void SetOnChange(std::function<void(bool)> fn);
    void AddOnChange(std::function<void(bool)> fn);

    // The enabled, active toggle of a group that is on, or nullptr.
    static UiToggle* GetActiveToggle(int group);

    void OnPointerClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCheckmark() const;

    bool m_value = false;
    int m_group = 0;
    bool m_canBeNone = false;
    std::string m_checkmarkPath = "Checkmark";
    std::vector<std::function<void(bool)>> m_onChange;
};

}  // namespace engine
