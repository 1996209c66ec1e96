/*
 * Keeps the menu's content as two fixed tables, one of toys and one of hub tiles, and offers a
 * filter that drops entries whose scene a given world does not have. Each row ties a scene name to
 * its texts, its colour, the function that builds the scene and, for the toys, a function that
 * paints the icon. The tables are shared and constant, while the filter hands back its own copy. A
 * new toy therefore needs its scene and icon headers included above and one row below.
 */
#include "scenes/ToyCatalog.h"

#include "platform/engine/core/World.h"
#include "scenes/BubbleWrapScene.h"
#include "scenes/ButtonBoardScene.h"
#include "scenes/ChalkboardScene.h"
#include "scenes/CrankGearsScene.h"
#include "scenes/CupTossScene.h"
#include "scenes/DiamondPressScene.h"
#include "scenes/DrawToyIcons.h"
#include "scenes/FidgetBoardScene.h"
#include "scenes/FidgetSpinnerScene.h"
#include "scenes/FlowerScene.h"
#include "scenes/GrimeCleaningScene.h"
#include "scenes/HammerNailsScene.h"
#include "scenes/HoleShotScene.h"
#include "scenes/MemoryTilesScene.h"
#include "scenes/NailPaintingScene.h"
#include "scenes/NumberSlideScene.h"
#include "scenes/NutBoltScene.h"
#include "scenes/PeaPodScene.h"
#include "scenes/PencilSketchScene.h"
#include "scenes/PlayToyIcons.h"
#include "scenes/PopitScene.h"
#include "scenes/PressToyIcons.h"
#include "scenes/SandDrawingScene.h"
#include "scenes/ShuffleboardScene.h"
#include "scenes/SilverBallsScene.h"
#include "scenes/SimpleDimpleScene.h"
#include "scenes/SoapCuttingScene.h"
#include "scenes/SpinToyIcons.h"
#include "scenes/SwipeSpinScene.h"
#include "scenes/TileToyIcons.h"
#include "scenes/TwoSidedPopitScene.h"
#include "scenes/WoodBlocksScene.h"

namespace cb {

// Copies the entries the world has, in their given order, and leaves the input untouched. An empty
// input, or one with no matching scene, gives an empty list.
std::vector<MenuEntry> inBuild(const World& world, const std::vector<MenuEntry>& entries) {
    std::vector<MenuEntry> found;
    // A negative index means the world has no such scene, while 0 is a valid index and is kept.
    // Dropping an entry moves the later ones up: without the second of three, the third gets
    // position 1. addToyBox uses those positions as selection indices, so a list has to be
    // filtered before it goes there, not after.
    for (const MenuEntry& entry : entries)
        if (world.sceneIndex(entry.scene) >= 0) found.push_back(entry);
    return found;
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The scene name is more than a label: inBuild looks it up in the world, and the toy
// box passes it to toyIcon and to the selection's buttons, so a spelling that differs from the
// world's makes the toy drop out of the filtered list without an error.
const std::vector<MenuEntry>& toyCatalog() {
    // Fields are matched by position and the first three are all text, so swapping a title and a
    // description still compiles. The colour is also the face of the chosen tile and is handed to
    // the icon's painter. Titles should be made of short words: on a 280 tile the name is 260 wide
    // with 96% of it usable, so a word wider than 249.6 at size 42 shrinks the whole name.
    static const std::vector<MenuEntry> toys = {
        // One line per toy: scene name, title, one-line description, tile colour, builder, icon.
        {"Popit", "Pop it", "Press every bubble flat, then watch them spring back.", Color::fromHex(0xf29bc0),
         buildPopitScene, paintPopitIcon},
        {"SimpleDimple", "Simple dimple", "Press the silicone dimples down, one finger or ten.",
         Color::fromHex(0xffb35c), buildSimpleDimpleScene, paintSimpleDimpleIcon},
        {"TwoSidedPopit", "Two-sided pop it", "Press one face flat and the board turns over.", Color::fromHex(0x9d8cf2),
         buildTwoSidedPopitScene, paintTwoSidedPopitIcon},
        {"BubbleWrap", "Bubble wrap", "Burst a whole sheet, lift your finger for a fresh one.", Color::fromHex(0x4fb3ff),
         buildBubbleWrapScene, paintBubbleWrapIcon},
        {"PeaPod", "Pea pod", "Squeeze every pea; the empty pod slides away.", Color::fromHex(0x7cc94a), buildPeaPodScene, paintPeaPodIcon},
        {"Flower", "Daisy", "Pluck the petals one by one; a fresh daisy blooms.", Color::fromHex(0xffd93d), buildFlowerScene, paintFlowerIcon},
        {"FidgetSpinner", "Fidget spinner", "Swipe it into a humming blur, then stop it dead.", Color::fromHex(0x4fb3ff), buildFidgetSpinnerScene, paintFidgetSpinnerIcon},
        {"CrankGears", "Crank and gears", "Turn the crank and fling the gears into a spin.", Color::fromHex(0xff9f43), buildCrankGearsScene, paintCrankGearsIcon},
        {"SwipeSpin", "Swipe spinners", "Flick a pinwheel, a turnstile and a roller round.", Color::fromHex(0x4cd991), buildSwipeSpinScene, paintSwipeSpinIcon},
        {"NutBolt", "Nut and bolt", "Circle a handle to wind the nut along.", Color::fromHex(0xb8bfc9), buildNutBoltScene, paintNutBoltIcon},
        {"HammerNails", "Hammer and nails", "Swing a heavy hammer and drive every nail flush.", Color::fromHex(0xc98f5a), buildHammerNailsScene, paintHammerNailsIcon},
        {"DiamondPress", "Diamond press", "Drop a heap of gems, then crush them under the press.", Color::fromHex(0x4fb3ff),
         buildDiamondPressScene, paintDiamondPressIcon},
        {"HoleShot", "Hole shot", "Drag back, let go, and roll the ball into the hole.", Color::fromHex(0x3f9e78),
         buildHoleShotScene, paintHoleShotIcon},
        {"CupToss", "Cup toss", "Flick the ball up into the cup for a round of applause.", Color::fromHex(0xff7a8a),
         buildCupTossScene, paintCupTossIcon},
        {"SilverBalls", "Silver balls", "Pick up the steel balls, fling them and hear them click.", Color::fromHex(0xb8bfc9),
         buildSilverBallsScene, paintSilverBallsIcon},
        {"WoodBlocks", "Wooden blocks", "Pick up the toy blocks, stack them and knock them down.", Color::fromHex(0xd9a766),
         buildWoodBlocksScene, paintWoodBlocksIcon},
        {"Shuffleboard", "Shuffleboard", "Slide the weighted pucks along the waxed board.", Color::fromHex(0xe6c99a),
         buildShuffleboardScene, paintShuffleboardIcon},
        {"MemoryTiles", "Memory tiles", "Turn the tiles over two at a time and find every pair.",
         Color::fromHex(0x6fb7c4), buildMemoryTilesScene, paintMemoryTilesIcon},
        {"NumberSlide", "Number slide", "Slide the wooden tiles back into order, one knock at a time.",
         Color::fromHex(0xd9a766), buildNumberSlideScene, paintNumberSlideIcon},
        {"SandDrawing", "Sand drawing", "Draw in smooth wet sand; a wave washes it clean.", Color::fromHex(0xe6c99a),
         buildSandDrawingScene, paintSandDrawingIcon},
        {"GrimeCleaning", "Grime cleaning", "Scrub the grimy panel until it shines.", Color::fromHex(0x2f9c95),
         buildGrimeCleaningScene, paintGrimeCleaningIcon},
        {"Chalkboard", "Chalkboard", "Draw in coloured chalk on slate, then wipe it away.", Color::fromHex(0x2f4a43),
         buildChalkboardScene, paintChalkboardIcon},
        {"PencilSketch", "Pencil sketch", "Sketch on soft paper with a pencil that follows your finger.",
         Color::fromHex(0xffc93d), buildPencilSketchScene, paintPencilSketchIcon},
        {"NailPainting", "Nail painting", "Paint each nail in a colour you pick, or a surprise one.",
         Color::fromHex(0xff7aa8), buildNailPaintingScene, paintNailPaintingIcon},
        {"ButtonBoard", "Button board", "Click, hold and bounce a panel of buttons.", Color::fromHex(0xc9d3f2),
         buildButtonBoardScene, paintButtonBoardIcon},
        {"FidgetBoard", "Fidget board", "Flip switches, push buttons, slide the lever, twist the knob.",
         Color::fromHex(0xa9b7e0), buildFidgetBoardScene, paintFidgetBoardIcon},
    };
    return toys;
}

// Built once and shared in the same way as the toys' table, but kept apart from it: soap cutting
// is listed only here, so it does not turn up among the toys. Neither row names an icon painter.
const std::vector<MenuEntry>& hubTiles() {
    // "Main" has {} where the other row names a build function, so code that calls an entry's
    // builder must first check that there is one.
    static const std::vector<MenuEntry> tiles = {
        {"Main", "Toy box", "Pop, press, spin and squish", Color::fromHex(0x8fa0f7), {}},
        {"SoapCutting", "Soap cutting", "Slice soft bars of soap", Color::fromHex(0x7fd0b2), buildSoapCuttingScene},
    };
    return tiles;
}

} // namespace cb
