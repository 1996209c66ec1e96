/*
 * Exercises a material as a set of named properties with an instance copy and a render queue.
 * Nothing is drawn, so what is checked is only what the setters store and the getters report back.
 */
#include "platform/engine/render/Material.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

// The instance starts from the shared values, and changes to its colour, a custom float and its
// transparency must not reach back into the shared material.
TEST(Material, InstanceIsIndependentOfTheSharedMaterial) {
    Material shared("Soap");
    shared.setColor(Color(1, 0, 0, 1));
    shared.setFloat("_Custom", 3.0f);
    auto instance = shared.instantiate();
    instance->setColor("_Color", Color(0, 1, 0, 1));
    instance->setFloat("_Custom", 4.0f);
    instance->setTransparent(true);
    EXPECT_EQ(instance->name, "Soap (Instance)");
    EXPECT_EQ(shared.color(), Color(1, 0, 0, 1));
    EXPECT_EQ(shared.getFloat("_Custom"), 3.0f);
    EXPECT_FALSE(shared.transparent());
    EXPECT_EQ(instance->getColor("_Color"), Color(0, 1, 0, 1));
    EXPECT_TRUE(instance->transparent());
}

TEST(Material, NamedPropertiesReadBackAndUnknownOnesHaveDefaults) {
    Material m;
    EXPECT_EQ(m.getColor("_Tint"), Color(1, 1, 1, 1));
    EXPECT_EQ(m.getFloat("_Amount"), 0.0f);
    EXPECT_FALSE(m.hasProperty("_Tint"));
    // Setting the same name twice replaces the value, so the later colour is the one read back.
    m.setColor("_Tint", Color(0.2f, 0.3f, 0.4f, 1));
    m.setColor("_Tint", Color(0.5f, 0.3f, 0.4f, 1));
    EXPECT_EQ(m.getColor("_Tint"), Color(0.5f, 0.3f, 0.4f, 1));
    EXPECT_TRUE(m.hasProperty("_Tint"));
    // This one was never set: built-in properties exist from the start.
    EXPECT_TRUE(m.hasProperty("_Color"));
    // Built-in shader properties are kept in their 0..1 range.
    m.setFloat("_Glossiness", 2.0f);
    EXPECT_EQ(m.glossiness(), 1.0f);
    m.setFloat("_Rim", 0.25f);
    EXPECT_EQ(m.getFloat("_Rim"), 0.25f);
}

TEST(Material, QueueDecidesTransparency) {
    Material m;
    // The boundary value itself still counts as opaque, and transparency begins one above it.
    m.renderQueue = RenderQueue::LastOpaque;
    EXPECT_FALSE(m.transparent());
    m.renderQueue = RenderQueue::LastOpaque + 1;
    EXPECT_TRUE(m.transparent());
}

} // namespace
} // namespace cb
