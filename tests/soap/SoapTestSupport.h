/*
 * Builds the object tree a ShopManager expects and hands back pointers to the parts tests look at.
 * addShop runs no frame itself: the caller stores its preferences first, calls it, and then steps
 * the world.
 */
#pragma once
// Small soap-game fixtures: a coin owner and a knife shop of n knives, built the way scene
// data wires them, without the rest of the game.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "soap/GameController.h"
#include "soap/KnifeButton.h"
#include "soap/ShopManager.h"
#include "tests/sound/SoundTestSupport.h"

namespace soaptest {

inline cb::AudioSource& addSound(cb::World& world, const std::string& name) {
    // The source's object and its clip share the name, so a test can recognise the sound in the
    // list from takePlayed, as with "+tick".
    cb::AudioSource& source = world.createObject(name).addComponent<cb::AudioSource>();
    source.setClip(soundtest::clip(name, 0.2));
    return source;
}

using soundtest::takePlayed;

inline GameController& addController(cb::World& world) {
    return world.createObject("GameController").addComponent<GameController>();
}

// Does not own anything: the pointers are valid only as long as the world that made the objects.
struct Shop {
    GameController* controller = nullptr;
    ShopManager* shop = nullptr;
    cb::GameObject* showcase = nullptr;
    cb::GameObject* inGame = nullptr;
};

// A shop panel of `knives` knives, active (opened) unless told otherwise.
inline Shop addShop(cb::World& world, int knives, bool open = true) {
    Shop s;
    world.buildScope([&] {
        s.controller = &addController(world);
        cb::GameObject& panel = world.createObject("Shop");
        // Set before the manager is added, so with open false the manager joins a panel that is
        // already inactive.
        panel.setActive(open);
        s.shop = &panel.addComponent<ShopManager>();
        s.shop->gameController = s.controller;
        // Linked both ways: the controller opens the shop, and the shop reports back to the
        // controller.
        s.controller->shopManager = s.shop;
        cb::GameObject& buttons = world.createObject("Buttons", &panel.transform());
        s.showcase = &world.createObject("Showcase", &panel.transform());
        s.inGame = &world.createObject("Knives");
        // A knife is identified by its position alone. Button, showcase model, in-game model and
        // sprite are therefore added in the same round, so index 2 means the same knife in all
        // four places.
        for (int i = 0; i < knives; ++i) {
            cb::GameObject& b = world.createObject("Knife" + std::to_string(i), &buttons.transform());
            b.addComponent<cb::ui::Button>();
            KnifeButton& knifeButton = b.addComponent<KnifeButton>();
            knifeButton.contour = &world.createObject("Contour", &b.transform()).addComponent<cb::ui::Image>();
            knifeButton.knifeImage = &world.createObject("Picture", &b.transform()).addComponent<cb::ui::Image>();
            knifeButton.lockIcon = &world.createObject("Lock", &b.transform());
            world.createObject("Model" + std::to_string(i), &s.showcase->transform());
            // Has the same name as the knife's button, so look it up through its parent and not by
            // name.
            world.createObject("Knife" + std::to_string(i), &s.inGame->transform());
            s.shop->knifeSprites.push_back(std::make_shared<cb::Sprite>());
        }
        s.shop->buttonsParent = &buttons.transform();
        s.shop->rotatingKnifeParent = &s.showcase->transform();
        s.shop->knifeParent = &s.inGame->transform();
        s.shop->unlockRandomButton = &world.createObject("Unlock", &panel.transform()).addComponent<cb::ui::Button>();
        // The clip names "tick" and "unlock" are what tests see for a hop or selection and for a
        // won knife; renaming them breaks the checks on played sounds.
        s.shop->randomSound = &addSound(world, "tick");
        s.shop->unlockedKnifeSound = &addSound(world, "unlock");
    });
    return s;
}

} // namespace soaptest
