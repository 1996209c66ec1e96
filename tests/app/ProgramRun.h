#pragma once
// Runs the built calmbox program in a folder of its own and reads back what it wrote.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/support/TempFolder.h"

namespace cb::testing {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh, empty folder for one test (or one suite), removed with everything in it.
using TestFolder = test::TempFolder;

// Runs `prefix calmbox arguments` in `folder` through the shell; arguments are shell words.
// The program gets no audio device and the offscreen video driver (a prefix may change
// that), and unless told otherwise, leak reports skip what system libraries keep.
inline ProgramResult runProgram(const std::filesystem::path& folder, const std::string& arguments,
                                const std::string& prefix = "") {
    const std::string environment = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ") +
                                    "LSAN_OPTIONS=\"${LSAN_OPTIONS:-suppressions=" + CALMBOX_LSAN_SUPPRESSIONS + "}\" ";
    const std::string command = "cd '" + folder.string() + "' && " + environment + prefix + " '" + CALMBOX_PROGRAM +
                                "' " + arguments + " > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    ProgramResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readText(folder / "stdout.txt");
    result.err = readText(folder / "stderr.txt");
    return result;
}

// RGBA pixels, read back so that (x, y) counts from the bottom-left corner like screen points.
class Picture {
public:
    explicit Picture(const std::filesystem::path& path) {
        int channels = 0;
        stbi_uc* data = stbi_load(path.string().c_str(), &width_, &height_, &channels, 4);
        if (data) pixels_.assign(data, data + size_t(width_) * size_t(height_) * 4);
        stbi_image_free(data);
    }

    bool loaded() const { return !pixels_.empty(); }
    bool samePixels(const Picture& other) const { return pixels_ == other.pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Channel values 0..255 of the pixel at (x, y) from the bottom-left; the nearest edge pixel outside.
    std::array<int, 3> at(int x, int y) const {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
        const size_t i = (size_t(height_ - 1 - y) * size_t(width_) + size_t(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> pixels_;
};

inline int colourDistance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

struct PictureDifference {
    double meanChannelDifference = 0; // 0..255
    double fractionFarApart = 0;      // pixels differing by more than `far` in sum of channels
};

inline PictureDifference compare(const Picture& a, const Picture& b, int far = 48) {
    PictureDifference d;
    long long total = 0, apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int distance = colourDistance(a.at(x, y), b.at(x, y));
            total += distance;
            if (distance > far) ++apart;
        }
    const double pixels = double(a.width()) * double(a.height());
    d.meanChannelDifference = double(total) / (pixels * 3);
    d.fractionFarApart = double(apart) / pixels;
    return d;
}

inline nlohmann::json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

} // namespace cb::testing
