#pragma once
// A toy scene played headless as a player would: the opening dump tells where each piece is
// on screen, an input script is built from it, and the played run's dumps, pictures and log
// are read back. With CALMBOX_GALLERY naming a folder (docs/gallery), the run's pictures are
// copied there, all but the working ones whose names start with "_".
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace cb::testing {

struct Point {
    float x = 0, y = 0;
};

// The share of the pixels within r of p that differ clearly between two pictures.
inline double changedAround(const Picture& a, const Picture& b, Point p, int r) {
    int changed = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (colourDistance(a.at(int(p.x) + dx, int(p.y) + dy), b.at(int(p.x) + dx, int(p.y) + dy)) > 48) ++changed;
    return double(changed) / double((2 * r + 1) * (2 * r + 1));
}

// One toy scene: its opening dump, an input script built from it, and the played run.
class ToyRun {
public:
    // `prefs`: the preference file every run starts from (a previous session's progress);
    // empty: a first launch, later runs keeping what earlier ones stored.
    explicit ToyRun(std::string scene, std::string prefs = {}) : scene_(std::move(scene)), prefs_(std::move(prefs)) {
        resetPrefs();
        const ProgramResult opened = runProgram(folder_.path(), base(3) + " --dump 2:opening.json");
        EXPECT_EQ(opened.exitCode, 0) << opened.err;
        opening_ = readJson(folder_.path() / "opening.json");
    }

    // The screen point of the `index`-th active object named `name` in the opening dump.
    Point at(const std::string& name, int index = 0) const {
        const nlohmann::json* o = find(opening_, name, index);
        if (!o) {
            ADD_FAILURE() << scene_ << " has no active object \"" << name << "\" #" << index;
            return {};
        }
        return {(*o)["screenPosition"][0].get<float>(), (*o)["screenPosition"][1].get<float>()};
    }

    void tap(int frame, Point p) {
        line(frame, "down", p);
        line(frame + 1, "up", p);
    }
    // A touch of `finger` (down, or moved when it is down already) and its lift.
    void touch(int frame, int finger, Point p) {
        script_ += std::to_string(frame) + " touch " + std::to_string(finger) + " " + std::to_string(int(std::lround(p.x))) +
                   " " + std::to_string(int(std::lround(p.y))) + "\n";
    }
    void lift(int frame, int finger) { script_ += std::to_string(frame) + " lift " + std::to_string(finger) + "\n"; }
    void line(int frame, const char* what, Point p) {
        script_ += std::to_string(frame) + " " + what + " " + std::to_string(int(std::lround(p.x))) + " " +
                   std::to_string(int(std::lround(p.y))) + "\n";
    }

    // Plays the script for `frames` frames with a dump after each of `dumps` and the named
    // screenshots; false (with the reason reported) when the run fails.
    bool play(int frames, const std::vector<int>& dumps, const std::map<int, std::string>& shots) {
        resetPrefs();
        std::ofstream(folder_.path() / "input.txt") << script_;
        std::string arguments = base(frames) + " --input input.txt --log run.log";
        for (int frame : dumps) arguments += " --dump " + std::to_string(frame) + ":d" + std::to_string(frame) + ".json";
        for (const auto& [frame, name] : shots) arguments += " --screenshot " + std::to_string(frame) + ":" + name;
        const ProgramResult result = runProgram(folder_.path(), arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        copyToGallery(shots);
        return result.exitCode == 0;
    }

    nlohmann::json dump(int frame) const { return readJson(folder_.path() / ("d" + std::to_string(frame) + ".json")); }
    Picture picture(const std::string& name) const { return Picture(folder_.path() / name); }
    std::string log() const { return readText(folder_.path() / "run.log"); }
    // The preference file as the last run left it.
    nlohmann::json prefs() const { return readJson(folder_.path() / "prefs.json"); }
    const nlohmann::json& opening() const { return opening_; }

    static const nlohmann::json* find(const nlohmann::json& dump, const std::string& name, int index) {
        for (const nlohmann::json& o : dump["objects"])
            if (o["name"] == name && o["activeInHierarchy"] && index-- == 0) return &o;
        return nullptr;
    }
    // The world position of an object in a dump, or NaNs where it is not found.
    static std::array<float, 3> worldOf(const nlohmann::json& dump, const std::string& name, int index = 0) {
        const nlohmann::json* o = find(dump, name, index);
        if (!o) return {NAN, NAN, NAN};
        return {(*o)["worldPosition"][0], (*o)["worldPosition"][1], (*o)["worldPosition"][2]};
    }

private:
    std::string base(int frames) const {
        return "--headless --seed 3 --prefs prefs.json --scene " + scene_ + " --frames " + std::to_string(frames);
    }
    // With stored progress given, every run starts from it, whatever the run before saved.
    void resetPrefs() const {
        if (!prefs_.empty()) std::ofstream(folder_.path() / "prefs.json") << prefs_;
    }
    void copyToGallery(const std::map<int, std::string>& shots) const {
        const char* gallery = std::getenv("CALMBOX_GALLERY");
        if (!gallery || !*gallery) return;
        for (const auto& shot : shots)
            if (!shot.second.starts_with("_"))
                std::filesystem::copy_file(folder_.path() / shot.second, std::filesystem::path(gallery) / shot.second,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    TestFolder folder_;
    std::string scene_;
    std::string prefs_;
    nlohmann::json opening_;
    std::string script_;
};

} // namespace cb::testing
