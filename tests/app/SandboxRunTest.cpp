// The headless run every check of a picture relies on:
//   calmbox --headless --scene Sandbox --frames 60 --screenshot 30:a.png --dump 30:d.json
#include <cmath>
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"

namespace cb::testing {
namespace {

// Checks one headless run of the Sandbox scene by comparing the scene dump with the screenshot
// taken at the same frame. The suite runs the program once, and the tests read its files from a
// shared folder, so none of them depends on another having run first. The dump tests look up
// objects by name and then components by type. The picture tests read pixels at the dumped screen
// positions and judge them by their distance from this background colour and by colour family.
const std::array<int, 3> kBackground{0xF3, 0xEB, 0xDD};

class SandboxRun : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The folder has to exist first because
    // runProgram changes into it, which is also why the relative names a.png, d.json and
    // prefs.json land there.
    static void SetUpTestSuite() {
        folder_ = new TestFolder("SandboxRun");
        result_ = new ProgramResult(runProgram(
            folder_->path(),
            "--headless --scene Sandbox --frames 60 --screenshot 30:a.png --dump 30:d.json --prefs prefs.json"));
    }
    static void TearDownTestSuite() {
        delete result_;
        delete folder_;
    }

    // Returns the first object with this name, or null. The pointer points into `dump`, so the
    // dump must outlive it.
    static const nlohmann::json* object(const nlohmann::json& dump, const std::string& name) {
        for (const nlohmann::json& o : dump["objects"])
            if (o["name"] == name) return &o;
        return nullptr;
    }

    // GoogleTest builds a new fixture object for each test, so what the tests share has to be
    // static.
    static TestFolder* folder_;
    static ProgramResult* result_;
};
TestFolder* SandboxRun::folder_ = nullptr;
ProgramResult* SandboxRun::result_ = nullptr;

TEST_F(SandboxRun, EndsCleanlyAndWritesTheScreenshotAndTheDump) {
    EXPECT_EQ(result_->exitCode, 0) << result_->err;
    const Picture picture(folder_->path() / "a.png");
    ASSERT_TRUE(picture.loaded());
    EXPECT_EQ(picture.width(), 540);
    EXPECT_EQ(picture.height(), 960);
    // readJson parses without exceptions; a missing or broken file shows up as a discarded value.
    EXPECT_FALSE(readJson(folder_->path() / "d.json").is_discarded());
}

TEST_F(SandboxRun, TheDumpDescribesFrame30OfTheSandbox) {
    const nlohmann::json dump = readJson(folder_->path() / "d.json");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "Sandbox");
    // This second run overwrites stdout.txt and stderr.txt in the shared folder, but result_
    // already holds the first run's text in memory.
    const ProgramResult list = runProgram(folder_->path(), "--list-scenes");
    EXPECT_NE(list.out.find(std::to_string(dump["scene"]["index"].get<int>()) + " Sandbox\n"), std::string::npos)
        << list.out;
    EXPECT_EQ(dump["frame"], 30);
    // No --dt is passed, so this also pins the default step: 30 frames in 0.5 s is 1/60 s each.
    EXPECT_NEAR(dump["time"].get<double>(), 0.5, 1e-9);
    EXPECT_EQ(dump["mainCamera"], "Main Camera");
    const nlohmann::json* camera = object(dump, "Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ((*camera)["tag"], "MainCamera");
    for (const nlohmann::json& o : dump["objects"])
        for (const char* key : {"name", "path", "tag", "layer", "activeSelf", "activeInHierarchy", "kept",
                                "worldPosition", "screenPosition"})
            EXPECT_TRUE(o.contains(key)) << o["name"] << " lacks " << key;
}

// A component's entry in a dumped object, by class name.
const nlohmann::json* componentOf(const nlohmann::json& object, const std::string& type) {
    // As with object(), the result points into the JSON passed in and is null when no entry
    // matches.
    for (const nlohmann::json& c : object["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

TEST_F(SandboxRun, TheDumpShowsPoseComponentsAndWhatThePlayerSees) {
    const nlohmann::json dump = readJson(folder_->path() / "d.json");
    for (const nlohmann::json& o : dump["objects"])
        for (const char* key : {"localRotation", "worldRotation", "localScale", "components"})
            EXPECT_TRUE(o.contains(key)) << o["name"] << " lacks " << key;

    const nlohmann::json* bubble = object(dump, "Pop Bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NEAR((*bubble)["localRotation"][0].get<float>(), 285.0f, 1e-3f); // -75, as 0..360
    EXPECT_EQ((*bubble)["localScale"], nlohmann::json::array({1.0, 1.0, 1.0}));
    const nlohmann::json* skinned = componentOf(*bubble, "SkinnedMeshRenderer");
    ASSERT_NE(skinned, nullptr);
    EXPECT_EQ((*skinned)["blendShapeWeights"], nlohmann::json::array({40.0}));
    ASSERT_EQ((*skinned)["color"].size(), 4u);
    EXPECT_GT((*skinned)["color"][2].get<float>(), (*skinned)["color"][0].get<float>()) << "the bubble is teal";

    const nlohmann::json* title = object(dump, "Title");
    ASSERT_NE(title, nullptr);
    const nlohmann::json* text = componentOf(*title, "ui::Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ((*text)["text"], "Sandbox");
    EXPECT_EQ((*text)["enabled"], true);

    // Gameplay components are listed by their class name too.
    const nlohmann::json* gear = object(dump, "Gear");
    ASSERT_NE(gear, nullptr);
    EXPECT_NE(componentOf(*gear, "SandboxSpin"), nullptr);
    EXPECT_NE(componentOf(*gear, "MeshRenderer"), nullptr);
}

enum class Hue { Any, Red, Green, Blue, Yellow, Cyan };

// The families overlap: (230, 180, 60) passes as both Yellow and Red, and (20, 150, 180) as both
// Cyan and Blue. The background (243, 235, 221) passes only as Any, since its channels lie too
// close together for the margins.
bool looksLike(Hue hue, const std::array<int, 3>& c) {
    const int r = c[0], g = c[1], b = c[2];
    switch (hue) {
    case Hue::Red:
        return r > g + 20 && r > b + 20;
    case Hue::Green:
        return g > r + 15 && g > b + 15;
    case Hue::Blue:
        // Green needs no margin here, so a light blue such as (80, 150, 200) still passes.
        return b > r + 20 && b > g;
    case Hue::Yellow:
        return r > b + 50 && g > b + 50;
    case Hue::Cyan:
        return g > r + 30 && b > r + 30;
    case Hue::Any:
        return true;
    }
    return false;
}

struct Expectation {
    const char* name;
    Hue hue;
};

// Pieces solid at their origin (rings, the torus and the petal's base are not), each with the
// colour family it is painted in, so a projection landing on a neighbour fails as well.
constexpr Expectation kSolidPieces[] = {
    {"Box", Hue::Blue},
    {"Rounded Box", Hue::Any},
    {"Sphere", Hue::Red},
    {"Cylinder", Hue::Green},
    {"Capsule", Hue::Yellow},
    {"Gear", Hue::Red},
    {"Pop Bubble", Hue::Cyan},
    {"Disc", Hue::Blue},
    {"Grid", Hue::Green},
    {"Star", Hue::Yellow},
    {"Circle", Hue::Red},
    {"Rounded Rect", Hue::Green},
    {"Gradient", Hue::Blue},
    {"Radial Gradient", Hue::Yellow},
    {"Button", Hue::Blue},
    {"Bubble", Hue::Red},
    {"Half Pressed", Hue::Red},
    {"Dimple", Hue::Red},
    // A user-interface element: the centre of its screen rectangle.
    {"Controls Button", Hue::Blue},
};

TEST_F(SandboxRun, DumpScreenPositionsLandOnTheirObjectsInThePicture) {
    const nlohmann::json dump = readJson(folder_->path() / "d.json");
    const Picture picture(folder_->path() / "a.png");
    ASSERT_TRUE(picture.loaded());
    for (const Expectation& e : kSolidPieces) {
        SCOPED_TRACE(e.name);
        const nlohmann::json* o = object(dump, e.name);
        ASSERT_NE(o, nullptr);
        const nlohmann::json& screen = (*o)["screenPosition"];
        ASSERT_TRUE(screen.is_array());
        const float x = screen[0], y = screen[1];
        // Picture::at clamps to the nearest edge pixel, so without this check an off-screen
        // position would quietly be judged by an edge colour.
        ASSERT_TRUE(x >= 0 && x < 540 && y >= 0 && y < 960) << x << ", " << y;
        // Dump and Picture both count from the bottom-left, so y needs no flip; floor picks the
        // pixel that contains the point.
        const std::array<int, 3> pixel = picture.at(int(std::floor(x)), int(std::floor(y)));
        // The distance sums three channels: (223, 215, 201) is exactly 60 away and fails. For
        // Hue::Any this is the only colour check that can fail.
        EXPECT_GT(colourDistance(pixel, kBackground), 60) << pixel[0] << " " << pixel[1] << " " << pixel[2];
        EXPECT_TRUE(looksLike(e.hue, pixel)) << pixel[0] << " " << pixel[1] << " " << pixel[2];
    }
}

TEST_F(SandboxRun, TheCornersShowTheBackground) {
    const Picture picture(folder_->path() / "a.png");
    ASSERT_TRUE(picture.loaded());
    // Each point lies two pixels in from the edges of the 540x960 picture: 539 - 2 = 537 and 959 -
    // 2 = 957. The limit of 9 allows about 3 per channel.
    for (const auto& [x, y] : {std::pair{2, 2}, {537, 2}, {2, 957}, {537, 957}})
        EXPECT_LE(colourDistance(picture.at(x, y), kBackground), 9) << x << ", " << y;
}

} // namespace
} // namespace cb::testing
