#pragma once
// A citizen or mutant lying on a stage to be rescued: the generated character it carries and how
// long its rescue takes (set by the placer). Its figure shows the citizen ("PeopleSkeleton") or
// the mutant ("MutationSkeleton") by the character's grade, mirrored half of the time and dressed
// with a sad face.
//
// Standing by it rescues it as a box opens (BoxObj), without any buff shortening it: the bar
// "Progress" fills over the rescue time; leaving, opening a box, rescuing another, dying or a
// door tile breaks it off. Rescued, it smiles and plays "rescue", joins the explorer's party, gives
// the stage's rescue experience (with RescueExpPlusRate) and, with RescueHpPlusRate and
// RescueRpPlusRate, that share of the explorer's maximum HP and RP; then it fades out and is
// deactivated.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/PhysicsListener.h"
#include "model/CharacterManager.h"

class Character;
namespace engine {
class GameObject;
class Skeleton;
}

class CharacterObj : public engine::Cloneable<CharacterObj>, public engine::PhysicsListener {
public:
    static constexpr std::int32_t kMutantGrade = 1;
    static constexpr std::int32_t kCitizenGrade = 2;
    static constexpr std::string_view kSmileSlot = "smile";

    // Keeps the character and shows the figure of its grade.
    void SetCharacter(std::shared_ptr<CharacterManager::TempCharacterOwn> character);
    void SetRescueTime(float seconds) { m_fRescueTime = seconds; }
    float GetRescueTime() const { return m_fRescueTime; }
    bool GetIsRescue() const { return m_isRescue; }
    bool IsRescuing() const { return m_isRescueStart; }
    // The bar hidden, the rescue ended, the digging sound stopped.
    void RescueOut();
    void SetCursor();
    void DeleteCursor();

    // Points after a rescue with a plus-rate buff: min(max, points + max x value / 100).
    static float RescuePoints(float points, float max, float value);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    std::shared_ptr<CharacterManager::TempCharacterOwn> m_pTempCharacterOwn;
    float m_fRescueTime = 0;
    float m_fRescueTimer = 0;
    bool m_isRescueStart = false;
    bool m_isRescue = false;
    engine::WeakRef<Character> m_pChar;
    engine::WeakRef<engine::Skeleton> m_pMutationSkeleton, m_pPeopleSkeleton, m_pSkeletonAnim;
    engine::WeakRef<engine::GameObject> m_pProgress, m_pEffect, m_pHelp;

protected:
    void Start() override;
    void Update() override;

private:
    void RescueMutation();
    void SetProgress(float fill);
    bool IsMutant() const;
};
