// Every toy of the catalog has its own picture on its tile: an icon painted once for the
// process, unlike every other toy's, and shown on the tile and the preview page; a toy
// without one keeps the plain bubble.
#include "scenes/ToyIcon.h"

#include <gtest/gtest.h>

#include "assets/art/ArtCache.h"
#include "assets/art/SpriteKit.h"
#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "scenes/ShellUi.h"
#include "scenes/ToyBox.h"
#include "scenes/ToyCatalog.h"
#include "shell/UISelection.h"
#include "sound/SoundLibraries.h"
#include "sound/SoundManager.h"

namespace cb {
namespace {

// How far apart two pictures of one size are: the mean difference of their premultiplied
// colours, 0 for the same picture, 1 for opaque white against nothing.
float difference(const Image& a, const Image& b) {
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) + std::abs(p.b * p.a - q.b * q.a) +
                   std::abs(p.a - q.a);
        }
    return float(sum / (4.0 * a.width() * a.height()));
}

float coverage(const Image& image) {
    double covered = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) covered += image.pixel(x, y).a;
    return float(covered / (image.width() * image.height()));
}

std::shared_ptr<const Image> iconOf(const MenuEntry& toy) { return toyIcon(toy.scene, toy.icon, toy.color)->image; }

TEST(ToyIcon, EveryToyHasAPictureThatFillsItsTile) {
    for (const MenuEntry& toy : toyCatalog()) {
        SCOPED_TRACE(toy.scene);
        ASSERT_NE(toy.icon, nullptr) << "no icon";
        const auto image = iconOf(toy);
        ASSERT_EQ(image->width(), kToyIconSide);
        ASSERT_EQ(image->height(), kToyIconSide);
        const float covered = coverage(*image);
        EXPECT_GT(covered, 0.12f) << "too little to read at tile size";
        EXPECT_LT(covered, 0.95f) << "a filled square, not a shape";
    }
}

TEST(ToyIcon, NoTwoToysShareAPicture) {
    const std::vector<MenuEntry>& toys = toyCatalog();
    std::vector<std::shared_ptr<const Image>> images;
    for (const MenuEntry& toy : toys) images.push_back(iconOf(toy));
    for (size_t i = 0; i < toys.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(difference(*images[i], *images[j]), 0.04f) << toys[i].scene << " looks like " << toys[j].scene;
}

TEST(ToyIcon, IsPaintedOnceAndSharedAfterwards) {
    const MenuEntry& toy = toyCatalog().front();
    const SpritePtr first = toyIcon(toy.scene, toy.icon, toy.color);
    const size_t painted = ArtCache::made();
    EXPECT_EQ(toyIcon(toy.scene, toy.icon, toy.color)->image, first->image);
    EXPECT_EQ(ArtCache::made(), painted);
}

// The pictures under a toy box of two toys, the first with an icon and the second without.
TEST(ToyIcon, TilesAndPagesShowTheIconAndAToyWithoutOneKeepsTheBubble) {
    TestWorld world;
    const MenuEntry& withIcon = toyCatalog().front();
    const MenuEntry plain{"Plain", "Plain", "A toy", Color::fromHex(0x8fa0f7), {}};
    world.buildScope([&] {
        GameObject& canvas = shellui::screen(world, "Canvas");
        UISelection& selection = canvas.addComponent<UISelection>();
        GameObject& preview = ui::UiFactory::element("Preview", canvas).gameObject();
        SoundManager& taps = addSoundManager(world, {"pop"}, &world.createObject("Sounds").transform());
        addToyBox(canvas, preview, selection, {withIcon, plain}, taps);
    });
    world.step();
    const auto artUnder = [&](const std::string& holder, const char* path) -> std::shared_ptr<const Image> {
        GameObject* parent = world.find(holder);
        if (!parent) return nullptr;
        Transform* art = parent->transform().find(path);
        return art ? art->gameObject().getComponent<ui::Image>()->sprite->image : nullptr;
    };
    const auto icon = iconOf(withIcon);
    EXPECT_EQ(artUnder(withIcon.title + " Button", "Card/Art"), icon) << "the tile";
    EXPECT_EQ(artUnder(withIcon.title + " Chosen", "Art"), icon) << "the chosen tile";
    EXPECT_EQ(artUnder(withIcon.title + " Panel", "Art"), icon) << "the preview page";
    const auto bubble = artUnder("Plain Button", "Card/Art");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble, icon);
    EXPECT_EQ(bubble, SpriteKit::bubble(192, plain.color).image) << "a toy without an icon keeps the bubble";
}

} // namespace
} // namespace cb
