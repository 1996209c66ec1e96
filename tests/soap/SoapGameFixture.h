/*
 * Gives level and reward tests a wired scene in which they can read labels and count spawned
 * soaps. A test first writes the preferences it wants, then calls build, and from then on uses the
 * pointers the fixture keeps. The controller refers to the soap manager, and the manager and panel
 * refer back to the controller, so the three work together as in a game.
 */
#pragma once
// A soap game without the cutting: the controller with its coin counter, level label and
// game screen, a soap manager whose templates are plain named objects, and the
// level-complete panel with its fill ball and buttons.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/prefs/PrefsStore.h"
#include "soap/GameController.h"
#include "soap/LevelComplete.h"
#include "soap/SoapManager.h"

namespace soaptest {

class SoapGame : public ::testing::Test {
protected:
    cb::TestWorld world{cb::WorldOptions{{540, 960}, 7, "", true}, 1.0 / 60.0};
    // These point to objects the world owns and stay null until build has run.
    GameController* controller = nullptr;
    SoapManager* soaps = nullptr;
    LevelComplete* panel = nullptr;
    cb::ui::Text* coins = nullptr;
    cb::ui::Text* level = nullptr;
    cb::ui::Text* percent = nullptr;
    cb::ui::Image* ball = nullptr;
    cb::ui::CanvasGroup* game = nullptr;
    cb::GameObject* nextButton = nullptr;
    cb::GameObject* videoButton = nullptr;
    // Goes up each time a template's builder runs, so a test can tell a newly spawned soap from
    // one that was already there.
    int templatesSpawned = 0;

    // Builds the scene; prefs written before it are what "a previous run" stored.
    void build(int templates = 9) {
        world.buildScope([&] {
            auto& ctrl = world.createObject("GameController");
            controller = &ctrl.addComponent<GameController>();
            coins = &world.createObject("Coins", &ctrl.transform()).addComponent<cb::ui::Text>();
            level = &world.createObject("Level", &ctrl.transform()).addComponent<cb::ui::Text>();
            game = &world.createObject("GAME", &ctrl.transform()).addComponent<cb::ui::CanvasGroup>();
            controller->coinsText = coins;
            controller->levelText = level;
            controller->GAME = game;
            // The builder is empty: a present can be created, but nothing is put into it.
            controller->presentStuff = {"Present", [](cb::GameObject&) {}};

            auto& manager = world.createObject("SoapManager");
            soaps = &manager.addComponent<SoapManager>();
            soaps->gameController = controller;
            // Templates are named Soap0, Soap1 and so on, which lets a test recognise the chosen
            // one by name. The builder captures the fixture, because the counter lives there.
            for (int i = 0; i < templates; ++i)
                soaps->soapTemplates.push_back({"Soap" + std::to_string(i), [this](cb::GameObject&) { ++templatesSpawned; }});
            controller->soapManager = soaps;

            auto& panelObject = world.createObject("LevelComplete");
            panel = &panelObject.addComponent<LevelComplete>();
            ball = &world.createObject("Ball", &panelObject.transform()).addComponent<cb::ui::Image>();
            percent = &world.createObject("Percent", &panelObject.transform()).addComponent<cb::ui::Text>();
            nextButton = &world.createObject("Next", &panelObject.transform());
            videoButton = &world.createObject("Video", &panelObject.transform());
            panel->gameController = controller;
            panel->ballFill = ball;
            panel->fillPercentText = percent;
            panel->nextButton = *nextButton;
            panel->videoBtn = *videoButton;
        });
        // One frame runs only after all references are set, so the components' first update finds
        // them in place.
        world.step();
    }

    // The manager's first child counts as the soap on the table; null means that it has no
    // children.
    cb::GameObject* currentSoap() const {
        return soaps->transform().childCount() ? &soaps->transform().child(0)->gameObject() : nullptr;
    }
};

} // namespace soaptest
