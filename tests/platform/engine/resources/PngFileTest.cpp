/*
 * Checks PNG encoding, writing to disk and the queued writer by decoding the results with
 * stb_image and comparing them byte for byte. testPicture makes a repeatable image, decode turns
 * encoded bytes or a file read back into RGBA, and expectSamePicture compares the two row by row.
 * Tests that touch the disk work in their own temporary folder. Queued files may be read only once
 * finish has returned or the writer has been destroyed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <stb_image.h>
#include <string>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/resources/PngFile.h"
#include "platform/engine/resources/PngWriter.h"
#include "tests/support/TempFolder.h"

using namespace cb;

namespace {

// A picture with flat areas, a gradient and noise, opaque or with varied alpha.
Image testPicture(int width, int height, bool opaque, uint32_t seed = 7) {
    Image image(width, height);
    // The same seed gives the same picture. Another seed changes only the noisy right part, which
    // is enough to tell queued pictures apart.
    Random random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.bytes()[(size_t(y) * size_t(width) + size_t(x)) * 4];
            const bool noisy = x > width / 2;
            // The gradient wraps at 256: x = 40 gives 280, stored as 24.
            p[0] = uint8_t(noisy ? random.range(0, 256) : x * 7);
            p[1] = uint8_t(noisy ? random.range(0, 256) : y * 3);
            p[2] = uint8_t(y < height / 3 ? 200 : x + y);
            // Outside the noise, alpha stays between 128 and 227. A 1 x 1 picture has no noisy
            // pixel, yet with alpha 128 it still counts as not opaque.
            p[3] = opaque ? 255 : uint8_t(noisy ? random.range(0, 256) : 128 + y % 100);
        }
    return image;
}

struct Decoded {
    int width = 0, height = 0, channels = 0;
    std::vector<uint8_t> rgba; // top row first
};

Decoded decode(const std::vector<uint8_t>& file) {
    Decoded d;
    // The last argument asks for RGBA output whatever the file holds, while channels reports what
    // is stored in it. If decoding fails, rgba stays empty and the comparison with a real image
    // fails.
    stbi_uc* pixels = stbi_load_from_memory(file.data(), int(file.size()), &d.width, &d.height, &d.channels, 4);
    if (pixels) d.rgba.assign(pixels, pixels + size_t(d.width) * size_t(d.height) * 4);
    stbi_image_free(pixels);
    return d;
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        // The int keeps EOF apart from the byte 255. A file that cannot be opened yields no bytes,
        // which decode then rejects.
        for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(uint8_t(c));
        std::fclose(f);
    }
    return bytes;
}

// The decoded file shows the image exactly, its top row first.
void expectSamePicture(const Decoded& decoded, const Image& image) {
    ASSERT_EQ(decoded.width, image.width());
    ASSERT_EQ(decoded.height, image.height());
    ASSERT_EQ(decoded.rgba.size(), image.bytes().size());
    const size_t stride = size_t(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        // Image rows start at the bottom, so the order is reversed: with a height of 3, decoded
        // row 0 is compared with image row 2.
        const uint8_t* want = image.bytes().data() + size_t(image.height() - 1 - y) * stride;
        ASSERT_TRUE(std::equal(want, want + stride, decoded.rgba.data() + size_t(y) * stride)) << "row " << y;
    }
}

} // namespace

TEST(PngFile, AnyReaderDecodesTheSamePicture) {
    struct Case {
        int width, height;
        bool opaque;
        int channels; // what the file stores
    };
    const Case cases[] = {
        {1, 1, true, 3}, {540, 960, true, 3}, {37, 11, true, 3},  // screenshots are opaque: RGB
        {1, 1, false, 4}, {64, 48, false, 4}, {333, 7, false, 4}, // sprites keep their alpha
    };
    for (const Case& c : cases) {
        // Names the case in failures reported from inside the shared helper.
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.opaque ? " opaque" : " alpha"));
        const Image image = testPicture(c.width, c.height, c.opaque);
        const Decoded decoded = decode(encodePng(image));
        EXPECT_EQ(decoded.channels, c.channels);
        expectSamePicture(decoded, image);
    }
}

TEST(PngFile, AnEmptyImageMakesNoFile) {
    const test::TempFolder folder;
    EXPECT_TRUE(encodePng(Image()).empty());
    std::string failure;
    EXPECT_FALSE(writePngFile(Image(), folder.file("empty.png"), failure));
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.file("empty.png")));
}

TEST(PngFile, AFileIsWrittenWholeOrNotAtAll) {
    const test::TempFolder folder;
    const Image image = testPicture(90, 60, true);
    const std::string path = folder.file("whole.png");
    std::string failure;
    ASSERT_TRUE(writePngFile(image, path, failure)) << failure;
    expectSamePicture(decode(readFile(path)), image);
    // Comparing the whole folder listing catches a leftover under any name, not just the expected
    // one.
    EXPECT_EQ(folder.names(), std::set<std::string>{"whole.png"}) << "no temporary file is left";

    // The parent folder does not exist, so creation fails. Neither the target nor a ".partial"
    // file beside it may appear, and the reason is returned in failure.
    const std::string nowhere = folder.file("no-such-folder/shot.png");
    EXPECT_FALSE(writePngFile(image, nowhere, failure));
    EXPECT_NE(failure.find("cannot create the file"), std::string::npos) << failure;
    EXPECT_FALSE(std::filesystem::exists(nowhere + ".partial"));
}

TEST(PngWriter, WritesEveryPictureHandedOverAndSaysWhenAllAreOnDisk) {
    const test::TempFolder folder;
    PngWriter writer;
    std::vector<Image> pictures;
    // Three times as many pictures as may wait at once, so a full queue must not lose one. Each
    // has its own seed, so swapped files would show.
    for (uint32_t i = 0; i < PngWriter::kMaxWaiting * 3; ++i) pictures.push_back(testPicture(120, 80, true, i));
    for (size_t i = 0; i < pictures.size(); ++i) writer.write(pictures[i], folder.file("queued-" + std::to_string(i) + ".png"));
    // Reading the files is valid only after this returns, as it waits for the queue.
    EXPECT_TRUE(writer.finish());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string path = folder.file("queued-" + std::to_string(i) + ".png");
        expectSamePicture(decode(readFile(path)), pictures[i]);
    }
}

TEST(PngWriter, AFailedWriteIsLoggedAndReportedOnce) {
    const test::TempFolder folder;
    // The log is shared by the whole process, so earlier lines are cleared before searching it.
    debugLog().clear();
    PngWriter writer;
    const std::string bad = folder.file("missing-folder/shot.png"), good = folder.file("after-failure.png");
    // The failing picture goes first, to show that the writer carries on with the next one.
    writer.write(testPicture(8, 8, true), bad);
    writer.write(testPicture(8, 8, true), good);
    EXPECT_FALSE(writer.finish());
    EXPECT_TRUE(std::filesystem::exists(good));
    bool logged = false;
    for (const std::string& line : debugLog().lines()) logged = logged || line.starts_with("screenshot " + bad + ": cannot create the file");
    EXPECT_TRUE(logged);
    EXPECT_TRUE(writer.finish()); // reported, not carried into the next batch
}

TEST(PngWriter, PicturesStillWaitingAreWrittenBeforeTheWriterGoes) {
    const test::TempFolder folder;
    const Image picture = testPicture(300, 200, true);
    const std::string path = folder.file("at-exit.png");
    {
        // finish is not called here: leaving the scope destroys the writer, which must complete
        // the waiting picture before the file is read.
        PngWriter writer;
        writer.write(picture, path);
    }
    expectSamePicture(decode(readFile(path)), picture);
}
