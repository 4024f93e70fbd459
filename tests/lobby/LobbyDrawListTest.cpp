// The lobby's frames drawn through the renderer's draw list (covered draws left out, fills cut and
// written straight into the canvas) against the same frames with each draw sent to SDL at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbySceneFixture.h"
#include "engine/core/FrameLoop.h"
#include "support/FramePixels.h"

namespace {

class LobbyDrawListTest : public LobbySceneFixture {
protected:
    // The frame now, drawn both ways (the listed one first, on the canvas of the frame before,
    // and saved as name): the pixels that differ.
    int DrawnBothWays(const std::string& name) {
        std::vector<engine::Color> pixels[2];
        for (const bool list : {true, false}) {
            m_renderer->SetDrawList(list);
            Screenshot(list ? name : "direct_" + name);
            if (list) m_counts = m_renderer->LastListCounts();
            pixels[list] = FramePixels(*m_renderer);
        }
        m_renderer->SetDrawList(true);
        return DifferingPixels(pixels[0], pixels[1]);
    }
    engine::HeadlessRenderer::ListCounts m_counts;  // of the listed frame
};

}  // namespace

TEST_F(LobbyDrawListTest, TheLobbyAndAPanelUnderADialogLookAsDrawnOneByOne) {
    LobbyScene_Controller* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    for (int i = 0; i < 90; ++i) engine::FrameLoop::Tick(1.0f / 60);  // figures out and walking
    EXPECT_EQ(DrawnBothWays("drawlist_lobby.png"), 0);
    EXPECT_GT(m_counts.skipped, 0u) << "the backdrop lies under the floors";
    EXPECT_GT(m_counts.banded, 0u) << "drawn whole, band by band";
    Screenshot("drawlist_lobby_before.png");
    engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_EQ(DrawnBothWays("drawlist_lobby_next.png"), 0);
    EXPECT_TRUE(m_counts.partial) << "the next frame drawn where it changed";
    lobby->OpenCitizenListPanel(true, 0);
    lobby->OpenOkPanel("Shelter", UI_Ok::State::Normal);
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Tick(1.0f / 60);
    EXPECT_EQ(DrawnBothWays("drawlist_panel_dialog.png"), 0);
    EXPECT_GT(m_counts.skipped, 0u);
}
