/*
 * Checks that a hit, in 3D or 2D, is matched by the exact name and tag of the object carrying the
 * collider, and that an empty hit matches nothing.
 */
#include "input/HitFilter.h"

#include <gtest/gtest.h>

#include "platform/engine/core/TestWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/BoxCollider2D.h"

namespace cb {
namespace {

TEST(HitFilter, TagsAndNamesMatchExactlyAndOnlyOnTheColliderObject) {
    TestWorld w;
    GameObject& parent = w.createObject("Crank");
    // The parent has a name and tag of its own, so a filter that searched up the hierarchy would
    // wrongly accept "Crank" or "Blend".
    parent.setTag("Blend");
    GameObject& child = w.createObject("desyPatel", &parent.transform());
    child.setTag("obj");
    RaycastHit hit{&child.addComponent<BoxCollider>()};
    RaycastHit2D hit2D{&child.addComponent<BoxCollider2D>()};

    EXPECT_TRUE(HitFilter::nameIs(hit, "desyPatel"));
    EXPECT_TRUE(HitFilter::tagIs(hit, "obj"));
    EXPECT_TRUE(HitFilter::nameIs(hit2D, "desyPatel"));
    EXPECT_TRUE(HitFilter::tagIs(hit2D, "obj"));
    for (const char* other : {"DesyPatel", "desypatel", "desyPatel ", "Crank"}) {
        EXPECT_FALSE(HitFilter::nameIs(hit, other)) << other;
        EXPECT_FALSE(HitFilter::nameIs(hit2D, other)) << other;
    }
    for (const char* other : {"Obj", "OBJ", "Blend"}) {
        EXPECT_FALSE(HitFilter::tagIs(hit, other)) << other;
        EXPECT_FALSE(HitFilter::tagIs(hit2D, other)) << other;
    }
    // A default hit has no collider, and so no object to ask; the answer must be false.
    EXPECT_FALSE(HitFilter::tagIs(RaycastHit{}, "obj"));
    EXPECT_FALSE(HitFilter::nameIs(RaycastHit2D{}, "desyPatel"));
}

} // namespace
} // namespace cb
