#pragma once
// An item box or a buff box lying on a stage: its kind, its id and how long it takes to open (set
// by the placer). Standing on it opens it: the explorer digs while the bar "Progress" (its child
// "Fill" filled) fills over the open time, shortened by a FocusStimulant buff (value percent, at
// most all of it); stepping off, starting another box or rescue, dying or reaching a door tile
// cancels the opening, and the next touch starts from 0. Once a frame of game time the opening
// runs, so a paused run holds it.
//
// Opened, an item box drops gold, rubies and its luck-adjusted item set and gives the stage's box
// experience (with OpenBoxExpPlusRate); a buff box drops its buff set and schedules its
// replacement. Then "open" plays, the effect ("Effect") hides, the solid child "Collider" is
// switched off and the figure fades out in 0.5 s and the box is deactivated.
//
// The root's collider is the trigger the explorer's "Character_Target" meets.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/PhysicsListener.h"

class Character;
namespace engine {
class GameObject;
class Skeleton;
}

class BoxObj : public engine::Cloneable<BoxObj>, public engine::PhysicsListener {
public:
    enum class Kind : std::int32_t { ItemBox = 0, BuffBox = 1 };

    static constexpr std::string_view kDigSound = "dh_farping_prog";
    static constexpr std::string_view kOpenSound = "etc-sound0017";
    static constexpr std::string_view kAllItemBoxes = "Achievement_10";
    static constexpr std::string_view kCursor = "SpriteTutorialCursor";
    static constexpr int kDigSource = 2;
    static constexpr int kTutorialStep = 1225;
    static constexpr float kFadeTime = 0.5f;

    void SetOpenTime(float seconds) { m_fOpenTime = seconds; }
    float GetOpenTime() const { return m_fOpenTime; }
    bool GetIsOpen() const { return m_isOpen; }
    bool IsOpening() const { return m_isOpenStart; }
    // The bar hidden, the opening ended, the digging sound stopped.
    void CloseBox();
    // The tutorial's pointing cursor over the box, and its removal.
    void SetCursor();
    void DeleteCursor();

    // The open time of one opening: less open time x clamp(focus / 100, 0, 1).
    static float RefreshOpenTime(float openTime, float focus);
    // An exp reward with a plus-rate buff's value: exp + the whole part of value / 100 x exp.
    static std::int32_t PlusRateExp(std::int32_t exp, float value);
    // The tutorial runs.
    static bool InTutorial();
    // Whether an opening or rescue may start: the tutorial, when it runs, is at its box step, and
    // the explorer is neither stunned nor dead.
    static bool CanDig(const Character& explorer);
    // The tutorial cursor of an object (SetCursor / DeleteCursor of boxes and citizens).
    static void AddCursor(engine::GameObject* owner);
    static void RemoveCursor(engine::GameObject* owner);
    // Turns off the circle collider of the child "Collider", when there is one.
    static void DisableSolidChild(engine::GameObject* owner);
    // The bar's child "Fill" filled to that share.
    static void FillProgress(engine::GameObject* bar, float fill);
    // After delay the figure's alpha from 1 to 0 in kFadeTime (linear), then the owner deactivated.
    static void FadeOutAfter(engine::GameObject* owner, engine::Skeleton* figure, float delay);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    Kind m_eKind = Kind::ItemBox;
    std::int32_t m_iBoxId = 0;
    float m_fOpenTime = 0;
    float m_fRefreshOpenTime = 0;
    float m_fOpenTimer = 0;
    bool m_isOpenStart = false;
    bool m_isOpen = false;
    engine::WeakRef<Character> m_pChar;
    engine::WeakRef<engine::GameObject> m_pProgress, m_pEffect;
    engine::WeakRef<engine::Skeleton> m_pSkeletonAnim;

protected:
    void Start() override;
    void Update() override;

private:
    void OpenBox();
    // Every item box of every stage of the run is open.
    bool AllItemBoxesOpen() const;
};
