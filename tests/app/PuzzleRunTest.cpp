// The two puzzles played headless through one full cycle by a script built from the scene
// dump: the number board slid home and shuffled afresh, every pair of the memory board found
// and the board dealt anew. With CALMBOX_GALLERY set to a folder, the screenshots are copied there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <queue>
#include <unordered_map>

#include "tests/app/ProgramRun.h"

namespace cb::testing {
namespace {

// Twenty frames a second keep the runs short; every wait below is counted in these frames.
constexpr int kFps = 20;
const std::string kHeadless = " --headless --dt 0.05 --prefs prefs.json";

int framesFor(double seconds) { return int(seconds * kFps + 0.999); }

struct ScreenPoint {
    float x = 0, y = 0;
};

// The screen points of the active objects whose path starts with `parent` + "/", by name.
std::map<std::string, ScreenPoint> childrenOf(const nlohmann::json& dump, const std::string& parent) {
    std::map<std::string, ScreenPoint> found;
    const std::string prefix = parent + "/";
    for (const nlohmann::json& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.rfind(prefix, 0) != 0 || path.find('/', prefix.size()) != std::string::npos) continue;
        if (o["activeInHierarchy"] && o["screenPosition"].is_array())
            found[o["name"]] = {o["screenPosition"][0].get<float>(), o["screenPosition"][1].get<float>()};
    }
    return found;
}

bool activeNamed(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& o : dump["objects"])
        if (o["path"] == path) return o["activeInHierarchy"].get<bool>();
    return false;
}

// A frame-stamped input script of taps.
class TapScript {
public:
    void tap(int frame, ScreenPoint at) {
        lines_ << frame << " down " << at.x << ' ' << at.y << '\n' << frame + 1 << " up " << at.x << ' ' << at.y << '\n';
    }
    void write(const std::filesystem::path& path) const { std::ofstream(path) << lines_.str(); }

private:
    std::ostringstream lines_;
};

const char* gallery() { return std::getenv("CALMBOX_GALLERY"); }

void copyToGallery(const std::filesystem::path& from, const std::string& name) {
    if (gallery())
        std::filesystem::copy_file(from, std::filesystem::path(gallery()) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

// ---- The number board ------------------------------------------------------------------

using Board = std::array<uint8_t, 16>; // tile number at each place, row by row; 0 is the empty slot

uint64_t key(const Board& board) {
    uint64_t k = 0;
    for (uint8_t v : board) k = k << 4 | v;
    return k;
}

int distanceHome(const Board& board) {
    int sum = 0;
    for (int place = 0; place < 16; ++place)
        if (const int n = board[size_t(place)]) sum += std::abs(place / 4 - (n - 1) / 4) + std::abs(place % 4 - (n - 1) % 4);
    return sum;
}

// The places of the tiles to tap, in order, to bring `start` home: a weighted best-first
// search (fast, not shortest). Empty when no way is found within the budget.
std::vector<int> solve(const Board& start) {
    struct Seen {
        uint64_t parent;
        int tapped;
        int moves;
    };
    std::unordered_map<uint64_t, Seen> seen{{key(start), {0, -1, 0}}};
    using Entry = std::pair<int, Board>;
    auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    open.push({distanceHome(start), start});
    while (!open.empty() && seen.size() < 4'000'000) {
        const Board board = open.top().second;
        open.pop();
        const uint64_t here = key(board);
        if (distanceHome(board) == 0) {
            std::vector<int> taps;
            for (uint64_t k = here; seen.at(k).tapped >= 0; k = seen.at(k).parent) taps.insert(taps.begin(), seen.at(k).tapped);
            return taps;
        }
        const int empty = int(std::find(board.begin(), board.end(), 0) - board.begin());
        for (const int step : {-4, 4, -1, 1}) {
            const int tile = empty + step;
            if (tile < 0 || tile >= 16 || (std::abs(step) == 1 && tile / 4 != empty / 4)) continue;
            Board next = board;
            std::swap(next[size_t(empty)], next[size_t(tile)]);
            const int moves = seen.at(here).moves + 1;
            if (!seen.emplace(key(next), Seen{here, tile, moves}).second) continue;
            open.push({moves + 3 * distanceHome(next), next});
        }
    }
    return {};
}

TEST(PuzzleRun, TheNumberBoardIsSlidHomeFromItsShuffleTheGameSaysSoAndTheShuffleButtonDealsAFreshGame) {
    TestFolder folder;
    const std::string common = "--scene NumberSlide --seed 11" + kHeadless;
    ASSERT_EQ(runProgram(folder.path(), common + " --frames 10 --dump 10:start.json").exitCode, 0);
    const std::map<std::string, ScreenPoint> tiles = childrenOf(readJson(folder.path() / "start.json"), "Tiles");
    ASSERT_EQ(tiles.size(), 16u);

    // Places from the drawn positions: rows top to bottom, columns left to right.
    std::vector<std::pair<std::string, ScreenPoint>> byPlace(tiles.begin(), tiles.end());
    std::sort(byPlace.begin(), byPlace.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.second.y - b.second.y) > 5) return a.second.y > b.second.y;
        return a.second.x < b.second.x;
    });
    Board board{};
    std::array<ScreenPoint, 16> placeAt{};
    for (size_t place = 0; place < 16; ++place) {
        board[place] = byPlace[place].first == "Empty" ? 0 : uint8_t(std::stoi(byPlace[place].first));
        placeAt[place] = byPlace[place].second;
    }
    ASSERT_NE(distanceHome(board), 0) << "the board was not shuffled";
    const std::vector<int> taps = solve(board);
    ASSERT_FALSE(taps.empty()) << "no way home found for this shuffle";

    TapScript script;
    int frame = 12;
    for (const int place : taps) {
        script.tap(frame, placeAt[size_t(place)]);
        frame += framesFor(0.55); // past the half-second cool-down
    }
    const int end = frame + framesFor(0.5);
    // Then a fresh game from the shuffle button under the board.
    script.tap(end + 2, childrenOf(readJson(folder.path() / "start.json"), "Puzzle Canvas").at("Shuffle Button"));
    const int reshuffled = end + framesFor(0.6);
    script.write(folder.path() / "slides.txt");
    // Pictures only for the gallery: drawing every frame would make the run ten times longer.
    const std::string shots =
        gallery() ? " --screenshot 10:shuffled.png --screenshot " + std::to_string(end) + ":solved.png" : "";
    const ProgramResult run = runProgram(folder.path(), common + " --input slides.txt --log run.log --frames " +
                                                            std::to_string(reshuffled) + shots + " --dump " +
                                                            std::to_string(end) + ":end.json --dump " +
                                                            std::to_string(reshuffled) + ":again.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string log = readText(folder.path() / "run.log");
    EXPECT_NE(log.find("Board in order after " + std::to_string(taps.size()) + " moves"), std::string::npos) << log;
    const nlohmann::json last = readJson(folder.path() / "end.json");
    EXPECT_TRUE(activeNamed(last, "Puzzle Canvas/Solved Text"));
    const std::map<std::string, ScreenPoint> home = childrenOf(last, "Tiles");
    for (int n = 1; n <= 15; ++n) {
        const ScreenPoint at = home.at(std::to_string(n)), want = placeAt[size_t(n - 1)];
        EXPECT_NEAR(at.x, want.x, 1.0f) << "tile " << n;
        EXPECT_NEAR(at.y, want.y, 1.0f) << "tile " << n;
    }
    const nlohmann::json again = readJson(folder.path() / "again.json");
    EXPECT_FALSE(activeNamed(again, "Puzzle Canvas/Solved Text"));
    const std::map<std::string, ScreenPoint> fresh = childrenOf(again, "Tiles");
    int away = 0;
    for (int n = 1; n <= 15; ++n) {
        const ScreenPoint at = fresh.at(std::to_string(n));
        const bool onAPlace = std::any_of(placeAt.begin(), placeAt.end(), [&](const ScreenPoint& p) {
            return std::abs(p.x - at.x) < 1.0f && std::abs(p.y - at.y) < 1.0f;
        });
        EXPECT_TRUE(onAPlace) << "tile " << n << " landed on a place";
        const ScreenPoint want = placeAt[size_t(n - 1)];
        away += std::abs(at.x - want.x) > 1.0f || std::abs(at.y - want.y) > 1.0f;
    }
    EXPECT_GT(away, 4) << "shuffled anew";
    copyToGallery(folder.path() / "shuffled.png", "number-slide-shuffled.png");
    copyToGallery(folder.path() / "solved.png", "number-slide-solved.png");
}

// ---- The memory board ------------------------------------------------------------------

TEST(PuzzleRun, EveryPairOfTheMemoryBoardIsFoundThenTheBoardTurnsDownAndIsDealtAnew) {
    TestFolder folder;
    // Half size: the face checks read pictures, and every frame of the run is drawn.
    const std::string common = "--scene MemoryTiles --seed 5 --size 270x480" + kHeadless;
    ASSERT_EQ(runProgram(folder.path(), common + " --frames 4 --dump 4:start.json").exitCode, 0);
    const nlohmann::json start = readJson(folder.path() / "start.json");
    std::map<std::string, std::vector<ScreenPoint>> pairs; // picture -> its two tiles
    for (const nlohmann::json& o : start["objects"]) {
        const std::string path = o["path"];
        if (path.rfind("Memory Board/", 0) == 0 && path.find('/', 13) == std::string::npos)
            pairs[o["name"]].push_back({o["screenPosition"][0].get<float>(), o["screenPosition"][1].get<float>()});
    }
    ASSERT_EQ(pairs.size(), 8u);

    // A mismatch first, then every pair; each tap after the turn before it has ended.
    TapScript script;
    int frame = 6;
    const auto tap = [&](ScreenPoint at) {
        script.tap(frame, at);
        frame += framesFor(0.6); // the turn takes half a second
    };
    tap(pairs.begin()->second[0]);
    tap(std::next(pairs.begin())->second[0]);
    frame += framesFor(0.6); // both turn back down
    int halfway = 0;
    for (const auto& [picture, tiles] : pairs) {
        ASSERT_EQ(tiles.size(), 2u) << "picture " << picture;
        tap(tiles[0]);
        tap(tiles[1]);
        if (picture == std::next(pairs.begin(), 4)->first) halfway = frame;
    }
    const int lastMatch = frame;
    const int dealt = lastMatch + framesFor(1.0 + 1.5 + 0.3); // a second, then the turn down and a second and a half
    script.write(folder.path() / "taps.txt");
    const std::string shots = " --screenshot 4:faceDown.png --screenshot " + std::to_string(halfway) +
                              ":halfway.png --screenshot " + std::to_string(lastMatch) + ":allFound.png --screenshot " +
                              std::to_string(dealt) + ":dealt.png --dump " + std::to_string(dealt) + ":dealt.json";
    const ProgramResult run = runProgram(folder.path(), common + " --input taps.txt --log run.log --frames " +
                                                            std::to_string(dealt + 5) + shots);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Face down, a tile shows the same back as at the start; face up it shows its picture.
    const Picture faceDown(folder.path() / "faceDown.png"), allFound(folder.path() / "allFound.png"),
        dealtAgain(folder.path() / "dealt.png");
    ASSERT_TRUE(faceDown.loaded() && allFound.loaded() && dealtAgain.loaded());
    int shownAtEnd = 0, backAfterDeal = 0;
    for (const auto& [picture, tiles] : pairs)
        for (const ScreenPoint& at : tiles) {
            const int x = int(at.x) + 6, y = int(at.y) + 6; // beside the back's centre motif
            shownAtEnd += colourDistance(allFound.at(x, y), faceDown.at(x, y)) > 40;
            backAfterDeal += colourDistance(dealtAgain.at(x, y), faceDown.at(x, y)) < 12;
        }
    EXPECT_GE(shownAtEnd, 12) << "most tiles show their picture once every pair is found";
    EXPECT_EQ(backAfterDeal, 16) << "every tile is face down after the deal";

    const nlohmann::json again = readJson(folder.path() / "dealt.json");
    std::map<std::string, int> redealt;
    for (const nlohmann::json& o : again["objects"]) {
        const std::string path = o["path"];
        if (path.rfind("Memory Board/", 0) == 0 && path.find('/', 13) == std::string::npos) ++redealt[o["name"]];
    }
    EXPECT_EQ(redealt.size(), 8u);
    for (const auto& [picture, count] : redealt) EXPECT_EQ(count, 2) << "picture " << picture;
    EXPECT_NE(readText(folder.path() / "run.log").find("Memory board dealt anew"), std::string::npos);
    copyToGallery(folder.path() / "faceDown.png", "memory-tiles-face-down.png");
    copyToGallery(folder.path() / "halfway.png", "memory-tiles-halfway.png");
}

} // namespace
} // namespace cb::testing
