/*
 * Checks that the GDPR notice shows until it is closed and, once "GDPR" is stored as 1, is gone
 * before its first drawing. PanelWatch counts the frames drawn with the panel, which catches a
 * single-frame flash that a look after the step would miss.
 */
#include "shell/GDPR.h"

#include <gtest/gtest.h>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/TestWorld.h"

using namespace cb;

namespace {

// Notes, at the drawing step of every frame, whether the notice panel is still there.
class PanelWatch : public EngineSystem {
public:
    using EngineSystem::EngineSystem;
    // The Ref turns false once the panel is destroyed, so the count stops by itself.
    Ref<GameObject> panel;
    int framesDrawnWithPanel = 0;
    void render() override {
        if (panel) ++framesDrawnWithPanel;
    }
};

PanelWatch& openNotice(TestWorld& world) {
    PanelWatch& watch = world.system<PanelWatch>();
    world.addScene("Gate", [&watch](World& w) {
        GameObject& panel = w.createObject("GDPR Panel");
        panel.addComponent<GDPR>();
        watch.panel = &panel;
    });
    world.openScene(0);
    return watch;
}

TEST(GDPR, StoredOneRemovesThePanelBeforeItIsDrawn) {
    TestWorld world;
    world.prefs().setInt("GDPR", 1);
    PanelWatch& watch = openNotice(world);
    world.step(3);
    EXPECT_EQ(watch.framesDrawnWithPanel, 0);
    EXPECT_EQ(world.find("GDPR Panel"), nullptr);
}

TEST(GDPR, PanelShowsUntilClosedAndClosingIsForGood) {
    // A missing entry and a stored 0 must both show the notice.
    for (const bool absent : {true, false}) {
        TestWorld world;
        if (!absent) world.prefs().setInt("GDPR", 0);
        PanelWatch& watch = openNotice(world);
        world.step(3);
        EXPECT_EQ(watch.framesDrawnWithPanel, 3);

        watch.panel->getComponent<GDPR>()->ClosePanel();
        EXPECT_EQ(world.prefs().getInt("GDPR"), 1);
        world.step();
        EXPECT_FALSE(watch.panel);

        // Reopening the scene builds a new panel and points the watch at it, so the empty Ref
        // below proves that the new panel removed itself.
        world.openScene(0);
        world.step();
        EXPECT_FALSE(watch.panel);
    }
}

} // namespace
