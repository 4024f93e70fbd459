#pragma once
// A tile that turns see-through while something stands in it: its child 0's sprite takes alpha
// 0.7 with its first visitor and 1 again with its last. A stage change sets the count to 0 without
// touching the alpha.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

class PassTileObj : public engine::Cloneable<PassTileObj>, public engine::PhysicsListener {
public:
    static constexpr float kSeeThrough = 0.7f;

    void SetIncomeCount(int count) { m_iIncomeCount = count; }
    int GetIncomeCount() const { return m_iIncomeCount; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    int m_iIncomeCount = 0;

protected:
    void Start() override { m_iIncomeCount = 0; }

private:
    void SetAlpha(float alpha);
};
