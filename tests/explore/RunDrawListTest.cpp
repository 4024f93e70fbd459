// A run stage with its monsters, its sight circle and its HUD drawn through the renderer's draw
// list against the same frame with each draw sent to SDL at once: every pixel the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "explore/PopulatedRunFixture.h"
#include "support/FramePixels.h"

namespace {

class RunDrawListTest : public PopulatedRunFixture {};

}  // namespace

TEST_F(RunDrawListTest, AStageWithMonstersLooksAsDrawnOneByOne) {
    AddMonster(920, {.standBy = Monster::StandByMove::FreeMove, .range = 30, .stop = 60,
                     .after = Monster::DetectionAfterMove::Trace, .speed = 60, .hp = 10, .damage = 0});
    PlayScene_Controller* run = RunSeeded(12);
    ASSERT_NE(run, nullptr);
    const engine::Vector3 at = engine::Transform::Of(run->m_pChar->Owner())->Position();
    for (int i = 0; i < 8; ++i) Spawn(run, 920, {at.x + static_cast<float>(i % 4) - 1.5f, at.y + (i < 4 ? 2.0f : -2.0f)});
    run->SetStart(true);
    Steps(20);
    // The stage under its mission panel and HUD, then the world alone around the explorer.
    for (const bool world : {false, true}) {
        std::vector<engine::Color> pixels[2];
        for (const bool list : {true, false}) {
            m_renderer->SetDrawList(list);
            const std::string name = std::string(list ? "" : "direct_") + (world ? "drawlist_run_world.png" : "drawlist_run.png");
            world ? DrawRun(*run, name) : SaveScreen(name);
            pixels[list] = FramePixels(*m_renderer);
        }
        m_renderer->SetDrawList(true);
        EXPECT_EQ(DifferingPixels(pixels[0], pixels[1]), 0) << (world ? "world" : "stage");
    }
}
